// The faces of a shell model on the recorded sketch of the headless main
// window, seen from the front (X across, Z up): three unit squares, one
// whose corners run anticlockwise as seen (its normal by the corner order
// points at the viewer), one whose corners run clockwise (facing away) and
// one in the plane X = 2, seen edge on. Each is filled with the colour of
// how it faces the viewer; "[K] Zarys druciany" gives the outlines back.
// Over them, the three axis points of a shell material are named.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/widok.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

// The three squares, opened in the main window and seen from the front.
class ScianyPowloki : public TestObszaru {
 protected:
  // `prety`: the bars of .BEL the task counts.
  std::unique_ptr<TFormDane> Otworz(std::int32_t prety = 0) {
    std::vector<TWezel> w(8);
    const double xyz[8][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1},
                              {1, 0, 1}, {2, 0, 1}, {2, 1, 0}, {2, 1, 1}};
    for (int i = 0; i < 8; ++i) w[i].x = xyz[i][0], w[i].y = xyz[i][1], w[i].z = xyz[i][2];
    std::vector<TElementPlaski> el(3);
    const std::int32_t rogi[3][4] = {{1, 2, 5, 4}, {2, 5, 6, 3}, {3, 7, 8, 6}};
    for (int i = 0; i < 3; ++i) {
      std::copy(rogi[i], rogi[i] + 4, el[i].Wezly);
      el[i].Material = el[i].Grubosc = el[i].Grupa = 1;
    }
    Zadanie(w, el);
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    h.LiczbaPretow = prety;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_FALSE(f->KoniecProgramu);
    if (f->Druciany.Checked()) f->Druciany.Click();
    UstawKierunekWidoku(StanEdytora(), false, 2);  // front: X across, Z up
    OdswiezSzkic(StanEdytora());
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) { return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()); }
};

// Twice the signed area of a polygon of sketch points (y down): negative
// when its corners run anticlockwise as seen.
double PoleScianySzkicu(const std::vector<ui::TPoint>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const ui::TPoint& q = p[i];
    const ui::TPoint& r = p[(i + 1) % p.size()];
    a += static_cast<double>(q.X) * r.Y - static_cast<double>(r.X) * q.Y;
  }
  return a;
}

TEST_F(ScianyPowloki, EachFaceIsFilledByHowItFacesTheViewer) {
  auto okno = Otworz();
  TFormDane& f = *okno;
  auto& c = Plotno(f);
  auto sciany = [&c] {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
      if (o->Brush.Style == ui::bsSolid) v.push_back(o);
    return v;
  };
  c.Clear();
  f.Przerysuj();
  const auto v = sciany();
  ASSERT_EQ(v.size(), 3u);
  int przodem = 0, tylem = 0, bokiem = 0;
  for (const ui::DrawOp* o : v) {
    const double a = PoleScianySzkicu(o->Points);
    if (std::abs(a) < 1) {
      ++bokiem;
      EXPECT_EQ(o->Brush.Color, ui::RGB(55, 255, 0)) << "edge on";
    } else if (a < 0) {
      ++przodem;
      EXPECT_EQ(o->Brush.Color, ui::RGB(255, 255, 115)) << "facing the viewer";
    } else {
      ++tylem;
      EXPECT_EQ(o->Brush.Color, ui::RGB(155, 255, 0)) << "facing away";
    }
  }
  EXPECT_EQ(przodem, 1);
  EXPECT_EQ(tylem, 1);
  EXPECT_EQ(bokiem, 1);
  // The wire outline: no face filled.
  f.Druciany.Click();
  ASSERT_TRUE(f.Druciany.Checked());
  c.Clear();
  f.Przerysuj();
  EXPECT_TRUE(sciany().empty());
  f.SetVisible(false);
}

// The shell material's three axis points, while its picture is made: each
// in an aqua box "Pkt.1", "Pkt.2", "Pkt.3" whose bottom right corner stands
// 5 pixels left of and above the point's sketch point (here nodes 1, 2
// and 4 of the mesh).
TEST_F(ScianyPowloki, ShellMaterialPointsAreNamedLeftOfAndAboveThem) {
  auto okno = Otworz();
  TFormDane& f = *okno;
  auto& c = Plotno(f);
  TMaterialPowloki& m = E().Materialy.BiezacyPowloki;
  const double punkty[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  std::copy(punkty[0], punkty[0] + 3, m.Punkt1);
  std::copy(punkty[1], punkty[1] + 3, m.Punkt2);
  std::copy(punkty[2], punkty[2] + 3, m.Punkt3);
  E().Materialy.RysujPunktyMaterialuPowloki = true;
  c.Clear();
  f.Przerysuj();
  E().Materialy.RysujPunktyMaterialuPowloki = false;
  const int wezly[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[wezly[i] - 1];
    bool ramka = false;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      ramka = ramka || (o->Brush.Color == ui::clAqua && o->Rect.Right == p.X - 5 && o->Rect.Bottom == p.Y - 5);
    EXPECT_TRUE(ramka);
    const ui::DrawOp* t = c.FindText("Pkt." + std::to_string(i + 1));
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->Points.at(0).X, p.X);
    EXPECT_LT(t->Points.at(0).Y, p.Y);
  }
  f.SetVisible(false);
}

// A bar of the shell along its bottom edge, nodes 1 (0, 0, 0) to 3
// (2, 0, 0), comes over the faces: blue and 3 pixels wide among the plane
// elements, 1 pixel while "tylko Pręty" shows the bars alone; in the wire
// outline it is drawn over the mesh too.
TEST_F(ScianyPowloki, BarsOfTheShellComeBlueOverItsFaces) {
  TPret p{};
  p.Wezel1 = 1, p.Wezel2 = 3, p.Material = 1, p.Przekroj = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(std::vector<TPret>{p}), StanPliku::Ok);
  auto okno = Otworz(1);
  TFormDane& f = *okno;
  ASSERT_EQ(E().ElementyPretowe.size(), 1u);
  auto& c = Plotno(f);
  const ui::TPoint a = E().Widok.PunktyWezlow[0], b = E().Widok.PunktyWezlow[2];
  // The pen of the bar's line and whether a solid face came after it.
  auto pret = [&](int& grubosc, ui::Color& kolor, bool& poScianach) {
    c.Clear();
    f.Przerysuj();
    grubosc = 0;
    bool sciana = false;
    poScianach = false;
    for (const ui::DrawOp& o : c.Ops()) {
      if (o.Kind == ui::DrawKind::Polygon && o.Brush.Style == ui::bsSolid) sciana = true, poScianach = false;
      if (o.Kind == ui::DrawKind::LineTo && o.Points.size() == 2 &&
          ((o.Points[0] == a && o.Points[1] == b) || (o.Points[0] == b && o.Points[1] == a)) && grubosc == 0) {
        grubosc = o.Pen.Width, kolor = o.Pen.Color, poScianach = sciana;
      }
    }
  };
  int g = 0;
  ui::Color k = ui::clNone;
  bool po = false;
  pret(g, k, po);
  EXPECT_EQ(g, 3);
  EXPECT_EQ(k, StanEdytora().Rysunek.KolorNiebieski);
  EXPECT_TRUE(po) << "drawn after the faces";
  StanEdytora().Rysunek.TylkoBelki = true;
  pret(g, k, po);
  EXPECT_EQ(g, 1);
  StanEdytora().Rysunek.TylkoBelki = false;
  f.Druciany.Click();
  pret(g, k, po);
  EXPECT_EQ(g, 3) << "the wire outline";
  EXPECT_EQ(k, StanEdytora().Rysunek.KolorNiebieski);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
