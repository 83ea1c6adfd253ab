#include "results/design/stal_forma_wspolne.h"

#include "common/komunikat_sufler.h"
#include "common/liczby.h"

namespace qd6::wyniki {

void FiltrujKlawiszStali(ui::KeyChar& k, bool calkowite) {
  char c = k < 128 ? static_cast<char>(k) : '\x01';
  FiltrujZnakLiczby(calkowite, false, c);
  k = static_cast<unsigned char>(c);
}

void KlawiszPrzyciskuOK(ui::KeyChar& k, const std::function<void()>& pomoc) {
  if (k == KlawiszBackspace) {
    if (pomoc) pomoc();
    return;
  }
  if (Sufler().ButtonZamknijKeyPress) Sufler().ButtonZamknijKeyPress(k);
}

}  // namespace qd6::wyniki
