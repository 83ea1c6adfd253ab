// The open case's loads as forces at the nodes, the lines of the case
// description's "Zapisz do pliku": a plate-edge load of kind 1 shares its
// force between its two nodes as (3u + v)·L/8 and (u + 3v)·L/8, a pressure
// its element's area times its value among the element's nodes.
#include <string>
#include <vector>

#include "editor/obciazenia/sily_z_tekstu.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class ObciazeniaWezlowe : public TestDrogi {};

// A 4 × 0,5 m quadrilateral (2 m²): the edge 1-2 (4 m) carries 2 kN/m
// growing to 4 kN/m over its whole length (u = 2, v = 4): node 1 gets
// (6 + 4)·4/8 = 5 kN, node 2 (2 + 12)·4/8 = 7 kN; a pressure of 3 kPa gives
// 3·2 = 6 kN, 1,5 kN at each of the four nodes. Node 1: 6,5, node 2: 8,5,
// nodes 3 and 4: 1,5 kN.
TEST_F(ObciazeniaWezlowe, EdgeLoadAndPressureSharedAmongTheirNodes) {
  Wlasciwosci(30000, 0.2, 25, 100, 1, 1, 1);
  Zapisz(9, {{0, 0, 0}, {4, 0, 0}, {4, 0.5, 0}, {0, 0.5, 0}}, {});
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
  E().ElementyPlaskie = {el};
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekSily[2] = 2, t.KoniecSily[2] = 4;
  ASSERT_EQ(P().TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
  TTypObcCiaglego c{};
  c.P[0] = 3;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{c}), StanPliku::Ok);
  E().AktualnySchemat = 1;
  TObcLiniowe l{};
  l.Wezel1 = 1, l.Wezel2 = 2, l.Schemat = 1, l.Typ = 1, l.Pozycja1 = 0, l.Pozycja2 = 1;
  E().Obciazenia.LinioweNaKrawedziach = {l};
  TCisnienie p{};
  p.Element = 1, p.Schemat = 1, p.Typ = 1;
  E().Obciazenia.Cisnienia = {p};

  const std::vector<std::string> linie = ob::LinieObciazenWezlowych(E(), "Płyta", 1, "1,0");
  ASSERT_EQ(linie.size(), 5u);
  EXPECT_EQ(linie[0], "Płyta");
  const char* fz[4] = {"6,5", "8,5", "1,5", "1,5"};
  for (int k = 0; k < 4; ++k) {
    const std::string &w = linie[static_cast<std::size_t>(k + 1)], koniec = std::string(15 - std::string(fz[k]).size(), ' ') + fz[k];
    ASSERT_GE(w.size(), koniec.size()) << k;
    EXPECT_EQ(w.substr(w.size() - koniec.size()), koniec) << k;
    EXPECT_EQ(w.substr(0, 5), "    " + std::to_string(k + 1)) << k;
  }
}

}  // namespace
}  // namespace qd6::droga
