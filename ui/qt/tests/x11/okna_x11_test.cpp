// The Qt backend in real windows under a window manager, driven by a user's
// real clicks and keys: a modal dialog hands the program back to its main
// window, Enter reaches a button's key handler that takes it, disabled
// controls look disabled and ignore clicks, and a panel's caption that does
// not fit wraps instead of losing its ends.
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ui/listy.h"
#include "ui/qt/tests/x11/serwer_x.h"

using namespace ui;
using namespace ui::testy;

namespace {

class TFormDialog : public Form {
 public:
  Button ButtonOK{this, "ButtonOK"};
  TFormDialog() : Form("TFormDialog") {
    SetBorderStyle(bsDialog);
    SetCaption("Dialog");
    SetBounds(700, 500, 260, 140);
    ButtonOK.SetBounds(90, 40, 80, 30);
    ButtonOK.SetCaption("OK");
    ButtonOK.SetModalResult(mrOk);
  }
};

class TFormGlowna : public Form {
 public:
  Button ButtonOtworz{this, "ButtonOtworz"};
  Button ButtonLicz{this, "ButtonLicz"};
  int licznik = 0;
  int wynikDialogu = -1;
  TFormGlowna() : Form("TFormGlowna") {
    SetCaption("Glowna");
    SetBounds(60, 60, 420, 220);
    ButtonOtworz.SetBounds(20, 20, 140, 30);
    ButtonOtworz.SetCaption("Otwórz");
    ButtonLicz.SetBounds(20, 90, 140, 30);
    ButtonLicz.SetCaption("Licz");
    ButtonOtworz.OnClick = [this](Component*) {
      TFormDialog d;
      wynikDialogu = d.ShowModal();
    };
    ButtonLicz.OnClick = [this](Component*) { ++licznik; };
  }
};

using OknaX11 = TestOkienX11;

// The program's own shows and hides of the top-level window titled tytul,
// as "S" and "H" in their order (the window manager's maps are not counted).
class PokazaniaOkna : public QObject {
 public:
  explicit PokazaniaOkna(QString tytul) : tytul_(std::move(tytul)) { qApp->installEventFilter(this); }
  ~PokazaniaOkna() override { qApp->removeEventFilter(this); }
  std::string kolejnosc;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !e->spontaneous())
      if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && w->windowTitle() == tytul_)
        kolejnosc += e->type() == QEvent::Show ? "S" : "H";
    return false;
  }

 private:
  QString tytul_;
};

// The user opens a modal dialog from the main window, closes it with its
// button, then clicks the main window: the click reaches its handler (a
// window left modal while shown blocks every other window). The dialog is
// shown once and hidden once: shown, hidden and shown again to make it
// modal, it could be lost by a window manager still handling the first
// show, and never appear.
TEST_F(OknaX11, PoZamknieciuDialoguModalnegoGlowneOknoOdpowiada) {
  PokazaniaOkna pokazania("Dialog");
  TFormGlowna f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const TPoint otworz = Srodek(f.ButtonOtworz), licz = Srodek(f.ButtonLicz);
  const TPoint ok{90 + 40, 40 + 15};
  Sesja s([&](Uzytkownik& u) {
    const unsigned long glowne = u.Okno("Glowna");
    u.Aktywuj(glowne);
    u.Kliknij(glowne, otworz.X, otworz.Y);
    const unsigned long dialog = u.Okno("Dialog");
    u.Aktywuj(dialog);
    u.Kliknij(dialog, ok.X, ok.Y);
    u.Zamkniete("Dialog");
    u.Kliknij(glowne, licz.X, licz.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_EQ(f.wynikDialogu, mrOk);
  EXPECT_EQ(pokazania.kolejnosc, "SH");
  EXPECT_TRUE(Czekaj([&] { return f.licznik == 1; }, 5000)) << "the main window is still blocked";
  f.Hide();
}

// A number field whose key handler refuses everything but digits, as the
// programs' number filters do, and notes each character it is given.
class TFormPolaLiczby : public Form {
 public:
  Edit EditLiczba{this, "EditLiczba"};
  std::vector<KeyChar> widziane;
  TFormPolaLiczby() : Form("TFormPolaLiczby") {
    SetCaption("Pole liczby");
    SetBounds(100, 100, 300, 120);
    EditLiczba.SetBounds(20, 20, 160, 24);
    EditLiczba.OnKeyPress = [this](Component*, KeyChar& k) {
      widziane.push_back(k);
      if (k != 8 && (k < U'0' || k > U'9')) k = 0;
    };
  }
};

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z pressed in a filtered number
// field edit it as in any text field: Ctrl+A and a typed number replace the
// whole text, cut, copy, paste and undo work; the filter still refuses a
// letter and never sees the editing keys.
TEST_F(OknaX11, KlawiszeEdycjiWPoluLiczby) {
  struct Przypadek {
    std::vector<std::string> klawisze;
    const char* tekst;
    std::u32string widziane;
    int zaznaczone;  // the model's selection length, -1: not looked at
  };
  const Przypadek przypadki[] = {
      {{"1", "2", "ctrl+a", "3", "4"}, "34", U"1234", 0},
      {{"1", "2", "ctrl+a"}, "12", U"12", 2},
      {{"1", "2", "x", "ctrl+a", "ctrl+x", "ctrl+v", "ctrl+v"}, "1212", U"12x", -1},
      {{"5", "ctrl+a", "ctrl+c", "End", "ctrl+v", "ctrl+z"}, "5", U"5", -1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    TFormPolaLiczby f;
    f.Show();
    f.EditLiczba.SetFocus();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(u.Okno("Pole liczby"));
      for (const auto& k : p.klawisze) u.Klawisz(k);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(Czekaj([&] { return f.EditLiczba.Text() == p.tekst; }, 5000)) << f.EditLiczba.Text();
    Czekaj([] { return false; }, 200);  // nothing more arrives
    EXPECT_EQ(f.EditLiczba.Text(), p.tekst);
    EXPECT_EQ(std::u32string(f.widziane.begin(), f.widziane.end()), p.widziane);
    if (p.zaznaczone >= 0) {
      EXPECT_EQ(f.EditLiczba.SelLength(), p.zaznaczone);
    }
    f.Hide();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) == 0; }));
  }
}

class TFormKlawisze : public Form {
 public:
  Button ButtonInny{this, "ButtonInny"};
  Button ButtonZamknij{this, "ButtonZamknij"};
  std::string log;
  TFormKlawisze() : Form("TFormKlawisze") {
    SetCaption("Klawisze");
    SetBounds(100, 100, 300, 160);
    ButtonInny.SetBounds(20, 20, 100, 30);
    ButtonInny.SetCaption("Inny");
    ButtonZamknij.SetBounds(20, 80, 100, 30);
    ButtonZamknij.SetCaption("Zamknij");
    ButtonZamknij.OnClick = [this](Component*) { log += "klik;"; };
    ButtonZamknij.OnKeyPress = [this](Component*, KeyChar& k) { log += "znak" + std::to_string(k) + ";"; };
  }
};

// Enter with the focus on "Zamknij": a button whose key handler takes Enter
// (WantReturns) gets the character 13 and is not clicked; an ordinary
// focused button is clicked, its handler never sees Enter.
TEST_F(OknaX11, EnterNaPrzyciskuZObslugaKlawiszy) {
  struct Przypadek {
    bool wantReturns;
    const char* log;
  };
  for (const Przypadek p : {Przypadek{true, "znak13;"}, Przypadek{false, "klik;"}}) {
    SCOPED_TRACE(p.wantReturns);
    TFormKlawisze f;
    f.ButtonZamknij.WantReturns = p.wantReturns;
    f.Show();
    f.ButtonZamknij.SetFocus();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(u.Okno("Klawisze"));
      u.Klawisz("Return");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(Czekaj([&] { return !f.log.empty(); }, 5000));
    Czekaj([] { return false; }, 200);  // nothing more arrives
    EXPECT_EQ(f.log, p.log);
    f.Hide();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) == 0; }));
  }
}

// Ctrl with a letter reaches the key handler as that letter's control
// character (Ctrl+A 1 … Ctrl+Z 26), as the keyboard tables of the editor and
// the results window expect; Tab reaches a button that takes it as the
// character 9 (Ctrl+I) and leaves the focus where it is, while on another
// button it moves the focus and the handler sees nothing.
TEST_F(OknaX11, KlawiszeZCtrlITabDochodzaDoObslugi) {
  struct Przypadek {
    bool wantTabs;
    std::vector<std::string> klawisze;
    const char* log;
    bool fokusZostaje;
  };
  const Przypadek przypadki[] = {
      {false, {"ctrl+x", "ctrl+u", "ctrl+q", "ctrl+i", "ctrl+z"}, "znak24;znak21;znak17;znak9;znak26;", true},
      {true, {"Tab", "Tab"}, "znak9;znak9;", true},
      {false, {"Tab"}, "", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.log);
    TFormKlawisze f;
    f.ButtonZamknij.WantTabs = p.wantTabs;
    f.Show();
    f.ButtonZamknij.SetFocus();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(u.Okno("Klawisze"));
      for (const auto& k : p.klawisze) u.Klawisz(k);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    if (p.fokusZostaje) {
      EXPECT_TRUE(Czekaj([&] { return f.log == p.log; }, 5000)) << f.log;
    } else {
      EXPECT_TRUE(Czekaj([&] { return f.ActiveControl() == &f.ButtonInny; }, 5000));
    }
    Czekaj([] { return false; }, 200);  // nothing more arrives
    EXPECT_EQ(f.log, p.log);
    EXPECT_EQ(f.ActiveControl() == &f.ButtonZamknij, p.fokusZostaje);
    f.Hide();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) == 0; }));
  }
}

class TFormRolka : public Form {
 public:
  PaintBox PaintBox1{this, "PaintBox1"};
  std::vector<TPoint> punkty;
  explicit TFormRolka(BorderStyle ramka) : Form("TFormRolka") {
    SetCaption("Rolka");
    SetBorderStyle(ramka);
    SetBounds(140, 120, 420, 300);
    PaintBox1.SetBounds(37, 23, 300, 200);
    // The wheel gives the mouse in screen coordinates, as the original did;
    // the handler turns it into the sketch's own.
    OnMouseWheel = [this](Component*, ShiftState, int, TPoint mysz, bool& obsluzone) {
      punkty.push_back(PaintBox1.ScreenToClient(mysz));
      obsluzone = true;
    };
  }
};

// The wheel's mouse point, turned into a control's coordinates, is the
// point of the control under the mouse, in a framed window and in one
// without a frame: the window's real place decides, not a guessed frame.
TEST_F(OknaX11, PunktRolkiToPunktPodMysza) {
  for (BorderStyle ramka : {bsSizeable, bsNone}) {
    SCOPED_TRACE(static_cast<int>(ramka));
    TFormRolka f(ramka);
    f.Show();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    const TPoint cel{120, 75};
    const TPoint wOknie = WOknie(f.PaintBox1, cel);
    const unsigned long okno = OknoX(f);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kolko(okno, wOknie.X, wOknie.Y, 1);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(Czekaj([&] { return !f.punkty.empty(); }, 5000));
    EXPECT_EQ(f.punkty.front(), cel);
    f.Hide();
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) == 0; }));
  }
}

class TFormRaport : public Form {
 public:
  Button ButtonDrukuj{this, "ButtonDrukuj"};
  std::atomic<int> drukowania{0};
  TFormRaport() : Form("TFormRaport") {
    SetCaption("Raport");
    SetBounds(500, 420, 260, 140);
    ButtonDrukuj.SetBounds(60, 40, 120, 30);
    ButtonDrukuj.SetCaption("Drukuj");
    ButtonDrukuj.OnClick = [this](Component*) { ++drukowania; };
  }
};

class TFormModalny : public Form {
 public:
  Button ButtonRaport{this, "ButtonRaport"};
  Button ButtonOK{this, "ButtonOK"};
  TFormModalny() : Form("TFormModalny") {
    SetBorderStyle(bsDialog);
    SetCaption("Wyniki");
    SetBounds(120, 120, 300, 180);
    ButtonRaport.SetBounds(20, 20, 120, 30);
    ButtonRaport.SetCaption("Raport");
    ButtonOK.SetBounds(160, 20, 100, 30);
    ButtonOK.SetCaption("OK");
    ButtonOK.SetModalResult(mrOk);
  }
};

// A window opened from a modal window takes the user's clicks while the
// modal window still waits: it belongs to it (a report window of a modal
// results window). The modal window's "OK" notes how many prints the
// report window took before it.
TEST_F(OknaX11, OknoOtwarteZOknaModalnegoPrzyjmujeKlikniecia) {
  TFormRaport raport;
  TFormModalny d;
  int drukowaniaPrzedOK = -1;
  d.ButtonRaport.OnClick = [&](Component*) { raport.Show(); };
  d.ButtonOK.OnClick = [&](Component*) { drukowaniaPrzedOK = raport.drukowania; };
  TFormGlowna f;
  f.ButtonOtworz.OnClick = [&](Component*) { f.wynikDialogu = d.ShowModal(); };
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const TPoint otworz = Srodek(f.ButtonOtworz);
  const TPoint pokaz{20 + 60, 20 + 15}, ok{160 + 50, 20 + 15}, drukuj{60 + 60, 40 + 15};
  Sesja s([&](Uzytkownik& u) {
    const unsigned long glowne = u.Okno("Glowna");
    u.Aktywuj(glowne);
    u.Kliknij(glowne, otworz.X, otworz.Y);
    const unsigned long wyniki = u.Okno("Wyniki");
    u.Aktywuj(wyniki);
    u.Kliknij(wyniki, pokaz.X, pokaz.Y);
    const unsigned long okno = u.Okno("Raport");
    u.Aktywuj(okno);
    u.Kliknij(okno, drukuj.X, drukuj.Y);
    for (int i = 0; i < 50 && raport.drukowania == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    u.Aktywuj(wyniki);
    u.Kliknij(wyniki, ok.X, ok.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_EQ(f.wynikDialogu, mrOk);
  EXPECT_EQ(drukowaniaPrzedOK, 1) << "the report window is blocked";
  raport.Hide();
  f.Hide();
}

class TFormWyglad : public Form {
 public:
  Button ButtonWlaczony{this, "ButtonWlaczony"};
  Button ButtonWylaczony{this, "ButtonWylaczony"};
  SpeedButton SpeedButtonWylaczony{this, "SpeedButtonWylaczony"};
  Label LabelWylaczony{this, "LabelWylaczony"};
  int klikniecia = 0;
  TFormWyglad() : Form("TFormWyglad") {
    SetCaption("Wyglad");
    SetBounds(80, 80, 420, 260);
    for (Control* c : std::initializer_list<Control*>{&ButtonWlaczony, &ButtonWylaczony, &SpeedButtonWylaczony,
                                                       &LabelWylaczony}) {
      c->SetCaption("MMMM");
      c->GetFont().Color = clRed;
      c->GetFont().Style = fsBold;
      c->GetFont().Size = 12;
    }
    ButtonWlaczony.SetBounds(20, 20, 150, 40);
    ButtonWylaczony.SetBounds(20, 80, 150, 40);
    SpeedButtonWylaczony.SetBounds(220, 20, 150, 40);
    LabelWylaczony.SetBounds(220, 90, 150, 30);
    LabelWylaczony.SetAutoSize(false);
    for (Control* c : std::initializer_list<Control*>{&ButtonWylaczony, &SpeedButtonWylaczony, &LabelWylaczony})
      c->SetEnabled(false);
    ButtonWlaczony.OnClick = [this](Component*) { ++klikniecia; };
    ButtonWylaczony.OnClick = [this](Component*) { klikniecia += 100; };
    SpeedButtonWylaczony.OnClick = [this](Component*) { klikniecia += 100; };
  }
};

// The pixels of the control's rectangle in a picture of its window.
struct Piksele {
  int czerwone = 0;  // the font's colour: strongly red
  int szare = 0;     // the grey text colour (clGrayText) of the desktop's palette
};
Piksele Policz(const QImage& obraz, Control& c) {
  return {PoliczPiksele(obraz, c, [](const QColor& k) { return k.red() > 150 && k.green() < 90 && k.blue() < 90; }),
          PoliczPiksele(obraz, c, [](const QColor& k) { return k == QColor::fromRgb(ColorToArgb(clGrayText)); })};
}

// A disabled button, speed button and label write in the grey text colour,
// not in their font's red, and the user's clicks on the disabled buttons do
// nothing; the enabled button keeps its red text and answers.
TEST_F(OknaX11, WylaczoneKontrolkiWygladajaNaWylaczone) {
  TFormWyglad f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const TPoint wl = Srodek(f.ButtonWlaczony), wyl = Srodek(f.ButtonWylaczony), sb = Srodek(f.SpeedButtonWylaczony);
  const Wejscie przed = WejscieDotad();
  Sesja s([&](Uzytkownik& u) {
    const unsigned long okno = u.Okno("Wyglad");
    u.Aktywuj(okno);
    u.Kliknij(okno, wyl.X, wyl.Y);
    u.Kliknij(okno, sb.X, sb.Y);
    u.Kliknij(okno, wl.X, wl.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(Czekaj([&] { return f.klikniecia != 0; }, 5000));
  // All three clicks taken: the disabled buttons have had theirs.
  CzekajNaWejscie(przed, 3, 0);
  EXPECT_EQ(f.klikniecia, 1) << "only the enabled button answers";

  QImage obraz;
  ASSERT_TRUE(Czekaj([&] {
    obraz = ZrzutOkna(f);
    // The form is painted in the button face of the desktop.
    return !obraz.isNull() && obraz.pixelColor(5, 5) == QColor::fromRgb(ColorToArgb(clBtnFace));
  }));
  obraz.save(QString(QD6_TEST_WORK_DIR) + "/wylaczone_kontrolki.png");
  EXPECT_GT(Policz(obraz, f.ButtonWlaczony).czerwone, 20);
  for (Control* c : std::initializer_list<Control*>{&f.ButtonWylaczony, &f.SpeedButtonWylaczony, &f.LabelWylaczony}) {
    const Piksele p = Policz(obraz, *c);
    EXPECT_EQ(p.czerwone, 0) << c->Name();
    EXPECT_GT(p.szare, 10) << c->Name();
  }
  f.Hide();
}

class TFormListaZnacznikow : public Form {
 public:
  CheckListBox CheckListBoxGrupy{this, "CheckListBoxGrupy"};
  int znaczenia = 0;
  TFormListaZnacznikow() : Form("TFormListaZnacznikow") {
    SetCaption("Znaczniki");
    SetBounds(120, 120, 260, 160);
    CheckListBoxGrupy.SetBounds(10, 10, 200, 100);
    CheckListBoxGrupy.Items().Add("1.Słupy");
    CheckListBoxGrupy.Items().Add("2.Rygle");
    CheckListBoxGrupy.SetChecked(0, true);
    CheckListBoxGrupy.OnClickCheck = [this](Component*) { ++znaczenia; };
  }
};

// The user clicks the box of an unticked item of a check list: the item is
// ticked and the list tells it once. An item that never held a mark showed
// no box at all, so a click could not tick it.
TEST_F(OknaX11, NieznaczonaPozycjaListyZnacznikowZnaczySieKliknieciem) {
  TFormListaZnacznikow f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  QListWidget* lista = nullptr;
  ASSERT_TRUE(Czekaj([&] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = qobject_cast<QListWidget*>(w); l && l->window()->windowTitle() == "Znaczniki" && l->count() == 2)
        lista = l;
    return lista != nullptr;
  }));
  // The box sits at the left of the item, a focus margin in.
  const QRect r = lista->visualItemRect(lista->item(1));
  const QPoint lewy = lista->viewport()->mapTo(lista, r.topLeft());
  const int margines = lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
  const int bok = lista->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lista);
  const TPoint pole = WOknie(f.CheckListBoxGrupy, {lewy.x() + margines + bok / 2, lewy.y() + r.height() / 2});
  const Wejscie przed = WejscieDotad();
  Sesja s([&](Uzytkownik& u) {
    const unsigned long okno = u.Okno("Znaczniki");
    u.Aktywuj(okno);
    u.Kliknij(okno, pole.X, pole.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(Czekaj([&] { return f.znaczenia != 0; }, 5000)) << "the click ticked nothing";
  CzekajNaWejscie(przed, 1, 0);
  EXPECT_EQ(f.znaczenia, 1);
  EXPECT_TRUE(f.CheckListBoxGrupy.Checked(1));
  EXPECT_TRUE(f.CheckListBoxGrupy.Checked(0)) << "the other item keeps its mark";
  f.Hide();
}

class TFormPanel : public Form {
 public:
  Panel PanelOpis{this, "PanelOpis"};
  TFormPanel() : Form("TFormPanel") {
    SetCaption("Panel");
    SetBounds(80, 80, 300, 200);
    PanelOpis.SetBounds(10, 10, 220, 140);
    PanelOpis.SetColor(clWhite);
    PanelOpis.GetFont().Color = clBlack;
    PanelOpis.GetFont().Size = 12;
    PanelOpis.SetCaption("Zbyt długi opis, który nie mieści się w jednym wierszu panelu");
  }
};

// The dark pixels of the picture's rectangle r.
int Atrament(const QImage& obraz, QRect r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(obraz.pixel(x, y)) < 96) ++n;
  return n;
}

// A caption wider than its panel wraps: the panel shows as much ink as the
// whole line written out on a wide picture in the same font (a cut line
// would show far less), over more than one line of text.
TEST_F(OknaX11, NapisPaneluSieZawija) {
  TFormPanel f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  QImage obraz;
  ASSERT_TRUE(Czekaj([&] {
    obraz = ZrzutOkna(f);
    return !obraz.isNull() && obraz.pixelColor(14, 14) == QColor(255, 255, 255);  // the panel is painted
  }));
  obraz.save(QString(QD6_TEST_WORK_DIR) + "/napis_panelu.png");

  QFont font(QString::fromStdString(f.PanelOpis.GetFont().Name));
  font.setPixelSize(16);  // 12 points at 96 pixels an inch
  QImage wzor(2000, 60, QImage::Format_RGB32);
  wzor.fill(Qt::white);
  {
    QPainter p(&wzor);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 40, QString::fromStdString(f.PanelOpis.Caption()));
  }
  const int calosc = Atrament(wzor, wzor.rect());
  const int panel = Atrament(obraz, QRect(12, 12, 216, 136));
  EXPECT_GT(panel, calosc * 9 / 10) << "ink of the whole line " << calosc;
  // The rows that hold ink span more than one line's height.
  int gora = -1, dol = -1;
  for (int y = 12; y < 148; ++y)
    if (Atrament(obraz, QRect(12, y, 216, 1)) > 0) {
      if (gora < 0) gora = y;
      dol = y;
    }
  EXPECT_GT(dol - gora, QFontMetrics(font).height() * 3 / 2);
  f.Hide();
}

// The user's clicks and keys as the tests wait for them: when the wait of
// a click returns its handler has run, with no time allowed for it; two
// clicks on one place are two clicks, never a double click; a key with a
// modifier is two presses.
class TFormWejscie : public Form {
 public:
  PaintBox PaintBoxPole{this, "PaintBoxPole"};
  Edit EditTekst{this, "EditTekst"};
  std::vector<bool> nacisniecia;  // whether each press came as a double click's
  int dwukliki = 0;
  TFormWejscie() : Form("TFormWejscie") {
    SetCaption("Wejscie");
    SetBounds(60, 60, 360, 240);
    PaintBoxPole.SetBounds(20, 20, 200, 120);
    EditTekst.SetBounds(20, 160, 200, 24);
    EditTekst.SetText("");
    PaintBoxPole.OnMouseDown = [this](Component*, MouseButton, ShiftState s, int, int) {
      nacisniecia.push_back((s & ssDouble) != 0);
    };
    PaintBoxPole.OnDblClick = [this](Component*) { ++dwukliki; };
  }
};

TEST_F(OknaX11, KliknieciaIKlawiszeCzekajaNaSwojeZdarzenia) {
  TFormWejscie f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoAktywne(f); }));
  // A pixel or two apart (the pointer must move for a click to be sent),
  // well within the double-click distance.
  const TPoint srodek = Srodek(f.PaintBoxPole);
  const TPoint miejsca[] = {srodek, {srodek.X + 2, srodek.Y}, {srodek.X + 2, srodek.Y + 2}};
  for (std::size_t i = 1; i <= 3; ++i) {
    ASSERT_EQ(KliknijIZaczekaj(f.PaintBoxPole, miejsca[i - 1]), "");
    ASSERT_EQ(f.nacisniecia.size(), i) << "the click's handler had not run when its wait returned";
    EXPECT_FALSE(f.nacisniecia.back()) << "a click on the same place came as a double click";
  }
  EXPECT_EQ(f.dwukliki, 0);
  ASSERT_EQ(KliknijIZaczekaj(f.EditTekst, Srodek(f.EditTekst)), "");
  ASSERT_TRUE(Czekaj([&] { return FokusKontrolki(f.EditTekst); }));
  const Wejscie przed = WejscieDotad();
  ASSERT_EQ(KlawiszIZaczekaj(OknoX(f), "shift+b"), "");
  EXPECT_EQ(f.EditTekst.Text(), "B");
  EXPECT_EQ(WejscieDotad().klawisze - przed.klawisze, 2);
  EXPECT_EQ(WejscieDotad().zwolnienia - przed.zwolnienia, 0);
  f.Hide();
}

}  // namespace
