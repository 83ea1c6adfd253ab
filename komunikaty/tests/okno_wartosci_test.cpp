// The one-value dialog by the kinds of value of the editor: keys through the
// form's key routing, the arrows clicked, the text read back as the caller
// gets it. The cases are the kinds' table worked by hand.
#include "komunikaty/okno_wartosci.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ui/aplikacja.h"
#include "ui/skrypt.h"

using namespace qd6;

namespace {

class OknoWartosci : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QD6_UI", "headless", 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }
  // The dialog of kind `rodzaj` opened on `tekst`, driven by `dzialania`;
  // the caller's text after it (empty when it was not closed with OK).
  std::string Pokaz(int rodzaj, const std::string& tekst, std::function<void(TFormOdchylka&)> dzialania) {
    ui::App().ModalHandler = [dzialania](ui::Form& f) {
      auto& d = dynamic_cast<TFormOdchylka&>(f);
      dzialania(d);
      if (d.GetModalResult() == ui::mrNone) d.ButtonOK.Click();
    };
    std::string t = tekst;
    ui::TPoint miejsce{0, 0};
    return PokazOknoWartosci(liczby_, rodzaj, "", "", t, miejsce) ? t : "";
  }
  static void Enter(TFormOdchylka& d) { d.PressKey(&d.EditOdchylka, ui::VK_RETURN, 0, U'\r'); }
  edytor::UstawieniaLiczb liczby_;
};

struct Przypadek {
  const char* nazwa;
  int rodzaj;
  const char* tekst;
  int krok;  // 0 Enter, +1 / -1 the arrow up / down, then "OK"
  const char* wynik;
};

class RodzajeWartosci : public OknoWartosci, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(RodzajeWartosci, EnterAndArrowsBoundTheValueAndWriteItsUnit) {
  const Przypadek& p = GetParam();
  EXPECT_EQ(Pokaz(p.rodzaj, p.tekst,
                  [&p](TFormOdchylka& d) {
                    if (p.krok == 0) Enter(d);
                    else d.UpDownWar.UserClick(p.krok > 0 ? ui::btNext : ui::btPrev);
                  }),
            p.wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, RodzajeWartosci,
    ::testing::Values(Przypadek{"Tolerancja", 4, "0,7", 0, "0,5 m"}, Przypadek{"TolerancjaKrok", 4, "0,5 m", 1, "0,51 m"},
                      Przypadek{"TolerancjaMinimum", 4, "0", 0, "0,01 m"},
                      Przypadek{"Ikona", 10, "1", 0, "2"}, Przypadek{"IkonaKrok", 10, "2", -1, "2"},
                      Przypadek{"Skala", 15, "0", 0, "1x"}, Przypadek{"Filigran", 2, "95%", 1, "100%"},
                      Przypadek{"FiligranGora", 2, "100%", 1, "100%"}, Przypadek{"Obrot", 16, "15", 0, "15°"},
                      Przypadek{"Masa", 12, "0", 0, "0,01 kg"}, Przypadek{"MasaKrok", 12, "5 kg", 1, "15 kg"},
                      Przypadek{"Rolka", 1, "1,1x", -1, "1,1x"}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// Whole pixels take digits only: a comma or a point typed into the icon
// diameter does not reach the field, and Enter still closes with OK.
TEST_F(OknoWartosci, DigitsOnlyKindRefusesTheDecimalSign) {
  EXPECT_EQ(Pokaz(10, "3",
                  [](TFormOdchylka& d) {
                    for (char32_t c : {U',', U'.'}) EXPECT_EQ(d.PressKey(&d.EditOdchylka, 0, 0, c), 0u);
                    Enter(d);
                  }),
            "3");
}

// The plain dialog gives the text back as typed.
TEST_F(OknoWartosci, PlainDialogKeepsTheTypedText) {
  ui::App().ModalHandler = [](ui::Form& f) {
    auto& d = dynamic_cast<TFormOdchylka&>(f);
    EXPECT_FALSE(d.UpDownWar.Visible());
    d.EditOdchylka.SetText("0,7");
    d.ButtonOK.Click();
  };
  std::string t = "1";
  ui::TPoint miejsce{0, 0};
  ASSERT_TRUE(PokazOknoWartosci("", "", t, miejsce));
  EXPECT_EQ(t, "0,7");
}

}  // namespace
