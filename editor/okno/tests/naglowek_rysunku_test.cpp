// The texts around the model on pictures and prints, and the overall
// dimensions of the sketch, on the example portal (0,0)–(0,3)–(6,3)–(6,0)
// of the XZ plane with its 30 × 40 cm section (recording canvas).
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/panel_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class NaglowekRysunku : public TestOkna {
 protected:
  // The drawing on a picture (or the printer) of 400 × 300.
  static void NaObrazie(ui::RecordingCanvas& c, int cel) {
    StanEdytora().Rysunek.CelRysunku = cel;
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    StanEdytora().Rysunek.CelRysunku = 0;
  }
  static bool ZaczynaSie(const ui::RecordingCanvas& c, const std::string& p) {
    for (const std::string& t : c.Texts())
      if (t.rfind(p, 0) == 0) return true;
    return false;
  }
};

// With a case open holding one force of 10 kN along X, the picture's first
// line names the case and sums its loads: PX only (the other forces are
// zero), no trailing "/". The section shown alone gives its name, area and
// moments of inertia (30·40³/12 = 160000 and 40·30³/12 = 90000 cm⁴); the
// scale line belongs to the printer only.
TEST_F(NaglowekRysunku, HeaderNamesTheCaseItsSumsTheSectionAndThePrintScale) {
  auto f = OtworzRame();
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 2));
  E().BiezacySchemat.Nazwa.Ustaw("Wiatr");
  ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
  f->PrzyciskiObciazen->Pokaz();
  ui::RecordingCanvas c(400, 300);
  NaObrazie(c, 1);
  EXPECT_NE(c.FindText("Schemat: 2 (Wiatr)"), nullptr);
  bool sumy = false;
  for (const std::string& t : c.Texts()) {
    if (t.rfind("Sumy: ", 0) != 0) continue;
    sumy = true;
    EXPECT_EQ(t.rfind("Sumy: PX=10kN", 0), 0u) << t;
    EXPECT_EQ(t.find("PY="), std::string::npos) << t;
    EXPECT_EQ(t.find("PZ="), std::string::npos) << t;
    EXPECT_NE(t.back(), '/') << t;
  }
  EXPECT_TRUE(sumy);
  EXPECT_FALSE(ZaczynaSie(c, "Skala"));
  f->PrzyciskiObciazen->KoniecObc();

  StanEdytora().Rysunek.PokazPrz = true;
  E().NumerPrzekroju = 1;
  StanEdytora().Rysunek.SkalaWydruku = 50;
  c.Clear();
  NaObrazie(c, 2);
  EXPECT_NE(c.FindText("Przekrój: 1 (30x40)"), nullptr);
  EXPECT_NE(c.FindText("A=1200cm2; Js=100000cm4; Jy=160000cm4; Jz=90000cm4"), nullptr);
  const ui::DrawOp* skala = c.FindText("Skala 1:50");
  ASSERT_NE(skala, nullptr);
  EXPECT_GT(skala->Points.at(0).X, 200);  // at the right
  EXPECT_EQ(c.FindText("Schemat: 2 (Wiatr)"), nullptr);
  StanEdytora().Rysunek.PokazPrz = false;
}

// "Gabaryty" is on when the task opens: a dimension line 17 pixels over the
// model from the screen x of node 1 to that of node 4 with " 6 ", and one at
// the right from node 2's height to node 1's with " 3 " reading upwards.
// Zoomed, nothing; unticked, nothing, and the task keeps the choice.
TEST_F(NaglowekRysunku, OverallDimensionsStandOverAndBesideTheModel) {
  auto f = OtworzRame();
  EXPECT_TRUE(f->Gabaryty.Checked());
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const int gora = w[1].Y, dol = w[0].Y, lewy = w[0].X, prawy = w[3].X;
  bool pozioma = false, pionowa = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
    const ui::TPoint a = o->Points[0], b = o->Points[1];
    pozioma = pozioma || (a.Y == gora - 17 && b.Y == gora - 17 && std::min(a.X, b.X) == lewy && std::max(a.X, b.X) == prawy);
    pionowa = pionowa || (a.X == prawy + 30 && b.X == prawy + 30 && std::min(a.Y, b.Y) == gora && std::max(a.Y, b.Y) == dol);
  }
  EXPECT_TRUE(pozioma);
  EXPECT_TRUE(pionowa);
  EXPECT_NE(c.FindText(" 6 "), nullptr);
  const ui::DrawOp* t = c.FindText(" 3 ");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Font.Orientation, 900);

  Klawisz(*f, 24, ui::ssCtrl);  // Ctrl+X: zoom x2
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText(" 6 "), nullptr);
  f->PrzywrocPelnyWidok();

  f->Gabaryty.Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText(" 6 "), nullptr);
  EXPECT_EQ(NaglowekZPliku().BezGabarytow, 1);
  f.reset();
  NowyStart();
  auto g = OtworzRame(false);
  EXPECT_FALSE(g->Gabaryty.Checked());
}

}  // namespace
}  // namespace qd6::edytor::test
