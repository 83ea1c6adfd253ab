#pragma once
// The reinforced-concrete design of plates and walls in the results
// window: the button "Żelbet SGN" runs the design command, which ends by
// showing the reinforcement layer and its popup menu (the layer drawn,
// what is shown and how); the menu's check marks are kept equal to the
// design's menu state (Wyniki::ZelbetPlyt.Menu), which the painter reads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/fragmenty.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "ui/dialogi.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

struct ZelbetOkna {
  ZelbetOkna(Wyniki& w, TFormWyniki& okno);
  ~ZelbetOkna();
  Wyniki& w_;
  TFormWyniki& Okno;

  // PopupMenuZelbet and its items.
  MenuWarstwyPlaskiej Menu;
  ui::MenuItem* Pozycja(const std::string& nazwa) const { return Menu.Pozycja(nazwa); }

  // The reinforcement layer entered (or kept) after the design command,
  // its menu at the mouse.
  void PokazMenuZelbetu();
  // The reinforcement layer entered (or kept) and repainted, its first
  // view chosen.
  void PokazWarstweZbrojenia();
  // A layer item: plates 1 "Dolne X", 2 "Dolne Y", 3 "Górne X", 4 "Górne Y";
  // walls 5 "Kierunek X", 6 "Kierunek Y", 7 "Strefy XY".
  void WarstwaClick(int kod);
  // "Odczyt wartości": with the menu button down the read-out dialog says
  // what is read (its "Założenia do wymiarowania" opens the place's data
  // instead), else the layer and quantity shown; then a window picks the
  // elements to be labelled.
  void OdczytZbrojenia();
  // "Zbrojenie stref": the zone data, then the pick of overloaded elements.
  void ZbrojenieStref();
  // "Wg PN-B" (0), "Wg PN-EN" (1): the code of the task's RC design, then
  // the data dialog of the model type in that code.
  void WybierzNorme(std::uint8_t kod);
  // "Nowe miejsce" > "Wybór oknem" of a plate or a wall: every element
  // shown, a window picks the fragment among them, and the new place is
  // picked on that fragment; ObszarWybrany takes its elements to the
  // place's data dialog. Of a shell (WyborOknemPowClick): the elements of
  // the design material added to those shown, then a window picks the
  // place's elements, whose first nodes give its plane and x axis.
  void WyborOknemClick();
  void WyborOknemPowClick();
  // The place of a shell picked by a window: its elements alone shown
  // with their nodes, the plane of their first three nodes the place's.
  void ObszarPowlokiWybrany(const std::vector<std::int32_t>& elementy);
  // "Nowe miejsce" > "Oś lub poziom" and "Grupa elementów": a fragment of
  // the whole model by construction axes and levels, or by element groups,
  // forms the new place.
  void OsPoziomZelbClick();
  void GrupaZelbClick();
  void OsiePoziomyClick();
  void NoweMiejscePowloki();
  // The pick of another reinforcement place among the shown elements.
  void WybierzMiejsceZbrojenia();
  // "Tylko nowe miejsca" of the pick menu: only the elements without a
  // place stay to be picked.
  void TylkoNoweZbrClick();
  // "Inna grubość", "Inny beton": the fragment of that kind chosen from the
  // whole model becomes a new place through its data dialog; a cancelled
  // choice does nothing, an empty one says so and shows the whole model.
  void MiejsceZFragmentu(RodzajFragmentu rodzaj);
  void ObszarWybrany(const std::vector<std::int32_t>& elementy);
  // "Zadaj własne": the provided steel of the shown layer as bar counts,
  // then a window picks elements of the current place for own bars;
  // WlasneWybrane takes them to the own-bars dialog. "Usuń własne": a
  // window picks elements with provided steel in the layer; UsuwaneWybrane
  // takes the bars off them (the pick goes on while some are left).
  void ZadajZbrClick();
  void DozbrajanieClick();
  void UsunWlasneClick();
  void WlasneWybrane(const std::vector<std::int32_t>& elementy);
  void UsuwaneWybrane(const std::vector<std::int32_t>& elementy);
  // The window pick of either, the other picks of the layer ended.
  void ZacznijWyborWlasnych(bool usuwanie);
  // A place of the task made current (n from 1), or every place (0).
  void WybierzMiejsce(std::int32_t n);
  // The data-set panel: "Kolejny zestaw danych" steps the current place
  // (wrapping), "C" shows every place, "x" hides the panel.
  ui::Panel PanelZestaw;
  ui::Label LabelZestaw;
  ui::UpDown UpDownZbr;
  ui::SpeedButton SpeedButtonZbr, SpeedButtonZbrC;
  // "P" (a toggle): a shell place seen square to its own axes (down) or in
  // the view of the design's start; on a plate the bars of the plate (down)
  // or of the beam strip.
  ui::SpeedButton SpeedButtonPlyta;
  void SpeedButtonPlytaClick();
  // "Nowe miejsce" > "Wybór współrzędnymi" (walls and plates), "Fragment"
  // (shells).
  void WyborXYClick();
  void FragmentZelbClick();
  // "Nowe miejsce" > "Cały model" (plates and walls): the elements of the
  // design material alone shown, a window picks the fragment among them,
  // and the new place is picked on that fragment.
  void CalyModelZelbClick();
  // Exactly the elements of the design material shown (every element with
  // `wszystkie`), with exactly their nodes; the maxima and the view follow
  // them.
  void PokazTylkoElementyMaterialu(bool wszystkie = false);
  // "Zapisz do pliku" > "*.FEM", "*.TKD": the file chosen here (the task's
  // name proposed; an existing file only after "Taki plik już jest").
  ui::OpenDialog OpenDialogFEM;
  void ZapiszDoPliku(bool tkd);
  // The settings key of the task's model family (SHELL, PLATE, PLANE).
  std::string KluczRodziny() const;
  // The menu's checks and visibility as the menu state is.
  bool WarstwaWidoczna(int kod, bool tarcza, bool scinanie) const;
  void ZaznaczMenu();

 private:
  // The menu and the panel of places, built once in this order.
  void DodajPozycjeWarstw();
  void DodajPozycjeCoPokazac();
  void DodajPozycjeJakPokazac();
  void DodajOdczytyIWlasne();
  void ZbudujPanelZestawu();
  void DodajPozycjeNormy();
  void PodlaczOknoZelbetu();
  ui::MenuItem* Dodaj(ui::MenuItem* rodzic, const std::string& nazwa, const std::string& napis, int grupa) {
    return Menu.Dodaj(rodzic, nazwa, napis, grupa);
  }
  // The place submenu ("Miejsce"): one item per set, then "Całość";
  // rebuilt when the sets change.
  void UstawMiejsca();
  void UpDownZbrClick(bool nastepny);
  // "Kilka miejsc": the places ticked in "Wybór miejsc zbrojonych".
  void KilkaMiejscClick();
  // The elements of BiezaceMiejsca shown, the picture and menu after them.
  void PokazMiejsca();
  // "Nowe miejsce" > "Belka": one item per beam of .BLP, rebuilt when the
  // beams change; BelkaClick makes the beam's strip a new place.
  void UstawBelki();
  void BelkaClick(std::int32_t numer, bool maMiejsce);
  ui::MenuItem* MenuBelek = nullptr;
  // The element marks before a place pick marked every element.
  std::vector<std::uint8_t> IkonyPlaskichPrzed;
  bool ZnakiMiejsca = false;
  std::vector<ui::MenuItem*> PozycjeBelek;
  std::vector<std::string> PodpisyBelek;
  int PokolenieBelek = 0;
  // The load case of an accidental-load design: one radio item per load
  // case, ticked at the variant of the set; a click designs that case.
  void UstawObciazeniaZbrojenia();
  ui::MenuItem* MenuObciazen = nullptr;
  std::vector<ui::MenuItem*> PozycjeObciazen;
  std::vector<std::string> PodpisyObciazen;
  int PokolenieObciazen = 0;
  ui::MenuItem* MenuMiejsc = nullptr;
  ui::MenuItem* PozycjaKilku = nullptr;
  std::vector<ui::MenuItem*> PozycjeMiejsc;
  std::vector<std::string> PodpisyMiejsc;
  int PokolenieMiejsc = 0;
  // "Dod.do siatki": the steel above the base mesh of each layer.
  void DoSiatkiClick();
  void PoliczMinimaSiatki();
  // What the shown layer shows from now on (TrybWarstwy).
  void UstawTrybWarstwy(int tryb);
  // "Własne przedziały": ticked, the dialog of the own boundaries of the
  // shown layer (kept in force after its OK); unticked, they go.
  void WlasnaLegendaClick();
  // "Usuń przedziały": after the question the .WZB file and the boundaries.
  void UsunWlasneMapyClick();
  void PorzucWlasnePrzedzialy();
  // "Ścinanie": after the shear data dialog's OK the places of a plate
  // that need shear reinforcement, for "Kierunek X" or "Kierunek Y".
  void ScinanieZelbClick();
  // "Założenia..": the data dialog of the current place (read-only under
  // accidental loads); in the shear view the shear data.
  void ZalozeniaZelbClick();
  // One quantity of "Co pokazać" ticked, the others not.
  void WybierzWielkosc(bool TMenuZelbetu::*flaga);
  void WielkoscZamiastPrzyrostu();
  // The kind of value last stored ("CoPokazac"): areas "1", spacing "3",
  // bar counts otherwise.
  void WielkoscZapamietana();
  void PokazElementyMaterialu();
};

}  // namespace qd6::wyniki
