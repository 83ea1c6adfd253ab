#pragma once
// Small services of the editor's main window: the check of the pick
// tolerance against the mesh, and the lists of beam and flange widths that
// the beam-in-plate dialogs fill their choices from.
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

// When the pick tolerance (Odchylka) exceeds the shortest first or last edge
// of the plane elements, offers 0.05 m, or 0.9 of that edge rounded to three
// decimals when the edge is at most 0.05 m. True when the tolerance changed.
bool SprawdzOdchylkeWyboru(Edytor& e);

// The 1-based position of a width in its list; a new width is appended.
std::int32_t PozycjaNaLiscieA(Edytor& e, std::int32_t wartosc);
std::int32_t PozycjaNaLiscieB(Edytor& e, std::int32_t wartosc);

}  // namespace qd6::edytor
