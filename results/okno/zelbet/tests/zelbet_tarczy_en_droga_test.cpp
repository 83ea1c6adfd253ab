// The EN design data of a wall entered through the results window: a wall
// beam of C30/37 on quartzite (4 × 2 m, 0,2 m thick, its own weight),
// solved by the real Kalder6; "Wg PN-EN" on the task without design sets
// shows the wall cover dialog, then the wall's EN data dialog, whose OK
// writes the set, read back from .ZBO byte by byte. Concrete values by EN
// 1992-1-1 3.1 (fcm = fck + 8, fctm = 0,30 fck^(2/3), βcc(t) = exp(s(1 −
// √(28/t))), Ecm = 22000 (fcm/10)^0,3 · k of the aggregate), fyd = fyk /
// 1,15; covers by table 4.4N as in the cover dialog's tests.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

using testy::Krotki;
using testy::Pojedyncza;
using testy::Rzeczywista;
using testy::WpiszZEnterem;
using testy::WybierzPozycje;

class DaneTarczyEN : public PlytaWOknie {
 protected:
  // The wall beam, solved and opened; `dwaWarianty`: its weight permanent
  // and half of it variable instead of the one plain load case.
  void Tarcza(bool dwaWarianty = false) {
    BelkaSciana(4, 2, 0.2, 25, 4, 2);
    if (dwaWarianty) StalyIZmienny(1);
    ASSERT_NO_FATAL_FAILURE(Rozwiaz(25));
  }
  // A wall strip 4 m long and 1 m high, 0,2 m thick, of 4 × 1 elements,
  // held along X and Y at its left edge and pulled along +X by its own
  // weight γ (ν = 0): σx(x) = γ (4 − x), σy = τxy = 0, element i's centre
  // at x = i − 0,5 m.
  void TarczaRozciagana(double gamma) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(4, 1, 0.2, gamma, 4, 1, wezly, el);
    Zapisz(8, wezly, {}, el, {Podpora(1, 1, {0, 1}), Podpora(6, 1, {0, 1})});
    TSchematObciazen s = Schemat();
    s.Grawitacja[0] = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    ASSERT_NO_FATAL_FAILURE(Rozwiaz(static_cast<float>(gamma)));
  }
  // The task's one concrete C30/37 of weight γ, the task solved and opened,
  // its dialogs answered by the test's actions.
  void Rozwiaz(float gamma) {
    TMaterial m{};
    m.Nazwa.Ustaw("Beton C30/37");
    m.Rodzaj = TRodzajMaterialu::BetonEN;
    m.Klasa = 5;
    m.Kruszywo = 1;
    m.E = 32000;
    m.CiezarObjetosciowy = gamma;
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    Licz();
    Otworz(false);
    wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, poprzedni](ui::Form& f) {
      if (auto* t = dynamic_cast<wyniki::TFormOtulenia_T*>(&f)) {
        ++otwarte["T"];
        return otulenia ? otulenia(*t) : t->ButtonOK.Click();
      }
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbT_EN*>(&f)) {
        ++otwarte["D"];
        return dane(*d);
      }
      if (auto* r = dynamic_cast<wyniki::TFormRysyTarczyEN*>(&f); r && rysyTarczy) {
        ++otwarte["R"];
        return rysyTarczy(*r);
      }
      if (auto* d = dynamic_cast<wyniki::TFormDoRys*>(&f); d && doRys) return doRys(*d);
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f); m && odpowiedzi.count(m->PanelOpis.Caption())) {
        komunikaty.push_back(m->PanelOpis.Caption());
        return odpowiedzi[m->PanelOpis.Caption()] ? m->SpeedButtonOK.Click() : m->SpeedButtonNie.Click();
      }
      poprzedni(f);
    };
  }
  void WgPNEN() { P().Zelbet->Pozycja("WgPNEN_Bet")->Click(); }
  std::vector<unsigned char> Zbo() { return testy::BajtyPliku(folder_ / "Test.ZBO"); }
  std::map<std::string, int> otwarte;
  std::map<std::string, bool> odpowiedzi;  // questions answered "Tak" (true) or "Nie"
  std::function<void(wyniki::TFormOtulenia_T&)> otulenia;
  std::function<void(wyniki::TFormDaneZelbT_EN&)> dane;
  std::function<void(wyniki::TFormRysyTarczyEN&)> rysyTarczy;
  std::function<void(wyniki::TFormDoRys&)> doRys;
};

// One load case: only "Wariantu" shows, variant 1 with the multiplier of
// a permanent case, 1,35. The cover dialog's defaults (XC1, 8
// mm aggregate): C30/37 is at the XC1 limit, S4 − 1 − 1 = S2, c_min,dur =
// 10 mm, c_min = 10, c_nom = 20 mm.
//
// C30/37, 28 days, persistent with the Polish choice (γc = 1,4): fcd =
// 30 / 1,4 = 21,43; fctm 2,9, fctk 2,0 and Ecm 33 GPa of table 3.1. RB500W in both directions, fyd =
// 500 / 1,15 = 435, 8 mm bars of nine.
//
// Then: "B500SP" in X goes to Y with 6 mm bars; "35G2Y" in Y offers 6 … 16
// mm, fyd = 410 / 1,15 = 357. Accidental γc = 1,2: fcd = 25; fire 1,0:
// fcd = 30 and fyd = fyk; persistent without the Polish choice γc = 1,5:
// fcd = 20. 7 days with cement N: βcc = exp(0,25 (1 − 2)) = 0,7788, fcm(t)
// = 29,594, fck(t) = 21,594, fctm(t) = 2,2558, fcd = 21,594 / 1,5 = 14,40,
// Ecm = 11026 · 29,594^0,3 = 30464. The angle 60° is held to 45°, the
// arrow down gives 40°. A ratio of 0,15 % is weaker than the EN 0,2 % (the
// designer's responsibility), "Minima wg PN-EN" puts the EN values back.
TEST_F(DaneTarczyEN, DaneZapisaneWZbo) {
  ASSERT_NO_FATAL_FAILURE(Tarcza());
  wyniki::Wyniki& w = wyniki::Stan();
  reinterpret_cast<unsigned char*>(&w.NaglowekZadania)[194] = 0;
  otulenia = [](wyniki::TFormOtulenia_T& t) {
    EXPECT_EQ(t.ComboBoxEksp.Text(), "XC1");
    t.ButtonOK.Click();
  };
  dane = [&w](wyniki::TFormDaneZelbT_EN& d) {
    EXPECT_EQ(d.Caption(), "Dane do zbrojenia tarczy żelbetowej  wg PN-EN 1992:2008");
    EXPECT_FALSE(d.RadioButtonObw.Visible()) << "one load case";
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_EQ(d.ComboBoxNrWar.ItemIndex(), 0);
    ASSERT_FALSE(w.AtrybutyWariantow.empty());
    EXPECT_TRUE(w.AtrybutyWariantow[0] == 1 || w.AtrybutyWariantow[0] == 10) << "the weight is permanent";
    EXPECT_EQ(d.EditMn.Text(), "1,35");
    EXPECT_EQ(d.ComboBoxBet.Text(), "C30/37");
    EXPECT_EQ(d.EditCzas.Text(), "28 dni");
    EXPECT_EQ(d.ComboBoxCem.Text(), "klasa N");
    EXPECT_EQ(d.ComboBoxKrusz.Text(), "Kwarcowe");
    EXPECT_EQ(d.LabelFck.Caption(), "fck: 30");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 21,43");
    EXPECT_EQ(d.LabelFctm.Caption(), "fctm: 2,9");
    EXPECT_EQ(d.LabelFctk.Caption(), "fctk: 2");
    EXPECT_EQ(d.LabelEcm.Caption(), "Ecm:33000 MPa");
    EXPECT_EQ(d.LabelAlfa.Caption(), "alfa=0,00001/°C");
    EXPECT_EQ(d.EditCMin.Text(), "10 mm");
    EXPECT_EQ(d.EditCNom.Text(), "20 mm");
    EXPECT_EQ(d.EditEksp.Text(), "XC1");
    EXPECT_EQ(d.ComboBoxStX.Text(), "RB500W");
    EXPECT_EQ(d.ComboBoxStY.Text(), "RB500W");
    EXPECT_EQ(d.LabelX.Caption(), "fyd= 435 MPa");
    EXPECT_EQ(d.ComboBoxFiX.Text(), "8 mm");
    EXPECT_EQ(d.ComboBoxFiX.Items().Count(), 9);
    EXPECT_EQ(d.EditPoleX.Text(), "300 mm2/m");
    EXPECT_EQ(d.LabelRozX.Caption(), "300 mm") << "twice the spacing of both faces";
    EXPECT_FALSE(d.SpeedButtonPN.Visible());
    EXPECT_FALSE(d.ComboBoxKt.Visible());

    WybierzPozycje(d.ComboBoxStX, "B500SP");
    EXPECT_EQ(d.ComboBoxStY.Text(), "B500SP");
    EXPECT_EQ(d.ComboBoxFiX.Text(), "6 mm");
    EXPECT_EQ(d.ComboBoxFiY.Text(), "6 mm");
    WybierzPozycje(d.ComboBoxStY, "35G2Y");
    EXPECT_EQ(d.ComboBoxStX.Text(), "B500SP") << "Y alone";
    ASSERT_EQ(d.ComboBoxFiY.Items().Count(), 6);
    EXPECT_EQ(d.ComboBoxFiY.Items()[5], "16 mm");
    EXPECT_EQ(d.LabelY.Caption(), "fyd= 357 MPa");
    WybierzPozycje(d.ComboBoxFiY, "16 mm");

    d.RadioButtonWyjatkowa.Click();
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 25");
    d.RadioButtonPozar.Click();
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 30");
    EXPECT_EQ(d.LabelX.Caption(), "fyd= 500 MPa");
    EXPECT_EQ(d.LabelY.Caption(), "fyd= 410 MPa");
    d.RadioButtonTrwala.Click();
    d.CheckBoxRP.Click();
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 20");
    EXPECT_EQ(d.LabelX.Caption(), "fyd= 435 MPa");

    WpiszZEnterem(d.EditCzas, "7");
    EXPECT_EQ(d.EditCzas.Text(), "7 dni");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 14,4");
    // At 7 days (fcm(t)/fcm)^0,3 · 33000 = e^(−0,075) · 33000 = 30615,5.
    EXPECT_EQ(d.LabelEcm.Caption(), "Ecm:30616 MPa");

    WpiszZEnterem(d.EditKat, "60");
    EXPECT_EQ(d.EditKat.Text(), "45°");
    d.UpDownKat.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditKat.Text(), "40°");

    WpiszZEnterem(d.EditProcX, "0,15");
    EXPECT_EQ(d.EditProcX.Text(), "0,15%");
    EXPECT_TRUE(d.SpeedButtonPN.Visible());
    EXPECT_TRUE(d.LabelProj.Visible());
    d.UpDownRozstawY.UserClick(ui::btNext);
    EXPECT_EQ(d.EditRozstawY.Text(), "151 mm");
    EXPECT_EQ(d.LabelRozY.Caption(), "302 mm");
    d.SpeedButtonPN.Click();
    EXPECT_EQ(d.EditProcX.Text(), "0,2%");
    EXPECT_EQ(d.EditRozstawY.Text(), "150 mm");
    EXPECT_FALSE(d.LabelProj.Visible());
    WpiszZEnterem(d.EditProcX, "0,25");
    EXPECT_EQ(d.EditProcX.Text(), "0,25%");
    EXPECT_FALSE(d.LabelProj.Visible()) << "stronger than the EN minimum";
    d.UpDownPoleY.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditPoleY.Text(), "290mm2/m");
    EXPECT_TRUE(d.LabelProj.Visible());
    d.CheckBoxBeton.Click();
    EXPECT_TRUE(d.EditBetX.Visible());
    WpiszZEnterem(d.EditBetY, "0,3");
    d.ButtonOK.Click();
  };
  WgPNEN();
  EXPECT_EQ(otwarte["T"], 1);
  EXPECT_EQ(otwarte["D"], 1);
  EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1);

  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru)) << "one set of 632 bytes";
  EXPECT_EQ(Krotki(b, 0), "Dane: 1") << "an empty description";
  EXPECT_EQ(b[61], 1) << "variant 1";
  EXPECT_EQ(b[62], 1) << "cement N";
  EXPECT_EQ(b[63], 5) << "C30/37";
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 112), 1) << "kt";
  // C30/37 of table 3.1: fctm 2.9, fctk,0,05 2.0, both following βcc(7).
  const double beta = std::exp(-0.25), fctm = 2.9, fctk = 2.0;
  EXPECT_NEAR(Rzeczywista(b, 120), beta * 38, 1e-9);
  EXPECT_NEAR(Rzeczywista(b, 128), beta * 38 - 8, 1e-9);
  EXPECT_NEAR(Rzeczywista(b, 136), beta * fctm, 1e-9);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 144), 30616);
  EXPECT_NEAR(Rzeczywista(b, 152), (beta * 38 - 8) / 1.5, 1e-9);
  EXPECT_NEAR(Rzeczywista(b, 160), beta * fctk / 1.5, 1e-9);
  EXPECT_NEAR(Rzeczywista(b, 184), fctm, 1e-9);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 192), 1.0) << "covers confirmed";
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 208), 38);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 216), 0.25);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 224), 0.2);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 232), 0.2);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 240), 0.3);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 248), 30);
  EXPECT_FLOAT_EQ(Pojedyncza(b, 256), 1);
  EXPECT_FLOAT_EQ(Pojedyncza(b, 260), 1);
  EXPECT_EQ(b[272], 7);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 280), 300);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 288), 290);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 296), 150);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 304), 150);
  EXPECT_EQ(b[312], 8) << "B500SP";
  EXPECT_EQ(b[313], 1) << "35G2Y";
  EXPECT_EQ(Krotki(b, 316), "500");
  EXPECT_EQ(Krotki(b, 320), "410");
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 336), 435);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 344), 357);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 432), 6);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 440), 16);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 464), 20) << "c_nom as the cover of X";
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 472), 20) << "and of Y";
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 496), 10);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 504), 20);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 544), 40);
  EXPECT_EQ(b[576], 1) << "persistent";
  EXPECT_EQ(b[581], 0);
  EXPECT_EQ(b[582], 1) << "quartzite";
  EXPECT_EQ(b[623], 1) << "XC1";
  EXPECT_EQ(b[624], 1) << "without the Polish choice";
  EXPECT_EQ(b[626], 0);
  EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1);
  ASSERT_GE(w.MnoznikiDodatnie.size(), 1u);
  EXPECT_DOUBLE_EQ(w.MnoznikiDodatnie[0], 1.35) << "the variant's multiplier";
}

// The wall list has no strength dialog: "Inna stal" is taken with fyk 500
// MPa, whatever grade was chosen before it. fyd = 500 / 1,15 = 434,8 → 435
// in the persistent situation; γs = 1,0 in the accidental and the fire
// situation gives fyd = fyk = 500 in both directions.
TEST_F(DaneTarczyEN, InnaStalMaFyk500) {
  ASSERT_NO_FATAL_FAILURE(Tarcza());
  otulenia = [](wyniki::TFormOtulenia_T& t) { t.ButtonOK.Click(); };
  dane = [](wyniki::TFormDaneZelbT_EN& d) {
    WybierzPozycje(d.ComboBoxStX, "35G2Y");
    EXPECT_EQ(d.LabelX.Caption(), "fyd= 357 MPa");
    WybierzPozycje(d.ComboBoxStX, "Inna stal");
    EXPECT_EQ(d.ComboBoxStY.Text(), "Inna stal");
    EXPECT_EQ(d.LabelX.Caption(), "fyd= 435 MPa") << "not the 410 of the grade before";
    EXPECT_EQ(d.LabelY.Caption(), "fyd= 435 MPa");
    d.RadioButtonWyjatkowa.Click();
    EXPECT_EQ(d.LabelX.Caption(), "fyd= 500 MPa");
    d.RadioButtonPozar.Click();
    EXPECT_EQ(d.LabelY.Caption(), "fyd= 500 MPa");
    d.ButtonOK.Click();
  };
  WgPNEN();
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[312], 10);
  EXPECT_EQ(b[313], 10);
  EXPECT_EQ(Krotki(b, 316), "500");
  EXPECT_EQ(Krotki(b, 320), "500");
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 336), 500);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 344), 500);
  EXPECT_EQ(b[576], 2) << "fire";
}

// "Zapisz" keeps the grades, bars, exposure, αcc, αct and the six minima
// as 13 lines of PN-EN_T.dat; a new set opened afterwards starts from
// them, "Zapisz" in purple and "Usuń" shown. Expert design answered "Nie"
// is unticked.
TEST_F(DaneTarczyEN, PlikPreferencji) {
  ASSERT_NO_FATAL_FAILURE(Tarcza());
  odpowiedzi = {{"Wymiarowanie eksperckie", false}, {"Opis preferencji już jest", true}};
  dane = [this](wyniki::TFormDaneZelbT_EN& d) {
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.CheckBoxEx.Click();
    EXPECT_FALSE(d.CheckBoxEx.Checked()) << "answered Nie";
    EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Wymiarowanie eksperckie"), 1);
    WybierzPozycje(d.ComboBoxStX, "RB500");
    WybierzPozycje(d.ComboBoxFiX, "12 mm");
    WybierzPozycje(d.ComboBoxFiY, "10 mm");
    WybierzPozycje(d.ComboBoxAcc, "0,8");
    WpiszZEnterem(d.EditProcY, "0,3");
    WpiszZEnterem(d.EditPoleX, "350");
    WpiszZEnterem(d.EditRozstawY, "120");
    komunikaty.clear();
    d.SpeedButtonZapisz.Click();
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_EQ(komunikaty.back(), "Plik preferencji do zbrojenia tarczy");
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    EXPECT_EQ(d.SpeedButtonZapisz.GetFont().Color, ui::clPurple);
    d.SpeedButtonAnuluj.Click();
  };
  WgPNEN();
  ASSERT_EQ(otwarte["D"], 1);
  std::ifstream in(folder_ / "PN-EN_T.dat");
  std::vector<std::string> linie;
  for (std::string l; std::getline(in, l);) linie.push_back(l.substr(0, l.find('\r')));
  const std::vector<std::string> oczekiwane = {"6",   "6",   "12 mm", "10 mm", "1",   "0,8", "1,0",
                                               "0,2", "0,3", "350",   "300",   "150", "120"};
  EXPECT_EQ(linie, oczekiwane);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBO")) << "Anuluj writes no set";

  dane = [](wyniki::TFormDaneZelbT_EN& d) {
    EXPECT_EQ(d.SpeedButtonZapisz.GetFont().Color, ui::clPurple);
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    EXPECT_EQ(d.ComboBoxStX.Text(), "RB500");
    EXPECT_EQ(d.ComboBoxStY.Text(), "RB500");
    EXPECT_EQ(d.ComboBoxFiX.Text(), "12 mm");
    EXPECT_EQ(d.ComboBoxFiY.Text(), "10 mm");
    EXPECT_EQ(d.ComboBoxAcc.Text(), "0,8");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 17,14") << "0,8 · 30 / 1,4";
    EXPECT_EQ(d.EditProcY.Text(), "0,3%");
    EXPECT_EQ(d.EditPoleX.Text(), "350 mm2/m");
    EXPECT_EQ(d.EditRozstawY.Text(), "120 mm");
    EXPECT_EQ(d.LabelRozY.Caption(), "240 mm");
    EXPECT_TRUE(d.SpeedButtonPN.Visible()) << "the minima are not the EN ones";
    d.SpeedButtonAnuluj.Click();
  };
  WgPNEN();
  EXPECT_EQ(otwarte["D"], 2);
}

// "Oblicz" stores the set and designs the wall with the dialog open; OK
// then closes the dialog without asking "Obliczyć na nowo zbrojenie?" and
// without designing again. Opened once more, the stored set is read back
// (its angle) and OK asks; "Nie" leaves .ZBO as it was.
TEST_F(DaneTarczyEN, ProbneLiczenie) {
  ASSERT_NO_FATAL_FAILURE(Tarcza());
  wyniki::Wyniki& w = wyniki::Stan();
  odpowiedzi = {{"Obliczyć na nowo zbrojenie?", false}};
  dane = [this, &w](wyniki::TFormDaneZelbT_EN& d) {
    WpiszZEnterem(d.EditKat, "-30");
    EXPECT_EQ(d.EditKat.Text(), "-30°");
    komunikaty.clear();
    d.SpeedButtonOblicz.Click();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "Test.ZBO"));
    EXPECT_TRUE(w.ZelbetPlyt.WarstwaNiezbedna[0] || w.ZelbetPlyt.WarstwaNiezbedna[1]) << "the wall is designed";
    EXPECT_TRUE(w.ZelbetPlyt.Menu.NiezbedneZbr);
    d.ButtonOK.Click();
  };
  komunikaty.clear();
  WgPNEN();
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Obliczyć na nowo zbrojenie?"), 0);
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 544), -30);

  dane = [](wyniki::TFormDaneZelbT_EN& d) {
    EXPECT_EQ(d.EditKat.Text(), "-30°");
    WpiszZEnterem(d.EditKat, "10");
    d.ButtonOK.Click();
  };
  WgPNEN();
  EXPECT_EQ(otwarte["T"], 1) << "the set's covers are confirmed";
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Obliczyć na nowo zbrojenie?"), 1);
  EXPECT_EQ(Zbo(), b) << "Nie writes nothing";
}

// Crack-driven bars: exposure XC1 offers 0,1 … 0,4 mm with 0,4 chosen;
// without crack data the wall's crack data dialog is asked for; cancelled,
// no variant is chosen, so the box is unticked again. With the
// crack data of variant 2 in .RYT the label names it ("2/0.Użytkowe" on a
// task of two load cases); 0,2 mm stored as 2 and "Pokaż założone" ticked.
// The cover dialog with XC3 unticks the box; XC3 offers 0,1 … 0,3 mm.
TEST_F(DaneTarczyEN, DozbrojenieNaRyse) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(true));
  wyniki::Wyniki& w = wyniki::Stan();
  int rysy = 0;
  rysyTarczy = [&rysy](wyniki::TFormRysyTarczyEN& r) {
    ++rysy;
    r.SpeedButtonAnuluj.Click();
  };
  dane = [this, &w, &rysy](wyniki::TFormDaneZelbT_EN& d) {
    EXPECT_TRUE(d.RadioButtonObw.Checked()) << "two load cases: the envelope";
    EXPECT_EQ(d.ComboBoxObw.Text(), "Automat wg EN");
    d.CheckBoxRysa.Click();
    EXPECT_EQ(rysy, 1);
    EXPECT_FALSE(d.CheckBoxRysa.Checked());
    TRysaPlyty r{};
    r.Wariant = 2;
    ASSERT_EQ(w.Plik("RYT", sizeof(TRysaPlyty)).ZapiszWszystkie(std::vector<TRysaPlyty>{r}), StanPliku::Ok);
    d.CheckBoxRysa.Click();
    ASSERT_TRUE(d.CheckBoxRysa.Checked());
    ASSERT_EQ(d.ComboBoxRysa.Items().Count(), 4);
    EXPECT_EQ(d.ComboBoxRysa.Text(), "0,4 mm");
    EXPECT_EQ(d.LabelWariant.Caption(), "2/0.Użytkowe");
    otulenia = [](wyniki::TFormOtulenia_T& t) {
      WybierzPozycje(t.ComboBoxEksp, "XC3");
      t.ButtonOK.Click();
    };
    d.SpeedButtonOtul.Click();
    EXPECT_EQ(d.EditEksp.Text(), "XC3");
    EXPECT_FALSE(d.CheckBoxRysa.Checked());
    d.CheckBoxRysa.Click();
    ASSERT_EQ(d.ComboBoxRysa.Items().Count(), 3);
    EXPECT_EQ(d.ComboBoxRysa.Text(), "0,3 mm");
    WybierzPozycje(d.ComboBoxRysa, "0,2 mm");
    d.ButtonOK.Click();
    EXPECT_TRUE(w.ZelbetPlyt.Menu.ZadaneZbr);
  };
  WgPNEN();
  const std::vector<unsigned char> b = Zbo();
  ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(b[61], 0);
  EXPECT_EQ(b[580], 1) << "Automat wg EN";
  EXPECT_EQ(b[623], 3) << "XC3";
  EXPECT_EQ(b[626], 2) << "0,2 mm";
}

// "Kombinacje wg EN" without a .DEN file says so and goes back to
// "Automat wg EN".
TEST_F(DaneTarczyEN, KombinacjeBezPlikuDEN) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(true));
  dane = [this](wyniki::TFormDaneZelbT_EN& d) {
    komunikaty.clear();
    WybierzPozycje(d.ComboBoxObw, "Kombinacje wg EN");
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie ma kombinacji wg PN-EN"});
    EXPECT_EQ(d.ComboBoxObw.Text(), "Automat wg EN");
    d.SpeedButtonAnuluj.Click();
  };
  WgPNEN();
  EXPECT_EQ(otwarte["D"], 1);
}

// Keys on OK of the wall's EN data dialog: Backspace shows the advice of
// "Żelbet/Ekspertyza" and goes no further; any other key goes on to the results
// window's shortcuts.
TEST_F(DaneTarczyEN, KlawiszeNaOK) {
  ASSERT_NO_FATAL_FAILURE(Tarcza());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::PlikPorad(w, folder_, {"Żelbet/Ekspertyza", "Żelbet/Sytuacja"});
  wyniki::KlawiszeIPorady klawisze(w);
  ASSERT_TRUE(klawisze.Skroty());
  std::vector<int>& doOkna = klawisze.DoOkna;
  std::vector<std::string>& porady = klawisze.Porady;
  dane = [&](wyniki::TFormDaneZelbT_EN& d) {
    d.PressKey(&d.ButtonOK, ui::VK_BACK, 0, '\b');
    EXPECT_EQ(porady, std::vector<std::string>{"Porada: Żelbet/Ekspertyza"});
    EXPECT_TRUE(doOkna.empty()) << "Backspace is not passed on";
    d.PressKey(&d.ButtonOK, 0, 0, 'h');
    EXPECT_EQ(doOkna, std::vector<int>{'h'});
    EXPECT_EQ(porady.size(), 1u);
    d.SpeedButtonAnuluj.Click();
  };
  WgPNEN();
  EXPECT_EQ(otwarte["D"], 1);
}

// The wall's EN crack data, asked for by the crack-driven bars of the data
// dialog. A first opening: nothing chosen says so; the defaults, the set's
// exposure class and fct,eff = fctm = 2,9 MPa (table 3.1). An age of
// 2 days is held at 3: fctm(3) = exp(0,25 (1 − √(28/3))) · 2,9 = 1,73
// MPa (cement N) and "Czas" shows; 40 days give 28 again. The age at
// loading takes 40 as 28. Variant 2 chosen; OK writes the one record of
// .RYT (no sets yet), read back byte by byte.
// Opened again by "Dane do rys" with a stored humidity of 45 %: "45 %"
// inside; with the choice emptied, OK asks before deleting the crack data,
// "Nie" keeps the dialog and the file, "Tak" deletes the file and every
// crack mark of .WAR and closes with OK.
TEST_F(DaneTarczyEN, DaneRysTarczyEN) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(true));
  wyniki::Wyniki& w = wyniki::Stan();
  const PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  auto znaki = [&plikWar] {
    std::vector<TSchematObciazen> war;
    EXPECT_EQ(plikWar.CzytajWszystkie(war), StanPliku::Ok);
    std::vector<int> z;
    for (const TSchematObciazen& r : war) z.push_back(r.Rysy);
    return z;
  };
  const double fctm = 2.9;  // C30/37, table 3.1
  int rysy = 0;
  rysyTarczy = [&](wyniki::TFormRysyTarczyEN& r) {
    ++rysy;
    EXPECT_EQ(r.Caption(), "Zarysowanie tarcz wg PN-EN 1992-1-1:2008");
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Wybierz lub zdefiniuj kombinację"});
    EXPECT_FALSE(r.LabelRys.Visible());
    EXPECT_FALSE(r.SpeedButtonDoRys.Visible());
    EXPECT_EQ(r.EditEksp.Text(), "XC1");
    EXPECT_EQ(r.EditRysa.Text(), "0,3 mm");
    EXPECT_EQ(r.RadioButtonZbrZew.Caption(), "Od stron zewnętrznych tarczy");
    EXPECT_EQ(r.RadioButtonZbrWew.Caption(), "Od środka tarczy");
    for (const ui::RadioButton* b : {&r.RadioButtonZbrZew, &r.RadioButtonDlugo, &r.RadioButtonZwykly, &r.RadioButtonZew})
      EXPECT_TRUE(b->Checked()) << b->Caption();
    EXPECT_EQ(r.EditWilg.Text(), "80%");
    EXPECT_EQ(r.EditCzasB.Text(), "28 dni");
    EXPECT_EQ(r.EditWiekB.Text(), "25500 dni");
    EXPECT_EQ(r.EditTemp.Text(), "20°C");
    EXPECT_EQ(r.GroupBoxBet.Caption(), " Wytrzymałość betonu C30/37 ");
    EXPECT_NEAR(Liczba(r.EditFct_Eff.Text()), fctm, 0.006);
    WpiszZEnterem(r.EditCzasEff, "2");
    EXPECT_EQ(r.EditCzasEff.Text(), "3 dni");
    EXPECT_NEAR(Liczba(r.EditFct_Eff.Text()), std::exp(0.25 * (1 - std::sqrt(28.0 / 3))) * fctm, 0.006);
    EXPECT_TRUE(r.SpeedButtonCzasEff.Visible());
    WpiszZEnterem(r.EditCzasEff, "40");
    EXPECT_EQ(r.EditCzasEff.Text(), "28 dni");
    EXPECT_FALSE(r.SpeedButtonCzasEff.Visible());
    EXPECT_NEAR(Liczba(r.EditFct_Eff.Text()), fctm, 0.006);
    WpiszZEnterem(r.EditCzasB, "40");
    EXPECT_EQ(r.EditCzasB.Text(), "28 dni");
    doRys = [](wyniki::TFormDoRys& d) {
      ASSERT_EQ(d.CheckListBox.Items().Count(), 2);
      d.CheckListBox.UserToggle(1);
      d.ButtonOK.Click();
    };
    r.SpeedButtonWybierz.Click();
    EXPECT_EQ(r.LabelRys.Caption(), "2.Użytkowe");
    EXPECT_TRUE(r.SpeedButtonDoRys.Visible());
    r.ButtonOK.Click();
    EXPECT_EQ(r.GetModalResult(), ui::mrOk);
  };
  dane = [&](wyniki::TFormDaneZelbT_EN& d) {
    komunikaty.clear();
    d.CheckBoxRysa.Click();
    EXPECT_EQ(rysy, 1);
    EXPECT_TRUE(d.CheckBoxRysa.Checked()) << "the crack variant chosen";
    EXPECT_EQ(d.LabelWariant.Caption(), "2/0.Użytkowe");
    const std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.RYT");
    ASSERT_EQ(b.size(), sizeof(TRysaPlyty)) << "one record for the task without sets";
    auto calkowita = [&b](std::size_t o) {
      std::int32_t v = 0;
      std::memcpy(&v, b.data() + o, 4);
      return v;
    };
    EXPECT_EQ(calkowita(0), 2);
    EXPECT_EQ(b[8], 3) << "long-term";
    EXPECT_EQ(b[9], 1);
    EXPECT_EQ(b[10], 1) << "ordinary cement";
    EXPECT_EQ(calkowita(12), 28);
    EXPECT_EQ(calkowita(16), 25500);
    EXPECT_EQ(calkowita(20), 80);
    EXPECT_EQ(calkowita(24), 28) << "the one interval from the boxes";
    EXPECT_EQ(calkowita(28), 0);
    EXPECT_EQ(calkowita(424), 20);
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 824), 2.9) << "shown with 2 decimals";
    EXPECT_EQ(b[832] | (b[833] << 8), 28);
    EXPECT_EQ(b[834], 1) << "outer sides";
    EXPECT_EQ(znaki(), (std::vector<int>{0, 0})) << "one variant is named by the record, not marked";

    // A stored humidity of 45 % and variant 1 marked for cracks; then the
    // choice emptied.
    TRysaPlyty r{};
    const PlikZadania ryt = w.Plik("RYT", sizeof(TRysaPlyty));
    ASSERT_EQ(ryt.Czytaj(0, r), StanPliku::Ok);
    r.Wilgotnosc = 45;
    ASSERT_EQ(ryt.Zapisz(0, r), StanPliku::Ok);
    TSchematObciazen war{};
    ASSERT_EQ(plikWar.Czytaj(0, war), StanPliku::Ok);
    war.Rysy = 1;
    ASSERT_EQ(plikWar.Zapisz(0, war), StanPliku::Ok);
    rysyTarczy = [&](wyniki::TFormRysyTarczyEN& t) {
      ++rysy;
      EXPECT_EQ(t.LabelRys.Caption(), "2.Użytkowe");
      EXPECT_EQ(t.EditWilg.Text(), "45 %");
      EXPECT_TRUE(t.RadioButtonWew.Checked());
      doRys = [](wyniki::TFormDoRys& c) {
        for (int i = 0; i < c.CheckListBox.Items().Count(); ++i)
          if (c.CheckListBox.Checked(i)) c.CheckListBox.UserToggle(i);
        c.ButtonOK.Click();
      };
      t.SpeedButtonWybierz.Click();
      EXPECT_EQ(t.LabelRys.Caption(), "Brak wariantu do rys");
      EXPECT_FALSE(t.SpeedButtonDoRys.Visible());
      komunikaty.clear();
      odpowiedzi = {{"Usunąć dane do zarysowania?", false}};
      t.ButtonOK.Click();
      EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć dane do zarysowania?"});
      EXPECT_EQ(t.GetModalResult(), 0) << "Nie keeps the dialog";
      EXPECT_TRUE(std::filesystem::exists(folder_ / "Test.RYT"));
      odpowiedzi = {{"Usunąć dane do zarysowania?", true}};
      t.ButtonOK.Click();
      EXPECT_EQ(t.GetModalResult(), ui::mrOk);
    };
    d.SpeedButtonRysy.Click();
    EXPECT_EQ(rysy, 2);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.RYT"));
    EXPECT_EQ(znaki(), (std::vector<int>{0, 0}));
    d.SpeedButtonAnuluj.Click();
  };
  WgPNEN();
  EXPECT_EQ(otwarte["D"], 1);
}

// The EN crack map of the wall strip pulled along X by 1000 kN/m³ (σx =
// 3,5 MPa at the centre of element 1, 2,5 MPa at element 2), designed by
// the wall's EN data dialog for the variant × 1,35: As,x = 1,35 · 3,5 ·
// 0,2 / (500/1,15) = 2173,5 mm²/m of 8 mm bars, 44 bars (43,24 rounded
// up), As = 44 · π · 0,008²/4 = 2,21168e-3 m²/m. "Rysy" without crack data
// asks for them: variant 1 chosen, the defaults kept (long-term, t0 = 28,
// t = 25500 days, 80 %, 20 °C, cement N).
// Creep by EN 1992-1-1 Annex B, h0 = 200 mm, fcm = 38: the ages at 20 °C
// are t · exp(−(4000/293 − 13,65)) = 0,998125 t; φRH = (1 + 0,2/(0,1 ·
// 200^(1/3)) · (35/38)^0,7) · (35/38)^0,2 = 1,30128, β(fcm) = 16,8/√38 =
// 2,72532, β(t0) = 1/(0,1 + 27,9475^0,2) = 0,488619, βH = 1,5 (1 +
// 0,96^18) 200 + 250 √(35/38) = 683,81, βc = (25424,2/26108,1)^0,3 =
// 0,992070: φ = 1,71910, αe = (1 + φ) · 200000/Ecm = 16,4794 (Ecm = 33 GPa
// of C30/37, table 3.1, on quartzite).
// EN 1992-1-1 7.3.4 with the X bars outside the Y bars, c = 20 mm: a = 20 +
// 8 + 4 = 32 mm, c = 28 mm; hc,eff = min(h, 5a) = 0,16 m, ρp,eff = As/0,16
// = 0,0138230; the spacing 1/44 m is below 5 (c + φ/2), so sr,max = 3,4 c
// + 0,425 k1 φ/ρ = 3,4 · 0,028 + 0,34 · 0,008/0,013823 = 0,291974 m.
// fct,eff = fctm = 2,9: σcr = ((αe − 1) As/h + 1) fct = 3,3964 MPa, below
// 3,5 and above 2,5, so element 1 cracks and element 2 does not. σs = 3,5 ·
// 0,2 / As = 316,501 MPa; εsm − εcm = (σs − kt fct/ρ (1 + αe ρ))/Es (7.9)
// with kt = 0,4 of a long-term load and αe = Es/Ecm = 6,0606 (the set's
// strength factor kt = 1 plays no part): (316,501 − 83,9181 ·
// 1,083776)/200000 = 1,127765e-3, above 0,6 σs/Es = 9,4950e-4; wk = sr,max
// (εsm − εcm) = 0,329277 mm (7.8). The crack runs across the X bars (π/2);
// the largest width is element 1's. The crack list gives the quantities
// with their clauses.
TEST_F(DaneTarczyEN, RysyRozciaganejTarczy) {
  ASSERT_NO_FATAL_FAILURE(TarczaRozciagana(1000));
  wyniki::Wyniki& w = wyniki::Stan();
  dane = [](wyniki::TFormDaneZelbT_EN& d) { d.ButtonOK.Click(); };
  WgPNEN();
  std::vector<TZbrojeniePlyty> zbt;
  ASSERT_EQ(w.Plik("ZBT", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbt), StanPliku::Ok);
  ASSERT_EQ(zbt.size(), 4u);
  EXPECT_NEAR(zbt[0].Pola[0], 2173.5, 2.2) << "the design of element 1";
  EXPECT_EQ(zbt[0].Srednice[0], 8);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_DOUBLE_EQ(zbo[0].OtulinaMin[1], 20);
  EXPECT_DOUBLE_EQ(zbo[0].Kt, 1);
  EXPECT_NEAR(zbo[0].Ecm, 33000, 1e-9);

  int rysy = 0;
  doRys = [](wyniki::TFormDoRys& d) {
    d.CheckListBox.UserToggle(0);
    d.ButtonOK.Click();
  };
  rysyTarczy = [&rysy](wyniki::TFormRysyTarczyEN& r) {
    ++rysy;
    r.SpeedButtonWybierz.Click();
    r.ButtonOK.Click();
  };
  komunikaty.clear();
  okno->SpeedButtonRysy.Click();
  EXPECT_EQ(rysy, 1);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Test.RYT"));
  const wyniki::TMapaRys& m = w.ZelbetPlyt.MapaRys;
  ASSERT_EQ(m.SzerokosciWarstw.size(), 4u);
  EXPECT_NEAR(m.SzerokosciWarstw[0][0], 0.329277, 1e-5);
  EXPECT_EQ(m.SzerokosciWarstw[0][1], 0) << "nothing pulls the Y bars";
  EXPECT_EQ(m.SzerokosciWarstw[1][0], 0) << "2,5 MPa does not crack";
  EXPECT_NEAR(m.KierunkiRys[0].Kierunek1, std::acos(-1.0) / 2, 1e-5);
  EXPECT_NEAR(m.MaksimaRys.Dol, 0.329277, 1e-5);
  EXPECT_EQ(m.MaksimaRys.ElementDol, 1);
  const wyniki::TRysaEN& q = m.SkladnikiRysEN[0][0];
  EXPECT_NEAR(q.SigmaS, 316.501, 1e-3);
  EXPECT_NEAR(q.RoPEff, 0.0138230, 1e-7);
  EXPECT_NEAR(q.SrMax, 0.291973, 1e-6);
  EXPECT_FALSE(q.Odstep714);
  EXPECT_NEAR(q.Eps, 1.127765e-3, 1e-9);
  EXPECT_EQ(q.Kt, 0.4);

  std::vector<std::string> lista;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&lista, poprzedni](ui::Form& f) {
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
      lista = LinieZestawienia(*l);
      return l->ButtonOK.Click();
    }
    poprzedni(f);
  };
  P().Rysy->Pozycja("ListaRys")->Click();
  ui::App().ModalHandler = poprzedni;
  // Each line of the list with its leading blank, the numbers as the
  // lists write them (no trailing zeros).
  for (const char* t : {" Zarysowanie obliczono wg: PN-EN 1992-1-1:2008", " Maksymalna rozwartość rysy: 0,33 mm",
                        " Szerokość rysy wg PN-EN 1992-1-1, p. 7.3.4 - element 1, zbrojenie X:",
                        "   sigma_s = 316,5 MPa  (przekrój zarysowany)", "   hc,ef = 0,08 m  (7.3.2(3))",
                        "   rho_p,eff = 0,01382  (7.10)", "   sr,max = 0,292 m  (7.11)",
                        "   eps_sm - eps_cm = 1,1278 ‰  (7.9), kt = 0,4", "   wk = 0,329 mm  (7.8)"})
    EXPECT_NE(std::find(lista.begin(), lista.end(), t), lista.end()) << t;
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "W opracowaniu"), 0);
}

// The wall's set shown for reading only (the state of a view of the
// design, or the read-only display of a read-only copy): the input groups and "Eks-" are disabled, the arrows, "X", "Y",
// the trial run and "Anuluj" hidden, the angle read only. Every control a
// user can still reach worked as a user would (but the preference file's
// buttons), then OK: the result is not
// OK, so nothing is designed, no file of the task changes by a byte and
// the set in memory is the one stored.
TEST_F(DaneTarczyEN, TylkoOdczytNieZmieniaDanych) {
  ASSERT_NO_FATAL_FAILURE(Tarcza());
  wyniki::Wyniki& w = wyniki::Stan();
  dane = [](wyniki::TFormDaneZelbT_EN& d) { d.ButtonOK.Click(); };
  WgPNEN();
  ASSERT_TRUE(std::filesystem::exists(folder_ / "Test.ZBO"));
  const auto przed = testy::PlikiFolderu(folder_);
  TZbrojenieObszaru zestaw{};
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Czytaj(0, zestaw), StanPliku::Ok);

  for (const bool podglad : {true, false}) {
    SCOPED_TRACE(podglad ? "view" : "read-only");
    (podglad ? w.ZelbetPlyt.TylkoPodglad : w.ZelbetPlyt.TylkoOdczytDanych) = true;
    int praca = 0, wynik = -1;
    dane = [&](wyniki::TFormDaneZelbT_EN& d) {
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{&d.GroupBoxX, &d.GroupBoxY, &d.GroupBoxBeton,
                                                                            &d.GroupBoxSytuacja, &d.CheckBoxEx})
        EXPECT_FALSE(c->Enabled()) << c->Name();
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{&d.SpeedButtonOblicz, &d.SpeedButtonAnuluj,
                                                                            &d.UpDownKat, &d.CheckBoxUsun})
        EXPECT_FALSE(c->Visible()) << c->Name();
      EXPECT_TRUE(d.EditKat.ReadOnly());
      const std::string kat = d.EditKat.Text();
      d.SetActiveControl(&d.EditKat);
      d.PressKey(&d.EditKat, 0, 0, '5');
      EXPECT_EQ(d.EditKat.Text(), kat);
      // "Zapisz" and "Usuń" of the preference file stay in the view: that
      // file is the program's, no part of the set.
      praca = testy::PracujKazdaKontrolka(d, {&d.ButtonOK, &d.SpeedButtonZapisz, &d.SpeedButtonUsun});
      if (d.GetModalResult() == 0) d.ButtonOK.Click();
      wynik = d.GetModalResult();
    };
    WgPNEN();
    w.ZelbetPlyt.TylkoPodglad = w.ZelbetPlyt.TylkoOdczytDanych = false;
    EXPECT_GT(praca, 0);
    EXPECT_NE(wynik, ui::mrOk);
    const auto po = testy::PlikiFolderu(folder_);
    EXPECT_EQ(po.size(), przed.size()) << "a file added or removed";
    for (const auto& [nazwa, bajty] : przed) EXPECT_TRUE(po.count(nazwa) && po.at(nazwa) == bajty) << nazwa;
    for (const auto& p : po) EXPECT_TRUE(przed.count(p.first)) << p.first << " written";
    EXPECT_EQ(std::memcmp(&w.ZelbetPlyt.AktualneDaneZelb, &zestaw, sizeof zestaw), 0) << "the set in memory";
  }
}

}  // namespace
}  // namespace qd6::droga
