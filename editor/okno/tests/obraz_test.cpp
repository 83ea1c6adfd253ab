// The task picture, the boundary edges of a mesh and the small services of
// the main window.
#include <algorithm>

#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/ustawienia.h"
#include "ui/bitmap.h"

namespace qd6::edytor::test {
namespace {

class Obraz : public TestOkna {
 protected:
  ui::Color Kolor(ui::Bitmap& b, int x, int y) { return ui::ColorToRGB(b.Canvas().Pixels(x, y)) & 0xFFFFFF; }
  void Plaskie(std::vector<TWezel> wezly, std::vector<std::array<std::int32_t, 4>> elementy) {
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 9;
    E().WspolrzedneWezlow = wezly;
    h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    E().ElementyPlaskie.clear();
    for (const auto& w : elementy) {
      TElementPlaski p{};
      std::copy(w.begin(), w.end(), p.Wezly);
      E().ElementyPlaskie.push_back(p);
    }
    h.LiczbaPlaskich = static_cast<std::int32_t>(elementy.size());
    E().WidoczneWezly.assign(wezly.size(), 1);
    E().WidocznePlaskie.assign(elementy.size(), 1);
  }
};

// One node: both spans are 0, s = 1e20, ox = 75, oy = 81, so the node lies
// at (75, 150 − 0 − 81) = (75, 69); a support there is a red square ±2.
TEST_F(Obraz, SingleNodeSitsAt75And69) {
  TNaglowekZadania& h = E().Naglowek();
  h.TypModelu = 4;
  E().WspolrzedneWezlow = {{3, 0, 1}};
  h.LiczbaWezlow = 1;
  E().UzyteWezly = {1};
  TPodpora s{};
  s.Wezel = 1;
  E().PodporyWezlow = {s};
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(E().PodporyWezlow), StanPliku::Ok);
  RysujObrazZadania(StanEdytora(), true);
  ui::Bitmap b;
  ASSERT_TRUE(b.LoadFromFile(Plik("BMP")));
  ASSERT_EQ(b.Width(), 150);
  ASSERT_EQ(b.Height(), 150);
  EXPECT_EQ(Kolor(b, 75, 69), ui::clRed);
  EXPECT_EQ(Kolor(b, 73, 67), ui::clRed);
  EXPECT_EQ(Kolor(b, 75, 74), ui::clWhite);
}

TEST_F(Obraz, StandardViewOfAPlaneFrameIgnoresTheUsersView) {
  RamaWPamieci();
  // The user turned the view; the picture still shows x right and z up.
  UstawKierunekWidoku(StanEdytora(), true, 3);
  const double przed = E().Naglowek().MacierzWidoku[0];
  RysujObrazZadania(StanEdytora(), true);
  ui::Bitmap b;
  ASSERT_TRUE(b.LoadFromFile(Plik("BMP")));
  EXPECT_EQ(Kolor(b, 10, 70), ui::clBlack);   // left column at x = 10
  EXPECT_EQ(Kolor(b, 140, 70), ui::clBlack);  // right column at x = 140
  EXPECT_EQ(Kolor(b, 75, 37), ui::clBlack);   // beam at y = 37
  EXPECT_EQ(E().Naglowek().MacierzWidoku[0], przed);
  EXPECT_EQ(E().Naglowek().RzutAksonometryczny, 3);
  // With the current view it is another picture.
  RysujObrazZadania(StanEdytora(), false);
  ASSERT_TRUE(b.LoadFromFile(Plik("BMP")));
  EXPECT_NE(Kolor(b, 75, 37), ui::clBlack);
}

TEST_F(Obraz, LongTopicIsCutAtItsEnd) {
  RamaWPamieci();
  E().Naglowek().Temat.Ustaw(std::string(60, 'W') + "KONIEC");
  RysujObrazZadania(StanEdytora(), true);
  ui::Bitmap b;
  ASSERT_TRUE(b.LoadFromFile(Plik("BMP")));
  // The text starts at the left edge: its first letters are written.
  int ciemne = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 136; y < 150; ++y) ciemne += Kolor(b, x, y) != ui::clWhite;
  EXPECT_GT(ciemne, 0);
}

TEST_F(Obraz, NoNodesNoPicture) {
  RysujObrazZadania(StanEdytora(), true);
  EXPECT_FALSE(Istnieje("BMP"));
}

// Two unit squares side by side: six boundary edges, each listed from both
// of its nodes; the shared edge 2–5 is none.
TEST_F(Obraz, BoundaryEdgesOfAMesh) {
  Plaskie({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {{1, 2, 5, 4}, {2, 3, 6, 5}});
  ObliczRzutModelu(StanEdytora());
  auto& b = StanEdytora().Rysunek.BrzegiPlaskich;
  EXPECT_EQ(b.size(), 12u);
  auto jest = [&](std::int32_t x, std::int32_t y) { return std::find(b.begin(), b.end(), std::pair{x, y}) != b.end(); };
  EXPECT_TRUE(jest(1, 2));
  EXPECT_TRUE(jest(2, 1));
  EXPECT_TRUE(jest(3, 6));
  EXPECT_FALSE(jest(2, 5));
  EXPECT_FALSE(jest(5, 2));
  // Counting uses: the shared edge drops, the six free ones stay once.
  StanEdytora().Rysunek.UstawieniaBrzegow.KrawedziePrzeciecia = false;
  ObliczRzutModelu(StanEdytora());
  EXPECT_EQ(b.size(), 6u);
}

// A shell folded at a right angle: the square z = 0 and the square y = 1
// share the edge (0, 1, 0)–(1, 1, 0). Seen through the view u = x,
// v = (y + z)/2 the spans are 1 and 1, s = 130, ox = 10, oy = 16, so a point
// lies at (10 + 130 u, 134 − 130 v): the fold (v = 1/2) is the row 69.
// It is no free edge, yet the picture draws it as a corner of the shell;
// a plate drawn the same way has no corners, and the picture leaves the
// sketch's own corner switch as it was.
TEST_F(Obraz, CornersOfAShellInThePicture) {
  Plaskie({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 1}}, {{1, 2, 3, 4}, {4, 3, 5, 6}});
  const double widok[9] = {1, 0, 0, 0, 0.5, 0.5, 0, -0.5, 0.5};
  std::copy(widok, widok + 9, E().Naglowek().MacierzWidoku);
  for (const auto& [typ, fald] : {std::pair{10, ui::clBlack}, std::pair{9, ui::clWhite}}) {
    SCOPED_TRACE(typ);
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(typ);
    StanEdytora().Rysunek.UstawieniaBrzegow.PokazNaroza = false;
    RysujObrazZadania(StanEdytora(), false);
    EXPECT_FALSE(StanEdytora().Rysunek.UstawieniaBrzegow.PokazNaroza);
    ui::Bitmap b;
    ASSERT_TRUE(b.LoadFromFile(Plik("BMP")));
    EXPECT_EQ(Kolor(b, 75, 69), fald);
    EXPECT_EQ(Kolor(b, 75, 134), ui::clBlack);  // the free edge y = 0, z = 0
    EXPECT_EQ(Kolor(b, 75, 4), ui::clBlack);    // the free edge y = 1, z = 1
    EXPECT_EQ(Kolor(b, 75, 100), ui::clWhite);
  }
}

TEST_F(Obraz, PickToleranceAgainstTheMesh) {
  struct Przypadek {
    double krawedz, odchylka;
    bool pytanie;
    double proponowana;
  };
  const Przypadek przypadki[] = {{0.2, 0.3, true, 0.05}, {0.04, 0.3, true, 0.036}, {0.2, 0.1, false, 0}};
  for (const auto& p : przypadki) {
    const double a = p.krawedz;
    Plaskie({{0, 0, 0}, {a, 0, 0}, {a, 1, 0}, {0, 1, 0}}, {{1, 2, 3, 4}});
    E().Naglowek().Odchylka = static_cast<float>(p.odchylka);
    komunikaty_.clear();
    odpowiedzi_ = {true};
    EXPECT_EQ(SprawdzOdchylkeWyboru(StanEdytora()), p.pytanie) << a;
    if (!p.pytanie) {
      EXPECT_TRUE(komunikaty_.empty());
      continue;
    }
    ASSERT_EQ(komunikaty_.size(), 1u);
    EXPECT_EQ(komunikaty_[0].Linia1, "Za duża odchyłka wyboru (0,3 m)");
    EXPECT_NEAR(E().Naglowek().Odchylka, p.proponowana, 1e-6);
  }
}

TEST_F(Obraz, WidthListsKeepEachValueOnce) {
  StanEdytora().SzerokosciBelek.clear();
  EXPECT_EQ(PozycjaNaLiscieA(StanEdytora(), 30), 1);
  EXPECT_EQ(PozycjaNaLiscieA(StanEdytora(), 40), 2);
  EXPECT_EQ(PozycjaNaLiscieA(StanEdytora(), 30), 1);
  EXPECT_EQ(StanEdytora().SzerokosciBelek.size(), 2u);
}

}  // namespace
}  // namespace qd6::edytor::test
