#pragma once
// What the user's thread of a real-window test needs to know of the forms
// the program shows, noted on the test's thread (where the forms live) by
// a timer: where a control of an open form lies now, and which message
// dialog is on the screen with its lines and buttons.
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <functional>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/aplikacja.h"
#include "ui/formularz.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace ui::testy {

// The user's thread waits for what the test's thread notes: polled, so
// that a wait ends as soon as its state comes (-1 for no limit's end).
inline bool CzekajNa(const std::function<bool()>& jest, int limitMs) {
  for (int t = 0;; t += 10) {
    if (jest()) return true;
    if (t >= limitMs) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A state of the program (a mode entered, a panel shown), checked on the
// test's thread by a timer, waited for by the user's thread before the
// action that needs it.
class WarunekProgramu {
 public:
  explicit WarunekProgramu(std::function<bool()> jest) {
    QObject::connect(&zegar_, &QTimer::timeout, [this, j = std::move(jest)] { jest_ = j(); });
    zegar_.start(10);
  }
  bool Czekaj(int limitMs = 10000) const {
    return CzekajNa([this] { return jest_.load(); }, limitMs);
  }

 private:
  std::atomic<bool> jest_{false};
  QTimer zegar_;
};

// Where a control of an open form lies now (in its form's client
// coordinates): for a dialog whose layout follows what the program put
// into it. The place is known once the form's window is on the screen
// (mapped and exposed); whether it is the active one and whether the
// control holds the keyboard focus are noted beside it.
class MiejsceKontrolki {
 public:
  MiejsceKontrolki(const std::string& klasa, const std::string& nazwa) {
    QObject::connect(&zegar_, &QTimer::timeout, [this, klasa, nazwa] {
      Form* f = Form::FindForm(klasa);
      auto* c = f ? dynamic_cast<Control*>(f->FindNamed(nazwa)) : nullptr;
      if (!c || !f->IsShown() || !c->Showing() || !c->Enabled() || !NaEkranie(*f)) {
        x_ = y_ = -1;
        aktywne_ = fokus_ = false;
        return;
      }
      const TPoint p = Srodek(*c);
      okno_ = OknoX(*f);
      x_ = p.X;
      y_ = p.Y;
      aktywne_ = OknoAktywne(*f);
      fokus_ = FokusKontrolki(*c);
    });
    zegar_.start(10);
  }
  // The place, waited for by the user's thread (-1, -1 when it never came).
  TPoint Czekaj(int limitMs = 10000) const {
    CzekajNa([this] { return x_ >= 0; }, limitMs);
    return {x_, y_};
  }
  // The X window of the form (0 before it was seen).
  unsigned long Okno() const { return okno_; }
  // The user's click on the control once its window is on the screen and
  // the active one (the user activates it when the window manager has not
  // yet): false when the control did not come within the limit.
  bool Kliknij(Uzytkownik& u, int limitMs = 10000) const {
    if (Czekaj(limitMs).X < 0) return false;
    if (!aktywne_) {
      u.Aktywuj(okno_);
      if (!CzekajNa([this] { return aktywne_.load() || x_ < 0; }, limitMs) || x_ < 0) return false;
    }
    u.Kliknij(okno_, x_, y_);
    return u.Ok();
  }
  // Waits until the form of the window `okno` (one the user answered) has
  // gone from the screen or another form of the class stands in its place.
  bool Znikla(unsigned long okno, int limitMs = 10000) const {
    return CzekajNa([this, okno] { return x_ < 0 || okno_ != okno; }, limitMs);
  }
  // The user's click into the field, its text selected with Ctrl+A once the
  // field holds the keyboard focus and the keys (xdotool's names) typed in
  // its place.
  bool Wpisz(Uzytkownik& u, const std::vector<std::string>& klawisze, int limitMs = 10000) const {
    if (!Kliknij(u, limitMs) || !CzekajNa([this] { return fokus_.load(); }, limitMs)) return false;
    u.Klawisz("ctrl+a");
    for (const std::string& k : klawisze) u.Klawisz(k);
    return u.Ok();
  }

 private:
  static bool NaEkranie(Form& f) {
    QWidget* w = ui::qt::WidgetOf(f);
    return w && w->window()->windowHandle() && w->window()->windowHandle()->isExposed();
  }
  std::atomic<int> x_{-1}, y_{-1};
  std::atomic<bool> aktywne_{false}, fokus_{false};
  std::atomic<unsigned long> okno_{0};
  QTimer zegar_;
};

// The popups of the program open on the screen (mapped and exposed): its
// menus and the drop-down lists of its combo boxes, counted on the test's
// thread. The user's keys that walk a menu or a list wait for it (and for
// each submenu) to be there, as a key pressed before goes to the window
// below.
class MenuNaEkranie {
 public:
  MenuNaEkranie() {
    QObject::connect(&zegar_, &QTimer::timeout, [this] {
      int n = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Popup && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) ++n;
      otwarte_ = n;
      QWidget* aktywne = QApplication::activePopupWidget();
      if (aktywne != aktywne_) ++zmiany_;
      aktywne_ = aktywne;
    });
    zegar_.start(10);
  }
  // Waits until `ile` menus (the menu and its open submenus) are open.
  bool Czekaj(int ile, int limitMs = 10000) const {
    return CzekajNa([this, ile] { return otwarte_.load() == ile; }, limitMs);
  }
  // How many times the menu in front has changed (opened, closed, another
  // in its place): a choice has been taken when the count moves on.
  int Zmiany() const { return zmiany_; }
  bool CzekajNaZmiane(int zmiany, int limitMs = 10000) const {
    return CzekajNa([this, zmiany] { return zmiany_.load() != zmiany; }, limitMs);
  }

 private:
  std::atomic<int> otwarte_{0}, zmiany_{0};
  QWidget* aktywne_ = nullptr;  // the test's thread's alone
  QTimer zegar_;
};

// The program's message dialogs as the user sees them: every line shown
// (in order, each once while it stays), and the one on the screen now
// with the places of its buttons by caption.
class KomunikatyNaEkranie {
 public:
  KomunikatyNaEkranie() {
    QObject::connect(&zegar_, &QTimer::timeout, [this] {
      std::lock_guard<std::mutex> l(m_);
      okno_ = 0;
      przyciski_.clear();
      for (Form* f : App().ModalForms()) {
        MessageDescription d;
        if (!f->DescribeMessage(d) || !f->IsShown()) continue;
        QWidget* w = ui::qt::WidgetOf(*f);
        if (!w || !w->window()->windowHandle() || !w->window()->windowHandle()->isExposed()) continue;
        if (d.Lines != ostatni_) {
          ostatni_ = d.Lines;
          for (const std::string& t : d.Lines)
            if (!t.empty()) linie_.push_back(t);
        }
        okno_ = OknoX(*f);
        for (Control* b : d.Buttons) przyciski_[b->Caption()] = Srodek(*b);
      }
      if (okno_ == 0) ostatni_.clear();
    });
    zegar_.start(20);
  }
  // The user waits for a message dialog and clicks its button `przycisk`;
  // false when none came within the limit or it has no such button.
  bool Odpowiedz(Uzytkownik& u, const std::string& przycisk, int limitMs = 10000) {
    for (int t = 0; t < limitMs; t += 20) {
      unsigned long o = 0;
      TPoint p{-1, -1};
      {
        std::lock_guard<std::mutex> l(m_);
        o = okno_;
        auto i = przyciski_.find(przycisk);
        if (i != przyciski_.end()) p = i->second;
      }
      if (o != 0 && p.X >= 0) {
        u.Aktywuj(o);
        u.Kliknij(o, p.X, p.Y);
        // Answered when that dialog has gone from the screen.
        CzekajNa([&] {
          std::lock_guard<std::mutex> l(m_);
          return okno_ != o;
        }, limitMs);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Whether a message dialog is on the screen.
  bool Jest() {
    std::lock_guard<std::mutex> l(m_);
    return okno_ != 0;
  }
  // Every line shown so far.
  std::vector<std::string> Linie() {
    std::lock_guard<std::mutex> l(m_);
    return linie_;
  }

 private:
  std::mutex m_;
  unsigned long okno_ = 0;
  std::map<std::string, TPoint> przyciski_;
  std::vector<std::string> linie_, ostatni_;
  QTimer zegar_;
};

}  // namespace ui::testy
