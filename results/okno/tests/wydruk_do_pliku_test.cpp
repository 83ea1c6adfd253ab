// "[R]ysuj" to the printer with "Zapis do pliku" in the results program
// Varnel6, run as a program on the solved portal frame: the caption
// dialog's "Drukarka", the page set-up "Rysunek" with "Zapis do pliku"
// ticked, OK, and the PDF file asked as a save asks it. The picture takes
// the page's first place of two (A5, the task's format) and the program
// then ends with the page still open: the file holds the picture all the
// same, at once. An existing file (the PDF of a list printed just before)
// is replaced only after "Zmienić go?"; the PDF's title is the picture's
// caption, not the title of the print before; "Kolor" ticked prints the
// lines in their colours; the picture lies within the task's margins (left
// 25 mm, the printer's 7 mm at the right: 25 … 203 mm across the A4 sheet).
// A print whose file cannot be written (a folder where no file can be made,
// a full disk) says so with the file's name, and the task's files stay as
// they were.
#include <QImage>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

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
  // The road of the print: before it `przed`, the caption dialog's
  // "Kolor" set when `kolor` is 0 or 1, the file `plik` given to the save
  // dialog when one is named, and `dalej` after it; the program's exit code.
  int Drukuj(const std::string& dalej = "", const std::string& plik = "", int kolor = -1, const std::string& przed = "") {
    std::string s = "program Varnel6\n" + przed +
                    "click TFormWyniki.SpeedButtonRys\n"
                    "click TFormPodpis.RadioButtonDruk\n";
    if (kolor >= 0) s += "set TFormPodpis.CheckBoxKolor " + std::to_string(kolor) + "\n";
    s += "click TFormPodpis.ButtonOk\n"
         "expect TFormDrukuj.ComboBoxFormat A5\n"
         "set TFormDrukuj.CheckBoxPlik 1\n"
         "click TFormDrukuj.ButtonOK\n";
    if (!plik.empty()) s += "file TFormDrukuj.SaveDialogPdf " + plik + "\n";
    std::ofstream(folder_ / "wydruk.skrypt") << s << dalej;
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
  static std::string Tresc(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The title pdfinfo reads from the file.
  std::string Tytul(const fs::path& pdf) {
    const fs::path txt = folder_ / "info.txt";
    if (std::system(("pdfinfo '" + pdf.string() + "' > '" + txt.string() + "'").c_str()) != 0) return "<pdfinfo>";
    std::ifstream in(txt);
    for (std::string l; std::getline(in, l);)
      if (l.rfind("Title:", 0) == 0) return l.substr(l.find_first_not_of(' ', 6));
    return "";
  }
  // The page at 50 dpi.
  QImage Strona(const fs::path& pdf) {
    const fs::path png = folder_ / "strona";
    EXPECT_EQ(std::system(("pdftoppm -r 50 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'").c_str()), 0);
    return QImage(QString::fromStdString(png.string() + ".png"));
  }
  // The words of the page with their boxes, in millimetres from the
  // sheet's top left corner (pdftotext -bbox).
  struct Slowo {
    std::string tekst;
    double x1, y1, x2, y2;
  };
  std::vector<Slowo> Slowa(const fs::path& pdf) {
    const fs::path html = folder_ / "slowa.html";
    EXPECT_EQ(std::system(("pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'").c_str()), 0);
    const std::string t = Tresc(html);
    const std::regex r(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Slowo> v;
    const double mm = 25.4 / 72;
    for (auto i = std::sregex_iterator(t.begin(), t.end(), r); i != std::sregex_iterator(); ++i)
      v.push_back({(*i)[5], std::stod((*i)[1]) * mm, std::stod((*i)[2]) * mm, std::stod((*i)[3]) * mm,
                   std::stod((*i)[4]) * mm});
    return v;
  }
};

TEST_F(WydrukDoPliku, ZapisDoPlikuPytaONazwePlikuIZostawiaGoPoOK) {
  const fs::path pdf = folder_ / "rysunek.pdf";
  ASSERT_EQ(Drukuj("", pdf.string()), 0) << "see " << (folder_ / "Varnel6.log");
  ASSERT_TRUE(fs::exists(pdf)) << "the print left no file";
  EXPECT_FALSE(fs::exists(folder_ / "wydruk.pdf")) << "the file asked for is the one written";
  const std::string tresc = Tresc(pdf);
  EXPECT_EQ(tresc.rfind("%PDF", 0), 0u);
  // One page, on which the picture was drawn.
  std::size_t strony = 0;
  for (std::size_t i = tresc.find("/Type /Page"); i != std::string::npos; i = tresc.find("/Type /Page", i + 1))
    if (tresc.compare(i, 12, "/Type /Pages") != 0) ++strony;
  EXPECT_EQ(strony, 1u);
  EXPECT_EQ(Tytul(pdf), "Rama portalowa");
  const QImage strona = Strona(pdf);
  ASSERT_FALSE(strona.isNull());
  int ciemne = 0;
  for (int y = 0; y < strona.height(); ++y)
    for (int x = 0; x < strona.width(); ++x) ciemne += qGray(strona.pixel(x, y)) < 128;
  EXPECT_GT(ciemne, 100) << "the page is blank";
}

// The list of the sums of loads printed first into wydruk.pdf; then the
// picture to a file: the same file chosen is kept after "Nie" (nothing is
// printed), another file takes the picture with its own title.
TEST_F(WydrukDoPliku, PlikPoprzedniegoWydrukuNieJestNadpisanyBezPytania) {
  const fs::path lista = folder_ / "wydruk.pdf", rysunek = folder_ / "rysunek.pdf";
  const std::string wydrukListy = "click TFormWyniki.ListaSumSil\n"
                                  "click TFormListy.SpeedButtonDruk\n"
                                  "click TFormNumerStr.ButtonOK\n"
                                  "print ok\n"
                                  "click TFormListy.ButtonOK\n";
  ASSERT_EQ(Drukuj("answer \"Plik wydruk.pdf istnieje\" Nie\n", lista.string(), -1, wydrukListy), 0)
      << "see " << (folder_ / "Varnel6.log");
  ASSERT_TRUE(fs::exists(lista));
  const std::string tytulListy = Tytul(lista);
  EXPECT_EQ(tytulListy.rfind("Sumy sił", 0), 0u) << tytulListy;
  const std::string przed = Tresc(lista);
  ASSERT_EQ(Drukuj("", rysunek.string()), 0) << "see " << (folder_ / "Varnel6.log");
  EXPECT_EQ(Tresc(lista), przed) << "the list's PDF was replaced";
  ASSERT_TRUE(fs::exists(rysunek));
  EXPECT_EQ(Tytul(rysunek), "Rama portalowa");
}

// "Kolor" of the caption dialog, offered for the printer: ticked, the
// model's lines keep their blue; unticked, the pens print black (the
// filled label boxes keep their colour either way).
TEST_F(WydrukDoPliku, KolorZaznaczonyDrukujeLinieWKolorze) {
  auto niebieskie = [](const QImage& q) {
    int n = 0;
    for (int y = 0; y < q.height(); ++y)
      for (int x = 0; x < q.width(); ++x) {
        const QColor c(q.pixel(x, y));
        n += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
      }
    return n;
  };
  const fs::path kolor = folder_ / "kolor.pdf", czarny = folder_ / "czarny.pdf";
  ASSERT_EQ(Drukuj("", kolor.string(), 1), 0) << "see " << (folder_ / "Varnel6.log");
  ASSERT_EQ(Drukuj("", czarny.string(), 0), 0) << "see " << (folder_ / "Varnel6.log");
  const QImage k = Strona(kolor);
  ASSERT_FALSE(k.isNull());
  EXPECT_GT(niebieskie(k), 100);
  const QImage c = Strona(czarny);
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(niebieskie(c), 0);
}

// The picture's texts, the caption's and the axis letters' among them, lie
// within the margins of the task (left 25 mm, top 15 mm) and the printer's
// right margin of 7 mm: between 25 and 203 mm across the sheet.
TEST_F(WydrukDoPliku, RysunekMiesciSieWMarginesach) {
  const fs::path pdf = folder_ / "rysunek.pdf";
  ASSERT_EQ(Drukuj("", pdf.string()), 0) << "see " << (folder_ / "Varnel6.log");
  const std::vector<Slowo> slowa = Slowa(pdf);
  ASSERT_FALSE(slowa.empty());
  bool x = false;
  for (const Slowo& s : slowa) {
    EXPECT_GE(s.x1, 25 - 0.3) << s.tekst;
    EXPECT_LE(s.x2, 210 - 7 + 0.3) << s.tekst;
    EXPECT_GE(s.y1, 15 - 0.3) << s.tekst;
    x = x || s.tekst == "X";
  }
  EXPECT_TRUE(x) << "the axis letter X is printed";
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
    SCOPED_TRACE("plik wybrany");
    // The file chosen in the save dialog where no file can be made.
    ::unsetenv("QD6_PRINTER_PDF");
    const auto przed = PlikiZadania();
    ASSERT_EQ(Drukuj("answer \"/proc/rysunek.pdf\" OK\n", "/proc/rysunek.pdf"), 0)
        << "see " << (folder_ / "Varnel6.log");
    const auto po = PlikiZadania();
    for (const auto& [nazwa, tresc] : przed) {
      if (nazwa == "Rama.OGL") continue;
      const auto p = po.find(nazwa);
      EXPECT_TRUE(p != po.end() && p->second == tresc) << nazwa << " changed";
    }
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
