// The main window with real widgets on Qt's offscreen platform: a real mouse
// click on the beam of the example frame during the hinge command, then a
// screenshot shows the picked beam navy, 2 pixels across, and the status
// bar the prompt of the next stage.
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_qt_testowe.h"

namespace qd6::edytor::test {
namespace {

class ZrzutQt : public OknoQt {
 protected:
  static void Kliknij(QWidget* w, int x, int y) {
    const QPointF p(x, y);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(w, &wcisniecie);
    QCoreApplication::sendEvent(w, &puszczenie);
  }
};

TEST_F(ZrzutQt, PickedBeamIsTwoPixelsNavyAndThePromptIsInTheStatusBar) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  f.EdycjaGeometrii->BelkowyPrg.Click();
  ui::App().ProcessMessages();
  EXPECT_EQ(f.StatusBar1.Panels.at(7).Text, "Przeguby - wybierz pręty");

  // The frame of 6 m by 3 m in the XZ view (as the window's own screenshot
  // test works it out): S = min(W·0.85/6, H·0.85/3); the beam runs at
  // Y = H div 2 + round(1.5S) − round(3S) from X = W div 2 − round(3S) to
  // W div 2 + round(3S), its pick point at its middle.
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  const double S = std::min(W * 0.85f / 6, H * 0.85f / 3);
  const int x = W / 2;
  const int y = H / 2 + static_cast<int>(std::nearbyint(1.5 * S)) - static_cast<int>(std::nearbyint(3 * S));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), x + 1, y + 2);  // within the 3-pixel slack
  ui::App().ProcessMessages();
  EXPECT_EQ(f.StatusBar1.Panels.at(7).Text, "Wybierz węzły");
  f.PaintBoxSzkic.Invalidate();
  ui::App().ProcessMessages();
  const QImage obraz = ui::qt::RenderForm(f);
  obraz.save(QString::fromStdString((folder_ / "wybrany.png").string()));
  const int ox = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left(), oy = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top();
  const int xp = x + static_cast<int>(std::nearbyint(1.5 * S));  // a quarter of the beam from its right end
  // The picked beam is navy, 2 pixels across; the columns, not picked,
  // stay navy of 1 pixel.
  auto granatowy = [&](int px, int py) { return (obraz.pixel(ox + px, oy + py) & 0xFFFFFF) == 0x000080u; };
  int wBelce = 0, wSlupie = 0;
  const int xl = W / 2 - static_cast<int>(std::nearbyint(3 * S));
  for (int d = -3; d <= 3; ++d) {
    wBelce += granatowy(xp, y + d) ? 1 : 0;
    wSlupie += granatowy(xl + d, H / 2) ? 1 : 0;
  }
  EXPECT_TRUE(granatowy(xp, y)) << "beam pixel at " << xp << "," << y;
  EXPECT_EQ(wBelce, 2) << "beam across at " << xp;
  EXPECT_EQ(wSlupie, 1) << "column across at row " << H / 2;
}

}  // namespace
}  // namespace qd6::edytor::test
