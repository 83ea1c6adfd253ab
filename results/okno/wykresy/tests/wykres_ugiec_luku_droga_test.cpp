// The deflection diagram along an arc ("Ł&ukiem" of the pick menu) on the
// simply supported 6 m square plate solved by the real Kalder6. The circle
// of radius 2.5 m about the plate's centre passes through seven nodes of
// the 0.5 m grid on its upper half: in grid steps from the centre (±5, 0),
// (±4, 3), (±3, 4) and (0, 5), since 3² + 4² = 5². The pick of the nodes at
// (0.5, 3), (3, 5.5) and (5.5, 3) runs from the first through the second
// to the third and takes those seven nodes in that order; the stations are
// the sums of the chords between them (in steps: √10, √2, √10, √10, √2,
// √10, each times 0.5 m), the values the plate's deflection, Navier's
// series w = 16 q a⁴ / (π⁶ D) Σ sin(mπx/a) sin(nπy/a) / (m n (m² + n²)²)
// with D = E h³ / (12 (1 − ν²)), downward.
#include <cmath>
#include <numbers>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/linie_wykresu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

// Navier's deflection of the plate in mm (E = 30 GPa).
double UgiecieNavieraWykresUgiecLukuDroga(double x, double y) {
  const double pi = std::numbers::pi, D = 3e7 * kH * kH * kH / (12 * (1 - kNi * kNi));
  double s = 0;
  for (int m = 1; m < 200; m += 2)
    for (int n = 1; n < 200; n += 2)
      s += std::sin(m * pi * x / kA) * std::sin(n * pi * y / kA) / (m * n * std::pow(double(m * m + n * n), 2));
  return 1000 * 16 * kQ * std::pow(kA, 4) / (std::pow(pi, 6) * D) * s;
}

class WykresUgiecLuku : public PlytaWOknie {
 protected:
  // The node at grid step (i, j) of the 13 x 13 nodes.
  static int Wezel(int i, int j) { return j * (kN + 1) + i + 1; }
  void KliknijWezel(int n) { Klik(wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1))); }
  // The results window with the full menu, the deflection layer and
  // "Wykres" of its menu clicked.
  void WykresUgiec() {
    Otworz();
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonUgiecia.Click();
    ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("WykresUgiec");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->Visible());
    m->Click();
  }
};

TEST_F(WykresUgiecLuku, ArcThroughThreeNodesTakesTheNodesOnTheCircle) {
  ASSERT_NO_FATAL_FAILURE(WykresUgiec());
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres ugięć - wybierz odcinek");
  ASSERT_TRUE(okno->LukWybor.Visible());
  okno->LukWybor.Click();
  ASSERT_TRUE(okno->LukWybor.Checked());
  // Two nodes make no line of an arc yet.
  KliknijWezel(Wezel(1, 6));
  KliknijWezel(Wezel(6, 11));
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr);
  KliknijWezel(Wezel(11, 6));
  wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  const int i[7] = {1, 2, 3, 6, 9, 10, 11}, j[7] = {6, 9, 10, 11, 10, 9, 6};
  std::vector<std::int32_t> wezly;
  for (int k = 0; k < 7; ++k) wezly.push_back(Wezel(i[k], j[k]));
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, wezly);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), 7u);
  const double h = kA / kN, cieciwy[6] = {std::sqrt(10.0), std::sqrt(2.0), std::sqrt(10.0),
                                          std::sqrt(10.0), std::sqrt(2.0), std::sqrt(10.0)};
  double s = 0;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    if (k > 0) s += h * cieciwy[k - 1];
    const wyniki::TPunktWykresu& p = l.PunktyWykresu[static_cast<std::size_t>(k)];
    EXPECT_NEAR(p.Stacja, s, 1e-9);
    const double u = UgiecieNavieraWykresUgiecLukuDroga(h * i[k], h * j[k]);
    EXPECT_NEAR(p.Wartosc, -u, 0.04 * u);
  }
  okno->SpeedButtonZakoncz.Click();
}

// A segment from corner to corner: the thirteen nodes of the diagonal in
// order, stations k·0.5·√2, the deflection at five of them (the quarter
// points and the centre) Navier's within the mesh's 4 %, and zero at the
// supported corners (within 0.1 µm).
TEST_F(WykresUgiecLuku, SegmentAlongTheDiagonalFollowsTheSeries) {
  ASSERT_NO_FATAL_FAILURE(WykresUgiec());
  ASSERT_TRUE(okno->OdcinekWybor.Checked());
  KliknijWezel(Wezel(0, 0));
  KliknijWezel(Wezel(kN, kN));
  ASSERT_NE(wyniki::OknoWykresu(*okno), nullptr);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::int32_t> wezly;
  for (int k = 0; k <= kN; ++k) wezly.push_back(Wezel(k, k));
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, wezly);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(kN + 1));
  const double h = kA / kN;
  for (int k = 0; k <= kN; ++k)
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Stacja, k * h * std::sqrt(2.0), 1e-9) << k;
  for (int k : {0, 3, 5, 6, 9, 12}) {
    SCOPED_TRACE(k);
    const double u = UgiecieNavieraWykresUgiecLukuDroga(h * k, h * k);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, -u, 0.04 * u + 1e-4);
  }
  okno->SpeedButtonZakoncz.Click();
}

}  // namespace
}  // namespace qd6::droga
