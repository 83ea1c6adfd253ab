// A DXF drawing brought under the example portal by "Podkład CAD" of the
// general menu in the headless main window (the file chosen, the placement
// accepted as it opens) and drawn on the recorded sketch: the drawing, in
// metres with its smallest corner at (0, 0), lies on the portal's XZ
// plane, so every line of it is drawn between the pixels of the model
// points it joins. Those pixels are taken from the nodes' own sketch
// points: the pixels per metre are the beam's length on the sketch over
// its 6 m.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/nowy/dialog_cad.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "ui/dialogi.h"

namespace qd6::edytor::test {
namespace {

class PodkladNaSzkicu : public OknoPortalu {};

// A LINE up the left column (0, 0)-(0, 3), the LWPOLYLINE of the portal's
// outline (0, 0), (6, 0), (6, 3), (0, 3), and an ARC over the beam about
// (3, 3) of radius 3 from 0° to 180°.
TEST_F(PodkladNaSzkicu, LinesArcsAndPolylinesLieOnTheModelPointsTheyJoin) {
  const std::string plik = (folder_ / "plan.dxf").string();
  std::ofstream(plik, std::ios::binary)
      << "  0\nSECTION\n  2\nENTITIES\n"
         "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n3.0\n 31\n0.0\n"
         "  0\nARC\n  8\n0\n 10\n3.0\n 20\n3.0\n 30\n0.0\n 40\n3.0\n 50\n0.0\n 51\n180.0\n"
         "  0\nLWPOLYLINE\n 90\n4\n 10\n0.0\n 20\n0.0\n 10\n6.0\n 20\n0.0\n 10\n6.0\n 20\n3.0\n 10\n0.0\n 20\n3.0\n"
         "  0\nENDSEC\n  0\nEOF\n";
  auto f = Otworz();
  ui::App().DialogHandler = [&](ui::CommonDialog& d) {
    auto* o = dynamic_cast<ui::OpenDialog*>(&d);
    if (o == nullptr) return false;
    o->FileName = plik;
    return true;
  };
  bool umieszczenie = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormCAD*>(&okno);
    if (d == nullptr) return;
    umieszczenie = true;
    d->ButtonOK.Click();
  };
  f->PodkladCAD->WymienCAD.Click();
  ui::App().DialogHandler = nullptr;
  ASSERT_TRUE(umieszczenie) << "no placement dialog";
  ASSERT_TRUE(StanEdytora().Widok.PokazCAD);

  auto& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  // The underlay's lines: dashed, as the settings leave them.
  std::vector<std::pair<ui::TPoint, ui::TPoint>> cad;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
    if (o->Pen.Style == ui::psDash) cad.emplace_back(o->Points.at(0), o->Points.at(1));
  // 1 line, 18 chords of the half circle, 4 sides of the outline.
  ASSERT_EQ(cad.size(), 23u);

  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const ui::TPoint n1 = w[0], n2 = w[1], n3 = w[2], n4 = w[3];
  const double s = (n3.X - n2.X) / 6.0;
  ASSERT_GT(s, 10);
  // The model point (x, z) of the XZ plane at its pixel, z upward.
  auto piksel = [&](double x, double z) { return std::pair<double, double>{n1.X + s * x, n1.Y - s * z}; };
  auto blisko = [](ui::TPoint p, std::pair<double, double> q) {
    return std::abs(p.X - q.first) <= 1 && std::abs(p.Y - q.second) <= 1;
  };
  auto jest = [&](ui::TPoint a, ui::TPoint b) {
    for (const auto& [p, q] : cad)
      if ((p == a && q == b) || (p == b && q == a)) return true;
    return false;
  };
  // The line on the column and the outline on the nodes, to the pixel.
  EXPECT_TRUE(jest(n1, n2));
  EXPECT_TRUE(jest(n1, n4));
  EXPECT_TRUE(jest(n4, n3));
  EXPECT_TRUE(jest(n3, n2));
  // The arc: from node 3 to node 2 through (3, 6), every chord end on the
  // circle of 3 m about the beam's middle.
  const ui::TPoint a0 = cad[1].first, a1 = cad[18].second;
  EXPECT_TRUE(blisko(a0, piksel(6, 3))) << a0.X << "," << a0.Y;
  EXPECT_TRUE(blisko(a1, piksel(0, 3))) << a1.X << "," << a1.Y;
  EXPECT_TRUE(blisko(cad[9].second, piksel(3, 6)));
  const auto srodek = piksel(3, 3);
  for (int i = 1; i <= 18; ++i)
    EXPECT_NEAR(std::hypot(cad[i].second.X - srodek.first, cad[i].second.Y - srodek.second), 3 * s, 1.5) << i;
}

}  // namespace
}  // namespace qd6::edytor::test
