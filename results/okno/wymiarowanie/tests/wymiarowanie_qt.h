#pragma once
// The member design tests in the real window: the results window's widgets
// on Qt (on the X server of the run when there is one, else offscreen),
// the picture's popup menus answered and mouse buttons pressed on the
// picture.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "results/dialogi/wariant_dodany.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/menu_qt.h"
#include "results/tests/zadanie_qt.h"
#include "ui/qt/okna.h"

namespace qd6::wyniki::testy {

template <class Baza>
class WymiarowanieWOknieQt : public ZadanieQt<Baza> {
 protected:
  void SetUp() override {
    // A run on a display (QT_QPA_PLATFORM=xcb under xvfb-run) shows the
    // windows on it; otherwise they are offscreen.
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (platforma && std::string(platforma) != "offscreen") ::setenv("QD6_UI", "qt", 1);
    ZadanieQt<Baza>::SetUp();
  }
  // A press and release of the button at the point of the picture.
  static void KliknijRysunek(TFormWyniki& f, ui::TPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QWidget* w = ui::qt::WidgetOf(f.PaintBoxSzkic);
    ASSERT_NE(w, nullptr);
    const QPointF q(p.X, p.Y);
    QMouseEvent dol(QEvent::MouseButtonPress, q, w->mapToGlobal(q), b, b, Qt::NoModifier);
    QMouseEvent gora(QEvent::MouseButtonRelease, q, w->mapToGlobal(q), b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  // The added-variant dialog answered: all variants taken and OK clicked;
  // the number it was opened for and whether its permanent-only and
  // variable-only choices were shown.
  struct NowyWariantDialogu {
    std::int32_t definiowany = 0;
    bool stale = true, zmienne = true;
  };
  void OdpowiedzNowyWariant(NowyWariantDialogu& n) {
    this->akcje["TFormNowy"] = [&n](ui::Form& forma) {
      auto& d = static_cast<TFormNowy&>(forma);
      n.definiowany = Stan().DefiniowanyWariant;
      n.stale = d.SpeedButtonStale.Visible();
      n.zmienne = d.SpeedButtonZmienne.Visible();
      ZadanieQt<Baza>::Kliknij(ui::qt::WidgetOf(d.SpeedButtonAll));
      ZadanieQt<Baza>::Kliknij(ui::qt::WidgetOf(d.ButtonOK));
    };
  }
  // "Nowy wariant" of an assumptions dialog clicked; its variant list and
  // multiplier read after it.
  struct WariantPoNowym {
    int liczba = 0, wybrany = -1;
    std::string pozycja, mnoznik;
    bool tylkoOdczyt = false, strzalki = true, lista = false;
  };
  template <class Dialog>
  static WariantPoNowym KliknijNowyWariant(Dialog& d) {
    ZadanieQt<Baza>::Kliknij(ui::qt::WidgetOf(d.SpeedButtonNowy));
    ui::App().ProcessMessages();
    return {d.ComboBoxWar.Items().Count(), d.ComboBoxWar.ItemIndex(), d.ComboBoxWar.Text(), d.EditMn.Text(),
            d.EditMn.ReadOnly(), d.UpDownMn.Visible(), d.SpeedButtonLista.Visible()};
  }
  OdpowiedziMenuQt menu_;
};

}  // namespace qd6::wyniki::testy
