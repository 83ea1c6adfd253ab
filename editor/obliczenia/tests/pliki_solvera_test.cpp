// The derived files and solver input records of models whose hinges, model
// type or options change the degrees of freedom, worked out by hand. The
// numbering is left as the model order gives it.
#include <cmath>

#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

using VPlikiSolvera = std::vector<std::int32_t>;

class PlikiSolvera : public TestObliczen {
 protected:
  bool Licz() {
    bool stop = false, ok = false;
    PodzielPretyZPrzegubami(E(), stop);
    EXPECT_FALSE(stop);
    UtworzTabliceWezlowElementow(E());
    ZapiszDaneDlaSolvera(E(), ok);
    return ok;
  }
  std::vector<VPlikiSolvera> Rownania() {
    std::vector<VPlikiSolvera> r;
    for (const auto& n : Czytaj<TDaneSolveraNUR>(P().NUR)) r.push_back(Wektor(n.Rownania));
    return r;
  }
};

// A plate of two squares with a line hinge along x = 1 through nodes 2 and
// 5: the element on the positive side (centre x = 1.5) moves to the new
// nodes 7 and 8, which share only uz with 2 and 5.
TEST_F(PlikiSolvera, LineHingeOfAPlate) {
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
         {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)});
  TPrzegubLiniowy a{}, b{};
  a.Wezel = 2;
  a.Kierunek = M_PI / 2;
  b = a;
  b.Wezel = 5;
  EXPECT_EQ(P().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{a, b}), StanPliku::Ok);
  ASSERT_TRUE(Licz());
  const auto pls = Czytaj<TDaneSolveraPLS>(P().PLS);
  ASSERT_EQ(pls.size(), 2u);
  EXPECT_EQ(VPlikiSolvera(pls[0].Dane.Wezly, pls[0].Dane.Wezly + 5), VPlikiSolvera({1, 2, 5, 4, 0}));
  EXPECT_EQ(VPlikiSolvera(pls[1].Dane.Wezly, pls[1].Dane.Wezly + 5), VPlikiSolvera({7, 3, 6, 8, 0}));
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 8u);
  EXPECT_EQ(wes[6].WezelPierwotny, 2);
  EXPECT_EQ(wes[7].WezelPierwotny, 5);
  EXPECT_DOUBLE_EQ(wes[7].x, 1);
  EXPECT_DOUBLE_EQ(wes[7].y, 1);
  // Plate codes keep uz, rx, ry; a pair frees every degree of freedom it
  // does not share, at both its nodes.
  const auto r = Rownania();
  EXPECT_EQ(r[0], VPlikiSolvera({0, 0, 1, 2, 3, 0}));
  EXPECT_EQ(r[1], VPlikiSolvera({4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(r[4], VPlikiSolvera({16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(r[6], VPlikiSolvera({25, 26, 6, 27, 28, 29}));
  EXPECT_EQ(r[7], VPlikiSolvera({30, 31, 18, 32, 33, 34}));
  EXPECT_EQ(NaglowekZPliku().LiczbaRownan, 34);
  EXPECT_FALSE(Istnieje("KIG"));  // plates get no node systems for it
}

// A shell of two triangles with an object hinge at node 2 detaching element
// 2 (release of rx); the node's own system goes to the new node 5. The
// elements in memory are restored from .PLY afterwards.
TEST_F(PlikiSolvera, ObjectHingeOfAShell) {
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = RodzajUkladuWezla::Katy;
  u.KatZ = 30;
  EXPECT_EQ(P().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Obiektowy, 3)}), StanPliku::Ok);
  TPrzegubObiektowy o{};
  o.Wezel = 2;
  o.Element = 2;
  o.Typ = 1;
  EXPECT_EQ(P().PGO.ZapiszWszystkie(std::vector<TPrzegubObiektowy>{o}), StanPliku::Ok);
  Zapisz(10, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {}, {Plaski(1, 2, 3, 0), Plaski(2, 4, 3, 0)},
         {Podpora(1, 1, {0, 1, 2, 3, 4, 5})});
  ASSERT_TRUE(Licz());
  const auto pls = Czytaj<TDaneSolveraPLS>(P().PLS);
  ASSERT_EQ(pls.size(), 2u);
  EXPECT_EQ(VPlikiSolvera(pls[1].Dane.Wezly, pls[1].Dane.Wezly + 5), VPlikiSolvera({5, 4, 3, 0, 0}));
  EXPECT_EQ(VPlikiSolvera(E().ElementyPlaskie[1].Wezly, E().ElementyPlaskie[1].Wezly + 5), VPlikiSolvera({2, 4, 3, 0, 0}));
  const auto kig = Czytaj<TUkladWezla>(P().KIG);
  ASSERT_EQ(kig.size(), 1u);
  EXPECT_EQ(kig[0].Wezel, 5);
  EXPECT_FLOAT_EQ(kig[0].KatZ, 30);
  // Space model: all six free; node 5 shares all but rx with node 2.
  const auto r = Rownania();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1], VPlikiSolvera({7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(r[4], VPlikiSolvera({7, 8, 9, 25, 11, 12}));
  EXPECT_EQ(NaglowekZPliku().LiczbaRownan, 25);
}

TEST_F(PlikiSolvera, BeamWithoutHorizontalRestraint) {
  // Solver node 1 loses ux; no question is asked.
  Zapisz(3, {{0, 0, 0}, {4, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(2, 1, {1})});
  ASSERT_TRUE(Licz());
  EXPECT_TRUE(komunikaty_.empty());
  EXPECT_EQ(Rownania(), (std::vector<VPlikiSolvera>{{0, 1, 0, 0, 0, 2}, {3, 4, 0, 0, 0, 5}}));
  // A released ux at node 2 is the horizontal restraint instead.
  TZwolnienieStopni w{};
  w.Wezel = 2;
  w.Stopnie[0] = 1;
  EXPECT_EQ(P().WIE.ZapiszWszystkie(std::vector<TZwolnienieStopni>{w}), StanPliku::Ok);
  ASSERT_TRUE(Licz());
  EXPECT_EQ(Rownania(), (std::vector<VPlikiSolvera>{{1, 2, 0, 0, 0, 3}, {0, 4, 0, 0, 0, 5}}));
}

TEST_F(PlikiSolvera, AxisymmetricNodesOnTheAxis) {
  Zapisz(7, {{0, 0, 0}, {1, 0, 0}, {0.00001, 1, 0}}, {}, {Plaski(1, 2, 3, 0)});
  ASSERT_TRUE(Licz());
  EXPECT_EQ(Rownania(), (std::vector<VPlikiSolvera>{{0, 1, 0, 0, 0, 0}, {2, 3, 0, 0, 0, 0}, {4, 5, 0, 0, 0, 0}}));
}

TEST_F(PlikiSolvera, NaturalFrequenciesOnRigidSupports) {
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
  H().Dynamika = 1;
  ASSERT_TRUE(Licz());
  EXPECT_EQ(Rownania(), (std::vector<VPlikiSolvera>{{0, 0, 0, 0, 0, 0}, {1, 0, 2, 0, 3, 0}}));
  StanEdytora().Obliczenia.PodatnoscPodpor = true;
  ASSERT_TRUE(Licz());
  EXPECT_EQ(Rownania(), (std::vector<VPlikiSolvera>{{1, 0, 2, 0, 3, 0}, {4, 0, 5, 0, 6, 0}}));
}

TEST_F(PlikiSolvera, ImperfectionsMoveOnlySolverNodes) {
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
  TImperfekcjaWezla im{};
  im.Wezel = 2;
  im.Przesuniecie[0] = 0.01;
  EXPECT_EQ(P().IMP.ZapiszWszystkie(std::vector<TImperfekcjaWezla>{im}), StanPliku::Ok);
  H().Imperfekcje = 1;
  ASSERT_TRUE(Licz());
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  EXPECT_DOUBLE_EQ(wes[0].x, 0);
  EXPECT_DOUBLE_EQ(wes[1].x, 0.01);
  EXPECT_DOUBLE_EQ(Czytaj<TWezel>(P().WEZ)[1].x, 0);
}

// A wall whose supports hold no ux is asked twice; "Nie" stops before the
// equation numbers.
TEST_F(PlikiSolvera, WallWithoutHorizontalSupport) {
  Zapisz(8, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {Plaski(1, 2, 3, 0)}, {Podpora(1, 1, {1}), Podpora(2, 1, {1})});
  odpowiedzi_ = {true, true};
  ASSERT_TRUE(Licz());
  EXPECT_EQ(komunikaty_.size(), 2u);
  EXPECT_TRUE(BylKomunikat("Brak podparcia poziomego"));
  EXPECT_EQ(P().NUR.Usun(), StanPliku::Ok);
  komunikaty_.clear();
  EXPECT_FALSE(Licz());
  EXPECT_EQ(komunikaty_.size(), 1u);
  EXPECT_FALSE(Istnieje("NUR"));
  EXPECT_TRUE(Istnieje("WES"));
}

// A derived file that cannot be written (a folder stands in its place)
// stops the records with "Błąd zapisu pliku" and its name: the solver must
// not run on what an earlier calculation left. .ROW is written by the split,
// .BES by the solver records, .NUR is the last of them.
TEST_F(PlikiSolvera, UnwritableDerivedFileStops) {
  for (const std::string ext : {"ROW", "BES", "NUR"}) {
    SCOPED_TRACE(ext);
    TearDown();
    SetUp();
    Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
    fs::create_directories(Plik(ext));
    bool stop = false, ok = false;
    PodzielPretyZPrzegubami(E(), stop);
    EXPECT_EQ(stop, ext == "ROW");
    if (!stop) {
      UtworzTabliceWezlowElementow(E());
      ZapiszDaneDlaSolvera(E(), ok);
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(komunikaty_.size(), 1u);
    EXPECT_EQ(komunikaty_[0].Naglowek, "BŁĄD");
    EXPECT_EQ(komunikaty_[0].Linia1, "Błąd zapisu pliku");
    EXPECT_EQ(komunikaty_[0].Linia2, "Test." + ext);
  }
}

// Faulty hinges flagged by the checks: nothing is written.
TEST_F(PlikiSolvera, FlaggedNodesStopTheRecords) {
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
  StanEdytora().Obliczenia.ZaznaczoneWezly = {2};
  bool stop = false, ok = false;
  PodzielPretyZPrzegubami(E(), stop);
  UtworzTabliceWezlowElementow(E());
  ZapiszDaneDlaSolvera(E(), ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(BylKomunikat("Źle zadane przeguby"));
  EXPECT_FALSE(Istnieje("WES"));
  EXPECT_FALSE(Istnieje("NUR"));
}

// A line hinge of a wall gives its node and the new node systems turned by
// the hinge direction, except where a wall support already turns the
// node's axes.
TEST_F(PlikiSolvera, LineHingeOfAWallAndNodeSystems) {
  TPodpora sciana = Podpora(2, 1, {0, 1});
  sciana.Scienna = 1;
  sciana.Wezly[0] = 1;
  Zapisz(8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
         {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {0, 1}), sciana});
  TPrzegubLiniowy a{};
  a.Wezel = 2;
  a.Kierunek = M_PI / 2;
  EXPECT_EQ(P().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{a}), StanPliku::Ok);
  ASSERT_TRUE(Licz());
  auto kig = Czytaj<TUkladWezla>(P().KIG);
  ASSERT_EQ(kig.size(), 1u);
  EXPECT_EQ(kig[0].Wezel, 7);
  EXPECT_EQ(kig[0].Rodzaj, RodzajUkladuWezla::Katy);
  EXPECT_FLOAT_EQ(kig[0].KatZ, 90);
  // Without the wall support both nodes get one; the pair shares uy only.
  sciana.Scienna = 0;
  EXPECT_EQ(P().POD.ZapiszWszystkie(std::vector<TPodpora>{Podpora(1, 1, {0, 1}), sciana}), StanPliku::Ok);
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  ASSERT_TRUE(Licz());
  kig = Czytaj<TUkladWezla>(P().KIG);
  ASSERT_EQ(kig.size(), 2u);
  EXPECT_EQ(kig[0].Wezel, 2);
  EXPECT_EQ(kig[1].Wezel, 7);
  const auto r = Rownania();
  EXPECT_EQ(r[1][1], r[6][1]);
  EXPECT_NE(r[1][0], r[6][0]);
}

}  // namespace
}  // namespace qd6::edytor::test
