// The foundation slab of a plate or a shell in the results window: the
// bottom elements of a shell picked by their nodes (a plane element whose
// nodes are all picked belongs to the bottom) and kept in .DNO, the bottom
// shown on the picture ("Pokaż elementy dna", also the key T), the
// foundation condition taken off ("Fundament", also Ctrl+T) and the
// question of the next start asked again ("Pytaj o fundament").
#include <algorithm>

#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/rysunki/powierzchnie.h"
#include "results/sily_plaskie.h"
#include "results/warianty.h"

namespace qd6::wyniki {

void FundamentyOkna::PodlaczFundament() {
  Okno.Fundament.OnClick = [this](ui::Component*) { FundamentClick(); };
  Okno.Pytajofundament.OnClick = [this](ui::Component*) { PytajofundamentClick(); };
  Okno.PokazDno.OnClick = [this](ui::Component*) { PokazDnoClick(); };
  Okno.PlytyDna.OnClick = [this](ui::Component*) { PokazDnoClick(); };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    // "Zakończ" of the bottom pick makes the bottom of the picked nodes.
    if (WyborDna_) ZakonczWyborDna();
    if (zakoncz) zakoncz(c);
  };
}

void FundamentyOkna::UstawPozycjeFundamentu() {
  const TNaglowekZadania& h = w_.NaglowekZadania;
  const bool plaskie = w_.TypModelu() == TypModeluZadania::Plyta || w_.TypModelu() == TypModeluZadania::Powloka;
  Okno.PokazDno.SetVisible(plaskie && (h.WariantFundamentu != 0 || Okno.PokazDno.Checked()));
  Okno.Fundament.SetVisible(h.WariantFundamentu != 0 && w_.Menu.Statyka);
  Okno.PlytyDna.SetVisible(Okno.Fundament.Visible() && w_.TypModelu() == TypModeluZadania::Powloka);
  Okno.PlytyDna.SetChecked(Okno.PokazDno.Checked());
  Okno.Pytajofundament.SetVisible(Okno.FundamentUstawiony);
}

void FundamentyOkna::ZaznaczDnoFundamentu() {
  Wyniki& w = w_;
  w.Warstwa.ModelUgiety = false;
  WezlyDna_.assign(w.WspolrzedneWezlow.size(), 0);
  Okno.ZacznijWyborWezlow(CelWyboru::Brak, Okno.OknoWybor, "Wybierz elementy dna");
  // The plane through three nodes is the bottom's tool, offered also
  // without the full menu; the others stay at hand.
  Okno.PlaszczWybor.SetVisible(true);
  Okno.PlaszczWybor.Click();
  WyborDna_ = true;
}

// Every click or window of the pick marks the nodes its tool gives.
bool FundamentyOkna::MyszDna(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (!WyborDna_ || !w.Rysunek.WyborWToku || Okno.InnyWyborTrwa()) return false;
  if (b != ui::mbLeft && b != ui::mbRight) return true;
  Okno.PrzyciskWyboru_ = b;
  const MetodaWyboru m = w.Rysunek.Metoda;
  std::vector<std::int32_t> wezly;
  if (m == MetodaWyboru::Okno) {
    if (b != ui::mbLeft) return true;
    const auto okno = Przeciagniete(w.Listy, wDol, x, y);
    if (!okno) return true;
    wezly = NumeryPozycji(WyborWezlowOknem(w, *okno, false));
  } else {
    auto z = Okno.WezlyNarzedziem(w, wDol, x, y);
    if (!z) return true;
    wezly = std::move(*z);
  }
  for (std::int32_t n : wezly)
    if (n >= 1 && static_cast<std::size_t>(n) <= WezlyDna_.size()) WezlyDna_[static_cast<std::size_t>(n - 1)] = 1;
  w.Rysunek.ZbiorWyboru.clear();
  for (std::size_t i = 0; i < WezlyDna_.size(); ++i)
    if (WezlyDna_[i]) w.Rysunek.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
  Okno.PaintBoxSzkicPaint();
  return true;
}

void FundamentyOkna::ZakonczWyborDna() {
  Wyniki& w = w_;
  WyborDna_ = false;
  if (std::none_of(WezlyDna_.begin(), WezlyDna_.end(), [](std::uint8_t x) { return x != 0; })) return;
  std::vector<std::int32_t> dno;
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    bool wszystkie = true;
    for (std::int32_t n : w.ElementyPlaskie[e].Wezly)
      if (n > 0) wszystkie = wszystkie && static_cast<std::size_t>(n) <= WezlyDna_.size() && WezlyDna_[static_cast<std::size_t>(n - 1)];
    if (wszystkie && w.ElementyPlaskie[e].Wezly[0] > 0) dno.push_back(static_cast<std::int32_t>(e + 1));
  }
  WezlyDna_.clear();
  if (dno.empty()) {
    Komunikat(w, "BŁĄD", "Nie wybrano elementów dna");
    w.NaglowekZadania.WariantFundamentu = 0;
    ZapiszNaglowekZadania(w);
    return;
  }
  const PlikZadania plik = w.Plik("DNO", sizeof(std::int32_t));
  if (!ZapisUdany(w, plik, plik.ZapiszWszystkie(dno))) return;
  w.Plaskie.ElementyDnaWczytane = false;
  CzytajElementyDna(w);
  if (!Okno.PokazDno.Checked()) PokazDnoClick();
}

void FundamentyOkna::PokazDnoClick() {
  Wyniki& w = w_;
  auto& M = w.Rysunek.MiejscaOdczytu;
  Okno.PokazDno.SetChecked(!Okno.PokazDno.Checked());
  Okno.PlytyDna.SetChecked(Okno.PokazDno.Checked());
  if (Okno.PokazDno.Checked()) {
    std::vector<std::int32_t> dno;
    static_cast<void>(CzytajPlik(w, w.Plik("DNO", sizeof(std::int32_t)), dno));  // its message is shown
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytElementowDna;
    m.Element = dno.empty() ? 0 : dno.front();
    M.push_back(m);
    Okno.PokazDno.SetCaption("Ukryj elementy dna");
  } else {
    std::erase_if(M, [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytElementowDna; });
    Okno.PokazDno.SetCaption("Pokaż elementy dna");
  }
  Okno.PaintBoxSzkicPaint();
}

void FundamentyOkna::FundamentClick() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  const bool dodane = w.LiczbaDodanych() > 0;
  // The first button, "Nie", answers true.
  if (!Komunikat(w, "PYTANIE", "Usunąć warunek Fundament?", dodane ? "Warianty dodatkowe będą usunięte" : "", "Nie",
                 "Tak")) {
    h.WariantFundamentu = 0;
    ZapiszNaglowekZadania(w);
    const PlikZadania dno = w.Plik("DNO", sizeof(std::int32_t));
    if (dno.Istnieje()) static_cast<void>(UsunPlik(w, dno));  // its message is shown
    w.Plaskie.ElementyDnaWczytane = false;
    if (dodane) {
      // The names lose the foundation mark " (F)" of the variant.
      CzytajAtrybutyWariantow(w);
      Okno.Warianty->UsunDodane(true);
    }
  }
  if (h.WariantFundamentu != 0) return;
  if (w.BiezacyWariant <= 0) {
    w.BiezacyWariant = 1;
    UzupelnijMnoznikiEN(w);
  }
  Okno.OdswiezWariant();
}

void FundamentyOkna::PytajofundamentClick() {
  Wyniki& w = w_;
  w.NaglowekZadania.BezPytaniaOFundament = 0;
  ZapiszNaglowekZadania(w);
  Komunikat(w, "INFORMACJA", "Pytanie pojawi się przy", "następnym wywołaniu Wyników");
}

}  // namespace qd6::wyniki
