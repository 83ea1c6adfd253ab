// The EN data dialogs of a beam in a plate ("Belka w płycie") and of a
// column under it ("Słup w płycie"), opened by "Dane do zbrojenia" of the
// results window on the simply supported plate solved by the real Kalder6.
// The place is the task's .ZBB record 1: a beam 25 cm wide along x
// (C25/30, RB500 bars φ16 bottom and φ12 top, B500SP stirrups φ8, covers
// 30 mm, Δc_dev 10 mm) or a 40 × 40 cm column. What OK stores is read back
// from the task's .ZBB; the strengths are checked against EN 1992-1-1
// table 3.1 and the fire covers against EN 1992-1-2 table 5.5.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/zelbet/dane_belki_plyty.h"
#include "results/okno/zelbet/dane_slupa_plyty.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

using wyniki::TFormDaneZelbB_EN;
using wyniki::TFormDaneZelbS_EN;

class DaneMiejscPlyty : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* o = dynamic_cast<wyniki::TFormOtulenia_R*>(&f)) {
        ++otulenia;
        o->ButtonOK.Click();
        return;
      }
      if (auto* o = dynamic_cast<wyniki::TFormOdchylka*>(&f)) {
        ++pytaniaFck;
        if (fck.empty() || fck.front().empty()) {
          if (!fck.empty()) fck.erase(fck.begin());
          o->SpeedButtonAnuluj.Click();
          return;
        }
        Pisz(o->EditOdchylka, fck.front());
        fck.erase(fck.begin());
        o->ButtonOK.Click();
        return;
      }
      if (auto* w = dynamic_cast<wyniki::TFormFcdFck*>(&f)) {
        fcdFck.push_back(w->EditFcd.Text() + "/" + w->EditFck.Text());
        w->SpeedButtonAnuluj.Click();
        return;
      }
      if (auto* p = dynamic_cast<wyniki::TFormPpozBelka*>(&f)) {
        if (klasaOgniowa == 0) {
          p->SpeedButtonAnuluj.Click();
          return;
        }
        p->RadioButtonR[klasaOgniowa - 1].Click();
        p->ButtonOK.Click();
        return;
      }
      if (auto* p = dynamic_cast<wyniki::TFormPpozSlup*>(&f)) {
        p->RadioButtonR[klasaOgniowa - 1].Click();
        p->ButtonOK.Click();
        return;
      }
      if (auto* b = dynamic_cast<TFormDaneZelbB_EN*>(&f)) {
        if (belka) belka(*b);
        if (b->GetModalResult() == 0) b->ButtonAnuluj.Click();
        return;
      }
      if (auto* s = dynamic_cast<TFormDaneZelbS_EN*>(&f)) {
        if (slup) slup(*s);
        if (s->GetModalResult() == 0) s->ButtonAnuluj.Click();
      }
    };
  }

  static TZbrojenieBelki Belka() {
    TZbrojenieBelki r{};
    r.Rodzaj = TRodzajMiejscaZbrojenia::Belka;
    r.KierunekX = 1;
    r.Ksztalt = 1;
    r.B = 25;
    r.H = 50;
    r.KlasaBetonu = 4;
    r.Fck = 25;
    r.RodzajKruszywa = 1;  // quartz: the table's moduli
    r.WiekBetonu = 28;
    r.StalDolna = r.StalGorna = 6;
    r.StalStrzemion = 8;
    r.FykDol = r.FykGora = r.FykStrzemion = 500;
    r.SrednicaDolna = 16;
    r.SrednicaGorna = 12;
    r.SrednicaStrzemion = 8;
    r.CnomDol = r.CnomGora = 30;
    r.OtulinaDolna = r.OtulinaGorna = 30;
    r.OdchylkaCdev = 10;
    r.Kruszywo = 16;
    r.DlugosciDolne = r.DlugosciGorne = 2;
    r.DoPodpory = 2;
    r.StrefyStrzemion = 1;
    r.WariantNosnosci = 1;
    r.Dlugosc = 6;
    r.Poisson = 0.2;
    return r;
  }
  static TZbrojenieBelki Slup() {
    TZbrojenieBelki r = Belka();
    r.Rodzaj = TRodzajMiejscaZbrojenia::Slup;
    r.B = r.H = 40;
    r.Dlugosc = 3;
    r.WspolczynnikWyboczeniaX = 0.7;
    r.WezelSlupa = 85;  // (x, y) = (3, 3): node 6·13 + 6 + 1
    r.RamieScinania = 3;
    r.WariantNosnosci = 0;
    return r;
  }

  // The solved plate opened, the place stored as record 1 and shown as the
  // designed place, its beam named in .BLP; "Dane do zbrojenia" clicked.
  // The plate is solved and opened once; each call stores the place anew.
  void Otworz(const TZbrojenieBelki& r) {
    if (!okno) PlytaWOknie::Otworz();
    TBelkaWPlycie b{};
    b.Nazwa.Ustaw("Podciąg B1");
    b.Szerokosc = 25;
    ASSERT_EQ(P_().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{b}), StanPliku::Ok);
    poczatkowy = r;
    ASSERT_EQ(Zbb().ZapiszWszystkie(std::vector<TZbrojenieBelki>{r}), StanPliku::Ok);
    wyniki::Stan().ProjektMiejscaPreta.Miejsce = 1;
    wyniki::Stan().ZelbetPlyt.NumerBelki = 1;
    komunikaty.clear();
    okno->MenuWym.ZmianaZalozen.Click();
  }
  PlikZadania Zbb() const { return PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)); }
  TZbrojenieBelki Zapisany() const {
    std::vector<TZbrojenieBelki> z;
    EXPECT_EQ(Zbb().CzytajWszystkie(z), StanPliku::Ok);
    return z.empty() ? TZbrojenieBelki{} : z[0];
  }
  static void Pisz(ui::Edit& e, const std::string& tekst) {
    e.SetText("");
    for (char ch : tekst) e.OwnerForm()->PressKey(&e, 0, 0, static_cast<unsigned char>(ch));
    e.OwnerForm()->PressKey(&e, 0, 0, 13);
  }
  static void Wybierz(ui::ComboBox& c, const std::string& tekst) {
    const int i = c.Items().IndexOf(tekst);
    ASSERT_GE(i, 0) << tekst;
    c.UserSelect(i);
  }
  static double Mpa(const std::string& etykieta) { return Liczba(etykieta.substr(etykieta.find(':') + 1)); }

  std::function<void(TFormDaneZelbB_EN&)> belka;
  std::function<void(TFormDaneZelbS_EN&)> slup;
  TZbrojenieBelki poczatkowy{};
  int otulenia = 0;
  int klasaOgniowa = 3;
  // The fck typed in turn for "Inny" ("" or none left: "Anuluj"), how often it
  // was asked; the strengths the steel dialog offered.
  std::vector<std::string> fck;
  int pytaniaFck = 0;
  std::vector<std::string> fcdFck;
};

// The concrete's design values by class, situation and annex, against
// EN 1992-1-1: fcd = αcc fck / γc with γc 1,5 (1,4 by the Polish annex,
// 1,0 in fire); fctm, fctk,0,05 and Ecm from table 3.1 (C30/37 2,9, 2,0
// and 33 GPa, C50/60 4,1, 2,9 and 37 GPa, C55/67 4,2, 3,0 and 38 GPa). A
// new class opens the cover dialog and stores its number.
TEST_F(DaneMiejscPlyty, BetonPodajeWartosciTablicyEN) {
  struct Przypadek {
    const char* klasa;
    int numer;
    const char* sytuacja;  // "T" persistent, "P" with the annex, "F" fire
    double fcd, fctm, fctk, ecm;
  };
  const Przypadek przypadki[] = {
      {"C30/37", 5, "T", 20.00, 2.9, 2.0, 33000}, {"C30/37", 5, "P", 21.43, 2.9, 2.0, 33000},
      {"C30/37", 5, "F", 30.00, 2.9, 2.0, 33000}, {"C50/60", 9, "T", 33.33, 4.1, 2.9, 37000},
      {"C55/67", 10, "T", 36.67, 4.2, 3.0, 38000},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.klasa) + " " + p.sytuacja);
    std::string fcd, fctm, ecm, fctk;
    otulenia = 0;
    belka = [&](TFormDaneZelbB_EN& d) {
      if (*p.sytuacja == 'F') d.RadioButtonPozar.Click();
      if (*p.sytuacja == 'P') d.CheckBoxRP.Click();
      Wybierz(d.ComboBoxBet, p.klasa);
      fcd = d.LabelFcd.Caption();
      fctm = d.LabelFctm.Caption();
      fctk = d.LabelFctk.Caption();
      ecm = d.LabelEcm.Caption();
      d.ButtonOK.Click();
    };
    ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
    EXPECT_NEAR(Mpa(fcd), p.fcd, 0.005);
    EXPECT_NEAR(Mpa(fctm), p.fctm, 1e-9);
    EXPECT_NEAR(Mpa(fctk), p.fctk, 1e-9);
    EXPECT_NEAR(Mpa(ecm), p.ecm, 1e-9);
    EXPECT_EQ(fcd.substr(fcd.size() - 4), " MPa");
    EXPECT_EQ(otulenia, 1);
    const TZbrojenieBelki r = Zapisany();
    EXPECT_EQ(r.KlasaBetonu, p.numer);
    EXPECT_NEAR(r.Fcd, p.fcd, 0.005);
    EXPECT_EQ(r.Sytuacja, *p.sytuacja == 'F' ? 2 : 0);
    // The plate's set takes the class (a beam place) and the situation.
    EXPECT_EQ(wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Beton, p.numer);
    EXPECT_TRUE(wyniki::Stan().ZelbetPlyt.DaneObszaruZmienione);
  }
}

// Steels: RB500 gives fyd = 500/1,15 = 434,78 → 435 MPa in the persistent
// situation and fyk itself in the accidental one. 35G2Y offers only 6 … 16
// mm, so the bottom φ20 chosen before becomes 6 mm; the plate's set takes
// the bottom steel in its x layer (the beam runs along x).
TEST_F(DaneMiejscPlyty, StalIJejSrednice) {
  std::string trwala, wyjatkowa;
  std::vector<std::string> srednice;
  std::string fiD;
  std::uint8_t warstwaY = 0;
  belka = [&](TFormDaneZelbB_EN& d) {
    warstwaY = wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Stal[1];
    Wybierz(d.ComboBoxStD, "RB500");
    trwala = d.LabelStD.Caption();
    Wybierz(d.ComboBoxFiD, "20 mm");
    d.RadioButtonWyj.Click();
    Wybierz(d.ComboBoxStG, "RB500");
    wyjatkowa = d.LabelStG.Caption();
    Wybierz(d.ComboBoxStD, "35G2Y");
    for (int i = 0; i < d.ComboBoxFiD.Items().Count(); ++i) srednice.push_back(d.ComboBoxFiD.Items()[i]);
    fiD = d.ComboBoxFiD.Text();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
  EXPECT_EQ(trwala, "fyd= 435 MPa");
  EXPECT_EQ(wyjatkowa, "fyd= 500 MPa");
  EXPECT_EQ(srednice, (std::vector<std::string>{"6 mm", "8 mm", "10 mm", "12 mm", "14 mm", "16 mm"}));
  EXPECT_EQ(fiD, "6 mm");
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.StalDolna, 1);
  EXPECT_EQ(r.FykDol, 410);
  EXPECT_EQ(r.SrednicaDolna, 6);
  EXPECT_EQ(wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Stal[0], 1);
  EXPECT_EQ(wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Stal[1], warstwaY);
}

// "=" shows while the faces differ and copies the bottom to the top: the
// steel (the stirrups take it too), the diameter, the cover and the number
// of lengths; each hides itself.
TEST_F(DaneMiejscPlyty, RowneKopiujaDolneNaGorne) {
  TZbrojenieBelki r0 = Belka();
  r0.StalGorna = 2;  // 34GS
  r0.SrednicaGorna = 10;
  r0.OtulinaGorna = r0.CnomGora = 35;
  r0.DlugosciGorne = 3;
  bool widoczne = false, ukryte = false;
  belka = [&](TFormDaneZelbB_EN& d) {
    widoczne = d.SpeedButtonRowneSt.Visible() && d.SpeedButtonRowneFi.Visible() && d.SpeedButtonRowneOt.Visible() &&
               d.SpeedButtonRowneDl.Visible();
    for (ui::SpeedButton* b : {&d.SpeedButtonRowneSt, &d.SpeedButtonRowneFi, &d.SpeedButtonRowneOt,
                               &d.SpeedButtonRowneDl})
      b->Click();
    ukryte = !d.SpeedButtonRowneSt.Visible() && !d.SpeedButtonRowneFi.Visible() &&
             !d.SpeedButtonRowneOt.Visible() && !d.SpeedButtonRowneDl.Visible();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(r0));
  EXPECT_TRUE(widoczne);
  EXPECT_TRUE(ukryte);
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.StalGorna, 6);
  EXPECT_EQ(r.StalStrzemion, 6);
  EXPECT_EQ(r.FydGora, 435);
  EXPECT_EQ(r.SrednicaGorna, 16);
  EXPECT_EQ(r.OtulinaGorna, 30);
  EXPECT_EQ(r.DlugosciGorne, 2);
}

// A change of a bottom control shows its "=" only for a section shape other
// than 0; a change of a top control shows it whenever the faces differ. Both
// faces start alike (φ16, 2 lengths), so no "=" is shown on opening.
TEST_F(DaneMiejscPlyty, RowneDolnychTylkoDlaKsztaltuInnegoNiz0) {
  struct Przypadek {
    std::uint8_t ksztalt;
    bool poDolnych;
  };
  for (const Przypadek p : {Przypadek{0, false}, Przypadek{1, true}}) {
    SCOPED_TRACE(static_cast<int>(p.ksztalt));
    TZbrojenieBelki r0 = Belka();
    r0.Ksztalt = p.ksztalt;
    r0.SrednicaGorna = 16;
    bool naPoczatku = true, fiDolna = !p.poDolnych, dlDolne = !p.poDolnych, fiGorna = false, dlGorne = false;
    belka = [&](TFormDaneZelbB_EN& d) {
      naPoczatku = d.SpeedButtonRowneFi.Visible() || d.SpeedButtonRowneDl.Visible();
      Wybierz(d.ComboBoxFiD, "20 mm");
      fiDolna = d.SpeedButtonRowneFi.Visible();
      Pisz(d.EditDlugD, "3");
      dlDolne = d.SpeedButtonRowneDl.Visible();
      Wybierz(d.ComboBoxFiG, "12 mm");
      fiGorna = d.SpeedButtonRowneFi.Visible();
      Pisz(d.EditDlugG, "4");
      dlGorne = d.SpeedButtonRowneDl.Visible();
      d.ButtonAnuluj.Click();
    };
    ASSERT_NO_FATAL_FAILURE(Otworz(r0));
    EXPECT_FALSE(naPoczatku);
    EXPECT_EQ(fiDolna, p.poDolnych);
    EXPECT_EQ(dlDolne, p.poDolnych);
    EXPECT_TRUE(fiGorna);
    EXPECT_TRUE(dlGorne);
  }
}

// A key typed on OK of either dialog is the results window's shortcut: "+"
// makes the symbols (or the axes) one size larger and the dialog stays open.
TEST_F(DaneMiejscPlyty, KlawiszNaOKIdzieDoOknaWynikow) {
  auto rozmiar = [] { return wyniki::Stan().Rysunek.SkalaSymboli + wyniki::Stan().Rysunek.WielkoscOsi; };
  int przed = 0, po = 0;
  bool otwarty = false;
  auto nacisnij = [&](ui::Form& d, ui::Button& ok) {
    przed = rozmiar();
    d.PressKey(&ok, '+', 0, '+');
    po = rozmiar();
    otwarty = d.GetModalResult() == 0;
  };
  belka = [&](TFormDaneZelbB_EN& d) { nacisnij(d, d.ButtonOK); };
  ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
  EXPECT_EQ(po, przed + 1);
  EXPECT_TRUE(otwarty);
  slup = [&](TFormDaneZelbS_EN& d) { nacisnij(d, d.ButtonOK); };
  ASSERT_NO_FATAL_FAILURE(Otworz(Slup()));
  EXPECT_EQ(po, przed + 1);
  EXPECT_TRUE(otwarty);
}

// A bar thicker than the cover less Δc_dev raises the cover to φ + Δc_dev:
// with 25 mm and Δc_dev 10 mm, φ12 keeps 25, φ16 gives 26 and φ20 30; the
// largest count in a row follows (b = 250 mm, spacing max(20, φ, dg + 5) =
// 21 mm, φ8 stirrups): (250 + 21 − 2·c − 16) / (φ + 21).
TEST_F(DaneMiejscPlyty, SrednicaPodnosiOtuline) {
  TZbrojenieBelki r0 = Belka();
  r0.CnomDol = r0.OtulinaDolna = 25;
  r0.SrednicaDolna = 10;
  struct Przypadek {
    const char* fi;
    const char* otulina;
    const char* wRzedzie;
  };
  // φ12: (255 − 50)/33 = 6,2; φ16: (255 − 52)/37 = 5,5; φ20: (255 − 60)/41 = 4,8.
  const Przypadek przypadki[] = {{"12 mm", "25 mm", "6"}, {"16 mm", "26 mm", "5"}, {"20 mm", "30 mm", "4"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.fi);
    std::string ot, rz;
    belka = [&](TFormDaneZelbB_EN& d) {
      Wybierz(d.ComboBoxFiD, p.fi);
      ot = d.EditOtD.Text();
      rz = d.EditRzD.Text();
      d.ButtonOK.Click();
    };
    ASSERT_NO_FATAL_FAILURE(Otworz(r0));
    EXPECT_EQ(ot, p.otulina);
    EXPECT_EQ(rz, p.wRzedzie);
    EXPECT_EQ(Zapisany().OtulinaDolna, Liczba(p.otulina));
    EXPECT_EQ(Zapisany().PretowWRzedzieDol, Liczba(p.wRzedzie));
  }
}

// The count boxes typed with keys and Enter, and their arrows: the top
// lengths take 1 … 5 typed but reach 10 by the arrows; the bars carried to
// the support 2 … 8; "czterocięte" stirrups carry 4 bars. Letters do not
// get into a count.
TEST_F(DaneMiejscPlyty, LicznikiPrzyjmujaSwojeGranice) {
  std::string dlugG7, dlugGStrzalki, podp9, podp1, podpCiete, strefy;
  belka = [&](TFormDaneZelbB_EN& d) {
    Pisz(d.EditDlugG, "7");
    dlugG7 = d.EditDlugG.Text();
    for (int i = 0; i < 12; ++i) d.UpDownDlugG.UserClick(ui::btNext);
    dlugGStrzalki = d.EditDlugG.Text();
    Pisz(d.EditDoPodp, "9");
    podp9 = d.EditDoPodp.Text();
    Pisz(d.EditDoPodp, "1");
    podp1 = d.EditDoPodp.Text();
    Wybierz(d.ComboBoxCiete, "czterocięte");
    podpCiete = d.EditDoPodp.Text();
    Pisz(d.EditGrS, "a3");
    strefy = d.EditGrS.Text();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
  EXPECT_EQ(dlugG7, "5");
  EXPECT_EQ(dlugGStrzalki, "10");
  EXPECT_EQ(podp9, "8 szt");
  EXPECT_EQ(podp1, "2 szt");
  EXPECT_EQ(podpCiete, "4 szt.");
  EXPECT_EQ(strefy, "3");
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.DlugosciGorne, 10);
  EXPECT_EQ(r.DoPodpory, 4);
  EXPECT_EQ(r.CieteStrzemion, 1);
  EXPECT_EQ(r.StrefyStrzemion, 3);
}

// "Warunki pożarowe" for R 90: EN 1992-1-2 table 5.5 gives a = 45 mm for a
// simply supported beam 200 … 300 mm wide, so the φ16 bottom bars need
// c = 45 − 8 = 37 mm; the bottom cover and its nominal value rise from 30.
// Unchecking with "Tak" brings back the 30 mm saved before.
TEST_F(DaneMiejscPlyty, WarunkiPozaroweOtwierajaDialogIPodnosza) {
  std::string poOgniu, podpis, poUsunieciu, podpisPo;
  TZbrojenieBelki wOgniu{};
  tak = true;
  belka = [&](TFormDaneZelbB_EN& d) {
    d.CheckBoxPpoz.Click();
    poOgniu = d.EditOtD.Text();
    podpis = d.CheckBoxPpoz.Caption();
    d.ButtonOK.Click();
    wOgniu = Zapisany();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
  EXPECT_EQ(poOgniu, "37 mm");
  EXPECT_EQ(podpis, "REI 90");
  EXPECT_EQ(wOgniu.KlasaOgniowa, 3);
  EXPECT_EQ(wOgniu.OtulinaDolna, 37);
  EXPECT_EQ(wOgniu.CnomDol, 37);
  EXPECT_EQ(wOgniu.CnomDolOgien, 30);

  // The stored place opens with its class; "Tak" removes it.
  bool zaznaczone = false;
  belka = [&](TFormDaneZelbB_EN& d) {
    zaznaczone = d.CheckBoxPpoz.Checked();
    d.CheckBoxPpoz.Click();
    poUsunieciu = d.EditOtD.Text();
    podpisPo = d.CheckBoxPpoz.Caption();
    d.ButtonOK.Click();
  };
  komunikaty.clear();
  wyniki::Stan().ProjektMiejscaPreta.Miejsce = 1;
  okno->MenuWym.ZmianaZalozen.Click();
  EXPECT_TRUE(zaznaczone);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Usunąć warunki pożarowe?");
  EXPECT_EQ(poUsunieciu, "30 mm");
  EXPECT_EQ(podpisPo, "Warunki pożarowe");
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.KlasaOgniowa, 0);
  EXPECT_EQ(r.OtulinaDolna, 30);
  EXPECT_EQ(r.CnomDol, 30);
}

// The fire dialog left with "Anuluj": the box goes off again, the covers
// stay and the place keeps no class.
TEST_F(DaneMiejscPlyty, PozarAnulowanyZostawiaOtuliny) {
  klasaOgniowa = 0;
  bool zaznaczone = true;
  std::string ot, podpis;
  belka = [&](TFormDaneZelbB_EN& d) {
    d.CheckBoxPpoz.Click();
    zaznaczone = d.CheckBoxPpoz.Checked();
    ot = d.EditOtD.Text();
    podpis = d.CheckBoxPpoz.Caption();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
  EXPECT_FALSE(zaznaczone);
  EXPECT_EQ(ot, "30 mm");
  EXPECT_EQ(podpis, "Warunki pożarowe");
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(Zapisany().KlasaOgniowa, 0);
  EXPECT_EQ(Zapisany().OtulinaDolna, 30);
}

// OK stores the place: every byte of the record as it was but the fields
// the dialog writes (E_s 200, the description and the beam's name, the
// bars per row and the strengths); "Anuluj" writes nothing.
TEST_F(DaneMiejscPlyty, OkZapisujeRekordMiejsca) {
  std::string opis, nazwa, dl, sgn;
  belka = [&](TFormDaneZelbB_EN& d) {
    opis = d.EditOpis.Text();
    nazwa = d.EditBelka.Text();
    dl = d.LabelDl.Caption();
    sgn = d.LabelSGN.Caption();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(Belka()));
  EXPECT_EQ(opis, "Miejsce: 1/0");
  EXPECT_EQ(nazwa, "Podciąg B1");
  EXPECT_EQ(dl, "L = 6 m");
  EXPECT_EQ(sgn.rfind("Wariant * ", 0), 0u);
  const TZbrojenieBelki r = Zapisany();
  TZbrojenieBelki e = poczatkowy;
  e.Es = 200;
  e.Opis.Ustaw("Miejsce: 1/0");
  e.NazwaBelki.Ustaw("Podciąg B1");
  // (250 + 21 − 60 − 16) / (16 + 21) = 5,3 bottom and (255 − 60)/(12 + 21) = 5,9 top.
  e.PretowWRzedzieDol = 5;
  e.PretowWRzedzieGora = 5;
  // C25/30, persistent, no annex: γc 1,5, γs 1,15.
  e.GammaC = 1.5;
  e.GammaS = 1.15;
  e.FydDol = e.FydGora = e.FydStrzemion = 435;
  EXPECT_NEAR(r.Fcd, 25 / 1.5, 1e-9);
  EXPECT_NEAR(r.Fcm, 33, 1e-9);
  // Table 3.1: fctm 2,6, fctk,0,05 1,8, Ecm 31 GPa.
  EXPECT_NEAR(r.Fctm, 2.6, 1e-12);
  EXPECT_NEAR(r.Fctd, 1.8 / 1.5, 1e-12);
  EXPECT_NEAR(r.Fbd, 2.25 * 1.8 / 1.5, 1e-12);
  EXPECT_NEAR(r.Ecm, 31000, 1e-9);
  for (double TZbrojenieBelki::*p : {&TZbrojenieBelki::Fck, &TZbrojenieBelki::Fcd, &TZbrojenieBelki::Fcm,
                                     &TZbrojenieBelki::Fctm, &TZbrojenieBelki::Fctk005, &TZbrojenieBelki::Fctd,
                                     &TZbrojenieBelki::Fbd, &TZbrojenieBelki::Ecm})
    e.*p = r.*p;
  const auto* a = reinterpret_cast<const unsigned char*>(&r);
  const auto* b = reinterpret_cast<const unsigned char*>(&e);
  for (std::size_t i = 0; i < sizeof(TZbrojenieBelki); ++i) EXPECT_EQ(a[i], b[i]) << "bajt " << i;

  // Changed and left with "Anuluj": the file keeps what OK stored.
  belka = [&](TFormDaneZelbB_EN& d) {
    Wybierz(d.ComboBoxFiD, "25 mm");
    d.ButtonAnuluj.Click();
  };
  okno->MenuWym.ZmianaZalozen.Click();
  const TZbrojenieBelki poAnuluj = Zapisany();
  EXPECT_EQ(std::memcmp(&r, &poAnuluj, sizeof r), 0);
}

// "Inny": the one-value dialog left with "Anuluj" puts the stored class
// back; asked again, 45 MPa typed is taken (fcd = 45/1,5 = 30 MPa) and
// stored as class 15. "Inna stal" offers "210 MPa" for a face without
// strengths, and leaving it without OK puts the previous steel back.
TEST_F(DaneMiejscPlyty, InnyBetonIInnaStal) {
  TZbrojenieBelki r0 = Belka();
  r0.FykGora = r0.FydGora = 0;
  r0.StalGorna = 10;
  fck = {"", "45"};
  std::string poAnuluj, fcd, stalG, stalInna;
  belka = [&](TFormDaneZelbB_EN& d) {
    Wybierz(d.ComboBoxBet, "Inny");
    poAnuluj = d.ComboBoxBet.Text();
    Wybierz(d.ComboBoxBet, "Inny");
    fcd = d.LabelFcd.Caption();
    Wybierz(d.ComboBoxStG, "Inna stal");
    stalInna = d.ComboBoxStG.Text();
    Wybierz(d.ComboBoxStG, "RB500");
    Wybierz(d.ComboBoxStG, "Inna stal");
    stalG = d.ComboBoxStG.Text();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(r0));
  EXPECT_EQ(pytaniaFck, 2);
  EXPECT_EQ(poAnuluj, "C25/30");
  EXPECT_NEAR(Mpa(fcd), 30, 0.005);
  EXPECT_EQ(fcdFck, (std::vector<std::string>{"210 MPa/210 MPa", "435 MPa/500 MPa"}));
  EXPECT_EQ(stalInna, "Inna stal");
  EXPECT_EQ(stalG, "RB500");
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.KlasaBetonu, 15);
  EXPECT_EQ(r.Fck, 45);
  EXPECT_EQ(r.StalGorna, 6);
}

// A column takes a new concrete class into its stored record at once, not
// into the plate's set; "Anuluj" afterwards keeps it stored.
TEST_F(DaneMiejscPlyty, SlupZapisujeKlaseBetonuOdRazu) {
  const std::uint8_t przed = 7;
  slup = [&](TFormDaneZelbS_EN& d) {
    wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Beton = przed;
    Wybierz(d.ComboBoxBet, "C35/45");
    d.ButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Otworz(Slup()));
  EXPECT_EQ(Zapisany().KlasaBetonu, 6);
  EXPECT_EQ(Zapisany().Fck, 35);
  EXPECT_EQ(wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Beton, przed);
}

// A place whose fck is 0 is deleted from .ZBB with the program's message,
// and no control is filled.
TEST_F(DaneMiejscPlyty, BetonBezFckUsuwaMiejsce) {
  TZbrojenieBelki r = Belka();
  r.Fck = 0;
  std::string fcd = "-";
  belka = [&](TFormDaneZelbB_EN& d) { fcd = d.LabelFcd.Caption(); };
  ASSERT_NO_FATAL_FAILURE(Otworz(r));
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty[0], "Błędy w opisie betonu");
  EXPECT_EQ(fcd, "");
  // The place's record gone: the file erased, or left without records.
  std::vector<TZbrojenieBelki> z;
  const StanPliku stan = Zbb().CzytajWszystkie(z);
  EXPECT_TRUE(stan == StanPliku::Brak || (stan == StanPliku::Ok && z.empty()));
  EXPECT_EQ(wyniki::Stan().ProjektMiejscaPreta.Miejsce, 0);
}

// The column: its section, height and buckling length; symmetric bars take
// the larger diameter on both faces and hide the other face's group; OK
// stores the flag and clears the failed mark. The number format is
// variable only while the dialog is open.
TEST_F(DaneMiejscPlyty, SlupSymetrycznyIJegoPrzekroj) {
  std::string prz, m, dl, glowne;
  bool gVisible = true;
  int format = 0;
  slup = [&](TFormDaneZelbS_EN& d) {
    format = wyniki::Stan().Liczby.MiejscaDziesietneRysunku;
    prz = d.EditPrz.Text();
    m = d.EditM.Text();
    dl = d.LabelDl.Caption();
    glowne = d.GroupBoxD.Caption();
    gVisible = d.GroupBoxG.Visible();
    Wybierz(d.ComboBoxFiD, "20 mm");
    d.ButtonOK.Click();
  };
  TZbrojenieBelki s = Slup();
  s.NieudanyWymiar = 1;
  PlytaWOknie::Otworz();
  wyniki::Stan().Liczby.MiejscaDziesietneRysunku = 2;
  ASSERT_NO_FATAL_FAILURE(Otworz(s));
  // Variable while the dialog is open, the user's 2 decimals after it.
  EXPECT_EQ(format, -1);
  EXPECT_EQ(wyniki::Stan().Liczby.MiejscaDziesietneRysunku, 2);
  EXPECT_EQ(prz, "0,4 x 0,4 m");
  // β in the variable number format the dialog works in.
  EXPECT_EQ(m, "0,7");
  EXPECT_EQ(dl, "H = 3/2,1 m;(X=3;Y=3 m)");
  EXPECT_EQ(glowne, " Główne ");
  EXPECT_FALSE(gVisible);
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.Symetryczne, 1);
  EXPECT_EQ(r.SrednicaDolna, 20);
  EXPECT_EQ(r.SrednicaGorna, 20);
  EXPECT_EQ(r.NieudanyWymiar, 0);
  EXPECT_EQ(r.Es, 200);
}

// A column 3,5 m high under fire conditions: the program says the table
// holds up to 3 m and opens the fire dialog still. R 60 of a 40 × 40 cm
// column takes a = 40 mm (EN 1992-1-2 table 5.2a, μfi = 0,7, b ≥ 350 mm),
// so the φ16 main bars need 40 − 8 = 32 mm; the symmetric other face
// follows the main cover.
TEST_F(DaneMiejscPlyty, SlupWarunkiPozarowe) {
  klasaOgniowa = 2;
  std::string otD, otG, podpis;
  slup = [&](TFormDaneZelbS_EN& d) {
    d.CheckBoxPpoz.Click();
    otD = d.EditOtD.Text();
    otG = d.EditOtG.Text();
    podpis = d.CheckBoxPpoz.Caption();
    d.ButtonOK.Click();
  };
  TZbrojenieBelki s = Slup();
  s.Dlugosc = 3.5;
  ASSERT_NO_FATAL_FAILURE(Otworz(s));
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Efektywna wysokość słupa powinna być <=3 m");
  EXPECT_EQ(otD, "32 mm");
  EXPECT_EQ(otG, "32 mm");
  EXPECT_EQ(podpis, "REI 60");
  const TZbrojenieBelki r = Zapisany();
  EXPECT_EQ(r.KlasaOgniowa, 2);
  EXPECT_EQ(r.OtulinaDolna, 32);
  EXPECT_EQ(r.OtulinaGorna, 32);
  EXPECT_EQ(r.CnomDolOgien, 30);
}

// A round column with β = 1 (shown "1,0"): the least number of bars is even and at
// least 4 (3 typed gives 4, 7 gives 8; the arrows go 4 → 6 → 4 and stop at
// 4); its forces show only "M" and "T".
TEST_F(DaneMiejscPlyty, SlupOkraglyParzystaLiczbaPretow) {
  std::vector<std::string> teksty;
  bool tylkoM = false;
  std::string beta;
  slup = [&](TFormDaneZelbS_EN& d) {
    beta = d.EditM.Text();
    tylkoM = d.LabelMx.Caption() == "M" && !d.EditMy.Visible() && d.EditMoje.Visible();
    Pisz(d.EditMoje, "3");
    teksty.push_back(d.EditMoje.Text());
    Pisz(d.EditMoje, "7");
    teksty.push_back(d.EditMoje.Text());
    Pisz(d.EditMoje, "4");
    d.UpDownMoje.UserClick(ui::btNext);
    teksty.push_back(d.EditMoje.Text());
    d.UpDownMoje.UserClick(ui::btPrev);
    d.UpDownMoje.UserClick(ui::btPrev);
    teksty.push_back(d.EditMoje.Text());
    d.ButtonOK.Click();
  };
  TZbrojenieBelki s = Slup();
  s.Ksztalt = 0;
  s.WspolczynnikWyboczeniaX = 1;
  ASSERT_NO_FATAL_FAILURE(Otworz(s));
  EXPECT_TRUE(tylkoM);
  EXPECT_EQ(beta, "1,0");
  EXPECT_EQ(teksty, (std::vector<std::string>{"4", "8", "6", "4"}));
  EXPECT_EQ(Zapisany().PretyOkraglego, 4);
}

}  // namespace
}  // namespace qd6::droga
