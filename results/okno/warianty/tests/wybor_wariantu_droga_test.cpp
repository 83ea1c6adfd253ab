// "Wybór wariantu.." of the variant menu: the list of variants in the list
// window, the Navier plate of the road tests under its own weight (variant
// 1) and half of it (variant 2), solved by the real Kalder6.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "results/listy/okno_listy.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class WyborWariantuWOknie : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& f) {
      auto* l = dynamic_cast<wyniki::TFormListy*>(&f);
      if (!l) return dalej(f);
      ++listy;
      tytul = l->Caption();
      linie.clear();
      for (int i = 0; i < l->ListBoxMax.Items().Count(); ++i) linie.push_back(l->ListBoxMax.Items()[i]);
      zaznaczona = l->ListBoxMax.ItemIndex();
      numer = l->CheckBoxNumery.Visible();
      anuluj = l->SpeedButtonFormat.Visible() ? l->SpeedButtonFormat.Caption() : "";
      if (wybierz) wybierz(*l);
    };
  }
  int listy = 0, zaznaczona = -2;
  bool numer = true;
  std::string tytul, anuluj;
  std::vector<std::string> linie;
  std::function<void(wyniki::TFormListy&)> wybierz;
};

// The list holds both variants by number and name, opens on the current
// one, hides "Numer" and offers "Anuluj", which changes nothing; a double
// click on the second line shows variant 2, whose moments are half those
// of variant 1 (the load halved, the plate linear) — the shown layer's
// values follow the variant, by the chooser and by the variant arrows.
TEST_F(WyborWariantuWOknie, ADoubleClickedLineBecomesTheShownVariant) {
  Plyta();
  StalyIZmienny(2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonMomenty.Click();
  ASSERT_EQ(w.BiezacyWariant, 1);
  const int e = ElementW(w, 2.75, 2.75);
  const double m1 = w.Plaskie.WynikiElementowPlaskich.at(static_cast<std::size_t>(e - 1))[0];
  ASSERT_GT(std::fabs(m1), 1.0);
  ASSERT_TRUE(f.Warianty->WyborWariantu.Visible());

  wybierz = [](wyniki::TFormListy& l) { l.SpeedButtonFormat.Click(); };
  f.Warianty->WyborWariantu.Click();
  ASSERT_EQ(listy, 1);
  EXPECT_EQ(tytul, "Lista wariantów");
  ASSERT_EQ(linie.size(), 2u);
  auto slowa = [](const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> z;
    for (std::string x; in >> x;) z.push_back(x);
    return z;
  };
  EXPECT_EQ(slowa(linie[0]), (std::vector<std::string>{"1", "Ciężar", "własny"}));
  EXPECT_EQ(slowa(linie[1]), (std::vector<std::string>{"2", "Użytkowe"}));
  EXPECT_EQ(zaznaczona, 0);
  EXPECT_FALSE(numer);
  EXPECT_EQ(anuluj, "Anuluj");
  EXPECT_EQ(w.BiezacyWariant, 1) << "\"Anuluj\" keeps the variant";
  EXPECT_TRUE(f.SpeedButtonMomenty.Enabled());

  wybierz = [](wyniki::TFormListy& l) {
    l.ListBoxMax.SetItemIndex(1);
    l.ListBoxMax.DblClick();
  };
  f.Warianty->WyborWariantu.Click();
  ASSERT_EQ(listy, 2);
  EXPECT_EQ(w.BiezacyWariant, 2);
  EXPECT_EQ(w.NaglowekZadania.AktualnySchemat, 2);
  const double m2 = w.Plaskie.WynikiElementowPlaskich.at(static_cast<std::size_t>(e - 1))[0];
  EXPECT_NEAR(m2, 0.5 * m1, 1e-6 * std::fabs(m1));

  // The variant arrows step back to variant 1 and its moments.
  f.UpDownNrWar.UserClick(ui::btPrev);
  ASSERT_EQ(w.BiezacyWariant, 1);
  EXPECT_NEAR(w.Plaskie.WynikiElementowPlaskich.at(static_cast<std::size_t>(e - 1))[0], m1, 1e-6 * std::fabs(m1));
  f.UpDownNrWar.UserClick(ui::btNext);
  ASSERT_EQ(w.BiezacyWariant, 2);

  // Opened again, it stands on variant 2.
  wybierz = [](wyniki::TFormListy& l) { l.SpeedButtonFormat.Click(); };
  f.Warianty->WyborWariantu.Click();
  EXPECT_EQ(zaznaczona, 1);
  EXPECT_EQ(w.BiezacyWariant, 2);
}

}  // namespace
}  // namespace qd6::droga
