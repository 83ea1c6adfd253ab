// Member design in the real window: the results window's widgets on Qt,
// "Wymiar" pressed by a mouse click on its button, the steel menu's item
// chosen by a click on the open popup menu, the bars picked by mouse clicks
// on the picture and the pick ended by a click on "Zakończ". The popup menu
// is modal (it runs its own event loop until an item is chosen or it is
// closed), so the test acts on it from a timer while it is open, as a user
// would.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "results/design/stal_forma_wynik.h"
#include "results/design/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::wyniki::testy {
namespace {

class WymiarowanieQt : public ZadanieQt<DrogaStali> {
 protected:
  void SetUp() override {
    // A run on a display (QT_QPA_PLATFORM=xcb under xvfb-run) shows the
    // windows on it; otherwise they are offscreen.
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (platforma && std::string(platforma) != "offscreen") ::setenv("QD6_UI", "qt", 1);
    ZadanieQt<DrogaStali>::SetUp();
  }

  // The popups that open next are answered in turn: an item chosen by a
  // mouse click on it, or "" for the Escape key. A popup not answered
  // within a few seconds is closed and the test fails.
  void OdpowiedzMenu(std::vector<QString> odpowiedzi) {
    kolejka_ = std::move(odpowiedzi);
    auto* t = new QTimer(QCoreApplication::instance());
    t->setInterval(20);
    auto proby = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [this, t, proby] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) {
        if (kolejka_.empty() || ++*proby > 250) t->deleteLater();
        return;
      }
      if (kolejka_.empty()) {
        ADD_FAILURE() << "a popup menu opened that the test does not answer";
        menu->close();
        return;
      }
      *proby = 0;
      const QString podpis = kolejka_.front();
      kolejka_.erase(kolejka_.begin());
      otwarte_.push_back(menu->actions().size());
      // The events are posted: the item's command may open another popup,
      // whose own loop must run after this timer's turn has ended.
      if (podpis.isEmpty()) {
        QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return;
      }
      for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->text().remove('&') != podpis) continue;
        const QPointF p = menu->actionGeometry(a).center();
        const QPointF g = menu->mapToGlobal(p);
        QCoreApplication::postEvent(menu, new QMouseEvent(QEvent::MouseMove, p, g, Qt::NoButton, Qt::NoButton,
                                                          Qt::NoModifier));
        QCoreApplication::postEvent(menu, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(menu, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
        return;
      }
      ADD_FAILURE() << "no item " << podpis.toStdString() << " in the popup menu";
      menu->close();
    });
    t->start();
  }
  // A left click at the point of the picture.
  static void KliknijRysunek(TFormWyniki& f, ui::TPoint p) {
    QWidget* w = ui::qt::WidgetOf(f.PaintBoxSzkic);
    ASSERT_NE(w, nullptr);
    const QPointF q(p.X, p.Y);
    QMouseEvent dol(QEvent::MouseButtonPress, q, w->mapToGlobal(q), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent gora(QEvent::MouseButtonRelease, q, w->mapToGlobal(q), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  std::vector<QString> kolejka_;
  std::vector<qsizetype> otwarte_;  // the item count of each popup answered
};

// The simply supported IPE 300 of the headless design test (6 m, 20 kN/m):
// the section 90/139.30 = 0.65 and the member with lateral-torsional
// buckling 90/(0.42 · 139.30) = 1.54, now reached through the real widgets.
// "Wszystkie pręty" reopens the steel menu from its own handler (a popup
// inside a popup's choice): the second popup opens and is closed by Escape.
TEST_F(WymiarowanieQt, ElementStalowyPrzezPrawdziweOkno) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { d.ButtonOK.Click(); });
  std::string przekroj, element;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    przekroj = r.LabelPrz.Caption();
    element = r.LabelEle.Caption();
    r.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();

  OdpowiedzMenu({"Wymiarowanie elem."});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  ASSERT_EQ(otwarte_.size(), 1u);
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementStali);
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());

  const Wyniki& w = Stan();
  for (std::int32_t n = 1; n <= 6; ++n) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    const ui::TPoint a = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
    const ui::TPoint b = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
    KliknijRysunek(*f, {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
  }
  EXPECT_EQ(f->MenuWym.Prety, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonZakoncz));
  ui::App().ProcessMessages();
  EXPECT_EQ(przekroj, "0,65");
  EXPECT_EQ(element, "1,54");
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());

  // "Wymiar" again: the menu opens once more; "Wszystkie pręty" ticks
  // itself and opens the menu again, which Escape closes.
  OdpowiedzMenu({"Wszystkie pręty", ""});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ui::App().ProcessMessages();
  EXPECT_EQ(otwarte_.size(), 3u);
  EXPECT_TRUE(f->MenuWym.AllPretySt.Checked());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace qd6::wyniki::testy
