// The EN crack data of a plate, asked for by "Rysy" on the plate of the
// road tests designed and then marked as a task of the EN code: without
// .RYP the crack command opens "Dane do zarysowania płyty wg PN-EN
// 1992-1-1:2008", whose OK writes the one record of .RYP, read back byte
// by byte.
#include <algorithm>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/rekordy_kombinacji.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

using testy::Rzeczywista;
using testy::WpiszZEnterem;

class RysyPlytyEN : public PlytaZelbetowaWOknie {
 protected:
  // "Rysy" pressed with the crack dialog and the variant choice answered
  // by the test; the number of crack dialogs shown.
  int Rysy(TFormWyniki& f, const std::function<void(wyniki::TFormRysyPlytyEN&)>& dialog) {
    auto poprzedni = ui::App().ModalHandler;
    int n = 0;
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (auto* r = dynamic_cast<wyniki::TFormRysyPlytyEN*>(&d)) {
        ++n;
        return dialog(*r);
      }
      if (auto* c = dynamic_cast<wyniki::TFormDoRys*>(&d)) {
        c->CheckListBox.UserToggle(0);
        return c->ButtonOK.Click();
      }
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&d); m && m->PanelOpis.Caption() == "Usunąć dane do zarysowania?") {
        komunikaty.push_back(m->PanelOpis.Caption());
        return m->SpeedButtonOK.Click();
      }
      poprzedni(d);
    };
    f.SpeedButtonRysy.Click();
    ui::App().ModalHandler = poprzedni;
    return n;
  }
  std::vector<unsigned char> Ryp() { return testy::BajtyPliku(folder_ / "Test.RYP"); }
  static std::int32_t Calkowita(const std::vector<unsigned char>& b, std::size_t o) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + o, 4);
    return v;
  }
};

// The first opening: no variant chosen says so; no bar side and no
// medium-term load; long-term load with the age of the structure shown.
// fct,eff's age steps up 28 → 58 → 88 (+30 from 28 days) and down 88 → 58
// (−30); typed 2 it is held at 3 days. Short-term load hides the age of the
// structure, and the record then takes t = t0 + 2 = 30 days; long-term
// again puts "25500 dni" back. With variant 1 chosen, OK writes the one
// record: variant 1, short-term, no bar side, fct,eff = 2,90 MPa typed.
// Opened again with "45 %" stored (above 41: "Zewnątrz"); the choice
// emptied, OK asks and, answered "Tak", deletes .RYP.
TEST_F(RysyPlytyEN, DaneRysPlytyEN) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.KodBetonu = 1;
  komunikaty.clear();
  const int n = Rysy(f, [this](wyniki::TFormRysyPlytyEN& r) {
    EXPECT_EQ(r.Caption(), "Dane do zarysowania płyty wg PN-EN 1992-1-1:2008");
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Wybierz lub zdefiniuj kombinację"});
    EXPECT_FALSE(r.GroupBoxZbr.Visible());
    EXPECT_FALSE(r.RadioButtonSrednio.Visible());
    EXPECT_TRUE(r.RadioButtonDlugo.Checked());
    EXPECT_TRUE(r.EditWiekB.Visible());
    EXPECT_EQ(r.EditCzasEff.Text(), "28 dni");
    for (const char* t : {"58 dni", "88 dni"}) {
      r.UpDownCzasEff.UserClick(ui::btNext);
      EXPECT_EQ(r.EditCzasEff.Text(), t);
    }
    EXPECT_TRUE(r.SpeedButtonCzasEff.Visible());
    r.UpDownCzasEff.UserClick(ui::btPrev);
    EXPECT_EQ(r.EditCzasEff.Text(), "58 dni");
    WpiszZEnterem(r.EditCzasEff, "2");
    EXPECT_EQ(r.EditCzasEff.Text(), "3 dni");
    r.SpeedButtonCzasEff.Click();
    EXPECT_EQ(r.EditCzasEff.Text(), "28 dni");
    WpiszZEnterem(r.EditFct_Eff, "2,9");
    r.RadioButtonKrotko.Click();
    EXPECT_FALSE(r.EditWiekB.Visible());
    WpiszZEnterem(r.EditCzasB, "30");
    EXPECT_EQ(r.EditCzasB.Text(), "28 dni");
    r.SpeedButtonWybierz.Click();
    EXPECT_EQ(r.LabelRys.Caption().substr(0, 2), "1.");
    r.ButtonOK.Click();
    EXPECT_EQ(r.GetModalResult(), ui::mrOk);
  });
  EXPECT_EQ(n, 1);
  std::vector<unsigned char> b = Ryp();
  ASSERT_EQ(b.size(), sizeof(TRysaPlyty));
  EXPECT_EQ(Calkowita(b, 0), 1);
  EXPECT_EQ(b[8], 1) << "short-term";
  EXPECT_EQ(b[9], 1);
  EXPECT_EQ(Calkowita(b, 12), 28);
  EXPECT_EQ(Calkowita(b, 16), 30) << "t0 + 2 under short-term load";
  EXPECT_EQ(Calkowita(b, 20), 80);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 824), 2.9);
  EXPECT_EQ(b[832] | (b[833] << 8), 28);
  EXPECT_EQ(b[834], 0) << "no bar side";
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "W opracowaniu"), 0);

  TRysaPlyty r{};
  const PlikZadania ryp = w.Plik("RYP", sizeof(TRysaPlyty));
  ASSERT_EQ(ryp.Czytaj(0, r), StanPliku::Ok);
  r.Wilgotnosc = 45;
  r.Wariant = 0;
  r.Trwanie = 3;
  ASSERT_EQ(ryp.Zapisz(0, r), StanPliku::Ok);
  w.ZelbetPlyt.WariantyDoRys.clear();
  f.PokazBrzegi.SetChecked(true);
  w.Rysunek.Pokaz.PokazBrzegi = true;
  komunikaty.clear();
  int otwarte = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* t = dynamic_cast<wyniki::TFormRysyPlytyEN*>(&d)) {
      ++otwarte;
      EXPECT_EQ(t->EditWilg.Text(), "45 %");
      EXPECT_TRUE(t->RadioButtonZew.Checked());
      EXPECT_TRUE(t->RadioButtonDlugo.Checked());
      EXPECT_TRUE(t->EditWiekB.Visible());
      EXPECT_TRUE(w.ZelbetPlyt.WariantyDoRys.empty()) << "nothing named or marked";
      t->ButtonOK.Click();
      return;
    }
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&d); m && m->PanelOpis.Caption() == "Usunąć dane do zarysowania?") {
      komunikaty.push_back(m->PanelOpis.Caption());
      return m->SpeedButtonOK.Click();
    }
    poprzedni(d);
  };
  P().Rysy->Pozycja("ZalozeniaRys")->Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(otwarte, 1);
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Usunąć dane do zarysowania?"), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.RYP"));
  EXPECT_FALSE(f.PokazBrzegi.Checked()) << "the edges go with the crack data";
  EXPECT_FALSE(w.Rysunek.Pokaz.PokazBrzegi);
}

// "Usuń warianty do rys" of the plate deletes the added variants marked
// for cracks only. Two variants are made by "Zdefiniuj nowy wariant" (the
// first of the self-weight case, the second with no components, its one
// line deleted); the first is then unmarked in .WAR, as a variant of the
// engineer's own. The button deletes the second: one added variant is
// left, the first with its component in .DOD.
TEST_F(RysyPlytyEN, UsuwaSieTylkoWariantyDodaneDoRys) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.KodBetonu = 1;
  const std::int32_t B = w.LiczbaBazowych();
  ASSERT_EQ(w.LiczbaDodanych(), 0);
  const PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  std::vector<std::string> pytania;
  int wariantow = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* r = dynamic_cast<wyniki::TFormRysyPlytyEN*>(&d)) {
      r->SpeedButtonNowy.Click();
      ASSERT_EQ(w.LiczbaDodanych(), 1);
      TSchematObciazen pierwszy{};
      ASSERT_EQ(plikWar.Czytaj(B, pierwszy), StanPliku::Ok);
      EXPECT_EQ(pierwszy.Rysy, 1);
      pierwszy.Rysy = 0;
      ASSERT_EQ(plikWar.Zapisz(B, pierwszy), StanPliku::Ok);
      r->SpeedButtonNowy.Click();
      ASSERT_EQ(w.LiczbaDodanych(), 2);
      ASSERT_TRUE(r->SpeedButtonUsunDodane.Visible());
      r->SpeedButtonUsunDodane.Click();
      r->SpeedButtonAnuluj.Click();
      return;
    }
    if (auto* u = dynamic_cast<wyniki::TFormStanU*>(&d)) {
      if (++wariantow == 2) {
        u->ListBox.UserSelect(0);
        u->PressKey(&u->ListBox, ui::VK_DELETE, 0, 0);
        EXPECT_EQ(u->ListBox.Items().Count(), 0);
      }
      return u->ButtonOK.Click();
    }
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&d)) {
      pytania.push_back(m->PanelOpis.Caption());
      return m->SpeedButtonOK.Click();
    }
    poprzedni(d);
  };
  f.SpeedButtonRysy.Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(wariantow, 2);
  EXPECT_NE(std::find(pytania.begin(), pytania.end(), "Usunąć wariant do rys?"), pytania.end());
  EXPECT_EQ(w.LiczbaDodanych(), 1);
  EXPECT_EQ(w.NaglowekZadania.LiczbaWariantowDodanych, 1);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(plikWar.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), static_cast<std::size_t>(B + 1));
  EXPECT_EQ(war[static_cast<std::size_t>(B)].Rysy, 0);
  std::vector<wyniki::TWariantDodany> dod;
  ASSERT_EQ(w.Plik("DOD", sizeof(wyniki::TWariantDodany)).CzytajWszystkie(dod), StanPliku::Ok);
  ASSERT_EQ(dod.size(), 1u);
  EXPECT_EQ(dod[0].Wariant, B + 1);
  EXPECT_EQ(dod[0].Skladnik, 1);
}

}  // namespace
}  // namespace qd6::droga
