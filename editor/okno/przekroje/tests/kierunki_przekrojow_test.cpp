// The section axes drawn while a section is given to picked bars of a space
// frame: the orientation dialog's "Układ wsp." shows the y` and z` arrows of
// the picked bars on the main sketch, unticking or closing the dialog takes
// them off, and the picked bars stay highlighted while the dialog waits.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/kierunek_przekroju.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

// Three bars along X, one metre long, side by side at y = 0, 2 and 4 m
// (nodes 1–6). The view looks along the bars: the sketch's right is +Y and
// its up +Z, so each bar is seen end on as one point.
// Bar 1 turns its section by 30° about x: its reference point (1, √3, 1)
// gives y′ = (0, cos 30°, sin 30°) and z′ = x′ × y′ = (0, −sin 30°, cos 30°).
// Bar 2 has the axis code +Z: y′ = (0, 0, 1), z′ = (1,0,0) × (0,0,1) =
// (0, −1, 0). Bar 3's reference point (5, 4, 0) lies on its own axis, so it
// has no section axes to show.
class KierunkiPrzekrojow : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                           {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, {0, 4, 0}, {1, 4, 0}},
                                           {{1, 2}, {3, 4}, {5, 6}}, {}));
    PlikiZadania& pl = E().Pliki();
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.TypModelu = TypModeluZadania::Rama3D;
    const double widok[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = widok[i];
    ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(pl.BEL.CzytajWszystkie(b), StanPliku::Ok);
    ASSERT_EQ(b.size(), 3u);
    b[0].KodOsi = 0, b[0].WektorKIE = 1;
    b[1].KodOsi = 3, b[1].WektorKIE = 0;
    b[2].KodOsi = 0, b[2].WektorKIE = 2;
    ASSERT_EQ(pl.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    ASSERT_EQ(pl.KIE.ZapiszWszystkie(std::vector<TWektorOdniesienia>{{1, std::sqrt(3.0), 1}, {5, 4, 0}}),
              StanPliku::Ok);
    std::vector<TPrzekroj> p;
    ASSERT_EQ(pl.PRZ.CzytajWszystkie(p), StanPliku::Ok);
    TPrzekroj r{};
    r.Nazwa.Ustaw("10x30");
    r.A = 300, r.Jx = 2800, r.Jy = 2500, r.Jz = 22500;
    p.push_back(r);
    ASSERT_EQ(pl.PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The thin blue strokes that start at sketch point s: the arrow shafts
  // (the heads start at the tips), as their ends relative to s.
  static std::vector<ui::TPoint> Strzalki(TFormDane& f, ui::TPoint s) {
    std::vector<ui::TPoint> v;
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clBlue && o->Pen.Width == 1 && o->Points.size() == 2 && o->Points[0].X == s.X &&
          o->Points[0].Y == s.Y && (o->Points[1].X != s.X || o->Points[1].Y != s.Y))
        v.push_back({o->Points[1].X - s.X, o->Points[1].Y - s.Y});
    return v;
  }
  // The text written at a tip d from s (two pixels right and down of it).
  static bool Napis(TFormDane& f, ui::TPoint s, ui::TPoint d, const std::string& t) {
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::TextOut))
      if (o->Text == t && o->Points.size() == 1 && o->Points[0].X == s.X + d.X + 2 && o->Points[0].Y == s.Y + d.Y + 2)
        return true;
    return false;
  }
  static bool Zawiera(const std::vector<ui::TPoint>& v, ui::TPoint p) {
    for (const ui::TPoint& q : v)
      if (q.X == p.X && q.Y == p.Y) return true;
    return false;
  }
  // Section 2 given to a window round the whole model; `wDialogu` runs
  // while the orientation dialog waits.
  void Przypisz(TFormDane& f, const std::function<void(TFormKierPrz&)>& wDialogu) {
    int dialogi = 0;
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (auto* k = dynamic_cast<TFormKierPrz*>(&d)) {
        ++dialogi;
        wDialogu(*k);
      } else {
        d.SetModalResult(ui::mrCancel);
      }
    };
    f.SpeedButtonPrzek.Click();
    auto* pozycja = dynamic_cast<ui::MenuItem*>(f.FindNamed("MiejscePrz2"));
    ASSERT_NE(pozycja, nullptr);
    pozycja->Click();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 1, 1);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
    ui::App().ModalHandler = nullptr;
    EXPECT_EQ(dialogi, 1);
  }
  ui::TPoint Wezel(int n) { return E().Widok.PunktyWezlow[n - 1]; }
};

// 20-pixel arrows on the sketch (y down): bar 1's y′ along
// (cos 30°, −sin 30°)·20 = (17, −10) and its z′ along (−sin 30°, −cos 30°)·20
// = (−10, −17); bar 2's y′ straight up (0, −20), its z′ to the left (−20, 0);
// none at bar 3. Unticking (key V on OK) takes them off; after OK the next drawing has
// none and the bars keep their axes.
TEST_F(KierunkiPrzekrojow, TickedAxesBoxShowsTheSectionAxesOfThePickedBars) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_FALSE(f.KoniecProgramu);
  ASSERT_EQ(E().Naglowek().MacierzWidoku[1], 1.0);
  ASSERT_EQ(E().Naglowek().MacierzWidoku[5], 1.0);
  E().Materialy.UkladWspEN = false;
  std::vector<ui::TPoint> s1, s2, s3, poOdznaczeniu;
  bool y1 = false, z1 = false, y2 = false, z2 = false, odznaczony = false;
  int grube = 0;
  Przypisz(f, [&](TFormKierPrz& d) {
    // The picked bars are highlighted while the dialog waits.
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::LineTo))
      grube += o->Pen.Color == ui::clRed && o->Pen.Width == 3;
    EXPECT_TRUE(Strzalki(f, Wezel(1)).empty());
    Plotno(f).Clear();
    d.CheckBoxUklad.Click();
    s1 = Strzalki(f, Wezel(1)), s2 = Strzalki(f, Wezel(3)), s3 = Strzalki(f, Wezel(5));
    y1 = Napis(f, Wezel(1), {17, -10}, "y`"), z1 = Napis(f, Wezel(1), {-10, -17}, "z`");
    y2 = Napis(f, Wezel(3), {0, -20}, "y`"), z2 = Napis(f, Wezel(3), {-20, 0}, "z`");
    // Key V on OK unticks the box.
    Plotno(f).Clear();
    d.PressKey(&d.ButtonOK, static_cast<ui::Word>('V'), 0, 'V');
    odznaczony = !d.CheckBoxUklad.Checked();
    poOdznaczeniu = Strzalki(f, Wezel(1));
    d.CheckBoxUklad.Click();
    d.RadioButtonBez.Click();
    d.ButtonOK.Click();
  });
  EXPECT_GE(grube, 3);
  ASSERT_EQ(s1.size(), 2u);
  EXPECT_TRUE(Zawiera(s1, {17, -10}));
  EXPECT_TRUE(Zawiera(s1, {-10, -17}));
  ASSERT_EQ(s2.size(), 2u);
  EXPECT_TRUE(Zawiera(s2, {0, -20}));
  EXPECT_TRUE(Zawiera(s2, {-20, 0}));
  EXPECT_TRUE(s3.empty());
  EXPECT_TRUE(y1 && z1 && y2 && z2);
  EXPECT_TRUE(odznaczony);
  EXPECT_TRUE(poOdznaczeniu.empty());
  Plotno(f).Clear();
  f.Przerysuj();
  EXPECT_TRUE(Strzalki(f, Wezel(1)).empty());
  EXPECT_TRUE(Strzalki(f, Wezel(3)).empty());
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].Przekroj, 2);
  EXPECT_EQ(b[0].WektorKIE, 1);
  EXPECT_EQ(b[1].KodOsi, 3);
}

// Under the European naming the same arrows carry each other's names: bar
// 1's arrow along y′ (17, −10) reads z`, the one along z′ (−10, −17) y`.
// "Anuluj" takes the arrows off with the dialog and gives no section.
TEST_F(KierunkiPrzekrojow, EuropeanNamingExchangesTheLabelsAndAnulujTakesThemOff) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_FALSE(f.KoniecProgramu);
  E().Materialy.UkladWspEN = true;
  bool zy = false, yz = false;
  std::size_t strzalki = 0;
  Przypisz(f, [&](TFormKierPrz& d) {
    Plotno(f).Clear();
    d.CheckBoxUklad.Click();
    strzalki = Strzalki(f, Wezel(1)).size();
    zy = Napis(f, Wezel(1), {17, -10}, "z`");
    yz = Napis(f, Wezel(1), {-10, -17}, "y`");
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(strzalki, 2u);
  EXPECT_TRUE(zy);
  EXPECT_TRUE(yz);
  Plotno(f).Clear();
  f.Przerysuj();
  EXPECT_TRUE(Strzalki(f, Wezel(1)).empty());
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  for (const TPret& p : b) EXPECT_NE(p.Przekroj, 2);
}

}  // namespace
}  // namespace qd6::edytor::test
