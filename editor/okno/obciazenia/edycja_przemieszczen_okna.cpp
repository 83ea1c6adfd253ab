// "Edytuj wartości.." of the "Szkody górni." menu: one node's given
// displacements edited in the point-force dialog turned to displacements.
// The picks go on until "Zakończ"; only nodes that carry a record of the
// open case can be picked.
#include <algorithm>
#include <array>
#include <vector>

#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/pola_obciazen.h"
#include "editor/obciazenia/usuwanie_wezlowych.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

bool MaPrzemieszczenia(const Edytor& e) {
  return std::any_of(e.Obciazenia.Przemieszczenia.begin(), e.Obciazenia.Przemieszczenia.end(),
                     [](const TPrzemieszczenieWymuszone& r) { return r.Wezel > 0; });
}

}  // namespace

bool ObciazeniaOkna::EdytujPrzemieszczeniaWstepne(Edytor& e) {
  if (e.AktualnySchemat < 1 || !MaPrzemieszczenia(e)) return false;
  PokazPorade(e_, 1, "Przemieszczenia wstępne/Edycja");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Edycja przemieszczeń wstępnych - wybierz węzeł",
                                               [this, &e] { EdytujPrzemieszczenieWezla(e); });
  e.Edycja.WezelDoWyboru = ob::WezlyZPrzemieszczeniami(e);
  return true;
}

// The first picked node's first record: the dialog shows the directions its
// support holds (restraints of .POD, non-zero stiffnesses of .PTX); OK writes
// the six values back as an undo step, six zeros drop the record.
void ObciazeniaOkna::EdytujPrzemieszczenieWezla(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::int32_t n = e.ZbiorWyboru.front();
  auto& lista = e.Obciazenia.Przemieszczenia;
  auto znajdz = [&lista, n] {
    return std::find_if(lista.begin(), lista.end(), [n](const TPrzemieszczenieWymuszone& r) { return r.Wezel == n; });
  };
  const auto it = znajdz();
  if (it == lista.end()) return;
  const std::array<float, 6> stare{it->U[0], it->U[1], it->U[2], it->Obrot[0], it->Obrot[1], it->Obrot[2]};
  std::array<bool, 6> aktywne{};
  (void)ob::WezlyPodparte(e, {n}, &aktywne);  // only the directions it fills are needed
  // A record of a node whose support has since gone still shows what it
  // holds, so that it can be read and cleared.
  for (int k = 0; k < 6; ++k) aktywne[k] = aktywne[k] || stare[k] != 0;
  std::array<float, 6> nowe{};
  bool ok = false;
  {
    TFormSilyS d(e, stare, false, true, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    d.UstawPrzemieszczenia(stare, aktywne);
    ok = okno_.PokazDialog(d) == ui::mrOk;
    nowe = d.Wartosci;
  }
  if (!ok || nowe == stare) return;
  KrokObciazenia(e, [&] {
    const auto f = znajdz();
    if (f == lista.end()) return false;
    for (int k = 0; k < 3; ++k) f->U[k] = nowe[k], f->Obrot[k] = nowe[k + 3];
    if (std::all_of(nowe.begin(), nowe.end(), [](float v) { return v == 0; })) f->Wezel = 0;
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
    return true;
  });
  ob::ZapiszSchemat(e);
  e.Edycja.WezelDoWyboru = ob::WezlyZPrzemieszczeniami(e);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
