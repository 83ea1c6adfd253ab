// The results window in real widgets on Qt's offscreen platform: the mouse
// over the member reads the bars in the status bar, a double click marks the
// section in blue and opens its report window.
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/kalkulator/tests/przeslo_testowe.h"
#include "results/wyniki.h"
#include "ui/clipboard.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace qd6::zelbet::test {
namespace {

class OknoWynikowQt : public PrzesloTestowe {
 protected:
  void SetUp() override {
    PrzesloTestowe::SetUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::qt::EnsureWidgetApplication();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override { ui::App().SetBackend(ui::MakeHeadlessBackend()); }
  static void Wyslij(QWidget* w, QEvent::Type typ, QPoint p) {
    const Qt::MouseButton b = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
};

TEST_F(OknoWynikowQt, MyszOdczytujeIZaznaczaPrzekroj) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TForm3 f(wyniki::Stan(), MigawkaWynikow(*k), Biblioteka(), FolderTestu(), ',');
  f.SetVisible(true);
  ui::App().ProcessMessages();
  QWidget* obraz = ui::qt::WidgetOf(f.Image1);
  ASSERT_NE(obraz, nullptr);
  // The picture of 896 x 580: 0.93·896/6 = 139 px/m from x = 31, the
  // member's top edge at (0.63·580 - 69.5) div 2 = 148. x = 3.0 lies at
  // 31 + 417; between points 12 and 13, where 3 bars are needed.
  ASSERT_EQ(f.Rysunek.Skala, 139);
  ASSERT_EQ(f.Rysunek.PoczatekX, 31);
  ASSERT_EQ(f.Rysunek.GoraBelki, 148);
  const QPoint p(31 + 417, 148 + 20);
  Wyslij(obraz, QEvent::MouseMove, p);
  ui::App().ProcessMessages();
  EXPECT_EQ(f.StatusBar1.Panels[1].Text, "X=3,000m");
  EXPECT_EQ(f.StatusBar1.Panels[2].Text, "Nd=3szt");
  EXPECT_EQ(f.StatusBar1.Panels[4].Text, "Sw=250mm");

  Wyslij(obraz, QEvent::MouseButtonPress, p);
  Wyslij(obraz, QEvent::MouseButtonRelease, p);
  Wyslij(obraz, QEvent::MouseButtonDblClick, p);
  Wyslij(obraz, QEvent::MouseButtonRelease, p);
  ui::App().ProcessMessages();
  ASSERT_NE(f.WybraneOkna[0], nullptr);
  EXPECT_TRUE(f.WybraneOkna[0]->Visible());
  EXPECT_EQ(f.WybraneOkna[0]->Caption(), "A-A    X=3,000m");
  EXPECT_EQ(f.WybraneOkna[0]->Dane.LiczbaDolnych, 3);
  // The blue tick above the member: from 148 - 580/24.5 = 124 up by
  // 580/49 = 12 pixels, 2 pixels wide, at x = 448 of the picture.
  f.Image1.Invalidate();
  ui::App().ProcessMessages();
  const QImage okno = ui::qt::RenderForm(f);
  const QPoint znak(f.Panel1.Left() + f.Image1.Left() + 448, f.Panel1.Top() + f.Image1.Top() + 118);
  ASSERT_TRUE(okno.rect().contains(znak));
  EXPECT_EQ(okno.pixel(znak) & 0xFFFFFF, 0x0000FFu) << "blue mark of section A";
  f.WybraneOkna[0]->Close();
  f.SetVisible(false);
}

// A snapshot without spans or places (no calculation behind it): the window
// opens empty, the mouse over the picture reads nothing, a double click
// picks no section and "Schowek" still copies a picture.
TEST_F(OknoWynikowQt, PustaMigawkaDajePusteOkno) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TForm3 f(wyniki::Stan(), TWynikiKalkulatora{}, Biblioteka(), FolderTestu(), ',');
  f.SetVisible(true);
  ui::App().ProcessMessages();
  QWidget* obraz = ui::qt::WidgetOf(f.Image1);
  ASSERT_NE(obraz, nullptr);
  // The picture's origin and its middle, where a member would lie.
  for (const QPoint p : {QPoint(f.Rysunek.PoczatekX, f.Rysunek.GoraBelki), QPoint(448, 290)}) {
    Wyslij(obraz, QEvent::MouseMove, p);
    Wyslij(obraz, QEvent::MouseButtonPress, p);
    Wyslij(obraz, QEvent::MouseButtonRelease, p);
    Wyslij(obraz, QEvent::MouseButtonDblClick, p);
    Wyslij(obraz, QEvent::MouseButtonRelease, p);
    ui::App().ProcessMessages();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.StatusBar1.Panels[i].Text, "") << i;
  }
  for (const auto& okno : f.WybraneOkna) EXPECT_EQ(okno, nullptr);
  ui::GetClipboard().Clear();
  QWidget* schowek = ui::qt::WidgetOf(f.ToolButton4);
  ASSERT_NE(schowek, nullptr);
  const QPoint srodek(schowek->width() / 2, schowek->height() / 2);
  Wyslij(schowek, QEvent::MouseButtonPress, srodek);
  Wyslij(schowek, QEvent::MouseButtonRelease, srodek);
  ui::App().ProcessMessages();
  EXPECT_TRUE(ui::GetClipboard().HasBitmap());
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::zelbet::test
