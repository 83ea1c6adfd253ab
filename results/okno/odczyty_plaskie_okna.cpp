// The plate moment read-out of the results window: "Odczyt wartości" of
// the moment menu takes the components checked in the menu (or, with "M"
// down, the choices kept from before when there are any), then a window
// dragged over the picture picks the plane elements to be labelled.
#include "results/okno/odczyty_plaskie_okna.h"

#include <algorithm>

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

void TFormWyniki::RozpocznijOdczytMomentow() {
  Wyniki& w = Stan();
  PanelSklad.SetVisible(false);
  if (Sufler().PokazSuflera) PokazOpisHasla(1, "Momenty/Odczyt");
  TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuMomentow;
  const bool zachowane = SpeedButtonMenu.Down() && o.SaSkladowe();
  if (!zachowane) {
    // The components checked in the menu, nothing else chosen.
    o = {};
    const MaskaSkladowych m = MaskaSkladowychMenu(*this);
    for (int k = 0; k < 5; ++k) o.Pola[static_cast<std::size_t>(k)] = m[static_cast<std::size_t>(k)];
  }
  w.Listy.PelneMenu = SpeedButtonMenu.Down();
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.Listy.TrwaOdczytMomentow = true;
  ZacznijWyborOdczytu("Odczyt momentów - wybierz miejsca");
}

}  // namespace qd6::wyniki
