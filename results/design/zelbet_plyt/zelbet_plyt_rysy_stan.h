#pragma once
// The crack layer of plates, walls and shells: what a crack map leaves for
// the crack painter, the read-outs and the crack list (the directions and
// the width drawn at each element, the width of the chosen layer, the
// cracked layers, the largest widths with the display filter), the variant
// of the map, and the check marks of the crack menu that the maps read.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_rysy_en.h"

namespace qd6::wyniki {

// The largest widths of a map and the display filter of the crack-limit
// dialog (40 bytes in the original's layout; a computation clears it all).
struct TMaksimaRys {
  bool Wieksze = false;            // "Większe od wartości granicznej"
  bool Mniejsze = false;           // "Mniejsze od wartości granicznej"
  double Dol = 0;                  // mm: bottom face, or the membrane
  double Gora = 0;                 // mm: top face
  double Granica = 0;              // mm: limit width of the filter, 0 none
  std::int32_t ElementDol = 0, ElementGora = 0;
};

// One element of a crack map: two crack directions (rad, 0 no crack in
// that direction) and the width drawn (mm).
struct TRysaElementu {
  double Kierunek1 = 0, Kierunek2 = 0, Szerokosc = 0;
};

// The check marks of the crack menu (PopupMenuRysy).
struct TMenuRys {
  bool StanPlytowyRys = true, StanTarczowyRys = false;
  bool RysyModelu = true, RozwarciaRys = false;  // "Zarysowanie", "Szerokości rys"
  bool NaGorze = false, NaDole = true;
  bool GorneXRys = false, GorneYRys = false, DolneXRys = true, DolneYRys = false;
  bool PokazOdczytyRys = false;
  bool TylkoZbrojone = false;  // "Tylko zbrojone": a shell shows its designed elements alone
};

// What the crack layer asks of the results window; each link may be empty.
struct TOknoRys {
  std::function<void()> UkryjStrzalkiWariantu;  // UpDownNrWar hidden
  std::function<void()> UkryjSklad;             // PanelSklad hidden
  std::function<void()> RysyNiepotwierdzone;    // the "Rysy" button's font blue
  std::function<void()> KoniecEdycjiWkladek;    // the legend's cursor back to normal
  std::function<void()> UsunWszystkieDodane;    // "Usuń wszystkie dod." of the variant menu
  std::function<void()> OdswiezWariant;         // the variant shown again after variants went
  std::function<void()> UkryjBrzegi;            // "Pokaż brzegi" (PokazBrzegi) unticked
};

struct TMapaRys {
  std::vector<TRysaElementu> KierunkiRys;   // per plane element
  std::vector<double> WartosciMapyRys;      // mm, the width of the chosen layer
  std::vector<std::array<double, 4>> SzerokosciWarstw;  // the four layer widths
  // Under PN-EN the quantities of 7.3.4 behind each width: the four layers
  // of a plate or shell in bending, the X and Y bars (first two) of a
  // membrane.
  std::vector<std::array<TRysaEN, 4>> SkladnikiRysEN;
  // The first input of the map that is no number or out of its range (a
  // thickness not above 0, a force that is not finite), with its element;
  // such an element gets no crack. Told once a crack command.
  std::string BledneDane;
  bool BledneDaneZgloszone = false;
  std::array<bool, 4> WarstwaZarysowana{};  // bottom X, bottom Y, top X, top Y
  TMaksimaRys MaksimaRys;
  std::int32_t WariantZarysowania = 0;
  bool WarstwaRysAktywna = false;           // computed since the layer was last left
  bool TrybOdczytuRys = false;
  // The iterative cracked-plate deflection runs; the strip method asks for
  // its data.
  bool TrybMetodyIteracyjnej = false, TrybPasma = false;
  bool RysyPoliczone = false;               // a map was computed from the dialog
  bool EdycjaWkladek = false;               // own bars are given for the crack check
  std::string OpisStanuObciazenia;          // the load state named in the heading
  std::string NazwaWariantuRys;             // the caption of the map's variant
  // The crack records read by the last crack command: some name variant 0
  // (the flagged crack variants), some a single variant.
  bool RekordRysWariantZero = false, RekordRysWariantPojedynczy = false;
  TMenuRys Menu;
  TOknoRys Okno;
};

}  // namespace qd6::wyniki
