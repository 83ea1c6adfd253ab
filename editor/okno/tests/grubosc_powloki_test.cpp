// The shell thickness dialog "Powłoka" driven by the user's keys and arrows:
// the plate thickness P, the membrane thickness T and the weight thickness
// C it hands back, from a current record of P = 0,2 m, T = 0,3 m and
// C = 0,3 m.
#include <string>
#include <vector>

#include "editor/okno/tests/obszar_testowy.h"
#include "editor/przekroje/okno/dialogi_przekrojow.h"

namespace qd6::edytor::test {
namespace {

class GruboscPowloki : public TestObszaru {};

TEST_F(GruboscPowloki, KeysAndArrowsOfThePlateAndMembraneThickness) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}));
  const std::string d = "TFormGrubPow.";
  struct Przypadek {
    const char* opis;
    std::string skrypt;
    double p, t, c;
  };
  const std::vector<Przypadek> przypadki{
      // P stepped down to 0: T takes the current record's thickness.
      {"P arrows down to zero", "click " + d + "UpDownGp down\nclick " + d + "UpDownGp down\nclick " + d +
                                    "UpDownGp down\n", 0, 0.2, 0.3},
      // T stops at 0,1 m.
      {"T arrows stop at 0,1", "click " + d + "UpDownGt down\nclick " + d + "UpDownGt down\nclick " + d +
                                   "UpDownGt down\n", 0.2, 0.1, 0.3},
      {"C arrow up", "click " + d + "UpDownGc up\n", 0.2, 0.3, 0.4},
      // P typed: T follows it until T is typed itself.
      {"P typed", "set " + d + "EditGp 0,25\nkey " + d + "EditGp Enter\n", 0.25, 0.25, 0.3},
      {"P then T typed", "set " + d + "EditGp 0,25\nset " + d + "EditGt 0,15\nkey " + d + "EditGt Enter\n", 0.25,
       0.15, 0.3},
      // A P of 0 ended by Enter: a membrane of the current record's thickness.
      {"P of 0 and Enter", "set " + d + "EditGp 0\nkey " + d + "EditGp Enter\n", 0, 0.2, 0.3},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TGrubosc g{};
    g.h = 0.2, g.T = 0.3, g.C = 0.3;
    E().Przekroje.AktualnaGrubosc = g;
    TFormGrubPow f(E());
    ASSERT_TRUE(Uruchom(p.skrypt + "click " + d + "ButtonOK\n", [&f] { return f.ShowModal() == ui::mrOk; }));
    const TGrubosc& w = E().Przekroje.AktualnaGrubosc;
    EXPECT_NEAR(w.h, p.p, 1e-12);
    EXPECT_NEAR(w.T, p.t, 1e-12);
    EXPECT_NEAR(w.C, p.c, 1e-12);
  }
}

// P and T both 0 are refused with the message and the dialog stays open
// for "Anuluj"; the current record is left as it was.
TEST_F(GruboscPowloki, ZeroPlateAndMembraneThicknessIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}));
  TGrubosc g{};
  g.h = 0.2, g.T = 0.3, g.C = 0.3;
  E().Przekroje.AktualnaGrubosc = g;
  TFormGrubPow f(E());
  const std::string d = "TFormGrubPow.";
  EXPECT_FALSE(Uruchom("set " + d + "EditGp 0\nset " + d + "EditGt 0\nclick " + d + "ButtonOK\nclick " + d +
                           "SpeedButtonAnuluj\n",
                       [&f] { return f.ShowModal() == ui::mrOk; }));
  EXPECT_TRUE(BylKomunikat("Grubość nie może być zerowa"));
  EXPECT_DOUBLE_EQ(E().Przekroje.AktualnaGrubosc.h, 0.2);
  EXPECT_DOUBLE_EQ(E().Przekroje.AktualnaGrubosc.T, 0.3);
}

}  // namespace
}  // namespace qd6::edytor::test
