// The results program's part of the message dialog belongs to its state:
// "Nie pytaj więcej" ticked in the real dialog marks the state the question
// was shown for and runs that state's header writing; the fresh state after
// the reset starts unmarked, with none of the old hooks.
#include <gtest/gtest.h>

#include <vector>

#include "common/komunikat.h"
#include "common/komunikat_formy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {
namespace {

TEST(StanWynikow, NiePytajWiecejNalezyDoStanuIZnikaPoResecie) {
  std::vector<bool> zPolem;  // each question in turn: "Nie pytaj więcej" offered
  ui::App().ModalHandler = [&zPolem](ui::Form& f) {
    auto& d = dynamic_cast<TFormMojBlad&>(f);
    zPolem.push_back(d.CheckBoxPytaj.Visible());
    if (d.CheckBoxPytaj.Visible()) d.CheckBoxPytaj.Click();
    d.SpeedButtonNie.Click();
  };
  const char* pytanie = "Czy jest to płyta fundamentowa?";
  NowyStan();
  Wyniki& w = Stan();
  int zapisy = 0;
  w.OknoKomunikatow.PokazPytaj = true;
  w.OknoKomunikatow.ZapiszNaglowekZadania = [&zapisy] { ++zapisy; };
  EXPECT_FALSE(Komunikat(w, KomunikatPytanie, pytanie, "", "Tak", "Nie"));
  EXPECT_TRUE(w.OknoKomunikatow.NiePytajOPlycieFundamentowej);
  EXPECT_EQ(zapisy, 1);

  NowyStan();
  Wyniki& f = Stan();
  EXPECT_FALSE(f.OknoKomunikatow.NiePytajOPlycieFundamentowej);
  // Without its own switch the fresh state's question offers no box.
  EXPECT_FALSE(Komunikat(f, KomunikatPytanie, pytanie, "", "Tak", "Nie"));
  f.OknoKomunikatow.PokazPytaj = true;
  EXPECT_FALSE(Komunikat(f, KomunikatPytanie, pytanie, "", "Tak", "Nie"));
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(f.OknoKomunikatow.NiePytajOPlycieFundamentowej);
  EXPECT_EQ(zapisy, 1) << "the old state's header writing went with it";
  EXPECT_EQ(zPolem, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace qd6::wyniki
