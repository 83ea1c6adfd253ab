// "Kalkulator wkładek" driven as a user drives it: the bars of one row of
// a beam, and the area, diameter, number and spacing of bars per metre with
// one of them held fixed. The expected numbers are worked by hand from the
// clear spacing max(20 mm, φ, aggregate + 5 mm) and p = π d² / 4.
#include <gtest/gtest.h>

#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class KalkulatorWkladek : public ZadanieZelbetowe {
 protected:
  TFormKalkulator& Otworz() {
    Punkt(9, 0.2, Sily{});
    CzytajOstatnieDaneZelb(Stan());
    PokazKalkulatorWkladek(Stan());
    TFormKalkulator* k = wyniki::KalkulatorWkladek(Stan());
    EXPECT_NE(k, nullptr);
    return *k;
  }
};

// The beam row: B = 0.4 m, side cover 20 mm, stirrups 6 mm, and by the
// bar and the aggregate the clear spacing s and the count
// n = trunc((1000 B − 2 c − 2 φs + s) / (φ + s)).
TEST_F(KalkulatorWkladek, WkladkiWRzedzieBelki) {
  TFormKalkulator& k = Otworz();
  EXPECT_TRUE(k.Visible());
  EXPECT_EQ(k.Caption(), "Kalkulator wkładek");
  EXPECT_EQ(k.EditB.Text(), "0,4 m");
  EXPECT_EQ(k.EditOt.Text(), "20 mm");
  EXPECT_EQ(k.ComboBoxFi.Items().Count(), 19) << "the plate diameters";
  EXPECT_EQ(k.ComboBoxFi.Text(), "8 mm");
  EXPECT_EQ(k.ComboBoxSts.Text(), "6 mm");
  struct Przypadek {
    const char *kruszywo, *fi;
    const char* liczba;
  };
  // s = max(20, 20, 21) = 21: trunc(369 / 41) = 9; s = 36.5 from 31.5 mm
  // aggregate: trunc(384.5 / 56.5) = 6; a 25 mm bar: s = 25,
  // trunc(373 / 50) = 7; "6/8" counts as 7.07 mm: s = 21,
  // trunc(369 / 28.07) = 13.
  const Przypadek P[] = {{"16 mm", "20 mm", " 9  "}, {"31,5 mm", "20 mm", " 6  "}, {"16 mm", "25 mm", " 7  "},
                         {"16 mm", "6/8 mm", " 13  "}};
  for (const Przypadek& p : P) {
    Wybierz(k.ComboBoxKr, p.kruszywo);
    Wybierz(k.ComboBoxFi, p.fi);
    EXPECT_EQ(k.Label15.Caption(), p.liczba) << p.kruszywo << " " << p.fi;
    EXPECT_TRUE(k.LabelLiczba.Visible());
  }
  // A width typed as 0 becomes 0.1 m.
  Wpisz(k.EditB, "0");
  EXPECT_EQ(k.EditB.Text(), "0,1 m");
  k.ButtonOK.Click();
  EXPECT_FALSE(k.Visible());
  // The second use shows the same window.
  PokazKalkulatorWkladek(Stan());
  EXPECT_EQ(wyniki::KalkulatorWkladek(Stan()), &k);
  EXPECT_TRUE(k.Visible());
  EXPECT_EQ(k.EditB.Text(), "0,1 m");
}

// The second page: an area of 500 mm² held while "10" is chosen
// (p = 78.54 mm²): e = 6.37, n = 6, s = 157 mm, and the 6 bars give
// 471 / 500 = 0.942 of it, on fuchsia.
TEST_F(KalkulatorWkladek, PoleStaleISrednicaZmieniona) {
  TFormKalkulator& k = Otworz();
  k.PageControl1.UserSelectPage(1);
  k.RadioButtonSr.Click();
  EXPECT_FALSE(k.ComboBoxSr.Enabled());
  EXPECT_EQ(k.EditPo.GetColor(), ui::clWindow);
  Wpisz(k.EditPo, "500");
  k.RadioButtonPo.Click();
  EXPECT_TRUE(k.EditPo.ReadOnly());
  EXPECT_EQ(k.EditPo.GetColor(), ui::clYellow);
  EXPECT_FALSE(k.UpDownPo.Visible());
  Wybierz(k.ComboBoxSr, "10 mm");
  EXPECT_EQ(k.EditLw.Text(), "6");
  EXPECT_EQ(k.EditRw.Text(), "157 mm");
  EXPECT_EQ(k.LabelDOK.Caption(), " 0,942 ");
  EXPECT_TRUE(k.LabelDOK.Visible());
  EXPECT_EQ(k.LabelDOK.GetColor(), ui::clFuchsia);
}

// The diameter held ("6/8", 7.07 mm): 10 bars give A = 10 π 7.07² / 4 =
// 392.6 mm² at 100 mm; a spacing of 125 mm gives 1000/125 = 8 bars and
// A = 8 · 39.26 = 314 mm². The number never goes below 2 by its arrow.
TEST_F(KalkulatorWkladek, SrednicaStalaLiczbaIRozstaw) {
  TFormKalkulator& k = Otworz();
  k.PageControl1.UserSelectPage(1);
  Wybierz(k.ComboBoxSr, "6/8 mm");
  k.RadioButtonSr.Click();
  Wpisz(k.EditLw, "10");
  EXPECT_EQ(k.EditPo.Text(), "393 mm^2");
  EXPECT_EQ(k.EditRw.Text(), "100 mm");
  EXPECT_FALSE(k.LabelDOK.Visible());
  Wpisz(k.EditRw, "125");
  EXPECT_EQ(k.EditLw.Text(), "8");
  EXPECT_EQ(k.EditPo.Text(), "314 mm^2");
  Wpisz(k.EditLw, "2");
  k.UpDownLw.UserClick(ui::btPrev);
  EXPECT_EQ(k.EditLw.Text(), "2");
}

// The number held (10 bars): an area of 1100 mm² takes the diameter whose
// 10 bars come closest, "12" (1131 mm²; "10/12" gives 957), spacing
// 1000 / (1100 / 113.1) = 103 mm.
TEST_F(KalkulatorWkladek, LiczbaStalaDobieraSrednice) {
  TFormKalkulator& k = Otworz();
  k.PageControl1.UserSelectPage(1);
  k.RadioButtonSr.Click();
  Wpisz(k.EditLw, "10");
  k.RadioButtonLw.Click();
  EXPECT_TRUE(k.EditLw.ReadOnly());
  EXPECT_TRUE(k.EditRw.ReadOnly());
  EXPECT_FALSE(k.UpDownRw.Visible());
  Wpisz(k.EditPo, "1100");
  EXPECT_EQ(k.ComboBoxSr.Text(), "12 mm");
  EXPECT_EQ(k.EditRw.Text(), "103 mm");
}

}  // namespace
}  // namespace qd6::wyniki::testy
