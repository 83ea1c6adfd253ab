#pragma once
// Where the editor's dialogs open. A dialog is moved whole to the place its
// command keeps (the main window's place of dialogs, a list's own place,
// the mouse) and, shown modally, gives that place back where the user left
// it, so that the next dialog opens there.
#include "ui/formularz.h"
#include "ui/geometria.h"

namespace qd6::edytor {

// The dialog moved to `miejsce`, its size kept.
void NaMiejscu(ui::Form& d, ui::TPoint miejsce);
// The dialog shown modally at `miejsce`; `miejsce` becomes where it was
// closed. Its modal result.
int PokazWMiejscu(ui::Form& d, ui::TPoint& miejsce);

}  // namespace qd6::edytor
