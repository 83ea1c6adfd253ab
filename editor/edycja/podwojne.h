#pragma once
// Double elements: a bar carrying a second member in its place (its second
// material and section), a plane element with a second material and
// thickness group. The commands write the elements and the header's marks
// of double elements in the task.
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

// The picked bars get the second member (material, section; 1-based); the
// task is marked as holding double bars. False when a file could not be
// written (the message is shown).
bool UstawPodwojnePrety(Edytor& e, const std::vector<std::int32_t>& prety, std::int32_t material,
                        std::int32_t przekroj);
// The picked bars (or every bar when `prety` is empty and `wszystkie`)
// lose their second member; the mark stays only while a bar keeps both.
bool UsunDanePodwojnychPretow(Edytor& e, const std::vector<std::int32_t>& prety, bool wszystkie);
// The picked plane elements get the second element (material, thickness
// group; 1-based, the material 0 when none was chosen); the task is marked
// as holding double plane elements. False when a file could not be
// written (the message is shown).
bool UstawPodwojnePlaskie(Edytor& e, const std::vector<std::int32_t>& plaskie, std::int32_t material,
                          std::int32_t grubosc);
// The picked plane elements (or every one when `plaskie` is empty and
// `wszystkie`) lose the second material and thickness group and their
// highlight; the mark stays only while an element keeps both.
bool UsunDanePodwojnychPlaskich(Edytor& e, const std::vector<std::int32_t>& plaskie, bool wszystkie);

}  // namespace qd6::edytor
