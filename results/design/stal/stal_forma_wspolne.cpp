#include "results/design/stal/stal_forma_wspolne.h"

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"

namespace qd6::wyniki {

void FiltrujKlawiszStali(ui::KeyChar& k, bool calkowite) {
  char c = k < 128 ? static_cast<char>(k) : '\x01';
  FiltrujZnakLiczby(calkowite, false, c);
  k = static_cast<unsigned char>(c);
}

void PoleLiczbyStali(ui::Edit& e, ui::Label& enter, ui::WinControl& ok, bool calkowite, std::function<void()> poEnter) {
  e.OnKeyPress = [&enter, &ok, calkowite, poEnter](ui::Component*, ui::KeyChar& k) {
    FiltrujKlawiszStali(k, calkowite);
    enter.SetVisible(true);
    if (k != KlawiszEnter) return;
    k = 0;
    enter.SetVisible(false);
    if (poEnter) poEnter();
    ok.SetFocus();
  };
}

}  // namespace qd6::wyniki
