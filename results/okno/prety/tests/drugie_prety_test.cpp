// "Drugie pręty" of the bar-force and the bar-stress menus on a column of
// two bars, 2 m and 4 m of steel E = 210 GPa, held at both ends, 300 kN
// down at the joint, the upper bar doubled: an HEB 200 (A = 78.08 cm²)
// with an IPE 300 (A = 53.81 cm²) as its second bar; solved by the real
// Kalder6. The upper entry's axial force is shared by the bars' axial
// stiffness, both of the same steel: the HEB carries 78.08 / 53.81 = 1.451
// times what the IPE carries.
#include <cmath>
#include <memory>

#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/sily_pretow.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

class DrugiePrety : public DrogaStali {
 protected:
  void Slup() {
    Stal({HEB200(), IPE300()});
    TPret drugi = Pret(2, 3);
    drugi.Material2 = 1, drugi.Przekroj2 = 2;
    Zapisz(4, {{0, 0, 0}, {0, 0, 2}, {0, 0, 6}}, {Pret(1, 2), drugi}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -300})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  static double OsiowaGornego() {
    Sily6 A{}, B{};
    EXPECT_TRUE(SilyPretaWariantu(Stan(), 2, true, A, B));
    return std::fabs(A[0]);
  }
};

// Either item switches both; the forces shown are the second bar's share,
// and the first's again when it is chosen a second time.
TEST_F(DrugiePrety, EitherItemShowsTheSecondBarsShareInBothMenus) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = OtworzOkno(folder_);
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->DrugieSW.Visible());
  const double pierwszy = OsiowaGornego();
  ASSERT_GT(pierwszy, 1.0);
  f->Prety->DrugieSW.Click();
  EXPECT_TRUE(f->Prety->DrugieSW.Checked());
  EXPECT_TRUE(f->Prety->DrugieSigB.Checked());
  const double drugi = OsiowaGornego();
  ASSERT_GT(drugi, 1.0);
  EXPECT_NEAR(pierwszy / drugi, 78.08 / 53.81, 0.002);
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(f->Prety->DrugieSigB.Visible());
  EXPECT_TRUE(f->Prety->DrugieSigB.Checked());
  f->Prety->DrugieSigB.Click();
  EXPECT_FALSE(f->Prety->DrugieSigB.Checked());
  EXPECT_FALSE(f->Prety->DrugieSW.Checked());
  EXPECT_NEAR(OsiowaGornego(), pierwszy, 1e-9);
}

// The picture's first/second button over the bar forces: "Pierwsze pręty",
// its click shows the IPE's share (the HEB carries 78.08 / 53.81 of it) and
// reads "Drugie pręty"; the menu item follows.
TEST_F(DrugiePrety, PictureButtonSwitchesTheSecondBars) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = OtworzOkno(folder_);
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->SpeedButtonPodw.Visible());
  EXPECT_EQ(f->SpeedButtonPodw.Caption(), "Pierwsze pręty");
  const double pierwszy = OsiowaGornego();
  ASSERT_GT(pierwszy, 1.0);
  f->SpeedButtonPodw.Click();
  EXPECT_TRUE(f->Prety->DrugieSW.Checked());
  EXPECT_EQ(f->SpeedButtonPodw.Caption(), "Drugie pręty");
  EXPECT_NEAR(pierwszy / OsiowaGornego(), 78.08 / 53.81, 0.002);
  f->SpeedButtonPodw.Click();
  EXPECT_FALSE(f->Prety->DrugieSW.Checked());
  EXPECT_EQ(f->SpeedButtonPodw.Caption(), "Pierwsze pręty");
}

}  // namespace
}  // namespace qd6::wyniki::testy
