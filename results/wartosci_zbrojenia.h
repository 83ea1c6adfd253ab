#pragma once
// The values of the plate and wall reinforcement that the results show per
// element: the number of a layer as an area, a bar count, a spacing, a
// percentage or an increase over the required steel. The reinforcement
// layer of the picture and the line diagrams across plates read them alike.
#include "common/rekordy_modelu.h"

namespace qd6::wyniki {

struct Wyniki;

// Whether the reinforcement shown is that of a wall: a wall model, or a
// shell shown in its membrane state.
bool ZbrojenieTarczy(const Wyniki& w);
// The bars of diameter d (mm) needed for the area A (mm²/m).
int LiczbaPretowZPola(double d, double A);
// The number shown for one element and layer (1..4): its design moment
// with "Momenty"; else the steel area chosen by the show items (required,
// provided where there is some, or provided less required), given as the
// area, the bar count per metre, the bar spacing (mm), the percentage of
// the effective section or the increase of provided over required steel (%),
// for the element's thickness h (m) and the bars' cover and diameter (mm);
// 0 or below: nothing shown.
double WartoscZbrojeniaElementu(const Wyniki& w, const TZbrojeniePlyty& z, int warstwa, double h, double otulina,
                                double d);
// A steel area A (mm²/m, 0 or below: returned as it is) given as the show
// items of the kind of value ask: the area, the bar count per metre, the
// bar spacing, the percentage or the increase over the required area.
double PrzeliczPoleZbrojenia(const Wyniki& w, double A, double h, double otulina, double d, double wymagane,
                             double zadane);

}  // namespace qd6::wyniki
