// The EN design data of a shell and of a wall, entered through the results
// window (the square plate as a shell and a wall beam, each solved by the
// real Kalder6): "Wg PN-EN" on a task without design sets opens the cover
// dialog of the element kind first and, for the shell, then the EN data
// dialog, whose OK writes the set; the set is read back from .ZBO byte by
// byte. Covers worked by hand from EN 1992-1-1 table 4.4N (c_min,dur),
// c_min = max(10, bond term, c_min,dur + allowances), c_nom = c_min +
// Δc_dev; concrete and steel values from the code's formulas.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_wariantu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/zelbet/tests/zelbet_en_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/powierzchnie.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

using testy::Pojedyncza;
using testy::Rzeczywista;
using testy::WpiszZEnterem;
using testy::WybierzPozycje;


// The value dialogs "Naprężenia X" / "Naprężenia Y" of the stress pick
// answered in turn from `odpowiedzi`: the text typed and confirmed, or
// (false) the dialog cancelled; `przy` sees each dialog before its answer.
// The other dialogs go to the handler there was.
void OdpowiadajNaNaprezenia(std::vector<std::pair<std::string, bool>>& odpowiedzi,
                            const std::function<void(wyniki::TFormOdchylka&)>& przy) {
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&odpowiedzi, przy, dalej](ui::Form& f) {
    auto* o = dynamic_cast<wyniki::TFormOdchylka*>(&f);
    if (!o) return dalej(f);
    przy(*o);
    ASSERT_FALSE(odpowiedzi.empty());
    const auto [tekst, ok] = odpowiedzi.front();
    odpowiedzi.erase(odpowiedzi.begin());
    if (!ok) {
      o->SpeedButtonAnuluj.Click();
      return;
    }
    WpiszZEnterem(o->EditOdchylka, tekst);
    o->ButtonOK.Click();
  };
}


// The cover dialog of the shell: (+) side XC3 with a 5 mm safety element,
// (−) side XC1, 16 mm aggregate, slab geometry. C30/37 is not above the
// XC3 limit (C35/45), so S = 4 − 1 (slab) = S3: c_min,dur = 20 mm,
// c_min(+) = max(10, 16, 20 + 5) = 25, c_nom = 35 mm; C30/37 is above the
// XC1 limit (C30/37 counts from class 5 > 4): S2, c_min,dur = 10 mm,
// c_min(−) = max(10, 16, 10) = 16, c_nom = 26 mm. The membrane's c_min is
// the larger, 25 mm; its exposure the later class, XC3. A green upper side
// puts the (+) side's covers into dX, dY.
//
// The data dialog then: C30/37 with the Polish choice in the persistent
// situation, γc = 1.4: fcd = 30 / 1.4 = 21.43, and table 3.1's fctm 2.9,
// fctk 2.0, Ecm 33 GPa (quartzite); RB400 chosen for dX goes to all four
// layers, fyd = 400 / 1.15 = 348 MPa. The inner layers dY, gY lie on the
// bars of dX, gX and follow them. A 20 mm bar in gX (above its 26 mm cover
// less Δc_dev 10) asks 30 mm; 20 mm typed in gY is raised to its required
// 26 mm.
TEST_F(DaneZelbetuEN, PowlokaOtuleniaIDaneZapisaneWZbo) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Dialogi(
      [](wyniki::TFormOtulenia_O& o) {
        EXPECT_EQ(o.Caption(), "Otulenia dla powłoki (PN-EN 1992-1-1:2008)");
        EXPECT_EQ(o.LabelBet.Caption(), "C30/37");
        EXPECT_EQ(o.Gora.ComboBoxEks.Text(), "XC1") << "a new set starts dry";
        EXPECT_EQ(o.EditKontroOdch.Text(), "10 mm");
        EXPECT_TRUE(o.EditKontroOdch.ReadOnly());
        WybierzPozycje(o.Gora.ComboBoxEks, "XC3");
        EXPECT_EQ(o.Dol.ComboBoxEks.Text(), "XC3") << "the (+) class is carried to the (−) side";
        WybierzPozycje(o.Dol.ComboBoxEks, "XC1");
        WybierzPozycje(o.ComboBoxDKrusz, "16 mm");
        o.Gora.Dodatki.CheckBoxBezp.Click();
        WpiszZEnterem(o.Gora.Dodatki.EditBezp, "5");
        EXPECT_EQ(o.Gora.Dodatki.EditBezp.Text(), "5 mm");
        EXPECT_EQ(o.EditGora.Text(), "35 mm");
        EXPECT_EQ(o.EditDol.Text(), "26 mm");
        EXPECT_EQ(o.EditMin.Text(), "25 mm");
        ASSERT_TRUE(o.ComboBoxKolor.Visible()) << "the sides differ";
        WybierzPozycje(o.ComboBoxKolor, "Zielony");
        EXPECT_EQ(o.EditGora.Text(), "26 mm");
        EXPECT_EQ(o.EditDol.Text(), "35 mm");
        EXPECT_EQ(o.Dol.ComboBoxEks.GetColor(), ui::clYellow);
        o.ButtonOK.Click();
      },
      [](wyniki::TFormDaneZelbO_EN& d) {
        EXPECT_EQ(d.Caption(), "Dane do zbrojenia powłoki żelbetowej wg PN-EN 1992-1-1:2008");
        EXPECT_EQ(d.ComboBoxBet.Text(), "C30/37");
        EXPECT_EQ(d.EditCzas.Text(), "28 dni");
        EXPECT_EQ(d.ComboBoxCem.Text(), "klasa N");
        EXPECT_TRUE(d.RadioButtonTrwala.Checked());
        EXPECT_TRUE(d.RadioButtonObw.Checked()) << "two load cases: the envelope";
        EXPECT_EQ(d.ComboBoxObw.Text(), "Automat wg EN");
        EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 21,43");
        EXPECT_EQ(d.LabelFctm.Caption(), "fctm: 2,9") << "2,90 as the shown values drop a final zero";
        // C30/37 of table 3.1: fctk,0,05 2,0, Ecm 33 GPa.
        EXPECT_EQ(d.LabelFctk.Caption(), "fctk: 2");
        EXPECT_EQ(d.LabelEcm.Caption(), "Ecm:33000 MPa");
        EXPECT_EQ(d.ComboBoxKrusz.Text(), "Kwarcowe") << "the material's aggregate";
        EXPECT_EQ(d.EditGoraEks.Text(), "XC3");
        EXPECT_EQ(d.EditDolEks.Text(), "XC1");
        // The inner layers of each side lie on the outer 8 mm bars.
        EXPECT_EQ(d.EditDx.Text(), "35 mm");
        EXPECT_EQ(d.EditDy.Text(), "43 mm");
        EXPECT_EQ(d.EditGx.Text(), "26 mm");
        EXPECT_EQ(d.EditGy.Text(), "34 mm");
        EXPECT_EQ(d.ComboBoxStGy.Text(), "B500B");
        EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 435 MPa");
        EXPECT_EQ(d.ComboBoxFiDx.Text(), "8 mm") << "no bar stored: the second entry";
        WybierzPozycje(d.ComboBoxStDx, "RB400");
        for (ui::ComboBox* c : {&d.ComboBoxStDy, &d.ComboBoxStGx, &d.ComboBoxStGy}) EXPECT_EQ(c->Text(), "RB400");
        EXPECT_EQ(d.LabelSGy.Caption(), "fyd= 348 MPa");
        // γs = 1,0 in the accidental situation: fyd = fyk; back to 400 / 1,15.
        d.RadioButtonWyjatkowa.Click();
        EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 400 MPa");
        EXPECT_EQ(d.LabelSGy.Caption(), "fyd= 400 MPa");
        d.RadioButtonTrwala.Click();
        EXPECT_EQ(d.LabelSGy.Caption(), "fyd= 348 MPa");
        EXPECT_EQ(d.ComboBoxFiDx.Items().Count(), 9) << "6 … 32 mm";
        WybierzPozycje(d.ComboBoxFiDx, "12 mm");
        EXPECT_EQ(d.EditDx.Text(), "35 mm") << "12 mm is within 35 − 10";
        EXPECT_EQ(d.EditDy.Text(), "47 mm") << "dY moves onto the 12 mm bars";
        WybierzPozycje(d.ComboBoxFiGx, "20 mm");
        EXPECT_EQ(d.EditGx.Text(), "30 mm");
        EXPECT_EQ(d.EditGy.Text(), "50 mm");
        // Typed down into the gX bars: the minimum holds it at 26 mm.
        WpiszZEnterem(d.EditGy, "20");
        EXPECT_EQ(d.EditGy.Text(), "26 mm");
        WpiszZEnterem(d.EditPoleX, "400");
        EXPECT_TRUE(d.SpeedButtonPN.Visible());
        EXPECT_FALSE(d.LabelProj.Visible());
        d.ButtonOK.Click();
      });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarte["O"], 1);
  EXPECT_EQ(otwarte["D"], 1);
  EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1);

  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru)) << "one set of 632 bytes";
  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 8), "Dane: 1");
  EXPECT_EQ(b[61], 0) << "the envelope";
  EXPECT_EQ(b[62], 1) << "cement N";
  EXPECT_EQ(b[63], 5) << "C30/37";
  EXPECT_NEAR(Rzeczywista(b, 152), 30 / 1.4, 1e-9);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 184), 2.9);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 144), 33000);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 248), 30);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 216), 0.2);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 280), 400);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 288), 300);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 296), 150);
  EXPECT_FLOAT_EQ(Pojedyncza(b, 256), 1);
  EXPECT_FLOAT_EQ(Pojedyncza(b, 264), 2.9f) << "fctm taken for fct,eff";
  EXPECT_EQ(b[272], 28);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(b[312 + k], 3) << "RB400 in layer " << k;
    EXPECT_EQ(std::string(b.begin() + 316 + 4 * k, b.begin() + 320 + 4 * k), std::string("\x03" "400")) << k;
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 336 + 8 * k), 348) << k;
  }
  const double srednice[4] = {12, 8, 20, 8}, otuliny[4] = {35, 47, 30, 26}, wymagane[4] = {35, 35, 26, 26};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 432 + 8 * k), srednice[k]) << k;
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 464 + 8 * k), otuliny[k]) << k;
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 496 + 8 * k), wymagane[k]) << k;
  }
  EXPECT_EQ(b[528], 10) << "Δc_dev";
  EXPECT_EQ(b[576], 1) << "persistent";
  EXPECT_EQ(b[579], 2) << "16 mm";
  EXPECT_EQ(b[580], 1) << "Automat wg EN";
  EXPECT_EQ(b[582], 1) << "quartzite";
  EXPECT_EQ(b[604], 3);
  EXPECT_EQ(b[605], 1);
  EXPECT_EQ(b[606], 5);
  EXPECT_EQ(b[615], 1);
  EXPECT_EQ(b[618], 0) << "Korekta odchyłek not ticked";
  EXPECT_EQ(b[623], 3);
  EXPECT_EQ(b[624], 0) << "the Polish choice";
  EXPECT_EQ(b[629], 1) << "the upper side green";
  EXPECT_EQ(b[630], 0) << "Mcr considered";
}


// Fire conditions of a new shell set. The cover dialog's defaults: XC1 on
// both sides with the 4 mm aggregate of a new set; C30/37 is above the XC1
// limit: S2, 10 mm, so every required cover is max(10, 4, 10) + 10 = 20
// mm. REI 120 of a one-way slab asks the axis distance a = 40 mm (EN
// 1992-1-2 table 5.8): a 12 mm bar in dX needs 40 − 6 = 34 mm, the 8 mm bar
// of dY 40 − 4 = 36 mm and lies on the dX bars, 34 + 12 = 46 mm; the (+)
// side keeps 20 mm. Chosen again, the set
// now stored, the data dialog opens without the cover dialog and its OK
// asks "Obliczyć na nowo zbrojenie?": "Nie" leaves .ZBO as it was.
TEST_F(DaneZelbetuEN, PowlokaWarunkiPozarowe) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  pozar = [](wyniki::TFormPPoz& p) {
    p.RadioButtonR[3].Click();
    p.RadioButtonJednopolowe.Click();
    p.RadioButtonPodparcie[0].Click();
    WpiszZEnterem(p.EditDluzszy, "6");
    WpiszZEnterem(p.EditKrotszy, "4");
    p.ButtonOK.Click();
  };
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [this](wyniki::TFormDaneZelbO_EN& d) {
            EXPECT_EQ(d.CheckBoxPpoz.Caption(), "Zabezp. pożarowe");
            EXPECT_FALSE(d.SpeedButtonZmienPpoz.Visible());
            EXPECT_EQ(d.EditDx.Text(), "20 mm");
            WybierzPozycje(d.ComboBoxFiDx, "12 mm");
            EXPECT_EQ(d.EditDx.Text(), "22 mm") << "12 mm above 20 − 10: the bar and Δc_dev";
            d.CheckBoxPpoz.Click();
            EXPECT_EQ(d.CheckBoxPpoz.Caption(), "REI 120") << ::testing::PrintToString(komunikaty);
            EXPECT_TRUE(d.SpeedButtonZmienPpoz.Visible());
            EXPECT_TRUE(d.SpeedButtonPokazPpoz.Visible());
            EXPECT_EQ(d.EditDx.Text(), "34 mm");
            EXPECT_EQ(d.EditDy.Text(), "46 mm");
            EXPECT_EQ(d.EditGx.Text(), "20 mm");
            d.ButtonOK.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarte["PPoz"], 1);
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[588], 4) << "REI 120";
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 432), 12);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 464), 34);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 472), 46);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 480), 20);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 496), 34);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 504), 36);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 512), 20);

  Dialogi([](wyniki::TFormOtulenia_O&) { ADD_FAILURE() << "the task has a set"; },
          [](wyniki::TFormDaneZelbO_EN& d) {
            WybierzPozycje(d.ComboBoxFiDx, "16 mm");
            d.ButtonOK.Click();
          });
  auto poprzedni = ui::App().ModalHandler;
  std::vector<std::string> pytania;
  ui::App().ModalHandler = [poprzedni, &pytania](ui::Form& f) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f); m && m->PanelOpis.Caption() == "Obliczyć na nowo zbrojenie?") {
      pytania.push_back(m->PanelOpis.Caption());
      return m->SpeedButtonNie.Click();
    }
    poprzedni(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(pytania.size(), 1u);
  EXPECT_EQ(Zbo(), b) << "the set is not written";
}

// The multiplier of a load case chosen as the design's variant (hundredths
// in the task header): none stored gives 1,5 for the variable case 2 and
// then 1,35 for the permanent case 1 (the 150 of a variable case turns
// into 135 on a permanent one); a value of the user's own, 1,2, stays on
// either case.
TEST_F(DaneZelbetuEN, PowlokaMnoznikWariantu) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  reinterpret_cast<unsigned char*>(&wyniki::Stan().NaglowekZadania)[194] = 0;
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [](wyniki::TFormDaneZelbO_EN& d) {
            d.RadioButtonWar.Click();
            ASSERT_GE(d.ComboBoxNrWar.Items().Count(), 2);
            d.ComboBoxNrWar.UserSelect(1);
            EXPECT_EQ(d.EditMn.Text(), "1,5") << "the variable case without a stored value";
            d.ComboBoxNrWar.UserSelect(0);
            EXPECT_EQ(d.EditMn.Text(), "1,35") << "the permanent case";
            WpiszZEnterem(d.EditMn, "1,2");
            d.ComboBoxNrWar.UserSelect(1);
            EXPECT_EQ(d.EditMn.Text(), "1,2") << "the user's own value on the variable case";
            d.ComboBoxNrWar.UserSelect(0);
            EXPECT_EQ(d.EditMn.Text(), "1,2") << "the user's own value on the permanent case";
            d.SpeedButtonAnuluj.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarte["D"], 1);
}

// "Zapisz" keeps the steel, bars, exposure, covers and aggregate of the
// dialog as the preference set of new shell sets, 21 lines: RB500 (grade 6)
// in all layers, 16 mm bars (the "=" buttons), XC1 on both sides and the
// membrane, the covers shown (16 mm bars above 20 − 10 mm ask 16 + 10 = 26
// mm for the outer layers; the inner ones lie on their bars, 26 + 16 = 42
// mm), the 4 mm aggregate, quartzite, the required 20 mm. A new set opened
// afterwards starts from it, "Zapisz" in purple.
TEST_F(DaneZelbetuEN, PowlokaPlikPreferencji) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [](wyniki::TFormDaneZelbO_EN& d) {
            EXPECT_FALSE(d.SpeedButtonUsunDat.Visible());
            WybierzPozycje(d.ComboBoxStDx, "RB500");
            WybierzPozycje(d.ComboBoxFiDx, "16 mm");
            d.SpeedButtonDol.Click();
            for (ui::ComboBox* c : {&d.ComboBoxFiDy, &d.ComboBoxFiGx, &d.ComboBoxFiGy}) EXPECT_EQ(c->Text(), "16 mm");
            EXPECT_EQ(d.EditGx.Text(), "26 mm");
            EXPECT_EQ(d.EditGy.Text(), "42 mm");
            d.SpeedButtonZapisz.Click();
            EXPECT_TRUE(d.SpeedButtonUsunDat.Visible());
            EXPECT_EQ(d.SpeedButtonZapisz.GetFont().Color, ui::clPurple);
            d.SpeedButtonAnuluj.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  std::ifstream in(folder_ / "PN-EN_O.dat");
  std::vector<std::string> linie;
  for (std::string l; std::getline(in, l);) linie.push_back(l.substr(0, l.find('\r')));
  const std::vector<std::string> oczekiwane = {"6",     "6",     "6",     "6",     "16 mm", "16 mm", "16 mm",
                                               "16 mm", "1",     "1",     "1",     "26 mm", "42 mm", "26 mm",
                                               "42 mm", "0",     "1",     "20 mm", "20 mm", "20 mm", "20 mm"};
  EXPECT_EQ(linie, oczekiwane);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBO")) << "Anuluj writes no set";

  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [](wyniki::TFormDaneZelbO_EN& d) {
            EXPECT_EQ(d.SpeedButtonZapisz.GetFont().Color, ui::clPurple);
            EXPECT_TRUE(d.SpeedButtonUsunDat.Visible());
            for (ui::ComboBox* c : {&d.ComboBoxStDx, &d.ComboBoxStGy}) EXPECT_EQ(c->Text(), "RB500");
            EXPECT_EQ(d.LabelSGx.Caption(), "fyd= 435 MPa") << "500 / 1,15";
            for (ui::ComboBox* c : {&d.ComboBoxFiDx, &d.ComboBoxFiGy}) EXPECT_EQ(c->Text(), "16 mm");
            EXPECT_EQ(d.EditDx.Text(), "26 mm");
            EXPECT_EQ(d.EditGy.Text(), "42 mm");
            d.SpeedButtonAnuluj.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarte["D"], 2);
}

// Crack-driven reinforcement with the crack data of variant 2 in .RYS:
// the three limits start at 0,3 mm and the label names the variant; the
// membrane (exposure XC1) offers 0,1 … 0,4 mm; 0,2 mm on side (+) takes
// the membrane down to 0,2 mm. Stored: side (+) entry 2, side (−) off,
// membrane entry 2; OK ticks "Pokaż założone".
TEST_F(DaneZelbetuEN, PowlokaDozbrojenieNaRyse) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  TRysaPlyty r{};
  r.Wariant = 2;
  ASSERT_EQ(w.Plik("RYS", sizeof(TRysaPlyty)).ZapiszWszystkie(std::vector<TRysaPlyty>{r}), StanPliku::Ok);
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [](wyniki::TFormDaneZelbO_EN& d) {
            EXPECT_FALSE(d.CheckBoxGora.Visible());
            d.CheckBoxRysy.Click();
            for (ui::CheckBox* c : {&d.CheckBoxGora, &d.CheckBoxDol, &d.CheckBoxTarcza})
              EXPECT_TRUE(c->Visible() && c->Checked()) << c->Name();
            EXPECT_EQ(d.LabelWariant.Caption(), "2.Użytkowe");
            EXPECT_EQ(d.ComboBoxGora.Text(), "0,3mm");
            EXPECT_EQ(d.ComboBoxDol.Text(), "0,3mm");
            ASSERT_EQ(d.ComboBoxTarcza.Items().Count(), 4);
            EXPECT_EQ(d.ComboBoxTarcza.Items()[3], "0,4 mm");
            EXPECT_EQ(d.ComboBoxTarcza.Text(), "0,3 mm");
            WybierzPozycje(d.ComboBoxGora, "0,2mm");
            EXPECT_EQ(d.ComboBoxTarcza.Text(), "0,2 mm");
            d.CheckBoxDol.Click();
            EXPECT_FALSE(d.ComboBoxDol.Visible());
            EXPECT_TRUE(d.CheckBoxRysy.Checked());
            d.ButtonOK.Click();
            EXPECT_TRUE(wyniki::Stan().ZelbetPlyt.Menu.ZadaneZbr);
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[585], 2);
  EXPECT_EQ(b[586], 0);
  EXPECT_EQ(b[626], 2);
}

// The in-plane stresses: the Y direction ticked shows the crack limit
// (0,3 mm) and the stress button, whose menu then offers "Zadaj sigmaYzbr"
// alone and, without .SIP, nothing to show, read or delete; OK without
// stresses says "Nie ma naprężeń w osi płyty" and unticks the direction.
// With σx stored for every element (σy all 0) and both directions ticked
// the menu offers "Zadaj sigX i sigY (zbr)", "Pokaż sigmaXzbr", "Odczyt
// wartości" and "Usuń naprężenia" but not "Pokaż sigmaYzbr"; the typing
// item writes the set with the input pending (byte 628) and closes the
// dialog for the pick of the elements, the crack limit 0,3 mm stored as
// 4 − 1 = 3.
TEST_F(DaneZelbetuEN, PowlokaNaprezeniaWOsi) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [this, &w](wyniki::TFormDaneZelbO_EN& d) {
            EXPECT_FALSE(d.SpeedButtonSigma.Visible());
            d.CheckBoxSkurczY.Click();
            EXPECT_TRUE(d.SpeedButtonSigma.Visible());
            EXPECT_TRUE(d.ComboBoxRysa.Visible());
            EXPECT_EQ(d.ComboBoxRysa.Text(), "0,3 mm");
            d.SpeedButtonSigma.Click();
            EXPECT_TRUE(d.ZadajSigY.Visible());
            EXPECT_FALSE(d.ZadajSigX.Visible());
            EXPECT_FALSE(d.ZadajSigXY.Visible());
            for (ui::MenuItem* m : {&d.PokazSigX, &d.PokazSigY, &d.OdczytSig, &d.UsunSig}) EXPECT_FALSE(m->Visible());
            komunikaty.clear();
            d.ButtonOK.Click();
            EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie ma naprężeń w osi płyty"});
            EXPECT_FALSE(d.CheckBoxSkurczY.Checked());
            std::vector<TNaprezeniaPlyty> sip(static_cast<std::size_t>(w.LiczbaPlaskich()));
            for (std::size_t e = 0; e < sip.size(); ++e) {
              sip[e].Element = static_cast<std::int32_t>(e + 1);
              sip[e].SigmaX = -1.5;
            }
            ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(sip), StanPliku::Ok);
            d.CheckBoxSkurczX.Click();
            d.CheckBoxSkurczY.Click();
            d.SpeedButtonSigma.Click();
            EXPECT_TRUE(d.ZadajSigXY.Visible());
            EXPECT_FALSE(d.ZadajSigX.Visible());
            EXPECT_TRUE(d.PokazSigX.Visible());
            EXPECT_FALSE(d.PokazSigY.Visible());
            EXPECT_TRUE(d.OdczytSig.Visible());
            EXPECT_TRUE(d.UsunSig.Visible());
            d.ZadajSigXY.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_TRUE(w.Listy.TrwaZadawanieNaprezen) << "the pick of the elements follows";
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[619], 1);
  EXPECT_EQ(b[620], 1);
  EXPECT_EQ(b[587], 3);
  EXPECT_EQ(b[628], 1);
  EXPECT_EQ(w.ZelbetPlyt.SkladowaNaprezenPowloki, 3);
}

// "Pokaż sigmaXzbr" of the stress menu draws the stresses in the plate
// axis on the results picture behind the dialog: σx = 2 MPa in the left
// half of the plate and 4 MPa in the right half are two classes of two
// colours, the first two of the scale, titled "Napręzenia Sig X w osi
// płyty"; a read-out place at element 1 (left half) says "sigX=2MPa".
// "Pokaż sigmaYzbr" with σy = 3 and 5 MPa in the same halves runs the scale
// the other way: its last two colours, the same at every paint, under the
// Y title, and the place says "sigY=3MPa". Cancelling the dialog takes the
// map and its title away.
TEST_F(DaneZelbetuEN, PowlokaMapaNaprezenWOsiPlyty) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TNaprezeniaPlyty> sip(static_cast<std::size_t>(w.LiczbaPlaskich()));
  for (std::size_t e = 0; e < sip.size(); ++e) {
    sip[e].Element = static_cast<std::int32_t>(e + 1);
    sip[e].SigmaX = static_cast<int>(e) % kN < kN / 2 ? 2.0 : 4.0;
    sip[e].SigmaY = static_cast<int>(e) % kN < kN / 2 ? 3.0 : 5.0;
  }
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(sip), StanPliku::Ok);
  const char* tytulX = "Napręzenia Sig X w osi płyty";
  const char* tytulY = "Napręzenia Sig Y w osi płyty";
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [this, &w, tytulX, tytulY](wyniki::TFormDaneZelbO_EN& d) {
            wyniki::TMiejsceOdczytu m{};
            m.Rodzaj = wyniki::kOdczytNaprezenWOsiPlyty;
            m.Element = 1;
            w.Rysunek.MiejscaOdczytu.push_back(m);
            d.CheckBoxSkurczX.Click();
            d.CheckBoxSkurczY.Click();
            d.SpeedButtonSigma.Click();
            ASSERT_TRUE(d.PokazSigX.Visible());
            ASSERT_TRUE(d.PokazSigY.Visible());
            const ui::TPoint lewa = Ekran(kA * 0.25, kA * 0.5);
            const auto skala = MapaPolowek([&d] { d.PokazSigX.Click(); }, tytulX, tytulY, 1, 2);
            ASSERT_NE(skala[1], skala[20]);
            EXPECT_DOUBLE_EQ(Wartosc("sigX=", "MPa"), 2.0);
            MapaPolowek([&d] { d.PokazSigY.Click(); }, tytulY, tytulX, 20, 19, &skala);
            EXPECT_DOUBLE_EQ(Wartosc("sigY=", "MPa"), 3.0);
            Rysunek().Clear();
            d.PokazSigY.Click();
            EXPECT_EQ(KolorW(lewa), static_cast<long long>(skala[20])) << "the scale is not turned back";
            EXPECT_TRUE(std::isnan(Wartosc("sigX=", "MPa")));
            Rysunek().Clear();
            d.SpeedButtonAnuluj.Click();
            EXPECT_FALSE(Rysunek().FindText(tytulY));
            EXPECT_FALSE(w.ZelbetPlyt.MapaNaprezenWidoczna);
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
}

// "Zadaj sigmaXzbr" on a task without .SIP: each window dragged in the
// drawing types σx for the elements in it, in the value dialog "Naprężenia
// X"; "Zakończ" writes .SIP and shows the shell's data again. The mesh is
// 12 x 12 elements numbered row by row from the origin, so the window about
// nodes 1 and 16 holds elements 1 and 2, that about nodes 2 and 16 element
// 2 alone. The first offer is −fctm of C30/37, 2.9 (table 3.1) →
// "-2,9MPa" (two decimals, the trailing zero dropped); the next offers the last typed value. The second pick's +0,8
// is warned about and kept; element 2 keeps its one record, so .SIP holds
// (1, −1.5, 0) and (2, 0.8, 0), read back byte by byte. Cancelling the
// value dialog types nothing.
TEST_F(DaneZelbetuEN, PowlokaNaprezeniaWpisaneWybranym) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [this](wyniki::TFormDaneZelbO_EN& d) {
            if (otwarte["D"] > 1) {
              EXPECT_TRUE(d.CheckBoxSkurczX.Checked());
              d.SpeedButtonAnuluj.Click();
              return;
            }
            d.CheckBoxSkurczX.Click();
            d.SpeedButtonSigma.Click();
            ASSERT_TRUE(d.ZadajSigX.Visible());
            d.ZadajSigX.Click();
          });
  struct Wpis {
    std::string tytul, oferta, wpisane;
    bool ok;
  };
  std::vector<Wpis> wpisy;
  std::vector<std::pair<std::string, bool>> odpowiedzi;
  OdpowiadajNaNaprezenia(odpowiedzi, [&wpisy, &odpowiedzi](wyniki::TFormOdchylka& o) {
    ASSERT_FALSE(odpowiedzi.empty());
    wpisy.push_back({o.Caption(), o.EditOdchylka.Text(), odpowiedzi.front().first, odpowiedzi.front().second});
  });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_TRUE(w.Listy.TrwaZadawanieNaprezen);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.SIP"));
  odpowiedzi = {{"-1,5", true}, {"0,8", true}, {"-7", false}};
  komunikaty.clear();
  OknoWezlow(1, 16);
  EXPECT_TRUE(komunikaty.empty());
  OknoWezlow(2, 16);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Naprężenia od skurczu"});
  OknoWezlow(1, 15);
  ASSERT_EQ(wpisy.size(), 3u);
  EXPECT_EQ(wpisy[0].tytul, "Naprężenia X");
  EXPECT_EQ(wpisy[0].oferta, "-2,9MPa");
  EXPECT_EQ(wpisy[1].oferta, "-1,5MPa");
  EXPECT_EQ(wpisy[2].oferta, "0,8MPa");
  EXPECT_TRUE(w.Listy.TrwaZadawanieNaprezen) << "the pick goes on until Zakończ";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.SIP")) << "written only when the pick ends";
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Listy.TrwaZadawanieNaprezen);
  EXPECT_EQ(otwarte["D"], 2) << "the shell data shown again";
  const std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.SIP");
  ASSERT_EQ(b.size(), 48u);
  std::int32_t e1 = 0, e2 = 0;
  std::memcpy(&e1, b.data(), 4);
  std::memcpy(&e2, b.data() + 24, 4);
  EXPECT_EQ(e1, 1);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 8), -1.5);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 16), 0.0);
  EXPECT_EQ(e2, 2);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 32), 0.8);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 40), 0.0);
}

// While "Zadaj sigmaXzbr" picks (no .SIP yet), the elements a window takes
// are hatched on the picture while their value is asked for: the window
// about nodes 1 and 16 holds elements 1 and 2 (the mesh numbered row by row,
// 13 nodes a row), and no other element is hatched. Cancelling the value
// leaves nothing typed and no map. After −1,5 MPa typed for elements 1 and
// 2 and 0,8 MPa for element 2 alone, the picture carries the map of what was
// typed under its title: elements 1 and 2 in two different classes, element
// 3 (nothing typed, 0) in the class of element 144, which is neither.
TEST_F(DaneZelbetuEN, PowlokaWybraneZakreskowaneIMapaWpisanych) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  DaneZMenuNaprezen(&wyniki::TFormDaneZelbO_EN::ZadajSigX);
  // The elements whose centre lies in a cross-hatched polygon drawn since
  // the last clearing of the picture.
  auto zakreskowane = [this, &w] {
    std::vector<std::int32_t> e;
    const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
    for (std::size_t i = 0; i < S.size(); ++i)
      for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
        if (op->Brush.Style == ui::bsDiagCross && WWielokacie(op->Points, S[i].X + 0.5, S[i].Y + 0.5)) {
          e.push_back(static_cast<std::int32_t>(i + 1));
          break;
        }
    return e;
  };
  std::vector<std::vector<std::int32_t>> wDialogu;
  std::vector<std::pair<std::string, bool>> odpowiedzi;
  OdpowiadajNaNaprezenia(odpowiedzi, [&](wyniki::TFormOdchylka&) { wDialogu.push_back(zakreskowane()); });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_TRUE(w.Listy.TrwaZadawanieNaprezen);
  const char* tytul = "Napręzenia Sig X w osi płyty";
  odpowiedzi = {{"", false}, {"-1,5", true}, {"0,8", true}};
  Rysunek().Clear();
  OknoWezlow(1, 16);
  ASSERT_EQ(wDialogu.size(), 1u);
  EXPECT_EQ(wDialogu[0], (std::vector<std::int32_t>{1, 2}));
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(zakreskowane().empty()) << "the hatch lasts until the next repaint";
  EXPECT_FALSE(Rysunek().FindText(tytul)) << "nothing typed yet";
  Rysunek().Clear();
  OknoWezlow(1, 16);
  Rysunek().Clear();
  OknoWezlow(2, 16);
  ASSERT_EQ(wDialogu.size(), 3u);
  EXPECT_EQ(wDialogu[2], (std::vector<std::int32_t>{2}));
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(Rysunek().FindText(tytul));
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  ASSERT_EQ(S.size(), 144u);
  const long long k1 = KolorW(S[0]), k2 = KolorW(S[1]), k3 = KolorW(S[2]), k144 = KolorW(S[143]);
  EXPECT_NE(k1, -1);
  EXPECT_NE(k1, k2);
  EXPECT_EQ(k3, k144);
  EXPECT_NE(k3, k1);
  EXPECT_NE(k3, k2);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Listy.TrwaZadawanieNaprezen);
}

// "Odczyt wartości" of the stress menu: .SIP gives element 1 σx = −1,5 MPa
// and element 2 only σy = −2 MPa, and does not list element 3. While the σx
// read-out picks, element 1 alone carries the pick mark. In the window
// about nodes 1 and 17 (elements 1 to 3) it picks element 1 alone and
// labels it "sigX=-1,5MPa" (element 3 has no typed stress, only the
// design's default); the pick goes on until "Zakończ", which takes the
// mark, the label and the map away, shows the shell data again and leaves
// .SIP as it was.
TEST_F(DaneZelbetuEN, PowlokaOdczytNaprezenWybranych) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TNaprezeniaPlyty> sip(2);
  sip[0].Element = 1;
  sip[0].SigmaX = -1.5;
  sip[1].Element = 2;
  sip[1].SigmaY = -2;
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(sip), StanPliku::Ok);
  const std::vector<unsigned char> przed = testy::BajtyPliku(folder_ / "Test.SIP");
  DaneZMenuNaprezen(&wyniki::TFormDaneZelbO_EN::OdczytSig);
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_TRUE(w.Listy.TrwaOdczytNaprezenWOsi) << "the pick of the elements follows";
  auto odczytane = [&w] {
    std::vector<std::int32_t> e;
    for (const wyniki::TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytNaprezenWOsiPlyty) e.push_back(m.Element);
    return e;
  };
  EXPECT_EQ(ElementyZeZnakiem(3), std::vector<std::int32_t>{1});
  Rysunek().Clear();
  OknoWezlow(1, 17);
  EXPECT_EQ(odczytane(), std::vector<std::int32_t>{1});
  EXPECT_DOUBLE_EQ(Wartosc("sigX=", "MPa"), -1.5);
  EXPECT_TRUE(w.Listy.TrwaOdczytNaprezenWOsi) << "the pick goes on until Zakończ";
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Listy.TrwaOdczytNaprezenWOsi);
  EXPECT_TRUE(odczytane().empty());
  EXPECT_TRUE(ElementyZeZnakiem(3).empty());
  EXPECT_FALSE(w.ZelbetPlyt.MapaNaprezenWidoczna);
  EXPECT_EQ(otwarte["D"], 2) << "the shell data shown again";
  EXPECT_EQ(testy::BajtyPliku(folder_ / "Test.SIP"), przed);
}

// The stresses typed at elements 1 and 2 of the 144 (σx −1,5 and 0,8) are
// stored as their two records; the OK of the shell data shown after
// "Zakończ" runs the design, which takes them by element number and leaves
// .SIP byte for byte as it was, without "Zły plik z naprężeniami w osi
// płyty". Element 3, not typed, takes σx = σy = −fctm = −2.9 (table 3.1).
TEST_F(DaneZelbetuEN, PowlokaProjektZachowujeNaprezeniaWybranych) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<unsigned char> sipPrzed;
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [this, &sipPrzed](wyniki::TFormDaneZelbO_EN& d) {
            if (otwarte["D"] > 1) {
              sipPrzed = testy::BajtyPliku(folder_ / "Test.SIP");
              d.ButtonOK.Click();
              return;
            }
            d.CheckBoxSkurczX.Click();
            d.SpeedButtonSigma.Click();
            d.ZadajSigX.Click();
          });
  std::vector<std::string> odpowiedzi = {"-1,5", "0,8"};
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&odpowiedzi, dalej](ui::Form& f) {
    auto* o = dynamic_cast<wyniki::TFormOdchylka*>(&f);
    if (!o) return dalej(f);
    ASSERT_FALSE(odpowiedzi.empty());
    WpiszZEnterem(o->EditOdchylka, odpowiedzi.front());
    odpowiedzi.erase(odpowiedzi.begin());
    o->ButtonOK.Click();
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_TRUE(w.Listy.TrwaZadawanieNaprezen);
  OknoWezlow(1, 16);
  OknoWezlow(2, 16);
  komunikaty.clear();
  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(otwarte["D"], 2);
  ASSERT_EQ(sipPrzed.size(), 48u) << "two records of 24 bytes before the design";
  EXPECT_EQ(testy::BajtyPliku(folder_ / "Test.SIP"), sipPrzed) << "the design leaves .SIP as it was";
  for (const std::string& k : komunikaty) EXPECT_NE(k, "Zły plik z naprężeniami w osi płyty");
  const auto& n = w.ZelbetPlyt.NaprezeniaWOsiPlyty;
  ASSERT_EQ(n.size(), 144u);
  EXPECT_DOUBLE_EQ(n[0][0], -1.5);
  EXPECT_DOUBLE_EQ(n[0][1], 0.0);
  EXPECT_DOUBLE_EQ(n[1][0], 0.8);
  EXPECT_NEAR(n[2][0], -2.9, 1e-9);
  EXPECT_NEAR(n[2][1], -2.9, 1e-9);
}

// A damaged .SIP is still replaced at the design: a size that is no whole
// number of 24-byte records, an element named twice, an element beyond the
// 144. The design warns "Zły plik z naprężeniami w osi płyty" and writes
// 144 records of σx = σy = −fctm = −2.9 (table 3.1).
TEST_F(DaneZelbetuEN, PowlokaProjektZastepujeZlyPlikNaprezen) {
  struct Rekord {
    std::int32_t element;
    double sx;
  };
  const struct {
    const char* nazwa;
    std::vector<Rekord> rekordy;
    std::size_t obciecie;  // bytes cut off the end
  } przypadki[] = {
      {"a record cut short", {{1, -1.5}, {2, 0.8}}, 10},
      {"element 1 twice", {{1, -1.5}, {1, 0.8}}, 0},
      {"element 145 of 144", {{1, -1.5}, {145, 0.8}}, 0},
  };
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    std::vector<unsigned char> b(c.rekordy.size() * 24, 0);
    for (std::size_t k = 0; k < c.rekordy.size(); ++k) {
      std::memcpy(b.data() + 24 * k, &c.rekordy[k].element, 4);
      std::memcpy(b.data() + 24 * k + 8, &c.rekordy[k].sx, 8);
    }
    b.resize(b.size() - c.obciecie);
    {
      std::ofstream out(folder_ / "Test.SIP", std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    otwarte.clear();
    Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
            [](wyniki::TFormDaneZelbO_EN& d) {
              if (!d.CheckBoxSkurczX.Checked()) d.CheckBoxSkurczX.Click();
              d.ButtonOK.Click();
            });
    komunikaty.clear();
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "Zły plik z naprężeniami w osi płyty"), komunikaty.end());
    const std::vector<unsigned char> p = testy::BajtyPliku(folder_ / "Test.SIP");
    ASSERT_EQ(p.size(), 144u * 24);
    std::int32_t e = 0;
    std::memcpy(&e, p.data() + 24, 4);
    EXPECT_EQ(e, 2);
    EXPECT_NEAR(Rzeczywista(p, 24 + 8), -2.9, 1e-9);
    EXPECT_NEAR(Rzeczywista(p, 24 + 16), -2.9, 1e-9);
  }
}

// "Wybierz wariant" of the stress menu: the in-plane forces of a chosen
// variant become the shell's middle-surface stresses in .SIP, σ = −N·γ/1000
// with N the normal in-plane components of .SWP (reals 0 and 8 of the
// element's record of that variant) read straight from the solver's file.
// The weight acts in the plane (along X), so N is not zero. No variant
// carries shrinkage or temperature: line 1 is chosen. "Charakterystyczne"
// takes γ = 1; "Obliczeniowe" of the permanent case 1 takes |γG| also when
// the factor is negative (−1,35), of the variable case 2 γQ = 1,5. An
// element with two records in .SIP gets the values in both; the others are
// appended in element order. "Anuluj" writes nothing.
TEST_F(DaneZelbetuEN, PowlokaNaprezeniaZWariantu) {
  PowlokaPodparta();
  StalyIZmienny(0);
  BetonC3037();
  Licz();
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  const std::int32_t E = w.LiczbaPlaskich();
  ASSERT_GT(E, 1);
  ASSERT_GE(w.MnoznikiWariantowEN.size(), 2u);
  w.MnoznikiWariantowEN[0].GammaStale = -1.35;
  w.MnoznikiWariantowEN[1].GammaZmienne = 1.5;
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty))
                .ZapiszWszystkie(std::vector<TNaprezeniaPlyty>{{1, {}, 7, 7}, {1, {}, 8, 8}}),
            StanPliku::Ok);
  const std::vector<unsigned char> swp = testy::BajtyPliku(folder_ / "Test.SWP");
  ASSERT_EQ(swp.size(), static_cast<std::size_t>(2 * E) * sizeof(TWynikPlaskiego));
  auto N = [&](int wariant, std::int32_t e, int skladowa) {
    return Rzeczywista(swp, ((wariant - 1) * E + e - 1) * sizeof(TWynikPlaskiego) + 8 * skladowa);
  };
  double najwieksza = 0;
  for (std::int32_t e = 1; e <= E; ++e) najwieksza = std::max(najwieksza, std::fabs(N(1, e, 0)));
  ASSERT_GT(najwieksza, 1e-3) << "in-plane forces to carry";

  struct Wybor {
    int linia;
    bool obliczeniowe;
    double gamma;
  };
  std::vector<Wybor> wybory = {{0, false, 1.0}, {0, true, 1.35}, {1, true, 1.5}};
  std::vector<Wybor> zrobione;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, poprzedni](ui::Form& f) {
    if (auto* v = dynamic_cast<wyniki::TFormWyborWariantu*>(&f)) {
      EXPECT_EQ(v->Caption(), "Wybór wariantu");
      EXPECT_EQ(v->ComboBoxNrWar.Items().Count(), 2);
      EXPECT_EQ(v->ComboBoxNrWar.Text(), "1.Ciężar własny");
      EXPECT_TRUE(v->RadioButtonObl.Checked());
      if (zrobione.size() == wybory.size()) return v->SpeedButtonAnuluj.Click();
      const Wybor& x = wybory[zrobione.size()];
      v->ComboBoxNrWar.UserSelect(x.linia);
      (x.obliczeniowe ? v->RadioButtonObl : v->RadioButtonChar).Click();
      zrobione.push_back(x);
      return v->ButtonOK.Click();
    }
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbO_EN*>(&f)) {
      d->CheckBoxSkurczX.Click();
      for (std::size_t i = 0; i <= wybory.size(); ++i) {
        const std::vector<unsigned char> przed = testy::BajtyPliku(folder_ / "Test.SIP");
        d->CzytajSig.Click();
        const std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.SIP");
        if (i == wybory.size()) {
          EXPECT_EQ(b, przed) << "Anuluj";
          break;
        }
        const Wybor& x = wybory[i];
        ASSERT_EQ(b.size(), static_cast<std::size_t>(E + 1) * sizeof(TNaprezeniaPlyty)) << i;
        for (std::size_t r = 0; r < b.size() / sizeof(TNaprezeniaPlyty); ++r) {
          std::int32_t e = 0;
          std::memcpy(&e, b.data() + r * sizeof(TNaprezeniaPlyty), 4);
          EXPECT_EQ(e, r < 2 ? 1 : static_cast<std::int32_t>(r)) << "record " << r;
          const std::size_t o = r * sizeof(TNaprezeniaPlyty);
          EXPECT_NEAR(Rzeczywista(b, o + 8), -N(x.linia + 1, e, 0) * x.gamma / 1000, 1e-12) << i << " " << e;
          EXPECT_NEAR(Rzeczywista(b, o + 16), -N(x.linia + 1, e, 1) * x.gamma / 1000, 1e-12) << i << " " << e;
        }
      }
      return d->SpeedButtonAnuluj.Click();
    }
    if (dynamic_cast<wyniki::TFormOtulenia_O*>(&f)) return dynamic_cast<wyniki::TFormOtulenia_O&>(f).ButtonOK.Click();
    poprzedni(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(zrobione.size(), wybory.size());
}

// A wall beam of C25/30 (class 4) to PN-EN without design sets: "Wg PN-EN"
// shows the wall cover dialog before the wall's EN data dialog, which
// shows the covers, the exposure and the raised class. XC4 asks for C30/37 ("Tak"); C30/37 is not above the XC4
// limit of walls (C35/45), so S = 4 − 1 (slab geometry, always on) = S3:
// c_min,dur = 25 mm; with the 8 mm aggregate of a new set c_min = max(10,
// 8, 25) = 25 mm. Δc_dev typed 3 under "stosowanie kontroli" is limited to
// 5 (the box is rewritten on Enter, not under the caret while typing, which
// made "3" read "35 mm" and so 10): c_nom = 30 mm, raised to 40 mm in the
// ground.
TEST_F(DaneZelbetuEN, TarczaOtuleniaPrzedDanymi) {
  TMaterial m{};
  BelkaSciana(4, 2, 0.2, 25, 4, 2);
  m.Nazwa.Ustaw("Beton C25/30");
  m.Rodzaj = TRodzajMaterialu::BetonEN;
  m.Klasa = 4;
  m.E = 31000;
  ASSERT_EQ(P_().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
  Licz();
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  Dialogi([](wyniki::TFormOtulenia_O&) { ADD_FAILURE(); }, [](wyniki::TFormDaneZelbO_EN&) { ADD_FAILURE(); });
  otuleniaTarczy = [this](wyniki::TFormOtulenia_T& t) {
    EXPECT_EQ(t.Caption(), "Otulenia dla tarczy (PN-EN 1992-1-1:2008)");
    EXPECT_EQ(t.LabelBet.Caption(), "C25/30");
    EXPECT_EQ(t.ComboBoxEksp.Text(), "XC1");
    EXPECT_EQ(t.ComboBoxDKrusz.Text(), "8 mm");
    EXPECT_EQ(t.ComboBoxOdch.Text(), "sytuacja zwykła");
    EXPECT_TRUE(t.EditCdev.ReadOnly());
    komunikaty.clear();
    WybierzPozycje(t.ComboBoxEksp, "XC4");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Zamienić beton na C30/37?");
    EXPECT_EQ(t.LabelBet.Caption(), "C30/37");
    EXPECT_EQ(t.EditCMin.Text(), "25 mm");
    EXPECT_EQ(t.EditCNom.Text(), "35 mm");
    WybierzPozycje(t.ComboBoxOdch, "stosowanie kontroli");
    EXPECT_FALSE(t.EditCdev.ReadOnly());
    EXPECT_TRUE(t.UpDownCdev.Visible());
    WpiszZEnterem(t.EditCdev, "3");
    EXPECT_EQ(t.EditCdev.Text(), "5 mm");
    EXPECT_EQ(t.EditCNom.Text(), "30 mm");
    t.CheckBoxGrunt.Click();
    EXPECT_EQ(t.EditCMin.Text(), "25 mm");
    EXPECT_EQ(t.EditCNom.Text(), "40 mm");
    t.ButtonOK.Click();
  };
  int dane = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [poprzedni, &dane](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbT_EN*>(&f)) {
      ++dane;
      EXPECT_EQ(d->ComboBoxBet.Text(), "C30/37");
      EXPECT_EQ(d->EditEksp.Text(), "XC4");
      EXPECT_EQ(d->EditCMin.Text(), "25 mm");
      EXPECT_EQ(d->EditCNom.Text(), "40 mm");
      return d->SpeedButtonAnuluj.Click();
    }
    poprzedni(f);
  };
  komunikaty.clear();
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarte["T"], 1);
  EXPECT_EQ(dane, 1);
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "W opracowaniu"), 0);
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  EXPECT_EQ(z.Beton, 5);
  EXPECT_EQ(z.EkspozycjaTarczy, 4);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[0], 25);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[1], 40);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[2], 0);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[3], 0);
  EXPECT_DOUBLE_EQ(z.OdchylkaCdevT, 5);
  EXPECT_EQ(z.Podloze, 1);
  EXPECT_DOUBLE_EQ(z.WytrzKlasy, 1.0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBO")) << "no set is written";
}

// "Anuluj" of the wall cover dialog gives the cleared layers 30 mm and
// ends the choice without the data dialog.
TEST_F(DaneZelbetuEN, TarczaAnulujOtulenia) {
  TMaterial m{};
  BelkaSciana(4, 2, 0.2, 25, 4, 2);
  m.Nazwa.Ustaw("Beton C25/30");
  m.Rodzaj = TRodzajMaterialu::BetonEN;
  m.Klasa = 4;
  m.E = 31000;
  ASSERT_EQ(P_().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
  Licz();
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  Dialogi([](wyniki::TFormOtulenia_O&) {}, [](wyniki::TFormDaneZelbO_EN&) {});
  otuleniaTarczy = [](wyniki::TFormOtulenia_T& t) { t.ButtonAnuluj.Click(); };
  komunikaty.clear();
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarte["T"], 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  // XC1 on C25/30 (not above the XC1 limit, C25/30): S3, 10 mm; the 8 mm
  // aggregate: c_min = 10, c_nom = 20 mm.
  EXPECT_DOUBLE_EQ(z.OtulinaMin[0], 10);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[1], 20);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[2], 30);
  EXPECT_DOUBLE_EQ(z.OtulinaMin[3], 30);
}

// Every key on OK of the variant choice for the in-plane stresses goes on
// to the results window's shortcuts, Backspace too, which has no advice
// here: none is shown and the choice stays open; nothing is written to .SIP.
TEST_F(DaneZelbetuEN, PowlokaWyborWariantuKlawiszeNaOK) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::PlikPorad(w, folder_, {"Żelbet/Wariant dla rys", "Żelbet/Ekspertyza"});
  wyniki::KlawiszeIPorady klawisze(w);
  ASSERT_TRUE(klawisze.Skroty());
  std::vector<int>& doOkna = klawisze.DoOkna;
  std::vector<std::string>& porady = klawisze.Porady;
  int wybory = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, poprzedni](ui::Form& f) {
    if (auto* v = dynamic_cast<wyniki::TFormWyborWariantu*>(&f)) {
      ++wybory;
      v->PressKey(&v->ButtonOK, 0, 0, 'h');
      v->PressKey(&v->ButtonOK, ui::VK_BACK, 0, '\b');
      EXPECT_EQ(doOkna, (std::vector<int>{'h', '\b'}));
      EXPECT_TRUE(porady.empty()) << porady.front();
      EXPECT_EQ(v->GetModalResult(), 0);
      return v->SpeedButtonAnuluj.Click();
    }
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbO_EN*>(&f)) {
      d->CheckBoxSkurczX.Click();
      d->CzytajSig.Click();
      return d->SpeedButtonAnuluj.Click();
    }
    if (auto* o = dynamic_cast<wyniki::TFormOtulenia_O*>(&f)) return o->ButtonOK.Click();
    poprzedni(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(wybory, 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.SIP"));
}

}  // namespace
}  // namespace qd6::droga
