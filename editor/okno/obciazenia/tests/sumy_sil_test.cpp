// "Lista sum sił..": the real Tobrin6 driven by a script on the example
// portal frame (model type 4: X, Z and Yy are listed), the list read from
// its window.
//
// Case 1 is the frame's self weight: 12 m of a 0,12 m² section of
// γ = 25 kN/m³, so Z = −12·0,12·25 = −36 kN. Case 2 holds a point force
// of X = 10 kN, Z = −5 kN and a moment Yy = 4 kNm at node 2.
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/obciazenia/sumy_sil.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class SumySil : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.push_back(war[0]);
    TSchematObciazen& w = war[1];
    w.Nazwa.Ustaw("Wiatr");
    w.Grawitacja[0] = w.Grawitacja[1] = w.Grawitacja[2] = 0;
    w.SilySkupione = 1;
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona f{};
    f.Wezel = 2;
    f.Schemat = 2;
    f.P[0] = 10, f.P[2] = -5, f.M[1] = 4;
    ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaSchematow = 2;
    h.MiejscaListy = 1;
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The force of case 2 without its own moment, so that "Momenty" is offered.
  void BezMomentu() {
    std::vector<TSilaSkupiona> sku;
    ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
    sku[0].M[1] = 0;
    ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  }
};

// One row a case, the sums in the list decimals (1 place, kept as a
// listing keeps them: -36,0, not -36; a sum below the threshold is 0,0),
// the name last; the heading names the frame's three components.
TEST_F(SumySil, OneRowACaseInTheComponentsOfTheModelType) {
  ASSERT_EQ(UruchomEdytor("click TFormDane.ListaSumSil\n"
                          "expect TFormListy.HeaderControlLista \"|X [kN] |Z [kN] |Yy [kNm] | Opis\"\n"
                          "choose TFormListy.ListBox1 0\n"
                          "expect TFormListy.ListBox1 \" 1 0,0    -36,0  0,0        Ciężar własny  \"\n"
                          "choose TFormListy.ListBox1 1\n"
                          "expect TFormListy.ListBox1 \" 2 10,0   -5,0   4,0        Wiatr          \"\n"
                          "click TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// "Format" of the open list: 3 decimals chosen in the number-format dialog
// build the rows again. Each number column is as wide as its heading or its
// widest value and one blank: X 7 ("X [kN] "), Z 8 (" -36,000"), Yy 9
// ("Yy [kNm] "); the task keeps the choice.
TEST_F(SumySil, FormatRebuildsTheSumsWithTheChosenDecimals) {
  const std::string l = "TFormListy.ListBox1";
  ASSERT_EQ(UruchomEdytor("click TFormDane.ListaSumSil\n"
                          "click TFormListy.SpeedButtonFormat\n"
                          "choose TFormFormat.ComboBoxMiejsc 3\n"
                          "click TFormFormat.ButtonOK\n"
                          "expect TFormListy.HeaderControlLista \"|X [kN] |Z [kN] |Yy [kNm] | Opis\"\n"
                          "choose " + l + " 0\n"
                          "expect " + l + " \" 1 0,0    -36,000 0,0        Ciężar własny  \"\n"
                          "choose " + l + " 1\n"
                          "expect " + l + " \" 2 10,000 -5,000  4,000      Wiatr          \"\n"
                          "click TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().MiejscaListy, 3);
}

// Without moments of their own the point forces' moments about the axes
// may be added ("Momenty"): the force at node 2 (0, 0, 3) gives
// Yy = z·X − x·Z = 3·10 − 0·(−5) = 30 kNm, noted under the list. The
// button toggles back. With a force that has a moment the button is not
// offered (the case above: the click fails).
TEST_F(SumySil, MomentsOfThePointForcesAboutTheAxes) {
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  sku[0].M[1] = 0;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor("click TFormDane.ListaSumSil\n"
                          "click TFormListy.SpeedButtonMom\n"
                          "choose TFormListy.ListBox1 1\n"
                          "expect TFormListy.ListBox1 \" 2 10,0   -5,0   30,0       Wiatr          \"\n"
                          "choose TFormListy.ListBox1 2\n"
                          "expect TFormListy.ListBox1 ================\n"
                          "choose TFormListy.ListBox1 3\n"
                          "expect TFormListy.ListBox1 Momenty sił skupionych względem XYZ\n"
                          "click TFormListy.SpeedButtonMom\n"
                          "choose TFormListy.ListBox1 1\n"
                          "expect TFormListy.ListBox1 \" 2 10,0   -5,0   0,0        Wiatr          \"\n"
                          "click TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  sku[0].M[1] = 4;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  ASSERT_NE(UruchomEdytor("click TFormDane.ListaSumSil\nclick TFormListy.SpeedButtonMom\n"), 0);
  EXPECT_NE(wynikEdytora_.Bledy.find("SpeedButtonMom"), std::string::npos) << wynikEdytora_.Bledy;
}

// A force given in a node system is turned before its moment is taken:
// the system of node 2 turned 90° about Y has x′ = (0, 0, −1) and
// z′ = (1, 0, 0), so the local X = 10, Z = −5 acts globally as X = −5,
// Z = −10, and at (0, 0, 3) its moment is Yy = z·X − x·Z = 3·(−5) = −15 kNm
// (the local components taken as global would give 30).
TEST_F(SumySil, MomentsTakeTheForceTurnedByItsNodeSystem) {
  ASSERT_NO_FATAL_FAILURE(BezMomentu());
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = RodzajUkladuWezla::Katy;
  u.KatY = 90;
  ASSERT_EQ(E().Pliki().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor("click TFormDane.ListaSumSil\n"
                          "click TFormListy.SpeedButtonMom\n"
                          "choose TFormListy.ListBox1 1\n"
                          "expect TFormListy.ListBox1 \" 2 -5,0   -10,0  -15,0      Wiatr          \"\n"
                          "click TFormListy.SpeedButtonMom\n"
                          "click TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// A force at a node the shown part leaves out adds neither its force nor
// its moment: with only the bars that do not meet node 2 shown, case 2
// sums to nothing, moments added or not.
TEST_F(SumySil, AForceAtAHiddenNodeAddsNoMoment) {
  ASSERT_NO_FATAL_FAILURE(BezMomentu());
  auto f = OtworzRame(false);
  E().WidocznePrety.assign(E().ElementyPretowe.size(), 0);
  E().WidoczneWezly.assign(E().WspolrzedneWezlow.size(), 0);
  int pokazane = 0;
  for (std::size_t n = 0; n < E().ElementyPretowe.size(); ++n) {
    const TPret& p = E().ElementyPretowe[n];
    if (p.Wezel1 == 2 || p.Wezel2 == 2) continue;
    E().WidocznePrety[n] = 1;
    E().WidoczneWezly[p.Wezel1 - 1] = E().WidoczneWezly[p.Wezel2 - 1] = 1;
    ++pokazane;
  }
  ASSERT_GT(pokazane, 0);
  for (bool momenty : {false, true}) {
    const auto wiersze = WierszeSumSil(E(), SkladoweSumSil(E().Naglowek().TypModelu), momenty);
    ASSERT_EQ(wiersze.size(), 2u);
    EXPECT_EQ(wiersze[1][1], "0,0") << momenty;
    EXPECT_EQ(wiersze[1][3], "0,0") << momenty;
  }
}

// The self weight of a tapered beam is that of its mean area: the beam of
// the mass summary's test, 100 mm wide and 300 to 900 mm deep over its
// 6 m, weighs 6·0,06·25 = 9 kN, the columns 6·0,12·25 = 18 kN: Z = −27 kN
// (the plain area 0,03 m² would give −22,5 kN).
TEST_F(SumySil, TaperedBeamWeighsByItsMeanArea) {
  ASSERT_NO_FATAL_FAILURE(BelkaDrugiegoPrzekroju(300, 100, true));
  auto f = OtworzRame(false);
  auto wiersze = WierszeSumSil(E(), SkladoweSumSil(E().Naglowek().TypModelu));
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0][2], "-27");
}

// A case open in the window is summed from its loads in memory, and stays
// open with them: a force typed into case 2 and not yet saved counts, and
// the other case is read from its files.
TEST_F(SumySil, TheOpenCaseKeepsItsLoads) {
  auto f = OtworzRame(false);
  ASSERT_TRUE(OtworzSchematWOknie(*f, E(), 2, TrybSchematu::Edycja));
  E().Obciazenia.SilySkupione[0].P[0] = 12;
  const auto wiersze = WierszeSumSil(E(), SkladoweSumSil(E().Naglowek().TypModelu));
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0][2], "-36");
  EXPECT_EQ(wiersze[1][1], "12");
  EXPECT_EQ(E().AktualnySchemat, 2);
  ASSERT_EQ(E().Obciazenia.SilySkupione.size(), 1u);
  EXPECT_EQ(E().Obciazenia.SilySkupione[0].P[0], 12);
  EXPECT_EQ(E().BiezacySchemat.Nazwa.Tekst(), "Wiatr");
}

// "Momenty" is the caller's button in the list window: it takes a place
// of its own in the button rows, never over "Zapisz" beside it, and keeps
// it when "Format" fills the list again; both stay inside the window.
TEST_F(SumySil, MomentsButtonHasItsOwnPlaceBesideSave) {
  ASSERT_NO_FATAL_FAILURE(BezMomentu());
  auto f = OtworzRame(false);
  const auto rozlaczne = [](const ui::Control& a, const ui::Control& b) {
    return a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() || a.Top() + a.Height() <= b.Top() ||
           b.Top() + b.Height() <= a.Top();
  };
  const auto wOknie = [](const ui::Form& d, const ui::Control& c) {
    return c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= d.ClientWidth() &&
           c.Top() + c.Height() <= d.ClientHeight();
  };
  int sprawdzone = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* format = dynamic_cast<TFormFormat*>(&d)) {
      format->ButtonOK.Click();
      return;
    }
    auto* lista = dynamic_cast<TFormListaKolumn*>(&d);
    ASSERT_NE(lista, nullptr) << d.Name();
    auto* momenty = dynamic_cast<ui::Control*>(d.FindNamed("SpeedButtonMom"));
    ASSERT_NE(momenty, nullptr);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(momenty->Visible());
      ASSERT_TRUE(lista->SpeedButtonZapisz.Visible());
      EXPECT_TRUE(rozlaczne(*momenty, lista->SpeedButtonZapisz)) << i;
      EXPECT_TRUE(rozlaczne(*momenty, lista->CheckBoxNumery)) << i;
      EXPECT_TRUE(wOknie(d, *momenty)) << i;
      EXPECT_TRUE(wOknie(d, lista->SpeedButtonZapisz)) << i;
      ++sprawdzone;
      if (i == 0) lista->SpeedButtonFormat.Click();
    }
    lista->ButtonOK.Click();
  };
  f->SumySil->ListaSumSil.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(sprawdzone, 2);
}

}  // namespace
}  // namespace qd6::edytor::test
