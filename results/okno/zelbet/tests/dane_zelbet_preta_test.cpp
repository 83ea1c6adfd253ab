// The EN bar design data dialog of a new bar place, opened by the real
// window on the two-span beam solved by the real Kalder6 (a permanent and
// a variable line load): the serviceability lists with "Nowy", the crack box
// and its groups, the arrows and typed boxes, the "=" buttons, "Krok", the
// envelope's "Lista" and the read-only dialog with "Zmień". What OK
// stores is read back from the task's .ZBB.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/zelbet/opis_miejsca.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/miejsca_pretow_rysunek.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki::testy {
namespace {

class DaneZelbetPreta : public zelbet::test::ZadanieKalkulatora {
 protected:
  // Spans of 6 m along X, pinned at the three nodes; case 1 permanent
  // (35 kN/m on both spans), case 2 variable (16 kN/m on the first); EN
  // concrete C20/25, section 30 × 50 cm.
  void Belka() { ASSERT_NO_FATAL_FAILURE(BelkaStalaIZmienna(35, 16)); }
  static void KliknijWezel(TFormWyniki& f, std::int32_t n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // "Wymiar" and the segment from node 1 to node 3: the place of both bars;
  // its covers and description dialogs answered with OK, the data dialog
  // by `dane`.
  std::unique_ptr<TFormWyniki> NoweMiejsce(std::function<void(TFormDaneZelbR_EN&)> dane, std::int32_t koniec = 3) {
    auto f = OtworzOkno(folder_);
    akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).ButtonOK.Click(); };
    akcje["TFormOtulenia_R"] = [](ui::Form& form) { static_cast<TFormOtulenia_R&>(form).ButtonOK.Click(); };
    akcje["TFormDaneZelbR_EN"] = [dane](ui::Form& form) { dane(static_cast<TFormDaneZelbR_EN&>(form)); };
    wiadomosci.clear();
    f->SpeedButtonWymiar.Click();
    KliknijWezel(*f, 1);
    KliknijWezel(*f, koniec);
    return f;
  }
  TZbrojenieBelki Zapisane() {
    std::vector<TZbrojenieBelki> zbb;
    EXPECT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)).CzytajWszystkie(zbb),
              StanPliku::Ok);
    return zbb.empty() ? TZbrojenieBelki{} : zbb[0];
  }
  static void Pisz(ui::Edit& e, const std::string& tekst) {
    e.SetText("");
    for (char ch : tekst) e.OwnerForm()->PressKey(&e, 0, 0, static_cast<unsigned char>(ch));
  }
};

// A task with no serviceability variant: the long-term list reads "Nie
// wybrano" and hides the limits. "Dozbroić ze wzg.na rysę" finds no
// variant made for cracks and opens the serviceability dialog ("Nowy");
// the variant made there (number 3 = case 1 + 1,0 · case 2, marked for
// cracks in .WAR) becomes the long-term one and the crack group shows
// with both faces ticked at "0,3 mm". The deflection limit then shows
// "350", the total list with its "Nowy". OK stores the long-term variant.
TEST_F(DaneZelbetPreta, RysaBezWariantuTworzyGoWOknieStanuUzytkowalnosci) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  int stanU = 0;
  akcje["TFormStanU"] = [&](ui::Form& form) {
    ++stanU;
    static_cast<TFormStanU&>(form).ButtonOK.Click();
  };
  bool przedUgiecie = true, przedRysy = true, poRysy = false, gora = false, dol = false, nowyC = false;
  std::string dlug, rysaG, rysaD, ugD;
  auto f = NoweMiejsce([&](TFormDaneZelbR_EN& d) {
    przedUgiecie = d.EditUgD.Visible();
    przedRysy = d.GroupBoxRysy.Visible();
    EXPECT_EQ(d.ComboBoxDlug.Text(), "Nie wybrano");
    d.CheckBoxDoRys.SetChecked(true);
    poRysy = d.GroupBoxRysy.Visible();
    gora = d.CheckBoxGora.Checked() && d.ComboBoxRysaG.Visible();
    dol = d.CheckBoxDol.Checked() && d.ComboBoxRysaD.Visible();
    dlug = d.ComboBoxDlug.Text();
    rysaG = d.ComboBoxRysaG.Text();
    rysaD = d.ComboBoxRysaD.Text();
    ugD = d.EditUgD.Visible() ? d.EditUgD.Text() : "";
    nowyC = d.SpeedButtonNowyC.Visible() && d.ComboBoxCalk.Visible();
    d.ButtonOK.Click();
  });
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_FALSE(przedUgiecie);
  EXPECT_FALSE(przedRysy);
  EXPECT_EQ(stanU, 1);
  EXPECT_TRUE(poRysy);
  EXPECT_TRUE(gora);
  EXPECT_TRUE(dol);
  EXPECT_EQ(dlug, "3.1.Do rys");
  EXPECT_EQ(rysaG, "0,3 mm");
  EXPECT_EQ(rysaD, "0,3 mm");
  EXPECT_EQ(ugD, "350");
  EXPECT_TRUE(nowyC);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(PlikZadania((folder_ / "Test.WAR").string(), sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 3u);
  EXPECT_EQ(war[2].Rysy, 1);
  EXPECT_EQ(Zapisane().WariantDlugotrwaly, 3);
}

// The serviceability dialog cancelled: the box clears itself and further
// clicks do nothing until the dialog is next opened.
TEST_F(DaneZelbetPreta, RysaBezWariantuAnulowanaGasiPole) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  int stanU = 0;
  akcje["TFormStanU"] = [&](ui::Form& form) {
    ++stanU;
    form.SetModalResult(ui::mrCancel);
  };
  bool zaznaczone = true, grupa = true, drugie = true;
  auto f = NoweMiejsce([&](TFormDaneZelbR_EN& d) {
    d.CheckBoxDoRys.SetChecked(true);
    zaznaczone = d.CheckBoxDoRys.Checked();
    grupa = d.GroupBoxRysy.Visible();
    d.CheckBoxDoRys.SetChecked(true);
    drugie = d.GroupBoxRysy.Visible();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(stanU, 1);
  EXPECT_FALSE(zaznaczone);
  EXPECT_FALSE(grupa);
  EXPECT_FALSE(drugie);
  EXPECT_EQ(Zapisane().WariantDlugotrwaly, 0);
}

// "Nowy" of the total list opens the added-variant dialog 50 pixels right
// of and below the design data, named "Całkowite"; case 1 alone makes
// variant 4, chosen in the total list. The shared place of dialogs is left
// as it was, and the dialog opened afterwards from the main window's menu
// is named as usual (empty).
TEST_F(DaneZelbetPreta, NowyWariantCalkowityObokDanychINazwanyCalkowite) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  akcje["TFormStanU"] = [](ui::Form& form) { static_cast<TFormStanU&>(form).ButtonOK.Click(); };
  std::string nazwa = "?", calkowity;
  ui::TPoint miejsce{-1, -1}, danych{0, 0};
  akcje["TFormNowy"] = [&](ui::Form& form) {
    auto& n = static_cast<TFormNowy&>(form);
    nazwa = n.EditOpis.Text();
    miejsce = {n.Left(), n.Top()};
    n.EditWybrane.SetText("1");
    n.SpeedButtonWybrane.Click();
    n.ButtonOK.Click();
  };
  ui::TPoint wspolne{-1, -1};
  auto f = NoweMiejsce([&](TFormDaneZelbR_EN& d) {
    d.CheckBoxDoRys.SetChecked(true);
    ASSERT_TRUE(d.SpeedButtonNowyC.Visible());
    danych = {d.Left(), d.Top()};
    wspolne = Stan().Sufler.PolozenieDialogu;
    d.SpeedButtonNowyC.Click();
    calkowity = d.ComboBoxCalk.Text();
    EXPECT_EQ(Stan().Sufler.PolozenieDialogu.X, wspolne.X);
    EXPECT_EQ(Stan().Sufler.PolozenieDialogu.Y, wspolne.Y);
    d.ButtonOK.Click();
  });
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_EQ(nazwa, "Całkowite");
  EXPECT_EQ(miejsce.X, danych.X + 50);
  EXPECT_EQ(miejsce.Y, danych.Y + 50);
  EXPECT_EQ(Stan().LiczbaWariantow(), 4);
  EXPECT_EQ(calkowity.rfind("4.", 0), 0u) << calkowity;
  // From the main window the dialog opens at the shared place, unnamed.
  nazwa = "?";
  akcje["TFormNowy"] = [&](ui::Form& form) {
    auto& n = static_cast<TFormNowy&>(form);
    nazwa = n.EditOpis.Text();
    miejsce = {n.Left(), n.Top()};
    n.SpeedButtonAnuluj.Click();
  };
  Stan().DefiniowanyWariant = Stan().LiczbaWariantow() + 1;
  f->Warianty->DefiniujWariantDodany();
  EXPECT_EQ(nazwa, "");
  EXPECT_EQ(miejsce.X, Stan().Sufler.PolozenieDialogu.X);
  EXPECT_EQ(miejsce.Y, Stan().Sufler.PolozenieDialogu.Y);
}

// The number boxes by arrows and by typing, as the boxes' limits give:
// the age 28 + 7 = 35 days and never below 3; the top lengths 10 by the
// arrows but 8 when typed; the bars to the support 2..8 "szt"; humidity
// "Zewnątrz" 80 %, then one arrow down 70 %; t − t0 720 days; fct,eff
// shown as fctm = 2,2 MPa (C20/25, EN 1992-1-1 table 3.1), typed 1,9 (the crack box
// ticked, its serviceability variant made on the way). OK stores them.
TEST_F(DaneZelbetPreta, PolaLiczboweStrzalkamiIWpisane) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  akcje["TFormStanU"] = [](ui::Form& form) { static_cast<TFormStanU&>(form).ButtonOK.Click(); };
  std::string wiek, wiekMin, dlugG10, dlugG8, podp, rh, fct, czas;
  bool rowneDl = false;
  auto f = NoweMiejsce([&](TFormDaneZelbR_EN& d) {
    d.EditWiek.SetText("28 dni");
    d.UpDownWiek.UserClick(ui::btNext);
    wiek = d.EditWiek.Text();
    Pisz(d.EditWiek, "1\r");
    wiekMin = d.EditWiek.Text();
    Pisz(d.EditWiek, "35\r");
    for (int i = 0; i < 12; ++i) d.UpDownDlugG.UserClick(ui::btNext);
    dlugG10 = d.EditDlugG.Text();
    rowneDl = d.SpeedButtonRowneDl.Visible();
    Pisz(d.EditDlugG, "9\r");
    dlugG8 = d.EditDlugG.Text();
    for (int i = 0; i < 9; ++i) d.UpDownDoPodp.UserClick(ui::btNext);
    podp = d.EditDoPodp.Text();
    fct = d.EditFct_eff.Text();
    // The crack box shows the duration, humidity and fct,eff boxes.
    d.CheckBoxDoRys.SetChecked(true);
    d.SpeedButtonZewn.Click();
    d.UpDownRH.UserClick(ui::btPrev);
    rh = d.EditRH.Text();
    d.EditCzas.SetText("360 dni");
    d.UpDownCzas.UserClick(ui::btNext);
    czas = d.EditCzas.Text();
    Pisz(d.EditFct_eff, "1,9\r");
    d.ButtonOK.Click();
  });
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_EQ(wiek, "35 dni");
  EXPECT_EQ(wiekMin, "3 dni");
  EXPECT_EQ(dlugG10, "10");
  EXPECT_TRUE(rowneDl);
  EXPECT_EQ(dlugG8, "8");
  EXPECT_EQ(podp, "8 szt");
  EXPECT_EQ(fct, "2,2 MPa");
  EXPECT_EQ(rh, "70%");
  EXPECT_EQ(czas, "720 dni");
  const TZbrojenieBelki z = Zapisane();
  EXPECT_EQ(z.WiekBetonu, 35);
  EXPECT_EQ(z.DlugosciGorne, 8);
  EXPECT_EQ(z.DoPodpory, 8);
  EXPECT_EQ(z.Wilgotnosc, 70);
  EXPECT_EQ(z.CzasUgiecia, 720);
  EXPECT_DOUBLE_EQ(z.FctEff, 1.9);
  EXPECT_NEAR(0.3 * std::pow(20.0, 2.0 / 3.0), 2.2104, 1e-4);
}

// "=" of the steels shows while the bottom and top grades differ and
// copies the bottom grade to the top and the stirrups; "Krok" sets the
// step of the design sections through its dialog (0,25 m) and shows it;
// the envelope's "Lista" of "Automat wg EN" shows the EN attribute list
// and ticks the window's "Automat wg EN".
TEST_F(DaneZelbetPreta, RowneStaleKrokIListaObwiedni) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  akcje["TFormSkalaU"] = [](ui::Form& form) {
    auto& d = static_cast<TFormSkalaU&>(form);
    d.EditSkala.SetText("0,25");
    d.ButtonOk.Click();
  };
  int listy = 0;
  akcje["TFormListaAtryb"] = [&](ui::Form& form) {
    ++listy;
    form.SetModalResult(ui::mrCancel);
  };
  bool rowneWidoczne = false, rowneUkryte = true;
  std::string stalG, stalS, krok;
  // Each "=" beside the bottom group, level with the row it copies (its
  // top and height those of the row's box): steel, diameter, cover, lengths.
  std::vector<std::array<int, 2>> rowne, wiersze;
  bool miedzyGrupami = false;
  auto f = NoweMiejsce([&](TFormDaneZelbR_EN& d) {
    const ui::Control* pola[] = {&d.ComboBoxStD, &d.ComboBoxFiD, &d.EditOtD, &d.EditDlugD};
    const ui::Control* przyciski[] = {&d.SpeedButtonRowneStal, &d.SpeedButtonRowneFi, &d.SpeedButtonRowneOt,
                                      &d.SpeedButtonRowneDl};
    for (int i = 0; i < 4; ++i) {
      wiersze.push_back({d.GroupBoxDolne.Top() + pola[i]->Top(), pola[i]->Height()});
      rowne.push_back({przyciski[i]->Top(), przyciski[i]->Height()});
      miedzyGrupami = (i == 0 || miedzyGrupami) &&
                      przyciski[i]->Left() >= d.GroupBoxDolne.Left() + d.GroupBoxDolne.Width() &&
                      przyciski[i]->Left() + przyciski[i]->Width() <= d.GroupBoxGorne.Left();
    }
    d.ComboBoxStG.UserSelect(5);  // RB500
    rowneWidoczne = d.SpeedButtonRowneStal.Visible();
    d.SpeedButtonRowneStal.Click();
    rowneUkryte = !d.SpeedButtonRowneStal.Visible();
    stalG = d.ComboBoxStG.Text();
    stalS = d.ComboBoxStS.Text();
    d.SpeedButtonKrok.Click();
    krok = d.SpeedButtonKrok.Caption();
    d.RadioButtonObwiednia.SetChecked(true);
    d.ComboBoxObw.UserSelect(0);
    d.SpeedButtonListaObw.Click();
    d.ButtonAnuluj.Click();
  });
  EXPECT_TRUE(rowneWidoczne);
  EXPECT_TRUE(rowneUkryte);
  EXPECT_EQ(rowne, wiersze);
  EXPECT_TRUE(miedzyGrupami);
  EXPECT_EQ(stalG, "B500B");
  EXPECT_EQ(stalS, "B500B");
  EXPECT_EQ(krok, "Krok: 0,25 m");
  EXPECT_DOUBLE_EQ(Stan().OdlegloscRobocza, 0.25);
  EXPECT_EQ(listy, 1);
  EXPECT_TRUE(f->Warianty->AutomatEN.Checked());
}

// A stored place opened without the right to change it: the groups are
// disabled, the boxes yellow, "Krok" a label and "Zmień" offered; "Zmień"
// enables them and hides itself.
TEST_F(DaneZelbetPreta, TylkoDoOdczytuDoZmiany) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = NoweMiejsce([](TFormDaneZelbR_EN& d) { d.ButtonOK.Click(); });
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  TMiejscePreta m = f->MenuWym.Miejsce;
  TFormDaneZelbR_EN d(Stan(), m, false);
  d.PrzyciskZmienWidoczny = true;
  d.FormActivate();
  EXPECT_FALSE(d.GroupBoxBeton.Enabled());
  EXPECT_FALSE(d.GroupBoxSGU.Enabled());
  EXPECT_EQ(d.ComboBoxBet.GetColor(), ui::clYellow);
  EXPECT_EQ(d.EditOtD.GetColor(), ui::clYellow);
  EXPECT_FALSE(d.SpeedButtonKrok.Visible());
  EXPECT_TRUE(d.LabelKrok.Visible());
  EXPECT_FALSE(d.UpDownOtD.Visible());
  ASSERT_TRUE(d.ButtonZmien.Visible());
  d.ButtonZmien.Click();
  EXPECT_TRUE(d.GroupBoxBeton.Enabled());
  EXPECT_NE(d.ComboBoxBet.GetColor(), ui::clYellow);
  EXPECT_TRUE(d.SpeedButtonKrok.Visible());
  EXPECT_TRUE(d.UpDownOtD.Visible());
  EXPECT_FALSE(d.ButtonZmien.Visible());
}

// The buttons stand on a panel right of a bevel that follows the crack
// group: while the group is hidden the bevel stands 4 pixels right of the
// SGN group, once "Dozbroić ze wzg.na rysę" shows the crack group (with a
// variant made for cracks) 4 pixels right of it; the panel 4 pixels right
// of the bevel and the dialog 10 pixels wider than the panel, so that it
// widens with the group.
TEST_F(DaneZelbetPreta, PrzyciskiZaKreskaZaGrupaRys) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  akcje["TFormStanU"] = [](ui::Form& form) { static_cast<TFormStanU&>(form).ButtonOK.Click(); };
  struct Polozenie {
    int grupa, kreska, panel, prawyPanelu, szerokosc;
  };
  auto zmierz = [](const TFormDaneZelbR_EN& d, const ui::Control& g) {
    return Polozenie{g.Left() + g.Width(), d.Bevel1.Left(), d.PanelPrzyciski.Left(),
                     d.PanelPrzyciski.Left() + d.PanelPrzyciski.Width(), d.ClientWidth()};
  };
  Polozenie bez{}, z{};
  bool widocznaBez = true, widocznaZ = false;
  auto f = NoweMiejsce([&](TFormDaneZelbR_EN& d) {
    widocznaBez = d.GroupBoxRysy.Visible();
    bez = zmierz(d, d.GroupBoxSGN);
    d.CheckBoxDoRys.SetChecked(true);
    widocznaZ = d.GroupBoxRysy.Visible();
    z = zmierz(d, d.GroupBoxRysy);
    d.ButtonOK.Click();
  });
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  ASSERT_FALSE(widocznaBez);
  ASSERT_TRUE(widocznaZ);
  for (const Polozenie& p : {bez, z}) {
    EXPECT_EQ(p.kreska, p.grupa + 4);
    EXPECT_EQ(p.panel, p.kreska + 4);
    EXPECT_EQ(p.szerokosc, p.prawyPanelu + 10);
  }
  EXPECT_GT(z.kreska, bez.kreska);
  EXPECT_GT(z.szerokosc, bez.szerokosc);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// A space frame: one bar of 6 m along X, simply supported (node 1 held in
// x, y, z and torsion, node 2 in y and z), one permanent case of 20 kN/m
// along −Y and 10 kN/m along −Z at once. The bar's y′ lies towards +Z
// (its reference axis), so the place's first plane, the moment about z′,
// is that of the load along Z: max M = 1,35 · 10 · 6²/8 = 60,75 kNm at
// mid-span; "Drugi kierunek" turns the flag, stores it and designs the
// place again about y′: max M = 1,35 · 20 · 6²/8 = 121,5 kNm; the second
// press goes back. A plane frame
// has one bending plane and no such button.
class DrugiKierunek : public DaneZelbetPreta {};

double NajwiekszyMoment() {
  double m = 0;
  for (const TPrzekrojMiejsca& s : Stan().ProjektMiejscaPreta.Przekroje)
    m = std::max({m, std::fabs(s.MMax), std::fabs(s.MMin)});
  return m;
}

TEST_F(DrugiKierunek, DrugaPlaszczyznaZginaniaMiejsca) {
  Zelbet(TRodzajMaterialu::BetonEN);
  Zapisz(6, {{0, 0, 0}, {6, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1, 2, 3}), Podpora(2, 1, {1, 2})});
  ObciazenieStale(0, {1});
  ObciazenieLiniowe({0, -20, -10}, {1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  auto f = NoweMiejsce([](TFormDaneZelbR_EN& d) { d.ButtonOK.Click(); }, 2);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  EXPECT_NEAR(NajwiekszyMoment(), 60.75, 1e-3);
  ASSERT_TRUE(f->SpeedButtonDrugi.Visible());
  f->SpeedButtonDrugi.Click();
  EXPECT_NEAR(NajwiekszyMoment(), 121.5, 1e-3);
  EXPECT_EQ(Zapisane().PlaszczyznaZginania, 1);
  f->SpeedButtonDrugi.Click();
  EXPECT_NEAR(NajwiekszyMoment(), 60.75, 1e-3);
  EXPECT_EQ(Zapisane().PlaszczyznaZginania, 0);
}

TEST_F(DrugiKierunek, RamaPlaskaNieMaDrugiegoKierunku) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = NoweMiejsce([](TFormDaneZelbR_EN& d) { d.ButtonOK.Click(); });
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  EXPECT_FALSE(f->SpeedButtonDrugi.Visible());
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The "?" buttons of the cover dialog open the prompter at their topics:
// without a description of the topic the prompter names it.
TEST_F(DaneZelbetPreta, PomocOtulinWedlugHasel) {
  ObslugujOkna();
  TZbrojenieBelki r{};
  r.KlasaBetonu = 3;
  TFormOtulenia_R d(Stan(), r);
  d.FormActivate();
  const std::pair<ui::SpeedButton*, std::string> przypadki[] = {
      {&d.SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&d.SpeedButtonStal, "Żelbet/Ochrona stali"},
      {&d.SpeedButtonBrak, "Żelbet/Brak"}, {&d.SpeedButtonOdch, "Żelbet/Korekta odchyłek"}};
  for (const auto& [b, haslo] : przypadki) {
    wiadomosci.clear();
    b->Click();
    ASSERT_EQ(wiadomosci.size(), 1u) << haslo;
    EXPECT_EQ(wiadomosci[0].tekst, "Nie ma opisu hasła:");
    EXPECT_EQ(wiadomosci[0].linia2, haslo);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The report of a place on the automatic EN envelope names the combination
// of each extreme as the envelope engine formed it. Two cases: the
// permanent q = 35 kN/m on both spans, the variable p = 16 kN/m on the
// first. Over the middle support (x = 6 m) the moments are −157,5 and −36
// kNm: the minimum by 6.10a, 1,35·G + 1,5·0,7·Q = −250,425 kNm, written
// "(1*1,35 + 2*1,05)" (the variable case accompanies in 6.10a). At x = 2 m
// of the first span G gives 87,5 and Q 52 kNm: 6.10a 172,73, 6.10b
// 0,85·1,35·87,5 + 1,5·52 = 178,41 kNm, so the maximum is by 6.10b with
// 1,15 (0,85·1,35 to two decimals) and the leading 1,5.
class RaportObwiedni : public DaneZelbetPreta {};

TEST_F(RaportObwiedni, KombinacjeEkstremowWRaporcie) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = NoweMiejsce([](TFormDaneZelbR_EN& d) { d.ButtonOK.Click(); });
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  std::vector<std::string> raport;
  std::string tytul;
  // The report in the summary window, captioned for a bar place.
  akcje["TFormListaSt"] = [&](ui::Form& forma) {
    raport = Stan().BuforListy.Linie;
    tytul = forma.Caption();
    forma.SetModalResult(ui::mrOk);
  };
  auto lista = [&](double x) {
    raport.clear();
    f->SpeedButtonWymiar.Click();
    f->MenuWym.ListaWynZbb.Click();
    const ui::TPoint p = PunktMiejsca(Stan(), Stan().ProjektMiejscaPreta.Prety, x);
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
    f->SpeedButtonZakoncz.Click();
  };
  // The list buffer frames each line with a blank before and two after.
  auto po = [&](const std::string& t) {
    const auto i = std::find(raport.begin(), raport.end(), " " + t + "  ");
    return i == raport.end() || i + 1 == raport.end() ? std::string("-") : *(i + 1);
  };
  lista(6);
  EXPECT_EQ(tytul, "Pręt żelbetowy");
  EXPECT_EQ(Stan().Listy.ZelbetPreta, RaportPretaZelbetowego::Brak) << "the switch ends with the window";
  EXPECT_EQ(po("Wyniki dla przekroju o wsp.: 6 m"), "    ");
  EXPECT_EQ(po("Obwiednia (min): Automat EN (6.10a)"), "    (1*1,35 + 2*1,05)  ");
  EXPECT_NE(std::find(raport.begin(), raport.end(), "  Moment obliczeniowy: -250,4 kNm  "), raport.end());
  lista(2);
  EXPECT_EQ(po("Obwiednia (max): Automat EN (6.10b)"), "    (1*1,15 + 2*1,5)  ");
  EXPECT_EQ(po("Obwiednia (min): Automat EN (6.10a)"), "-");
}

}  // namespace
}  // namespace qd6::wyniki::testy
