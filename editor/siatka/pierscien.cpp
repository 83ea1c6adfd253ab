#include "editor/siatka/pierscien.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"
#include "editor/edycja/edycja.h"
#include "editor/srodki.h"

namespace qd6::edytor {

namespace {

double Odl(const TPunkt3& p, const TPunkt3& q) { return std::hypot(q.x - p.x, q.y - p.y, q.z - p.z); }

bool Zywy(const TElementPlaski& el) { return el.Wezly[0] > 0; }

// The corners of an element in their order (zero slots left out).
std::vector<std::int32_t> Rogi(const TElementPlaski& el) {
  std::vector<std::int32_t> r;
  for (std::int32_t w : el.Wezly)
    if (w != 0) r.push_back(std::abs(w));
  return r;
}

// The stitching of one row of new nodes to the old mesh beside it.
class Szew {
 public:
  Szew(Edytor& e, std::int32_t elementow, const std::vector<std::uint8_t>& usuniete,
       const std::vector<std::uint8_t>& kandydaci, double minOdl)
      : e_(e), E0_(elementow), usuniete_(usuniete), kandydaci_(kandydaci), minOdl_(minOdl) {}

  // The row R1..Rm, closed back to R1 for a ring.
  void Rzad(const std::vector<std::int32_t>& rzad, bool zamkniety) {
    std::int32_t poprzedniP = 0, poprzedniB = 0;
    NajblizszeWezly pierwszy;
    for (std::size_t i = 0; i < rzad.size(); ++i) {
      const std::int32_t P = rzad[i];
      const NajblizszeWezly n = NajblizszyWezelBrzegu(e_, kandydaci_, 0, P);
      const std::int32_t o = n.najblizszy, q = n.remis;
      if (o == 0) continue;
      if (poprzedniP == 0) pierwszy = n;
      if (q != 0) {
        // Two old nodes equally near: the triangle between them and the row
        // node, and the cell beyond them.
        const NajblizszeWezly s = NajblizszyWezelBrzegu(e_, kandydaci_, q, o);
        if (s.remis != 0) {
          Dodaj(P, o, q);
          Dodaj(o, s.najblizszy, s.remis, q);
        } else if (s.najblizszy != 0) {
          Dodaj(P, o, s.najblizszy, q);
        } else {
          Dodaj(P, o, q);
        }
      }
      if (poprzedniP == 0) {
        poprzedniP = P;
        poprzedniB = q != 0 ? q : o;
        continue;
      }
      if (q != 0) {
        const bool oBlizej = Odl(X(o), X(poprzedniP)) <= Odl(X(q), X(poprzedniP));
        Dodaj(poprzedniP, poprzedniB, oBlizej ? o : q, P);
        poprzedniB = oBlizej ? q : o;
      } else {
        Krok(poprzedniP, poprzedniB, o, P, true);
        poprzedniB = o;
      }
      poprzedniP = P;
    }
    if (!zamkniety || poprzedniP == 0 || pierwszy.najblizszy == 0) return;
    const std::int32_t R1 = rzad.front();
    if (pierwszy.remis == 0) {
      Krok(poprzedniP, poprzedniB, pierwszy.najblizszy, R1, false);
    } else {
      const std::int32_t o = pierwszy.najblizszy, q = pierwszy.remis;
      Dodaj(poprzedniP, poprzedniB, Odl(X(o), X(poprzedniP)) <= Odl(X(q), X(poprzedniP)) ? o : q, R1);
    }
  }

 private:
  TPunkt3 X(std::int32_t n) const { return WspolrzedneWezla(e_, n); }

  void Dodaj(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d = 0) {
    TElementPlaski w{};
    w.Material = material_;
    w.Grubosc = grubosc_;
    DopiszElement(e_, w, a, b, c, d);
  }

  // An old element outside the removed ones with the side p-q, 0 when none.
  std::int32_t ElementPrzyKrawedzi(std::int32_t p, std::int32_t q) const {
    for (std::int32_t i = 0; i < E0_; ++i) {
      const TElementPlaski& el = e_.ElementyPlaskie[i];
      if (!Zywy(el) || usuniete_[i]) continue;
      const std::vector<std::int32_t> r = Rogi(el);
      for (std::size_t k = 0; k < r.size(); ++k) {
        const std::int32_t a = r[k], b = r[(k + 1) % r.size()];
        if ((a == p && b == q) || (a == q && b == p)) return i + 1;
      }
    }
    return 0;
  }

  // The element from the previous row node and its boundary node to the
  // boundary node o and the row node P; the gap along the boundary filled
  // where no old element closes it.
  void Krok(std::int32_t poprzedniP, std::int32_t poprzedniB, std::int32_t o, std::int32_t P, bool zTestem) {
    const std::int32_t k = o != poprzedniB ? ElementPrzyKrawedzi(o, poprzedniB) : 0;
    if (k != 0) {
      material_ = e_.ElementyPlaskie[k - 1].Material;
      grubosc_ = e_.ElementyPlaskie[k - 1].Grubosc;
    }
    Dodaj(poprzedniP, poprzedniB, o, P);
    if (k == 0 && o != poprzedniB) Luka(poprzedniB, o, P, zTestem);
  }

  void Luka(std::int32_t b, std::int32_t o, std::int32_t P, bool zTestem) {
    const NajblizszeWezly s = NajblizszyWezelBrzegu(e_, kandydaci_, o, b);
    if (s.najblizszy == 0) return;
    if (s.remis != 0) {
      Dodaj(b, s.najblizszy, s.remis, o);
      return;
    }
    const std::int32_t n = s.najblizszy;
    if (!zTestem) {
      Dodaj(b, n, o);
      return;
    }
    // The frame from b towards o, its second axis towards P.
    const TPunkt3 pb = X(b), po = X(o), pp = X(P), ps = X(n);
    const double dl = Odl(pb, po);
    if (dl <= 1e-20) return;
    const TPunkt3 e1{(po.x - pb.x) / dl, (po.y - pb.y) / dl, (po.z - pb.z) / dl};
    const TPunkt3 bp{pp.x - pb.x, pp.y - pb.y, pp.z - pb.z};
    const double t = bp.x * e1.x + bp.y * e1.y + bp.z * e1.z;
    TPunkt3 e2{bp.x - t * e1.x, bp.y - t * e1.y, bp.z - t * e1.z};
    const double d2 = std::hypot(e2.x, e2.y, e2.z);
    if (d2 <= 1e-20) return;
    e2 = {e2.x / d2, e2.y / d2, e2.z / d2};
    const TPunkt3 bs{ps.x - pb.x, ps.y - pb.y, ps.z - pb.z};
    const double a = bs.x * e1.x + bs.y * e1.y + bs.z * e1.z, c = bs.x * e2.x + bs.y * e2.y + bs.z * e2.z;
    if (c <= -minOdl_) {
      Dodaj(b, n, o);
      return;
    }
    std::int32_t uzywa = 0, ile = 0;
    for (std::int32_t i = 0; i < E0_; ++i) {
      const TElementPlaski& el = e_.ElementyPlaskie[i];
      if (!Zywy(el) || usuniete_[i]) continue;
      const std::vector<std::int32_t> r = Rogi(el);
      if (std::find(r.begin(), r.end(), n) != r.end()) ++ile, uzywa = i + 1;
    }
    if (ile == 1) {
      // The one element at s gives up that corner.
      TElementPlaski el = e_.ElementyPlaskie[uzywa - 1];
      std::vector<std::int32_t> r = Rogi(el);
      std::erase(r, n);
      for (int k = 0; k < 5; ++k) el.Wezly[k] = k < static_cast<int>(r.size()) ? r[k] : 0;
      if (r.size() >= 3) {
        WstawElementPlaski(e_, uzywa, el);
      } else {
        e_.ElementyPlaskie[uzywa - 1].Wezly[0] = -std::abs(e_.ElementyPlaskie[uzywa - 1].Wezly[0]);
      }
      return;
    }
    e_.WspolrzedneWezlow[n - 1] = {pb.x + a * e1.x - minOdl_ * e2.x, pb.y + a * e1.y - minOdl_ * e2.y,
                                   pb.z + a * e1.z - minOdl_ * e2.z};
    Dodaj(b, n, o);
  }

  Edytor& e_;
  std::int32_t E0_;
  const std::vector<std::uint8_t>& usuniete_;
  const std::vector<std::uint8_t>& kandydaci_;
  double minOdl_;
  std::uint8_t material_ = 1, grubosc_ = 1;
};

}  // namespace

void PolaczBelkeZSiatka(Edytor& e, const std::vector<std::int32_t>& rzad, std::int32_t elementow,
                        const std::vector<std::uint8_t>& usuniete, const std::vector<std::uint8_t>& kandydaci,
                        double minOdl, bool zamkniety) {
  Szew(e, elementow, usuniete, kandydaci, minOdl).Rzad(rzad, zamkniety);
}

NajblizszeWezly NajblizszyWezelBrzegu(const Edytor& e, const std::vector<std::uint8_t>& kandydaci, std::int32_t a,
                                      std::int32_t b) {
  const TPunkt3 pb = WspolrzedneWezla(e, b), pa = WspolrzedneWezla(e, a);
  NajblizszeWezly w;
  double najmniej = 1e20;
  for (std::size_t i = 0; i < kandydaci.size(); ++i) {
    const auto j = static_cast<std::int32_t>(i + 1);
    if (!kandydaci[i] || j == a || j == b) continue;
    const TPunkt3 pj = WspolrzedneWezla(e, j);
    const double miara = Odl(pj, pb) + (a != 0 ? Odl(pj, pa) : 0);
    if (miara < najmniej) {
      w.najblizszy = j;
      najmniej = miara;
    }
    if (std::fabs(miara - najmniej) <= 0.001) w.remis = j;
  }
  if (w.remis == w.najblizszy) w.remis = 0;
  if (w.remis != 0 && Odl(WspolrzedneWezla(e, w.remis), pb) < Odl(WspolrzedneWezla(e, w.najblizszy), pb))
    std::swap(w.najblizszy, w.remis);
  return w;
}

std::int32_t PodzialPierscienia(double r, double b, double krok) {
  if (!(krok > 0)) return 8;
  const double m = std::round(2 * std::numbers::pi * (r + b / 2) / krok);
  auto n = static_cast<std::int32_t>(std::min(m, 1e6));
  n = std::max<std::int32_t>(n, 8);
  return (n + 3) / 4 * 4;
}

std::int32_t PierscienBelki(Edytor& e, const TPunkt3& C) {
  const TParametryBelki& p = e.Obszary.Belka;
  const double r = p.Promien, b = p.Szerokosc / 100.0, pas = p.Pasmo ? p.SzerokoscPasma : 0;
  const double minOdl = p.MinOdleglosc;
  const std::int32_t m = PodzialPierscienia(r, b, p.KrokPodzialu);
  const std::int32_t N0 = e.LiczbaWezlow();
  const auto E0 = static_cast<std::int32_t>(e.ElementyPlaskie.size());

  // The rings of nodes, inside out.
  std::vector<double> promienie;
  if (p.Pasmo && p.PolaczLewa && r - pas > 0) promienie.push_back(r - pas);
  const std::size_t pierwszyBelki = promienie.size();
  for (double q : {r, r + b / 2, r + b}) promienie.push_back(q);
  if (p.Pasmo) promienie.push_back(r + b + pas);
  std::vector<std::vector<std::int32_t>> pierscienie;
  for (double q : promienie) {
    std::vector<std::int32_t> rzad(m);
    for (std::int32_t j = 0; j < m; ++j) {
      const double t = 2 * std::numbers::pi * j / m;
      rzad[j] = DopiszWezel(e, {C.x + q * std::cos(t), C.y + q * std::sin(t), C.z});
    }
    pierscienie.push_back(std::move(rzad));
  }
  TElementPlaski belka{}, pasmo{};
  belka.Material = p.Material, belka.Grubosc = p.Grubosc;
  if (p.SzerokoscPolki > 0) {
    belka.SzerokoscBelki = static_cast<std::uint8_t>(std::clamp(p.Szerokosc, 0, 255));
    belka.SzerokoscPolki = static_cast<std::uint16_t>(std::clamp(p.SzerokoscPolki, 0, 65535));
    belka.ZlicowanaDolem = p.ZlicowanaDolem ? 1 : 0;
  }
  pasmo.Material = p.MaterialPasma, pasmo.Grubosc = p.GruboscPasma;
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::size_t k = 0; k + 1 < pierscienie.size(); ++k) {
    const bool wBelce = k >= pierwszyBelki && k < pierwszyBelki + 2;
    const std::vector<std::int32_t>&w = pierscienie[k], &z = pierscienie[k + 1];
    for (std::int32_t j = 0; j < m; ++j) {
      const std::int32_t j1 = (j + 1) % m;
      DopiszElement(e, wBelce ? belka : pasmo, w[j], z[j], z[j1], w[j1]);
    }
  }

  // Old nodes: inside the ring taken out of the mesh, near its edges moved
  // off them.
  const double Ro = r + b + pas;
  const double Ri = p.PolaczLewa ? std::max(0.0, r - pas) : 0.0;
  std::vector<std::uint8_t> oznaczony(N0, 0);
  auto przesun = [&](std::int32_t n, double d, double na) {
    TWezel& w = e.WspolrzedneWezlow[n - 1];
    if (d <= 1e-20) return;
    const double k = na / d;
    w = {C.x + (w.x - C.x) * k, C.y + (w.y - C.y) * k, C.z + (w.z - C.z) * k};
  };
  for (std::int32_t n = 1; n <= N0; ++n) {
    const double d = Odl(WspolrzedneWezla(e, n), C);
    if (Ri <= 0) {
      if (d <= Ro - minOdl) oznaczony[n - 1] = 1;
      else if (d < Ro + minOdl) przesun(n, d, Ro + minOdl);
    } else {
      if (d >= Ri + minOdl && d <= Ro - minOdl) oznaczony[n - 1] = 1;
      else if (d > Ro - minOdl && d < Ro + minOdl) przesun(n, d, Ro + minOdl);
      else if (d >= Ri - minOdl && d < Ri + minOdl) przesun(n, d, Ri - minOdl);
    }
    if (oznaczony[n - 1] && static_cast<std::size_t>(n) <= e.WidoczneWezly.size()) e.WidoczneWezly[n - 1] = 0;
  }
  // Old elements with a taken corner, or lying across the ring, go.
  std::vector<std::uint8_t> usuniete(E0, 0);
  for (std::int32_t i = 0; i < E0; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (!Zywy(el)) {
      usuniete[i] = 1;
      continue;
    }
    double blizej = 1e300, dalej = 0;
    bool zOznaczonym = false;
    for (std::int32_t w : Rogi(el)) {
      if (w >= 1 && w <= N0 && oznaczony[w - 1]) zOznaczonym = true;
      const double d = Odl(WspolrzedneWezla(e, w), C);
      blizej = std::min(blizej, d);
      dalej = std::max(dalej, d);
    }
    if (zOznaczonym || (blizej <= Ro && dalej >= Ri)) {
      el.Wezly[0] = -el.Wezly[0];
      usuniete[i] = 1;
    }
  }

  // The ring stitched to what is left: outside, then inside.
  std::vector<std::uint8_t> kandydaci(N0, 0);
  for (std::int32_t n = 1; n <= N0; ++n)
    kandydaci[n - 1] = !oznaczony[n - 1] && (static_cast<std::size_t>(n) > e.AktywneWezly.size() || e.AktywneWezly[n - 1]);
  if (p.PolaczPrawa) PolaczBelkeZSiatka(e, pierscienie.back(), E0, usuniete, kandydaci, minOdl, true);
  if (p.PolaczLewa) PolaczBelkeZSiatka(e, pierscienie.front(), E0, usuniete, kandydaci, minOdl, true);
  e.RzutNieaktualny = true;
  return static_cast<std::int32_t>(e.ElementyPlaskie.size()) - przed;
}


namespace {

double Skalarny(const TPunkt3& d, const TMacierz3& m, int k) { return d.x * m[0][k] + d.y * m[1][k] + d.z * m[2][k]; }

// The element templates of a beam strip: the beam's (its type number when
// `zTypem`, the width marks when a flange is given) and the edge strip's.
void WzoryBelki(const TParametryBelki& p, bool zTypem, TElementPlaski& belka, TElementPlaski& pasmo) {
  belka = TElementPlaski{};
  pasmo = TElementPlaski{};
  belka.Material = p.Material, belka.Grubosc = p.Grubosc;
  if (zTypem) belka.BelkaWPlycie = static_cast<std::uint8_t>(p.NumerBelki & 0xFF);
  if (p.SzerokoscPolki > 0) {
    belka.SzerokoscBelki = static_cast<std::uint8_t>(std::clamp(p.Szerokosc, 0, 255));
    belka.SzerokoscPolki = static_cast<std::uint16_t>(std::clamp(p.SzerokoscPolki, 0, 65535));
    belka.ZlicowanaDolem = p.ZlicowanaDolem ? 1 : 0;
  }
  pasmo.Material = p.MaterialPasma, pasmo.Grubosc = p.GruboscPasma;
}

// Old nodes taken out of the mesh are hidden; the one a new node of the
// strip stands on stays shown, since the final merge keeps it for the new
// elements.
void UkryjOznaczone(Edytor& e, const std::vector<std::uint8_t>& oznaczony, std::int32_t N0, double t) {
  const std::int32_t lw = e.LiczbaWezlow();
  for (std::int32_t n = 1; n <= N0; ++n) {
    if (!oznaczony[n - 1] || static_cast<std::size_t>(n) > e.WidoczneWezly.size()) continue;
    const TPunkt3 x = WspolrzedneWezla(e, n);
    bool podNowym = false;
    for (std::int32_t j = N0 + 1; j <= lw && !podNowym; ++j) podNowym = Odl(x, WspolrzedneWezla(e, j)) < t;
    e.WidoczneWezly[n - 1] = podNowym ? 1 : 0;
  }
}

// The strip between consecutive rows of nodes (all of one length): one
// quadrilateral per division and band, the outer bands of edge strip with
// Pasmo, the others of the beam.
void SiatkaMiedzyRzedami(Edytor& e, const TParametryBelki& p, const std::vector<std::vector<std::int32_t>>& rzedy) {
  TElementPlaski belka{}, pasmo{};
  WzoryBelki(p, true, belka, pasmo);
  for (std::size_t r = 0; r + 1 < rzedy.size(); ++r) {
    const bool brzeg = p.Pasmo && (r == 0 || r + 2 == rzedy.size());
    for (std::size_t i = 0; i + 1 < rzedy[r].size(); ++i)
      DopiszElement(e, brzeg ? pasmo : belka, rzedy[r][i], rzedy[r][i + 1], rzedy[r + 1][i + 1], rzedy[r + 1][i]);
  }
}

// The corner mean of an element.
TPunkt3 SrodekRogow(const Edytor& e, const TElementPlaski& el) {
  TPunkt3 s{};
  const std::vector<std::int32_t> r = Rogi(el);
  for (std::int32_t w : r) {
    const TPunkt3 x = WspolrzedneWezla(e, w);
    s = {s.x + x.x / r.size(), s.y + x.y / r.size(), s.z + x.z / r.size()};
  }
  return s;
}

}  // namespace

std::int32_t BelkaProsta(Edytor& e, std::int32_t p1, std::int32_t p2, const TPunkt3* trzeci,
                         const std::vector<std::int32_t>& os) {
  const TParametryBelki& p = e.Obszary.Belka;
  const std::int32_t N0 = e.LiczbaWezlow();
  const auto E0 = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  if (p1 < 1 || p2 < 1 || p1 > N0 || p2 > N0 || p.Szerokosc < 1) return 0;
  const TPunkt3 P1 = WspolrzedneWezla(e, p1), P2 = WspolrzedneWezla(e, p2);
  const double L = Odl(P1, P2);
  // The side point: the third picked one, else one metre off the start in
  // x (an axis along y) or in y.
  TPunkt3 R = P1;
  if (trzeci) R = *trzeci;
  else if (std::fabs(P1.x - P2.x) < 0.01) R.x += 1;
  else R.y += 1;
  TMacierz3 osie{};
  if (!NormalnaTrojkata(P1, P2, R, osie)) return 0;
  const double b = p.Szerokosc / 100.0, pas = p.Pasmo ? p.SzerokoscPasma : 0;
  const double B = b / 2 + pas, Bi = std::max(B - p.MinOdleglosc, b / 3), t = TolerancjaWezlow(e);
  const double minOdl = p.MinOdleglosc;

  // The division along the axis: by the step, or by the axis nodes found
  // when there are more of them.
  std::size_t k = 2;
  if (p.KrokPodzialu > 0) k = static_cast<std::size_t>(std::min(std::trunc(L / p.KrokPodzialu), 1e6)) + 1;
  k = std::max<std::size_t>(k, 2);
  std::vector<double> polozenia;
  if (os.size() > k) {
    for (std::int32_t n : os) polozenia.push_back(Odl(P1, WspolrzedneWezla(e, n)));
  } else {
    for (std::size_t i = 0; i < k; ++i) polozenia.push_back(static_cast<double>(i) * L / static_cast<double>(k - 1));
  }
  k = polozenia.size();
  auto punkt = [&](double u, double v) {
    return DopiszWezel(e, {P1.x + u * osie[0][0] + v * osie[0][1], P1.y + u * osie[1][0] + v * osie[1][1],
                           P1.z + u * osie[2][0] + v * osie[2][1]});
  };
  // The rows across the strip from the left (+e2) side: its edges at
  // +-b/2 with the axis between, and the edge strips' outer rows.
  std::vector<double> poprzek;
  if (p.Pasmo) poprzek.push_back(b / 2 + pas);
  for (double v : {b / 2, 0.0, -b / 2}) poprzek.push_back(v);
  if (p.Pasmo) poprzek.push_back(-b / 2 - pas);
  std::vector<std::vector<std::int32_t>> rzedy;
  for (double v : poprzek) {
    std::vector<std::int32_t> rzad(k);
    for (std::size_t i = 0; i < k; ++i) {
      if (v == 0 && i == 0) rzad[i] = p1;
      else if (v == 0 && i + 1 == k) rzad[i] = p2;
      else rzad[i] = punkt(polozenia[i], v);
    }
    rzedy.push_back(std::move(rzad));
  }
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  SiatkaMiedzyRzedami(e, p, rzedy);

  // Old nodes: on the strip taken out, near its edges moved off them.
  auto lokalne = [&](const TPunkt3& x) {
    const TPunkt3 d{x.x - P1.x, x.y - P1.y, x.z - P1.z};
    return TPunkt3{Skalarny(d, osie, 0), Skalarny(d, osie, 1), Skalarny(d, osie, 2)};
  };
  std::vector<std::uint8_t> D(N0, 0);
  D[p1 - 1] = D[p2 - 1] = 1;
  const double poza = B + minOdl;
  for (std::int32_t n = 1; n <= N0; ++n) {
    if (n == p1 || n == p2) continue;
    const TPunkt3 l = lokalne(WspolrzedneWezla(e, n));
    if (!(std::fabs(l.z) < t) || l.x < -0.1 || l.x > L + 0.1) continue;
    if (std::fabs(l.y) <= Bi) {
      D[n - 1] = 1;
    } else if (std::fabs(l.y) < poza) {
      const double c = l.y > 0 ? poza : -poza;
      e.WspolrzedneWezlow[n - 1] = {P1.x + l.x * osie[0][0] + c * osie[0][1], P1.y + l.x * osie[1][0] + c * osie[1][1],
                                    P1.z + l.x * osie[2][0] + c * osie[2][1]};
    }
  }
  // Old elements on a taken node go, and so do those whose centre lies on
  // the strip.
  std::vector<std::uint8_t> usuniete(E0, 0);
  for (std::int32_t i = 0; i < E0; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (!Zywy(el)) {
      usuniete[i] = 1;
      continue;
    }
    for (std::int32_t w : Rogi(el))
      if (w >= 1 && w <= N0 && D[w - 1]) usuniete[i] = 1;
    if (usuniete[i]) el.Wezly[0] = -el.Wezly[0];
  }
  for (std::int32_t i = 0; i < E0; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (!Zywy(el)) continue;
    const TPunkt3 s = SrodekRogow(e, el);
    const TPunkt3 l = lokalne(s);
    if (std::fabs(l.z) < t && l.x >= -0.1 && l.x <= L + 0.1 && std::fabs(l.y) <= B) el.Wezly[0] = -el.Wezly[0];
  }

  // The strip stitched to the mesh on either side.
  auto kandydaci = [&](int strona) {
    std::vector<std::uint8_t> k(N0, 0);
    bool sa = false;
    for (std::int32_t i = 0; i < E0; ++i) {
      const TElementPlaski& el = e.ElementyPlaskie[i];
      if (!Zywy(el)) continue;
      for (std::int32_t w : Rogi(el))
        if (w >= 1 && w <= N0 && !D[w - 1] && strona * lokalne(WspolrzedneWezla(e, w)).y > 0) k[w - 1] = 1, sa = true;
    }
    if (!sa) k.clear();
    return k;
  };
  if (p.PolaczLewa)
    if (const std::vector<std::uint8_t> k = kandydaci(1); !k.empty())
      PolaczBelkeZSiatka(e, rzedy.front(), E0, usuniete, k, minOdl, false);
  if (p.PolaczPrawa)
    if (const std::vector<std::uint8_t> k = kandydaci(-1); !k.empty())
      PolaczBelkeZSiatka(e, {rzedy.back().rbegin(), rzedy.back().rend()}, E0, usuniete, k, minOdl, false);
  UkryjOznaczone(e, D, N0, t);
  e.RzutNieaktualny = true;
  return static_cast<std::int32_t>(e.ElementyPlaskie.size()) - przed;
}

std::int32_t BelkaLukowa(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3,
                         const std::vector<std::int32_t>& os) {
  const TParametryBelki& p = e.Obszary.Belka;
  const std::int32_t N0 = e.LiczbaWezlow();
  const auto E0 = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  if (std::min({p1, p2, p3}) < 1 || std::max({p1, p2, p3}) > N0 || p.Szerokosc < 1) return 0;
  const TPunkt3 P1 = WspolrzedneWezla(e, p1), P2 = WspolrzedneWezla(e, p2), P3 = WspolrzedneWezla(e, p3);
  TMacierz3 osie{};
  if (!NormalnaTrojkata(P1, P3, P2, osie)) {
    // Points on a line: the straight strip, when the axis holds nodes to
    // follow.
    return os.size() > 3 ? BelkaProsta(e, p1, p3, nullptr, os) : 0;
  }
  const double h = Odl(P1, P3) / 2;
  const TPunkt3 d2{P2.x - P1.x, P2.y - P1.y, P2.z - P1.z};
  const double a2 = Skalarny(d2, osie, 0), c2 = Skalarny(d2, osie, 1);
  double y = 0;
  if (std::fabs(a2) < 1e-20) y = c2 / 2;
  else if (std::fabs(c2) < 1e-20) y = 0;
  else y = c2 / 2 + (h - a2 / 2) * (-a2 / c2);
  const TPunkt3 C{P1.x + h * osie[0][0] + y * osie[0][1], P1.y + h * osie[1][0] + y * osie[1][1],
                  P1.z + h * osie[2][0] + y * osie[2][1]};
  const double R = std::hypot(h, y);
  // The frame at the centre: its first axis towards P1, turning through P2
  // to P3.
  TPunkt3 u{(P1.x - C.x) / R, (P1.y - C.y) / R, (P1.z - C.z) / R};
  const TPunkt3 n{osie[0][2], osie[1][2], osie[2][2]};
  TPunkt3 v{n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
  const double dwaPi = 2 * std::numbers::pi;
  auto kat = [&](const TPunkt3& x) {
    const TPunkt3 d{x.x - C.x, x.y - C.y, x.z - C.z};
    double f = std::atan2(d.x * v.x + d.y * v.y + d.z * v.z, d.x * u.x + d.y * u.y + d.z * u.z);
    if (f < 0) f += dwaPi;
    return f;
  };
  if (kat(P2) > kat(P3)) v = {-v.x, -v.y, -v.z};
  const double fi = kat(P3);
  const double b = p.Szerokosc / 100.0, pas = p.Pasmo ? p.SzerokoscPasma : 0, B = b / 2 + pas;
  const double minOdl = p.MinOdleglosc, t = TolerancjaWezlow(e);
  std::int32_t k = 2;
  if (p.KrokPodzialu > 0) k = static_cast<std::int32_t>(std::min(std::round(fi * R / p.KrokPodzialu), 1e6)) + 1;
  k = std::max(k, 2);

  // The rows of nodes, outside in, at equal angular steps from P1 to P3.
  std::vector<double> promienie{R + B};
  if (p.Pasmo) promienie.push_back(R + b / 2);
  promienie.push_back(R);
  if (p.Pasmo) promienie.push_back(R - b / 2);
  promienie.push_back(R - B);
  std::vector<std::vector<std::int32_t>> rzedy;
  for (double q : promienie) {
    std::vector<std::int32_t> rzad(k);
    for (std::int32_t j = 0; j < k; ++j) {
      const double f = fi * j / (k - 1), cs = std::cos(f), sn = std::sin(f);
      rzad[j] = DopiszWezel(e, {C.x + q * (cs * u.x + sn * v.x), C.y + q * (cs * u.y + sn * v.y),
                                C.z + q * (cs * u.z + sn * v.z)});
    }
    rzedy.push_back(std::move(rzad));
  }
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  SiatkaMiedzyRzedami(e, p, rzedy);

  // Distances from the centre in plan; angles in the centre's frame.
  auto wPlanie = [&](const TPunkt3& x) { return std::hypot(x.x - C.x, x.y - C.y); };
  const double zapas = 1e-9;
  std::vector<std::uint8_t> usuniete(E0, 0);
  for (std::int32_t i = 0; i < E0; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (!Zywy(el)) {
      usuniete[i] = 1;
      continue;
    }
    const TPunkt3 s = SrodekRogow(e, el);
    const double d = wPlanie(s), f = kat(s);
    if (d >= R - B && d <= R + B && f <= fi + zapas) {
      el.Wezly[0] = -el.Wezly[0];
      usuniete[i] = 1;
    }
  }
  std::vector<std::uint8_t> D(N0, 0);
  for (std::int32_t m = 1; m <= N0; ++m) {
    const TPunkt3 x = WspolrzedneWezla(e, m);
    const double f = kat(x), d = wPlanie(x);
    if (f > fi + zapas && f < dwaPi - zapas) continue;
    auto przesun = [&](double na) {
      if (d <= 1e-20) return;
      const double s = na / d;
      TWezel& w = e.WspolrzedneWezlow[m - 1];
      w.x = C.x + (w.x - C.x) * s, w.y = C.y + (w.y - C.y) * s;
    };
    if (d >= R - B + b / 5 && d <= R + B - b / 5) D[m - 1] = 1;
    else if (d > R && d < R + B + minOdl) przesun(R + B + minOdl);
    else if (d > R - B - minOdl && d < R) przesun(R - B - minOdl);
  }
  for (std::int32_t i = 0; i < E0; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (!Zywy(el)) continue;
    for (std::int32_t w : Rogi(el))
      if (w >= 1 && w <= N0 && D[w - 1]) {
        el.Wezly[0] = -el.Wezly[0];
        usuniete[i] = 1;
        break;
      }
  }

  // The inner side (left) and the outer side (right) stitched to the old
  // nodes beyond them.
  auto polacz = [&](bool wewnatrz, std::vector<std::int32_t> rzad) {
    std::vector<std::uint8_t> k(N0, 0);
    for (std::int32_t m = 1; m <= N0; ++m) {
      const double d = wPlanie(WspolrzedneWezla(e, m));
      k[m - 1] = !D[m - 1] && (wewnatrz ? d < R - B : d > R + B);
    }
    std::vector<std::uint8_t> maska(usuniete);
    for (std::int32_t i = 0; i < E0; ++i) {
      const TElementPlaski& el = e.ElementyPlaskie[i];
      if (!Zywy(el)) maska[i] = 1;
      for (std::int32_t w : Rogi(el))
        if (w < 1 || w > N0 || !k[w - 1]) maska[i] = 1;
    }
    PolaczBelkeZSiatka(e, rzad, E0, maska, k, minOdl, false);
  };
  if (p.PolaczLewa) polacz(true, rzedy.back());
  if (p.PolaczPrawa) polacz(false, {rzedy.front().rbegin(), rzedy.front().rend()});
  UkryjOznaczone(e, D, N0, t);
  e.RzutNieaktualny = true;
  return static_cast<std::int32_t>(e.ElementyPlaskie.size()) - przed;
}


std::int32_t BelkaKrawedziowa(Edytor& e, const std::vector<std::int32_t>& krawedz, const TPunkt3* luk) {
  const TParametryBelki& p = e.Obszary.Belka;
  const std::int32_t lw = e.LiczbaWezlow();
  if (krawedz.size() < 2 || p.Szerokosc < 1 ||
      std::any_of(krawedz.begin(), krawedz.end(), [lw](std::int32_t n) { return n < 1 || n > lw; }))
    return 0;
  const std::int32_t z1 = krawedz[0], z2 = krawedz[1];
  // The plate element at the edge: the first live one with Z1 and Z2 as
  // consecutive corners; it tells on which side the plate lies.
  const TElementPlaski* plyta = nullptr;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (!Zywy(el)) continue;
    const std::vector<std::int32_t> r = Rogi(el);
    for (std::size_t k = 0; k < r.size() && !plyta; ++k) {
      const std::int32_t a = r[k], b = r[(k + 1) % r.size()];
      if ((a == z1 && b == z2) || (a == z2 && b == z1)) plyta = &el;
    }
    if (plyta) break;
  }
  if (!plyta) return 0;
  std::vector<std::int32_t> inne;
  for (std::int32_t w : Rogi(*plyta))
    if (w != z1 && w != z2) inne.push_back(w);
  if (inne.empty()) return 0;
  const double b = p.Szerokosc / 100.0;
  TElementPlaski wzor{};
  wzor.Material = p.Material, wzor.Grubosc = p.Grubosc;
  wzor.SzerokoscBelki = static_cast<std::uint8_t>(std::clamp(p.Szerokosc, 0, 255));
  wzor.BelkaWPlycie = static_cast<std::uint8_t>(p.NumerBelki & 0xFF);
  if (p.SzerokoscPolki > 0) {
    wzor.SzerokoscPolki = static_cast<std::uint16_t>(std::clamp(p.SzerokoscPolki, 0, 65535));
    wzor.ZlicowanaDolem = p.ZlicowanaDolem ? 1 : 0;
  }
  // The middle and outer node of each edge node, two rows away from the
  // plate.
  std::vector<std::int32_t> srodkowe, zewnetrzne;
  if (!luk) {
    const TPunkt3 P1 = WspolrzedneWezla(e, z1), P2 = WspolrzedneWezla(e, z2);
    TMacierz3 osie{};
    bool rama = false;
    for (std::int32_t a : inne)
      if ((rama = NormalnaTrojkata(P1, P2, WspolrzedneWezla(e, a), osie))) break;
    if (!rama) return 0;
    for (std::int32_t z : krawedz) {
      const TPunkt3 x = WspolrzedneWezla(e, z);
      const TPunkt3 d{x.x - P1.x, x.y - P1.y, x.z - P1.z};
      const double a = Skalarny(d, osie, 0);
      auto punkt = [&](double v) {
        return DodajWezel(e, {P1.x + a * osie[0][0] + v * osie[0][1], P1.y + a * osie[1][0] + v * osie[1][1],
                              P1.z + a * osie[2][0] + v * osie[2][1]});
      };
      srodkowe.push_back(punkt(-b / 2));
      zewnetrzne.push_back(punkt(-b));
    }
  } else {
    TPunkt3 C{};
    if (!SrodekOkreguZTrzechPunktow(luk[0], luk[1], luk[2], C)) return 0;
    const double R = Odl(luk[0], C);
    // A plate outside the arc takes the beam inside it, and the other way.
    const double h = Odl(WspolrzedneWezla(e, inne.back()), C) > R ? -b / 2 : b / 2;
    for (std::int32_t z : krawedz) {
      const TPunkt3 x = WspolrzedneWezla(e, z);
      const double d = Odl(x, C);
      if (d <= 1e-20) return 0;
      auto punkt = [&](double na) {
        const double s = na / d;
        return DodajWezel(e, {C.x + (x.x - C.x) * s, C.y + (x.y - C.y) * s, C.z + (x.z - C.z) * s});
      };
      srodkowe.push_back(punkt(R + h));
      zewnetrzne.push_back(punkt(R + 2 * h));
    }
  }
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::size_t k = 0; k + 1 < krawedz.size(); ++k) {
    DopiszElement(e, wzor, krawedz[k], krawedz[k + 1], srodkowe[k + 1], srodkowe[k]);
    DopiszElement(e, wzor, srodkowe[k], srodkowe[k + 1], zewnetrzne[k + 1], zewnetrzne[k]);
  }
  e.RzutNieaktualny = true;
  const auto zrobione = static_cast<std::int32_t>(e.ElementyPlaskie.size()) - przed;
  if (zrobione > 0) e.Naglowek().ModelZmieniony = 1;
  return zrobione;
}

}  // namespace qd6::edytor
