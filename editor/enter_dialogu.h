#pragma once
// Enter in the editor's dialogs. A field ends its input with Enter: its own
// handler acts on the key (reformats the value, recomputes a neighbour) and
// the focus moves to OK, which takes the next Enter. OK is therefore never
// the default button of such a dialog: a default button would take the
// first Enter typed in a field and close the dialog before the field's
// handler ran.
#include "ui/formularz.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

// Makes `ok` the button where Enter in a field of `f` ends: OK stops being
// a default button, and when the dialog is shown every single-line edit of
// it whose own handlers leave Enter as typed moves the focus to `ok`.
void EnterKonczyPola(ui::Form& f, ui::Button& ok);

}  // namespace qd6::edytor
