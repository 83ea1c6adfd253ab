// "Pożarowe" of a beam and of a column in a plate, driven as a user drives
// them: a class chosen, the support or the heated side, OK; the axis
// distance, the least number of bars and the classes read back from the
// fire record and the place. The expected values are those of the fire
// tables of EN 1992-1-2 for simply supported beams (5.5), continuous beams
// (5.6) and columns heated from all sides at the highest load level or from
// one side (5.2a).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_tablice.h"
#include "results/tests/zadanie_testowe.h"
#include "results/wyniki.h"

namespace qd6::wyniki::testy {
namespace {

class PozarBelkiSlupa : public ZadanieWynikow {
 protected:
  void SetUp() override {
    ZadanieWynikow::SetUp();
    Stan().Sufler.FolderProgramu = folder_.string();
    std::ofstream(folder_ / "PPoz3.rtf") << "Warunki";
  }
  TWarunkiPPoz ppoz_{};
  TZbrojenieBelki miejsce_{};
};

// Beams by width (cm), class (1 R 30 … 6 R 240) and support: the row of the
// widest listed width not above the beam's (EN 1992-1-2 tables 5.5 and 5.6). A continuous beam takes its
// table only when "Tak" confirms its conditions. Below the least width the
// message names it, the class is dropped and the dialog stays open.
TEST_F(PozarBelkiSlupa, BeamTakesTheAxisDistanceOfItsWidthsRow) {
  struct Przypadek {
    const char* nazwa;
    double b;
    int klasa;
    bool ciagla, potwierdzone;
    int a;             // 0: refused
    const char* bmin;  // the message's second line when refused
  };
  const Przypadek przypadki[] = {
      {"R60 swobodnie 0,25", 25, 2, false, false, 30, ""},
      {"R60 swobodnie 0,12", 12, 2, false, false, 40, ""},
      {"R60 swobodnie 0,11", 11, 2, false, false, 0, "Bmin = 0,12 m"},
      {"R60 ciagla 0,25", 25, 2, true, true, 12, ""},
      {"R60 ciagla niepotwierdzona 0,25", 25, 2, true, false, 30, ""},
      {"R30 swobodnie 0,08", 8, 1, false, false, 25, ""},
      {"R180 ciagla 0,60", 60, 5, true, true, 40, ""},
      {"R90 ciagla 0,14", 14, 3, true, true, 0, "Bmin = 0,15 m"},
      {"R90 swobodnie 0,14", 14, 3, false, false, 0, "Bmin = 0,15 m"},
      {"R90 swobodnie 0,17", 17, 3, false, false, 55, ""},
      {"R90 swobodnie 0,25", 25, 3, false, false, 45, ""},
      {"R240 swobodnie 0,40", 40, 6, false, false, 80, ""},
      {"R240 swobodnie 0,50", 50, 6, false, false, 75, ""},
      {"R120 swobodnie 0,19", 19, 4, false, false, 0, "Bmin = 0,2 m"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ppoz_ = TWarunkiPPoz{};
    miejsce_ = TZbrojenieBelki{};
    miejsce_.B = p.b;
    wiadomosci.clear();
    std::string podpis;
    bool otwarty = false;
    akcje["TFormPPozHelp"] = [&p](ui::Form& f) { f.SetModalResult(p.potwierdzone ? ui::mrOk : ui::mrAbort); };
    akcje["TFormPpozBelka"] = [&](ui::Form& f) {
      auto& d = static_cast<TFormPpozBelka&>(f);
      podpis = d.GroupBoxBelka.Caption();
      EXPECT_TRUE(d.RadioButtonR[0].Checked());
      EXPECT_TRUE(d.RadioButtonSwobodnie.Checked());
      d.RadioButtonR[p.klasa - 1].Click();
      if (p.ciagla) d.RadioButtonCiagla.Click();
      d.ButtonOK.Click();
      otwarty = d.GetModalResult() == 0;
      if (otwarty) d.SpeedButtonAnuluj.Click();
    };
    const bool ok = PokazPpozBelki(Stan(), ppoz_, miejsce_);
    char b[16];
    std::snprintf(b, sizeof b, "%g", p.b);
    EXPECT_EQ(podpis, std::string(" Belka szer.") + b + " cm ");
    if (p.a == 0) {
      EXPECT_TRUE(otwarty);
      EXPECT_FALSE(ok);
      ASSERT_EQ(wiadomosci.size(), 1u);
      EXPECT_EQ(wiadomosci[0].tekst, "Za mała szerokość belki");
      EXPECT_EQ(wiadomosci[0].linia2, p.bmin);
      EXPECT_EQ(ppoz_.Klasa, 0);
      EXPECT_EQ(miejsce_.KlasaOgniowa, 0);
      continue;
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(wiadomosci.empty());
    EXPECT_EQ(ppoz_.OdlegloscOsi, p.a);
    EXPECT_EQ(ppoz_.Klasa, p.klasa);
    EXPECT_EQ(miejsce_.KlasaOgniowa, p.klasa);
    EXPECT_EQ(ppoz_.BelkaCiaglaSpelnia, p.ciagla && p.potwierdzone ? 1 : 0);
  }
}

// The place's class opens checked; "Anuluj" drops the fire record's class.
TEST_F(PozarBelkiSlupa, BeamOpensOnThePlacesClassAndCancelDropsIt) {
  miejsce_.B = 30;
  miejsce_.KlasaOgniowa = 4;
  ppoz_.Klasa = 4;
  bool r120 = false;
  akcje["TFormPpozBelka"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormPpozBelka&>(f);
    r120 = d.RadioButtonR[3].Checked();
    d.SpeedButtonAnuluj.Click();
  };
  EXPECT_FALSE(PokazPpozBelki(Stan(), ppoz_, miejsce_));
  EXPECT_TRUE(r120);
  EXPECT_EQ(ppoz_.Klasa, 0);
}

// Columns by their sides (cm; shape 0 round, 1 rectangle), the heated side
// and the class: d is the smaller side or the diameter. R 240 is offered
// only heated from one side. A refused column keeps OK disabled.
TEST_F(PozarBelkiSlupa, ColumnTakesAxisDistanceAndBarsOrIsRefused) {
  struct Przypadek {
    const char* nazwa;
    double b, h;
    std::uint8_t ksztalt;
    bool jedna;
    int klasa, a, prety;
    const char *tekst, *linia2;  // the refusal, "" none
  };
  const Przypadek przypadki[] = {
      {"30x40 R60", 30, 40, 1, false, 2, 46, 0, "", ""},
      {"40x40 R60", 40, 40, 1, false, 2, 40, 0, "", ""},
      {"fi45 R90", 45, 0, 0, false, 3, 40, 8, "", ""},
      {"fi40 R90", 40, 0, 0, false, 3, 53, 0, "", ""},
      {"45x50 R180", 45, 50, 1, false, 5, 70, 8, "", ""},
      {"40x40 R120 z jednej strony", 40, 40, 1, true, 4, 35, 8, "", ""},
      {"30x30 R240 z jednej strony", 30, 30, 1, true, 6, 70, 0, "", ""},
      {"16x40 R30 z jednej strony", 16, 40, 1, true, 1, 0, 0, "Bok musi być większy od 200 mm", "Wybierz Anuluj"},
      {"15x40 R30 z jednej strony", 15, 40, 1, true, 1, 0, 0, "Bok musi być większy od 155 mm", "Wybierz Anuluj"},
      {"fi30 R90", 30, 0, 0, false, 3, 0, 0, "Średnica musi być większa od 350 mm", ""},
      {"25x25 R240 z jednej strony", 25, 25, 1, true, 6, 0, 0, "Bok musi być większy od 295 mm", "Wybierz Anuluj"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ppoz_ = TWarunkiPPoz{};
    miejsce_ = TZbrojenieBelki{};
    miejsce_.B = p.b;
    miejsce_.H = p.h;
    miejsce_.Ksztalt = p.ksztalt;
    wiadomosci.clear();
    bool r240PrzedZaznaczeniem = true, okWlaczony = true;
    akcje["TFormPpozSlup"] = [&](ui::Form& f) {
      auto& d = static_cast<TFormPpozSlup&>(f);
      r240PrzedZaznaczeniem = d.RadioButtonR[5].Visible();
      if (p.jedna) d.CheckBoxJedna.Click();
      d.RadioButtonR[p.klasa - 1].Click();
      okWlaczony = d.ButtonOK.Enabled();
      d.ButtonOK.Click();
      if (d.GetModalResult() == 0) d.SpeedButtonAnuluj.Click();
    };
    // R 30 is checked at opening: a column too small for it is refused
    // already there. Ticking "Nagrzewanie z" checks the class again, so a
    // 160 mm side stays refused for R 30 (200 mm from all sides, and from
    // one side too) and OK stays disabled; the last message is the one of
    // the user's class.
    const bool ok = PokazPpozSlupa(Stan(), ppoz_, miejsce_);
    EXPECT_FALSE(r240PrzedZaznaczeniem);
    if (*p.tekst != 0) {
      EXPECT_FALSE(ok);
      EXPECT_FALSE(okWlaczony);
      ASSERT_FALSE(wiadomosci.empty());
      EXPECT_EQ(wiadomosci.back().naglowek, "UWAGA");
      EXPECT_EQ(wiadomosci.back().tekst, p.tekst);
      EXPECT_EQ(wiadomosci.back().linia2, p.linia2);
      EXPECT_EQ(ppoz_.Klasa, 0);
      EXPECT_EQ(miejsce_.KlasaOgniowa, 0);
      continue;
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(wiadomosci.empty());
    EXPECT_EQ(ppoz_.OdlegloscOsi, p.a);
    EXPECT_EQ(ppoz_.GestoscPM, p.prety);
    EXPECT_EQ(ppoz_.Klasa, p.klasa);
    EXPECT_EQ(miejsce_.KlasaOgniowa, p.klasa);
    EXPECT_EQ(miejsce_.PretyOgniowe, p.prety);
  }
}

// A place of class 6 opens heated from one side with R 240 shown and
// checked: a 30 × 30 column takes a = 70 mm at once.
TEST_F(PozarBelkiSlupa, ColumnOfClassSixOpensHeatedFromOneSide) {
  miejsce_.B = miejsce_.H = 30;
  miejsce_.Ksztalt = 1;
  miejsce_.KlasaOgniowa = 6;
  bool jedna = false, r240 = false;
  akcje["TFormPpozSlup"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormPpozSlup&>(f);
    jedna = d.CheckBoxJedna.Checked();
    r240 = d.RadioButtonR[5].Visible() && d.RadioButtonR[5].Checked();
    d.ButtonOK.Click();
  };
  EXPECT_TRUE(PokazPpozSlupa(Stan(), ppoz_, miejsce_));
  EXPECT_TRUE(jedna);
  EXPECT_TRUE(r240);
  EXPECT_EQ(ppoz_.OdlegloscOsi, 70);
  EXPECT_EQ(ppoz_.Klasa, 6);
}

// The bottom cover after the dialog: a = 46 mm with bars of 20 mm puts the
// bar axis 46 mm in with c = 46 − 10 = 36 mm; a smaller cover and nominal
// cover rise to it, a larger one stays; without a class the cover returns
// to the nominal one.
TEST_F(PozarBelkiSlupa, BottomCoverRisesToTheAxisDistanceLessHalfTheBar) {
  TZbrojenieBelki r{};
  r.OtulinaDolna = 30;
  r.CnomDol = 25;
  OtulinaPozarowa(r, 46, 20);
  EXPECT_EQ(r.OtulinaDolna, 36);
  EXPECT_EQ(r.CnomDol, 36);
  r.OtulinaDolna = 40;
  r.CnomDol = 30;
  OtulinaPozarowa(r, 46, 20);
  EXPECT_EQ(r.OtulinaDolna, 40);
  EXPECT_EQ(r.CnomDol, 36);
  OtulinaPozarowa(r, 0, 20);
  EXPECT_EQ(r.OtulinaDolna, 36);
}

}  // namespace
}  // namespace qd6::wyniki::testy
