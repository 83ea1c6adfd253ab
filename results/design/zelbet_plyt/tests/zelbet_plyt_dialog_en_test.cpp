// The EN data dialog of a plate place and its composite bar dialog, driven
// as a user drives them (items chosen, keys typed, arrows and buttons
// clicked), the set read back from .ZBO; the minimum covers against EN
// 1992-1-1 table 4.4N worked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/odchylka.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class DialogPlytyEN : public ZadanieZelbetowe {
 protected:
  int Dialog(const std::function<void(TFormDaneZelbEN&)>& akcja) {
    akcje["TFormDaneZelbEN"] = [&](ui::Form& f) { akcja(static_cast<TFormDaneZelbEN&>(f)); };
    return PokazDaneZelbPlytyEN(Stan());
  }
  // A 1 × 1 m plate of C25/30 (class 4 of the EN list) with basalt
  // aggregate (the material's item 0), designed to the EN code.
  void NowaPlyta(int schematy = 1) {
    std::vector<TSchematObciazen> war;
    for (int i = 0; i < schematy; ++i) war.push_back(Schemat("S" + std::to_string(i + 1), i == 0 ? 1 : 2));
    Zadanie(9, 1, 1, 1.0, 0.2, war, std::vector<std::vector<Sily>>(schematy, std::vector<Sily>(1)), TRodzajMaterialu::BetonEN, 4,
            "Beton C25/30");
    Stan().NaglowekZadania.KodBetonu = 1;
    CzytajOstatnieDaneZelb(Stan());
    Stan().ZelbetPlyt.NrMiejsca = 1;
  }
  // Typed over the whole text of the field, as a user selects it and types.
  static void Nadpisz(ui::Edit& e, const std::string& t) {
    ui::Form& f = *e.OwnerForm();
    f.SetActiveControl(&e);
    e.SelectAll();
    for (char c : t) f.PressKey(&e, 0, 0, static_cast<unsigned char>(c));
    f.PressKey(&e, ui::VK_RETURN, 0, '\r');
  }
};

// C25/30 at 28 days in the persistent situation with the national choice:
// fcd = 25 / 1.4 = 17.857, fctm 2.6, fctk 1.8 and Ecm 31 GPa of table 3.1,
// 1.2 · 31000 = 37200 on basalt. X0 on both faces, C25/30 above C20/25 and
// a slab: S2, cmin,dur = 10 mm; 4 mm aggregate; cnom = max(4, 10, 10) + 10
// = 20 mm for the outer layers dX, gX; the inner layers dY, gY lie on their
// 8 mm bars, 28 mm.
TEST_F(DialogPlytyEN, NowyZestawZapisanyPoOK) {
  NowaPlyta();
  const int wynik = Dialog([](TFormDaneZelbEN& d) {
    EXPECT_EQ(d.Caption(), "Dane do zbrojenia płyty żelbetowej wg PN-EN 1992-1-1:2008");
    // One load case: the variant, with the factor of a permanent load.
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_FALSE(d.RadioButtonObw.Visible());
    EXPECT_EQ(d.ComboBoxNrWar.Text(), "1.S1");
    EXPECT_EQ(d.EditMn.Text(), "1,35");
    EXPECT_EQ(d.ComboBoxBet.Text(), "C25/30");
    // Two decimals, trailing zeros dropped as the shown values drop them.
    EXPECT_EQ(d.LabelFck.Caption(), "fck: 25");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 17,86");
    EXPECT_EQ(d.LabelFctm.Caption(), "fctm: 2,6");
    EXPECT_EQ(d.LabelFctk.Caption(), "fctk: 1,8");
    EXPECT_EQ(d.LabelEcm.Caption(), "Ecm:37200 MPa");
    EXPECT_EQ(d.ComboBoxKrusz.Text(), "Bazaltowe");
    EXPECT_EQ(d.EditCzas.Text(), "28 dni");
    EXPECT_FALSE(d.ComboBoxKt.Visible());
    EXPECT_EQ(d.ComboBoxStGy.Text(), "B500B");
    EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 435 MPa");  // 500 / 1.15 = 434.8
    EXPECT_EQ(d.ComboBoxFiDx.Text(), "8 mm");
    EXPECT_EQ(d.EditDx.Text(), "20 mm");
    EXPECT_EQ(d.EditDy.Text(), "28 mm");
    EXPECT_EQ(d.EditGy.Text(), "28 mm");
    // Accidental: γc 1.2 and fyd = fyk.
    d.RadioButtonWyjatkowa.Click();
    EXPECT_FALSE(d.CheckBoxRP.Visible());
    for (ui::Label* l : {&d.LabelSDx, &d.LabelSDy, &d.LabelSGx, &d.LabelSGy}) EXPECT_EQ(l->Caption(), "fyd= 500 MPa");
    // Loaded at 7 days: βcc = e^−0.25 = 0.7788, fck(t) = 0.7788 · 33 − 8 =
    // 17.700, fcd = 17.700 / 1.2 = 14.75.
    Nadpisz(d.EditCzas, "7");
    EXPECT_EQ(d.EditCzas.Text(), "7 dni");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 14,75");
    // A cover below the minimum is the minimum, shown with "c" "nom";
    // above it stays, shown with "Otul".
    Wpisz(d.EditGx, "15");
    EXPECT_EQ(d.EditGx.Text(), "20 mm");
    EXPECT_TRUE(d.Label23.Visible());
    EXPECT_FALSE(d.Label22.Visible());
    Wpisz(d.EditDy, "35");
    EXPECT_EQ(d.EditDy.Text(), "35 mm");
    EXPECT_TRUE(d.Label20.Visible());
    EXPECT_FALSE(d.Label21.Visible());
    EXPECT_TRUE(d.SpeedButtonOtD.Visible()) << "the bottom covers differ";
    Wybierz(d.ComboBoxFiGy, "12 mm");
    EXPECT_TRUE(d.SpeedButtonGorne.Visible()) << "the top bars differ";
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  const TZbrojenieObszaru& z = zbo[0];
  EXPECT_EQ(z.Opis.Tekst(), "Płyta");
  EXPECT_EQ(z.Wariant, 1);
  EXPECT_EQ(z.Beton, 4);
  EXPECT_EQ(z.WiekBetonu, 7);
  EXPECT_EQ(z.Sytuacja, 0);
  EXPECT_DOUBLE_EQ(z.Fck, 25);
  EXPECT_NEAR(z.Fcd, 14.7504, 1e-4);
  // At 7 days (fcm(t)/fcm)^0.3 · 37200 = 0.7788^0.3 · 37200 = 34512.1.
  EXPECT_EQ(z.Ecm, 34512);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(z.Stal[k], 9);
    EXPECT_EQ(z.NazwaStali[k].Tekst(), "500");
    EXPECT_EQ(z.Fyd[k], 500);
    EXPECT_EQ(z.OtulinaMin[k], 20);
  }
  EXPECT_EQ(z.Srednica[0], 8);
  EXPECT_EQ(z.Srednica[3], 12);
  EXPECT_EQ(z.Otulina[0], 20);
  EXPECT_EQ(z.Otulina[1], 35);
  EXPECT_EQ(z.Otulina[2], 20);
  EXPECT_EQ(z.BezMcr, 0);
  EXPECT_EQ(z.BezMinimum, 0) << "a new set shows the minimum box ticked";
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, 194), 135);
  ASSERT_FALSE(Stan().MnoznikiDodatnie.empty());
  EXPECT_NEAR(Stan().MnoznikiDodatnie[0], 1.35, 1e-12);
}

// The inner bottom layer lies on the outer one and follows its bar: a
// 12 mm dX bar (its 20 mm cover kept, the new set has no deviation
// allowance yet) moves dY onto it, 20 + 12 = 32 mm. dY typed back to 22 mm
// (above its 20 mm minimum, so it stays) lies in the dX bars: OK warns
// before the design and stores the set as typed.
TEST_F(DialogPlytyEN, WarstwaWewnetrznaLezyNaZewnetrznej) {
  NowaPlyta();
  Dialog([this](TFormDaneZelbEN& d) {
    EXPECT_EQ(d.EditDx.Text(), "20 mm");
    EXPECT_EQ(d.EditDy.Text(), "28 mm");
    Wybierz(d.ComboBoxFiDx, "12 mm");
    EXPECT_EQ(d.EditDx.Text(), "20 mm");
    EXPECT_EQ(d.EditDy.Text(), "32 mm");
    EXPECT_EQ(d.EditGy.Text(), "28 mm") << "the top face keeps its layers";
    Wpisz(d.EditDy, "22");
    EXPECT_EQ(d.EditDy.Text(), "22 mm");
    wiadomosci.clear();
    d.ButtonOK.Click();
  });
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Warstwy dX i dY leżą w jednym miejscu");
  EXPECT_EQ(wiadomosci[0].linia2, "(otulenie dY co najmniej 32 mm)");
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Otulina[0], 20);
  EXPECT_EQ(zbo[0].Otulina[1], 22);
  EXPECT_EQ(zbo[0].Otulina[3], 28);
}

TEST_F(DialogPlytyEN, WiekIWspolczynnikiBetonu) {
  NowaPlyta();
  Dialog([](TFormDaneZelbEN& d) {
    TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
    Nadpisz(d.EditCzas, "2");
    EXPECT_EQ(d.EditCzas.Text(), "3 dni");
    EXPECT_EQ(z.WiekBetonu, 3);
    // Up from 3 days: 7, 14, 21, 28, then months.
    for (const char* t : {"7 dni", "14 dni", "21 dni", "28 dni", "58 dni"}) {
      d.UpDownCzas.UserClick(ui::btNext);
      EXPECT_EQ(d.EditCzas.Text(), t);
      EXPECT_EQ(d.ComboBoxKt.Visible(), std::string(t) == "58 dni") << t;
    }
    // kt is held to 0.85 … 1.
    Wpisz(d.ComboBoxKt, "0,5");
    EXPECT_EQ(d.ComboBoxKt.Text(), "0,85");
    EXPECT_DOUBLE_EQ(z.Kt, 0.85);
    Wpisz(d.ComboBoxKt, "1");
    for (const char* t : {"28 dni", "21 dni", "14 dni", "7 dni", "3 dni", "3 dni"}) {
      d.UpDownCzas.UserClick(ui::btPrev);
      EXPECT_EQ(d.EditCzas.Text(), t);
    }
    Nadpisz(d.EditCzas, "28");
    // αcc: 0,5 gives 0,8; 1,2 counts as 1 and keeps its text; αct as typed.
    Wpisz(d.ComboBoxAcc, "0,5");
    EXPECT_EQ(d.ComboBoxAcc.Text(), "0,8");
    EXPECT_FLOAT_EQ(z.AlfaCC, 0.8f);
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 14,29");  // 0.8 · 25 / 1.4
    Wpisz(d.ComboBoxAcc, "1,2");
    EXPECT_EQ(d.ComboBoxAcc.Text(), "1,2");
    EXPECT_FLOAT_EQ(z.AlfaCC, 1.0f);
    Wpisz(d.ComboBoxAct, "0,5");
    EXPECT_FLOAT_EQ(z.AlfaCT, 0.5f);
    // Without the national choice γc is 1.5: 25 / 1.5.
    d.CheckBoxRP.Click();
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 16,67");
    // Limestone: 0.9 · 31000 = 27900.
    Wybierz(d.ComboBoxKrusz, "Wapienne");
    EXPECT_EQ(d.LabelEcm.Caption(), "Ecm:27900 MPa");
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_FALSE(std::filesystem::exists(Sciezka("ZBO"))) << "a cancelled dialog writes no set";
}

// "Inny": fck asked in MPa (at least 10), fck,cube = fck / 0.8; 35 MPa
// gives fck,cube 43.75 and fcd = 35 / 1.4 = 25.
TEST_F(DialogPlytyEN, InnyBetonZPytaniemOFck) {
  NowaPlyta();
  std::string wpisane = "35";
  akcje["TFormOdchylka"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormOdchylka&>(f);
    EXPECT_EQ(d.Caption(), "Wytrzymałość fck");
    EXPECT_EQ(d.EditOdchylka.Text(), "10 MPa");
    Wpisz(d.EditOdchylka, wpisane);
    d.ButtonOK.Click();
  };
  Dialog([&](TFormDaneZelbEN& d) {
    TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
    Wybierz(d.ComboBoxBet, "Inny");
    EXPECT_DOUBLE_EQ(z.Fck, 35);
    EXPECT_DOUBLE_EQ(z.WytrzKlasy, 43.75);
    EXPECT_EQ(z.Beton, 15);
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 25");
    wpisane = "4";
    Wybierz(d.ComboBoxBet, "Inny");
    EXPECT_DOUBLE_EQ(z.Fck, 10);
    d.SpeedButtonAnuluj.Click();
  });
}

// Two load cases, the first permanent, the second variable: the envelope
// by default; too few permanent cases for "Wybór ze stałych" turn it to
// the variant; the multiplier follows the variant's kind and stops at 2.55.
TEST_F(DialogPlytyEN, ZrodloObciazenIMnoznik) {
  NowaPlyta(2);
  Dialog([this](TFormDaneZelbEN& d) {
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    EXPECT_EQ(d.ComboBoxObw.Text(), "Automat wg EN");
    EXPECT_FALSE(d.EditMn.Visible());
    Wybierz(d.ComboBoxObw, "Wybór ze stałych");
    EXPECT_EQ(wiadomosci.back().tekst, "Za mało obciążeń stałych");
    EXPECT_EQ(wiadomosci.back().linia2, "(1)");
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_TRUE(d.EditMn.Visible());
    EXPECT_EQ(d.EditMn.Text(), "1,35") << "case 1 is permanent";
    Wybierz(d.ComboBoxNrWar, "2.S2");
    EXPECT_EQ(d.EditMn.Text(), "1,5") << "1.35 of a variable case becomes 1.50";
    Wpisz(d.EditMn, "3");
    EXPECT_EQ(wiadomosci.back().tekst, "Przyjęto mnożnik obciążenia: 2,55");
    EXPECT_EQ(d.EditMn.Text(), "2,55");
    d.UpDownMn.UserClick(ui::btNext);
    EXPECT_EQ(d.EditMn.Text(), "2,55");
    d.UpDownMn.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditMn.Text(), "2,54");
    // An empty description names the set by its number.
    d.EditOpis.SetText("");
    d.ButtonOK.Click();
  });
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Wariant, 2);
  EXPECT_EQ(zbo[0].Opis.Tekst(), "Dane: 1");
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, 194), 254);
  ASSERT_GE(Stan().MnoznikiUjemne.size(), 2u);
  EXPECT_NEAR(Stan().MnoznikiUjemne[1], 2.54, 1e-12);
}

// The trial run of a layer designs the plate with the dialog's set while
// it stays open; each run appends the set, and the design drops again the
// sets no element uses, so the task keeps its one place. mx = 30 kNm/m times the 1.35 of
// the permanent case, C25/30 (fcd = 17.857), B500B (fyd = 435), 8 mm bars
// under 20 mm: d = 0.2 − 0.020 − 0.004 = 0.176 m, μ = 40.5 / (0.176² ·
// 17857) = 0.07322, ξ = 1 − √(1 − 2μ) = 0.07611, As = 40.5 / (0.176 · 435
// · (1 − ξ/2)) = 549.9 mm²/m.
TEST_F(DialogPlytyEN, ProbneLiczenieWarstwy) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}}, TRodzajMaterialu::BetonEN, 4, "Beton C25/30");
  Stan().NaglowekZadania.KodBetonu = 1;
  CzytajOstatnieDaneZelb(Stan());
  Stan().ZelbetPlyt.NrMiejsca = 1;
  TStanZelbetuPlyt& st = Stan().ZelbetPlyt;
  Dialog([&](TFormDaneZelbEN& d) {
    d.SpeedButtonDx.Click();
    EXPECT_TRUE(st.Menu.PlytaDX);
    ASSERT_EQ(st.ZbrojenieWPunktach.size(), 1u);
    EXPECT_NEAR(st.ZbrojenieWPunktach[0].Pola[0], 549.9, 0.2);
    EXPECT_EQ(st.ZbrojenieWPunktach[0].Pola[2], 0);
    d.SpeedButtonGx.Click();
    EXPECT_TRUE(st.Menu.PlytaGX);
    EXPECT_FALSE(st.Menu.PlytaDX);
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 1u);
}

// A beam along X whose segment lies in the region takes the bottom grade,
// the bars and covers of dX, the age, the national choice and the
// situation (0 persistent, 1 accidental in the place's own count).
TEST_F(DialogPlytyEN, MiejsceBelkiWObszarze) {
  NowaPlyta();
  TOdcinekBelki o{};
  o.Miejsce = 1;
  o.ZestawDanych = 1;
  o.Element1 = o.Element2 = 1;
  Zapisz("ZBD", std::vector<TOdcinekBelki>{o});
  TZbrojenieBelki b{};
  b.KierunekX = 1;
  b.ZalacznikKrajowy = 1;
  b.StalDolna = 9;
  b.SrednicaGorna = 10;
  Zapisz("ZBB", std::vector<TZbrojenieBelki>{b});
  auto zmiany = [](TFormDaneZelbEN& d) {
    Wybierz(d.ComboBoxStDx, "RB400");
    Wybierz(d.ComboBoxFiDx, "16 mm");
    Wybierz(d.ComboBoxFiGy, "12 mm");
    Wpisz(d.EditDx, "30");
    d.UpDownCzas.UserClick(ui::btPrev);  // 21 days
    d.UpDownCzas.UserClick(ui::btPrev);  // 14 days
    d.CheckBoxRP.Click();
    d.RadioButtonWyjatkowa.Click();
    d.ButtonOK.Click();
  };
  Dialog(zmiany);
  auto zbb = Czytaj<TZbrojenieBelki>("ZBB");
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].StalDolna, 3);
  EXPECT_EQ(zbb[0].SrednicaDolna, 16);
  EXPECT_EQ(zbb[0].SrednicaGorna, 10) << "gY lies across a beam along X";
  EXPECT_EQ(zbb[0].OtulinaDolna, 30);
  EXPECT_EQ(zbb[0].WiekBetonu, 14);
  EXPECT_EQ(zbb[0].ZalacznikKrajowy, 0);
  EXPECT_EQ(zbb[0].Sytuacja, 1);
  // A segment reaching past the region links nothing.
  o.Element2 = 5;
  Zapisz("ZBD", std::vector<TOdcinekBelki>{o});
  Zapisz("ZBB", std::vector<TZbrojenieBelki>{b});
  odpowiedzTak = true;
  Dialog(zmiany);
  zbb = Czytaj<TZbrojenieBelki>("ZBB");
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].StalDolna, 9);
  EXPECT_EQ(zbb[0].Sytuacja, 0);
}

// Shrinkage reinforcement: the crack width and the permanent-load
// variant are offered only with a direction ticked, "Zadać wkładki …"
// goes; OK needs the in-plane stresses and a permanent variant, stored by
// its own number (case 3 here, second in the list after case 1).
TEST_F(DialogPlytyEN, ZbrojenieOdSkurczu) {
  std::vector<TSchematObciazen> war = {Schemat("G1", 1), Schemat("Q", 2), Schemat("G2", 1)};
  Zadanie(9, 1, 1, 1.0, 0.2, war, std::vector<std::vector<Sily>>(3, std::vector<Sily>(1)), TRodzajMaterialu::BetonEN, 4, "Beton C25/30");
  Stan().NaglowekZadania.KodBetonu = 1;
  CzytajOstatnieDaneZelb(Stan());
  Stan().ZelbetPlyt.NrMiejsca = 1;
  Dialog([this](TFormDaneZelbEN& d) {
    EXPECT_FALSE(d.ComboBoxNrGraw.Visible());
    EXPECT_TRUE(d.CheckBoxDodaj.Visible());
    d.CheckBoxSkurczY.Click();
    EXPECT_TRUE(d.ComboBoxRysa.Visible());
    EXPECT_EQ(d.ComboBoxRysa.Text(), "0,3mm");
    EXPECT_FALSE(d.CheckBoxDodaj.Visible());
    ASSERT_EQ(d.ComboBoxNrGraw.Items().Count(), 3);
    EXPECT_EQ(d.ComboBoxNrGraw.Items()[1], "3.G2");
    EXPECT_EQ(d.ComboBoxNrGraw.Items()[2], "Nowy");
    // Without stresses in the plate's plane the dialog stays.
    d.ButtonOK.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Nie ma naprężeń w osi płyty");
    EXPECT_EQ(d.GetModalResult(), 0);
    Zapisz("SIP", std::vector<TNaprezeniaPlyty>(1));
    Wybierz(d.ComboBoxNrGraw, "Nowy");
    d.ButtonOK.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Wybierz wariant obciążeń grawitacyjnych");
    Wybierz(d.ComboBoxNrGraw, "3.G2");
    Wybierz(d.ComboBoxRysa, "0,2mm");
    d.ButtonOK.Click();
  });
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].SkurczX, 0);
  EXPECT_EQ(zbo[0].SkurczY, 1);
  EXPECT_EQ(zbo[0].RysaGraniczna, 2);
  EXPECT_EQ(zbo[0].SchematGrawitacyjny, 3);
  // Shown again with its variant.
  Dialog([](TFormDaneZelbEN& d) {
    EXPECT_TRUE(d.CheckBoxSkurczY.Checked());
    EXPECT_EQ(d.ComboBoxNrGraw.Text(), "3.G2");
    EXPECT_EQ(d.ComboBoxRysa.Text(), "0,2mm");
    d.SpeedButtonAnuluj.Click();
  });
}

// fyd = fyk / 1.15 to the nearest MPa: 410 → 357, 400 → 348, 490 → 426.
TEST_F(DialogPlytyEN, GatunkiIPretyWarstw) {
  NowaPlyta();
  Dialog([](TFormDaneZelbEN& d) {
    Wybierz(d.ComboBoxFiDx, "20 mm");
    // A grade of dX goes to every layer; 35G2Y offers bars up to 16 mm, so
    // the 20 mm bar falls back to the first, 6 mm.
    Wybierz(d.ComboBoxStDx, "35G2Y");
    for (ui::ComboBox* c : {&d.ComboBoxStDy, &d.ComboBoxStGx, &d.ComboBoxStGy}) EXPECT_EQ(c->Text(), "35G2Y");
    EXPECT_EQ(d.LabelSGy.Caption(), "fyd= 357 MPa");
    EXPECT_EQ(d.ComboBoxFiDx.Items().Count(), 6);
    EXPECT_EQ(d.ComboBoxFiDx.Text(), "6 mm");
    // A grade of another layer is its own.
    Wybierz(d.ComboBoxStDy, "RB400");
    EXPECT_EQ(d.LabelSDy.Caption(), "fyd= 348 MPa");
    EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 357 MPa");
    EXPECT_EQ(d.ComboBoxFiDy.Items().Count(), 9);
    Wybierz(d.ComboBoxStGy, "20G2VYb");
    EXPECT_EQ(d.LabelSGy.Caption(), "fyd= 426 MPa");
    EXPECT_EQ(d.ComboBoxFiGy.Items().Count(), 8);
    // "=" of the bottom bars gives dY, gX and gY the bar of dX.
    Wybierz(d.ComboBoxFiDy, "10 mm");
    ASSERT_TRUE(d.SpeedButtonDolne.Visible());
    d.SpeedButtonDolne.Click();
    for (ui::ComboBox* c : {&d.ComboBoxFiDy, &d.ComboBoxFiGx, &d.ComboBoxFiGy}) EXPECT_EQ(c->Text(), "6 mm");
    EXPECT_FALSE(d.SpeedButtonDolne.Visible());
    d.ButtonOK.Click();
  });
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  const std::uint8_t stal[4] = {1, 3, 1, 5};
  const double fyd[4] = {357, 348, 357, 426};
  const char* fyk[4] = {"410", "400", "410", "490"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(zbo[0].Stal[k], stal[k]) << k;
    EXPECT_EQ(zbo[0].Fyd[k], fyd[k]) << k;
    EXPECT_EQ(zbo[0].NazwaStali[k].Tekst(), fyk[k]) << k;
    EXPECT_EQ(zbo[0].Srednica[k], 6) << k;
  }
}

TEST_F(DialogPlytyEN, InnaStalZPytaniemOWytrzymalosci) {
  NowaPlyta();
  int pytan = 0;
  bool potwierdz = true;
  akcje["TFormFcdFck"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormFcdFck&>(f);
    ++pytan;
    EXPECT_EQ(d.Caption(), "Wytrzymałości");
    EXPECT_EQ(d.EditFcd.Text(), "435 MPa");
    EXPECT_EQ(d.EditFck.Text(), "500 MPa");
    d.EditFcd.SetText("300 MPa");
    d.EditFck.SetText("350 MPa");
    (potwierdz ? static_cast<ui::Control&>(d.ButtonOK) : d.SpeedButtonAnuluj).Click();
  };
  Dialog([&](TFormDaneZelbEN& d) {
    potwierdz = false;
    Wybierz(d.ComboBoxStDx, "Inna stal");
    EXPECT_EQ(d.ComboBoxStDx.Text(), "B500B") << "a cancelled strength returns to the stored grade";
    EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 435 MPa");
    potwierdz = true;
    Wybierz(d.ComboBoxStDx, "Inna stal");
    EXPECT_EQ(d.LabelSDy.Caption(), "fyd= 300 MPa");
    d.ButtonOK.Click();
  });
  EXPECT_EQ(pytan, 2);
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Stal[3], 10);
  EXPECT_EQ(zbo[0].Fyd[3], 300);
  EXPECT_EQ(zbo[0].NazwaStali[3].Tekst(), "350");
}

// The composite bar of dX: the checks of its values, the arrows' lower
// bounds, fyk of 1255 MPa stored as "A25" (read back as 1250 MPa), and the
// dialog locked once a composite is defined.
TEST_F(DialogPlytyEN, KompozytWarstwyDolnejX) {
  NowaPlyta();
  TStanZelbetuPlyt& s = Stan().ZelbetPlyt;
  akcje["TFormInnaStal"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormInnaStal&>(f);
    EXPECT_EQ(d.Caption(), "Dolne X");
    EXPECT_EQ(d.EditEs.Text(), "200000 MPa");
    EXPECT_EQ(d.EditGam.Text(), "78,5 kN/m^3");
    Wpisz(d.EditFyd, "5");
    d.UpDownFyd.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditFyd.Text(), "10 MPa");
    Wpisz(d.EditEs, "50");
    d.UpDownEs.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditEs.Text(), "100 MPa");
    // fyd above fyk, then a zero modulus, are refused.
    Wpisz(d.EditFyd, "500");
    Wpisz(d.EditFyk, "499");
    d.ButtonOK.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Wartość obliczeniowa nie może");
    EXPECT_EQ(d.ActiveControl(), &d.EditFyd);
    Wpisz(d.EditFyk, "500");
    Wpisz(d.EditEs, "0");
    d.ButtonOK.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Moduł sprężystości nie może być zerem");
    EXPECT_EQ(s.ModulSprezystosciStali, 200000);
    EXPECT_TRUE(s.KompozytZadany.empty());
    Wpisz(d.EditFyd, "1000");
    Wpisz(d.EditFyk, "1255");
    Wpisz(d.EditEs, "60000");
    d.ButtonOK.Click();
  };
  Dialog([&](TFormDaneZelbEN& d) {
    Wybierz(d.ComboBoxStDx, "Kompozyt");
    EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 1000 MPa");
    EXPECT_EQ(d.ComboBoxStDy.Text(), "B500B") << "a confirmed composite stays in dX";
    d.ButtonOK.Click();
  });
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Stal[0], 11);
  EXPECT_EQ(zbo[0].NazwaStali[0].Tekst(), "A25");
  EXPECT_EQ(zbo[0].Fyd[0], 1000);
  EXPECT_EQ(zbo[0].EsStaliInnej, 60000);
  EXPECT_EQ(s.ModulSprezystosciStali, 60000);
  // Opened again: the composite's dialog opens locked.
  int otwarty = 0;
  akcje["TFormInnaStal"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormInnaStal&>(f);
    ++otwarty;
    EXPECT_EQ(d.EditFyk.Text(), "1250 MPa");
    EXPECT_TRUE(d.EditFyd.ReadOnly());
    EXPECT_FALSE(d.UpDownFyd.Visible());
    EXPECT_TRUE(d.SpeedButtonZmien.Visible());
    EXPECT_FALSE(d.SpeedButtonAnuluj.Visible());
    d.SpeedButtonZmien.Click();
    EXPECT_FALSE(d.EditFyd.ReadOnly());
    EXPECT_TRUE(d.SpeedButtonAnuluj.Visible());
    d.ButtonOK.Click();
  };
  Dialog([](TFormDaneZelbEN& d) { d.SpeedButtonAnuluj.Click(); });
  EXPECT_EQ(otwarty, 1);
}

// "Zapisz" writes the preference file; a new region reads it.
TEST_F(DialogPlytyEN, PlikPreferencji) {
  NowaPlyta();
  TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
  z.EkspozycjaGora = z.EkspozycjaDol = 1;  // XC1: S2, cmin,dur 10 mm, cnom 20 mm
  Dialog([](TFormDaneZelbEN& d) {
    Wybierz(d.ComboBoxFiDx, "12 mm");
    d.SpeedButtonDolne.Click();
    for (ui::Edit* e : {&d.EditDx, &d.EditDy, &d.EditGx, &d.EditGy}) Wpisz(*e, "30");
    d.SpeedButtonZapisz.Click();
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonAnuluj.Click();
  });
  std::ifstream f(Stan().Folder + "/PN-EN_P.dat", std::ios::binary);
  const std::string tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(tekst,
            "9\r\n9\r\n9\r\n9\r\n12 mm\r\n12 mm\r\n12 mm\r\n12 mm\r\n1\r\n1\r\n30 mm\r\n30 mm\r\n30 mm\r\n30 mm\r\n"
            "0\r\n0\r\n20 mm\r\n20 mm\r\n20 mm\r\n20 mm\r\n");
  // A new set reads the bars and covers from the file.
  CzytajOstatnieDaneZelb(Stan());
  Dialog([](TFormDaneZelbEN& d) {
    EXPECT_EQ(d.ComboBoxFiGy.Text(), "12 mm");
    EXPECT_EQ(d.EditGx.Text(), "30 mm");
    EXPECT_EQ(d.SpeedButtonZapisz.GetFont().Color, ui::clPurple);
    d.SpeedButtonUsun.Click();
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_FALSE(std::filesystem::exists(Stan().Folder + "/PN-EN_P.dat"));
}

// A filigree plate with a 60 mm precast part: "+60" on a 25 mm cover gives
// 85 mm, "-60" takes it back.
TEST_F(DialogPlytyEN, FiligranDodajeGruboscPrefabrykatu) {
  NowaPlyta();
  Stan().NaglowekZadania.RodzajPlyty = 2;
  TGrubosc g{};
  g.h = g.T = 0.2;
  g.Wartosc32 = 0.06;
  Zapisz("GRU", std::vector<TGrubosc>{g});
  Dialog([](TFormDaneZelbEN& d) {
    ASSERT_TRUE(d.SpeedButtonFiliXPl.Visible());
    EXPECT_EQ(d.SpeedButtonFiliXPl.Caption(), "+60");
    EXPECT_EQ(d.SpeedButtonFiliYMi.Caption(), "-60");
    Wpisz(d.EditDx, "25");
    d.SpeedButtonFiliXPl.Click();
    EXPECT_EQ(d.EditDx.Text(), "85 mm");
    d.SpeedButtonFiliXMi.Click();
    EXPECT_EQ(d.EditDx.Text(), "25 mm");
    d.SpeedButtonAnuluj.Click();
  });
  // An ordinary plate has no such buttons.
  Stan().NaglowekZadania.RodzajPlyty = 0;
  Dialog([](TFormDaneZelbEN& d) {
    EXPECT_FALSE(d.SpeedButtonFiliXPl.Visible());
    d.SpeedButtonAnuluj.Click();
  });
}

// REI 90 of a one-way slab asks a = 30 mm (EN 1992-1-2 table 5.8): with 12
// mm bottom bars the cover is 30 − 6 = 24 mm, above the 20 mm minimum; the
// inner bottom layer lies on the outer one, 24 + 12 = 36 mm.
TEST_F(DialogPlytyEN, WarunkiPozaroweOtulenDolnych) {
  NowaPlyta();
  akcje["TFormPPoz"] = [](ui::Form& f) {
    auto& d = static_cast<TFormPPoz&>(f);
    d.RadioButtonR[2].Click();
    d.RadioButtonJednopolowe.Click();
    d.RadioButtonPodparcie[0].Click();
    Wpisz(d.EditDluzszy, "6");
    Wpisz(d.EditKrotszy, "4");
    d.ButtonOK.Click();
  };
  Dialog([this](TFormDaneZelbEN& d) {
    EXPECT_EQ(d.CheckBoxPpoz.Caption(), "Zabezp. pożarowe");
    EXPECT_FALSE(d.SpeedButtonZmienPpoz.Visible());
    Wybierz(d.ComboBoxFiDx, "12 mm");
    d.SpeedButtonDolne.Click();
    d.CheckBoxPpoz.Click();
    EXPECT_EQ(d.CheckBoxPpoz.Caption(), "REI 90");
    EXPECT_TRUE(d.SpeedButtonZmienPpoz.Visible());
    EXPECT_EQ(d.EditDx.Text(), "24 mm");
    EXPECT_EQ(d.EditDy.Text(), "36 mm");
    EXPECT_EQ(d.EditGx.Text(), "20 mm") << "the top is not exposed";
    // "Nie" keeps the conditions.
    d.CheckBoxPpoz.Click();
    EXPECT_TRUE(d.CheckBoxPpoz.Checked());
    EXPECT_EQ(wiadomosci.back().tekst, "Usunąć warunki pożarowe?");
    d.ButtonOK.Click();
  });
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Pozar, 3);
  EXPECT_EQ(zbo[0].Otulina[0], 24);
  EXPECT_EQ(zbo[0].OtulinaMin[0], 24);
  EXPECT_EQ(zbo[0].OtulinaMin[2], 20);
  const auto ppo = Czytaj<TWarunkiPPoz>("PPO");
  ASSERT_EQ(ppo.size(), 1u);
  EXPECT_EQ(ppo[0].Klasa, 3);
  EXPECT_EQ(ppo[0].OdlegloscOsi, 30);
  // Opened again the stored class ticks the box and its dialog; "Tak"
  // removes it: the covers fall back to the minimum and .PPO keeps no class.
  Dialog([this](TFormDaneZelbEN& d) {
    EXPECT_EQ(d.CheckBoxPpoz.Caption(), "REI 90");
    odpowiedzTak = false;
    d.CheckBoxPpoz.Click();
    odpowiedzTak = true;
    EXPECT_FALSE(d.CheckBoxPpoz.Checked());
    EXPECT_EQ(d.CheckBoxPpoz.Caption(), "Zabezp. pożarowe");
    EXPECT_EQ(d.EditDx.Text(), "20 mm");
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(Czytaj<TWarunkiPPoz>("PPO")[0].Klasa, 0);
}

// A stored class whose record lacks the element is dropped on activation.
TEST_F(DialogPlytyEN, KlasaPozarowaBezElementuPorzucona) {
  NowaPlyta();
  TZbrojenieObszaru z = Stan().ZelbetPlyt.AktualneDaneZelb;
  z.Pozar = 2;
  Zestawy({z});
  TWarunkiPPoz r{};
  r.Klasa = 2;
  r.OdlegloscOsi = 20;
  Zapisz("PPO", std::vector<TWarunkiPPoz>{r});
  Dialog([this](TFormDaneZelbEN& d) {
    EXPECT_TRUE(Bylo("Zadaj na nowo"));
    EXPECT_FALSE(d.CheckBoxPpoz.Checked());
    EXPECT_FALSE(d.SpeedButtonPokazPpoz.Visible());
    EXPECT_EQ(Stan().ZelbetPlyt.AktualneDaneZelb.Pozar, 0);
    d.SpeedButtonAnuluj.Click();
  });
}

// The accidental-load design: one variant in the accidental situation
// (fyd = fyk), the concrete, method, layout and aggregate as they are,
// also for a task with several cases.
TEST_F(DialogPlytyEN, ObciazeniaWyjatkoweBlokujaDane) {
  NowaPlyta(2);
  UstawRodzajObliczen(Stan().NaglowekZadania, RodzajObliczenZadania::ObciazeniaWyjatkowe);
  Dialog([](TFormDaneZelbEN& d) {
    EXPECT_FALSE(d.RadioButtonObw.Visible());
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_TRUE(d.RadioButtonWyjatkowa.Checked());
    EXPECT_EQ(d.LabelSDx.Caption(), "fyd= 500 MPa");
    EXPECT_FALSE(d.CheckBoxEx.Visible());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d.GroupBoxSytuacja, &d.GroupBoxPN, &d.GroupBoxBeton,
                                                               &d.GroupBoxUklad, &d.GroupBoxKon})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    d.SpeedButtonAnuluj.Click();
  });
}

// The minimum covers by EN 1992-1-1 4.4.1: cmin,dur of table 4.4N for the
// structural class (S4 less the class, slab and quality reductions, plus 2
// for 100 years), the aggregate term, Δcdev 10 mm, and a foundation's
// ground contact. The class reduction of table 4.3N: from C30/37 for X0 and
// XC1, C35/45 for XC2/XC3, C40/50 for XC4, XD1, XD2 and XS1, C45/55 for
// XD3, XS2 and XS3 (the last class below each limit is in the table).
TEST(OtulinyEN, TablicaOtulenTrwalosci) {
  struct P {
    const char* nazwa;
    std::uint8_t beton, klasa, plyta, kontrola, lat100;
    double cmin;
  };
  const P przypadki[] = {
      {"XC1_C20_plyta_S3", 3, 1, 1, 0, 0, 10},
      {"XC1_C25_plyta_S3", 4, 1, 1, 0, 0, 10},
      {"XC1_C25_plyta_100lat_S5", 4, 1, 1, 0, 1, 20},
      {"XC1_C30_plyta_100lat_S4", 5, 1, 1, 0, 1, 15},
      {"XC3_C30_S4", 5, 3, 0, 0, 0, 25},
      {"XC3_C35_S3", 6, 3, 0, 0, 0, 20},
      {"XC4_C35_S4", 6, 4, 0, 0, 0, 30},
      {"XC4_C40_S3", 7, 4, 0, 0, 0, 25},
      {"XS2_C20_plyta_100lat_S5", 3, 9, 1, 0, 1, 45},
      {"XS2_C40_S4", 7, 9, 0, 0, 0, 40},
      {"XS2_C45_S3", 8, 9, 0, 0, 0, 35},
      {"XD3_C35_S4", 6, 7, 0, 0, 0, 45},
      {"XD3_C40_S4", 7, 7, 0, 0, 0, 45},
      {"XD3_C45_S3", 8, 7, 0, 0, 0, 40},
      {"XC4_C35_plyta_kontrola_S2", 6, 4, 1, 1, 0, 20},
      {"X0_C12_100lat_S6", 1, 0, 0, 0, 1, 20},
  };
  for (const P& p : przypadki) {
    TZbrojenieObszaru z{};
    z.Beton = p.beton;
    z.PlytaBelka = p.plyta;
    z.KontrolaJakosci = p.kontrola;
    z.Okres100Lat = p.lat100;
    EXPECT_EQ(OtulinaTrwalosciEN(z, p.klasa), p.cmin) << p.nazwa;
  }
}

TEST(OtulinyEN, OtulinyMinimalneWarstw) {
  auto zestaw = [] {
    TZbrojenieObszaru z{};
    z.Beton = 3;  // C20/25
    z.PlytaBelka = 1;
    z.EkspozycjaGora = z.EkspozycjaDol = 1;  // XC1: 10 mm
    z.Kruszywo = 2;                          // 16 mm
    return z;
  };
  TZbrojenieObszaru z = zestaw();
  PrzeliczOtuleniaEN(z);
  // max(16, 10, 10) + 10.
  for (double c : z.OtulinaMin) EXPECT_EQ(c, 26);
  z = zestaw();
  z.Kruszywo = 4;  // 63 mm counts 68 mm
  PrzeliczOtuleniaEN(z);
  EXPECT_EQ(z.OtulinaMin[2], 78);
  // A foundation on soil, on blinding concrete; the top is unchanged.
  z = zestaw();
  z.Obiekt = 1;
  PrzeliczOtuleniaEN(z);
  EXPECT_EQ(z.OtulinaMin[0], 75);
  EXPECT_EQ(z.OtulinaMin[3], 26);
  z.Podloze = 1;
  PrzeliczOtuleniaEN(z);
  EXPECT_EQ(z.OtulinaMin[1], 40);
  // Bars on a precast element: the allowance alone (10 mm, or byte 618).
  z = zestaw();
  z.NaPrefabrykacie = 1;
  PrzeliczOtuleniaEN(z);
  EXPECT_EQ(z.OtulinaMin[0], 10);
  z.KorektaOdchylek = 5;
  PrzeliczOtuleniaEN(z);
  EXPECT_EQ(z.OtulinaMin[1], 5);
  EXPECT_EQ(z.OtulinaMin[2], 21) << "max(16, 10, 10) + 5";
  // Top: abrasion XM2 adds 10 mm, an uneven surface 5 mm, the safety
  // element 5 mm, stainless steel takes 5 mm off: e = 10 + 10 + 5 + 5 − 5
  // = 25 governs, cnom = 25 + 10 = 35; the bottom keeps 26.
  z = zestaw();
  z.Scieranie = 2;
  z.NierownaPowierzchnia = 1;
  z.DeltaCGamGora = 5;
  z.DeltaCStGora = 5;
  PrzeliczOtuleniaEN(z);
  EXPECT_EQ(z.OtulinaMin[2], 35);
  EXPECT_EQ(z.OtulinaMin[0], 26);
}

}  // namespace
}  // namespace qd6::wyniki::testy
