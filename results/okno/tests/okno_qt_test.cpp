// The results window with real widgets on Qt's offscreen platform: real
// wheel, key and mouse events on the widgets of the solved portal frame,
// read back from screenshots of the window.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace qd6::wyniki::test {
namespace {

class OknoWynikowQt : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // A run on a display (QT_QPA_PLATFORM=xcb under xvfb-run) makes the
    // application on it; otherwise it is offscreen.
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (platforma && std::string(platforma) != "offscreen") ::setenv("QD6_UI", "qt", 1);
    ui::qt::EnsureWidgetApplication();
    ui::Script::Reset();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    RecordProperty("platforma", QGuiApplication::platformName().toStdString());
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
  static QWidget* Widget(ui::Control& c) {
    QWidget* w = ui::qt::WidgetOf(c);
    EXPECT_NE(w, nullptr) << c.Name();
    return w;
  }
  static void Klawisz(QWidget* w, int klawisz, const QString& tekst) {
    QKeyEvent dol(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QKeyEvent gora(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  static void Kolko(QWidget* w, QPoint p, int delta) {
    QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
  }
  static void Klik(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent dol(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent gora(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  // The window as it looks now, and whether the picture's pixel p is drawn.
  static bool Narysowany(TFormWyniki& f, ui::TPoint p) {
    ui::App().ProcessMessages();
    const QImage obraz = ui::qt::RenderForm(f);
    const int x = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left() + p.X;
    const int y = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top() + p.Y;
    if (x < 0 || y < 0 || x >= obraz.width() || y >= obraz.height()) return false;
    return (obraz.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
  }
};

TEST_F(OknoWynikowQt, WheelKeyAndEscapeOnTheRealWidgets) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  TFormWyniki f({(folder_ / "Rama").string()});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  ASSERT_FALSE(f.KoniecProgramu);
  const TStanRysunku& r = Stan().Rysunek;
  // The left foot is fixed: it is where the fit put it whatever the load.
  const ui::TPoint stopa = r.PunktyEkranu.at(0);
  EXPECT_TRUE(Narysowany(f, stopa));
  // One notch of the wheel over the foot: the zoom grows by the default
  // step 1.1. (Where the foot goes depends on how the window layer maps
  // Qt's screen point into the form; on the offscreen platform the two
  // disagree by the form's caption, so it is not checked here.)
  QWidget* rysunek = Widget(f.PaintBoxSzkic);
  ASSERT_NE(rysunek, nullptr);
  Kolko(rysunek, QPoint(stopa.X, stopa.Y), 120);
  EXPECT_DOUBLE_EQ(r.Powiekszenie, 1.1);
  EXPECT_EQ(f.StatusBar1.Panels[5].Text, "1,1 x");
  EXPECT_TRUE(Narysowany(f, r.PunktyEkranu.at(0)));
  // Another notch, then X on the "Zamknij" button: back to 1 : 1.
  Kolko(rysunek, QPoint(stopa.X, stopa.Y), 120);
  EXPECT_NEAR(r.Powiekszenie, 1.21, 1e-12);
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_X, "x");
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(f.StatusBar1.Panels[5].Text, "1 : 1");
  EXPECT_EQ(r.PunktyEkranu.at(0), stopa);
  // The 1:1 button after a wheel zoom does the same.
  Kolko(rysunek, QPoint(stopa.X, stopa.Y), -120);
  EXPECT_NE(r.Powiekszenie, 1);
  Klik(Widget(f.SpeedButton1do1));
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(r.PunktyEkranu.at(0), stopa);
  // Esc closes the window.
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_Escape, QString(QChar(27)));
  ui::App().ProcessMessages();
  EXPECT_FALSE(f.Visible());
}

// Before the solver's results are there the window draws the model alone,
// fitted to its own extent: the portal frame 6 m by 3 m in the XZ view of
// a picture W × H with f = 0.85: S = min(W·f/6, H·f/3) pixels per metre, the
// middle of the extent (3, 1.5) at (W div 2, H div 2): x = [S·u] − [3S] +
// W div 2 and y = H div 2 + [1.5S] − [S·v]. The beam's midpoint (3, 3) lies
// at (W div 2, H div 2 + [1.5S] − [3S]), the columns at x = W div 2 − [3S]
// and [6S] − [3S] + W div 2.
TEST_F(OknoWynikowQt, ScreenshotShowsTheModelWhereTheHandWorkedProjectionPutsIt) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  fs::remove(Sciezka("Rama", "PRS"));
  TFormWyniki f({(folder_ / "Rama").string()});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  ASSERT_FALSE(f.KoniecProgramu);
  f.PaintBoxSzkic.Invalidate();
  ui::App().ProcessMessages();
  const QImage obraz = ui::qt::RenderForm(f);
  obraz.save(QString::fromStdString((folder_ / "okno.png").string()));
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  ASSERT_EQ(W, Stan().Rysunek.SzerokoscRysunku);
  ASSERT_EQ(H, Stan().Rysunek.WysokoscRysunku);
  const double S = std::min(W * double(0.85f) / 6, H * double(0.85f) / 3);
  auto z = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int ox = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left(), oy = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top();
  auto bialy = [&](int x, int y) { return (obraz.pixel(ox + x, oy + y) & 0xFFFFFF) == 0xFFFFFFu; };
  const int belkaY = H / 2 + z(1.5 * S) - z(3 * S);
  EXPECT_FALSE(bialy(W / 2, belkaY)) << "beam at " << W / 2 << "," << belkaY;
  EXPECT_TRUE(bialy(W / 2, belkaY + 20));  // inside the portal
  EXPECT_TRUE(bialy(W / 2, belkaY - 20));  // above it
  EXPECT_FALSE(bialy(W / 2 - z(3 * S), H / 2));  // the left column
  EXPECT_FALSE(bialy(z(6 * S) - z(3 * S) + W / 2, H / 2));  // the right column
  EXPECT_TRUE(bialy(W / 2 - z(3 * S) - 20, H / 2));
}

}  // namespace
}  // namespace qd6::wyniki::test
