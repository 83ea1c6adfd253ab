// "Skala ugięć.." of the deflection menu on a plate solved by the real
// Kalder6, opened by a digit key bound in "Klawisze skrótów": the dialog
// shows the magnification times 1000 with "x", Enter applies a typed value
// at once, the "(+)" and "(-)" arrows step by the power of ten of the shown
// value, "OK" keeps the value with "Stała dla wszystkich" (as the setting
// common to all tasks; without the box in the task's header), "Anuluj"
// fits the magnification anew.
#include <filesystem>
#include <functional>
#include <string>

#include "komunikaty/okno_klawiszy.h"
#include "common/rejestr.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class SkalaUgiec : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& f) {
      if (auto* h = dynamic_cast<TFormHotKey*>(&f)) {
        // "Skala ugięć" (6) on the key 3.
        h->Listy[2]->UserSelect(6);
        h->SpeedButtonZapisz.Click();
        h->ButtonOK.Click();
        return;
      }
      if (auto* d = dynamic_cast<wyniki::TFormSkalaU*>(&f)) {
        ++dialogi;
        if (praca) praca(*d);
        else d->SpeedButtonAnuluj.Click();
        return;
      }
      dalej(f);
    };
  }
  void Klawisz(ui::KeyChar znak) { okno->PressKey(&okno->ButtonZamknij, static_cast<ui::Word>(znak), 0, znak); }
  static void Enter(wyniki::TFormSkalaU& d, const std::string& tekst) {
    d.EditSkala.SetText(tekst);
    d.PressKey(&d.EditSkala, 13, 0, '\r');
  }
  static std::string SkalaWspolna() {
    std::string s;
    return CzytajTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Skala_R", s) ? s : "-";
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormSkalaU&)> praca;
};

TEST_F(SkalaUgiec, TheDigitKeyOpensTheMagnificationDialog) {
  const std::filesystem::path bin = folder_ / "bin";
  std::filesystem::create_directories(bin);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", bin.string()));
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TStanRysunku& r = w.Rysunek;
  Klawisz('?');
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(w.Warstwa.Ugiecia);
  EXPECT_EQ(f.MenuUgiec->SkalaUgiec.Caption(), "Skala ugięć..");
  const double dopasowana = r.SkalaUgiec;
  ASSERT_GT(dopasowana, 0);

  // Typed 2,5 and Enter: 0,0025 at once; "OK" with the box ticked keeps it.
  praca = [&](wyniki::TFormSkalaU& d) {
    EXPECT_EQ(d.Caption(), "Skala ugięć");
    EXPECT_TRUE(d.UpDownPlus.Visible());
    EXPECT_TRUE(d.LabelPlus.Visible());
    EXPECT_EQ(d.LabelPlus.Caption(), "(+)");
    EXPECT_EQ(d.LabelMinus.Caption(), "(-)");
    EXPECT_FALSE(d.CheckBoxStala.Enabled()) << "statics with one base variant";
    Enter(d, "2,5");
    EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.0025);
    d.CheckBoxStala.SetChecked(true);
    d.ButtonOk.Click();
  };
  Klawisz('3');
  ASSERT_EQ(dialogi, 1);
  EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.0025);
  EXPECT_TRUE(r.SkalaUgiecStala);
  // Kept for all tasks: the common setting, the task's own one cleared.
  EXPECT_EQ(SkalaWspolna(), "0,0025");
  EXPECT_EQ(SingleNaglowkaNaDysku(452), 0.0f);

  // 2,5x steps by 1: up gives 3,5x; 500x steps by 100: down gives 400x.
  praca = [&](wyniki::TFormSkalaU& d) {
    EXPECT_EQ(d.EditSkala.Text(), "2,5x");
    EXPECT_TRUE(d.CheckBoxStala.Checked());
    d.UpDownPlus.UserClick(ui::btNext);
    EXPECT_EQ(d.EditSkala.Text(), "3,5x");
    EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.0035);
    d.ButtonOk.Click();
  };
  Klawisz('3');
  EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.0035);
  praca = [&](wyniki::TFormSkalaU& d) { Enter(d, "500"), d.ButtonOk.Click(); };
  Klawisz('3');
  EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.5);
  praca = [&](wyniki::TFormSkalaU& d) {
    EXPECT_EQ(d.EditSkala.Text(), "500x");
    d.UpDownPlus.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditSkala.Text(), "400x");
    d.ButtonOk.Click();
  };
  Klawisz('3');
  EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.4);

  // "Anuluj" after a change: the magnification fitted as at the start,
  // once the box is cleared.
  praca = [&](wyniki::TFormSkalaU& d) {
    d.CheckBoxStala.SetChecked(false);
    d.ButtonOk.Click();
  };
  Klawisz('3');
  // Without the box the task keeps 400x itself; the common setting stays
  // the last one kept with the box (400x too).
  EXPECT_EQ(SingleNaglowkaNaDysku(452), 0.4f);
  EXPECT_EQ(SkalaWspolna(), "0,4");
  praca = [&](wyniki::TFormSkalaU& d) {
    Enter(d, "7");
    EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.007);
    d.SpeedButtonAnuluj.Click();
  };
  Klawisz('3');
  EXPECT_DOUBLE_EQ(r.SkalaUgiec, dopasowana);
  EXPECT_EQ(dialogi, 6);

  // Outside the deflections the key does nothing.
  f.SpeedButtonMomenty.Click();
  Klawisz('3');
  EXPECT_EQ(dialogi, 6);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The doubling arrows of the magnification: 2,5x up gives 5x and the
// magnification 0,005 at once, before the dialog closes; down twice from
// there 1,25x (0,00125); on 0 the lower arrow keeps 0.
TEST_F(SkalaUgiec, DoublingArrowsApplyTheMagnificationAtOnce) {
  TFormWyniki& f = Otworz();
  wyniki::TStanRysunku& r = wyniki::Stan().Rysunek;
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.Ugiecia);
  praca = [&](wyniki::TFormSkalaU& d) {
    EXPECT_TRUE(d.UpDown.Visible());
    EXPECT_EQ(d.LabelRazy.Caption(), "x2");
    EXPECT_EQ(d.LabelPrzez.Caption(), "/2");
    Enter(d, "2,5");
    d.UpDown.UserClick(ui::btNext);
    EXPECT_EQ(d.EditSkala.Text(), "5x");
    EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.005);
    d.UpDown.UserClick(ui::btPrev);
    d.UpDown.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditSkala.Text(), "1,25x");
    EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.00125);
    Enter(d, "0");
    d.UpDown.UserClick(ui::btPrev);
    EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0) << d.EditSkala.Text();
    Enter(d, "1,25");
    d.ButtonOk.Click();
  };
  f.MenuUgiec->SkalaUgiec.Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_DOUBLE_EQ(r.SkalaUgiec, 0.00125);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
