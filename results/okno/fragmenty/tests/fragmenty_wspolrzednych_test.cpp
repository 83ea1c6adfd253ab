// The fragment by coordinates of the results window on the steel sheet
// (model type 10, nodes 1, 2, 3 at x = 0, 1, 2 along z = 0 and 4, 5, 6
// above them at z = 1; the bars 3–6 and 1–4). The dialog TFormWyborXYZ is
// answered by typed keys, arrows and buttons.
#include <set>

#include "results/dialogi/wybor_xyz.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"

namespace qd6::wyniki::testy {
namespace {

class FragmentyWspolrzednych : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(ArkuszZPretami());
  }
  // The text typed into the field, ended by Enter.
  static void Wpisz(TFormWyborXYZ& d, ui::Edit& e, const std::string& t) {
    e.SetText("");
    d.SetActiveControl(&e);
    for (char c : t) d.PressKey(&e, 0, 0, static_cast<unsigned char>(c));
    d.PressKey(&e, ui::VK_RETURN, 0, '\r');
  }
  void Menu() {
    F().SpeedButtonFragment.Click();
    ASSERT_TRUE(M().FragWspolrzedne.Visible());
    M().FragWspolrzedne.Click();
  }
};

// The fields start at the model's extents (x 0 to 2, y 0, z 0 to 1), all
// three rows in a shell. Xmax typed as 1 keeps the left element and the bar
// 1–4 (nodes at x ≤ 1); "Usunąć" of the same box keeps the rest.
TEST_F(FragmentyWspolrzednych, PudelkoZostawicIUsunac) {
  std::vector<std::string> pola;
  akcje["TFormWyborXYZ"] = [&pola](ui::Form& f) {
    auto& d = static_cast<TFormWyborXYZ&>(f);
    pola.clear();
    for (ui::Edit* e : {&d.EditXmin, &d.EditXmax, &d.EditYmin, &d.EditYmax, &d.EditZmin, &d.EditZmax})
      pola.push_back(e->Visible() ? e->Text() : "-");
    Wpisz(d, d.EditXmax, "1");
    d.ButtonOK.Click();
  };
  Menu();
  // A zero is the results program's zero text, "0,0".
  EXPECT_EQ(pola, (std::vector<std::string>{"0,0 m", "2 m", "0,0 m", "0,0 m", "0,0 m", "1 m"}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, true, true, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 4, 5}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 3);
  EXPECT_EQ(PanelFragmentu(), "Fragment");

  F().SpeedButtonFragment.Click();
  M().CalyModelFrag.Click();
  M().UsunFrag.SetChecked(true);
  akcje["TFormWyborXYZ"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWyborXYZ&>(f);
    EXPECT_TRUE(d.RadioButtonUsu.Checked()) << "the main window's choice";
    Wpisz(d, d.EditXmax, "1");
    d.ButtonOK.Click();
  };
  Menu();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, false, true}));
}

// A box turned inside out (Xmin 5 m, Xmax 2 m): "OK" writes the minimum
// into the maximum and stays open; the second "OK" closes it and no node
// lies in x = 5, so nothing is kept. The arrows: Xmin up past Xmax stops at
// it; the button "Xmin" resets it to the extent.
TEST_F(FragmentyWspolrzednych, OdwroconePudelkoIStrzalki) {
  std::vector<std::string> kroki;
  akcje["TFormWyborXYZ"] = [&kroki](ui::Form& f) {
    auto& d = static_cast<TFormWyborXYZ&>(f);
    d.UpDownXmin.UserClick(ui::btNext);
    kroki.push_back(d.EditXmin.Text());
    d.UpDownXmin.UserClick(ui::btNext);
    d.UpDownXmin.UserClick(ui::btNext);
    kroki.push_back(d.EditXmin.Text());
    d.SpeedButtonXmin.Click();
    kroki.push_back(d.EditXmin.Text());
    Wpisz(d, d.EditXmin, "5");
    d.ButtonOK.Click();
    kroki.push_back(d.EditXmax.Text());
    kroki.push_back(d.GetModalResult() == ui::mrNone ? "otwarty" : "zamknięty");
    d.ButtonOK.Click();
  };
  Menu();
  EXPECT_EQ(kroki, (std::vector<std::string>{"1 m", "2 m", "0,0 m", "5 m", "otwarty"}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, false}));
}

}  // namespace
}  // namespace qd6::wyniki::testy
