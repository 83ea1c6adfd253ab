// The two routines of the layered subsoil: the depth integral of the
// Boussinesq stress against its closed form, and the self-weight stress of
// a soil profile against hand sums.
#include "solver/plaskie/podloze_uwarstwione.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qd6::kalder {
namespace {

// The closed form: F(z) = -1/sqrt(r2 + z^2) + r2 / (3 (r2 + z^2)^(3/2)).
double Calka(double r2, double zb, double zt) {
  auto F = [&](double z) { return -1 / std::sqrt(r2 + z * z) + r2 / (3 * std::pow(r2 + z * z, 1.5)); };
  return F(zb) - F(zt);
}

// Layers of 2 m (one part), 2.5 m (two) and 6 m (four) at distances of 1
// and 3 m: the 4-point rule on parts below 2 m is within 1e-4 of the
// closed form for these smooth integrands.
TEST(PodlozeUwarstwione, CalkaBoussinesqaJakWzorZamkniety) {
  for (double r2 : {1.0, 9.0})
    for (double L : {2.0, 2.5, 6.0}) {
      SCOPED_TRACE(::testing::Message() << r2 << " " << L);
      const double dokladna = Calka(r2, 1 + L, 1);
      EXPECT_NEAR(static_cast<double>(CalkaBoussinesqa(r2, 1 + L, 1)), dokladna, 1e-4 * dokladna);
    }
}

// A profile of three layers (bottoms 2, 5 and 9 m; 18, 20 and 21 kN/m3)
// under an excavation 1 m deep, a = 0.3: at 1 m 0.3 * 18 * 2; at 4 m
// 0.3 (18 * 3 + 20 * 2); at 9 m 0.3 (18 * 3 + 20 * 3 + 21 * 4).
TEST(PodlozeUwarstwione, NaprezenieWlasneWarstw) {
  std::vector<TPodloze> tgr(3, TPodloze{});
  const float dna[3] = {2, 5, 9}, ciezary[3] = {18, 20, 21};
  for (int k = 0; k < 3; ++k) tgr[k].Numer = 1, tgr[k].Wartosc56 = dna[k], tgr[k].CiezarObjetosciowy = ciezary[k];
  tgr[0].Wartosc64 = 0.3f, tgr[0].Wartosc80 = 1;
  const auto profile = ProfilePodloza(tgr);
  ASSERT_EQ(profile.size(), 1u);
  const ProfilPodloza& p = profile[0];
  ASSERT_EQ(p.warstwy.size(), 3u);
  EXPECT_NEAR(NaprezenieWlasnePodloza(p, p.a, 1, p.c), 0.3 * 18 * 2, 1e-5);
  EXPECT_NEAR(NaprezenieWlasnePodloza(p, p.a, 4, p.c), 0.3 * (18 * 3 + 20 * 2), 1e-5);
  EXPECT_NEAR(NaprezenieWlasnePodloza(p, p.a, 9, p.c), 0.3 * (18 * 3 + 20 * 3 + 21 * 4), 1e-5);
}

}  // namespace
}  // namespace qd6::kalder
