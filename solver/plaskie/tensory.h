#pragma once
// The plane tensor routines of the plate stages (principal values, the
// split into reinforcement directions, Wood-Armer design moments, the
// equivalent stress): those of common/tensory_plaskie.h, which the results
// program calls as well.
#include "common/tensory_plaskie.h"

namespace qd6::kalder {
using qd6::MomentyWymiarowe;
using qd6::NaprezeniaGlowneElementu;
using qd6::NaprezenieZastepczeObliczen;
using qd6::TransformujDoKierunku;
}  // namespace qd6::kalder
