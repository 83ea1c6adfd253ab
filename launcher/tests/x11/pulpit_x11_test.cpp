// The suite on a desktop, in real windows under a window manager: each
// program's windows carry the class its desktop entry names (xprop's
// WM_CLASS against StartupWMClass), a second start of the launcher brings
// the running one's window to the front, the launcher lists a task made
// while it waited behind another window, and the editor's window closed by
// its close box leaves no undo steps beside the task.
#include <signal.h>
#include <sys/wait.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "common/rejestr.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "launcher/vyr.h"
#include "platform/tests/uruchom_program.h"
#include "testy_wsparcie/folder_testu.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::vyr {
namespace {

namespace fs = std::filesystem;
using namespace ui::testy;

// The value of a key of a desktop entry of pulpit/.
std::string WartoscWpisu(const std::string& wpis, const std::string& klucz) {
  std::ifstream f(fs::path(QD6_SOURCE_DIR) / "pulpit" / wpis);
  for (std::string l; std::getline(f, l);)
    if (l.rfind(klucz + "=", 0) == 0) return l.substr(klucz.size() + 1);
  return {};
}

class PulpitX11 : public TestOkienX11 {
 protected:
  void SetUp() override {
    TestOkienX11::SetUp();
    folder_ = qd6::test::NowyFolderTestu("pulpit_x11", "_");
    ::setenv("QD6_REGISTRY", (folder_ / "rejestr.ini").c_str(), 1);
    ::setenv("QD6_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
    // The start hints closed once with "Nie pokazuj", and no prompter: the
    // programs open their main windows alone.
    for (const char* n : {"Rama2D", "Krata2D", "Belka"})
      EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\BEAM", n, true));
    EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\BEAM", "Sufler", false));
  }
  void TearDown() override {
    for (const auto& p : programy_) {
      ::kill(p.Pid, SIGKILL);
      ::waitpid(p.Pid, nullptr, 0);
    }
    TestOkienX11::TearDown();
  }
  // A program of the build on the test's X server, its real windows.
  testy::UruchomionyProgram Start(const std::string& program, const std::vector<std::string>& argumenty,
                                  const fs::path& folder) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("QD6_SCRIPT", 0) != 0 && v.rfind("QD6_UI=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
        env.push_back(v);
    }
    env.push_back("QD6_UI=qt");
    env.push_back("QT_QPA_PLATFORM=xcb");
    const auto u = testy::StartProcesu(std::string(QD6_BIN_DIR) + "/" + program, argumenty, folder.string(), env,
                                       (folder_ / (program + ".stderr")).string());
    programy_.push_back(u);
    return u;
  }
  // The first visible window of the process, waiting for it (the window
  // manager's _NET_WM_PID).
  static unsigned long OknoProcesu(pid_t pid, int limitMs = 20000) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < koniec) {
      const auto w = UruchomProgram({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)});
      if (w.kod == 0 && std::strtoul(w.wyjscie.c_str(), nullptr, 10) != 0)
        return std::strtoul(w.wyjscie.c_str(), nullptr, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
  }
  static bool Zakonczony(pid_t pid, int& kod, int limitMs = 20000) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < koniec) {
      int stan = 0;
      if (::waitpid(pid, &stan, WNOHANG) == pid) {
        kod = WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
        return true;
      }
      ui::App().ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void Zakonczony(const testy::UruchomionyProgram& u) {
    std::erase_if(programy_, [&u](const testy::UruchomionyProgram& p) { return p.Pid == u.Pid; });
  }
  fs::path folder_;
  std::vector<testy::UruchomionyProgram> programy_;
};

// xprop's WM_CLASS of every program's window: instance and class are the
// program's name, and the desktop entry names that class.
TEST_F(PulpitX11, EveryProgramHasTheWindowClassOfItsDesktopEntry) {
  ASSERT_TRUE(edytor::przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  struct Program {
    const char* nazwa;
    const char* wpis;
    std::vector<std::string> argumenty;
  };
  const Program programy[] = {{"Vyr6", "qd6-vyr6.desktop", {}},
                              {"Tobrin6", "qd6-tobrin6.desktop", {(folder_ / "Test").string()}},
                              {"Kalder6", "qd6-kalder6.desktop", {(folder_ / "Test").string()}},
                              {"Varnel6", "qd6-varnel6.desktop", {(folder_ / "Test.PRS").string()}},
                              {"Sekvio6", "qd6-sekvio6.desktop", {}}};
  for (const Program& p : programy) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(WartoscWpisu(p.wpis, "StartupWMClass"), p.nazwa);
    const auto u = Start(p.nazwa, p.argumenty, folder_);
    const unsigned long okno = OknoProcesu(u.Pid);
    ASSERT_NE(okno, 0u) << "no window of " << p.nazwa;
    const auto x = UruchomProgram({"xprop", "-id", std::to_string(okno), "WM_CLASS"});
    EXPECT_EQ(x.wyjscie, std::string("WM_CLASS(STRING) = \"") + p.nazwa + "\", \"" + p.nazwa + "\"\n");
    ::kill(u.Pid, SIGKILL);
    ::waitpid(u.Pid, nullptr, 0);
    Zakonczony(u);
  }
}

// The launcher minimised behind the test's own window; started a second
// time, the new one ends at once and the running launcher's window comes
// back and becomes the active one.
TEST_F(PulpitX11, ASecondLauncherBringsTheFirstToTheFront) {
  const auto pierwszy = Start("Vyr6", {}, folder_);
  const unsigned long okno = OknoProcesu(pierwszy.Pid);
  ASSERT_NE(okno, 0u);
  ui::Form inne("TFormInne");
  inne.SetCaption("Inne okno");
  inne.SetBounds(100, 100, 300, 200);
  inne.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(inne) != 0; }));
  Uzytkownik u;
  u.Aktywuj(OknoX(inne));
  ASSERT_EQ(UruchomProgram({"xdotool", "windowminimize", "--sync", std::to_string(okno)}).kod, 0);
  ASSERT_TRUE(u.Ok()) << u.Bledy();
  const auto drugi = Start("Vyr6", {}, folder_);
  int kod = -1;
  ASSERT_TRUE(Zakonczony(drugi.Pid, kod));
  Zakonczony(drugi);
  EXPECT_EQ(kod, 0);
  EXPECT_TRUE(Czekaj(
      [&] {
        const auto a = UruchomProgram({"xdotool", "getactivewindow"});
        return a.kod == 0 && std::strtoul(a.wyjscie.c_str(), nullptr, 10) == okno;
      },
      10000))
      << "the first launcher's window is not the active one";
  const auto stan = UruchomProgram({"xwininfo", "-id", std::to_string(okno)});
  EXPECT_NE(stan.wyjscie.find("Map State: IsViewable"), std::string::npos) << stan.wyjscie;
  inne.Hide();
}

// "Nowe" in the launcher's real window: a name typed, Enter; the editor
// (a stand-in that makes the task's general record, as the editor does on
// its first save) opens its window over the launcher and the user comes
// back to the launcher: the new task is listed and chosen.
TEST_F(PulpitX11, ANewTaskIsListedWhenTheLauncherIsActiveAgain) {
  const fs::path praca = folder_ / "praca", bin = folder_ / "bin";
  fs::create_directories(praca);
  fs::create_directories(bin);
  ASSERT_TRUE(edytor::przyklad::ZapiszRamePortalowa(folder_.string(), "Wzor"));
  std::ofstream(bin / "Tobrin6") << "#!/bin/sh\ncp '" << (folder_ / "Wzor.OGL").string() << "' \"$1.OGL\"\n";
  fs::permissions(bin / "Tobrin6", fs::perms::owner_all);
  const std::string beam = std::string(KluczBazowy) + "\\BEAM";
  ASSERT_TRUE(ZapiszTekstRejestru(beam, "Roboczy", praca.string()));
  ASSERT_TRUE(ZapiszTekstRejestru(beam, "Miejsce", bin.string()));
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Rodzina", "BEAM"));
  TFormVyr f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_TRUE(f.Stan.Zadania.empty());
  ui::Form inne("TFormInne");
  inne.SetCaption("Edytor");
  inne.SetBounds(200, 200, 300, 200);
  const ui::TPoint nowe = Srodek(f.ButtonNowe);
  Sesja s([&](Uzytkownik& u) {
    const unsigned long vyr = u.Okno("Vyr - zadania");
    u.Aktywuj(vyr);
    u.Kliknij(vyr, nowe.X, nowe.Y);
    const unsigned long dialog = u.Okno("Nowe zadanie");
    u.Aktywuj(dialog);
    for (const char* k : {"n", "o", "w", "e"}) u.Klawisz(k);
    u.Klawisz("Return");
    u.Zamkniete("Nowe zadanie");
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  // The editor's window takes the desktop; its task file is there.
  for (int i = 0; i < 250 && !fs::exists(praca / "nowe.OGL"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(fs::exists(praca / "nowe.OGL"));
  inne.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(inne) != 0; }));
  Sesja powrot([&](Uzytkownik& u) {
    u.Aktywuj(u.Okno("Edytor"));
    u.Aktywuj(u.Okno("Vyr - zadania"));
  });
  ASSERT_TRUE(powrot.Zakoncz());
  ASSERT_TRUE(powrot.U().Ok()) << powrot.U().Bledy();
  EXPECT_TRUE(Czekaj([&] { return f.ListBoxZadania.Items().Count() == 1; }, 5000));
  EXPECT_EQ(f.WybraneZadanie(), "nowe");
  inne.Hide();
  f.Hide();
}

// The launcher as its own program and the editor a stand-in that saves the
// new task only once the user has gone on to another program's window
// (the test's own, "Edytor") and worked there a while (a second: the
// window system tells a program it is no longer the active one only once
// the focus has stayed away a moment): when the user comes back to the
// launcher's window, the new task is listed and chosen there, and "Dane"
// opens it in the editor.
TEST_F(PulpitX11, ANewTaskIsListedWhenTheUserComesBackFromAnotherProgram) {
  const fs::path praca = folder_ / "praca", bin = folder_ / "bin";
  fs::create_directories(praca);
  fs::create_directories(bin);
  ASSERT_TRUE(edytor::przyklad::ZapiszRamePortalowa(folder_.string(), "Wzor"));
  const fs::path wEdytorze = folder_ / "w_edytorze", otwarte = folder_ / "otwarte.txt";
  std::ofstream(bin / "Tobrin6") << "#!/bin/sh\n"
                                 << "if [ \"$2\" = Stare ]; then echo \"$1 $2\" > '" << otwarte.string() << "'; exit 0; fi\n"
                                 << "while [ ! -e '" << wEdytorze.string() << "' ]; do sleep 0.05; done\n"
                                 << "sleep 1\n"
                                 << "cp '" << (folder_ / "Wzor.OGL").string() << "' \"$1.OGL\"\n";
  fs::permissions(bin / "Tobrin6", fs::perms::owner_all);
  const std::string beam = std::string(KluczBazowy) + "\\BEAM";
  ASSERT_TRUE(ZapiszTekstRejestru(beam, "Roboczy", praca.string()));
  ASSERT_TRUE(ZapiszTekstRejestru(beam, "Miejsce", bin.string()));
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Rodzina", "BEAM"));
  ui::TPoint nowe, dane;
  {
    TFormVyr wzor;
    nowe = Srodek(wzor.ButtonNowe), dane = Srodek(wzor.ButtonDane);
  }
  const auto v = Start("Vyr6", {}, folder_);
  const unsigned long vyr = OknoProcesu(v.Pid);
  ASSERT_NE(vyr, 0u);
  {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(vyr);
      u.Kliknij(vyr, nowe.X, nowe.Y);
      const unsigned long d = u.Okno("Nowe zadanie");
      if (d == 0) return;
      u.Aktywuj(d);
      for (const char* k : {"n", "o", "w", "e"}) u.Klawisz(k);
      u.Klawisz("Return");
      u.Zamkniete("Nowe zadanie");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  // The editor's window takes the desktop; the editor then saves the task.
  ui::Form inne("TFormInne");
  inne.SetCaption("Edytor");
  inne.SetBounds(200, 200, 300, 200);
  inne.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(inne) != 0; }));
  {
    Sesja s([&](Uzytkownik& u) { u.Aktywuj(u.Okno("Edytor")); });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(Czekaj([&] { return OknoAktywne(inne); }, 10000));
  std::ofstream(wEdytorze) << "\n";
  ASSERT_TRUE(Czekaj([&] { return fs::exists(praca / "nowe.OGL"); }, 10000));
  // Back in the launcher: "Dane" opens the task it lists and has chosen.
  {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(vyr);
      u.Kliknij(vyr, dane.X, dane.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  std::string wiersz;
  EXPECT_TRUE(Czekaj(
      [&] {
        std::ifstream f(otwarte);
        return std::getline(f, wiersz) && !wiersz.empty();
      },
      10000))
      << "\"Dane\" opened no task: the launcher's list is empty";
  EXPECT_EQ(wiersz, (praca / "nowe").string() + " Stare");
  inne.Hide();
}

// The editor's window closed by its close box (the window manager's Alt+F4)
// ends the program, and its undo steps go with it.
TEST_F(PulpitX11, TheEditorClosedByItsCloseBoxLeavesNoUndoSteps) {
  ASSERT_TRUE(edytor::przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  const auto u = Start("Tobrin6", {(folder_ / "Test").string()}, folder_);
  const unsigned long okno = OknoProcesu(u.Pid);
  ASSERT_NE(okno, 0u);
  ASSERT_TRUE(Czekaj([&] { return fs::exists(folder_ / "$W$.000"); }, 10000)) << "the first step is stored at the start";
  Uzytkownik uz;
  uz.Aktywuj(okno);
  uz.Klawisz("alt+F4");
  ASSERT_TRUE(uz.Ok()) << uz.Bledy();
  int kod = -1;
  ASSERT_TRUE(Zakonczony(u.Pid, kod));
  Zakonczony(u);
  EXPECT_EQ(kod, 0);
  for (const auto& e : fs::directory_iterator(folder_))
    EXPECT_NE(e.path().filename().string().front(), '$') << e.path();
}

}  // namespace
}  // namespace qd6::vyr
