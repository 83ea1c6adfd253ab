#pragma once
// The lines of result courses: a segment laid across the picture picks the
// plane elements it passes (or, on a layered subsoil, the subsoil nodes
// near it), in their order along the segment; each finished line is
// appended to PunktyPrzebiegu with its point count in PunktyLiniiPrzebiegu,
// where the course painter and the value providers read them.
#include <cstdint>
#include <vector>

#include "results/wyniki.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// The plane elements (1-based positions) whose outline on the screen the
// segment a-b crosses or holds, among those flagged in `wybieralne`
// (1-based flags; an element past its end is not pickable), ordered by the
// place of their centres along the segment.
std::vector<std::int32_t> ElementyNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b,
                                            const std::vector<std::uint8_t>& wybieralne);

// The nodes (1-based positions) flagged in `wybieralne` within `tolerancja`
// pixels of the segment a-b, ordered along it.
std::vector<std::int32_t> WezlyWybieralneNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b, int tolerancja,
                                                   const std::vector<std::uint8_t>& wybieralne);

// Appends one course line; a line without points is not kept. False when
// nothing was appended.
bool DodajLiniePrzebiegu(Wyniki& w, const std::vector<std::int32_t>& punkty);

// True when the course points are nodes: displacements, reactions, the
// subgrade of a layered subsoil (the task has .WGR) and the soil grid;
// plane elements otherwise.
bool PunktyPrzebieguWWezlach(const Wyniki& w);

// The places a line may take, flagged from index 1: the shown nodes when
// the points are nodes (PunktyPrzebieguWWezlach); otherwise the shown plane
// elements, in the subgrade layer only those with subgrade results.
std::vector<std::uint8_t> WybieralneLinii(const Wyniki& w);

}  // namespace qd6::wyniki
