// The one-value dialog by its kind of value, through the real Tobrin6 run
// headless by a script: the wheel step " Rolka" (key Q, the factor kept in
// the task header in hundredths) and the hinge icon diameter of the hinge
// menu. The bounds, steps and units are the kinds' own, worked by hand.
#include <string>

#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class OknoWartosci : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  static inline const std::string rolka = "key TFormDane.ButtonZamknij Q\n";
};

// The zoom factor is at least 1,1 after Enter, which writes the bounded value
// with "x" and closes the dialog: 0,5 gives 1,1 (110); the arrow steps by
// 0,1 (1,5x up is 1,6x, Enter keeps 160) and never below 1,1 (1,1x down
// stays 1,1x).
TEST_F(OknoWartosci, WheelStepIsBoundedByEnterAndSteppedByTheArrows) {
  struct Przypadek {
    std::string skrypt;
    std::int32_t skok;
  };
  const std::string pole = "TFormOdchylka.EditOdchylka";
  const Przypadek przypadki[] = {
      {rolka + "set " + pole + " 0,5\nkey " + pole + " Enter\n", 110},
      {rolka + "set " + pole + " 1,5x\nclick TFormOdchylka.UpDownWar up\nexpect " + pole + " 1,6x\nkey " + pole +
           " Enter\n",
       160},
      {rolka + "set " + pole + " 1,1x\nclick TFormOdchylka.UpDownWar down\nexpect " + pole + " 1,1x\nkey " + pole +
           " Enter\n",
       110},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.skrypt);
    ASSERT_EQ(UruchomEdytor(p.skrypt), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    EXPECT_TRUE(wynikEdytora_.Niewykonane.empty()) << wynikEdytora_.Niewykonane;
    EXPECT_EQ(NaglowekZPliku().SkokRolki, p.skok);
  }
}

// The icon diameter takes digits only: a comma or a point typed after "1"
// leaves "1"; a diameter below 2 becomes 2 on Enter (the dialog opened
// again shows the 2 kept), and the down arrow stops at 2.
TEST_F(OknoWartosci, IconDiameterTakesWholePixelsFromTwoUp) {
  const std::string pole = "TFormOdchylka.EditOdchylka";
  const std::string ikona = "click TFormDane.WielkoscIkonyPrg\n";
  ASSERT_EQ(UruchomEdytor(ikona + "set " + pole + " 1\ntype " + pole + " ,.\nexpect " + pole + " 1\nset " + pole +
                          " 3\nclick TFormOdchylka.UpDownWar down\nexpect " + pole +
                          " 2\nclick TFormOdchylka.UpDownWar down\nexpect " + pole + " 2\nset " + pole + " 1\nkey " +
                          pole + " Enter\n" + ikona + "expect " + pole + " 2\nclick TFormOdchylka.BitBtnAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_TRUE(wynikEdytora_.Niewykonane.empty()) << wynikEdytora_.Niewykonane;
}

}  // namespace
}  // namespace qd6::edytor::test
