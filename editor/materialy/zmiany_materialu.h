#pragma once
// The per-load-case changes of the materials' modulus E (.ZMM) as the
// material menu lists and deletes them.
#include <string>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor {

// The rows of "Zmiana modułu E", one per .ZMM record in the file's order:
// the load case, the material's name (the first 80 characters; none for a
// number outside .MAT) and three blanks before the factor (the list puts a
// fourth between the columns).
std::vector<std::vector<std::string>> WierszeZmianModuluE(Edytor& e);

// Deletes the task's .ZMM; false when the file stays.
[[nodiscard]] bool UsunZmianyMaterialu(Edytor& e);

}  // namespace qd6::edytor
