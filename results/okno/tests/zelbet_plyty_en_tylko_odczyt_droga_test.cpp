// The EN plate data dialog opened for reading only, on the plate of the
// road tests designed to PN-EN: the lists and edits are yellow, the
// description cannot be typed into, "Zapisz" and what would store the set
// are hidden. Every control a user can reach is then worked as a user
// would (typed into with Enter, another item chosen, clicked, its arrows
// pressed) and OK pressed: no file of the task changes by a byte and the
// set in memory is the one shown.
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"
#include "results/wyniki.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"
#include "ui/kolory.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::droga {
namespace {

class TylkoOdczytEN : public PlytaZelbetowaWOknie {
 protected:
  // "WgPNEN_Bet" with the EN plate dialog answered by `dialog`; every
  // other window the fixture's way, or left as it opened.
  void DaneZelb(const std::function<void(wyniki::TFormDaneZelbEN&)>& dialog) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) return dialog(*d);
      poprzedni(f);
    };
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    ui::App().ModalHandler = poprzedni;
  }
  // Every file of the task's folder with its bytes.
  std::map<std::string, std::vector<unsigned char>> PlikiZadania() {
    std::map<std::string, std::vector<unsigned char>> r;
    for (const auto& p : std::filesystem::directory_iterator(folder_))
      if (p.is_regular_file()) r[p.path().filename().string()] = testy::BajtyPliku(p.path());
    return r;
  }
};

// A control a user can reach: shown and enabled, and so are all that hold it.
bool DostepnaKontrolka(const ui::Control& c) {
  for (const ui::Control* k = &c; k; k = k->Parent())
    if (!k->Visible() || !k->Enabled()) return false;
  return true;
}

TEST_F(TylkoOdczytEN, ZadnaKontrolkaNieZmieniaDanych) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  // The EN set stored and designed once.
  DaneZelb([](wyniki::TFormDaneZelbEN& d) { d.ButtonOK.Click(); });
  ASSERT_TRUE(std::filesystem::exists(folder_ / "Test.ZBO"));
  const auto przed = PlikiZadania();
  const TZbrojenieObszaru zestaw = w.ZelbetPlyt.AktualneDaneZelb;

  w.ZelbetPlyt.TylkoOdczytDanych = true;
  int dzialania = 0, wynik = -1;
  DaneZelb([&](wyniki::TFormDaneZelbEN& d) {
    EXPECT_FALSE(d.SpeedButtonZapisz.Visible());
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    EXPECT_TRUE(d.EditOpis.ReadOnly());
    EXPECT_EQ(d.ComboBoxBet.GetColor(), ui::clYellow);
    EXPECT_EQ(d.EditCzas.GetColor(), ui::clYellow);
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&d.CheckBoxDodaj, &d.CheckBoxUsun,
                                                                          &d.SpeedButtonPamiec, &d.CheckBoxRysy})
      EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(d.SpeedButtonAnuluj.Visible()) << "not a view of a cracked-plate run";
    // The description: a key typed does not reach it.
    const std::string opis = d.EditOpis.Text();
    d.SetActiveControl(&d.EditOpis);
    d.PressKey(&d.EditOpis, 0, 0, 'X');
    EXPECT_EQ(d.EditOpis.Text(), opis);

    // Every control, as a user works it; the dialog stays open.
    std::vector<ui::Component*> kolejka{&d};
    std::vector<ui::Control*> kontrolki;
    while (!kolejka.empty()) {
      ui::Component* c = kolejka.back();
      kolejka.pop_back();
      for (ui::Component* k : c->Components()) kolejka.push_back(k);
      if (auto* k = dynamic_cast<ui::Control*>(c)) kontrolki.push_back(k);
    }
    for (ui::Control* c : kontrolki) {
      if (c == &d.ButtonOK || c == &d.SpeedButtonAnuluj || !DostepnaKontrolka(*c) || d.GetModalResult() != 0) continue;
      if (auto* e = dynamic_cast<ui::Edit*>(c)) {
        if (e->ReadOnly()) continue;
        testy::WpiszZEnterem(*e, "7");
      } else if (auto* l = dynamic_cast<ui::ComboBox*>(c)) {
        if (l->Items().Count() < 2) continue;
        l->UserSelect((l->ItemIndex() + 1) % l->Items().Count());
      } else if (auto* u = dynamic_cast<ui::UpDown*>(c)) {
        u->UserClick(ui::btNext);
        u->UserClick(ui::btPrev);
      } else if (dynamic_cast<ui::CheckBox*>(c) || dynamic_cast<ui::RadioButton*>(c) ||
                 dynamic_cast<ui::SpeedButton*>(c) || dynamic_cast<ui::Button*>(c)) {
        c->Click();
      } else {
        continue;
      }
      ++dzialania;
    }
    if (d.GetModalResult() == 0) d.ButtonOK.Click();
    wynik = d.GetModalResult();
  });
  EXPECT_GT(dzialania, 20) << "the controls were worked";
  EXPECT_NE(wynik, ui::mrOk) << "the opener designs nothing";
  const auto po = PlikiZadania();
  EXPECT_EQ(po.size(), przed.size());
  for (const auto& [nazwa, bajty] : przed) {
    const auto it = po.find(nazwa);
    ASSERT_NE(it, po.end()) << nazwa << " removed";
    EXPECT_TRUE(it->second == bajty) << nazwa << " changed";
  }
  for (const auto& [nazwa, bajty] : po) EXPECT_TRUE(przed.count(nazwa)) << nazwa << " written";
  EXPECT_EQ(std::memcmp(&w.ZelbetPlyt.AktualneDaneZelb, &zestaw, sizeof zestaw), 0) << "the set in memory";
  w.ZelbetPlyt.TylkoOdczytDanych = false;
}

}  // namespace
}  // namespace qd6::droga
