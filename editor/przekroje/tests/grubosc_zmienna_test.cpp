// A thickness varying linearly over picked plate elements, turned into
// thickness groups: the levels, the nearest level, the reference line and
// the refusal of collinear points, with .GRU and the elements read back.
#include <cmath>

#include "editor/model.h"
#include "editor/przekroje/grubosci.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

// Unit squares in the XY plane: elements 1..5 along X (x from 0 to 5, y
// from 0 to 1, centres at x = 0,5 … 4,5), element 6 above element 1 (y from
// 1 to 2), element 7 left of element 1 (x from −1 to 0). Every element is in
// the one group of 0,3 m.
class GruboscZmienna : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    for (int i = 0; i < 5; ++i) Kwadrat(i, 0);
    Kwadrat(0, 1);
    Kwadrat(-1, 0);
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = TypModeluZadania::Plyta;
    h.LiczbaWezlow = static_cast<std::int32_t>(E().WspolrzedneWezlow.size());
    h.LiczbaPlaskich = static_cast<std::int32_t>(E().ElementyPlaskie.size());
    h.LiczbaMinimalna = 1e-4f;
    h.Odchylka = 0.01f;
    Grupy({0.3});
  }
  void Kwadrat(double x, double y) {
    auto& w = E().WspolrzedneWezlow;
    const auto n = static_cast<std::int32_t>(w.size());
    w.push_back({x, y, 0});
    w.push_back({x + 1, y, 0});
    w.push_back({x + 1, y + 1, 0});
    w.push_back({x, y + 1, 0});
    TElementPlaski el{};
    for (int k = 0; k < 4; ++k) el.Wezly[k] = n + k + 1;
    el.Grubosc = 1;
    E().ElementyPlaskie.push_back(el);
  }
  void Grupy(const std::vector<double>& h) {
    std::vector<TGrubosc> g(h.size());
    for (std::size_t i = 0; i < h.size(); ++i) g[i].h = h[i];
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    E().LiczbaGrubosci = static_cast<std::int32_t>(h.size());
  }
  void Oczekuj(const std::vector<double>& h, const std::vector<int>& grupy) {
    std::vector<TGrubosc> g;
    ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
    ASSERT_EQ(g.size(), h.size());
    for (std::size_t i = 0; i < h.size(); ++i) {
      EXPECT_NEAR(g[i].h, h[i], 1e-12) << "group " << i + 1;
      EXPECT_EQ(g[i].T, 0) << "group " << i + 1;
      EXPECT_EQ(g[i].C, 0) << "group " << i + 1;
    }
    EXPECT_EQ(E().LiczbaGrubosci, static_cast<std::int32_t>(h.size()));
    std::vector<TElementPlaski> el;
    ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), grupy.size());
    for (std::size_t i = 0; i < el.size(); ++i) EXPECT_EQ(el[i].Grubosc, grupy[i]) << "element " << i + 1;
  }
  void Parametry(double P, double K, int N, int sposob) {
    E().Przekroje.GruboscZmienna = {P, K, static_cast<std::uint8_t>(N), static_cast<std::uint8_t>(sposob)};
  }
};

// Ten levels asked for five elements work as one level per value: 0,2 at
// the first centre and 0,4 at the last, the steps by the distances of the
// centres, 0,3 found among the groups; the count is 0 for the next run.
TEST_F(GruboscZmienna, FewElementsGiveOneLevelPerValue) {
  Parametry(0.2, 0.4, 10, 1);
  E().ZbiorWyboru = {1, 2, 3, 4, 5};
  ASSERT_TRUE(ZadajGruboscZmienna(E(), {}, {}, {}));
  Oczekuj({0.3, 0.2, 0.25, 0.35, 0.4}, {2, 3, 1, 4, 5, 1, 1});
  EXPECT_EQ(E().Przekroje.GruboscZmienna.N, 0);
}

// Three levels from 0,2 to 0,3 with a group of 0,25: the levels 0,2 and 0,3
// are added, 0,25 reused; four elements picked from the last back to the
// second hold 0,2, 0,2333, 0,2667, 0,3 and take the nearest level.
TEST_F(GruboscZmienna, CountedLevelsReuseGroupsAndTakeTheNearest) {
  Grupy({0.25});
  Parametry(0.2, 0.3, 3, 1);
  E().ZbiorWyboru = {5, 4, 3, 2};
  ASSERT_TRUE(ZadajGruboscZmienna(E(), {}, {}, {}));
  Oczekuj({0.25, 0.2, 0.3}, {1, 3, 1, 1, 2, 1, 1});
  EXPECT_EQ(E().Przekroje.GruboscZmienna.N, 3);
}

// Reference line I (0,0) → J (0,1) with K at (5,0): b is the centre's x,
// D = 5, so 0,1 + 0,1·x for elements 1..5; element 6 lies beyond J along
// the line and element 7 on the other side of it, and both keep 0,3.
TEST_F(GruboscZmienna, ReferenceLineSetsByDistanceAndLeavesOutsideElements) {
  Parametry(0.1, 0.6, 0, 3);
  E().ZbiorWyboru = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_TRUE(ZadajGruboscZmienna(E(), {0, 0, 0}, {0, 1, 0}, {5, 0, 0}));
  Oczekuj({0.3, 0.15, 0.25, 0.35, 0.45, 0.55}, {2, 3, 4, 5, 6, 1, 1});
}

// Collinear reference points and an empty pick write nothing.
TEST_F(GruboscZmienna, CollinearPointsAndEmptyPickChangeNothing) {
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(E().ElementyPlaskie), StanPliku::Ok);
  const auto przed = Migawka();
  Parametry(0.1, 0.6, 0, 3);
  E().ZbiorWyboru = {1, 2};
  EXPECT_FALSE(ZadajGruboscZmienna(E(), {0, 0, 0}, {1, 0, 0}, {3, 0, 0}));
  EXPECT_TRUE(BylKomunikat("Trzy węzły na prostej"));
  E().ZbiorWyboru.clear();
  Parametry(0.1, 0.6, 0, 1);
  EXPECT_FALSE(ZadajGruboscZmienna(E(), {}, {}, {}));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
}

}  // namespace
}  // namespace qd6::edytor::test
