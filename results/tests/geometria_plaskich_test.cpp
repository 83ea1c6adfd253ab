// The plane-element helpers against values worked out by hand.
#include "results/geometria_plaskich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qd6::wyniki {
namespace {

TEST(GeometriaPlaskich, TensorTurnedKeepsItsTraceAndReversesTheShear) {
  const double pi = std::numbers::pi;
  const struct {
    double kat, sx, sy, txy;
  } przypadki[] = {
      // 30°: c² = 0,75, s² = 0,25, s·c = 0,4330127.
      {pi / 6, 7.5 + 2 * 3 * 0.4330127019 + 1, 2.5 - 2 * 3 * 0.4330127019 + 3, 6 * 0.4330127019 - 1.5},
      {0, 10, 4, -3},
      {pi / 2, 4, 10, 3},
  };
  for (const auto& p : przypadki) {
    double sx = 10, sy = 4, txy = 3;
    ObrocTensorPlaski(sx, sy, p.kat, txy);
    EXPECT_NEAR(sx, p.sx, 1e-9) << p.kat;
    EXPECT_NEAR(sy, p.sy, 1e-9) << p.kat;
    EXPECT_NEAR(txy, p.txy, 1e-9) << p.kat;
  }
}

TEST(GeometriaPlaskich, AngleBetweenDirectionsFromAPoint) {
  const double pi = std::numbers::pi;
  const Punkt3 A{1, 1, 1};
  const struct {
    Punkt3 B, C;
    double kat;
  } przypadki[] = {
      {{2, 1, 1}, {1, 3, 1}, pi / 2},
      {{2, 1, 1}, {-2, 1, 1}, pi},   // B, A, C on one line
      {{1, 1, 1}, {1, 3, 1}, 0},     // B at A
      {{2, 1, 1}, {2, 2, 1}, pi / 4},
      {{1, 1, 3}, {1, 1, 2}, 0},     // one direction
  };
  for (const auto& p : przypadki) EXPECT_NEAR(KatMiedzyKierunkami(A, p.B, p.C), p.kat, 1e-12);
}

// A ribbed element 1 (group 1, 0,5 m; flange share 100 %, web 30 %)
// beside a slab element 2 (group 2, 0,2 m) and, optionally, element 3
// (group 3, 0,15 m) on its other side. By hand, flange 0,2 m:
// A1 = 0,2, A2 = 0,3·0,3 = 0,09, (0,2·0,4 + 0,09·0,15) / 0,29 − 0,25;
// flange 0,15 m: A1 = 0,15, A2 = 0,35·0,3 = 0,105,
// (0,15·0,425 + 0,105·0,175) / 0,255 − 0,25.
TEST(GeometriaPlaskich, RibbedElementCentroidAboveItsMidPlane) {
  const std::vector<double> grubosci{0.5, 0.2, 0.15};
  auto element = [](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::uint8_t g) {
    TElementPlaski e{};
    e.Wezly[0] = a, e.Wezly[1] = b, e.Wezly[2] = c, e.Wezly[3] = d;
    e.Grubosc = g;
    return e;
  };
  const struct {
    std::uint16_t polka;
    std::uint8_t srodnik;
    bool zeZebremNad, drugiSasiad, sasiad;
    double mimosrod;
  } przypadki[] = {
      {100, 30, false, false, true, 0.0935 / 0.29 - 0.25},
      {100, 30, true, false, true, -(0.0935 / 0.29 - 0.25)},
      {100, 30, false, true, true, 0.082125 / 0.255 - 0.25},
      {30, 30, false, false, true, 0},   // equal shares: no flange
      {0, 30, false, false, true, 0},    // no flange share
      {100, 30, false, false, false, 0}, // no neighbour
  };
  for (const auto& p : przypadki) {
    Wyniki w;
    TElementPlaski z = element(1, 2, 5, 4, 1);
    z.SzerokoscPolki = p.polka;
    z.SzerokoscBelki = p.srodnik;
    z.ZlicowanaDolem = p.zeZebremNad ? 1 : 0;
    w.ElementyPlaskie.push_back(z);
    if (p.sasiad) w.ElementyPlaskie.push_back(element(3, 6, 5, 2, 2));  // edge 2-5 the other way round
    if (p.drugiSasiad) w.ElementyPlaskie.push_back(element(4, 5, 8, 7, 3));
    EXPECT_NEAR(MimosrodElementuZebrowego(w, grubosci, 1), p.mimosrod, 1e-12)
        << p.polka << " " << int{p.srodnik} << " " << p.zeZebremNad << " " << p.drugiSasiad;
  }
}

}  // namespace
}  // namespace qd6::wyniki
