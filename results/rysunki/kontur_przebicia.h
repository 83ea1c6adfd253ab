#pragma once
// The control perimeter of a punching check in sketch mode: drawn round a
// centre point of the canvas at a scale of pixels per metre, the column's
// section hatched in green and the perimeter's segments in the highlight
// colour. The printed punching summary puts it in a square box beside its
// picture.
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::zelbet {
struct Przebicie;
}

namespace qd6::wyniki {

// A point (x, y) in metres from the punching place goes to
// (centre x + nearest(x·scale), centre y − nearest(y·scale)). The X and Y
// axes of the section from the centre and the centroid "Sc" of the control
// section are drawn at `pikseleNaMm` pixels per millimetre of the page.
void RysujKonturPrzebicia(const Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p, ui::TPoint srodek, double skala,
                          double pikseleNaMm);

// The scale that fits the perimeter into a square of `bok` pixels:
// 0.8·bok / max(2·max|x|, 2·max|y|) over its points; 0 when it has no
// point off the centre.
double SkalaKonturuPrzebicia(const zelbet::Przebicie& p, int bok);

}  // namespace qd6::wyniki
