#pragma once
// The window side of line loads, temperatures and forced displacements:
// the items of their load menus, the values their dialogs keep while the
// editor runs, and the commands that show a dialog and then hand every pick
// on the sketch to the load workers of editor/obciazenia.
#include <array>
#include <cstdint>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/pola_obciazen.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class ObciazeniaOkna {
 public:
  explicit ObciazeniaOkna(TFormDane& okno);

  // "Siły liniowe".
  ui::PopupMenu PopupMenuSilyL;
  ui::MenuItem TypuCiezar;
  ui::MenuItem TypuSnieg;
  ui::MenuItem TypuLod;
  ui::MenuItem TypuWiatr;
  ui::MenuItem NoweLin;
  // "Temperatura.." of the "Termika" menu.
  ui::MenuItem ZadajTermike;
  // "Przemieszczenia podpór.." of the "Szkody górni." menu.
  ui::MenuItem PrzemPodpor;

  // The current line-load type (its kind kept between definitions) and its
  // number in .TYL; the last temperature field and forced displacements.
  TTypLinii BiezacyTypLinii{};
  std::int32_t NumerTypuLinii = 0;
  obciazenia::ParametryTermiki Termika;
  obciazenia::WartosciPrzemieszczen Przemieszczenia{};

  // The type dialog of the kind (1 weight, 2 snow, 4 wind, 5 general; 3
  // ice through "Oblodzenie"), the
  // type made current in .TYL, then bar picks: each pick lays the type on
  // the picked bars of the open case and saves the case. A type that varies
  // starts with the segment tool: its run goes from the segment's first
  // node. False when no case is open, the dialog was cancelled or the type
  // has no value.
  bool ZadajSilyLiniowe(Edytor& e, std::uint8_t rodzaj);
  // "Termika", then node picks (a window for a constant field, a segment
  // for one that varies from the segment's first point).
  bool ZadajPoleTemperatur(Edytor& e);
  // Picks of supported nodes; each pick shows "Przemieszczenia" with the
  // components their supports hold and lays the values on them.
  bool ZadajPrzemieszczeniaWstepne(Edytor& e);

 private:
  void PrzylozPrzemieszczenia(Edytor& e);
  TFormDane& okno_;
};

}  // namespace qd6::edytor
