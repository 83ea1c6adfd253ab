// The thickness map of a plate in the editor's window: "[G] Pokaż grubości"
// with "Kolory" from the thickness menu, the sketch drawn into a picture of
// the window's size, and each element's pixel colour compared with the
// legend box whose text names that element's thickness.
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "editor/okno/legenda.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/bitmap.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class MapaGrubosci : public TestOkna {};

// Three 1 m squares in a row, of groups 1, 2, 3 holding 0,3, 0,2 and
// 0,25 m (the group numbers not in the order of the thicknesses). The
// legend shows three boxes, one for each thickness; the middle pixel of
// each element (a little off its centre, clear of any label) is the colour
// of the box whose text starts with that element's thickness, and the
// three colours differ. "[G] Pokaż grubości" clicked again takes the map
// away: the pixels are the background again.
TEST_F(MapaGrubosci, EachElementTakesTheColourTheLegendGivesItsThickness) {
  std::vector<TElementPlaski> el(3);
  for (int i = 0; i < 3; ++i) {
    el[i].Wezly[0] = i + 1, el[i].Wezly[1] = i + 2, el[i].Wezly[2] = i + 6, el[i].Wezly[3] = i + 5;
    el[i].Material = 1, el[i].Grubosc = static_cast<std::uint8_t>(i + 1);
  }
  std::vector<TGrubosc> g(3);
  const double h[3] = {0.3, 0.2, 0.25};
  for (int i = 0; i < 3; ++i) g[i].h = g[i].C = h[i];
  std::vector<TWezel> w;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 3; ++i) w.push_back({1.0 * i, 1.0 * j, 0});
  ASSERT_NO_FATAL_FAILURE(PlytaZadania(w, el, g, {1, 4, 5, 8}));

  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_NE(f.PrzekrojeIGrubosci, nullptr);
  ASSERT_NE(f.Legenda, nullptr);
  PrzekrojeOkna& p = *f.PrzekrojeIGrubosci;
  p.PokazGrub.Click();
  ASSERT_TRUE(E().Rysunek.PokazGrubosci);
  if (!p.KoloryG.Checked()) p.KoloryG.Click();
  ASSERT_TRUE(E().Rysunek.KoloryG);
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  auto piksele = [&] {
    ui::Bitmap obraz(W, H);
    RysujSzkicModelu(E(), &f.PaintBoxSzkic, obraz.Canvas(), W, H);
    std::vector<ui::Color> k;
    for (const ui::TPoint& s : E().Widok.PunktySrodkowPlaskich)
      k.push_back(ui::ColorToRGB(obraz.Canvas().Pixels(s.X + 6, s.Y + 6)) & 0xFFFFFF);
    return k;
  };
  const std::vector<ui::Color> mapa = piksele();
  ASSERT_EQ(mapa.size(), 3u);

  // The legend: text → box colour, for the boxes shown.
  std::map<std::string, ui::Color> legenda;
  const LegendaOkna& l = *f.Legenda;
  for (std::size_t k = 0; k < l.PanelK.size(); ++k)
    if (l.PanelK[k]->Visible() && l.LabelK[k]->Visible())
      legenda[l.LabelK[k]->Caption()] = ui::ColorToRGB(l.PanelK[k]->GetColor()) & 0xFFFFFF;
  ASSERT_EQ(legenda.size(), 3u);
  const char* teksty[3] = {"0,3", "0,2", "0,25"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(teksty[i]);
    int znalezione = 0;
    for (const auto& [tekst, kolor] : legenda)
      if (tekst.rfind(teksty[i], 0) == 0 && (tekst.size() == std::string(teksty[i]).size() ||
                                             !std::isdigit(static_cast<unsigned char>(tekst[std::strlen(teksty[i])])))) {
        ++znalezione;
        EXPECT_EQ(mapa[i], kolor) << tekst;
      }
    EXPECT_EQ(znalezione, 1);
  }
  EXPECT_NE(mapa[0], mapa[1]);
  EXPECT_NE(mapa[1], mapa[2]);
  EXPECT_NE(mapa[0], mapa[2]);

  p.PokazGrub.Click();
  EXPECT_FALSE(E().Rysunek.PokazGrubosci);
  const ui::Color tlo = ui::ColorToRGB(E().Rysunek.KolorTla) & 0xFFFFFF;
  EXPECT_EQ(piksele(), (std::vector<ui::Color>{tlo, tlo, tlo}));
}

// Each class of the map is outlined in black, 1 pixel, by the edges of its
// elements whose uses do not cancel in pairs. Three triangles of one
// thickness on the side 1-2 (0,0)-(1,0), one above it up to (0,5; 1), one
// over that up to (0,5; 2) and one below down to (0,5; −1), meet there three
// times: the side is outlined once. Without the one over it the side is met
// twice and is not outlined.
TEST_F(MapaGrubosci, ClassOutlineKeepsALineWhereThreeElementsMeet) {
  struct Przypadek {
    const char* nazwa;
    std::size_t elementow;
    int liniiNaBoku;
  };
  for (const Przypadek& p : {Przypadek{"TrzyElementy", 3, 1}, Przypadek{"DwaElementy", 2, 0}}) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(TrojkatyNaJednymBoku(p.elementow));
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    PrzekrojeOkna& okno = *f.PrzekrojeIGrubosci;
    okno.PokazGrub.Click();
    if (!okno.KoloryG.Checked()) okno.KoloryG.Click();
    ASSERT_TRUE(E().Rysunek.KoloryG);
    const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
    ui::RecordingCanvas c(W, H);
    RysujSzkicModelu(E(), &f.PaintBoxSzkic, c, W, H);
    const ui::TPoint p1 = RzutujPunkt(E(), {0, 0, 0}), p2 = RzutujPunkt(E(), {1, 0, 0});
    int bok = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clBlack && o->Pen.Width == 1)
        bok += (o->Points[0] == p1 && o->Points[1] == p2) || (o->Points[0] == p2 && o->Points[1] == p1);
    EXPECT_EQ(bok, p.liniiNaBoku);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
