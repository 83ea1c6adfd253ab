// The DXF drawing read into the CAD underlay: segments of LINE, POLYLINE and
// LWPOLYLINE entities from small drawings written here by hand, and the
// import moving the drawing to its smallest corner in .CAD.
#include <cmath>
#include <sstream>

#include "editor/podklad_dxf.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

// A drawing whose ENTITIES section holds `encje` (group code and value
// lines).
std::string Rysunek(const std::string& encje) {
  return "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + encje + "  0\nENDSEC\n  0\nEOF\n";
}

const std::string kLinia3D = "  0\nLINE\n  8\n0\n 10\n10.0\n 20\n5.0\n 30\n0.0\n 11\n20.0\n 21\n5.0\n 31\n0.0\n";
const std::string kLinia2D = "  0\nLINE\n  8\n0\n 10\n10.0\n 20\n5.0\n 11\n20.0\n 21\n5.0\n";
const std::string kPolilinia =
    "  0\nPOLYLINE\n  8\n0\n 66\n1\n"
    "  0\nVERTEX\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
    "  0\nVERTEX\n  8\n0\n 10\n4.0\n 20\n0.0\n 30\n0.0\n"
    "  0\nVERTEX\n  8\n0\n 10\n4.0\n 20\n3.0\n 30\n0.0\n"
    "  0\nVERTEX\n  8\n0\n 10\n0.0\n 20\n3.0\n 30\n0.0\n"
    "  0\nSEQEND\n";
const std::string kDwieLW =
    "  0\nLWPOLYLINE\n 90\n3\n 10\n0.0\n 20\n0.0\n 10\n2.0\n 20\n0.0\n 10\n2.0\n 20\n1.0\n"
    "  0\nLWPOLYLINE\n 90\n3\n 10\n5.0\n 20\n5.0\n 10\n6.0\n 20\n5.0\n 10\n6.0\n 20\n6.0\n";

std::vector<TLiniaCAD> Czytaj(const std::string& tekst, bool tylkoLinie = false, bool* zla = nullptr) {
  std::istringstream we(tekst);
  const OdczytDXF o = CzytajLinieDXF(we, tylkoLinie);
  if (zla) *zla = o.zlaPostac;
  return o.linie;
}

void Oczekuj(const std::vector<TLiniaCAD>& l, const std::vector<TLiniaCAD>& o) {
  ASSERT_EQ(l.size(), o.size());
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_DOUBLE_EQ(l[i].x1, o[i].x1) << i;
    EXPECT_DOUBLE_EQ(l[i].y1, o[i].y1) << i;
    EXPECT_DOUBLE_EQ(l[i].x2, o[i].x2) << i;
    EXPECT_DOUBLE_EQ(l[i].y2, o[i].y2) << i;
  }
}

// A LINE with or without its Z codes gives the same segment; a POLYLINE of
// four vertices four segments, the closing one last, and none when LINE
// entities alone are read; two LWPOLYLINE entities two closed triangles.
TEST(PodkladDXF, EntitiesGiveTheirSegments) {
  Oczekuj(Czytaj(Rysunek(kLinia3D)), {{10, 5, 20, 5}});
  Oczekuj(Czytaj(Rysunek(kLinia2D)), {{10, 5, 20, 5}});
  Oczekuj(Czytaj(Rysunek(kPolilinia)), {{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 0}});
  EXPECT_TRUE(Czytaj(Rysunek(kPolilinia), true).empty());
  Oczekuj(Czytaj(Rysunek(kPolilinia + kLinia2D), true), {{10, 5, 20, 5}});
  Oczekuj(Czytaj(Rysunek(kDwieLW)),
          {{0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 0, 0}, {5, 5, 6, 5}, {6, 5, 6, 6}, {6, 6, 5, 5}});
}

// An ARC about (10, 5) of radius 2 from 0° to 90° (with its Z and layer
// codes) gives 9 chords of 10° from (12, 5) to (10, 7), every end on the
// circle; one from 350° to 10° passes 0° in 2 chords through (12, 5). A
// LINE after an arc is still read; LINE entities alone take no arc.
TEST(PodkladDXF, ArcsGiveChordsOfTenDegreesAtMost) {
  const std::string cwiartka = "  0\nARC\n  8\n0\n 10\n10.0\n 20\n5.0\n 30\n0.0\n 40\n2.0\n 50\n0.0\n 51\n90.0\n";
  const auto l = Czytaj(Rysunek(cwiartka + kLinia2D));
  ASSERT_EQ(l.size(), 10u);
  EXPECT_DOUBLE_EQ(l[0].x1, 12);
  EXPECT_DOUBLE_EQ(l[0].y1, 5);
  EXPECT_NEAR(l[8].x2, 10, 1e-12);
  EXPECT_DOUBLE_EQ(l[8].y2, 7);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(std::hypot(l[i].x2 - 10, l[i].y2 - 5), 2, 1e-12) << i;
    // A chord of 10° on radius 2: 2·2·sin 5°.
    EXPECT_NEAR(std::hypot(l[i].x2 - l[i].x1, l[i].y2 - l[i].y1), 4 * std::sin(5 * std::acos(-1.0) / 180), 1e-12);
    if (i > 0) {
      EXPECT_DOUBLE_EQ(l[i].x1, l[i - 1].x2);
    }
  }
  Oczekuj({l[9]}, {{10, 5, 20, 5}});
  const auto p = Czytaj(Rysunek("  0\nARC\n 10\n0.0\n 20\n0.0\n 40\n1.0\n 50\n350.0\n 51\n10.0\n"));
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[0].x2, 1, 1e-12);
  EXPECT_NEAR(p[0].y2, 0, 1e-12);
  EXPECT_NEAR(p[1].y2, std::sin(10 * std::acos(-1.0) / 180), 1e-12);
  Oczekuj(Czytaj(Rysunek(cwiartka + kLinia2D), true), {{10, 5, 20, 5}});
}

// No ENTITIES section: nothing. A group code that is no number stops the
// reading with what was read before it.
TEST(PodkladDXF, BadDrawingsKeepWhatWasReadBeforeTheFault) {
  bool zla = false;
  EXPECT_TRUE(Czytaj("  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n", false, &zla).empty());
  EXPECT_FALSE(zla);
  Oczekuj(Czytaj(Rysunek(kLinia2D + "  0\nLINE\n  8\n0\n x\n1.0\n"), false, &zla), {{10, 5, 20, 5}});
  EXPECT_TRUE(zla);
}

class PodkladDXFZadania : public TestEdytora {};

// The one LINE from (10, 5) to (20, 5) lands in .CAD as (0, 0, 10, 0), the
// extents (0, 10, 0, 0). A drawing with no segment says "Zły format pliku
// DXF" and leaves .CAD as it was; a missing file "Plik zajęty przez inny
// program".
TEST_F(PodkladDXFZadania, ImportMovesTheDrawingToItsSmallestCorner) {
  const std::string plik = Sciezka("plan.dxf");
  std::ofstream(plik) << Rysunek(kLinia3D);
  ZakresPodkladu z;
  ASSERT_TRUE(CzytajPlikDXF(E(), plik, false, z));
  std::vector<TLiniaCAD> cad;
  ASSERT_EQ(E().Pliki().CAD.CzytajWszystkie(cad), StanPliku::Ok);
  Oczekuj(cad, {{0, 0, 10, 0}});
  EXPECT_EQ(z.xmin, 0);
  EXPECT_DOUBLE_EQ(z.xmax, 10);
  EXPECT_EQ(z.ymax, 0);

  const auto przed = Bajty(Plik("CAD"));
  std::ofstream(plik, std::ios::trunc) << "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n";
  EXPECT_FALSE(CzytajPlikDXF(E(), plik, false, z));
  EXPECT_TRUE(BylKomunikat("Zły format pliku DXF"));
  EXPECT_EQ(Bajty(Plik("CAD")), przed);
  EXPECT_FALSE(CzytajPlikDXF(E(), Sciezka("brak.dxf"), false, z));
  EXPECT_TRUE(BylKomunikat("Plik zajęty przez inny program"));
}

}  // namespace
}  // namespace qd6::edytor::test
