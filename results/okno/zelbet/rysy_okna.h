#pragma once
// The crack layer in the results window: the "Rysy" button runs the crack
// command and, when a map was computed, shows the crack layer and its popup
// menu (PopupMenuRysy: the pattern or the widths, the face, the layer, the
// assumptions, own bars for the crack check); the menu's check marks are
// kept equal to the crack menu state the maps and the painter read.
#include <cstdint>
#include <string>
#include <vector>

#include "results/okno/plaskie/plaskie_okna.h"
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
  // The place menu ("Miejsce"): one item per design place, then "Kilka
  // miejsc" and "Całość" where they are offered; rebuilt after every crack
  // command while the task has more than one place.
  void UstawMiejscaRys();
  // The variant menu ("Wariant do rys"), one item per flagged crack
  // variant, and the variant arrows: shown while the map has more than one
  // crack variant to choose from.
  void UstawWariantyRys();
  void WybierzMiejsceRysClick(std::int32_t n);
  void KilkaMiejscRysClick();
  void WybierzWariantRysClick(ui::MenuItem& pozycja, std::int32_t v);
  // The variant arrows in the crack layer of a plate: the next or the
  // previous item of the variant menu clicked; false when the menu offers
  // no variants (the arrows step the variants as elsewhere).
  bool KrokWariantuRys(int krok);
  // "Odczyt wartości": a window dragged over the picture picks the
  // cracked elements whose widths are written there; the pick ends after
  // a window that labels some. The mouse over the picture while it runs:
  // true when the event was the read-out's.
  void OdczytRozwarciaClick();
  bool MyszOdczytu(bool wDol, int x, int y);
  bool TrwaOdczyt = false;

 private:
  void Zbuduj();
  void PodlaczOkno();
  // The crack map shown again after a place or variant choice: the
  // picture, the variant label and the menu's marks.
  void PokazPoWyborze();
  ui::MenuItem* MenuMiejsc = nullptr;
  ui::MenuItem* MenuWariantow = nullptr;
  std::vector<ui::MenuItem*> PozycjeMiejsc, PozycjeWariantow;
  std::vector<std::string> PodpisyMiejscRys, PodpisyWariantowRys;
  int PokolenieMiejsc = 0, PokolenieWariantow = 0;
};

}  // namespace qd6::wyniki
