// "Obliczenia" of "Wkłady Jordahl" while the outside punching-reinforcement
// program runs: on an X server of the test's own (Xvfb) under a window
// manager (openbox), another client's window titled as the program's
// window of an unnamed project. The designed plate of the road tests with
// the punching dialog on the test load in the stirrup class, a .jmp file
// in the task's folder (the button offers its menu), the program a file of
// the setting "Program" of "JORDAHL".
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "platform/okna.h"
#include "platform/procesy.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/przebicie/wklady_jordahl.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

class WkladyJordahlX11 : public PlytaZelbetowaWOknie {
 protected:
  void SetUp() override {
    PlytaZelbetowaWOknie::SetUp();
    const std::string& blad = ui::testy::SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
  }
  // Every file of the task's folder with its bytes.
  std::map<std::string, std::string> Pliki() const {
    std::map<std::string, std::string> p;
    for (const auto& e : fs::directory_iterator(folder_)) {
      if (!e.is_regular_file()) continue;
      std::ifstream f(e.path(), std::ios::binary);
      p[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return p;
  }
};

// With the program's window open "Obliczenia" says "Klawiszami Alt-Tab" /
// "wywołaj program JDA" and starts nothing, every file of the task as it
// was; once that window is closed it starts the program.
TEST_F(WkladyJordahlX11, OtwartyProgramNieJestUruchamianyPonownie) {
  int wezel = 0;
  TFormWyniki& f = PrzebicieWSrodku(wezel);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << ::testing::PrintToString(komunikaty);
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  ASSERT_NO_FATAL_FAILURE(SilaTestowaDoStrzemion(d));
  const fs::path program = folder_ / "jda" / "Jda2.exe";
  fs::create_directories(program.parent_path());
  { std::ofstream(program) << "#!/bin/sh\n"; }
  fs::permissions(program, fs::perms::owner_all);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\JORDAHL", "Program", program.string()));
  { std::ofstream(folder_ / "Slup.jmp") << "[Projektdaten]\r\n"; }
  ASSERT_TRUE(d.ButtonJordahl.Visible());
  std::vector<platform::ProcessStart> starty;
  platform::Shell::setHook([&](const platform::ProcessStart& s, std::string&) {
    starty.push_back(s);
    return true;
  });

  const std::string tytul = wyniki::kOknoJordahl;
  ui::testy::OknoInnegoKlienta okno(tytul);
  ASSERT_TRUE(okno.Jest());
  ASSERT_TRUE(ui::testy::Czekaj([&] { return platform::FindWindowByTitle(tytul); })) << "the window manager lists it";

  const auto przed = Pliki();
  komunikaty.clear();
  d.ButtonJordahl.Click();
  d.ObliczeniaJor.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Klawiszami Alt-Tab"});
  EXPECT_TRUE(starty.empty()) << "nothing started";
  EXPECT_EQ(Pliki(), przed) << "the task's files as they were";

  okno.Zamknij();
  ASSERT_TRUE(ui::testy::Czekaj([&] { return !platform::FindWindowByTitle(tytul); }));
  komunikaty.clear();
  d.ObliczeniaJor.Click();
  platform::Shell::setHook(nullptr);
  EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty);
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_EQ(starty[0].resolvedPath, program.string());
}

}  // namespace
}  // namespace qd6::droga
