#include "common/zarys_przekroju.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

std::vector<TPunktZarysuPrzekroju> ZarysPrzekroju(const std::vector<TRekordPrzekrojuPlik>& rekordy, double obrot) {
  std::vector<TPunktZarysuPrzekroju> zarys;
  if (rekordy.empty()) return zarys;
  const TRekordPrzekrojuPlik& naglowek = rekordy[0];
  const double a = naglowek.Parametry.Alfa + obrot;
  const double c = std::cos(a), sn = std::sin(a);
  const double x0 = naglowek.Parametry.xS, y0 = naglowek.Parametry.yS;
  const StronaPrzekroju rodzaj = naglowek.RodzajPrzekroju();
  const bool wlasneNumery = rodzaj == StronaPrzekroju::Dowolne && naglowek.KodyRodzaju[1] == -1;
  const int pomin = rodzaj == StronaPrzekroju::Dowolne ? 0 : 1;

  auto dopisz = [&](const TPunktPrzekroju& p, std::int32_t kontur, std::uint8_t zewnetrzny) {
    TPunktZarysuPrzekroju z;
    z.u = c * (p.x - x0) + sn * (p.y - y0);
    z.v = -sn * (p.x - x0) + c * (p.y - y0);
    z.Kontur = kontur;
    z.Zewnetrzny = zewnetrzny;
    zarys.push_back(z);
  };

  std::int32_t k = 0;
  for (std::size_t r = 1; r < rekordy.size(); ++r) {
    const TRekordPrzekrojuPlik& kr = rekordy[r];
    ++k;
    // The count less the skipped point is taken in 64 bits: INT_MIN - 1
    // would overflow.
    const int zewn = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{kr.LiczbaPunktow} - pomin, 0, 37));
    for (int i = 0; i < zewn; ++i) dopisz(kr.Zarys[i], wlasneNumery ? kr.NumerKonturu() : k, 1);
    if (kr.LiczbaPunktowOtworu > 0) {
      ++k;
      const int wewn = std::min(kr.LiczbaPunktowOtworu, 37);
      for (int i = 0; i < wewn; ++i) dopisz(kr.Otwor[i], wlasneNumery ? kr.NumerKonturu() : k, 0);
    }
  }
  return zarys;
}

}  // namespace qd6
