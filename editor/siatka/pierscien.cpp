#include "editor/siatka/pierscien.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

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

  // The row R1..Rm, closed back to R1 (a ring).
  void Pierscien(const std::vector<std::int32_t>& rzad) {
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
    if (poprzedniP == 0 || pierwszy.najblizszy == 0) return;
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
  if (p.PolaczPrawa) Szew(e, E0, usuniete, kandydaci, minOdl).Pierscien(pierscienie.back());
  if (p.PolaczLewa) Szew(e, E0, usuniete, kandydaci, minOdl).Pierscien(pierscienie.front());
  e.RzutNieaktualny = true;
  return static_cast<std::int32_t>(e.ElementyPlaskie.size()) - przed;
}

}  // namespace qd6::edytor
