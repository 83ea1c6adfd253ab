// The moment coefficients β of the interaction check: worked cases of the
// rule for sway and non-sway members, and the β dialog opened from the
// member dialog on a solved frame, whose values the check then uses.
#include <cmath>

#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_statecznosc.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

struct PrzypadekBeta {
  const char* nazwa;
  std::vector<double> s, M;
  double Mext, mi, beta;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekBeta& p, std::ostream* os) { *os << p.nazwa; }

class Beta : public ::testing::TestWithParam<PrzypadekBeta> {};

TEST_P(Beta, WedlugWykresu) {
  const PrzypadekBeta& p = GetParam();
  EXPECT_NEAR(WspolczynnikBeta(p.s, p.M, p.Mext, p.mi, 0.83), p.beta, 1e-12);
}

// A point load at a quarter of a 6 m span: M rises to 1.125 P at 1.5 m and
// falls linearly; stations every 0.6 m.
std::vector<double> Co(double krok, int n) {
  std::vector<double> s;
  for (int i = 0; i <= n; ++i) s.push_back(i * krok);
  return s;
}
std::vector<double> SilaWCwierci() {
  std::vector<double> M;
  for (double s : Co(0.6, 10)) M.push_back(s <= 1.5 ? 0.75 * s : 1.125 * (6 - s) / 4.5);
  return M;
}

INSTANTIATE_TEST_SUITE_P(
    Stal, Beta,
    ::testing::Values(
        // Sway: |0.15 · (-20) + 50| / 50.
        PrzypadekBeta{"PrzesuwnyKoniec", {0, 1, 2}, {50, 15, -20}, 50, 2, 0.94},
        // Sway with the extreme inside the member.
        PrzypadekBeta{"PrzesuwnyWPrzesle", {0, 1, 2}, {50, 60, -20}, 60, 2, 1.0},
        // μ = 1: the largest |M| between 0.4 L and 0.6 L (stations 2.4, 3.0,
        // 3.6 m: 0.9 P at 2.4 m) over Mext = 1.125 P.
        PrzypadekBeta{"NieprzesuwnySrodekPrzesla", Co(0.6, 10), SilaWCwierci(), 1.125, 1, 0.8},
        // μ = 1 with nothing in the middle zone: at least 0.4.
        PrzypadekBeta{"NieprzesuwnyCoNajmniej04", {0, 3, 6}, {50, 0, -50}, 50, 1, 0.4},
        // μ = 0.7, linear: never crosses its chord.
        PrzypadekBeta{"LiniowyBezPrzeciecia", {0, 1, 2, 4}, {30, 20, 10, -10}, 30, 0.7, 1.0},
        // μ = 0.7 crossing the chord between 1 m and 2 m:
        // |0.55 · 40 + 0.45 · 20| / 40.
        PrzypadekBeta{"PrzecieciecieCieciwy", {0, 1, 2, 3}, {40, 35, 5, 20}, 40, 0.7, 0.775},
        // Mext = 0 keeps the value held.
        PrzypadekBeta{"BezMomentu", {0, 1}, {0, 0}, 0, 1, 0.83}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The β dialog of the portal frame's right column (HEB 200, 4 m, the sway
// moment 20 kNm at its top, 0 at its pinned foot; μ = 1; stations every
// 0.5 m from the top), under PN-90/B-03200 in St3S (fd = 215 MPa). The
// middle zone 1.6 m ... 2.4 m holds the station at 2.0 m with 10 kNm:
// β = 10/20 = 0.5. Δ of that axis:
//   1.25 · φ · λ̄² · M/MR · N/NRc = 1.25 · 0.9143 · (46.83/84)² · 20/130.30
//   · 206.67/1678.7 = 0.0067.
// The interaction about x with β = 0.5 and Δ:
//   206.67/(0.9143 · 1678.7) + 0.5 · 20/(0.93 · 130.30) + 0.0067 = 0.22.
TEST_F(DrogaStali, DialogBetaSlupaPortalu) {
  ASSERT_NO_FATAL_FAILURE(Portal("PN-90/B-03200", 3));
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}, [this](TFormWymiarSt& d) {
    ASSERT_TRUE(d.GroupBoxBeta.Visible());
    Akcja<TFormBeta>("TFormBeta", [](TFormBeta& b) {
      EXPECT_TRUE(b.PanelMax.Visible());
      EXPECT_DOUBLE_EQ(TekstNaLiczbe(Stan().Liczby, b.EditBXMax.Text()), 0.5);
      // The extreme moment with its sign in the section's axes.
      EXPECT_NEAR(std::fabs(TekstNaLiczbe(Stan().Liczby, b.EditMxMax.Text())), 20, 0.02);
      EXPECT_EQ(b.EditMxMax.Text().substr(b.EditMxMax.Text().size() - 3), "kNm");
      b.ButtonOk.Click();
    });
    d.SpeedButtonObliczBeta.Click();
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(Stan().Liczby, d.EditBetaXmax.Text()), 0.5);
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(Stan().Liczby, d.EditDxmax.Text()), 0.01);
    EXPECT_NEAR(Stan().Stal.WspolczynnikiBeta[2], 0.0067, 5e-5);
  }));
  EXPECT_NEAR(Wartosc("  Nc/(fix*NRc)+bx*Mx/(fiL*MRx)+Dx= "), 0.22, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
