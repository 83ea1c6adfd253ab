// The legend of a value map on a picture or a printed page: its box at the
// bottom-left corner of the frame, the values highest first, the swatches
// beside them, by the layout rules (h the line height of "1", k the dots per
// millimetre); and the class map of the elements drawing it on a picture.
#include <string>
#include <vector>

#include "editor/okno/materialy/rysunek_materialow.h"
#include "editor/okno/legenda_rysunku.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class LegendaRysunku : public TestOkna {};

TEST_F(LegendaRysunku, RamkaWartosciOdNajwiekszejIProbkiKolorow) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.CelRysunku = 2;
  r.PunktyNaMilimetr = 8;  // k
  r.PoczatekRamkiX = 40;
  r.PoczatekRamkiY = 30;
  r.KolorTla = ui::clWhite;
  E().Naglowek().MiejscaSzkicu = 1;
  struct Przypadek {
    bool ciagla;
    int probki;
  };
  for (Przypadek p : {Przypadek{false, 3}, Przypadek{true, 2}}) {
    SCOPED_TRACE(p.ciagla);
    ui::RecordingCanvas c(1000, 800);
    const int h = c.TextHeight("1");
    RysujLegendeMapy(StanEdytora(), c, {{1.5, ui::clRed}, {2.5, ui::clLime}, {4, ui::clBlue}}, p.ciagla, "kN/m2", 500);
    // Three values, the highest first, at most one decimal (the shared
    // formatter leaves trailing zeros out).
    EXPECT_EQ(c.Texts(), (std::vector<std::string>{"kN/m2", "4", "2,5", "1,5"}));
    // Box: (3 + 2) h high, its bottom 1.5 h above the frame's bottom.
    const int y0 = 30 + 500 - 5 * h - (3 * h) / 2;
    const auto prostokaty = c.OfKind(ui::DrawKind::Rectangle);
    ASSERT_EQ(prostokaty.size(), 1u + static_cast<std::size_t>(p.probki));
    const int szer = std::max(c.TextWidth("kN/m2"), c.TextWidth("2,5"));
    EXPECT_EQ(prostokaty[0]->Rect, (ui::TRect{40, y0, 40 + szer + 40, y0 + 5 * h}));
    EXPECT_EQ(c.FindText("kN/m2")->Points[0], (ui::TPoint{48, y0 + h / 10}));
    EXPECT_EQ(c.FindText("4")->Points[0], (ui::TPoint{72, y0 + h}));
    EXPECT_EQ(c.FindText("1,5")->Points[0], (ui::TPoint{72, y0 + 3 * h}));
    // Swatches from 0.5 k to 3.5 k: discrete beside their values (from h/5
    // below each text), ranges between their two bounds (from half a line
    // below the upper one), the highest class on top.
    const ui::Color kolory[] = {ui::clBlue, ui::clLime, ui::clRed};
    for (int j = 1; j <= p.probki; ++j) {
      const int g = p.ciagla ? y0 + j * h + h / 2 : y0 + h / 5 + j * h;
      EXPECT_EQ(prostokaty[static_cast<std::size_t>(j)]->Rect, (ui::TRect{44, g, 68, g + h})) << j;
      EXPECT_EQ(prostokaty[static_cast<std::size_t>(j)]->Brush.Color, kolory[j - 1]) << j;
    }
  }
}

// The class map of the elements on a picture (the portal frame: columns
// of class value 2, the beam 1) ends with its legend: "2" above "1", the
// swatches in the classes' colours; on the screen there is none (the panel
// shows it there).
TEST_F(LegendaRysunku, MapaKlasNaObrazieRysujeLegende) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  StanRysunku& r = StanEdytora().Rysunek;
  KlasyElementow k;
  k.Pret = [this](std::int32_t n) {
    const TPret& p = E().ElementyPretowe[static_cast<std::size_t>(n - 1)];
    const TWezel& a = E().WspolrzedneWezlow[static_cast<std::size_t>(p.Wezel1 - 1)];
    const TWezel& b = E().WspolrzedneWezlow[static_cast<std::size_t>(p.Wezel2 - 1)];
    return a.x == b.x ? 2.0 : 1.0;
  };
  E().Naglowek().MiejscaSzkicu = 0;
  for (int cel : {0, 1}) {
    SCOPED_TRACE(cel);
    r.CelRysunku = cel;
    ui::RecordingCanvas c(800, 600);
    PokazKlasyElementow(E(), c, k);
    const ui::DrawOp* dwa = c.FindText("2");
    const ui::DrawOp* jeden = c.FindText("1");
    if (cel == 0) {
      EXPECT_EQ(dwa, nullptr);
      continue;
    }
    ASSERT_NE(dwa, nullptr) << c.Listing();
    ASSERT_NE(jeden, nullptr);
    EXPECT_LT(dwa->Points[0].Y, jeden->Points[0].Y) << "the highest value on top";
    std::vector<ui::Color> probki;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle)) probki.push_back(o->Brush.Color);
    // The map takes the colours of the task's scale: class 2, then class 1.
    ASSERT_NE(r.SkalaKolorow[1], r.SkalaKolorow[2]);
    EXPECT_EQ(probki, (std::vector<ui::Color>{r.KolorTla, r.SkalaKolorow[2], r.SkalaKolorow[1]}));
  }
  r.CelRysunku = 0;
}

}  // namespace
}  // namespace qd6::edytor::test
