#pragma once
// Real windows for the tests of what only a real window shows (modal
// dialogs, key routing, the looks of disabled controls, text that must not
// be cut): a private X server (Xvfb) with a window manager (openbox), and a
// user who acts on it through xdotool. The user's clicks and keys are real
// input events made by the X server's test extension: they reach the
// program's windows exactly as a person's would, through Qt's event loop,
// never by a call of a handler.
//
// A test program links qd6_ui_x11_testy; its tests are registered with
// qd6_add_gtest(... REAL_WINDOWS), so each runs in its own process with
// QD6_UI=qt. The first test to start calls SerwerX() (through the fixture
// TestOkienX11), which starts the server and the window manager, points
// DISPLAY at them and makes the QApplication; both end with the process.
// The screen is the one every form must fit: 1280 x 1024 pixels of the
// display scale the process sets before (QT_SCALE_FACTOR; 2560 x 2048
// device pixels at a scale of 2).
//
// While a program waits in a modal dialog, the test's own thread is inside
// that dialog's event loop, so the user acts from a thread of its own
// (Uzytkownik) and the test keeps Qt's event loop turning (Czekaj).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QColor>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/aplikacja.h"

namespace ui::testy {

// The X server of the process; starts it on first use. Empty text when it
// runs, otherwise why not (a tool missing or not starting).
const std::string& SerwerX();

// The X server of the process (started on first use) with the Qt backend on
// it as the window layer's backend, and QD6_UI=qt for the programs a test
// starts. Empty text when they run, otherwise why not.
std::string OknaNaSerwerzeX();

// Runs a program with its arguments (no shell) and waits for it, at most
// limitMs; its exit code (-1 when it could not start or was killed at the
// limit) and what it wrote on stdout.
struct WynikProgramu {
  int kod = -1;
  std::string wyjscie;
};
WynikProgramu UruchomProgram(const std::vector<std::string>& argumenty, int limitMs = 10000);

// Turns Qt's event loop until gotowe() holds or limitMs pass; true when it
// held.
bool Czekaj(const std::function<bool()>& gotowe, int limitMs = 10000);

// The user's input as this process has taken it: how many releases of a
// mouse button and how many key presses the X server has handed to its
// windows and Qt has read (and so delivered, or dropped where a modal
// window blocked them), counted on the test's thread from the fixture's
// start. A click is handled once its release is taken (the press before it
// too), a key once its press is.
struct Wejscie {
  int zwolnienia = 0;
  int klawisze = 0;
};
Wejscie WejscieDotad();
// Turns Qt's event loop until `zwolnien` more mouse-button releases and
// `klawiszy` more key presses than `od` have been taken and what their
// handlers posted (a repaint, a deferred update) has run; false when they
// did not come within limitMs (they went to another program's window).
bool CzekajNaWejscie(const Wejscie& od, int zwolnien, int klawiszy, int limitMs = 5000);
// How many key presses xdotool's name of a key makes ("ctrl+x": two).
int NacisnieciaKlawisza(const std::string& klawisz);
// Before a click at the point p of the window of the control c (in that
// window's client coordinates, as Srodek and WOknie give them): turns the
// event loop until a click there can no longer make a double click with the
// user's last press, by the platform's rule (its double-click time has
// passed since that press, or p lies beyond its double-click distance).
void PoCzasieDwukliku(Control& c, TPoint p);

// A user's real left click at p of the window of the control c (in that
// window's client coordinates), the window made active first; `zDaleka`:
// the mouse comes from 25 pixels right of and below p, as a hand does. The
// event loop is turned until Qt has delivered the click and run what its
// handlers posted: what the click opened or changed has happened then
// (a modal dialog it opened has been shown and closed). Empty text when
// done, otherwise what went wrong. A click whose release the process never
// takes is waited for at most 5 s and said on stderr.
std::string KliknijIZaczekaj(Control& c, TPoint p, bool zDaleka = false);
// A key as xdotool names it typed on the window `okno` made active, and the
// event loop turned until Qt has delivered its presses, as above.
std::string KlawiszIZaczekaj(unsigned long okno, const std::string& klawisz);

// How many times the widget of the control (a form's: its window's frame)
// has been painted, counted on the test's thread from the fixture's start.
int Malowania(Control& c);
// Turns the event loop until the control has been painted more than `od`
// times; the paint is then on the screen. False (said on stderr) when it
// was not within the limit.
bool CzekajNaMalowanie(Control& c, int od, int limitMs = 5000);

// The X window of a shown form (its top-level window), 0 before it is shown.
unsigned long OknoX(Form& f);

// Whether the form's window is on the screen (mapped and exposed) and the
// active one, the window manager's focus having reached Qt: a click or a
// key sent now reaches it.
bool OknoAktywne(Form& f);
// Whether a key typed now reaches the control: its window is active (as
// OknoAktywne) and the control holds the keyboard focus. A disabled
// control takes no focus: then its window's being active is all there is.
bool FokusKontrolki(Control& c);

// What the screen shows of a form's window now (the X server's pixels of
// its client area, menu bar included).
QImage ZrzutOkna(Form& f);

// The user at the keyboard and the mouse. Each action runs xdotool; a failed
// action is noted in Bledy() and the ones after it are skipped.
class Uzytkownik {
 public:
  // The visible window whose title is exactly tytul (ASCII), waiting for it
  // to appear; 0 when it does not within the limit.
  unsigned long Okno(const std::string& tytul, int limitMs = 10000);
  // Waits until no visible window has that title.
  bool Zamkniete(const std::string& tytul, int limitMs = 10000);
  // How many windows of the program that owns `okno` (another process's
  // too) are on the screen: its popups (a drop-down list) are counted
  // beside its windows. -1 when the X server does not tell.
  int OknaProgramu(unsigned long okno);
  // Waits until OknaProgramu(okno) is `ile`.
  bool CzekajNaOknaProgramu(unsigned long okno, int ile, int limitMs = 10000);
  // Makes the window the active one (the window manager's focus).
  void Aktywuj(unsigned long okno);
  // A left click at x, y of the window's client area (a control's
  // coordinates on its form, as ui::Control::ClientToScreen gives them
  // relative to the form).
  void Kliknij(unsigned long okno, int x, int y, int przycisk = 1);
  // A double click of the left button at x, y of the window's client area.
  void KliknijDwaRazy(unsigned long okno, int x, int y);
  // The mouse moved to x, y of the window's client area.
  void Przesun(unsigned long okno, int x, int y);
  // The wheel turned at x, y: zabki notches, away from the user (up) when
  // positive.
  void Kolko(unsigned long okno, int x, int y, int zabki);
  // The left button pressed at x1, y1, the mouse dragged to x2, y2 and the
  // button released there.
  void Przeciagnij(unsigned long okno, int x1, int y1, int x2, int y2);
  // The left button pressed at x, y and held; released (where the mouse
  // then is moved) by Zwolnij.
  void Nacisnij(unsigned long okno, int x, int y);
  void Zwolnij(unsigned long okno, int x, int y);
  // A key as xdotool names it ("Return", "Escape", "ctrl+x").
  void Klawisz(const std::string& klawisz);
  // A key pressed while a mouse button is held: the held button stays down
  // (Klawisz clears the modifiers, the buttons among them).
  void KlawiszPrzyPrzycisku(const std::string& klawisz);

  // The user's input the windows of this process have taken and handled
  // so far (as WejscieDotad, noted on the test's thread whenever its event
  // loop is free; what has been taken is waited for, at most 2 s, until it
  // is handled); the counter starts with the fixture.
  static Wejscie Obsluzone();
  // Waits until `zwolnien` mouse-button releases and `klawiszy` key presses
  // more than `od` have been taken and handled: the next action then meets
  // what they did. False (said on stderr) when they did not come within
  // the limit.
  bool CzekajNaObsluzenie(const Wejscie& od, int zwolnien, int klawiszy, int limitMs = 5000);
  // The action (clicks, drags and keys on this process's windows that make
  // `zwolnien` releases and `klawiszy` key presses) done, and waited for
  // until they are handled.
  void IZaczekaj(int zwolnien, int klawiszy, const std::function<void()>& akcja);

  bool Ok() const { return bledy_.empty(); }
  std::string Bledy() const;

 private:
  bool Xdotool(std::vector<std::string> argumenty, std::string* wyjscie = nullptr, int limitMs = 10000);
  mutable std::mutex m_;
  std::string bledy_;
};

// Runs the user's actions on a thread of their own, so the test's thread
// keeps Qt's event loop turning (also inside modal dialogs). Join() waits,
// turning the event loop meanwhile.
class Sesja {
 public:
  explicit Sesja(std::function<void(Uzytkownik&)> dzialania);
  ~Sesja();
  // True when the actions ended within the limit.
  bool Zakoncz(int limitMs = 20000);
  bool Gotowa() const { return gotowa_; }
  Uzytkownik& U() { return u_; }

 private:
  Uzytkownik u_;
  std::atomic<bool> gotowa_{false};
  std::thread watek_;
};

// Fixture of the real-window tests: the X server and the Qt backend on it;
// afterwards the headless backend again. A modal form still open after
// kLimitModalnegoMs (the user's actions went wrong) fails the test and is
// closed, so that a broken test ends instead of waiting forever.
class TestOkienX11 : public ::testing::Test {
 protected:
  static constexpr int kLimitModalnegoMs = 45000;
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<QTimer> straznik_;
};

// A top-level window of another client of the X server (not of the Qt
// backend), titled by `tytul`: as UTF-8 in _NET_WM_NAME, or with `latin1`
// only in the old WM_NAME as Latin-1 bytes; mapped when made, destroyed
// with the object.
class OknoInnegoKlienta {
 public:
  explicit OknoInnegoKlienta(const std::string& tytul, bool latin1 = false);
  ~OknoInnegoKlienta();
  OknoInnegoKlienta(const OknoInnegoKlienta&) = delete;
  OknoInnegoKlienta& operator=(const OknoInnegoKlienta&) = delete;
  bool Jest() const { return okno_ != 0; }
  // Destroyed before the object goes.
  void Zamknij();

 private:
  void* polaczenie_ = nullptr;
  std::uint32_t okno_ = 0;
};

// The middle of a control in the client coordinates of its form.
TPoint Srodek(Control& c);
// A point of a control's client area in the client coordinates of its form.
TPoint WOknie(Control& c, TPoint p);
// How many pixels of a control's rectangle, 2 pixels in from its edges, in
// a picture of its window have a colour for which pasuje holds.
int PoliczPiksele(const QImage& obraz, Control& c, const std::function<bool(const QColor&)>& pasuje);

}  // namespace ui::testy
