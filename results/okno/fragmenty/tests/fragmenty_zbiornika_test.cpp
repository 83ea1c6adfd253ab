// The cylinder and half-space fragments of a larger shell in the results
// window, counted against the shell's own construction: a silo of steel
// sheet solved by the real Kalder6, its wall a cylinder of R = 2 m about
// the Z axis from z = 0 to 2 m (16 facets round, 4 rows of 0.5 m: 64
// elements) and below it a hopper, a cone from R = 2 m at z = 0 to R = 1 m
// at z = -1 m (16 round, 2 rows: 32 elements), hung from its top ring.
// Nodes are picked by clicks on their screen points; what is shown is read
// through the visibility tests the painters use. The expected sets are the
// rows of the construction, not the geometric tests the fragments apply.
#include <cmath>
#include <numbers>
#include <set>

#include "results/czytanie_zadania.h"
#include "results/dialogi/wybor_xyz.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki::testy {
namespace {

constexpr int kObwodSilosu = 16, kRzedyWalca = 4, kRzedyLeja = 2;

// Node of ring r (0..4 the wall from z = 0 up, 5 and 6 the hopper down)
// at facet corner j (0..15, 22.5° apart).
int WezelSilosu(int r, int j) { return r * kObwodSilosu + (j % kObwodSilosu) + 1; }

class FragmentySilosu : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(BlachaPowloki({1}));
    std::vector<TWezel> wezly;
    for (int r = 0; r <= kRzedyWalca + kRzedyLeja; ++r) {
      const bool lej = r > kRzedyWalca;
      const double R = lej ? 2 - 0.5 * (r - kRzedyWalca) : 2, z = lej ? -0.5 * (r - kRzedyWalca) : 0.5 * r;
      for (int j = 0; j < kObwodSilosu; ++j) {
        const double t = 2 * std::numbers::pi * j / kObwodSilosu;
        wezly.push_back({R * std::cos(t), R * std::sin(t), z});
      }
    }
    std::vector<TElementPlaski> plaskie;
    for (int r = 0; r < kRzedyWalca; ++r)
      for (int j = 0; j < kObwodSilosu; ++j)
        plaskie.push_back(Plaski(WezelSilosu(r, j), WezelSilosu(r, j + 1), WezelSilosu(r + 1, j + 1), WezelSilosu(r + 1, j)));
    // The hopper's first ring hangs from the wall's foot (ring 0).
    for (int r = kRzedyWalca; r < kRzedyWalca + kRzedyLeja; ++r) {
      const int gora = r == kRzedyWalca ? 0 : r;
      for (int j = 0; j < kObwodSilosu; ++j)
        plaskie.push_back(
            Plaski(WezelSilosu(gora, j), WezelSilosu(gora, j + 1), WezelSilosu(r + 1, j + 1), WezelSilosu(r + 1, j)));
    }
    const std::vector<int> wszystkie{0, 1, 2, 3, 4, 5};
    std::vector<TPodpora> podpory;
    for (int j = 0; j < kObwodSilosu; ++j) podpory.push_back(Podpora(WezelSilosu(kRzedyWalca, j), 1, wszystkie));
    Zapisz(10, wezly, {}, plaskie, podpory);
    ASSERT_NO_FATAL_FAILURE(SilaIOkno(Sila(WezelSilosu(kRzedyWalca + kRzedyLeja, 0), {0, 0, -1})));
  }
  using FragmentyArkusza::Elementy;
  // The elements shown, by their numbers.
  std::set<int> Elementy() {
    std::set<int> e;
    const Wyniki& w = Stan();
    const int n = kObwodSilosu * (kRzedyWalca + kRzedyLeja);
    for (int k = 1; k <= n; ++k)
      if (ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, k))) e.insert(k);
    return e;
  }
  // The elements of rows [od, do) of the construction (the wall's rows
  // 0..3, then the hopper's 4 and 5).
  static std::set<int> Rzedy(int od, int az) {
    std::set<int> e;
    for (int k = od * kObwodSilosu + 1; k <= az * kObwodSilosu; ++k) e.insert(k);
    return e;
  }
  // A click on the screen point of node n. The silo is drawn from the
  // side, so nodes at mirrored angles share a point; a click there takes
  // the lowest numbered, which n must be.
  void Kliknij(int n) {
    const Wyniki& w = Stan();
    const auto punkt = [&](int k) {
      return PunktyWezlowNaRysunku(w).at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, k) - 1));
    };
    const ui::TPoint p = punkt(n);
    for (int k = 1; k <= kObwodSilosu * (kRzedyWalca + kRzedyLeja + 1); ++k) {
      const ui::TPoint q = punkt(k);
      if (k < n) {
        ASSERT_GT(std::abs(q.X - p.X) + std::abs(q.Y - p.Y), 4) << "node " << k << " hides " << n;
      }
    }
    F().PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    F().PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }
  void Klikaj(std::initializer_list<int> wezly) {
    for (int n : wezly) ASSERT_NO_FATAL_FAILURE(Kliknij(n));
  }
};

// "Walec" through three nodes of the wall's top ring, a quarter apart:
// "Zostawić" keeps exactly the wall's 64 elements (the hopper's top nodes
// lie on the cylinder, its others do not); "Cofnij" steps back to the
// whole model; "Usunąć" then leaves the hopper's 32.
TEST_F(FragmentySilosu, WalecTrzymaDokladnieSciane) {
  ASSERT_EQ(Elementy().size(), static_cast<std::size_t>(kObwodSilosu * (kRzedyWalca + kRzedyLeja)));
  Menu(&FragmentyOkna::FragWalec);
  Klikaj({WezelSilosu(kRzedyWalca, 0), WezelSilosu(kRzedyWalca, 4), WezelSilosu(kRzedyWalca, 8)});
  M().ZostawFrag.Click();
  EXPECT_EQ(Elementy(), Rzedy(0, kRzedyWalca));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 13);
  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(Elementy(), Rzedy(0, kRzedyWalca + kRzedyLeja));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
  Menu(&FragmentyOkna::FragWalec);
  Klikaj({WezelSilosu(kRzedyWalca, 0), WezelSilosu(kRzedyWalca, 4), WezelSilosu(kRzedyWalca, 8)});
  M().UsunFrag.Click();
  EXPECT_EQ(Elementy(), Rzedy(kRzedyWalca, kRzedyWalca + kRzedyLeja));
}

// "Wybór 3D" through three nodes of ring 2 (z = 1 m; picked counter-
// clockwise seen from above, so the normal points up): the centres above
// it are those of the wall's two upper rows. "Zostawić" keeps those 32,
// "Usunąć" the wall's two lower rows and the hopper.
TEST_F(FragmentySilosu, PolprzestrzenNadPierscieniem) {
  const struct {
    ui::MenuItem FragmentyOkna::*wybor;
    std::set<int> elementy;
  } przypadki[] = {{&FragmentyOkna::ZostawFrag, Rzedy(2, 4)}, {&FragmentyOkna::UsunFrag, [] {
                                                                 std::set<int> e = Rzedy(0, 2);
                                                                 for (int k : Rzedy(4, 6)) e.insert(k);
                                                                 return e;
                                                               }()}};
  for (const auto& p : przypadki) {
    Menu(&FragmentyOkna::Frag3D);
    Klikaj({WezelSilosu(2, 0), WezelSilosu(2, 4), WezelSilosu(2, 8)});
    (M().*p.wybor).Click();
    EXPECT_EQ(Elementy(), p.elementy);
    EXPECT_EQ(Stan().Rysunek.StanFragmentu, 16);
    Menu(&FragmentyOkna::CalyModelFrag);
  }
}

// The history through three choices and back, and forward again: the
// cylinder kept (the wall), then the coordinate box from z = 1 m kept (its
// two upper rows), then from z = 1.5 m (the top row). "Cofnij" steps back
// one choice at a time; a choice made after stepping back starts from the
// fragment the steps left; the last step back is the whole model, and
// "Cofnij" is then no longer offered.
TEST_F(FragmentySilosu, HistoriaWsteczIPonownie) {
  auto odZ = [this](const char* z) {
    akcje["TFormWyborXYZ"] = [z](ui::Form& f) {
      auto& d = static_cast<TFormWyborXYZ&>(f);
      d.EditZmin.SetText("");
      d.SetActiveControl(&d.EditZmin);
      for (const char* c = z; *c; ++c) d.PressKey(&d.EditZmin, 0, 0, static_cast<unsigned char>(*c));
      d.PressKey(&d.EditZmin, ui::VK_RETURN, 0, '\r');
      d.ButtonOK.Click();
    };
    Menu(&FragmentyOkna::FragWspolrzedne);
  };
  Menu(&FragmentyOkna::FragWalec);
  Klikaj({WezelSilosu(kRzedyWalca, 0), WezelSilosu(kRzedyWalca, 4), WezelSilosu(kRzedyWalca, 8)});
  M().ZostawFrag.Click();
  ASSERT_EQ(Elementy(), Rzedy(0, 4));
  odZ("1");
  EXPECT_EQ(Elementy(), Rzedy(2, 4));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 3);
  odZ("1,5");
  EXPECT_EQ(Elementy(), Rzedy(3, 4));

  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(Elementy(), Rzedy(2, 4));
  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(Elementy(), Rzedy(0, 4));
  odZ("1");
  EXPECT_EQ(Elementy(), Rzedy(2, 4));
  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(Elementy(), Rzedy(0, 4));
  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(Elementy(), Rzedy(0, 6));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().CofnijF.Visible());
}

// A half-space that holds nothing shown (above the wall's top ring, once
// only the hopper is shown): no choice is offered, the pick stays open and
// the fragment shown is kept.
TEST_F(FragmentySilosu, PustaPolprzestrzenZostawiaFragment) {
  Menu(&FragmentyOkna::FragWalec);
  Klikaj({WezelSilosu(kRzedyWalca, 0), WezelSilosu(kRzedyWalca, 4), WezelSilosu(kRzedyWalca, 8)});
  M().UsunFrag.Click();
  ASSERT_EQ(Elementy(), Rzedy(kRzedyWalca, kRzedyWalca + kRzedyLeja));
  Menu(&FragmentyOkna::Frag3D);
  Klikaj({WezelSilosu(0, 0), WezelSilosu(0, 4), WezelSilosu(0, 8)});
  EXPECT_TRUE(Stan().Rysunek.WyborWToku) << "the pick stays open";
  // No keep-or-remove choice: the picked points are let go and nodes are
  // picked again.
  EXPECT_TRUE(Stan().WarstwyPretow.Wybor.PunktyWyboru.empty());
  EXPECT_TRUE(Stan().WarstwyPretow.Wybor.WybieraneWezly);
  EXPECT_EQ(Elementy(), Rzedy(kRzedyWalca, kRzedyWalca + kRzedyLeja));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 13);
}

}  // namespace
}  // namespace qd6::wyniki::testy
