// The results window of the solved portal frame on a screen scaled by 2
// (QT_SCALE_FACTOR=2, set before the application is made) in a real window
// under a window manager: the drawing's canvas holds twice the pixels of its
// size and the window shows them one to one, drawn at that resolution
// rather than enlarged; a dark palette given to the application reaches the
// backgrounds of the forms.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_image.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::test {
namespace {

class EkranPodwojny : public TestOkna {
 protected:
  static void SetUpTestSuite() { ::setenv("QT_SCALE_FACTOR", "2", 1); }
  void SetUp() override {
    TestOkna::SetUp();
    const std::string blad = ui::testy::OknaNaSerwerzeX();
    ASSERT_TRUE(blad.empty()) << blad;
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    QApplication::setPalette(QPalette());
    TestOkna::TearDown();
  }
};

// How many 2 x 2 blocks at even places of the picture hold more than one
// colour: none in a picture made at half the size and enlarged.
int BlokiMieszane(const QImage& obraz) {
  int n = 0;
  for (int y = 0; y + 1 < obraz.height(); y += 2)
    for (int x = 0; x + 1 < obraz.width(); x += 2) {
      const QRgb a = obraz.pixel(x, y);
      if (obraz.pixel(x + 1, y) != a || obraz.pixel(x, y + 1) != a || obraz.pixel(x + 1, y + 1) != a) ++n;
    }
  return n;
}

int PikseleKoloru(const QImage& obraz, const QColor& k) {
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) n += obraz.pixelColor(x, y) == k;
  return n;
}

TEST_F(EkranPodwojny, CanvasAtTheScreensResolutionAndADarkPaletteOnTheForms) {
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "the application was made before the scale was set";
  Rozwiazana();
  TFormWyniki f(Stan(), {(folder_ / "Rama").string()});
  const int malowania = ui::testy::Malowania(f.PaintBoxSzkic);
  f.SetVisible(true);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(f) != 0; }));
  // The picture once the window has painted it on the screen.
  ui::testy::CzekajNaMalowanie(f.PaintBoxSzkic, malowania);

  ui::PaintBox& szkic = f.PaintBoxSzkic;
  auto* plotno = dynamic_cast<ui::ImageCanvas*>(szkic.CanvasIfAny());
  ASSERT_NE(plotno, nullptr);
  const QImage obraz = plotno->Image()->copy();
  EXPECT_EQ(obraz.width(), 2 * szkic.Width());
  EXPECT_EQ(obraz.height(), 2 * szkic.Height());
  EXPECT_EQ(plotno->ClipRect(), ui::Rect(0, 0, szkic.Width(), szkic.Height()));
  // The deflected frame and the texts are drawn at the finer resolution.
  EXPECT_GT(BlokiMieszane(obraz), 100);

  // The window shows the canvas's pixels as they are.
  const QImage okno = ui::testy::ZrzutOkna(f);
  QWidget* w = ui::qt::WidgetOf(szkic);
  ASSERT_NE(w, nullptr);
  const QPoint o = w->mapTo(w->window(), QPoint(0, 0)) * 2;
  ASSERT_GE(okno.width(), o.x() + obraz.width());
  ASSERT_GE(okno.height(), o.y() + obraz.height());
  const QImage pokazany = okno.copy(o.x(), o.y(), obraz.width(), obraz.height()).convertToFormat(QImage::Format_RGB32);
  int rozne = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) rozne += (pokazany.pixel(x, y) & 0xFFFFFFu) != (obraz.pixel(x, y) & 0xFFFFFFu);
  EXPECT_LT(rozne, obraz.width() * obraz.height() / 100);

  // A dark palette: the forms' background (the button face of the
  // desktop) follows it.
  const QColor ciemny(38, 41, 46);
  EXPECT_EQ(PikseleKoloru(okno, ciemny), 0);
  QPalette p = QApplication::palette();
  for (QPalette::ColorRole r : {QPalette::Window, QPalette::Button}) p.setColor(r, ciemny);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::white);
  const int przedZmiana = ui::testy::Malowania(f);
  QApplication::setPalette(p);
  ui::testy::CzekajNaMalowanie(f, przedZmiana);
  EXPECT_EQ(QColor::fromRgb(ui::ColorToArgb(ui::clBtnFace)), ciemny);
  const QImage ciemne = ui::testy::ZrzutOkna(f);
  EXPECT_GT(PikseleKoloru(ciemne, ciemny), ciemne.width() * ciemne.height() / 50);
  auto* tlo = dynamic_cast<ui::ImageCanvas*>(f.CanvasIfAny());
  ASSERT_NE(tlo, nullptr);
  EXPECT_EQ(tlo->Image()->pixelColor(1, 1), ciemny);
}

}  // namespace
}  // namespace qd6::wyniki::test
