#pragma once
// The system colour scheme: what the system colours (clBtnFace and the
// others of ui/kolory.h) resolve to. The classic desktop scheme (button
// face 212, 208, 200) unless the window layer sets the desktop's own: the Qt
// backend takes it from the desktop's palette and follows its changes, so
// that a dark theme reaches every form. Plain colours, the ones the system's
// drawings fix by value, are never touched by the scheme.
#include <array>

#include "ui/kolory.h"

namespace ui {

// The system colours by index, as RGB.
using SystemColorScheme = std::array<Color, 31>;

const SystemColorScheme& ClassicSystemColors();
// The scheme ColorToRGB resolves system colours through from now on, and
// back to the classic one.
void SetSystemColors(const SystemColorScheme& scheme);
void ResetSystemColors();

}  // namespace ui
