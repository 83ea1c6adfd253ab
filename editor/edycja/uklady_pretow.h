#pragma once
// Turning the local coordinate systems of picked bars ("Obróć układ wsp."):
// about the bar's own axis x' (the next direction code, or the reference
// point turned a quarter or a half turn), about z' (the bar reversed) and
// about y' (reversed, the system kept right-handed by flipping its second
// axis).
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

enum class OsObrotuUkladu : std::uint8_t { X = 1, Y, Z };

// What a turn changed: the bars, and whether a reference point of `.KIE`
// moved (the whole file is then written again).
struct ZmianaUkladowPretow {
  int Prety = 0;
  bool WektoryKIE = false;
};

// Turns the local systems of the live bars of `prety` about `os`, as the
// model type allows: plane frames and grillages (types 4 and 5) flip their
// system, space frames and shells (6 and 10) step it a quarter turn about
// x'; other types are left. A bar whose frame of first node, second node
// and reference point cannot be formed keeps its reference point; a bar
// for which no direction code gives local axes keeps its code.
ZmianaUkladowPretow ObrocUkladyPretow(Edytor& e, const std::vector<std::int32_t>& prety, OsObrotuUkladu os);

}  // namespace qd6::edytor
