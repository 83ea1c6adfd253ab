// "Stara lista" of the plane-element layers: the places of the layer's
// last list listed again with the settings of now (variant, envelope,
// component, profile).
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "results/listy/listy_wzdluz_linii.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void PowierzchnieOkna::SkladoweListyZMenu(RodzajListy rodzaj) {
  Wyniki& w = w_;
  // With the profile ("M" down) the profile dialog edits the components.
  if (Okno.SpeedButtonMenu.Down()) return;
  TStanList& l = w.Listy;
  switch (rodzaj) {
    case RodzajListy::SilyPoprzeczne:
      l.OpcjeListyPoprzecznych = {};
      SkladoweZMenuPoprzecznych(w, l.OpcjeListyPoprzecznych);
      break;
    case RodzajListy::NaprezeniaPlaskie:
      l.OpcjeListyNaprezen = {};
      SkladoweZMenuNaprezen(w, l.OpcjeListyNaprezen);
      break;
    case RodzajListy::Odksztalcenia:
      l.OpcjeListyOdksztalcen = {};
      SkladoweZMenuOdksztalcen(w, l.OpcjeListyOdksztalcen);
      break;
    default: break;
  }
}

void PowierzchnieOkna::DodajStaraListe(MenuWarstwyPlaskiej& m, RodzajListy rodzaj, const char* nazwa,
                                       const char* haslo, bool zakoncz) {
  m.Dodaj(nullptr, nazwa, "Stara lista")->OnClick = [this, rodzaj, haslo, zakoncz](ui::Component*) {
    StaraListaClick(rodzaj, haslo, zakoncz);
  };
}

void PowierzchnieOkna::StaraListaClick(RodzajListy rodzaj, const char* haslo, bool zakoncz) {
  Wyniki& w = w_;
  if (*haslo && w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, haslo);
  const auto z = w.Listy.OstatnieMiejscaPlaskie.find(rodzaj);
  if (z == w.Listy.OstatnieMiejscaPlaskie.end() || z->second.Miejsca.empty()) return;
  // Kept copies: the list keeps the places of its own pick.
  const std::vector<std::int32_t> miejsca = z->second.Miejsca;
  const bool oknem = z->second.Oknem;
  // Nodes picked for a transverse list taken at nodes are no elements of a
  // list taken at elements, nor the other way round.
  if (z->second.Wezly != ListaSilWezlowych(w, rodzaj)) return;
  SkladoweListyZMenu(rodzaj);
  w.Rysunek.ZbiorWyboru = miejsca;
  PokazListe(w, rodzaj, Okno.SpeedButtonMenu.Down(), miejsca, oknem);
  // The membrane list leaves the places picked.
  if (zakoncz)
    Okno.SpeedButtonZakoncz.Click();
  else
    Okno.PaintBoxSzkicPaint();
}

void PowierzchnieOkna::UstawStaraListe(MenuWarstwyPlaskiej& m) {
  static const std::pair<const char*, RodzajListy> pozycje[] = {{"StaraListaMom", RodzajListy::Momenty},
                                                               {"StaraListaTar", RodzajListy::SilyTarczowe},
                                                               {"StaraListaT", RodzajListy::SilyPoprzeczne},
                                                               {"StaraListaSig", RodzajListy::NaprezeniaPlaskie},
                                                               {"StaraListaEps", RodzajListy::Odksztalcenia}};
  const auto& ostatnie = w_.Listy.OstatnieMiejscaPlaskie;
  for (const auto& [nazwa, rodzaj] : pozycje)
    if (ui::MenuItem* p = m.Pozycja(nazwa)) {
      const auto z = ostatnie.find(rodzaj);
      p->SetVisible(z != ostatnie.end() && !z->second.Miejsca.empty());
    }
}

}  // namespace qd6::wyniki
