#pragma once
// The two states of a shell's reinforcement in the results window: the
// items "Stan zgięciowy" and "Stan tarczowy" of the reinforcement menu and
// the panel PanelPowloka under the component panel, whose buttons "Plyta"
// and "Tarcza" switch between them. Each state reads the shell's .ZB3
// records with the values of that state into the layer.
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace ui {
class MenuItem;
}

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;
struct ZelbetOkna;

struct PowlokaZelbetuOkna {
  PowlokaZelbetuOkna(Wyniki& w, TFormWyniki& okno, ZelbetOkna& zelbet);
  Wyniki& w_;
  TFormWyniki& Okno;
  ZelbetOkna& Zelbet;
  ui::Panel PanelPowloka;
  ui::SpeedButton SpeedButtonStP, SpeedButtonStT;
  ui::MenuItem* StanPlytowy = nullptr;
  ui::MenuItem* StanTarczowy = nullptr;

  // The bending (true) or the membrane state made current.
  void StanPowlokiClick(bool zginanie);
  // The items' checks, visibility and the buttons' colours as the state
  // is; PanelPowloka shown under a shown component panel of a shell's
  // reinforcement layer while no pick runs.
  void Uloz();
};

}  // namespace qd6::wyniki
