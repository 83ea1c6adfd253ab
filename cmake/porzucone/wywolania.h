// What the compile-fail check of the dropped statuses needs in scope: the
// headers of the operations that can fail and a caller's arguments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/bufor_listy.h"
#include "common/plik_tekstowy.h"
#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_plikow.h"
#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "platform/pliki.h"
#include "platform/rejestr_systemowy.h"
#include "results/wyniki.h"

namespace porzucone {

struct Argumenty {
  const qd6::PlikiZadania& pliki;
  const qd6::PlikZadania& plik;
  const qd6::edytor::Edytor& e;
  const qd6::wyniki::Wyniki& w;
  std::vector<std::uint8_t>& bajty;
  std::vector<qd6::TWezel>& wezly;
  std::vector<std::string>& linie;
  qd6::platform::Registry& rejestr;
};

}  // namespace porzucone
