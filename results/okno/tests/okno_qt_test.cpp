// The results window with real widgets on Qt's offscreen platform: real
// wheel, key and mouse events on the widgets of the solved portal frame,
// read back from screenshots of the window.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "komunikaty/okno_formatu.h"
#include "komunikaty/okno_klawiszy.h"
#include "common/rejestr.h"
#include "komunikaty/okno_obrotow.h"
#include "common/rodzaj_obliczen.h"
#include "komunikaty/okno_opisu_rysunku.h"
#include "komunikaty/okno_podpisu.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/rekordy_kombinacji.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace qd6::wyniki::test {
namespace {

class OknoWynikowQt : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // A run on a display (QT_QPA_PLATFORM=xcb under xvfb-run) makes the
    // application on it; otherwise it is offscreen.
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (platforma && std::string(platforma) != "offscreen") ::setenv("QD6_UI", "qt", 1);
    ui::qt::EnsureWidgetApplication();
    ui::Script::Reset();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    RecordProperty("platforma", QGuiApplication::platformName().toStdString());
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
  static QWidget* Widget(ui::Control& c) {
    QWidget* w = ui::qt::WidgetOf(c);
    EXPECT_NE(w, nullptr) << c.Name();
    return w;
  }
  static void Klawisz(QWidget* w, int klawisz, const QString& tekst) {
    QKeyEvent dol(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QKeyEvent gora(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  static void Kolko(QWidget* w, QPoint p, int delta) {
    QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
  }
  // A click of `przycisk` at p, by default the left one in the middle.
  static void Klik(QWidget* w, Qt::MouseButton przycisk = Qt::LeftButton, QPointF p = {-1, -1}) {
    if (p.x() < 0) p = QPointF(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent dol(QEvent::MouseButtonPress, p, w->mapToGlobal(p), przycisk, przycisk, Qt::NoModifier);
    QMouseEvent gora(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), przycisk, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
  // The results window of the solved portal frame, shown.
  std::unique_ptr<TFormWyniki> OtworzRame() {
    auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    f->SetVisible(true);
    ui::App().ProcessMessages();
    return f;
  }
  // A click on the arrow of an up-down: the right or upper arrow steps up.
  static void KlikStrzalki(ui::UpDown& u, bool wGore) {
    QWidget* w = Widget(u);
    ASSERT_NE(w, nullptr);
    const bool pionowa = u.Orientation == ui::udVertical;
    const int x = pionowa ? w->width() / 2 : wGore ? w->width() * 3 / 4 : w->width() / 4;
    const int y = !pionowa ? w->height() / 2 : wGore ? w->height() / 4 : w->height() * 3 / 4;
    QWidget* s = w->childAt(x, y);
    ASSERT_NE(s, nullptr);
    Klik(s);
  }
  // The task header as the task's file holds it.
  TNaglowekZadania NaglowekZPliku() const {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h;
  }
  // The window as it looks now, and whether the picture's pixel p is drawn.
  static bool Narysowany(TFormWyniki& f, ui::TPoint p) {
    ui::App().ProcessMessages();
    const QImage obraz = ui::qt::RenderForm(f);
    const int x = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left() + p.X;
    const int y = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top() + p.Y;
    if (x < 0 || y < 0 || x >= obraz.width() || y >= obraz.height()) return false;
    return (obraz.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
  }
};

TEST_F(OknoWynikowQt, WheelKeyAndEscapeOnTheRealWidgets) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  const TStanRysunku& r = Stan().Rysunek;
  // The left foot is fixed: it is where the fit put it whatever the load.
  const ui::TPoint stopa = r.PunktyEkranu.at(0);
  EXPECT_TRUE(Narysowany(f, stopa));
  // One notch of the wheel over the foot: the zoom grows by the default
  // step 1.1. (Where the foot goes depends on how the window layer maps
  // Qt's screen point into the form; on the offscreen platform the two
  // disagree by the form's caption, so it is not checked here.)
  QWidget* rysunek = Widget(f.PaintBoxSzkic);
  ASSERT_NE(rysunek, nullptr);
  Kolko(rysunek, QPoint(stopa.X, stopa.Y), 120);
  EXPECT_DOUBLE_EQ(r.Powiekszenie, 1.1);
  EXPECT_EQ(f.StatusBar1.Panels[5].Text, "1,1 x");
  EXPECT_TRUE(Narysowany(f, r.PunktyEkranu.at(0)));
  // Another notch, then X on the "Zamknij" button: back to 1 : 1.
  Kolko(rysunek, QPoint(stopa.X, stopa.Y), 120);
  EXPECT_NEAR(r.Powiekszenie, 1.21, 1e-12);
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_X, "x");
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(f.StatusBar1.Panels[5].Text, "1 : 1");
  EXPECT_EQ(r.PunktyEkranu.at(0), stopa);
  // The 1:1 button after a wheel zoom does the same.
  Kolko(rysunek, QPoint(stopa.X, stopa.Y), -120);
  EXPECT_NE(r.Powiekszenie, 1);
  Klik(Widget(f.SpeedButton1do1));
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(r.PunktyEkranu.at(0), stopa);
  // Esc closes the window.
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_Escape, QString(QChar(27)));
  ui::App().ProcessMessages();
  EXPECT_FALSE(f.Visible());
}

// Before the solver's results are there the window draws the model alone,
// fitted to its own extent: the portal frame 6 m by 3 m in the XZ view of
// a picture W × H with f = 0.85: S = min(W·f/6, H·f/3) pixels per metre, the
// middle of the extent (3, 1.5) at (W div 2, H div 2): x = [S·u] − [3S] +
// W div 2 and y = H div 2 + [1.5S] − [S·v]. The beam's midpoint (3, 3) lies
// at (W div 2, H div 2 + [1.5S] − [3S]), the columns at x = W div 2 − [3S]
// and [6S] − [3S] + W div 2.
TEST_F(OknoWynikowQt, ScreenshotShowsTheModelWhereTheHandWorkedProjectionPutsIt) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  fs::remove(Sciezka("Rama", "PRS"));
  TFormWyniki f(wyniki::Stan(), {(folder_ / "Rama").string()});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  ASSERT_FALSE(f.KoniecProgramu);
  f.PaintBoxSzkic.Invalidate();
  ui::App().ProcessMessages();
  const QImage obraz = ui::qt::RenderForm(f);
  obraz.save(QString::fromStdString((folder_ / "okno.png").string()));
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  ASSERT_EQ(W, Stan().Rysunek.SzerokoscRysunku);
  ASSERT_EQ(H, Stan().Rysunek.WysokoscRysunku);
  const double S = std::min(W * double(0.85f) / 6, H * double(0.85f) / 3);
  auto z = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int ox = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left(), oy = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top();
  auto bialy = [&](int x, int y) { return (obraz.pixel(ox + x, oy + y) & 0xFFFFFF) == 0xFFFFFFu; };
  const int belkaY = H / 2 + z(1.5 * S) - z(3 * S);
  EXPECT_FALSE(bialy(W / 2, belkaY)) << "beam at " << W / 2 << "," << belkaY;
  EXPECT_TRUE(bialy(W / 2, belkaY + 20));  // inside the portal
  EXPECT_TRUE(bialy(W / 2, belkaY - 20));  // above it
  EXPECT_FALSE(bialy(W / 2 - z(3 * S), H / 2));  // the left column
  EXPECT_FALSE(bialy(z(6 * S) - z(3 * S) + W / 2, H / 2));  // the right column
  EXPECT_TRUE(bialy(W / 2 - z(3 * S) - 20, H / 2));
}

// A turn of the view about model axis Z by a turns each screen axis (a
// row of the view matrix, in model axes) about Z: its Z part stays and its
// XY part turns by a, so the two XY parts make the angle a.
double KatWokolZ(const TNaglowekZadania& a, const TNaglowekZadania& b, int wiersz) {
  const double* m = a.MacierzWidoku;
  const double* n = b.MacierzWidoku;
  const int i = 3 * wiersz;
  EXPECT_NEAR(m[i + 2], n[i + 2], 1e-9);
  const double iloczyn = m[i] * n[i] + m[i + 1] * n[i + 1];
  const double dl = std::hypot(m[i], m[i + 1]) * std::hypot(n[i], n[i + 1]);
  return std::acos(std::clamp(iloczyn / dl, -1.0, 1.0)) * 180 / M_PI;
}

// "Osie", "Obrót..": the rotation dialog turns the view step by step while
// the picture shows the model alone; OK keeps the step and the view with
// the task; a dialog closed without OK leaves the task's file alone.
TEST_F(OknoWynikowQt, TheAxesMenuOpensTheRotationDialog) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  const TNaglowekZadania h0 = NaglowekZPliku();
  ASSERT_TRUE(h0.KrokObrotu == 0 || h0.KrokObrotu == 10) << h0.KrokObrotu;
  // Support icons on ("P" on "Zamknij"): the dialog takes them off.
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_P, "p");
  ASSERT_TRUE(f.PokazIkonyPodpor.Checked());
  const TStanRysunku& r = Stan().Rysunek;
  int otwarcia = 0;
  bool tylkoModel = false, ikony = true;
  std::string krok;
  obslugaOkna = [&](ui::Form& d) {
    auto* o = dynamic_cast<TFormWokol*>(&d);
    ASSERT_NE(o, nullptr) << d.ClassName();
    ++otwarcia;
    tylkoModel = r.TylkoModel;
    ikony = f.PokazIkonyPodpor.Checked() || r.Pokaz.PokazIkonyPodpor;
    if (otwarcia == 1) {
      krok = o->EditKat.Text();
      KlikStrzalki(o->UpDownKat, true);  // 10 -> 20
      KlikStrzalki(o->UpDownZ, true);
      Klik(Widget(o->ButtonOK));
    } else {
      KlikStrzalki(o->UpDownZ, false);  // closed without OK
    }
  };
  testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Obrót.."});
  Klik(Widget(f.SpeedButtonOsie));
  ASSERT_EQ(otwarcia, 1);
  EXPECT_EQ(krok, "10°");
  EXPECT_TRUE(tylkoModel);
  EXPECT_FALSE(ikony);
  EXPECT_FALSE(r.TylkoModel);
  EXPECT_TRUE(f.PokazIkonyPodpor.Checked());
  EXPECT_TRUE(r.Pokaz.PokazIkonyPodpor);
  // One decimal, its trailing zero dropped as the number settings have it
  // by default.
  EXPECT_EQ(f.StatusBar1.Panels[7].Text, "dKąt: 20°");
  const TNaglowekZadania h1 = NaglowekZPliku();
  EXPECT_EQ(h1.KrokObrotu, 20);
  EXPECT_EQ(h1.RzutPlaski, 0);
  EXPECT_EQ(h1.RzutAksonometryczny, 0);
  // Every screen axis with an XY part turned by the step about Z.
  int wiersze = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::hypot(h0.MacierzWidoku[3 * i], h0.MacierzWidoku[3 * i + 1]) < 0.1) continue;
    ++wiersze;
    EXPECT_NEAR(KatWokolZ(h0, h1, i), 20, 1e-6) << i;
  }
  EXPECT_GE(wiersze, 2);

  // Once more: the left arrow turns back at once, and closing without OK
  // writes nothing.
  const auto pliki = Pliki("Rama");
  menu.Odpowiedz({"Obrót.."});
  Klik(Widget(f.SpeedButtonOsie));
  ASSERT_EQ(otwarcia, 2);
  EXPECT_TRUE(Zmienione(pliki, Pliki("Rama")).empty());
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(Stan().NaglowekZadania.MacierzWidoku[i], h0.MacierzWidoku[i], 1e-9) << i;
  EXPECT_FALSE(r.TylkoModel);
}

// "R" on "Zamknij" opens the picture's caption dialog; its "Ustawienia"
// opens the drawing description. "Bez daty" is saved in the task header;
// "Inna" holds the date for this run and leaves the saved switch alone.
TEST_F(OknoWynikowQt, TheCaptionDialogOpensTheDrawingDescription) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  ASSERT_EQ(NaglowekZPliku().BezDatyNaRysunku, 0);
  ui::RadioButton TFormUstaw::*wybor = &TFormUstaw::RadioButtonBez;
  std::vector<std::string> okna;
  obslugaOkna = [&](ui::Form& d) {
    okna.push_back(d.ClassName());
    if (auto* p = dynamic_cast<TFormPodpis*>(&d)) {
      ASSERT_TRUE(p->SpeedButtonUstaw.Enabled());
      Klik(Widget(p->SpeedButtonUstaw));
      Klik(Widget(p->SpeedButtonAnuluj));
    } else if (auto* u = dynamic_cast<TFormUstaw*>(&d)) {
      Klik(Widget(u->*wybor));
      Klik(Widget(u->ButtonOK));
    } else {
      ADD_FAILURE() << "unexpected dialog " << d.ClassName();
    }
  };
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_R, "r");
  EXPECT_EQ(okna, (std::vector<std::string>{"TFormPodpis", "TFormUstaw"}));
  EXPECT_EQ(NaglowekZPliku().BezDatyNaRysunku, 1);
  EXPECT_TRUE(Stan().Rysunek.DataWydruku.empty());

  // "Inna": today's date in the short format, for this run only.
  wybor = &TFormUstaw::RadioButtonInna;
  Klawisz(Widget(f.ButtonZamknij), Qt::Key_R, "r");
  EXPECT_EQ(okna.size(), 4u);
  const std::string& data = Stan().Rysunek.DataWydruku;
  ASSERT_EQ(data.size(), 10u) << data;
  std::string iso;
  EXPECT_TRUE(DataKrotka(data, iso));
  EXPECT_EQ(NaglowekZPliku().BezDatyNaRysunku, 1);
}

// A right press on the picture while a pick runs opens the pick menu; its
// tool items change the tool of the pick. The presses and the menu clicks
// are real events on the widgets.
TEST_F(OknoWynikowQt, ToolItemsOfThePickMenuChangeTheTool) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  f.Odleglosci.Click();  // the distance pick: segment tool
  ASSERT_TRUE(Stan().Rysunek.WyborWToku);
  ASSERT_TRUE(f.OdcinekWybor.Checked());
  QWidget* rysunek = Widget(f.PaintBoxSzkic);
  ASSERT_NE(rysunek, nullptr);
  auto prawy = [&] {
    Klik(rysunek, Qt::RightButton, QPointF(rysunek->width() / 3.0, rysunek->height() / 3.0));
    ui::App().ProcessMessages();
  };
  testy::OdpowiedziMenuQt menu;
  const std::pair<QString, ui::MenuItem*> narzedzia[] = {
      {"Wybór oknem", &f.OknoWybor}, {"Łukiem", &f.LukWybor}, {"Odcinkiem", &f.OdcinekWybor}};
  for (const auto& [podpis, pozycja] : narzedzia) {
    SCOPED_TRACE(podpis.toStdString());
    menu.Odpowiedz({podpis});
    prawy();
    EXPECT_TRUE(pozycja->Checked());
    for (ui::MenuItem* m : {&f.OknoWybor, &f.OdcinekWybor, &f.LamanaWybor, &f.LukWybor, &f.WielokatWybor, &f.PlaszczWybor})
      if (m != pozycja) { EXPECT_FALSE(m->Checked()) << m->Name(); }
  }
  EXPECT_EQ(Stan().Rysunek.Metoda, MetodaWyboru::Odcinek);
  EXPECT_EQ(menu.otwarte.size(), 3u);
}

// "Różne" by a real click: "Uplastycznienia" is offered for a plastic run
// only. The frame's header says plastic without the run's .PES beside it:
// ticking the item reports the missing file and marks nothing.
TEST_F(OknoWynikowQt, TheMiscMenuOffersPlasticMarksForAPlasticRunOnly) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  testy::OdpowiedziMenuQt menu;
  {
    auto okno = OtworzRame();
    TFormWyniki& f = *okno;
    ASSERT_FALSE(f.KoniecProgramu);
    menu.Odpowiedz({""});
    Klik(Widget(f.SpeedButtonRozne));
    ui::App().ProcessMessages();
    EXPECT_EQ(menu.otwarte.size(), 1u);
    EXPECT_FALSE(f.PrzegubyPlast.Visible()) << "a linear run";
  }
  ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [](std::vector<TNaglowekZadania>& h) {
    ASSERT_EQ(h.size(), 1u);
    UstawRodzajObliczen(h[0], RodzajObliczenZadania::OdksztalceniaPlastyczne);
  });
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  const auto pliki = Pliki("Rama");
  menu.Odpowiedz({"Uplastycznienia"});
  Klik(Widget(f.SpeedButtonRozne));
  ui::App().ProcessMessages();
  EXPECT_EQ(menu.otwarte.size(), 2u);
  EXPECT_TRUE(f.PrzegubyPlast.Checked());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst.rfind("Brak pliku: ", 0), 0u) << wiadomosci[0].Tekst;
  EXPECT_NE(wiadomosci[0].Tekst.find("Rama.PES"), std::string::npos) << wiadomosci[0].Tekst;
  EXPECT_TRUE(Stan().Rysunek.ElementyUplastycznione.empty());
  EXPECT_TRUE(Zmienione(pliki, Pliki("Rama")).empty());
}

// The "Format" panel of the status bar, pressed with the pointer where it
// lies, opens the number format; real clicks on "Stały", then "Kropka" and
// "OK" store two decimals (the list's offer for a variable format) in the
// drawing decimals of the task's header, and the list decimals stay.
TEST_F(OknoWynikowQt, TheFormatPanelOfTheStatusBarStoresTheDrawingDecimals) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [](std::vector<TNaglowekZadania>& h) {
    ASSERT_EQ(h.size(), 1u);
    h[0].MiejscaDziesietne = -1;
  });
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  const TNaglowekZadania przed = NaglowekZPliku();
  std::vector<std::string> okna;
  obslugaOkna = [&](ui::Form& d) {
    okna.push_back(d.ClassName());
    auto* o = dynamic_cast<TFormFormatLiczb*>(&d);
    if (!o) {
      ADD_FAILURE() << "unexpected dialog " << d.ClassName();
      return;
    }
    EXPECT_TRUE(o->RadioButtonZm.Checked());
    Klik(Widget(o->RadioButtonSt));
    EXPECT_TRUE(o->ComboBoxMiejsc.Visible());
    EXPECT_EQ(o->ComboBoxMiejsc.Text(), "2");
    Klik(Widget(o->RadioButtonKr));
    Klik(Widget(o->ButtonOK));
  };
  QWidget* pasek = Widget(f.StatusBar1);
  ASSERT_NE(pasek, nullptr);
  int lewa = 0;
  for (std::size_t i = 0; i < 9; ++i) lewa += f.StatusBar1.Panels[i].Width;
  const QPoint p(lewa + 5, pasek->height() / 2);
  QCursor::setPos(pasek->mapToGlobal(p));
  // The panel is found by the pointer's place, which only a display
  // (not the offscreen platform) keeps where the window lies.
  if (!pasek->rect().contains(p) || QCursor::pos() != pasek->mapToGlobal(p) ||
      f.StatusBar1.ScreenToClient(ui::Mouse().CursorPos()).X != p.x())
    GTEST_SKIP() << "the pointer is not where the window lies";
  Klik(pasek, Qt::LeftButton, QPointF(p));
  ui::App().ProcessMessages();
  EXPECT_EQ(okna, (std::vector<std::string>{"TFormFormat"}));
  const TNaglowekZadania po = NaglowekZPliku();
  EXPECT_EQ(po.MiejscaDziesietne, 2);
  EXPECT_EQ(po.MiejscaListy, przed.MiejscaListy);
  EXPECT_TRUE(Stan().Liczby.KropkaDziesietna);
}

// "Obliczenia" of the full menu with second-order theory chosen, then the
// solver's "Licz" and, the iterations done, its "Wyniki".
constexpr const char* kDrugiRzad =
    "program Tobrin6\nset TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonOblicz\n"
    "click TFormOblicz.RadioButtonIIrzad\nset TFormOblicz.EditLIter 30\nset TFormOblicz.EditDIter 0,1\n"
    "click TFormOblicz.ButtonOK\nprogram Kalder6\nclick TFormSolver.ButtonLicz\nclick TFormSolver.ButtonWyniki\n";

// The portal frame of the example with its load cases named as a task
// derived from a linear one names them: "v.name", v the linear
// variant the case was made of. With `wiatr` a second case pushes the
// beam's left end sideways by 10 kN.
bool ZapiszRamePochodna(const std::string& folder, const std::string& nazwa, bool wiatr) {
  if (!edytor::przyklad::ZapiszRamePortalowa(folder, nazwa)) return false;
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, nazwa);
  PlikiZadania& p = z.Pliki;
  TNaglowekZadania h{};
  std::vector<TSchematObciazen> war;
  if (CzytajNaglowekZadania(p.OGL, h) != StanPliku::Ok || p.WAR.CzytajWszystkie(war) != StanPliku::Ok) return false;
  war.at(0).Nazwa.Ustaw("1.Ciężar własny");
  if (wiatr) {
    TSchematObciazen s{};
    s.Nazwa.Ustaw("4.Wiatr");
    s.SilySkupione = 1;
    s.Atrybut = 2;
    s.Mnoznik[0] = 1.3f;
    s.Mnoznik[2] = 1.0f;
    war.push_back(s);
    h.LiczbaSchematow = 2;
    if (p.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{{2, 2, {10, 0, 0}, {0, 0, 0}}}) != StanPliku::Ok)
      return false;
  }
  return p.WAR.ZapiszWszystkie(war) == StanPliku::Ok && ZapiszNaglowekZadania(p.OGL, h) == StanPliku::Ok;
}

// One row of .DEO as the derivation writes it.
TWierszDEO WierszDEO(std::int32_t liniowy, double mnoznik, const std::string& nazwa) {
  TWierszDEO r{};
  r.WariantLiniowy = liniowy;
  r.Mnoznik = mnoznik;
  r.Nazwa.Ustaw(nazwa);
  return r;
}

class WariantPochodnyQt : public OknoWynikowQt {
 protected:
  // The list windows that open: caption and lines.
  void LapListy() {
    obslugaOkna = [this](ui::Form& d) {
      auto* l = dynamic_cast<TFormListy*>(&d);
      if (!l) {
        ADD_FAILURE() << "unexpected dialog " << d.ClassName();
        return;
      }
      tytuly.push_back(l->Caption());
      std::vector<std::string> linie;
      for (int i = 0; i < l->ListBoxMax.Items().Count(); ++i) linie.push_back(Slowa(l->ListBoxMax.Items()[i]));
      listy.push_back(linie);
    };
  }
  static std::string Slowa(const std::string& s) {
    std::istringstream in(s);
    std::string z;
    for (std::string x; in >> x;) z += (z.empty() ? "" : " ") + x;
    return z;
  }
  std::vector<std::string> tytuly;
  std::vector<std::vector<std::string>> listy;
};

// A derived task of one load case made of linear variant 3, whose base
// cases were self-weight 1,1, snow 0 and wind 1,5: "Wariant" shows the
// load case and lists the two cases with a factor in their file order,
// opens no menu and changes no file. The same task run as it was made
// (no .DEO) shows nothing on "Wariant".
TEST_F(WariantPochodnyQt, TheVariantOfADerivedTaskListsTheLinearVariantItWasMadeOf) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana("Rama", "drugi_rzad_1",
             [](const std::string& f, const std::string& n) { return ZapiszRamePochodna(f, n, false); }, kDrugiRzad);
  testy::OdpowiedziMenuQt menu;
  LapListy();
  {
    auto okno = OtworzRame();
    TFormWyniki& f = *okno;
    ASSERT_FALSE(f.KoniecProgramu);
    ASSERT_EQ(RodzajObliczen(Stan().NaglowekZadania), RodzajObliczenZadania::DrugiRzad);
    const auto pliki = Pliki("Rama");
    Klik(Widget(f.SpeedButtonWariant));
    ui::App().ProcessMessages();
    EXPECT_TRUE(tytuly.empty());
    EXPECT_TRUE(menu.otwarte.empty());
    EXPECT_TRUE(f.SpeedButtonWariant.Enabled());
    EXPECT_TRUE(Zmienione(pliki, Pliki("Rama")).empty());
  }
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "DEO"), sizeof(TWierszDEO))
                .ZapiszWszystkie(std::vector<TWierszDEO>{WierszDEO(3, 1.1, "Ciężar własny"), WierszDEO(3, 0, "Śnieg"),
                                                         WierszDEO(3, 1.5, "Wiatr")}),
            StanPliku::Ok);
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  const auto pliki = Pliki("Rama");
  Klik(Widget(f.SpeedButtonWariant));
  ui::App().ProcessMessages();
  EXPECT_TRUE(menu.otwarte.empty());
  EXPECT_EQ(Stan().BiezacyWariant, 1);
  EXPECT_EQ(tytuly, (std::vector<std::string>{"Wariant: 1 (Liniowy: 3)"}));
  ASSERT_EQ(listy.size(), 1u);
  EXPECT_EQ(listy[0], (std::vector<std::string>{"1 1,1 Ciężar własny", "3 1,5 Wiatr"}));
  EXPECT_TRUE(f.SpeedButtonWariant.Enabled());
  EXPECT_TRUE(Zmienione(pliki, Pliki("Rama")).empty());
}

// Two load cases: "Wariant" offers them as "n.v.name"; choosing the second
// shows it ("[W]Nr:2") and lists the rows of its linear variant 4 only.
TEST_F(WariantPochodnyQt, TheMenuOfTheDerivedVariantsShowsTheChosenOneWithItsLinearVariant) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana("Rama", "drugi_rzad_2",
             [](const std::string& f, const std::string& n) { return ZapiszRamePochodna(f, n, true); }, kDrugiRzad);
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "DEO"), sizeof(TWierszDEO))
                .ZapiszWszystkie(std::vector<TWierszDEO>{WierszDEO(1, 1.0, "Ciężar własny"), WierszDEO(1, 0, "Wiatr"),
                                                         WierszDEO(4, 0.9, "Ciężar własny"), WierszDEO(4, 1.3, "Wiatr")}),
            StanPliku::Ok);
  testy::OdpowiedziMenuQt menu;
  LapListy();
  auto okno = OtworzRame();
  TFormWyniki& f = *okno;
  ASSERT_FALSE(f.KoniecProgramu);
  ASSERT_EQ(Stan().LiczbaBazowych(), 2);
  const auto pliki = Pliki("Rama");
  menu.Odpowiedz({"2.4.Wiatr"});
  Klik(Widget(f.SpeedButtonWariant));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte, (std::vector<qsizetype>{2}));
  EXPECT_EQ(f.Warianty->PopupMenuWarNielin.Items(0)->Caption(), "1.1.Ciężar własny");
  EXPECT_EQ(Stan().BiezacyWariant, 2);
  EXPECT_EQ(f.LabelNrWar.Caption(), "[W]Nr:2");
  EXPECT_EQ(tytuly, (std::vector<std::string>{"Wariant: 2 (Liniowy: 4)"}));
  ASSERT_EQ(listy.size(), 1u);
  EXPECT_EQ(listy[0], (std::vector<std::string>{"3 0,9 Ciężar własny", "4 1,3 Wiatr"}));
  EXPECT_TRUE(Zmienione(pliki, Pliki("Rama")).empty());
}

// The digit keys on the real widgets: "?" typed on "Zamknij" opens
// "Klawisze skrótów", the list of the key 5 stepped down with the arrow key
// to "Numery węzłów", "Zapisz" and "OK" clicked; after a restart the key 5
// typed on "Zamknij" draws the node numbers.
TEST_F(OknoWynikowQt, TheKeyFiveBoundInTheDialogDrawsNodeNumbersAfterARestart) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Rozwiazana();
  fs::create_directories(folder_ / "bin");
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  auto f = OtworzRame();
  ASSERT_FALSE(f->KoniecProgramu);
  int otwarcia = 0;
  obslugaOkna = [&](ui::Form& d) {
    auto* h = dynamic_cast<TFormHotKey*>(&d);
    if (!h) return;
    ++otwarcia;
    QWidget* lista = Widget(*h->Listy[4]);
    ASSERT_NE(lista, nullptr);
    for (int i = 0; i < 20; ++i) Klawisz(lista, Qt::Key_Down, "");
    ui::App().ProcessMessages();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&h->SpeedButtonZapisz, &h->ButtonOK})
      if (QWidget* w = Widget(*c)) Klik(w);
  };
  Klawisz(Widget(f->ButtonZamknij), Qt::Key_Question, "?");
  obslugaOkna = nullptr;
  EXPECT_EQ(otwarcia, 1);
  std::ifstream plik(folder_ / "bin" / "Num_Key_Ra.dat", std::ios::binary);
  const std::string r(std::istreambuf_iterator<char>(plik), {});
  ASSERT_EQ(r.size(), 2048u);
  EXPECT_EQ(static_cast<int>(r[249]), 20) << "\"Numery węzłów\" on the key 5 at 10·5 + 199";

  // A restart: the window closed, the program's state fresh.
  f.reset();
  NowyStan();
  NoweOtoczenieDialogow(Stan());
  f = OtworzRame();
  const QImage bez = ui::qt::RenderForm(*f);
  Klawisz(Widget(f->ButtonZamknij), Qt::Key_5, "5");
  ui::App().ProcessMessages();
  EXPECT_TRUE(f->NumeryWezlow.Checked());
  EXPECT_NE(ui::qt::RenderForm(*f), bez) << "the node numbers are drawn";
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

}  // namespace
}  // namespace qd6::wyniki::test
