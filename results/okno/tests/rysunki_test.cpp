// The results program Varnel6 run as a program, headless, on a frame of 20
// bays and 24 storeys solved by the real editor and solver: a script shows
// the undeformed model, fits it, and has it saved as BMP and PCX and printed
// to a PDF page. The pictures are read back and the 21 column lines must
// stand 6 m apart at the scale each output works out by hand.
#include <QImage>
#include <cmath>
#include <cstdlib>

#include "common/naglowek_zadania.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

// The vertical lines of a picture whose length is `dlugosc` pixels within
// 3 % (the longest unbroken run of non-white pixels in each pixel column),
// left to right: the middles of neighbouring pixel columns taken together.
std::vector<double> LiniePionowe(const QImage& obraz, double dlugosc) {
  std::vector<double> linie;
  int poczatek = -1;
  for (int x = 0; x <= obraz.width(); ++x) {
    int najdluzszy = 0, biezacy = 0;
    for (int y = 0; x < obraz.width() && y < obraz.height(); ++y) {
      const QRgb p = obraz.pixel(x, y);
      biezacy = std::min({qRed(p), qGreen(p), qBlue(p)}) < 200 ? biezacy + 1 : 0;
      najdluzszy = std::max(najdluzszy, biezacy);
    }
    const bool linia = std::fabs(najdluzszy - dlugosc) <= 0.03 * dlugosc;
    if (linia && poczatek < 0) poczatek = x;
    if (!linia && poczatek >= 0) {
      linie.push_back((poczatek + x - 1) / 2.0);
      poczatek = -1;
    }
  }
  return linie;
}

// The first `n` lines stand `odstep` apart within `tolerancja` pixels.
void SprawdzOdstepy(const std::vector<double>& linie, std::size_t n, double odstep, double tolerancja) {
  ASSERT_GE(linie.size(), n);
  for (std::size_t i = 1; i < n; ++i) EXPECT_NEAR(linie[i] - linie[i - 1], odstep, tolerancja) << "line " << i;
  EXPECT_NEAR(linie[n - 1] - linie[0], (n - 1) * odstep, tolerancja);
}

bool Program(const char* nazwa) {
  return std::system((std::string("command -v ") + nazwa + " > /dev/null 2>&1").c_str()) == 0;
}

class RysunkiProgramu : public TestOkna {};

TEST_F(RysunkiProgramu, BmpPcxAndPrintShowTheBaysOfAManyStoreyFrameAtTheirScale) {
  Rozwiazana("Rama", 20, 24);
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  ASSERT_EQ(h.PusteLinieNaGorze, 15);
  ASSERT_EQ(h.SpacjeZLewej, 25);
  ASSERT_EQ(h.FormatPapieru, 0);  // A5
  // This printer prints the whole width of the A4 sheet: 210 mm.
  ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PRINTER", "PrintSkala", "210");
  std::ofstream(folder_ / "rysunki.skrypt") << kSkryptObrazuBMP << R"(click TFormWyniki.SpeedButtonRys
click TFormPodpis.RadioButtonPlik
click TFormPodpis.RadioButtonPCX
set TFormPodpis.EditPlik Obraz
click TFormPodpis.ButtonOk
click TFormWyniki.SpeedButtonRys
click TFormPodpis.RadioButtonDruk
click TFormPodpis.ButtonOk
click TFormDrukuj.SpeedButtonDrukuj
)";
  ASSERT_EQ(UruchomProgram("Varnel6", {(folder_ / "Rama").string()}, folder_, folder_ / "rysunki.skrypt",
                           folder_ / "registry.ini"),
            0)
      << "see " << (folder_ / "Varnel6.log");
  // The files: 800 × 600 with the fill 0.85 of the view; the frame is
  // 120 m by 84 m, so s = min(800·0.85/120, 600·0.85/84) = 5.667 px/m: the
  // columns are 476 px long and a bay of 6 m is 34 px. The 21 column lines
  // come first from the left (the dimension line of the height follows).
  const double s = std::min(800 * 0.85 / 120, 600 * 0.85 / 84);
  QImage bmp(QString::fromStdString((folder_ / "Obraz.BMP").string()));
  ASSERT_FALSE(bmp.isNull());
  EXPECT_EQ(bmp.size(), QSize(800, 600));
  SprawdzOdstepy(LiniePionowe(bmp, 84 * s), 21, 6 * s, 1.01);

  if (!Program("pcxtoppm")) GTEST_SKIP() << "pcxtoppm (netpbm) is not installed: the PCX and the PDF are not read";
  ASSERT_EQ(std::system(("pcxtoppm '" + (folder_ / "Obraz.PCX").string() + "' > '" + (folder_ / "pcx.ppm").string() +
                         "' 2>/dev/null")
                            .c_str()),
            0);
  QImage pcx(QString::fromStdString((folder_ / "pcx.ppm").string()));
  ASSERT_FALSE(pcx.isNull());
  EXPECT_EQ(pcx.size(), QSize(800, 600));
  SprawdzOdstepy(LiniePionowe(pcx, 84 * s), 21, 6 * s, 1.01);

  // The page: an A5 picture on A4 within the task's margins of 15 mm at the
  // top and 25 mm on the left and the printer's 7 mm: 178 mm by 126 mm,
  // printed at the scale that fits the frame less 20 mm: 1:n with
  // n = max(trunc(120000/158), trunc(84000/106)) + 1 = 793. A bay is
  // 6000/793 mm, at 300 dpi 6000/793/25.4·300 = 89.37 px.
  if (!Program("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF is not read";
  ASSERT_TRUE(fs::exists(folder_ / "wydruk.pdf"));
  ASSERT_EQ(std::system(("pdftoppm -r 300 -png -singlefile '" + (folder_ / "wydruk.pdf").string() + "' '" +
                         (folder_ / "strona").string() + "'")
                            .c_str()),
            0);
  QImage strona(QString::fromStdString((folder_ / "strona.png").string()));
  ASSERT_FALSE(strona.isNull());
  const double mm = 300 / 25.4;
  EXPECT_NEAR(strona.width(), 210 * mm, 2);
  SprawdzOdstepy(LiniePionowe(strona, 84000.0 / 793 * mm), 21, 6000.0 / 793 * mm, 1.51);
}

}  // namespace
}  // namespace qd6::wyniki::test
