// The Qt backend in real windows under a window manager, driven by a user's
// real clicks and keys: a modal dialog hands the program back to its main
// window, Enter reaches a button's key handler that takes it, disabled
// controls look disabled and ignore clicks, and a panel's caption that does
// not fit wraps instead of losing its ends.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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

// The user opens a modal dialog from the main window, closes it with its
// button, then clicks the main window: the click reaches its handler (a
// window left modal while shown blocks every other window).
TEST_F(OknaX11, PoZamknieciuDialoguModalnegoGlowneOknoOdpowiada) {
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
  EXPECT_TRUE(Czekaj([&] { return f.licznik == 1; }, 5000)) << "the main window is still blocked";
  f.Hide();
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
  int szare = 0;     // the grey text colour, RGB(128, 128, 128)
};
Piksele Policz(const QImage& obraz, Control& c) {
  const TPoint s = Srodek(c);
  Piksele p;
  for (int y = s.Y - c.Height() / 2 + 2; y < s.Y + c.Height() / 2 - 2; ++y)
    for (int x = s.X - c.Width() / 2 + 2; x < s.X + c.Width() / 2 - 2; ++x) {
      const QColor k = obraz.pixelColor(x, y);
      if (k.red() > 150 && k.green() < 90 && k.blue() < 90) ++p.czerwone;
      if (k == QColor(128, 128, 128)) ++p.szare;
    }
  return p;
}

// A disabled button, speed button and label write in the grey text colour,
// not in their font's red, and the user's clicks on the disabled buttons do
// nothing; the enabled button keeps its red text and answers.
TEST_F(OknaX11, WylaczoneKontrolkiWygladajaNaWylaczone) {
  TFormWyglad f;
  f.Show();
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const TPoint wl = Srodek(f.ButtonWlaczony), wyl = Srodek(f.ButtonWylaczony), sb = Srodek(f.SpeedButtonWylaczony);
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
  Czekaj([] { return false; }, 200);
  EXPECT_EQ(f.klikniecia, 1) << "only the enabled button answers";

  QImage obraz;
  ASSERT_TRUE(Czekaj([&] {
    obraz = ZrzutOkna(f);
    return !obraz.isNull() && obraz.pixelColor(5, 5) == QColor(212, 208, 200);  // the form is painted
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

}  // namespace
