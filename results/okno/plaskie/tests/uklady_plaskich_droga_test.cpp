// The local axes of plane elements over the results picture: a plate and a
// shell solved by the real Kalder6, opened in the results window seen from
// above, "[V] Układy wsp.płaskich" and "Oś z` płaskich" clicked or the V keys
// pressed, the arrows read back from the recording canvas.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class UkladyPlaskich : public PlytaWOknie {
 protected:
  int Ile(const std::string& t) {
    int n = 0;
    for (const std::string& x : Rysunek().Texts()) n += x == t;
    return n;
  }
  // A line in the axes' blue from a to b.
  bool Linia(ui::TPoint a, ui::TPoint b) {
    const ui::Color n = static_cast<ui::Color>(wyniki::Stan().KoloryRysunku[wyniki::KolorNiebieski]);
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color == n && op->Points[0] == a && op->Points[1] == b) return true;
    return false;
  }
  void Klawisz(ui::KeyChar k) { okno->ButtonZamknijKeyPress(k); }
};

// A plate seen from above: x along X (20 pixels to the right), y along Y
// (20 pixels up) at every element's centre, z towards the viewer drawn as
// the end-on cross with no letter; "Oś z` płaskich" leaves x and y out; V
// and Ctrl+V tick the two items of a plate.
TEST_F(UkladyPlaskich, PlateAxesAreTheGlobalOnes) {
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Ile("x"), 0);
  Rysunek().Clear();
  okno->UkladyPlaskich.Click();
  EXPECT_TRUE(okno->UkladyPlaskich.Checked());
  EXPECT_EQ(Ile("x"), kN * kN);
  EXPECT_EQ(Ile("y"), kN * kN);
  EXPECT_EQ(Ile("z"), 0);
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  ASSERT_EQ(S.size(), static_cast<std::size_t>(kN * kN));
  for (const ui::TPoint s : {S[0], S[kN * kN / 2 + kN / 2], S[kN * kN - 1]}) {
    EXPECT_TRUE(Linia(s, {s.X + 20, s.Y})) << Rysunek().Listing();
    EXPECT_TRUE(Linia(s, {s.X, s.Y - 20})) << Rysunek().Listing();
  }
  // A full repaint keeps them.
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Ile("x"), kN * kN);

  Rysunek().Clear();
  okno->TylkoOsZ.Click();
  EXPECT_EQ(Ile("x") + Ile("y"), 0) << Rysunek().Listing();
  okno->UkladyPlaskich.Click();
  okno->TylkoOsZ.Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Ile("x") + Ile("y"), 0);

  Klawisz('v');
  EXPECT_TRUE(okno->UkladyPlaskich.Checked());
  EXPECT_FALSE(okno->TylkoOsZ.Checked());
  Klawisz(22);  // Ctrl+V
  EXPECT_TRUE(okno->TylkoOsZ.Checked());
  Klawisz('v');
  Klawisz(22);
  EXPECT_FALSE(okno->UkladyPlaskich.Checked());
  EXPECT_FALSE(okno->TylkoOsZ.Checked());
}

// A shell wall 2 m long and 1 m high standing in the vertical plane at 30°
// to X (two elements, nodes counter-clockwise in the wall's own s, z), its
// foot fixed, under its own weight. Each element's axes by the mid-side
// construction: x` along the wall u = (cos 30°, sin 30°, 0), y` up (seen end
// on from above: a cross), z` = u × Z = (sin 30°, −cos 30°, 0). From above,
// 20 pixels: x` to (+17, −10), z` to (+10, +17). A section plane set for a
// cut does not turn them and is kept.
TEST_F(UkladyPlaskich, ShellAxesAreEachElementsOwn) {
  const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
  Wlasciwosci(30000, 0.2, 25, 100, 1000, 1000, 1000);
  TGrubosc g{};
  g.h = 0.2;
  ASSERT_EQ(P_().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  std::vector<TWezel> wezly;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 2; ++i) wezly.push_back({i * c30, i * s30, 1.0 * j});
  H().OczkoX = H().OczkoY = 0.3f;
  Zapisz(10, wezly, {}, {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)},
         {Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(2, 1, {0, 1, 2, 3, 4, 5}), Podpora(3, 1, {0, 1, 2, 3, 4, 5})});
  TSchematObciazen s = Schemat();
  s.Grawitacja[2] = -1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
  Schematy({s});
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.ElementyPlaskie.size(), 2u);
  // A cut plane whose frame is the global one turned 90° about Z.
  const std::vector<std::array<double, 3>> ciecie{{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
  w.Plaskie.PlaszczyznaPrzekroju = ciecie;
  Rysunek().Clear();
  okno->UkladyPlaskich.Click();
  EXPECT_EQ(Ile("x`"), 2) << Rysunek().Listing();
  EXPECT_EQ(Ile("y`"), 0) << Rysunek().Listing();
  EXPECT_EQ(Ile("z`"), 2) << Rysunek().Listing();
  for (const ui::TPoint c : w.Rysunek.SrodkiPlaskichEkranu) {
    EXPECT_TRUE(Linia(c, {c.X + 17, c.Y - 10})) << Rysunek().Listing();
    EXPECT_TRUE(Linia(c, {c.X + 10, c.Y + 17})) << Rysunek().Listing();
  }
  EXPECT_EQ(w.Plaskie.PlaszczyznaPrzekroju, ciecie);
  Rysunek().Clear();
  okno->TylkoOsZ.Click();
  EXPECT_EQ(Ile("x`"), 0) << Rysunek().Listing();
  EXPECT_EQ(Ile("z`"), 2) << Rysunek().Listing();
  okno->TylkoOsZ.Click();

  // The RC design panel shown, or an RC place being picked: no z` over the
  // picture; x` stays.
  okno->PanelWymiar.SetVisible(true);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Ile("x`"), 2) << Rysunek().Listing();
  EXPECT_EQ(Ile("z`"), 0) << Rysunek().Listing();
  okno->PanelWymiar.SetVisible(false);
  w.Listy.TrwaWyborMiejscaZbrojenia = true;
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Ile("x`"), 2) << Rysunek().Listing();
  EXPECT_EQ(Ile("z`"), 0) << Rysunek().Listing();
  w.Listy.TrwaWyborMiejscaZbrojenia = false;
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Ile("z`"), 2) << Rysunek().Listing();
}

}  // namespace
}  // namespace qd6::droga
