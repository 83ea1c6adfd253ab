// The Winkler subsoil of wall sides: consecutive picked nodes make sides,
// each side goes to every element that has it, a side already stored takes
// the new description, and nodes that are no side store nothing.
#include <gtest/gtest.h>

#include "common/zadanie_pliki.h"
#include "editor/model.h"
#include "editor/podpory/podloze_plaskich.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

// A wall of two squares side by side: nodes 1 2 3 along y = 0, 4 5 6 along
// y = 1; element 1 is 1-2-5-4, element 2 is 2-3-6-5 (side 2-5 shared).
class PodlozeKrawedzi : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = Tarcza;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    e.Naglowek().LiczbaWezlow = 6;
    e.UzyteWezly = {1, 1, 1, 1, 1, 1};
    e.WidoczneWezly = e.UzyteWezly;
    TElementPlaski a{}, b{};
    const std::int32_t wa[4] = {1, 2, 5, 4}, wb[4] = {2, 3, 6, 5};
    for (int k = 0; k < 4; ++k) a.Wezly[k] = wa[k], b.Wezly[k] = wb[k];
    e.ElementyPlaskie = {a, b};
    e.Naglowek().LiczbaPlaskich = 2;
  }
  std::vector<TPodlozeElementu> Egr() {
    std::vector<TPodlozeElementu> v;
    if (E().Pliki().EGR.Istnieje()) { EXPECT_EQ(E().Pliki().EGR.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
  static std::string Opis(const std::vector<TPodlozeElementu>& v) {
    std::string s;
    for (const auto& g : v)
      s += std::to_string(g.Element) + ":" + std::to_string(g.Wezel1) + "-" + std::to_string(g.Wezel2) + "/" +
           std::to_string(g.Opis) + " ";
    return s;
  }
};

TEST_F(PodlozeKrawedzi, PickedNodesMakeSidesOfTheElementsThatHaveThem) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::int32_t> wezly;
    std::size_t boki;
    const char* egr;
  };
  const Przypadek przypadki[] = {
      // The foot: one side of each element, in the order picked.
      {"foot", {1, 2, 3}, 2, "1:1-2/1 2:2-3/1 "},
      // Picked from the other end: the nodes as picked.
      {"foot reversed", {3, 2, 1}, 2, "2:3-2/1 1:2-1/1 "},
      // The shared inner side belongs to both elements.
      {"inner side", {2, 5}, 1, "1:2-5/1 2:2-5/1 "},
      // A diagonal and a node with itself are no sides.
      {"diagonal", {1, 5, 5}, 0, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    if (E().Pliki().EGR.Istnieje()) { ASSERT_EQ(E().Pliki().EGR.Usun(), StanPliku::Ok); }
    EXPECT_EQ(PrzypiszPodlozeKrawedziom(E(), 1, p.wezly), p.boki);
    EXPECT_EQ(Opis(Egr()), p.egr);
  }
}

// A side stored already takes the new description in place, in either
// order of its nodes; the other sides keep theirs and nothing is added.
TEST_F(PodlozeKrawedzi, StoredSideTakesTheNewDescription) {
  ASSERT_EQ(PrzypiszPodlozeKrawedziom(E(), 1, {1, 2, 3}), 2u);
  ASSERT_EQ(PrzypiszPodlozeKrawedziom(E(), 2, {3, 2}), 1u);
  EXPECT_EQ(Opis(Egr()), "1:1-2/1 2:2-3/2 ");
}

// "Usuń wybrane": a picked element loses its first record only (element 1
// had two sides on the subsoil and keeps the second); an element with no
// record changes nothing; the last record gone deletes .EGR.
TEST_F(PodlozeKrawedzi, PickedElementLosesItsFirstRecord) {
  ASSERT_EQ(PrzypiszPodlozeKrawedziom(E(), 1, {4, 1, 2, 3}), 3u);
  ASSERT_EQ(Opis(Egr()), "1:4-1/1 1:1-2/1 2:2-3/1 ");
  EXPECT_EQ(UsunPodlozeElementow(E(), {1}, false), 1u);
  EXPECT_EQ(Opis(Egr()), "1:1-2/1 2:2-3/1 ");
  EXPECT_EQ(UsunPodlozeElementow(E(), {3}, false), 0u);
  EXPECT_EQ(UsunPodlozeElementow(E(), {1, 2}, false), 2u);
  EXPECT_FALSE(E().Pliki().EGR.Istnieje());
}

}  // namespace
}  // namespace qd6::edytor::test
