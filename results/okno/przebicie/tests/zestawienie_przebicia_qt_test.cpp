// The summary window of the punching check: the plate of the road tests
// solved by the real Kalder6 and designed, a column support picked with a
// real click, "Lista" of the punching dialog, and then the summary's own
// buttons pressed with real clicks: "Schowek" with its options dialog
// "Zapis do schowka" (text or picture, read back from the clipboard),
// "Zapisz" (the text file read back) and "Drukuj" (its print description).
#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/kodowanie.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/przebicie/dialog_schowka.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/design/zelbet/przebicie.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/dialogi.h"
#include "ui/printer.h"
#include "ui/qt/printer.h"

namespace qd6::droga {
namespace {

class ZestawieniePrzebiciaQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  // The designed plate's middle node (6, 0) of the edge y = 0 picked for
  // "Słup (podpora)" through the RC panel: the punching dialog is up; the
  // hand-worked stress line of its report (d, A and τ as the check builds
  // them from the node's reaction and the design set: d = h − (cX + cY +
  // φX/2 + φY/2)/2000, A = 4·(0,4 + d)·d, τ = (Rz − 27,5·h·(0,4 + d)²)/A, the concrete over
  // the plan area inside the contour).
  // `przedWyborem` runs between the design and the pick.
  wyniki::TFormPrzebicie* SlupNaKrawedzi(std::string& liniaNaprezen, const std::function<void()>& przedWyborem = {}) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3);
    if (przedWyborem) przedWyborem();
    ui::App().ProcessMessages();
    Klik(f.SpeedButtonMenu);
    menu.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    if (!f.SpeedButtonSlup.Visible()) return nullptr;
    menu.Odpowiedz({"Słup (podpora)"});
    Klik(f.SpeedButtonSlup);
    wyniki::Wyniki& w = wyniki::Stan();
    const int wezel = kN / 2 + 1;
    const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
    if (!f.Przebicia || !f.Przebicia->Formularz) return nullptr;
    std::vector<TWynikReakcji> swr;
    EXPECT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
    double Rz = std::nan("");
    for (const TWynikReakcji& r : swr)
      if (r.Wezel == wezel) Rz = r.Reakcje[2];
    std::vector<TZbrojenieObszaru> zbo;
    EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
    const TZbrojenieObszaru& z = zbo.at(0);
    const double d = kH - (z.Otulina[2] + z.Otulina[3] + z.Srednica[2] / 2 + z.Srednica[3] / 2) / 2000;
    const double A = 4 * (0.4 + d) * d;
    const double tau = (Rz - 27.5 * kH * (0.4 + d) * (0.4 + d)) / A / 1000;
    liniaNaprezen = " TauMax= " + FormatujLiczbe(w.Liczby, 2, std::abs(tau)) +
                    " MPa < K2*fctd= " + FormatujLiczbe(w.Liczby, 2, z.Fctd) + " MPa";
    komunikaty.clear();
    return f.Przebicia->Formularz.get();
  }
  // "Lista" of the punching dialog with `wSrodku` run on the summary
  // window while it is open; the window is then closed by "Zamknij".
  void WOknieZestawienia(wyniki::TFormPrzebicie& d, const std::function<void(wyniki::TFormListaSt&)>& wSrodku) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
        ui::App().ProcessMessages();
        wSrodku(*l);
        Kliknij(ui::qt::WidgetOf(l->ButtonOK));
        return;
      }
      if (poprzedni) poprzedni(forma);
    };
    Klik(d.ButtonLista);
    ui::App().ModalHandler = poprzedni;
  }
  // "Schowek" of the open summary with `odpowiedz` run on "Zapis do
  // schowka", which is then closed by a real click on its "OK".
  void Schowek(wyniki::TFormListaSt& l, const std::function<void(wyniki::TFormDoSchowka&)>& odpowiedz) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      if (auto* s = dynamic_cast<wyniki::TFormDoSchowka*>(&forma)) {
        ui::App().ProcessMessages();
        odpowiedz(*s);
        Kliknij(ui::qt::WidgetOf(s->ButtonOK));
        return;
      }
      if (poprzedni) poprzedni(forma);
    };
    Klik(l.SpeedButtonSchowek);
    ui::App().ModalHandler = poprzedni;
  }
  static void Klawisz(QWidget* k, int klawisz) {
    k->setFocus();
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QCoreApplication::sendEvent(k, &e);
    ui::App().ProcessMessages();
  }
  static std::vector<std::string> Linie(const std::string& t) {
    std::vector<std::string> v;
    std::size_t od = 0;
    for (std::size_t k; (k = t.find("\r\n", od)) != std::string::npos; od = k + 2) v.push_back(t.substr(od, k - od));
    if (od < t.size()) v.push_back(t.substr(od) + "<no CR LF>");
    return v;
  }
};

// "Lista" opens the summary window captioned "Sprawdzenie strefy
// przebicia" with the report's lines. "Schowek" opens "Zapis do schowka"
// with "Tekst" chosen and the size, font and colour controls hidden; its
// OK puts on the clipboard the list header line (date, time, the task and
// "Typ: Płyta"), a line of 110 "-" and the report's lines, each ended by
// CR LF; the report carries the stress line worked by hand. The button
// stays enabled for another copy.
TEST_F(ZestawieniePrzebiciaQt, SchowekTekstuZNaglowkiemIRaportem) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau);
  ASSERT_TRUE(d);
  wyniki::Wyniki& w = wyniki::Stan();
  std::string tytul, schowek;
  std::vector<std::string> naEkranie, raport;
  bool tekst = false, ukryte = false;
  int dialogi = 0;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) {
    tytul = l.Caption();
    raport = w.BuforListy.Linie;
    for (int i = 0; i < l.ListBox.Items().Count(); ++i) naEkranie.push_back(l.ListBox.Items()[i]);
    ui::GetClipboard().SetAsText("stare");
    Schowek(l, [&](wyniki::TFormDoSchowka& s) {
      ++dialogi;
      EXPECT_EQ(s.Caption(), "Zapis do schowka");
      tekst = s.RadioButtonTekst.Checked();
      ukryte = !s.ComboBoxRozd.Visible() && !s.ComboBoxFont.Visible() && !s.CheckBoxKolor.Visible() &&
               !s.Label1.Visible() && !s.Label2.Visible();
    });
    schowek = ui::GetClipboard().AsText();
    EXPECT_TRUE(l.SpeedButtonSchowek.Enabled());
  });
  EXPECT_EQ(tytul, "Sprawdzenie strefy przebicia");
  EXPECT_EQ(naEkranie, raport);
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(tekst) << "no choice stored yet: Tekst";
  EXPECT_TRUE(ukryte);
  const std::vector<std::string> l = Linie(schowek);
  ASSERT_EQ(l.size(), raport.size() + 2) << schowek;
  EXPECT_EQ(l[0].rfind("Data: ", 0), 0u) << l[0];
  EXPECT_NE(l[0].find("; Czas: "), std::string::npos) << l[0];
  EXPECT_NE(l[0].find("; Zadanie: " + w.NazwaZadania + "; Typ: Płyta"), std::string::npos) << l[0];
  EXPECT_EQ(l[1], std::string(110, '-'));
  EXPECT_TRUE(std::equal(raport.begin(), raport.end(), l.begin() + 2));
  EXPECT_NE(std::find(raport.begin(), raport.end(), liniaTau), raport.end()) << liniaTau;
  EXPECT_FALSE(w.Listy.TrybPrzebicia) << "the punching mode ends with the window";
}

// The report (its lines without the margin blank) names the mean
// reinforcement of the place's elements in the layer the reaction presses
// against (the top one): every element given
// 1096 mm²/m of top X steel and 300 mm²/m of top Y steel after the design,
// the means are those; the Y steel, ρ = 0,1·300/(1000·0,2 − cover − φ/2)
// below 0,5 % for any cover, is called too little, the X steel, above
// 0,5 % for any depth below 0,2 m, is not.
TEST_F(ZestawieniePrzebiciaQt, RaportPodajeSrednieZbrojenieMiejsca) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau, [] {
    wyniki::Wyniki& w = wyniki::Stan();
    std::vector<TZbrojeniePlyty> zbp;
    ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
    for (TZbrojeniePlyty& r : zbp) {
      r.Zadane[2] = 1096;
      r.Zadane[3] = 300;
    }
    ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
  });
  ASSERT_TRUE(d);
  std::vector<std::string> raport;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) { raport = LinieZestawienia(l); });
  auto jest = [&](const std::string& t) { return std::find(raport.begin(), raport.end(), t) != raport.end(); };
  EXPECT_TRUE(jest("Zbrojenie górne")) << ::testing::PrintToString(raport);
  EXPECT_TRUE(jest("Średnie zbrojenie w kierunku X: 1096 mm2/m")) << ::testing::PrintToString(raport);
  EXPECT_TRUE(jest("Średnie zbrojenie w kierunku Y: 300 mm2/m (za małe Y)")) << ::testing::PrintToString(raport);
  for (const std::string& t : raport) EXPECT_EQ(t.find("Brak zbrojenia"), std::string::npos) << t;
}

// "Kontur kontrolny", the size one step up from the stored 800x600 (the
// arrow key on the list: 640x480) and "Kolor": the clipboard gets a
// picture of 640 × 480, and the choice is stored: the next opening shows
// "Kontur kontrolny" with the picture controls and 640x480, the setting
// reads "640x480". "Lokalizacja słupa" then draws the whole plate (6 m
// square, seen from above) at zoom 1 fitted to 0,85 of the smaller side:
// 0,85 · 480 = 408 pixels across, its middle at the bitmap's (320, 240).
TEST_F(ZestawieniePrzebiciaQt, SchowekRysunkuKonturuILokalizacji) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau);
  ASSERT_TRUE(d);
  ui::Bitmap kontur(1, 1), calosc(1, 1);
  bool bylKontur = false, widoczne = false, jestKontur = false, jestCalosc = false;
  std::string rozmiar;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) {
    Schowek(l, [&](wyniki::TFormDoSchowka& s) {
      EXPECT_EQ(s.ComboBoxRozd.Text(), "800x600");
      Kliknij(ui::qt::WidgetOf(s.RadioButtonKontur));
      ui::App().ProcessMessages();
      EXPECT_TRUE(s.ComboBoxRozd.Visible() && s.ComboBoxFont.Visible() && s.CheckBoxKolor.Visible());
      Klawisz(ui::qt::WidgetOf(s.ComboBoxRozd), Qt::Key_Up);
      EXPECT_EQ(s.ComboBoxRozd.Text(), "640x480");
      if (!s.CheckBoxKolor.Checked()) Kliknij(ui::qt::WidgetOf(s.CheckBoxKolor));
    });
    jestKontur = ui::GetClipboard().GetBitmap(kontur);
    EXPECT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\PRINTER", "Rozdzielczosc", rozmiar));
    Schowek(l, [&](wyniki::TFormDoSchowka& s) {
      bylKontur = s.RadioButtonKontur.Checked();
      widoczne = s.ComboBoxRozd.Visible() && s.ComboBoxRozd.Text() == "640x480";
      Kliknij(ui::qt::WidgetOf(s.RadioButtonCaly));
    });
    jestCalosc = ui::GetClipboard().GetBitmap(calosc);
  });
  ASSERT_TRUE(jestKontur);
  EXPECT_EQ(kontur.Width(), 640);
  EXPECT_EQ(kontur.Height(), 480);
  EXPECT_EQ(rozmiar, "640x480");
  EXPECT_TRUE(bylKontur);
  EXPECT_TRUE(widoczne);
  ASSERT_TRUE(jestCalosc);
  ASSERT_EQ(calosc.Width(), 640);
  // The support icons stand on the plate's edge nodes: the box of their
  // pixels is the plate's outline (less half an icon each way).
  const QImage& q = calosc.Image();
  if (const char* zrzut = std::getenv("QD6_ZRZUT")) q.save(zrzut);
  // Fuchsia: the held translation of a support in the colour scheme.
  const QRgb ikona = qRgb(255, 0, 255);
  int x1 = q.width(), x2 = -1, y1 = q.height(), y2 = -1;
  for (int y = 0; y < q.height(); ++y)
    for (int x = 0; x < q.width(); ++x)
      if ((q.pixel(x, y) & 0xFFFFFF) == (ikona & 0xFFFFFF)) {
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
      }
  EXPECT_NEAR(x2 - x1, 408, 12) << x1 << " " << x2;
  EXPECT_NEAR((x1 + x2) / 2.0, 320, 3);
  EXPECT_NEAR(y2 - y1, 408, 12) << y1 << " " << y2;
  EXPECT_NEAR((y1 + y2) / 2.0, 240, 3);
}

// A stored size that is none of the items (1600x1200) shows as the fifth
// item, selected; opening the list turns that item back into "Własna".
TEST_F(ZestawieniePrzebiciaQt, WlasnyRozmiarJakoPiataPozycja) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau);
  ASSERT_TRUE(d);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PRINTER", "Rozdzielczosc", "1600x1200"));
  std::string piata, poOtwarciu;
  int wybrana = -1;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) {
    Schowek(l, [&](wyniki::TFormDoSchowka& s) {
      Kliknij(ui::qt::WidgetOf(s.RadioButtonCaly));
      piata = s.ComboBoxRozd.Items()[4];
      wybrana = s.ComboBoxRozd.ItemIndex();
      Kliknij(ui::qt::WidgetOf(s.ComboBoxRozd));
      poOtwarciu = s.ComboBoxRozd.Items()[4];
      Klawisz(ui::qt::WidgetOf(s.ComboBoxRozd), Qt::Key_Escape);
    });
  });
  EXPECT_EQ(piata, "1600x1200");
  EXPECT_EQ(wybrana, 4);
  EXPECT_EQ(poOtwarciu, "Własna");
}

// "Zapisz": the name typed with an extension ("przebicie.abc") loses it
// and gets ".TXT"; the file holds the list header line and the report's
// lines in code page 1250 with CR LF, and the button is disabled. A file
// of that name already there is kept when the question "Plik istnieje" is
// answered "Nie".
TEST_F(ZestawieniePrzebiciaQt, ZapiszDoPlikuTekstowego) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau);
  ASSERT_TRUE(d);
  wyniki::Wyniki& w = wyniki::Stan();
  const std::filesystem::path plik = folder_ / "przebicie.TXT", drugi = folder_ / "drugi.TXT";
  std::ofstream(drugi, std::ios::binary) << "stare\r\n";
  std::vector<std::string> raport;
  bool wlaczony = true, wlaczonyPoNie = true;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) {
    raport = w.BuforListy.Linie;
    ui::App().DialogHandler = [&](ui::CommonDialog& c) {
      static_cast<ui::OpenDialog&>(c).Accept((folder_ / "przebicie.abc").string());
      return true;
    };
    Klik(l.SpeedButtonZapisz);
    wlaczony = l.SpeedButtonZapisz.Enabled();
    ui::App().DialogHandler = nullptr;
  });
  EXPECT_FALSE(wlaczony);
  ASSERT_TRUE(std::filesystem::exists(plik));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "przebicie.abc"));
  std::ifstream in(plik, std::ios::binary);
  const std::string bajty((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> l = Linie(platform::Cp1250NaUtf8(bajty));
  ASSERT_EQ(l.size(), raport.size() + 1);
  EXPECT_EQ(l[0].rfind("Data: ", 0), 0u);
  EXPECT_NE(l[0].find("; Typ: Płyta"), std::string::npos) << l[0];
  EXPECT_TRUE(std::equal(raport.begin(), raport.end(), l.begin() + 1));
  EXPECT_NE(std::find(l.begin(), l.end(), liniaTau), l.end());

  // The question's first button, "Nie", keeps the file there.
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& s) {
    ui::App().DialogHandler = [&](ui::CommonDialog& c) {
      static_cast<ui::OpenDialog&>(c).Accept((folder_ / "drugi").string());
      return true;
    };
    Klik(s.SpeedButtonZapisz);
    wlaczonyPoNie = s.SpeedButtonZapisz.Enabled();
    ui::App().DialogHandler = nullptr;
  });
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "Plik istnieje"), komunikaty.end());
  std::vector<std::string> stare;
  ASSERT_TRUE(CzytajPlikTekstowy(drugi.string(), stare));
  EXPECT_EQ(stare, std::vector<std::string>{"stare"});
  EXPECT_FALSE(wlaczonyPoNie);
}

// "Drukuj" opens the print description with "Rysunek" ticked and locked
// (the punching summary prints its picture) and "Tylko model" hidden;
// "Anuluj" prints nothing and leaves no lines pending.
TEST_F(ZestawieniePrzebiciaQt, DrukujZRysunkiem) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau);
  ASSERT_TRUE(d);
  wyniki::Wyniki& w = wyniki::Stan();
  bool rysunek = false, zablokowany = false, tylkoModel = true;
  int opisy = 0;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* n = dynamic_cast<wyniki::TFormNumerStr*>(&forma);
      if (!n) return poprzedni(forma);
      ++opisy;
      ui::App().ProcessMessages();
      rysunek = n->CheckBoxRys.Checked();
      zablokowany = !n->CheckBoxRys.Enabled();
      tylkoModel = n->CheckBoxWyniki.Visible();
      Kliknij(ui::qt::WidgetOf(n->SpeedButtonAnuluj));
    };
    Klik(l.SpeedButtonDruk);
    ui::App().ModalHandler = poprzedni;
  });
  EXPECT_EQ(opisy, 1);
  EXPECT_TRUE(rysunek);
  EXPECT_TRUE(zablokowany);
  EXPECT_FALSE(tylkoModel);
  EXPECT_EQ(w.Listy.LiczbaLiniiWBuforze, 0);
}

// The printed picture of the punching summary has the control perimeter
// beside it: a square box of side h·k pixels right of the picture box
// (w·k wide), the perimeter's points at centre + (x, −y)·s with
// s = 0.8·h·k / max(2·max|x|, 2·max|y|), so the perimeter spans 80 % of
// the box along its longer half-axis. With k = page width / 197 mm and the
// default box of 90 × 67 mm, the picture box starts 5 mm under line n of
// the page; with prints continuing on the page ("DopisywanieNaStronie")
// the page stays open and n is the line count less the picture's
// (67 + 10) / 4 = 19 line places. The ink right of the picture box is the
// perimeter's and the column's, within the pen's 2 pixels of those bounds.
TEST_F(ZestawieniePrzebiciaQt, WydrukZKonturemObokRysunku) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::string liniaTau;
  wyniki::TFormPrzebicie* d = SlupNaKrawedzi(liniaTau);
  ASSERT_TRUE(d);
  wyniki::Wyniki& w = wyniki::Stan();
  TNaglowekZadania& h = w.NaglowekZadania;
  h.BezNowejStrony = 1;
  h.SzerokoscObrazuListy = h.WysokoscObrazuListy = 0;
  h.SpacjeZLewej = h.PusteLinieNaGorze = 0;
  ui::PrintDialog::SetRunner([](ui::PrintDialog&, ui::Printer&) { return true; });
  ui::Printer& drukarka = ui::GetPrinter();
  drukarka.FileName = (folder_ / "kontur.pdf").string();
  int linie = -1;
  WOknieZestawienia(*d, [&](wyniki::TFormListaSt& l) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* n = dynamic_cast<wyniki::TFormNumerStr*>(&forma);
      if (!n) return poprzedni(forma);
      ui::App().ProcessMessages();
      Kliknij(ui::qt::WidgetOf(n->ButtonOK));
    };
    Klik(l.SpeedButtonDruk);
    ui::App().ModalHandler = poprzedni;
    linie = w.Listy.LiczbaLiniiWBuforze;
  });
  ui::qt::InstallQtPrintDialog();
  ASSERT_TRUE(drukarka.Printing()) << "the page stays open";
  const std::vector<zelbet::PunktKonturu> kontur = okno->Przebicia->Stan.KonturKontrolny;
  ASSERT_GE(kontur.size(), 2u);
  const double k = static_cast<double>(drukarka.PageWidth()) / 197;
  const int W = static_cast<int>(std::lround(90 * k)), H = static_cast<int>(std::lround(67 * k));
  const int n = linie - 19;
  ASSERT_GT(n, 0);
  const int gora = static_cast<int>(std::lround((4.0 * n + 5) * k));
  double mx = 0, my = 0;
  for (const zelbet::PunktKonturu& q : kontur) mx = std::max(mx, std::abs(q.x)), my = std::max(my, std::abs(q.y));
  const double skala = 0.8 * H / (2 * std::max(mx, my));
  const double cx = W + std::lround(H / 2.0), cy = gora + std::lround(H / 2.0);
  // The bounds of the drawn perimeter: the points of its active segments.
  double lewo = 1e9, prawo = -1e9, wierzch = 1e9, spod = -1e9;
  for (std::size_t i = 0; i + 1 < kontur.size(); ++i) {
    if (!kontur[i].Aktywny || !kontur[i + 1].Aktywny) continue;
    for (const zelbet::PunktKonturu* q : {&kontur[i], &kontur[i + 1]}) {
      lewo = std::min(lewo, cx + q->x * skala), prawo = std::max(prawo, cx + q->x * skala);
      wierzch = std::min(wierzch, cy - q->y * skala), spod = std::max(spod, cy - q->y * skala);
    }
  }
  ASSERT_LT(lewo, prawo);
  // The ink of the page in the box right of the picture.
  const QImage& strona = *drukarka.Canvas().Image();
  int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
  for (int y = gora; y < std::min(gora + H, strona.height()); ++y)
    for (int x = W + 1; x < std::min(W + H, strona.width()); ++x)
      if ((strona.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  drukarka.Abort();
  ASSERT_GE(x1, 0) << "nothing drawn beside the picture";
  EXPECT_NEAR(x0, lewo, 2);
  EXPECT_NEAR(x1, prawo, 2);
  EXPECT_NEAR(y0, wierzch, 2);
  EXPECT_NEAR(y1, spod, 2);
  // The longer half-axis spans 0.4 of the box on its side of the centre.
  EXPECT_NEAR(std::max({cx - lewo, prawo - cx, cy - wierzch, spod - cy}), 0.4 * H, 1);
}

}  // namespace
}  // namespace qd6::droga
