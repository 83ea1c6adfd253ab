#pragma once
// Fixture of the editor's real-window tests: the window-test state of
// TestOkna on a private X server with a window manager and the Qt backend;
// a modal form the user's actions failed to close ends the test instead of
// waiting for ever.
#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "ui/menu.h"

#include <QColor>
#include <QGuiApplication>
#include <QStyleHints>
#include <QImage>
#include <QTimer>

#include "editor/okno/nowy/start_plyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/widok.h"

#include "editor/okno/tests/okno_testowe.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::edytor::test {

// The texts a field of an open dialog shows, noted as they change, up to
// the moment the user's thread asks for the last one (Zatrzymaj): what
// the field shows once the user's input has been handled, before the click
// that closes the dialog makes the field end its input.
class TekstyPola {
 public:
  TekstyPola(const std::string& klasa, const std::string& pole) : klasa_(klasa), pole_(pole) {
    QObject::connect(&zegar_, &QTimer::timeout, [this] { Notuj(); });
    zegar_.start(20);
  }
  // On the user's thread: the field's text noted on the test's thread, in
  // its turn after what the user did before, and nothing noted after it.
  // False when the test's thread did not come to it within the limit.
  bool Zatrzymaj(int limitMs = 10000) {
    QMetaObject::invokeMethod(
        &zegar_,
        [this] {
          Notuj();
          zatrzymane_ = true;
        },
        Qt::QueuedConnection);
    return ui::testy::CzekajNa([this] { return zatrzymane_.load(); }, limitMs);
  }
  std::vector<std::string> teksty;

 private:
  void Notuj() {
    if (zatrzymane_) return;
    ui::Form* f = ui::Form::FindForm(klasa_);
    auto* e = f ? dynamic_cast<ui::Edit*>(f->FindNamed(pole_)) : nullptr;
    if (e && (teksty.empty() || teksty.back() != e->Text())) teksty.push_back(e->Text());
  }
  std::string klasa_, pole_;
  std::atomic<bool> zatrzymane_{false};
  QTimer zegar_;
};

class OknoX11 : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const std::string blad = ui::testy::OknaNaSerwerzeX();
    ASSERT_TRUE(blad.empty()) << blad;
    // A dialog the user's actions failed to close ends the test instead of
    // waiting for ever.
    straznik_ = std::make_unique<QTimer>();
    straznik_->setSingleShot(true);
    straznik_->setInterval(90000);
    QObject::connect(straznik_.get(), &QTimer::timeout, [] {
      for (ui::Form* f : ui::App().ModalForms()) {
        ADD_FAILURE() << "the modal form " << f->ClassName() << " was still open";
        f->SetModalResult(ui::mrCancel);
      }
    });
    straznik_->start();
  }
  void TearDown() override {
    straznik_.reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }

  // The portal frame as the task "Test" with one permanent case, marked as
  // holding point forces when `sily` (their records are the caller's).
  void RamaZJednymSchematem(bool sily = false) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    TSchematObciazen w{};
    w.Atrybut = 1;
    w.SilySkupione = sily ? 1 : 0;
    w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaSchematow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
  }
  // "Obciążenia" clicked, then its third item (after "Kolejne obciążenie"
  // and "Nowe obciążenie..") "Edycja obciążeń" by keys: the task's one case
  // opens at once with the load panel.
  void OtworzJedynySchemat(TFormDane& f) {
    const unsigned long okno = ui::testy::OknoX(f);
    const ui::TPoint obciazenia = ui::testy::Srodek(f.SpeedButtonSchemat);
    const ui::testy::MenuNaEkranie otwarte;
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, obciazenia.X, obciazenia.Y);
      if (!otwarte.Czekaj(1)) return;
      for (int i = 0; i < 3; ++i) u.Klawisz("Down");
      u.Klawisz("Return");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(ui::testy::Czekaj([&] { return f.PanelObc.Visible() && E().AktualnySchemat == 1; }, 5000));
  }

  // A left click of the user at p of the main window, once the window has
  // taken it and answered.
  void KliknijW(TFormDane& f, ui::TPoint p) { ASSERT_EQ(ui::testy::KliknijIZaczekaj(f, p), ""); }
  // "M" (the full option range) pressed by the user unless it is down
  // already (the window keeps it from the window before).
  void PelnyZakres(TFormDane& f) {
    if (f.SpeedButtonMenu.Down()) return;
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, ui::testy::Srodek(f.SpeedButtonMenu)));
    ASSERT_TRUE(ui::testy::Czekaj([&] { return f.SpeedButtonMenu.Down(); }, 5000));
  }
  // A key of the user (as xdotool names it) in the main window.
  void KlawiszW(TFormDane& f, const std::string& k) {
    ASSERT_EQ(ui::testy::KlawiszIZaczekaj(ui::testy::OknoX(f), k), "");
  }

  // "Pokaż" clicked and the item reached by the keys: Down to it in the
  // menu, Right into each submenu on the way (a submenu opens on its first
  // item), Return. The menu sets its items as it opens, so it is opened
  // once and closed with Escape first to see which items the keys pass;
  // the mouse leaves the long menu (moved up to fit the screen) so that
  // the keys start from its top.
  void WybierzZMenuPokaz(TFormDane& f, const std::vector<ui::MenuItem*>& droga) {
    WybierzZMenu(f, f.SpeedButtonPokaz, f.PopupMenuPokaz, droga);
  }
  // The same for the menu another button of the main window opens; potem
  // goes on in the same session (a dialog the item opens waits in its own
  // loop until the user's actions close it).
  // The window is the editor's or another program's main window with a
  // sketch (the results program's). `limitMs` bounds the session of the
  // choice and of what `potem` does in it.
  template <class Okno>
  void WybierzZMenu(Okno& f, ui::Control& przycisk, const ui::PopupMenu& menu,
                    const std::vector<ui::MenuItem*>& droga,
                    const std::function<void(ui::testy::Uzytkownik&)>& potem = nullptr, int limitMs = 20000) {
    WybierzZMenuW(f, ui::testy::Srodek(przycisk), 1, menu, droga, potem, limitMs);
  }
  // The same for a menu that a click of the mouse button at pokaz (in the
  // main window) opens.
  template <class Okno>
  void WybierzZMenuW(Okno& f, ui::TPoint pokaz, int mysz, const ui::PopupMenu& menu,
                     const std::vector<ui::MenuItem*>& droga,
                     const std::function<void(ui::testy::Uzytkownik&)>& potem = nullptr, int limitMs = 20000) {
    const unsigned long okno = ui::testy::OknoX(f);
    const ui::TPoint daleko =
        ui::testy::WOknie(f.PaintBoxSzkic, {f.PaintBoxSzkic.Width() - 10, f.PaintBoxSzkic.Height() - 10});
    // The keys wait for the menu (and each submenu) to be on the screen: a
    // key pressed before goes to the window below.
    const ui::testy::MenuNaEkranie otwarte;
    bool bylo = false;
    // The second click on the same place comes after the platform's
    // double-click time: sooner, the two would make a double click, which
    // opens no menu.
    const auto dwuklik = std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    std::chrono::steady_clock::time_point pierwszy;
    {
      ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
        u.Aktywuj(okno);
        u.Kliknij(okno, pokaz.X, pokaz.Y, mysz);
        pierwszy = std::chrono::steady_clock::now();
        bylo = otwarte.Czekaj(1);
        u.Klawisz("Escape");
        otwarte.Czekaj(0);
      });
      ASSERT_TRUE(s.Zakoncz());
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
      ASSERT_TRUE(bylo) << "the menu did not open";
    }
    std::vector<int> pozycje;
    for (std::size_t i = 0; i < droga.size(); ++i) {
      const int n = i == 0 ? NaPozycji(menu, *droga[0]) : NaPozycji(*droga[i - 1], *droga[i]);
      ASSERT_GT(n, 0) << droga[i]->Caption() << " is not shown";
      pozycje.push_back(n);
    }
    int doszlo = -1;  // the menus open at the last level reached, when one did not open
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Przesun(okno, pokaz.X + 30, pokaz.Y + 30);
      std::this_thread::sleep_until(pierwszy + dwuklik);
      u.Kliknij(okno, pokaz.X, pokaz.Y, mysz);
      if (!otwarte.Czekaj(1)) {
        doszlo = 0;
        return;
      }
      u.Przesun(okno, daleko.X, daleko.Y);
      for (std::size_t i = 0; i < pozycje.size(); ++i) {
        if (i > 0) {
          u.Klawisz("Right");
          if (!otwarte.Czekaj(static_cast<int>(i) + 1)) {
            doszlo = static_cast<int>(i);
            return;
          }
        }
        for (int k = i == 0 ? 0 : 1; k < pozycje[i]; ++k) u.Klawisz("Down");
      }
      const int zmiany = otwarte.Zmiany();
      u.Klawisz("Return");
      otwarte.CzekajNaZmiane(zmiany);
      if (potem) potem(u);
    });
    ASSERT_TRUE(s.Zakoncz(limitMs));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_EQ(doszlo, -1) << "the menu of level " << doszlo + 1 << " did not open";
  }

  // An empty task of the model type, as the launcher makes it: the general
  // record alone.
  void NoweZadanie(std::uint8_t typ) {
    TNaglowekZadania h{};
    h.TypModelu = typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // "Podpory", "Sztywne..": the directions of `kierunki` (indices of the
  // dialog's X, Y, Z, XX, YY, ZZ) ticked by the user's clicks where the
  // dialog leaves them unticked, OK; the pick of nodes then runs.
  void Sztywne(TFormDane& f, std::initializer_list<int> kierunki) {
    std::vector<ui::TPoint> klik;
    ui::TPoint ok;
    {
      TFormSztywna wzor(E());
      ui::CheckBox* pola[6] = {&wzor.CheckBoxX, &wzor.CheckBoxY, &wzor.CheckBoxZ,
                               &wzor.CheckBoxXX, &wzor.CheckBoxYY, &wzor.CheckBoxZZ};
      for (int k : kierunki)
        if (!pola[k]->Checked()) klik.push_back(ui::testy::Srodek(*pola[k]));
      ok = ui::testy::Srodek(wzor.ButtonOK);
    }
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonPodp, f.Podpory->PopupMenuPodpory, {&f.Podpory->Sztywne},
                                         [&](ui::testy::Uzytkownik& u) {
                                           const unsigned long d = u.Okno("Podpora sztywna");
                                           if (d == 0) return;
                                           u.Aktywuj(d);
                                           for (ui::TPoint p : klik) u.Kliknij(d, p.X, p.Y);
                                           u.Kliknij(d, ok.X, ok.Y);
                                           u.Zamkniete("Podpora sztywna");
                                         }));
    ASSERT_TRUE(ui::testy::Czekaj([&] { return f.TrybWyboru; }, 5000));
  }
  // The start "Płyta" of a new plate task as the user fills it: the
  // region's base and height and the cells' sizes typed (xdotool's key
  // names), OK; the window with the meshed plate is then shown.
  void StartPlyty(TFormDane& f, const std::vector<std::string>& x, const std::vector<std::string>& y,
                  const std::vector<std::string>& dx, const std::vector<std::string>& dy) {
    ui::TPoint px, py, pdx, pdy, ok;
    {
      TFormStartPlyty wzor(E());
      px = ui::testy::Srodek(wzor.EditX), py = ui::testy::Srodek(wzor.EditY);
      pdx = ui::testy::Srodek(wzor.EditdX), pdy = ui::testy::Srodek(wzor.EditdY);
      ok = ui::testy::Srodek(wzor.ButtonOK);
    }
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      const unsigned long d = u.Okno("^P.*yta$", 20000);
      if (d == 0) return;
      u.Aktywuj(d);
      Wpisz(u, d, px, x);
      Wpisz(u, d, py, y);
      Wpisz(u, d, pdx, dx);
      Wpisz(u, d, pdy, dy);
      u.Kliknij(d, ok.X, ok.Y);
      u.Zamkniete("^P.*yta$");
    });
    f.SetVisible(true);
    ASSERT_TRUE(s.Zakoncz(60000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  // The sketch point of a model point.
  ui::TPoint Punkt(TFormDane& f, double x, double y, double z) {
    return ui::testy::WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{x, y, z}));
  }
  void BezKomunikatuOModelu() {
    for (const Komunikat& k : komunikaty_) EXPECT_EQ(k.Linia1.find("nie należy do modelu"), std::string::npos) << k.Linia1;
  }
  // The user's click into a field, all its text selected and the text
  // typed in its place (xdotool's key names).
  static void Wpisz(ui::testy::Uzytkownik& u, unsigned long okno, ui::TPoint pole, const std::vector<std::string>& klawisze) {
    u.Kliknij(okno, pole.X, pole.Y);
    u.Klawisz("ctrl+a");
    for (const std::string& k : klawisze) u.Klawisz(k);
  }
  // The pixels of the support symbols (translations in fuchsia) in the
  // sketch as the screen shows it.
  int PikseleSymboli(TFormDane& f) {
    const QImage obraz = ui::testy::ZrzutOkna(f);
    if (obraz.isNull()) return -1;
    return ui::testy::PoliczPiksele(obraz, f.PaintBoxSzkic,
                         [](const QColor& k) { return k.red() > 200 && k.blue() > 200 && k.green() < 60; });
  }

 private:
  // The Down presses that bring a menu's keyboard cursor from nothing chosen
  // to the item: one for each shown item up to it and the item itself (the
  // menu skips the separators).
  template <class Menu>
  static int NaPozycji(const Menu& menu, const ui::MenuItem& cel) {
    int n = 0;
    for (int i = 0; i < menu.Count(); ++i) {
      const ui::MenuItem* m = menu.Items(i);
      if (!m->Visible() || m->IsSeparator()) continue;
      ++n;
      if (m == &cel) return n;
    }
    return -1;
  }

  std::unique_ptr<QTimer> straznik_;
};

}  // namespace qd6::edytor::test
