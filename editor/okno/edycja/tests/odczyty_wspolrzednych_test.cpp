// Coordinate read-outs: the label lines by model type, and "Czytaj wsp."
// of the show menu in the headless main window (the sketch recorded).
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

// Which coordinates each model type names: the plane truss and the plane
// frame X and Z, the beam X only, the axisymmetric model R and Y, the
// grillage, wall and plate X and Y, the space models all three.
TEST(OdczytWspolrzednych, LabelLinesByModelType) {
  const TWezel w{1.25, -2, 3.5};
  struct Przypadek {
    std::uint8_t typ;
    std::vector<std::string> linie;
  };
  const std::vector<Przypadek> przypadki = {
      {1, {"X=1,25m", "Z=3,5m"}},
      {2, {"X=1,25m", "Y=-2m", "Z=3,5m"}},
      {3, {"X=1,25m"}},
      {4, {"X=1,25m", "Z=3,5m"}},
      {5, {"X=1,25m", "Y=-2m"}},
      {6, {"X=1,25m", "Y=-2m", "Z=3,5m"}},
      {7, {"R=1,25m", "Y=-2m"}},
      {8, {"X=1,25m", "Y=-2m"}},
      {9, {"X=1,25m", "Y=-2m"}},
      {10, {"X=1,25m", "Y=-2m", "Z=3,5m"}},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(LinieWspolrzednych(StanEdytora(), w, p.typ, 2), p.linie) << int(p.typ);
}

class WspolrzedneOkna : public TestOkna {
 protected:
  static void KliknijWezel(TFormDane& f, int n) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
};

// The portal (0, 0), (0, 3), (6, 3), (6, 0) of the X-Z plane: "Czytaj wsp."
// ticks "Pokaż odczyty"; a click on node 3 places its read-out, drawn as
// "X=6m" and "Z=3m" in a yellow box; "Tylko markery" leaves a red square of
// ±2 pixels at the node and no text; "Pokaż odczyty" unticked draws nothing.
TEST_F(WspolrzedneOkna, PickedNodeGetsItsCoordinatesOnTheSketch) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.CzytajWsp->Click();
  EXPECT_TRUE(ed.PokazWsp->Checked());
  KliknijWezel(*f, 3);
  const auto& lista = E().Opisy.OdczytyRysunku;
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].Rodzaj, kOdczytWspolrzednych);
  EXPECT_EQ(lista[0].Numer, 3);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText("X=6m"), nullptr);
  EXPECT_NE(c.FindText("Z=3m"), nullptr);
  for (const std::string& t : c.Texts()) EXPECT_NE(t.rfind("Y=", 0), 0u) << t;
  bool zolta = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle)) zolta = zolta || o->Brush.Color == ui::clYellow;
  EXPECT_TRUE(zolta);

  const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[2];
  ed.TylkoIkony->Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText("X=6m"), nullptr);
  bool znacznik = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
    znacznik = znacznik || (o->Rect.Left == p.X - 2 && o->Rect.Top == p.Y - 2 && o->Rect.Right == p.X + 2 &&
                            o->Rect.Bottom == p.Y + 2 && o->Pen.Color == ui::clRed && o->Pen.Width == 2);
  EXPECT_TRUE(znacznik);

  ed.TylkoIkony->Click();
  ed.PokazWsp->Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText("X=6m"), nullptr);
}

// "Podziel pręty.." into 4 parts: while the bars are picked, the prompt
// band says "Podział: 4" at its left and names the window tool at its
// right; a model without plane elements offers no segment of the pick.
TEST_F(WspolrzedneOkna, DivisionCommandShowsItsNumberOfParts) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  ui::App().ModalHandler = [](ui::Form& d) {
    auto* p = dynamic_cast<TFormPodzBelek*>(&d);
    if (p == nullptr) return;
    p->EditPodz.SetText("4");
    // The example frame keeps no minimum bar length, which the dialog
    // refuses; a user types one first.
    p->EditDlMin.SetText("0,01 m");
    p->ButtonOK.Click();
  };
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->EdycjaGeometrii->PodzielElem.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PodzielPrety);
  const ui::DrawOp* t = c.FindText("Podział: 4");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points.at(0).X, 3);
  EXPECT_EQ(t->Points.at(0).Y, 2);
  EXPECT_NE(c.FindText("Okno"), nullptr);
  EXPECT_EQ(c.FindText("Podział: 4 lub z odcinka wyboru"), nullptr);
}

// "Środek łuku" with nodes 1 (0, 0), 2 (0, 3) and 3 (6, 3) picked: the
// right angle at node 2 puts the centre at the middle of the hypotenuse
// 1–3, (3, 0, 1.5); it is labelled "Xs=", "Ys=", "Zs=" in a yellow box with
// a red circle of radius 4 where it is projected. Its read-out names the
// centre, not node 1: "Tylko markery" leaves no square at node 1. Three
// points on a line give no centre.
TEST_F(WspolrzedneOkna, ArcCentreOfThreePickedNodesIsReadOut) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.PokazSrodekLuku->Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_TRUE(ed.PokazWsp->Checked());
  ASSERT_EQ(E().Edycja.SrodkiLukow.size(), 1u);
  EXPECT_NEAR(E().Edycja.SrodkiLukow[0][0], 3, 1e-12);
  EXPECT_NEAR(E().Edycja.SrodkiLukow[0][2], 1.5, 1e-12);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  for (const char* t : {"Xs=3m", "Zs=1,5m"}) EXPECT_NE(c.FindText(t), nullptr) << t;
  // y is 0 up to the rounding of the plane's axes: written as 0, or as
  // "0,0" for a value below the number format's threshold.
  EXPECT_TRUE(c.FindText("Ys=0m") != nullptr || c.FindText("Ys=0,0m") != nullptr);
  EXPECT_EQ(c.FindText("X=0m"), nullptr);
  const ui::TPoint m = RzutujPunkt(StanEdytora(), {3, 0, 1.5});
  bool kolo = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Ellipse))
    kolo = kolo || (o->Rect.Left == m.X - 4 && o->Rect.Top == m.Y - 4 && o->Rect.Right == m.X + 4 &&
                    o->Rect.Bottom == m.Y + 4 && o->Pen.Color == ui::clRed);
  EXPECT_TRUE(kolo);
  const ui::TPoint w1 = StanEdytora().Widok.PunktyWezlow[0];
  ed.TylkoIkony->Click();
  c.Clear();
  f->Przerysuj();
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
    EXPECT_FALSE(o->Rect.Left == w1.X - 2 && o->Rect.Top == w1.Y - 2 && o->Pen.Width == 2);
  EXPECT_FALSE(DodajOdczytSrodkaLuku(E(), {0, 0, 0}, {1, 0, 1}, {2, 0, 2}));
  EXPECT_EQ(E().Edycja.SrodkiLukow.size(), 1u);
}

}  // namespace
}  // namespace qd6::edytor::test
