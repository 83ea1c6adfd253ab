// The keys of the results window pressed by the user in the real window on
// an X server (the solved portal frame): each key that opens a dialog opens
// it, and after the dialog is closed the window answers the next key ("B",
// the model edges, toggles again).
#include <QApplication>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::test {
namespace {

class KlawiszeOknaX11 : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const std::string blad = ui::testy::OknaNaSerwerzeX();
    ASSERT_TRUE(blad.empty()) << blad;
  }
  void TearDown() override {
    rama_.reset();
    ui::App().DialogHandler = nullptr;
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
  // The solved portal frame in its window on the server, `okno` its X
  // window.
  void OtworzRame(unsigned long& okno) {
    Rozwiazana();
    rama_ = std::make_unique<TFormWyniki>(Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    rama_->SetVisible(true);
    ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*rama_) != 0; }));
    ui::testy::Czekaj([] { return false; }, 500);
    okno = ui::testy::OknoX(*rama_);
  }
  std::unique_ptr<TFormWyniki> rama_;
  void Klawisz(unsigned long okno, const std::string& k) { testy::KlawiszWOknie(okno, k); }
  // "B" pressed: the window answers by toggling the model edges.
  void BrzegiOdpowiadaja(unsigned long okno) {
    const bool brzegi = rama_->PokazBrzegi.Checked();
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "b"));
    EXPECT_TRUE(ui::testy::Czekaj([&] { return rama_->PokazBrzegi.Checked() != brzegi; }, 5000))
        << "the window does not answer after the key";
  }
};

// The dialog keys: "?" the shortcut dialog, "D" the pick tolerance, "F"
// the number format, "I" the icon sizes, "Q" and Ctrl+Q the wheel step,
// Ctrl+R the drawing description, Ctrl+S the copy's file dialog, Ctrl+W
// the added variant, Ctrl+O the axes and levels of a fragment. Each
// dialog is closed as the user closes it (its close box; the file dialog
// cancelled), and "B" then toggles the model edges.
TEST_F(KlawiszeOknaX11, EachDialogKeyOpensItsDialogAndTheWindowAnswersAfterIt) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  std::vector<std::string> podpisy;
  obslugaOkna = [&](ui::Form& d) { podpisy.push_back(d.Caption()); };
  int pliki = 0;
  ui::App().DialogHandler = [&](ui::CommonDialog&) {
    ++pliki;
    return false;  // cancelled
  };
  struct Przypadek {
    const char* klawisz;
    const char* podpis;  // how the dialog's caption begins; empty: the file dialog
  };
  const Przypadek przypadki[] = {{"question", "Klawisze skrótów"}, {"d", nullptr},       {"f", nullptr},
                                 {"i", "Wielkość ikon"},         {"q", " Rolka"},       {"ctrl+q", " Rolka"},
                                 {"ctrl+r", nullptr},            {"ctrl+s", ""},          {"ctrl+w", nullptr},
                                 {"ctrl+o", nullptr}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.klawisz);
    podpisy.clear();
    pliki = 0;
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, p.klawisz));
    if (p.podpis && std::string(p.podpis).empty()) {
      EXPECT_TRUE(ui::testy::Czekaj([&] { return pliki == 1; }, 5000));
      EXPECT_TRUE(podpisy.empty());
    } else {
      ASSERT_TRUE(ui::testy::Czekaj([&] { return podpisy.size() == 1; }, 5000)) << podpisy.size();
      if (p.podpis) {
        EXPECT_EQ(podpisy[0].rfind(p.podpis, 0), 0u) << podpisy[0];
      }
      EXPECT_FALSE(podpisy[0].empty());
    }
    const bool brzegi = f.PokazBrzegi.Checked();
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "b"));
    EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazBrzegi.Checked() != brzegi; }, 5000))
        << "the window does not answer after the dialog";
    EXPECT_TRUE(f.Visible());
  }
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The foundation keys in the real window: "T" shows the bottom elements
// and hides them again (the item's caption follows), Ctrl+T asks
// "Usunąć warunek Fundament?" ("Nie" keeps the task's header as it was),
// and after each the window answers "B".
TEST_F(KlawiszeOknaX11, TheFoundationKeysRunTheirCommands) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  ASSERT_FALSE(f.PokazDno.Checked());
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "t"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazDno.Checked(); }, 5000));
  EXPECT_EQ(f.PokazDno.Caption(), "Ukryj elementy dna");
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "t"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return !f.PokazDno.Checked(); }, 5000));
  EXPECT_EQ(f.PokazDno.Caption(), "Pokaż elementy dna");

  const auto przed = Pliki("Rama");
  wiadomosci.clear();
  odpowiedzi = {true};  // "Nie"
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+t"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return wiadomosci.size() == 1; }, 5000));
  EXPECT_EQ(wiadomosci[0].Tekst, "Usunąć warunek Fundament?");
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty() ||
              Zmienione(przed, Pliki("Rama")) == std::vector<std::string>{"Rama.OGL"});
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// "U" while the user drags a read-out label with the mouse removes that
// read-out and keeps the others; the window then answers "B".
TEST_F(KlawiszeOknaX11, UWhileALabelIsDraggedRemovesItsReadOut) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  // The coordinate read-outs of the two corners, their labels drawn.
  TStanRysunku& r = Stan().Rysunek;
  for (std::int32_t n : {2, 3}) {
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytWspolrzednych;
    m.Wezel = n;
    r.MiejscaOdczytu.push_back(m);
  }
  Stan().WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  f.PaintBoxSzkicPaint();
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.PudelkaEtykiet.size() == 2; }, 5000)) << r.PudelkaEtykiet.size();
  const TStanRysunku::PudelkoEtykiety* etykieta = nullptr;
  for (const auto& p : r.PudelkaEtykiet)
    if (p.Miejsce == 0) etykieta = &p;
  ASSERT_NE(etykieta, nullptr);
  const ui::TRect b = etykieta->Pudelko;
  const ui::TPoint q = ui::testy::WOknie(f.PaintBoxSzkic, {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
  // The label grabbed and moved a little, as the user drags it.
  {
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Nacisnij(okno, q.X, q.Y);
      u.Przesun(okno, q.X + 10, q.Y + 10);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.PrzesuwanaEtykieta; }, 5000)) << "the label was not grabbed";
  {
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.KlawiszPrzyPrzycisku("u");
      u.Zwolnij(okno, q.X + 20, q.Y + 20);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == 1; }, 5000)) << r.MiejscaOdczytu.size();
  EXPECT_EQ(r.MiejscaOdczytu[0].Wezel, 3);
  EXPECT_FALSE(r.PrzesuwanaEtykieta);
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  f.SetVisible(false);
}

// "E" erases the read-out marks of the kinds that are shown: a deflection
// mark with the deflection layer and its "Pokaż odczyty", a thickness mark
// always; a bar-force mark whose layer is off, a coordinate mark while its
// read-outs are hidden and a line place stay, in their order. With the
// coordinate read-outs shown the next "E" takes that mark too.
TEST_F(KlawiszeOknaX11, ETakesOnlyTheMarksOfShownKinds) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TStanRysunku& r = Stan().Rysunek;
  Wyniki& w = Stan();
  w.Warstwa = {};
  w.Warstwa.Ugiecia = true;
  w.WarstwyPretow.Pokaz.PokazOdczytyUg = true;
  w.WarstwyPretow.Pokaz.PokazOdczytySW = true;   // marked, but its layer is off
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = false;
  const RodzajMiejsca rodzaje[] = {kOdczytUgiecWezla,    kOdczytSilPretow,  kOdczytGrubosci,
                                   kOdczytWspolrzednych, kOdczytUgiecWezla, kOdczytSredniejSciany};
  for (std::size_t i = 0; i < std::size(rodzaje); ++i) {
    TMiejsceOdczytu m{};
    m.Rodzaj = rodzaje[i];
    m.Wezel = static_cast<std::int32_t>(i) + 1;
    r.MiejscaOdczytu.push_back(m);
  }
  auto pozostale = [&] {
    std::vector<std::pair<RodzajMiejsca, std::int32_t>> v;
    for (const TMiejsceOdczytu& m : r.MiejscaOdczytu) v.emplace_back(m.Rodzaj, m.Wezel);
    return v;
  };
  using Pary = std::vector<std::pair<RodzajMiejsca, std::int32_t>>;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "e"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == 3; }, 5000)) << r.MiejscaOdczytu.size();
  EXPECT_EQ(pozostale(), (Pary{{kOdczytSilPretow, 2}, {kOdczytWspolrzednych, 4}, {kOdczytSredniejSciany, 6}}));
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "e"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == 2; }, 5000)) << r.MiejscaOdczytu.size();
  EXPECT_EQ(pozostale(), (Pary{{kOdczytSilPretow, 2}, {kOdczytSredniejSciany, 6}}));
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  rama_->SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The keys that switch what is shown, pressed one after another in the
// real window on the solved portal frame: each changes its own switch as
// the key table gives it (a letter with Shift as without, Enter and Ctrl+M
// the same key stepping the label placement 0..3 and never closing the
// window, Tab leaving the focus where the keys are taken, + and - the support
// size never below 1, * and / the deflection magnification of the
// deformed model and, Ctrl+U having undeformed it, the view ordinates,
// Ctrl+X the zoom twice about the middle, X back to 1:1), and the window
// answers "B" at the end.
TEST_F(KlawiszeOknaX11, DisplayKeysChangeTheirSwitchesAsTheTableGivesThem) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  Wyniki& w = Stan();
  TStanRysunku& r = w.Rysunek;
  ASSERT_TRUE(r.MiejscaOdczytu.empty());
  // The window starts with the deformed model of the deflections.
  ASSERT_TRUE(w.Warstwa.ModelUgiety);
  ASSERT_EQ(r.PolozeniePlakietek, 0);
  ASSERT_EQ(r.SkalaSymboli, 1);
  const double skalaWidokow = r.SkalaWidokow, skalaUgiec = r.SkalaUgiec;
  ASSERT_GT(skalaUgiec, 0);
  // Each row: the key, what it changes, its value expected after the key.
  struct Przypadek {
    const char* klawisz;
    std::function<double()> stan;
    double oczekiwany;
  };
  auto znak = [](const ui::MenuItem& m) { return [&m] { return m.Checked() ? 1.0 : 0.0; }; };
  const bool ikony = f.PokazIkonyPodpor.Checked(), slupy = f.PokazSlupy.Checked(), grubosci = f.PokazGrubosci.Checked(),
             strony = f.StronyElem.Checked();
  const bool kropka = w.Liczby.KropkaDziesietna;
  auto plakietki = [&r] { return static_cast<double>(r.PolozeniePlakietek); };
  auto podpory = [&r] { return static_cast<double>(r.SkalaSymboli); };
  auto rzedne = [&r] { return r.SkalaWidokow; };
  auto zoom = [&r] { return r.Powiekszenie; };
  auto ugiecia = [&r] { return r.SkalaUgiec; };
  auto ugiety = [&w] { return w.Warstwa.ModelUgiety ? 1.0 : 0.0; };
  const Przypadek przypadki[] = {
      // With the deformed model * and / act on its magnification.
      {"asterisk", ugiecia, 2 * skalaUgiec},
      {"slash", ugiecia, skalaUgiec},
      {"slash", ugiecia, skalaUgiec / 2},
      {"ctrl+u", ugiety, 0},
      {"p", znak(f.PokazIkonyPodpor), ikony ? 0.0 : 1.0},
      {"shift+p", znak(f.PokazIkonyPodpor), ikony ? 1.0 : 0.0},
      {"s", znak(f.PokazSlupy), slupy ? 0.0 : 1.0},
      {"g", znak(f.PokazGrubosci), grubosci ? 0.0 : 1.0},
      {"k", znak(f.StronyElem), strony ? 0.0 : 1.0},
      {"shift+k", znak(f.StronyElem), strony ? 1.0 : 0.0},
      {"Return", plakietki, 1},
      {"ctrl+m", plakietki, 2},
      {"Return", plakietki, 3},
      {"Return", plakietki, 0},
      // Tab keeps the focus where the keys are taken: the next rows act.
      {"Tab", plakietki, 0},
      {"plus", podpory, 2},
      {"plus", podpory, 3},
      {"minus", podpory, 2},
      {"minus", podpory, 1},
      {"minus", podpory, 1},
      {"asterisk", rzedne, 2 * skalaWidokow},
      {"asterisk", rzedne, 4 * skalaWidokow},
      {"slash", rzedne, 2 * skalaWidokow},
      {"x", zoom, 1},
      {"ctrl+x", zoom, 2},
      {"ctrl+x", zoom, 4},
      {"x", zoom, 1},
      {"ctrl+f", [&w] { return w.Liczby.KropkaDziesietna ? 1.0 : 0.0; }, kropka ? 0.0 : 1.0},
      {"ctrl+f", [&w] { return w.Liczby.KropkaDziesietna ? 1.0 : 0.0; }, kropka ? 1.0 : 0.0},
      {"ctrl+u", ugiety, 1},
  };
  int i = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(i++) + ": " + p.klawisz);
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, p.klawisz));
    EXPECT_TRUE(ui::testy::Czekaj([&] { return p.stan() == p.oczekiwany; }, 5000)) << p.stan();
  }
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  f.SetVisible(false);
}

// The keys of menu items, pressed in the real window on the portal frame:
// V and Ctrl+V the bar axes and their y`z` axes, Y the design or
// characteristic values of the variant shown (with Shift the same), Z and
// Ctrl+Z the zoom by a window or by clicks, ended by X; and
// Esc closes the window (no question asked in the settings).
TEST_F(KlawiszeOknaX11, ItemKeysRunTheirItemsAndEscClosesTheWindow) {
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Zamknij", false));
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  Wyniki& w = Stan();
  TStanRysunku& r = w.Rysunek;
  ASSERT_GT(w.BiezacyWariant, 0);
  struct Przypadek {
    const char* klawisz;
    std::function<bool()> stan;
    bool oczekiwany;
  };
  auto znak = [](const ui::MenuItem& m) { return [&m] { return m.Checked(); }; };
  const bool osie = f.UkladyBelek.Checked(), osieYZ = f.TylkoZBelek.Checked(), obliczeniowe = f.Warianty->ObliczenWar.Checked();
  ASSERT_FALSE(r.TrybPowiekszeniaOknem);
  ASSERT_FALSE(r.TrybPowiekszeniaKlikiem);
  const Przypadek przypadki[] = {
      {"v", znak(f.UkladyBelek), !osie},
      {"v", znak(f.UkladyBelek), osie},
      {"ctrl+v", znak(f.TylkoZBelek), !osieYZ},
      {"ctrl+v", znak(f.TylkoZBelek), osieYZ},
      {"y", znak(f.Warianty->ObliczenWar), !obliczeniowe},
      {"shift+y", znak(f.Warianty->ObliczenWar), obliczeniowe},
      {"z", [&r] { return r.TrybPowiekszeniaOknem; }, true},
      {"x", [&r] { return r.TrybPowiekszeniaOknem; }, false},
      {"ctrl+z", [&r] { return r.TrybPowiekszeniaKlikiem; }, true},
      {"x", [&r] { return r.TrybPowiekszeniaKlikiem; }, false},
  };
  int i = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(i++) + ": " + p.klawisz);
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, p.klawisz));
    EXPECT_TRUE(ui::testy::Czekaj([&] { return p.stan() == p.oczekiwany; }, 5000));
  }
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "Escape"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return !f.Visible(); }, 5000)) << "Esc closes the window";
}

// The digit keys run the commands of their bytes, 1 to 9 and then 0 the
// tenth: command 2 the design values of the variant, 1 the characteristic
// values, 27 the node icons; a digit whose byte is 0 does nothing.
TEST_F(KlawiszeOknaX11, DigitKeysRunTheCommandsOfTheirBytes) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  ASSERT_GT(Stan().BiezacyWariant, 0);
  f.KlawiszeCyfrowe.Polecenia = {2, 0, 27, 0, 0, 0, 0, 0, 0, 1};
  const bool ikony = f.IkonyWezlow.Checked();
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "1"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.Warianty->ObliczenWar.Checked() && !f.Warianty->CharakterWar.Checked(); }, 5000));
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "0"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.Warianty->CharakterWar.Checked() && !f.Warianty->ObliczenWar.Checked(); }, 5000));
  // The unbound digit leaves the values and the icons as they are.
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "2"));
  ui::testy::Czekaj([] { return false; }, 300);
  EXPECT_TRUE(f.Warianty->CharakterWar.Checked());
  EXPECT_EQ(f.IkonyWezlow.Checked(), ikony);
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "3"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.IkonyWezlow.Checked() != ikony; }, 5000));
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  f.SetVisible(false);
}

// Ctrl+D and Ctrl+E act on the result shown. Reactions: Ctrl+D puts their
// numbers beside the vectors and takes them off again (the vectors stay
// chosen), Ctrl+E shows and hides their read-outs; the deflections of a
// frame of bars have no surface presentation, so Ctrl+D leaves them as they
// are, while Ctrl+E toggles their read-outs. The window answers after each.
TEST_F(KlawiszeOknaX11, CtrlDAndCtrlEActOnTheResultShown) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  Wyniki& w = Stan();
  f.PokazReakcje.Click();
  ASSERT_TRUE(w.Warstwa.Reakcje);
  ui::MenuItem* wektory = f.PopupMenuReakcje.Find("WektoryRea");
  ASSERT_NE(wektory, nullptr);
  const bool liczby = f.LiczbyRea.Checked();
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+d"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.LiczbyRea.Checked() != liczby; }, 5000));
  EXPECT_EQ(w.WarstwyPretow.Pokaz.LiczbyRea, !liczby);
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+d"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.LiczbyRea.Checked() == liczby; }, 5000));
  EXPECT_TRUE(wektory->Checked());
  const bool odczytyRea = w.WarstwyPretow.Pokaz.PokazOdczytyRea;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+e"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return w.WarstwyPretow.Pokaz.PokazOdczytyRea != odczytyRea; }, 5000));
  EXPECT_EQ(f.PokazOdczytyRea.Checked(), !odczytyRea);
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+e"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return w.WarstwyPretow.Pokaz.PokazOdczytyRea == odczytyRea; }, 5000));
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));

  w.Warstwa = {};
  w.Warstwa.Ugiecia = true;
  const bool mapa = f.MenuUgiec->MapaUgiec.Checked(), izolinie = f.MenuUgiec->WarstwiceUgiec.Checked(), widok = f.MenuUgiec->WidokUgiec.Checked();
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+d"));
  ui::testy::Czekaj([] { return false; }, 300);
  EXPECT_EQ(f.MenuUgiec->MapaUgiec.Checked(), mapa);
  EXPECT_EQ(f.MenuUgiec->WarstwiceUgiec.Checked(), izolinie);
  EXPECT_EQ(f.MenuUgiec->WidokUgiec.Checked(), widok);
  const bool odczytyUg = w.WarstwyPretow.Pokaz.PokazOdczytyUg;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+e"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return w.WarstwyPretow.Pokaz.PokazOdczytyUg != odczytyUg; }, 5000));
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The keys of tools, fragments and marks, pressed in the real window on the
// portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0); bars 1-2,
// 2-3, 3-4; feet 1 and 4 fixed by the one support type, a fixing) with a
// CAD drawing of one line beside it and a second variant added by Ctrl+W:
// - M inverts the one mark of "[M] Miejsca max.", which the bars and the
//   surfaces share; Ctrl+G the thickness read-outs; A the CAD underlay and
//   Ctrl+A its thick lines; W the next variant, round from the last to 1;
// - Ctrl+P steps the support fragments: the two fixed feet alone, then no
//   column and no wall support (none of that type), then the whole model;
// - a fragment of the beam alone: Ctrl+C shows the removed columns in its
//   place, C the whole model;
// - L and Ctrl+L start the distance read-out: two nodes clicked make a
//   place, measured from the centre only after Ctrl+L;
// - Ctrl+Y asks for the unit weights first; closed without OK, the item
//   stays unticked.
// The window answers "B" at the end.
TEST_F(KlawiszeOknaX11, ToolFragmentAndMarkKeysRunTheirCommands) {
  Rozwiazana();
  const std::vector<TLiniaCAD> linie = {{0, 0, 6, 0}};
  ASSERT_EQ(PlikZadania((folder_ / "Rama.CAD").string(), sizeof(TLiniaCAD)).ZapiszWszystkie(linie), StanPliku::Ok);
  rama_ = std::make_unique<TFormWyniki>(Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
  rama_->SetVisible(true);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*rama_) != 0; }));
  ui::testy::Czekaj([] { return false; }, 500);
  const unsigned long okno = ui::testy::OknoX(*rama_);
  TFormWyniki& f = *rama_;
  Wyniki& w = Stan();
  TStanRysunku& r = w.Rysunek;
  ASSERT_NE(f.Fragmenty, nullptr);
  FragmentyOkna& fr = *f.Fragmenty;
  // The second variant added by Ctrl+W, its dialog answered by the stand-in.
  f.PokazOknoWariantuDodanego = [] { return WariantDodanyZastepczy(1.5f, "Drugi"); };
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+w"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return w.LiczbaWariantow() == 2; }, 5000));

  // The marks and the variant, each key pressed twice.
  ASSERT_TRUE(w.WarstwyPretow.Pokaz.MiejscaMaxPok);
  const bool odcGrub = r.Pokaz.PokazOdcGrub, cad = r.Pokaz.PodkladCAD, gruba = r.Pokaz.GrubaLiniaCAD;
  const int wariant = w.BiezacyWariant;
  ASSERT_TRUE(wariant == 1 || wariant == 2) << wariant;
  struct Przypadek {
    const char* klawisz;
    std::function<bool()> stan;
  };
  const Przypadek przypadki[] = {
      {"m", [&] { return !w.WarstwyPretow.Pokaz.MiejscaMaxPok && !w.Plaskie.Menu.MiejscaMaxPok && !f.MiejscaMaxPok.Checked(); }},
      {"m", [&] { return w.WarstwyPretow.Pokaz.MiejscaMaxPok && w.Plaskie.Menu.MiejscaMaxPok && f.MiejscaMaxPok.Checked(); }},
      {"ctrl+g", [&] { return r.Pokaz.PokazOdcGrub != odcGrub && f.PokazOdcGrub.Checked() != odcGrub; }},
      {"ctrl+g", [&] { return r.Pokaz.PokazOdcGrub == odcGrub; }},
      {"a", [&] { return r.Pokaz.PodkladCAD != cad && f.PodkladCAD.Checked() != cad; }},
      {"ctrl+a", [&] { return r.Pokaz.GrubaLiniaCAD != gruba; }},
      {"ctrl+a", [&] { return r.Pokaz.GrubaLiniaCAD == gruba; }},
      {"a", [&] { return r.Pokaz.PodkladCAD == cad; }},
      {"w", [&] { return w.BiezacyWariant == 3 - wariant; }},
      {"w", [&] { return w.BiezacyWariant == wariant; }},
  };
  int i = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(i++) + ": " + p.klawisz);
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, p.klawisz));
    EXPECT_TRUE(ui::testy::Czekaj(p.stan, 5000));
  }

  // The support fragments in turn.
  auto wezly = [&] {
    std::vector<int> v;
    for (int n = 1; n <= 4; ++n) {
      const std::int32_t k = w.IndeksyWezlow.at(static_cast<std::size_t>(n));
      if (k >= 1 && w.WidoczneWezly.at(static_cast<std::size_t>(k - 1)) == 1) v.push_back(n);
    }
    return v;
  };
  auto prety = [&] {
    std::vector<int> v;
    for (std::size_t k = 0; k < w.WidocznePrety.size(); ++k)
      if (w.WidocznePrety[k] == 1) v.push_back(static_cast<int>(k) + 1);
    return v;
  };
  using Numery = std::vector<int>;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+p"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return fr.TylkoPodp.Checked(); }, 5000));
  EXPECT_EQ(wezly(), (Numery{1, 4}));
  EXPECT_TRUE(prety().empty());
  EXPECT_NE(r.StanFragmentu, 0);
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+p"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return fr.tylkoSlupy.Checked() && !fr.TylkoPodp.Checked(); }, 5000));
  EXPECT_TRUE(wezly().empty());
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+p"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return fr.tylkoSciany.Checked() && !fr.tylkoSlupy.Checked(); }, 5000));
  EXPECT_TRUE(wezly().empty());
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+p"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return r.StanFragmentu == 0; }, 5000));
  EXPECT_FALSE(fr.tylkoSciany.Checked());
  EXPECT_EQ(wezly(), (Numery{1, 2, 3, 4}));
  EXPECT_EQ(prety(), (Numery{1, 2, 3}));

  // The beam alone as the fragment, as a window pick keeping it leaves it.
  ZastosujElementyFragmentu(w, {0, 1, 0}, {}, true);
  r.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Okno);
  ASSERT_EQ(prety(), (Numery{2}));
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+c"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return prety() == Numery{1, 3}; }, 5000)) << prety().size();
  EXPECT_EQ(wezly(), (Numery{1, 2, 3, 4}));
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "c"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return r.StanFragmentu == 0 && prety() == Numery{1, 2, 3}; }, 5000));

  // The distance read-outs: nodes 1 and 3 after L, 2 and 4 after Ctrl+L.
  auto kliknijWezel = [&](ui::testy::Uzytkownik& u, int n) {
    const std::int32_t k = w.IndeksyWezlow.at(static_cast<std::size_t>(n));
    const ui::TPoint p = ui::testy::WOknie(f.PaintBoxSzkic, r.PunktyEkranu.at(static_cast<std::size_t>(k - 1)));
    u.Kliknij(okno, p.X, p.Y);
  };
  r.MiejscaOdczytu.clear();
  for (const auto& [klawisz, a, b] : {std::tuple{"l", 1, 3}, std::tuple{"ctrl+l", 2, 4}}) {
    SCOPED_TRACE(klawisz);
    const std::size_t przed = r.MiejscaOdczytu.size();
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, klawisz));
    ASSERT_TRUE(ui::testy::Czekaj([&] { return r.WyborWToku && w.WarstwyPretow.Pokaz.PokazOdl; }, 5000));
    // (The bindings by copy: a lambda may not capture them.)
    ui::testy::Sesja s([&, a = a, b = b](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      kliknijWezel(u, a);
      kliknijWezel(u, b);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == przed + 1; }, 5000)) << r.MiejscaOdczytu.size();
    const TMiejsceOdczytu& m = r.MiejscaOdczytu.back();
    EXPECT_EQ(m.Wezel, a);
    EXPECT_EQ(m.Slowa[0], b);
    EXPECT_EQ(m.Flagi, std::string(klawisz) == "ctrl+l" ? 1 : 0);
  }
  f.SpeedButtonZakoncz.Click();

  // The unit weights asked for, the dialog closed by its close box.
  std::vector<std::string> podpisy;
  obslugaOkna = [&](ui::Form& d) { podpisy.push_back(d.Caption()); };
  ASSERT_FALSE(f.CiezarSlupow.Checked());
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+y"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return podpisy.size() == 1; }, 5000));
  EXPECT_EQ(podpisy[0].rfind("Ciężar", 0), 0u) << podpisy[0];
  EXPECT_FALSE(f.CiezarSlupow.Checked());
  EXPECT_FALSE(w.Menu.CiezarSlupow);
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test
