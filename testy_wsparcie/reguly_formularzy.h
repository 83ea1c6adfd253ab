#pragma once
// The rules a form shown in real widgets keeps (the Qt backend, on Qt's
// offscreen platform or a real X server): no caption, label or button text
// wider than the room its widget gives it (measured by Qt's own style and
// font metrics, not by the layout's), no two visible controls of one
// parent overlapping, every control inside its parent and every button
// inside the form, and at a display scale of 1 the form inside
// 1280 x 1024. The tests of every described form and the real-window
// pictures of the forms share them.
#include <string>

#include "ui/formularz.h"

namespace qd6::testy {

// The first broken rule of the form, as "<control>: <rule>", or empty;
// every page of its page controls in turn (the form is shown for it).
std::string BladFormy(ui::Form& f, bool skalaJeden);

}  // namespace qd6::testy
