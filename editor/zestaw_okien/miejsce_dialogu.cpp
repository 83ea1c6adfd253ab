#include "editor/zestaw_okien/miejsce_dialogu.h"

namespace qd6::edytor {

void NaMiejscu(ui::Form& d, ui::TPoint miejsce) { d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height()); }

int PokazWMiejscu(ui::Form& d, ui::TPoint& miejsce) {
  NaMiejscu(d, miejsce);
  const int wynik = d.ShowModal();
  miejsce = {d.Left(), d.Top()};
  return wynik;
}

}  // namespace qd6::edytor
