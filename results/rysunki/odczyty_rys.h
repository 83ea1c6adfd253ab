#pragma once
// The crack read-out: the crack widths of the last crack map written at
// the picked elements ("Odczyt wartości" of the crack menu).
#include <cstdint>
#include <vector>

#include "results/stan_rysunku.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

struct Wyniki;

// The picked elements that the read-out can label (their crack width on
// the face shown is not 0) become crack read-out places, each once. False
// when none of them can.
bool DodajOdczytyRys(Wyniki& w, const std::vector<std::int32_t>& elementy);

// Whether crack read-out places exist.
bool SaOdczytyRys(const Wyniki& w);

// The labels of the crack read-out places at their shown elements, in
// yellow, widths in mm with two decimals: a wall, or a shell in its
// membrane state, "s=" and the larger of its X and Y widths; a plate, or a
// shell bending, the two layers of the face shown ("sX=", "sY=" by the
// letters of the place's direction system), each only when above 0.
// Nothing while the deformed model is drawn.
void RysujOdczytyRys(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
