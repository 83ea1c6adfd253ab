#pragma once
// The spring stiffnesses that support types of columns, walls, footings and
// line springs stand for at a node, worked from the type's geometry and
// material as the sketch's stiffness read-out shows them. Nothing is
// written; nothing is asked.
//
// Units as the type record holds them: moduli in MPa, lengths in m, the
// subgrade modulus in MPa/m, the wall's in-plane spring in kN/mm per metre
// of wall. Results kx, ky, kz in kN/mm (MN/m); kxx, kyy, kzz in kNm per
// degree (a value in MNm per radian times 1000·π/180). Line springs carry
// the units of the type's springs times metres.
#include <array>
#include <optional>
#include <vector>

#include "common/rekordy_podpor.h"
#include "common/typ_modelu.h"

namespace qd6::edytor {

struct Edytor;

// kx, ky, kz, kxx, kyy, kzz.
using SztywnosciWezla = std::array<double, 6>;

// A column (kind 3). In a plate: the vertical spring only with "Podatny Z",
// the rotations from the column below (on its footing, reduced by a
// transfer slab) and the column above. In other models the column below
// alone, all six.
SztywnosciWezla SztywnosciSlupa(const TTypPodpory& typ, TypModeluZadania model);

// A footing block (kind 5) on a subgrade, in every model.
SztywnosciWezla SztywnosciFundamentu(const TTypPodpory& typ);

// A wall (kinds 4 and 41) at the support's node: the length it takes is
// half the plan distance to each neighbour on its lines, each half no more
// than the two mesh spacings together. `drugi`: the type of the second wall
// through the node, or null. No rotation about Z.
SztywnosciWezla SztywnosciSciany(const Edytor& e, const TPodpora& podpora, const TTypPodpory& typ,
                                 const TTypPodpory* drugi);

// A line spring (kinds 6 and 61): half the distance in space to each
// neighbour on its line times the type's springs, and likewise for the
// second line with the second type.
SztywnosciWezla SztywnosciPodporyLiniowej(const Edytor& e, const TPodpora& podpora, const TTypPodpory& typ,
                                          const TTypPodpory* drugi);

// The support's stiffnesses by its type's kind (types: the records of
// .TYP, 1-based in the support); none for a kind that stores its springs or
// holds rigidly, or a type number beyond the list.
std::optional<SztywnosciWezla> SztywnosciZTypu(const Edytor& e, const TPodpora& podpora,
                                               const std::vector<TTypPodpory>& typy);

}  // namespace qd6::edytor
