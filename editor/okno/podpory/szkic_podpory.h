#pragma once
// The small sketch of the column and wall dialogs: the slab as a hatched
// band, the column or wall under it (a wall of two layers as a narrow
// upper layer over a wider lower one), its footing or the hatched ground,
// circles at the hinged ends, and the column or wall above the slab with
// a hatched band over it.
#include "ui/canvas.h"

namespace qd6::edytor {

struct SzkicPodpory {
  bool Gorny = false;          // a column or wall above the slab
  bool GornyPrzegub = false;   // hinged at its top
  bool DolnyPrzegubGora = false, DolnyPrzegubDol = false;
  bool Fundament = false;      // a footing, else the ground
  bool DwieWarstwy = false;    // a wall of two layers over its height
};

// Drawn on `c` of width `szerokosc`, cleared to `tlo` first.
void RysujSzkicPodpory(ui::Canvas& c, int szerokosc, ui::Color tlo, const SzkicPodpory& s);

}  // namespace qd6::edytor
