// The bulk node insertion against the walk over every node (DodajWezel):
// the same node found or the same number appended for points on the model's
// nodes, just inside and just outside the tolerance, across cell borders at
// negative coordinates, beside a deactivated node and between two nodes
// both within reach (the higher number wins).
#include "editor/plaskie.h"
#include "editor/siatka/indeks_wezlow.h"
#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class IndeksWezlowSiatki : public TestSiatki {};

TEST_F(IndeksWezlowSiatki, FindsWhatTheWalkFinds) {
  const double t = 0.01;  // the fixture's pick tolerance
  const std::vector<TPunkt3> model = {{0, 0, 0},       {-0.005, 0, 0}, {1, 1, 1},
                                      {-2.5, 3, -0.02}, {5, 5, 5},     {1.0 + 0.6 * t, 1, 1}};
  const std::vector<TPunkt3> punkty = {
      {0, 0, 0},                   // nodes 1 and 2 both within reach: 2
      {0.5 * t, 0, 0},             // node 1 only (node 2 is 1,5 t away)
      {1 - 0.99 * t, 1, 1},        // node 3 just inside
      {1 - t, 1, 1},               // exactly the tolerance off: no match
      {1 + 0.3 * t, 1, 1},         // nodes 3 and 6: 6
      {-2.5 - 0.9 * t, 3 + 0.9 * t, -0.02 - 0.9 * t},  // node 4 across three cell borders
      {5, 5, 5},                   // node 5, deactivated: a new node
      {5 + 0.5 * t, 5, 5},         // the new node of the line above
      {7, 7, 7},                   // far from all
      {7, 7, 7 + 0.5 * t}};        // the node just appended
  auto przygotuj = [&](Edytor& e) {
    for (const TPunkt3& q : model) DopiszWezel(e, q);
    e.AktywneWezly[4] = 0;
  };
  przygotuj(E());
  std::vector<std::int32_t> oczekiwane;
  for (const TPunkt3& q : punkty) oczekiwane.push_back(DodajWezel(E(), q));
  const auto wezlyWzorca = E().WspolrzedneWezlow;

  Edytor& e = NowyStanEdytora();
  e.Naglowek().Odchylka = static_cast<float>(t);
  przygotuj(e);
  IndeksWezlow indeks(e);
  for (std::size_t i = 0; i < punkty.size(); ++i) EXPECT_EQ(indeks.Dodaj(punkty[i]), oczekiwane[i]) << "point " << i;
  ASSERT_EQ(e.WspolrzedneWezlow.size(), wezlyWzorca.size());
  // By hand: 2, 1, 3, new 7, 6, 4, new 8, 8, new 9, 9.
  const std::vector<std::int32_t> reka = {2, 1, 3, 7, 6, 4, 8, 8, 9, 9};
  EXPECT_EQ(oczekiwane, reka);
}

}  // namespace
}  // namespace qd6::edytor::test
