// Member design in the real window: the results window's widgets on Qt,
// "Wymiar" pressed by a mouse click on its button, the steel menu's item
// chosen by a click on the open popup menu, the bars picked by mouse clicks
// on the picture and the pick ended by a click on "Zakończ".
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <fstream>

#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/stal/stal_rekordy.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/okno/okno_zestawienia.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_qt.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::wyniki::testy {
namespace {

class WymiarowanieQt : public WymiarowanieWOknieQt<DrogaStali> {
 protected:
  // A pinned HEB 200 column of 4 m of the Polish code, one case of 100 kN
  // on its top per attribute code, every case's two partial factors those
  // given; calculated, with the first case left in the task header as the
  // design variant of an earlier steel design. The window opened on it.
  std::unique_ptr<TFormWyniki> SlupPNB(const std::vector<std::uint8_t>& atrybuty, const std::vector<float>& mnozniki) {
    Slup(atrybuty, 100, "PN-90/B-03200", HEB200(), mnozniki, false);
    if (HasFatalFailure()) return nullptr;
    TNaglowekZadania h = NaglowekZPliku();
    UstawPoleNaglowka<std::int32_t>(h, OgWariantWymiarowania, 1);
    EXPECT_EQ(ZapiszNaglowekZadania(P().OGL, h), StanPliku::Ok);
    auto f = OtworzOkno(folder_);
    ui::App().ProcessMessages();
    return f;
  }
  // The member dialog and its result confirmed by clicks on OK, the
  // section's utilisation kept.
  void ZapamietajPrzekroj(std::string& przekroj) {
    Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { Kliknij(ui::qt::WidgetOf(d.ButtonOK)); });
    Akcja<TFormWynikSt>("TFormWynikSt", [&przekroj](TFormWynikSt& r) {
      przekroj = r.LabelPrz.Caption();
      Kliknij(ui::qt::WidgetOf(r.ButtonOK));
    });
  }
  // "Wymiar" clicked; the steel menu's "Wymiarowanie elem." chosen when the
  // assumptions go on, then the column picked and the pick ended.
  void WymiarujSlup(TFormWyniki& f) {
    OdpowiedzMenu({"Wymiarowanie elem."});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonWymiar));
    ui::App().ProcessMessages();
    if (!Stan().Stal.TrybStali) return;
    const Wyniki& w = Stan();
    const TPret& p = w.ElementyPretowe.at(0);
    const ui::TPoint a = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
    const ui::TPoint b = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
    KliknijRysunek(f, {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
  }
  void OdpowiedzMenu(std::vector<QString> odpowiedzi) { menu_.Odpowiedz(std::move(odpowiedzi)); }
  std::vector<qsizetype>& otwarte_ = menu_.otwarte;  // the item count of each popup answered
};

// The simply supported IPE 300 of the headless design test (6 m, 20 kN/m):
// the section 90/147.67 = 0.61 and the member with lateral-torsional
// buckling 90/(0.53 · 147.67) = 1.15 (PN-EN 1993-1-1, worked there), now
// reached through the real widgets.
// "Wszystkie pręty" reopens the steel menu from its own handler (a popup
// inside a popup's choice): the second popup opens and is closed by Escape.
TEST_F(WymiarowanieQt, ElementStalowyPrzezPrawdziweOkno) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { d.ButtonOK.Click(); });
  std::string przekroj, element;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    przekroj = r.LabelPrz.Caption();
    element = r.LabelEle.Caption();
    r.SpeedButtonZapis.Click();
    r.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();

  OdpowiedzMenu({"Wymiarowanie elem."});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  ASSERT_EQ(otwarte_.size(), 1u);
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementStali);
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());

  const Wyniki& w = Stan();
  for (std::int32_t n = 1; n <= 6; ++n) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    const ui::TPoint a = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
    const ui::TPoint b = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
    KliknijRysunek(*f, {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
  }
  EXPECT_EQ(f->MenuWym.Prety, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonZakoncz));
  ui::App().ProcessMessages();
  EXPECT_EQ(przekroj, "0,61");
  EXPECT_EQ(element, "1,15");
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  // The member's section was saved for change: .STX holds the task line and
  // the bar's line, and the end of the pick announces the file once.
  EXPECT_EQ(std::count_if(wiadomosci.begin(), wiadomosci.end(),
                          [](const auto& m) { return m.tekst == "Przekroje do zmiany zapisane do pliku"; }),
            1);
  {
    std::ifstream stx(Stan().Sciezka("STX"));
    std::vector<std::string> linie;
    for (std::string l; std::getline(stx, l);) linie.push_back(l);
    ASSERT_EQ(linie.size(), 2u);
    EXPECT_EQ(linie[0].rfind(" Zadanie: ", 0), 0u);
    EXPECT_EQ(linie[1].find("t: 1, Przekr"), 3u);  // "Pręt: 1, Przekrój: …" in code page 1250
  }

  // "Wymiar" again: the menu opens once more; "Wszystkie pręty" ticks
  // itself and opens the menu again, which Escape closes.
  OdpowiedzMenu({"Wszystkie pręty", ""});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ui::App().ProcessMessages();
  EXPECT_EQ(otwarte_.size(), 3u);
  EXPECT_TRUE(f->MenuWym.AllPretySt.Checked());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Under the Polish code the steel records live in memory while the steel
// view is shown and go to .DST when another view is opened; the steel mode
// stays on, and its return reads them back. The IPE 300 (h 300, b 150,
// tw 7.1, tf 10.7, r 15) is of class 1 in bending: web 248.6/7.1 = 35.0
// below 66ε, flange 56.45/10.7 = 5.3 below 9ε. The classes are found by
// the entry into the mode after the assumptions wrote .DST, so only the
// leaving of the view puts them into the file. A deflection limit L/250
// given in the member dialog comes back in the dialog of a member designed
// after a second leaving and return.
TEST_F(WymiarowanieQt, RekordyStaliWracajaPoZmianieWidoku) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(20, {IPE300()}, "PN-90/B-03200"));
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  std::vector<std::string> granice;
  Akcja<TFormWymiarSt>("TFormWymiarSt", [&granice](TFormWymiarSt& d) {
    granice.push_back(d.ComboBoxUg.Text());
    d.ComboBoxUg.UserSelect(2);  // "250"
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();
  const auto klasy = [this] {
    std::vector<int> k;
    for (const TDaneStaliPN& r : Rekordy<TDaneStaliPN>("DST")) k.push_back(r.Klasa);
    return k;
  };
  // Another view: the deflections, their menu closed by Escape.
  const auto inny_widok = [&] {
    OdpowiedzMenu({""});
    Kliknij(ui::qt::WidgetOf(f->SpeedButtonUgiecia));
    ui::App().ProcessMessages();
    ASSERT_TRUE(Stan().Warstwa.Ugiecia);
    ASSERT_TRUE(Stan().Stal.TrybStali);
  };
  // Back to the steel view and a member of the six bars designed.
  const auto element = [&] {
    OdpowiedzMenu({"Wymiarowanie elem."});
    Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
    ui::App().ProcessMessages();
    ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementStali);
    const Wyniki& w = Stan();
    for (const TPret& p : w.ElementyPretowe) {
      const ui::TPoint a = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
      const ui::TPoint b = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
      KliknijRysunek(*f, {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    }
    Kliknij(ui::qt::WidgetOf(f->SpeedButtonZakoncz));
    ui::App().ProcessMessages();
  };

  OdpowiedzMenu({""});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ui::App().ProcessMessages();
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(klasy(), std::vector<int>(6, 0));
  ASSERT_NO_FATAL_FAILURE(inny_widok());
  EXPECT_EQ(klasy(), std::vector<int>(6, 1));

  ASSERT_NO_FATAL_FAILURE(element());
  ASSERT_NO_FATAL_FAILURE(inny_widok());
  ASSERT_NO_FATAL_FAILURE(element());
  EXPECT_EQ(granice, (std::vector<std::string>{"350", "250"}));
  for (const TDaneStaliPN& r : Rekordy<TDaneStaliPN>("DST")) EXPECT_EQ(r.Ugiecie, 250);
  EXPECT_EQ(klasy(), std::vector<int>(6, 1));
}

// The assumptions open on the design variant the header holds (case 1);
// the window's own envelope was last "Wybór ze stałych". "Obwiednia"
// clicked shows "Sumowanie", the first mode offered, and that mode goes
// into the header and the window's envelope, so the design sums
// 1,1·100 + 1,1·100 + 1,3·100 = 350 kN of compression; HEB 200 of the
// first grade St0S (fd = 175 MPa for tf = 15 mm ≤ 16 mm) carries
// NRc = 78,08 cm² · 17,5 kN/cm² = 1366,4 kN, so the section reads
// 350/1366,4 = 0,26. OK hides the variant number of the window.
TEST_F(WymiarowanieQt, ObwiedniaPoWariancieBierzePokazanyTryb) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  auto f = SlupPNB({Staly, Staly, Zmienny}, {1.1f, 1.1f, 1.3f});
  ASSERT_NE(f, nullptr);
  Stan().Menu.WyborObw = true;
  Stan().Menu.SumujObw = false;
  bool naWariancie = false;
  std::string tryb;
  Akcja<TFormStaleSt>("TFormStaleSt", [&](TFormStaleSt& d) {
    naWariancie = d.RadioButtonWar.Checked();
    Kliknij(ui::qt::WidgetOf(d.RadioButtonObw));
    ui::App().ProcessMessages();
    tryb = d.ComboBoxObw.Text();
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
  });
  std::string przekroj;
  ZapamietajPrzekroj(przekroj);
  ASSERT_NO_FATAL_FAILURE(WymiarujSlup(*f));
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_TRUE(naWariancie);
  EXPECT_EQ(tryb, "Sumowanie");
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(PoleNaglowka<std::int32_t>(h, OgWariantWymiarowania), 0);
  EXPECT_EQ(PoleNaglowka<std::uint8_t>(h, OgTrybObwiedniStali), StalObwSumowanie);
  EXPECT_TRUE(Stan().Menu.SumujObw);
  EXPECT_FALSE(Stan().Menu.WyborObw);
  EXPECT_FALSE(f->LabelNrWar.Visible());
  EXPECT_EQ(przekroj, "0,26");
}

// Two permanent cases of the codes 1 and 10 and the dialog open on the
// variant: "Obwiednia" offers only "Wybór ze stałych", which needs two
// cases of code 1; the click reports the count and closes the assumptions
// as cancelled, so the design does not start.
TEST_F(WymiarowanieQt, ObwiedniaZaMaloStalychZamykaZalozenia) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  auto f = SlupPNB({Staly, 10}, {1.1f, 1.1f});
  ASSERT_NE(f, nullptr);
  int wynik = ui::mrNone;
  std::vector<std::string> pozycje;
  Akcja<TFormStaleSt>("TFormStaleSt", [&](TFormStaleSt& d) {
    for (int i = 0; i < d.ComboBoxObw.Items().Count(); ++i) pozycje.push_back(d.ComboBoxObw.Items()[i]);
    Kliknij(ui::qt::WidgetOf(d.RadioButtonObw));
    ui::App().ProcessMessages();
    wynik = d.GetModalResult();
  });
  ASSERT_NO_FATAL_FAILURE(WymiarujSlup(*f));
  EXPECT_EQ(pozycje, std::vector<std::string>{"Wybór ze stałych"});
  EXPECT_TRUE(JestWiadomosc("Za mało obciążeń stałych (1)"));
  EXPECT_EQ(wynik, ui::mrAbort);
  EXPECT_FALSE(Stan().Stal.TrybStali);
}

// "Nowy wariant" opens the added-variant dialog for variant 4 without
// "Tylko Stałe" and "Tylko Zmienne"; all three cases taken, the new variant
// "4/1." is chosen with the multiplier 1,0 fixed (read-only, no arrows).
// Designed on it, the column carries 100 + 100 + 100 = 300 kN:
// 300/1366,4 = 0,22.
TEST_F(WymiarowanieQt, NowyWariantZZalozen) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  auto f = SlupPNB({Staly, Staly, Zmienny}, {1.1f, 1.1f, 1.3f});
  ASSERT_NE(f, nullptr);
  NowyWariantDialogu nowy;
  OdpowiedzNowyWariant(nowy);
  WariantPoNowym po;
  Akcja<TFormStaleSt>("TFormStaleSt", [&](TFormStaleSt& d) {
    po = KliknijNowyWariant(d);
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
  });
  std::string przekroj;
  ZapamietajPrzekroj(przekroj);
  ASSERT_NO_FATAL_FAILURE(WymiarujSlup(*f));
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(nowy.definiowany, 4);
  EXPECT_FALSE(nowy.stale);
  EXPECT_FALSE(nowy.zmienne);
  EXPECT_EQ(po.liczba, 4);
  EXPECT_EQ(po.wybrany, 3);
  EXPECT_EQ(po.pozycja.rfind("4/1.", 0), 0u) << po.pozycja;
  EXPECT_EQ(po.mnoznik, "1,0");
  EXPECT_TRUE(po.tylkoOdczyt);
  EXPECT_FALSE(po.strzalki);
  EXPECT_EQ(PoleNaglowka<std::int32_t>(NaglowekZPliku(), OgWariantWymiarowania), 4);
  EXPECT_EQ(przekroj, "0,22");
}

// A steel member's report saved from its summary window twice, each time
// by a click on "Zapisz": the IPE 300 beam designed whole (bars 1 to 6)
// and in its first half (bars 1 to 3). A task without .WST counts no
// design when the mode is entered, so the first window shows no count and
// its save shows "(1)"; the mode entered again counts the file's one
// design, so the second window opens with "(1)" and its save shows "(2)".
// .WST then holds three separator lines: the first line, and one closing
// each design. The first design shown again from "Lista wymiarowania"
// offers "Usuń", which asks "Usunąć ten zapis wymiarowania?"; "Tak" leaves
// the second design alone in the file, after the first separator.
TEST_F(WymiarowanieQt, RaportZapisanyDwaRazyIUsuniety) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { Kliknij(ui::qt::WidgetOf(d.ButtonOK)); });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) {
    Kliknij(ui::qt::WidgetOf(r.SpeedButtonLista));
    if (r.GetModalResult() == ui::mrNone) Kliknij(ui::qt::WidgetOf(r.ButtonOK));
  });
  // The count before and after each save, "-" while it is hidden.
  std::vector<std::string> przed, po;
  std::vector<std::string> tytuly;
  auto licznik = [](const TFormListaSt& l) { return l.LabelNr.Visible() ? l.LabelNr.Caption() : std::string("-"); };
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    ui::App().ProcessMessages();
    tytuly.push_back(l.Caption());
    przed.push_back(licznik(l));
    Kliknij(ui::qt::WidgetOf(l.SpeedButtonZapisz));
    po.push_back(licznik(l));
    Kliknij(ui::qt::WidgetOf(l.ButtonOK));
  });
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();
  const Wyniki& w = Stan();
  for (std::int32_t ostatni : {6, 3}) {
    OdpowiedzMenu({"Wymiarowanie elem."});
    Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
    ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    for (std::int32_t n = 1; n <= ostatni; ++n) {
      const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
      const ui::TPoint a = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
      const ui::TPoint b = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
      KliknijRysunek(*f, {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    }
    Kliknij(ui::qt::WidgetOf(f->SpeedButtonZakoncz));
    ui::App().ProcessMessages();
  }
  EXPECT_EQ(tytuly, (std::vector<std::string>{"Wymiarowanie stalowego elementu", "Wymiarowanie stalowego elementu"}));
  EXPECT_EQ(przed, (std::vector<std::string>{"-", "(1)"}));
  EXPECT_EQ(po, (std::vector<std::string>{"(1)", "(2)"}));
  auto linie = [] {
    std::ifstream p(Stan().Sciezka("WST"));
    std::vector<std::string> l;
    for (std::string t; std::getline(p, t);) {
      if (!t.empty() && t.back() == '\r') t.pop_back();
      l.push_back(t);
    }
    return l;
  };
  const std::vector<std::string> plik = linie();
  const std::string separator(40, '=');
  std::vector<std::size_t> separatory;
  for (std::size_t i = 0; i < plik.size(); ++i)
    if (plik[i] == separator) separatory.push_back(i);
  ASSERT_EQ(separatory.size(), 3u);
  ASSERT_EQ(separatory[0], 0u);
  ASSERT_EQ(separatory[2], plik.size() - 1);

  // The first design shown again and deleted.
  std::string przycisk;
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    ui::App().ProcessMessages();
    przycisk = l.SpeedButtonZapisz.Caption();
    Kliknij(ui::qt::WidgetOf(l.SpeedButtonZapisz));
    if (l.GetModalResult() == ui::mrNone) Kliknij(ui::qt::WidgetOf(l.ButtonOK));
  });
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonMenu));
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  const std::string pierwszy = PozycjeDokumentacji(Stan(), "WST").at(0);
  wiadomosci.clear();
  odpowiedzi = {false};  // "Tak", the second button
  OdpowiedzMenu({"Lista wymiarowania", QString::fromStdString(pierwszy)});
  Kliknij(ui::qt::WidgetOf(f->SpeedButtonWymiar));
  ui::App().ProcessMessages();
  EXPECT_EQ(przycisk, "Usuń");
  EXPECT_TRUE(JestWiadomosc("Usunąć ten zapis wymiarowania?"));
  EXPECT_EQ(linie(), std::vector<std::string>(plik.begin() + static_cast<std::ptrdiff_t>(separatory[1]), plik.end()));
}

}  // namespace
}  // namespace qd6::wyniki::testy
