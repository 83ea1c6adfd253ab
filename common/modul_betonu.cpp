#include "common/modul_betonu.h"

#include <cmath>

#include "common/klasy_betonu.h"

namespace qd6 {

namespace {
double WspolczynnikKruszywa(int rodzajKruszywa) {
  switch (rodzajKruszywa) {
    case 0: return 1.2;
    case 2: return 0.9;
    case 3: return 0.7;
    default: return 1.0;
  }
}
}  // namespace

double ModulBetonuEN(double fck, int rodzajKruszywa) {
  return std::trunc(WspolczynnikKruszywa(rodzajKruszywa) * WartosciBetonuEN(fck).Ecm);
}

double ModulBetonuENZeWzoru(double fck, int rodzajKruszywa) {
  // 11026 is 22000 / 10^0,3: the formula in MPa with fcm in MPa.
  return std::trunc(11026.0 * WspolczynnikKruszywa(rodzajKruszywa) * std::pow(fck + 8, 0.3));
}

double ModulBetonuPNB(int klasa) {
  const TBetonPNB* b = BetonPNB(klasa);
  return b ? b->Ecm * 1000 : 0;
}

}  // namespace qd6
