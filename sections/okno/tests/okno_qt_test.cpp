// The main window with real widgets on Qt's offscreen platform: the sketch
// shows the hatched rectangle where the sketch transform puts it, and a real
// click on "Okrągły" turns it into a circle, which leaves the rectangle's
// corner white.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>

#include "sections/okno/tests/pomoc_okna.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace qd6::sekvio::testy {
namespace {

class OknoQt : public OknoSekvio {
 protected:
  void SetUp() override {
    OknoSekvio::SetUp();
    ui::qt::EnsureWidgetApplication();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    OknoSekvio::TearDown();
  }
};

// Dark pixels in a 9 x 9 square about (x, y) of the picture.
int Ciemne(const QImage& obraz, int x, int y) {
  int n = 0;
  for (int j = y - 4; j <= y + 4; ++j)
    for (int i = x - 4; i <= x + 4; ++i) n += qGray(obraz.pixel(i, j)) < 100;
  return n;
}

TEST_F(OknoQt, TheSketchFollowsARealClickOnTheShapeList) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TSekvio o(Sekvio(), {"Rama.001", "Inny"});
  ASSERT_EQ(o.PageControl1.ActivePageIndex(), 4);
  o.EditP[0]->SetText("200 mm");
  o.EditP[1]->SetText("200 mm");
  o.SetVisible(true);
  ui::App().ProcessMessages();
  o.PaintBoxSzkic.Invalidate();
  ui::App().ProcessMessages();
  // A 200 x 200 square fills 0.8 of the smaller side of the sketch, centred.
  const int W = o.PaintBoxSzkic.Width(), H = o.PaintBoxSzkic.Height();
  const double s = 0.8 * std::min(W, H) / 200.0;
  // The sketch's own pixels (the window may be fitted to a small screen and
  // scroll).
  QWidget* szkic = ui::qt::WidgetOf(o.PaintBoxSzkic);
  ASSERT_NE(szkic, nullptr);
  const int ox = 0, oy = 0;
  const int bok = static_cast<int>(std::lround(200 * s));
  // A point 10 % in from the upper-left corner of the square.
  const int x = ox + (W - bok) / 2 + bok / 10, y = oy + (H - bok) / 2 + bok / 10;
  QImage obraz = szkic->grab().toImage();
  obraz.save(QString::fromStdString((folder_ / "kwadrat.png").string()));
  EXPECT_GT(Ciemne(obraz, x, y), 3) << "the hatching of the square";
  EXPECT_EQ(Ciemne(obraz, ox + 5, oy + 5), 0) << "the white margin of the sketch";

  // A real mouse click on the radio button "Okrągły".
  QWidget* grupa = ui::qt::WidgetOf(o.RadioGroupProste);
  ASSERT_NE(grupa, nullptr);
  QRadioButton* okragly = nullptr;
  for (QRadioButton* r : grupa->findChildren<QRadioButton*>())
    if (r->text() == QString::fromUtf8("Okrągły")) okragly = r;
  ASSERT_NE(okragly, nullptr);
  const QPointF p(8, okragly->height() / 2.0);
  QMouseEvent down(QEvent::MouseButtonPress, p, okragly->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, p, okragly->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QCoreApplication::sendEvent(okragly, &down);
  QCoreApplication::sendEvent(okragly, &up);
  ui::App().ProcessMessages();
  EXPECT_EQ(o.RadioGroupProste.ItemIndex(), 1);
  EXPECT_EQ(o.LabelNazwa.Caption(), "Fi 200");
  ui::App().ProcessMessages();
  obraz = szkic->grab().toImage();
  obraz.save(QString::fromStdString((folder_ / "kolo.png").string()));
  // The circle of diameter 200 leaves the square's corner region white.
  EXPECT_EQ(Ciemne(obraz, x, y), 0) << "outside the circle";
  EXPECT_GT(Ciemne(obraz, ox + W / 2 - bok / 4, oy + H / 2 - bok / 4), 3) << "inside the circle";
}

}  // namespace
}  // namespace qd6::sekvio::testy
