// "Wyniki" clicked in the editor's real window under a window manager when
// the results program cannot start: the reason is said, the editor stays
// open and its window goes on answering the mouse. Once the program starts,
// the same click ends the editor.
#include <fstream>
#include <functional>
#include <string>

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

}  // namespace
}  // namespace qd6::edytor::test
