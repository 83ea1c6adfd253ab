// Field forces placed by points: the element, bar or node found at the
// point, shared edges, points outside the model, and a plate solved with
// its field force where the reactions take the force.
#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class Polozenie : public TestDrogi {
 protected:
  // A plate 2 x 1 m of two square elements: nodes 1 (0,0) 2 (1,0) 3 (2,0)
  // 4 (0,1) 5 (1,1) 6 (2,1); elements 1-2-5-4 and 2-3-6-5 share the edge
  // 2-5 at x = 1; held along Z at the four corners.
  void Plyta() {
    Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)},
           {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(4, 1, {2}), Podpora(6, 1, {2})});
  }
};

TEST_F(Polozenie, PunktyWElementachNaKrawedziachIPozaModelem) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  struct Przypadek {
    double x, y, tol;
    std::int32_t numer;
  } przypadki[] = {
      {0.3, 0.4, 0.01, 1},     // inside element 1
      {1.6, 0.5, 0.01, 2},     // inside element 2
      {1.0, 0.5, 0.01, 1},     // on the shared edge: the lower number
      {2.005, 0.5, 0.01, 2},   // just outside, snapped in by the tolerance
      {2.2, 0.5, 0.01, 0},     // outside every element
      {1.0, 1.0, 0.01, 5},     // at node 5
      {1.03, 1.0, 0, 5},       // tolerance 0 is 0.05 m: still node 5
      {1.08, 1.0, 0, 2},       // beyond it: element 2
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    const ob::MiejscePunktu m = ob::ZnajdzMiejscePunktu(E(), p.x, p.y, 0, p.tol);
    EXPECT_EQ(m.Numer, p.numer);
    EXPECT_FALSE(m.NaPrecie);
  }
}

// A five-node element is searched as three triangles of a fan.
TEST_F(Polozenie, ElementPieciowezlowy) {
  Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
  TElementPlaski el = Plaski(1, 2, 3, 4);
  el.Wezly[4] = 5;
  Zapisz(9, {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 0}}, {}, {el}, {});
  E().WidoczneWezly.assign(5, 0);  // no node to snap to
  EXPECT_EQ(ob::ZnajdzMiejscePunktu(E(), -0.5, 1.0, 0, 0.01).Numer, 1);  // in triangle 1-4-5
  EXPECT_EQ(ob::ZnajdzMiejscePunktu(E(), 2.2, 0.6, 0, 0.01).Numer, 1);   // in triangle 1-2-3
  EXPECT_EQ(ob::ZnajdzMiejscePunktu(E(), 3.0, 0.0, 0, 0.01).Numer, 0);
}

// Beam models find the level bar under the point.
TEST_F(Polozenie, PretBelki) {
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, {Pret(1, 2), Pret(2, 3)}, {}, {});
  const ob::MiejscePunktu m = ob::ZnajdzMiejscePunktu(E(), 2, 0, 3, 0.01);
  EXPECT_TRUE(m.NaPrecie);
  EXPECT_EQ(m.Numer, 2);  // the column 1-2 is not level
}

// A shell with a level bar 1 m above a horizontal element: with the moving
// loads on bars (header byte 169 = 1) a point 0.004 m off the bar's axis
// is on the bar and one 0.02 m off it is not, and the element is not
// searched; on shells (2) or not chosen (0) the bar is not searched, a point
// in the element's plan at the bar's height lies outside the element's
// z-range, and one at z = 0 is in the element.
TEST_F(Polozenie, ShellLooksAmongBarsOrShellsAsItsMovingLoadsRun) {
  Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
  Zapisz(10, {{0, 0, 1}, {2, 0, 1}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {Pret(1, 2)}, {Plaski(3, 4, 5, 6)}, {});
  E().WidoczneWezly.assign(6, 0);  // no node to snap to
  struct Przypadek {
    std::uint8_t tor;
    double x, y, z;
    std::int32_t numer;
    bool naPrecie;
  } przypadki[] = {
      {1, 1, 0.004, 1, 1, true}, {1, 1, 0.02, 1, 0, true},   {1, 1, 0.5, 0, 0, true},
      {2, 1, 0.004, 1, 0, false}, {2, 1, 0.5, 1, 0, false}, {2, 1, 0.5, 0, 1, false},
      {0, 1, 0.5, 0, 1, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << int(p.tor) << ": " << p.x << ", " << p.y << ", " << p.z);
    E().Naglowek().ElementyObcRuchomych = p.tor;
    const ob::MiejscePunktu m = ob::ZnajdzMiejscePunktu(E(), p.x, p.y, p.z, 0.01);
    EXPECT_EQ(m.Numer, p.numer);
    if (m.Numer > 0) { EXPECT_EQ(m.NaPrecie, p.naPrecie); }
  }
}

// A field force outside the model is refused with its message; one inside
// is stored, a second at the same place replaces it when the user agrees,
// and the solver's reactions take it.
TEST_F(Polozenie, SilaPolowaNaPlycie) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  EXPECT_EQ(ob::PrzylozSilePolowa(E(), {0, 0, -8}, {3, 0.5, 0}, 0.01).Numer, 0);
  EXPECT_TRUE(BylKomunikat("Siła działa poza modelem"));
  EXPECT_TRUE(E().Obciazenia.SilyPolowe.empty());
  EXPECT_EQ(ob::PrzylozSilePolowa(E(), {0, 0, -8}, {1.0, 0.5, 0}, 0.01).Numer, 1);
  odpowiedzi_.push_back(true);
  EXPECT_EQ(ob::PrzylozSilePolowa(E(), {0, 0, -10}, {1.005, 0.5, 0}, 0.01).Numer, 1);
  EXPECT_TRUE(BylKomunikat("W tym miejscu siła już jest"));
  ASSERT_EQ(E().Obciazenia.SilyPolowe.size(), 1u);
  EXPECT_EQ(E().Obciazenia.SilyPolowe[0].P[2], -10);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  std::vector<TSilaPola> spr;
  ASSERT_EQ(P().SPR.CzytajWszystkie(spr), StanPliku::Ok);
  ASSERT_EQ(spr.size(), 1u);
  EXPECT_EQ(spr[0].Schemat, 1);
  EXPECT_EQ(spr[0].Punkt[0], 1.005);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {0, 0, -10}, 1e-6);
}

}  // namespace
}  // namespace qd6::droga
