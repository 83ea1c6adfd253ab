// Long-term data of reinforced-concrete plates: the creep coefficient by
// EN 1992-1-1 Annex B, the uncracked and cracked section of a reinforced
// strip and the stiffness ratio of one direction, against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/plaskie/plyta_zarysowana.h"

namespace qd6::kalder {
namespace {

// h = 0.2 m, fcm = 28 MPa, Ecm = 30000 MPa; one interval at 20 degrees,
// t0 = 28, t = 18250 days, RH = 80 %.
TRysaPlyty Pelzanie(int cement, int tryb) {
  TRysaPlyty r{};
  r.Trwanie = static_cast<std::uint8_t>(tryb);
  r.Cement = static_cast<std::uint8_t>(cement);
  r.T0 = 28;
  r.T = 18250;
  r.Wilgotnosc = 80;
  r.Okresy[0] = 18250;
  r.Temperatury[0] = 20;
  return r;
}

// The creep coefficient: the worked values of the method (class N: fi =
// 2.059; class S: the age at loading drops to 24.10 days, fi = 2.117) and,
// by hand from the same formulas, the notional size doubled (h0 = 400 mm:
// betaH = 1137.8, phiRH = 1.2714, fi = 1.9368) and a history of 10 days at
// 5 degrees, then 1000 at 20 (before loading 10 d at 5 and 18 d at 20,
// t0,T = 22.74, after it 982 d at 20: fi = 1.8438). The modular ratio by
// the mode byte: 200000 / Ecm, 15, 200000 / Ecm (1 + fi), or left as set.
TEST(PlytaZarysowana, WspolczynnikPelzania) {
  struct P {
    const char* nazwa;
    int cement, tryb, podwojenie;
    bool dwaOkresy;
    double fi, alfa;
  } przypadki[] = {
      {"klasa N, tryb 1", 1, 1, 0, false, 2.0586, 6.6667},
      {"klasa S", 2, 2, 0, false, 2.1174, 15.0},
      {"h0 podwojone", 1, 3, 1, false, 1.9368, 6.6667 * (1 + 1.9368)},
      {"dwa okresy", 1, 0, 0, true, 1.8438, 99.0},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TRysaPlyty r = Pelzanie(p.cement, p.tryb);
    if (p.dwaOkresy) {
      r.T = 100;
      r.Okresy[0] = 10, r.Temperatury[0] = 5;
      r.Okresy[1] = 1000, r.Temperatury[1] = 20;
    }
    TParametryBetonu b{0.2, 28, 30000, 99.0, 0};
    PelzanieBetonu(b, r, false, p.podwojenie);
    EXPECT_NEAR(b.fi, p.fi, 2e-4);
    EXPECT_NEAR(b.alfa, p.alfa, 2e-3);
  }
  // An entry that is not reinforced concrete is left alone.
  TParametryBetonu b{-1, 28, 30000, 7, 0};
  PelzanieBetonu(b, Pelzanie(1, 1), false, 0);
  EXPECT_EQ(b.alfa, 7);
  EXPECT_EQ(b.fi, 0);
}

// The strip's sections. Without bars: h^3 / 12 and h^2 / 6 uncracked. With
// equal layers the centroid stays at mid-depth. With bars at the bottom
// only, the cracked neutral axis x balances the first moments, x^2 / 2 =
// alfa Ad (d - x), and III = x^3 / 3 + alfa Ad (d - x)^2.
TEST(PlytaZarysowana, PrzekrojZbrojony) {
  const double h = 0.2;
  const auto gola = InerciaPrzekrojuZarysowanego(h, 0, 0, 0.03, 0.03, 0.17, 0.17, 6.6667);
  EXPECT_NEAR(gola.II, h * h * h / 12, 1e-12);
  EXPECT_NEAR(gola.W, h * h / 6, 1e-12);

  const double A = 500e-6, alfa = 20;
  const auto sym = InerciaPrzekrojuZarysowanego(h, A, A, 0.03, 0.03, 0.17, 0.17, alfa);
  EXPECT_NEAR(sym.II, h * h * h / 12 + 2 * alfa * A * 0.07 * 0.07, 1e-12);
  EXPECT_NEAR(sym.W, sym.II / 0.1, 1e-10);

  const auto dol = InerciaPrzekrojuZarysowanego(h, A, 0, 0.03, 0.03, 0.17, 0.17, alfa);
  // x from x^2 / 2 + alfa A x - alfa A d = 0 by bisection.
  double lo = 0, hi = 0.17;
  for (int i = 0; i < 200; ++i) {
    const double x = (lo + hi) / 2;
    (x * x / 2 - alfa * A * (0.17 - x) > 0 ? hi : lo) = x;
  }
  const double x = lo;
  EXPECT_NEAR(dol.III, x * x * x / 3 + alfa * A * (0.17 - x) * (0.17 - x), 1e-12);
  EXPECT_LT(dol.III, dol.II);
}

// The ratio of one face: D = h^3 Ec / 12 (1 - nu^2) = 20.833 MNm for h =
// 0.2, Ec = 30000, nu = 0.2. Below the cracking moment W fct (0.00667 x 2
// x 1000 = 13.33 kNm/m) it is D alfa / (200000 IIt), whatever the moment;
// above it the cracked stiffness with tension stiffening: M = 2 Mcr, Beta1
// = 0.5, IIIt / II = 0.25 gives B = 200000 IIIt / (alfa (1 - 0.75 x 0.25 x
// 0.25)); a cracking moment of 0 is refused.
TEST(PlytaZarysowana, StosunekSztywnosci) {
  const BetonStrefy beton{2.0, 30000, 0.2};
  const double h = 0.2, W = h * h / 6, D = h * h * h * 30000 / (12 * 0.96), alfa = 20;
  const double IIt = 8e-4, II = 6.8e-4, IIIt = II / 4;
  const double Mcr = W * 2.0 * 1000;
  for (double M : {0.0, 0.5 * Mcr, Mcr}) {
    double wsp = 0;
    ASSERT_TRUE(SprawdzDaneZbrojenia(beton, wsp, alfa, W, h, M, 0.5, IIt, II, IIIt));
    EXPECT_NEAR(wsp, D * alfa / (200000 * IIt), 1e-9) << M;
  }
  double wsp = 0;
  ASSERT_TRUE(SprawdzDaneZbrojenia(beton, wsp, alfa, W, h, 2 * Mcr, 0.5, IIt, II, IIIt));
  EXPECT_NEAR(wsp, D / (200000 * IIIt / (alfa * (1 - 0.75 * 0.25 * 0.25))), 1e-9);
  EXPECT_FALSE(SprawdzDaneZbrojenia(BetonStrefy{0, 30000, 0.2}, wsp, alfa, W, h, 10, 0.5, IIt, II, IIIt));
}

}  // namespace
}  // namespace qd6::kalder
