#pragma once
// The crack layer in the results window: the "Rysy" button runs the crack
// command and, when a map was computed, shows the crack layer and its popup
// menu (PopupMenuRysy: the pattern or the widths, the face, the layer, the
// assumptions, own bars for the crack check); the menu's check marks are
// kept equal to the crack menu state the maps and the painter read.
#include <memory>
#include <string>
#include <vector>

#include "results/okno/plaskie_okna.h"
#include "ui/menu.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

struct RysyOkna {
  RysyOkna(Wyniki& w, TFormWyniki& okno);
  ~RysyOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  MenuWarstwyPlaskiej Menu;
  ui::MenuItem* WariantRys = nullptr;  // the submenu "Wariant do rys"
  ui::MenuItem* Pozycja(const std::string& nazwa) const { return Menu.Pozycja(nazwa); }

  // The "Rysy" button.
  void SpeedButtonRysyClick();
  // The face items ("Na górze", "Na dole") and the layer items (1 bottom X,
  // 2 bottom Y, 3 top X, 4 top Y): the map computed again for them.
  void StronaClick(bool gora);
  void WarstwaClick(int warstwa);
  // "Zadaj wkładki": own bars for the crack check, given in the
  // reinforcement layer of the crack menu's layer.
  void ZmienWkladkiClick();
  void ZaznaczMenu();
  // "Wariant do rys": one radio entry per variant flagged for cracks, built
  // when the crack layer is entered; the submenu and the variant arrows are
  // shown only when there is more than one.
  void ZbudujWariantyRys();
  // An entry chosen: its variant shown and cracked, the map computed again.
  void WybierzWariantRys(ui::MenuItem& pozycja);
  // The variant arrows in the crack layer of a plate or shell: the entries
  // walked by `krok`, wrapping at both ends. False when the arrows step the
  // shown variant instead.
  bool KrokWariantuRys(int krok);

 private:
  void Zbuduj();
  void PodlaczOkno();
};

}  // namespace qd6::wyniki
