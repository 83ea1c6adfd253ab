// "Obciążenia" of a read-only task made by the results program, in the real
// Tobrin6: each case of the task combines the primary cases with the
// multipliers of .DEF, and the list shows its primary cases, the kinds of
// load and the resultant of each kind worked from the load files.
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

// A plane frame of two bars, nodes at x = 0, 5, 10. Primary case 1: 10 kN
// down at node 2 and a line load on bar 1 (5 m) of kind 1 from qz = -2 at
// its start to -4 at its end over its whole length (a = 0, b = 1: the mean
// -2 + (-4 + 2)·(0 + 1)/2 = -3 kN/m, -15 kN). Primary case 2: Fx = 4,
// Fz = -20 at node 3. The task's case 1 takes 1,35 × case 1; case 2 takes
// 1,0 × case 1 and 1,5 × case 2:
//   case 1: point forces Z = 1,35·(-10) = -13,5; line loads Z = 1,35·(-15)
//           = -20,25; total Z = -33,75; X nothing;
//   case 2: point forces X = 1,5·4 = 6, Z = -10 + 1,5·(-20) = -40; line
//           loads Z = -15; total X = 6, Z = -55.
class ObciazeniaNieliniowe : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}},
                                           {{1, 2}, {2, 3}}, {1, 3}));
    std::vector<TSchematObciazen> war(2);
    war[0].Nazwa.Ustaw("Kombinacja A");
    war[1].Nazwa.Ustaw("Kombinacja B");
    for (TSchematObciazen& w : war) {
      w.SilySkupione = 1, w.LinioweNaPretach = 1;
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1;
    }
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    std::vector<TSilaSkupiona> sku(2);
    sku[0].Wezel = 2, sku[0].Schemat = 1, sku[0].P[2] = -10;
    sku[1].Wezel = 3, sku[1].Schemat = 2, sku[1].P[0] = 4, sku[1].P[2] = -20;
    ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    t.PoczatekSily[2] = -2, t.KoniecSily[2] = -4;
    ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
    TObcLiniowe l{};
    l.Element = 1, l.Schemat = 1, l.Typ = 1, l.Pozycja1 = 0, l.Pozycja2 = 1;
    ASSERT_EQ(E().Pliki().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{l}), StanPliku::Ok);
    const std::vector<double> def = {1.35, 0, 1.0, 1.5};
    ASSERT_EQ(PlikZadania(E().zadanie.Sciezka("DEF"), sizeof(double)).ZapiszWszystkie(def), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaSchematow = 2;
    h.LiczbaSchematowPrzyObliczeniach = 2;
    h.ZarysowanaPlyta = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
};

TEST_F(ObciazeniaNieliniowe, EachCaseShowsTheMultipliedResultantsOfItsPrimaryCases) {
  const std::string d = "TFormListaObc.";
  auto sumy = [&d](const std::vector<std::pair<const char*, const char*>>& pola) {
    std::string s;
    for (const auto& [p, v] : pola) s += "expect " + d + p + " " + v + "\n";
    return s;
  };
  ASSERT_EQ(UruchomEdytor("answer \"Zadanie tylko do odczytu\" OK\nclick TFormDane.SpeedButtonSchemat\n"
                          "expect " + d + "ComboBoxObc 1.Kombinacja A\n"
                          "expect " + d + "CheckBoxSs 1\nexpect " + d + "CheckBoxCW 0\n" +
                          sumy({{"EditSsZ", "-13,5 kN"}, {"EditSlZ", "-20,25 kN"}, {"EditSumaZ", "-33,75 kN"},
                                {"EditSsX", ""}, {"EditSumax", ""}, {"EditCWZ", ""}}) +
                          "choose " + d + "ComboBoxObc 1\n" +
                          sumy({{"EditSsX", "6 kN"}, {"EditSsZ", "-40 kN"}, {"EditSlZ", "-15 kN"},
                                {"EditSumax", "6 kN"}, {"EditSumaZ", "-55 kN"}}) +
                          "click " + d + "UpDownObc up\n"
                          "expect " + d + "ComboBoxObc 1.Kombinacja A\n"
                          "click " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  // The list changes no task file.
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(sku.size(), 2u);
  EXPECT_EQ(sku[1].Schemat, 2);
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 2);
}

// A task of accidental loads opens on case 1 ("[W]Nr: 1"); in the list the
// down arrow on the first case wraps to the last, whose support changes
// the main window then names ("[W]Nr: 2").
TEST_F(ObciazeniaNieliniowe, AccidentalLoadsArrowWrapsAndTellsTheMainWindow) {
  TZmianaPodporWSchemacie z{};
  z.Schemat = 2, z.Wezel = 3, z.Skladowe[2] = -1;
  ASSERT_EQ(E().Pliki().ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>{z}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.RodzajObliczen = 7;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string d = "TFormListaObc.";
  ASSERT_EQ(UruchomEdytor("answer \"Sprawdź podpory i uruchom obliczenia\" OK\n"
                          "expect TFormDane.LabelNrObc [W]Nr: 1\n"
                          "click TFormDane.SpeedButtonSchemat\n"
                          "expect " + d + "ComboBoxObc 1.Kombinacja A\n"
                          "click " + d + "UpDownObc down\n"
                          "expect " + d + "ComboBoxObc 2.Kombinacja B\n"
                          "expect " + d + "EditSumaZ -55 kN\n"
                          "click " + d + "ButtonOK\n"
                          "expect TFormDane.LabelNrObc [W]Nr: 2\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
}

}  // namespace
}  // namespace qd6::edytor::test
