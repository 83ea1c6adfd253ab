// Whole-model node commands in the headless main window (the sketch
// recorded): "Obróć węzły" in a space frame shows the local axes of the
// axis plane at its first point while the nodes are turned in the dialog;
// "Przesuń do pkt.[0,0]" moves the model to the origin; "Lustro prostopadłe"
// of the duplication mirrors in the plane square to the picked points'.
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class ObrotOkna : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // The portal's four nodes (0, 0, 0), (0, 0, 3), (6, 0, 3), (6, 0, 0) and
  // bars 1-2, 2-3, 3-4 as a space frame seen in the XZ plane, opened.
  void OtworzRame3D(std::unique_ptr<TFormDane>& f) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}}, {1}));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.TypModelu = TypModeluZadania::Rama3D;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    ASSERT_FALSE(f->KoniecProgramu);
  }
  static void KliknijWezel(TFormDane& f, int n) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
};

// Axis from node 1 (0, 0, 0) to node 2 (0, 0, 3), plane node 3 (6, 0, 3):
// e1 = +Z, e3 = (B − A) × (C − A) = (0, 18, 0) along +Y, e2 = e3 × e1 =
// +X. In the XZ view y` is an arrow of 30 pixels from node 1 to the right;
// z` looks straight at the viewer and is not drawn.
TEST_F(ObrotOkna, LocalAxesOfTheAxisPlaneStandAtItsFirstPoint) {
  std::unique_ptr<TFormDane> f;
  ASSERT_NO_FATAL_FAILURE(OtworzRame3D(f));
  ASSERT_EQ(E().Naglowek().RzutPlaski, 2);
  f->EdycjaGeometrii->ObrocWez.Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::ObrotWezly);
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[0];
  bool otwarty = false, strzalka = false, y = false, z = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormObrocWez") return;
    otwarty = true;
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      strzalka = strzalka || (o->Points.size() == 2 && o->Points[0].X == a.X && o->Points[0].Y == a.Y &&
                              o->Points[1].X == a.X + 30 && o->Points[1].Y == a.Y);
    y = c.FindText("y`") != nullptr;
    z = c.FindText("z`") != nullptr;
  };
  dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas()).Clear();
  KliknijWezel(*f, 4);
  EXPECT_TRUE(otwarty);
  EXPECT_TRUE(strzalka);
  EXPECT_TRUE(y);
  EXPECT_FALSE(z);
}

// "Przesuń do pkt.[0,0]" of the nodes menu: shown for a plane frame whose
// least point is (−2, 0, 5), it moves every node by (2, 0, −5) and is then
// no longer offered.
TEST_F(ObrotOkna, ModelMovedToTheOriginFromTheNodesMenu) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{-2, 0, 5}, {-2, 0, 8}, {4, 0, 8}, {4, 0, 5}},
                                         {{1, 2}, {2, 3}, {3, 4}}, {1}));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.PopupMenuWezly.Popup(10, 10);
  ASSERT_TRUE(ed.PrzesunDo0.Visible());
  EXPECT_EQ(ed.PrzesunDo0.Caption(), "Przesuń do pkt.[0,0]");
  ed.PrzesunDo0.Click();
  std::vector<TWezel> w;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(w.size(), 4u);
  const double oczekiwane[4][2] = {{0, 0}, {0, 3}, {6, 3}, {6, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(w[i].x, oczekiwane[i][0]) << i;
    EXPECT_DOUBLE_EQ(w[i].z, oczekiwane[i][1]) << i;
  }
  ed.PopupMenuWezly.Popup(10, 10);
  EXPECT_FALSE(ed.PrzesunDo0.Visible());
}

// The space frame of the first test, bar 1 (0, 0, 0)-(0, 0, 3) picked by a
// window and mirrored with "Lustro prostopadłe" on the points of nodes 3
// (6, 0, 3), 4 (6, 0, 0) and 2 (0, 0, 3): the three span y = 0, so the
// mirror is the plane through nodes 3 and 4 square to it, x = 6, and the
// copy stands at x = 12: new nodes 5 (12, 0, 0) and 6 (12, 0, 3), bar 4
// between them. The plain mirror in y = 0 would map bar 1 onto itself.
TEST_F(ObrotOkna, PerpendicularMirrorCopiesAcrossThePlaneSquareToThePoints) {
  std::unique_ptr<TFormDane> f;
  ASSERT_NO_FATAL_FAILURE(OtworzRame3D(f));
  bool prosto = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    m->RadioButtonLustro.Click();
    prosto = m->CheckBoxProsto.Visible();
    m->CheckBoxProsto.SetChecked(true);
    m->ButtonOK.Click();
  };
  f->EdycjaGeometrii->PowielBelki.Click();
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[0], b = StanEdytora().Widok.PunktyWezlow[1];
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(a.X, b.X) - 10, std::min(a.Y, b.Y) - 10);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(a.X, b.X) + 10, std::max(a.Y, b.Y) + 10);
  EXPECT_TRUE(prosto);
  for (int n : {3, 4, 2}) KliknijWezel(*f, n);
  std::vector<TWezel> w;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(w.size(), 6u);
  EXPECT_NEAR(w[4].x, 12, 1e-9);
  EXPECT_NEAR(w[4].z, 0, 1e-9);
  EXPECT_NEAR(w[5].x, 12, 1e-9);
  EXPECT_NEAR(w[5].z, 3, 1e-9);
  for (const TWezel& q : w) EXPECT_NEAR(q.y, 0, 1e-9);
  std::vector<TPret> p;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[3].Wezel1, 5);
  EXPECT_EQ(p[3].Wezel2, 6);
}

}  // namespace
}  // namespace qd6::edytor::test
