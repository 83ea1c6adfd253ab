// The editor's message dialog in a real window: a first line longer than
// the dialog's panel is shown whole (the dialog widens), checked on a
// picture of the screen, and the user's Enter answers it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <unistd.h>

#include <atomic>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6 {
namespace {

using namespace ui::testy;

// The panel's text colour under "UWAGA": maroon.
bool Bordowy(QRgb k) { return qRed(k) > 90 && qGreen(k) < 60 && qBlue(k) < 60; }

using KomunikatX11 = TestOkienX11;

TEST_F(KomunikatX11, DlugaPierwszaLiniaNieJestUcieta) {
  const std::string linia =
      "Nie można zapisać pliku wyników w folderze zadania: brak miejsca na dysku lub brak uprawnień";
  QImage obraz;
  int panelSzer = 0, panelWys = 0, bevel = 0;
  ui::TRect ok{};
  std::atomic<bool> zrzut{false};
  QTimer zegar;
  zegar.setInterval(50);
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    auto* f = dynamic_cast<edytor::TFormMojBlad*>(ui::Form::FindForm("TFormMojBlad"));
    if (!f || OknoX(*f) == 0) return;
    QImage z = ZrzutOkna(*f);
    if (z.isNull() || z.pixelColor(10, 10) != QColor(255, 255, 0)) return;  // not painted yet
    obraz = z;
    panelSzer = f->PanelOpis.Width();
    panelWys = f->PanelOpis.Height();
    bevel = f->PanelOpis.BevelWidth;
    const ui::TPoint s = Srodek(f->SpeedButtonOK);
    ok = ui::Bounds(s.X - f->SpeedButtonOK.Width() / 2, s.Y - f->SpeedButtonOK.Height() / 2,
                    f->SpeedButtonOK.Width(), f->SpeedButtonOK.Height());
    zegar.stop();
    zrzut = true;
  });
  zegar.start();
  Sesja s([&](Uzytkownik& u) {
    // The picture first (at most 20 s), then the user answers.
    for (int i = 0; i < 2000 && !zrzut; ++i) ::usleep(10000);
    u.Aktywuj(u.Okno("UWAGA"));
    u.Klawisz("Return");
  });
  StanKomunikatowEdytora stan;
  const bool wynik = PokazKomunikatEdytora(stan, {KomunikatUwaga, linia, ""});
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(wynik) << "Enter answers with the first button";
  ASSERT_FALSE(obraz.isNull());
  obraz.save(QString(QD6_TEST_WORK_DIR) + "/komunikat_dluga_linia.png");

  // The whole line, written out on a wide picture in the panel's font
  // (bold, 17 pixels high), leaves this much ink.
  QFont font("MS Sans Serif");
  font.setPixelSize(17);
  font.setBold(true);
  QImage wzor(2400, 60, QImage::Format_RGB32);
  wzor.fill(QColor(255, 255, 0));
  {
    QPainter p(&wzor);
    p.setFont(font);
    p.setPen(QColor(128, 0, 0));
    p.drawText(10, 40, QString::fromStdString(linia));
  }
  int wzorAtrament = 0;
  for (int y = 0; y < wzor.height(); ++y)
    for (int x = 0; x < wzor.width(); ++x) wzorAtrament += Bordowy(wzor.pixel(x, y));

  int atrament = 0, lewy = obraz.width(), prawy = -1;
  for (int y = bevel; y < panelWys - bevel; ++y)
    for (int x = 0; x < panelSzer; ++x)
      if (Bordowy(obraz.pixel(x, y))) {
        ++atrament;
        lewy = std::min(lewy, x);
        prawy = std::max(prawy, x);
      }
  EXPECT_GT(atrament, wzorAtrament * 9 / 10) << "the line shows whole (ink " << wzorAtrament << ")";
  EXPECT_GT(lewy, bevel + 2) << "nothing cut on the left";
  EXPECT_LT(prawy, panelSzer - bevel - 3) << "nothing cut on the right";
  // The button stays right of the panel, inside the window.
  EXPECT_GE(ok.Left, panelSzer);
  EXPECT_LE(ok.Right, obraz.width());
}

}  // namespace
}  // namespace qd6
