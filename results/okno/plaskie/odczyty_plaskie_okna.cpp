// The plate moment read-out of the results window: "Odczyt wartości" of
// the moment menu takes the components checked in the menu (or, with "M"
// down, those chosen in its dialog), then a window dragged over the
// picture picks the plane elements to be labelled.
#include "results/okno/plaskie/odczyty_plaskie_okna.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/okno/plaskie/maska_skladowych.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/rysunki/miejsca_odczytu.h"

namespace qd6::wyniki {

void DodajOdczytyMomentow(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  for (std::int32_t e : elementy) DodajMiejsceElementu(M, kOdczytMomentow, e);
  w.Plaskie.Menu.PokazOdczytyMom = true;
}

bool DodajOdczytyScinania(Wyniki& w, std::vector<std::int32_t> elementy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  // The read-out places keep the kind's number as their mode.
  const std::uint8_t tryb = static_cast<std::uint8_t>(s.OpcjeOdczytuScinania.Rodzaj);
  const std::vector<double>& mapa = w.Plaskie.WartosciMapy;
  auto wartosc = [&mapa](std::int32_t e) { return e >= 0 && static_cast<std::size_t>(e) < mapa.size() ? mapa[static_cast<std::size_t>(e)] : 0.0; };
  auto srodek = [&w](std::int32_t e) {
    return e >= 1 && static_cast<std::size_t>(e) <= w.SrodkiPlaskich.size() ? w.SrodkiPlaskich[static_cast<std::size_t>(e - 1)]
                                                                            : Punkt3{};
  };
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  if (elementy.empty() || tryb < 1 || tryb > 6 || tryb == 4 || tryb == 5) return false;
  // The direction drawn: byte 40 marks a read across X, byte 41 across Y.
  const bool X = s.Menu.TarczaX;
  const std::int32_t kierunek = X ? 1 : 0x100;
  if (tryb == 1) {
    // The element of the largest force; none above 0 labels nothing.
    const auto e = *std::max_element(elementy.begin(), elementy.end(),
                                     [&](std::int32_t a, std::int32_t b) { return wartosc(a) < wartosc(b); });
    if (!(wartosc(e) > 0)) return false;
    TMiejsceOdczytu m;
    m.Rodzaj = kOdczytZbrojeniaPlyty;
    m.Element = e;
    m.Wezel = 1;
    m.Polozenie = wartosc(e);
    m.Slowa[0] = kierunek;
    M.push_back(m);
    return true;
  }
  if ((tryb == 2 || tryb == 4) && elementy.size() > 1) elementy.resize(1);
  if (tryb == 6 && elementy.size() < 2) {
    Komunikat(w, "UWAGA", "Muszą być wybrane co najmniej", "dwa miejsca", "OK");
    return false;
  }
  const bool obszar = tryb == 3 || tryb == 5 || tryb == 6;
  if (obszar) {
    TMiejsceOdczytu m;
    m.Rodzaj = kOdczytZbrojeniaPlyty;
    m.Element = elementy.front();
    m.Wezel = static_cast<std::int32_t>(w.Rysunek.ObszaryOdczytu.size()) + 1;
    M.push_back(m);
  }
  // The mean force and centre, and the extent of the corners across the
  // bars of the direction drawn (y for "Kierunek X", x otherwise).
  const std::size_t os = X ? 1 : 0;
  double q = 0, najmniej = 1e10, najwiecej = -1e10;
  Punkt3 sr{};
  const int N = static_cast<int>(w.WspolrzedneWezlow.size());
  for (std::int32_t e : elementy) {
    q += wartosc(e);
    const Punkt3 c = srodek(e);
    for (std::size_t i = 0; i < 3; ++i) sr[i] += c[i];
    if (e < 1 || static_cast<std::size_t>(e) > w.ElementyPlaskie.size()) continue;
    const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
    for (int k = 0; k < 4; ++k) {
      const int n = std::abs(el.Wezly[k]);
      if (n < 1 || n > N) continue;
      const double v = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)][os];
      najmniej = std::min(najmniej, v);
      najwiecej = std::max(najwiecej, v);
    }
  }
  const double n = static_cast<double>(elementy.size());
  TMiejsceOdczytu m;
  m.Rodzaj = kOdczytZbrojeniaPlyty;
  m.Element = elementy.front();
  m.Wezel = tryb;
  m.Polozenie = q / n;
  m.Dane[0] = najwiecej >= najmniej ? najwiecej - najmniej : 0;
  m.Slowa[0] = kierunek;
  for (std::size_t i = 0; i < 3; ++i) m.Dane[3 + i] = sr[i] / n;
  M.push_back(m);
  if (!obszar) return true;
  if (elementy.size() > 20) {
    Komunikat(w, "UWAGA", "Ograniczono liczbę odczytanych oczek do 20", "", "OK");
    elementy.resize(20);
  }
  TObszarOdczytu r;
  r.Liczba = static_cast<std::int32_t>(elementy.size());
  r.Miejsce = static_cast<std::int32_t>(M.size());
  std::copy(elementy.begin(), elementy.end(), r.Elementy);
  w.Rysunek.ObszaryOdczytu.push_back(r);
  return true;
}

bool DodajOdczytyZbrojenia(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  if (o.Wielkosc == 6) return DodajOdczytyScinania(w, elementy);
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza ||
                      (w.TypModelu() == TypModeluZadania::Powloka && s.Menu.StanTarczowy);
  const RodzajMiejsca rodzaj = tarcza ? kOdczytZbrojeniaTarczy : kOdczytZbrojeniaPlyty;
  // The short read-out (menu button up) reads the layer shown, else the
  // layers of the dialog.
  std::array<bool, 4> warstwy{};
  for (std::size_t k = 0; k < 4; ++k) warstwy[k] = o.Warstwa[k] != 0;
  if (!w.Listy.PelneMenu) warstwy.fill(true);
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  // The elements the read-out can label.
  auto czyta = [&](std::int32_t e) {
    if (e < 1 || e > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) return false;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
    if (z.Miejsce == 0) return false;
    bool jest = o.Wielkosc == 1 || (!w.Listy.PelneMenu && s.Menu.MomentyZelb);
    for (std::size_t k = 0; k < 4 && !jest; ++k) jest = warstwy[k] && (z.Pola[k] > 0 || z.Zadane[k] > 0);
    return jest;
  };
  // "Średnia wartość": one place for the whole pick, labelled by the
  // average over a region of at most 20 of the elements.
  if (w.Listy.PelneMenu && o.Srednia && (o.Wielkosc == 1 || o.Wielkosc == 2)) {
    std::vector<std::int32_t> obszar;
    for (std::int32_t e : elementy)
      if (czyta(e)) obszar.push_back(e);
    if (obszar.empty()) return false;
    TMiejsceOdczytu m;
    m.Rodzaj = rodzaj;
    m.Element = obszar.front();
    m.Wezel = static_cast<std::int32_t>(w.Rysunek.ObszaryOdczytu.size()) + 1;
    // The place's model point: the mean centre of all the picked elements.
    for (std::int32_t e : obszar)
      if (static_cast<std::size_t>(e) <= w.SrodkiPlaskich.size())
        for (std::size_t i = 0; i < 3; ++i) m.Dane[i] += w.SrodkiPlaskich[static_cast<std::size_t>(e - 1)][i] / obszar.size();
    if (obszar.size() > 20) {
      Komunikat(w, "UWAGA", "Ograniczono liczbę odczytanych oczek do 20", "", "OK");
      obszar.resize(20);
    }
    M.push_back(m);
    TObszarOdczytu r;
    r.Liczba = static_cast<std::int32_t>(obszar.size());
    r.Miejsce = static_cast<std::int32_t>(M.size());
    std::copy(obszar.begin(), obszar.end(), r.Elementy);
    w.Rysunek.ObszaryOdczytu.push_back(r);
    return true;
  }
  bool dodane = false;
  for (std::int32_t e : elementy) {
    if (!czyta(e) || std::any_of(M.begin(), M.end(), [e, rodzaj](const TMiejsceOdczytu& m) {
          return m.Rodzaj == rodzaj && m.Element == e && m.Wezel == 0;
        }))
      continue;
    TMiejsceOdczytu m;
    m.Rodzaj = rodzaj;
    m.Element = e;
    M.push_back(m);
    dodane = true;
  }
  return dodane;
}

void PlaskieOkna::RozpocznijOdczytMomentow() {
  Wyniki& w = w_;
  Okno.PanelSklad.SetVisible(false);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Momenty/Odczyt");
  TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuMomentow;
  if (Okno.SpeedButtonMenu.Down()) {
    // "M" down: the dialog chooses; anything but OK ends the command and
    // gives the result buttons back.
    if (Okno.DialogPlaskich(kOdczytMomentow, false) != ui::mrOk) {
      Okno.UstawDostepPrzyciskow(true);
      Okno.PaintBoxSzkicPaint();
      return;
    }
  } else {
    // The components checked in the menu, nothing else chosen.
    o = {};
    const MaskaSkladowych m = MaskaSkladowychMenu(w, Okno);
    for (int k = 0; k < 5; ++k) o.Pola[static_cast<std::size_t>(k)] = m[static_cast<std::size_t>(k)];
  }
  w.Listy.PelneMenu = Okno.SpeedButtonMenu.Down();
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.Listy.TrwaOdczytMomentow = true;
  Okno.ZacznijWyborOdczytu("Odczyt momentów - wybierz miejsce");
  PokazNarzedziaPlaskich();
  OdcinekUkladuOdczytu(o);
}

}  // namespace qd6::wyniki
