// The prompter keywords of the support, constraint, subgrade and load
// commands: each item, as it starts its command or opens its dialog, first
// shows the prompter text of its keyword while "Pokazuj suflera" is ticked.
// The handlers stay those of their own windows; this only puts the prompter
// in front of them, once every item and button exists.
#include <string>
#include <utility>
#include <vector>

#include "editor/edytor.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/podpory/podloze_okna.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/wiezy_okna.h"
#include "editor/okno/podpory/zmienny_uklad_okna.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

// The prompter of `haslo` before whatever the control did so far.
template <class Kontrolka>
void PrzedPoleceniem(const Edytor& e, Kontrolka& k, std::string haslo) {
  auto dotad = std::move(k.OnClick);
  k.OnClick = [dotad = std::move(dotad), haslo, &e](ui::Component* c) {
    Sufler(e, haslo);
    if (dotad) dotad(c);
  };
}

}  // namespace

std::vector<std::pair<ui::Component*, std::string>> TFormDane::HaslaSuflera() {
  std::vector<std::pair<ui::Component*, std::string>> h;
  auto dodaj = [&h](ui::Component& c, const char* haslo) { h.emplace_back(&c, haslo); };
  // Supports: the button opening their menu, the kind dialogs, removing,
  // the type read-out and the non-linear parameters.
  dodaj(SpeedButtonPodp, "Podpory");
  if (Podpory) {
    OknoPodpor& p = *Podpory;
    dodaj(p.Sztywne, "Podpory/Sztywne");
    dodaj(p.Podatne, "Podpory/Podatne");
    dodaj(p.Slupy, "Podpory/Płyta/Słup");
    dodaj(p.Sciany, "Podpory/Ściana");
    dodaj(p.Fundamenty, "Podpory/Fundament");
    dodaj(p.UsunPodp, "Podpory/Usuń");
    dodaj(p.OdczytPodp, "Podpory/Odczyt typu");
    dodaj(p.ZadajNielinP, "Podpory nieliniowe/Zadaj");
    dodaj(p.PokazNielinP, "Podpory nieliniowe/Pokaż");
    // Constraints: the button, symmetry and the degrees-of-freedom dialog.
    dodaj(SpeedButtonWiezy, "Więzy");
    dodaj(p.Wiezy.Symetrie, "Symetria");
    dodaj(p.Wiezy.Definicja, "Stopnie swobody");
    // Subgrade: the three description dialogs.
    dodaj(p.Podloze.Winklera, "Podłoże Winklera/Opis");
    dodaj(p.Podloze.Jednorodne, "Podłoże jednorodne/Opis");
    dodaj(p.Podloze.Uwarstwione, "Podłoże uwarstwione/Opis");
  }
  // The support layout of a load case made constant again.
  if (ZmiennyUklad) {
    dodaj(ZmiennyUklad->PodpAll, "Stały układ podpór");
    dodaj(ZmiennyUklad->PodpAllObc, "Zostaw wszystkie");
    dodaj(ZmiennyUklad->PodlozeAll, "Stały układ podłoża");
  }
  // Loads of the open case.
  dodaj(StarySchematObc, "Obciążenia/Edycja schematu");
  dodaj(ZadajSilyS, "Siły skupione");
  if (ObciazeniaStatyczne) {
    ObciazeniaOkna& o = *ObciazeniaStatyczne;
    dodaj(o.Cisnienie, "Ciśnienia");
    dodaj(o.Hydro, "Hydrostatyczne");
    dodaj(o.CisCiezar, "Typu Ciężar");
    dodaj(o.CisSnieg, "Typu Śnieg");
    dodaj(o.Sypkie, "Materiał sypki");
    dodaj(o.UsunAllCis, "Ciśnienia/Usuń wszystkie");
    dodaj(o.UsunWybraneCis, "Ciśnienia/Usuń wybrane");
    dodaj(o.UsunZbedneCis, "Ciśnienia/Usuń zbędne");
    dodaj(o.UsunAllMont, "Naciągi/Usuń wszystkie");
    dodaj(o.UsunAllSkurcz, "Skurcze/Usuń wszystkie");
    dodaj(o.UsunWybraneSkurcz, "Skurcze/Usuń wybrane");
    dodaj(o.OdczytSkurczu, "Skurcze/Odczyt");
    dodaj(o.PrzemPodpor, "Przemieszczenia wstępne");
    dodaj(o.ZamienSilyS, "Siły skupione/Zamień");
    dodaj(o.ZamienPrzem, "Przemieszczenia wstępne/Zamień");
  }
  if (PrzyciskiObciazen) dodaj(PrzyciskiObciazen->SpeedButtonCW, "Ciężar własny");
  return h;
}

void TFormDane::PodlaczSufleraPolecen() {
  for (auto& [c, haslo] : HaslaSuflera()) {
    if (auto* m = dynamic_cast<ui::MenuItem*>(c)) PrzedPoleceniem(e_, *m, haslo);
    else if (auto* b = dynamic_cast<ui::SpeedButton*>(c)) PrzedPoleceniem(e_, *b, haslo);
  }
  // "Podpory" also marks the support icons as shown (header byte 411).
  auto dotad = std::move(SpeedButtonPodp.OnClick);
  SpeedButtonPodp.OnClick = [this, dotad = std::move(dotad)](ui::Component* c) {
    e_.Naglowek().Bajt411 = 1;
    if (dotad) dotad(c);
  };
}

// "[P] Podpory" and key P: the support icons switched, the switch kept in
// the task (header byte 411).
void TFormDane::PokazIkonyPodporClick() {
  Sufler(e_, "Pokaż/Ikony podpór");
  UstawIkonyPodpor(!PokazIkonyPodpor.Checked());
  Przerysuj();
}

void TFormDane::UstawIkonyPodpor(bool pokaz) {
  PokazIkonyPodpor.SetChecked(pokaz);
  if (Podpory) Podpory->PokazPodpory.SetChecked(pokaz);
  e_.Naglowek().Bajt411 = pokaz ? 1 : 0;
  ZapiszNaglowekZadania(e_);
}

}  // namespace qd6::edytor
