// The critical-force read-out in the real window: "Wyboczenie" pressed by a
// mouse click, the member's two nodes clicked on the picture, and the
// footing, node and mode dialogs answered by clicks on their widgets.
#include <QWidget>

#include "results/okno/wymiarowanie/tests/wyboczenie_testowe.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_qt.h"

namespace qd6::wyniki::testy {
namespace {

class WyboczenieQt : public WyboczenieWOknie<WymiarowanieWOknieQt<DrogaStali>> {
 protected:
  void SetUp() override {
    WyboczenieWOknie<WymiarowanieWOknieQt<DrogaStali>>::SetUp();
    if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  }
  // "Wyboczenie" clicked, then the nodes a and b.
  void Odczyt(TFormWyniki& f, std::int32_t a, std::int32_t b) {
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonEuler));
    ASSERT_EQ(f.MenuWym.Wybor, WyborWymiarowania::SilaKrytyczna);
    KliknijRysunek(f, Wezel(a));
    KliknijRysunek(f, Wezel(b));
    ui::App().ProcessMessages();
  }
  // A click on the upper or the lower arrow of an up-down.
  static void KlikStrzalki(ui::UpDown& u, bool wGore) {
    QWidget* w = ui::qt::WidgetOf(u);
    ASSERT_NE(w, nullptr);
    QWidget* s = w->childAt(w->width() / 2, wGore ? w->height() / 4 : w->height() * 3 / 4);
    ASSERT_NE(s, nullptr);
    Kliknij(s);
  }
};

// The cantilever column: the footing dialog of the first pick gets "Nie
// pytaj więcej" ticked and "Normowa" (μ = π/1,07687 = 2,917); the mode
// dialog: the ordinate scale up once and down twice (2, 1, 1), the section
// outline ticked (its scale list appears), then "Nowe miejsce"; the second
// pick asks no footing question and keeps the normative base. "OK" of the
// second mode dialog ends the read-out; a new "Wyboczenie" asks again.
TEST_F(WyboczenieQt, StopaNiePytajWiecejIDialogPostaci) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2, 4}, {}));
  auto f = Okno();
  ui::App().ProcessMessages();
  int stopy = 0;
  Akcja<TFormStopa>("TFormStopa", [&stopy](TFormStopa& d) {
    ++stopy;
    if (stopy == 1) Kliknij(ui::qt::WidgetOf(d.CheckBoxPytaj));
    Kliknij(ui::qt::WidgetOf(d.SpeedButtonTak));
  });
  std::vector<int> skale;
  bool zarys = false, lista = false;
  int dialogi = 0;
  Akcja<TFormWyboczenie>("TFormWyboczenie", [&](TFormWyboczenie& d) {
    wyniki.push_back(Stan().Wyboczenie.WynikWyboczenia);
    if (++dialogi == 1) {
      KlikStrzalki(d.UpDownSkala, true);
      skale.push_back(Stan().Wyboczenie.SkalaPostaciWyboczenia);
      for (int i = 0; i < 2; ++i) {
        KlikStrzalki(d.UpDownSkala, false);
        skale.push_back(Stan().Wyboczenie.SkalaPostaciWyboczenia);
      }
      Kliknij(ui::qt::WidgetOf(d.CheckBoxPrz));
      zarys = Stan().Stal.ZarysPrzekroju;
      lista = d.ComboBoxSkala.Visible();
      Kliknij(ui::qt::WidgetOf(d.SpeedButtonNowe));
    } else {
      Kliknij(ui::qt::WidgetOf(d.ButtonOK));
    }
  });
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  // "Nowe miejsce": the same mode picks again.
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::SilaKrytyczna);
  EXPECT_TRUE(Stan().Wyboczenie.TrybWyboczenia);
  KliknijRysunek(*f, Wezel(1));
  KliknijRysunek(*f, Wezel(2));
  ui::App().ProcessMessages();
  ASSERT_EQ(wyniki.size(), 2u);
  EXPECT_EQ(stopy, 1);
  EXPECT_EQ(skale, (std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(zarys);
  EXPECT_TRUE(lista);
  for (const TWynikWyboczenia& r : wyniki) EXPECT_NEAR(r.MuY, 2.91733, 0.006);
  EXPECT_FALSE(Stan().Wyboczenie.TrybWyboczenia);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  // The read-out started again asks the footing question again.
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  EXPECT_EQ(stopy, 2);
}

// The portal column of a plane frame: the node dialog at the column's top
// has its y' group disabled, so a click on "Nieprzesuwny" of the z' group
// closes it at once (no "OK"); the column is computed non-sway with the
// beam's restraint, μ = 0,852 (as worked in the headless test).
TEST_F(WyboczenieQt, WezelRamyPlaskiejZamykaSieWyborem) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  auto f = Okno();
  ui::App().ProcessMessages();
  int wezly = 0;
  bool otwarty = false, zamkniety = false;
  Akcja<TFormPrzesuwEN>("TFormPrzesuwEN", [&](TFormPrzesuwEN& d) {
    ++wezly;
    otwarty = d.GetModalResult() == ui::mrNone;
    Kliknij(ui::qt::WidgetOf(d.RadioButtonNz));
    zamkniety = d.GetModalResult() == ui::mrOk;
  });
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_EQ(wyniki.size(), 1u);
  EXPECT_EQ(wezly, 1);
  EXPECT_TRUE(otwarty);
  EXPECT_TRUE(zamkniety);
  EXPECT_EQ(Stan().Wyboczenie.PrzesuwnoscZ, Nieprzesuwny);
  EXPECT_NEAR(wynik.MuY, 0.85241, 0.01);
}

}  // namespace
}  // namespace qd6::wyniki::testy
