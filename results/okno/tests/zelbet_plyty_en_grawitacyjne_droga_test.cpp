// The variant of the long-term gravity loads of the EN plate data dialog's
// shrinkage reinforcement, on the simply supported plate solved by the
// real Kalder6 and designed: "Nowy" in the list opens the serviceability
// dialog as "Obciążenia długotrwałe" for the next added variant; cancelled,
// the list keeps "Nowy" and the dialog stays open.
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"
#include "results/wyniki.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"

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

}  // namespace
}  // namespace qd6::droga
