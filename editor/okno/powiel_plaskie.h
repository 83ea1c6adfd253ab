#pragma once
// "Powiel elementy" of the plane-element menu: picked plane elements copied
// by a translation repeated (the dialog "Powielanie elementów"), until
// "Zakończ".
#include <cstdint>
#include <vector>

#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// Copies of the elements moved by k·(dX, dY, dZ) of the editing state, k = 1
// to the number of copies. Copied nodes join used nodes within the pick
// tolerance; a copy is not made where a live element has the same centre.
// Each copy takes the line and object hinges of its motif and, as the
// dialog chose, the supports, the subgrade and the loads there before the
// duplication. The files and an undo step are written. Returns the
// elements made.
std::int32_t PowielPlaskie(Edytor& e, const std::vector<std::int32_t>& elementy);

class PowielPlaskieOkna {
 public:
  PowielPlaskieOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem PowielPlaskieMenu;

 private:
  TFormDane& okno_;
  Edytor& e_;
  ui::NotifyEvent popupPoprzedni_;
};

}  // namespace qd6::edytor
