#pragma once
// The section window of a bar-stress read-out place: a small square beside
// the place with the bar's cross-section drawn to scale and hatched (holes
// yellow), the greatest and the least normal stress at the place written
// at its top and bottom edges, the bar number in the middle and, for
// bending about one axis, the neutral axis.
#include <array>
#include <cstdint>

#include "results/wyniki.h"
#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// The normal stresses (MPa) at the section's stress points (mm, in the
// section's principal axes about its centroid): of the variant, or of the
// envelope's maximum state, and of its minimum state.
struct TNaprezeniaWPunktach {
  int Liczba = 0;
  std::array<std::array<double, 2>, 8> Punkty{};
  std::array<double, 8> Max{}, Min{};
  // Half the growth of the depth of a tapered section at the place (mm):
  // the taper rate times the place's distance from the bar's start, over 2.
  double Wzrost = 0;
};

// The point stresses of read-out place `miejsce` (its bar's section, or the
// second member's with "Drugie pręty"), and the section's number; false
// when the bar has no section there.
bool NaprezeniaWPunktachMiejsca(Wyniki& w, const TMiejsceOdczytu& miejsce, TNaprezeniaWPunktach& n,
                                std::int32_t& przekroj);

// Draws the window of read-out place `miejsce` (its point `punkt`, its
// order `indeks` from 1 among the places) for the bar's section `przekroj`
// (the number of its description file). Nothing is drawn for a point
// outside the picture or a section without its description file; a file
// that cannot be read says "Zły opis przekroju". The window's offset from
// the point and its size go back into the place, so a dragged or moved
// window keeps its place in the next paint.
void RysujNaprezeniaWPrzekroju(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const TNaprezeniaWPunktach& n,
                               std::int32_t przekroj, ui::TPoint punkt, int indeks, TMiejsceOdczytu& miejsce);

}  // namespace qd6::wyniki
