// The look of surface courses ("Wygląd.." of the moment menu): the simply
// supported square plate of the road tests solved by the real Kalder6,
// seen from above in the results window, a course laid along the row of
// elements at y = 2.75 m; the dialog's scale, sign, the label of the
// largest value and "Usuń stare" read back from the recorded picture,
// repainted while the dialog is open.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/wykresy/wyglad_przebiegow.h"

namespace qd6::droga {
namespace {

class WygladPrzebiegow : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      if (auto* d = dynamic_cast<wyniki::TFormWyglad*>(&f)) {
        ++dialogi;
        // A dialog the test leaves open is closed by its close box.
        if (dialog) dialog(*d);
      }
    };
  }
  // The course of the row at y = 2.75 m laid by two clicks; the screen
  // height of its line.
  int Przebieg() {
    P().Mom.Pozycja("PrzebiegMom")->Click();
    Klik(Ekran(0.1, 2.75));
    Klik(Ekran(5.9, 2.75));
    const wyniki::Wyniki& w = wyniki::Stan();
    return w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu.at(0) - 1)].Y;
  }
  // The arrows drawn since the canvas was last cleared.
  std::map<int, int> Strzalki(int y) { return StrzalkiNaLinii(y); }
  int dialogi = 0;
  std::function<void(wyniki::TFormWyglad&)> dialog;
};

// "Wygląd.." is offered with the courses alone. With no line yet "Usuń
// stare" is hidden. The down arrow at "1x" stays at "1x"; the up arrow
// gives "2x" and every arrow of the picture, repainted at once while the
// dialog is open, twice as long (1 pixel of rounding); "Zmień znak" turns
// them over at once and the sign stays after the dialog is closed by its
// close box.
TEST_F(WygladPrzebiegow, ScaleAndSignApplyAtOnce) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ui::MenuItem* wyglad = P().Mom.Pozycja("WygladMom");
  ASSERT_NE(wyglad, nullptr);
  EXPECT_EQ(wyglad->Caption(), "Wygląd..");
  EXPECT_FALSE(wyglad->Visible()) << "the maps are shown";
  P().Mom.Pozycja("PrzebiegMom")->Click();
  EXPECT_TRUE(wyglad->Visible());
  dialog = [](wyniki::TFormWyglad& d) {
    EXPECT_EQ(d.Caption(), "Przebiegi");
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.ButtonOK.Click();
  };
  wyglad->Click();
  ASSERT_EQ(dialogi, 1);

  Rysunek().Clear();
  const int y = Przebieg();
  const std::map<int, int> przed = Strzalki(y);
  ASSERT_GE(przed.size(), 50u) << Rysunek().Listing().substr(0, 2000);
  ASSERT_EQ(w.Plaskie.SkalaPrzebiegow, 1);
  dialog = [&](wyniki::TFormWyglad& d) {
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    EXPECT_EQ(d.EditSkala.Text(), "1x");
    d.UpDownSkala.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditSkala.Text(), "1x");
    Rysunek().Clear();
    d.UpDownSkala.UserClick(ui::btNext);
    EXPECT_EQ(d.EditSkala.Text(), "2x");
    const std::map<int, int> dwa = Strzalki(y);
    EXPECT_EQ(dwa.size(), przed.size());
    for (const auto& [x, dl] : przed)
      if (dwa.count(x)) {
        EXPECT_NEAR(dwa.at(x), 2 * dl, 1) << "x = " << x;
      }
    Rysunek().Clear();
    d.CheckBoxZnak.SetChecked(true);
    const std::map<int, int> odwrotne = Strzalki(y);
    EXPECT_EQ(odwrotne.size(), przed.size());
    for (const auto& [x, dl] : przed)
      if (odwrotne.count(x)) {
        EXPECT_NEAR(odwrotne.at(x), -2 * dl, 1) << "x = " << x;
      }
  };
  wyglad->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_EQ(w.Plaskie.ZnakPrzebiegow, -1);
  EXPECT_EQ(w.Plaskie.SkalaPrzebiegow, 2);
  EXPECT_TRUE(f.SpeedButtonMomenty.Enabled()) << "the buttons are given back";
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::map<int, int> po = Strzalki(y);
  for (const auto& [x, dl] : przed)
    if (po.count(x)) {
      EXPECT_NEAR(po.at(x), -2 * dl, 1) << "x = " << x;
    }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A scale typed without Enter changes nothing until Enter; "Miejsce max."
// writes the largest value of the line at its place: Navier's mX at the
// centre elements (3 %, the mesh's accuracy). "Usuń stare" deletes the
// courses: the picture repainted after it has no arrows.
TEST_F(WygladPrzebiegow, TypedScaleLargestValueAndDeletion) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  const int y = Przebieg();
  ui::MenuItem* wyglad = P().Mom.Pozycja("WygladMom");
  dialog = [&](wyniki::TFormWyglad& d) {
    d.EditSkala.SetText("3x");
    EXPECT_EQ(w.Plaskie.SkalaPrzebiegow, 1) << "not before Enter";
    d.PressKey(&d.EditSkala, ui::VK_RETURN, 0, U'\r');
    EXPECT_EQ(w.Plaskie.SkalaPrzebiegow, 3);
    EXPECT_FALSE(d.LabelEnter.Visible());
    Rysunek().Clear();
    d.CheckBoxMax.SetChecked(true);
    d.ButtonOK.Click();
  };
  wyglad->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_TRUE(w.Plaskie.MiejsceMaxPrzebiegow);
  // The label: a number and the layer's unit.
  const double M = Navier(2.75, 2.75).Mx;
  int etykiety = 0;
  for (const std::string& t : Rysunek().Texts()) {
    if (t.find("kNm/m") == std::string::npos || t.find('[') != std::string::npos) continue;
    ++etykiety;
    EXPECT_NEAR(Liczba(t), M, 0.03 * M) << t;
  }
  EXPECT_GE(etykiety, 1) << Rysunek().Listing().substr(0, 3000);

  dialog = [](wyniki::TFormWyglad& d) {
    EXPECT_EQ(d.EditSkala.Text(), "3x");
    EXPECT_TRUE(d.CheckBoxMax.Checked());
    d.SpeedButtonUsun.Click();
  };
  Rysunek().Clear();
  wyglad->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_TRUE(w.Plaskie.PunktyLiniiPrzebiegu.empty());
  EXPECT_TRUE(Strzalki(y).empty());
  EXPECT_NE(Rysunek().FindText("Momenty mX [kNm/m]"), nullptr) << "the picture was repainted";
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
