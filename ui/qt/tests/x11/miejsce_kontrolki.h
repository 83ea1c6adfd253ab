#pragma once
// What the user's thread of a real-window test needs to know of the forms
// the program shows, noted on the test's thread (where the forms live) by
// a timer: where a control of an open form lies now, and which message
// dialog is on the screen with its lines and buttons.
#include <QTimer>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/aplikacja.h"
#include "ui/formularz.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace ui::testy {

// Where a control of an open form lies now (in its form's client
// coordinates): for a dialog whose layout follows what the program put
// into it.
class MiejsceKontrolki {
 public:
  MiejsceKontrolki(const std::string& klasa, const std::string& nazwa) {
    QObject::connect(&zegar_, &QTimer::timeout, [this, klasa, nazwa] {
      Form* f = Form::FindForm(klasa);
      auto* c = f ? dynamic_cast<Control*>(f->FindNamed(nazwa)) : nullptr;
      if (!c || !f->IsShown() || !c->Showing() || !c->Enabled()) {
        x_ = y_ = -1;
        return;
      }
      const TPoint p = Srodek(*c);
      okno_ = OknoX(*f);
      x_ = p.X;
      y_ = p.Y;
    });
    zegar_.start(20);
  }
  // The place, waited for by the user's thread (-1, -1 when it never came).
  TPoint Czekaj(int limitMs = 10000) const {
    for (int t = 0; t < limitMs && x_ < 0; t += 20) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return {x_, y_};
  }
  // The X window of the form (0 before it was seen).
  unsigned long Okno() const { return okno_; }

 private:
  std::atomic<int> x_{-1}, y_{-1};
  std::atomic<unsigned long> okno_{0};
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
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
