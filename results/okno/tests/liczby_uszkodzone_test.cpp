// The results program Varnel6 run as a program, headless, on the portal
// frame solved by the real editor and solver, with one number of a task file
// damaged: a view matrix element, the fill fraction of the picture, a node
// coordinate. Each run ends, by itself and in bounded memory, with the
// system's message or with the picture saved as a BMP; the task's files
// stay as they were.
#include <QImage>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/naglowek_zadania.h"
#include "common/rekordy_solvera.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class LiczbyUszkodzone : public TestOkna {
 protected:
  // Runs Varnel6 on the task (killed after `sekundy`, its memory limited to
  // 4 GB so that a flood fails the run instead of the machine).
  qd6::testy::WynikProgramu Varnel6(const std::string& skrypt, double sekundy = 120) {
    const qd6::testy::UruchomionyProgram u = qd6::testy::StartProgramu(
        std::string(QD6_BIN_DIR) + "/Varnel6", {(folder_ / "Rama").string()}, folder_.string(), skrypt,
        {"QD6_REGISTRY=" + (folder_ / "registry.ini").string(), "QD6_RUNTIME_DIR=" + (folder_ / "run").string()},
        -1, "obraz.skrypt", 4096);
    return qd6::testy::CzekajNaProgram(u, sekundy);
  }
  // The header's double at `offset` set to v, the file's date kept.
  void UszkodzNaglowek(std::size_t offset, double v) {
    ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [&](std::vector<TNaglowekZadania>& h) {
      std::memcpy(reinterpret_cast<char*>(&h.at(0)) + offset, &v, sizeof v);
    });
  }
  void UszkodzNaglowekSingle(std::size_t offset, float v) {
    ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [&](std::vector<TNaglowekZadania>& h) {
      std::memcpy(reinterpret_cast<char*>(&h.at(0)) + offset, &v, sizeof v);
    });
  }
  // The picture was saved: 800 × 600 with something drawn on it.
  void ObrazZapisany() {
    QImage bmp(QString::fromStdString((folder_ / "Obraz.BMP").string()));
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(bmp.size(), QSize(800, 600));
    int ciemne = 0;
    for (int y = 0; y < bmp.height(); ++y)
      for (int x = 0; x < bmp.width(); ++x) ciemne += qGray(bmp.pixel(x, y)) < 128;
    EXPECT_GT(ciemne, 0);
  }
};

// The undamaged frame as the yardstick: the picture is saved and the
// program ends by itself.
TEST_F(LiczbyUszkodzone, NieuszkodzonaRamaZapisujeObraz) {
  Rozwiazana("Rama");
  const qd6::testy::WynikProgramu w = Varnel6(kSkryptObrazuBMP);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  ObrazZapisany();
}

// A view matrix element of 1e300, a NaN or an infinity (the doubles from
// offset 88 of the header): the results program says "Zadanie zniszczone"
// with the task's .OGL and ends with a failure, the task's files untouched.
// (Before, the picture's lines were walked pixel by pixel to ends some 2^31
// pixels away: the export never ended.)
TEST_F(LiczbyUszkodzone, ZniszczonaMacierzWidokuKonczySieKomunikatem) {
  struct {
    const char* nazwa;
    int element;
    double wartosc;
  } const przypadki[] = {{"1e300 in row 1", 0, 1e300},
                         {"NaN in row 2", 4, std::numeric_limits<double>::quiet_NaN()},
                         {"-inf in the depth row", 8, -std::numeric_limits<double>::infinity()},
                         {"1.5 in row 1", 1, 1.5}};
  Rozwiazana("Rama");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Rozwiazana("Rama");
    UszkodzNaglowek(88 + 8 * static_cast<std::size_t>(p.element), p.wartosc);
    const auto przed = Pliki("Rama");
    const qd6::testy::WynikProgramu w = Varnel6("program Varnel6\nanswer \"Zadanie zniszczone\" 1\n");
    EXPECT_EQ(w.Kod, 1) << w.Bledy;
    EXPECT_EQ(qd6::testy::NiewykonaneLinie((folder_ / "obraz.skrypt").string()), "") << "the message did not come";
    EXPECT_EQ(Zmienione(przed, Pliki("Rama")), std::vector<std::string>{});
  }
}

// A fill fraction of 1e30 (the single at offset 448; the dialog sets 0.30 to
// 0.96) scales the model to ends some 2^31 pixels away: the picture is the
// part of it that lies in the frame, saved, and the program ends.
TEST_F(LiczbyUszkodzone, OgromneWypelnienieDajePrzycietyObraz) {
  Rozwiazana("Rama");
  UszkodzNaglowekSingle(448, 1e30f);
  const qd6::testy::WynikProgramu w = Varnel6(kSkryptObrazuBMP);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  QImage bmp(QString::fromStdString((folder_ / "Obraz.BMP").string()));
  ASSERT_FALSE(bmp.isNull());
  EXPECT_EQ(bmp.size(), QSize(800, 600));
}

// One coordinate of a node set to 1e7 m and to 1e9 m (the .WES record of the
// solver's node 2): its bars would get length / 0.5 m intermediate points
// each, tens of gigabytes of them. The program says "Zbyt duże
// przemieszczenia" (the deflected shape cannot be drawn at that scale) and
// the picture is saved with the points the bars may have, the run staying
// under 500 MB.
TEST_F(LiczbyUszkodzone, OdleglyWezelNieZalewaPamieci) {
  for (double x : {1e7, 1e9}) {
    SCOPED_TRACE(x);
    Rozwiazana("Rama");
    ZmienRekordy<TDaneSolveraWES>("Rama", "WES", [x](std::vector<TDaneSolveraWES>& r) { r.at(1).x = x; });
    fs::remove(folder_ / "Obraz.BMP");
    std::string skrypt = kSkryptObrazuBMP;
    skrypt.insert(skrypt.find('\n') + 1, "answer \"Zbyt duże przemieszczenia\" 1\n");
    const qd6::testy::WynikProgramu w = Varnel6(skrypt);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    EXPECT_LT(w.MaksRssKB, 500 * 1024);
    ObrazZapisany();
  }
}

}  // namespace
}  // namespace qd6::wyniki::test
