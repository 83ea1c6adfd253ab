// Closing the real editor with the archive: Tobrin6 run headless, a packer
// of the settings (a shell script standing in for the outside packer) that
// writes its archive after a while, or GNU tar itself. Two editors
// archiving two tasks of one folder at once, an editor killed while it
// waits for the packer, and an archive extension that names a task file: no
// task loses its note or any other file. A task named like an option is
// packed, and a packer that ends without its archive is told of at once. A
// picture and note that an archiving left aside under the names "$$$.BMP"
// and "$$$.NOT" go back to their task at the next start.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class ArchiwizacjaProgramu : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // The packer: notes its start, waits `czekaj` seconds (from the file
    // pakuj.czas, 3 by default), then writes the list of the files it was
    // handed as the archive (its first argument), whole at once.
    const fs::path pakuj = folder_ / "pakuj.sh";
    // (Its output goes nowhere: a packer left waiting must not hold the
    // test's output open.)
    std::ofstream(pakuj) << "#!/bin/sh\n"
                            "exec > /dev/null 2>&1 < /dev/null\n"
                            "echo $$ > \"pakuj_$1.pid\"\n"
                            "czas=3; [ -f pakuj.czas ] && czas=$(cat pakuj.czas)\n"
                            "i=0; while [ \"$i\" -lt \"$czas\" ]; do sleep 1; i=$((i + 1)); done\n"
                            "a=\"$1\"; shift\n"
                            "for f in \"$@\"; do echo \"$f\"; done > \"$a.tmp\" && mv \"$a.tmp\" \"$a\"\n";
    fs::permissions(pakuj, fs::perms::owner_all);
    const std::string v = std::string(KluczBazowy) + "\\VURODA";
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Archiw", true));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", pakuj.string()));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ParamPak", ""));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".ARC"));
  }
  void TearDown() override {
    // A packer still waiting is ended by its own number.
    for (const auto& e : fs::directory_iterator(folder_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("pakuj_", 0) != 0 || n.size() < 4 || n.compare(n.size() - 4, 4, ".pid") != 0) continue;
      std::ifstream f(e.path());
      int pid = 0;
      if (f >> pid && pid > 0) ::kill(pid, SIGKILL);
    }
    TestOkna::TearDown();
  }
  // A task with its note (and a picture: the sketch the editor saved).
  void ZadanieZNotka(const std::string& nazwa, const std::string& notka) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), nazwa));
    if (!notka.empty()) std::ofstream(folder_ / (nazwa + ".NOT"), std::ios::binary) << notka;
    std::ofstream(folder_ / (nazwa + ".BMP"), std::ios::binary) << "BM obraz " << nazwa;
  }
  testy::UruchomionyProgram Start(const std::string& zadanie, const std::string& skrypt) {
    return testy::StartProgramu(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / zadanie).string()},
                                folder_.string(), "program Tobrin6\n" + skrypt, {}, -1, zadanie + ".skrypt");
  }
  std::string Tresc(const std::string& plik) const {
    std::ifstream f(folder_ / plik, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // GNU tar as the packer of the settings, with `parametry`, archives ".tar".
  void PakowanieTarem(const std::string& parametry) {
    const std::string v = std::string(KluczBazowy) + "\\VURODA";
    ASSERT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", "tar"));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ParamPak", parametry));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".tar"));
  }
  bool Jest(const std::string& plik) const { return fs::exists(folder_ / plik); }
  static constexpr const char* kZamknijZArchiwum =
      "click TFormDane.ButtonZamknij\nanswer \"Archiwizować zadanie?\" Tak\n";
};

// Two editors close two tasks of one folder with the archive at once: each
// archive is made, holds its task's files but neither note nor picture,
// and both notes are there afterwards, each its own. (The editor kept the
// note aside under the one name "$$$.NOT", which each archiving deleted
// first: one note was lost, the other landed in the wrong task.)
TEST_F(ArchiwizacjaProgramu, TwoEditorsArchivingInOneFolderKeepBothNotes) {
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("A", "notka zadania A\r\n"));
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("B", "notka zadania B\r\n"));
  const testy::UruchomionyProgram a = Start("A", kZamknijZArchiwum);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const testy::UruchomionyProgram b = Start("B", kZamknijZArchiwum);
  const testy::WynikProgramu wa = testy::CzekajNaProgram(a), wb = testy::CzekajNaProgram(b);
  ASSERT_EQ(wa.Kod, 0) << wa.Bledy;
  ASSERT_EQ(wb.Kod, 0) << wb.Bledy;
  EXPECT_EQ(Tresc("A.NOT"), "notka zadania A\r\n");
  EXPECT_EQ(Tresc("B.NOT"), "notka zadania B\r\n");
  for (const char* z : {"A", "B"}) {
    SCOPED_TRACE(z);
    const std::string spis = Tresc(std::string(z) + ".ARC");
    EXPECT_NE(spis.find(std::string(z) + ".OGL\n"), std::string::npos) << spis;
    EXPECT_EQ(spis.find(".NOT"), std::string::npos) << spis;
    EXPECT_EQ(spis.find(".BMP"), std::string::npos) << spis;
    EXPECT_EQ(spis.find(std::string(z == std::string("A") ? "B" : "A") + "."), std::string::npos) << spis;
  }
  EXPECT_FALSE(Jest("$$$.NOT"));
  EXPECT_FALSE(Jest("$$$.BMP"));
}

// An editor killed while it waits for the packer leaves its task's note and
// picture under their own names, and the next archiving of another task of
// the folder takes nothing of them.
TEST_F(ArchiwizacjaProgramu, AnEditorKilledWhileItWaitsLeavesTheNote) {
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("A", "notka zadania A\r\n"));
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("B", "notka zadania B\r\n"));
  std::ofstream(folder_ / "pakuj.czas") << "60";
  const testy::UruchomionyProgram a = Start("A", kZamknijZArchiwum);
  for (int i = 0; i < 600 && !Jest("pakuj_A.ARC.pid"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(Jest("pakuj_A.ARC.pid")) << "the packer was not started";
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(a.Pid, SIGKILL);
  EXPECT_EQ(testy::CzekajNaProgram(a).Kod, -2);
  EXPECT_EQ(Tresc("A.NOT"), "notka zadania A\r\n");
  EXPECT_EQ(Tresc("A.BMP"), "BM obraz A");

  std::ofstream(folder_ / "pakuj.czas") << "0";
  const testy::WynikProgramu wb = testy::CzekajNaProgram(Start("B", kZamknijZArchiwum));
  ASSERT_EQ(wb.Kod, 0) << wb.Bledy;
  EXPECT_TRUE(Jest("B.ARC"));
  EXPECT_EQ(Tresc("A.NOT"), "notka zadania A\r\n");
  EXPECT_EQ(Tresc("B.NOT"), "notka zadania B\r\n");
}

// The picture and note an archiving left aside ("$$$.BMP", "$$$.NOT") go
// back to the one task of the folder that lacks them, whichever task the
// editor opens next; where two tasks lack a note, whose it is cannot be
// told and it stays where it is, never deleted.
TEST_F(ArchiwizacjaProgramu, ALeftoverNoteGoesBackToItsTaskAtTheNextStart) {
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Archiw", false));
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("A", ""));
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("B", "notka zadania B\r\n"));
  fs::rename(folder_ / "A.BMP", folder_ / "$$$.BMP");
  std::ofstream(folder_ / "$$$.NOT", std::ios::binary) << "notka zadania A\r\n";
  testy::WynikProgramu w = testy::CzekajNaProgram(Start("B", "click TFormDane.ButtonZamknij\n"));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(Tresc("A.NOT"), "notka zadania A\r\n");
  EXPECT_EQ(Tresc("A.BMP"), "BM obraz A");
  EXPECT_FALSE(Jest("$$$.NOT"));
  EXPECT_FALSE(Jest("$$$.BMP"));
  EXPECT_EQ(Tresc("B.NOT"), "notka zadania B\r\n");

  // Two tasks without a note: the leftover stays.
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("C", ""));
  fs::remove(folder_ / "A.NOT");
  std::ofstream(folder_ / "$$$.NOT", std::ios::binary) << "czyja?";
  w = testy::CzekajNaProgram(Start("B", "click TFormDane.ButtonZamknij\n"));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(Tresc("$$$.NOT"), "czyja?");
  EXPECT_FALSE(Jest("A.NOT"));
  EXPECT_FALSE(Jest("C.NOT"));
}

// An archive extension that names a file of the task (".BEL", the bars):
// the archiving is refused with its message before anything is deleted or
// the packer started, and the editor stays open; closed then without the
// archive, the task keeps its bars.
TEST_F(ArchiwizacjaProgramu, AnArchiveExtensionOfATaskFileIsRefused) {
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("A", "notka\r\n"));
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "ExtPak", ".BEL"));
  const std::string bel = Tresc("A.BEL");
  ASSERT_FALSE(bel.empty());
  const testy::WynikProgramu w = testy::CzekajNaProgram(
      Start("A", std::string(kZamknijZArchiwum) +
                     "answer \"Rozszerzenie archiwum jest rozszerzeniem pliku zadania\" 1\n"
                     "click TFormDane.ButtonZamknij\nanswer \"Archiwizować zadanie?\" Nie\n"));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Niewykonane, "");
  EXPECT_EQ(Tresc("A.BEL"), bel);
  EXPECT_FALSE(Jest("pakuj_A.BEL.pid"));
  EXPECT_EQ(Tresc("A.NOT"), "notka\r\n");
}

// A task whose name begins with "-", packed by GNU tar ("-cf", ".tar"): the
// archive is made and holds the task's files. (The names reached tar as
// they stood and it read them as options: no archive was made, and the
// editor waited its two minutes.)
TEST_F(ArchiwizacjaProgramu, ATaskNamedLikeAnOptionIsPacked) {
  ASSERT_NO_FATAL_FAILURE(PakowanieTarem("-cf"));
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("-a", "notka\r\n"));
  const testy::WynikProgramu w = testy::CzekajNaProgram(Start("-a", kZamknijZArchiwum), 90);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Niewykonane, "");
  ASSERT_TRUE(Jest("-a.tar"));
  // What the archive holds, as tar itself lists it.
  const std::string spis = (folder_ / "spis.txt").string();
  ASSERT_EQ(std::system(("cd '" + folder_.string() + "' && tar -tf ./-a.tar > '" + spis + "'").c_str()), 0);
  const std::string lista = Tresc("spis.txt");
  for (const char* p : {"-a.OGL", "-a.WEZ", "-a.BEL"}) EXPECT_NE(lista.find(std::string(p) + "\n"), std::string::npos) << lista;
  EXPECT_EQ(lista.find(".NOT"), std::string::npos) << lista;
  EXPECT_EQ(Tresc("-a.NOT"), "notka\r\n");
}

// A packer that ends without an archive (tar refusing an option it does not
// know): "Nie powstało archiwum" comes as soon as it has ended, not after
// the two minutes of the wait, and the editor stays open; the task keeps
// its note.
TEST_F(ArchiwizacjaProgramu, APackerThatEndsWithoutAnArchiveIsToldAtOnce) {
  ASSERT_NO_FATAL_FAILURE(PakowanieTarem("--nie-ma-takiej-opcji -cf"));
  ASSERT_NO_FATAL_FAILURE(ZadanieZNotka("A", "notka\r\n"));
  // Half the wait: a run that waits it out is killed before the message.
  const testy::WynikProgramu w = testy::CzekajNaProgram(
      Start("A", std::string(kZamknijZArchiwum) + "answer \"Nie powstało archiwum\" OK\n"), 60);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Niewykonane, "");
  EXPECT_FALSE(Jest("A.tar"));
  EXPECT_EQ(Tresc("A.NOT"), "notka\r\n");
}

}  // namespace
}  // namespace qd6::edytor::test
