#pragma once
// Checks of a plane mesh that do not use the meshing rules: the element
// areas by the shoelace formula over each element's corner polygon, and the
// edge count (each element edge is a pair of consecutive corners, a
// five-node element's fifth node lying between its fourth and first).
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <functional>
#include <numbers>

#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {

struct Krawedz {
  std::int32_t a, b;  // nodes as the element lists them
};

// The corners of element el in their order round its outline.
inline std::vector<std::int32_t> Obwod(const TElementPlaski& el) {
  std::vector<std::int32_t> w;
  for (int i = 0; i < 5; ++i)
    if (el.Wezly[i] > 0) w.push_back(el.Wezly[i]);
  return w;
}

inline TWezel Wezel(const Edytor& e, std::int32_t n) { return e.WspolrzedneWezlow.at(n - 1); }

// Signed area in the XY plane, positive counter-clockwise.
inline double PoleElementu(const Edytor& e, const TElementPlaski& el) {
  const auto w = Obwod(el);
  double s = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const TWezel p = Wezel(e, w[i]), q = Wezel(e, w[(i + 1) % w.size()]);
    s += p.x * q.y - q.x * p.y;
  }
  return s / 2;
}

struct Krawedzie {
  std::map<std::pair<std::int32_t, std::int32_t>, int> licznik;
  std::vector<Krawedz> brzegowe;  // edges used by one element only
  int ponadDwie = 0;              // edges used by more than two elements
};

inline Krawedzie PoliczKrawedzie(const Edytor& e) {
  Krawedzie k;
  std::map<std::pair<std::int32_t, std::int32_t>, Krawedz> pierwsza;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    const auto w = Obwod(el);
    for (std::size_t i = 0; i < w.size(); ++i) {
      const std::int32_t a = w[i], b = w[(i + 1) % w.size()];
      const auto klucz = std::minmax(a, b);
      ++k.licznik[klucz];
      pierwsza.emplace(klucz, Krawedz{a, b});
    }
  }
  for (const auto& [klucz, n] : k.licznik) {
    if (n == 1) k.brzegowe.push_back(pierwsza[klucz]);
    if (n > 2) ++k.ponadDwie;
  }
  return k;
}

inline double Dlugosc(const Edytor& e, const Krawedz& k) {
  const TWezel p = Wezel(e, k.a), q = Wezel(e, k.b);
  return std::hypot(q.x - p.x, q.y - p.y, q.z - p.z);
}

inline constexpr double pi = std::numbers::pi;

// A new task of a plate model with the material and thickness a new-model
// wizard writes first, cells of 0.5 m.
class TestSiatki : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 9;
    h.LiczbaMinimalna = 1e-6f;
    h.Odchylka = 0.01f;
    h.OczkoX = h.OczkoY = 0.5f;
    // The material and thickness the new-model wizard writes first.
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>(3)), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>(3)), StanPliku::Ok);
    E().LiczbaMaterialow = E().LiczbaGrubosci = 3;
  }
  double SumaPol() {
    double s = 0;
    for (const auto& el : E().ElementyPlaskie) s += PoleElementu(E(), el);
    return s;
  }
  // Every element counter-clockwise and of some area.
  void ElementyDodatnie() {
    for (std::size_t i = 0; i < E().ElementyPlaskie.size(); ++i)
      EXPECT_GT(PoleElementu(E(), E().ElementyPlaskie[i]), 1e-6) << "element " << i + 1;
  }
  // No edge of more than two elements, and every edge of one element on the
  // region's outline: no hanging node, no hole.
  void Zgodna(const std::function<bool(const TWezel&, const TWezel&)>& naObrysie) {
    const Krawedzie k = PoliczKrawedzie(E());
    EXPECT_EQ(k.ponadDwie, 0);
    for (const Krawedz& b : k.brzegowe) {
      const TWezel p = Wezel(E(), b.a), q = Wezel(E(), b.b);
      EXPECT_TRUE(naObrysie(p, q)) << "edge " << b.a << "-" << b.b << " (" << p.x << ", " << p.y << ") - (" << q.x
                                   << ", " << q.y << ")";
    }
  }
  // A node list of a side from a to b in n equal parts.
  ListaNumerow Bok(TPunkt3 a, TPunkt3 b, int n) {
    ListaNumerow l(n + 1);
    for (int i = 0; i <= n; ++i)
      l[i] = DodajWezel(StanEdytora(), {a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n, 0});
    return l;
  }
};

// The outline of a polygon: an edge lies on it when both its ends lie on one
// of the polygon's sides.
inline bool NaOdcinku(const TPunkt3& a, const TPunkt3& b, const TWezel& p) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (l * l);
  const double d = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / l;
  return d < 1e-9 && t > -1e-12 && t < 1 + 1e-12;
}
inline std::function<bool(const TWezel&, const TWezel&)> Wielobok(std::vector<TPunkt3> w) {
  return [w](const TWezel& p, const TWezel& q) {
    for (std::size_t i = 0; i < w.size(); ++i) {
      const TPunkt3 a = w[i], b = w[(i + 1) % w.size()];
      if (NaOdcinku(a, b, p) && NaOdcinku(a, b, q)) return true;
    }
    return false;
  };
}
// The outline of a circular sector of radius R from angle 0 to `kat`
// degrees about the centre (cx, cy): the rim, the inner rim of radius Rw of
// an annular sector, and the two radial sides of a sector.
inline std::function<bool(const TWezel&, const TWezel&)> Wycinek(double R, double kat, double Rw = 0, double cx = 0,
                                                                 double cy = 0) {
  return [=](const TWezel& p, const TWezel& q) {
    auto naKole = [&](const TWezel& w, double r) { return r > 0 && std::fabs(std::hypot(w.x - cx, w.y - cy) - r) < 1e-9 * R; };
    if ((naKole(p, R) && naKole(q, R)) || (naKole(p, Rw) && naKole(q, Rw))) return true;
    if (kat >= 360) return false;
    for (double a : {0.0, kat * pi / 180}) {
      const TPunkt3 od{cx + Rw * std::cos(a), cy + Rw * std::sin(a), 0}, koniec{cx + R * std::cos(a), cy + R * std::sin(a), 0};
      if (NaOdcinku(od, koniec, p) && NaOdcinku(od, koniec, q)) return true;
    }
    return false;
  };
}

}  // namespace qd6::edytor::test
