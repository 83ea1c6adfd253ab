// The ring about a centre cut into a plate mesh and stitched to it: the
// ring's division rule, and the mesh left after an opening (or a ring kept
// filled) checked by the shoelace area and the edge count of
// kontrola_siatki.h, the expectations worked by hand.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/siatka/pierscien.h"
#include "editor/siatka/siatka.h"
#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

constexpr double piPierscien = std::numbers::pi;

class Pierscien : public TestSiatki {
 protected:
  // The 6 × 6 m plate of 0,5 m squares with a ring of radius r and web b
  // about (3, 3), in `podzial` circumference divisions as the opening's
  // dialog turns them into a step; the removed elements dropped after.
  void Otwor(double r, double b, int podzial, bool otwor, double odstep) {
    ASSERT_TRUE(SiatkaProstokata(E(), 6, 6, 90));
    ASSERT_EQ(E().LiczbaPlaskich(), 144);
    TParametryBelki& p = E().Obszary.Belka;
    p = TParametryBelki{};
    p.KsztaltOsi = 3;
    p.Promien = r;
    p.Szerokosc = static_cast<std::int32_t>(std::lround(b * 100));
    p.MinOdleglosc = odstep;
    p.KrokPodzialu = (b / 2 + r) * 2 * piPierscien / podzial;
    p.PolaczPrawa = true;
    p.PolaczLewa = !otwor;
    p.Material = 2, p.Grubosc = 3;
    ASSERT_GT(PierscienBelki(E(), {3, 3, 0}), 0);
    std::erase_if(E().ElementyPlaskie, [](const TElementPlaski& el) { return el.Wezly[0] <= 0; });
  }
  double Od(std::int32_t n) {
    const TWezel w = Wezel(E(), n);
    return std::hypot(w.x - 3, w.y - 3);
  }
  // The length of the edges used by one element.
  double Brzeg() {
    double l = 0;
    for (const Krawedz& k : PoliczKrawedzie(E()).brzegowe) {
      const TWezel p = Wezel(E(), k.a), q = Wezel(E(), k.b);
      l += std::hypot(q.x - p.x, q.y - p.y);
    }
    return l;
  }
};

// The middle circle in steps, at least 8, up to a multiple of 4: the Part's
// 13 parts become 16 and 5 become 8; 12 stay 12.
TEST_F(Pierscien, DivisionsOfTheRing) {
  const struct {
    double r, b, krok;
    int m;
  } przypadki[] = {{1, 0.3, 1.15 * 2 * piPierscien / 13, 16}, {1, 0.3, 1.15 * 2 * piPierscien / 5, 8}, {1, 0.3, 1.15 * 2 * piPierscien / 12, 12},
                   {1, 0.3, 1.15 * 2 * piPierscien / 18, 20}, {0.5, 0.2, 0.6 * 2 * piPierscien / 3, 8}};
  for (const auto& p : przypadki) EXPECT_EQ(PodzialPierscienia(p.r, p.b, p.krok), p.m) << p.m;
}

// Radius 1 m, band 0,3 m, 18 divisions (20 by the rule): two rings of 20
// quadrilaterals on circles of 1, 1,15 and 1,3 m, of the band's material and
// thickness; the old nodes within 1,3 m are out of the mesh. The mesh then
// covers the square less the inner 20-gon, 36 − ½·20·sin(2π/20), with no
// edge of three elements and its outline the square's 24 m and the
// 20-gon's 20 · 2·sin(π/20).
TEST_F(Pierscien, OpeningIsCutOutAndTheBandStitchedToTheMesh) {
  ASSERT_NO_FATAL_FAILURE(Otwor(1, 0.3, 18, true, 0.02));
  int pasmo = 0;
  for (const TElementPlaski& el : E().ElementyPlaskie) {
    const auto w = Obwod(el);
    const bool wPasmie = w.size() == 4 && std::all_of(w.begin(), w.end(), [&](std::int32_t n) {
                           const double r = Od(n);
                           return std::fabs(r - 1) < 1e-9 || std::fabs(r - 1.15) < 1e-9 || std::fabs(r - 1.3) < 1e-9;
                         });
    if (!wPasmie) continue;
    ++pasmo;
    EXPECT_EQ(el.Material, 2);
    EXPECT_EQ(el.Grubosc, 3);
  }
  EXPECT_EQ(pasmo, 40);
  for (const TElementPlaski& el : E().ElementyPlaskie)
    for (std::int32_t n : Obwod(el)) EXPECT_TRUE(Od(n) > 1 - 1e-9) << n;
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 36 - 10 * std::sin(piPierscien / 10), 1e-9);
  EXPECT_EQ(PoliczKrawedzie(E()).ponadDwie, 0);
  EXPECT_NEAR(Brzeg(), 24 + 40 * std::sin(piPierscien / 20), 1e-9);
  // The stitching elements take the plate's material and thickness.
  for (const TElementPlaski& el : E().ElementyPlaskie)
    if (el.Material != 2) {
      EXPECT_EQ(el.Grubosc, 1);
    }
}

// "Zrobić otwór" unticked: the old mesh inside the radius stays and is
// stitched to the inner circle too, so the plate is whole again: 36 m², the
// outline the square alone.
TEST_F(Pierscien, RingKeptFilledIsStitchedOnBothSides) {
  ASSERT_NO_FATAL_FAILURE(Otwor(1, 0.3, 18, false, 0.02));
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 36, 1e-9);
  EXPECT_EQ(PoliczKrawedzie(E()).ponadDwie, 0);
  EXPECT_NEAR(Brzeg(), 24, 1e-9);
}

}  // namespace
}  // namespace qd6::edytor::test
