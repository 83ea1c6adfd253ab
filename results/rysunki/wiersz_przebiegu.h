#pragma once
// One row of a course along a chain of bars drawn on any canvas: the zero
// line with the row's label, a hatch of ordinates from it (positive values
// downward) and the greatest and the least value written above and on the
// line. The courses window draws its rows with it, and the printed or saved
// picture its box of the courses while the window's "Rysuj" runs.
#include <string>

#include "results/przebiegi.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// Where a row stands on its canvas (pixels).
struct TUkladWiersza {
  int Lewo = 10, Prawo = 0;  // the columns of the course's first and last place
  int Zero = 0;              // the zero line
  int Rzedna = 22;           // the longest ordinate
  int Krok = 4;              // the hatch's spacing
  int Nad = 17, Pod = 1;     // the values' text tops above and below the zero line
  int Srodek = 0;            // the middle of the row, where a row of zeros says so
};

// What the row shows: component k of the course, the envelope's two
// courses together or its minima alone, on the scale of its group
// ("Stała skala") or on its own.
struct TOpcjeWiersza {
  bool Razem = false, Minimum = false, StalaSkala = false;
};

// Draws row k labelled `nazwa`; the label stands right of the zero line.
void RysujWierszPrzebiegu(const Wyniki& w, ui::Canvas& c, const TPrzebiegi& p, int k, const std::string& nazwa, const TOpcjeWiersza& o,
                          const TUkladWiersza& u);

// The courses' box of the picture being printed or saved, at the courses
// window's place scaled from the screen's picture to this one.
void RysujPrzebiegiWydruku(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
