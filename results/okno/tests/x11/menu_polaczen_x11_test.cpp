// The connection menu in the real results window on an X server: the
// user's real click on "Połączenia" of the solved steel portal frame opens
// the menu, whose kind items draw themselves. The menu as the screen shows
// it is grabbed: every item of a named kind carries its sketch (members
// outlined navy) right of the widest caption, the three automatic kinds
// none; every item is as high as a sketch's box (27 px) and its caption is
// written at its left.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <map>
#include <string>

#include "results/okno/tests/x11/okno_wynikow_x11.h"

namespace qd6::wyniki::testy {
namespace {

class MenuPolaczenX11 : public OknoWynikowX11 {};

struct PozycjaObrazu {
  QRect prostokat;
  int granatowe = 0;   // navy pixels right of the captions
  int podpisu = 0;     // pixels of the caption's part off the item's ground
  bool granatoweTlo = false;  // the item's ground is navy itself
};

TEST_F(MenuPolaczenX11, KindItemsShowTheirSketchesBesideTheirCaptions) {
  ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}));
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  if (!f_->SpeedButtonMenu.Down()) {
    ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonMenu));
  }
  // The open menu grabbed as painted, then closed by Escape.
  std::map<std::string, PozycjaObrazu> pozycje;
  int szerokoscPodpisow = 0;
  bool zlapane = false;
  QTimer t;
  t.setInterval(50);
  QObject::connect(&t, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || zlapane) return;
    zlapane = true;
    const QImage obraz = menu->grab().toImage();
    const QFontMetrics fm(menu->font());
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      szerokoscPodpisow = std::max(szerokoscPodpisow, fm.horizontalAdvance(a->text()));
    }
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      PozycjaObrazu p;
      p.prostokat = menu->actionGeometry(a);
      const QRect& r = p.prostokat;
      // The item's ground (the highlight under the mouse, else the menu's).
      const QColor tlo = obraz.pixelColor(r.left() + 1, r.top() + 1);
      p.granatoweTlo = tlo == QColor(0, 0, 128);
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
          const QColor k = obraz.pixelColor(x, y);
          if (x > r.left() + szerokoscPodpisow + 8 && k == QColor(0, 0, 128)) ++p.granatowe;
          if (x < r.left() + szerokoscPodpisow && k != tlo) ++p.podpisu;
        }
      pozycje[a->text().toStdString()] = p;
    }
    QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  t.start();
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonPolaczenia));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return zlapane && !QApplication::activePopupWidget(); }, 10000));
  t.stop();

  const struct {
    const char* podpis;
    bool obrazek;
  } rodzaje[] = {{"Pręt - blacha węzłowa", true},     {"Belka - Podciąg (zakładkowe)", true},
                 {"Belka - Słup (zakładkowe)", true}, {"Belka - Belka (zakładkowe)", true},
                 {"Zakładkowe - automat", false},     {"Belka - Blacha - Podciąg", true},
                 {"Belka - Blacha - Słup", true},     {"Scinane - automat", false},
                 {"Rurkowe", true},                   {"Belka - Belka (doczołowe)", true},
                 {"Belka - Słup (doczołowe)", true},  {"Doczołowe - automat", false},
                 {"Ściąg Rurowy", true},              {"Stopa słupa", true}};
  for (const auto& r : rodzaje) {
    SCOPED_TRACE(r.podpis);
    const auto p = pozycje.find(r.podpis);
    ASSERT_NE(p, pozycje.end());
    EXPECT_EQ(p->second.prostokat.height(), 27);
    EXPECT_GT(p->second.podpisu, 20) << "the caption is written";
    if (p->second.granatoweTlo) continue;  // the item under the mouse in a navy highlight
    if (r.obrazek)
      EXPECT_GT(p->second.granatowe, 10);
    else
      EXPECT_EQ(p->second.granatowe, 0);
  }
  // The window answers afterwards.
  EXPECT_TRUE(f_->SpeedButtonPolaczenia.Enabled());
}

}  // namespace
}  // namespace qd6::wyniki::testy
