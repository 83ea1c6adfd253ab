#pragma once
// The bending stiffnesses of the members of a column or wall support type
// above and below its node, by which a fixing moment of the node shares
// out between them. The record holds the member above at bytes 112..151
// (hinges, round flag, modulus 120, height 128, sizes 136 and 144) and the
// member below at 72..111 (its far-end hinge 72, round flag 75, modulus
// 80, height 88, sizes 96 and 104). Each stiffness is f E I 1000 / h, f
// being 4, or 3 with the member's far end hinged; 0 for a member of no
// height, 0 for the member at 112..151 hinged at the node (byte 112),
// and that member on a footing (subgrade modulus 152, sizes 160 and 168)
// held at its far end by the footing's turn. Callers take them only as
// ratios.
#include <array>

#include "common/rekordy_podpor.h"

namespace qd6::wyniki {

// A column: T1 the member above bending across its second size, T2 the
// member below across its first size, T3 the member below across its
// second size, T4 the member above across its first size.
std::array<double, 4> SztywnoscZebra(const TTypPodpory& t);

// A wall, per metre of its length: T1 the member above, T2 the member
// below, each bending across its thickness (its first size).
std::array<double, 2> SztywnoscZastepcza(const TTypPodpory& t);

}  // namespace qd6::wyniki
