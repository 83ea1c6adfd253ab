#pragma once
// The next-type arrows of the support-kind dialogs. While "Pokaż typ" runs
// over the task's types (two or more), each kind dialog shows an up-down:
// its upper arrow asks for the next type, its lower one for the one
// before, wrapping over the count of types, and the dialog closes with OK
// so that the caller opens the dialog of that type. OK of the dialog itself
// ends the browse (number -1); so does closing any other way, except in the
// elastic dialog, which leaves the number and so shows the same type again.
#include "ui/formularz.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

// Shows the arrows while the browse runs; `nastepny` is set when an arrow
// closed the dialog.
void PodlaczNastepnyTyp(ui::Form& f, ui::UpDown& strzalki, Edytor& e, bool& nastepny, const char* podpowiedz);

// OK of a kind dialog during the browse: no further type is shown.
void KoniecPrzegladaniaPrzyOK(Edytor& e);

// A dialog of the browse closed without an arrow: no further type.
void KoniecPrzegladaniaPrzyZamknieciu(Edytor& e, bool nastepny);

}  // namespace qd6::edytor
