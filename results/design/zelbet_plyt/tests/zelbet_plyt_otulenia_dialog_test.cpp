// The cover dialog of a plate, driven as a user drives it (items chosen,
// boxes ticked, numbers typed with Enter, OK), from the EN data dialog's
// "Obliczenie otulenia" and on its own; the covers worked by hand from EN
// 1992-1-1 table 4.4N (c_min,dur), c_min = max(10, bond term, c_min,dur +
// allowances) and c_nom = c_min + Δc_dev.
#include <gtest/gtest.h>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class OtuleniaPlyty : public ZadanieZelbetowe {
 protected:
  // A 1 × 1 m plate of C25/30 (class 4 of the EN list) to the EN code.
  void NowaPlyta() {
    Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("S1", 1)}, {std::vector<Sily>(1)}, TRodzajMaterialu::BetonEN, 4, "Beton C25/30");
    Stan().NaglowekZadania.KodBetonu = 1;
    CzytajOstatnieDaneZelb(Stan());
    Stan().ZelbetPlyt.NrMiejsca = 1;
  }
  TZbrojenieObszaru& Z() { return Stan().ZelbetPlyt.AktualneDaneZelb; }
  // The set of C25/30 with concrete data, then the dialog on its own.
  int Otulenia(const std::function<void(TFormOtulenia_P&)>& akcja) {
    akcje["TFormOtulenia_P"] = [&](ui::Form& f) { akcja(static_cast<TFormOtulenia_P&>(f)); };
    return PokazOtuleniaPlyty(Stan(), 0, 0);
  }
  void ZestawC2530() {
    NowaPlyta();
    Z().Beton = 4;
    Z().WytrzKlasy = 30;
    Z().Kruszywo = 2;  // 16 mm
    Z().PlytaBelka = 1;
  }
};

// XC3 on C25/30 asks for C30/37 ("Tak"); C30/37 is not above the XC3
// limit, so without slab geometry the class is S4: c_min,dur = 25 mm; with
// 8 mm aggregate c_min = max(10, 8, 25) = 25, c_nom = 25 + 10 = 35 mm on
// both faces (the bottom takes the top class). XM1 abrasion and an uneven
// surface add 5 + 5 to the top only: 45 mm. The data dialog shows the
// raised class, the covers and the classes, and its OK stores them.
TEST_F(OtuleniaPlyty, ZDialoguDanychKlasaIOtuleniaWracaja) {
  NowaPlyta();
  akcje["TFormDaneZelbEN"] = [this](ui::Form& f) {
    auto& d = static_cast<TFormDaneZelbEN&>(f);
    Wybierz(d.ComboBoxDKrusz, "8 mm");
    akcje["TFormOtulenia_P"] = [this](ui::Form& g) {
      auto& o = static_cast<TFormOtulenia_P&>(g);
      EXPECT_EQ(o.Caption(), "Otulenia dla płyty (PN-EN 1992-1-1:2008)");
      EXPECT_EQ(o.LabelBet.Caption(), "C25/30");
      EXPECT_EQ(o.ComboBoxDKrusz.Text(), "8 mm");
      if (o.CheckBoxPlyta.Checked()) o.CheckBoxPlyta.Click();
      Wybierz(o.Gora.ComboBoxEks, "XC3");
      EXPECT_EQ(wiadomosci.back().tekst, "Zamienić beton na C30/37?");
      EXPECT_EQ(o.LabelBet.Caption(), "C30/37");
      EXPECT_EQ(o.Dol.ComboBoxEks.Text(), "XC3");
      EXPECT_EQ(o.EditGora.Text(), "35 mm");
      EXPECT_EQ(o.EditDol.Text(), "35 mm");
      o.CheckBoxScier.Click();
      EXPECT_TRUE(o.ComboBoxScier.Visible());
      EXPECT_EQ(o.EditScier.Text(), "5 mm");
      o.CheckBoxNierPow.Click();
      EXPECT_EQ(o.EditGora.Text(), "45 mm");
      EXPECT_EQ(o.EditDol.Text(), "35 mm");
      o.ButtonOK.Click();
    };
    d.SpeedButtonOtul.Click();
    EXPECT_EQ(d.ComboBoxBet.Text(), "C30/37");
    // The minimum covers of the faces; the inner layers on the outer 8 mm bars.
    EXPECT_EQ(d.EditDx.Text(), "35 mm");
    EXPECT_EQ(d.EditDy.Text(), "43 mm");
    EXPECT_EQ(d.EditGx.Text(), "45 mm");
    EXPECT_EQ(d.EditGy.Text(), "53 mm");
    EXPECT_TRUE(d.EditGoraEks.Visible());
    EXPECT_EQ(d.EditGoraEks.Text(), "XC3");
    EXPECT_EQ(d.EditDolEks.Text(), "XC3");
    d.ButtonOK.Click();
  };
  ASSERT_EQ(PokazDaneZelbPlytyEN(Stan()), ui::mrOk);
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Beton, 5);
  EXPECT_EQ(zbo[0].EkspozycjaGora, 3);
  EXPECT_EQ(zbo[0].EkspozycjaDol, 3);
  EXPECT_EQ(zbo[0].Scieranie, 1);
  EXPECT_EQ(zbo[0].NierownaPowierzchnia, 1);
  EXPECT_EQ(zbo[0].PlytaBelka, 0);
  EXPECT_EQ(zbo[0].OdchylkaCdev, 10);
  EXPECT_EQ(zbo[0].KorektaOdchylek, 0);
  EXPECT_EQ(zbo[0].Kruszywo, 1);
  EXPECT_EQ(zbo[0].Otulina[0], 35);
  EXPECT_EQ(zbo[0].Otulina[2], 45);
}

// A new concrete class in the data dialog opens the cover dialog on it:
// XC3 on C35/45 (above the XC3 limit) with slab geometry is S2, 15 mm;
// with 4 mm aggregate c_nom = max(10, 4, 15) + 10 = 25 mm.
TEST_F(OtuleniaPlyty, NowaKlasaBetonuOtwieraOtulenia) {
  NowaPlyta();
  bool otwarty = false;
  akcje["TFormDaneZelbEN"] = [this, &otwarty](ui::Form& f) {
    auto& d = static_cast<TFormDaneZelbEN&>(f);
    Wybierz(d.ComboBoxDKrusz, "4 mm");
    akcje["TFormOtulenia_P"] = [&otwarty](ui::Form& g) {
      auto& o = static_cast<TFormOtulenia_P&>(g);
      otwarty = true;
      EXPECT_EQ(o.LabelBet.Caption(), "C35/45");
      EXPECT_TRUE(o.CheckBoxPlyta.Checked());
      Wybierz(o.Gora.ComboBoxEks, "XC3");
      o.ButtonOK.Click();
    };
    Wybierz(d.ComboBoxBet, "C35/45");
    EXPECT_EQ(d.EditGx.Text(), "25 mm");
    EXPECT_EQ(d.EditDx.Text(), "25 mm");
    EXPECT_EQ(d.EditDolEks.Text(), "XC3");
    d.SpeedButtonAnuluj.Click();
  };
  (void)PokazDaneZelbPlytyEN(Stan());  // the test checks what the dialog did
  EXPECT_TRUE(otwarty);
  EXPECT_TRUE(wiadomosci.empty()) << "C35/45 is enough for XC3";
}

// XC1, C25/30, 16 mm aggregate, Δc_dev 10: without slab geometry S4,
// c_min,dur = 15, c_min = max(10, 16, 15) = 16, c_nom = 26; with it S3,
// c_min,dur = 10 and the bond term still gives 26. Two more cases of the
// same face: a 5 mm steel protection (typed positive, turned negative)
// with 100 years (S6: 25 − 5 = 20, c_nom 30); 63 mm aggregate: 68 + 10.
TEST_F(OtuleniaPlyty, OtulinaGornaPoKlasieKonstrukcji) {
  ZestawC2530();
  Z().EkspozycjaGora = Z().EkspozycjaDol = 1;
  ASSERT_EQ(Otulenia([](TFormOtulenia_P& o) {
              EXPECT_TRUE(o.CheckBoxPlyta.Checked());
              EXPECT_EQ(o.Gora.ComboBoxEks.Text(), "XC1");
              EXPECT_EQ(o.EditGora.Text(), "26 mm");
              o.CheckBoxPlyta.Click();
              EXPECT_EQ(o.EditGora.Text(), "26 mm");
              o.CheckBox100lat.Click();  // S6: XC1 25 mm
              EXPECT_EQ(o.EditGora.Text(), "35 mm");
              o.Gora.Dodatki.CheckBoxOchSt.Click();
              Wpisz(o.Gora.Dodatki.EditOchSt, "5");
              EXPECT_EQ(o.Gora.Dodatki.EditOchSt.Text(), "-5 mm");
              EXPECT_EQ(o.EditGora.Text(), "30 mm");
              EXPECT_EQ(o.EditDol.Text(), "35 mm") << "the protection of the top face only";
              Wybierz(o.ComboBoxDKrusz, "63 mm");
              EXPECT_EQ(o.EditGora.Text(), "78 mm");
              o.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_EQ(Z().DeltaCStGora, 5);
  EXPECT_EQ(Z().Okres100Lat, 1);
  EXPECT_EQ(Z().Kruszywo, 4);
  EXPECT_EQ(Z().OtulinaMin[2], 78);
  EXPECT_EQ(Z().OtulinaMin[3], 78);
}

// The bottom face: on a precast element with Δc_dev 0 c_nom is raised to
// 10; a foundation on "Gruntowe" subsoil takes 75, on "Betonowe" 40.
// Δc_dev typed as 15 is held at 10; below 5 "dla prefabrykatów" shows.
TEST_F(OtuleniaPlyty, DolPrefabrykatFundamentIOdchylka) {
  ZestawC2530();
  ASSERT_EQ(Otulenia([](TFormOtulenia_P& o) {
              o.CheckBoxKontroOdch.Click();
              Wpisz(o.EditKontroOdch, "15");
              EXPECT_EQ(o.EditKontroOdch.Text(), "10 mm");
              Wpisz(o.EditKontroOdch, "0");
              EXPECT_TRUE(o.LabelPrefabrykaty.Visible());
              o.CheckBoxPref.Click();
              EXPECT_EQ(o.EditDol.Text(), "10 mm");
              // X0 with slab geometry: S3, 10 mm; the bond term 16 governs, plus 0.
              EXPECT_EQ(o.EditGora.Text(), "16 mm");
              Wybierz(o.ComboBoxObiekt, "Fundament");
              EXPECT_TRUE(o.ComboBoxPodloze.Visible());
              EXPECT_EQ(o.ComboBoxObiekt.Hint(), "Jednostronne wysychanie");
              EXPECT_EQ(o.EditDol.Text(), "75 mm");
              Wybierz(o.ComboBoxPodloze, "Betonowe");
              EXPECT_EQ(o.EditDol.Text(), "40 mm");
              o.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_EQ(Z().Obiekt, 1);
  EXPECT_EQ(Z().Podloze, 1);
  EXPECT_EQ(Z().NaPrefabrykacie, 1);
  EXPECT_EQ(Z().KorektaOdchylek, 0);
  EXPECT_EQ(Z().OdchylkaCdev, 0);
  EXPECT_EQ(Z().OtulinaMin[0], 40);
  EXPECT_EQ(Z().OtulinaMin[2], 16);
}

// XD3 on C25/30 proposes C35/45: "Nie" puts the list back to the stored
// class and keeps the covers; "Tak" raises the class. A set without
// concrete data opens on XC1, "Strop A" and 8 mm aggregate.
TEST_F(OtuleniaPlyty, PropozycjaKlasyBetonu) {
  ZestawC2530();
  odpowiedzTak = false;
  ASSERT_EQ(Otulenia([this](TFormOtulenia_P& o) {
              const std::string g = o.EditGora.Text();
              Wybierz(o.Gora.ComboBoxEks, "XD3");
              EXPECT_EQ(wiadomosci.back().tekst, "Zamienić beton na C35/45?");
              EXPECT_EQ(o.Gora.ComboBoxEks.Text(), "X0");
              EXPECT_EQ(o.EditGora.Text(), g);
              odpowiedzTak = true;
              Wybierz(o.Gora.ComboBoxEks, "XD3");
              EXPECT_EQ(o.LabelBet.Caption(), "C35/45");
              // XD3, C35/45 not above C40/50's limit, slab: S3, 40 + 10.
              EXPECT_EQ(o.EditGora.Text(), "50 mm");
              o.ButtonAnuluj.Click();
            }),
            ui::mrAbort);
  EXPECT_EQ(Z().Beton, 6);
  Z().WytrzKlasy = 0;
  ASSERT_EQ(Otulenia([](TFormOtulenia_P& o) {
              EXPECT_EQ(o.Gora.ComboBoxEks.Text(), "XC1");
              EXPECT_EQ(o.Dol.ComboBoxEks.Text(), "XC1");
              EXPECT_EQ(o.ComboBoxObiekt.Text(), "Strop A");
              EXPECT_EQ(o.ComboBoxDKrusz.Text(), "8 mm");
              o.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_EQ(Z().Kruszywo, 1);
}

// C30/37, slab geometry, 16 mm aggregate: top XC3 (not above the XC3
// limit) S3, 20 mm, c_nom 30; bottom XC1 (above the XC1 limit) S2, 10 mm,
// bond 16, c_nom 26. A safety element of 3 mm typed on the top gives the
// bottom the top class too: top 23 + 10 = 33, bottom 20 + 10 = 30.
// Viewing only hides "Anuluj" and locks the groups.
TEST_F(OtuleniaPlyty, DodatekGornyPrzenosiKlaseNaDol) {
  ZestawC2530();
  Z().Beton = 5;
  Z().EkspozycjaGora = 3;
  Z().EkspozycjaDol = 1;
  ASSERT_EQ(Otulenia([](TFormOtulenia_P& o) {
              EXPECT_EQ(o.EditGora.Text(), "30 mm");
              EXPECT_EQ(o.EditDol.Text(), "26 mm");
              o.Gora.Dodatki.CheckBoxBezp.Click();
              EXPECT_TRUE(o.Gora.Dodatki.UpDownBezp.Visible());
              Wpisz(o.Gora.Dodatki.EditBezp, "3");
              EXPECT_EQ(o.Gora.Dodatki.EditBezp.Text(), "3 mm");
              EXPECT_EQ(o.Dol.ComboBoxEks.Text(), "XC3");
              EXPECT_EQ(o.EditGora.Text(), "33 mm");
              EXPECT_EQ(o.EditDol.Text(), "30 mm");
              o.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_EQ(Z().DeltaCGamGora, 3);
  EXPECT_EQ(Z().EkspozycjaDol, 3);
  EXPECT_EQ(Z().OtulinaMin[1], 30);
  Stan().ZelbetPlyt.TylkoPodglad = true;
  ASSERT_EQ(Otulenia([](TFormOtulenia_P& o) {
              EXPECT_FALSE(o.ButtonAnuluj.Visible());
              EXPECT_FALSE(o.Gora.Grupa.Enabled());
              EXPECT_TRUE(o.Gora.Dodatki.CheckBoxBezp.Checked());
              EXPECT_EQ(o.EditGora.Text(), "33 mm");
              o.ButtonOK.Click();
            }),
            ui::mrOk);
}

// Tab walks the three cover dialogs as they read: the faces, the whole
// element (a shell's "in the ground" tick after its other ticks, before
// the Δc_dev box), the covers, OK and "Anuluj" last.
TEST_F(OtuleniaPlyty, TabulatorIdzieJakStojaKontrolki) {
  NowaPlyta();
  using ::qd6::testy::KolejnoscTabulatora;
  using ::qd6::testy::WKolejnosci;
  akcje["TFormOtulenia_P"] = [](ui::Form& f) {
    auto& o = static_cast<TFormOtulenia_P&>(f);
    EXPECT_TRUE(WKolejnosci(KolejnoscTabulatora(o.Gora.ComboBoxEks),
                            {"ComboBoxEksG", "ComboBoxEksD", "ComboBoxDKrusz", "ComboBoxObiekt", "CheckBoxKontroOdch",
                             "EditKontroOdch", "EditGora", "EditDol", "ButtonOK", "ButtonAnuluj"}));
    o.ButtonOK.Click();
  };
  akcje["TFormOtulenia_O"] = [](ui::Form& f) {
    auto& o = static_cast<TFormOtulenia_O&>(f);
    EXPECT_TRUE(WKolejnosci(KolejnoscTabulatora(o.Gora.ComboBoxEks),
                            {"ComboBoxEksG", "ComboBoxEksD", "ComboBoxDKrusz", "CheckBoxKontroOdch", "CheckBoxGrunt",
                             "EditKontroOdch", "EditGora", "EditDol", "EditMin", "ButtonOK", "ButtonAnuluj"}));
    o.ButtonOK.Click();
  };
  akcje["TFormOtulenia_T"] = [](ui::Form& f) {
    auto& t = static_cast<TFormOtulenia_T&>(f);
    EXPECT_TRUE(WKolejnosci(KolejnoscTabulatora(t.ComboBoxEksp),
                            {"ComboBoxEksp", "ComboBoxOdch", "ComboBoxDKrusz", "CheckBoxCdurG", "CheckBoxOchBet",
                             "CheckBoxKontrol", "CheckBoxGrunt", "EditCMin", "EditCNom", "ButtonOK", "ButtonAnuluj"}));
    t.ButtonOK.Click();
  };
  EXPECT_EQ(PokazOtuleniaPlyty(Stan(), 0, 0), ui::mrOk);
  EXPECT_EQ(PokazOtuleniaPowloki(Stan(), 0, 0, 12, 12), ui::mrOk);
  EXPECT_EQ(PokazOtuleniaTarczy(Stan(), 0, 0), ui::mrOk);
}

}  // namespace
}  // namespace qd6::wyniki::testy
