// The results program Varnel6 run as a program, headless, on the portal
// frame solved by the real editor and solver, with one number of a task file
// damaged: a view matrix element, the fill fraction of the picture, a node
// coordinate, a count of the general record. Each run ends, by itself and in bounded memory, with the
// system's message or with the picture saved as a BMP; the task's files
// stay as they were.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "common/naglowek_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class LiczbyUszkodzone : public TestOkna {
 protected:
  // Runs Varnel6 on the task (killed after `sekundy`, its address space
  // limited to `pamiecMB`, 4 GB unless given, so that a flood fails the run
  // instead of the machine).
  qd6::testy::WynikProgramu Varnel6(const std::string& skrypt, double sekundy = 120, long pamiecMB = 4096) {
    const qd6::testy::UruchomionyProgram u = qd6::testy::StartProgramu(
        std::string(QD6_BIN_DIR) + "/Varnel6", {(folder_ / "Rama").string()}, folder_.string(), skrypt,
        {"QD6_REGISTRY=" + (folder_ / "registry.ini").string(), "QD6_RUNTIME_DIR=" + (folder_ / "run").string()},
        -1, "obraz.skrypt", pamiecMB);
    return qd6::testy::CzekajNaProgram(u, sekundy);
  }
  // The header's single at `offset` set to v, the file's date kept.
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

// View matrices that are no rotation: an element of 1e300, a NaN or an
// infinity, one of 1.5 (the doubles from offset 88 of the header), and nine
// finite numbers of magnitude at most 1 that still are none: a 1 turned
// into -0 (the model flattened onto a line), the depth row negated (a
// reflection: the model seen inside out), every element halved. Each is a
// damaged .OGL: the results program says "Zadanie zniszczone" and ends with
// a failure, the task's files untouched. (Before, the first ones had the
// picture's lines walked pixel by pixel to ends some 2^31 pixels away, and
// the export never ended; a 1 turned into -0 was taken and the flattened
// picture drawn.)
TEST_F(LiczbyUszkodzone, ZniszczonaMacierzWidokuKonczySieKomunikatem) {
  struct {
    const char* nazwa;
    void (*zmien)(double (&m)[9]);
  } const przypadki[] = {
      {"1e300 in row 1", [](double (&m)[9]) { m[0] = 1e300; }},
      {"NaN in row 2", [](double (&m)[9]) { m[4] = std::numeric_limits<double>::quiet_NaN(); }},
      {"-inf in the depth row", [](double (&m)[9]) { m[8] = -std::numeric_limits<double>::infinity(); }},
      {"1.5 in row 1", [](double (&m)[9]) { m[1] = 1.5; }},
      {"a 1 turned into -0", [](double (&m)[9]) { *std::find(m, m + 9, 1.0) = -0.0; }},
      {"the depth row negated", [](double (&m)[9]) { m[6] = -m[6], m[7] = -m[7], m[8] = -m[8]; }},
      {"every element halved", [](double (&m)[9]) {
         for (double& v : m) v /= 2;
       }}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Rozwiazana("Rama");
    ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [&](std::vector<TNaglowekZadania>& h) {
      double m[9];
      std::memcpy(m, h.at(0).MacierzWidoku, sizeof m);
      p.zmien(m);
      std::memcpy(h.at(0).MacierzWidoku, m, sizeof m);
    });
    const auto przed = Pliki("Rama");
    const qd6::testy::WynikProgramu w = Varnel6("program Varnel6\nanswer \"Zadanie zniszczone\" 1\n");
    EXPECT_EQ(w.Kod, 1) << w.Bledy;
    EXPECT_EQ(qd6::testy::NiewykonaneLinie((folder_ / "obraz.skrypt").string()), "") << "the message did not come";
    EXPECT_EQ(Zmienione(przed, Pliki("Rama")), std::vector<std::string>{});
  }
}

// A count of the general record set to 2^31 - 1 beyond the records of the
// file it counts: the solver's bars (the int32 at offset 312, .BES) and the
// subsoil elements (at 328, .EGR, here a file of one record). The results
// program says "Zadanie zniszczone" with that file and ends with a failure,
// its address space capped at 1 GB and its resident memory under 300 MB;
// the task's files stay as they were. (Two arrays of as many bytes as the
// bar count were made before the bar file was read: the program took
// 4.2 GB.)
TEST_F(LiczbyUszkodzone, OgromnaLiczbaWNaglowkuNieZajmujePamieci) {
  struct {
    const char* plik;
    std::int32_t TNaglowekZadania::*liczba;
  } const przypadki[] = {{"Rama.BES", &TNaglowekZadania::LiczbaPretowSolvera},
                         {"Rama.EGR", &TNaglowekZadania::LiczbaPodlozySolvera}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    Rozwiazana("Rama");
    std::ofstream(folder_ / "Rama.EGR", std::ios::binary) << std::string(sizeof(TPodlozeElementu), '\0');
    ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [&](std::vector<TNaglowekZadania>& h) {
      h.at(0).*p.liczba = std::numeric_limits<std::int32_t>::max();
    });
    const auto przed = Pliki("Rama");
    // (The answer names the message by its line of the file.)
    const qd6::testy::WynikProgramu w =
        Varnel6("program Varnel6\nanswer \"" + std::string(p.plik) + "\" 1\n", 120, 1024);
    EXPECT_EQ(w.Kod, 1) << w.Bledy;
    EXPECT_EQ(qd6::testy::NiewykonaneLinie((folder_ / "obraz.skrypt").string()), "") << "the message did not come";
    EXPECT_LT(w.MaksRssKB, 300 * 1024);
    EXPECT_EQ(Zmienione(przed, Pliki("Rama")), std::vector<std::string>{});
    fs::remove(folder_ / "Rama.EGR");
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
