#pragma once
// Added variants: linear combinations of base variants defined in the
// results program (.DOD), computed once into the result files at the place
// a base variant would take, and deleted again.
#include <cstdint>
#include <vector>

#include "results/rekordy_kombinacji.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The factors of the base variants 1..B in added variant t, from .DOD
// (index b - 1 for base variant b).
std::vector<double> SkladnikiWariantuDodanego(std::int32_t t);

// Computes the added variant DefiniowanyWariant into .PRS, .SWB, .SWP, .SWR
// and .SWG. False when a result file could not be read or written; the
// files are then left as they were.
bool PoliczWariantyDodane();

// Cuts the result files to the blocks of the variants that exist, so that
// no block of a deleted variant stays behind the last one.
void ObetnijPlikiWynikow();

// Deletes the added variants of WariantyDoUsuniecia (all of them when the
// list holds every added variant), after the question when `pytaj` is set.
// False when the user declined.
bool UsunWariantyDodane(const std::vector<std::int32_t>& doUsuniecia, bool pytaj, bool wariantyRys);

}  // namespace qd6::wyniki
