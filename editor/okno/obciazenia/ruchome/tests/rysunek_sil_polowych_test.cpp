// Field forces on the sketch of the real editor window: their read-outs
// picked by a window drag, the points of all forces while a force pick
// runs, the red marks of the forces picked for moving while the moving
// dialog is open, and "Skaluj.." of the field forces, read back from the
// task's files.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

// A plane frame of one 10 m bar along X in its XZ view; case 2 holds the
// field forces given.
class RysunekSilPolowych : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {10, 0, 0}}, {{1, 2}}, {}));
    px_ = PikseleWezlow();
    ASSERT_EQ(px_.size(), 2u);
  }
  ui::TPoint NaPrecie(double x) const {
    return {px_[0].X + static_cast<int>(std::lround((px_[1].X - px_[0].X) * x / 10)), px_[0].Y};
  }
  void Schemat(const std::vector<TSilaPola>& spr) {
    std::vector<TSchematObciazen> war(2);
    war[0].Nazwa.Ustaw("Ciężar");
    war[1].Nazwa.Ustaw("Siły");
    war[1].SilyPolowe = 1;
    war[1].Atrybut = Staly;
    war[1].Mnoznik[0] = war[1].Mnoznik[1] = war[1].Mnoznik[2] = 1;
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().SPR.ZapiszWszystkie(spr), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaSchematow = 2;
    h.Odchylka = 0.01f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  static TSilaPola Sila(double pz, double x, double px = 0) {
    TSilaPola s{};
    s.Schemat = 2;
    s.P[0] = px, s.P[2] = pz;
    s.Punkt[0] = x;
    return s;
  }
  static int IleNapisow(const ui::RecordingCanvas& c, const std::string& t) {
    const auto v = c.Texts();
    return static_cast<int>(std::count(v.begin(), v.end(), t));
  }
  // A rectangle of the given corners, each within a pixel (the sketch
  // point of x is rounded from the node pixels here), in the colour.
  static bool JestProstokat(const ui::RecordingCanvas& c, ui::TRect r, ui::Color kolor = ui::clNone) {
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle)) {
      const int dx = o->Rect.Left - r.Left, dy = o->Rect.Top - r.Top;
      if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && o->Rect.Right - r.Right == dx && o->Rect.Bottom - r.Bottom == dy &&
          (kolor == ui::clNone || o->Pen.Color == kolor))
        return true;
    }
    return false;
  }
  // A window drag over the bar from x1 to x2 (m), 15 pixels above and below.
  static void Okno(TFormDane& f, ui::TPoint a, ui::TPoint b) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, ui::ssLeft, a.X, a.Y - 15);
    f.PaintBoxSzkic.MouseMove(ui::ssLeft, b.X, b.Y + 15);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y + 15);
  }
  std::vector<ui::TPoint> px_;
};

// "Odczyt sił" in a case of field forces: -80 kN at x = 4, and -40 kN with
// Px = 8 kN and -5 kN both at x = 6. A window round x = 6 gives one
// read-out (two forces at one point: one), showing the first force's
// "PZ=-40kN" and "PX=8kN"; the force at 4 m gets none. The same window
// again adds nothing.
TEST_F(RysunekSilPolowych, ReadOutOfFieldForcesPickedByAWindow) {
  ASSERT_NO_FATAL_FAILURE(Schemat({Sila(-80, 4), Sila(-40, 6, 8), Sila(-5, 6)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  f.Przerysuj();
  f.Ruchome->OdczytSilPol.Click();
  auto ile142 = [this] {
    const auto& o = E().Opisy.OdczytyRysunku;
    return std::count_if(o.begin(), o.end(), [](const TOdczytRysunku& r) { return r.Rodzaj == kOdczytSilyPolowej; });
  };
  for (int raz = 0; raz < 2; ++raz) {
    SCOPED_TRACE(raz);
    Okno(f, NaPrecie(5.5), NaPrecie(6.5));
    c.Clear();
    f.Przerysuj();
    EXPECT_EQ(ile142(), 1);
    EXPECT_EQ(IleNapisow(c, "PZ=-40kN"), 1);
    EXPECT_EQ(IleNapisow(c, "PX=8kN"), 1);
    EXPECT_EQ(IleNapisow(c, "PZ=-80kN"), 0);
    EXPECT_EQ(IleNapisow(c, "PZ=-5kN"), 0);
  }
}

// "Przesuń siły..": while the pick runs every force's point carries a
// square of the node icons' size (4 pixels: 2 either side); the window
// round x = 6 picks that force, and while the moving dialog is open it
// carries a red square 3 pixels either side, the force at 4 m none. After
// the dialog the marks are gone.
TEST_F(RysunekSilPolowych, PickPointsAndMarksOfForcesPickedForMoving) {
  ASSERT_NO_FATAL_FAILURE(Schemat({Sila(-80, 4), Sila(-40, 6)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 2));
  f.Ruchome->PrzesunSily.Click();
  c.Clear();
  f.Przerysuj();
  const ui::TPoint p4 = NaPrecie(4), p6 = NaPrecie(6);
  EXPECT_TRUE(JestProstokat(c, {p4.X - 2, p4.Y - 2, p4.X + 2, p4.Y + 2}));
  EXPECT_TRUE(JestProstokat(c, {p6.X - 2, p6.Y - 2, p6.X + 2, p6.Y + 2}));
  bool otwarte = false, znak6 = false, znak4 = true;
  ui::App().ModalHandler = [&](ui::Form& d) {
    otwarte = true;
    c.Clear();
    f.Przerysuj();
    znak6 = JestProstokat(c, {p6.X - 3, p6.Y - 3, p6.X + 3, p6.Y + 3}, ui::clRed);
    znak4 = JestProstokat(c, {p4.X - 3, p4.Y - 3, p4.X + 3, p4.Y + 3}, ui::clRed);
    d.SetModalResult(ui::mrAbort);
  };
  Okno(f, NaPrecie(5.5), NaPrecie(6.5));
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(otwarte);
  EXPECT_TRUE(znak6);
  EXPECT_FALSE(znak4);
  c.Clear();
  f.Przerysuj();
  EXPECT_FALSE(JestProstokat(c, {p6.X - 3, p6.Y - 3, p6.X + 3, p6.Y + 3}, ui::clRed));
  EXPECT_FALSE(JestProstokat(c, {p6.X - 2, p6.Y - 2, p6.X + 2, p6.Y + 2}));
}

// "Skaluj.." of the field forces by 1,5 in the real Tobrin6: -10 kN and
// Px 2 kN become -15 kN and 3 kN in .SPR; the other case keeps nothing.
TEST_F(RysunekSilPolowych, FieldForcesScaled) {
  ASSERT_NO_FATAL_FAILURE(Schemat({Sila(-10, 4, 2)}));
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 1\nclick TFormListy.ButtonOK\n"
                          "click TFormDane.SpeedButtonObroty\nclick TFormDane.SkalujPolowe\n"
                          "set TFormSkalaObc.EditSkala 1,5\nclick TFormSkalaObc.ButtonOK\n"
                          "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<TSilaPola> spr;
  ASSERT_EQ(E().Pliki().SPR.CzytajWszystkie(spr), StanPliku::Ok);
  ASSERT_EQ(spr.size(), 1u);
  EXPECT_DOUBLE_EQ(spr[0].P[2], -15);
  EXPECT_DOUBLE_EQ(spr[0].P[0], 3);
}

// "Usuń wszystkie" of the field-force menu asks first: "Nie" leaves .SPR
// as it was, "Tak" takes the forces of the open case and keeps those of
// the other case.
TEST_F(RysunekSilPolowych, AllFieldForcesOfTheCaseDeletedOnlyAfterYes) {
  TSilaPola inna = Sila(-7, 2);
  inna.Schemat = 1;
  ASSERT_NO_FATAL_FAILURE(Schemat({Sila(-10, 4), inna}));
  const std::string usun =
      "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 1\nclick TFormListy.ButtonOK\n"
      "click TFormDane.SpeedButtonObroty\nclick TFormDane.UsunAllRuch\n"
      "answer \"Usunąć wszystkie siły polowe z tego schematu?\" ";
  auto sily = [this] {
    std::vector<TSilaPola> spr;
    EXPECT_EQ(E().Pliki().SPR.CzytajWszystkie(spr), StanPliku::Ok);
    return spr;
  };
  ASSERT_EQ(UruchomEdytor(usun + "Nie\nclick TFormDane.ButtonKoniecObc\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(sily().size(), 2u);
  ASSERT_EQ(UruchomEdytor(usun + "Tak\nclick TFormDane.ButtonKoniecObc\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const std::vector<TSilaPola> spr = sily();
  ASSERT_EQ(spr.size(), 1u);
  EXPECT_EQ(spr[0].Schemat, 1);
  EXPECT_DOUBLE_EQ(spr[0].P[2], -7);
}

}  // namespace
}  // namespace qd6::edytor::test
