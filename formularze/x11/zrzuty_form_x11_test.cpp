// The forms whose pictures once showed cut texts, hidden buttons and
// windows beyond the screen, shown again in real windows on an X server
// (1280 x 1024 pixels of the display scale) from their registered samples:
// the caption dialog "Podpis rysunku" (also after "Drukarka" is picked with
// the mouse, when it is shorter by the file group), the line-load dialog
// (with "Zakończ klawiszem Enter" shown by a key typed into a field), the
// message boxes with their check box, the steel design report, the results
// window at 1000 x 650 and on a screen scaled by 2, and the forms a user
// found clipped at scale 1 and 2. Each window must keep the rules of
// testy_wsparcie/reguly_formularzy.h, lie on the screen, and show its OK and
// "Anuluj" (or "Zamknij") with their captions drawn in the screen's
// picture.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testy_wsparcie/reguly_formularzy.h"
#include "ui/kontrolki.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"
#include "ui/rejestr_formularzy.h"

namespace {

using ui::testy::Czekaj;

// The registered sample of a form, or null.
std::unique_ptr<ui::FormSample> ProbkaFormy(const std::string& program, const std::string& klasa) {
  for (const ui::RegisteredForm& r : ui::RegisteredForms())
    if (r.Program == program && r.ClassName == klasa) return r.Make();
  return nullptr;
}

// Shows the form in its window and waits until the window is mapped (the
// checks wait for its picture).
bool PokazOkno(ui::Form& f) {
  f.SetVisible(true);
  return Czekaj([&] { return ui::testy::OknoX(f) != 0; });
}

// How many pixels of the control's rectangle in the window's picture stand
// out from its face (its commonest colour): the caption drawn on it. 0 when
// the rectangle does not lie whole in the picture.
int PikseleNapisu(const QImage& obraz, ui::Control& c) {
  QWidget* w = ui::qt::WidgetOf(c);
  if (!w || !w->isVisible()) return 0;
  const double dpr = w->devicePixelRatioF();
  const QPoint o = w->mapTo(w->window(), QPoint(0, 0));
  const QRect r(static_cast<int>(o.x() * dpr), static_cast<int>(o.y() * dpr), static_cast<int>(w->width() * dpr),
                static_cast<int>(w->height() * dpr));
  if (!obraz.rect().contains(r)) return 0;
  const QRect srodek = r.adjusted(3, 3, -3, -3);
  std::map<QRgb, int> ile;
  for (int y = srodek.top(); y <= srodek.bottom(); ++y)
    for (int x = srodek.left(); x <= srodek.right(); ++x) ++ile[obraz.pixel(x, y) & 0xFFFFFFu];
  QRgb tlo = 0;
  int najwiecej = 0;
  for (auto [k, n] : ile)
    if (n > najwiecej) tlo = k, najwiecej = n;
  int n = 0;
  for (int y = srodek.top(); y <= srodek.bottom(); ++y)
    for (int x = srodek.left(); x <= srodek.right(); ++x) {
      const QRgb p = obraz.pixel(x, y);
      n += std::abs(qRed(p) - qRed(tlo)) + std::abs(qGreen(p) - qGreen(tlo)) + std::abs(qBlue(p) - qBlue(tlo)) > 120;
    }
  return n;
}

// The checks of one shown form: the rules (on the real widgets, with the X
// server's fonts and the style's margins), the window with its frame on the
// screen, and each of the controls drawn with its caption. They wait for
// the window manager's frame and the paint, then tell what failed.
void SprawdzOkno(ui::Form& f, const std::vector<ui::Control*>& przyciski) {
  QWidget* okno = ui::qt::WidgetOf(f)->window();
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  auto narysowane = [&] {
    const QImage obraz = ui::testy::ZrzutOkna(f);
    if (obraz.isNull()) return false;
    for (ui::Control* p : przyciski)
      if (PikseleNapisu(obraz, *p) <= 10) return false;
    return true;
  };
  Czekaj([&] { return qd6::testy::BladFormy(f).empty() && ekran.contains(okno->frameGeometry()) && narysowane(); });
  EXPECT_EQ(qd6::testy::BladFormy(f), "") << f.ClassName();
  EXPECT_TRUE(ekran.contains(okno->frameGeometry()))
      << f.ClassName() << ": okno " << okno->frameGeometry().x() << "," << okno->frameGeometry().y() << " "
      << okno->frameGeometry().width() << "x" << okno->frameGeometry().height() << " poza ekranem " << ekran.width()
      << "x" << ekran.height();
  const QImage obraz = ui::testy::ZrzutOkna(f);
  ASSERT_FALSE(obraz.isNull());
  for (ui::Control* p : przyciski) EXPECT_GT(PikseleNapisu(obraz, *p), 10) << f.ClassName() << "." << p->Name() << " niewidoczny";
}

// A click into the control and a digit typed, as the user does them. The
// window is made the active one first and the digit waits until the click
// has given the control the keyboard: a key goes where the X server's focus
// is, and a window just shown gets it from the window manager only a moment
// later (on a loaded machine, after the key).
void KliknijIWpisz(ui::Form& f, ui::Control& c) {
  const unsigned long x = ui::testy::OknoX(f);
  const ui::TPoint p = ui::testy::Srodek(c);
  ui::testy::Sesja klik([&](ui::testy::Uzytkownik& u) {
    u.Aktywuj(x);
    u.Kliknij(x, p.X, p.Y);
  });
  ASSERT_TRUE(klik.Zakoncz());
  ASSERT_TRUE(klik.U().Ok()) << klik.U().Bledy();
  ASSERT_TRUE(Czekaj([&] { return ui::testy::FokusKontrolki(c); })) << c.Name() << " has no keyboard focus after the click";
  // What the key did is seen once the window has taken it.
  const ui::testy::Wejscie przed = ui::testy::WejscieDotad();
  ui::testy::Sesja klawisz([&](ui::testy::Uzytkownik& u) { u.Klawisz("5"); });
  ASSERT_TRUE(klawisz.Zakoncz());
  ASSERT_TRUE(klawisz.U().Ok()) << klawisz.U().Bledy();
  ui::testy::CzekajNaWejscie(przed, 0, 1);
}

template <class F>
F& Jako(ui::FormSample& s) {
  auto* f = dynamic_cast<F*>(&s.Get());
  EXPECT_NE(f, nullptr);
  return *f;
}

// "Zamknij" and the shown buttons with a caption of the results window's
// model group (the lowest of the column, which "Zamknij" once covered).
std::vector<ui::Control*> PrzyciskiKolumny(ui::Form& f) {
  std::vector<ui::Control*> p;
  if (auto* z = dynamic_cast<ui::Control*>(f.FindComponent("ButtonZamknij"))) p.push_back(z);
  if (auto* g = dynamic_cast<ui::WinControl*>(f.FindComponent("GroupBoxOFP")))
    for (ui::Control* c : g->Controls())
      if (dynamic_cast<ui::SpeedButton*>(c) && c->Visible() && c->Caption().size() > 1) p.push_back(c);
  EXPECT_GT(p.size(), 3u);
  return p;
}

class ZrzutyForm : public ui::testy::TestOkienX11 {};

TEST_F(ZrzutyForm, PodpisRysunkuZPrzyciskamiIPoWyborzeDrukarki) {
  auto s = ProbkaFormy("wspólne", "TFormPodpis/plik");
  ASSERT_NE(s, nullptr);
  ui::Form& f = s->Get();
  auto* druk = dynamic_cast<ui::RadioButton*>(f.FindComponent("RadioButtonDruk"));
  auto* ok = dynamic_cast<ui::Control*>(f.FindComponent("ButtonOk"));
  auto* anuluj = dynamic_cast<ui::Control*>(f.FindComponent("SpeedButtonAnuluj"));
  auto* plik = dynamic_cast<ui::Control*>(f.FindComponent("GroupBoxPlik"));
  ASSERT_TRUE(druk && ok && anuluj && plik);
  ASSERT_TRUE(PokazOkno(f));
  ASSERT_TRUE(plik->Visible());
  SprawdzOkno(f, {ok, anuluj});
  const int wysokosc = f.ClientHeight();

  // "Drukarka" picked with the mouse: the file group goes, the dialog is
  // shorter by it and still shows its buttons.
  const unsigned long x = ui::testy::OknoX(f);
  const ui::TPoint p = ui::testy::Srodek(*druk);
  ui::testy::Sesja sesja([&](ui::testy::Uzytkownik& u) { u.Kliknij(x, p.X, p.Y); });
  ASSERT_TRUE(sesja.Zakoncz());
  ASSERT_TRUE(sesja.U().Ok()) << sesja.U().Bledy();
  ASSERT_TRUE(Czekaj([&] { return druk->Checked() && f.ClientHeight() < wysokosc; }));
  EXPECT_FALSE(plik->Visible());
  SprawdzOkno(f, {ok, anuluj});
}

TEST_F(ZrzutyForm, ObciazenieLinioweCzytelneZNapisemEnter) {
  auto s = ProbkaFormy("Tobrin6", "TFormTypLin");
  ASSERT_NE(s, nullptr);
  ui::Form& f = s->Get();
  auto* pole = dynamic_cast<ui::Control*>(f.FindComponent("EditPX"));
  auto* enter = dynamic_cast<ui::Control*>(f.FindComponent("LabelEnter"));
  auto* ok = dynamic_cast<ui::Control*>(f.FindComponent("ButtonOK"));
  auto* anuluj = dynamic_cast<ui::Control*>(f.FindComponent("SpeedButtonAnuluj"));
  ASSERT_TRUE(pole && enter && ok && anuluj);
  ASSERT_TRUE(PokazOkno(f));
  // A digit typed into a field shows "Zakończ klawiszem Enter".
  ASSERT_NO_FATAL_FAILURE(KliknijIWpisz(f, *pole));
  ASSERT_TRUE(Czekaj([&] { return enter->Visible(); }));
  SprawdzOkno(f, {ok, anuluj, enter});
}

// "Zadaj" of a beam type pressed with the mouse: the way of picking takes
// its room over the buttons, the dialog grows by it, and OK and "Anuluj"
// stay drawn with their captions under it.
TEST_F(ZrzutyForm, BelkaWPlycieZadajPokazujeSposobWyboruNadPrzyciskami) {
  auto s = ProbkaFormy("Tobrin6", "TFormDaneBel/jedna");
  ASSERT_NE(s, nullptr);
  ui::Form& f = s->Get();
  auto* zadaj = dynamic_cast<ui::Control*>(f.FindComponent("SpeedButtonZadaj"));
  auto* sposob = dynamic_cast<ui::Control*>(f.FindComponent("GroupBoxSposob"));
  auto* ok = dynamic_cast<ui::Control*>(f.FindComponent("ButtonOK"));
  auto* anuluj = dynamic_cast<ui::Control*>(f.FindComponent("SpeedButtonAnuluj"));
  ASSERT_TRUE(zadaj && sposob && ok && anuluj);
  ASSERT_TRUE(PokazOkno(f));
  ASSERT_FALSE(sposob->Visible());
  SprawdzOkno(f, {ok, anuluj, zadaj});
  const int wysokosc = f.ClientHeight();
  const unsigned long x = ui::testy::OknoX(f);
  const ui::TPoint p = ui::testy::Srodek(*zadaj);
  ui::testy::Sesja sesja([&](ui::testy::Uzytkownik& u) { u.Kliknij(x, p.X, p.Y); });
  ASSERT_TRUE(sesja.Zakoncz());
  ASSERT_TRUE(sesja.U().Ok()) << sesja.U().Bledy();
  ASSERT_TRUE(Czekaj([&] { return sposob->Visible() && f.ClientHeight() > wysokosc; }));
  EXPECT_FALSE(zadaj->Visible());
  EXPECT_GE(ok->Top(), sposob->Top() + sposob->Height()) << "OK under the way of picking";
  SprawdzOkno(f, {ok, anuluj});
}

TEST_F(ZrzutyForm, KomunikatyZPolemNiePokazuj) {
  for (const char* program : {"Tobrin6", "Varnel6"}) {
    auto s = ProbkaFormy(program, "TFormMojBlad");
    ASSERT_NE(s, nullptr) << program;
    ui::Form& f = s->Get();
    auto* pytaj = dynamic_cast<ui::Control*>(f.FindComponent("CheckBoxPytaj"));
    auto* ok = dynamic_cast<ui::Control*>(f.FindComponent("SpeedButtonOK"));
    auto* nie = dynamic_cast<ui::Control*>(f.FindComponent("SpeedButtonNie"));
    ASSERT_TRUE(pytaj && ok && nie) << program;
    ASSERT_TRUE(PokazOkno(f));
    EXPECT_TRUE(pytaj->Visible()) << program;
    SprawdzOkno(f, {ok, nie, pytaj});
  }
}

TEST_F(ZrzutyForm, ZestawienieStaliNaEkranie) {
  auto s = ProbkaFormy("Varnel6", "TFormListaSt");
  ASSERT_NE(s, nullptr);
  ui::Form& f = s->Get();
  auto* zamknij = dynamic_cast<ui::Control*>(f.FindComponent("ButtonOK"));
  ASSERT_NE(zamknij, nullptr);
  ASSERT_TRUE(PokazOkno(f));
  SprawdzOkno(f, {zamknij});
}

TEST_F(ZrzutyForm, OknoWynikow1000x650) {
  auto s = ProbkaFormy("Varnel6", "TFormWyniki/1000x650");
  ASSERT_NE(s, nullptr);
  ui::Form& f = s->Get();
  ASSERT_TRUE(PokazOkno(f));
  SprawdzOkno(f, PrzyciskiKolumny(f));
}

// How many pixels of the control's rectangle in the window's picture are
// dark (a text drawn in black, not in the grey of a disabled control).
int CiemnePiksele(const QImage& obraz, ui::Control& c) {
  QWidget* w = ui::qt::WidgetOf(c);
  if (!w || !w->isVisible()) return 0;
  const double dpr = w->devicePixelRatioF();
  const QPoint o = w->mapTo(w->window(), QPoint(0, 0));
  const QRect r(static_cast<int>(o.x() * dpr) + 3, static_cast<int>(o.y() * dpr) + 3,
                static_cast<int>(w->width() * dpr) - 6, static_cast<int>(w->height() * dpr) - 6);
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (obraz.rect().contains(x, y)) {
        const QRgb p = obraz.pixel(x, y);
        n += qRed(p) + qGreen(p) + qBlue(p) < 200;
      }
  return n;
}

// The review of an orthotropic plate's group: a click into a thickness of
// a bending group and a digit typed change nothing (the group is disabled,
// so its field takes no focus and no hint shows), and the values stay drawn
// in black on their yellow.
TEST_F(ZrzutyForm, PrzegladPlytyOrtotropowejBezZmianZWartosciamiCzytelnymi) {
  auto s = ProbkaFormy("Tobrin6", "TFormGrZebro/przegląd");
  ASSERT_NE(s, nullptr);
  ui::Form& f = s->Get();
  auto* gx = dynamic_cast<ui::Edit*>(f.FindComponent("EditGx"));
  auto* py = dynamic_cast<ui::Edit*>(f.FindComponent("EditPy"));
  auto* enter = dynamic_cast<ui::Control*>(f.FindComponent("LabelEnter"));
  auto* ok = dynamic_cast<ui::Control*>(f.FindComponent("ButtonOK"));
  ASSERT_TRUE(gx && py && enter && ok);
  const std::string przed = gx->Text();
  ASSERT_TRUE(PokazOkno(f));
  ASSERT_NO_FATAL_FAILURE(KliknijIWpisz(f, *gx));
  EXPECT_EQ(gx->Text(), przed);
  EXPECT_FALSE(enter->Visible());
  EXPECT_NE(f.ActiveControl(), gx);
  SprawdzOkno(f, {ok});
  const QImage obraz = ui::testy::ZrzutOkna(f);
  for (ui::Control* c : {static_cast<ui::Control*>(gx), static_cast<ui::Control*>(py)})
    EXPECT_GT(CiemnePiksele(obraz, *c), 10) << c->Name() << " nieczytelne";
}

// The forms a user found clipped in real windows: "Ciężar własny" (it
// scrolled and cut its OK), the plate's RC design data (PN-B and EN, its
// bottom row of buttons), the steel assumptions ("Wariant" bold, the three
// partial factors with their names under EN), the prompter's hint window
// ("Nie pokazuj") and the results window in RC design of a plate (the
// design panel's buttons and the unit heading of the colour legend). Each
// is shown in turn as its program shows it, fits the screen, keeps every
// rule (no caption wider than its room) and draws the captions named.
struct FormaZUwag {
  const char* program;
  const char* klasa;
  std::vector<const char*> napisy;
};
const FormaZUwag kFormyZUwag[] = {
    {"Tobrin6", "TFormCW", {"ButtonOK", "SpeedButtonAnuluj", "CheckBoxDyn", "Label1"}},
    {"Varnel6", "TFormDaneZelb", {"ButtonOK", "SpeedButtonAnuluj", "RadioButtonObw"}},
    {"Varnel6", "TFormDaneZelbEN", {"ButtonOK", "SpeedButtonAnuluj"}},
    {"Varnel6", "TFormStaleSt", {"RadioButtonWar", "ButtonOK", "SpeedButtonAnuluj"}},
    {"Varnel6", "TFormStaleSt/EN", {"LabelM0", "LabelM1", "LabelM2", "ButtonOK"}},
    {"wspólne", "TFormHelp/sufler", {"CheckBoxNie", "Label1", "ButtonOk"}},
    {"Varnel6",
     "TFormWyniki/żelbet płyty",
     {"SpeedButtonZelbet", "SpeedButtonRysy", "SpeedButtonUg", "SpeedButtonSlup", "SpeedButtonWroc", "LabelJedn"}},
};

void PokazFormyZUwag() {
  // A message of a sample's activation (a file its empty task lacks) is
  // answered.
  ui::App().ModalHandler = [](ui::Form& m) { m.SetModalResult(ui::mrCancel); };
  for (const FormaZUwag& z : kFormyZUwag) {
    SCOPED_TRACE(z.klasa);
    auto s = ProbkaFormy(z.program, z.klasa);
    ASSERT_NE(s, nullptr);
    ui::Form& f = s->Get();
    ASSERT_TRUE(PokazOkno(f));
    std::vector<ui::Control*> napisy;
    for (const char* n : z.napisy) {
      auto* c = dynamic_cast<ui::Control*>(f.FindComponent(n));
      ASSERT_NE(c, nullptr) << n;
      ASSERT_TRUE(c->Visible()) << n;
      napisy.push_back(c);
    }
    SprawdzOkno(f, napisy);
    f.SetVisible(false);
  }
}

TEST_F(ZrzutyForm, FormyZUwagCaleNaEkranie) { PokazFormyZUwag(); }

// A screen scaled by 2 (set before the application is made: each test of
// this program runs in a process of its own), of 2560 x 2048 device pixels.
class ZrzutyFormSkalaDwa : public ui::testy::TestOkienX11 {
 protected:
  static void SetUpTestSuite() { ::setenv("QT_SCALE_FACTOR", "2", 1); }
};

TEST_F(ZrzutyFormSkalaDwa, FormyZUwagCaleNaEkranie) {
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "the application was made before the scale was set";
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 1280);
  PokazFormyZUwag();
}

TEST_F(ZrzutyFormSkalaDwa, OknoWynikowPrzyciskiNieZaZamknij) {
  auto s = ProbkaFormy("Varnel6", "TFormWyniki");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "the application was made before the scale was set";
  ui::Form& f = s->Get();
  ASSERT_TRUE(PokazOkno(f));
  SprawdzOkno(f, PrzyciskiKolumny(f));
}

}  // namespace
