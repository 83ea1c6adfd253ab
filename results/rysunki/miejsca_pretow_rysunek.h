#pragma once
// The stored RC bar places on the picture: each place's bars in a wide
// teal line with the place's number at the middle of its run; the place
// designed last also carries the bars and stirrups required at its largest
// moment and at its largest shear force.
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

void RysujMiejscaPretow(Wyniki& w, ui::Canvas& c);

}  // namespace qd6::wyniki

namespace qd6::wyniki {

// The screen point of abscissa x (m) along the run of the place's bars.
ui::TPoint PunktMiejsca(const Wyniki& w, const std::vector<TPretMiejsca>& prety, double x);

}  // namespace qd6::wyniki
