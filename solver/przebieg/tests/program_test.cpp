// Kalder6 run headless as a program, driven by an automation script: the
// start without a task, another run in the same folder, "Dane" and
// "Koniec", and tasks whose derived files do not fit their header.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/okna.h"
#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"
#include "solver/przebieg/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;
using test::UruchomKalder6;
namespace fs = std::filesystem;

// A simply supported beam of two bars whose files are all sound.
test::Model BelkaProgram() {
  test::Model m;
  m.typ = 3;
  const int mat = m.DodajMaterial(200000, 0.25, 25);
  const int prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 1});
  const int b = m.DodajWezel(3, 0, 0, {1, 1, 0, 0, 0, 1});
  const int c = m.DodajWezel(6, 0, 0, {1, 1, 0, 0, 0, 1});
  m.DodajPret(a, b, mat, prz);
  m.DodajPret(b, c, mat, prz);
  const int t = m.DodajTypSztywny();
  m.DodajPodpore(a, t, {1, 1, 0, 0, 0, 0});
  m.DodajPodpore(c, t, {0, 1, 0, 0, 0, 0});
  m.DodajSchemat().SilySkupione = 1;
  return m;
}

TEST(Program, BezNazwyZadaniaKonczySieCzysto) {
  FolderTestu folder;
  // Without a script the message and the question are written on stderr;
  // the question is answered "Nie" and the program ends with the script,
  // as a failed start: exit code 1.
  const test::WynikProgramu w = UruchomKalder6({}, "");
  EXPECT_EQ(w.kod, 1) << w.bledy;
  EXPECT_NE(w.bledy.find("Nie podano nazwy zadania"), std::string::npos) << w.bledy;
  EXPECT_NE(w.bledy.find("Przerwać obliczenia?"), std::string::npos) << w.bledy;

  // Answered from a script: a line the program does not reach, or a
  // message it does not show, ends it with code 3.
  const test::WynikProgramu s = UruchomKalder6({}, "program Kalder6\n"
                                                   "answer \"Nie podano nazwy zadania\" OK\n"
                                                   "answer \"Przerwać obliczenia?\" Tak\n");
  EXPECT_EQ(s.kod, 1) << s.bledy;
}

// Only "Koniec" is usable after the missing task name: "Licz" is hidden.
TEST(Program, BezNazwyZadaniaLiczJestUkryte) {
  FolderTestu folder;
  const test::WynikProgramu w = UruchomKalder6({}, "program Kalder6\n"
                                                   "answer \"Nie podano nazwy zadania\" OK\n"
                                                   "answer \"Przerwać obliczenia?\" Nie\n"
                                                   "click TFormSolver.ButtonLicz\n");
  EXPECT_EQ(w.kod, 3) << w.bledy;
  EXPECT_NE(w.bledy.find("ButtonLicz"), std::string::npos) << w.bledy;
}

// Another live run of the task holds the run lock: "Tak" ends the program
// and the other run's work files are not touched.
TEST(Program, InnyPrzebiegTegoZadaniaTakKonczyProgram) {
  FolderTestu folder;
  BelkaProgram().ZapiszPliki();
  test::InnyZywyPrzebieg inny("T");
  ASSERT_TRUE(inny.Zajety());
  fs::create_directories("T.$$$");
  { std::ofstream("T.$$$/MacBel.$$$") << "x"; }
  const test::WynikProgramu w =
      UruchomKalder6({"T"}, "program Kalder6\nanswer \"Czy trwają już inne obliczenia?\" Tak\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(folder.Istnieje("T.$$$/MacBel.$$$"));
  EXPECT_FALSE(folder.Istnieje("Varnel6.start"));
  EXPECT_FALSE(folder.Istnieje("Tobrin6.start"));
}

// "Nie" goes on, but the run needs the lock: "Licz" asks again while the
// other run lives and computes nothing, and "Koniec" leaves the other run's
// work files and temperature inputs alone.
TEST(Program, InnyPrzebiegNieNieLiczyINieUsuwaCudzychPlikow) {
  FolderTestu folder;
  BelkaProgram().ZapiszPliki();
  test::InnyZywyPrzebieg inny("T");
  ASSERT_TRUE(inny.Zajety());
  fs::create_directories("T.$$$");
  for (const char* n : {"T.$$$/MacPly.$$$", "T.$$$/SilWez.$$$", "T.TEB"}) std::ofstream(n) << "x";
  const test::WynikProgramu w = UruchomKalder6({"T"}, "program Kalder6\n"
                                                      "answer \"Czy trwają już inne obliczenia?\" Nie\n"
                                                      "click TFormSolver.ButtonLicz\n"
                                                      "answer \"Czy trwają już inne obliczenia?\" Nie\n"
                                                      "click TFormSolver.SpeedButtonKoniec\n"
                                                      "answer \"Przerwać obliczenia?\" Tak\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  for (const char* n : {"T.$$$/MacPly.$$$", "T.$$$/SilWez.$$$", "T.TEB"}) EXPECT_TRUE(folder.Istnieje(n)) << n;
  for (const char* r : {"T.PRS", "T.SWB", "T.SWR", "T.SUM"}) EXPECT_FALSE(folder.Istnieje(r)) << r;
}

// Work files whose run died (no live holder of the lock): no question, and
// they go with the temperature inputs when the program ends.
TEST(Program, PozostalosciZmarlegoPrzebieguBezPytania) {
  FolderTestu folder;
  BelkaProgram().ZapiszPliki();
  fs::create_directories("T.$$$");
  for (const char* n : {"T.$$$/MacPly.$$$", "T.$$$/SilWez.$$$", "T.TEB"}) std::ofstream(n) << "x";
  const test::WynikProgramu w = UruchomKalder6({"T"}, "program Kalder6\n"
                                                      "click TFormSolver.SpeedButtonKoniec\n"
                                                      "answer \"Przerwać obliczenia?\" Tak\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  EXPECT_FALSE(folder.Istnieje("T.TEB"));
}

// What a run killed in the middle of a whole-file write left beside the
// task's files (their name + ".~" + six characters) goes at the next start;
// a temporary file a living writer holds (another program at work on the
// task) and another task's stay.
TEST(Program, PorzuconePlikiTymczasoweZabitegoPrzebieguZnikajaPrzyStarcie) {
  FolderTestu folder;
  BelkaProgram().ZapiszPliki();
  for (const char* n : {"T.SWB.~Ab12Cd", "T.PRS.~x9y8z7", "T.OGL.~trzyma", "U.SWB.~Ab12Cd"}) {
    std::ofstream(n) << "x";
    ASSERT_TRUE(platform::SetFileDate(n, platform::FileDate("T.OGL") - 60));
  }
  const int fd = ::open("T.OGL.~trzyma", O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const test::WynikProgramu w = UruchomKalder6({"T"}, "program Kalder6\n"
                                                      "click TFormSolver.SpeedButtonKoniec\n"
                                                      "answer \"Przerwać obliczenia?\" Tak\n");
  ::close(fd);
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_FALSE(folder.Istnieje("T.SWB.~Ab12Cd"));
  EXPECT_FALSE(folder.Istnieje("T.PRS.~x9y8z7"));
  EXPECT_TRUE(folder.Istnieje("T.OGL.~trzyma"));
  EXPECT_TRUE(folder.Istnieje("U.SWB.~Ab12Cd"));
}

TEST(Program, DaneUsuwaPlikiTymczasoweIUruchamiaEdytor) {
  FolderTestu folder;
  BelkaProgram().ZapiszPliki();
  fs::create_directories("T.$$$");
  { std::ofstream("T.$$$/Sis.$$$") << "x"; }
  { std::ofstream("T.TEP") << "x"; }
  const test::WynikProgramu w = UruchomKalder6({"T"}, "program Kalder6\nclick TFormSolver.SpeedButtonDane\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  EXPECT_FALSE(folder.Istnieje("T.TEP"));
  ASSERT_TRUE(folder.CzekajNaStart("Tobrin6"));
  const auto start = folder.Start("Tobrin6");
  EXPECT_EQ(start[0], "T");
  EXPECT_EQ(fs::path(start[1]), folder.Sciezka());
}

// Derived files that are missing, short or do not fit the header: the
// message, the temp files deleted, no result file written.
TEST(Program, UszkodzonePlikiPochodne) {
  struct Przypadek {
    const char* opis;
    std::function<void(test::Model&, TNaglowekZadania&)> psuj;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"krotki WES", [](test::Model&, TNaglowekZadania& h) { h.LiczbaWezlowSolvera = 4; }, "Zadanie zniszczone"},
      {"brak NUR", [](test::Model&, TNaglowekZadania&) { fs::remove("T.NUR"); }, "Brak pliku: T.NUR"},
      {"krotki BES", [](test::Model&, TNaglowekZadania& h) { h.LiczbaPretowSolvera = 3; }, "Zadanie zniszczone"},
      {"krotki WAR", [](test::Model&, TNaglowekZadania& h) { h.LiczbaSchematow = 2; }, "Zadanie zniszczone"},
      {"rownanie poza liczba", [](test::Model&, TNaglowekZadania& h) { h.LiczbaRownan = 5; }, "Zadanie zniszczone"},
      {"uszkodzony BES",
       [](test::Model&, TNaglowekZadania&) { std::ofstream("T.BES", std::ios::app | std::ios::binary) << "xyz"; },
       "Zadanie zniszczone"},
      {"wezel preta poza tablica",
       [](test::Model& m, TNaglowekZadania&) {
         m.prety[1].Dane.Wezel2 = 7;
         m.Zapisz("BES", m.prety);
       },
       "Zadanie zniszczone"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderTestu folder;
    test::Model m = BelkaProgram();
    TNaglowekZadania h = m.Naglowek();
    m.ZapiszPliki(h);
    p.psuj(m, h);
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), h), StanPliku::Ok);
    const test::WynikProgramu w = UruchomKalder6(
        {"T"}, std::string("program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"") + p.komunikat + "\" OK\n");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_TRUE(folder.PlikiTymczasowe().empty());
    for (const char* r : {"T.PRS", "T.SWB", "T.SWR", "T.SUM"}) EXPECT_FALSE(folder.Istnieje(r)) << r;
    EXPECT_FALSE(folder.Istnieje("Varnel6.start"));
    // The task's own files are left as they were.
    EXPECT_EQ(test::CzytajNaglowek("T.OGL").ModelZmieniony, 1);
  }
}

// The editor's undo steps beside the task belong to no open editor once a
// run has ended, computed or refused: the run takes them away, and only
// them. While an editor is open (its window class registered) they are its
// undo and stay.
TEST(Program, KrokiCofaniaEdytoraZnikajaPoPrzebiegu) {
  const std::vector<std::string> kroki = {"$B$.000", "$JB$.000", "$JW$.000", "$S$.000", "$ST$.000", "$W$.000", "$W$.001"};
  struct Przypadek {
    const char* opis;
    bool zepsuty;  // a bar to a node the model does not have: "Zadanie zniszczone"
    bool edytor;
  };
  const Przypadek przypadki[] = {{"obliczone", false, false}, {"odrzucone", true, false}, {"z otwartym edytorem", false, true}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderTestu folder;
    test::Model m = BelkaProgram();
    m.ZapiszPliki();
    if (p.zepsuty) {
      m.prety[1].Dane.Wezel2 = 7;
      m.Zapisz("BES", m.prety);
    }
    for (const std::string& k : kroki) std::ofstream(k) << "x";
    std::ofstream("$X$.000") << "x";
    ::setenv("QD6_RUNTIME_DIR", (folder.Sciezka() / "run").c_str(), 1);
    if (p.edytor) {
      ASSERT_TRUE(platform::RegisterWindowClass("TFormDane"));
    }
    const test::WynikProgramu w =
        UruchomKalder6({"T"}, std::string("program Kalder6\nclick TFormSolver.ButtonLicz\n") +
                                  (p.zepsuty ? "answer \"Zadanie zniszczone\" OK\n" : ""));
    platform::UnregisterWindowClass("TFormDane");
    ::unsetenv("QD6_RUNTIME_DIR");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(folder.Istnieje("T.PRS"), !p.zepsuty);
    for (const std::string& k : kroki) EXPECT_EQ(folder.Istnieje(k), p.edytor) << k;
    EXPECT_TRUE(folder.Istnieje("$X$.000"));
  }
}

// A missing general record: the message, nothing to compute, and the
// program ends as a failed start (exit code 1).
TEST(Program, BrakPlikuOGL) {
  FolderTestu folder;
  const test::WynikProgramu w = UruchomKalder6({"T"}, "program Kalder6\n"
                                                      "answer \"Brak pliku: T.OGL\" OK\n"
                                                      "click TFormSolver.SpeedButtonKoniec\n"
                                                      "answer \"Przerwać obliczenia?\" Tak\n");
  EXPECT_EQ(w.kod, 1) << w.bledy;
  EXPECT_FALSE(folder.Istnieje("T.OGL"));
}

// With the Qt backend the window opens and stays until it is closed; while
// it is open other programs see the solver's window class.
TEST(Program, OknoZQt) {
  if (!QD6_OKNA_QT) GTEST_SKIP() << "built without the Qt backend (QD6_WITH_QT=OFF)";
  FolderTestu folder;
  BelkaProgram().ZapiszPliki();
  setenv("QD6_RUNTIME_DIR", (folder.Sciezka() / "run").c_str(), 1);
  const pid_t pid = test::StartKalder6({"T"}, "", "qt");
  bool widac = false;
  for (int i = 0; i < 200 && !widac; ++i) {
    widac = platform::FindWindow("TFormSolver");
    if (!widac) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  int stan = 0;
  const bool zyje = waitpid(pid, &stan, WNOHANG) == 0;
  kill(pid, SIGTERM);
  waitpid(pid, &stan, 0);
  unsetenv("QD6_RUNTIME_DIR");
  EXPECT_TRUE(widac) << test::CzytajTekst(folder.Sciezka() / "stderr.txt");
  EXPECT_TRUE(zyje) << test::CzytajTekst(folder.Sciezka() / "stderr.txt");
}

}  // namespace
}  // namespace qd6::kalder
