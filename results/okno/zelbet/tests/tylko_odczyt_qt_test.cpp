// The RC data dialogs shown for reading only, in real Qt windows: every
// control a user can reach is worked by real key and mouse events sent to
// its widget (an edit typed into with Enter, read-only ones too; a list
// stepped by the Down key; each arrow of an up-down clicked; a box, radio
// or button clicked), then "OK" clicked. No file of the task changes by a
// byte and the set in memory is the one stored.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QWidget>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"
#include "ui/qt/okna.h"

namespace qd6::droga {
namespace {

class TylkoOdczytQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  // "WgPNEN_Bet" with the EN plate dialog answered by `dialog`.
  void DaneZelbEN(const std::function<void(wyniki::TFormDaneZelbEN&)>& dialog) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) {
        ui::App().ProcessMessages();
        return dialog(*d);
      }
      poprzedni(f);
    };
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    ui::App().ModalHandler = poprzedni;
  }
  static void KlawiszQt(QWidget* w, int klawisz) {
    QKeyEvent dol(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QKeyEvent gora(QEvent::KeyRelease, klawisz, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  // One control worked by real events on its widget; false for a control
  // a user does not work (a label, a panel) or one without a widget.
  static bool PracujQt(ui::Control& c) {
    QWidget* q = ui::qt::WidgetOf(c);
    if (!q || !q->isVisible()) return false;
    if (dynamic_cast<ui::Edit*>(&c)) {
      q->setFocus();
      Wpisz(q, "7");
    } else if (auto* l = dynamic_cast<ui::ComboBox*>(&c)) {
      if (l->Items().Count() < 2) return false;
      q->setFocus();
      KlawiszQt(q, Qt::Key_Down);
    } else if (dynamic_cast<ui::UpDown*>(&c)) {
      const auto strzalki = q->findChildren<QToolButton*>();
      if (strzalki.isEmpty()) return false;
      for (QToolButton* s : strzalki) Kliknij(s);
    } else if (dynamic_cast<ui::CheckBox*>(&c) || dynamic_cast<ui::RadioButton*>(&c) ||
               dynamic_cast<ui::SpeedButton*>(&c) || dynamic_cast<ui::Button*>(&c)) {
      Kliknij(q);
    } else {
      return false;
    }
    ui::App().ProcessMessages();
    return true;
  }
};

// The EN plate set of a read-only display: every control worked in the
// real window, then OK.
TEST_F(TylkoOdczytQt, DanePlytyENNieZmieniajaSieOdZdarzen) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  ui::App().ProcessMessages();
  wyniki::Wyniki& w = wyniki::Stan();
  // The RC menu that the stored set's design pops up again: Escape.
  menu.Odpowiedz({"", ""});
  DaneZelbEN([](wyniki::TFormDaneZelbEN& d) { Klik(d.ButtonOK); });
  ASSERT_TRUE(std::filesystem::exists(folder_ / "Test.ZBO"));
  const auto przed = testy::PlikiFolderu(folder_);
  const TZbrojenieObszaru zestaw = w.ZelbetPlyt.AktualneDaneZelb;

  w.ZelbetPlyt.TylkoOdczytDanych = true;
  int praca = 0, wynik = -1;
  std::string opisPo, opisPrzed;
  DaneZelbEN([&](wyniki::TFormDaneZelbEN& d) {
    EXPECT_FALSE(d.SpeedButtonZapisz.Visible());
    opisPrzed = d.EditOpis.Text();
    // The popup menus its buttons open are closed by Escape.
    menu.Odpowiedz(std::vector<QString>(40, QString()));
    praca = testy::PracujKazdaKontrolka(d, {&d.ButtonOK, &d.SpeedButtonAnuluj}, PracujQt);
    opisPo = d.EditOpis.Text();
    if (d.GetModalResult() == 0) Klik(d.ButtonOK);
    wynik = d.GetModalResult();
  });
  w.ZelbetPlyt.TylkoOdczytDanych = false;
  EXPECT_GT(praca, 20) << "the controls were worked";
  EXPECT_EQ(opisPo, opisPrzed) << "keys typed into the locked description";
  EXPECT_NE(wynik, ui::mrOk) << "the opener designs nothing";
  const auto po = testy::PlikiFolderu(folder_);
  EXPECT_EQ(po.size(), przed.size()) << "a file added or removed";
  for (const auto& [nazwa, bajty] : przed) EXPECT_TRUE(po.count(nazwa) && po.at(nazwa) == bajty) << nazwa;
  EXPECT_EQ(std::memcmp(&w.ZelbetPlyt.AktualneDaneZelb, &zestaw, sizeof zestaw), 0) << "the set in memory";
}

}  // namespace
}  // namespace qd6::droga
