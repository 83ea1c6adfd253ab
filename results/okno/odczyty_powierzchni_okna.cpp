// The read-outs of membrane forces, transverse forces and surface stresses
// in the results window: "Odczyt wartości" of the layer's menu takes the
// components checked there (or, with "M" down, the choices kept from
// before), then a window dragged over the picture picks the elements.
#include <algorithm>

#include "common/komunikat_sufler.h"
#include "results/okno/maska_skladowych.h"
#include "results/okno/odczyty_plaskie_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/odczyty_powierzchni.h"

namespace qd6::wyniki {

namespace {

TOpcjeOdczytu* Opcje(Wyniki& w, std::int32_t rodzaj) {
  switch (rodzaj) {
    case kOdczytSilTarczowych: return &w.Listy.OpcjeOdczytuTarczowych;
    case kOdczytSilPoprzecznych: return &w.Listy.OpcjeOdczytuPoprzecznych;
    case kOdczytNaprezenPlaskich: return &w.Listy.OpcjeOdczytuNaprezenPlaskich;
    case kOdczytOdksztalcen: return &w.Listy.OpcjeOdczytuOdksztalcen;
    default: return nullptr;
  }
}

bool* Pokaz(Wyniki& w, std::int32_t rodzaj) {
  MenuPowierzchni& m = w.Plaskie.Menu;
  switch (rodzaj) {
    case kOdczytSilTarczowych: return &m.PokazOdczytyTar;
    case kOdczytSilPoprzecznych: return &m.PokazOdczytyT;
    case kOdczytNaprezenPlaskich: return &m.PokazOdczytySig;
    case kOdczytOdksztalcen: return &m.PokazOdczytyEps;
    default: return nullptr;
  }
}

}  // namespace

void DodajOdczytyPowierzchni(Wyniki& w, std::int32_t rodzaj, const std::vector<std::int32_t>& elementy) {
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  for (std::int32_t e : elementy) {
    const bool jest = std::any_of(M.begin(), M.end(), [e, rodzaj](const TMiejsceOdczytu& m) {
      return m.Rodzaj == rodzaj && m.Element == e;
    });
    if (jest) continue;
    TMiejsceOdczytu m;
    m.Rodzaj = rodzaj;
    m.Element = e;
    M.push_back(m);
  }
  if (bool* p = Pokaz(w, rodzaj)) *p = true;
}

void TFormWyniki::RozpocznijOdczytPowierzchni(std::int32_t rodzaj) {
  Wyniki& w = Stan();
  TOpcjeOdczytu* o = Opcje(w, rodzaj);
  if (!o) return;
  if (rodzaj != kOdczytNaprezenPlaskich) PanelSklad.SetVisible(false);
  const bool zachowane = SpeedButtonMenu.Down() && o->SaSkladowe();
  if (!zachowane) {
    // The components checked in the menu, nothing else chosen.
    *o = {};
    const MaskaSkladowych m = MaskaSkladowychMenu(*this);
    for (std::size_t k = 0; k < 11; ++k) o->Pola[k] = m[k];
    if (rodzaj == kOdczytSilPoprzecznych && w.Plaskie.Menu.SkladowaPoprzeczna == 3) o->Pola = {}, o->Pola[2] = 1;
  }
  w.Listy.PelneMenu = SpeedButtonMenu.Down();
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.Listy.TrwaOdczytMomentow = false;
  w.Listy.TrwaOdczytPowierzchni = rodzaj;
  const char* napis = rodzaj == kOdczytSilTarczowych     ? "Odczyt sił tarczowych - wybierz miejsca"
                      : rodzaj == kOdczytSilPoprzecznych ? "Odczyt sił poprzecznych - wybierz miejsca"
                                                         : "Odczyt naprężeń - wybierz miejsca";
  ZacznijWyborOdczytu(napis);
}

}  // namespace qd6::wyniki
