#include "common/rekordy_podpor.h"

#include <cstring>

namespace qd6 {

void UstawStopnieSwobody(TTypPodpory& typ, int typModelu) {
  std::memset(static_cast<void*>(&typ), 0, sizeof typ);
  std::uint8_t x = 1, y = 1, z = 1;
  switch (typModelu) {
    case 1: case 4: x = 1; y = 0; z = 1; break;
    case 3: case 7: x = 0; y = 1; z = 0; break;
    case 8: x = 1; y = 1; z = 0; break;
    case 5: case 9: x = 0; y = 0; z = 1; break;
    default: break;
  }
  typ.Stopnie[0] = x;
  typ.Stopnie[1] = y;
  typ.Stopnie[2] = z;
}

}  // namespace qd6
