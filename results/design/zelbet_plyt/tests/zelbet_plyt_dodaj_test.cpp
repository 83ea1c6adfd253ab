// "Dozbrajanie" driven as a user drives it: two plate elements over a
// 200 mm²/m mesh of the bottom X layer, needing 150 and 450 mm²/m; keys
// typed, items chosen, arrows clicked; the offer it leaves and its
// messages. By hand: a bar of d mm has π·d²/4 mm² (12 mm: 113.10, 8 mm:
// 50.27, "25/32" of 28.7 mm: 646.92); the largest need over the mesh is
// 450 − 200 = 250 mm²/m.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_dodaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class Dozbrajanie : public ZadanieZelbetowe {
 protected:
  void SetUp() override {
    ZadanieZelbetowe::SetUp();
    Sily s;
    s.mx = 30;
    Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s, s}});
    Zestawy({ZestawB25(1)});
    ZbrojPlyte(Stan());
    TStanZelbetuPlyt& z = Stan().ZelbetPlyt;
    z.Menu.PlytaDX = true;
    z.Menu.LiczbyWkladek = true;
    z.MinimaSiatki = {200, 0, 0, 0};
    z.ZbrojenieWPunktach[0].Pola[0] = 150;
    z.ZbrojenieWPunktach[1].Pola[0] = 450;
    Stan().Rysunek.ZbiorWyboru = {1, 2};
  }
  int Dialog(const std::function<void(TFormDodajZelb&)>& akcja) {
    akcje["TFormDodajZelb"] = [&](ui::Form& f) { akcja(static_cast<TFormDodajZelb&>(f)); };
    return PokazDodajZelb(Stan());
  }
  static std::vector<std::string> Pola(const TFormDodajZelb& d) { return {d.EditLiczba.Text(), d.EditRozstaw.Text()}; }
  using V = std::vector<std::string>;
};

// The proposal for 250 mm²/m of the set's 12 mm bars: 250/113.1 = 2.2
// bars, raised to 3 by the count rule; 1000·113.1/250 = 452 mm. The count
// and spacing boxes convert each other; a chosen pair "25/32" proposes
// 1.1·250 / 646.92 → 1 bar at 1000·646.92/250 = 2588 mm and raises the
// cover to its least, max(20 for XC3, 28.7) = 28.7 mm, which the cover
// arrows do not go below (the decimal comma of the settings). OK at 200 mm: 1000/200·646.92 + 200 = 3434.6.
TEST_F(Dozbrajanie, PropozycjaPolaIOferta) {
  const int wynik = Dialog([](TFormDodajZelb& d) {
    EXPECT_EQ(Pola(d), (V{"3 szt/m", "452 mm"}));
    EXPECT_EQ(d.ComboBoxFi.Text(), "12 mm");
    EXPECT_EQ(d.ComboBoxFi.Items().Count(), 18) << "B500SP: entries 1 to 18";
    EXPECT_EQ(d.EditOtul.Text(), "25 mm");
    EXPECT_TRUE(d.RadioButtonLiczba.Checked());
    EXPECT_TRUE(d.CheckBoxAll.Checked());
    EXPECT_TRUE(d.EditOtul.Visible());
    EXPECT_FALSE(d.LabelEnter.Visible());
    const struct {
      ui::Edit* pole;
      const char* tekst;
      V po;
    } wpisy[] = {{&d.EditLiczba, "", {"2 szt/m", "500 mm"}},
                 {&d.EditLiczba, "0", {"2 szt/m", "500 mm"}},
                 {&d.EditLiczba, "6", {"6 szt/m", "167 mm"}},
                 {&d.EditRozstaw, "150", {"7 szt/m", "150 mm"}}};
    for (const auto& p : wpisy) {
      Wpisz(*p.pole, p.tekst);
      EXPECT_EQ(Pola(d), p.po) << p.tekst;
    }
    EXPECT_TRUE(d.RadioButtonRozstaw.Checked());
    Wpisz(d.EditRozstaw, "31");
    d.UpDownRozstaw.UserClick(ui::btPrev);
    d.UpDownRozstaw.UserClick(ui::btPrev);
    EXPECT_EQ(Pola(d), (V{"34 szt/m", "30 mm"})) << "the spacing stops at 30 mm";
    Wpisz(d.EditRozstaw, "499");
    d.UpDownRozstaw.UserClick(ui::btNext);
    d.UpDownRozstaw.UserClick(ui::btNext);
    EXPECT_EQ(Pola(d), (V{"3 szt/m", "500 mm"})) << "and at 500 mm";
    Wpisz(d.EditLiczba, "2");
    d.UpDownLiczba.UserClick(ui::btPrev);
    EXPECT_EQ(Pola(d), (V{"2 szt/m", "500 mm"})) << "no fewer than 2 bars";

    Wybierz(d.ComboBoxFi, "25/32 mm");
    EXPECT_EQ(Pola(d), (V{"1 szt/m", "2588 mm"}));
    EXPECT_EQ(d.EditOtul.Text(), "28,7 mm");
    d.UpDownOtul.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditOtul.Text(), "28,7 mm");
    d.UpDownOtul.UserClick(ui::btNext);
    EXPECT_EQ(d.EditOtul.Text(), "29,7 mm");
    Wpisz(d.EditRozstaw, "200");
    d.CheckBoxWieloPole.Click();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_TRUE(wiadomosci.empty());
  const TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  ASSERT_EQ(s.OpcjeZbrojeniaZadanego.size(), 1u);
  const TOpcjaZbrojenia& o = s.OpcjeZbrojeniaZadanego[0];
  EXPECT_NEAR(o.Pole, 3434.6, 0.05);
  EXPECT_DOUBLE_EQ(o.Srednica, 28.7);
  EXPECT_EQ(o.Nazwa, "25/32");
  EXPECT_NEAR(o.Otulina, 29.7, 1e-9);
  EXPECT_TRUE(s.ZadajWWieluPolach);
}

// A beam strip 40 cm wide counts 0.4·3 = 1.2 → 1 bar over the beam,
// hides the spacing and selects the count; 4 bars over the beam are
// 4/0.4 = 10 bars a metre: 10·113.10 + 200 = 1331.0 mm²/m.
TEST_F(Dozbrajanie, PasBelkiLiczyPretyNaSzerokosci) {
  Stan().ZelbetPlyt.SzerokoscBelki = 40;
  Stan().ZelbetPlyt.Menu.LiczbyWkladek = false;
  Stan().ZelbetPlyt.Menu.RozstawWkladek = true;
  const int wynik = Dialog([](TFormDodajZelb& d) {
    EXPECT_EQ(d.EditLiczba.Text(), "1 szt/m");
    EXPECT_TRUE(d.RadioButtonLiczba.Checked());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&d.LabelPlus2, &d.RadioButtonRozstaw,
                                                                          &d.EditRozstaw, &d.UpDownRozstaw})
      EXPECT_FALSE(c->Visible());
    Wpisz(d.EditLiczba, "4");
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  ASSERT_EQ(Stan().ZelbetPlyt.OpcjeZbrojeniaZadanego.size(), 1u);
  EXPECT_NEAR(Stan().ZelbetPlyt.OpcjeZbrojeniaZadanego[0].Pole, 1331.0, 0.05);
}

// The bottom layers of a foundation: 8 mm bars get at least 75 mm of
// cover, 40 mm on blinding concrete (no allowance, XC3 of C20/25 is not
// reduced); the top layer keeps the shown 25 mm above 20 for XC3.
TEST_F(Dozbrajanie, OtulinaFundamentu) {
  const struct {
    int podloze;
    bool gorne;
    const char* otulina;
  } przypadki[] = {{0, false, "75 mm"}, {1, false, "40 mm"}, {0, true, "25 mm"}};
  for (const auto& p : przypadki) {
    TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
    s.AktualneDaneZelb.Obiekt = 1;
    s.AktualneDaneZelb.Podloze = static_cast<std::uint8_t>(p.podloze);
    s.Menu.PlytaDX = !p.gorne;
    s.Menu.PlytaGX = p.gorne;
    Dialog([&p](TFormDodajZelb& d) {
      Wybierz(d.ComboBoxFi, "8 mm");
      EXPECT_EQ(d.EditOtul.Text(), p.otulina) << p.podloze << p.gorne;
      d.SpeedButtonAnuluj.Click();
    });
  }
}

// "Wybieraj wszystkie pola" unticked closes the dialog (result 3) and
// marks only the field needing more than the mesh (450 > 200, not 150);
// the next opening keeps it unticked, and ticking it marks both.
TEST_F(Dozbrajanie, WybierajWszystkiePola) {
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  int wynik = Dialog([](TFormDodajZelb& d) { d.CheckBoxAll.Click(); });
  EXPECT_EQ(wynik, ui::mrAbort);
  EXPECT_TRUE(s.TylkoPolaDoDozbrojenia);
  EXPECT_EQ(s.PolaZaznaczone, (std::vector<std::uint8_t>{0, 1}));
  EXPECT_TRUE(s.OpcjeZbrojeniaZadanego.empty());
  wynik = Dialog([](TFormDodajZelb& d) {
    EXPECT_FALSE(d.CheckBoxAll.Checked());
    d.CheckBoxAll.Click();
  });
  EXPECT_EQ(wynik, ui::mrAbort);
  EXPECT_FALSE(s.TylkoPolaDoDozbrojenia);
  EXPECT_EQ(s.PolaZaznaczone, (std::vector<std::uint8_t>{1, 1}));
}

// Bars the list does not offer (25 mm with 34GS, entries up to "16/20")
// leave no diameter chosen, and fields needing no more than the mesh
// propose no bars: OK says so and the dialog stays open.
TEST_F(Dozbrajanie, BrakSrednicyIBrakPola) {
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  s.AktualneDaneZelb.Stal[0] = 1;
  s.AktualneDaneZelb.Srednica[0] = 25;
  int wynik = Dialog([](TFormDodajZelb& d) {
    EXPECT_EQ(d.ComboBoxFi.Items().Count(), 12);
    EXPECT_EQ(d.ComboBoxFi.ItemIndex(), -1);
    d.ButtonOK.Click();
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(wynik, ui::mrAbort);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Źle przyjęta średnica wkładki");
  wiadomosci.clear();
  s.AktualneDaneZelb.Stal[0] = 18;
  s.AktualneDaneZelb.Srednica[0] = 12;
  s.ZbrojenieWPunktach[1].Pola[0] = 180;
  wynik = Dialog([](TFormDodajZelb& d) {
    EXPECT_EQ(d.EditLiczba.Text(), "0 szt/m");
    d.ButtonOK.Click();
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(wynik, ui::mrAbort);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Źle przyjęte pole zbrojenia");
  EXPECT_TRUE(s.OpcjeZbrojeniaZadanego.empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
