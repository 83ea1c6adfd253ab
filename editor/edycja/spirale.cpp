#include "editor/edycja/spirale.h"

#include <cmath>
#include <numbers>

#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

// The frame of the spiral: e1 along the axis, e2 towards the start, e3 the
// third; a point of radius r, polar angle fi and rise z above the start's
// height h0 along the axis.
struct UkladSpirali {
  TPunkt3 O, e1, e2, e3;
  double h0 = 0;
  TPunkt3 Punkt(double r, double fi, double z) const {
    const double a = z + h0, c2 = r * std::cos(fi), c3 = r * std::sin(fi);
    return {O.x + a * e1.x + c2 * e2.x + c3 * e3.x, O.y + a * e1.y + c2 * e2.y + c3 * e3.y,
            O.z + a * e1.z + c2 * e2.z + c3 * e3.z};
  }
};

}  // namespace

double KrokSpirali(bool logarytmiczna, double& r, double fi, double k, double przyrost, double baza, double dlugosc) {
  double f = 0.95 * dlugosc / r, rho = r;
  // The chord grows with the angle; a bound keeps a length the spiral cannot
  // reach from looping for ever.
  for (int i = 0; i < 10000000; ++i) {
    f += 0.00001;
    rho = logarytmiczna ? baza * std::exp(k * (f + fi)) : f * przyrost / (2 * std::numbers::pi) + r;
    if (std::hypot(rho * std::cos(f) - r, rho * std::sin(f)) >= dlugosc) break;
  }
  r = rho;
  return f;
}

bool GenerujSpirale(Edytor& e, const TParametrySpirali& p, const TPunkt3& start, const TPunkt3& osA,
                    const TPunkt3& osB) {
  TMacierz3 m{};
  if (!NormalnaTrojkata(osA, osB, start, m)) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "", "OK");
    return false;
  }
  UkladSpirali u{osA, Kolumna(m, 0), Kolumna(m, 1), Kolumna(m, 2)};
  u.h0 = Iloczyn({start.x - osA.x, start.y - osA.y, start.z - osA.z}, u.e1);
  double r = p.PromienStartowy;
  double s = p.DlugoscElementu > 0 ? 2 * std::asin(std::min(1.0, p.DlugoscElementu / (2 * r))) : p.KatElementu * std::numbers::pi / 180;
  auto pret = [&](std::int32_t w1, std::int32_t w2, std::int32_t wektor) {
    if (w1 == w2) return;
    TPret b{};
    b.Wezel1 = w1;
    b.Wezel2 = w2;
    b.Material = static_cast<std::uint8_t>(p.MaterialSpirali);
    b.Przekroj = static_cast<std::uint8_t>(p.PrzekrojSpirali);
    b.WektorKIE = wektor;
    UstawPret(e, e.LiczbaPretow() + 1, b);
  };
  // The reference point of a chain's bar: 1 m along the axis from its
  // second node.
  auto wektor = [&](const TPunkt3& q) {
    e.WektoryKIE.push_back({q.x + u.e1.x, q.y + u.e1.y, q.z + u.e1.z});
    return static_cast<std::int32_t>(e.WektoryKIE.size());
  };
  const std::int32_t n = p.LiczbaElementow;
  if (p.ZmianaPromienia != 0) {
    const double k = p.SpiralaLogarytmiczna ? std::log(1 + p.ZmianaPromienia / 100) / (2 * std::numbers::pi) : 0;
    double fi = 0;
    s = 0;
    std::int32_t poprzedni = 0;
    for (std::int32_t i = 0; i <= n; ++i) {
      const double z = p.DlugoscElementu > 0 ? (fi + s) * p.WysokoscZwoju / (2 * std::numbers::pi) : i * p.WysokoscStopnia;
      const TPunkt3 q = u.Punkt(r, fi + s, z);
      fi += s;
      const std::int32_t w = WezelWPunkcie(e, q);
      if (i > 0) pret(poprzedni, w, wektor(q));
      poprzedni = w;
      if (p.DlugoscElementu > 0) {
        s = KrokSpirali(p.SpiralaLogarytmiczna, r, fi, k, p.ZmianaPromienia,
                        p.SpiralaLogarytmiczna ? p.PromienStartowy : r, p.DlugoscElementu);
      } else {
        s = p.KatElementu * std::numbers::pi / 180;
        r = p.SpiralaLogarytmiczna ? p.PromienStartowy * std::exp(k * (fi + s)) : r + s * p.ZmianaPromienia / (2 * std::numbers::pi);
      }
    }
  } else if (p.StalyPrzyrost) {
    // A stair: each element a level bar at its own height, no bar between
    // the levels.
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t w1 = WezelWPunkcie(e, u.Punkt(r, (j - 1) * s, j * p.WysokoscStopnia));
      const std::int32_t w2 = WezelWPunkcie(e, u.Punkt(r, j * s, j * p.WysokoscStopnia));
      pret(w1, w2, 0);
    }
  } else {
    std::int32_t poprzedni = 0;
    for (std::int32_t i = 0; i <= n; ++i) {
      const TPunkt3 q = u.Punkt(r, i * s, i * p.WysokoscStopnia);
      const std::int32_t w = WezelWPunkcie(e, q);
      if (i > 0) pret(poprzedni, w, wektor(q));
      poprzedni = w;
    }
  }
  ZapiszGeometrieIKrok(e);
  return true;
}

}  // namespace qd6::edytor
