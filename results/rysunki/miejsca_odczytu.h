#pragma once
// The places of the read-outs on the picture, one per element and kind.
#include <cstdint>
#include <vector>

#include "results/stan_rysunku.h"

namespace qd6::wyniki {

// A read-out place of kind `rodzaj` at plane element `e`, appended unless
// the list holds one already; true when it was appended.
bool DodajMiejsceElementu(std::vector<TMiejsceOdczytu>& miejsca, RodzajMiejsca rodzaj, std::int32_t e);

}  // namespace qd6::wyniki
