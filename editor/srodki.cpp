#include "editor/srodki.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/srodek_okregu.h"
#include "editor/edytor.h"

namespace qd6::edytor {

bool SrodekOkreguZTrzechPunktow(const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, TPunkt3& srodek) {
  std::array<double, 3> s{};
  if (!SrodekOkregu({p1.x, p1.y, p1.z}, {p2.x, p2.y, p2.z}, {p3.x, p3.y, p3.z}, s)) return false;
  srodek = {s[0], s[1], s[2]};
  return true;
}

bool PrzeksztalcWektor(const TTypObcCiaglego& typ, const TPunkt3& c, TPunkt3& drugi, TPunkt3& punkt) {
  const std::string nazwa = typ.Opis.Tekst();
  int os = -1;
  if (nazwa.find("Oś X") != std::string::npos) os = 0;
  else if (nazwa.find("Oś Y") != std::string::npos) os = 1;
  else if (nazwa.find("Oś Z") != std::string::npos) os = 2;
  if (os < 0) return false;
  // The section's points: the two coordinates other than the axis, in order.
  auto wPrzekroju = [&](float a, float b) {
    double v[3] = {0, 0, 0};
    v[os == 0 ? 1 : 0] = a;
    v[os == 2 ? 1 : 2] = b;
    return TPunkt3{v[0], v[1], v[2]};
  };
  TPunkt3 s;
  if (!SrodekOkreguZTrzechPunktow(wPrzekroju(typ.P[1], typ.P[2]), wPrzekroju(typ.P[3], typ.P[4]),
                                  wPrzekroju(typ.P[5], typ.P[6]), s))
    return false;
  double p[3] = {s.x, s.y, s.z};
  const double wc[3] = {c.x, c.y, c.z};
  p[os] = wc[os];
  punkt = {p[0], p[1], p[2]};
  p[os] += 1;
  drugi = {p[0], p[1], p[2]};
  return true;
}

bool SrodekElementuPlaskiego(const Edytor& e, std::int32_t n, const TTypObcCiaglego& typ, int& kierunek,
                             double& poziom) {
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return false;
  double suma = 0;
  int ile = 0;
  for (std::int32_t w : e.ElementyPlaskie[n - 1].Wezly) {
    if (w <= 0 || w > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) continue;
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    suma += std::fabs(typ.P[6]) * p.z - typ.P[4] * p.x - typ.P[5] * p.y;
    ++ile;
  }
  poziom = ile > 0 ? suma / ile : 0;
  kierunek = typ.P[3] > 0 ? -1 : 1;
  return true;
}

double OdlegloscOdOsiPreta(const Edytor& e, std::int32_t w1, std::int32_t w2, double k, std::int32_t r) {
  const auto& wezly = e.WspolrzedneWezlow;
  const auto& kiz = e.WektoryKIZ;
  std::int32_t kontury = 0;
  for (const TPunktZarysu& p : e.ZarysPrzekroju) kontury = std::max(kontury, p.Kontur);
  double pole = 0;
  for (std::int32_t w : {w1, w2}) {
    double v = 0;
    if (w >= 1 && w <= static_cast<std::int32_t>(wezly.size()) && r >= 1 && r <= static_cast<std::int32_t>(kiz.size())) {
      const TWezel& a = wezly[w - 1];
      const TWektorOdniesienia& b = kiz[r - 1];
      v = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }
    const double d = k * v / 2;
    for (std::int32_t c = 1; c <= kontury; ++c) {
      // The contour's points in order, the second coordinate moved off the
      // axis, the first point again at the end: the shoelace sum.
      std::vector<std::array<double, 2>> q;
      std::uint8_t zewnetrzny = 1;
      for (const TPunktZarysu& p : e.ZarysPrzekroju) {
        if (p.Kontur != c) continue;
        q.push_back({p.y, v > 0 ? (p.z > 0 ? p.z + d : p.z - d) : p.z});
        zewnetrzny = p.Zewnetrzny;
      }
      if (q.empty()) continue;
      q.push_back(q.front());
      double suma = 0;
      for (std::size_t i = 0; i + 1 < q.size(); ++i) suma += q[i][0] * q[i + 1][1] - q[i + 1][0] * q[i][1];
      if (zewnetrzny == 0 && suma > 0) suma = -suma;
      pole += suma / 2000000;
    }
  }
  return pole / 2;
}

PolaPretowZmiennych::PolaPretowZmiennych(Edytor& e, bool komunikat)
    : e_(e), komunikat_(komunikat), zarys_(e.ZarysPrzekroju), numer_(e.NumerPrzekroju), obrot_(e.PokazObrotPrzekroju) {
  // The outline as the section program drew it, not turned with a bar.
  e.PokazObrotPrzekroju = false;
}

PolaPretowZmiennych::~PolaPretowZmiennych() {
  e_.ZarysPrzekroju = zarys_;
  e_.NumerPrzekroju = numer_;
  e_.PokazObrotPrzekroju = obrot_;
}

bool PolaPretowZmiennych::Pole(const TPret& p, double zbieznosc, double& A) {
  if (p.Przekroj != wczytany_) {
    e_.NumerPrzekroju = p.Przekroj;
    TRekordPrzekrojuPlik naglowek{};
    const bool ok = komunikat_ ? CzytajOpisPrzekroju(e_, naglowek) : CzytajOpisPrzekrojuBezKomunikatu(e_, naglowek);
    if (!ok) return false;
    wczytany_ = p.Przekroj;
  }
  A = OdlegloscOdOsiPreta(e_, std::abs(p.Wezel1), p.Wezel2, zbieznosc, p.WektorKIZ);
  return true;
}

}  // namespace qd6::edytor
