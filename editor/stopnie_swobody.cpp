#include "editor/stopnie_swobody.h"

#include "common/typ_modelu.h"

namespace qd6::edytor {

void UstawStopnieSwobody(Edytor& e) {
  e.BiezacyTypPodpory = TTypPodpory{};
  std::uint8_t* s = e.BiezacyTypPodpory.Stopnie;
  switch (e.Naglowek().TypModelu) {
    case 1:
    case 4:
      s[0] = s[2] = 1;
      break;
    case 3:
    case 7:
      s[1] = 1;
      break;
    case 8:
      s[0] = s[1] = 1;
      break;
    case 5:
    case 9:
      s[2] = 1;
      break;
    default:
      s[0] = s[1] = s[2] = 1;
      break;
  }
}

}  // namespace qd6::edytor
