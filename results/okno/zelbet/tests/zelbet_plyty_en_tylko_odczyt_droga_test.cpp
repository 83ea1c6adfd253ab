// The EN plate data dialog opened for reading only, on the plate of the
// road tests designed to PN-EN: the lists and edits are yellow, the
// description cannot be typed into, "Zapisz" and what would store the set
// are hidden. Every control a user can reach is then worked as a user
// would (typed into with Enter, another item chosen, clicked, its arrows
// pressed) and OK pressed: no file of the task changes by a byte and the
// set in memory is the one shown.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"
#include "ui/kolory.h"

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
};

TEST_F(TylkoOdczytEN, ZadnaKontrolkaNieZmieniaDanych) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  // The EN set stored and designed once.
  DaneZelb([](wyniki::TFormDaneZelbEN& d) { d.ButtonOK.Click(); });
  ASSERT_TRUE(std::filesystem::exists(folder_ / "Test.ZBO"));
  EXPECT_FALSE(w.ZelbetPlyt.TylkoOdczytDanych) << "an ordinary task";

  // The task made a read-only copy as the editor makes one (the read-only
  // flag, the analysis kind 8) and opened again: its data are for reading.
  {
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
    h.ZarysowanaPlyta = 1;
    UstawRodzajObliczen(h, RodzajObliczenZadania::OdksztalceniaPlastyczne);
    ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  }
  okno.reset();
  TFormWyniki& g = Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  ASSERT_TRUE(wyniki::Stan().ZelbetPlyt.TylkoOdczytDanych);
  const auto przed = testy::PlikiFolderu(folder_);
  g.SpeedButtonZelbet.Click();
  const TZbrojenieObszaru zestaw = wyniki::Stan().ZelbetPlyt.AktualneDaneZelb;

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
    dzialania = testy::PracujKazdaKontrolka(d, {&d.ButtonOK, &d.SpeedButtonAnuluj});
    if (d.GetModalResult() == 0) d.ButtonOK.Click();
    wynik = d.GetModalResult();
  });
  EXPECT_GT(dzialania, 20) << "the controls were worked";
  EXPECT_NE(wynik, ui::mrOk) << "the opener designs nothing";
  const auto po = testy::PlikiFolderu(folder_);
  EXPECT_EQ(po.size(), przed.size()) << "a file added or removed";
  for (const auto& [nazwa, bajty] : przed) EXPECT_TRUE(po.count(nazwa) && po.at(nazwa) == bajty) << nazwa;
  EXPECT_EQ(std::memcmp(&wyniki::Stan().ZelbetPlyt.AktualneDaneZelb, &zestaw, sizeof zestaw), 0) << "the set in memory";
}

}  // namespace
}  // namespace qd6::droga
