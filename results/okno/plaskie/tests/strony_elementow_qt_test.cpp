// "[K] Strony elem." in the real window: the key K typed on the window
// shades the plate's elements by the side they turn to the viewer, read
// from the rendered window's pixels; K again gives the result layer back.
// The plate is seen from above.
#include <QApplication>
#include <QImage>

#include <string>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"
#include "ui/qt/okna.h"

namespace qd6::droga {
namespace {

class StronyElementowQt : public wyniki::testy::ZadanieQt<PlytaWOknie> {
 protected:
  static void Klawisz(TFormWyniki& f, int klawisz, const QString& tekst) {
    QWidget* w = ui::qt::WidgetOf(f.ButtonZamknij);
    QKeyEvent dol(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QKeyEvent gora(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
    ui::App().ProcessMessages();
  }
  // The rendered window's colour at the centre of the element nearest the
  // plate point (x, y), red, green, blue.
  std::array<int, 3> Piksel(TFormWyniki& f, double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const ui::TPoint p = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
    const QImage obraz = ui::qt::RenderForm(f);
    const QRgb k = obraz.pixel(f.PanelSzkic.Left() + f.PaintBoxSzkic.Left() + p.X,
                               f.PanelSzkic.Top() + f.PaintBoxSzkic.Top() + p.Y);
    return {qRed(k), qGreen(k), qBlue(k)};
  }
  // The solved plate opened in the window.
  TFormWyniki& Otwarta() {
    TFormWyniki& f = Otworz();
    ui::App().ProcessMessages();
    return f;
  }
};

// Seen from above every element shows its upper side square on:
// (255, 255, 115); K again leaves the shading.
TEST_F(StronyElementowQt, KeyKShadesTheElementsSeenSquareOnAndKAgainTakesItBack) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Otwarta();
  const std::array<int, 3> twarz{255, 255, 115};
  ASSERT_NE(Piksel(f, 2.75, 2.75), twarz);
  Klawisz(f, Qt::Key_K, "k");
  EXPECT_TRUE(f.StronyElem.Checked());
  EXPECT_EQ(Piksel(f, 2.75, 2.75), twarz);
  EXPECT_EQ(Piksel(f, 0.3, 4.6), twarz);
  Klawisz(f, Qt::Key_K, "k");
  EXPECT_FALSE(f.StronyElem.Checked());
  EXPECT_NE(Piksel(f, 2.75, 2.75), twarz);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
