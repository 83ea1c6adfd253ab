#include "ui/qt/tests/x11/serwer_x.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/skrypt.h"

namespace ui::testy {

namespace fs = std::filesystem;
using Zegar = std::chrono::steady_clock;

namespace {

// Starts a server process (Xvfb, the window manager) before Qt runs any
// thread of its own; the child ends with this process. Only `zachowaj`
// stays open besides the standard streams, which go to /dev/null.
pid_t StartSerwera(const std::vector<std::string>& argumenty, int zachowaj = -1) {
  std::vector<char*> argv;
  for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t rodzic = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != rodzic) ::_exit(127);
  const int nic = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd) ::dup2(nic, fd);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != zachowaj) ::close(fd);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// Starts a short-lived tool from any thread (Qt's threads run by then, so
// posix_spawn rather than fork); its stdout goes to wyjscie.
pid_t StartNarzedzia(const std::vector<std::string>& argumenty, int wyjscie) {
  std::vector<char*> argv;
  for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&akcje, wyjscie, 1);
  posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&akcje, 3);
  pid_t pid = -1;
  if (::posix_spawnp(&pid, argv[0], &akcje, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&akcje);
  return pid;
}

// The waiting for a child, at most limitMs; its exit code, -1 after the
// limit (the child is killed).
int Zaczekaj(pid_t pid, int limitMs) {
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    int stan = 0;
    const pid_t r = ::waitpid(pid, &stan, WNOHANG);
    if (r == pid) return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
    if (r < 0) return -1;
    if (Zegar::now() >= koniec) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &stan, 0);
      return -1;
    }
    ::usleep(5000);
  }
}

// The screen every form must fit, 1280 x 1024 pixels of the display scale
// in force (QT_SCALE_FACTOR set before the server starts): at a scale of 2
// a screen of 2560 x 2048 device pixels.
std::string RozmiarEkranu() {
  const char* s = std::getenv("QT_SCALE_FACTOR");
  const double skala = s && *s && std::atof(s) > 0 ? std::atof(s) : 1.0;
  return std::to_string(static_cast<int>(1280 * skala)) + "x" + std::to_string(static_cast<int>(1024 * skala)) + "x24";
}

struct Serwer {
  pid_t xvfb = 0, wm = 0;
  std::string blad;

  Serwer() {
    // Xvfb picks a free display and writes its number on the pipe once it
    // accepts clients.
    int rura[2];
    if (::pipe(rura) != 0) {
      blad = "pipe";
      return;
    }
    xvfb = StartSerwera({"Xvfb", "-displayfd", std::to_string(rura[1]), "-screen", "0", RozmiarEkranu(),
                         "-nolisten", "tcp", "-noreset"},
                        rura[1]);
    ::close(rura[1]);
    std::string numer;
    pollfd p{rura[0], POLLIN, 0};
    const auto koniec = Zegar::now() + std::chrono::seconds(20);
    while (Zegar::now() < koniec && numer.find('\n') == std::string::npos) {
      if (::poll(&p, 1, 100) > 0) {
        char b[32];
        const ssize_t n = ::read(rura[0], b, sizeof b);
        if (n <= 0) break;
        numer.append(b, static_cast<std::size_t>(n));
      }
    }
    ::close(rura[0]);
    if (numer.empty() || numer.find('\n') == std::string::npos) {
      blad = "Xvfb nie wystartował (pakiet xvfb; scripts/build.sh go instaluje)";
      return;
    }
    numer.erase(numer.find('\n'));
    ::setenv("DISPLAY", (":" + numer).c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");

    // The window manager tells that it is up by running its start command.
    const fs::path gotowy = fs::temp_directory_path() / ("qd6-wm-" + std::to_string(::getpid()));
    fs::remove(gotowy);
    wm = StartSerwera({"openbox", "--sm-disable", "--startup", "touch " + gotowy.string()});
    const auto koniecWm = Zegar::now() + std::chrono::seconds(20);
    while (Zegar::now() < koniecWm && !fs::exists(gotowy)) ::usleep(10000);
    if (!fs::exists(gotowy)) {
      blad = "openbox nie wystartował (pakiet openbox; scripts/build.sh go instaluje)";
      return;
    }
    fs::remove(gotowy);
    if (UruchomProgram({"xdotool", "version"}).kod != 0) {
      blad = "brak xdotool (pakiet xdotool; scripts/build.sh go instaluje)";
      return;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("QD6_UI", "qt", 1);
    if (!ui::qt::EnsureWidgetApplication() || QGuiApplication::platformName() != QLatin1String("xcb"))
      blad = "Qt nie działa na serwerze X (" + QGuiApplication::platformName().toStdString() + ")";
  }
  ~Serwer() {
    for (pid_t p : {wm, xvfb})
      if (p > 0) {
        ::kill(p, SIGTERM);
        Zaczekaj(p, 2000);
      }
  }
};

}  // namespace

const std::string& SerwerX() {
  static Serwer s;
  return s.blad;
}

WynikProgramu UruchomProgram(const std::vector<std::string>& argumenty, int limitMs) {
  WynikProgramu w;
  int rura[2];
  if (::pipe2(rura, O_CLOEXEC) != 0) return w;
  const pid_t pid = StartNarzedzia(argumenty, rura[1]);
  ::close(rura[1]);
  if (pid < 0) {
    ::close(rura[0]);
    return w;
  }
  // The output is read while the program runs, so a full pipe never stops it.
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  pollfd p{rura[0], POLLIN, 0};
  for (;;) {
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count());
    if (ms <= 0 || ::poll(&p, 1, ms) <= 0) break;
    char b[4096];
    const ssize_t n = ::read(rura[0], b, sizeof b);
    if (n <= 0) break;
    w.wyjscie.append(b, static_cast<std::size_t>(n));
  }
  ::close(rura[0]);
  const int reszta = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count());
  w.kod = Zaczekaj(pid, std::max(reszta, 100));
  return w;
}

namespace {
void NotujObsluzone();
}  // namespace

bool Czekaj(const std::function<bool()>& gotowe, int limitMs) {
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  while (!gotowe()) {
    if (Zegar::now() >= koniec) return false;
    App().ProcessMessages();
    NotujObsluzone();
    ::usleep(5000);
  }
  return true;
}

namespace {

// Counts the user's input as Qt delivers it from the window system: each
// event reaches the application's filters first with its window as the
// receiver (and again for every widget it is passed on to, which are not
// counted).
// The last press is noted with its place on the screen, for the
// double-click rule.
// The clicks and keys are counted as the X server hands them to the
// process, before Qt: a release that Qt drops (a modal dialog shown and
// closed by the press's handler, its own loop taking the release meanwhile)
// has still been taken. Qt delivers what it reads in the same turn of its
// loop, so once the count has come its handlers have run. The presses'
// places, for the double-click rule, and the paints are Qt's events.
// What the user's thread reads is copied whenever the test's event loop is
// free (Czekaj's turn has ended, or a loop of Qt's own, a modal dialog's,
// is about to sleep): the handlers of what it counts have ended then. No
// timer: an idle program must stay asleep.
class LicznikWejscia : public QObject, public QAbstractNativeEventFilter {
 public:
  Wejscie stan;
  std::atomic<int> obsluzoneZwolnienia{0}, obsluzoneKlawisze{0}, wzieteZwolnienia{0}, wzieteKlawisze{0};
  std::atomic<int> pokolenie{0};  // how many times the loop has been free
  Zegar::time_point nacisniety{};
  QPointF gdzie;
  std::map<const QObject*, int> malowania;
  bool nativeEventFilter(const QByteArray& rodzaj, void* zdarzenie, qintptr*) override {
    if (rodzaj != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(zdarzenie);
    const std::uint8_t typ = e->response_type & 0x7F;
    // The input extension's events come as generic ones: its ButtonRelease
    // is their type 5 (no other extension's generic event has that type).
    const bool zwolnienie = typ == XCB_BUTTON_RELEASE ||
                            (typ == XCB_GE_GENERIC && reinterpret_cast<const xcb_ge_generic_event_t*>(e)->event_type == 5);
    if (zwolnienie) wzieteZwolnienia = ++stan.zwolnienia;
    if (typ == XCB_KEY_PRESS) wzieteKlawisze = ++stan.klawisze;
    return false;
  }
  bool eventFilter(QObject* cel, QEvent* e) override {
    if (e->type() == QEvent::Paint && cel->isWidgetType()) ++malowania[cel];
    if (e->spontaneous() && cel->isWindowType() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
      nacisniety = Zegar::now();
      gdzie = static_cast<QMouseEvent*>(e)->globalPosition();
    }
    return false;
  }
};

LicznikWejscia& Licznik() {
  static LicznikWejscia* l = [] {
    auto* n = new LicznikWejscia;
    QCoreApplication::instance()->installEventFilter(n);
    QCoreApplication::instance()->installNativeEventFilter(n);
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
      QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, n, [] { NotujObsluzone(); });
    return n;
  }();
  return *l;
}

void NotujObsluzone() {
  if (!QCoreApplication::instance()) return;
  LicznikWejscia& l = Licznik();
  l.obsluzoneZwolnienia = l.stan.zwolnienia;
  l.obsluzoneKlawisze = l.stan.klawisze;
  ++l.pokolenie;
}

}  // namespace

Wejscie WejscieDotad() {
  // What was on its way from the X server is read first.
  for (int i = 0; i < 2; ++i) App().ProcessMessages();
  return Licznik().stan;
}

Wejscie Uzytkownik::Obsluzone() {
  const LicznikWejscia& l = Licznik();
  // What the user did before is waited for until it is taken and handled,
  // so that it is not counted for the next action: the loop has been free
  // twice since (what was on its way from the X server has been read
  // then) and has handled all it has taken.
  const int pokolenie = l.pokolenie;
  for (int t = 0; t < 2000; t += 5) {
    if (l.pokolenie >= pokolenie + 2 && l.obsluzoneZwolnienia == l.wzieteZwolnienia &&
        l.obsluzoneKlawisze == l.wzieteKlawisze)
      break;
    ::usleep(5000);
  }
  return {l.obsluzoneZwolnienia.load(), l.obsluzoneKlawisze.load()};
}

bool Uzytkownik::CzekajNaObsluzenie(const Wejscie& od, int zwolnien, int klawiszy, int limitMs) {
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  const LicznikWejscia& l = Licznik();
  for (;;) {
    if (l.obsluzoneZwolnienia >= od.zwolnienia + zwolnien && l.obsluzoneKlawisze >= od.klawisze + klawiszy) return true;
    if (Zegar::now() >= koniec) break;
    ::usleep(5000);
  }
  std::fprintf(stderr, "the user's input did not reach a window of the program\n");
  return false;
}

void Uzytkownik::IZaczekaj(int zwolnien, int klawiszy, const std::function<void()>& akcja) {
  const Wejscie przed = Obsluzone();
  akcja();
  if (Ok()) CzekajNaObsluzenie(przed, zwolnien, klawiszy);
}

bool CzekajNaWejscie(const Wejscie& od, int zwolnien, int klawiszy, int limitMs) {
  const Wejscie& teraz = Licznik().stan;
  const bool jest = Czekaj([&] {
    return teraz.zwolnienia >= od.zwolnienia + zwolnien && teraz.klawisze >= od.klawisze + klawiszy;
  }, limitMs);
  // What the handlers posted (a repaint, a deferred update).
  App().ProcessMessages();
  return jest;
}

void PoCzasieDwukliku(Control& c, TPoint p) {
  QWidget* w = ui::qt::WidgetOf(c);
  if (!w) return;
  const LicznikWejscia& l = Licznik();
  const QPointF d = QPointF(w->window()->mapToGlobal(QPoint(p.X, p.Y))) - l.gdzie;
  // The distance twice over: the press's place and the window's map may
  // differ by the rounding of a scaled screen.
  const int zasieg = 2 * std::max(QGuiApplication::styleHints()->mouseDoubleClickDistance(), 5) + 2;
  if (std::abs(d.x()) > zasieg || std::abs(d.y()) > zasieg) return;
  const auto koniec =
      l.nacisniety + std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  Czekaj([&] { return Zegar::now() >= koniec; }, 5000);
}

int Malowania(Control& c) {
  const auto& m = Licznik().malowania;
  const auto i = m.find(ui::qt::WidgetOf(c));
  return i == m.end() ? 0 : i->second;
}

bool CzekajNaMalowanie(Control& c, int od, int limitMs) {
  // The paint has gone to the screen with the backing store's flush right
  // after it, in the same turn of the loop.
  if (Czekaj([&] { return Malowania(c) > od; }, limitMs)) return true;
  std::fprintf(stderr, "%s: not painted\n", c.Name().c_str());
  return false;
}

int NacisnieciaKlawisza(const std::string& klawisz) {
  return 1 + static_cast<int>(std::count(klawisz.begin(), klawisz.end(), '+'));
}

unsigned long OknoX(Form& f) {
  QWidget* w = ui::qt::WidgetOf(f);
  return w && w->window()->isVisible() ? static_cast<unsigned long>(w->window()->winId()) : 0;
}

namespace {

bool AktywneOkno(QWidget* w) {
  if (!w || !w->window()->isVisible() || !w->isActiveWindow()) return false;
  const QWindow* okno = w->window()->windowHandle();
  return okno && okno->isExposed();
}

}  // namespace

bool OknoAktywne(Form& f) { return AktywneOkno(ui::qt::WidgetOf(f)); }

bool FokusKontrolki(Control& c) {
  QWidget* w = ui::qt::WidgetOf(c);
  return AktywneOkno(w) && (!w->isEnabled() || w->hasFocus());
}

QImage ZrzutOkna(Form& f) {
  QWidget* w = ui::qt::WidgetOf(f);
  if (!w || !QGuiApplication::primaryScreen()) return {};
  return QGuiApplication::primaryScreen()->grabWindow(w->window()->winId()).toImage();
}

bool Uzytkownik::Xdotool(std::vector<std::string> argumenty, std::string* wyjscie, int limitMs) {
  {
    std::lock_guard<std::mutex> l(m_);
    if (!bledy_.empty()) return false;
  }
  argumenty.insert(argumenty.begin(), "xdotool");
  const WynikProgramu w = UruchomProgram(argumenty, limitMs);
  if (wyjscie) *wyjscie = w.wyjscie;
  if (w.kod == 0) return true;
  std::ostringstream o;
  for (const auto& a : argumenty) o << a << ' ';
  o << "-> " << w.kod << "\n";
  std::lock_guard<std::mutex> l(m_);
  bledy_ += o.str();
  return false;
}

namespace {

// The named windows of the screen as "id 'title'" pairs (only the mapped
// ones when widoczne), for the messages of a failed search.
std::string OpisOkien(bool widoczne) {
  std::vector<std::string> a{"xdotool", "search"};
  if (widoczne) a.push_back("--onlyvisible");
  a.insert(a.end(), {"--name", "."});
  const WynikProgramu w = UruchomProgram(a);
  std::string opis = "(xdotool " + std::to_string(w.kod) + ")";
  std::istringstream linie(w.wyjscie);
  for (std::string id; std::getline(linie, id);) {
    if (id.empty()) continue;
    std::string nazwa = UruchomProgram({"xdotool", "getwindowname", id}).wyjscie;
    if (!nazwa.empty() && nazwa.back() == '\n') nazwa.pop_back();
    opis += " " + id + " '" + nazwa + "'";
  }
  return opis;
}

}  // namespace

unsigned long Uzytkownik::Okno(const std::string& tytul, int limitMs) {
  {
    std::lock_guard<std::mutex> l(m_);
    if (!bledy_.empty()) return 0;
  }
  // The search is repeated until the window is mapped: one search can end
  // with an error when another window (a tooltip, a closing dialog) goes
  // away while xdotool walks the window tree.
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  while (Zegar::now() < koniec) {
    const WynikProgramu w = UruchomProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + tytul + "$"}, limitMs);
    if (w.kod == 0) {
      const unsigned long okno = std::strtoul(w.wyjscie.c_str(), nullptr, 10);
      if (okno != 0) return okno;
    }
    ::usleep(20000);
  }
  // What the screen shows instead, so that a failure says whether the
  // window was there under another title, unmapped, or not at all.
  const std::string widoczne = OpisOkien(true), wszystkie = OpisOkien(false);
  std::lock_guard<std::mutex> l(m_);
  bledy_ += "okno " + tytul + " się nie pojawiło\n  widoczne: " + widoczne + "\n  wszystkie nazwane: " + wszystkie + "\n";
  return 0;
}

bool Uzytkownik::Zamkniete(const std::string& tytul, int limitMs) {
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  while (Zegar::now() < koniec) {
    // search ends with 1 when nothing matches.
    if (UruchomProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + tytul + "$"}).kod == 1) return true;
    ::usleep(20000);
  }
  std::lock_guard<std::mutex> l(m_);
  bledy_ += "okno " + tytul + " nie zniknęło\n";
  return false;
}

int Uzytkownik::OknaProgramu(unsigned long okno) {
  std::string pid = UruchomProgram({"xdotool", "getwindowpid", std::to_string(okno)}).wyjscie;
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  if (pid.empty()) return -1;
  const WynikProgramu w = UruchomProgram({"xdotool", "search", "--onlyvisible", "--pid", pid});
  if (w.kod != 0 && w.kod != 1) return -1;
  int n = 0;
  std::istringstream linie(w.wyjscie);
  for (std::string id; std::getline(linie, id);) n += !id.empty();
  return n;
}

bool Uzytkownik::CzekajNaOknaProgramu(unsigned long okno, int ile, int limitMs) {
  const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
  while (OknaProgramu(okno) != ile) {
    if (Zegar::now() >= koniec) {
      std::lock_guard<std::mutex> l(m_);
      bledy_ += "okna programu okna " + std::to_string(okno) + ": nie " + std::to_string(ile) + "\n";
      return false;
    }
    ::usleep(20000);
  }
  return true;
}

void Uzytkownik::Aktywuj(unsigned long okno) { Xdotool({"windowactivate", "--sync", std::to_string(okno)}); }

void Uzytkownik::Kliknij(unsigned long okno, int x, int y, int przycisk) {
  Xdotool({"mousemove", "--window", std::to_string(okno), "--sync", std::to_string(x), std::to_string(y), "click",
           std::to_string(przycisk)});
}

void Uzytkownik::KliknijDwaRazy(unsigned long okno, int x, int y) {
  Xdotool({"mousemove", "--window", std::to_string(okno), "--sync", std::to_string(x), std::to_string(y), "click",
           "--repeat", "2", "--delay", "80", "1"});
}

void Uzytkownik::Przesun(unsigned long okno, int x, int y) {
  Xdotool({"mousemove", "--window", std::to_string(okno), "--sync", std::to_string(x), std::to_string(y)});
}

void Uzytkownik::Kolko(unsigned long okno, int x, int y, int zabki) {
  Przesun(okno, x, y);
  for (int i = 0; i < std::abs(zabki); ++i) Xdotool({"click", zabki > 0 ? "4" : "5"});
}

void Uzytkownik::Przeciagnij(unsigned long okno, int x1, int y1, int x2, int y2) {
  Przesun(okno, x1, y1);
  Xdotool({"mousedown", "1"});
  // A few steps on the way, as a hand moves.
  for (int i = 1; i <= 4; ++i) Przesun(okno, x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4);
  Xdotool({"mouseup", "1"});
}

void Uzytkownik::Nacisnij(unsigned long okno, int x, int y) {
  Przesun(okno, x, y);
  Xdotool({"mousedown", "1"});
}

void Uzytkownik::Zwolnij(unsigned long okno, int x, int y) {
  Przesun(okno, x, y);
  Xdotool({"mouseup", "1"});
}

void Uzytkownik::Klawisz(const std::string& klawisz) { Xdotool({"key", "--clearmodifiers", klawisz}); }

void Uzytkownik::KlawiszPrzyPrzycisku(const std::string& klawisz) { Xdotool({"key", klawisz}); }

std::string Uzytkownik::Bledy() const {
  std::lock_guard<std::mutex> l(m_);
  return bledy_;
}

Sesja::Sesja(std::function<void(Uzytkownik&)> dzialania)
    : watek_([this, d = std::move(dzialania)] {
        d(u_);
        gotowa_ = true;
      }) {}

Sesja::~Sesja() {
  if (watek_.joinable()) watek_.join();
}

bool Sesja::Zakoncz(int limitMs) {
  const bool ok = Czekaj([this] { return gotowa_.load(); }, limitMs);
  if (ok && watek_.joinable()) watek_.join();
  return ok;
}

namespace {

// Waits for the input sent after `przed`; says so on stderr when it never
// reached a window of the process.
void CzekajNaDostarczenie(const Wejscie& przed, int zwolnien, int klawiszy, const std::string& co) {
  if (!CzekajNaWejscie(przed, zwolnien, klawiszy))
    std::fprintf(stderr, "%s: the input did not reach a window of the program\n", co.c_str());
}

}  // namespace

std::string KliknijIZaczekaj(Control& c, TPoint p, bool zDaleka) {
  QWidget* w = ui::qt::WidgetOf(c);
  if (!w || !w->window()->isVisible()) return c.Name() + ": its window is not shown";
  const unsigned long okno = static_cast<unsigned long>(w->window()->winId());
  PoCzasieDwukliku(c, p);
  const Wejscie przed = WejscieDotad();
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    if (zDaleka) u.Przesun(okno, p.X + 25, p.Y + 25);
    u.Kliknij(okno, p.X, p.Y);
  });
  if (!s.Zakoncz(30000)) return c.Name() + ": the click did not end";
  if (!s.U().Ok()) return s.U().Bledy();
  CzekajNaDostarczenie(przed, 1, 0, c.Name());
  return {};
}

std::string KlawiszIZaczekaj(unsigned long okno, const std::string& klawisz) {
  const Wejscie przed = WejscieDotad();
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Klawisz(klawisz);
  });
  if (!s.Zakoncz()) return klawisz + ": the key did not end";
  if (!s.U().Ok()) return s.U().Bledy();
  CzekajNaDostarczenie(przed, 0, NacisnieciaKlawisza(klawisz), klawisz);
  return {};
}

std::string OknaNaSerwerzeX() {
  const std::string& blad = SerwerX();
  if (!blad.empty()) return blad;
  Licznik();
  ::setenv("QD6_UI", "qt", 1);
  App().SetBackend(ui::qt::MakeQtBackend());
  return std::string(App().GetBackend().Name()) == "qt" ? std::string() : "no Qt backend";
}

void TestOkienX11::SetUp() {
  const std::string& blad = SerwerX();
  ASSERT_TRUE(blad.empty()) << blad;
  Licznik();
  ::unsetenv("QD6_SCRIPT");
  Script::Reset();
  App().SetBackend(ui::qt::MakeQtBackend());
  ASSERT_STREQ(App().GetBackend().Name(), "qt");
  straznik_ = std::make_unique<QTimer>();
  straznik_->setSingleShot(true);
  straznik_->setInterval(kLimitModalnegoMs);
  QObject::connect(straznik_.get(), &QTimer::timeout, [] {
    for (Form* f : App().ModalForms()) {
      ADD_FAILURE() << "the modal form " << f->ClassName() << " was still open";
      f->SetModalResult(mrCancel);
    }
  });
  straznik_->start();
}

void TestOkienX11::TearDown() {
  straznik_.reset();
  App().ModalHandler = nullptr;
  App().SetBackend(MakeHeadlessBackend());
}

int PoliczPiksele(const QImage& obraz, Control& c, const std::function<bool(const QColor&)>& pasuje) {
  const TPoint s = Srodek(c);
  int n = 0;
  for (int y = s.Y - c.Height() / 2 + 2; y < s.Y + c.Height() / 2 - 2; ++y)
    for (int x = s.X - c.Width() / 2 + 2; x < s.X + c.Width() / 2 - 2; ++x)
      if (pasuje(obraz.pixelColor(x, y))) ++n;
  return n;
}

TPoint Srodek(Control& c) {
  if (QWidget* w = ui::qt::WidgetOf(c)) {
    const QPoint p = w->mapTo(w->window(), w->rect().center());
    return {p.x(), p.y()};
  }
  int x = c.Left() + c.Width() / 2, y = c.Top() + c.Height() / 2;
  for (Control* p = c.Parent(); p && p != c.OwnerForm(); p = p->Parent()) x += p->Left(), y += p->Top();
  return {x, y};
}

TPoint WOknie(Control& c, TPoint p) {
  if (QWidget* w = ui::qt::WidgetOf(c)) {
    const QPoint q = w->mapTo(w->window(), QPoint(p.X, p.Y));
    return {q.x(), q.y()};
  }
  const TPoint s = Srodek(c);
  return {s.X - c.Width() / 2 + p.X, s.Y - c.Height() / 2 + p.Y};
}

OknoInnegoKlienta::OknoInnegoKlienta(const std::string& tytul, bool latin1) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  polaczenie_ = c;
  if (xcb_connection_has_error(c)) return;
  xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t okno = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, ekran->root, 10, 10, 300, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    ekran->root_visual, 0, nullptr);
  if (latin1) {
    // The UTF-8 title's two-byte characters as their Latin-1 bytes.
    std::string t;
    for (std::size_t i = 0; i < tytul.size(); ++i) {
      const unsigned char ch = static_cast<unsigned char>(tytul[i]);
      if ((ch & 0xE0) == 0xC0 && i + 1 < tytul.size())
        t += static_cast<char>(((ch & 0x1F) << 6) | (static_cast<unsigned char>(tytul[++i]) & 0x3F));
      else
        t += static_cast<char>(ch);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, okno, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(t.size()), t.data());
  } else {
    auto atom = [c](const char* n) {
      xcb_intern_atom_reply_t* r =
          xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(n)), n), nullptr);
      const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
      std::free(r);
      return a;
    };
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, okno, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(tytul.size()), tytul.data());
  }
  xcb_map_window(c, okno);
  xcb_flush(c);
  okno_ = okno;
}

void OknoInnegoKlienta::Zamknij() {
  auto* c = static_cast<xcb_connection_t*>(polaczenie_);
  if (c && okno_ != 0) {
    xcb_destroy_window(c, okno_);
    xcb_flush(c);
  }
  okno_ = 0;
}

OknoInnegoKlienta::~OknoInnegoKlienta() {
  Zamknij();
  if (polaczenie_) xcb_disconnect(static_cast<xcb_connection_t*>(polaczenie_));
}

}  // namespace ui::testy
