#pragma once
// "Wymiary" of the "Pokaż" menu: dimension lines between two nodes of a
// flat view, each measuring their horizontal or vertical distance, drawn
// with extension lines, arrowheads and the value while "Pokaż wymiary" is
// ticked. They live while the editor runs.
#include <cstdint>

#include "ui/canvas.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;
struct TWymiar;

// The measured value of a dimension: the difference of the nodes' y
// (view 1) or x (views 2, 3) when it measures the horizontal distance,
// else of their z (views 1, 2) or y (view 3); 0 for a node it lacks.
double WartoscWymiaru(const Edytor& e, const TWymiar& w);

// Every dimension line of the current flat view whose nodes are shown and
// whose value is above 0.
void RysujLinieWymiarowe(const Edytor& e, ui::Canvas& c);

class WymiaryOkna {
 public:
  WymiaryOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem WymiaryModelu;
  ui::MenuItem DodajWym;
  ui::MenuItem PokazWym;
  ui::MenuItem UsunWym;
  ui::MenuItem UsunAllWym;
  // Which distance two nodes at neither the same x nor the same y of the
  // sketch measure.
  ui::PopupMenu PopupMenuWymiar;
  ui::MenuItem WymiarPoziomo;
  ui::MenuItem WymiarPionowo;
  // Before the "Pokaż" menu opens: "Wymiary" in a flat view with "M"
  // down, its ticked state kept only while lines exist; the other items
  // while lines exist.
  void UstawMenu();
  // "Nowy wymiar": two nodes by the segment tool, then a click places the
  // line; again until "Zakończ".
  void DodajWymClick();
  // "Usuń wybrane": a window pick removes the lines whose middle it holds.
  void UsunWymClick();
  void UsunAllWymClick();

 private:
  void WezlyWybrane();
  void UstalMiejsce();
  void Kierunek(bool pionowy);
  TFormDane& okno_;
  Edytor& e_;
  // 0 while the nodes are picked, 1 while the line waits for its place.
  int etap_ = 0;
  std::int32_t a_ = 0, b_ = 0;
  bool pionowy_ = false;
};

}  // namespace qd6::edytor
