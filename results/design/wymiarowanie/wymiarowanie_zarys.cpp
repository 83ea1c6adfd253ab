#include "results/design/wymiarowanie/wymiarowanie_zarys.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6::wyniki {

std::vector<KonturPrzekroju> KonturyPrzekroju(const std::vector<TRekordPrzekrojuPlik>& rek, std::uint8_t obrot) {
  std::vector<KonturPrzekroju> kontury;
  if (rek.empty()) return kontury;
  const TParametryPrzekroju& P = rek[0].Parametry;
  const double kat = P.Alfa + (obrot & 3) * std::numbers::pi / 2;
  const double ca = std::cos(kat), sa = std::sin(kat);
  auto dodaj = [&](const TPunktPrzekroju* p, int n) {
    KonturPrzekroju l;
    for (int i = 0; i < n; ++i) {
      const double x = p[i].x - P.xS, y = p[i].y - P.yS;
      l.push_back({x * ca + y * sa, -x * sa + y * ca});
    }
    if (l.size() >= 2) kontury.push_back(std::move(l));
  };
  for (std::size_t r = 1; r < rek.size(); ++r) {
    const TRekordPrzekrojuPlik& k = rek[r];
    dodaj(k.Zarys, std::clamp(k.LiczbaPunktow - 1, 0, 36));
    dodaj(k.Otwor, std::clamp(k.LiczbaPunktowOtworu, 0, 37));
  }
  return kontury;
}

int RysujKonturyPrzekroju(ui::Canvas& c, int W, int H, const std::vector<KonturPrzekroju>& kontury, double* skala) {
  double mx = 0;
  for (const KonturPrzekroju& l : kontury)
    for (const auto& p : l) mx = std::max({mx, std::fabs(p[0]), std::fabs(p[1])});
  if (!(mx > 0)) return 0;
  const double s = (W - 25) / (2 * mx);
  if (skala) *skala = s;
  auto X = [&](double x) { return static_cast<int>(std::lround(W / 2.0 + x * s)); };
  auto Y = [&](double y) { return static_cast<int>(std::lround(H / 2.0 - y * s)); };
  c.Pen.Color = ui::clNavy;
  for (const KonturPrzekroju& l : kontury) {
    c.MoveTo(X(l.back()[0]), Y(l.back()[1]));
    for (const auto& p : l) c.LineTo(X(p[0]), Y(p[1]));
  }
  return static_cast<int>(kontury.size());
}

}  // namespace qd6::wyniki
