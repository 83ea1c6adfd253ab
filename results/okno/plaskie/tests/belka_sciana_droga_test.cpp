// A wall beam under its own weight in the results window: 8 m long, 2 m
// high, 0.25 m thick (γ = 24 kN/m³, ν = 0), of 32 x 8 square elements of
// 0.25 m, resting on its bottom corners, written through the editor's store
// and solved by the real Kalder6. Beam theory: q = γ t H = 12 kN/m,
// M(x) = q x (L − x) / 2, I = t H³ / 12, σx = −M (y − H/2) / I, tension at
// the bottom; at L/H = 4 the elasticity solution differs from it by some
// 2 % at mid-span (a term of the order (H/L)²), the corners' concentrated
// reactions are far away. The stress layer's "Sigma X" of the two
// mid-span elements of the top and the bottom row, and the membrane-force
// layer's "nx" there, which is σx t. (The mesh gives 0.5066 and −0.5071
// MPa against 0.5035: within 1 %; the test allows 2 %.)
#include <cmath>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

constexpr double kL = 8, kWys = 2, kT = 0.25, kG = 24;
constexpr int kNx = 32, kNy = 8;

// Beam theory's σx [MPa] at (x, y).
double SigmaX(double x, double y) {
  const double q = kG * kT * kWys, M = q * x * (kL - x) / 2, I = kT * kWys * kWys * kWys / 12;
  return -M * (y - kWys / 2) / I / 1000;
}

TEST_F(PlytaWOknie, BelkaScianaNaprezeniaWPrzesleWedlugTeoriiBelek) {
  BelkaSciana(kL, kWys, kT, kG, kNx, kNy);
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  P().Sig.Pozycja("sigmaX")->Click();
  EXPECT_EQ(P().LabelJedn->Caption(), "MPa");
  const double dx = kL / kNx, dy = kWys / kNy;
  struct Miejsce {
    double x, y;
  };
  const std::vector<Miejsce> miejsca = {{kL / 2 - dx / 2, dy / 2}, {kL / 2 + dx / 2, dy / 2},
                                        {kL / 2 - dx / 2, kWys - dy / 2}, {kL / 2 + dx / 2, kWys - dy / 2}};
  std::vector<double> sigma;
  for (const Miejsce& m : miejsca) {
    const int e = ElementW(w, m.x, m.y);
    const double s = w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e));
    sigma.push_back(s);
    EXPECT_NEAR(s, SigmaX(m.x, m.y), 0.02 * std::fabs(SigmaX(m.x, m.y))) << "(" << m.x << ", " << m.y << ")";
  }
  EXPECT_GT(sigma[0], 0) << "tension at the bottom";
  EXPECT_LT(sigma[2], 0) << "compression at the top";

  f.SpeedButtonTnace.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  P().Tar.Pozycja("nxTar")->Click();
  EXPECT_EQ(P().LabelJedn->Caption(), "kN/m");
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    const int e = ElementW(w, miejsca[i].x, miejsca[i].y);
    EXPECT_NEAR(w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e)), sigma[i] * 1000 * kT,
                1e-6 * std::fabs(sigma[i] * 1000 * kT) + 1e-6)
        << "nx = σx t";
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
