// Beams of plane elements on a task written through the editor's store and
// solved by the real Kalder6: a wall column 1 m wide, 4 m high, 0.25 m
// thick, of 2 x 4 elements, held at its foot, under its own weight
// γ = 24 kN/m³. A beam picked up the column's middle line sums the two
// elements cut at each station: N(y) = -γ·t·B·(H - y), so -21, -15, -9
// and -3 kN at the stations 0.5, 1.5, 2.5 and 3.5 m (the middles of the
// node pairs); symmetric about the axis it carries no moment. Picked along
// the column's left edge the same N acts 0.5 m off the axis:
// Mz = -N·0.5.
#include <cmath>
#include <string>
#include <vector>

#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/sily_plaskie.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "results/tests/plyta_navier.h"
#include "ui/aplikacja.h"
#include "komunikaty/komunikat_formy.h"

namespace qd6::droga {
namespace {

constexpr double kB = 1, kWys = 4, kT = 0.25, kGam = 24;

class BelkiPlaskie : public TestPlytyNaviera {
 protected:
  void SetUp() override {
    TestPlytyNaviera::SetUp();
    Model();
    ASSERT_NO_FATAL_FAILURE(Licz());
    ::ui::App().ModalHandler = [this](::ui::Form& f) {
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
        komunikaty.push_back(m->PanelOpis.Caption());
        m->SpeedButtonNie.Click();
      }
    };
    wyniki::NowyStan();
    ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
    ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
    wyniki::CzytajAtrybutyWariantow(wyniki::Stan());
    wyniki::Stan().BiezacyWariant = 1;
  }
  void TearDown() override {
    ::ui::App().ModalHandler = nullptr;
    TestPlytyNaviera::TearDown();
  }
  // The wall column.
  virtual void Model() { TarczaPodCiezarem(kB, kWys, kT, kGam, 2, 4); }
  static int WezelW(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    for (int i = 1; i <= w.LiczbaWezlow(); ++i)
      if (std::hypot(w.WspolrzedneWezlow[i - 1][0] - x, w.WspolrzedneWezlow[i - 1][1] - y) < 1e-6) return i;
    return 0;
  }
  // A straight axis from (x, 0) to (x, H), its plane fixed by a third node.
  static wyniki::TOsBelki Os(double x, double x3) {
    wyniki::TOsBelki os;
    os.Prosta = 1;
    os.Wezly[0] = WezelW(x, 0);
    os.Wezly[1] = WezelW(x, kWys);
    os.Wezly[2] = WezelW(x3, 0);
    return os;
  }
  std::vector<std::string> komunikaty;
};

TEST_F(BelkiPlaskie, AxisUpTheMiddleSumsTheWeightAboveEachStation) {
  std::vector<wyniki::TOsBelki> osie{Os(0.5, 0)};
  ASSERT_GT(osie[0].Wezly[0] * osie[0].Wezly[1] * osie[0].Wezly[2], 0);
  wyniki::TUstawieniaBelki u;
  u.LiczbaPasm = 2;
  wyniki::TPrzebiegBelki p;
  ASSERT_TRUE(wyniki::PoliczPrzebiegBelki(wyniki::Stan(), osie, u, p)) << (komunikaty.empty() ? "" : komunikaty[0]);
  EXPECT_EQ(osie[0].LiczbaWezlow, 5);
  EXPECT_DOUBLE_EQ(osie[0].KoniecPrzebiegu, kWys);
  ASSERT_EQ(p.Stacje, (std::vector<double>{0.5, 1.5, 2.5, 3.5}));
  ASSERT_EQ(p.Max.size(), 4u);
  EXPECT_EQ(p.Elementy.size(), 8u);
  for (std::size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    const double y = p.Stacje[s];
    EXPECT_NEAR(p.Max[s][0], -kGam * kT * kB * (kWys - y), 0.05);
    EXPECT_NEAR(p.Max[s][1], 0, 0.05);
    EXPECT_NEAR(p.Max[s][5], 0, 0.05);
  }
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(BelkiPlaskie, AxisAlongTheEdgeCarriesTheMomentOfTheOffsetForce) {
  std::vector<wyniki::TOsBelki> osie{Os(0, 1)};
  wyniki::TUstawieniaBelki u;
  u.LiczbaPasm = 2;
  wyniki::TPrzebiegBelki p;
  ASSERT_TRUE(wyniki::PoliczPrzebiegBelki(wyniki::Stan(), osie, u, p));
  ASSERT_EQ(p.Max.size(), 4u);
  for (std::size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    const double N = -kGam * kT * kB * (kWys - p.Stacje[s]);
    EXPECT_NEAR(p.Max[s][0], N, 0.05);
    EXPECT_NEAR(p.Max[s][5], -N * 0.5, 0.05);
  }
}

// A plate beam on element edges (two strips): along the plate's centre
// line y = 3 the two elements sharing each edge, 0.5 m wide each; the
// beam's bending moment is their mx times their widths, so Navier's mx at
// the element centres (y = 2.75 and 3.25, equal by symmetry) times 1 m,
// within the 3 % the element values keep; the twisting moments of the two
// cancel.
// The simply supported square plate of the Navier tests (6 m, 12 x 12
// elements, q = 10 kN/m²).
class BelkaPlyty : public BelkiPlaskie {
 protected:
  void Model() override { Plyta(); }
};

TEST_F(BelkaPlyty, BeamOnElementEdgesFollowsNavier) {
  std::vector<wyniki::TOsBelki> osie(1);
  osie[0].Prosta = 1;
  osie[0].Wezly[0] = WezelW(0, 3);
  osie[0].Wezly[1] = WezelW(kA, 3);
  wyniki::TUstawieniaBelki u;
  u.LiczbaPasm = 2;
  wyniki::TPrzebiegBelki p;
  ASSERT_TRUE(wyniki::PoliczPrzebiegBelki(wyniki::Stan(), osie, u, p));
  ASSERT_EQ(p.Max.size(), static_cast<std::size_t>(kN));
  const double Mc = Navier(2.75, 2.75).Mx;
  for (int i = 0; i < kN; ++i) {
    const double x = 0.25 + 0.5 * i;
    SCOPED_TRACE(x);
    EXPECT_NEAR(p.Stacje[static_cast<std::size_t>(i)], x, 1e-9);
    EXPECT_NEAR(p.Max[static_cast<std::size_t>(i)][4], Navier(x, 2.75).Mx * 1.0, 0.03 * Mc);
    EXPECT_NEAR(p.Max[static_cast<std::size_t>(i)][3], 0, 0.01 * Mc);
  }
  EXPECT_TRUE(komunikaty.empty());
}

// Four elements asked across a column of two: "Źle wybrana belka", no
// course.
TEST_F(BelkiPlaskie, TooFewElementsAcrossAStationIsRefused) {
  std::vector<wyniki::TOsBelki> osie{Os(0.5, 0)};
  wyniki::TUstawieniaBelki u;
  u.LiczbaPasm = 4;
  wyniki::TPrzebiegBelki p;
  EXPECT_FALSE(wyniki::PoliczPrzebiegBelki(wyniki::Stan(), osie, u, p));
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Źle wybrana belka");
  EXPECT_TRUE(p.Max.empty());
}

// The same column as a shell in the XY plane, its foot fixed in every
// direction: a beam's forces are turned into the plane of its three picked
// nodes whatever section plane the user has set, and that plane comes back
// afterwards, after a refused beam too.
class BelkaPowloki : public BelkiPlaskie {
 protected:
  void Model() override {
    Wlasciwosci(30000, 0, kGam, 100, 1000, 1000, 1000);
    TGrubosc gr{};
    gr.h = kT;
    EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{gr}), StanPliku::Ok);
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 2; ++i) wezly.push_back({i * kB / 2, j * kWys / 4, 0});
    std::vector<TElementPlaski> el;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 2; ++i) {
        const int a = j * 3 + i + 1;
        el.push_back(Plaski(a, a + 1, a + 4, a + 3));
      }
    std::vector<TPodpora> podpory;
    for (int i = 1; i <= 3; ++i) podpory.push_back(Podpora(i, 1, {0, 1, 2, 3, 4, 5}));
    H().OczkoX = H().OczkoY = 0.3f;
    Zapisz(10, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.Grawitacja[1] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
};

TEST_F(BelkaPowloki, BeamTurnsIntoItsOwnPlaneAndGivesTheUsersPlaneBack) {
  wyniki::Wyniki& w = wyniki::Stan();
  // A section plane square to the wall: x along Z, y along Y.
  const std::vector<std::array<double, 3>> ciecie{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  w.Plaskie.PlaszczyznaPrzekroju = ciecie;
  std::vector<wyniki::TOsBelki> osie{Os(0.5, 0)};
  wyniki::TUstawieniaBelki u;
  u.LiczbaPasm = 2;
  wyniki::TPrzebiegBelki p;
  ASSERT_TRUE(wyniki::PoliczPrzebiegBelki(w, osie, u, p)) << (komunikaty.empty() ? "" : komunikaty[0]);
  EXPECT_EQ(w.Plaskie.PlaszczyznaPrzekroju, ciecie);
  ASSERT_EQ(p.Max.size(), 4u);
  for (std::size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(p.Max[s][0], -kGam * kT * kB * (kWys - p.Stacje[s]), 0.05);
    EXPECT_NEAR(p.Max[s][5], 0, 0.05);
  }
  // Refused (four strips across two elements): the plane comes back too;
  // with none set, none is left.
  u.LiczbaPasm = 4;
  EXPECT_FALSE(wyniki::PoliczPrzebiegBelki(w, osie, u, p));
  EXPECT_EQ(w.Plaskie.PlaszczyznaPrzekroju, ciecie);
  w.Plaskie.PlaszczyznaPrzekroju.clear();
  u.LiczbaPasm = 2;
  ASSERT_TRUE(wyniki::PoliczPrzebiegBelki(w, osie, u, p));
  EXPECT_TRUE(w.Plaskie.PlaszczyznaPrzekroju.empty());
}

// A wall beam as a strip: 8 m long, 2 m high, 0.25 m thick (γ = 24 kN/m³,
// ν = 0) of 32 x 8 square elements of 0.25 m on its bottom corners under
// its weight, the axis along its mid-height line y = 1 with the plane's
// third node above it, all eight elements across each station summed.
// Statics of the simply supported beam, q = γ t H = 12 kN/m: N = 0,
// Vy = ∫τxy dA = q (x − L/2) (the section's traction on the part left of
// the cut, which carries the reaction qL/2 upwards), Mz = q x (L − x) / 2,
// sagging positive with that third node. The strip sums the elements'
// centre values, the midpoint rule over the depth: of a stress linear in y
// it gives the moment times 1 − 1/n² (n = 8 layers), so 0.984 M, which
// the strip holds within 0.5 %. Away from the supports' disturbed zones
// (one depth) the shear is held within 1 % of qL/2. Beside beam
// theory, ∫σx dA and ∫σx y dA done by hand over the same eight elements
// read from the results: the width, thickness and lever arm of each.
constexpr double kLsc = 8, kHsc = 2, kTsc = 0.25, kGsc = 24;
constexpr int kNxSc = 32, kNySc = 8;

class BelkaScianyPasmo : public BelkiPlaskie {
 protected:
  void Model() override { BelkaSciana(kLsc, kHsc, kTsc, kGsc, kNxSc, kNySc); }
};

TEST_F(BelkaScianyPasmo, StripAcrossAWallBeamGivesBeamTheorysForcesAndTheHandSums) {
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<wyniki::TOsBelki> osie(1);
  osie[0].Prosta = 1;
  osie[0].Wezly[0] = WezelW(0, kHsc / 2);
  osie[0].Wezly[1] = WezelW(kLsc, kHsc / 2);
  osie[0].Wezly[2] = WezelW(0, kHsc);
  ASSERT_GT(osie[0].Wezly[0] * osie[0].Wezly[1] * osie[0].Wezly[2], 0);
  wyniki::TUstawieniaBelki u;
  u.LiczbaPasm = kNySc;
  wyniki::TPrzebiegBelki p;
  ASSERT_TRUE(wyniki::PoliczPrzebiegBelki(w, osie, u, p)) << (komunikaty.empty() ? "" : komunikaty[0]);
  EXPECT_EQ(osie[0].LiczbaWezlow, kNxSc + 1);
  ASSERT_EQ(p.Stacje.size(), static_cast<std::size_t>(kNxSc));
  ASSERT_EQ(p.Max.size(), static_cast<std::size_t>(kNxSc));
  EXPECT_EQ(p.Elementy.size(), static_cast<std::size_t>(kNxSc * kNySc));
  const double q = kGsc * kTsc * kHsc, dx = kLsc / kNxSc, dy = kHsc / kNySc;
  for (int s : {8, 12, 16, 19, 23}) {
    const double x = dx / 2 + s * dx;
    SCOPED_TRACE(x);
    const wyniki::SilyBelki6& c = p.Max[static_cast<std::size_t>(s)];
    EXPECT_NEAR(p.Stacje[static_cast<std::size_t>(s)], x, 1e-9);
    const double M = q * x * (kLsc - x) / 2 * (1 - 1.0 / (kNySc * kNySc));
    EXPECT_NEAR(c[5], M, 0.005 * M);
    EXPECT_NEAR(c[1], q * (x - kLsc / 2), 0.01 * q * kLsc / 2);
    EXPECT_NEAR(c[0], 0, 0.01 * q * kLsc / 2);
    // By hand: the column of elements whose centres lie on the cut.
    double N = 0, Mz = 0;
    int ile = 0;
    for (int j = 0; j < kNySc; ++j) {
      const double yc = dy / 2 + j * dy;
      const int e = ElementW(w, x, yc);
      TWynikPlaskiego r{};
      ASSERT_TRUE(wyniki::RekordPlaskiego(w, 1, e, r));
      N += r.Naprezenia[0] * dy * kTsc;
      Mz -= r.Naprezenia[0] * dy * kTsc * (yc - kHsc / 2);
      ++ile;
    }
    EXPECT_EQ(ile, kNySc);
    EXPECT_NEAR(c[0], N, 1e-9 * (std::fabs(N) + q));
    EXPECT_NEAR(c[5], Mz, 1e-9 * std::fabs(Mz));
  }
  EXPECT_TRUE(komunikaty.empty());
}

}  // namespace
}  // namespace qd6::droga
