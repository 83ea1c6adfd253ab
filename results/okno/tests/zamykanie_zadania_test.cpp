// Closing the results window on the solved portal frame with the settings'
// copy and archive steps: which files of the task folder change, which
// appear and which stay byte for byte. The packer of the settings is a
// shell script standing in for the outside one: it writes the list of the
// files it was handed as its archive.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "platform/okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class ZamykanieZadania : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    std::ofstream(folder_ / "Rama.NOT", std::ios::binary) << "notka\r\n";
  }
  static void Ustaw(const char* flaga, bool wartosc) {
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", flaga, wartosc));
  }
  void Pakowacz() {
    const fs::path pakuj = folder_ / "pakuj.sh";
    std::ofstream(pakuj) << "#!/bin/sh\n"
                            "exec > /dev/null 2>&1 < /dev/null\n"
                            "a=\"$1\"; shift\n"
                            "for f in \"$@\"; do echo \"$f\"; done > \"$a.tmp\" && mv \"$a.tmp\" \"$a\"\n";
    fs::permissions(pakuj, fs::perms::owner_all);
    const std::string v = std::string(KluczBazowy) + "\\VURODA";
    ASSERT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", pakuj.string()));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ParamPak", ""));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".ARC"));
    platform::Shell::setHook(nullptr);  // the packer really runs
  }
  std::string Tresc(const std::string& plik) const {
    std::ifstream f(folder_ / plik, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const Wiadomosc& m : wiadomosci) t.push_back(m.Tekst);
    return t;
  }
};

// "Kopia" set: "Tak" to "Zapisać kopię zadania?" copies every file of the
// task, byte for byte as it was when closing began, to Rama_Kopia (an
// earlier copy, known by its picture, goes first: its stray file too); the
// task's own files stay but the header. "Nie" makes no copy.
TEST_F(ZamykanieZadania, TheCopyStepCopiesEveryFileOfTheTask) {
  Ustaw("Kopia", true);
  std::ofstream(folder_ / "Rama_Kopia.BMP") << "stary obraz";
  std::ofstream(folder_ / "Rama_Kopia.XYZ") << "stary plik";
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  const auto przed = Pliki("Rama");
  odpowiedzi = {true};  // "Tak"
  f->ButtonZamknij.Click();
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Zapisać kopię zadania?"});
  const auto kopia = Pliki("Rama_Kopia");
  EXPECT_EQ(kopia.size(), przed.size());
  for (const auto& [n, t] : przed) {
    const std::string c = "Rama_Kopia" + n.substr(4);
    ASSERT_TRUE(kopia.count(c)) << c;
    EXPECT_EQ(kopia.at(c), t) << c;
  }
  EXPECT_FALSE(fs::exists(folder_ / "Rama_Kopia.XYZ"));
  for (const std::string& n : Zmienione(przed, Pliki("Rama"))) EXPECT_EQ(n, "Rama.OGL");

  for (const auto& [n, t] : kopia) fs::remove(folder_ / n);
  wiadomosci.clear();
  auto g = OtworzOknoWynikow<TFormWyniki>(folder_);
  odpowiedzi = {false};  // "Nie"
  g->ButtonZamknij.Click();
  EXPECT_FALSE(g->Visible());
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Zapisać kopię zadania?"});
  EXPECT_TRUE(Pliki("Rama_Kopia").empty());
}

// "Archiw" set: "Tak" packs the task into Rama.ARC, handed every file of
// the task but its picture and note, and the window closes with the note
// and every other file in place; "Nie" closes without an archive. While
// the model editor's window is open the archive is refused with "Zakończ
// zadanie w module DANE" and the window stays, no archive made.
TEST_F(ZamykanieZadania, TheArchiveStepPacksTheTaskOrKeepsTheWindow) {
  Ustaw("Archiw", true);
  ASSERT_NO_FATAL_FAILURE(Pakowacz());
  std::ofstream(folder_ / "Rama.BMP") << "BM obraz";
  {
    platform::WindowRegistration edytor("TFormDane");
    ASSERT_TRUE(edytor.Registered());
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    odpowiedzi = {true};  // "Tak"
    f->ButtonZamknij.Click();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(Teksty(), (std::vector<std::string>{"Archiwizować zadanie?", "Zakończ zadanie w module DANE"}));
    EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
  }
  wiadomosci.clear();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  const auto przed = Pliki("Rama");
  odpowiedzi = {true};  // "Tak"
  f->ButtonZamknij.Click();
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Archiwizować zadanie?"});
  const std::string spis = Tresc("Rama.ARC");
  for (const auto& [n, t] : przed) {
    const bool spakowany = n != "Rama.BMP" && n != "Rama.NOT";
    EXPECT_EQ(spis.find(n + "\n") != std::string::npos, spakowany) << n << "\n" << spis;
  }
  EXPECT_EQ(Tresc("Rama.NOT"), "notka\r\n");
  EXPECT_EQ(Tresc("Rama.BMP"), "BM obraz");

  fs::remove(folder_ / "Rama.ARC");
  wiadomosci.clear();
  auto g = OtworzOknoWynikow<TFormWyniki>(folder_);
  odpowiedzi = {false};  // "Nie"
  g->ButtonZamknij.Click();
  EXPECT_FALSE(g->Visible());
  EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
}

}  // namespace
}  // namespace qd6::wyniki::test
