// The EN crack data of shells and the lists of the variants they check,
// entered through the results window on the shell of C30/37 solved by the
// real Kalder6: the shell data dialog's crack box opens the crack dialog,
// whose OK writes the set's record of .RYS (read back byte by byte) and
// marks the chosen variants in .WAR. fctm(t) by EN 1992-1-1 3.1.2 (3.4).
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/okno/zelbet/tests/zelbet_en_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

using testy::Rzeczywista;
using testy::WpiszZEnterem;

// Without crack data the group asks for them in the EN crack dialog of
// shells. Nothing chosen and nothing marked: it says so. fct,eff starts at
// fctm = 2,9 MPa (C30/37, table 3.1); an age of 7 days (cement class N of
// the set, s = 0,25) gives fctm(7) = exp(0,25 (1 − √4)) · 2,9 = 2,259 MPa and
// shows "Czas"; a typed 2,5 MPa differs by more than 0,01 and shows
// "fct,eff". Inside air is 40 %. OK with an empty history stores one
// interval from the two boxes; a task without sets gets one record.
// Opened again with variant 2 marked in .WAR: the label names it and OK
// stores it as the record's variant.
TEST_F(DaneZelbetuEN, PowlokaDaneRysEN) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  int rysy = 0;
  auto poprzedni = ui::App().ModalHandler;
  std::function<void(wyniki::TFormRysyPowEN&)> dialogRys;
  bool drugi = false;
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [this, &dialogRys, &drugi](wyniki::TFormDaneZelbO_EN& d) {
            komunikaty.clear();
            if (!drugi) dialogRys = [this](wyniki::TFormRysyPowEN& r) {
              EXPECT_EQ(r.Caption(), "Zarysowanie powłok wg PN-EN 1992-1-1:2008");
              EXPECT_EQ(komunikaty, std::vector<std::string>{"Wybierz lub zdefiniuj kombinację"});
              EXPECT_EQ(r.GroupBoxBet.Caption(), " Wytrzymałość betonu C30/37 ");
              EXPECT_NEAR(Liczba(r.EditFct_Eff.Text()), 2.9, 0.006);
              EXPECT_FALSE(r.SpeedButtonCzasEff.Visible());
              EXPECT_EQ(r.EditWilg.Text(), "80%");
              EXPECT_EQ(r.EditCzasB.Text(), "28 dni");
              EXPECT_EQ(r.EditWiekB.Text(), "25500 dni");
              EXPECT_TRUE(r.RadioButtonDlugo.Checked());
              WpiszZEnterem(r.EditCzasEff, "7");
              EXPECT_EQ(r.EditCzasEff.Text(), "7 dni");
              EXPECT_TRUE(r.SpeedButtonCzasEff.Visible());
              EXPECT_NEAR(Liczba(r.EditFct_Eff.Text()), std::exp(-0.25) * 2.9, 0.006);
              EXPECT_FALSE(r.SpeedButtonFctEff.Visible());
              WpiszZEnterem(r.EditFct_Eff, "2,5");
              EXPECT_TRUE(r.SpeedButtonFctEff.Visible());
              r.RadioButtonWew.Click();
              EXPECT_EQ(r.EditWilg.Text(), "40%");
              WpiszZEnterem(r.EditTemp, "15");
              EXPECT_EQ(r.EditTemp.Text(), "15°C");
              r.RadioButtonSrednio.Click();
              r.ButtonOK.Click();
            };
            d.CheckBoxRysy.Click();
            // The set's crack data once stored are opened by their button.
            if (d.SpeedButtonDaneDoRys.Visible() && std::filesystem::exists(folder_ / "Test.RYS") && drugi)
              d.SpeedButtonDaneDoRys.Click();
            d.SpeedButtonAnuluj.Click();
          });
  auto dane = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* r = dynamic_cast<wyniki::TFormRysyPowEN*>(&f)) {
      ++rysy;
      return dialogRys(*r);
    }
    dane(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(rysy, 1);
  std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.RYS");
  ASSERT_EQ(b.size(), sizeof(TRysaPlyty)) << "one record for the task without sets";
  auto calkowita = [&b](std::size_t o) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + o, 4);
    return v;
  };
  EXPECT_EQ(calkowita(0), 0) << "no variant chosen";
  EXPECT_EQ(b[8], 2) << "medium-term";
  EXPECT_EQ(b[9], 1);
  EXPECT_EQ(b[10], 1) << "ordinary cement";
  EXPECT_EQ(calkowita(12), 28);
  EXPECT_EQ(calkowita(16), 25500);
  EXPECT_EQ(calkowita(20), 40);
  EXPECT_EQ(calkowita(24), 28) << "the one interval from the boxes";
  EXPECT_EQ(calkowita(28), 0);
  EXPECT_EQ(calkowita(424), 15);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 824), 2.5);
  EXPECT_EQ(b[832] | (b[833] << 8), 7);
  EXPECT_EQ(b[834], 1) << "outer side";

  TSchematObciazen war{};
  const PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  ASSERT_EQ(plikWar.Czytaj(1, war), StanPliku::Ok);
  war.Rysy = 1;
  ASSERT_EQ(plikWar.Zapisz(1, war), StanPliku::Ok);
  w.ZelbetPlyt.WariantyDoRys.clear();
  drugi = true;
  dialogRys = [this](wyniki::TFormRysyPowEN& r) {
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    EXPECT_EQ(r.LabelRys.Caption(), "2.Użytkowe");
    EXPECT_EQ(r.EditCzasEff.Text(), "7 dni") << "the stored age";
    EXPECT_TRUE(r.SpeedButtonCzasEff.Visible());
    EXPECT_EQ(r.EditWilg.Text(), "40 %");
    r.ButtonOK.Click();
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(rysy, 2);
  b = testy::BajtyPliku(folder_ / "Test.RYS");
  ASSERT_EQ(b.size(), sizeof(TRysaPlyty));
  EXPECT_EQ(calkowita(0), 2);
  ASSERT_EQ(plikWar.Czytaj(1, war), StanPliku::Ok);
  EXPECT_EQ(war.Rysy, 1);
}

// "Wybierz wariant/y do rys" of the EN crack dialog of shells: both load
// cases ticked are the choice, both marked "(R)" in .WAR and the count 2
// remembered in the task header; "Lista" of two opens the list of the
// chosen without "Dodaj do opisu"; unmarking case 1 ("Tak") leaves case 2
// and closes the list with its name. OK then stores variant 2. Chosen again
// with nothing ticked, the choice is empty and the count forgotten.
TEST_F(DaneZelbetuEN, PowlokaWariantyDoRys) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  auto znak = [&plikWar](int v) {
    TSchematObciazen r{};
    EXPECT_EQ(plikWar.Czytaj(v - 1, r), StanPliku::Ok);
    return static_cast<int>(r.Rysy);
  };
  std::vector<std::string> odwiedzone;
  std::function<void(wyniki::TFormDoRys&)> wybor;
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [](wyniki::TFormDaneZelbO_EN& d) {
            d.CheckBoxRysy.Click();
            d.SpeedButtonAnuluj.Click();
          });
  auto dane = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* r = dynamic_cast<wyniki::TFormRysyPowEN*>(&f)) {
      odwiedzone.push_back("R");
      wybor = [&](wyniki::TFormDoRys& d) {
        EXPECT_EQ(d.Caption(), "Do zarysowania");
        ASSERT_EQ(d.CheckListBox.Items().Count(), 2);
        EXPECT_EQ(d.CheckListBox.Items()[0], "1.Ciężar własny");
        EXPECT_EQ(d.CheckListBox.Items()[1], "2.Użytkowe");
        EXPECT_FALSE(d.SpeedButtonLista.Visible()) << "no added variant";
        d.CheckListBox.UserToggle(0);
        d.CheckListBox.UserToggle(1);
        d.ButtonOK.Click();
      };
      r->SpeedButtonWybierz.Click();
      EXPECT_EQ(r->LabelRys.Caption(), "Wariantów do rys: 2");
      EXPECT_EQ(znak(1), 1);
      EXPECT_EQ(znak(2), 1);
      EXPECT_EQ(reinterpret_cast<const unsigned char*>(&w.NaglowekZadania)[242], 2);
      r->SpeedButtonDoRys.Click();
      EXPECT_EQ(r->LabelRys.Caption(), "2.Użytkowe");
      EXPECT_EQ(znak(1), 0);
      r->ButtonOK.Click();
      return;
    }
    if (auto* d = dynamic_cast<wyniki::TFormDoRys*>(&f)) {
      odwiedzone.push_back("D");
      return wybor(*d);
    }
    if (auto* l = dynamic_cast<wyniki::TFormListaDoRys*>(&f)) {
      odwiedzone.push_back("L");
      EXPECT_FALSE(l->SpeedButtonDodaj.Visible());
      ASSERT_EQ(l->ListBox.Items().Count(), 2);
      EXPECT_EQ(l->ListBox.Items()[1], "2.Użytkowe");
      EXPECT_FALSE(l->SpeedButtonUsun.Enabled());
      l->ListBox.UserSelect(0);
      l->SpeedButtonUsun.Click();
      EXPECT_EQ(l->GetModalResult(), ui::mrOk) << "one variant left: the list closes";
      return;
    }
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f); m && m->PanelOpis.Caption() == "Usunąć znacznik wariantu do zarysowania?") {
      odwiedzone.push_back("?");
      return m->SpeedButtonOK.Click();
    }
    dane(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(odwiedzone, (std::vector<std::string>{"R", "D", "L", "?"}));
  EXPECT_EQ(w.ZelbetPlyt.MapaRys.NazwaWariantuRys, "Użytkowe");
  const std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.RYS");
  ASSERT_EQ(b.size(), sizeof(TRysaPlyty));
  std::int32_t v = 0;
  std::memcpy(&v, b.data(), 4);
  EXPECT_EQ(v, 2);

  wyniki::TFormDoRys d(w);
  d.FormActivate();
  EXPECT_EQ(d.CheckListBox.Items()[1], "2.(R)Użytkowe");
  EXPECT_TRUE(d.CheckListBox.Checked(1));
  d.CheckListBox.UserToggle(1);
  d.ButtonOK.Click();
  EXPECT_TRUE(w.ZelbetPlyt.WariantyDoRys.empty());
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(&w.NaglowekZadania)[242], 0);
}

// The "?" buttons of the EN crack dialog of shells each show the advice of
// their own keyword and give the focus back to OK; Backspace on OK shows
// that of the new variant, and any other key goes on to the results
// window's shortcuts.
TEST_F(DaneZelbetuEN, PowlokaDaneRysENPoradyIKlawisze) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  using R = wyniki::TFormRysyPowEN;
  const struct {
    ui::SpeedButton R::*przycisk;
    const char* haslo;
  } pomoce[] = {{&R::SpeedButtonHelpNowy, "Żelbet/Wariant dla rys"},
                {&R::SpeedButtonHelpCzasEff, "Żelbet/Wiek betonu w chwili zarysowania"},
                {&R::SpeedButtonHelpFct, "Żelbet/Średnia wytrzymałość betonu"},
                {&R::SpeedButtonHelpZbr, "Żelbet/Zbrojenie pionowe"},
                {&R::SpeedButtonHelpKrotko, "Żelbet/Obciążenie krótkotrwałe"},
                {&R::SpeedButtonHelpSrednio, "Żelbet/Obciążenie średniotrwałe"},
                {&R::SpeedButtonHelpDlugo, "Żelbet/Obciążenie długotrwałe"},
                {&R::SpeedButtonHelpWilg, "Żelbet/Wilgotność powietrza"},
                {&R::SpeedButtonHelpCzasB, "Żelbet/Wiek w chwili obciążenia"},
                {&R::SpeedButtonHelpWiekB, "Żelbet/Analizowany wiek betonu"},
                {&R::SpeedButtonHelpHist, "Żelbet/Historia od ułożenia betonu"}};
  std::vector<std::string> hasla;
  for (const auto& p : pomoce) hasla.push_back(p.haslo);
  wyniki::PlikPorad(w, folder_, hasla);
  wyniki::KlawiszeIPorady klawisze(w);
  ASSERT_TRUE(klawisze.Skroty());
  std::vector<int>& doOkna = klawisze.DoOkna;
  std::vector<std::string>& porady = klawisze.Porady;
  int rysy = 0;
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [](wyniki::TFormDaneZelbO_EN& d) {
            d.CheckBoxRysy.Click();
            d.SpeedButtonAnuluj.Click();
          });
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    auto* r = dynamic_cast<R*>(&f);
    if (!r) return dalej(f);
    ++rysy;
    for (const auto& p : pomoce) {
      SCOPED_TRACE(p.haslo);
      ui::SpeedButton& b = r->*p.przycisk;
      EXPECT_TRUE(b.Visible());
      EXPECT_EQ(b.Caption(), "?");
      porady.clear();
      r->SetActiveControl(&r->EditDni);
      b.Click();
      EXPECT_EQ(porady, std::vector<std::string>{std::string("Porada: ") + p.haslo});
      EXPECT_EQ(r->ActiveControl(), &r->ButtonOK);
    }
    porady.clear();
    r->PressKey(&r->ButtonOK, ui::VK_BACK, 0, '\b');
    EXPECT_EQ(porady, std::vector<std::string>{"Porada: Żelbet/Wariant dla rys"});
    EXPECT_TRUE(doOkna.empty()) << "Backspace is not passed on";
    r->PressKey(&r->ButtonOK, 0, 0, 'h');
    EXPECT_EQ(doOkna, std::vector<int>{'h'});
    EXPECT_EQ(porady.size(), 1u);
    r->SpeedButtonAnuluj.Click();
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(rysy, 1);
}

// "Usuń warianty dodatkowe" of the EN crack dialog of shells. A new
// variant made by "Zdefiniuj nowy wariant" (the variable case added to the
// permanent one) is the third, the first added one: it is the crack
// variant, and OK stores it and marks it in .WAR. Opened again, the one
// added variant marked offers "Usuń wariant do rys"; the results window's
// deletion of the added variants, confirmed, leaves none, so the crack
// data go too (.RYS deleted) and the dialog opens afresh: nothing chosen.
TEST_F(DaneZelbetuEN, PowlokaUsunWariantyDodatkowe) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaBazowych(), 2);
  ASSERT_EQ(w.LiczbaDodanych(), 0);
  int rysy = 0, stany = 0;
  std::function<void(wyniki::TFormRysyPowEN&)> dialogRys = [&](wyniki::TFormRysyPowEN& r) {
    EXPECT_FALSE(r.SpeedButtonUsunDodane.Visible()) << "no added variant";
    r.SpeedButtonNowy.Click();
    EXPECT_EQ(stany, 1);
    ASSERT_EQ(w.LiczbaDodanych(), 1);
    EXPECT_EQ(w.ZelbetPlyt.WariantyDoRys, std::vector<std::int32_t>{3});
    EXPECT_TRUE(r.SpeedButtonDoRys.Visible());
    r.ButtonOK.Click();
  };
  bool drugi = false;
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [&drugi](wyniki::TFormDaneZelbO_EN& d) {
            d.CheckBoxRysy.Click();
            // The stored crack data are opened by their button.
            if (drugi && d.SpeedButtonDaneDoRys.Visible()) d.SpeedButtonDaneDoRys.Click();
            d.SpeedButtonAnuluj.Click();
          });
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* r = dynamic_cast<wyniki::TFormRysyPowEN*>(&f)) {
      ++rysy;
      return dialogRys(*r);
    }
    if (auto* u = dynamic_cast<wyniki::TFormStanU*>(&f)) {
      ++stany;
      u->CheckListBox.UserToggle(0);
      return u->ButtonOK.Click();
    }
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f); m && m->PanelOpis.Caption() == "Usunąć wszystkie dodane warianty?") {
      komunikaty.push_back(m->PanelOpis.Caption());
      return m->SpeedButtonOK.Click();
    }
    dalej(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(rysy, 1);
  std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.RYS");
  ASSERT_EQ(b.size(), sizeof(TRysaPlyty));
  std::int32_t v = 0;
  std::memcpy(&v, b.data(), 4);
  EXPECT_EQ(v, 3);
  TSchematObciazen war{};
  ASSERT_EQ(w.Plik("WAR", sizeof(TSchematObciazen)).Czytaj(2, war), StanPliku::Ok);
  EXPECT_EQ(war.Rysy, 1);

  w.ZelbetPlyt.WariantyDoRys.clear();
  drugi = true;
  dialogRys = [&](wyniki::TFormRysyPowEN& r) {
    ASSERT_TRUE(r.SpeedButtonUsunDodane.Visible());
    EXPECT_EQ(r.SpeedButtonUsunDodane.Caption(), "Usuń wariant do rys");
    komunikaty.clear();
    r.SpeedButtonUsunDodane.Click();
    EXPECT_EQ(komunikaty, (std::vector<std::string>{"Usunąć wszystkie dodane warianty?", "Wybierz lub zdefiniuj kombinację"}));
    EXPECT_EQ(w.LiczbaDodanych(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.RYS"));
    EXPECT_TRUE(w.ZelbetPlyt.WariantyDoRys.empty());
    EXPECT_FALSE(r.SpeedButtonDoRys.Visible());
    r.SpeedButtonAnuluj.Click();
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(rysy, 2);
  EXPECT_EQ(w.Plik("WAR", sizeof(TSchematObciazen)).LiczbaRekordow(), 2);
}

}  // namespace
}  // namespace qd6::droga
