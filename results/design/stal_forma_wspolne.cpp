#include "results/design/stal_forma_wspolne.h"

#include "common/komunikat_sufler.h"
#include "common/liczby.h"

namespace qd6::wyniki {

void FiltrujKlawiszStali(ui::KeyChar& k, bool calkowite) {
  char c = k < 128 ? static_cast<char>(k) : '\x01';
  FiltrujZnakLiczby(calkowite, false, c);
  k = static_cast<unsigned char>(c);
}

}  // namespace qd6::wyniki
