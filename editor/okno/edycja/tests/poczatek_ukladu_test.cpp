// The real Tobrin6 driven by a script: "Przesuń do pkt.[0,0]" moves the
// whole model and what is placed by absolute points with it; "Cofnij o
// krok" gives every one of those files back byte for byte.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "common/rekordy_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class PoczatekUkladu : public TestOkna {
 protected:
  // A plane frame whose least point is (−2, 0, 5): node 1 (−2, 0, 5), node 2
  // (−2, 0, 8), node 3 (4, 0, 8), node 4 (4, 0, 5); beside it a node system
  // given by a point, a second reference of the beam, an underlay line in
  // the XZ plane, a construction axis, a field and a moving force and a
  // vehicle lane, each placed by absolute points.
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{-2, 0, 5}, {-2, 0, 8}, {4, 0, 8}, {4, 0, 5}},
                                           {{1, 2}, {2, 3}, {3, 4}}, {1, 4}));
    PlikiZadania& pl = E().Pliki();
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.PlaszczyznaCAD = 2;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    TUkladWezla u{};
    u.Wezel = 2;
    u.Rodzaj = RodzajUkladuWezla::JedenPunkt;
    u.Punkt1[0] = 1.5;
    u.Punkt1[2] = 9.25;
    ASSERT_EQ(pl.KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
    std::vector<TPret> prety;
    ASSERT_EQ(pl.BEL.CzytajWszystkie(prety), StanPliku::Ok);
    prety[1].WektorKIZ = 1;
    ASSERT_EQ(pl.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    ASSERT_EQ(pl.KIZ.ZapiszWszystkie(std::vector<TWektorOdniesienia>{{0.3, 1, 8.1}}), StanPliku::Ok);
    ASSERT_EQ(pl.CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{-2.2, 5.1, 4.3, 8.7}}), StanPliku::Ok);
    TOsKonstrukcyjna os{};
    os.Punkty[0][0] = -1.1;
    os.Punkty[0][2] = 5.3;
    os.Punkty[1][0] = 3.7;
    os.Punkty[1][2] = 7.9;
    ASSERT_EQ(pl.OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{os}), StanPliku::Ok);
    TSilaPola s{};
    s.Schemat = 1;
    s.P[2] = -10;
    s.Punkt[0] = 0.1;
    s.Punkt[2] = 8;
    ASSERT_EQ(pl.SPR.ZapiszWszystkie(std::vector<TSilaPola>{s}), StanPliku::Ok);
    s.Punkt[0] = 2.3;
    ASSERT_EQ(pl.SRU.ZapiszWszystkie(std::vector<TSilaPola>{s}), StanPliku::Ok);
    auto droga = std::make_unique<TObcDrogowe>();
    *droga = {};
    droga->LiczbaTorow = 1;
    droga->ProstyTor[0] = 1;
    droga->PunktyToru[0][0] = -0.7;
    droga->PunktyToru[0][2] = 8;
    droga->PunktyToru[0][3] = 3.3;
    droga->PunktyToru[0][5] = 8;
    ASSERT_EQ(pl.DRU.ZapiszWszystkie(std::span<const TObcDrogowe>(droga.get(), 1)), StanPliku::Ok);
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  std::string Bajty(const char* rozszerzenie) {
    std::ifstream f(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  testy::WynikProgramu wynik_;
};

constexpr const char* kPrzesuniete[] = {"WEZ", "KIZ", "KIW", "CAD", "OSP", "SPR", "SRU", "DRU"};

// The shift is (2, 0, −5): every point moves by it (the underlay's u, v are
// x and z of the XZ plane).
TEST_F(PoczatekUkladu, EverythingPlacedByPointsMovesWithTheNodes) {
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonWezly\n"
                    "click TFormDane.PrzesunDo0_0\n"),
            0)
      << wynik_.Bledy;
  PlikiZadania& pl = E().Pliki();
  const auto w = Rekordy<TWezel>(pl.WEZ);
  ASSERT_EQ(w.size(), 4u);
  const double oczekiwane[4][2] = {{0, 0}, {0, 3}, {6, 3}, {6, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].x, oczekiwane[i][0], 1e-12) << i;
    EXPECT_NEAR(w[i].z, oczekiwane[i][1], 1e-12) << i;
  }
  const auto u = Rekordy<TUkladWezla>(pl.KIW);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_NEAR(u[0].Punkt1[0], 3.5, 1e-12);
  EXPECT_NEAR(u[0].Punkt1[2], 4.25, 1e-12);
  const auto kiz = Rekordy<TWektorOdniesienia>(pl.KIZ);
  ASSERT_EQ(kiz.size(), 1u);
  EXPECT_NEAR(kiz[0].x, 2.3, 1e-12);
  EXPECT_NEAR(kiz[0].z, 3.1, 1e-12);
  const auto cad = Rekordy<TLiniaCAD>(pl.CAD);
  ASSERT_EQ(cad.size(), 1u);
  EXPECT_NEAR(cad[0].x1, -0.2, 1e-12);
  EXPECT_NEAR(cad[0].y1, 0.1, 1e-12);
  EXPECT_NEAR(cad[0].x2, 6.3, 1e-12);
  EXPECT_NEAR(cad[0].y2, 3.7, 1e-12);
  const auto osp = Rekordy<TOsKonstrukcyjna>(pl.OSP);
  ASSERT_EQ(osp.size(), 1u);
  EXPECT_NEAR(osp[0].Punkty[0][0], 0.9, 1e-12);
  EXPECT_NEAR(osp[0].Punkty[0][2], 0.3, 1e-12);
  EXPECT_NEAR(osp[0].Punkty[1][2], 2.9, 1e-12);
  EXPECT_NEAR(Rekordy<TSilaPola>(pl.SPR).at(0).Punkt[0], 2.1, 1e-12);
  EXPECT_NEAR(Rekordy<TSilaPola>(pl.SRU).at(0).Punkt[2], 3, 1e-12);
  std::vector<TObcDrogowe> dru;
  ASSERT_EQ(pl.DRU.CzytajWszystkie(dru), StanPliku::Ok);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_NEAR(dru[0].PunktyToru[0][0], 1.3, 1e-12);
  EXPECT_NEAR(dru[0].PunktyToru[0][5], 3, 1e-12);
}

// "Cofnij o krok" right after the move: the nodes, the second references,
// the node system, the underlay, the axis, both forces and the lane are
// byte for byte what they were before it.
TEST_F(PoczatekUkladu, UndoGivesBackEveryMovedFile) {
  // A first run leaves the files as the editor writes them when it opens
  // the task (its first undo step); the move is undone against them.
  ASSERT_EQ(Uruchom(""), 0) << wynik_.Bledy;
  std::map<std::string, std::string> przed;
  for (const char* ext : kPrzesuniete) {
    przed[ext] = Bajty(ext);
    ASSERT_FALSE(przed[ext].empty()) << ext;
  }
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonWezly\n"
                    "click TFormDane.PrzesunDo0_0\n"
                    "click TFormDane.SpeedButtonWezly\n"
                    "click TFormDane.CofnijWezly\n"),
            0)
      << wynik_.Bledy;
  for (const char* ext : kPrzesuniete) EXPECT_EQ(Bajty(ext), przed[ext]) << ext;
}

}  // namespace
}  // namespace qd6::edytor::test
