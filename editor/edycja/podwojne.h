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
// The same for plane elements: the second material and thickness group.
bool UsunDanePodwojnychPlaskich(Edytor& e, const std::vector<std::int32_t>& plaskie, bool wszystkie);

}  // namespace qd6::edytor
