// The control perimeter of a punching check drawn on a recording canvas: a
// square perimeter of 2 × 2 m at 100 px/m round (300, 300), 4 px per mm of
// the page, its axes, the control section's centroid and the thick lines of
// the computed stirrups read back at hand-computed places.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "results/design/przebicie.h"
#include "results/odswiezanie.h"
#include "results/rysunki/kontur_przebicia.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/zadanie_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

using Odcinek = std::pair<ui::TPoint, ui::TPoint>;

class KonturPrzebicia : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Wyniki& w = Stan();
    w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(ui::clWhite);
    UstawKoloryRysunku(w, true);
    // (−1, −1), (1, −1), (1, 1), (−1, 1) and the first again: on the canvas
    // (200, 400), (400, 400), (400, 200), (200, 200), (200, 400).
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}) {
      zelbet::PunktKonturu q;
      q.x = x, q.y = y;
      p_.KonturKontrolny.push_back(q);
    }
  }
  ui::RecordingCanvas& Rysuj() {
    c_.Clear();
    RysujKonturPrzebicia(Stan(), c_, p_, {300, 300}, 100, 4);
    return c_;
  }
  // The lines drawn with pen width `szerokosc`, from their start to their end.
  std::vector<Odcinek> Linie(int szerokosc) const {
    std::vector<Odcinek> v;
    for (const ui::DrawOp* op : c_.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == szerokosc) v.push_back({op->Points[0], op->Points[1]});
    return v;
  }
  static bool Jest(const std::vector<Odcinek>& v, ui::TPoint a, ui::TPoint b) {
    return std::find(v.begin(), v.end(), Odcinek{a, b}) != v.end();
  }
  zelbet::Przebicie p_;
  ui::RecordingCanvas c_{640, 640};
};

// p = 4 px/mm. X axis from 300 − 8 to 300 + 44, its head back to 332 and
// ±4 px, "X" at 300 + 48, half the 13 px text height up; Y axis from 308 up
// to 256, head down to 268, "Y" (6 px wide) centred on 300 above 256. With
// the column turned 90° (s = 1, c = 0) and the centroid at (0,1; 0,2) m the
// cross is at (300 − nearest(0,2·100), 300 − nearest(0,1·100)) = (280, 290),
// its arms ±8 px, "Sc" at (280 + 2, 290 − 13).
TEST_F(KonturPrzebicia, OsieISrodekCiezkosciPrzekroju) {
  p_.Dane.Alfa = 90;
  p_.Dane.xS = 0.1, p_.Dane.yS = 0.2;
  ui::RecordingCanvas& c = Rysuj();
  const std::vector<Odcinek> cienkie = Linie(1);
  EXPECT_TRUE(Jest(cienkie, {292, 300}, {344, 300}));
  EXPECT_TRUE(Jest(cienkie, {300, 308}, {300, 256}));
  EXPECT_TRUE(Jest(cienkie, {272, 290}, {288, 290}));
  EXPECT_TRUE(Jest(cienkie, {280, 282}, {280, 298}));
  std::vector<std::vector<ui::TPoint>> groty;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polyline)) groty.push_back(op->Points);
  EXPECT_EQ(groty, (std::vector<std::vector<ui::TPoint>>{{{344, 300}, {332, 304}, {332, 296}, {344, 300}},
                                                         {{300, 256}, {296, 268}, {304, 268}, {300, 256}}}));
  const std::vector<std::pair<std::string, ui::TPoint>> teksty{{"X", {348, 294}}, {"Y", {297, 243}}, {"Sc", {282, 277}}};
  for (const auto& [t, miejsce] : teksty) {
    const ui::DrawOp* op = c.FindText(t);
    ASSERT_NE(op, nullptr) << t;
    EXPECT_EQ(op->Points[0], miejsce) << t;
    EXPECT_EQ(op->Font.Color, Kolor(Stan(), KolorNiebieski)) << t;
  }
}

// k·fctd = 1,5·1,0 = 1,5 MPa; τ = 2,0; 1,0; 1,6; −1,7 at the four corners,
// 0 at the repeated first point, which the last segment does not look at
// (it ends on the first point's 2,0). Thick lines: (200,400) to the middle
// (300,400); the middle (400,300) to (400,200); (400,200) to (200,200);
// (200,200) to (200,400). Until the stirrups are computed, none.
TEST_F(KonturPrzebicia, StrzemionaNadPrzekroczeniem) {
  p_.Dane.K2 = 1.5, p_.Dane.fctd = 1.0;
  const double tau[] = {2.0, 1.0, 1.6, -1.7, 0};
  for (std::size_t i = 0; i < p_.KonturKontrolny.size(); ++i) p_.KonturKontrolny[i].Tau = tau[i];
  Rysuj();
  EXPECT_TRUE(Linie(6).empty()) << "stirrups not computed";
  EXPECT_EQ(Linie(2).size(), 4u);
  p_.Dane.StanWyniku = zelbet::StanWynikuPrzebicia::Strzemiona;
  Rysuj();
  EXPECT_EQ(Linie(6), (std::vector<Odcinek>{{{200, 400}, {300, 400}},
                                            {{400, 300}, {400, 200}},
                                            {{400, 200}, {200, 200}},
                                            {{200, 200}, {200, 400}}}));
  for (const ui::DrawOp* op : c_.OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Width == 6) EXPECT_EQ(op->Pen.Color, Kolor(Stan(), KolorNiebieski));
  // Every stress at or under the limit: no thick line.
  for (zelbet::PunktKonturu& q : p_.KonturKontrolny) q.Tau = 1.5;
  Rysuj();
  EXPECT_TRUE(Linie(6).empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
