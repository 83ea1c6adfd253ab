// Geometry editing through the editor's state: picks against hand-worked
// sketch points, the node and bar store, and the commands with their files
// read back and their undo.
#include <cmath>
#include <numbers>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/edycja/siatka_wyboru.h"
#include "editor/edycja/przesuniecie_modelu.h"
#include "editor/edycja/ustawienia_wyboru.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

// The sketch of the tests: a plane frame in XZ drawn at 20 pixels a metre,
// the origin at pixel (100, 400), z upwards.
ui::TPoint Ekran(double x, double, double z) {
  return {static_cast<std::int32_t>(std::lround(100 + 20 * x)), static_cast<std::int32_t>(std::lround(400 - 20 * z))};
}

class Edycja : public TestEdytora {
 protected:
  // A task of the given nodes and bars (pairs of node numbers), written and
  // read by the model reader, which stores the first undo step.
  void Model(std::vector<TWezel> wezly, std::vector<std::pair<int, int>> prety, int typ = 4) {
    Edytor& e = E();
    e.Naglowek().TypModelu = static_cast<std::uint8_t>(typ);
    e.Naglowek().Odchylka = 0.01f;
    e.Naglowek().DlugoscMinimalna = 0.1f;
    e.WspolrzedneWezlow = std::move(wezly);
    e.Naglowek().LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
    e.ElementyPretowe.clear();
    for (auto [a, b] : prety) {
      TPret p{};
      p.Wezel1 = a;
      p.Wezel2 = b;
      p.Material = 1;
      p.Przekroj = 1;
      e.ElementyPretowe.push_back(p);
    }
    e.Naglowek().LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
    e.LiczbaMaterialow = 1;
    ASSERT_EQ(e.Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>(1)), StanPliku::Ok);
    ASSERT_TRUE(ZapiszPrety(e).empty());
    ASSERT_TRUE(ZapiszWezly(e).empty());
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
    // The files as the reader left the model, and every node in use and
    // shown, as nodes just typed are.
    ASSERT_TRUE(ZapiszPrety(e).empty());
    ASSERT_TRUE(ZapiszWezly(e).empty());
    e.UzyteWezly.assign(e.WspolrzedneWezlow.size(), 1);
    e.WidoczneWezly = e.UzyteWezly;
    e.DoWyboruPrety = e.WidocznePrety;
    e.Edycja.Rzutuj = Ekran;
    e.Widok.PunktyWezlow.clear();
    for (const TWezel& w : e.WspolrzedneWezlow) e.Widok.PunktyWezlow.push_back(Ekran(w.x, w.y, w.z));
    e.Widok.PunktySrodkowPretow.clear();
    for (const TPret& p : e.ElementyPretowe) {
      const ui::TPoint a = e.Widok.PunktyWezlow[p.Wezel1 - 1], b = e.Widok.PunktyWezlow[p.Wezel2 - 1];
      e.Widok.PunktySrodkowPretow.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    }
  }
  // A portal 6 m wide and 4 m high: nodes 1 (0,0) (100,400), 2 (6,0)
  // (220,400), 3 (0,4) (100,320), 4 (6,4) (220,320); bars 1-3, 3-4, 4-2
  // with sketch points (100,360), (160,320), (220,360).
  void Portal() { Model({{0, 0, 0}, {6, 0, 0}, {0, 0, 4}, {6, 0, 4}}, {{1, 3}, {3, 4}, {4, 2}}); }

  std::vector<TWezel> WezlyZPliku() {
    std::vector<TWezel> w;
    EXPECT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
    return w;
  }
  std::vector<TPret> PretyZPliku() {
    std::vector<TPret> p;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(p), StanPliku::Ok);
    return p;
  }
  std::map<std::string, std::vector<std::uint8_t>> Geometria() {
    auto m = Migawka();
    return {{"WEZ", m["Test.WEZ"]}, {"BEL", m["Test.BEL"]}};
  }
  void Punkt(double x, double z, std::int32_t numer = 0) {
    const ui::TPoint s = Ekran(x, 0, z);
    E().Edycja.PunktyWyboru.push_back({numer, s.X, s.Y, x, 0, z});
  }
};

struct Klik {
  const char* nazwa;
  bool prety;  // bars picked (else nodes)
  int x, y;
  std::int32_t oczekiwany;
};

// Hand-worked: node 5 at (0.1, 0) is drawn at (102, 400), two pixels right
// of node 1; the slack is 3 pixels, strict on both sides.
TEST_F(Edycja, ClicksPickTheItemUnderThemWithinTheSlack) {
  Model({{0, 0, 0}, {6, 0, 0}, {0, 0, 4}, {6, 0, 4}, {0.1, 0, 0}}, {{1, 3}, {3, 4}, {4, 2}});
  const Klik tabela[] = {
      {"both nodes within the slack: the lower number", false, 101, 399, 1},
      {"node 1 exactly 3 px away is out, node 5 is 1 px away", false, 103, 400, 5},
      {"3 px left of node 1, 5 px of node 5: nothing", false, 97, 400, 0},
      {"node 4 diagonal 2 px", false, 218, 322, 4},
      {"top beam at its midpoint", true, 160, 321, 2},
      {"4 px below the beam's point: nothing", true, 160, 324, 0},
      {"right column", true, 219, 361, 3},
      {"a node's place picks no bar", true, 100, 400, 0},
  };
  for (const Klik& k : tabela) {
    SCOPED_TRACE(k.nazwa);
    Edytor& e = E();
    e.Edycja.WyborWezlow = !k.prety;
    e.Edycja.WyborPretow = k.prety;
    e.Edycja.Narzedzie = NarzedzieWyboru::Okno;
    e.ZbiorWyboru = {99};
    UstawProstokatWyboru(e, k.x, k.y, k.x, k.y);
    EXPECT_EQ(WyborOknem(e, true), k.oczekiwany);
    EXPECT_EQ(e.ZbiorWyboru, std::vector<std::int32_t>{99});  // a click leaves the set alone
  }
}

TEST_F(Edycja, WindowAndPolygonFillTheSetInNumberOrder) {
  Portal();
  Edytor& e = E();
  e.Edycja.WyborPretow = true;
  UstawProstokatWyboru(e, 230, 370, 150, 310);  // dragged from the lower right
  EXPECT_EQ(WyborOknem(e, false), 2);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{2, 3}));
  // A triangle round the top nodes only: on their row y = 320 its edges
  // cross at x = 85 and x = 250.
  e.Edycja.WyborPretow = false;
  e.Edycja.WyborWezlow = true;
  e.Edycja.Narzedzie = NarzedzieWyboru::Wielokat;
  e.Edycja.PunktyWyboru = {{0, 60, 300}, {0, 280, 300}, {0, 160, 380}};
  WykonajWybor(e);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{3, 4}));
}

TEST_F(Edycja, NearestNodeTieGoesToTheLowerNumber) {
  Portal();
  UstawProstokatWyboru(E(), 160, 360, 160, 360);  // 60² + 40² from every node
  EXPECT_EQ(NajblizszyWezel(E()), 1);
  E().WidoczneWezly[0] = 0;
  EXPECT_EQ(NajblizszyWezel(E()), 2);
}

// Five collinear nodes numbered out of order: the segment lists them by
// distance from its first point; the polyline lists the corner once.
TEST_F(Edycja, SegmentAndPolylineOrderAlongThePick) {
  Model({{3, 0, 0}, {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 2}}, {{2, 4}, {4, 5}, {5, 1}, {1, 3}});
  Edytor& e = E();
  e.Edycja.WyborWezlow = true;
  e.Edycja.Narzedzie = NarzedzieWyboru::Odcinek;
  Punkt(0, 0, 2);
  Punkt(4, 0, 3);
  WykonajWybor(e);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{2, 4, 5, 1, 3}));
  e.Edycja.WyborWezlow = false;
  e.Edycja.WyborPretow = true;
  WykonajWybor(e);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 3, 4}));
  e.Edycja.WyborPretow = false;
  e.Edycja.WyborWezlow = true;
  e.Edycja.Narzedzie = NarzedzieWyboru::Lamana;
  e.Edycja.PunktyWyboru.clear();
  Punkt(2, 0, 5);
  Punkt(4, 0, 3);
  Punkt(4, 2, 6);
  WykonajWybor(e);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{5, 1, 3, 6}));
}

TEST_F(Edycja, NodeAtAPointMergesWithinTheToleranceOrSplitsTheBar) {
  Model({{0, 0, 0}, {10, 0, 0}, {0, 0, 5}}, {{1, 2}});
  Edytor& e = E();
  e.ElementyPretowe[0].Koniec2 = 7;
  EXPECT_EQ(WezelWPunkcie(e, {0.005, 0, 5}), 3);
  EXPECT_DOUBLE_EQ(e.WspolrzedneWezlow[2].x, 0.005);  // moved onto the point
  EXPECT_EQ(WezelWPunkcie(e, {0.005, 0, 5.011}), 4);  // 11 mm: a new node
  // On the middle of bar 1: the bar ends there, a new bar runs on and takes
  // the far end's hinge.
  EXPECT_EQ(WezelWPunkcie(e, {5, 0, 0.002}), 5);
  EXPECT_DOUBLE_EQ(e.WspolrzedneWezlow[4].z, 0);  // 2 mm off: put onto the bar
  ASSERT_EQ(e.LiczbaPretow(), 2);
  EXPECT_EQ(e.ElementyPretowe[0].Wezel2, 5);
  EXPECT_EQ(e.ElementyPretowe[0].Koniec2, 0);
  EXPECT_EQ(e.ElementyPretowe[1].Wezel1, 5);
  EXPECT_EQ(e.ElementyPretowe[1].Wezel2, 2);
  EXPECT_EQ(e.ElementyPretowe[1].Koniec1, 0);
  EXPECT_EQ(e.ElementyPretowe[1].Koniec2, 7);
  EXPECT_EQ(WezelWPunkcie(e, {2, 0, 0.015}), 6);  // 15 mm off: no split
  EXPECT_EQ(e.LiczbaPretow(), 2);
}

TEST_F(Edycja, NewBarsDividedIntoPartsAndTooCloseNodesRefused) {
  Model({{0, 0, 0}, {6, 0, 0}, {6, 0, 0.05}}, {});
  Edytor& e = E();
  e.Edycja.LiczbaCzesci = 3;
  Punkt(0, 0, 1);
  Punkt(6, 0, 2);
  ASSERT_TRUE(DodajPret(e));
  const auto w = WezlyZPliku();
  const auto p = PretyZPliku();
  ASSERT_EQ(w.size(), 5u);
  EXPECT_DOUBLE_EQ(w[3].x, 2);
  EXPECT_DOUBLE_EQ(w[4].x, 4);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::make_pair(p[0].Wezel1, p[0].Wezel2), std::make_pair(1, 4));
  EXPECT_EQ(std::make_pair(p[2].Wezel1, p[2].Wezel2), std::make_pair(5, 2));
  EXPECT_EQ(p[1].KodOsi, 3);  // a beam of a plane frame: its axis along Z
  // The chain goes on from node 2; node 3 is 5 cm away.
  const auto przed = Geometria();
  Punkt(6, 0.05, 3);
  EXPECT_FALSE(DodajPret(e));
  EXPECT_TRUE(BylKomunikat("Węzły podwójne"));
  EXPECT_EQ(Geometria(), przed);
}

TEST_F(Edycja, DivisionIntoFourKeepsTheNumberAndTheOuterEnds) {
  Model({{0, 0, 0}, {8, 0, 0}}, {{1, 2}});
  Edytor& e = E();
  e.ElementyPretowe[0].Koniec1 = 2;
  e.ElementyPretowe[0].Koniec2 = 3;
  e.Edycja.LiczbaCzesci = 4;
  e.ZbiorWyboru = {1};
  PodzielPrety(e);
  const auto w = WezlyZPliku();
  const auto p = PretyZPliku();
  ASSERT_EQ(w.size(), 5u);
  EXPECT_DOUBLE_EQ(w[2].x, 2);
  EXPECT_DOUBLE_EQ(w[3].x, 4);
  EXPECT_DOUBLE_EQ(w[4].x, 6);
  ASSERT_EQ(p.size(), 4u);
  const std::pair<int, int> oczek[] = {{1, 3}, {3, 4}, {4, 5}, {5, 2}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::make_pair(p[i].Wezel1, p[i].Wezel2), oczek[i]) << i;
  EXPECT_EQ(p[0].Koniec1, 2);
  EXPECT_EQ(p[0].Koniec2, 0);
  EXPECT_EQ(p[3].Koniec1, 0);
  EXPECT_EQ(p[3].Koniec2, 3);
  EXPECT_EQ(p[2].Material, 1);
}

// A bar with a line load in the load case, divided into three: every piece
// carries the load, the other bar's record stays as it was.
TEST_F(Edycja, DividedBarPassesItsLineLoadsToEveryPiece) {
  Model({{0, 0, 0}, {6, 0, 0}, {6, 0, 3}}, {{1, 2}, {2, 3}});
  Edytor& e = E();
  TSchematObciazen w{};
  w.LinioweNaPretach = 1;
  ASSERT_EQ(e.Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
  e.Naglowek().LiczbaSchematow = 1;
  TObcLiniowe a{}, b{};
  a.Element = 2;
  a.Schemat = 1;
  a.Typ = 4;
  b.Element = 1;
  b.Schemat = 1;
  b.Typ = 7;
  ASSERT_EQ(e.Pliki().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{a, b}), StanPliku::Ok);
  e.Edycja.LiczbaCzesci = 3;
  e.ZbiorWyboru = {1};
  PodzielPrety(e);
  ASSERT_EQ(PretyZPliku().size(), 4u);
  std::vector<TObcLiniowe> lib;
  ASSERT_EQ(e.Pliki().LIB.CzytajWszystkie(lib), StanPliku::Ok);
  ASSERT_EQ(lib.size(), 4u);
  const std::int32_t elementy[] = {2, 1, 3, 4};
  const std::int32_t typy[] = {4, 7, 7, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lib[i].Element, elementy[i]) << i;
    EXPECT_EQ(lib[i].Typ, typy[i]) << i;
  }
}

TEST_F(Edycja, BadInputGetsItsMessageAndLeavesTheFiles) {
  Portal();
  Edytor& e = E();
  const auto przed = Migawka();
  e.Edycja.LiczbaCzesci = 0;
  e.ZbiorWyboru = {2};
  PodzielPrety(e);
  EXPECT_TRUE(BylKomunikat("Nie może być zerowy podział"));
  e.ZbiorWyboru = {2};
  for (int ile : {0, 1000}) {
    e.Edycja.IleRazy = ile;
    e.Edycja.PrzyrostX = 6;
    EXPECT_FALSE(PowielPrety(e));
  }
  EXPECT_TRUE(BylKomunikat("Liczba powtórzeń poza zakresem"));
  e.Edycja.IleRazy = 1;
  e.Edycja.PrzyrostX = 0;
  EXPECT_FALSE(PowielPrety(e));
  EXPECT_TRUE(BylKomunikat("Brak przesunięcia"));
  e.ZbiorWyboru = {1, 3};  // the two ends of bar 1
  EXPECT_FALSE(PolaczWezly(e));
  EXPECT_TRUE(BylKomunikat("Węzły należą do jednego elementu"));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  // A truss has no hinges to give.
  Model({{0, 0, 0}, {6, 0, 0}}, {{1, 2}}, 1);
  const auto kratownica = Migawka();
  EXPECT_FALSE(UstawPrzegubBelkowy(E()));
  E().Edycja.ElementyPrzegubu = {1};
  E().ZbiorWyboru = {1};
  E().NumerTypu = 1;
  EXPECT_FALSE(PrzypiszPrzeguby(E()));
  EXPECT_TRUE(BylKomunikat("Pręty kratownicy są połączone przegubowo"));
  EXPECT_TRUE(Rozne(kratownica, Migawka()).empty());
}

// A bar copied three times along a row of nodes 1 m apart reuses the nodes
// and is never made twice.
TEST_F(Edycja, DuplicationReusesNodesAndBars) {
  Model({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{1, 2}, {3, 4}});
  Edytor& e = E();
  e.ZbiorWyboru = {1};
  e.Edycja.IleRazy = 3;
  e.Edycja.PrzyrostX = 1;
  ASSERT_TRUE(PowielPrety(e));
  EXPECT_EQ(WezlyZPliku().size(), 5u);  // the third copy ends at a new node (4, 0)
  const auto p = PretyZPliku();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(std::make_pair(p[2].Wezel1, p[2].Wezel2), std::make_pair(2, 3));
  EXPECT_EQ(std::make_pair(p[3].Wezel1, p[3].Wezel2), std::make_pair(4, 5));
}

TEST_F(Edycja, HingeGoesToTheEndsAtThePickedNode) {
  Portal();
  Edytor& e = E();
  ASSERT_TRUE(UstawPrzegubBelkowy(e));
  EXPECT_EQ(e.NumerTypu, 1);
  std::vector<TTypPrzegubu> typy;
  ASSERT_EQ(e.Pliki().TYG.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPrzegubu::Belkowy);
  EXPECT_EQ(typy[0].Zwolnione[4] + typy[0].Zwolnione[5], 2);
  e.Edycja.ElementyPrzegubu = {1, 2};
  e.ZbiorWyboru = {3};
  ASSERT_TRUE(PrzypiszPrzeguby(e));
  const auto p = PretyZPliku();
  EXPECT_EQ(p[0].Koniec1, 0);
  EXPECT_EQ(p[0].Koniec2, 1);  // bar 1-3 at node 3
  EXPECT_EQ(p[1].Koniec1, 1);  // bar 3-4 at node 3
  EXPECT_EQ(p[1].Koniec2, 0);
  EXPECT_EQ(p[2].Koniec1 + p[2].Koniec2, 0);
}

// 2 is 5 mm from 1 and 3 is 6 mm from 2 but 11 mm from 1: with a radius of
// 8 mm bars at 2 go to 1, bars at 3 go to 2, and the nodes close up.
TEST_F(Edycja, MergeRenumbersBarsWithNothingDangling) {
  Model({{0, 0, 0}, {0.005, 0, 0}, {0.011, 0, 0}, {0, 0, 3}, {3, 0, 3}, {6, 0, 3}},
        {{4, 1}, {5, 2}, {6, 3}});
  PolaczBliskieWezly(E(), 0.008);
  const auto w = WezlyZPliku();
  const auto p = PretyZPliku();
  ASSERT_EQ(w.size(), 5u);  // node 3 is no longer used
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].Wezel2, 1);
  EXPECT_EQ(p[1].Wezel2, 1);
  EXPECT_EQ(p[2].Wezel2, 2);
  for (const TPret& b : p) {
    EXPECT_GE(b.Wezel1, 1);
    EXPECT_LE(b.Wezel1, 5);
    EXPECT_LE(b.Wezel2, 5);
  }
  EXPECT_DOUBLE_EQ(w[2].x, 0);  // old node 4 (0, 3) is now 3
  EXPECT_DOUBLE_EQ(w[2].z, 3);
}

// Nodes 2 (0, 3) and 5 (0.2, 3) joined: node 2 stays at their mean, the bar
// of node 5 goes to it, node 5 is deleted and node 6 becomes 5.
TEST_F(Edycja, JoinedNodesMeetAtTheirMeanAndTheNumberingClosesUp) {
  Model({{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}, {0.2, 0, 3}, {-4, 0, 3}}, {{1, 2}, {2, 3}, {3, 4}, {6, 5}});
  Edytor& e = E();
  const auto przed = Geometria();
  e.ZbiorWyboru = {2, 5};
  ASSERT_TRUE(PolaczWezly(e));
  const auto w = WezlyZPliku();
  const auto p = PretyZPliku();
  ASSERT_EQ(w.size(), 5u);
  EXPECT_DOUBLE_EQ(w[1].x, 0.1);
  EXPECT_DOUBLE_EQ(w[1].z, 3);
  EXPECT_DOUBLE_EQ(w[4].x, -4);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(std::make_pair(p[3].Wezel1, p[3].Wezel2), std::make_pair(5, 2));
  CofnijKrok(e);
  EXPECT_EQ(Geometria(), przed);
}

// Each command, then undo: the geometry files are those of before.
TEST_F(Edycja, UndoAfterEachCommandRestoresTheFilesByteForByte) {
  Portal();
  Edytor& e = E();
  auto sprawdz = [&](const char* nazwa, auto polecenie) {
    SCOPED_TRACE(nazwa);
    const auto przed = Geometria();
    polecenie();
    ASSERT_NE(Geometria(), przed);
    CofnijKrok(E());
    EXPECT_EQ(Geometria(), przed);
  };
  sprawdz("new bar", [&] {
    e.Edycja.PunktyWyboru.clear();
    Punkt(0, 0, 1);
    Punkt(6, 4, 4);
    e.Edycja.LiczbaCzesci = 1;
    DodajPret(e);
  });
  sprawdz("division", [&] {
    e.Edycja.LiczbaCzesci = 4;
    e.ZbiorWyboru = {2};
    PodzielPrety(e);
  });
  sprawdz("duplication", [&] {
    e.ZbiorWyboru = {1, 2, 3};
    e.Edycja.IleRazy = 1;
    e.Edycja.PrzyrostX = 6;
    PowielPrety(e);
  });
  sprawdz("hinge", [&] {
    UstawPrzegubBelkowy(e);
    e.Edycja.ElementyPrzegubu = {2};
    e.ZbiorWyboru = {4};
    PrzypiszPrzeguby(e);
  });
}

void OczekujWezel(const TWezel& w, double x, double y, double z) {
  EXPECT_NEAR(w.x, x, 1e-12);
  EXPECT_NEAR(w.y, y, 1e-12);
  EXPECT_NEAR(w.z, z, 1e-12);
}

// The portal's top nodes 3 (0, 4) and 4 (6, 4) moved three ways; the bars
// file stays as it was, and undo brings the nodes back.
TEST_F(Edycja, PickedNodesMoveByIncrementsOrToCommonCoordinates) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::int32_t> wezly;
    TPrzesuniecieWezlow p;
    TWezel w3, w4;
  };
  const Przypadek tabela[] = {
      {"increments", {3, 4}, {true, 0.5, 0, 1, {true, true, true}}, {0.5, 0, 5}, {6.5, 0, 5}},
      {"common z only", {3, 4}, {false, 99, 0, 6, {false, false, true}}, {0, 0, 6}, {6, 0, 6}},
      {"one node takes all three", {4}, {false, 7, 0, 5, {false, false, false}}, {0, 0, 4}, {7, 0, 5}},
  };
  Portal();
  Edytor& e = E();
  for (const Przypadek& c : tabela) {
    SCOPED_TRACE(c.nazwa);
    const auto przed = Geometria();
    e.ZbiorWyboru = c.wezly;
    ASSERT_TRUE(PrzesunWezly(e, c.p));
    const auto w = WezlyZPliku();
    ASSERT_EQ(w.size(), 4u);
    OczekujWezel(w[0], 0, 0, 0);
    OczekujWezel(w[1], 6, 0, 0);
    OczekujWezel(w[2], c.w3.x, c.w3.y, c.w3.z);
    OczekujWezel(w[3], c.w4.x, c.w4.y, c.w4.z);
    EXPECT_EQ(Geometria()["BEL"], przed.at("BEL"));
    CofnijKrok(E());
    EXPECT_EQ(Geometria(), przed);
  }
}

// A radial shift of the whole axisymmetric model is refused; an axial one
// of the same nodes moves them.
TEST_F(Edycja, RadialShiftOfTheWholeAxisymmetricModelIsRefused) {
  Model({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, {}, 7);
  Edytor& e = E();
  const auto przed = Migawka();
  e.ZbiorWyboru = {1, 2, 3};
  EXPECT_FALSE(PrzesunWezly(e, {true, 0.5, 0, 0}));
  EXPECT_TRUE(BylKomunikat("Węzły nie będą przesunięte"));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  ASSERT_TRUE(PrzesunWezly(e, {true, 0, 0.5, 0}));
  OczekujWezel(WezlyZPliku()[2], 2, 1.5, 0);
}

// Hand-worked turns: in the X-Z frame a quarter turn about node 3 (0, 4)
// takes node 4 from 6 m right of it to 6 m below it (clockwise on the
// sketch); in a space frame about the Z axis (1, 2, 3) goes to (2, -1, 3),
// clockwise seen from above. The opposite angle brings the nodes back.
TEST_F(Edycja, NodesTurnAboutTheAxisAndBack) {
  struct Przypadek {
    const char* nazwa;
    int typ;
    TPunkt3 p1, p2;
    TWezel przed, po;
  };
  const Przypadek tabela[] = {
      {"plane frame", 4, {0, 0, 4}, {}, {6, 0, 4}, {0, 0, -2}},
      {"space frame", 6, {0, 0, 0}, {0, 0, 1}, {1, 2, 3}, {2, -1, 3}},
  };
  for (const Przypadek& c : tabela) {
    SCOPED_TRACE(c.nazwa);
    Model({{0, 0, 4}, c.przed}, {{1, 2}}, c.typ);
    Edytor& e = E();
    const auto przed = Geometria();
    e.ZbiorWyboru = {1, 2};
    ObrocWezly(e, c.p1, c.p2, 90);
    auto w = WezlyZPliku();
    if (c.typ == 4) OczekujWezel(w[0], 0, 0, 4);  // on the axis
    OczekujWezel(w[1], c.po.x, c.po.y, c.po.z);
    ObrocWezly(e, c.p1, c.p2, -90);
    w = WezlyZPliku();
    OczekujWezel(w[1], c.przed.x, c.przed.y, c.przed.z);
    CofnijKrok(e);
    CofnijKrok(e);
    EXPECT_EQ(Geometria(), przed);
  }
}

// Turns that keep a local coordinate in a space frame, about the Z axis with
// x as the local e2 (so e3 = y), by 45°: keeping l2, node (2, 0, 5) at angle
// 0 gets l3 = 2·tan 45° = 2; keeping l3, node (0, 3, 1) at angle 90° goes to
// 135° with l2 = 3·cot 135° = -3; a node on the axis stays.
TEST_F(Edycja, TurnKeepingACoordinateSlidesNodesAlongTheOtherLocalAxis) {
  struct Przypadek {
    const char* nazwa;
    SposobObrotu sposob;
    TWezel przed, po;
  };
  const Przypadek tabela[] = {
      {"keeps l2", SposobObrotu::ZachowajL2, {2, 0, 5}, {2, 2, 5}},
      {"keeps l3", SposobObrotu::ZachowajL3, {0, 3, 1}, {-3, 3, 1}},
      {"on the axis", SposobObrotu::ZachowajL2, {0, 0, 7}, {0, 0, 7}},
  };
  for (const Przypadek& c : tabela) {
    SCOPED_TRACE(c.nazwa);
    Model({{0, 0, 0}, c.przed}, {{1, 2}}, 6);
    Edytor& e = E();
    const TOsObrotu os = OsObrotu(e, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    KrokObrotu(e, {2}, os, c.sposob, 45, false);
    ZakonczObrot(e);
    const auto w = WezlyZPliku();
    OczekujWezel(w[1], c.po.x, c.po.y, c.po.z);
  }
}

// A quarter turn clockwise (seen from +z) of a whole plate model about the
// origin: a support with its own direction has its angle lowered by 90°; a
// support without a nodal system gets one of angles, -90° about Z; a system
// of angles turns by -90°; a system given by a point has the point turned,
// (1, 0, 0) to (0, -1, 0). Turning only some of the nodes leaves supports
// and systems alone.
TEST_F(Edycja, TurningAWholePlateModelTurnsItsSupportsAndNodalSystems) {
  Model({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, {{1, 2}, {2, 3}, {3, 4}}, 9);
  Edytor& e = E();
  std::vector<TPodpora> podpory(4);
  for (int k = 0; k < 4; ++k) podpory[k].Wezel = k + 1;
  podpory[0].Scienna = 1;
  podpory[0].Kat = 30;
  ASSERT_EQ(e.Pliki().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
  e.PodporyWezlow = podpory;
  std::vector<TUkladWezla> uklady(2);
  uklady[0].Wezel = 3;
  uklady[0].Rodzaj = RodzajUkladuWezla::Katy;
  uklady[0].KatZ = 5;
  uklady[1].Wezel = 4;
  uklady[1].Rodzaj = RodzajUkladuWezla::JedenPunkt;
  uklady[1].Punkt1[0] = 1;
  ASSERT_EQ(e.Pliki().KIW.ZapiszWszystkie(uklady), StanPliku::Ok);
  const TOsObrotu os = OsObrotu(e, {{0, 0, 0}});

  KrokObrotu(e, {1, 2, 3}, os, SposobObrotu::Promien, 90, false);
  std::vector<TPodpora> pod;
  ASSERT_EQ(e.Pliki().POD.CzytajWszystkie(pod), StanPliku::Ok);
  EXPECT_FLOAT_EQ(pod[0].Kat, 30);
  std::vector<TUkladWezla> kiw;
  ASSERT_EQ(e.Pliki().KIW.CzytajWszystkie(kiw), StanPliku::Ok);
  ASSERT_EQ(kiw.size(), 2u);

  KrokObrotu(e, {1, 2, 3, 4}, os, SposobObrotu::Promien, 90, false);
  ZakonczObrot(e);
  // Node 1 turned twice, node 4 once.
  const auto w = WezlyZPliku();
  OczekujWezel(w[0], -1, 0, 0);
  OczekujWezel(w[3], -1, 0, 0);
  ASSERT_EQ(e.Pliki().POD.CzytajWszystkie(pod), StanPliku::Ok);
  ASSERT_EQ(pod.size(), 4u);
  EXPECT_FLOAT_EQ(pod[0].Kat, -60);
  ASSERT_EQ(e.Pliki().KIW.CzytajWszystkie(kiw), StanPliku::Ok);
  ASSERT_EQ(kiw.size(), 3u);
  EXPECT_FLOAT_EQ(kiw[0].KatZ, -85);
  EXPECT_NEAR(kiw[1].Punkt1[0], 0, 1e-12);
  EXPECT_NEAR(kiw[1].Punkt1[1], -1, 1e-12);
  EXPECT_NEAR(kiw[1].Punkt1[2], 0, 1e-12);
  // Node 2's support had no system: one is appended.
  EXPECT_EQ(kiw[2].Wezel, 2);
  EXPECT_EQ(kiw[2].Rodzaj, RodzajUkladuWezla::Katy);
  EXPECT_FLOAT_EQ(kiw[2].KatZ, -90);
}

// Mirrors: the portal in the line x = 0; a space node (1, 2, 3) in the X-Y
// plane and, square to it, in the X-Z plane; three points on a line are
// refused with the files unchanged.
TEST_F(Edycja, NodesMirrorInTheGivenPlane) {
  Portal();
  Edytor& e = E();
  e.ZbiorWyboru = {1, 2, 3, 4};
  ASSERT_TRUE(OdbijWezly(e, {0, 0, 0}, {0, 0, 4}, {}, false));
  auto w = WezlyZPliku();
  OczekujWezel(w[1], -6, 0, 0);
  OczekujWezel(w[3], -6, 0, 4);
  OczekujWezel(w[2], 0, 0, 4);

  Model({{0, 0, 0}, {1, 2, 3}}, {{1, 2}}, 6);
  E().ZbiorWyboru = {2};
  ASSERT_TRUE(OdbijWezly(E(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false));
  OczekujWezel(WezlyZPliku()[1], 1, 2, -3);
  CofnijKrok(e);
  ASSERT_TRUE(OdbijWezly(E(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, true));
  OczekujWezel(WezlyZPliku()[1], 1, -2, 3);
  const auto przed = Migawka();
  EXPECT_FALSE(OdbijWezly(E(), {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, true));
  EXPECT_TRUE(BylKomunikat("Trzy węzły na prostej"));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
}

// A plate square 1-2-3-4 counter-clockwise, triangle 2-5-3 and the five-node
// element 6-7-8-9-10 (node 10 the middle of its side from 9 back to 6),
// mirrored in the line x = 0, are turned over: each keeps its first corner
// and the others follow the other way round, 1-4-3-2 and 2-3-5; the
// five-node element's middle node goes back between its fourth and first
// corner, 9-8-7-6-10. Every element then runs counter-clockwise again.
TEST_F(Edycja, MirroredPlateElementsGetTheirCornersReversed) {
  Model({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0.5, 0},
         {3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {3, 2, 0}, {3, 1, 0}}, {}, 9);
  Edytor& e = E();
  TElementPlaski kw{}, tr{}, pi{};
  kw.Wezly[0] = 1, kw.Wezly[1] = 2, kw.Wezly[2] = 3, kw.Wezly[3] = 4;
  tr.Wezly[0] = 2, tr.Wezly[1] = 5, tr.Wezly[2] = 3;
  pi.Wezly[0] = 6, pi.Wezly[1] = 7, pi.Wezly[2] = 8, pi.Wezly[3] = 9, pi.Wezly[4] = 10;
  e.ElementyPlaskie = {kw, tr, pi};
  e.Naglowek().LiczbaPlaskich = 3;
  ASSERT_TRUE(ZapiszPlaskie(e).empty());
  e.Obliczenia.BledneElementy = {7};  // a reflection starts the list afresh
  e.ZbiorWyboru = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_TRUE(OdbijWezly(e, {0, 0, 0}, {0, 1, 0}, {}, false));
  std::vector<TElementPlaski> el;
  ASSERT_EQ(e.Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(el.size(), 3u);
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(V(el[0].Wezly, el[0].Wezly + 5), (V{1, 4, 3, 2, 0}));
  EXPECT_EQ(V(el[1].Wezly, el[1].Wezly + 5), (V{2, 3, 5, 0, 0}));
  EXPECT_EQ(V(el[2].Wezly, el[2].Wezly + 5), (V{9, 8, 7, 6, 10}));
  EXPECT_TRUE(e.Obliczenia.BledneElementy.empty());
  OczekujWezel(WezlyZPliku()[4], -2, 0.5, 0);
}

// A five-node element whose fifth node lies off every side (2, 2 inside
// the square) has no order: it is listed as faulty and keeps the reversed
// corners; a triangle is only reversed.
TEST_F(Edycja, FiveNodeElementWithNoOrderIsListedAsFaulty) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 2, 0}}, {}, 9);
  Edytor& e = E();
  TElementPlaski pi{}, tr{};
  pi.Wezly[0] = 1, pi.Wezly[1] = 2, pi.Wezly[2] = 3, pi.Wezly[3] = 4, pi.Wezly[4] = 5;
  tr.Wezly[0] = 1, tr.Wezly[1] = 2, tr.Wezly[2] = 3;
  e.ElementyPlaskie = {pi, tr};
  e.Obliczenia.BledneElementy.clear();
  UporzadkujElementPieciowezlowy(e, 1);
  UporzadkujElementPieciowezlowy(e, 2);
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(V(e.ElementyPlaskie[0].Wezly, e.ElementyPlaskie[0].Wezly + 5), (V{1, 5, 4, 3, 2}));
  EXPECT_EQ(V(e.ElementyPlaskie[1].Wezly, e.ElementyPlaskie[1].Wezly + 5), (V{1, 3, 2, 0, 0}));
  EXPECT_EQ(e.Obliczenia.BledneElementy, V{1});
}

// Node 5 (4, 2), the middle of side 2-3 of the square 1 (0, 0), 2 (4, 0),
// 3 (4, 4), 4 (0, 4), moved in element 1 listed as 1-2-5-3-4: turned round
// by one until the fifth slot holds 5 (the angle 2-5-3 is straight), it is
// 3-4-1-2-5 after three turns and leaves the faulty list. Element 2, the
// square 1 (0, 0), 7 (8, 0), 8 (8, 4), 4 (0, 4) with 5 inside, has no slot
// where the angle is within 1 radian of straight: it is listed. Element 3
// does not hold node 5 and stays listed. With the list empty nothing is
// checked.
TEST_F(Edycja, MovedNodeOfAFaultyFiveNodeElementPutsItsMiddleNodeLast) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {4, 2, 0}, {2, 2, 0}, {8, 0, 0}, {8, 4, 0}}, {}, 9);
  Edytor& e = E();
  const auto element = [](std::initializer_list<std::int32_t> w) {
    TElementPlaski el{};
    std::copy(w.begin(), w.end(), el.Wezly);
    return el;
  };
  using V = std::vector<std::int32_t>;
  const auto wezly = [&](int i) { return V(e.ElementyPlaskie[i].Wezly, e.ElementyPlaskie[i].Wezly + 5); };
  e.ElementyPlaskie = {element({1, 2, 5, 3, 4}), element({1, 7, 8, 4, 5}), element({7, 8, 3, 0, 0})};
  e.Obliczenia.BledneElementy.clear();
  EXPECT_FALSE(UlozPiecioweWezla(e, 5));
  EXPECT_EQ(wezly(0), (V{1, 2, 5, 3, 4}));
  e.Obliczenia.BledneElementy = {1, 3};
  EXPECT_TRUE(UlozPiecioweWezla(e, 5));
  EXPECT_EQ(wezly(0), (V{3, 4, 1, 2, 5}));
  EXPECT_EQ(wezly(1), (V{1, 7, 8, 4, 5}));
  EXPECT_EQ(e.Obliczenia.BledneElementy, (V{3, 2}));
}

// A straight chain of three 2 m bars along X, picked by a segment from its
// first node to its last: a node 3 m along X goes into the middle bar, 1 m
// along the bars into the first; the piece towards the chain's start is
// the new last bar, the cut ends are rigid, the outer ends keep their hinges
// and the line load of the cut bar goes with both pieces.
TEST_F(Edycja, NodeInsertedAtADistanceCutsTheBarThatHoldsIt) {
  struct Przypadek {
    const char* nazwa;
    double s;
    int kierunek;
    std::int32_t pret;  // the bar cut
    double x;           // of the new node
    std::pair<int, int> stary, nowy;
  };
  const Przypadek tabela[] = {
      {"3 m along X", 3, 1, 2, 3, {5, 3}, {2, 5}},
      {"1 m along the bars", 1, 0, 1, 1, {5, 2}, {1, 5}},
  };
  for (const Przypadek& c : tabela) {
    SCOPED_TRACE(c.nazwa);
    Model({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    Edytor& e = E();
    e.ElementyPretowe[c.pret - 1].Koniec1 = 1;
    e.ElementyPretowe[c.pret - 1].Koniec2 = 1;
    ASSERT_TRUE(ZapiszPrety(e).empty());
    TSchematObciazen w{};
    w.LinioweNaPretach = 1;
    ASSERT_EQ(e.Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
    e.Naglowek().LiczbaSchematow = 1;
    TObcLiniowe q{};
    q.Element = c.pret;
    q.Schemat = 1;
    q.Typ = 4;
    ASSERT_EQ(e.Pliki().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{q}), StanPliku::Ok);
    ZapamietajKrok(e);
    const auto przed = Geometria();
    e.Edycja.Narzedzie = NarzedzieWyboru::Odcinek;
    e.Edycja.PunktyWyboru.clear();
    Punkt(0, 0, 1);
    Punkt(6, 0, 4);
    ASSERT_TRUE(WstawWezelNaPrecie(e, c.s, c.kierunek));
    const auto wz = WezlyZPliku();
    ASSERT_EQ(wz.size(), 5u);
    OczekujWezel(wz[4], c.x, 0, 0);
    const auto p = PretyZPliku();
    ASSERT_EQ(p.size(), 4u);
    const TPret& stary = p[c.pret - 1];
    EXPECT_EQ(std::make_pair(stary.Wezel1, stary.Wezel2), c.stary);
    EXPECT_EQ(std::make_pair(p[3].Wezel1, p[3].Wezel2), c.nowy);
    EXPECT_EQ(std::make_pair(int{stary.Koniec1}, int{stary.Koniec2}), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(int{p[3].Koniec1}, int{p[3].Koniec2}), std::make_pair(1, 0));
    std::vector<TObcLiniowe> lib;
    ASSERT_EQ(e.Pliki().LIB.CzytajWszystkie(lib), StanPliku::Ok);
    ASSERT_EQ(lib.size(), 2u);
    EXPECT_EQ(lib[0].Element, c.pret);
    EXPECT_EQ(lib[1].Element, 4);
    CofnijKrok(e);
    EXPECT_EQ(Geometria(), przed);
  }
}

// The chain is 6 m long: a point at its end or within 1 cm of it, and a
// distance along Y of a chain along X, are refused and change nothing.
TEST_F(Edycja, InsertionBeyondTheChainOrAlongAWrongAxisIsRefused) {
  struct Przypadek {
    double s;
    int kierunek;
    const char* komunikat;
  };
  const Przypadek tabela[] = {
      {6, 0, "Wybrano za krótki odcinek"},
      {5.995, 0, "Wybrano za krótki odcinek"},
      {7, 0, "Wybrano za krótki odcinek"},
      {3, 2, "Źle wybrany kierunek (dy)"},
  };
  Model({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}});
  Edytor& e = E();
  const auto przed = Migawka();
  for (const Przypadek& c : tabela) {
    SCOPED_TRACE(c.s);
    e.Edycja.Narzedzie = NarzedzieWyboru::Odcinek;
    e.Edycja.PunktyWyboru.clear();
    Punkt(0, 0, 1);
    Punkt(6, 0, 4);
    EXPECT_FALSE(WstawWezelNaPrecie(e, c.s, c.kierunek));
    EXPECT_TRUE(BylKomunikat(c.komunikat));
    EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  }
}

// A bar from (0, 0) to (2, 0) picked from its first node to its second and
// extended by 1 m: a new node (3, 0) and a bar from node 2 to it with the
// picked bar's material and section. A length below the minimum is refused.
TEST_F(Edycja, BarExtendedStraightOnFromTheSecondPickedPoint) {
  Model({{0, 0, 0}, {2, 0, 0}, {0, 0, 3}}, {{1, 2}, {1, 3}});
  Edytor& e = E();
  e.ElementyPretowe[0].Przekroj = 2;
  ASSERT_TRUE(ZapiszPrety(e).empty());
  ZapamietajKrok(e);
  const auto przed = Migawka();
  EXPECT_FALSE(PrzedluzWybranyPret(e, 0.05));
  EXPECT_TRUE(BylKomunikat("Za mała długość pręta"));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());

  e.Edycja.Narzedzie = NarzedzieWyboru::Odcinek;
  e.Edycja.WyborPretow = true;
  e.Edycja.WyborWezlow = false;
  e.Edycja.PunktyWyboru.clear();
  Punkt(0, 0, 1);
  Punkt(2, 0, 2);
  const auto geometria = Geometria();
  ASSERT_TRUE(PrzedluzWybranyPret(e, 1));
  const auto w = WezlyZPliku();
  ASSERT_EQ(w.size(), 4u);
  OczekujWezel(w[3], 3, 0, 0);
  const auto p = PretyZPliku();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::make_pair(p[2].Wezel1, p[2].Wezel2), std::make_pair(2, 4));
  EXPECT_EQ(p[2].Material, 1);
  EXPECT_EQ(p[2].Przekroj, 2);
  CofnijKrok(e);
  EXPECT_EQ(Geometria(), geometria);
}


// --- Arc and plane picks ---------------------------------------------------

// Eight nodes on a circle of radius 5 about (0, 0) in the X-Z plane, every
// 45° from angle 0 (node 1 at (5, 0)) counter-clockwise, numbered so that
// number order is not circle order; bars join the neighbours. A ninth node
// at the centre lies on no arc.
class Kolo : public Edycja {
 protected:
  // The node numbers at 0°, 45°, ... 315°.
  static constexpr int kNumery[8] = {1, 5, 2, 6, 3, 7, 4, 8};
  void SetUp() override {
    Edycja::SetUp();
    std::vector<TWezel> w(9);
    for (int k = 0; k < 8; ++k) {
      const double f = k * std::numbers::pi / 4;
      w[kNumery[k] - 1] = {5 * std::cos(f), 0, 5 * std::sin(f)};
    }
    w[8] = {0, 0, 0};
    std::vector<std::pair<int, int>> prety;
    for (int k = 0; k < 8; ++k) prety.push_back({kNumery[k], kNumery[(k + 1) % 8]});
    Model(w, prety);
  }
  TPunkt3 Na(int k) const {
    const double f = k * std::numbers::pi / 4;
    return {5 * std::cos(f), 0, 5 * std::sin(f)};
  }
};

// From 0° through 90° to 180° the arc lists 0°, 45°, 90°, 135° and 180°
// (both ends: the sweep is widened); from 0° through 270° to 180° it runs
// the other way round. The bars of an arc pick are those joining
// consecutive nodes, in the same order. Collinear points pick nothing.
TEST_F(Kolo, ArcPickListsTheNodesFromTheFirstPointThroughTheSecond) {
  Edytor& e = E();
  e.Edycja.WyborWezlow = true;
  e.Edycja.WyborPretow = false;
  WyborLukiem(e, Na(0), Na(2), Na(4));
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{1, 5, 2, 6, 3}));
  WyborLukiem(e, Na(0), Na(6), Na(4));
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{1, 8, 4, 7, 3}));
  e.Edycja.WyborWezlow = false;
  e.Edycja.WyborPretow = true;
  WyborLukiem(e, Na(1), Na(2), Na(3));  // 45° .. 135°: bars 45-90 and 90-135
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{2, 3}));
  e.ZbiorWyboru = {42};
  WyborLukiem(e, {0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{42}));
}

// The plane tool in a space frame: a unit cube's nodes 1-8 (z = 0 for 1-4,
// z = 1 for 5-8) with its twelve edges. The plane through nodes 1, 2 and 5
// (y = 0) holds nodes 1, 2, 5, 6 and the four edges among them; three
// nodes on a line give the message and an empty set.
TEST_F(Edycja, PlanePickTakesWhatLiesInThePlaneOfThreeNodes) {
  Model({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0.5, 0, 0}},
        {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}, 6);
  Edytor& e = E();
  auto punkty = [&](std::vector<TPunkt3> p) {
    e.Edycja.PunktyWyboru.clear();
    for (const TPunkt3& q : p) e.Edycja.PunktyWyboru.push_back({0, 0, 0, q.x, q.y, q.z});
  };
  e.Edycja.Narzedzie = NarzedzieWyboru::Plaszczyzna;
  punkty({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  e.Edycja.WyborWezlow = true;
  e.Edycja.WyborPretow = false;
  WykonajWybor(e);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 5, 6, 9}));
  e.Edycja.WyborWezlow = false;
  e.Edycja.WyborPretow = true;
  WykonajWybor(e);
  EXPECT_EQ(e.ZbiorWyboru, (std::vector<std::int32_t>{1, 5, 9, 10}));
  punkty({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}});
  WykonajWybor(e);
  EXPECT_TRUE(e.ZbiorWyboru.empty());
  EXPECT_TRUE(BylKomunikat("Trzy węzły w jednej linii"));
}

// --- Bars along an arc -----------------------------------------------------

class Luk : public Edycja {
 protected:
  // The arc's points as picked nodes; the parameters of a circle by three
  // points with n bars.
  void Punkty(std::vector<std::int32_t> wezly) {
    E().Edycja.PunktyWyboru.clear();
    for (std::int32_t n : wezly) {
      const TWezel& w = E().WspolrzedneWezlow[n - 1];
      Punkt(w.x, w.z, n);
    }
  }
  TParametryLuku& P() { return E().Edycja.ParametryLuku; }
  // The chain of nodes the new bars make, from the file: the first bar's
  // first node, then each bar's second node.
  std::vector<TWezel> Lancuch(std::size_t odPreta) {
    const auto w = WezlyZPliku();
    const auto p = PretyZPliku();
    std::vector<TWezel> l;
    for (std::size_t b = odPreta; b < p.size(); ++b) {
      if (b == odPreta) l.push_back(w[p[b].Wezel1 - 1]);
      EXPECT_EQ(b == odPreta ? 0 : p[b].Wezel1, b == odPreta ? 0 : p[b - 1].Wezel2) << "bar " << b + 1;
      l.push_back(w[p[b].Wezel2 - 1]);
    }
    return l;
  }
};

// A quarter circle of radius 5 about (0, 0): start (5, 0), a middle point at
// 40°, end (0, 5). Six equal parts: 15° steps, five new nodes, the chain
// running from the start node to the end node. With chord spacing the
// nodes' projections on the chord fall at sixths of it, every node on the
// circle.
TEST_F(Luk, QuarterCircleInEqualPartsAlongTheArcOrTheChord) {
  const double f40 = 40 * std::numbers::pi / 180;
  for (int podzial : {1, 0}) {
    SCOPED_TRACE(podzial ? "along the arc" : "along the chord");
    Model({{5, 0, 0}, {5 * std::cos(f40), 0, 5 * std::sin(f40)}, {0, 0, 5}}, {});
    Punkty({1, 2, 3});
    P() = {};
    P().PodzialPoLuku = static_cast<std::uint8_t>(podzial);
    P().LiczbaCzesciLuku = 6;
    ASSERT_TRUE(DodajPretyNaLuku(E()));
    const auto l = Lancuch(0);
    ASSERT_EQ(l.size(), 7u);
    ASSERT_EQ(WezlyZPliku().size(), 8u);
    const auto p = PretyZPliku();
    EXPECT_EQ(p.front().Wezel1, 1);
    EXPECT_EQ(p.back().Wezel2, 3);
    for (std::size_t j = 0; j < l.size(); ++j) {
      SCOPED_TRACE(j);
      EXPECT_NEAR(std::hypot(l[j].x, l[j].z), 5, 1e-9);
      if (podzial) {
        EXPECT_NEAR(std::atan2(l[j].z, l[j].x), j * std::numbers::pi / 12, 1e-9);
      } else {
        // The chord from (5, 0) to (0, 5): projection from its middle
        // (2.5, 2.5) along (1, -1)/√2 falls from N/2 to -N/2, N = 5√2.
        const double N = 5 * std::sqrt(2.0), u = ((l[j].x - 2.5) - (l[j].z - 2.5)) / std::sqrt(2.0);
        EXPECT_NEAR(u, N / 2 - N * j / 6, 1e-5);
      }
    }
    EXPECT_EQ(p.front().Material, 0);
    EXPECT_EQ(p.front().KodOsi, 0);
  }
}

// Proportion 0.5 on a 10 m chord without an angle: a half circle of radius
// 5 about the chord's middle (5, 0), bulging to the middle point's side; in
// four parts its top node is (5, 5).
TEST_F(Luk, ProportionOfAHalfGivesAHalfCircle) {
  Model({{0, 0, 0}, {5, 0, 2}, {10, 0, 0}}, {});
  Punkty({1, 2, 3});
  P() = {};
  P().SposobLuku = 3;
  P().WartoscH = 0.5;
  P().LiczbaCzesciLuku = 4;
  ASSERT_TRUE(DodajPretyNaLuku(E()));
  EXPECT_EQ(P().KatLuku, 180);
  const auto l = Lancuch(0);
  ASSERT_EQ(l.size(), 5u);
  const double s = 5 * std::sqrt(0.5);
  const TWezel oczekiwane[] = {{0, 0, 0}, {5 - s, 0, s}, {5, 0, 5}, {5 + s, 0, s}, {10, 0, 0}};
  for (std::size_t j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(l[j].x, oczekiwane[j].x, 1e-9);
    EXPECT_NEAR(l[j].z, oczekiwane[j].z, 1e-9);
  }
}

// The middle point on the far side of the chord (at 225°): the arc runs
// the long way round, 270°. With chord spacing the question comes: "Nie"
// leaves the files as they were; "Tak" divides the arc equally, 45° steps
// clockwise from 0° through 225° (the middle node reused) to 90°.
TEST_F(Luk, MiddlePointOnTheFarSideTakesTheLongWayRound) {
  const double s = 5 * std::sqrt(0.5);
  Model({{5, 0, 0}, {-s, 0, -s}, {0, 0, 5}}, {});
  ZapamietajKrok(E());
  P() = {};
  P().PodzialPoLuku = 0;
  P().LiczbaCzesciLuku = 6;
  const auto przed = Migawka();
  Punkty({1, 2, 3});
  odpowiedzi_ = {false};
  EXPECT_FALSE(DodajPretyNaLuku(E()));
  EXPECT_TRUE(BylKomunikat("Musi być równy podział łuku"));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  odpowiedzi_ = {true};
  ASSERT_TRUE(DodajPretyNaLuku(E()));
  EXPECT_EQ(P().PodzialPoLuku, 1);
  const auto l = Lancuch(0);
  ASSERT_EQ(l.size(), 7u);
  for (std::size_t j = 0; j < l.size(); ++j) {
    const double f = -static_cast<double>(j) * std::numbers::pi / 4;
    EXPECT_NEAR(l[j].x, 5 * std::cos(f), 1e-9) << j;
    EXPECT_NEAR(l[j].z, 5 * std::sin(f), 1e-9) << j;
  }
  EXPECT_EQ(WezlyZPliku().size(), 7u);  // 0°, 225° and 90° were nodes already
}

// Orientation "square to the plane of the arc" in a space frame: the centre
// is appended once to the reference points and every new bar refers to it
// with its section turned a quarter; orientation along Y gives axis code 2
// and no reference point. Three collinear points: the message, no change.
TEST_F(Luk, SectionAxisOfTheNewBarsAndCollinearPoints) {
  Model({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}}, {}, 6);
  Punkty({1, 2, 3});
  P() = {};
  P().OrientacjaPretow = 5;
  P().LiczbaCzesciLuku = 4;
  P().MaterialLuku = 1;
  ASSERT_TRUE(DodajPretyNaLuku(E()));
  std::vector<TWektorOdniesienia> kie;
  ASSERT_EQ(E().Pliki().KIE.CzytajWszystkie(kie), StanPliku::Ok);
  ASSERT_EQ(kie.size(), 1u);
  EXPECT_NEAR(kie[0].x, 0, 1e-12);
  EXPECT_NEAR(kie[0].z, 0, 1e-12);
  const auto p = PretyZPliku();
  ASSERT_EQ(p.size(), 4u);
  for (const TPret& b : p) {
    EXPECT_EQ(b.WektorKIE, 1);
    EXPECT_EQ(b.ObrotPrzekroju, 1);
    EXPECT_EQ(b.Material, 1);
    EXPECT_EQ(b.KodOsi, 0);
  }
  Punkty({3, 4, 1});
  P().OrientacjaPretow = 2;
  ASSERT_TRUE(DodajPretyNaLuku(E()));
  const auto q = PretyZPliku();
  ASSERT_EQ(q.size(), 8u);
  EXPECT_EQ(q[4].KodOsi, 2);
  EXPECT_EQ(q[4].WektorKIE, 0);

  const auto przed = Migawka();
  E().Edycja.PunktyWyboru.clear();
  Punkt(0, 0);
  Punkt(1, 0);
  Punkt(2, 0);
  EXPECT_FALSE(DodajPretyNaLuku(E()));
  EXPECT_TRUE(BylKomunikat("Trzy węzły na prostej"));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
}

// No number of bars: bars between the nodes already on the arc through the
// picked three (45°, 90°, 135° of the circle, 180° picked as the end),
// nothing new in the nodes file; a node off the arc is left out.
TEST_F(Kolo, ArcOfNoPartsJoinsTheNodesAlreadyOnIt) {
  Edytor& e = E();
  // Drop the circle's bars so that the new ones are the only bars.
  e.ElementyPretowe.clear();
  e.Naglowek().LiczbaPretow = 0;
  ASSERT_TRUE(ZapiszPrety(e).empty());
  e.Edycja.ParametryLuku = {};
  e.Edycja.ParametryLuku.LiczbaCzesciLuku = 0;
  e.Edycja.PunktyWyboru.clear();
  for (int k : {1, 2, 4}) {
    const TPunkt3 p = Na(k);
    Punkt(p.x, p.z, kNumery[k]);
  }
  ASSERT_TRUE(DodajPretyNaLuku(e));
  EXPECT_EQ(WezlyZPliku().size(), 9u);
  const auto p = PretyZPliku();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::make_pair(p[0].Wezel1, p[0].Wezel2), std::make_pair(5, 2));
  EXPECT_EQ(std::make_pair(p[1].Wezel1, p[1].Wezel2), std::make_pair(2, 6));
  EXPECT_EQ(std::make_pair(p[2].Wezel1, p[2].Wezel2), std::make_pair(6, 3));
}

// --- Hinge and end-zone deletion --------------------------------------------

class Przeguby : public Edycja {
 protected:
  // The portal with hinge types 1 (beam: rotation about z′ released, 0.3 m
  // from the end) and 2 (ball: rotations about x′ and z′), end zone 1 of
  // .KON: bar 1 has a hinge at its top (type 1) and an end zone at its
  // foot, bar 2 the ball hinge at node 4, bar 3 the beam hinge at node 4.
  void SetUp() override {
    Edycja::SetUp();
    Portal();
    TTypPrzegubu belkowy{}, kulowy{};
    belkowy.Rodzaj = TRodzajPrzegubu::Belkowy;
    belkowy.Odleglosc = 0.3f;
    belkowy.Zwolnione[5] = 1;
    kulowy.Rodzaj = TRodzajPrzegubu::Kulowy;
    kulowy.Zwolnione[3] = kulowy.Zwolnione[5] = 1;
    ASSERT_EQ(E().Pliki().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{belkowy, kulowy}), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().KON.ZapiszWszystkie(std::vector<TKoniecPreta>{{0.5, 1, 0.2}}), StanPliku::Ok);
    auto& b = E().ElementyPretowe;
    b[0].Koniec1 = 101, b[0].Koniec2 = 1;
    b[1].Koniec2 = 2;
    b[2].Koniec1 = 1;
    ASSERT_TRUE(ZapiszPrety(E()).empty());
    ZapamietajKrok(E());
  }
  std::vector<std::pair<int, int>> Konce() {
    std::vector<std::pair<int, int>> k;
    for (const TPret& p : PretyZPliku()) k.push_back({p.Koniec1, p.Koniec2});
    return k;
  }
};

// Picked bar 1 (a hinge at one end, an end zone at the other) loses both;
// hinges remain on bars 2 and 3. The end-zone deletion of bar 1 then
// finds no zone left and erases .KON. An undo brings the files back.
TEST_F(Przeguby, DeletionAtPickedBarsClearsBothEnds) {
  Edytor& e = E();
  const auto przed = Migawka();
  e.ZbiorWyboru = {1};
  EXPECT_TRUE(UsunPrzegubyWybranychPretow(e, false));
  EXPECT_EQ(Konce(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {1, 0}}));
  EXPECT_TRUE(Istnieje("KON"));
  e.ZbiorWyboru = {2, 3};
  EXPECT_FALSE(UsunPrzegubyWybranychPretow(e, false));  // the last hinges gone
  e.ZbiorWyboru = {1};
  EXPECT_FALSE(UsunPrzegubyWybranychPretow(e, true));
  EXPECT_FALSE(Istnieje("KON"));
  CofnijKrok(e);
  CofnijKrok(e);
  CofnijKrok(e);
  EXPECT_TRUE(Rozne(przed, Migawka(), {"Test.OGL"}).empty());
}

// "Usuń wszystkie": "Nie" changes nothing; "Tak" clears every hinge, keeps
// the end zone, erases the hinge types and the line and object hinges.
TEST_F(Przeguby, DeletingAllKeepsTheEndZones) {
  Edytor& e = E();
  ASSERT_EQ(e.Pliki().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>(1)), StanPliku::Ok);
  ASSERT_EQ(e.Pliki().PGO.ZapiszWszystkie(std::vector<TPrzegubObiektowy>(1)), StanPliku::Ok);
  const auto przed = Migawka();
  odpowiedzi_ = {false};
  EXPECT_FALSE(UsunWszystkiePrzeguby(e));
  EXPECT_EQ(komunikaty_.back().Linia2, "Wraz z ich definicjami");
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  odpowiedzi_ = {true};
  ASSERT_TRUE(UsunWszystkiePrzeguby(e));
  EXPECT_EQ(Konce(), (std::vector<std::pair<int, int>>{{101, 0}, {0, 0}, {0, 0}}));
  for (const char* ext : {"TYG", "PGP", "PGO"}) EXPECT_FALSE(Istnieje(ext)) << ext;
  EXPECT_TRUE(Istnieje("KON"));
}

// "Zastąp przeguby": the beam hinge (0.3 m, rotation about z′ only) becomes
// the end zone (0.3, 1, 0.001), appended after the existing zone (102)
// and shared by both of its ends; the ball hinge (torsion released)
// stays, so the hinge types stay and the message says so.
TEST_F(Przeguby, BeamHingesBecomeElasticEndZones) {
  Edytor& e = E();
  odpowiedzi_ = {true};
  ASSERT_TRUE(ZastapPrzegubySprezystymi(e));
  EXPECT_EQ(Konce(), (std::vector<std::pair<int, int>>{{101, 102}, {0, 2}, {102, 0}}));
  std::vector<TKoniecPreta> k;
  ASSERT_EQ(e.Pliki().KON.CzytajWszystkie(k), StanPliku::Ok);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_NEAR(k[1].Dlugosc, 0.3, 1e-7);
  EXPECT_EQ(k[1].MnoznikY, 1);
  EXPECT_EQ(k[1].MnoznikZ, 0.001);
  EXPECT_TRUE(Istnieje("TYG"));
  EXPECT_TRUE(BylKomunikat("Zostały przeguby inne"));
  // With the ball hinge gone too, a second run leaves no hinge type.
  e.ZbiorWyboru = {2};
  UsunPrzegubyWybranychPretow(e, false);
  komunikaty_.clear();
  odpowiedzi_ = {true};
  ASSERT_TRUE(ZastapPrzegubySprezystymi(e));
  EXPECT_FALSE(Istnieje("TYG"));
  EXPECT_FALSE(BylKomunikat("Zostały przeguby inne"));
}


// --- Division with given first and last pieces or the longest piece -------

struct PodzialOczekiwany {
  const char* nazwa;
  bool rowno, pelny, wgDlugosci;
  double pierwszy, ostatni, maks;
  int czesci;
  std::vector<double> wezly;  // x of the new nodes along the 10 m bar
};

// A 10 m bar along X (minimum bar length 0.1 m), hand-worked: given ends of
// 1 m with two parts make three pieces 1, 8, 1; a first piece of 2 m with
// three parts leaves 4 and 4; the longest piece 4 m gives round(2.5) = 2
// (a half to the even count) pieces plus one for the 2 m left, three of
// 10/3; 3 m gives 3 + 1 pieces of 2.5; without "długość" the number of
// parts counts.
TEST_F(Edycja, DivisionByGivenEndPiecesOrTheLongestPiece) {
  const PodzialOczekiwany tabela[] = {
      {"ends of 1 m", false, false, false, 1, 1, 0, 2, {1, 9}},
      {"first piece of 2 m", false, false, false, 2, 0, 0, 3, {2, 6}},
      {"last piece of 1 m", false, false, false, 0, 1, 0, 2, {9}},
      {"longest 4 m", true, true, true, 0, 0, 4, 2, {10.0 / 3, 20.0 / 3}},
      {"longest 3 m", true, true, true, 0, 0, 3, 2, {2.5, 5, 7.5}},
      {"full range without its check", true, true, false, 0, 0, 3, 2, {5}},
  };
  for (const PodzialOczekiwany& t : tabela) {
    SCOPED_TRACE(t.nazwa);
    Model({{0, 0, 0}, {10, 0, 0}}, {{1, 2}});
    StanEdycji& s = E().Edycja;
    s.Rowno = t.rowno;
    s.PelnyZakres = t.pelny;
    s.WgDlugosci = t.wgDlugosci;
    s.PierwszyOdcinek = t.pierwszy;
    s.OstatniOdcinek = t.ostatni;
    s.DlugoscMaksymalna = t.maks;
    s.LiczbaCzesci = t.czesci;
    E().ZbiorWyboru = {1};
    PodzielPrety(E());
    const auto w = WezlyZPliku();
    ASSERT_EQ(w.size(), 2 + t.wezly.size());
    for (std::size_t i = 0; i < t.wezly.size(); ++i) EXPECT_NEAR(w[2 + i].x, t.wezly[i], 1e-12) << i;
    const auto p = PretyZPliku();
    ASSERT_EQ(p.size(), t.wezly.size() + 1);
    EXPECT_EQ(p.front().Wezel1, 1);
    EXPECT_EQ(p.back().Wezel2, 2);
  }
}

// Ends of 6 m and 5 m on a 10 m bar leave -1 m: the question shows it;
// "Nie" leaves the files, "Tak" divides into the two equal parts asked.
TEST_F(Edycja, EndPiecesLongerThanTheBarAskForAnEqualDivision) {
  Model({{0, 0, 0}, {10, 0, 0}}, {{1, 2}});
  ZapamietajKrok(E());
  StanEdycji& s = E().Edycja;
  s.Rowno = false;
  s.PierwszyOdcinek = 6;
  s.OstatniOdcinek = 5;
  s.LiczbaCzesci = 2;
  const auto przed = Migawka();
  odpowiedzi_ = {false};
  E().ZbiorWyboru = {1};
  PodzielPrety(E());
  ASSERT_FALSE(komunikaty_.empty());
  EXPECT_EQ(komunikaty_.back().Linia1, "Powstanie zbyt krótki element (-1m)");
  EXPECT_EQ(komunikaty_.back().Linia2, "Podzielić równo?");
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  odpowiedzi_ = {true};
  E().ZbiorWyboru = {1};
  PodzielPrety(E());
  const auto w = WezlyZPliku();
  ASSERT_EQ(w.size(), 3u);
  OczekujWezel(w[2], 5, 0, 0);
}


// "Skrzyżowane": bar 1 from (0, 0) to (4, 0) with a hinge at its second
// end, bar 2 from (1, -1) to (3, 3); they cross at (1.5, 0), a quarter
// along bar 2. Each keeps its number up to the crossing and its piece
// beyond is appended, the hinge going with bar 1's far piece. Parallel
// bars, bars that do not reach each other, and a bar off the plane of the
// other and its first node change nothing.
TEST_F(Edycja, CrossingBarsAreJoinedAtTheirCrossing) {
  Model({{0, 0, 0}, {4, 0, 0}, {1, 0, -1}, {3, 0, 3}}, {{1, 2}, {3, 4}});
  Edytor& e = E();
  e.ElementyPretowe[0].Koniec2 = 1;
  e.ZbiorWyboru = {1, 2};
  ASSERT_TRUE(PolaczSkrzyzowanePrety(e));
  const auto w = WezlyZPliku();
  ASSERT_EQ(w.size(), 5u);
  OczekujWezel(w[4], 1.5, 0, 0);
  const auto p = PretyZPliku();
  ASSERT_EQ(p.size(), 4u);
  const std::pair<int, int> oczekiwane[] = {{1, 5}, {3, 5}, {5, 2}, {5, 4}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::make_pair(p[i].Wezel1, p[i].Wezel2), oczekiwane[i]) << i;
  EXPECT_EQ(p[0].Koniec2, 0);
  EXPECT_EQ(p[2].Koniec2, 1);

  struct Para {
    const char* nazwa;
    std::vector<TWezel> wezly;
  };
  const Para bez[] = {
      {"parallel", {{0, 0, 0}, {4, 0, 0}, {0, 0, 1}, {4, 0, 1}}},
      {"not reaching", {{0, 0, 0}, {4, 0, 0}, {1, 0, 1}, {3, 0, 3}}},
      {"off the plane", {{0, 0, 0}, {4, 0, 0}, {1, 0, -1}, {3, 1, 3}}},
  };
  for (const Para& q : bez) {
    SCOPED_TRACE(q.nazwa);
    Model(q.wezly, {{1, 2}, {3, 4}}, 6);
    const auto przed = Migawka();
    E().ZbiorWyboru = {1, 2};
    EXPECT_FALSE(PolaczSkrzyzowanePrety(E()));
    EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  }
}

// --- Hinges read back, listed, deleted at nodes and marked as crossings ------

struct OdczytTypu {
  const char* nazwa;
  TRodzajPrzegubu rodzaj;
  std::vector<int> zwolnione;  // freedoms 0..5 released
  float odleglosc;
  std::vector<std::pair<int, float>> sztywnosci;  // freedom, stiffness
  std::uint8_t typModelu;
  int numer;
  std::vector<std::string> linie;
  bool en = false;  // the EN axis convention
};

// The label lines of hinge types, written out by hand from the naming
// rules: the kind word after the number, the released freedoms by name
// (local in bar models, "X/Z/Y" order in beams, global for kind 8),
// "Sztywny" for none and "Przerwa" for all six, no kind line for kind 4,
// then the stiffnesses above 0 and the distance from the node.
TEST(OdczytPrzegubow, LabelLinesOfHingeTypes) {
  const std::vector<OdczytTypu> przypadki = {
      {"beam hinge 0.3 m from the node", TRodzajPrzegubu::Belkowy, {5}, 0.3f, {}, 4, 1, {"1.Belkowy", "dL=0,3m"}},
      {"ball hinge at the node", TRodzajPrzegubu::Kulowy, {3, 4, 5}, 0, {}, 6, 2, {"2.Kulowy"}},
      {"telescopic", TRodzajPrzegubu::Teleskopowy, {0}, 0, {}, 4, 7, {"7.Teleskopowy"}},
      {"defined in a space frame", TRodzajPrzegubu::Definiowany, {0, 5}, 0, {}, 6, 3, {"3.Def(x/zz)"}},
      {"defined, nothing released", TRodzajPrzegubu::Definiowany, {}, 0, {}, 6, 2, {"2.Def(Sztywny)"}},
      {"defined, everything released", TRodzajPrzegubu::Definiowany, {0, 1, 2, 3, 4, 5}, 0, {}, 6, 2, {"2.Def(Przerwa)"}},
      {"defined in a beam", TRodzajPrzegubu::Definiowany, {1, 5}, 0, {}, 3, 1, {"1.Def(Z/Yy)"}},
      {"object hinge in a shell", TRodzajPrzegubu::Obiektowy, {2, 4}, 0, {}, 10, 5, {"5.Obiekt(Z/Yy)"}},
      {"object kind in a space frame", TRodzajPrzegubu::Obiektowy, {2, 4}, 0, {}, 6, 5, {"5.Def(Z/Yy)"}},
      {"kind 4: no kind line", TRodzajPrzegubu::Platwiowy, {5}, 0.5f, {}, 4, 1, {"dL=0,5m"}},
      {"stiffnesses along y` and about z`", TRodzajPrzegubu::Belkowy, {5}, 0, {{1, 200}, {5, 15.5f}}, 4, 1,
       {"1.Belkowy", "y`=200kN", "zz`=15,5kNm"}},
      {"stiffness of kind 8 by global name", TRodzajPrzegubu::Obiektowy, {0}, 0, {{0, 12}}, 10, 2, {"2.Obiekt(X)", "X=12kN"}},
      // The EN convention: the record's y is the bar's z′ and its rotation
      // about z the rotation about y′; beams and kind 8 keep their names.
      {"EN: defined in a space frame", TRodzajPrzegubu::Definiowany, {1, 5}, 0, {}, 6, 3, {"3.Def(z/yy)"}, true},
      {"EN: stiffnesses along z` and about y`", TRodzajPrzegubu::Belkowy, {5}, 0, {{1, 200}, {5, 15.5f}}, 4, 1,
       {"1.Belkowy", "z`=200kN", "yy`=15,5kNm"}, true},
      {"EN: defined in a beam", TRodzajPrzegubu::Definiowany, {1, 5}, 0, {}, 3, 1, {"1.Def(Z/Yy)"}, true},
      {"EN: object kind", TRodzajPrzegubu::Obiektowy, {2, 4}, 0, {}, 10, 5, {"5.Obiekt(Z/Yy)"}, true},
  };
  for (const OdczytTypu& p : przypadki) {
    TTypPrzegubu t{};
    t.Rodzaj = p.rodzaj;
    t.Odleglosc = p.odleglosc;
    for (int z : p.zwolnione) t.Zwolnione[z] = 1;
    for (auto [i, k] : p.sztywnosci) t.Nosnosci[i] = k;
    EXPECT_EQ(LinieOdczytuPrzegubu(StanEdytora(), t, p.numer, p.typModelu, 2, p.en), p.linie) << p.nazwa;
  }
}

// End zones: the length, then the multipliers that are not 0; object
// hinges name their released freedoms globally.
TEST(OdczytPrzegubow, LabelLinesOfEndZonesAndObjectHinges) {
  EXPECT_EQ(LinieOdczytuKonca(StanEdytora(), {0.5, 1, 0.2}, 2, false),
            (std::vector<std::string>{"dL=0,5m", "Wokół y`=1x", "Wokół z`=0,2x"}));
  EXPECT_EQ(LinieOdczytuKonca(StanEdytora(), {0.4, 0, 0.5}, 2, false), (std::vector<std::string>{"dL=0,4m", "Wokół z`=0,5x"}));
  // Under the EN convention the multiplier about the record's y is about z′.
  EXPECT_EQ(LinieOdczytuKonca(StanEdytora(), {0.5, 1, 0.2}, 2, true),
            (std::vector<std::string>{"dL=0,5m", "Wokół z`=1x", "Wokół y`=0,2x"}));
  EXPECT_EQ(LinieOdczytuKonca(StanEdytora(), {0, 0, 0}, 2, false), (std::vector<std::string>{"dL=0m"}));
  TTypPrzegubu t{};
  EXPECT_EQ(LiniaPrzegubuObiektowego(t, 3), "3.Obiekt(Sztywny)");
  t.Zwolnione[0] = t.Zwolnione[5] = 1;
  EXPECT_EQ(LiniaPrzegubuObiektowego(t, 3), "3.Obiekt(X/Zz)");
  for (auto& z : t.Zwolnione) z = 1;
  EXPECT_EQ(LiniaPrzegubuObiektowego(t, 4), "4.Obiekt(Przerwa)");
}

// A read-out pick of the three bars puts one hinge entry on each bar with
// a hinge (all three) and one end-zone entry on bar 1's first end only;
// picking them again adds nothing.
TEST_F(Przeguby, ReadOutPicksPlaceOneEntryPerItem) {
  Edytor& e = E();
  e.Opisy = {};
  e.ZbiorWyboru = {1, 2, 3};
  EXPECT_EQ(DodajOdczytyPrzegubow(e, kOdczytPrzegubowPreta), 3u);
  EXPECT_EQ(DodajOdczytyPrzegubow(e, kOdczytPrzegubowPreta), 0u);
  EXPECT_EQ(DodajOdczytyPrzegubow(e, kOdczytKonca), 1u);
  const auto& l = e.Opisy.OdczytyRysunku;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[3].Rodzaj, kOdczytKonca);
  EXPECT_EQ(l[3].Numer, 1);
  EXPECT_EQ(l[3].PiszNumer, 1);
}

// The hinge list of the fixture's bars: two types, so each cell starts
// with its number; the end zone and a free end show "-"; the beam hinge
// carries its distance.
TEST_F(Przeguby, ListOfBarsShowsBothEndsByType) {
  Edytor& e = E();
  e.ZbiorWyboru = {1, 2, 3};
  const TListaPrzegubow l = ListaPrzegubow(e, false);
  EXPECT_EQ(l.Naglowki, (std::vector<std::string>{"Nr", " Typ ", " Typ "}));
  const std::vector<std::vector<std::string>> oczekiwane = {
      {"1", "-", "1.Belkowy/0,3"}, {"2", "-", "2.Kulowy"}, {"3", "1.Belkowy/0,3", "-"}};
  EXPECT_EQ(l.Wiersze, oczekiwane);
}

// Line hinges at nodes 3 (two directions) and 4: "Usuń wybrane" at node 3
// leaves node 4's hinge, at node 4 the last one, and the file goes; two
// undos give the hinge file back byte for byte.
TEST_F(Przeguby, DeletionAtPickedNodesTakesTheirLineHinges) {
  Edytor& e = E();
  std::vector<TPrzegubLiniowy> pgp(3, TPrzegubLiniowy{});
  pgp[0].Wezel = 3;
  pgp[1].Wezel = 3;
  pgp[1].Kierunek = std::numbers::pi / 2;
  pgp[2].Wezel = 4;
  ASSERT_EQ(e.Pliki().PGP.ZapiszWszystkie(pgp), StanPliku::Ok);
  ZapamietajKrok(e);
  const auto przed = Migawka();
  e.ZbiorWyboru = {3};
  EXPECT_TRUE(UsunPrzegubyWybranychWezlow(e, false));
  std::vector<TPrzegubLiniowy> zostaly;
  ASSERT_EQ(e.Pliki().PGP.CzytajWszystkie(zostaly), StanPliku::Ok);
  ASSERT_EQ(zostaly.size(), 1u);
  EXPECT_EQ(zostaly[0].Wezel, 4);
  e.ZbiorWyboru = {4};
  EXPECT_FALSE(UsunPrzegubyWybranychWezlow(e, false));
  EXPECT_FALSE(Istnieje("PGP"));
  // The bar-end hinges are not touched.
  EXPECT_EQ(Konce(), (std::vector<std::pair<int, int>>{{101, 1}, {0, 2}, {1, 0}}));
  CofnijKrok(e);
  CofnijKrok(e);
  EXPECT_TRUE(Rozne(przed, Migawka(), {"Test.OGL"}).empty());
}

// "Przegub krzyżowy" at node 3 flags both of its line hinges and not node
// 4's; a node without a line hinge changes nothing.
TEST_F(Przeguby, CrossingFlagGoesToEveryLineHingeOfTheNode) {
  Edytor& e = E();
  std::vector<TPrzegubLiniowy> pgp(3, TPrzegubLiniowy{});
  pgp[0].Wezel = 3;
  pgp[1].Wezel = 4;
  pgp[2].Wezel = 3;
  pgp[2].Kierunek = std::numbers::pi / 2;
  ASSERT_EQ(e.Pliki().PGP.ZapiszWszystkie(pgp), StanPliku::Ok);
  ZapamietajKrok(e);
  const auto przed = Migawka();
  e.ZbiorWyboru = {2};
  EXPECT_FALSE(OznaczPrzegubKrzyzowy(e));
  EXPECT_TRUE(Rozne(przed, Migawka()).empty());
  e.ZbiorWyboru = {3};
  ASSERT_TRUE(OznaczPrzegubKrzyzowy(e));
  std::vector<TPrzegubLiniowy> z;
  ASSERT_EQ(e.Pliki().PGP.CzytajWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0].Skrzyzowanie, 1);
  EXPECT_EQ(z[1].Skrzyzowanie, 0);
  EXPECT_EQ(z[2].Skrzyzowanie, 1);
  EXPECT_DOUBLE_EQ(z[2].Kierunek, std::numbers::pi / 2);
  CofnijKrok(e);
  EXPECT_TRUE(Rozne(przed, Migawka(), {"Test.OGL"}).empty());
}

// --- Grid snapping -----------------------------------------------------------

struct PunktNaSiatce {
  const char* nazwa;
  std::uint8_t rzut;
  float dx, dy, poziom;
  TPunkt3 klik, siatka;
  bool jest;
};

// The nearest crossing of a 0.5 × 0.25 m grid, worked by hand in each
// plane view: the two in-plane coordinates rounded to the steps (a half
// step to the even multiple), the third set to the plane's level; a
// spatial view or a grid without steps leaves the point.
TEST(SiatkaWyboru, PointsGoToTheNearestGridCrossing) {
  const std::vector<PunktNaSiatce> przypadki = {
      {"XZ view", 2, 0.5f, 0.25f, 0, {2.3, 0.7, 0.8}, {2.5, 0, 0.75}, true},
      {"XY view at level 3", 3, 0.5f, 0.25f, 3, {-1.2, 0.9, 0}, {-1.0, 1.0, 3}, true},
      {"YZ view at level -2", 1, 0.5f, 0.25f, -2, {5, 1.74, -0.13}, {-2, 1.5, -0.25}, true},
      {"half steps go to the even multiple", 2, 0.5f, 0.25f, 0, {0.25, 0, 0.375}, {0, 0, 0.5}, true},
      {"spatial view", 0, 0.5f, 0.25f, 0, {2.3, 0.7, 0.8}, {2.3, 0.7, 0.8}, false},
      {"no grid steps", 2, 0, 0.25f, 0, {2.3, 0.7, 0.8}, {2.3, 0.7, 0.8}, false},
  };
  for (const PunktNaSiatce& c : przypadki) {
    TNaglowekZadania h{};
    h.RzutPlaski = c.rzut;
    h.OczkoX = c.dx;
    h.OczkoY = c.dy;
    h.GlebokoscPlaszczyzny = c.poziom;
    TPunkt3 p = c.klik;
    EXPECT_EQ(PunktSiatki(h, p), c.jest) << c.nazwa;
    EXPECT_NEAR(p.x, c.siatka.x, 1e-12) << c.nazwa;
    EXPECT_NEAR(p.y, c.siatka.y, 1e-12) << c.nazwa;
    EXPECT_NEAR(p.z, c.siatka.z, 1e-12) << c.nazwa;
  }
}

// --- The last bars of the chain taken back ----------------------------------

// The portal (bars 1-3, 3-4, 4-2): "Usuń ostatni pręt" takes bar 3 off;
// node 2, which no other bar uses, stays in the file but no longer
// attracts a new node at its place (node 5 is made there); node 4 stays in
// use (bar 2). "Usuń ost. odcinek" with two parts takes the last two bars.
// Undo gives the bars back byte for byte. Nothing goes beyond the bars the
// chain drew.
TEST_F(Edycja, LastBarOrSegmentOfTheChainIsTakenBack) {
  Portal();
  Edytor& e = E();
  const auto przed = Migawka();
  e.Edycja.PunktyWyboru.push_back({});
  EXPECT_EQ(UsunOstatniePrety(e, 1, 3), 1);
  EXPECT_TRUE(e.Edycja.PunktyWyboru.empty());
  ASSERT_EQ(PretyZPliku().size(), 2u);
  EXPECT_EQ(WezlyZPliku().size(), 4u);
  EXPECT_EQ(e.UzyteWezly, (std::vector<std::uint8_t>{1, 0, 1, 1}));
  EXPECT_EQ(WezelWPunkcie(e, {6, 0, 0}), 5);
  CofnijKrok(e);
  EXPECT_TRUE(Rozne(przed, Migawka(), {"Test.OGL"}).empty());
  e.Edycja.LiczbaCzesci = 2;
  EXPECT_EQ(UsunOstatniePrety(e, 2, 3), 2);
  ASSERT_EQ(PretyZPliku().size(), 1u);
  EXPECT_EQ(e.Naglowek().LiczbaPretow, 1);
  EXPECT_EQ(UsunOstatniePrety(e, 3, 3), 0);  // no such mode
  EXPECT_EQ(UsunOstatniePrety(e, 1, 0), 0);  // the chain drew none
  EXPECT_EQ(PretyZPliku().size(), 1u);
}

// --- The model moved to the origin -------------------------------------------

// Used nodes whose least point is (−2, 0, 5) (an unused node far off does
// not count) move by (2, 0, −5), and with them a bar's reference point, a
// field force, a construction axis and the XZ underlay's line; the
// undo step brings the nodes back.
TEST_F(Edycja, ModelMovesSoThatItsLeastCoordinatesAreZero) {
  Model({{-2, 0, 5}, {4, 0, 5}, {-2, 0, 8}, {-10, -10, -10}}, {{1, 2}, {1, 3}});
  Edytor& e = E();
  e.UzyteWezly = {1, 1, 1, 0};
  e.WektoryKIE = {{1, 2, 3}};
  e.ElementyPretowe[0].WektorKIE = 1;
  e.Naglowek().PlaszczyznaCAD = 2;
  PlikiZadania& pl = e.Pliki();
  TSilaPola sila{};
  sila.Schemat = 1;
  sila.Punkt[0] = -1;
  sila.Punkt[2] = 6;
  ASSERT_EQ(pl.SPR.ZapiszWszystkie(std::vector<TSilaPola>{sila}), StanPliku::Ok);
  TOsKonstrukcyjna os{};
  os.Punkty[0][0] = -2;
  os.Punkty[1][2] = 10;
  ASSERT_EQ(pl.OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{os}), StanPliku::Ok);
  ASSERT_EQ(pl.CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{-2, 5, 4, 8}}), StanPliku::Ok);
  ZapamietajKrok(e);
  const TPunkt3 d = PrzesunModelDoPoczatku(e);
  EXPECT_EQ(d.x, 2);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.z, -5);
  const std::vector<TWezel> w = WezlyZPliku();
  ASSERT_EQ(w.size(), 4u);
  const double oczekiwane[4][3] = {{0, 0, 0}, {6, 0, 0}, {0, 0, 3}, {-8, -10, -15}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(w[i].x, oczekiwane[i][0]) << i;
    EXPECT_DOUBLE_EQ(w[i].y, oczekiwane[i][1]) << i;
    EXPECT_DOUBLE_EQ(w[i].z, oczekiwane[i][2]) << i;
  }
  std::vector<TWektorOdniesienia> kie;
  ASSERT_EQ(pl.KIE.CzytajWszystkie(kie), StanPliku::Ok);
  ASSERT_EQ(kie.size(), 1u);
  EXPECT_EQ(std::vector<double>({kie[0].x, kie[0].y, kie[0].z}), std::vector<double>({3, 2, -2}));
  std::vector<TSilaPola> spr;
  ASSERT_EQ(pl.SPR.CzytajWszystkie(spr), StanPliku::Ok);
  EXPECT_EQ(std::vector<double>(spr[0].Punkt, spr[0].Punkt + 3), std::vector<double>({1, 0, 1}));
  std::vector<TOsKonstrukcyjna> osp;
  ASSERT_EQ(pl.OSP.CzytajWszystkie(osp), StanPliku::Ok);
  EXPECT_EQ(std::vector<double>(osp[0].Punkty[0], osp[0].Punkty[0] + 3), std::vector<double>({0, 0, -5}));
  EXPECT_EQ(std::vector<double>(osp[0].Punkty[1], osp[0].Punkty[1] + 3), std::vector<double>({2, 0, 5}));
  std::vector<TLiniaCAD> cad;
  ASSERT_EQ(pl.CAD.CzytajWszystkie(cad), StanPliku::Ok);
  EXPECT_EQ(std::vector<double>({cad[0].x1, cad[0].y1, cad[0].x2, cad[0].y2}), std::vector<double>({0, 0, 6, 3}));
  CofnijKrok(E());
  EXPECT_DOUBLE_EQ(WezlyZPliku()[0].x, -2);
  EXPECT_DOUBLE_EQ(WezlyZPliku()[0].z, 5);
}

}  // namespace
}  // namespace qd6::edytor::test
