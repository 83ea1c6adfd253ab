// "Wyniki" clicked in the editor's real window under a window manager when
// the results program cannot start: the reason is said, the editor stays
// open and its window goes on answering the mouse. Once the program starts,
// the same click ends the editor.
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, WynikiKtorychNieMoznaUruchomicZostawiajaEdytorOtwarty) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::ofstream(Plik("PRS")) << "x";
  TNaglowekZadania h = NaglowekZPliku();
  h.ModelZmieniony = 0;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  // The suite's programs looked for in a folder without them, by the real
  // process start.
  platform::Shell::setHook(nullptr);
  const fs::path bezProgramow = folder_ / "programy";
  fs::create_directories(bezProgramow);
  StanEdytora().Obliczenia.FolderProgramu = bezProgramow.string();
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ASSERT_TRUE(f.SpeedButtonWyniki.Visible());
  auto kliknij = [&](ui::Control& c) {
    const ui::TPoint p = Srodek(c);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      // The mouse comes from elsewhere, as a user's does.
      u.Przesun(okno, p.X + 40, p.Y + 40);
      u.Kliknij(okno, p.X, p.Y);
    });
    EXPECT_TRUE(s.Zakoncz());
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
  };
  auto nieMaProgramu = [&] {
    for (const auto& k : komunikaty_)
      if (k.Linia1.rfind("Nie ma programu: " + bezProgramow.string(), 0) == 0 &&
          k.Linia1.find("Varnel6") != std::string::npos && k.Linia2 == "Varnel6")
        return true;
    return false;
  };

  kliknij(f.SpeedButtonWyniki);
  ASSERT_TRUE(Czekaj(nieMaProgramu, 5000)) << "no word of the program that did not start";
  Czekaj([] { return false; }, 500);
  EXPECT_TRUE(f.IsShown()) << "the editor ended although the results program did not start";
  EXPECT_FALSE(BylKomunikat("Zamknąć moduł DANE?"));
  EXPECT_TRUE(ui::App().ModalForms().empty());

  // The window still answers the mouse: with the program there (its start
  // recorded), the same click ends the editor.
  platform::Shell::setHook([this](const platform::ProcessStart& s, std::string&) {
    starty_.push_back(s);
    return true;
  });
  kliknij(f.SpeedButtonWyniki);
  EXPECT_TRUE(Czekaj([&] { return !f.IsShown(); }, 5000)) << "the editor stayed open after the results program started";
  ASSERT_EQ(starty_.size(), 1u);
  EXPECT_NE(starty_[0].program.find("Varnel6"), std::string::npos);
  f.SetVisible(false);
}

// Both result sets there: "Wyniki" pops its menu up where the mouse is and
// the editor stays open. The items are chosen with real keys: "Statyka"
// starts the results program on the static set; "Usuń wyniki dynamiki"
// asks first and deletes only the dynamic set, and only on "Tak".
TEST_F(OknoX11, MenuWynikowObuZestawow) {
  struct Przypadek {
    int wdol;                // Down presses to reach the item
    std::deque<bool> odpowiedz;
    bool pytanie, zostajePRD;
    std::string parametr;    // the results program's parameter; empty: not started
  };
  const Przypadek przypadki[] = {
      {1, {}, false, true, "Test.PRS"},
      {2, {}, false, true, "Test.PRD"},
      {3, {false}, true, true, ""},
      {3, {true}, true, false, ""},
  };
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TNaglowekZadania h = NaglowekZPliku();
  h.ModelZmieniony = 0;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  // The results button is offered for a task with its static results.
  std::ofstream(Plik("PRS")) << "s";
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ASSERT_TRUE(f.SpeedButtonWyniki.Visible());
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wdol);
    std::ofstream(Plik("PRS")) << "s";
    std::ofstream(Plik("PRD")) << "d";
    starty_.clear();
    komunikaty_.clear();
    odpowiedzi_ = p.odpowiedz;
    const ui::TPoint w = Srodek(f.SpeedButtonWyniki);
    const MenuNaEkranie menu;
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Przesun(okno, w.X + 40, w.Y + 40);
      u.Kliknij(okno, w.X, w.Y);
      if (!menu.Czekaj(1)) return;
      for (int i = 0; i < p.wdol; ++i) u.Klawisz("Down");
      u.IZaczekaj(0, 1, [&] { u.Klawisz("Return"); });
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    Czekaj([] { return false; }, 300);
    EXPECT_TRUE(f.IsShown()) << "the editor ended although both result sets exist";
    EXPECT_EQ(BylKomunikat("Usunąć wyniki obliczeń dynamicznych?"), p.pytanie);
    EXPECT_TRUE(Istnieje("PRS"));
    EXPECT_EQ(Istnieje("PRD"), p.zostajePRD);
    if (p.parametr.empty()) {
      EXPECT_TRUE(starty_.empty());
    } else {
      ASSERT_EQ(starty_.size(), 1u);
      EXPECT_NE(starty_[0].program.find("Varnel6"), std::string::npos);
      EXPECT_EQ(starty_[0].arguments, std::vector<std::string>{p.parametr});
    }
  }
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
