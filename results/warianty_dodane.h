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
std::vector<double> SkladnikiWariantuDodanego(Wyniki& w, std::int32_t t);

// Computes the added variant DefiniowanyWariant into .PRS, .SWB, .SWP, .SWR
// and .SWG. False when a result file could not be read or written; the
// files are then left as they were.
bool PoliczWariantyDodane(Wyniki& w);

// Cuts the result files to the blocks of the variants that exist, so that
// no block of a deleted variant stays behind the last one.
void ObetnijPlikiWynikow(Wyniki& w);

// Deletes the saved attribute sets (.WA1 to .WA5, .AE1 to .AE5) and puts
// the base set kept in .WA0 back into .WAR; nothing when .WA1 is missing.
// The sets hold a record of every variant, so they go whenever added
// variants are deleted.
void UsunZapisaneZestawyAtrybutow(Wyniki& w);

// The files that name variant by number after added variant v is deleted:
// the base set files (.WA0 after its header, .AE0) lose v's record; the RC
// design data (.ZBO) and the crack data of the model type (.RYT, .RYP,
// .RYS, .RY3) computed for v are erased, those computed for a later added
// variant follow its new number.
// False (its message shown) when the saved base set cannot be rewritten;
// nothing further is then changed.
[[nodiscard]] bool UsunWariantZPlikow(Wyniki& w, std::int32_t v);

// Deletes the added variants of WariantyDoUsuniecia (all of them when the
// list holds every added variant), after the question when `pytaj` is set.
// False when the user declined, or when the first variant's saved base
// set could not be rewritten (nothing is deleted; a later failure stops the
// deletion there).
bool UsunWariantyDodane(Wyniki& w, const std::vector<std::int32_t>& doUsuniecia, bool pytaj, bool wariantyRys);

}  // namespace qd6::wyniki
