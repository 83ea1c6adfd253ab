#pragma once
// What the editor adds to its one-value dialog: the focus to "OK" when the
// settings ask for it ("HotKey" of CLOSE), the keys on "OK" to the main
// window's shortcut keys, "Rysuj" for the picture command while a list
// display is on, and "Anuluj" ending the pick that runs.
#include "komunikaty/okno_wartosci.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

OpcjeOknaWartosci OpcjeWartosci(Edytor& e, TFormDane& okno);
// The same with the task's thicknesses offered in the list of kind 18.
OpcjeOknaWartosci OpcjeListyGrubosci(Edytor& e, TFormDane& okno);

}  // namespace qd6::edytor
