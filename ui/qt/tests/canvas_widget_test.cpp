// The Qt widget of a canvas, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "ui/qt/canvas_app.h"
#include "ui/qt/canvas_widget.h"

using namespace ui;

namespace {
// Every test of this program that needs Qt gets the one application object
// as a QApplication, so that widgets work whichever test runs first.
const bool g_aplikacjaZWidzetami = (ui::qt::UseWidgetApplication(), true);
}  // namespace

TEST(CanvasWidget, DrawingOutsideThePaintHandlerSurvivesARepaint) {
  ASSERT_TRUE(ui::qt::EnsureWidgetApplication());
  ui::qt::CanvasWidget w;
  int rysowania = 0;
  w.Background = clWhite;
  w.OnPaint = [&] {
    ++rysowania;
    w.Canvas().Pen.Color = clRed;
    w.Canvas().Pen.Mode = pmCopy;
    w.Canvas().MoveTo(0, 5);
    w.Canvas().LineTo(40, 5);
  };
  w.resize(40, 30);
  // A rubber band in XOR, drawn from a mouse handler, not from OnPaint.
  w.Canvas().Pen.Color = clWhite;
  w.Canvas().Pen.Mode = pmXor;
  w.Canvas().MoveTo(10, 0);
  w.Canvas().LineTo(10, 30);
  EXPECT_EQ(rysowania, 1);  // the picture was painted once the canvas got its size
  QImage ekran = w.grab().toImage();
  ASSERT_EQ(ekran.size(), QSize(40, 30));
  EXPECT_EQ(ArgbToColor(ekran.pixel(20, 5)), clRed);
  EXPECT_EQ(ArgbToColor(ekran.pixel(10, 20)), clBlack);          // white inverted
  EXPECT_EQ(ArgbToColor(ekran.pixel(10, 5)), RGB(0, 255, 255));   // red inverted
  EXPECT_EQ(rysowania, 1);  // showing the window again did not repaint the picture
  // The control's own repaint draws the picture afresh, without the band.
  w.Refresh();
  EXPECT_EQ(rysowania, 2);
  QImage po = w.grab().toImage();
  EXPECT_EQ(ArgbToColor(po.pixel(10, 20)), clWhite);
  EXPECT_EQ(ArgbToColor(po.pixel(10, 5)), clRed);
}
