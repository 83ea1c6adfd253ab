// The forces at the end of a bar meeting a connection node, on the portal
// frame solved by the real programs (feet 1 and 4, corners 2 and 3; the
// beam 2-3 of 6 m under its own weight q). By hand (see the bar layer
// tests): at each corner the beam carries the shear qL/2 = 3q, the corner
// moment 2.4q and the thrust of the columns 1.2q, so |M| : |T| : |N| =
// 2.4 : 3 : 1.2 at both ends. The variant's "(+)" multiplier is set to 1.2
// and its "(-)" one to 0.9.
#include <cmath>
#include <memory>

#include "common/rekordy_obciazen.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/sily_polaczen.h"

namespace qd6::wyniki::test {
namespace {

class SilyPolaczen : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    ZmienRekordy<TSchematObciazen>("Rama", "WAR", [](std::vector<TSchematObciazen>& r) {
      for (auto& s : r) s.Mnoznik[0] = 1.2f, s.Mnoznik[1] = 0.9f;
    });
    f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    f->SetVisible(true);
  }
  void TearDown() override {
    f.reset();
    TestOkna::TearDown();
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(SilyPolaczen, EndForcesOfTheBeamAtEachCornerOfTheVariant) {
  Wyniki& w = Stan();
  ASSERT_GE(w.BiezacyWariant, 1);
  EXPECT_TRUE(WezelBlizejPoczatku(Stan(), 2, 2));
  EXPECT_FALSE(WezelBlizejPoczatku(Stan(), 2, 3));
  // A point halfway along the beam (one of its intermediate points) is as
  // far from both ends: it counts as lying at the end.
  int polowa = 0;
  const auto& P = w.WspolrzedneWezlow;
  for (std::size_t i = 4; i < P.size(); ++i) {
    double d2 = 0, d3 = 0;
    for (int k = 0; k < 3; ++k) {
      d2 += (P[i][k] - P[1][k]) * (P[i][k] - P[1][k]);
      d3 += (P[i][k] - P[2][k]) * (P[i][k] - P[2][k]);
    }
    if (d2 == d3) polowa = static_cast<int>(i) + 1;
  }
  ASSERT_GT(polowa, 0);
  EXPECT_FALSE(WezelBlizejPoczatku(Stan(), 2, polowa));

  for (int wezel : {2, 3}) {
    SCOPED_TRACE(wezel);
    SilyKoncaPreta s;
    ASSERT_TRUE(SilyNaKoncachPreta(Stan(), 2, wezel, s));
    const Sily6& c = s.CharakterystyczneMaks;
    // A plane frame: N, T and the bending moment; nothing else.
    const double N = c[0], T = std::fabs(c[1]) + std::fabs(c[2]), M = std::fabs(c[4]) + std::fabs(c[5]);
    ASSERT_GT(T, 0);
    EXPECT_NEAR(M / T, 2.4 / 3, 0.02);
    EXPECT_NEAR(N / T, -1.2 / 3, 0.02) << "the beam is pressed by the columns";
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(s.ObliczenioweMaks[k], c[k] * (c[k] > 0 ? 1.2 : 0.9), 1e-6 * (1 + std::fabs(c[k]))) << k;
      EXPECT_EQ(s.ObliczenioweMin[k], 0);
      EXPECT_EQ(s.CharakterystyczneMin[k], 0);
    }
  }
}

TEST_F(SilyPolaczen, EnvelopeLeavesTheMenuOnDesignValues) {
  Wyniki& w = Stan();
  SilyKoncaPreta wariant;
  ASSERT_TRUE(SilyNaKoncachPreta(Stan(), 2, 2, wariant));
  w.BiezacyWariant = 0;
  w.Menu.CharakterObw = true;
  w.Menu.ObliczenObw = false;
  SilyKoncaPreta s;
  ASSERT_TRUE(SilyNaKoncachPreta(Stan(), 2, 2, s));
  EXPECT_FALSE(w.Menu.CharakterObw);
  EXPECT_TRUE(w.Menu.ObliczenObw);
  // One variant: its characteristic forces bound the envelope; each is
  // the greatest or the least of the envelope by its sign.
  for (int k = 0; k < 6; ++k) {
    const double F = wariant.CharakterystyczneMaks[k];
    if (std::fabs(F) < 1e-9) continue;
    EXPECT_NEAR(F > 0 ? s.CharakterystyczneMaks[k] : s.CharakterystyczneMin[k], F, 1e-6 * std::fabs(F)) << k;
  }
  EXPECT_FALSE(SilyNaKoncachPreta(Stan(), 99, 2, s)) << "no such bar";
}

}  // namespace
}  // namespace qd6::wyniki::test
