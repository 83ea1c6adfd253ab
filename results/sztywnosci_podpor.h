#pragma once
// The bending stiffnesses of the members of a column or wall support type
// above and below its node, by which a fixing moment of the node shares
// out between them. The record holds the member above at bytes 112..151
// (hinges, round flag, modulus 120, height 128, sizes 136 and 144) and the
// member below at 72..111 (its far-end hinge 72, round flag 75, modulus
// 80, height 88, sizes 96 and 104). Each stiffness is f E I 1000 / h, f
// being 4, or 3 with the member's far end hinged; 0 for a member of no
// height. Callers take them only as ratios.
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

// The bending stiffnesses [kNm/rad] at the slab of the columns of a column
// type under a plate, read with the plate's own layout of the record: the
// column above at 72..111 (hinge at its top 72, round 75, modulus 80, height
// 88, sizes 96 and 104), the column below at 112..151 (hinges at its top
// 112 and bottom 113, round 115, modulus 120, height 128, sizes 136 and 144)
// on a footing of subgrade modulus 152 and sizes 160 and 168. Axis 1 bends
// across the second size (I = X Y³/12), axis 2 across the first. A lower
// column on a footing that is not hinged at its foot is held by the footing's
// rotation spring, between 4 E I / H (rigid) and 3 E I / H (free). The
// upper outputs are left as they were when there is no upper column.
void SztywnoscSlupaPodPlyta(const TTypPodpory& t, double& dolny1, double& gorny2, double& gorny1, double& dolny2);

// The same per metre of a wall type [kNm/rad/m]: the thickness is the first
// size, a wall footing's width its first footing size. The upper output is
// left as it was when there is no upper wall.
void SztywnoscScianyPodPlyta(const TTypPodpory& t, double& dolny, double& gorny);

}  // namespace qd6::wyniki
