#pragma once
// The listings of moving loads: the forces of the open case picked on the
// sketch (moving forces of .SRU or forces read from a file, .SPR), and the
// report of one moving-load definition of .DRU.
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"

namespace qd6::edytor {

struct Edytor;

// The headings and rows of "Siły ruchome" (`zPliku` false) or "Siły z
// pliku" for the forces `sily` with their 1-based numbers `numery`: a
// column of each of PX, PY, PZ that some force has, then the position
// (for moving forces X always, Y but in straight beams, Z in space trusses,
// space frames and shells; for forces from a file X, Y and Z).
struct TabelaSil {
  std::vector<std::string> Naglowki;
  std::vector<std::vector<std::string>> Wiersze;
};
TabelaSil ListaSilRuchomych(const Edytor& e, const std::vector<TSilaPola>& sily,
                            const std::vector<int>& numery, bool zPliku);

// The lines of "Definicja sił ruchomych" for definition `d`: the kind, the
// description, the vehicle or the railway data, the force table, the
// factors, the division of the wheel fields, the tracks and the steps.
std::vector<std::string> DefinicjaSilRuchomych(const Edytor& e, const TObcDrogowe& d);

}  // namespace qd6::edytor
