// "Zapisz kopię..", "Notka" and "Usuń Notkę" of the "Różne" menu on the
// solved portal frame: the copy takes every file of the task byte for byte
// under the name picked in the sketch dialog; a picked sketch of another
// task asks before that task's files go; the task's own name is refused.
// Each through the menu with the file dialog answered by the script.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "komunikaty/okno_notki.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/skrypt.h"

namespace qd6::wyniki::test {
namespace {

class KopiaZadania : public TestOkna {
 protected:
  void TearDown() override {
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    TestOkna::TearDown();
  }
  // The file dialog answered with `odpowiedz` (a path or "cancel").
  void Odpowiedz(const std::string& odpowiedz) {
    const std::string sciezka = (folder_ / ("skrypt" + std::to_string(++skrypty_) + ".txt")).string();
    std::ofstream(sciezka) << "file TFormWyniki.OpenPictureDialog " << odpowiedz << "\n";
    ::setenv("QD6_SCRIPT", sciezka.c_str(), 1);
    ui::Script::Reset();
  }
  static std::string Bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The files of task `nazwa` in `folder` by their extension (with its dot).
  static std::map<std::string, std::string> Zadanie(const fs::path& folder, const std::string& nazwa) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(nazwa + ".", 0) == 0 && e.is_regular_file()) m[n.substr(nazwa.size())] = Bajty(e.path());
    }
    return m;
  }
  void Kopiuj() {
    okno_->SpeedButtonRozne.Click();
    okno_->ZapiszKopie.Click();
  }
  std::unique_ptr<TFormWyniki> okno_;
  int skrypty_ = 0;
};

// The name the dialog proposes, in another folder: every file of the task
// there as "Rama_Kopia" with its own extension, byte for byte, and the
// message naming the copy.
TEST_F(KopiaZadania, ProponowanaNazwaWInnymFolderze) {
  Rozwiazana();
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  const fs::path inny = folder_ / "archiwum";
  fs::create_directories(inny);
  const auto przed = Zadanie(folder_, "Rama");
  ASSERT_GT(przed.size(), 5u);
  Odpowiedz((inny / "Rama_Kopia").string());
  wiadomosci.clear();
  Kopiuj();
  EXPECT_EQ(okno_->OpenPictureDialog.Filter, "Bitmaps (*.bmp)|*.bmp");
  EXPECT_EQ(Zadanie(inny, "Rama_Kopia"), przed);
  EXPECT_EQ(Zadanie(folder_, "Rama"), przed);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "INFORMACJA");
  EXPECT_EQ(wiadomosci[0].Tekst, "Zadanie zapisane z nazwą:");
  EXPECT_EQ(wiadomosci[0].Linia2, (inny / "Rama_Kopia").string().substr(0, 45));
}

// The sketch of task X picked: "Takie zadanie już jest" / "Zastąpić?".
// "Nie" leaves X as it was and copies nothing; "Tak" deletes all of X's
// files (also one the task has no counterpart of) before the copy.
TEST_F(KopiaZadania, SzkicInnegoZadaniaPytaPrzedZastapieniem) {
  Rozwiazana();
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  std::ofstream(folder_ / "X.BMP") << "szkic";
  std::ofstream(folder_ / "X.OGL") << "stary";
  std::ofstream(folder_ / "X.ZZZ") << "tylko w X";
  const auto x = Zadanie(folder_, "X");
  const auto rama = Zadanie(folder_, "Rama");
  for (bool tak : {false, true}) {
    SCOPED_TRACE(tak ? "Tak" : "Nie");
    Odpowiedz((folder_ / "X.BMP").string());
    wiadomosci.clear();
    odpowiedzi = {tak};
    Kopiuj();
    ASSERT_GE(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Naglowek, "PYTANIE");
    EXPECT_EQ(wiadomosci[0].Tekst, "Takie zadanie już jest");
    EXPECT_EQ(wiadomosci[0].Linia2, "Zastąpić?");
    EXPECT_EQ(Zadanie(folder_, "X"), tak ? rama : x);
  }
  EXPECT_EQ(Zadanie(folder_, "Rama"), rama);
}

// A name ending in a lower-case ".bmp" is not cut: the copies carry it
// whole before each extension. A task of that name without a sketch is
// written over file by file without a question.
TEST_F(KopiaZadania, MalaLiteraBmpNieJestObcinana) {
  Rozwiazana();
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  const auto rama = Zadanie(folder_, "Rama");
  std::ofstream(folder_ / "Y.bmp.ZZZ") << "zostaje";
  Odpowiedz((folder_ / "Y.bmp").string());
  wiadomosci.clear();
  Kopiuj();
  auto kopia = Zadanie(folder_, "Y.bmp");
  EXPECT_EQ(kopia.at(".ZZZ"), "zostaje");
  kopia.erase(".ZZZ");
  EXPECT_EQ(kopia, rama);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Zadanie zapisane z nazwą:");
}

// The task's own name (its sketch picked): refused with a message, the
// task untouched; the dialog cancelled: nothing happens.
TEST_F(KopiaZadania, WlasnaNazwaOdmowionaAnulowanieNicNieRobi) {
  Rozwiazana();
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  std::ofstream(folder_ / "Rama.BMP") << "szkic";
  const auto rama = Zadanie(folder_, "Rama");
  Odpowiedz((folder_ / "Rama.BMP").string());
  wiadomosci.clear();
  Kopiuj();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].Tekst, "Kopia nie może mieć nazwy zadania");
  EXPECT_EQ(Zadanie(folder_, "Rama"), rama);
  Odpowiedz("cancel");
  wiadomosci.clear();
  Kopiuj();
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_TRUE(Zadanie(folder_, "Rama_Kopia").empty());
  EXPECT_EQ(Zadanie(folder_, "Rama"), rama);
  // What the dialog offered: the task's folder and its name with "_Kopia".
  EXPECT_EQ(okno_->OpenPictureDialog.FileName, "Rama_Kopia");
  EXPECT_EQ(fs::path(okno_->OpenPictureDialog.InitialDir), folder_);
}

// "Usuń Notkę" is offered while the task has a note; "Nie" keeps it, "Tak"
// deletes it. "Notka" opens the note dialog on the task's .NOT.
TEST_F(KopiaZadania, NotkaIUsuniecieNotki) {
  Rozwiazana();
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  fs::remove(Sciezka("Rama", "NOT"));
  okno_->SpeedButtonRozne.Click();
  EXPECT_FALSE(okno_->UsunNotke.Visible());
  ASSERT_TRUE(ZapiszNotke(Sciezka("Rama", "NOT"), {"Zadanie: Rama", "uwagi projektanta"}));
  std::string wNotce;
  obslugaOkna = [&wNotce](ui::Form& f) {
    if (auto* n = dynamic_cast<TFormNotka*>(&f)) {
      wNotce = n->RichEditNotka.Text();
      n->ButtonOK.Click();
    }
  };
  okno_->SpeedButtonRozne.Click();
  okno_->Notka.Click();
  EXPECT_NE(wNotce.find("uwagi projektanta"), std::string::npos);
  okno_->SpeedButtonRozne.Click();
  ASSERT_TRUE(okno_->UsunNotke.Visible());
  for (bool tak : {false, true}) {
    wiadomosci.clear();
    odpowiedzi = {tak};
    okno_->UsunNotke.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Naglowek, "PYTANIE");
    EXPECT_EQ(wiadomosci[0].Tekst, "Usunąć Notkę?");
    EXPECT_EQ(fs::exists(Sciezka("Rama", "NOT")), !tak);
  }
}

}  // namespace
}  // namespace qd6::wyniki::test
