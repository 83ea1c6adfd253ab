// The main window with real widgets on Qt's offscreen platform: a screenshot
// of the window with the example frame shows the frame's beam where the
// projection of the sketch puts it.
#include <QImage>
#include <cmath>

#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_qt_testowe.h"

namespace qd6::edytor::test {
namespace {

TEST_F(OknoQt, ScreenshotShowsTheBeamWhereTheProjectionPutsIt) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  f.PaintBoxSzkic.Invalidate();
  ui::App().ProcessMessages();
  const QImage obraz = ui::qt::RenderForm(f);
  obraz.save(QString::fromStdString((folder_ / "okno.png").string()));

  // The frame spans 6 m by 3 m in the XZ view. With the sketch W × H and
  // f = 0.85: S = min(W·f/6, H·f/3), the half spans 3 and 1.5 m, so
  // offx = round(3S) − W div 2 and offy = H div 2 + round(1.5S); the beam's
  // midpoint (u = 3, v = 3) lies at X = W div 2, Y = offy − round(3S).
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  const double fw = 0.85f;
  const double S = std::min(W * fw / 6, H * fw / 3);
  const int x = W / 2;
  const int y = H / 2 + static_cast<int>(std::nearbyint(1.5 * S)) - static_cast<int>(std::nearbyint(3 * S));
  const int ox = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left(), oy = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top();
  ASSERT_LT(ox + x, obraz.width());
  ASSERT_LT(oy + H / 2, obraz.height());
  const QRgb belka = obraz.pixel(ox + x, oy + y);
  EXPECT_EQ(qRed(belka), 0);
  EXPECT_EQ(qGreen(belka), 0);
  EXPECT_EQ(qBlue(belka), 128) << "beam pixel at " << x << "," << y;  // navy
  const QRgb wnetrze = obraz.pixel(ox + x, oy + y + 20);
  EXPECT_EQ(wnetrze & 0xFFFFFF, 0xFFFFFFu);  // below the beam: the white background
  // The left column stands at X = round(S·0) − offx.
  const int xl = W / 2 - static_cast<int>(std::nearbyint(3 * S));
  const QRgb slup = obraz.pixel(ox + xl, oy + H / 2);
  EXPECT_EQ(qBlue(slup), 128);
}

}  // namespace
}  // namespace qd6::edytor::test
