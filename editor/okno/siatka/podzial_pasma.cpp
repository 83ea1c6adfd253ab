#include "editor/okno/siatka/podzial_pasma.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TPunkt3 SrodekPodzialPasma(const TPunkt3& a, const TPunkt3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

// The side (0-based, from corner j to corner j+1) of quadrilateral a that
// joins the same two nodes as a side of b; -1 when none.
int WspolnyBok(const TElementPlaski& a, const TElementPlaski& b) {
  for (int j = 0; j < 4; ++j) {
    const auto s = std::minmax(a.Wezly[j], a.Wezly[(j + 1) % 4]);
    for (int k = 0; k < 4; ++k)
      if (s == std::minmax(b.Wezly[k], b.Wezly[(k + 1) % 4])) return j;
  }
  return -1;
}

// True when a component of the element's local axes differs from the frame
// by more than 0.001.
bool OsieRozne(const Edytor& e, std::int32_t n, const TMacierz3& rama) {
  TMacierz3 osie{};
  if (!OsieLokalnePlaskiego(e, n, osie)) return true;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k)
      if (std::fabs(osie[i][k] - rama[i][k]) > 0.001) return true;
  return false;
}

// Turns the corners of a quadrilateral without a fifth node until its local
// axes are the frame's, at most four times.
void DoRamy(Edytor& e, std::int32_t n, const TMacierz3& rama) {
  TElementPlaski& el = e.ElementyPlaskie[n - 1];
  if (el.Wezly[3] <= 0 || el.Wezly[4] > 0) return;
  for (int i = 0; i < 4 && OsieRozne(e, n, rama); ++i) ObrocCzworobok(el);
}

}  // namespace

bool PodzielPasmo(Edytor& e, const std::vector<std::int32_t>& lista, WynikPodzialuPasma* wynik) {
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  std::vector<std::int32_t> pasmo;
  std::set<std::int32_t> byly;
  for (std::int32_t n : lista)
    if (n >= 1 && n <= liczba && e.ElementyPlaskie[n - 1].Wezly[0] > 0 && e.ElementyPlaskie[n - 1].Wezly[3] > 0 &&
        byly.insert(n).second)
      pasmo.push_back(n);
  const std::size_t n = pasmo.size();
  if (n < 2) return false;
  // The shared sides, all found first: a strip broken anywhere is left whole.
  std::vector<int> bok(n), bokNastepnego(n);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const TElementPlaski &a = e.ElementyPlaskie[pasmo[k] - 1], &b = e.ElementyPlaskie[pasmo[k + 1] - 1];
    bok[k] = WspolnyBok(a, b);
    if (bok[k] < 0) return false;
    bokNastepnego[k] = WspolnyBok(b, a);
  }
  bok[n - 1] = bokNastepnego[n - 2];
  // Inside the strip the side shared with the element before must be the
  // one opposite the side shared with the next: a strip turning a corner
  // would be cut across its own sides.
  for (std::size_t k = 1; k + 1 < n; ++k)
    if (bokNastepnego[k - 1] != (bok[k] + 2) % 4) return false;

  const auto wezlowPrzed = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  const auto plaskichPrzed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  std::vector<std::uint8_t> podzielony(plaskichPrzed, 0);
  for (std::int32_t p : pasmo) podzielony[p - 1] = 1;
  // A node of the model before the division at the point, or 0.
  auto istniejacy = [&](const TPunkt3& p) -> std::int32_t {
    for (std::int32_t i = 1; i <= wezlowPrzed; ++i) {
      const TPunkt3 q = WspolrzedneWezla(e, i);
      if (std::fabs(q.x - p.x) <= 1e-6 && std::fabs(q.y - p.y) <= 1e-6 && std::fabs(q.z - p.z) <= 1e-6) return i;
    }
    return 0;
  };

  std::int32_t m = 0;  // the mid-node of the side shared with the next element
  for (std::size_t k = 0; k < n; ++k) {
    const std::int32_t numer = pasmo[k];
    const TElementPlaski el = e.ElementyPlaskie[numer - 1];
    TMacierz3 rama{};
    const bool maRame = OsieLokalnePlaskiego(e, numer, rama);
    const int j = bok[k];
    const std::int32_t v = el.Wezly[j], C = el.Wezly[(j + 1) % 4], w = el.Wezly[(j + 2) % 4],
                       B = el.Wezly[(j + 3) % 4], F = el.Wezly[4];
    const bool ostatni = k + 1 == n;
    // H: the mid-node of w-B; at the two ends found or made and put into
    // the neighbour across, inside the strip the node made one step before.
    std::int32_t H = m;
    if (k == 0 || ostatni) {
      const TPunkt3 s = SrodekPodzialPasma(WspolrzedneWezla(e, w), WspolrzedneWezla(e, B));
      H = istniejacy(s);
      if (H == 0) {
        H = DopiszWezel(e, s);
        WstawWezelWBok(e, w, B, podzielony, plaskichPrzed, H);
      }
    }
    if (!ostatni) m = DopiszWezel(e, SrodekPodzialPasma(WspolrzedneWezla(e, v), WspolrzedneWezla(e, C)));
    if (wynik) {
      if (k == 0) wynik->H = H, wynik->m = m;
      for (std::int32_t x : {v, C, w, B})
        if (std::find(wynik->Narozniki.begin(), wynik->Narozniki.end(), x) == wynik->Narozniki.end())
          wynik->Narozniki.push_back(x);
      for (const obciazenia::PodzielonyBok& k : {obciazenia::PodzielonyBok{v, C, m}, obciazenia::PodzielonyBok{w, B, H}}) {
        const bool byl = std::any_of(wynik->Boki.begin(), wynik->Boki.end(), [&](const obciazenia::PodzielonyBok& q) {
          return std::minmax(q.a, q.b) == std::minmax(k.a, k.b);
        });
        if (!byl) wynik->Boki.push_back(k);
      }
    }
    // A fifth node stays only on a side that is not cut.
    TElementPlaski nowy = el, sam = el;
    std::fill(nowy.Wezly, nowy.Wezly + 5, 0);
    std::fill(sam.Wezly, sam.Wezly + 5, 0);
    const std::int32_t pierwsza[5] = {v, m, H, B, j == 0 ? F : 0};
    const std::int32_t druga[5] = {w, H, m, C, j == 2 ? F : 0};
    std::copy(ostatni ? druga : pierwsza, (ostatni ? druga : pierwsza) + 5, nowy.Wezly);
    std::copy(ostatni ? pierwsza : druga, (ostatni ? pierwsza : druga) + 5, sam.Wezly);
    const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
    WstawElementPlaski(e, przed + 1, nowy);
    WstawElementPlaski(e, numer, sam);
    const bool dodany = static_cast<std::int32_t>(e.ElementyPlaskie.size()) > przed;
    if (maRame) {
      if (dodany) DoRamy(e, przed + 1, rama);
      DoRamy(e, numer, rama);
    }
    if (dodany) KopiujDaneElementu(e, numer, {przed + 1});
  }
  e.Naglowek().ModelZmieniony = 1;
  e.RzutNieaktualny = true;
  return true;
}

void WyrownajPasmoDoOsi(Edytor& e, const WynikPodzialuPasma& pasmo, double polowa) {
  const std::int32_t liczba = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  if (pasmo.H < 1 || pasmo.H > liczba || pasmo.m < 1 || pasmo.m > liczba) return;
  const TPunkt3 H = WspolrzedneWezla(e, pasmo.H), m = WspolrzedneWezla(e, pasmo.m);
  TPunkt3 trzeci = H;
  if (std::fabs(H.x - m.x) < 0.001) trzeci.x += 1;
  else trzeci.y += 1;
  TMacierz3 R{};
  if (!NormalnaTrojkata(H, m, trzeci, R)) return;
  const double x[3] = {R[0][0], R[1][0], R[2][0]}, y[3] = {R[0][1], R[1][1], R[2][1]};
  for (std::int32_t n : pasmo.Narozniki) {
    if (n < 1 || n > liczba) continue;
    TWezel& X = e.WspolrzedneWezlow[n - 1];
    const double r[3] = {X.x - H.x, X.y - H.y, X.z - H.z};
    const double s = r[0] * x[0] + r[1] * x[1] + r[2] * x[2];
    const double d = r[0] * y[0] + r[1] * y[1] + r[2] * y[2];
    const double c = d > 0 ? polowa : -polowa;
    X.x = H.x + s * x[0] + c * y[0];
    X.y = H.y + s * x[1] + c * y[1];
    X.z = H.z + s * x[2] + c * y[2];
  }
  e.Naglowek().ModelZmieniony = 1;
  e.RzutNieaktualny = true;
}

void WyrownajPasmoDoLuku(Edytor& e, const WynikPodzialuPasma& pasmo, const TPunkt3& p1, const TPunkt3& p2,
                         const TPunkt3& p3, double polowa) {
  TMacierz3 R{};
  if (!NormalnaTrojkata(p1, p3, p2, R)) return;
  const double x[2] = {R[0][0], R[1][0]}, y[2] = {R[0][1], R[1][1]};
  // The centre lies on the bisector of the chord P1-P3 (in plan), as far
  // from P2 as from P1.
  const double Q = std::hypot(p3.x - p1.x, p3.y - p1.y) / 2;
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  const double D = dx * x[0] + dy * x[1], E = dx * y[0] + dy * y[1];
  double yc;
  if (std::fabs(D) < 1e-20) yc = E / 2;
  else if (std::fabs(E) < 1e-20) yc = 0;
  else yc = -(D / E) * (Q - D / 2) + E / 2;
  const double rho = std::sqrt(yc * yc + Q * Q);
  const double cx = p1.x + Q * x[0] + yc * y[0], cy = p1.y + Q * x[1] + yc * y[1];
  const std::int32_t liczba = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t n : pasmo.Narozniki) {
    if (n < 1 || n > liczba) continue;
    TWezel& X = e.WspolrzedneWezlow[n - 1];
    const double t = std::hypot(X.x - cx, X.y - cy);
    if (t <= 0) continue;
    const double r = t > rho ? rho + polowa : rho - polowa;
    X.x = cx + (X.x - cx) / t * r;
    X.y = cy + (X.y - cy) / t * r;
  }
  e.Naglowek().ModelZmieniony = 1;
  e.RzutNieaktualny = true;
}

std::vector<std::int32_t> PasmoZWyboru(const Edytor& e) {
  if (e.Edycja.Narzedzie == NarzedzieWyboru::Okno) return UporzadkujPasmo(e, EdycjaOkna::WybranePlaskie(e));
  std::vector<std::int32_t> pasmo;
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::int32_t n : e.ZbiorWyboru)
    if (n >= 1 && n <= liczba && e.ElementyPlaskie[n - 1].Wezly[3] != 0) pasmo.push_back(n);
  return pasmo;
}

void NadajMaterialBelki(Edytor& e, const std::vector<std::int32_t>& pasmo) {
  const std::uint8_t material = e.Obszary.Belka.Material;
  if (material == 0) return;
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::int32_t n : pasmo)
    if (n >= 1 && n <= liczba) e.ElementyPlaskie[n - 1].Material = material;
}

std::vector<std::int32_t> UporzadkujPasmo(const Edytor& e, const std::vector<std::int32_t>& lista) {
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  std::vector<std::int32_t> q;
  for (std::int32_t n : std::set<std::int32_t>(lista.begin(), lista.end()))
    if (n >= 1 && n <= liczba && e.ElementyPlaskie[n - 1].Wezly[0] > 0 && e.ElementyPlaskie[n - 1].Wezly[3] > 0)
      q.push_back(n);
  const std::size_t n = q.size();
  if (n < 2) return lista;
  std::vector<std::vector<std::size_t>> sasiedzi(n);
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b)
      if (WspolnyBok(e.ElementyPlaskie[q[a] - 1], e.ElementyPlaskie[q[b] - 1]) >= 0)
        sasiedzi[a].push_back(b), sasiedzi[b].push_back(a);
  std::size_t poczatek = n;
  for (std::size_t a = 0; a < n; ++a) {
    if (sasiedzi[a].size() > 2 || sasiedzi[a].empty()) return lista;
    if (sasiedzi[a].size() == 1 && poczatek == n) poczatek = a;
  }
  if (poczatek == n) return lista;  // a closed ring has no end
  std::vector<std::int32_t> wynik{q[poczatek]};
  std::size_t poprzedni = n, biezacy = poczatek;
  while (wynik.size() < n) {
    std::size_t nastepny = n;
    for (std::size_t s : sasiedzi[biezacy])
      if (s != poprzedni) nastepny = s;
    if (nastepny == n) return lista;
    wynik.push_back(q[nastepny]);
    poprzedni = biezacy, biezacy = nastepny;
  }
  return wynik;
}

}  // namespace qd6::edytor
