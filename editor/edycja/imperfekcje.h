#pragma once
// Initial imperfections of nodes (.IMP): a vector, a sway from the
// vertical, a bow or an eccentricity, each with three values (metres, or
// metres per metre for the sway) and the node's offset in global axes.
#include <cstdint>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// Loads .IMP when the records in memory are empty and the file exists;
// false (with the message) when the file is damaged.
bool CzytajImperfekcje(Edytor& e);
// Rewrites .IMP with the records whose node is above 0.
bool ZapiszImperfekcje(Edytor& e);

enum class WynikImperfekcji : std::uint8_t {
  Przypisane,  // the records are set (some nodes may get none)
  ZlyLuk,      // the bow cannot be laid through the picked points
};

// The imperfection of the dialog's last choice given to the picked nodes
// (in pick order: along the segment for the segment tool) with the picked
// points P1, P2 (segment) or P1, P2, P3 (plane). A node's former record of
// any kind is replaced in place, a new one appended. An eccentricity makes
// no record.
WynikImperfekcji PrzypiszImperfekcje(Edytor& e, const std::vector<std::int32_t>& wezly,
                                    const std::vector<TPunkt3>& punkty, bool plaszczyzna);
// The first record of each picked node gets node 0.
void UsunImperfekcjeWezlow(Edytor& e, const std::vector<std::int32_t>& wezly);

}  // namespace qd6::edytor
