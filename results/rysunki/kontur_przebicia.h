#pragma once
// The control perimeter of a punching check: the column's section hatched
// in green, the perimeter's segments in the highlight colour, the thick
// lines where the computed stirrups are needed, the centroid "Sc" of the
// control section and the value labels (the largest stress, the stirrups).
// Two placings: the sketch round a centre point at a scale of pixels per
// metre (the printed punching summary puts it in a square box beside its
// picture), and the model view, where it lies over the plate while the
// punching dialog is open.
#include <string>
#include <vector>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::zelbet {
struct Przebicie;
struct DanePrzebicia;
}

namespace qd6::wyniki {

// A point (x, y) in metres from the punching place goes to
// (centre x + nearest(x·scale), centre y − nearest(y·scale)). The X and Y
// axes of the section from the centre and the centroid "Sc" of the control
// section are drawn at `pikseleNaMm` pixels per millimetre of the page.
// The labels are kept inside `ramka`.
void RysujKonturPrzebicia(Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p, ui::TPoint srodek, double skala,
                          double pikseleNaMm, const ui::TRect& ramka);

// The state of the punching dialog that the model view shows.
struct StanKonturuPrzebicia {
  bool Otwory = false;             // the clicks of an opening run
  bool KonturDoKorekty = false;    // the contour should be corrected
  bool StrzemionaOczekuja = false; // the stirrups are to be computed first
  int WierszDialogu = 0;           // the picture row of the dialog's lower edge
  std::vector<ui::TPoint> PunktyOtworu;  // the opening's points clicked so far
};

// The perimeter over the plate in the model view (the place and its points
// where the nodes are drawn), the centroid cross ±10 px, in openings mode
// the circle of 10·d beyond the column and the plate's free edges, and the
// two warnings of the dialog's state on the screen, and the rays to the
// opening's points clicked. The stirrup labels are
// kept in the place for its report. Nothing without a perimeter.
void RysujKonturPrzebiciaWidoku(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, zelbet::Przebicie& p,
                                const StanKonturuPrzebicia& s);

// The canvas point of a plan point (x, y) in metres from the punching place
// in the model view, where the view puts the plate's nodes.
ui::TPoint PunktPrzebiciaWidoku(const Wyniki& w, const zelbet::DanePrzebicia& d, double x, double y);

// The rays of an opening being clicked: from the punching place's screen
// point a thin line in the highlight colour to each point clicked so far,
// in order; nothing before the first click.
void RysujPromienieOtworu(Wyniki& w, ui::Canvas& c, ui::TPoint miejsce, const std::vector<ui::TPoint>& punkty);

// The scale that fits the perimeter into a square of `bok` pixels:
// 0.8·bok / max(2·max|x|, 2·max|y|) over its points; 0 when it has no
// point off the centre.
double SkalaKonturuPrzebicia(const zelbet::Przebicie& p, int bok);

}  // namespace qd6::wyniki
