#pragma once
// The outline of a section from its description file, as the editor's
// sketch and the results program's section window draw it.
#include <cstdint>
#include <vector>

#include "common/rekordy_przekroju.h"

namespace qd6 {

// One point of the outline in the section's principal axes (m or mm as the
// file gives them), with its contour and whether the contour is outer.
struct TPunktZarysuPrzekroju {
  double u = 0, v = 0;
  std::int32_t Kontur = 0;
  std::uint8_t Zewnetrzny = 1;  // 1 outer contour, 0 inner
};

// The outline of the description `rekordy` (record 0 the section, then its
// parts) in its principal axes turned further by `obrot` radians (the bar's
// quarter turns). Each part gives its outer points (the closing repeat of
// the first point left out, except in contour-family sections, kind 6) and
// then its hole as a contour of its own; contours are counted from 1, or
// carry their own numbers in a kind-6 section of family -1. Counts from the
// file are bounded by the 37 slots of a record.
std::vector<TPunktZarysuPrzekroju> ZarysPrzekroju(const std::vector<TRekordPrzekrojuPlik>& rekordy, double obrot);

}  // namespace qd6
