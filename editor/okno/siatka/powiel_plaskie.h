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
// Bars and plane elements copied together as one motif the same way: the
// bars, elements, nodes and header written with one undo step. False when
// nothing was copied (the refusals' messages shown).
bool PowielPretyIPlaskie(Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie);

// The model written after the copies of a motif: with plane elements in it
// (`plaskie`) the bars and the mesh with one undo step, otherwise the bars
// and nodes. False when nothing was copied.
struct TPowielenie;
bool ZapiszPowielenieMotywu(Edytor& e, TPowielenie p, bool plaskie);

class PowielPlaskieOkna {
 public:
  PowielPlaskieOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem PowielPlaskieMenu;
  ui::MenuItem Powielanie;

 private:
  TFormDane& okno_;
  Edytor& e_;
  ui::NotifyEvent popupPoprzedni_;
};

}  // namespace qd6::edytor
