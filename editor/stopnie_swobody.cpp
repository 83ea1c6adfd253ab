#include "editor/stopnie_swobody.h"

#include "common/typ_modelu.h"

namespace qd6::edytor {

void UstawStopnieSwobody(Edytor& e) {
  e.BiezacyTypPodpory = TTypPodpory{};
  std::uint8_t* s = e.BiezacyTypPodpory.Stopnie;
  switch (e.Naglowek().TypModelu) {
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::RamaPlaska:
      s[0] = s[2] = 1;
      break;
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::OsiowaSymetria:
      s[1] = 1;
      break;
    case TypModeluZadania::Tarcza:
      s[0] = s[1] = 1;
      break;
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Plyta:
      s[2] = 1;
      break;
    default:
      s[0] = s[1] = s[2] = 1;
      break;
  }
}

}  // namespace qd6::edytor
