#pragma once
// The forces at the end of a bar that meets a connection node, for the
// hand-off of steel connections: characteristic and design values, the
// greatest and the least, in the order N, Ty, Tz, Ms, My, Mz (only N in
// trusses).
#include <cstdint>

#include "results/sily_pretow.h"

namespace qd6::wyniki {

struct Wyniki;

struct SilyKoncaPreta {
  Sily6 ObliczenioweMaks{}, ObliczenioweMin{}, CharakterystyczneMaks{}, CharakterystyczneMin{};
};

// True when node position `wezel` lies nearer the first node of bar `pret`
// than its second (equal distances: false).
bool WezelBlizejPoczatku(const Wyniki& w, std::int32_t pret, std::int32_t wezel);

// The forces of the shown variant (its "(+)" multiplier on positive values,
// its "(-)" multiplier on the others; the minima stay zero) or of the
// envelope, characteristic then design (the envelope menu is left on
// "Obliczeniowe"). False, with a message, when .SWB cannot serve them.
bool SilyNaKoncachPreta(Wyniki& w, std::int32_t pret, std::int32_t wezel, SilyKoncaPreta& s);

// The forces from the variant lists of the last envelope: under
// "Sumowanie" the permanent variants plus the variants of the lists at the
// leading component, under "Wybór ze stałych" the first variant of each
// list.
bool SilyWezlaPolaczenia(const Wyniki& w, std::int32_t pret, std::int32_t wezel, SilyKoncaPreta& s);

// The angle at b between the segments to a and to c, in degrees (0 when
// a or c lies at b).
double KatMiedzyOdcinkami(const Punkt3& a, const Punkt3& b, const Punkt3& c);

}  // namespace qd6::wyniki
