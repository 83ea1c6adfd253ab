// The thickness dialogs of plates and shells driven by the user's keys and
// arrows: "Powłoka" with the plate thickness P, the membrane thickness T and
// the weight thickness C it hands back, from a current record of P = 0,2 m,
// T = 0,3 m and C = 0,3 m; "Płyta ortotropowa" with its steps and limits.
#include <string>
#include <vector>

#include "editor/okno/tests/obszar_testowy.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"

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

// "Płyta ortotropowa" from X = 0,3 m, Y = 0,25 m, C = 0,3 m, a torsional
// reduction of 0,5, fibres 0,1/0,2 (X) and 0,1/0,15 (Y) and ribs at 30°:
// the thicknesses step 0,01 m, the fibre distances too, the angle 10° up to
// 90° at most, the reduction 0,1 down to 0,1 at least and typed above 1 cut
// to 1; an isotropic plate keeps Y, C and the fibres in step with X and
// stores the reduction 1.
TEST_F(GruboscPowloki, OrthotropicPlateStepsAndLimits) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}));
  const std::string d = "TFormGrZebro.";
  auto razy = [&](int n, const std::string& strzalki, const char* kierunek) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "click " + d + strzalki + " " + kierunek + "\n";
    return s;
  };
  struct Przypadek {
    const char* opis;
    std::string skrypt;
    double x, y, c, redukcja, kat, pxGora;
  };
  const std::vector<Przypadek> przypadki{
      {"X down", razy(1, "UpDownGx", "down"), 0.29, 0.25, 0.3, 0.5, 30, 0.1},
      {"angle up to 90", razy(7, "UpDownKat", "up"), 0.3, 0.25, 0.3, 0.5, 90, 0.1},
      {"reduction down to 0,1", razy(5, "UpDownMs", "down"), 0.3, 0.25, 0.3, 0.1, 30, 0.1},
      {"reduction typed 1,5", "set " + d + "EditMs 1,5\nkey " + d + "EditMs Enter\nexpect " + d + "EditMs 1\n",
       0.3, 0.25, 0.3, 1, 30, 0.1},
      {"fibre up", razy(1, "UpDownPx", "up"), 0.3, 0.25, 0.3, 0.5, 30, 0.11},
      {"isotropic, X up", "click " + d + "CheckBoxZwykla\n" + razy(1, "UpDownGx", "up"), 0.31, 0.31, 0.31, 1, 30,
       0.155},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TGrubosc g{};
    g.T = 0.3, g.Y = 0.25, g.C = 0.3, g.Wartosc32 = 0.5;
    E().Przekroje.AktualnaGrubosc = g;
    TGruboscZebrowana z{};
    z.WloknaX[0] = 0.1, z.WloknaX[1] = 0.2, z.WloknaY[0] = 0.1, z.WloknaY[1] = 0.15, z.KatZeber = 30;
    E().Przekroje.AktualnaGruboscZebrowana = z;
    TFormGrZebro f(E(), false);
    ASSERT_TRUE(Uruchom(p.skrypt + "click " + d + "ButtonOK\n", [&f] { return f.ShowModal() == ui::mrOk; }));
    const TGrubosc& w = E().Przekroje.AktualnaGrubosc;
    const TGruboscZebrowana& wz = E().Przekroje.AktualnaGruboscZebrowana;
    EXPECT_NEAR(w.T, p.x, 1e-12);
    EXPECT_NEAR(w.Y, p.y, 1e-12);
    EXPECT_NEAR(w.C, p.c, 1e-12);
    EXPECT_NEAR(w.Wartosc32, p.redukcja, 1e-12);
    EXPECT_NEAR(wz.KatZeber, p.kat, 1e-12);
    EXPECT_NEAR(wz.WloknaX[0], p.pxGora, 1e-12);
  }
}

// Every "?" of "Płyta ortotropowa" and Backspace on OK give their advice (a
// hint window to close; a line naming it fails when none opened), and the
// dialog then closes by OK.
TEST_F(GruboscPowloki, OrthotropicPlateAdviceOfEachValue) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}));
  fs::create_directories(folder_ / "bin");
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_TRUE(PrzygotujPorady(E(), (folder_ / "bin").string(), false));
  TGrubosc g{};
  g.T = 0.3, g.Y = 0.25, g.C = 0.3, g.Wartosc32 = 0.5;
  E().Przekroje.AktualnaGrubosc = g;
  TFormGrZebro f(E(), false);
  const std::string d = "TFormGrZebro.", pomoc = "click TFormHelp.ButtonOk\n";
  std::string s;
  for (const char* b : {"SpeedButtonHelp", "SpeedButtonPomocGx", "SpeedButtonPomocGy", "SpeedButtonPomocOdlX",
                        "SpeedButtonPomocOdlY", "SpeedButtonPomocGc", "SpeedButtonPomocKat", "SpeedButtonPomocMs",
                        "SpeedButtonPomocZwykla"})
    s += "click " + d + b + "\n" + pomoc;
  s += "key " + d + "ButtonOK Back\n" + pomoc + "click " + d + "ButtonOK\n";
  EXPECT_TRUE(Uruchom(s, [&f] { return f.ShowModal() == ui::mrOk; }));
}

}  // namespace
}  // namespace qd6::edytor::test
