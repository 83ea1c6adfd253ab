#include "common/podloze_warstwowe.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

std::vector<ProfilPodloza> ProfilePodloza(const std::vector<TPodloze>& tgr) {
  std::vector<ProfilPodloza> profile;
  for (const TPodloze& t : tgr) {
    if (profile.empty() || t.Numer > profile.back().numer) {
      ProfilPodloza p;
      p.numer = t.Numer;
      p.a = t.Wartosc64;
      p.c = t.Wartosc80;
      p.bezRozciagania = t.Jednostronne != 0;
      p.najmniejsze = t.GranicaOdrywania;
      p.nosnosc = t.Ograniczone != 0;
      p.graniczne = t.GranicaNosnosci;
      profile.push_back(p);
    }
    profile.back().warstwy.push_back({t.C * 1000.0, t.Wartosc52, t.Wartosc56, t.CiezarObjetosciowy});
  }
  return profile;
}

long double CalkaBoussinesqa(long double rho2, long double zb, long double zt) {
  static constexpr long double x[4] = {-0.861136311594052575224L, -0.339981043584856264803L,
                                       0.339981043584856264803L, 0.861136311594052575224L};
  static constexpr long double w[4] = {0.347854845137453857373L, 0.652145154862546142627L,
                                       0.652145154862546142627L, 0.347854845137453857373L};
  const long double L = zb - zt;
  const int n = L <= 2 ? 1 : static_cast<int>(std::floor(L / 2)) + 1;
  const long double h = L / n;
  long double suma = 0;
  for (int k = 0; k < n; ++k) {
    const long double srodek = zt + (k + 0.5L) * h;
    for (int g = 0; g < 4; ++g) {
      const long double z = srodek + x[g] * h / 2;
      suma += w[g] * z * z * z / std::pow(rho2 + z * z, 2.5L);
    }
  }
  return suma * h / 2;
}

double NaprezenieWlasnePodloza(const ProfilPodloza& p, double a, double z, double c) {
  double sigma = 0, gora = 0;
  for (std::size_t k = 0; k < p.warstwy.size(); ++k) {
    const auto& w = p.warstwy[k];
    sigma += k == 0 ? w.gamma * (c + std::min(z, w.dno)) : w.gamma * (std::min(z, w.dno) - gora);
    if (z <= w.dno) break;
    gora = w.dno;
  }
  return a * sigma;
}

}  // namespace qd6
