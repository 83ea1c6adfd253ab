// The cut of a shell mesh by a plane: the plane from the picked points,
// the nodes near it brought onto it, every quadrilateral it crosses divided
// so that the plane runs along element edges, and the side marks of the
// elements for the choice of the side to keep.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TPunkt3 Dodaj(const TPunkt3& a, double x, double y, double z) { return {a.x + x, a.y + y, a.z + z}; }

// The plane's three points P, Q, R from the picks by the plane kind; false
// when there are too few picks.
bool PunktyPlaszczyzny(const TParametryPlaszczyzny& p, const std::vector<TPunkt3>& w, TPunkt3 (&pqr)[3]) {
  using enum TRodzajPlaszczyzny;
  const std::size_t potrzebne = p.Rodzaj == PrzezTrzyPunkty ? 3 : p.DwaPunkty ? 2 : 1;
  if (p.Rodzaj < ProstopadlaDoXY || p.Rodzaj > PrzezTrzyPunkty || w.size() < potrzebne) return false;
  const TPunkt3 P = w[0];
  pqr[0] = P;
  if (p.Rodzaj == PrzezTrzyPunkty) {
    pqr[1] = w[1];
    pqr[2] = w[2];
    return true;
  }
  // The plane stands square to its base plane: R lies 1 m off P along the
  // base plane's normal.
  const TPunkt3 normalna[4] = {{}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const TPunkt3 n = normalna[static_cast<std::size_t>(p.Rodzaj)];
  pqr[2] = Dodaj(P, n.x, n.y, n.z);
  if (p.DwaPunkty) {
    pqr[1] = w[1];
    return true;
  }
  const double a = p.Kat * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  if (p.Rodzaj == ProstopadlaDoXY) pqr[1] = Dodaj(P, c, s, 0);
  else if (p.Rodzaj == ProstopadlaDoYZ) pqr[1] = Dodaj(P, 0, c, s);
  else pqr[1] = Dodaj(P, c, 0, -s);
  return true;
}

// Q on P in the two coordinates of the base plane: no plane square to it.
bool PunktyWPionie(TRodzajPlaszczyzny rodzaj, const TPunkt3& P, const TPunkt3& Q) {
  switch (rodzaj) {
    case TRodzajPlaszczyzny::ProstopadlaDoXY: return P.x == Q.x && P.y == Q.y;
    case TRodzajPlaszczyzny::ProstopadlaDoYZ: return P.y == Q.y && P.z == Q.z;
    case TRodzajPlaszczyzny::ProstopadlaDoXZ: return P.x == Q.x && P.z == Q.z;
    default: return false;
  }
}

// The work of one cut: the plane's frame, the nodes' local coordinates
// (z the signed distance from the plane) and the crossing nodes of the
// edges divided so far, shared by the two elements of an edge.
struct Ciecie {
  Edytor& e;
  TPunkt3 P;
  TPunkt3 ex, ey, ez;
  std::vector<TPunkt3> lokalne;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> przeciecia;
  std::vector<std::pair<std::int32_t, std::int32_t>> kopie;  // element, its new piece

  TPunkt3 Lokalny(const TPunkt3& w) const {
    const TPunkt3 d{w.x - P.x, w.y - P.y, w.z - P.z};
    return {d.x * ex.x + d.y * ex.y + d.z * ex.z, d.x * ey.x + d.y * ey.y + d.z * ey.z,
            d.x * ez.x + d.y * ez.y + d.z * ez.z};
  }
  TPunkt3 Globalny(double x, double y) const {
    return {P.x + x * ex.x + y * ey.x, P.y + x * ex.y + y * ey.y, P.z + x * ex.z + y * ey.z};
  }
  double Z(std::int32_t n) const { return lokalne[static_cast<std::size_t>(n - 1)].z; }
  // The node where the edge k1-k2 crosses the plane, made once per edge.
  std::int32_t PrzeciecieKrawedzi(std::int32_t k1, std::int32_t k2) {
    const auto klucz = std::minmax(k1, k2);
    if (auto it = przeciecia.find(klucz); it != przeciecia.end()) return it->second;
    const TPunkt3 a = lokalne[static_cast<std::size_t>(k1 - 1)], b = lokalne[static_cast<std::size_t>(k2 - 1)];
    const double x = b.x - b.z * (b.x - a.x) / (b.z - a.z), y = b.y - b.z * (b.y - a.y) / (b.z - a.z);
    const std::int32_t n = DopiszWezel(e, Globalny(x, y));
    lokalne.resize(static_cast<std::size_t>(n));
    lokalne[static_cast<std::size_t>(n - 1)] = {x, y, 0};
    przeciecia[klucz] = n;
    return n;
  }
  bool Przecina(std::int32_t k1, std::int32_t k2) const { return Z(k1) * Z(k2) < 0; }
  // Element `numer` becomes `el` and `nowy` is appended as its new piece.
  // A piece the store refuses (no area) leaves the element whole.
  void Podziel(std::int32_t numer, const TElementPlaski& el, const TElementPlaski& nowy) {
    const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
    WstawElementPlaski(e, przed + 1, nowy);
    if (static_cast<std::int32_t>(e.ElementyPlaskie.size()) == przed) return;
    WstawElementPlaski(e, numer, el);
    kopie.push_back({numer, przed + 1});
  }
};

TElementPlaski Z(const TElementPlaski& wzor, std::initializer_list<std::int32_t> wezly) {
  TElementPlaski el = wzor;
  std::fill(el.Wezly, el.Wezly + 5, 0);
  int i = 0;
  for (std::int32_t n : wezly) el.Wezly[i++] = n;
  return el;
}

// Divides the crossed quadrilateral `numer` so that the plane runs along
// its new edges.
void PodzielCzworokat(Ciecie& c, std::int32_t numer) {
  const TElementPlaski el = c.e.ElementyPlaskie[static_cast<std::size_t>(numer - 1)];
  const std::int32_t* w = el.Wezly;
  auto W = [w](int k) { return w[((k % 4) + 4) % 4]; };
  auto naPlaszczyznie = [&](int k) { return c.Z(W(k)) == 0; };
  // Two opposite corners on the plane: two triangles along the diagonal.
  if (naPlaszczyznie(0) && naPlaszczyznie(2)) {
    c.Podziel(numer, Z(el, {w[0], w[1], w[2]}), Z(el, {w[2], w[3], w[0]}));
    return;
  }
  if (naPlaszczyznie(1) && naPlaszczyznie(3)) {
    c.Podziel(numer, Z(el, {w[0], w[1], w[3]}), Z(el, {w[1], w[2], w[3]}));
    return;
  }
  // One corner on the plane: the triangle cut off from it to the crossed
  // far edge.
  for (int k = 0; k < 4; ++k) {
    if (!naPlaszczyznie(k)) continue;
    if (c.Przecina(W(k + 1), W(k + 2))) {
      const std::int32_t x = c.PrzeciecieKrawedzi(W(k + 1), W(k + 2));
      c.Podziel(numer, Z(el, {W(k), x, W(k + 2), W(k + 3)}), Z(el, {W(k), W(k + 1), x}));
    } else {
      const std::int32_t x = c.PrzeciecieKrawedzi(W(k + 2), W(k + 3));
      c.Podziel(numer, Z(el, {W(k), W(k + 1), W(k + 2), x}), Z(el, {W(k), x, W(k + 3)}));
    }
    return;
  }
  // No corner on the plane: two opposite edges crossed give two
  // quadrilaterals, two neighbouring ones a triangle and a five-node element.
  for (int k = 0; k < 4; ++k) {
    if (!c.Przecina(W(k), W(k + 1))) continue;
    if (c.Przecina(W(k + 2), W(k + 3))) {
      const std::int32_t c1 = c.PrzeciecieKrawedzi(W(k), W(k + 1)), c3 = c.PrzeciecieKrawedzi(W(k + 2), W(k + 3));
      c.Podziel(numer, Z(el, {W(k), c1, c3, W(k + 3)}), Z(el, {c1, W(k + 1), W(k + 2), c3}));
      return;
    }
    if (c.Przecina(W(k + 1), W(k + 2))) {
      const std::int32_t c1 = c.PrzeciecieKrawedzi(W(k), W(k + 1)), c2 = c.PrzeciecieKrawedzi(W(k + 1), W(k + 2));
      c.Podziel(numer, Z(el, {W(k), c1, c2, W(k + 2), W(k + 3)}), Z(el, {c1, W(k + 1), c2}));
      return;
    }
  }
}

bool Widoczny(const Edytor& e, std::size_t i) {
  return e.ElementyPlaskie[i].Wezly[0] > 0 && (i >= e.WidocznePlaskie.size() || e.WidocznePlaskie[i]);
}

}  // namespace

CiecieSiatki PodzielPlaszczyzna(Edytor& e, const TParametryPlaszczyzny& p, const std::vector<TPunkt3>& punkty) {
  CiecieSiatki wynik;
  TPunkt3 pqr[3];
  if (!PunktyPlaszczyzny(p, punkty, pqr)) return wynik;
  if (PunktyWPionie(p.Rodzaj, pqr[0], pqr[1])) {
    wynik.Wynik = WynikCiecia::BrakPlaszczyzny;
    return wynik;
  }
  TMacierz3 m{};
  if (!NormalnaTrojkata(pqr[0], pqr[1], pqr[2], m)) {
    wynik.Wynik = WynikCiecia::NaProstej;
    return wynik;
  }
  Ciecie c{e, pqr[0], {m[0][0], m[1][0], m[2][0]}, {m[0][1], m[1][1], m[2][1]}, {m[0][2], m[1][2], m[2][2]}, {}, {}, {}};
  // The shown nodes nearer than the distance are brought onto the plane.
  const auto lw = static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0));
  c.lokalne.resize(lw);
  for (std::size_t i = 0; i < lw; ++i) {
    const TWezel& w = e.WspolrzedneWezlow[i];
    c.lokalne[i] = c.Lokalny({w.x, w.y, w.z});
    if ((i < e.WidoczneWezly.size() && !e.WidoczneWezly[i]) || std::fabs(c.lokalne[i].z) >= p.Odleglosc) continue;
    c.lokalne[i].z = 0;
    const TPunkt3 q = c.Globalny(c.lokalne[i].x, c.lokalne[i].y);
    e.WspolrzedneWezlow[i] = {q.x, q.y, q.z};
    wynik.Przesuniete = true;
  }
  // The shown elements with corners on both sides.
  std::vector<std::int32_t> przecinane;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    if (!Widoczny(e, i)) continue;
    bool plus = false, minus = false;
    for (std::int32_t n : e.ElementyPlaskie[i].Wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= lw) {
        plus = plus || c.Z(n) > 0;
        minus = minus || c.Z(n) < 0;
      }
    if (!(plus && minus)) continue;
    const auto numer = static_cast<std::int32_t>(i + 1);
    przecinane.push_back(numer);
    if (e.ElementyPlaskie[i].Wezly[4] > 0) wynik.Pieciowezlowe.push_back(numer);
  }
  if (przecinane.empty()) {
    wynik.Wynik = WynikCiecia::BrakElementow;
    return wynik;
  }
  if (!wynik.Pieciowezlowe.empty()) {
    wynik.Wynik = WynikCiecia::Pieciowezlowe;
    return wynik;
  }
  // Quadrilaterals are divided; crossed triangles stay as they are.
  for (std::int32_t n : przecinane)
    if (e.ElementyPlaskie[static_cast<std::size_t>(n - 1)].Wezly[3] > 0) PodzielCzworokat(c, n);
  wynik.NowePlaskie = c.kopie;
  // The side of every shown element: the sum of its corners' distances.
  wynik.Dodatnie.assign(e.ElementyPlaskie.size(), 0);
  wynik.Ujemne.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    if (!Widoczny(e, i)) continue;
    double suma = 0;
    for (std::int32_t n : e.ElementyPlaskie[i].Wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= c.lokalne.size()) suma += c.Z(n);
    (suma > 0 ? wynik.Dodatnie : wynik.Ujemne)[i] = 1;
  }
  wynik.Wynik = WynikCiecia::Podzielono;
  return wynik;
}

}  // namespace qd6::edytor
