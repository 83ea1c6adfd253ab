// The support commands on a small model: the components a column holds in
// each model type, placing at nodes (replacing and joining), the refusal of
// a node that is not in the model, deleting by direction, deleting all, and
// undo giving the support files back byte for byte. Supports are read back
// from the task's files.
#include <gtest/gtest.h>

#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/podpory/podpory.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Podpory : public TestEdytora {
 protected:
  // A plane frame of four nodes; node 4 removed (unused).
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = RamaPlaska;
    e.WspolrzedneWezlow = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}};
    e.Naglowek().LiczbaWezlow = 4;
    e.UzyteWezly = {1, 1, 1, 0};
    e.WidoczneWezly = e.UzyteWezly;
  }
  TTypPodpory Sztywna(Skladowe s) {
    TTypPodpory t{};
    t.Rodzaj = kPodporaSztywna;
    for (int k = 0; k < 6; ++k) t.Stopnie[k] = s[k];
    return t;
  }
  void Przyjmij(const TTypPodpory& t) {
    std::string prompt;
    ASSERT_TRUE(PrzyjmijTypPodpory(E(), t, prompt));
  }
  std::vector<TPodpora> Pod() {
    std::vector<TPodpora> v;
    if (Istnieje("POD")) {
      EXPECT_EQ(E().Pliki().POD.CzytajWszystkie(v), StanPliku::Ok);
    }
    return v;
  }
  static std::string Flagi(const TPodpora& p) {
    std::string s;
    for (int k = 0; k < 6; ++k) s += p.Stopnie[k] ? '1' : '0';
    return s;
  }
};

constexpr Skladowe XZ{true, false, true, false, false, false};
constexpr Skladowe YY{false, false, false, false, true, false};

// The components the Part gives a column by model type, upper height and the
// lower column's hinges.
TEST(StopnieSlupa, ByModelTypeHeightAndHinges) {
  struct Przypadek {
    TypModeluZadania model;
    double gornaWysokosc;
    bool przegubGora, przegubDol;
    const char* oczekiwane;  // X Y Z XX YY ZZ
  } przypadki[] = {
      {Plyta, 0, true, false, "001000"},   {Plyta, 0, false, false, "001110"},
      {Plyta, 3, true, false, "001110"},   {Powloka, 0, true, true, "001000"},
      {Powloka, 0, true, false, "111000"}, {Powloka, 0, false, false, "111111"},
      {Powloka, 3, false, true, "111110"}, {Tarcza, 0, false, false, "110000"},
      {RamaPlaska, 0, false, false, "000000"},
  };
  for (const Przypadek& p : przypadki) {
    TTypPodpory t{};
    t.Rodzaj = kPodporaSlup;
    t.GornaWysokosc = p.gornaWysokosc;
    t.DolnyPrzegubGora = p.przegubGora;
    t.DolnyPrzegubDol = p.przegubDol;
    UstawStopnieSlupa(t, p.model);
    std::string s;
    for (int k = 0; k < 6; ++k) s += t.Stopnie[k] ? '1' : '0';
    EXPECT_EQ(s, p.oczekiwane) << "model " << int(p.model) << " upper " << p.gornaWysokosc << " hinges "
                               << p.przegubGora << p.przegubDol;
  }
}

// A rigid dialog left without a component stores no type.
TEST_F(Podpory, TypeWithoutComponentIsNotStored) {
  std::string prompt;
  EXPECT_FALSE(PrzyjmijTypPodpory(E(), Sztywna({}), prompt));
  EXPECT_FALSE(Istnieje("TYP"));
}

// A second rigid type at a supported node replaces the support; with "Dodaj
// do istniejącej podpory" it joins the components. Equal types are stored
// once.
TEST_F(Podpory, PlacingReplacesOrJoinsTheSupportAtANode) {
  Przyjmij(Sztywna(XZ));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 3}));
  Przyjmij(Sztywna(YY));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1}));
  std::vector<TPodpora> p = Pod();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Wezel, 1);
  EXPECT_EQ(p[0].Typ, 2);
  EXPECT_EQ(Flagi(p[0]), "000010");
  EXPECT_EQ(p[1].Wezel, 3);
  EXPECT_EQ(p[1].Typ, 1);
  EXPECT_EQ(Flagi(p[1]), "101000");

  Przyjmij(Sztywna(XZ));
  EXPECT_EQ(E().NumerTypuPodpory, 1);  // the equal type is reused
  E().Podpory.DodajDoPodpory = true;
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1}));
  p = Pod();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Flagi(p[0]), "101010");
  EXPECT_EQ(E().Naglowek().LiczbaPodpor, 2);
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Sztywna X/Z");
}

// A node that is not in the model (removed, or past the last) stops the
// command with its message; no support is stored.
TEST_F(Podpory, NodeOutsideTheModelStoresNothing) {
  Przyjmij(Sztywna(XZ));
  for (std::int32_t w : {4, 7}) {
    komunikaty_.clear();
    EXPECT_FALSE(ZadajPodporyWezlom(E(), {1, w}));
    EXPECT_TRUE(BylKomunikat("Węzeł nr " + std::to_string(w) + " nie należy do modelu"));
    EXPECT_FALSE(Istnieje("POD"));
    EXPECT_TRUE(E().PodporyWezlow.empty());
  }
}

// Deleting X from a support holding X, Y, Z leaves Y and Z; deleting the
// only component drops the support; the line links to a dropped node are
// cut on both sides.
TEST_F(Podpory, DeletingByDirectionKeepsTheRestAndBreaksLines) {
  Edytor& e = E();
  auto podpora = [](std::int32_t w, std::int32_t poprz, std::int32_t nast, const char* f) {
    TPodpora p{};
    p.Wezel = w;
    p.Wezly[0] = poprz;
    p.Wezly[1] = nast;
    p.Typ = 1;
    p.Scienna = poprz || nast;
    for (int k = 0; k < 6; ++k) p.Stopnie[k] = f[k] == '1';
    return p;
  };
  e.PodporyWezlow = {podpora(1, 0, 2, "001000"), podpora(2, 1, 3, "001000"), podpora(3, 2, 0, "111000")};
  PrzepiszPodpory(e);
  UsunSkladowePodpor(e, {3}, {true, false, false, false, false, false}, false);
  UsunSkladowePodpor(e, {2}, SkladowePodporWezlow(e, {2}), false);
  const std::vector<TPodpora> p = Pod();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Wezel, 1);
  EXPECT_EQ(p[0].Wezly[1], 0);
  EXPECT_EQ(p[1].Wezel, 3);
  EXPECT_EQ(p[1].Wezly[0], 0);
  EXPECT_EQ(Flagi(p[1]), "011000");
  EXPECT_EQ(e.Naglowek().LiczbaPodpor, 2);
}

// "Usuń wszystkie" leaves no support file; an undo of each command gives
// .POD and .TYP back byte for byte, down to no files at all.
TEST_F(Podpory, UndoGivesTheSupportFilesBackByteForByte) {
  Przyjmij(Sztywna(XZ));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 2}));
  const auto pod = Bajty(Plik("POD")), typ = Bajty(Plik("TYP"));
  ASSERT_EQ(pod.size(), 2 * sizeof(TPodpora));
  UsunWszystkiePodpory(E());
  for (const char* x : {"POD", "TYP", "PTX", "NPD", "ZMP"}) EXPECT_FALSE(Istnieje(x)) << x;
  EXPECT_EQ(E().Naglowek().LiczbaPodpor, 0);

  CofnijKrok(E());
  EXPECT_EQ(Bajty(Plik("POD")), pod);
  EXPECT_EQ(Bajty(Plik("TYP")), typ);
  EXPECT_EQ(E().PodporyWezlow.size(), 2u);
  CofnijKrok(E());
  EXPECT_FALSE(Istnieje("POD"));
  EXPECT_FALSE(Istnieje("TYP"));
  EXPECT_TRUE(E().PodporyWezlow.empty());
}

// Rewriting a rigid type used by three supports with Xx added gives all
// three the new component at once; a support of another type keeps its own.
TEST_F(Podpory, RewrittenTypeGivesItsSupportsTheNewComponents) {
  Przyjmij(Sztywna(XZ));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 2, 3}));
  Przyjmij(Sztywna(YY));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {2}));
  TTypPodpory t = Sztywna({true, false, true, true, false, false});
  t.Nazwa.Ustaw("Nowa");
  PrzepiszTypPodpory(E(), 1, t);
  const std::vector<TPodpora> p = Pod();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(Flagi(p[0]), "101100");
  EXPECT_EQ(Flagi(p[1]), "000010");
  EXPECT_EQ(Flagi(p[2]), "101100");
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Nowa");
  ZmienNazweTypuPodpory(E(), 2, "Przegub");
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Przegub");
  EXPECT_EQ(typy[1].Stopnie[4], 1);
}

// Replacing type 1 by type 2 changes the supports at shown nodes only: they
// take type 2 and its components; a hidden node keeps its support.
TEST_F(Podpory, ReplacingATypeChangesTheShownSupportsOnly) {
  Przyjmij(Sztywna(XZ));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 2, 3}));
  Przyjmij(Sztywna(YY));
  E().WidoczneWezly[2] = 0;
  ZamienTypPodpory(E(), 1, 2, false);
  const std::vector<TPodpora> p = Pod();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].Typ, 2);
  EXPECT_EQ(Flagi(p[0]), "000010");
  EXPECT_EQ(p[1].Typ, 2);
  EXPECT_EQ(p[2].Typ, 1);
  EXPECT_EQ(Flagi(p[2]), "101000");
}

// A column with "Pogrubić 3x" under a plate of 0.2 m makes the elements at
// its node 0.6 m thick, reusing the 0.6 m group; elements away from the node
// keep theirs.
TEST_F(Podpory, ColumnThickensThePlateRoundItsNode) {
  Edytor& e = E();
  e.Naglowek().TypModelu = Plyta;
  // Two 1 m squares side by side: nodes 1..6, node 3 and 6 only in the second.
  e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
  e.Naglowek().LiczbaWezlow = 6;
  e.UzyteWezly.assign(6, 1);
  e.WidoczneWezly = e.UzyteWezly;
  TElementPlaski a{}, b{};
  const std::int32_t wa[4] = {1, 2, 5, 4}, wb[4] = {2, 3, 6, 5};
  std::copy(wa, wa + 4, a.Wezly);
  std::copy(wb, wb + 4, b.Wezly);
  a.Grubosc = b.Grubosc = 1;
  a.Material = b.Material = 1;
  e.ElementyPlaskie = {a, b};
  e.Naglowek().LiczbaPlaskich = 2;
  std::vector<TGrubosc> g(2);
  g[0].h = 0.2;
  g[1].h = 0.6;
  ASSERT_EQ(e.Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  TTypPodpory t{};
  t.Rodzaj = kPodporaSlup;
  t.DolnyModul = 30000;
  t.DolnaWysokosc = 3;
  t.DolnyWymiarX = t.DolnyWymiarY = 0.4;
  t.PogrubieniePlyty = 1;
  UstawStopnieSlupa(t, Plyta);
  Przyjmij(t);
  ASSERT_TRUE(ZadajPodporyWezlom(e, {1}));
  std::vector<TElementPlaski> ply;
  ASSERT_EQ(e.Pliki().PLY.CzytajWszystkie(ply), StanPliku::Ok);
  ASSERT_EQ(ply.size(), 2u);
  EXPECT_EQ(ply[0].Grubosc, 2);
  EXPECT_EQ(ply[1].Grubosc, 1);
  std::vector<TGrubosc> g2;
  ASSERT_EQ(e.Pliki().GRU.CzytajWszystkie(g2), StanPliku::Ok);
  EXPECT_EQ(g2.size(), 2u);
  // At node 5, shared by both: the 0.6 m element triples to a new 1.8 m
  // group, the 0.2 m one takes the 0.6 m group.
  ASSERT_TRUE(ZadajPodporyWezlom(e, {5}));
  ASSERT_EQ(e.Pliki().PLY.CzytajWszystkie(ply), StanPliku::Ok);
  ASSERT_EQ(e.Pliki().GRU.CzytajWszystkie(g2), StanPliku::Ok);
  ASSERT_EQ(g2.size(), 3u);
  EXPECT_NEAR(g2[2].h, 1.8, 1e-12);
  EXPECT_EQ(ply[0].Grubosc, 3);
  EXPECT_EQ(ply[1].Grubosc, 2);
}

// A 2 m x 2 m plate of four 1 m elements: nodes 1..9 row by row from
// (0, 0), node 5 in the middle.
class ScianyPlyty : public Podpory {
 protected:
  void SetUp() override {
    Podpory::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = Plyta;
    e.WspolrzedneWezlow.clear();
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) e.WspolrzedneWezlow.push_back({double(i), double(j), 0});
    e.Naglowek().LiczbaWezlow = 9;
    e.UzyteWezly.assign(9, 1);
    e.WidoczneWezly = e.UzyteWezly;
    const std::int32_t el[4][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}};
    e.ElementyPlaskie.clear();
    for (const auto& w : el) {
      TElementPlaski p{};
      std::copy(w, w + 4, p.Wezly);
      e.ElementyPlaskie.push_back(p);
    }
    e.WidocznePlaskie.assign(4, 1);
    e.Naglowek().LiczbaPlaskich = 4;
  }
  TTypPodpory Sciana(double wysokosc) {
    TTypPodpory t{};
    t.Rodzaj = kPodporaSciana;
    t.DolnyModul = 30000;
    t.DolnaWysokosc = wysokosc;
    t.DolnyWymiarX = 0.25;
    t.DolnyPodatnyZ = 1;
    UstawStopnieSciany(t, Plyta);
    return t;
  }
  const TPodpora& Przy(const std::vector<TPodpora>& p, std::int32_t w) {
    for (const TPodpora& s : p)
      if (s.Wezel == w) return s;
    static const TPodpora brak{};
    ADD_FAILURE() << "no support at node " << w;
    return brak;
  }
};

// A wall along 1-2-3 turning up 6-9: it breaks at the corner 3 (the slab's
// outline on both sides and one element at the node), the bend there
// releases Xx, each node records its neighbours and the direction of the
// line after it.
TEST_F(ScianyPlyty, WallLineBreaksAtTheCornerAndRecordsNeighboursAndDirection) {
  Przyjmij(Sciana(3));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 2, 3, 6, 9}));
  const std::vector<TPodpora> p = Pod();
  ASSERT_EQ(p.size(), 5u);
  struct Oczekiwany {
    std::int32_t wezel, poprz, nast;
    float kat;
    const char* flagi;
  } o[] = {{1, 0, 2, 0, "001100"},
           {2, 1, 3, 0, "001100"},
           {3, 2, 0, 90, "001000"},
           {6, 0, 9, 90, "001100"},
           {9, 6, 0, 90, "001100"}};
  for (const Oczekiwany& r : o) {
    SCOPED_TRACE("node " + std::to_string(r.wezel));
    const TPodpora& s = Przy(p, r.wezel);
    EXPECT_EQ(s.Wezly[0], r.poprz);
    EXPECT_EQ(s.Wezly[1], r.nast);
    EXPECT_FLOAT_EQ(s.Kat, r.kat);
    EXPECT_EQ(Flagi(s), r.flagi);
    EXPECT_EQ(s.Scienna, 1);
    EXPECT_EQ(s.Typ, 1);
  }
}

// A second wall 2-5-8 meeting the first at node 2: node 2 keeps the first
// wall, gets the second as its second type with its own neighbours, and
// loses Xx and Yy. Drawing a wall again over three nodes of an older one
// says that the walls add up.
TEST_F(ScianyPlyty, CrossingWallsShareTheNodeAndAnOverlapIsReported) {
  Przyjmij(Sciana(3));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 2, 3}));
  Przyjmij(Sciana(4));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {2, 5, 8}));
  std::vector<TPodpora> p = Pod();
  ASSERT_EQ(p.size(), 5u);
  const TPodpora& w2 = Przy(p, 2);
  EXPECT_EQ(w2.Typ, 1);
  EXPECT_EQ(w2.Typ2, 2);
  EXPECT_EQ(w2.Wezly[0], 1);
  EXPECT_EQ(w2.Wezly[1], 3);
  EXPECT_EQ(w2.Wezly[2], 0);
  EXPECT_EQ(w2.Wezly[3], 5);
  EXPECT_EQ(Flagi(w2), "001000");
  EXPECT_FALSE(BylKomunikat("Nowa ściana została dodana do starej"));
  ASSERT_TRUE(ZadajPodporyWezlom(E(), {1, 2, 3}));
  EXPECT_TRUE(BylKomunikat("Nowa ściana została dodana do starej"));
}

// In a shell model a wall line must be horizontal; a sloping one is refused
// with its message and nothing is stored.
TEST_F(ScianyPlyty, SlopingWallLineInAShellIsRefused) {
  E().Naglowek().TypModelu = Powloka;
  E().WspolrzedneWezlow[2].z = 0.5;
  TTypPodpory t = Sciana(3);
  UstawStopnieSciany(t, Powloka);
  Przyjmij(t);
  EXPECT_FALSE(ZadajPodporyWezlom(E(), {1, 2, 3}));
  EXPECT_TRUE(BylKomunikat("Linia ściany musi być pozioma"));
  EXPECT_FALSE(Istnieje("POD"));
}

}  // namespace
}  // namespace qd6::edytor::test
