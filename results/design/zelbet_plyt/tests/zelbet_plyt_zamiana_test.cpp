// "Zamiana zadanego zbrojenia" driven as a user drives it: five plate
// elements with provided bottom X bars, ticked and chosen in its lists,
// typed into its "Inne" group; its messages and .ZBP read back. Bar areas
// by hand: π·d²/4 = 78.54 (10 mm), 113.10 (12 mm), 201.06 (16 mm).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zamiana.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class ZamianaZadanego : public ZadanieZelbetowe {
 protected:
  // Provided (area, diameter) of the elements: 565.5 and 566.2 mm²/m of
  // 12 mm are one entry (within 1 mm²/m), 567.0 another, both 5 bars
  // (565.5/113.10 = 5.0); 4 bars of 10 mm; 3 bars of 12 mm (339.3).
  void SetUp() override {
    ZadanieZelbetowe::SetUp();
    Sily s;
    s.mx = 30;
    Zadanie(9, 5, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s, s, s, s, s}});
    Zestawy({ZestawB25(1)});
    ZbrojPlyte(Stan());
    TStanZelbetuPlyt& z = Stan().ZelbetPlyt;
    z.Menu.PlytaDX = true;
    const float dane[5][2] = {{565.5f, 12}, {566.2f, 12}, {567.0f, 12}, {314.16f, 10}, {339.3f, 12}};
    for (std::size_t e = 0; e < 5; ++e) {
      z.ZbrojenieWPunktach[e].Zadane[0] = dane[e][0];
      z.ZbrojenieWPunktach[e].Srednice[0] = dane[e][1];
    }
  }
  int Dialog(const std::function<void(TFormZamianaZbr&)>& akcja) {
    akcje["TFormZamianaZbr"] = [&](ui::Form& f) { akcja(static_cast<TFormZamianaZbr&>(f)); };
    return PokazZamianaZbr(Stan());
  }
  static std::vector<std::string> Lista(const ui::ItemsControl& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.Items().Count(); ++i) r.push_back(l.Items()[i]);
    return r;
  }
  using V = std::vector<std::string>;
};

// The entries by area; OK warns until both lists have a choice. The two
// "5#12" entries ticked (5·113.10 = 565) become "4#10" (314, red below it)
// in elements 1 to 3; the 3 bars of 12 mm stay. .ZBP holds the change.
TEST_F(ZamianaZadanego, ZaznaczoneWpisyZamienioneWeWszystkichElementach) {
  const int wynik = Dialog([](TFormZamianaZbr& d) {
    EXPECT_EQ(Lista(d.CheckListBox), (V{"4#10", "3#12", "5#12", "5#12"}));
    EXPECT_EQ(Lista(d.ListBox), (V{"4#10", "3#12", "5#12", "5#12", "Inne"}));
    EXPECT_EQ(d.EditLiczba.Text(), "5 szt/m");
    EXPECT_EQ(d.ComboBoxFi.Text(), "12 mm");
    EXPECT_FALSE(d.EditLiczba.Enabled());
    d.ButtonOK.Click();
    d.ListBox.UserSelect(0);
    d.ButtonOK.Click();
    d.CheckListBox.UserToggle(2);
    d.CheckListBox.UserToggle(3);
    EXPECT_EQ(d.Label5.Caption(), "565mm2/m") << "5·113.10 of the ticked text";
    EXPECT_EQ(d.Label6.Caption(), "314mm2/m");
    EXPECT_EQ(d.Label6.GetFont().Color, ui::clRed);
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zaznacz zbrojenie w prawym oknie");
  EXPECT_EQ(wiadomosci[1].tekst, "Zaznacz zbrojenie w lewym oknie");
  const std::vector<TZbrojeniePlyty> zbp = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(zbp.size(), 5u);
  for (std::size_t e = 0; e < 3; ++e) {
    EXPECT_NEAR(zbp[e].Zadane[0], 4 * 78.54, 0.01) << e;
    EXPECT_FLOAT_EQ(zbp[e].Srednice[0], 10) << e;
  }
  EXPECT_FLOAT_EQ(zbp[3].Zadane[0], 314.16f);
  EXPECT_FLOAT_EQ(zbp[4].Zadane[0], 339.3f);
  EXPECT_FLOAT_EQ(zbp[4].Srednice[0], 12);
  EXPECT_TRUE(Stan().ZelbetPlyt.Menu.ZadaneZbr);
}

// "Inne": 1 bar typed gives 2 (never fewer), "16 mm" chosen: 2·201.06 =
// 402 mm²/m, not red above the ticked 3 bars of 12 mm (339); OK gives it
// to element 5 only. "Anuluj" changes nothing.
TEST_F(ZamianaZadanego, InneZbrojenieWpisane) {
  const std::vector<TZbrojeniePlyty> przed = Czytaj<TZbrojeniePlyty>("ZBP");
  int wynik = Dialog([](TFormZamianaZbr& d) {
    d.CheckListBox.UserToggle(0);
    d.ListBox.UserSelect(2);
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(wynik, ui::mrAbort);
  const std::vector<TZbrojeniePlyty> po = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t e = 0; e < po.size(); ++e) EXPECT_EQ(po[e].Zadane[0], przed[e].Zadane[0]) << "nothing written";
  EXPECT_FLOAT_EQ(Stan().ZelbetPlyt.ZbrojenieWPunktach[0].Zadane[0], 565.5f);
  wynik = Dialog([](TFormZamianaZbr& d) {
    d.CheckListBox.UserToggle(1);
    d.ListBox.UserSelect(4);
    EXPECT_TRUE(d.EditLiczba.Enabled());
    Wpisz(d.EditLiczba, "1");
    EXPECT_EQ(d.EditLiczba.Text(), "2 szt/m");
    d.UpDownLiczba.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditLiczba.Text(), "2 szt/m");
    Wybierz(d.ComboBoxFi, "16 mm");
    EXPECT_EQ(d.Label6.Caption(), "402mm2/m");
    EXPECT_NE(d.Label6.GetFont().Color, ui::clRed);
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  const std::vector<TZbrojeniePlyty> zbp = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(zbp.size(), 5u);
  EXPECT_NEAR(zbp[4].Zadane[0], 2 * 201.06, 0.01);
  EXPECT_FLOAT_EQ(zbp[4].Srednice[0], 16);
  for (std::size_t e = 0; e < 4; ++e) EXPECT_NE(zbp[e].Srednice[0], 16) << e;
}

}  // namespace
}  // namespace qd6::wyniki::testy
