#pragma once
// The fill patterns of hatched maps ("Rastry" of the caption dialog): a map
// printed or saved with them fills each value band with a pattern in place
// of its colour. Pattern n is the bitmap BMP/Wz<n>.BMP of the program
// folder; where that file is missing a built-in pattern of the same number
// stands in, a grey of n·64/21 black pixels in 64 spread by an ordered
// dither, so that the bands still read darker as their number grows.
#include <map>
#include <memory>
#include <string>

#include "ui/bitmap.h"

namespace qd6 {

// The patterns read in a run, by number.
using WzoryRastrow = std::map<int, std::shared_ptr<ui::Bitmap>>;

// Pattern n (1-based) of `folderProgramu`, read once and kept in `wzory`.
const ui::Bitmap& WzorRastra(WzoryRastrow& wzory, const std::string& folderProgramu, int n);

}  // namespace qd6
