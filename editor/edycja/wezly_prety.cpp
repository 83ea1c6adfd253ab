// The node and bar store of geometry editing: a node at a point (merged into
// a near node or splitting the bar it falls on), a bar stored or reversed,
// and the sketch points of new items.
#include <algorithm>
#include <cmath>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"
#include "editor/plaskie.h"

namespace qd6::edytor {

namespace {

void OdswiezPunktWezla(Edytor& e, std::int32_t n) {
  auto& pw = e.Widok.PunktyWezlow;
  if (pw.size() < static_cast<std::size_t>(n)) pw.resize(n, {0, 0});
  if (!e.Edycja.Rzutuj) return;
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  pw[n - 1] = e.Edycja.Rzutuj(w.x, w.y, w.z);
}

// A bar's sketch point is the integer mean of its end nodes' points,
// truncated towards zero.
void OdswiezPunktPreta(Edytor& e, std::int32_t b) {
  auto& pp = e.Widok.PunktySrodkowPretow;
  if (pp.size() < static_cast<std::size_t>(b)) pp.resize(b, {0, 0});
  const TPret& p = e.ElementyPretowe[b - 1];
  const auto& pw = e.Widok.PunktyWezlow;
  const std::int32_t a = std::abs(p.Wezel1), c = std::abs(p.Wezel2);
  if (a < 1 || c < 1 || static_cast<std::size_t>(std::max(a, c)) > pw.size()) return;
  pp[b - 1] = {(pw[a - 1].X + pw[c - 1].X) / 2, (pw[a - 1].Y + pw[c - 1].Y) / 2};
}

std::int64_t KluczKomorki(std::int64_t i, std::int64_t j, std::int64_t k) {
  return (i * 73856093) ^ (j * 19349663) ^ (k * 83492791);
}

std::int64_t Indeks(double v, double komorka) { return static_cast<std::int64_t>(std::floor(v / komorka)); }

void DodajDoSiatki(SiatkaWezlow& s, const TWezel& w, std::int32_t n) {
  s.Komorki[KluczKomorki(Indeks(w.x, s.Komorka), Indeks(w.y, s.Komorka), Indeks(w.z, s.Komorka))].push_back(n);
}

void UsunZSiatki(SiatkaWezlow& s, const TWezel& w, std::int32_t n) {
  auto it = s.Komorki.find(KluczKomorki(Indeks(w.x, s.Komorka), Indeks(w.y, s.Komorka), Indeks(w.z, s.Komorka)));
  if (it == s.Komorki.end()) return;
  std::erase(it->second, n);
}

// Splits the first live bar whose line passes within the tolerance of new
// node n (strictly inside its box widened by the tolerance).
void PodzielPretWezlem(Edytor& e, std::int32_t n) {
  const double tol = e.Naglowek().Odchylka;
  TWezel& P = e.WspolrzedneWezlow[n - 1];
  for (std::int32_t b = 1; b <= e.LiczbaPretow(); ++b) {
    const TPret pret = e.ElementyPretowe[b - 1];
    if (pret.Wezel1 <= 0 || pret.Wezel1 == n || pret.Wezel2 == n) continue;
    // The division splits its own picked bars.
    if (e.Edycja.Polecenie == PolecenieEdycji::PodzielPrety &&
        std::find(e.ZbiorWyboru.begin(), e.ZbiorWyboru.end(), b) != e.ZbiorWyboru.end())
      continue;
    const TWezel A = e.WspolrzedneWezlow[pret.Wezel1 - 1], B = e.WspolrzedneWezlow[pret.Wezel2 - 1];
    if (!(std::min(A.x, B.x) - tol < P.x && P.x < std::max(A.x, B.x) + tol && std::min(A.y, B.y) - tol < P.y &&
          P.y < std::max(A.y, B.y) + tol && std::min(A.z, B.z) - tol < P.z && P.z < std::max(A.z, B.z) + tol))
      continue;
    const double d[3] = {B.x - A.x, B.y - A.y, B.z - A.z};
    const double v[3] = {P.x - A.x, P.y - A.y, P.z - A.z};
    const double L2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (L2 <= 0) continue;
    const double kx = v[1] * d[2] - v[2] * d[1], ky = v[2] * d[0] - v[0] * d[2], kz = v[0] * d[1] - v[1] * d[0];
    const double odl2 = (kx * kx + ky * ky + kz * kz) / L2;
    if (odl2 >= static_cast<double>(tol) * tol) continue;
    if (odl2 > 1e-6) {
      // Onto the bar, at the same distance from its first node.
      const double s = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) / std::sqrt(L2);
      if (e.Edycja.Siatka) UsunZSiatki(*e.Edycja.Siatka, P, n);
      P = {A.x + s * d[0], A.y + s * d[1], A.z + s * d[2]};
      if (e.Edycja.Siatka) DodajDoSiatki(*e.Edycja.Siatka, P, n);
      OdswiezPunktWezla(e, n);
    }
    TPret nowy = pret;
    nowy.Wezel1 = n;
    nowy.Koniec1 = 0;
    nowy.WektorKIE = 0;
    TPret &stary = e.ElementyPretowe[b - 1];
    stary.Wezel2 = n;
    stary.Koniec2 = 0;
    stary.WektorKIE = 0;
    OdswiezPunktPreta(e, b);
    const std::int32_t m = e.LiczbaPretow();
    UstawPret(e, m + 1, nowy);
    PrzepiszDanePreta(e, b, m, e.LiczbaPretow());
    return;
  }
}

// The first used node within the tolerance, by number: all nodes, or the
// nodes of the cells around the point (the cell is at least the tolerance).
std::int32_t ZnajdzWezelWPunkcie(const Edytor& e, const TPunkt3& p, double tol) {
  auto blisko = [&](std::int32_t n) {
    if (!e.UzyteWezly[n - 1]) return false;
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    const double dx = p.x - w.x, dy = p.y - w.y, dz = p.z - w.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= tol;
  };
  const std::int32_t lw = e.LiczbaWezlow();
  if (!e.Edycja.Siatka) {
    for (std::int32_t n = 1; n <= lw; ++n)
      if (blisko(n)) return n;
    return 0;
  }
  const SiatkaWezlow& s = *e.Edycja.Siatka;
  const std::int64_t ci = Indeks(p.x, s.Komorka), cj = Indeks(p.y, s.Komorka), ck = Indeks(p.z, s.Komorka);
  std::int32_t wynik = 0;
  for (std::int64_t di = -1; di <= 1; ++di)
    for (std::int64_t dj = -1; dj <= 1; ++dj)
      for (std::int64_t dk = -1; dk <= 1; ++dk) {
        auto it = s.Komorki.find(KluczKomorki(ci + di, cj + dj, ck + dk));
        if (it == s.Komorki.end()) continue;
        for (std::int32_t n : it->second)
          if (n <= lw && (wynik == 0 || n < wynik) && blisko(n)) wynik = n;
      }
  return wynik;
}

}  // namespace

void ZaznaczUzyteWezly(Edytor& e) {
  e.UzyteWezly.assign(std::max(e.LiczbaWezlow(), 0), 0);
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0) e.UzyteWezly[p.Wezel1 - 1] = e.UzyteWezly[p.Wezel2 - 1] = 1;
  for (const TElementPlaski& p : e.ElementyPlaskie)
    if (p.Wezly[0] > 0)
      for (std::int32_t w : p.Wezly)
        if (w > 0) e.UzyteWezly[w - 1] = 1;
}

std::int32_t LiczbaZywychPlaskich(const Edytor& e) {
  std::int32_t N = 0;
  for (const TElementPlaski& el : e.ElementyPlaskie)
    if (el.Wezly[0] > 0) ++N;
  return N;
}

double TolerancjaWezlow(const Edytor& e) {
  const double d = e.zadanie.Naglowek.Odchylka;
  return d > 0 ? d : 0.001;
}

void ZbudujSiatkeWezlow(Edytor& e) {
  auto s = std::make_shared<SiatkaWezlow>();
  s->Komorka = std::max<double>(e.Naglowek().Odchylka, 1e-6);
  for (std::int32_t n = 1; n <= e.LiczbaWezlow(); ++n) DodajDoSiatki(*s, e.WspolrzedneWezlow[n - 1], n);
  e.Edycja.Siatka = std::move(s);
}

std::int32_t WezelWPunkcie(Edytor& e, const TPunkt3& p) {
  e.WspolrzedneWezlow.resize(std::max(e.LiczbaWezlow(), 0));
  if (e.UzyteWezly.size() < e.WspolrzedneWezlow.size()) e.UzyteWezly.resize(e.WspolrzedneWezlow.size(), 1);
  // The tolerance as the general record holds it (a 32-bit value), and <=.
  const double tol = e.Naglowek().Odchylka;
  if (const std::int32_t n = ZnajdzWezelWPunkcie(e, p, tol); n > 0) {
    TWezel& w = e.WspolrzedneWezlow[n - 1];
    if (e.Edycja.Siatka) UsunZSiatki(*e.Edycja.Siatka, w, n);
    w = {p.x, p.y, p.z};
    if (e.Edycja.Siatka) DodajDoSiatki(*e.Edycja.Siatka, w, n);
    if (e.WidoczneWezly.size() < e.UzyteWezly.size()) e.WidoczneWezly.resize(e.UzyteWezly.size(), 0);
    e.WidoczneWezly[n - 1] = 1;
    OdswiezPunktWezla(e, n);
    return n;
  }
  const std::int32_t n = DopiszWezel(e, p);
  if (e.Edycja.Siatka) DodajDoSiatki(*e.Edycja.Siatka, e.WspolrzedneWezlow[n - 1], n);
  e.UzyteWezly[n - 1] = 1;
  e.WidoczneWezly[n - 1] = 1;
  if (e.Edycja.WezelDoWyboru.size() < static_cast<std::size_t>(n)) e.Edycja.WezelDoWyboru.resize(n, 1);
  OdswiezPunktWezla(e, n);
  if (e.LiczbaPretow() > 0) PodzielPretWezlem(e, n);
  return n;
}

std::int32_t DopiszPret(Edytor& e, const TPret& pret) {
  const std::int32_t lp = std::max(e.LiczbaPretow(), 0) + 1;
  e.ElementyPretowe.resize(lp - 1);
  e.ElementyPretowe.push_back(TPret{});
  e.Naglowek().LiczbaPretow = lp;
  e.WidocznePrety.resize(lp, 1);
  e.WidocznePrety[lp - 1] = 1;
  e.DoWyboruPrety.resize(lp, 1);
  e.DoWyboruPrety[lp - 1] = 1;
  return UstawPret(e, lp, pret);
}

std::int32_t UstawPret(Edytor& e, std::int32_t numer, const TPret& pret) {
  const std::int32_t lp = e.LiczbaPretow();
  e.ElementyPretowe.resize(std::max(lp, 0));
  if (numer > lp) {
    numer = 0;
    for (std::int32_t b = 1; b <= lp && numer == 0; ++b) {
      const TPret& q = e.ElementyPretowe[b - 1];
      if ((q.Wezel1 == pret.Wezel1 && q.Wezel2 == pret.Wezel2) || (q.Wezel1 == pret.Wezel2 && q.Wezel2 == pret.Wezel1))
        numer = b;
    }
    if (numer == 0) return DopiszPret(e, pret);
  }
  for (std::int32_t w : {pret.Wezel1, pret.Wezel2})
    if (w >= 1 && static_cast<std::size_t>(w) <= e.UzyteWezly.size()) e.UzyteWezly[w - 1] = 1;
  TPret& b = e.ElementyPretowe[numer - 1];
  b.Wezel1 = pret.Wezel1;
  b.Wezel2 = pret.Wezel2;
  b.WektorKIE = pret.WektorKIE;
  b.ObrotPrzekroju = pret.ObrotPrzekroju;
  b.Material = pret.Material;
  b.Material2 = pret.Material2;
  b.Przekroj = pret.Przekroj;
  b.Przekroj2 = pret.Przekroj2;
  b.Koniec1 = pret.Koniec1;
  b.Koniec2 = pret.Koniec2;
  b.WektorKIZ = pret.WektorKIZ;
  b.KodOsi = pret.KodOsi;
  OdswiezPunktPreta(e, numer);
  return numer;
}

namespace {

// Each record of bar k followed by copies for bars m + 1 .. n; the file is
// rewritten only when it held a record of k.
template <class T>
void PowielRekordyPreta(const Edytor& e, const PlikZadania& plik, std::int32_t k, std::int32_t m, std::int32_t n) {
  std::vector<T> stare;
  if (!plik.Istnieje() || !OdczytUdany(e, plik, plik.CzytajWszystkie(stare))) return;
  std::vector<T> nowe;
  bool jest = false;
  for (const T& r : stare) {
    nowe.push_back(r);
    if (r.Element != k) continue;
    jest = true;
    for (std::int32_t j = m + 1; j <= n; ++j) {
      nowe.push_back(r);
      nowe.back().Element = j;
    }
  }
  if (jest) static_cast<void>(ZapisUdany(e, plik, plik.ZapiszWszystkie(nowe)));  // its message is shown
}

}  // namespace

void PrzepiszDanePreta(Edytor& e, std::int32_t k, std::int32_t m, std::int32_t n) {
  if (n <= m) return;
  PlikiZadania& pl = e.Pliki();
  const std::int32_t ls = e.Naglowek().LiczbaSchematow;
  if (ls > 0) {
    std::vector<TSchematObciazen> war;
    if (pl.WAR.Istnieje() && OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) {
      bool liniowe = false, skurcz = false;
      for (std::size_t i = 0; i < war.size() && i < static_cast<std::size_t>(ls); ++i) {
        liniowe = liniowe || war[i].LinioweNaPretach;
        skurcz = skurcz || war[i].SkurczPretow;
      }
      if (liniowe) PowielRekordyPreta<TObcLiniowe>(e, pl.LIB, k, m, n);
      if (skurcz) PowielRekordyPreta<TSkurcz>(e, pl.SKB, k, m, n);
    }
  }
  // The subgrade: the last entry of the bar gives its description; a bar
  // switched off (negative number) passes its sign on.
  std::vector<TPodlozeElementu> egr;
  if (!pl.EGR.Istnieje() || !OdczytUdany(e, pl.EGR, pl.EGR.CzytajWszystkie(egr))) return;
  std::uint8_t opis = 0;
  std::int32_t znak = 1;
  for (const TPodlozeElementu& r : egr)
    if (std::abs(r.Element) == k) {
      opis = r.Opis;
      if (r.Element < 0) znak = -1;
    }
  if (opis == 0) return;
  for (std::int32_t j = m + 1; j <= n; ++j) {
    TPodlozeElementu r{};
    r.Element = znak * j;
    r.Opis = opis;
    egr.push_back(r);
  }
  static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(egr)));  // its message is shown
}

void OdwrocPret(Edytor& e, std::int32_t numer) {
  TPret& b = e.ElementyPretowe[numer - 1];
  std::swap(b.Wezel1, b.Wezel2);
  std::swap(b.Koniec1, b.Koniec2);
}

}  // namespace qd6::edytor
