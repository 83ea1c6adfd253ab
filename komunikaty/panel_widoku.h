#pragma once
// The view panel of the editor's and the results program's main windows:
// the six standard views (vertical X, Y, Z; projections on XY, XZ, YZ), the
// three buttons choosing the axis the mouse wheel turns about, of which at
// most one is down, and the three rotation arrows.
#include <array>
#include <functional>

#include "ui/kontrolki.h"

namespace qd6 {

struct PrzyciskiWidoku {
  // X, Y, Z, XY, XZ, YZ, XX, YY, ZZ.
  std::array<ui::SpeedButton*, 9> Przyciski;
  std::array<ui::UpDown*, 3> Strzalki;
};

// What the panel's controls call: a standard view (axonometric with the
// vertical axis 1..3, or the projection code 1 YZ, 2 XZ, 3 XY), the wheel's
// axis button 1..3 clicked, a rotation arrow of axis 1..3.
struct PolaczeniaWidoku {
  std::function<void(bool aksonometria, int kod)> Widok;
  std::function<void(int os)> OsRolki;
  std::function<void(int os, ui::UDBtnType przycisk)> Obrot;
};

// Places, captions, hints and handlers of the panel's controls;
// `grupaRolki` is the speed-button group of the wheel's axis buttons.
void UlozPanelWidoku(const PrzyciskiWidoku& p, int grupaRolki, const PolaczeniaWidoku& polaczenia);

}  // namespace qd6
