#include "results/przekroj_zespolony.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/rekordy_przekroju.h"
#include "common/zarys_przekroju.h"
#include "common/zadanie.h"

namespace qd6::wyniki {

void CzytajOpisPrzekroju(Wyniki& w, std::int32_t numer) {
  // The numbered name's extension: "001" and on.
  const std::string nazwa = NazwaPlikuNumerowana("", numer);
  const PlikZadania plik = w.Plik(nazwa.substr(nazwa.find('.') + 1), sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rekordy;
  if (!plik.Istnieje() || plik.CzytajWszystkie(rekordy) != StanPliku::Ok || rekordy.empty()) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(numer));
    return;
  }
  const TRekordPrzekrojuPlik& r0 = rekordy[0];
  const double xc = r0.Parametry.xS, yc = r0.Parametry.yS, a = r0.Parametry.Alfa;
  const double c = std::cos(a), s = std::sin(a);
  auto& P = w.PunktyNaprezen;
  P.clear();
  const std::size_t czesci = std::min<std::size_t>(r0.LiczbaCzesci, rekordy.size() - 1);
  for (std::size_t k = 1; k <= czesci; ++k) {
    const TRekordPrzekrojuPlik& r = rekordy[k];
    const double waga = r.Parametry.WagaE == 0 ? 1.0 : r.Parametry.WagaE;
    // The outer outline without its closing point, in the principal axes.
    std::vector<std::array<double, 2>> q;
    const int n = std::clamp(r.LiczbaPunktow - 1, 0, 37);
    for (int i = 0; i < n; ++i) {
      const double x = r.Zarys[i].x - xc, y = r.Zarys[i].y - yc;
      q.push_back({x * c + y * s, -x * s + y * c});
    }
    constexpr double kTol = 1e-4;
    const int znaki[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& z : znaki) {
      const double su = z[0], sv = z[1];
      // A: the farthest u on the v side, then the farthest v at that u.
      double u = 0;
      for (const auto& p : q)
        if (p[1] * sv >= 0 && p[0] * su > u * su) u = p[0];
      double v = 0;
      for (const auto& p : q)
        if (std::fabs(p[0] - u) <= kTol && p[1] * sv > v * sv) v = p[1];
      const std::array<double, 2> A{u, v};
      // B: the farthest v on the u side, then the farthest u at that v.
      v = 0;
      for (const auto& p : q)
        if (p[0] * su >= 0 && p[1] * sv > v * sv) v = p[1];
      u = 0;
      for (const auto& p : q)
        if (std::fabs(p[1] - v) <= kTol && p[0] * su > u * su) u = p[0];
      const std::array<double, 2> B{u, v};
      if (A[0] != 0 || A[1] != 0) P.push_back({A[0], A[1], waga});
      const bool jakA = std::fabs(B[0] - A[0]) <= kTol && std::fabs(B[1] - A[1]) <= kTol;
      if ((B[0] != 0 || B[1] != 0) && !jakA) P.push_back({B[0], B[1], waga});
    }
  }
}

bool SprawdzPrzekrojPreta(Wyniki& w, TRekordPrzekrojuPlik& przekroj) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const std::int32_t numer = s.BiezacyPrzekroj;
  if (numer == 0) return false;
  // The first picked bar's quarter turns of its section.
  double beta = 0;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  if (!Z.empty() && Z.front() >= 1 && static_cast<std::size_t>(Z.front()) <= w.ElementyPretowe.size())
    beta = (w.ElementyPretowe[static_cast<std::size_t>(Z.front() - 1)].ObrotPrzekroju % 4) * std::numbers::pi / 2;
  const std::string nazwa = NazwaPlikuNumerowana("", numer);
  const PlikZadania plik = w.Plik(nazwa.substr(nazwa.find('.') + 1), sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rekordy;
  if (!plik.Istnieje() || plik.CzytajWszystkie(rekordy) != StanPliku::Ok || rekordy.empty()) {
    Komunikat(w, "BŁĄD", "Brak pliku: " + NazwaPlikuNumerowana(w.NazwaZadania, numer), "Zadaj na nowo przekrój");
    return false;
  }
  s.ZarysPrzekroju.clear();
  przekroj = rekordy[0];
  for (const TPunktZarysuPrzekroju& p : ZarysPrzekroju(rekordy, beta))
    s.ZarysPrzekroju.push_back({p.u, p.v, p.Kontur, p.Zewnetrzny});
  return true;
}

}  // namespace qd6::wyniki
