// The list commands of the bar force and reaction menus on the solved
// portal frame: a list is picked on the undeformed model, so a deformed
// model shown when the list starts is switched off first.
#include <memory>

#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class ListyNaModelu : public TestOkna {};

TEST_F(ListyNaModelu, ListaSilIReakcjiZaczynaNaModeluNieugietym) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  Wyniki& w = Stan();
  // The colour bands of the full menu offer the deformed model; the list
  // is then started with the short menu (no list profile first).
  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonSily.Click();
  if (!f->Prety->KolorySW.Checked()) f->Prety->KolorySW.Click();
  f->SpeedButtonSily.Click();
  if (!w.Warstwa.ModelUgiety) f->Prety->UgietySW.Click();
  ASSERT_TRUE(w.Warstwa.ModelUgiety);
  f->SpeedButtonMenu.SetDown(false);
  f->Prety->ListaSW.Click();
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  EXPECT_FALSE(f->Prety->UgietySW.Checked());
  EXPECT_EQ(w.Listy.TrwaLista, RodzajListy::SilyPretow);
  f->SpeedButtonZakoncz.Click();

  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonReakcje.Click();
  if (!w.Warstwa.ModelUgiety) f->UgietyRea.Click();
  ASSERT_TRUE(w.Warstwa.ModelUgiety);
  f->SpeedButtonMenu.SetDown(false);
  f->ListaReakcji.Click();
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  EXPECT_FALSE(f->UgietyRea.Checked());
  EXPECT_EQ(w.Listy.TrwaLista, RodzajListy::Reakcje);
  f->SpeedButtonZakoncz.Click();
  // Without the deformed model the list leaves it off.
  f->ListaReakcji.Click();
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  EXPECT_EQ(w.Listy.TrwaLista, RodzajListy::Reakcje);
}

}  // namespace
}  // namespace qd6::wyniki::test
