// The variant of the long-term gravity loads of the EN plate data dialog's
// shrinkage reinforcement, on the simply supported plate solved by the
// real Kalder6 and designed: "Nowy" in the list opens the serviceability
// dialog as "Obciążenia długotrwałe" for the next added variant; cancelled,
// the list keeps "Nowy" and the dialog stays open.
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

TEST_F(PlytaZelbetowaWOknie, NowyWariantGrawitacyjnyOtwieraObciazeniaDlugotrwale) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::string> podpisy;
  std::int32_t definiowany = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, poprzedni](ui::Form& f) {
    if (auto* u = dynamic_cast<wyniki::TFormStanU*>(&f)) {
      podpisy.push_back(u->Caption());
      definiowany = w.DefiniowanyWariant;
      return u->SpeedButtonAnuluj.Click();
    }
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) {
      d->CheckBoxSkurczX.Click();
      ASSERT_TRUE(d->ComboBoxNrGraw.Visible());
      testy::WybierzPozycje(d->ComboBoxNrGraw, "Nowy");
      EXPECT_EQ(d->ComboBoxNrGraw.Text(), "Nowy");
      EXPECT_EQ(d->GetModalResult(), 0);
      return d->SpeedButtonAnuluj.Click();
    }
    poprzedni(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(podpisy, std::vector<std::string>{"Obciążenia długotrwałe"});
  EXPECT_EQ(definiowany, w.LiczbaWariantow() + 1) << "the next added variant";
}

// The main menu's new added variant before and after "Nowy" of the gravity
// list: before, an unnamed variant with the own multipliers on offer;
// after (the serviceability dialog cancelled, the data dialog too), the
// variant is proposed as "Grawitacyjne" with neither design nor own
// multipliers, only "Charakterystyczne".
TEST_F(PlytaZelbetowaWOknie, PoNowymGrawitacyjnymWariantDodanyJestGrawitacyjny) {
  TFormWyniki& okno = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  struct Widok {
    std::string opis;
    bool obliczeniowe = false, wlasne = false, mnoznik = false, charakterystyczne = false;
  };
  std::vector<Widok> widoki;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, poprzedni](ui::Form& f) {
    if (auto* n = dynamic_cast<wyniki::TFormNowy*>(&f)) {
      widoki.push_back({n->EditOpis.Text(), n->RadioButtonOblPl.Visible() || n->RadioButtonOblMi.Visible(),
                        n->RadioButtonUdzial.Visible(), n->EditUdzial.Visible() || n->UpDownU.Visible() ||
                                                            n->ComboBoxWar.Visible(),
                        n->RadioButtonChar.Visible()});
      return n->SpeedButtonAnuluj.Click();
    }
    if (auto* u = dynamic_cast<wyniki::TFormStanU*>(&f)) return u->SpeedButtonAnuluj.Click();
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) {
      d->CheckBoxSkurczX.Click();
      testy::WybierzPozycje(d->ComboBoxNrGraw, "Nowy");
      return d->SpeedButtonAnuluj.Click();
    }
    poprzedni(f);
  };
  // "Wariant do rys definiuj w menu Wymiar" / "Kontynuować?" is answered
  // with its first button, "Tak".
  auto nowyWariant = [&okno] {
    okno.SpeedButtonMenu.SetDown(true);
    okno.SpeedButtonWariant.Click();
    ui::MenuItem* nowy = okno.Warianty->PopupMenuWariant.Find("DefinicjaNowy");
    ASSERT_NE(nowy, nullptr);
    ASSERT_TRUE(nowy->Enabled());
    nowy->Click();
  };
  nowyWariant();
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  nowyWariant();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(widoki.size(), 2u) << ::testing::PrintToString(komunikaty);
  EXPECT_EQ(widoki[0].opis, "");
  EXPECT_TRUE(widoki[0].wlasne);
  EXPECT_EQ(widoki[1].opis, "Grawitacyjne");
  EXPECT_FALSE(widoki[1].obliczeniowe);
  EXPECT_FALSE(widoki[1].wlasne);
  EXPECT_FALSE(widoki[1].mnoznik);
  EXPECT_TRUE(widoki[1].charakterystyczne);
  EXPECT_EQ(wyniki::Stan().LiczbaDodanych(), 0) << "nothing was defined";
}

}  // namespace
}  // namespace qd6::droga
