// The list of an added variant's components, opened from the variant menu
// of the results window on the solved portal frame: the added variant is
// defined as the dialog's writer stores it (twice base case 1), its item of
// "Lista składników" opens the list window, which saves the list as text.
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "common/rekordy_obciazen.h"
#include "results/warianty.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rekordy_kombinacji.h"
#include "results/warianty_dodane.h"

namespace qd6::wyniki::test {
namespace {

class ListaSkladnikow : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    TestOkna::TearDown();
  }
};

TEST_F(ListaSkladnikow, TheAddedVariantListsItsBaseCaseWithTheFactor) {
  Rozwiazana();
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
  f->SetVisible(true);
  ASSERT_NO_FATAL_FAILURE(DefiniujWariantDodany(*f, 2.0f, "Podwojony"));
  const std::string nazwa1 = Stan().NazwyWariantow.at(0);
  int listy = 0;
  obslugaOkna = [&](ui::Form& form) {
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    ++listy;
    ui::App().DialogHandler = [this](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / "skladniki").string());
      return true;
    };
    l->SpeedButtonZapisz.Click();
    l->ButtonOK.Click();
  };
  f->SpeedButtonWariant.Click();
  ui::MenuItem* s = f->Warianty->PopupMenuWariant.Find("Skladniki2");
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Enabled());
  s->Click();
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "skladniki.TXT").string(), linie));
  ASSERT_EQ(linie.size(), 8u);
  EXPECT_EQ(linie[5].rfind("Wariant: 2/1 (Podwojony)", 0), 0u) << linie[5];
  std::istringstream in(linie[7]);
  std::string numer, mnoznik;
  in >> numer >> mnoznik;
  // The frame's one case is its self-weight, a permanent case.
  EXPECT_EQ(numer, "1(St)");
  EXPECT_EQ(mnoznik, "2");
  EXPECT_EQ(linie[7].substr(linie[7].size() - nazwa1.size() - 2), "  " + nazwa1);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

}  // namespace
}  // namespace qd6::wyniki::test
