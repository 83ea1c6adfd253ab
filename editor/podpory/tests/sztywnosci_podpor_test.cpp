// The stiffnesses that column, footing, wall and line-spring types stand
// for at a node, against values worked by hand from the closed forms:
// EA/H, 4EI/H and 3EI/H, 12EI/H³, the rotation of a member on a rotational
// spring R, 3EI(H + e)/(H(0.75H + e)) with e = 3EI/R, springs in series and
// the footing block C·A, C·I. Rotations are in kNm per degree: MNm/rad
// times 1000·π/180 = 17.4533.
#include <gtest/gtest.h>

#include <string>

#include "editor/podpory/podpory.h"
#include "editor/podpory/sztywnosci_podpor.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

void Porownaj(const SztywnosciWezla& jest, const SztywnosciWezla& ma) {
  static const char* nazwy[6] = {"kx", "ky", "kz", "kxx", "kyy", "kzz"};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(jest[i], ma[i], 1e-6 * (1 + std::abs(ma[i]))) << nazwy[i];
}

// A rectangular column 0.4 m along X and 0.3 m along Y, 3 m high, of
// 30 000 MPa: A = 0.12 m², Ix = 0.4·0.3³/12 = 0.0009 m⁴, Iy = 0.4³·0.3/12 =
// 0.0016 m⁴; the transfer-slab factor 1.
TTypPodpory Slup() {
  TTypPodpory t{};
  t.Rodzaj = kPodporaSlup;
  t.DolnyModul = 30000;
  t.DolnaWysokosc = 3;
  t.DolnyWymiarX = 0.4;
  t.DolnyWymiarY = 0.3;
  t.DolnyPodatnyZ = 1;
  t.FundamentX = 1;
  return t;
}

struct PrzypadekSlupa {
  const char* nazwa;
  void (*zmien)(TTypPodpory&);
  TypModeluZadania model;
  SztywnosciWezla ma;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekSlupa& p, std::ostream* os) { *os << p.nazwa; }

class SztywnosciSlupow : public ::testing::TestWithParam<PrzypadekSlupa> {};

TEST_P(SztywnosciSlupow, AgreeWithTheClosedForms) {
  TTypPodpory t = Slup();
  GetParam().zmien(t);
  Porownaj(SztywnosciSlupa(t, GetParam().model), GetParam().ma);
}

INSTANTIATE_TEST_SUITE_P(
    Podpory, SztywnosciSlupow,
    ::testing::Values(
        // kz = 30000·0.12/3 = 1200; kxx = 4·30000·0.0009/3 = 36 MNm/rad,
        // kyy = 4·30000·0.0016/3 = 64; no horizontal spring in a plate.
        PrzypadekSlupa{"PlateFixedColumn", [](TTypPodpory&) {}, Plyta, {0, 0, 1200, 628.3185307, 1117.0107213, 0}},
        // A transfer slab of factor 0.5 halves all three.
        PrzypadekSlupa{"PlateReducedBySlab", [](TTypPodpory& t) { t.FundamentX = 0.5; }, Plyta,
                       {0, 0, 600, 314.1592654, 558.5053606, 0}},
        // Without "Podatny Z" no vertical spring; a column above, hinged at
        // its top, adds 3·30000·0.0009/3 = 27 to kxx (63) and 48 to kyy
        // (112).
        PrzypadekSlupa{"PlateColumnAboveHingedAtTop",
                       [](TTypPodpory& t) {
                         t.DolnyPodatnyZ = 0;
                         t.GornaWysokosc = 3, t.GornyModul = 30000, t.GornyWymiarX = 0.4, t.GornyWymiarY = 0.3;
                         t.GornyPrzegubGora = 1;
                       },
                       Plyta, {0, 0, 0, 1099.5574288, 1954.7687622, 0}},
        // Only a column above: kz and the rotations from it alone.
        PrzypadekSlupa{"PlateColumnAboveOnly",
                       [](TTypPodpory& t) {
                         t.DolnaWysokosc = 0;
                         t.GornaWysokosc = 3, t.GornyModul = 30000, t.GornyWymiarX = 0.4, t.GornyWymiarY = 0.3;
                       },
                       Plyta, {0, 0, 1200, 628.3185307, 1117.0107213, 0}},
        // On a footing 2 × 3 m of C = 50 MPa/m: D = 50·6 = 300 in series
        // with 1200 gives 240 (the footing's X is not a reduction);
        // Rx = 50·2·3³/12 = 225, e = 81/225 = 0.36, kxx = 81·3.36/(3·2.61)
        // = 34.759; Ry = 50·2³·3/12 = 100, e = 1.44, kyy = 144·4.44/
        // (3·3.69) = 57.756.
        PrzypadekSlupa{"PlateColumnOnFooting",
                       [](TTypPodpory& t) { t.ModulC = 50, t.FundamentX = 2, t.FundamentY = 3; }, Plyta,
                       {0, 0, 240, 606.6523745, 1008.0340655, 0}},
        // Hinged at its foot the footing plays no part in the rotations:
        // 3EI/H = 27 and 48.
        PrzypadekSlupa{"PlateColumnHingedAtFootOnFooting",
                       [](TTypPodpory& t) {
                         t.ModulC = 50, t.FundamentX = 2, t.FundamentY = 3;
                         t.DolnyPrzegubDol = 1;
                       },
                       Plyta, {0, 0, 240, 471.2388980, 837.7580410, 0}},
        // Hinged at its top the column below gives no rotation.
        PrzypadekSlupa{"PlateColumnHingedAtTop", [](TTypPodpory& t) { t.DolnyPrzegubGora = 1; }, Plyta,
                       {0, 0, 1200, 0, 0, 0}},
        // A frame: kx = 12·30000·0.0016/27 = 21.333, ky = 12·30000·0.0009/27
        // = 12, kzz = (30000/2.5)·0.0025/3 = 10 MNm/rad.
        PrzypadekSlupa{"FrameFixedColumn", [](TTypPodpory&) {}, Rama3D,
                       {21.3333333, 12, 1200, 628.3185307, 1117.0107213, 174.5329252}},
        // Hinged: 3EI/H³ and 3EI/H; the torsion stays.
        PrzypadekSlupa{"FrameHingedColumn", [](TTypPodpory& t) { t.DolnyPrzegubDol = 1; }, Rama3D,
                       {5.3333333, 3, 1200, 471.2388980, 837.7580410, 174.5329252}},
        // Round, d = 0.4: A = 0.125664, I = 0.00125664, J = 2I.
        PrzypadekSlupa{"FrameRoundColumn", [](TTypPodpory& t) { t.DolnyOkragly = 1; }, Rama3D,
                       {16.7551608, 16.7551608, 1256.6370614, 877.2981690, 877.2981690, 175.4596338}},
        // No height below: nothing in a frame.
        PrzypadekSlupa{"FrameWithoutHeight", [](TTypPodpory& t) { t.DolnaWysokosc = 0; }, Rama3D, {0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<PrzypadekSlupa>& i) { return std::string(i.param.nazwa); });

// A block 2 × 3 × 1 m on C = 40 MPa/m: kx = C·Y·Z = 120, ky = C·X·Z = 80,
// kz = C·X·Y = 240, kxx = 40·2·(27 + 1)/12 = 186.667, kyy = 40·3·(8 + 1)/12
// = 90, kzz = 40·1·(8 + 27)/12 = 116.667 MNm/rad.
TEST(SztywnosciFundamentow, BlockOnSubgrade) {
  TTypPodpory t{};
  t.Rodzaj = kPodporaFundament;
  t.ModulC = 40, t.FundamentX = 2, t.FundamentY = 3, t.CiezarDolnego = 1;
  Porownaj(SztywnosciFundamentu(t), {120, 80, 240, 3257.9479371, 1570.7963268, 2036.2174607});
}

// Walls and line springs take their length from the node's neighbours.
class SztywnosciScian : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    // Nodes 1 (0, 0), 2 (1, 0), 3 (2, 0), 4 (7, 0) in plan; 5 (1, 0, 4)
    // stands 4 m above node 2.
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {7, 0, 0}, {1, 0, 4}};
    e.Naglowek().LiczbaWezlow = 5;
    e.Naglowek().OczkoX = e.Naglowek().OczkoY = 1;
  }
  // A wall 0.25 m thick and 3 m high of 30 000 MPa, "Podatna Z", the slab
  // factor 1: per metre EA/H = 30000·0.25/3 = 2500 kN/mm, and with
  // I = 0.25³/12 = 0.0013021 m⁴ per metre 4EI/H = 52.083 MNm/rad.
  static TTypPodpory Sciana() {
    TTypPodpory t{};
    t.Rodzaj = kPodporaSciana;
    t.DolnyModul = 30000, t.DolnaWysokosc = 3, t.DolnyWymiarX = 0.25;
    t.DolnyPodatnyZ = 1;
    t.FundamentX = 1;
    t.Sztywnosci[0] = 10;
    return t;
  }
  static TPodpora Podpora(std::int32_t w, std::int32_t a, std::int32_t b) {
    TPodpora p{};
    p.Wezel = w, p.Wezly[0] = a, p.Wezly[1] = b;
    return p;
  }
};

// Node 2 between 1 and 3 takes 0.5 + 0.5 = 1 m of wall.
TEST_F(SztywnosciScian, PlateWallTakesHalfOfEachNeighbour) {
  E().Naglowek().TypModelu = Plyta;
  Porownaj(SztywnosciSciany(E(), Podpora(2, 1, 3), Sciana(), nullptr), {0, 0, 2500, 909.0256521, 0, 0});
}

// Node 3 between 2 (1 m) and 4 (5 m): the far half, 2.5, is cut to the two
// mesh spacings, 2; L = 2.5 m.
TEST_F(SztywnosciScian, AFarNeighbourCountsTheMeshSpacingsOnly) {
  E().Naglowek().TypModelu = Plyta;
  Porownaj(SztywnosciSciany(E(), Podpora(3, 2, 4), Sciana(), nullptr), {0, 0, 6250, 2272.5641302, 0, 0});
}

// In a wall-plane model: kx = L·10, ky = 12·30000·(0.25³/12)/27 = 17.361
// per metre; nothing else.
TEST_F(SztywnosciScian, WallPlaneModelGivesTheInPlaneSprings) {
  E().Naglowek().TypModelu = Tarcza;
  Porownaj(SztywnosciSciany(E(), Podpora(2, 1, 3), Sciana(), nullptr), {10, 17.3611111, 0, 0, 0, 0});
}

// A node without neighbours gives nothing.
TEST_F(SztywnosciScian, WallWithoutNeighboursGivesZeros) {
  E().Naglowek().TypModelu = Plyta;
  Porownaj(SztywnosciSciany(E(), Podpora(2, 0, 0), Sciana(), nullptr), {0, 0, 0, 0, 0, 0});
}

// Line springs 1..6 per metre: node 2 with node 5 (4 m above) and node 1
// (1 m) takes 2 + 0.5 = 2.5 m, in space and with no cut. On its second
// line only, nothing.
TEST_F(SztywnosciScian, LineSpringsTakeHalfTheDistancesInSpace) {
  TTypPodpory t{};
  t.Rodzaj = kPodporaLiniowa;
  for (int i = 0; i < 6; ++i) t.Sztywnosci[i] = static_cast<float>(i + 1);
  Porownaj(SztywnosciPodporyLiniowej(E(), Podpora(2, 1, 5), t, nullptr), {2.5, 5, 7.5, 10, 12.5, 15});
  TPodpora drugaLinia = Podpora(2, 0, 0);
  drugaLinia.Wezly[2] = 1;
  Porownaj(SztywnosciPodporyLiniowej(E(), drugaLinia, t, &t), {0, 0, 0, 0, 0, 0});
}

// Walls with a second wall through the node, two layers and a footing.
// Node 2 takes L1 = 1 m of its first wall (nodes 1 and 3) and L2 = 2 m of
// the second (node 4 is 5 m off in plan: its half, 2,5, is cut to the two
// mesh spacings; no node on the other side). The second wall: 20 000 MPa,
// 2,5 m high, 0,2 m thick, EA/H per metre = 1 600 000 kN/m, and a spring of
// 99 per metre of its own, which no model adds.
TEST_F(SztywnosciScian, SecondWallLayersAndFootingFollowTheirModels) {
  TTypPodpory druga = Sciana();
  druga.DolnyModul = 20000, druga.DolnaWysokosc = 2.5, druga.DolnyWymiarX = 0.2;
  druga.Sztywnosci[0] = 99;
  TPodpora p = Podpora(2, 1, 3);
  p.Wezly[2] = 4;
  struct Przypadek {
    const char* nazwa;
    TypModeluZadania model;
    void (*zmien)(TTypPodpory&);
    bool zDruga;
    SztywnosciWezla ma;
  };
  const Przypadek przypadki[] = {
      // Plate, slab factor 0,5 on the first wall only: kz = (2 500 000·0,5
      // + 2·1 600 000)/1000 = 4450 kN/mm; kxx = 0,5·52 083,3·π/180.
      {"PlateSecondWallAddsItsAxialSpring", Plyta, [](TTypPodpory& t) { t.FundamentX = 0.5; }, true,
       {0, 0, 4450, 454.5128260, 0, 0}},
      // Shell: kx = 1·10 of the first wall, ky its bending 12EI/H³ =
      // 17,3611, kz = (2 500 000 + 3 200 000)/1000 = 5700, kxx = 4EI/H.
      {"ShellSecondWallAddsOnlyItsAxialSpring", Powloka, [](TTypPodpory&) {}, true,
       {10, 17.3611111, 5700, 909.0256521, 0, 0}},
      // Wall-plane model: the first wall's two springs alone.
      {"WallPlaneSecondWallAddsNothing", Tarcza, [](TTypPodpory&) {}, true, {10, 17.3611111, 0, 0, 0, 0}},
      // Two layers (10 000 MPa, 2 m, 0,3 m above): A = 1 500 000 and
      // B = 2 500 000 kN/m in series give 937 500, kz = 937,5 kN/mm;
      // rotation 4EgIg/Hg = 45 000 with 4EdId/Hd = 52 083,3 in series,
      // 24 141,8 kNm/rad = 421,351 kNm/°.
      {"PlateTwoLayersInSeries", Plyta,
       [](TTypPodpory& t) {
         t.Rodzaj = kPodporaScianaDwuwarstwowa;
         t.GornyModul = 10000, t.GornaWysokosc = 2, t.GornyWymiarX = 0.3;
       },
       false, {0, 0, 937.5, 421.3509460, 0, 0}},
      // A 1,2 m footing on 50 MPa/m: F = 1·1,2·50·1000 = 60 000 in series
      // with 2 500 000 gives 58,59375 kN/mm (the footing's width is no
      // reduction); R = 50·1,2³/12 = 7,2, e = 3EI/R = 16,276,
      // 3EI(H + e)/(H(0,75H + e)) = 40,644 MNm/rad → 709,370 kNm/°.
      {"PlateWallOnFooting", Plyta, [](TTypPodpory& t) { t.ModulC = 50, t.FundamentX = 1.2; }, false,
       {0, 0, 58.59375, 709.3696806, 0, 0}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    E().Naglowek().TypModelu = c.model;
    TTypPodpory t = Sciana();
    c.zmien(t);
    Porownaj(SztywnosciSciany(E(), p, t, c.zDruga ? &druga : nullptr), c.ma);
  }
}

// By kind: types stored by their springs have none computed, a type beyond
// the file none either.
TEST_F(SztywnosciScian, ChosenByTheTypesKind) {
  E().Naglowek().TypModelu = Plyta;
  TTypPodpory podatna{};
  podatna.Rodzaj = kPodporaPodatna;
  const std::vector<TTypPodpory> typy{podatna, Slup(), Sciana()};
  TPodpora p = Podpora(2, 1, 3);
  p.Typ = 1;
  EXPECT_FALSE(SztywnosciZTypu(E(), p, typy));
  p.Typ = 2;
  ASSERT_TRUE(SztywnosciZTypu(E(), p, typy));
  EXPECT_NEAR((*SztywnosciZTypu(E(), p, typy))[2], 1200, 1e-6);
  p.Typ = 3;
  ASSERT_TRUE(SztywnosciZTypu(E(), p, typy));
  EXPECT_NEAR((*SztywnosciZTypu(E(), p, typy))[2], 2500, 1e-6);
  p.Typ = 4;
  EXPECT_FALSE(SztywnosciZTypu(E(), p, typy));
}

}  // namespace
}  // namespace qd6::edytor::test
