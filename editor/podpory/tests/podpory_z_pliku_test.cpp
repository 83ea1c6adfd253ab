// The lines of a file of elastic supports read as the file's rules say,
// and the set moved and turned onto the model.
#include <gtest/gtest.h>

#include "editor/podpory/podpory_z_pliku.h"
#include "editor/edytor.h"

namespace qd6::edytor {
namespace {

struct Przypadek {
  const char* nazwa;
  std::vector<std::string> wiersze;
  bool szesc;
  std::vector<std::vector<double>> podpory;  // X, Y, Z, k1..k6
};
// A failing case prints as its name.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class CzytaniePodpor : public ::testing::TestWithParam<Przypadek> {};

TEST_P(CzytaniePodpor, FieldsAsTheLinesGiveThem) {
  const Przypadek& p = GetParam();
  const PodporyZPliku w = CzytajPodporyZPliku(StanEdytora(), p.wiersze);
  EXPECT_EQ(w.Tytul, p.wiersze.front());
  EXPECT_EQ(w.SzescWartosci, p.szesc);
  ASSERT_EQ(w.Podpory.size(), p.podpory.size());
  for (std::size_t i = 0; i < p.podpory.size(); ++i) {
    const TPodporaZPliku& t = w.Podpory[i];
    const double v[9] = {t.X, t.Y, t.Z, t.k[0], t.k[1], t.k[2], t.k[3], t.k[4], t.k[5]};
    for (int j = 0; j < 9; ++j) EXPECT_DOUBLE_EQ(v[j], p.podpory[i][j]) << "support " << i << " field " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, CzytaniePodpor,
    ::testing::Values(
        // Seven fields: the six-value form, a negative spring kept (rigid).
        Przypadek{"Siedem", {"Pale", "1 0 0 0 10 10 -1"}, true, {{0, 0, 0, 10, 10, -1, 0, 0, 0}}},
        // Ten fields, blanks at the start and between fields, commas.
        Przypadek{"Dziesiec",
                  {"T", "  1  1,5 2 0 5 6 7 0,5 0,25 -1", "2 3 0 0 1 2 3 4 5 6"},
                  false,
                  {{1.5, 2, 0, 5, 6, 7, 0.5, 0.25, -1}, {3, 0, 0, 1, 2, 3, 4, 5, 6}}},
        // A seven-field line in the middle fixes the six-value form; the
        // next ten-field line gives its first seven fields and ends the
        // reading.
        Przypadek{"SiedemWSrodku",
                  {"T", "1 0 0 0 1 2 3 4 5 6", "2 1 0 0 7 8 9", "3 2 0 0 1 1 1 1 1 1", "4 3 0 0 1 1 1"},
                  true,
                  {{0, 0, 0, 1, 2, 3, 4, 5, 6}, {1, 0, 0, 7, 8, 9, 0, 0, 0}, {2, 0, 0, 1, 1, 1, 0, 0, 0}}},
        // Four fields without a blank at the end: a field with no blank
        // after it is empty, the last of the group runs to the end.
        Przypadek{"CzteryPola", {"T", "1 2,5 3,5 4,5"}, true, {{2.5, 3.5, 0, 0, 0, 4.5, 0, 0, 0}}},
        // An empty second line: no support; lines after it are not read.
        Przypadek{"PustyWiersz", {"T", "", "1 0 0 0 1 1 1"}, false, {}},
        // A blank line ends the reading as an empty one does.
        Przypadek{"SpacjeDoKonca", {"T", "1 0 0 0 1 1 1", "   ", "2 5 5 5 1 1 1"}, true,
                  {{0, 0, 0, 1, 1, 1, 0, 0, 0}}}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// Supports at (0, 0, 0) and (1, 0, 2), the first nearest the origin: turned
// by 90° about Z and moved to (10, 0, 0) they stand at (10, 0, 0) and
// (10, 1, 0). A second press moves them again from where they are.
TEST(SprowadzeniePodpor, TurnedAboutTheReferencePointAndMoved) {
  std::vector<TPodporaZPliku> p(2);
  p[1].X = 1, p[1].Z = 2;
  double x0, y0, z0;
  ASSERT_TRUE(PunktOdniesienia(p, x0, y0, z0));
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(y0, 0);
  SprowadzPodpory(p, 10, 0, 0, 90, x0, y0);
  EXPECT_NEAR(p[0].X, 10, 1e-12);
  EXPECT_NEAR(p[0].Y, 0, 1e-12);
  EXPECT_NEAR(p[1].X, 10, 1e-12);
  EXPECT_NEAR(p[1].Y, 1, 1e-12);
  EXPECT_EQ(p[1].Z, 0);
  SprowadzPodpory(p, 10, 0, 0, 90, x0, y0);
  EXPECT_NEAR(p[0].X, 10, 1e-12);
  EXPECT_NEAR(p[0].Y, 10, 1e-12);  // (10, 0) turned round the origin
  EXPECT_FALSE(PunktOdniesienia({}, x0, y0, z0));
}

}  // namespace
}  // namespace qd6::edytor
