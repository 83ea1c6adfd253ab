#pragma once
// The editing items of the "Masy" menu: lumped masses given at picked
// nodes, deleted (all, or at picked nodes), edited one node at a time,
// replaced value by value, listed at picked nodes; and the correction of
// the elements' own mass (.MAW). The masses are worked on in memory
// (MasySkupione) and written to .MAS after every pick and when the pick
// ends ("Zakończ"), so the sketch, which draws .MAS, shows what was given.
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class MasyOkna {
 public:
  MasyOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem ZadajMasySkup;
  ui::MenuItem UsunMasySkup;
  ui::MenuItem UsunMasyWybrane;
  ui::MenuItem EdycjaMasSkup;
  ui::MenuItem ZamianaMasSkup;
  ui::MenuItem ListaMasSkup;
  ui::MenuItem MasaWlasna;

  // The editor's copy of .MAS; a removed mass keeps its slot with node 0
  // until the file is written.
  std::vector<TMasa> MasySkupione;
  // The last mass value given (kg).
  double OstatniaMasa = 0;
  // The mass of the model as last summed (kg).
  double MasaModelu = 0;

  // As the menu opens: the copy rebuilt from `plik` (what .MAS holds) and
  // the items shown as the task's masses allow.
  void PrzygotujMenu(bool jestPlik, const std::vector<TMasa>& plik);

  bool ZadajMasySkupione();
  void UsunMasySkupione(bool wszystkie);
  void EdytujMasySkupione();
  void ZamienMasySkupione();
  void ZadajMaseWlasna();
  void RozpocznijListeMas();
  // .MAS rewritten from the copy: the records of a live node whose mass is
  // not below the task's zero tolerance, in their order.
  bool ZapiszMasySkupione();

 private:
  enum class TrybMas { Brak, Zadawanie, Usuwanie, Edycja };
  // The value dialog "Masa skupiona" at the shared place; true on OK with
  // the value in `masa`.
  bool PytajMase(double& masa);
  void NowaWartoscMasy();
  // "Masa skupiona (" value " kg) - Wybierz węzły".
  std::string PromptMasy() const;
  void PrzypiszMasyWezlom();
  void UsunMasyWezlow();
  void EdytujMaseWezla();
  // The shown nodes offered to a pick: all (`tylkoZMasa` false) or those
  // that carry a mass above zero.
  void OznaczWezly(bool tylkoZMasa);
  // The caption of "Masy": purple while the task has masses, blue after
  // they were deleted.
  void KolorPrzycisku(bool sa);

  TFormDane& okno_;
  Edytor& e_;
  TrybMas tryb_ = TrybMas::Brak;
};

}  // namespace qd6::edytor
