// The model's own layer and its markings on the recorded sketch of the
// headless main window: the faces of a shell give way to the wire outline
// while the wheel zooms the view; while plane elements are added one by
// one the newest is outlined in blue, shrunk towards its centre; a plane
// element the model reader could not put right is outlined in red and
// labelled "Popraw"; the fitted sketch holds every node of the model.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/okno/raport_modelu.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/widok.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class ZarysModelu : public TestObszaru {
 protected:
  std::unique_ptr<TFormDane> Okno() {
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_FALSE(f->KoniecProgramu);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) { return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()); }
  static int Sciany(ui::RecordingCanvas& c) {
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon)) n += o->Brush.Style == ui::bsSolid ? 1 : 0;
    return n;
  }
};

// A shell of one unit square seen from the front, drawn as its face. A
// notch of the wheel over the sketch zooms the view: that picture has no
// face; the next ordinary one has it again. A wheel that turns the view
// about a chosen axis keeps the face.
TEST_F(ZarysModelu, WheelZoomDrawsAShellAsItsWireOutline) {
  std::vector<TWezel> w(4);
  const double xz[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) w[i].x = xz[i][0], w[i].z = xz[i][1];
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
  el.Material = el.Grubosc = el.Grupa = 1;
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, {el}));
  TNaglowekZadania h = NaglowekZPliku();
  h.TypModelu = 10;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  auto okno = Okno();
  TFormDane& f = *okno;
  if (f.Druciany.Checked()) f.Druciany.Click();
  UstawKierunekWidoku(StanEdytora(), false, 2);  // front: X across, Z up
  OdswiezSzkic(StanEdytora());
  auto& c = Plotno(f);
  c.Clear();
  f.Przerysuj();
  ASSERT_EQ(Sciany(c), 1);
  const ui::TPoint srodek = f.PaintBoxSzkic.ClientToScreen({f.PaintBoxSzkic.Width() / 2, f.PaintBoxSzkic.Height() / 2});
  ui::Mouse().SetCursorPos(srodek);
  c.Clear();
  EXPECT_TRUE(f.MouseWheel(0, 120, srodek));
  EXPECT_GT(E().Widok.Powiekszenie, 1.0);
  EXPECT_FALSE(c.OfKind(ui::DrawKind::Rectangle).empty()) << "the zoomed picture is drawn";
  EXPECT_EQ(Sciany(c), 0);
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(Sciany(c), 1);
  f.SpeedButtonZZ.Click();
  ASSERT_TRUE(f.SpeedButtonZZ.Down());
  c.Clear();
  f.MouseWheel(0, 120, srodek);
  EXPECT_EQ(Sciany(c), 1);
}

// A plate of one unit square (nodes 1, 2, 4, 3 counterclockwise).
// "Dodaj element" outlines element 1, the newest, in blue; clicks on nodes
// 1, 2, 4 and 1 again add the triangle 1, 2, 4 as element 2, and then it
// is outlined: each corner nine tenths of its way from the element's
// centre (by hand from the node pixels, to a pixel). "Zakończ" ends the
// outline.
TEST_F(ZarysModelu, NewestElementIsOutlinedWhileElementsAreAdded) {
  const std::vector<TWezel> w{W(0, 0), W(1, 0), W(0, 1), W(1, 1)};
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 4, el.Wezly[3] = 3;
  el.Material = el.Grubosc = 1;
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, {el}));
  auto okno = Okno();
  TFormDane& f = *okno;
  auto& c = Plotno(f);
  const std::vector<ui::TPoint> px = E().Widok.PunktyWezlow;
  ASSERT_EQ(px.size(), 4u);
  auto niebieskie = [&] {
    std::vector<std::vector<ui::TPoint>> v;
    c.Clear();
    f.Przerysuj();
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polyline))
      if (o->Pen.Color == ui::clBlue) v.push_back(o->Points);
    return v;
  };
  // The corners on the nodes `n` drawn towards their mean, by hand.
  auto skurczony = [&px](const std::vector<int>& n) {
    double sx = 0, sy = 0;
    for (int k : n) sx += px[k - 1].X, sy += px[k - 1].Y;
    sx /= static_cast<double>(n.size()), sy /= static_cast<double>(n.size());
    std::vector<std::pair<double, double>> p;
    for (int k : n) p.emplace_back(sx + 0.9 * (px[k - 1].X - sx), sy + 0.9 * (px[k - 1].Y - sy));
    p.push_back(p.front());
    return p;
  };
  auto zgodny = [](const std::vector<ui::TPoint>& a, const std::vector<std::pair<double, double>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::fabs(a[i].X - b[i].first) > 1.01 || std::fabs(a[i].Y - b[i].second) > 1.01) return false;
    return true;
  };
  EXPECT_TRUE(niebieskie().empty());
  f.Siatka->DodajPlaski.Click();
  auto v = niebieskie();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(zgodny(v[0], skurczony({1, 2, 4, 3}))) << ::testing::PrintToString(v[0]);
  for (int n : {1, 2, 4, 1}) Klik(f, px[n - 1]);
  ASSERT_EQ(E().ElementyPlaskie.size(), 2u);
  EXPECT_EQ(std::vector<std::int32_t>(E().ElementyPlaskie[1].Wezly, E().ElementyPlaskie[1].Wezly + 4),
            (std::vector<std::int32_t>{1, 2, 4, 0}));
  EXPECT_EQ(E().LiczbaWezlow(), 4) << "no node added";
  v = niebieskie();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(zgodny(v[0], skurczony({1, 2, 4}))) << ::testing::PrintToString(v[0]);
  f.SpeedButtonZakoncz.Click();
  EXPECT_TRUE(niebieskie().empty());
}

// A plate of one five-node element: the unit square and, as its fifth
// node, the square's centre, which lies on no side (seen from every corner
// the centre and the neighbouring corner are 45° or 90° apart, not near
// 180°). Reading the task lists the element for repair; the sketch draws
// its outline through the five nodes in red, 2 pixels, and one label
// "Popraw" beside its centre. While the task is read the model listing
// window comes up once, modal, captioned "Błędne elementy" over the
// element's number.
TEST_F(ZarysModelu, ElementToRepairIsOutlinedAndLabelledPopraw) {
  std::vector<TWezel> w{W(0, 0), W(1, 0), W(1, 1), W(0, 1), W(0.5, 0.5)};
  TElementPlaski el{};
  for (int k = 0; k < 5; ++k) el.Wezly[k] = k + 1;
  el.Material = el.Grubosc = 1;
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, {el}));
  std::vector<std::string> listy;
  std::vector<std::string> wiersze;
  ui::App().ModalHandler = [&](ui::Form& f) {
    listy.push_back(f.Caption());
    if (auto* r = dynamic_cast<TFormRaport*>(&f))
      for (int i = 0; i < r->ListBoxLista.Items().Count(); ++i) wiersze.push_back(r->ListBoxLista.Items()[i]);
    f.SetModalResult(ui::mrOk);
  };
  auto okno = Okno();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(listy, std::vector<std::string>{"Błędne elementy"});
  EXPECT_EQ(wiersze, std::vector<std::string>{"1"});
  TFormDane& f = *okno;
  ASSERT_EQ(E().Obliczenia.BledneElementy, std::vector<std::int32_t>{1});
  auto& c = Plotno(f);
  c.Clear();
  f.Przerysuj();
  const auto& px = E().Widok.PunktyWezlow;
  std::vector<std::vector<ui::TPoint>> czerwone;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polyline))
    if (o->Pen.Color == ui::clRed && o->Pen.Width == 2) czerwone.push_back(o->Points);
  EXPECT_EQ(czerwone, (std::vector<std::vector<ui::TPoint>>{{px[0], px[1], px[2], px[3], px[4], px[0]}}));
  const std::vector<std::string> t = c.Texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "Popraw"), 1);
}

// The sketch fitted to the whole model holds every node: in the frame of
// the fill fraction 0,85 each node's sketch point lies within the middle
// 0,85 of the sketch's width and height (a pixel of rounding aside), when
// the task opens and after "1:1". Among the models a node that no element
// uses, beyond the bars' reach. A click on that node takes it: "Dodaj
// pręty.." from node 2 to it adds the bar 2-3 and no node.
TEST_F(ZarysModelu, FittedSketchHoldsEveryNodeEvenOneNoElementUses) {
  struct Model {
    const char* nazwa;
    std::vector<TWezel> wezly;
    std::vector<std::pair<int, int>> prety;
    int typ;
  };
  const Model modele[] = {
      {"belka i wolny węzeł", {{0, 0, 0}, {1, 0, 0}, {3.5, 0, 0}}, {{1, 2}}, 2},
      {"portal i wolny węzeł", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}, {8, 0, 1.5}}, {{1, 2}, {2, 3}, {3, 4}}, 2},
      {"rama przestrzenna", {{0, 0, 0}, {2, 0, 0}, {2, 1, 1}, {-1, 2, 0}}, {{1, 2}, {2, 3}}, 6},
  };
  for (const Model& m : modele) {
    SCOPED_TRACE(m.nazwa);
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", m.wezly, m.prety, {1}));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = m.typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    auto okno = Okno();
    TFormDane& f = *okno;
    const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
    auto wRamce = [&] {
      const auto& pw = E().Widok.PunktyWezlow;
      ASSERT_EQ(pw.size(), m.wezly.size());
      for (std::size_t i = 0; i < pw.size(); ++i) {
        EXPECT_GE(pw[i].X, 0.075 * W - 1) << "node " << i + 1;
        EXPECT_LE(pw[i].X, 0.925 * W + 1) << "node " << i + 1;
        EXPECT_GE(pw[i].Y, 0.075 * H - 1) << "node " << i + 1;
        EXPECT_LE(pw[i].Y, 0.925 * H + 1) << "node " << i + 1;
      }
    };
    wRamce();
    f.Zoom1_1.Click();
    wRamce();
  }
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {1, 0, 0}, {3.5, 0, 0}}, {{1, 2}}, {1}));
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  auto okno = Okno();
  TFormDane& f = *okno;
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) p->ButtonOK.Click();
  };
  f.EdycjaGeometrii->DodajPret.Click();
  Klik(f, E().Widok.PunktyWezlow.at(1));
  Klik(f, E().Widok.PunktyWezlow.at(2));
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(E().ElementyPretowe.size(), 2u);
  EXPECT_EQ(E().ElementyPretowe[1].Wezel1, 2);
  EXPECT_EQ(E().ElementyPretowe[1].Wezel2, 3);
  EXPECT_EQ(E().LiczbaWezlow(), 3);
  f.SpeedButtonZakoncz.Click();
}

}  // namespace
}  // namespace qd6::edytor::test
