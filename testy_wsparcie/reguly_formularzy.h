#pragma once
// The rules a form keeps as the user meets it: shown in real widgets (the
// Qt backend, on Qt's offscreen platform or a real X server) the way a
// program shows it, placed on its screen, shown and activated, so that what
// its activation sets (captions, fonts, the controls it shows) is seen:
// - the form with its frame fits the screen every form must fit, 1280 x 1024
//   pixels of the display scale in force (at a scale of 2 a screen of
//   2560 x 2048 device pixels), and it does not scroll;
// - no caption, label, check box, radio button, group title, speed button
//   or tab text wider than the room its widget gives it, measured by Qt's
//   own style and font metrics (not by the layout's);
// - every field holding a number is named by a text beside it, over its
//   column or by its group's caption (a field of a number does not tell
//   what it is by itself);
// - no two visible controls of one parent overlap, every control lies inside
//   its parent and every button inside the form.
// The tests of every registered form and the real-window tests of the
// forms share them.
#include <string>

#include "ui/formularz.h"

namespace qd6::testy {

// The widest and tallest screen in pixels of the display scale that every
// form must fit.
inline constexpr int kEkranFormSzerokosc = 1280;
inline constexpr int kEkranFormWysokosc = 1024;

// The first broken rule of the form, as "<control>: <rule>" (or "forma:
// <rule>" for the form itself), or empty; every page of its page controls
// in turn. A form not yet shown is shown for the check, as a program shows
// it, and hidden again after it.
std::string BladFormy(ui::Form& f);

// The display scale in force (QT_SCALE_FACTOR, 1 when not set).
double SkalaEkranu();

// Before the application object is made: Qt's offscreen platform (when it
// is the one chosen) given the screen the forms must fit, 1280 x 1024
// pixels of the display scale in force; the platform's own screen is
// 800 x 600. The configuration is written into folder.
void EkranFormularzyOffscreen(const std::string& folder);

}  // namespace qd6::testy
