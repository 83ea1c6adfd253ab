#pragma once
// One value per plane element drawn as an arrow at the element's centre,
// scaled so that the largest |value| gets N × 30 pixels; values at nodes
// as arrows at the nodes; the subgrade of plane elements as arrows.
#include <cstdint>
#include <map>
#include <string>

#include "editor/okno/mapy_plaskich.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The multiplier of a value display: the settings value `nazwa` under MAIN
// ("SkalaGr", "SkalaPod", "SkalaObc") when it is there and not empty, else
// the "Skalowanie" multiplier kept while the editor runs; never below 1.
int MnoznikWartosci(const Edytor& e, const char* nazwa);

// Arrows of the values of the shown, marked elements with a value other
// than 0, N × 30 pixels (N of "SkalaObc") for the largest |value|: red for
// a positive value, blue otherwise. Plates and the other models without a
// wall or a shell point them along the global z seen on the screen; walls
// and shells take the direction from the element's pressure in the open
// case (global axes of a wall, the element's own axes of a shell) and
// give an element without a pressure no arrow. The values worth a label
// (WartosciDoOpisu) are written in the sketch's number format with the
// unit in an aqua box beside their first element's centre, unless
// "[M] Bez opisu" is ticked.
void RysujWektoryWartosci(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, int szerokosc, int wysokosc,
                          const std::string& jednostka);

// Arrows of nodal values: at every shown node with a value other than 0
// an arrow along the global z seen on the screen, 20 pixels for the
// largest |value| of the shown nodes, red for a positive value and blue
// otherwise; the values worth a label written in the general format (4
// digits) with the unit in an aqua box at their first node, unless
// "[M] Bez opisu" is ticked.
void RysujWektoryWezlowe(Edytor& e, ui::Canvas& c, const std::map<std::int32_t, double>& wartosci,
                         const std::string& jednostka);

// The subgrade of plane elements as arrows: each marked, shown element
// gets, at its centre, a 3-pixel purple arrow of key / odniesienie × N ×
// 30 pixels (N of "SkalaPod") along its own z axis in shells (the caller
// gives a reversed key a negative sign), along the global z seen on the
// screen elsewhere, and thin lines from the centre to its first four
// corners. An element whose subgrade the open case removes is drawn in
// silver, and "Usunięte podłoże" is written across the middle. No labels.
void RysujWektoryPodloza(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, double odniesienie, int szerokosc,
                         int wysokosc);

}  // namespace qd6::edytor
