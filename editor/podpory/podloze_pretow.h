#pragma once
// The Winkler subgrade of bars: a description with a stiffness along the bar
// and two across it (MPa/m, in the bar's local axes), stored in .TGR, and the
// bars that rest on it, stored in .EGR by their end nodes.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

// What the three-stiffness dialog collects.
struct DanePodlozaPretow {
  std::string Opis;
  double Cx = 10, Cy = 10, Cz = 10;  // MPa/m
  bool Pal = false;
  double MaksymalnaDlugosc = 1;      // m
};

// The description record of d: with the EN axis convention the main
// stiffness is the local z one and the second the local y one, else the
// other way round. An empty text becomes "Winkler Cx/Cy/Cz MPa/m".
TPodloze OpisPodlozaPretow(const Edytor& e, const DanePodlozaPretow& d, bool konwencjaEN);

// Checks d as the dialog's OK does; false after the message (nothing is
// stored then).
bool SprawdzPodlozePretow(const Edytor& e, const DanePodlozaPretow& d);

// Stores the description (an equal one already in .TGR is reused) by the
// editor's axis convention of bars, makes the task's subgrade kind Winkler
// and returns its number; 0 when d is refused.
std::uint8_t ZadajPodlozePretow(Edytor& e, const DanePodlozaPretow& d);

// Puts the bars (1-based) on description numer: a record with the bar's end
// nodes (either order) takes the number, else one is added. Writes .EGR and
// the general record and stores an undo step.
void PrzypiszPodlozePretom(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& prety);

}  // namespace qd6::edytor
