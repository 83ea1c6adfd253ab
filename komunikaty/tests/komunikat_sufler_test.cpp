#include "komunikaty/komunikat_sufler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "komunikaty/komunikat_formy.h"
#include "platform/kodowanie.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace fs = std::filesystem;
using namespace qd6;

namespace {

class SuflerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::path(QD6_TEST_WORK_DIR) / ("sufler_" + n);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QD6_REGISTRY", (dir_ / "registry.ini").c_str(), 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    sufler_ = StanSuflera{};
    sufler_.FolderProgramu = dir_.string();
    // The description file in code page 1250 with CR LF, as the program
    // folder holds it; the last keyword ends the file.
    std::string tekst =
        "#Wybór\r\nWybierz element\r\nna rysunku\r\n\r\n#Mapy\r\nMapy kolorowe\r\n$Szukaj\r\nOpis "
        "wyszukiwania\r\n#Ostatnie";
    std::ofstream(dir_ / "VARNEL6.HLP", std::ios::binary) << platform::Utf8NaCp1250(tekst);
    WypelnijFlagiPorad(sufler_, true);
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }

  // Shows the keyword; returns the caption of the window shown ("" when
  // none) and closes it with "Zamknij", ticking "Nie" first when asked.
  std::string Pokaz(std::uint8_t tryb, const std::string& haslo, bool nie = false,
                    std::vector<std::string>* linie = nullptr) {
    std::string widziane;
    ui::App().ModalHandler = [&](ui::Form& f) {
      widziane = f.Caption();
      if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
        const bool zNie = tryb == 1 || (tryb == 0 && sufler_.ModelBezWezlow && sufler_.ModelBezWezlow());
        EXPECT_EQ(h->CheckBoxNie.Visible(), zNie);
        EXPECT_EQ(h->Label1.Visible(), zNie);
        if (linie) *linie = h->ListBoxHelp.Items().Items();
        if (nie) h->CheckBoxNie.Click();
        h->ButtonOk.Click();
      } else if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
        widziane.append("|").append(m->PanelOpis.Caption()).append("|").append(m->Label1.Caption());
        m->SpeedButtonOK.Click();
      }
    };
    PokazOpisHasla(sufler_, tryb, haslo);
    ui::App().ModalHandler = nullptr;
    return widziane;
  }
  fs::path dir_;
  StanSuflera sufler_;
};

TEST_F(SuflerTest, FlagiPoradJednaNaKazdeHasloZKrzyzykiem) {
  EXPECT_EQ(sufler_.FlagiPorad, (std::vector<std::uint8_t>{1, 1, 1}));
}

TEST_F(SuflerTest, PoradaPokazujeOpisBezPustychLinii) {
  std::vector<std::string> linie;
  EXPECT_EQ(Pokaz(2, "Wybór", false, &linie), "Porada: Wybór");
  EXPECT_EQ(linie, (std::vector<std::string>{"Wybierz element", "na rysunku"}));
  EXPECT_EQ(sufler_.FlagiPorad, (std::vector<std::uint8_t>{0, 1, 1})) << "closed with Zamknij";
  // The last line of the file is a keyword with an empty description.
  EXPECT_EQ(Pokaz(2, "Ostatnie", false, &linie), "Porada: Ostatnie");
  EXPECT_TRUE(linie.empty());
  EXPECT_EQ(sufler_.FlagiPorad[2], 0);
}

TEST_F(SuflerTest, SuflerPokazujeHasloRazWCzasiePracy) {
  EXPECT_EQ(Pokaz(1, "Mapy"), "Sufler: Mapy");
  EXPECT_EQ(Pokaz(1, "Mapy"), "") << "its flag is cleared";
  EXPECT_TRUE(sufler_.PokazSuflera);
  // "Nie pokazuj" switches the automatic prompter off as a whole.
  EXPECT_EQ(Pokaz(1, "Wybór", true), "Sufler: Wybór");
  EXPECT_FALSE(sufler_.PokazSuflera);
}

TEST_F(SuflerTest, HasloZDolaremNieZmieniaFlag) {
  std::vector<std::string> linie;
  EXPECT_EQ(Pokaz(0, "Szukaj", false, &linie), "Porada: Szukaj");
  EXPECT_EQ(linie, (std::vector<std::string>{"Opis wyszukiwania"}));
  EXPECT_EQ(sufler_.FlagiPorad, (std::vector<std::uint8_t>{1, 1, 1}));
  EXPECT_EQ(Pokaz(0, "Mapy"), "") << "a \"#\" keyword is not one of the search window";
}

TEST_F(SuflerTest, BrakOpisu) {
  EXPECT_EQ(Pokaz(2, "Nieznane"), "UWAGA|Nie ma opisu hasła:|Nieznane");
  EXPECT_EQ(Pokaz(1, "Nieznane"), "");
  EXPECT_EQ(Pokaz(0, "Nieznane"), "");
}

TEST_F(SuflerTest, WysokoscOknaOd6Do20Linii) {
  // The headless font is 13 pixels a line: the panel is 13 n + 3 high with
  // n the count of lines held between 6 and 20.
  struct P {
    int linie, panel;
  };
  for (P c : {P{3, 13 * 6 + 3}, P{10, 13 * 10 + 3}, P{40, 13 * 20 + 3}}) {
    TFormHelp f(sufler_);
    f.Wypelnij(std::vector<std::string>(static_cast<std::size_t>(c.linie), "linia"));
    EXPECT_EQ(f.Panel1.Height(), c.panel) << c.linie;
    EXPECT_EQ(f.ListBoxHelp.Items().Count(), c.linie);
    // list width = widest line + 30; window = list + panel + 26, the
    // panel at least 90 wide and holding "Nie" and "pokazuj" side by side
    // with "Drukuj" over them.
    EXPECT_EQ(f.ListBoxHelp.Width(), 5 * 6 + 30);
    EXPECT_GE(f.Panel1.Width(), 90);
    EXPECT_EQ(f.ClientWidth(), 5 * 6 + 30 + f.Panel1.Width() + 26);
    EXPECT_EQ(f.Label1.Left(), f.CheckBoxNie.Left() + f.CheckBoxNie.Width());
    EXPECT_LE(f.Label1.Left() + f.Label1.Width(), f.Panel1.Width() - 8);
    EXPECT_GE(f.CheckBoxNie.Top(), f.SpeedButtonDruk.Top() + f.SpeedButtonDruk.Height());
  }
}

// The prompter closed by its close box is not shown again: a dialog that
// shows its prompter whenever it is activated, and is activated again when
// the prompter closes, would otherwise open it without end.
TEST_F(SuflerTest, SuflerZamknietyKrzyzykiemNiePokazujeSieZnowu) {
  int pokazane = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    ++pokazane;
    f.SetModalResult(ui::mrCancel);
  };
  PokazOpisHasla(sufler_, 1, "Mapy");
  PokazOpisHasla(sufler_, 1, "Mapy");
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(pokazane, 1);
  EXPECT_TRUE(sufler_.PokazSuflera) << "the close box is not \"Zamknij\"";
}

// The editor's rules: "Nie" switches the prompter off at its first click
// (every keyword, the program told); with no nodes in the model the start
// hint offers "Nie pokazuj" and hands its state to the program.
TEST_F(SuflerTest, RegulyEdytoraNieIModelBezWezlow) {
  int wylaczony = 0;
  std::vector<std::pair<std::string, bool>> poZamknieciu;
  bool bezWezlow = true;
  sufler_.SuflerWylaczony = [&] { ++wylaczony; };
  sufler_.ModelBezWezlow = [&] { return bezWezlow; };
  sufler_.PoZamknieciuBezWezlow = [&](const std::string& h, bool nie) { poZamknieciu.emplace_back(h, nie); };
  EXPECT_EQ(Pokaz(0, "Szukaj", true), "Porada: Szukaj");
  EXPECT_EQ(poZamknieciu, (std::vector<std::pair<std::string, bool>>{{"Szukaj", true}}));
  EXPECT_EQ(wylaczony, 1);
  EXPECT_EQ(sufler_.FlagiPorad, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_FALSE(sufler_.PokazSuflera);
  bezWezlow = false;
  EXPECT_EQ(Pokaz(1, "Wybór"), "") << "every keyword is off";
  EXPECT_EQ(Pokaz(0, "Szukaj"), "Porada: Szukaj");
  EXPECT_EQ(poZamknieciu.size(), 1u) << "the model has nodes now";
}

}  // namespace
