// The DXF drawing read into the CAD underlay: segments of LINE, POLYLINE and
// LWPOLYLINE entities from small drawings written here by hand, and the
// import moving the drawing to its smallest corner in .CAD.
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
