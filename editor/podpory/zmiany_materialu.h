#pragma once
// Modulus multipliers of the materials per load case (.ZMM): the stiffer or
// softer structure one case sees. A record exists only for a multiplier
// other than 1; the records of one case lie together.
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

// The multiplier of every material of the task (index material − 1) in
// case `schemat`: 1 unless .ZMM holds one; records of materials the task no
// longer has are left out. An empty .ZMM is erased.
std::vector<double> MnoznikiMaterialow(Edytor& e, std::int32_t schemat);
// .ZMM rewritten: the records of the other cases as they stood, then one
// record of case `schemat` per material whose multiplier is not 1, in
// material order; a file left empty is erased.
void ZapiszMnoznikiMaterialow(Edytor& e, std::int32_t schemat, const std::vector<double>& mnozniki);

}  // namespace qd6::edytor
