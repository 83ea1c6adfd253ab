// An idle window leaves its program asleep: the widgets follow the models
// when something happened, never on a polling timer, and bringing them up
// to date changes nothing that is unchanged (a repaint or a focus change
// asked for at every bringing up to date wakes the program at once again,
// and it never sleeps). A timer wakes it only while it runs.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

using namespace ui;
using namespace ui::testy;

namespace {

// The controls whose widgets the backend brings up to date in ways that
// could ask for work: flat and grouped speed buttons, tool buttons, a
// radio group holding the focus (its own widget hands it on to a button of
// the group), labels, a panel, a gauge, an edit, an up-down.
class TFormBezczynny : public Form {
 public:
  SpeedButton SpeedButtonPlaski{this, "SpeedButtonPlaski"};
  SpeedButton SpeedButtonGrupa{this, "SpeedButtonGrupa"};
  ToolBar ToolBar1{this, "ToolBar1"};
  ToolButton ToolButton1{&ToolBar1, "ToolButton1"};
  RadioGroup RadioGroupRodzaj{this, "RadioGroupRodzaj"};
  Label LabelOpis{this, "LabelOpis"};
  Panel PanelStan{this, "PanelStan"};
  Gauge Gauge1{this, "Gauge1"};
  Edit EditWartosc{this, "EditWartosc"};
  UpDown UpDown1{this, "UpDown1"};
  Timer Timer1{this, "Timer1"};
  int tykniecia = 0;
  TFormBezczynny() : Form("TFormBezczynny") {
    SetCaption("Bezczynny");
    SetBounds(100, 100, 440, 300);
    SpeedButtonPlaski.SetBounds(10, 10, 80, 24);
    SpeedButtonPlaski.SetCaption("Koniec");
    SpeedButtonPlaski.SetFlat(true);
    SpeedButtonGrupa.SetBounds(100, 10, 80, 24);
    SpeedButtonGrupa.SetCaption("Widok");
    SpeedButtonGrupa.SetGroupIndex(1);
    SpeedButtonGrupa.SetDown(true);
    ToolBar1.SetBounds(190, 10, 120, 26);
    ToolButton1.SetBounds(2, 2, 23, 22);
    ToolButton1.Style = tbsCheck;
    RadioGroupRodzaj.SetBounds(10, 50, 160, 90);
    RadioGroupRodzaj.Items().Add("Statyka");
    RadioGroupRodzaj.Items().Add("Dynamika");
    RadioGroupRodzaj.SetItemIndex(0);
    LabelOpis.SetBounds(190, 50, 200, 20);
    LabelOpis.SetCaption("Opis");
    PanelStan.SetBounds(190, 80, 200, 30);
    PanelStan.SetCaption("Gotowy");
    Gauge1.SetBounds(190, 120, 200, 20);
    Gauge1.Progress = 40;
    EditWartosc.SetBounds(10, 160, 100, 24);
    EditWartosc.SetText("2,5");
    UpDown1.SetBounds(112, 160, 17, 24);
    // A timer that changes the label three times and stops itself.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(30);
    Timer1.OnTimer = [this](Component*) {
      LabelOpis.SetCaption("Tyk " + std::to_string(++tykniecia));
      if (tykniecia == 3) Timer1.SetEnabled(false);
    };
  }
};

// What the program does while its event loop runs on its own for a
// while: how often the loop woke, how many repaints and focus changes the
// widgets had.
struct Praca {
  int pobudki = 0;
  int malowania = 0;
  int fokusy = 0;
};

class Licznik : public QObject {
 public:
  Licznik() { qApp->installEventFilter(this); }
  ~Licznik() override { qApp->removeEventFilter(this); }
  Praca praca;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest) ++praca.malowania;
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) ++praca.fokusy;
    return false;
  }
};

// The program's own event loop for ms milliseconds, as the main loop runs.
Praca PetlaPrzez(int ms) {
  Licznik licznik;
  QEventLoop petla;
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  const auto polaczenie = QObject::connect(d, &QAbstractEventDispatcher::awake, [&] { ++licznik.praca.pobudki; });
  QTimer::singleShot(ms, &petla, &QEventLoop::quit);
  petla.exec();
  QObject::disconnect(polaczenie);
  return licznik.praca;
}

using BezczynnoscX11 = TestOkienX11;

// Shown and made the active window by the user, the form left alone for a
// second: nothing is painted, the focus stays put, and the loop wakes no
// more than for the timer that ends the second (a 40 ms poll would wake it
// 25 times).
TEST_F(BezczynnoscX11, BezczynneOknoNieBudziProgramu) {
  TFormBezczynny f;
  f.Show();
  f.RadioGroupRodzaj.SetFocus();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  Sesja s([&](Uzytkownik& u) { u.Aktywuj(u.Okno("Bezczynny")); });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(Czekaj([&] { return f.Active(); }));
  PetlaPrzez(500);  // the window manager's and the first paints settle
  const Praca p = PetlaPrzez(1000);
  EXPECT_EQ(p.malowania, 0);
  EXPECT_EQ(p.fokusy, 0);
  EXPECT_LE(p.pobudki, 3);
  f.Hide();
}

// A timer's ticks change the label with no user event: each change shows
// in the label's widget, and once the timer has stopped itself the program
// sleeps again.
TEST_F(BezczynnoscX11, ZmianaOdZegaraWidacIPotemCisza) {
  TFormBezczynny f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  PetlaPrzez(300);
  auto* etykieta = qobject_cast<QLabel*>(qt::WidgetOf(f.LabelOpis));
  ASSERT_NE(etykieta, nullptr);
  EXPECT_EQ(etykieta->text(), "Opis");
  f.Timer1.SetEnabled(true);
  const Praca zZegarem = PetlaPrzez(500);
  EXPECT_EQ(f.tykniecia, 3);
  EXPECT_EQ(etykieta->text(), "Tyk 3");
  EXPECT_GE(zZegarem.pobudki, 3);
  const Praca potem = PetlaPrzez(1000);
  EXPECT_EQ(potem.malowania, 0);
  EXPECT_LE(potem.pobudki, 3);
  f.Hide();
}

}  // namespace
