#include "editor/edycja/imperfekcje.h"

#include <cmath>
#include <map>
#include <optional>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

TPunkt3 operator-(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TPunkt3 operator+(const TPunkt3& a, const TPunkt3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TPunkt3 operator*(double k, const TPunkt3& a) { return {k * a.x, k * a.y, k * a.z}; }

// The unit axes of the plane through a, b, c: e1 along a→b, e2 in the plane
// towards c, n its normal.
struct Osie {
  TPunkt3 e1, e2, n;
};
std::optional<Osie> OsiePlaszczyzny(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c) {
  TMacierz3 m{};
  if (!NormalnaTrojkata(a, b, c, m)) return std::nullopt;
  auto kolumna = [&](int k) { return TPunkt3{m[0][k], m[1][k], m[2][k]}; };
  return Osie{kolumna(0), kolumna(1), kolumna(2)};
}

TPunkt3 Wezel(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

// The node's record: the one it has (its first, deleted ones not counted)
// or a new one at the end; filled with the dialog's choice and the offset.
void Ustaw(Edytor& e, std::map<std::int32_t, std::size_t>& indeks, std::int32_t wezel, const TPunkt3& d) {
  auto& imp = e.Edycja.ImperfekcjeWezlow;
  auto it = indeks.find(wezel);
  if (it == indeks.end()) {
    imp.push_back({});
    it = indeks.emplace(wezel, imp.size() - 1).first;
  }
  TImperfekcjaWezla& r = imp[it->second];
  r = e.Edycja.ParametryImperfekcji;
  r.Wezel = wezel;
  r.Przesuniecie[0] = d.x;
  r.Przesuniecie[1] = d.y;
  r.Przesuniecie[2] = d.z;
}

}  // namespace

bool CzytajImperfekcje(Edytor& e) {
  auto& imp = e.Edycja.ImperfekcjeWezlow;
  const PlikZadania& plik = e.Pliki().IMP;
  if (!imp.empty() || !plik.Istnieje()) return true;
  return OdczytUdany(e, plik, plik.CzytajWszystkie(imp));
}

bool ZapiszImperfekcje(Edytor& e) {
  std::vector<TImperfekcjaWezla> zapis;
  for (const TImperfekcjaWezla& r : e.Edycja.ImperfekcjeWezlow)
    if (r.Wezel > 0) zapis.push_back(r);
  return ZapisUdany(e, e.Pliki().IMP, e.Pliki().IMP.ZapiszWszystkie(zapis));
}

WynikImperfekcji PrzypiszImperfekcje(Edytor& e, const std::vector<std::int32_t>& wezly,
                                    const std::vector<TPunkt3>& punkty, bool plaszczyzna) {
  const TImperfekcjaWezla& p = e.Edycja.ParametryImperfekcji;
  const TPunkt3 v{p.Wartosci[0], p.Wartosci[1], p.Wartosci[2]};
  std::vector<std::int32_t> lista;
  for (std::int32_t n : wezly)
    if (n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= e.WspolrzedneWezlow.size())
      lista.push_back(n);
  if (lista.empty() || p.Mimosrod) return WynikImperfekcji::Przypisane;
  std::map<std::int32_t, std::size_t> indeks;
  for (std::size_t i = 0; i < e.Edycja.ImperfekcjeWezlow.size(); ++i)
    if (const std::int32_t n = e.Edycja.ImperfekcjeWezlow[i].Wezel; n > 0) indeks.emplace(n, i);
  constexpr double kMalo = 1e-6;

  if (p.Wektor) {
    for (std::int32_t n : lista) Ustaw(e, indeks, n, v);
    return WynikImperfekcji::Przypisane;
  }
  if (p.OdPionu && !plaszczyzna) {
    // Growing with the distance from the first node of the pick order.
    const TPunkt3 a = Wezel(e, lista.front());
    for (std::int32_t n : lista) Ustaw(e, indeks, n, Dlugosc(Wezel(e, n) - a) * v);
    return WynikImperfekcji::Przypisane;
  }
  if (punkty.size() < (plaszczyzna ? 3u : 2u)) return WynikImperfekcji::Przypisane;
  const TPunkt3 P1 = punkty[0], P2 = punkty[1];
  if (p.OdPionu) {
    // Along the plane's normal by the distance from the base line P1P2.
    const auto o = OsiePlaszczyzny(P1, P2, punkty[2]);
    if (!o) return WynikImperfekcji::Przypisane;
    for (std::int32_t n : lista) {
      const double d = std::fabs(Iloczyn(Wezel(e, n) - P1, o->e2));
      if (d > kMalo) Ustaw(e, indeks, n, (v.z * d) * o->n);
    }
    return WynikImperfekcji::Przypisane;
  }
  if (!p.Wygiecie) return WynikImperfekcji::Przypisane;
  if (!plaszczyzna) {
    // The circle through P1, P2 and the apex: each inner node of the pick
    // order goes onto it along its ray from the centre.
    const TPunkt3 M = 0.5 * (P1 + P2) + v;
    const auto o = OsiePlaszczyzny(P1, P2, M);
    if (!o) return WynikImperfekcji::ZlyLuk;
    const double h = Iloczyn(P2 - P1, o->e1) / 2, f = Iloczyn(M - P1, o->e2);
    const double R = (h * h + f * f) / (2 * f);
    const TPunkt3 C = P1 + h * o->e1 + (f - R) * o->e2;
    const auto k = OsiePlaszczyzny(C, P1, P2);
    if (!k) return WynikImperfekcji::ZlyLuk;
    for (std::size_t i = 1; i + 1 < lista.size(); ++i) {
      const TPunkt3 w = Wezel(e, lista[i]);
      const double fi = std::atan2(Iloczyn(w - C, k->e2), Iloczyn(w - C, k->e1));
      if (std::fabs(fi) <= kMalo) continue;
      Ustaw(e, indeks, lista[i], C + (R * std::cos(fi)) * k->e1 + (R * std::sin(fi)) * k->e2 - w);
    }
    return WynikImperfekcji::Przypisane;
  }
  // The bow across the plane: the cylinder of radius R along P1P2 through
  // the base line and the far line P3, rising by the third value.
  if (!(v.z > 0)) return WynikImperfekcji::ZlyLuk;
  const auto o = OsiePlaszczyzny(P1, P2, punkty[2]);
  if (!o) return WynikImperfekcji::ZlyLuk;
  const double a = Iloczyn(punkty[2] - P1, o->e2) / 2;
  const double R = (a * a + v.z * v.z) / (2 * v.z), c = v.z - R;
  for (std::int32_t n : lista) {
    const TPunkt3 w = Wezel(e, n);
    const double u = Iloczyn(w - P1, o->e1), t = Iloczyn(w - P1, o->e2);
    const double d = std::sqrt((a - t) * (a - t) + c * c);
    if (d == 0 || std::fabs(d - R) <= kMalo) continue;
    const TPunkt3 cel = P1 + u * o->e1 + (a - (a - t) * R / d) * o->e2 + (c - c * R / d) * o->n;
    Ustaw(e, indeks, n, cel - w);
  }
  return WynikImperfekcji::Przypisane;
}

void UsunImperfekcjeWezlow(Edytor& e, const std::vector<std::int32_t>& wezly) {
  for (std::int32_t n : wezly)
    for (TImperfekcjaWezla& r : e.Edycja.ImperfekcjeWezlow)
      if (r.Wezel == n && n > 0) {
        r.Wezel = 0;
        break;
      }
}

}  // namespace qd6::edytor
