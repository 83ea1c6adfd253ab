// Qt's own file dialog in the editor's real window speaks Polish: the
// section menu opened by a real click, "Czytany z bazy.." chosen by a real
// click on its item, and the picture dialog that opens reads "Szukaj w:"
// and "Anuluj" (Qt's Polish translations loaded at start), not "Look in:"
// and "Cancel"; the user's Escape closes it and nothing is read.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/okno/tests/x11/okno_x11.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/bajty_pliku.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

QString BezAmpersandow(QString s) { return s.remove('&'); }

TEST_F(OknoX11, DialogPlikuZBazyPrzekrojowMowiPoPolsku) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  const auto prz = qd6::testy::BajtyPliku(Plik("PRZ"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  const ui::TPoint przekroje = Srodek(f.SpeedButtonPrzek);
  // The menu and the dialog wait in loops of their own on the program's
  // thread: what the user's thread needs of them (where the item lies) and
  // what the dialog shows are read there by a timer.
  std::atomic<unsigned long> oknoMenu{0};
  std::atomic<int> punktX{0}, punktY{0};
  QStringList teksty;
  QString tytul;
  std::atomic<bool> przeczytane{false};
  QTimer zegar;
  zegar.setInterval(100);
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && oknoMenu == 0)
      for (QAction* a : menu->actions())
        if (BezAmpersandow(a->text()) == QString::fromUtf8("Czytany z bazy..")) {
          const QPoint p = menu->actionGeometry(a).center();
          punktX = p.x();
          punktY = p.y();
          oknoMenu = menu->winId();
        }
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (przeczytane || !d || !d->isVisible()) return;
    tytul = d->windowTitle();
    for (QLabel* l : d->findChildren<QLabel*>()) teksty << BezAmpersandow(l->text());
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) teksty << BezAmpersandow(b->text());
    przeczytane = true;
  });
  zegar.start();
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, przekroje.X, przekroje.Y);
    for (int i = 0; i < 200 && oknoMenu == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (oknoMenu == 0) return;
    u.Kliknij(oknoMenu, punktX, punktY);
    for (int i = 0; i < 200 && !przeczytane; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const unsigned long dialog = u.Okno("Otw.*rz");
    if (dialog) u.Aktywuj(dialog);
    u.Klawisz("Escape");
  });
  ASSERT_TRUE(s.Zakoncz());
  EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
  zegar.stop();
  ASSERT_NE(oknoMenu, 0u) << "the section menu did not open";
  ASSERT_TRUE(przeczytane) << "the file dialog did not open";
  EXPECT_EQ(tytul, QString::fromUtf8("Otwórz"));
  EXPECT_TRUE(teksty.contains(QString::fromUtf8("Szukaj w:"))) << teksty.join(" | ").toStdString();
  EXPECT_TRUE(teksty.contains(QString::fromUtf8("Anuluj"))) << teksty.join(" | ").toStdString();
  for (const char* angielski : {"Look in:", "Cancel", "Open", "File name:", "Files of type:"})
    EXPECT_FALSE(teksty.contains(QString::fromLatin1(angielski))) << angielski;
  EXPECT_TRUE(Czekaj([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
  EXPECT_EQ(qd6::testy::BajtyPliku(Plik("PRZ")), prz);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
