// The number format of the results program and the deflection menu's
// "Stara lista", on the portal frame of the suite (6 m span, 3 m high, both
// feet fixed, self-weight only: q = 3 kN/m on every bar, 36 kN in all)
// solved by the real editor and solver. By symmetry each foot carries half
// of the weight, 18 kN, exactly; the corner nodes sink by the columns'
// shortening, 40.5 / 3.6e6 m = 0.01125 mm (see the list tests).
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "komunikaty/okno_formatu.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/listy_testowe.h"
#include "platform/kodowanie.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki::test {
namespace {

class FormatListy : public Listy {
 protected:
  TNaglowekZadania NaglowekZPliku() const {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h;
  }
  // The answer given to the number-format dialog: "Stały" with `miejsca`
  // decimals (or "Zmienny" for -1), the sign, then OK or "Anuluj".
  struct Odpowiedz {
    int miejsca;
    bool kropka;
    bool ok;
  };
  static void Wypelnij(TFormFormatLiczb& d, const Odpowiedz& o) {
    if (o.miejsca < 0) {
      d.RadioButtonZm.Click();
    } else {
      d.RadioButtonSt.Click();
      d.ComboBoxMiejsc.SetItemIndex(o.miejsca);
    }
    (o.kropka ? d.RadioButtonKr : d.RadioButtonPr).Click();
    (o.ok ? static_cast<ui::Control&>(d.ButtonOK) : d.SpeedButtonAnuluj).Click();
  }
};

// "Format" of the list window edits the list decimals (byte 405), not the
// drawing's (387), and the open list is built again with them at once:
// the foot reaction 18 kN reads "18.000" with three decimals and a point,
// "18" with none, in a narrower column; "Anuluj" changes nothing.
TEST_F(FormatListy, FormatOfTheListWindowRebuildsTheListWithTheListDecimals) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  const TNaglowekZadania przed = NaglowekZPliku();
  std::vector<Odpowiedz> odpowiedzi = {{3, true, false}, {3, true, true}, {0, false, true}};
  std::size_t nr = 0;
  bool zmiennyNaPoczatku = false;
  struct Stan {
    std::string pionowa, suma;
    int szerokosc;
  };
  std::vector<Stan> stany;
  auto zapamietaj = [&stany](TFormListy& l) {
    const std::vector<std::string> w = Slowa(l.ListBoxMax.Items()[0]);
    const std::vector<std::string> s = Slowa(l.ListBoxMax.Items()[3]);
    ASSERT_EQ(w.size(), 4u);
    ASSERT_EQ(s.size(), 4u);
    stany.push_back({w[2], s[2], l.HeaderControlLista.Sections[2].Width});
  };
  obslugaOkna = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormFormatLiczb*>(&form)) {
      ASSERT_LT(nr, odpowiedzi.size());
      EXPECT_EQ(d->Caption(), "Format liczb dziesiętnych i liczba minimalna");
      if (nr == 0) zmiennyNaPoczatku = d->RadioButtonZm.Checked();
      Wypelnij(*d, odpowiedzi[nr++]);
      return;
    }
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    ASSERT_TRUE(l->SpeedButtonFormat.Visible());
    EXPECT_EQ(l->SpeedButtonFormat.Caption(), "Format");
    for (std::size_t i = 0; i < odpowiedzi.size(); ++i) {
      l->SpeedButtonFormat.Click();
      zapamietaj(*l);
    }
    l->ButtonOK.Click();
  };
  WybierzWszystko(*f);
  ASSERT_EQ(nr, 3u);
  ASSERT_EQ(stany.size(), 3u);
  // The dialog opened on the task's list decimals.
  EXPECT_EQ(zmiennyNaPoczatku, przed.MiejscaListy == -1);
  // "Anuluj": the list as it was, not in three decimals.
  EXPECT_NE(stany[0].pionowa, "18.000");
  EXPECT_EQ(stany[1].pionowa, "18.000");
  EXPECT_EQ(stany[1].suma, "36.000kN");
  EXPECT_EQ(stany[2].pionowa, "18");
  EXPECT_EQ(stany[2].suma, "36kN");
  EXPECT_LT(stany[2].szerokosc, stany[1].szerokosc);
  // The task's header holds the list decimals; the drawing's are kept.
  const TNaglowekZadania po = NaglowekZPliku();
  EXPECT_EQ(po.MiejscaListy, 0);
  EXPECT_EQ(po.MiejscaDziesietne, przed.MiejscaDziesietne);
  // The sign of the last answer, a comma, is kept for the next start.
  EXPECT_FALSE(CzytajKropkeDziesietna());
  EXPECT_FALSE(wyniki::Stan().Liczby.KropkaDziesietna);
  EXPECT_EQ(wyniki::Stan().Liczby.MiejscaDziesietneList, 0);
}

// The "Format" panel of the status bar, clicked where it lies, edits the
// drawing decimals (byte 387) and leaves the list decimals alone; its zero
// exponent -4 stores the threshold just below 1e-3 (1 divided by 10 three
// times in single precision), which the dialog shows again as -4.
TEST_F(FormatListy, FormatPanelOfTheStatusBarSetsTheDrawingDecimals) {
  auto f = Otworz();
  const TNaglowekZadania przed = NaglowekZPliku();
  int otwarte = 0;
  std::string wykladnik;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormFormatLiczb*>(&form);
    if (!d) return;
    ++otwarte;
    if (otwarte == 2) {
      wykladnik = d->EditZero.Text();
      d->SpeedButtonAnuluj.Click();
      return;
    }
    d->EditZero.SetText("-4");
    Wypelnij(*d, {2, true, true});
  };
  auto kliknijFormat = [&f] {
    int lewa = 0;
    for (std::size_t i = 0; i < 9; ++i) lewa += f->StatusBar1.Panels[i].Width;
    ui::Mouse().SetCursorPos(f->StatusBar1.ClientToScreen({lewa + 5, 5}));
    f->StatusBar1.Click();
  };
  ASSERT_EQ(f->StatusBar1.Panels[9].Text, "Format");
  kliknijFormat();
  ASSERT_EQ(otwarte, 1);
  const TNaglowekZadania po = NaglowekZPliku();
  EXPECT_EQ(po.MiejscaDziesietne, 2);
  EXPECT_EQ(po.MiejscaListy, przed.MiejscaListy);
  float prog = 1.0f;
  for (int i = 0; i < 3; ++i) prog = static_cast<float>(prog / 10.0);
  EXPECT_EQ(po.LiczbaMinimalna, prog);
  EXPECT_LT(po.LiczbaMinimalna, 1e-3f);
  EXPECT_TRUE(CzytajKropkeDziesietna());
  EXPECT_EQ(wyniki::Stan().Liczby.MiejscaDziesietneRysunku, 2);
  kliknijFormat();
  EXPECT_EQ(otwarte, 2);
  EXPECT_EQ(wykladnik, "-4");
}

// "Stara lista" of the deflection and of the reaction menu is offered once
// a list of its kind was made, and lists the same picked nodes again: the
// same lines, the corners sunk by the columns' shortening, the feet
// carrying 18 kN each and 36 kN in all.
struct StaraLista {
  const char* nazwa;
  ui::SpeedButton TFormWyniki::*przycisk;
  // The list items, reached through the menu that holds them.
  ui::MenuItem& (*lista)(TFormWyniki&);
  ui::MenuItem& (*stara)(TFormWyniki&);
  std::size_t wiersze;
  int kolumna;                   // the column checked by hand
  std::vector<double> wartosci;  // its value in each of the first rows
  double tolerancja;
};

void PrintTo(const StaraLista& p, std::ostream* os) { *os << p.nazwa; }

class StareListy : public FormatListy, public ::testing::WithParamInterface<StaraLista> {};

TEST_P(StareListy, OldListListsTheNodesOfTheLastListAgain) {
  const StaraLista& p = GetParam();
  auto f = Otworz();
  Warstwa(*f, (*f).*p.przycisk);
  EXPECT_FALSE(p.stara(*f).Visible());
  p.lista(*f).Click();
  ZapisujListe("pierwsza");
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  ((*f).*p.przycisk).Click();
  ui::MenuItem& stara = p.stara(*f);
  ASSERT_TRUE(stara.Visible());
  EXPECT_EQ(stara.Caption(), "Stara lista");
  ZapisujListe("stara");
  stara.Click();
  ASSERT_EQ(otwarteListy, 2);
  // The pick has ended.
  EXPECT_EQ(Stan().Listy.TrwaLista, RodzajListy::Brak);
  const ListaZPliku a = Czytaj("pierwsza.TXT"), b = Czytaj("stara.TXT");
  EXPECT_EQ(b.podpis, a.podpis);
  EXPECT_EQ(b.naglowki, a.naglowki);
  ASSERT_EQ(b.wiersze.size(), p.wiersze);
  EXPECT_EQ(b.wiersze, a.wiersze);
  for (std::size_t i = 0; i < p.wartosci.size(); ++i) {
    ASSERT_GT(b.wiersze[i].size(), static_cast<std::size_t>(p.kolumna));
    std::string t = b.wiersze[i][static_cast<std::size_t>(p.kolumna)];
    if (t.size() > 2 && t.substr(t.size() - 2) == "kN") t.resize(t.size() - 2);
    EXPECT_NEAR(Liczba(t), p.wartosci[i], p.tolerancja) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    MenuWynikow, StareListy,
    ::testing::Values(StaraLista{"Ugiecia", &TFormWyniki::SpeedButtonUgiecia,
                                 [](TFormWyniki& f) -> ui::MenuItem& { return f.MenuUgiec->ListaUgNew; },
                                 [](TFormWyniki& f) -> ui::MenuItem& { return f.MenuUgiec->ListaUgOld; }, 4, 2, {0.0, -0.01125, -0.01125, 0.0}, 0.0002},
                      // Two supports, the dashes, the sums.
                      StaraLista{"Reakcje", &TFormWyniki::SpeedButtonReakcje,
                                 [](TFormWyniki& f) -> ui::MenuItem& { return f.ListaReakcji; },
                                 [](TFormWyniki& f) -> ui::MenuItem& { return f.StaraListaRea; }, 4, 2, {18.0, 18.0}, 0.01}),
    [](const ::testing::TestParamInfo<StaraLista>& i) { return std::string(i.param.nazwa); });

// The prompter of the list window: on opening, while the prompter is on,
// the keyword of the list's kind; "?" shows the same on request. A list
// kind without a keyword (reactions) shows none.
struct HasloListy {
  const char* nazwa;
  ui::SpeedButton TFormWyniki::*przycisk;
  ui::MenuItem& (*lista)(TFormWyniki&);
  bool wybor;  // the list is picked on the picture
  const char* haslo;
};

void PrintTo(const HasloListy& p, std::ostream* os) { *os << p.nazwa; }

class HaslaList : public FormatListy, public ::testing::WithParamInterface<HasloListy> {};

TEST_P(HaslaList, TheListWindowShowsTheKeywordOfItsKind) {
  const HasloListy& p = GetParam();
  auto f = Otworz();
  Stan().Sufler.FolderProgramu = folder_.string();
  std::ofstream(folder_ / Stan().Sufler.NazwaPliku, std::ios::binary)
      << platform::Utf8NaCp1250("#Ugięcia/Lista\r\nLista ugięć\r\n#Lista/Sumy sił\r\nSumy\r\n#Reakcje/Lista\r\nReakcje\r\n#Koniec");
  WypelnijFlagiPorad(Stan().Sufler, true);
  Warstwa(*f, (*f).*p.przycisk);
  std::vector<std::string> porady;
  int listy = 0;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* h = dynamic_cast<TFormHelp*>(&form)) {
      porady.push_back(h->Caption());
      h->ButtonOk.Click();
      return;
    }
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    ++listy;
    porady.push_back("[?]");
    l->SpeedButtonHelp.Click();
    l->ButtonOK.Click();
  };
  // A picked list: only the list window's own prompter is counted, not
  // the pick's.
  if (p.wybor) p.lista(*f).Click();
  Stan().Sufler.PokazSuflera = true;
  if (p.wybor)
    WybierzWszystko(*f);
  else
    p.lista(*f).Click();
  Stan().Sufler.PokazSuflera = false;
  ASSERT_GE(listy, 1);
  std::vector<std::string> oczekiwane = {"[?]"};
  if (*p.haslo) oczekiwane = {std::string("Sufler: ") + p.haslo, "[?]", std::string("Porada: ") + p.haslo};
  EXPECT_EQ(porady, oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(
    MenuWynikow, HaslaList,
    ::testing::Values(HasloListy{"Ugiecia", &TFormWyniki::SpeedButtonUgiecia, [](TFormWyniki& o) -> ui::MenuItem& { return o.MenuUgiec->ListaUgNew; }, true, "Ugięcia/Lista"},
                      HasloListy{"SumySil", &TFormWyniki::SpeedButtonReakcje, [](TFormWyniki& o) -> ui::MenuItem& { return o.Warianty->ListaSumSil; }, false,
                                 "Lista/Sumy sił"},
                      HasloListy{"Reakcje", &TFormWyniki::SpeedButtonReakcje, [](TFormWyniki& o) -> ui::MenuItem& { return o.ListaReakcji; }, true, ""}),
    [](const ::testing::TestParamInfo<HasloListy>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki::test
