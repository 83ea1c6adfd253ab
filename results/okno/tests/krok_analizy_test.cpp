// The scale dialog in its three modes on a cantilever solved by the real
// editor and solver: 6 m along X in two bars of 3 m (nodes 1-2-3), fixed
// at node 1, under its own weight q = 0.12 m² · 25 kN/m³ = 3 kN/m, so that
// the characteristic moment is M(x) = −q (6 − x)² / 2. "Krok analizy"
// divides the bars anew at every key typed (a bar of L gets the most
// points k with an equal spacing L / (k + 1) of at most the working
// distance, none on its end); "Skala rzędnych" and "Skala ugięć.." carry
// the unit and their captions and each "?" names its prompter entry.
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/wyniki.h"

namespace qd6::wyniki::test {
namespace {

constexpr double kQWspornikaKroku = 3;  // kN/m

class KrokAnalizy : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Wspornik", [](const std::string& f, const std::string& n) {
      return edytor::przyklad::ZapiszRamePlaska(f, n, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}}, {1});
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the cantilever";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    f = OtworzOknoWynikow<TFormWyniki>(folder_, "Wspornik");
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    obslugaOkna = [this](ui::Form& forma) {
      if (auto* d = dynamic_cast<TFormSkalaU*>(&forma)) {
        ++dialogi;
        if (praca) praca(*d);
      }
    };
  }
  void TearDown() override {
    f.reset();
    TestOkna::TearDown();
  }
  // A key typed into the dialog's field: the key code of a digit is its
  // character, of the comma 188.
  static void Pisz(TFormSkalaU& d, char znak) {
    const ui::Word kod = znak == ',' ? 188 : znak == '\r' ? 13 : static_cast<ui::Word>(znak);
    d.PressKey(&d.EditSkala, kod, 0, static_cast<ui::KeyChar>(znak));
  }
  // The moments at the intermediate points of the two bars, in order (a
  // plane frame's bending moment is the sixth component, Mz).
  static std::vector<double> MomentyPunktow() {
    std::vector<double> m;
    for (const auto& p : Stan().SilyPunktowPosrednich) m.push_back(p[5]);
    return m;
  }
  // The characteristic moments at k equally spaced points of each bar.
  static std::vector<double> MomentyWspornika(int k) {
    std::vector<double> m;
    for (int b = 0; b < 2; ++b)
      for (int j = 1; j <= k; ++j) {
        const double x = 3.0 * b + 3.0 * j / (k + 1);
        m.push_back(-kQWspornikaKroku * (6 - x) * (6 - x) / 2);
      }
    return m;
  }
  void SprawdzPunkty(int k) {
    SCOPED_TRACE(testing::Message() << k << " points a bar");
    EXPECT_EQ(Stan().PunktyPosrednie, (std::vector<std::int32_t>{k, k}));
    const std::vector<double> m = MomentyPunktow(), oczekiwane = MomentyWspornika(k);
    ASSERT_EQ(m.size(), oczekiwane.size());
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], oczekiwane[i], 1e-3 * std::fabs(oczekiwane[i])) << i;
  }
  std::unique_ptr<TFormWyniki> f;
  int dialogi = 0;
  std::function<void(TFormSkalaU&)> praca;
};

// The field retyped key by key: "2" (1 point a bar, 3 = 2 · 1 + 1 > 2), "25"
// (none), back to "2", emptied (kept at 2), "0" and "0," (no positive
// number: kept), "0,7" (4 points at 0.6 m: 5 · 0.6 = 3 and 4 · 0.7 = 2.8 < 3).
// Each step shows the bar-force layer's moments at the new points at once.
// Enter ends the field; "?" and Backspace on "OK" name the prompter's
// entry; "OK" with "Dla wszystkich" keeps 0,7 for all tasks and the window
// answers afterwards.
TEST_F(KrokAnalizy, WorkingDistanceDividesTheBarsAtEveryKeystroke) {
  f->SpeedButtonSily.Click();
  f->Warianty->CharakterWar.Click();
  ASSERT_NO_FATAL_FAILURE(SprawdzPunkty(5));  // 0,5 m: 6 · 0.5 = 3 is not shorter than the bar
  praca = [&](TFormSkalaU& d) {
    EXPECT_EQ(d.Caption(), "Krok analizy");
    EXPECT_EQ(d.EditSkala.Text(), "0,5m");
    EXPECT_EQ(d.CheckBoxStala.Caption(), "Dla wszystkich");
    EXPECT_EQ(d.Label3.Caption(), "zadań");
    EXPECT_TRUE(d.CheckBoxStala.Enabled());
    EXPECT_FALSE(d.LabelEnter.Visible());
    d.EditSkala.SetFocus();
    d.EditSkala.SelectAll();
    const struct {
      char znak;
      const char* tekst;
      double krok;
      int punkty;
    } kroki[] = {{'2', "2", 2, 1},   {'5', "25", 25, 0}, {'\b', "2", 2, 1},   {'\b', "", 2, 1},
                 {'0', "0", 2, 1}, {',', "0,", 2, 1},  {'7', "0,7", 0.7, 4}};
    for (const auto& k : kroki) {
      SCOPED_TRACE(k.tekst);
      Pisz(d, k.znak);
      EXPECT_EQ(d.EditSkala.Text(), k.tekst);
      EXPECT_DOUBLE_EQ(Stan().OdlegloscRobocza, k.krok);
      ASSERT_NO_FATAL_FAILURE(SprawdzPunkty(k.punkty));
    }
    EXPECT_TRUE(d.LabelEnter.Visible()) << "while typing";
    Pisz(d, '\r');
    EXPECT_FALSE(d.LabelEnter.Visible());
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOk);
    wiadomosci.clear();
    d.SpeedButtonHelp.Click();
    d.PressKey(&d.ButtonOk, 8, 0, '\b');
    ASSERT_EQ(wiadomosci.size(), 2u);
    for (const Wiadomosc& m : wiadomosci) {
      EXPECT_EQ(m.Tekst, "Nie ma opisu hasła:");
      EXPECT_EQ(m.Linia2, "Odległość robocza");
    }
    EXPECT_EQ(d.GetModalResult(), 0) << "Backspace on OK does not close";
    d.CheckBoxStala.SetChecked(true);
    d.ButtonOk.Click();
  };
  f->OdlegloscRob.Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_DOUBLE_EQ(Stan().OdlegloscRobocza, 0.7);
  std::string wspolna;
  EXPECT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Odl_Robocza", wspolna));
  EXPECT_EQ(wspolna, "0,7");
  // The window answers: the next opening shows the kept distance, and a
  // value typed and left with "Anuluj" stays applied.
  praca = [&](TFormSkalaU& d) {
    EXPECT_EQ(d.EditSkala.Text(), "0,7m");
    d.UpDown.UserClick(ui::btNext);
    EXPECT_EQ(d.EditSkala.Text(), "1,4m");
    d.SpeedButtonAnuluj.Click();
  };
  f->OdlegloscRob.Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_DOUBLE_EQ(Stan().OdlegloscRobocza, 1.4);
  ASSERT_NO_FATAL_FAILURE(SprawdzPunkty(2));  // 3 · 1.4 = 4.2 ≥ 3, 2 · 1.4 = 2.8 < 3
  EXPECT_TRUE(f->SpeedButtonSily.Enabled());
}

// "Skala rzędnych" of the bar forces shows the multiplier with "x" and
// doubles it at once; its box reads "Dla wszystkich" ... "zadań" and
// "Skala ugięć.." names its box's end "wariantów"; in statics with one
// case neither box can be changed. Each "?" names its own entry.
TEST_F(KrokAnalizy, OrdinateAndMagnificationModesShowTheirUnitsAndEntries) {
  f->SpeedButtonSily.Click();
  double& K = Stan().WarstwyPretow.SkalaRzednychSW;
  const double przed = K;
  ASSERT_GT(przed, 0);
  std::string tekst;
  praca = [&](TFormSkalaU& d) {
    EXPECT_EQ(d.Caption(), "Skala rzędnych");
    tekst = d.EditSkala.Text();
    EXPECT_EQ(d.CheckBoxStala.Caption(), "Dla wszystkich");
    EXPECT_EQ(d.Label3.Caption(), "zadań");
    EXPECT_TRUE(d.Label3.Visible());
    EXPECT_FALSE(d.CheckBoxStala.Enabled());
    EXPECT_FALSE(d.Label3.Enabled());
    d.UpDown.UserClick(ui::btNext);
    EXPECT_DOUBLE_EQ(K, 2 * przed);
    EXPECT_EQ(d.EditSkala.Text().back(), 'x');
    wiadomosci.clear();
    d.SpeedButtonHelp.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Linia2, "Siły wewnętrzne/Skala rzędnych");
    d.ButtonOk.Click();
  };
  f->Prety->SkalaSW.Click();
  ASSERT_EQ(dialogi, 1);
  ASSERT_FALSE(tekst.empty());
  EXPECT_EQ(tekst.back(), 'x');
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(Stan().Liczby, tekst), przed);
  EXPECT_DOUBLE_EQ(K, 2 * przed);

  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(Stan().Warstwa.Ugiecia);
  praca = [&](TFormSkalaU& d) {
    EXPECT_EQ(d.CheckBoxStala.Caption(), "Stała dla wszystkich");
    EXPECT_EQ(d.Label3.Caption(), "wariantów");
    EXPECT_TRUE(d.Label3.Visible());
    EXPECT_FALSE(d.CheckBoxStala.Enabled());
    EXPECT_FALSE(d.Label3.Enabled());
    wiadomosci.clear();
    d.SpeedButtonHelp.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Linia2, "Ugięcia/Skala");
    d.SpeedButtonAnuluj.Click();
  };
  f->MenuUgiec->SkalaUgiec.Click();
  EXPECT_EQ(dialogi, 2);
}

}  // namespace
}  // namespace qd6::wyniki::test
