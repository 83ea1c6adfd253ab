// The calculator's drawings on a recording canvas: the section with its
// dimensions, the bar runs and stirrups along a span with the take-off, the
// report's reinforcement scheme. Expected pixels follow the layout rules by
// hand (the recording canvas measures 6 pixels a character, 13 high).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "results/design/kalkulator/rysunek_raportu.h"
#include "results/design/kalkulator/rysunek_wynikow.h"
#include "results/design/kalkulator/tests/przeslo_testowe.h"
#include "results/design/zelbet/tests/pomocnicze.h"
#include "ui/canvas_recording.h"

namespace qd6::zelbet::test {
namespace {

using ui::DrawKind;
using ui::RecordingCanvas;

std::vector<std::string> Napisy(const RecordingCanvas& c) { return c.Texts(); }

ui::TPoint Przy(const RecordingCanvas& c, const std::string& t) {
  const ui::DrawOp* op = c.FindText(t);
  EXPECT_NE(op, nullptr) << t;
  return op ? op->Points[0] : ui::TPoint{-1, -1};
}

TEST(RysunekPrzekroju, ProstokatMaTylkoSzerokoscIWysokosc) {
  // 0.30 x 0.50 in a square of 104 pixels at (26, 412): 208 px/m, centre
  // (78, 464); the web from 46.8 to 109.2, top 412, bottom 516.
  RecordingCanvas c(880, 580);
  const TPrzekrojZelbetowy p{0.3, 0.3, 0.3, 0, 0, 0.5};
  const int dol = RysujPrzekrojZWymiarami(c, p, 26, 412, 104, 104, 3, 1, ui::clDefault, ',');
  EXPECT_EQ(dol, 516);
  const auto polygon = c.OfKind(DrawKind::Polygon);
  ASSERT_EQ(polygon.size(), 1u);
  const auto& z = polygon[0]->Points;
  EXPECT_EQ(z.size(), 14u);
  EXPECT_EQ(z[1], (ui::TPoint{109, 412}));
  EXPECT_EQ(z[6], (ui::TPoint{109, 516}));
  EXPECT_EQ(z[8], (ui::TPoint{47, 516}));
  EXPECT_EQ(Napisy(c), (std::vector<std::string>{"0,30", "0,50"}));
  // bw: no bottom flange, so 1.8·a below the bottom edge, a = round(1.5·13)
  // = 20: the line at 516 + 36, the value 1.2·13 above it, centred on 78.
  EXPECT_EQ(Przy(c, "0,30"), (ui::TPoint{66, 536}));
  // h: e = round(1.5·24) = 36, its line at 109.2 + 72 = 181, the value
  // 1.2·24 left of it, centred on the depth: 464 - 6.5.
  EXPECT_EQ(Przy(c, "0,50"), (ui::TPoint{152, 458}));
  bool liniaBw = false;
  for (const ui::DrawOp* l : c.OfKind(DrawKind::LineTo))
    if (l->Points[0] == ui::TPoint{42, 552} && l->Points[1] == ui::TPoint{114, 552}) liniaBw = true;
  EXPECT_TRUE(liniaBw);
}

TEST(RysunekPrzekroju, TeownikBezDolnejPolki) {
  RecordingCanvas c(880, 580);
  const TPrzekrojZelbetowy p{0.8, 0.3, 0.3, 0.1, 0, 0.5};
  RysujPrzekrojZWymiarami(c, p, 26, 412, 104, 104, 3, 1, ui::clDefault, ',');
  // bw, beff,g, hg and h; no beff,d and no hd.
  EXPECT_EQ(Napisy(c), (std::vector<std::string>{"0,30", "0,80", "0,10", "0,50"}));
}

TEST_F(PrzesloTestowe, PretyStrzemionaIZuzycieMaterialow) {
  TRysunekWynikow r(MigawkaWynikow(*k), Biblioteka());
  RecordingCanvas c(880, 580);
  r.RysujWidok(c, 880, 580, TCel{});
  // Layout: 0.93·880/6 = 136 px/m, the member from x = 32, its top edge at
  // (0.63·580 - 68) div 2 = 148, its bottom at 216; bar lines 38 px apart
  // from 216 + 58.
  EXPECT_EQ(r.Skala, 136);
  EXPECT_EQ(r.PoczatekX, 32);
  EXPECT_EQ(r.GoraBelki, 148);
  // Group 0, 2 bars from support to support (6000 mm), drawn 4 px inside
  // both ends at y = 274, its label centred 3 px above the line.
  EXPECT_EQ(Przy(c, "2#16; L=6000mm"), (ui::TPoint{398, 258}));
  // Group 1, the third bar where 3 are needed (points 5..20), one point
  // longer at each end: points 4..21, x = 0.96 .. 5.04, 4080 mm, on the
  // next line; its start in teal below the line.
  EXPECT_EQ(Przy(c, "1#16; L=4080mm"), (ui::TPoint{398, 296}));
  const ui::DrawOp* start = c.FindText("[x=0,96m]");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->Points[0], (ui::TPoint{121, 315}));
  EXPECT_EQ(start->Font.Color, ui::clTeal);
  // Supports without width: triangles with the apex on the bottom edge.
  const auto trojkaty = c.OfKind(DrawKind::Polygon);
  ASSERT_GE(trojkaty.size(), 2u);
  EXPECT_EQ(trojkaty[0]->Points, (std::vector<ui::TPoint>{{32, 216}, {43, 230}, {21, 230}}));
  // Stirrups: one zone of 6 m at 0.25 m, 25 lines, labelled 250 and 6000.
  int strzemiona = 0;
  for (const ui::DrawOp* l : c.OfKind(DrawKind::LineTo))
    if (l->Points[0].X == l->Points[1].X && l->Points[0].Y == 148 + 3 && l->Points[1].Y == 216 - 3) ++strzemiona;
  EXPECT_EQ(strzemiona, 25);
  EXPECT_NE(c.FindText("250"), nullptr);
  EXPECT_NE(c.FindText("6000"), nullptr);
  // Take-off: bottom bars (2·6 + 1·4.08)·π·0.016²/4 · 7850 = 25.38 kg;
  // stirrups 24·(0.24 + 0.44)·2·π·0.008²/4 · 7850 = 12.88 kg; concrete
  // 0.15·6 = 0.90 m3.
  EXPECT_NE(c.FindText("25,38kg"), nullptr);
  EXPECT_NE(c.FindText("12,88kg"), nullptr);
  EXPECT_NE(c.FindText("0,00kg"), nullptr) << "no top bars";
  EXPECT_NE(c.FindText("0,90m3"), nullptr);
  // The screen picture has no frame and no titles.
  EXPECT_EQ(c.FindText(TytulKalkulatora), nullptr);
}

TEST_F(PrzesloTestowe, PodporaOSzerokosciPrzesuwaRysunek) {
  // Supports 0.3 m wide each side: the drawing is 6.6 m long, 124 px/m from
  // x = 31; x = 0 of the member lies 0.3 m (37 px) right of the start.
  k->PolozeniaMiejsc[0] = {0, 0.3, 0.3};
  k->PolozeniaMiejsc[1] = {6, 0.3, 0.3};
  TRysunekWynikow r(MigawkaWynikow(*k), Biblioteka());
  RecordingCanvas c(880, 580);
  TCel papier;
  papier.Ekran = false;
  r.RysujWidok(c, 880, 580, papier);
  EXPECT_DOUBLE_EQ(r.DlugoscRysunku, 6.6);
  bool linia = false;
  for (const ui::DrawOp* l : c.OfKind(DrawKind::LineTo))
    if (l->Points[0].X == 31 + 37 + 4 && l->Points[1].X == 31 + 37 + 744 - 4) linia = true;
  EXPECT_TRUE(linia) << "the full-length bar starts at the shifted x = 0";
  EXPECT_NE(c.FindText("0,99m3"), nullptr) << "the concrete over the end supports counts";
  // Paper: the frame, the product title and the view's title.
  EXPECT_NE(c.FindText(TytulKalkulatora), nullptr);
  EXPECT_NE(c.FindText(" - Zginanie"), nullptr);
}

TEST_F(PrzesloTestowe, OdczytPoWydrukuWedlugEkranu) {
  // A printout draws at the page's scale; the read-out of the window's
  // picture keeps the screen's: x = 3.0 at 32 + 3·136.
  TRysunekWynikow r(MigawkaWynikow(*k), Biblioteka());
  RecordingCanvas ekran(880, 580), papier(2357, 1650);
  r.RysujWidok(ekran, 880, 580, TCel{});
  r.RysujWidok(papier, 2357, 1650, TCel::Papier(825, ','));
  EXPECT_EQ(r.Skala, 136);
  EXPECT_EQ(r.GoraBelki, 148);
  EXPECT_DOUBLE_EQ(r.XZPiksela(32 + 3 * 136), 3.0);
  EXPECT_TRUE(r.NaElemencie(32 + 3 * 136, 150));
}

TEST_F(PrzesloTestowe, StrefaBezStrzemionNieMaLiniiAniStali) {
  for (TWynikPunktu& p : k->PunktyWyniku[1]) p.RozstawStrzemion = 1.0;
  TRysunekWynikow r(MigawkaWynikow(*k), Biblioteka());
  RecordingCanvas c(880, 580);
  r.RysujWidok(c, 880, 580, TCel{});
  EXPECT_EQ(c.FindText("1000"), nullptr);
  EXPECT_DOUBLE_EQ(r.ObjetoscStrzemion, 0);
}

// ------------------------------------------------------ report's scheme ---

// The rectangle 300 x 500 of the report window (220 x 220): D = 0.5,
// 264 px/m in the 132-pixel square at (11, 44), centre (77, 110).
TDaneRaportu Raport() {
  TDaneRaportu d;
  d.PrzekrojZelbetowy = {0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.016, 0.016, 0.008, 2, 6};
  d.LiczbaDolnych = 3;
  return d;
}

std::vector<ui::TRect> Prety(const RecordingCanvas& c) {
  std::vector<ui::TRect> r;
  for (const ui::DrawOp* e : c.OfKind(DrawKind::Ellipse)) r.push_back(e->Rect);
  return r;
}

TEST(SchematZbrojenia, ZarysIPretyBezRozmieszczenia) {
  TDaneRaportu d = Raport();
  RecordingCanvas c(220, 220);
  RysujSchematZbrojenia(c, 220, 220, TCel{}, d, Biblioteka());
  const auto zarys = c.OfKind(DrawKind::Polygon);
  ASSERT_EQ(zarys.size(), 1u);
  int xmin = 1000, xmax = -1, ymin = 1000, ymax = -1;
  for (ui::TPoint q : zarys[0]->Points) {
    xmin = std::min(xmin, q.X), xmax = std::max(xmax, q.X);
    ymin = std::min(ymin, q.Y), ymax = std::max(ymax, q.Y);
  }
  EXPECT_EQ((std::array<int, 4>{xmin, ymin, xmax, ymax}), (std::array<int, 4>{37, 44, 117, 176}));
  EXPECT_NE(c.FindText("Schemat zbrojenia"), nullptr);
  // Without "Rozmieść pręty" only the two outer bars of the first layer,
  // 38 mm from the faces: x = 77 ± 0.112·264, y = 110 + 0.212·264.
  EXPECT_EQ(Prety(c), (std::vector<ui::TRect>{{105, 164, 109, 168}, {45, 164, 49, 168}}));
  // A beam has no axes.
  EXPECT_EQ(c.FindText("y"), nullptr);
}

TEST(SchematZbrojenia, GaleziStrzemion) {
  // The stirrup 22 mm inside the faces (cover 30 less φ8): x = 77 ± 33.8;
  // inner legs 36 mm apart from it: 53 and 101, then 62 (odd count).
  struct Przypadek {
    int nw;
    std::vector<int> pionowe;
  };
  for (const Przypadek& p : {Przypadek{2, {43, 111}}, Przypadek{4, {43, 111, 53, 101}},
                             Przypadek{5, {43, 111, 53, 101, 62}}}) {
    SCOPED_TRACE(p.nw);
    TDaneRaportu d = Raport();
    d.PrzekrojZelbetowy.Nw = p.nw;
    RecordingCanvas c(220, 220);
    RysujSchematZbrojenia(c, 220, 220, TCel{}, d, Biblioteka());
    std::vector<int> x;
    for (const ui::DrawOp* l : c.OfKind(DrawKind::LineTo))
      if (l->Points[0].X == l->Points[1].X) x.push_back(l->Points[0].X);
    std::vector<int> oczekiwane = p.pionowe;
    std::sort(x.begin(), x.end());
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(x, oczekiwane);
  }
}

TEST(SchematZbrojenia, SlupJednokierunkowyMy) {
  // A 300 x 300 column designed for My alone: 4 bars on each side face,
  // none on the top and bottom faces; 440 px/m, centre (77, 110).
  TDaneRaportu d = Raport();
  d.PrzekrojZelbetowy.H = 0.3;
  d.RodzajPreta = 0;
  d.PrzypadekSciskania = 1;
  d.RozmieszczeniePretow = true;
  d.LiczbaDolnych = d.LiczbaGornych = 4;
  d.LiczbaDolnychY = 4;
  RecordingCanvas c(220, 220);
  RysujSchematZbrojenia(c, 220, 220, TCel{}, d, Biblioteka());
  const auto prety = Prety(c);
  ASSERT_EQ(prety.size(), 8u);
  // Right face at 77 + 0.112·440: centres at y = 110 + 0.112·440 (lower),
  // 110 - 49.3 (upper), then 0.076·440 from the centre.
  EXPECT_EQ(prety[0], (ui::TRect{122, 155, 130, 163}));
  EXPECT_EQ(prety[1], (ui::TRect{122, 57, 130, 65}));
  EXPECT_EQ(prety[2], (ui::TRect{122, 139, 130, 147}));
  for (const ui::TRect& r : prety) EXPECT_TRUE(r.Left == 122 || r.Left == 24) << r.Left;
  // The axes of a column are labelled.
  EXPECT_NE(c.FindText("y"), nullptr);
  EXPECT_NE(c.FindText("z"), nullptr);
}

}  // namespace
}  // namespace qd6::zelbet::test
