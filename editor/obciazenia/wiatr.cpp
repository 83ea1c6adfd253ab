#include "editor/obciazenia/wiatr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/plaskie.h"
#include "editor/widocznosc.h"

namespace qd6::edytor::obciazenia {

namespace {

using V = TPunkt3;
V Minus(const V& a, const V& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Plus(const V& a, const V& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V Razy(const V& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
V Os(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

// The circle through three points: centre, radius and the axis across its
// plane. False when they are on one line.
bool Okrag(const V& p1, const V& p2, const V& p3, V& srodek, double& promien, V& os) {
  TMacierz3 m{};
  if (!NormalnaTrojkata(p1, p2, p3, m)) return false;
  const V e1 = Os(m, 0), e2 = Os(m, 1);
  const double a = Dlugosc(Minus(p2, p1)) / 2;
  const double u = Iloczyn(Minus(p3, p1), e1), v = Iloczyn(Minus(p3, p1), e2);
  double yc = 0;
  if (std::fabs(u) < 1e-20)
    yc = v / 2;
  else if (std::fabs(v) < 1e-20)
    yc = 0;
  else
    yc = -(u / v) * (a - u / 2) + v / 2;
  srodek = Plus(p1, Plus(Razy(e1, a), Razy(e2, yc)));
  promien = std::sqrt(a * a + yc * yc);
  os = Os(m, 2);
  return true;
}

// The point the wind comes from: the first node, or the centre less (more)
// the unit vector of the axis the wind goes along (against).
V PunktWiatru(std::uint8_t kierunek, const V& p1, const V& c0) {
  if (kierunek == 0) return p1;
  const int k = kierunek <= 3 ? kierunek : 256 - kierunek;
  V j{};
  (k == 1 ? j.x : k == 2 ? j.y : j.z) = 1;
  return kierunek <= 3 ? Minus(c0, j) : Plus(c0, j);
}

// The exposure factor of the Polish code at height z over the arc's plane.
double WspolczynnikEkspozycji(std::int32_t teren, double z, double wlasny) {
  switch (teren) {
    case 0:
      if (z <= 10) return 1.0;
      if (z <= 20) return 0.8 + 0.02 * z;
      if (z <= 40) return 0.9 + 0.015 * z;
      if (z <= 100) return 1.23 + 0.0067 * z;
      if (z <= 280) return 1.5 + 0.004 * z;
      return 2.6;
    case 1:
      if (z <= 20) return 0.8;
      if (z <= 40) return 0.5 + 0.015 * z;
      if (z <= 100) return 0.8 + 0.0075 * z;
      if (z <= 280) return 1.12 + 0.0042 * z;
      if (z <= 400) return 1.6 + 0.0025 * z;
      return 2.6;
    case 2:
      if (z <= 30) return 0.7;
      if (z <= 100) return 0.5 + 0.007 * z;
      if (z <= 280) return 0.75 + 0.0045 * z;
      if (z <= 500) return 1.25 + 0.0027 * z;
      return 2.6;
    default: return wlasny;
  }
}

void BrakUkladu(Edytor& e) { KomunikatEdytora(e, "BŁĄD", "Nie można wyznaczyć układu wsp.", "", "OK"); }

}  // namespace

TTypObcCiaglego TypWiatru(const DaneWiatru& d, const TTypObcCiaglego& biezacy) {
  TTypObcCiaglego t{};
  t.Opis.Ustaw(d.Opis);  // the record keeps 28 characters
  t.Rodzaj = rcWiatr;
  t.P[0] = static_cast<float>(d.q);
  t.P[1] = static_cast<float>(d.Beta);
  t.P[2] = d.ZielonaZewnetrzna ? 0.0f : 1.0f;
  t.P[3] = biezacy.P[3];
  t.P[4] = static_cast<float>(d.Kierunek <= 3 ? d.Kierunek : d.Kierunek - 256);
  t.P[5] = static_cast<float>(d.Strefa == kStrefaIII ? d.H : d.Strefa);
  t.P[6] = static_cast<float>(d.Teren == kTerenWlasny ? d.Ce : d.Teren);
  return t;
}

void DaneZTypuWiatru(const TTypObcCiaglego& t, DaneWiatru& d) {
  d.Opis = t.Opis.Tekst();
  d.q = t.P[0];
  d.Beta = t.P[1];
  // The type keeps no code: the European one writes a gust factor of 1.
  d.WgEN = t.P[1] == 1;
  if (d.WgEN) d.Ce = 1;
  d.ZielonaZewnetrzna = t.P[2] == 0;
  const int k = static_cast<int>(std::lround(t.P[4]));
  d.Kierunek = static_cast<std::uint8_t>(k < 0 ? 256 + k : k);
  // An index (or -1 for none chosen) unless it is zone III's altitude or
  // the own exposure factor.
  const auto indeks = [](float v, int ostatni) { return v == std::floor(v) && v >= -1 && v < ostatni; };
  if (indeks(t.P[5], kStrefaIII)) {
    d.Strefa = static_cast<std::int32_t>(t.P[5]);
  } else {
    d.Strefa = kStrefaIII;
    d.H = t.P[5];
  }
  if (indeks(t.P[6], kTerenWlasny)) {
    d.Teren = static_cast<std::int32_t>(t.P[6]);
  } else {
    d.Teren = kTerenWlasny;
    d.Ce = t.P[6];
  }
}

bool LiczWiatrNaWalcu(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, const DaneWiatru& d,
                      CisnieniaWiatru& wynik) {
  V c0{}, os{};
  double R = 0;
  if (!Okrag(p1, p2, p3, c0, R, os)) {
    BrakUkladu(e);
    return false;
  }
  const V A = Plus(c0, os);
  TMacierz3 ma{};
  if (!NormalnaTrojkata(c0, A, p1, ma)) {
    BrakUkladu(e);
    return false;
  }
  const double tol = e.Naglowek().Odchylka;
  const std::int32_t nw = e.LiczbaWezlow();
  std::vector<std::uint8_t> naWalcu(static_cast<std::size_t>(nw) + 1, 0);
  double smin = std::numeric_limits<double>::max(), smax = -smin;
  for (std::int32_t w = 1; w <= nw; ++w) {
    if (static_cast<std::size_t>(w - 1) < e.WidoczneWezly.size() && !e.WidoczneWezly[w - 1]) continue;
    const TWezel& n = e.WspolrzedneWezlow[w - 1];
    const V dd = Minus(V{n.x, n.y, n.z}, c0);
    const double s = Iloczyn(dd, Os(ma, 0));
    const double rho = std::hypot(Iloczyn(dd, Os(ma, 1)), Iloczyn(dd, Os(ma, 2)));
    if (rho < R - tol || rho > R + tol) continue;
    naWalcu[w] = 1;
    smin = std::min(smin, s);
    smax = std::max(smax, s);
  }
  TMacierz3 mw{};
  if (!NormalnaTrojkata(c0, PunktWiatru(d.Kierunek, p1, c0), A, mw)) {
    BrakUkladu(e);
    return false;
  }
  double p = 0, Ce = 1, r = 0, f = 1;
  if (d.WgEN) {
    p = d.q / 1000;
    r = d.H > 0 ? std::min(2.0, (2 * R + d.t) / d.H) : 2.0;
  } else {
    p = d.q * d.Beta / 1000;
    f = smax > smin ? 0.94 - 0.2 * std::log10(2 * R / (smax - smin)) : 1.0;
    Ce = d.Ce;
  }
  if (!d.ZielonaZewnetrzna) p = -p;
  wynik = {};
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    bool wszystkie = true;
    for (std::int32_t n : el.Wezly)
      if (n != 0) wszystkie = wszystkie && n > 0 && n <= nw && naWalcu[n];
    if (!wszystkie) continue;
    const int ile = el.Wezly[4] > 0 ? 5 : el.Wezly[3] > 0 ? 4 : 3;
    V G{};
    for (int k = 0; k < ile; ++k) {
      const TWezel& n = e.WspolrzedneWezlow[el.Wezly[k] - 1];
      G = Plus(G, V{n.x, n.y, n.z});
    }
    const V g = Minus(Razy(G, 1.0 / ile), c0);
    const double x = Iloczyn(g, Os(mw, 0)), z = Iloczyn(g, Os(mw, 1)), y = Iloczyn(g, Os(mw, 2));
    const double th = std::atan2(y, x);
    double cp = 0, ce = Ce;
    if (d.WgEN) {
      cp = (0.16 * r - 0.53) + (0.28 + 0.04 * r) * std::cos(th) + (1.04 - 0.2 * r) * std::cos(2 * th) +
           (0.36 - 0.05 * r) * std::cos(3 * th) - (0.14 - 0.05 * r) * std::cos(4 * th);
    } else {
      cp = -0.356 + 0.322 * std::cos(th) + 0.636 * std::cos(2 * th) + 0.501 * std::cos(3 * th) +
           0.058 * std::cos(4 * th) - 0.128 * std::cos(5 * th) - 0.034 * std::cos(6 * th);
      if (cp < 0) cp *= f;
      ce = WspolczynnikEkspozycji(d.Teren, std::fabs(z), d.Ce);
    }
    wynik.Elementy.push_back(static_cast<std::int32_t>(i + 1));
    wynik.Wartosci.push_back(p * ce * cp);
  }
  return true;
}

bool LiczWiatrNaKopule(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, const DaneWiatru& d,
                       CisnieniaWiatru& wynik) {
  V c0{}, os{};
  double R = 0;
  if (!Okrag(p1, p2, p3, c0, R, os)) {
    KomunikatEdytora(e, "BŁĄD", "Nie można wyznaczyć środka kopuły", "", "OK");
    return false;
  }
  const V W = PunktWiatru(d.Kierunek, p1, c0);
  double p = d.q * d.Beta / 1000;
  if (!d.ZielonaZewnetrzna) p = -p;
  wynik = {};
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (!ElementPlaskiWidoczny(e, n)) continue;
    const double th = KatMiedzyOdcinkami(c0, W, SrodekElementu(e, e.ElementyPlaskie[i]));
    const double cp = -0.2275 + 0.1301 * std::cos(th) + 0.9826 * std::cos(2 * th) + 0.1602 * std::cos(3 * th) +
                      0.0562 * std::cos(4 * th) - 0.0108 * std::cos(5 * th);
    wynik.Elementy.push_back(n);
    wynik.Wartosci.push_back(p * d.Ce * cp);
  }
  return true;
}

bool PrzylozWiatr(Edytor& e, const CisnieniaWiatru& w, std::int32_t numer) {
  // The case is named and marked changed also when no element was found.
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) NazwijSchemat(e, "Wiatr");
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  return w.Elementy.empty() || PrzylozCisnienia(e, w.Elementy, numer, w.Wartosci);
}

}  // namespace qd6::edytor::obciazenia
