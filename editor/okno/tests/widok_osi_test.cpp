// The views of the axes menu and the work area, driven through the main
// window's menu items, dialogs and mouse, and read back from what the sketch
// drew: "Obrót..." turns the model as the rotation matrices of its axes do,
// "Rzut na IJK" draws the model in the plane of three picked nodes, and
// "Pole robocze.." bounds the fitted model.
#include <algorithm>
#include <array>
#include <cmath>

#include "komunikaty/okno_obrotow.h"
#include "komunikaty/okno_obszaru.h"
#include "common/rejestr.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using M3 = std::array<std::array<double, 3>, 3>;

M3 Razy(const M3& a, const M3& b) {
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

// Right-handed turns of the model about its X and Z axes by a degrees.
M3 ObrotX(double a) {
  const double r = a * std::acos(-1.0) / 180, c = std::cos(r), s = std::sin(r);
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
M3 ObrotZ(double a) {
  const double r = a * std::acos(-1.0) / 180, c = std::cos(r), s = std::sin(r);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

struct Odcinek {
  ui::TPoint a, b;
};

class WidokOsi : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // A task of the type with the nodes and bars, the first node fixed, opened
  // in the main window (the fixture's view: the XZ projection).
  std::unique_ptr<TFormDane> Otworz(TypModeluZadania typ, const std::vector<TWezel>& wezly,
                                    const std::vector<std::pair<int, int>>& prety) {
    EXPECT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", wezly, prety, {1}));
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.TypModelu = typ;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  TNaglowekZadania NaglowekZPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The bars as the last drawing drew them: the thin navy lines, in bar order.
  static std::vector<Odcinek> Prety(TFormDane& f, std::size_t n) {
    std::vector<Odcinek> v;
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorGranatowy && o->Pen.Width == 1 && o->Points.size() == 2 && v.size() < n)
        v.push_back({o->Points[0], o->Points[1]});
    return v;
  }
  // A click of the left button on the sketch at a node as the sketch shows it.
  static void KliknijWezel(TFormDane& f, int n) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
};

// Two turns in the dialog (+30° about Z by the right arrow, then -30° about
// X by the left one) turn the picture as the model turned by Rz(30)·Rx(-30)
// and seen through the XZ projection: every bar keeps its screen vector
// S·(Δu, -Δv) of the turned coordinates at the scale the view had. "OK"
// keeps the step and the free view in the task file.
TEST_F(WidokOsi, RotationDialogTurnsTheSketchAsTheRotationMatrices) {
  const std::vector<TWezel> wezly{{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}, {0, 4, 3}};
  const std::vector<std::pair<int, int>> prety{{1, 2}, {2, 3}, {3, 4}, {2, 5}};
  auto f = Otworz(TypModeluZadania::Rama3D, wezly, prety);
  ASSERT_FALSE(f->KoniecProgramu);
  const double s = StanEdytora().Widok.SkalaRysunku;
  ASSERT_GT(s, 0);
  ASSERT_EQ(StanEdytora().Widok.Powiekszenie, 1);
  f->PokazIkonyPodpor.SetChecked(true);
  int otwarcia = 0;
  bool ikonyWDialogu = true;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto& d = dynamic_cast<TFormWokol&>(okno);
    ++otwarcia;
    EXPECT_EQ(d.Caption(), "Obroty");
    EXPECT_EQ(d.EditKat.Text(), "10°") << "a task without a step turns by 10°";
    ikonyWDialogu = f->PokazIkonyPodpor.Checked();
    d.EditKat.SetText("30°");
    d.UpDownZ.UserClick(ui::btNext);
    d.UpDownX.UserClick(ui::btPrev);
    Plotno(*f).Clear();
    d.ButtonOK.Click();
  };
  f->ObrotOsi.Click();
  ASSERT_EQ(otwarcia, 1);
  EXPECT_FALSE(ikonyWDialogu) << "support icons are hidden while the view turns";
  EXPECT_TRUE(f->PokazIkonyPodpor.Checked()) << "and come back afterwards";

  const M3 xz{{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
  const M3 m = Razy(Razy(xz, ObrotZ(30)), ObrotX(-30));
  const auto rzut = [&](const TWezel& p) {
    return std::array<double, 2>{m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
                                 m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z};
  };
  const std::vector<Odcinek> linie = Prety(*f, prety.size());
  ASSERT_EQ(linie.size(), prety.size());
  int xmin = 1 << 30, xmax = -xmin, ymin = xmin, ymax = -xmin;
  for (std::size_t i = 0; i < prety.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const auto a = rzut(wezly[prety[i].first - 1]), b = rzut(wezly[prety[i].second - 1]);
    EXPECT_NEAR(linie[i].b.X - linie[i].a.X, s * (b[0] - a[0]), 1.01);
    EXPECT_NEAR(linie[i].b.Y - linie[i].a.Y, -s * (b[1] - a[1]), 1.01);
    for (const ui::TPoint& p : {linie[i].a, linie[i].b}) {
      xmin = std::min(xmin, p.X);
      xmax = std::max(xmax, p.X);
      ymin = std::min(ymin, p.Y);
      ymax = std::max(ymax, p.Y);
    }
  }
  EXPECT_NEAR((xmin + xmax) / 2.0, StanEdytora().Widok.SzerokoscSzkicu / 2, 1.01) << "the turned model is centred";
  EXPECT_NEAR((ymin + ymax) / 2.0, StanEdytora().Widok.WysokoscSzkicu / 2, 1.01);

  const TNaglowekZadania h = NaglowekZPliku();
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(h.MacierzWidoku[i], m[i / 3][i % 3], 1e-9) << i;
  EXPECT_EQ(h.RzutPlaski, 0);
  EXPECT_EQ(h.RzutAksonometryczny, 0);
  EXPECT_FLOAT_EQ(h.KrokObrotu, 30);
  EXPECT_EQ(f->StatusBar1.Panels[8].Text, "dKąt: 30°");
}

// A typed step smaller than the arrows' 10 is used as typed; the step
// arrows never go below 10; closing by the title bar keeps the turn on the
// screen but writes nothing to the task.
TEST_F(WidokOsi, RotationDialogStepsAndClosingWithoutOK) {
  auto f = Otworz(TypModeluZadania::Rama3D, {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}}, {{1, 2}, {2, 3}});
  const TNaglowekZadania przed = NaglowekZPliku();
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto& d = dynamic_cast<TFormWokol&>(okno);
    d.UpDownKat.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditKat.Text(), "10 °");
    d.UpDownKat.UserClick(ui::btNext);
    EXPECT_EQ(d.EditKat.Text(), "20 °");
    d.EditKat.SetText("5");
    d.UpDownY.UserClick(ui::btNext);
    d.SetModalResult(ui::mrCancel);
  };
  f->ObrotOsi.Click();
  // About Y, the depth axis of the XZ projection: the picture turns by 5° in
  // its plane, so the image of the x axis gains the vertical part sin 5°.
  EXPECT_NEAR(std::abs(E().Naglowek().MacierzWidoku[3]), std::sin(5 * std::acos(-1.0) / 180), 1e-9);
  const TNaglowekZadania po = NaglowekZPliku();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(po.MacierzWidoku[i], przed.MacierzWidoku[i]) << i;
  EXPECT_EQ(po.KrokObrotu, przed.KrokObrotu);
}

// Three picked nodes A(0,0,0), B(4,0,3), C(0,5,0): the plane's axes are
// x' = (4,0,3)/5 and y' = (0,1,0), so A, B, C are drawn at (0,0), (5,0),
// (0,5) and the node D(1,1,4) off the plane at its foot (3.2, 1), all at one
// scale: the picked triangle is drawn true to shape. The view matrix of the
// task is not changed.
TEST_F(WidokOsi, ProjectionOnThePlaneOfThreePickedNodes) {
  const std::vector<std::pair<int, int>> prety{{1, 2}, {2, 3}, {3, 1}, {1, 4}};
  auto f = Otworz(TypModeluZadania::Rama3D, {{0, 0, 0}, {4, 0, 3}, {0, 5, 0}, {1, 1, 4}}, prety);
  // In the XZ projection C lies on A: the user turns to an axonometric view
  // where all four nodes stand apart.
  f->SpeedButtonZ.Click();
  const TNaglowekZadania przed = NaglowekZPliku();
  f->RzutIJK.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy punkty płaszczyzny");
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 2);
  Plotno(*f).Clear();
  KliknijWezel(*f, 3);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible()) << "the pick ends with the projection";
  EXPECT_TRUE(f->TekstPolecenia.empty());

  const std::vector<Odcinek> linie = Prety(*f, prety.size());
  ASSERT_EQ(linie.size(), prety.size());
  const double skala = (linie[0].b.X - linie[0].a.X) / 5.0;
  ASSERT_GT(skala, 10);
  const std::array<std::array<double, 2>, 4> plaszczyzna{{{0, 0}, {5, 0}, {0, 5}, {3.2, 1}}};
  for (std::size_t i = 0; i < prety.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const auto& a = plaszczyzna[prety[i].first - 1];
    const auto& b = plaszczyzna[prety[i].second - 1];
    EXPECT_NEAR(linie[i].b.X - linie[i].a.X, skala * (b[0] - a[0]), 1.01);
    EXPECT_NEAR(linie[i].b.Y - linie[i].a.Y, -skala * (b[1] - a[1]), 1.01);
  }
  const TNaglowekZadania po = NaglowekZPliku();
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(po.MacierzWidoku[i], przed.MacierzWidoku[i]) << i;
    EXPECT_EQ(E().Naglowek().MacierzWidoku[i], przed.MacierzWidoku[i]) << i;
  }
  // The next view command returns to the stored view.
  Plotno(*f).Clear();
  f->SpeedButtonZ.Click();
  const std::vector<Odcinek> znow = Prety(*f, prety.size());
  ASSERT_EQ(znow.size(), prety.size());
  EXPECT_NE(znow[0].b.Y, znow[0].a.Y) << "the axonometric view again";
}

// Three nodes on a line span no plane: "Trzy węzły na prostej" and the
// sketch stays as it was.
TEST_F(WidokOsi, CollinearNodesLeaveTheView) {
  auto f = Otworz(TypModeluZadania::Powloka, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 3, 0}}, {{1, 2}, {2, 3}, {1, 4}});
  f->SpeedButtonZ.Click();
  const std::vector<ui::TPoint> przed = StanEdytora().Widok.PunktyWezlow;
  f->RzutIJK.Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  ASSERT_FALSE(komunikaty_.empty());
  EXPECT_EQ(komunikaty_.back().Naglowek, "BŁĄD");
  EXPECT_EQ(komunikaty_.back().Linia1, "Trzy węzły na prostej");
  EXPECT_EQ(StanEdytora().Widok.PunktyWezlow, przed);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
}

// "Obrót..." is no view of a beam; "Rzut na IJK" belongs to the space frame
// and the shell, the models whose planes are not the global ones.
TEST_F(WidokOsi, AxesMenuOffersTheViewsByModelType) {
  struct Przypadek {
    TypModeluZadania typ;
    bool obrot, ijk;
  };
  for (const Przypadek& p : {Przypadek{TypModeluZadania::BelkaProsta, false, false},
                             Przypadek{TypModeluZadania::RamaPlaska, true, false},
                             Przypadek{TypModeluZadania::Rama3D, true, true},
                             Przypadek{TypModeluZadania::Powloka, true, true}}) {
    SCOPED_TRACE(static_cast<int>(p.typ));
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    auto f = Otworz(p.typ, {{0, 0, 0}, {6, 0, 0}}, {{1, 2}});
    f->SpeedButtonOsie.Click();
    EXPECT_EQ(f->ObrotOsi.Visible(), p.obrot);
    EXPECT_EQ(f->RzutIJK.Visible(), p.ijk);
  }
}

// "Pole robocze..": the fraction typed in percent bounds the fitted model:
// the portal (6 m × 3 m) fills the typed part of the sketch in its limiting
// direction, centred. 30 % and 96 % are refused, "Anuluj" changes nothing;
// "Dla wszystkich" leaves the fraction to new tasks of the family.
TEST_F(WidokOsi, WorkAreaBoundsTheFittedModel) {
  struct Przypadek {
    const char* wpisz;  // empty: "Anuluj"
    bool dlaWszystkich;
    double stopien;
  };
  const Przypadek przypadki[] = {
      {"50", false, 0.5}, {"96", false, 0.5}, {"30", false, 0.5}, {"", false, 0.5}, {"70", true, 0.7}};
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  std::vector<std::string> pokazane;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wpisz);
    ui::App().ModalHandler = [&](ui::Form& okno) {
      auto& d = dynamic_cast<TFormObszar&>(okno);
      pokazane.push_back(d.EditObszar.Text());
      if (!*p.wpisz) {
        d.SpeedButtonAnuluj.Click();
        return;
      }
      d.EditObszar.SetText(p.wpisz);
      d.CheckBoxWszystkie.SetChecked(p.dlaWszystkich);
      d.ButtonOK.Click();
    };
    Plotno(*f).Clear();
    f->ObszarRob.Click();
    EXPECT_FLOAT_EQ(NaglowekZPliku().StopienWypelnienia, static_cast<float>(p.stopien));
    const std::vector<Odcinek> linie = Prety(*f, 3);
    ASSERT_EQ(linie.size(), 3u);
    int xmin = 1 << 30, xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (const Odcinek& o : linie)
      for (const ui::TPoint& q : {o.a, o.b}) {
        xmin = std::min(xmin, q.X);
        xmax = std::max(xmax, q.X);
        ymin = std::min(ymin, q.Y);
        ymax = std::max(ymax, q.Y);
      }
    const double W = StanEdytora().Widok.SzerokoscSzkicu, H = StanEdytora().Widok.WysokoscSzkicu, f0 = p.stopien;
    const double s = std::min(W * f0 / 6, H * f0 / 3);
    EXPECT_NEAR(xmax - xmin, s * 6, 1.01);
    EXPECT_NEAR(ymax - ymin, s * 3, 1.01);
    EXPECT_GE(xmin, (1 - f0) * W / 2 - 1);
    EXPECT_LE(xmax, (1 + f0) * W / 2 + 1);
    EXPECT_GE(ymin, (1 - f0) * H / 2 - 1);
    EXPECT_LE(ymax, (1 + f0) * H / 2 + 1);
  }
  ASSERT_EQ(pokazane.size(), 5u);
  EXPECT_EQ(pokazane[0], "85%") << "the dialog shows the stored fraction in percent";
  EXPECT_EQ(pokazane[1], "50%");
  std::string t;
  ASSERT_TRUE(CzytajTekstRejestru(KluczModulu(TypModeluZadania::RamaPlaska) + "\\DATE", "Stopien", t));
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(E().Liczby, t), 0.7);
}

}  // namespace
}  // namespace qd6::edytor::test
