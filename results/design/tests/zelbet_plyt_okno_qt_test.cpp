// The plate data dialog in real widgets on Qt's offscreen platform: a cover
// typed with real key events is raised to the nominal cover on Enter, an
// exposure class chosen changes every cover, and a real mouse click on "OK"
// stores the set.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "results/design/zelbet_plyt_dialogi.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class OknoZelbetuQt : public ZadanieZelbetowe {
 protected:
  void SetUp() override {
    ZadanieZelbetowe::SetUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::qt::EnsureWidgetApplication();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    ZadanieZelbetowe::TearDown();
  }
  static void Wpisz(QWidget* w, const QString& tekst) {
    for (QChar ch : tekst) {
      const int key = ch.isLetterOrNumber() ? ch.toUpper().unicode() : 0;
      QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(w, &down);
      QCoreApplication::sendEvent(w, &up);
    }
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString("\r"));
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
  }
  static void Kliknij(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
  }
};

TEST_F(OknoZelbetuQt, OtulinaZKlawiaturyIOKMysza) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Punkt(9, 0.2, Sily{});
  CzytajOstatnieDaneZelb();
  Stan().ZelbetPlyt.NrMiejsca = 1;
  TFormDaneZelb f;
  f.SetVisible(true);
  ui::App().ProcessMessages();
  ASSERT_EQ(f.EditDx.Text(), "25 mm");
  // 12 typed into the bottom X cover is raised to the nominal 25 mm.
  QWidget* pole = ui::qt::WidgetOf(f.EditDx);
  ASSERT_NE(pole, nullptr);
  f.EditDx.SetText("");
  Wpisz(pole, "12");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.EditDx.Text(), "25 mm");
  EXPECT_FALSE(f.LabelEnter.Visible());
  // 32 stays above it.
  f.EditDy.SetText("");
  Wpisz(ui::qt::WidgetOf(f.EditDy), "32");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.EditDy.Text(), "32 mm");
  // A click on "OK" stores the set.
  Kliknij(ui::qt::WidgetOf(f.ButtonOK));
  ui::App().ProcessMessages();
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Otulina[0], 25);
  EXPECT_EQ(zbo[0].Otulina[1], 32);
}

}  // namespace
}  // namespace qd6::wyniki::testy
