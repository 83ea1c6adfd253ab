// "Własne zbrojenie w płycie" driven as a user drives it: keys typed into
// its fields, items chosen, buttons clicked; the offers it leaves, its
// messages and its .Zbr files read back. Areas by hand: a bar of d mm has
// π·d²/4 mm² (12 mm: 113.10, 10 mm: 78.54, 8 mm: 50.27, "10/12": 11.04 mm
// equivalent, 95.73).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class ZadawanieWlasnegoZbrojenia : public ZadanieZelbetowe {
 protected:
  // Two plate elements designed with the set's 12 mm bars, both picked,
  // the bottom X layer shown; the required areas then set to `wymagane`.
  void Plyta(std::array<float, 2> wymagane) {
    Sily s;
    s.mx = 30;
    Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s, s}});
    Zestawy({ZestawB25(1)});
    ZbrojPlyte(Stan());
    TStanZelbetuPlyt& z = Stan().ZelbetPlyt;
    z.Menu.PlytaDX = true;
    z.AktualneDaneZelb.Otulina[0] = 25;
    for (int e = 0; e < 2; ++e) z.ZbrojenieWPunktach[static_cast<std::size_t>(e)].Pola[0] = wymagane[static_cast<std::size_t>(e)];
    Stan().Rysunek.ZbiorWyboru = {1, 2};
  }
  int Dialog(const std::function<void(TFormZadajZelb&)>& akcja) {
    akcje["TFormZadajZelb"] = [&](ui::Form& f) { akcja(static_cast<TFormZadajZelb&>(f)); };
    return PokazZadajZelb(Stan());
  }
  static std::vector<std::string> Pola(const TFormZadajZelb& d) {
    return {d.EditPole.Text(), d.EditLiczba.Text(), d.EditRozstaw.Text()};
  }
  using V = std::vector<std::string>;
};

// The proposal: the largest required area of the pick, the smallest with
// "Zbrojenie min. (siatka)"; a pick needing nothing proposes two bars of
// the set's 12 mm: 226 mm²/m, 2 bars, 1000 / (226/113.1) = 500 mm.
TEST_F(ZadawanieWlasnegoZbrojenia, PropozycjaZPolWybranychElementow) {
  Plyta({300, 450});
  Dialog([](TFormZadajZelb& d) {
    EXPECT_EQ(Pola(d), (V{"450 mm2/m", "4 szt/m", "251 mm"}));
    EXPECT_EQ(d.ComboBoxFi.Text(), "12 mm");
    EXPECT_EQ(d.EditOtul.Text(), "25 mm");
    d.CheckBoxMin.Click();
    EXPECT_FALSE(d.CheckBoxMax.Checked());
    EXPECT_EQ(Pola(d), (V{"300 mm2/m", "3 szt/m", "377 mm"}));
    d.SpeedButtonAnuluj.Click();
  });
  Plyta({0, 0});
  Dialog([](TFormZadajZelb& d) {
    EXPECT_EQ(Pola(d), (V{"226 mm2/m", "2 szt/m", "500 mm"}));
    EXPECT_EQ(d.ComboBoxFi.Items().Count(), 27) << "the whole PN-B bar table for B500SP";
    d.SpeedButtonAnuluj.Click();
  });
  // 35G2Y (PN-B row 11) is rolled up to 25 mm: the list ends at "25".
  Stan().ZelbetPlyt.AktualneDaneZelb.Stal[0] = 11;
  Dialog([](TFormZadajZelb& d) {
    ASSERT_EQ(d.ComboBoxFi.Items().Count(), 20);
    EXPECT_EQ(d.ComboBoxFi.Items()[19], "25 mm");
    d.SpeedButtonAnuluj.Click();
  });
}

// The three fields with the "12" item, and a new diameter: 5 bars give
// 5·113.1 = 565 mm²/m at 200 mm; 565 typed gives trunc(4.996) + 1 = 5 bars;
// 50 typed is raised to 100; "10" in area mode keeps 565 with
// trunc(1.1·565/78.54) = 7 bars at 1000/(565/78.54) = 139 mm.
TEST_F(ZadawanieWlasnegoZbrojenia, PolaOfertyPrzeliczaneZSiebie) {
  Plyta({300, 450});
  Dialog([](TFormZadajZelb& d) {
    Wpisz(d.EditLiczba, "5");
    EXPECT_TRUE(d.RadioButtonLiczba.Checked());
    EXPECT_EQ(Pola(d), (V{"565 mm2/m", "5 szt/m", "200 mm"}));
    Wpisz(d.EditLiczba, "4");
    d.UpDownLiczba.UserClick(ui::btNext);
    EXPECT_EQ(Pola(d), (V{"565 mm2/m", "5 szt/m", "200 mm"}));
    Wpisz(d.EditPole, "565");
    EXPECT_TRUE(d.RadioButtonPole.Checked());
    EXPECT_EQ(Pola(d), (V{"565 mm2/m", "5 szt/m", "200 mm"}));
    Wpisz(d.EditPole, "50");
    EXPECT_EQ(d.EditPole.Text(), "100 mm2/m");
    Wpisz(d.EditPole, "565");
    Wybierz(d.ComboBoxFi, "10 mm");
    EXPECT_EQ(Pola(d), (V{"565 mm2/m", "7 szt/m", "139 mm"}));
    Wpisz(d.EditRozstaw, "600");
    d.UpDownRozstaw.UserClick(ui::btNext);
    EXPECT_EQ(d.EditRozstaw.Text(), "500 mm") << "the spacing arrows stop at 500 mm";
    d.SpeedButtonAnuluj.Click();
  });
}

// A list of three lines gives three offers in order: 565; 5·95.73 = 478.6;
// (1000/200)·50.27 = 251.3 mm²/m, each with the cover field's 30 mm. OK
// sets the flags of the assignment, and the own map of the layer, whose
// last bound 500 mm²/m lies below the 565 offered, gets 566 in .WZB. The
// load history of the crack check holds the 0.2 m thickness and the set's
// Fcm 28 and Ecm 30000 MPa (cleared before, so OK must write them).
TEST_F(ZadawanieWlasnegoZbrojenia, LinieListyDajaOferty) {
  Plyta({300, 450});
  Stan().WlasnaLegendaZbrojenia = {0, 250, 500};
  Stan().ZelbetPlyt.DaneHistoriiObciazen.clear();
  const int wynik = Dialog([](TFormZadajZelb& d) {
    Wpisz(d.EditPole, "565");
    d.SpeedButtonDodaj.Click();
    Wybierz(d.ComboBoxFi, "10/12 mm");
    Wpisz(d.EditLiczba, "5");
    d.SpeedButtonDodaj.Click();
    Wybierz(d.ComboBoxFi, "8 mm");
    Wpisz(d.EditRozstaw, "200");
    d.SpeedButtonDodaj.Click();
    ASSERT_EQ(d.ListBox1.Items().Count(), 3);
    EXPECT_EQ(d.ListBox1.Items()[0], "Pole=565 mm2/m#12 mm");
    EXPECT_EQ(d.ListBox1.Items()[1], "Liczba=5 szt/m#10/12 mm");
    EXPECT_EQ(d.ListBox1.Items()[2], "Rozstaw=200 mm#8 mm");
    Wpisz(d.EditOtul, "30");
    d.CheckBoxWieloPole.Click();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  const TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  ASSERT_EQ(s.OpcjeZbrojeniaZadanego.size(), 3u);
  const struct {
    double pole, srednica;
    const char* nazwa;
  } oczekiwane[3] = {{565, 12, "12"}, {5 * M_PI * 11.04 * 11.04 / 4, 11.04, "10/12"}, {5 * M_PI * 64 / 4, 8, "8"}};
  for (int i = 0; i < 3; ++i) {
    const TOpcjaZbrojenia& o = s.OpcjeZbrojeniaZadanego[static_cast<std::size_t>(i)];
    EXPECT_NEAR(o.Pole, oczekiwane[i].pole, 0.05) << i;
    EXPECT_DOUBLE_EQ(o.Srednica, oczekiwane[i].srednica) << i;
    EXPECT_EQ(o.Nazwa, oczekiwane[i].nazwa) << i;
    EXPECT_DOUBLE_EQ(o.Otulina, 30) << i;
  }
  EXPECT_NEAR(s.OpcjeZbrojeniaZadanego[1].Pole, 478.6, 0.05);
  EXPECT_NEAR(s.OpcjeZbrojeniaZadanego[2].Pole, 251.3, 0.05);
  EXPECT_TRUE(s.ZadajWWieluPolach);
  EXPECT_TRUE(s.ZachowajWiekszeZadane);
  EXPECT_FALSE(s.TylkoPolaZeZbrojeniemSGN);
  const std::vector<TWlasnaMapa> wzb = Czytaj<TWlasnaMapa>("WZB");
  ASSERT_EQ(wzb.size(), 3u);
  EXPECT_EQ(wzb[2].Warstwa, 1);
  EXPECT_DOUBLE_EQ(wzb[2].Granica, 566);
  ASSERT_EQ(s.DaneHistoriiObciazen.size(), 1u);
  EXPECT_NEAR(s.DaneHistoriiObciazen[0][0], 0.2, 1e-6);
  EXPECT_DOUBLE_EQ(s.DaneHistoriiObciazen[0][1], 28);
  EXPECT_DOUBLE_EQ(s.DaneHistoriiObciazen[0][2], 30000);
}

// A set saved as "gorne" and read back restores the lines and the cover;
// the file holds the count, the lines and the cover. A name with a full
// stop, a line of a diameter not in the table and an old line without "#"
// stop with their messages and leave the dialog open.
TEST_F(ZadawanieWlasnegoZbrojenia, ZestawyZapisaneIBledyLinii) {
  Plyta({300, 450});
  Dialog([](TFormZadajZelb& d) {
    Wpisz(d.EditLiczba, "5");
    d.SpeedButtonDodaj.Click();
    Wpisz(d.EditOtul, "35");
    d.ComboBoxZest.UserSetText("a.b");
    d.SpeedButtonZapisz.Click();
    d.ComboBoxZest.UserSetText("gorne");
    d.SpeedButtonZapisz.Click();
    d.ListBox1.UserSelect(0);
    d.SpeedButtonUsun.Click();
    EXPECT_EQ(d.ListBox1.Items().Count(), 0);
    Wpisz(d.EditOtul, "25");
    d.SpeedButtonCzytaj.Click();
    d.SpeedButtonAnuluj.Click();
  });
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zła nazwa pliku");
  EXPECT_EQ(wiadomosci[0].linia2, ".");
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((std::filesystem::path(Stan().Folder) / "gorne.Zbr").string(), linie));
  EXPECT_EQ(linie, (V{"1", "Liczba=5 szt/m#12 mm", "35 mm"}));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Stan().Folder) / "a.b.Zbr"));

  // Read back in a new dialog: the set's name is offered, its line and cover
  // return; then a line of 13 mm and an old line stop OK.
  wiadomosci.clear();
  ASSERT_TRUE(ZapiszPlikTekstowy((std::filesystem::path(Stan().Folder) / "zle.Zbr").string(),
                                 {"1", "Pole=300 mm2/m#13 mm", "25 mm"}));
  ASSERT_TRUE(ZapiszPlikTekstowy((std::filesystem::path(Stan().Folder) / "stare.Zbr").string(), {"1", "Pole=300", "25 mm"}));
  const int wynik = Dialog([](TFormZadajZelb& d) {
    EXPECT_TRUE(d.ComboBoxZest.Visible());
    d.ComboBoxZest.UserSetText("gorne");
    d.SpeedButtonCzytaj.Click();
    ASSERT_EQ(d.ListBox1.Items().Count(), 1);
    EXPECT_EQ(d.ListBox1.Items()[0], "Liczba=5 szt/m#12 mm");
    EXPECT_EQ(d.EditOtul.Text(), "35 mm");
    d.ComboBoxZest.UserSetText("zle");
    d.SpeedButtonCzytaj.Click();
    d.ButtonOK.Click();
    d.ComboBoxZest.UserSetText("stare");
    d.SpeedButtonCzytaj.Click();
    d.ButtonOK.Click();
    d.ComboBoxZest.UserSetText("brak");
    d.SpeedButtonCzytaj.Click();
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_NE(wynik, ui::mrOk);
  ASSERT_EQ(wiadomosci.size(), 3u);
  EXPECT_EQ(wiadomosci[0].tekst, "Niewłaściwa średnica");
  EXPECT_EQ(wiadomosci[0].linia2, "(#13)");
  EXPECT_EQ(wiadomosci[1].tekst, "Stara postać pliku");
  EXPECT_EQ(wiadomosci[2].tekst, "Nie ma opisu zestawu");
  EXPECT_EQ(wiadomosci[2].linia2, "(brak)");
  EXPECT_TRUE(Stan().ZelbetPlyt.OpcjeZbrojeniaZadanego.empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
