// The additional steel of overloaded wall zones: the zone dialog driven as
// a user drives it (steel and diameter chosen, the own steel's strength
// typed or cancelled, OK), then the picked zone's label lines by the
// stresses of the wall, worked by hand.
#include <gtest/gtest.h>

#include "common/rejestr.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_strefy.h"
#include "results/dialogi/odchylka.h"
#include "results/rysunki/odczyty_stref.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class StrefyTarczy : public ZadanieZelbetowe {
 protected:
  // One wall element 0.2 m thick under σx, σy (kN/m²), designed with the
  // B25 set (fcd = 13,33 MPa, B500SP fyd = 420 MPa, 12 mm bars).
  void Tarcza(double sx, double sy) {
    Sily s;
    s.sx = sx;
    s.sy = sy;
    Punkt(8, 0.2, s);
    Zestawy({ZestawB25(1)});
    ZbrojTarcze(Stan());
  }
  int Dialog(const std::function<void(TFormDaneStrefy&)>& akcja) {
    akcje["TFormDaneStrefy"] = [&](ui::Form& f) { akcja(static_cast<TFormDaneStrefy&>(f)); };
    return PokazDaneStrefy(Stan()) ? ui::mrOk : ui::mrAbort;
  }
  static std::vector<std::string> Pozycje(const ui::ComboBox& c) {
    std::vector<std::string> t;
    for (int i = 0; i < c.Items().Count(); ++i) t.push_back(c.Items()[i]);
    return t;
  }
};

TEST_F(StrefyTarczy, DialogProponujeStalZestawuIZapisujeWybor) {
  Tarcza(0, -20000);
  const TDaneStrefy& d = Stan().ZelbetPlyt.DaneStrefy;
  int odchylki = 0;
  akcje["TFormOdchylka"] = [&odchylki](ui::Form& f) {
    auto& o = static_cast<TFormOdchylka&>(f);
    EXPECT_EQ(o.Caption(), "Wytrz.obliczeniowa");
    // The first time: cancelled, then 300 MPa typed.
    if (odchylki++ == 0) {
      EXPECT_EQ(o.EditOdchylka.Text(), "210 MPa");
      o.SpeedButtonAnuluj.Click();
    } else {
      o.EditOdchylka.SetText("300 MPa");
      o.ButtonOK.Click();
    }
  };
  const int wynik = Dialog([&](TFormDaneStrefy& f) {
    EXPECT_EQ(f.Caption(), "Dozbrojenie strefy przeciążonej");
    // First use: layer side(−) X of the set, B500SP with 12 mm bars.
    EXPECT_EQ(f.ComboBoxStal.Text(), "B500SP");
    EXPECT_EQ(f.ComboBoxFi.Text(), "12 mm");
    EXPECT_EQ(f.ComboBoxStal.Items().Count(), 21);
    EXPECT_TRUE(f.RadioButtonPola.Checked());
    EXPECT_FALSE(f.SpeedButtonUsun.Visible()) << "no zone labels yet";
    // The diameter lists of the grades stop at 32 mm.
    Wybierz(f.ComboBoxStal, "Drut");
    EXPECT_EQ(Pozycje(f.ComboBoxFi), (std::vector<std::string>{"3 mm"}));
    Wybierz(f.ComboBoxStal, "St0S-b");
    EXPECT_EQ(f.ComboBoxFi.Items().Count(), 12);
    EXPECT_EQ(f.ComboBoxFi.Items()[0], "5,5 mm");
    EXPECT_EQ(f.ComboBoxFi.Items()[11], "32 mm");
    Wybierz(f.ComboBoxStal, "35G2Y");
    EXPECT_EQ(f.ComboBoxFi.Items().Count(), 9);
    EXPECT_EQ(f.ComboBoxFi.Items()[8], "25 mm");
    // The own steel asks its strength; a cancel goes back to 35G2Y's
    // place before the dialog opened (the set's B500SP).
    Wybierz(f.ComboBoxStal, "Inna");
    EXPECT_EQ(odchylki, 1);
    EXPECT_EQ(f.ComboBoxStal.Text(), "B500SP");
    Wybierz(f.ComboBoxStal, "Inna");
    EXPECT_EQ(odchylki, 2);
    EXPECT_EQ(f.ComboBoxStal.Text(), "Inna");
    EXPECT_EQ(f.ComboBoxFi.Items().Count(), 13);
    Wybierz(f.ComboBoxFi, "16 mm");
    f.RadioButtonLiczby.Click();
    f.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_EQ(d.Stal, 21);
  EXPECT_DOUBLE_EQ(d.Fyd, 300);
  EXPECT_DOUBLE_EQ(d.Srednica, 16);
  EXPECT_EQ(d.Pola, 0);
  // "Anuluj" keeps what OK stored.
  EXPECT_EQ(Dialog([](TFormDaneStrefy& f) {
              EXPECT_EQ(f.ComboBoxStal.Text(), "Inna");
              EXPECT_EQ(f.ComboBoxFi.Text(), "16 mm");
              EXPECT_TRUE(f.RadioButtonLiczby.Checked());
              Wybierz(f.ComboBoxStal, "RB400");
              f.SpeedButtonAnuluj.Click();
            }),
            ui::mrAbort);
  EXPECT_EQ(d.Stal, 21);
}

// Under EN the list holds the EN grades and each offers its own bars: 35G2Y
// 6 to 16 mm (not the 3 mm wire of the PN-B row at its place), RB500 6 to
// 32 mm; OK stores RB500's fyd = 500 / 1,15 = 434,8, to a whole 435 MPa.
// The dialog takes the windows' colour of the settings.
TEST_F(StrefyTarczy, StalEnZWlasnymiSrednicami) {
  Tarcza(0, -20000);
  // The settings colour of the windows: Red 12, Green missing (250), Blue
  // 200 as $02BBGGRR.
  const std::string vuroda = std::string(KluczBazowy) + "\\VURODA";
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Kolor", "2"));
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Red", "12"));
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Blue", "200"));
  Stan().NaglowekZadania.KodBetonu = 1;
  Stan().ZelbetPlyt.AktualneDaneZelb.Stal[0] = 6;
  const TDaneStrefy& d = Stan().ZelbetPlyt.DaneStrefy;
  EXPECT_EQ(Dialog([&](TFormDaneStrefy& f) {
              EXPECT_EQ(f.GetColor(), static_cast<ui::Color>(0x02C8FA0C));
              EXPECT_EQ(f.ComboBoxStal.Items().Count(), 10);
              EXPECT_EQ(f.ComboBoxStal.Text(), "RB500");
              Wybierz(f.ComboBoxStal, "35G2Y");
              EXPECT_EQ(Pozycje(f.ComboBoxFi),
                        (std::vector<std::string>{"6 mm", "8 mm", "10 mm", "12 mm", "14 mm", "16 mm"}));
              Wybierz(f.ComboBoxStal, "RB500");
              ASSERT_EQ(f.ComboBoxFi.Items().Count(), 9);
              EXPECT_EQ(f.ComboBoxFi.Items()[8], "32 mm");
              Wybierz(f.ComboBoxFi, "20 mm");
              f.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_EQ(d.Stal, 6);
  EXPECT_DOUBLE_EQ(d.Fyd, 435);
  EXPECT_DOUBLE_EQ(d.Srednica, 20);
}

// σy = −20 MPa on 0.2 m of B25 (fcd = 13,333) with B500SP (fyd = 420):
//   Ay = (20 − 0.85·13,333)·0.2/420·10⁶ = 4126,98 mm²/m, above
//   0.15·20·0.2/420·10⁶ = 1428,6 and 0.3 %·0.2·10⁶ = 600, below 4 % = 8000;
//   12 mm bars: 4126,98 / 113,10 = 36,49 → 37.
// σy = −40 MPa: (40 − 11,333)·476,19 = 13651 > 8000, "Zmień beton".
// σx = +5 MPa pulls: no X line.
TEST_F(StrefyTarczy, EtykietaStrefyPoleLubLiczbaWkladek) {
  struct Przypadek {
    double sy;
    std::uint8_t pola;
    std::vector<std::string> linie;
  };
  const Przypadek przypadki[] = {
      {-20000, 1, {"B500SP", "Ay=4127mm2/m"}},
      {-20000, 0, {"B500SP", "Y=37#12/m"}},
      {-40000, 1, {"B500SP", "Zmień beton"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sy);
    Tarcza(5000, p.sy);
    auto& s = Stan().ZelbetPlyt;
    ASSERT_EQ(s.ZbrojenieWPunktach.size(), 1u);
    ASSERT_LT(s.ZbrojenieWPunktach[0].Pola[1], 0) << "the wall design marks Y overloaded";
    s.DaneStrefy = TDaneStrefy{18, 420, 12, p.pola};
    Stan().Rysunek.MiejscaOdczytu.clear();
    EXPECT_TRUE(DodajOdczytyStref(Stan(), {1}));
    EXPECT_EQ(LinieOdczytuStrefy(Stan(), 1), p.linie);
  }
}

// A zone of RB500 (fyd = 420 MPa) chosen in the dialog for a wall whose
// set carries RB400 (fyd = 350 MPa): the zone's bars carry the excess, so
// σy = −20 MPa on 0.2 m of B25 gives
//   Ay = (20 − 0.85·13,333)·0.2/420·10⁶ = 4126,98 mm²/m (12 mm: 36,49 → 37),
// not the 4952 mm²/m the set's 350 MPa would give.
TEST_F(StrefyTarczy, PoleStrefyZeStaliStrefy) {
  Sily sily;
  sily.sy = -20000;
  Punkt(8, 0.2, sily);
  TZbrojenieObszaru z = ZestawB25(1);
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = 13;
    z.NazwaStali[k].Ustaw("400");
    z.Fyd[k] = 350;
  }
  Zestawy({z});
  ZbrojTarcze(Stan());
  ASSERT_EQ(Stan().ZelbetPlyt.ZbrojenieWPunktach.size(), 1u);
  ASSERT_LT(Stan().ZelbetPlyt.ZbrojenieWPunktach[0].Pola[1], 0) << "the wall design marks Y overloaded";
  const struct {
    bool pola;
    std::vector<std::string> linie;
  } przypadki[] = {{true, {"RB500", "Ay=4127mm2/m"}}, {false, {"RB500", "Y=37#12/m"}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pola);
    ASSERT_EQ(Dialog([&](TFormDaneStrefy& f) {
                Wybierz(f.ComboBoxStal, "RB500");
                Wybierz(f.ComboBoxFi, "12 mm");
                (p.pola ? f.RadioButtonPola : f.RadioButtonLiczby).Click();
                f.ButtonOK.Click();
              }),
              ui::mrOk);
    EXPECT_DOUBLE_EQ(Stan().ZelbetPlyt.DaneStrefy.Fyd, 420);
    Stan().Rysunek.MiejscaOdczytu.clear();
    ASSERT_TRUE(DodajOdczytyStref(Stan(), {1}));
    EXPECT_EQ(LinieOdczytuStrefy(Stan(), 1), p.linie);
  }
}

// An element that is not overloaded is no zone; "Usuń" of the dialog
// takes the zone labels away.
TEST_F(StrefyTarczy, TylkoPrzeciazoneIUsun) {
  Tarcza(0, -1000);
  ASSERT_GE(Stan().ZelbetPlyt.ZbrojenieWPunktach[0].Pola[1], 0);
  EXPECT_FALSE(DodajOdczytyStref(Stan(), {1}));
  Tarcza(0, -20000);
  ASSERT_TRUE(DodajOdczytyStref(Stan(), {1}));
  Dialog([](TFormDaneStrefy& f) {
    EXPECT_TRUE(f.SpeedButtonUsun.Visible());
    f.SpeedButtonUsun.Click();
    EXPECT_FALSE(f.SpeedButtonUsun.Visible());
    f.SpeedButtonAnuluj.Click();
  });
  for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) EXPECT_NE(m.Rodzaj, kOdczytStrefy);
}

}  // namespace
}  // namespace qd6::wyniki::testy
