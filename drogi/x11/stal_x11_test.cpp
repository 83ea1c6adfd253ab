// The steel frame walked in the real windows as a new user walks it: in the
// editor's window the start "Obszar początkowy" with "Siatka punktów", the
// portal drawn by clicks at the grid's crossings (columns 4 m, a beam of
// 6 m with a node at its middle), "Stal..", the section "Obliczany" in the
// real Sekvio6's window (the rolled I-section "IPE", size 300, "Koniec";
// the first section goes to every bar), rigid supports at the feet, one load
// case of P = 20 kN down at the beam's middle, "Obliczenia"; in the real
// Kalder6's window "Licz"; in the results window "Wymiar", "Wymiarowanie
// prętów", the steel assumptions "Zalożenia do wymiarowania stali" by the
// user's keys and clicks, "Wymiarowanie elem.", the beam picked from its
// left corner to its right corner, the member dialog's OK, the frame's sway
// at the nodes as offered (OK), "Lista" of the result, "Drukuj", the print
// description's OK and the platform's print dialog; the PDF read back. The
// member's stability checks (buckling, lateral-torsional buckling) are
// read, not checked against hand values.
//
// By hand (slope deflection as in the plane frame's road, no shear
// deformation), the design variant of the case with the load multiplier 1
// typed in the assumptions: the beam's compression N = H = 4,21875 kN (the
// beam's own shortening eases it by under 1,5 %), its shear at the corners
// V = P/2 = 10 kN, its largest moment at the middle M = 18,75 kNm. IPE 300
// of the published table (EN 10365): A = 53,81 cm², Avz = 25,68 cm²,
// Wpl,y = 628,4 cm³; S235, class 1; by EN 1993-1-1 with γM0 = 1,0:
// NRc = A fy = 1264,5 kN (6.10), VRz = Avz fy/√3 = 348,4 kN (6.18),
// MRy = Wpl,y fy = 147,67 kNm (6.13); the section's utilisation
// M/MRy = 0,127 and N/NRc + M/MRy = 0,0033 + 0,1270 = 0,130, shown as 0,13
// (6.2.1 (7)), and V/VRz = 0,029, shown as 0,03.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drogi/x11/droga_x11.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "results/okno/wymiarowanie/wymiarowanie_okna.h"
#include "results/widok.h"
#include "sections/okno/okno_sekvio.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"
#include "ui/qt/okna.h"
#include "ui/qt/printer.h"

namespace qd6::drogi {
namespace {

using namespace ui::testy;
using edytor::TFormDane;

class StalX11 : public DrogaX11 {
 protected:
  void TearDown() override {
    ui::GetPrinter().Folder.clear();
    ui::qt::InstallQtPrintDialog();
    DrogaX11::TearDown();
  }
};

// Where the user clicks in Sekvio6's window (another process): the series
// "IPE" of the rolled I-sections, the size list, the number of steps down
// the list from its first size to 300, and "Koniec"; read from the same
// window made in the test's process and shown on the same screen.
struct MiejscaSekvio {
  ui::TPoint Ipe{-1, -1}, Rozmiar{-1, -1}, Koniec{-1, -1};
  int Krokow = -1;
};
MiejscaSekvio ZmierzSekvio() {
  MiejscaSekvio m;
  sekvio::TStanSekvio st{};
  sekvio::TSekvio wzor(st, {});
  wzor.SetVisible(true);
  Czekaj([&] { return OknoX(wzor) != 0; });
  QWidget* grupa = ui::qt::WidgetOf(wzor.RadioGroupSeria);
  if (grupa)
    for (QRadioButton* r : grupa->findChildren<QRadioButton*>())
      if (r->text().remove('&') == "IPE") {
        const QPoint p = r->mapTo(r->window(), QPoint(8, r->height() / 2));
        m.Ipe = {p.x(), p.y()};
      }
  m.Rozmiar = Srodek(wzor.ComboBoxRozmiar);
  m.Koniec = Srodek(wzor.ButtonKoniec);
  wzor.RadioGroupSeria.UserSelect(1);
  const int od = std::max(wzor.ComboBoxRozmiar.ItemIndex(), 0);
  for (int i = 0; i < wzor.ComboBoxRozmiar.Items().Count(); ++i) {
    std::string t = wzor.ComboBoxRozmiar.Items()[i];
    t.erase(0, t.find_first_not_of(' '));
    if (t == "300") m.Krokow = i - od;
  }
  wzor.SetVisible(false);
  return m;
}

// Where the item of an open popup menu lies (in the menu's window), noted
// by the test's thread for the user's thread.
class PozycjaMenu {
 public:
  explicit PozycjaMenu(const char* tekst) {
    QObject::connect(&zegar_, &QTimer::timeout, [this, t = QString::fromUtf8(tekst)] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed()) return;
      for (QAction* a : menu->actions())
        if (a->isVisible() && a->text().remove('&') == t) {
          const QPoint p = menu->actionGeometry(a).center();
          okno_ = menu->winId();
          x_ = p.x();
          y_ = p.y();
        }
    });
    zegar_.start(20);
  }
  ui::TPoint Czekaj(int limitMs = 20000) const {
    for (int t = 0; t < limitMs && x_ < 0; t += 20) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return {x_, y_};
  }
  unsigned long Okno() const { return okno_; }

 private:
  std::atomic<int> x_{-1}, y_{-1};
  std::atomic<unsigned long> okno_{0};
  QTimer zegar_;
};

// The number after "= " in the first line of the text holding `poczatek`
// ("Zginanie (My)= 25,31 kNm" gives 25.31); NaN when there is none.
// Runs of blanks count as one (the PDF's text keeps the layout's spaces
// only roughly).
double PoZnaku(const std::string& tekst, const std::string& poczatek) {
  std::istringstream s(tekst);
  for (std::string wiersz; std::getline(s, wiersz);) {
    std::string l;
    for (char c : wiersz)
      if (c != ' ' || l.empty() || l.back() != ' ') l += c;
    const std::size_t p = l.find(poczatek);
    if (p == std::string::npos) continue;
    const std::size_t r = l.find('=', p + poczatek.size() - 1);
    if (r == std::string::npos) continue;
    std::string liczba = l.substr(r + 1);
    std::replace(liczba.begin(), liczba.end(), ',', '.');
    std::istringstream ls(liczba);
    double v = 0;
    if (ls >> v) return v;
  }
  return std::nan("");
}

TEST_F(StalX11, RamaStalowaDoRaportuWymiarowania) {
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(4));
  platform::SetProgramFolder(QD6_BIN_DIR);
  const MiejscaSekvio sekvio = ZmierzSekvio();
  ASSERT_GE(sekvio.Ipe.X, 0) << "no series IPE in the section program";
  ASSERT_GE(sekvio.Krokow, 0) << "no IPE 300 in the section program's list";
  auto& e = edytor::StanEdytora();
  // The editor's window lives as long as the editor's process does: until
  // "Obliczenia" has started the solver.
  {
    TFormDane f(edytor::StanEdytora(), {(folder_ / "Test").string()});

    // The portal drawn on the grid; "Materiał", "Stal..".
    ASSERT_NO_FATAL_FAILURE(PortalNaSiatce(f));
    ASSERT_NO_FATAL_FAILURE(StalZMenu(f));

    // "Przekrój", "Obliczany": in Sekvio6's window the series "IPE", the
    // size 300 from the list, "Koniec"; the editor reads the section back.
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(
        f, f.SpeedButtonPrzek, f.PrzekrojeIGrubosci->PopupMenuPrzekroje, {&f.PrzekrojeIGrubosci->ObliczanyNowy},
        [&](Uzytkownik& u) {
          const unsigned long d = u.Okno("Sekvio - charakterystyki.*", 30000);
          if (d == 0) return;
          u.Aktywuj(d);
          // The section program's windows on the screen: the size list's
          // keys once it has dropped down (one window more), "Koniec" once
          // it is up again.
          const int okna = u.OknaProgramu(d);
          u.Kliknij(d, sekvio.Ipe.X, sekvio.Ipe.Y);
          u.Kliknij(d, sekvio.Rozmiar.X, sekvio.Rozmiar.Y);
          if (okna < 0 || !u.CzekajNaOknaProgramu(d, okna + 1)) return;
          for (int i = 0; i < sekvio.Krokow; ++i) u.Klawisz("Down");
          u.Klawisz("Return");
          if (!u.CzekajNaOknaProgramu(d, okna)) return;
          u.Kliknij(d, sekvio.Koniec.X, sekvio.Koniec.Y);
          u.Zamkniete("Sekvio - charakterystyki.*", 20000);
        },
        90000));
    ASSERT_TRUE(Czekaj([&] { return e.LiczbaPrzekrojow == 1; }, 20000)) << "no section came back from Sekvio6";
    for (const TPret& p : e.ElementyPretowe) EXPECT_EQ(p.Przekroj, 1);
    EXPECT_NE(e.Przekroje.BiezacyPrzekroj.Nazwa.Tekst().find("IPE300"), std::string::npos)
        << e.Przekroje.BiezacyPrzekroj.Nazwa.Tekst();

    // "Podpory", "Sztywne..": X, Z and YY at both feet, "Zakończ".
    ASSERT_NO_FATAL_FAILURE(SztywneStopyPortalu(f));

    // One load case: P = 20 kN down at the beam's middle.
    ASSERT_NO_FATAL_FAILURE(SilaWSrodkuBelki(f));

    // "Obliczenia" ("M" down: the analysis dialog, OK); the editor closes.
    ASSERT_NO_FATAL_FAILURE(PelnyZakres(f));
    ASSERT_NO_FATAL_FAILURE(ObliczeniaWOknie(f));
  }
  ASSERT_FALSE(LiczWOknieSolvera().empty()) << "the solver did not start the results program";

  // The results window; the report is printed into the task's folder.
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  wyniki::TFormWyniki& w = *wyniki_;
  ::unsetenv("QD6_PRINTER_PDF");
  ui::qt::InstallQtPrintDialog();
  ui::GetPrinter().Folder = folder_.string();

  // "Wymiar": the assumptions by the user's keys (the load multiplier 1,
  // Enter) and OK; the steel menu that follows: "Wymiarowanie elem.".
  const std::vector<ui::TPoint> wezly = wyniki::PunktyWezlowNaRysunku(wyniki::Stan());
  ASSERT_GE(wezly.size(), 4u);
  const ui::TPoint lewy = WOknie(w.PaintBoxSzkic, wezly[1]), prawy = WOknie(w.PaintBoxSzkic, wezly[3]);
  const ui::TPoint wymiar = Srodek(w.SpeedButtonWymiar);
  const unsigned long oknoWynikow = OknoX(w);
  MiejsceKontrolki mnoznik("TFormStaleSt", "EditMn"), okZalozen("TFormStaleSt", "ButtonOK");
  MiejsceKontrolki okElementu("TFormWymiarSt", "ButtonOK"), okPrzesuwu("TFormPrzesuwEN", "ButtonOK");
  MiejsceKontrolki lista("TFormWynikSt", "SpeedButtonLista"), okWyniku("TFormWynikSt", "ButtonOK");
  MiejsceKontrolki drukuj("TFormListaSt", "SpeedButtonDruk"), okListy("TFormListaSt", "ButtonOK");
  MiejsceKontrolki okOpisu("TFormNumerStr", "ButtonOK");
  PozycjaMenu prety("Wymiarowanie prętów"), wymiarowanie("Wymiarowanie elem.");
  // The member pick of the steel design is on.
  WarunekProgramu wyborElementu([&] { return w.MenuWym.Wybor == wyniki::WyborWymiarowania::ElementStali; });
  const MenuNaEkranie menu;
  // Each click waits for its window on the screen and active, the keys for
  // their field's focus; the next step for the state the last one brought.
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(oknoWynikow);
    u.Kliknij(oknoWynikow, wymiar.X, wymiar.Y);
    // The design the frame offers: its bars.
    const ui::TPoint p = prety.Czekaj(5000);
    if (p.X >= 0) u.Kliknij(prety.Okno(), p.X, p.Y);
    if (!mnoznik.Wpisz(u, Klawisze("1"), 20000)) return;
    u.Klawisz("Return");
    if (!okZalozen.Kliknij(u)) return;
    // The steel menu opens at the button: its item clicked.
    const ui::TPoint m = wymiarowanie.Czekaj();
    if (m.X < 0) return;
    u.Kliknij(wymiarowanie.Okno(), m.X, m.Y);
    if (!menu.Czekaj(0) || !wyborElementu.Czekaj()) return;
    // The beam from its left corner to its right corner.
    u.Aktywuj(oknoWynikow);
    u.Przesun(oknoWynikow, lewy.X + 25, lewy.Y + 25);
    u.Kliknij(oknoWynikow, lewy.X, lewy.Y);
    u.Kliknij(oknoWynikow, prawy.X, prawy.Y);
    // The member dialog's OK; the questions of the frame's sway at the
    // member's nodes answered as they are offered (OK); then the result.
    bool element = false;
    ui::TPoint l{-1, -1};
    for (int t = 0; t < 60000 && l.X < 0; t += 20) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (okPrzesuwu.Czekaj(0).X >= 0) {
        const unsigned long o = okPrzesuwu.Okno();
        if (okPrzesuwu.Kliknij(u)) okPrzesuwu.Znikla(o);
      } else if (!element && okElementu.Czekaj(0).X >= 0) {
        const unsigned long o = okElementu.Okno();
        element = okElementu.Kliknij(u) && okElementu.Znikla(o);
      }
      l = lista.Czekaj(0);
    }
    if (l.X < 0 || !lista.Kliknij(u)) return;
    if (!drukuj.Kliknij(u, 20000)) return;
    if (!okOpisu.Kliknij(u, 20000)) return;
    // The platform's print dialog: what it offers taken with Enter.
    const unsigned long dialog = u.Okno("Drukowanie.*", 20000);
    if (dialog == 0) return;
    u.Aktywuj(dialog);
    u.Klawisz("Return");
    u.Zamkniete("Drukowanie.*", 10000);
    okListy.Kliknij(u);
    okWyniku.Kliknij(u);
  });
  ASSERT_TRUE(s.Zakoncz(180000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();

  // The printed report read back.
  const fs::path pdf = folder_ / "wydruk.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << "the report was not printed";
  const std::string tekst = qd6::testy::TekstPdf(pdf);
  EXPECT_NE(tekst.find("IPE300"), std::string::npos) << tekst;
  const auto blisko = [](double v, double oczekiwana, double wzgledna) {
    return std::abs(std::abs(v) - oczekiwana) <= wzgledna * oczekiwana;
  };
  struct Wartosc {
    const char* linia;
    double oczekiwana, wzgledna;
  };
  const Wartosc wartosci[] = {
      {"Ściskanie (Nc)=", 4.21875, 0.015},   {"Ścinanie (Vz)=", 10, 0.005},
      {"Zginanie (My)=", 18.75, 0.01},       {"Na ściskanie (NRc)=", 53.81 * 23.5, 0.005},
      {"Na ścinanie (VRz)=", 25.68 * 23.5 / std::sqrt(3.0), 0.005},
      {"Na zginanie (MRy)=", 628.4 * 0.235, 0.005},
  };
  for (const Wartosc& w : wartosci) {
    const double v = PoZnaku(tekst, w.linia);
    EXPECT_TRUE(blisko(v, w.oczekiwana, w.wzgledna)) << w.linia << " " << v << " (" << w.oczekiwana << ")";
  }
  // The ratios as the report rounds them, two decimals.
  EXPECT_NEAR(PoZnaku(tekst, "My/MRy="), 0.13, 1e-9);
  EXPECT_NEAR(PoZnaku(tekst, "Nc/NRc+My/MRy="), 0.13, 1e-9);
  EXPECT_NEAR(PoZnaku(tekst, "Vz/VRz,Nc="), 0.03, 1e-9) << tekst;
}

}  // namespace
}  // namespace qd6::drogi
