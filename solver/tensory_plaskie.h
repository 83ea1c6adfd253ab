#pragma once
// The vector angle of the solver's stages: the one routine of
// common/tensory_plaskie.h, which the results program calls as well.
#include "common/tensory_plaskie.h"

namespace qd6::kalder {
using qd6::KatWektora;
}  // namespace qd6::kalder
