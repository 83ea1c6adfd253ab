#include "editor/obciazenia/otwor.h"

#include <algorithm>
#include <cmath>

#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/plaskie.h"

namespace qd6::edytor::obciazenia {

namespace {

TPunkt3 Wezel(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}
double Rzut(const TPunkt3& p, const TPunkt3& a, const TPunkt3& os) {
  return (p.x - a.x) * os.x + (p.y - a.y) * os.y + (p.z - a.z) * os.z;
}

}  // namespace

WynikOtworu LiczObciazenieOtworu(Edytor& e, const std::vector<std::int32_t>& wezly, double p) {
  if (wezly.size() < 3) return WynikOtworu::Nic;
  for (std::int32_t n : wezly)
    if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return WynikOtworu::Nic;
  std::vector<TPunkt3> N;
  for (std::int32_t n : wezly) N.push_back(Wezel(e, n));
  const TPunkt3 &A = N[0], &B = N[1];
  // The plane: the first node after B that makes an angle with AB at A.
  std::size_t c = 2;
  while (c < N.size() && std::fabs(KatMiedzyOdcinkami(A, B, N[c])) <= 1e-4) ++c;
  TMacierz3 osie{};
  if (c == N.size() || !NormalnaTrojkata(A, B, N[c], osie)) {
    KomunikatEdytora(e, "UWAGA", "Nie wybrano otworu", "", "OK");
    return WynikOtworu::BrakOtworu;
  }
  const TPunkt3 e1{osie[0][0], osie[1][0], osie[2][0]}, e2{osie[0][1], osie[1][1], osie[2][1]},
      n{osie[0][2], osie[1][2], osie[2][2]};
  const double tol = e.Naglowek().Odchylka;
  const bool plaski = std::all_of(N.begin() + 2, N.end(), [&](const TPunkt3& q) { return std::fabs(Rzut(q, A, n)) <= tol; });
  if (!plaski && KomunikatEdytora(e, "PYTANIE", "Otwór nie jest płaski", "Kontynuować?", "Nie", "Tak"))
    return WynikOtworu::Przerwano;
  // The perimeter and, in the plane's coordinates, the area; the last
  // point stands at the first one's place.
  const std::size_t k = N.size();
  std::vector<double> s(k), t(k), L(k - 1);
  double obwod = 0;
  for (std::size_t i = 0; i < k; ++i) {
    s[i] = Rzut(N[i], A, e1);
    t[i] = Rzut(N[i], A, e2);
    if (i + 1 < k) {
      L[i] = std::sqrt(std::pow(N[i + 1].x - N[i].x, 2) + std::pow(N[i + 1].y - N[i].y, 2) +
                       std::pow(N[i + 1].z - N[i].z, 2));
      obwod += L[i];
    }
  }
  s[k - 1] = s[0];
  t[k - 1] = t[0];
  double pole = 0;
  for (std::size_t i = 0; i + 1 < k; ++i) pole += (t[i + 1] + t[i]) * (s[i + 1] - s[i]);
  pole = std::fabs(pole) / 2;
  if (obwod <= 0) return WynikOtworu::Nic;
  const double q = p * pole / obwod;
  const double znak = e.Naglowek().TypModelu == TypModeluZadania::Plyta && p < 0 ? -1 : 1;
  auto& sily = e.Obciazenia.SilySkupione;
  auto dodaj = [&](std::int32_t wezel, double F) {
    auto it = std::find_if(sily.begin(), sily.end(), [&](const TSilaSkupiona& r) { return r.Wezel == wezel; });
    if (it == sily.end()) {
      TSilaSkupiona r{};
      r.Wezel = wezel;
      r.Schemat = e.AktualnySchemat;
      sily.push_back(r);
      it = sily.end() - 1;
    }
    const double skl[3] = {znak * std::fabs(F * n.x), -znak * std::fabs(F * n.y), znak * std::fabs(F * n.z)};
    for (int j = 0; j < 3; ++j)
      if (std::fabs(skl[j]) > 1e-4) it->P[j] = static_cast<float>(it->P[j] + skl[j]);
  };
  for (std::size_t i = 0; i + 1 < k; ++i) {
    const double F = q * L[i] / 2;
    dodaj(wezly[i], F);
    dodaj(wezly[i + 1], F);
  }
  NazwijSchemat(e, "Obciążenie otworu");
  e.BiezacySchemat.SilySkupione = 1;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  return WynikOtworu::Zadano;
}

void OdwrocSilyOtworu(Edytor& e, const std::vector<std::int32_t>& wezly) {
  for (TSilaSkupiona& r : e.Obciazenia.SilySkupione)
    if (std::find(wezly.begin(), wezly.end(), r.Wezel) != wezly.end())
      for (float& f : r.P) f = -f;
  e.SchematZmieniony = true;
}

}  // namespace qd6::edytor::obciazenia
