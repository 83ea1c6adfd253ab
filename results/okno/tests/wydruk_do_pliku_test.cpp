// "[R]ysuj" to the printer with "Zapis do pliku" in the results program
// Varnel6, run as a program on the solved portal frame: the caption
// dialog's "Drukarka", the page set-up "Rysunek" with "Zapis do pliku"
// ticked, OK. The picture takes the page's first place of two (A5, the
// task's format) and the program then ends with the page still open: the
// file holds the picture all the same, at once. A print whose file cannot
// be written (a folder where no file can be made, a full disk) says so
// with the file's name, and the task's files stay as they were.
#include <QImage>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class WydrukDoPliku : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(Rozwiazana("Rama"));
  }
  void TearDown() override {
    ::unsetenv("QD6_PRINTER_PDF");
    TestOkna::TearDown();
  }
  // The road of the print, and `dalej` after it; the program's exit code.
  int Drukuj(const std::string& dalej = "") {
    std::ofstream(folder_ / "wydruk.skrypt") << "program Varnel6\n"
                                                "click TFormWyniki.SpeedButtonRys\n"
                                                "click TFormPodpis.RadioButtonDruk\n"
                                                "click TFormPodpis.ButtonOk\n"
                                                "expect TFormDrukuj.ComboBoxFormat A5\n"
                                                "set TFormDrukuj.CheckBoxPlik 1\n"
                                                "click TFormDrukuj.ButtonOK\n"
                                             << dalej;
    return UruchomProgram("Varnel6", {(folder_ / "Rama").string()}, folder_, folder_ / "wydruk.skrypt",
                          folder_ / "registry.ini");
  }
  // The task's files by name with their contents.
  std::map<std::string, std::string> PlikiZadania() {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(folder_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("Rama.", 0) != 0) continue;
      std::ifstream f(e.path(), std::ios::binary);
      m[n] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return m;
  }
};

TEST_F(WydrukDoPliku, ZapisDoPlikuZostawiaPlikPoOK) {
  ASSERT_EQ(Drukuj(), 0) << "see " << (folder_ / "Varnel6.log");
  const fs::path pdf = folder_ / "wydruk.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << "the print left no file";
  std::ifstream f(pdf, std::ios::binary);
  const std::string tresc(std::istreambuf_iterator<char>(f), {});
  EXPECT_EQ(tresc.rfind("%PDF", 0), 0u);
  // One page, on which the picture was drawn.
  std::size_t strony = 0;
  for (std::size_t i = tresc.find("/Type /Page"); i != std::string::npos; i = tresc.find("/Type /Page", i + 1))
    if (tresc.compare(i, 12, "/Type /Pages") != 0) ++strony;
  EXPECT_EQ(strony, 1u);
  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  ASSERT_EQ(std::system(("pdftoppm -r 50 -png -singlefile '" + pdf.string() + "' '" + (folder_ / "strona").string() + "'")
                            .c_str()),
            0);
  QImage strona(QString::fromStdString((folder_ / "strona.png").string()));
  ASSERT_FALSE(strona.isNull());
  int ciemne = 0;
  for (int y = 0; y < strona.height(); ++y)
    for (int x = 0; x < strona.width(); ++x) ciemne += qGray(strona.pixel(x, y)) < 128;
  EXPECT_GT(ciemne, 100) << "the page is blank";
}

// A folder in which no file can be made (the system's own), and a disk
// with no room (no file may grow past 16 kB, the superuser's too).
TEST_F(WydrukDoPliku, PlikKtoregoNieMoznaZapisacMowiDlaczego) {
  const std::string odpowiedz = "answer \"Wydruk nie został zapisany\" OK\n";
  {
    SCOPED_TRACE("folder");
    // The files of the task as the program leaves them when it only opens
    // it (it adds the combination factors of its own).
    std::ofstream(folder_ / "start.skrypt") << "program Varnel6\n";
    ASSERT_EQ(UruchomProgram("Varnel6", {(folder_ / "Rama").string()}, folder_, folder_ / "start.skrypt",
                             folder_ / "registry.ini"),
              0);
    const auto przed = PlikiZadania();
    ::setenv("QD6_PRINTER_PDF", "/proc/wydruk.pdf", 1);
    ASSERT_EQ(Drukuj("answer \"/proc/wydruk.pdf\" OK\n"), 0) << "see " << (folder_ / "Varnel6.log");
    // The page settings of the dialog ("Zapis do pliku") go to the header
    // as confirmed; every other file stays as it was.
    const auto po = PlikiZadania();
    for (const auto& [nazwa, tresc] : przed) {
      if (nazwa == "Rama.OGL") continue;
      const auto p = po.find(nazwa);
      EXPECT_TRUE(p != po.end() && p->second == tresc) << nazwa << " changed";
    }
    for (const auto& [nazwa, tresc] : po) EXPECT_TRUE(przed.count(nazwa)) << nazwa << " was made";
  }
  {
    SCOPED_TRACE("dysk");
    ::setenv("QD6_PRINTER_PDF", (folder_ / "pelny.pdf").c_str(), 1);
    struct rlimit stary {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &stary), 0);
    auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit maly = stary;
    maly.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &maly), 0);
    const int kod = Drukuj(odpowiedz);
    ::setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, sygnal);
    EXPECT_EQ(kod, 0) << "see " << (folder_ / "Varnel6.log");
    EXPECT_FALSE(fs::exists(folder_ / "pelny.pdf"));
  }
  // Nothing half-written is left beside the task.
  for (const auto& e : fs::directory_iterator(folder_)) {
    const std::string n = e.path().filename().string();
    EXPECT_EQ(n.find(".~"), std::string::npos) << n;
  }
}

}  // namespace
}  // namespace qd6::wyniki::test
