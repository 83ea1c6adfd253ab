#include "common/modul_betonu.h"

#include <cmath>

#include "common/liczby_delphi.h"

namespace qd6 {

double ModulBetonuEN(double fck, int rodzajKruszywa) {
  double f = 1.0;
  switch (rodzajKruszywa) {
    case 0: f = 1.2; break;
    case 2: f = 0.9; break;
    case 3: f = 0.7; break;
    default: break;
  }
  // 11026 is 22000 / 10^0,3: the formula in MPa with fcm in MPa.
  return std::trunc(11026.0 * f * std::pow(fck + 8, 0.3));
}

double ModulBetonuPNB(double fcm) { return static_cast<double>(Round(110.0 * std::pow(fcm, 0.3))) * 100.0; }

}  // namespace qd6
