#include "common/zakres_punktow.h"

#include <algorithm>

#include "common/obroty.h"

namespace qd6 {

std::vector<ui::TPoint> ObliczZakresPunktow(const std::vector<std::array<double, 2>>& punkty, int a) {
  double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
  for (const auto& p : punkty) {
    xmin = std::min(xmin, p[0]);
    xmax = std::max(xmax, p[0]);
    ymin = std::min(ymin, p[1]);
    ymax = std::max(ymax, p[1]);
  }
  const double sx = xmax - xmin > 0 ? 0.8 * a / (xmax - xmin) : 1e10;
  const double sy = ymax - ymin > 0 ? 0.8 * a / (ymax - ymin) : 1e10;
  const double s = std::min(sx, sy);
  std::vector<ui::TPoint> wynik(punkty.size() + 1, {0, 0});
  int mx = 0, my = 0;
  for (std::size_t i = 0; i < punkty.size(); ++i) {
    wynik[i + 1] = {Zaokraglij((punkty[i][0] - xmin) * s), Zaokraglij(s * (punkty[i][1] - ymin))};
    mx = std::max(mx, wynik[i + 1].X);
    my = std::max(my, wynik[i + 1].Y);
  }
  const int tx = (a - mx) / 2, ty = (a - my) / 2;
  for (auto& p : wynik) p = {p.X + tx, a - p.Y - ty};
  if (!punkty.empty()) wynik[0] = {tx + Zaokraglij(-xmin * s), a - Zaokraglij(-ymin * s) - ty};
  return wynik;
}

}  // namespace qd6
