// The plate moment read-out of the results window: "Odczyt wartości" of
// the moment menu takes the components checked in the menu (or, with "M"
// down, those chosen in its dialog), then a window dragged over the
// picture picks the plane elements to be labelled.
#include "results/okno/odczyty_plaskie_okna.h"

#include <algorithm>
#include <array>

#include "common/komunikat_sufler.h"
#include "results/okno/maska_skladowych.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

void DodajOdczytyMomentow(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  for (std::int32_t e : elementy) {
    const bool jest = std::any_of(M.begin(), M.end(), [e](const TMiejsceOdczytu& m) {
      return m.Rodzaj == kOdczytMomentow && m.Element == e;
    });
    if (jest) continue;
    TMiejsceOdczytu m;
    m.Rodzaj = kOdczytMomentow;
    m.Element = e;
    M.push_back(m);
  }
  w.Plaskie.Menu.PokazOdczytyMom = true;
}

bool DodajOdczytyZbrojenia(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza ||
                      (w.TypModelu() == TypModeluZadania::Powloka && s.Menu.StanTarczowy);
  const std::int32_t rodzaj = tarcza ? kOdczytZbrojeniaTarczy : kOdczytZbrojeniaPlyty;
  // The short read-out (menu button up) reads the layer shown, else the
  // layers of the dialog.
  std::array<bool, 4> warstwy{};
  for (std::size_t k = 0; k < 4; ++k) warstwy[k] = o.Warstwa[k] != 0;
  if (!w.Listy.PelneMenu) warstwy.fill(true);
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  bool dodane = false;
  for (std::int32_t e : elementy) {
    if (e < 1 || e > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) continue;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
    if (z.Miejsce == 0) continue;
    bool jest = o.Wielkosc == 1 || (!w.Listy.PelneMenu && s.Menu.MomentyZelb);
    for (std::size_t k = 0; k < 4 && !jest; ++k) jest = warstwy[k] && (z.Pola[k] > 0 || z.Zadane[k] > 0);
    if (!jest || std::any_of(M.begin(), M.end(), [e, rodzaj](const TMiejsceOdczytu& m) {
          return m.Rodzaj == rodzaj && m.Element == e;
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

void TFormWyniki::RozpocznijOdczytMomentow() {
  Wyniki& w = Stan();
  PanelSklad.SetVisible(false);
  if (Sufler().PokazSuflera) PokazOpisHasla(1, "Momenty/Odczyt");
  TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuMomentow;
  if (SpeedButtonMenu.Down()) {
    // "M" down: the dialog chooses; anything but OK ends the command and
    // gives the result buttons back.
    if (DialogPlaskich(kOdczytMomentow, false) != ui::mrOk) {
      UstawDostepPrzyciskow(true);
      PaintBoxSzkicPaint();
      return;
    }
  } else {
    // The components checked in the menu, nothing else chosen.
    o = {};
    const MaskaSkladowych m = MaskaSkladowychMenu(*this);
    for (int k = 0; k < 5; ++k) o.Pola[static_cast<std::size_t>(k)] = m[static_cast<std::size_t>(k)];
  }
  w.Listy.PelneMenu = SpeedButtonMenu.Down();
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.Listy.TrwaOdczytMomentow = true;
  ZacznijWyborOdczytu("Odczyt momentów - wybierz miejsce");
}

}  // namespace qd6::wyniki
