// "Kilka miejsc" of the place menu of the reinforcement layer: the plate of
// the road tests designed by one press of "Żelbet SGN", split into places
// across x (below 2 m, below 4 m, the rest); the dialog "Wybór miejsc
// zbrojonych" answered by ticks, keys and buttons, the places and the
// elements shown read back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_wybor_miejsc.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class KilkaMiejsc : public PlytaZelbetowaWOknie {
 protected:
  // The designed plate with `miejsca` places (2 or 3) and the menu rebuilt.
  void Miejsca(int miejsca) {
    TFormWyniki& f = PlytaZaprojektowana(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(miejsca));
    f.SpeedButtonZelbet.Click();
    komunikaty.clear();
  }
  static int Miejsce(double x) { return MiejsceX(x); }
  // The item of the place menu with the caption.
  ui::MenuItem* Pozycja(const std::string& napis) {
    const ui::MenuItem* m = P().Zelbet->Pozycja("StrefaDanych");
    for (int i = 0; i < m->Count(); ++i)
      if (m->Items(i)->Visible() && m->Items(i)->Caption() == napis) return m->Items(i);
    return nullptr;
  }
  // "Kilka miejsc" clicked, its dialog answered by `odpowiedz`.
  void Wybierz(const std::function<void(wyniki::TFormWyborMiejsc&)>& odpowiedz) {
    ui::MenuItem* p = Pozycja("Kilka miejsc");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(KlikZDialogiem(*p, odpowiedz), 1);
  }
  // Whether exactly the elements of the places are shown.
  void SaPokazane(const std::vector<int>& miejsca) {
    const wyniki::Wyniki& w = wyniki::Stan();
    for (double x = 0.25; x < kA; x += 1.0) {
      const bool jest = std::find(miejsca.begin(), miejsca.end(), Miejsce(x)) != miejsca.end();
      EXPECT_EQ(w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, x, 2.75) - 1)), jest ? 1 : 0) << "x = " << x;
    }
  }
};

// Two places: the numbered items and "Całość", no "Kilka miejsc".
TEST_F(KilkaMiejsc, DwaMiejscaBezWyboruKilku) {
  Miejsca(2);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(Pozycja("1.A"), nullptr);
  EXPECT_NE(Pozycja("Całość"), nullptr);
  EXPECT_EQ(Pozycja("Kilka miejsc"), nullptr);
}

// Three places: the dialog lists "1.A", "2.B", "3.C" with the shown place
// ticked; places 1 and 3 ticked and OK show their elements alone, with no
// current place and the item ticked. Shift held, a click ticks the run to
// the nearest ticked place; Ctrl turns the first over and the rest follow
// it; "Z" turns every tick. OK with nothing ticked, and "Anuluj", show
// place 1 alone.
TEST_F(KilkaMiejsc, WybraneMiejscaSaPokazane) {
  Miejsca(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{1});
  Wybierz([](wyniki::TFormWyborMiejsc& d) {
    d.FormActivate();
    ASSERT_EQ(d.CheckListBox1.Items().Count(), 3);
    EXPECT_EQ(d.CheckListBox1.Items()[2], "3.C");
    EXPECT_TRUE(d.CheckListBox1.Checked(0));
    d.CheckListBox1.UserToggle(2);
    d.ButtonOK.Click();
  });
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 0);
  SaPokazane({1, 3});
  EXPECT_TRUE(Pozycja("Kilka miejsc")->Checked());
  EXPECT_FALSE(Pozycja("Całość")->Checked());

  Wybierz([](wyniki::TFormWyborMiejsc& d) {
    d.FormActivate();
    ui::CheckListBox& l = d.CheckListBox1;
    EXPECT_TRUE(l.Checked(0) && !l.Checked(1) && l.Checked(2));
    // Ctrl: the first turned over (off), the others follow.
    d.PressKey(&l, ui::VK_CONTROL, ui::ssCtrl, 0);
    EXPECT_TRUE(!l.Checked(0) && !l.Checked(1) && !l.Checked(2));
    // "Z": all on.
    d.SpeedButtonZamiana.Click();
    EXPECT_TRUE(l.Checked(0) && l.Checked(1) && l.Checked(2));
    d.SpeedButtonZamiana.Click();
    // Shift held: place 1 ticked, then a click on place 3 ticks 2 as well.
    l.UserToggle(0);
    ui::Word shift = ui::VK_SHIFT;
    d.KeyDown(&l, shift, ui::ssShift);
    l.UserToggle(2);
    EXPECT_TRUE(l.Checked(0) && l.Checked(1) && l.Checked(2));
    d.KeyUp(&l, shift, 0);
    l.UserToggle(1);
    EXPECT_TRUE(l.Checked(0) && !l.Checked(1) && l.Checked(2)) << "released, one click one tick";
    d.ButtonOK.Click();
  });
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, (std::vector<std::int32_t>{1, 3}));

  Wybierz([](wyniki::TFormWyborMiejsc& d) {
    d.FormActivate();
    for (int i = 0; i < 3; ++i)
      if (d.CheckListBox1.Checked(i)) d.CheckListBox1.UserToggle(i);
    d.ButtonOK.Click();
  });
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{1});
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 1);
  SaPokazane({1});

  P().Zelbet->WybierzMiejsce(0);
  SaPokazane({1, 2, 3});
  Wybierz([](wyniki::TFormWyborMiejsc& d) {
    d.FormActivate();
    d.CheckListBox1.UserToggle(1);
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{1});
  SaPokazane({1});
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
