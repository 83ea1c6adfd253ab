#pragma once
// Node coordinate systems given by commands: the template of the command
// (directional points or turning angles) given to picked nodes, systems of
// picked nodes deleted, and the task's .KIW written from memory.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct Edytor;

// Each picked node gets the template: a node with a system (a deleted one
// too) has it replaced in place, another one is appended. A system of one
// directional point gets its second point from the model: y = 1 above the
// first in a plane frame, the direction to the first turned by 90° in the
// X-Y plane in walls, plates and axisymmetric models.
void PrzypiszUkladyWezlowe(Edytor& e, const std::vector<std::int32_t>& wezly, const TUkladWezla& wzor);
// The first system of each picked node is marked deleted (kind 0).
void UsunWybraneUkladyWezlowe(Edytor& e, const std::vector<std::int32_t>& wezly);
// Writes every system of a kind other than 0 to .KIW (erased when none is
// left) and reads the file back. False after a write error's message.
bool ZapiszUkladyWezlowe(Edytor& e);

}  // namespace qd6::edytor
