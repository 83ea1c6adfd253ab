// Turning element axes and dividing one element along a diagonal, on small
// meshes made by the rectangle region.
#include <cstring>

#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class Podzial : public TestSiatki {
 protected:
  // 2 x 2 squares of 0.5 m on nodes 1..9 (row by row from (0,0)), every
  // element of material 2, thickness 3, with the flag bytes given.
  void Blok() {
    ASSERT_TRUE(SiatkaProstokata(E(), 1, 1, 90));
    for (auto& el : E().ElementyPlaskie) el.Material = 2, el.Grubosc = 3, el.WartoscZnacznika = 7.5f;
  }
  static bool TylkoWezlyRozne(TElementPlaski a, TElementPlaski b) {
    std::memset(a.Wezly, 0, sizeof a.Wezly);
    std::memset(b.Wezly, 0, sizeof b.Wezly);
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  std::vector<std::int32_t> Wezly(std::int32_t n) {
    const auto& w = E().ElementyPlaskie.at(n - 1).Wezly;
    return {w[0], w[1], w[2], w[3], w[4]};
  }
};

// A quadrilateral turned four times and a triangle three times come back to
// their corner order; each pass moves the first corner to the end and
// changes no other byte of the record.
TEST_F(Podzial, ObrotUkladuWracaPoPelnymObrocie) {
  Blok();
  TElementPlaski trojkat = E().ElementyPlaskie[1];
  trojkat.Wezly[3] = 0;
  WstawElementPlaski(E(), 2, trojkat);
  const TElementPlaski q0 = E().ElementyPlaskie[0], t0 = E().ElementyPlaskie[1];
  odpowiedzi_ = {false};
  ASSERT_EQ(ObrocUklad(E(), {1, 2}), 2);
  EXPECT_EQ(Wezly(1), (std::vector<std::int32_t>{q0.Wezly[1], q0.Wezly[2], q0.Wezly[3], q0.Wezly[0], 0}));
  EXPECT_EQ(Wezly(2), (std::vector<std::int32_t>{t0.Wezly[1], t0.Wezly[2], t0.Wezly[0], 0, 0}));
  EXPECT_TRUE(TylkoWezlyRozne(E().ElementyPlaskie[0], q0));
  EXPECT_EQ(E().Naglowek().ModelZmieniony, 1);
  // Three more passes ("Tak" twice, then "Nie") for the quadrilateral: four
  // in all; the triangle has had four too, one past its start.
  odpowiedzi_ = {true, true, false};
  ASSERT_EQ(ObrocUklad(E(), {1, 2}), 2);
  EXPECT_EQ(Wezly(1), (std::vector<std::int32_t>{q0.Wezly[0], q0.Wezly[1], q0.Wezly[2], q0.Wezly[3], 0}));
  EXPECT_EQ(Wezly(2), (std::vector<std::int32_t>{t0.Wezly[1], t0.Wezly[2], t0.Wezly[0], 0, 0}));
  EXPECT_EQ(komunikaty_.size(), 4u);
}

// Each turn is drawn before the user is asked for another: the sketch sees
// the first corner moved once before the first question, twice before the
// second.
TEST_F(Podzial, ObrotUkladuRysowanyPrzedPytaniem) {
  Blok();
  const TElementPlaski q0 = E().ElementyPlaskie[0];
  struct Rysunek {
    std::size_t pytan;
    std::int32_t pierwszy;
  };
  std::vector<Rysunek> rysunki;
  odpowiedzi_ = {true, false};
  ASSERT_EQ(ObrocUklad(E(), {1}, [&] { rysunki.push_back({komunikaty_.size(), E().ElementyPlaskie[0].Wezly[0]}); }), 1);
  ASSERT_EQ(rysunki.size(), 2u);
  EXPECT_EQ(rysunki[0].pytan, 0u);
  EXPECT_EQ(rysunki[0].pierwszy, q0.Wezly[1]);
  EXPECT_EQ(rysunki[1].pytan, 1u);
  EXPECT_EQ(rysunki[1].pierwszy, q0.Wezly[2]);
}

// Only five-node and fan elements picked: the information, nothing turned.
TEST_F(Podzial, ObrotUkladuPiecioweezlowychNic) {
  Blok();
  E().ElementyPlaskie[0].Wezly[4] = 2;
  E().ElementyPlaskie[1].OpcjaOsi = 1;
  const auto przed = E().ElementyPlaskie;
  EXPECT_EQ(ObrocUklad(E(), {1, 2}), 0);
  EXPECT_TRUE(BylKomunikat("W takim elemencie nie można obrócić układu"));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(std::memcmp(&przed[i], &E().ElementyPlaskie[i], sizeof(TElementPlaski)), 0);
}

// The diagonal of a square splits it into two triangles that keep the
// record's other bytes; the block keeps its area and conformity.
TEST_F(Podzial, PrzekatnaDzieliNaTrojkaty) {
  Blok();
  const TElementPlaski e1 = E().ElementyPlaskie[0];
  const std::int32_t a = e1.Wezly[0], b = e1.Wezly[2];
  const std::int32_t nowy = PodzielJedenElement(E(), a, b);
  ASSERT_EQ(nowy, 5);
  EXPECT_EQ(Wezly(1), (std::vector<std::int32_t>{a, e1.Wezly[1], b, 0, 0}));
  EXPECT_EQ(Wezly(5), (std::vector<std::int32_t>{e1.Wezly[3], a, b, 0, 0}));
  EXPECT_TRUE(TylkoWezlyRozne(E().ElementyPlaskie[4], e1));
  EXPECT_NEAR(PoleElementu(E(), E().ElementyPlaskie[0]), 0.125, 1e-12);
  EXPECT_NEAR(PoleElementu(E(), E().ElementyPlaskie[4]), 0.125, 1e-12);
  EXPECT_NEAR(SumaPol(), 1, 1e-12);
  Zgodna(Wielobok({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
}

// A faulty five-node element that is divided leaves the list of faulty
// elements; the other entries stay.
TEST_F(Podzial, PodzielonyWychodziZListyBlednych) {
  Blok();
  E().Obliczenia.BledneElementy = {3, 1};
  const TElementPlaski e1 = E().ElementyPlaskie[0];
  ASSERT_EQ(PodzielJedenElement(E(), e1.Wezly[0], e1.Wezly[2]), 5);
  EXPECT_EQ(E().Obliczenia.BledneElementy, (std::vector<std::int32_t>{3}));
}

// A side of an element is no diagonal: nothing is divided, the flag of the
// elements holding it cleared.
TEST_F(Podzial, BokNieJestPrzekatna) {
  Blok();
  for (auto& el : E().ElementyPlaskie) el.OpcjaOsi = 1;
  const std::int32_t a = E().ElementyPlaskie[0].Wezly[0], b = E().ElementyPlaskie[0].Wezly[1];
  EXPECT_EQ(PodzielJedenElement(E(), a, b), 0);
  EXPECT_EQ(E().ElementyPlaskie.size(), 4u);
  EXPECT_EQ(E().ElementyPlaskie[0].OpcjaOsi, 0);
  EXPECT_EQ(E().ElementyPlaskie[3].OpcjaOsi, 1);
}

// Five-node elements by the shapes worked in the Part: on the unit square
// (1 (0,0), 2 (1,0), 3 (1,1), 4 (0,1)) with the mid-side node 5 (0,0.5) on
// the side from 4 back to 1.
struct PrzypadekPieciu {
  const char* nazwa;
  std::int32_t a, b;
  std::vector<std::int32_t> element, nowy;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekPieciu& p, std::ostream* os) { *os << p.nazwa; }
class PodzialPieciu : public Podzial, public ::testing::WithParamInterface<PrzypadekPieciu> {};

TEST_P(PodzialPieciu, KsztaltyCzesci) {
  const auto& p = GetParam();
  E().WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5, 0}};
  E().Naglowek().LiczbaWezlow = 5;
  TElementPlaski el{};
  const std::int32_t w[5] = {1, 2, 3, 4, 5};
  std::copy(w, w + 5, el.Wezly);
  el.Material = 1, el.Grubosc = 1;
  WstawElementPlaski(E(), 1, el);
  ASSERT_EQ(PodzielJedenElement(E(), p.a, p.b), 2);
  EXPECT_EQ(Wezly(1), p.element);
  EXPECT_EQ(Wezly(2), p.nowy);
  EXPECT_NEAR(SumaPol(), 1, 1e-12);
  ElementyDodatnie();
}

INSTANTIATE_TEST_SUITE_P(
    Podzial, PodzialPieciu,
    ::testing::Values(
        // (A, c2, c3, B, c5) with A = 2: the element (2, 3, 4, 5), the triangle
        // (1, 2, 5).
        PrzypadekPieciu{"CieciwaPrzedPiatym", 2, 5, {2, 3, 4, 5, 0}, {1, 2, 5, 0, 0}},
        // (A, c2, B, c4, c5) with A = 1, B = 3: the triangle (1, 2, 3) and the
        // quadrilateral (1, 5, 4, 3), stored counter-clockwise as (3, 4, 5, 1).
        PrzypadekPieciu{"PrzekatnaZPiatym", 1, 3, {1, 2, 3, 0, 0}, {3, 4, 5, 1, 0}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::edytor::test
