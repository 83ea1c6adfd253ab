#pragma once
// A surface pressure on a plane of bars turned into line loads: each row of
// bars perpendicular (or parallel) to a line IJ carries the pressure times
// the width of the strip it collects, as a line-load type of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// The values of the frame-pressure dialog, kept while the editor runs. The
// template type says the kind and which components carry the pressure
// (their start and end values non-zero).
struct ParametryCisnieniaRamy {
  double Poczatek = 0;  // kPa on the line IJ
  double Koniec = 0;    // kPa at the far end of each perpendicular row
  bool OgraniczenieIJ = true, OgraniczenieJK = true;
  bool Prostopadle = true, Rownolegle = false;
  bool Dodac = false;  // a further record on a loaded bar, not a replacement
  TTypLinii Wzor{};
};

// The template type: kind (1 weight, 2 snow, 4 wind y', 4 or 6 wind z') and
// the component of `os` (0 X, 1 Y, 2 Z) set to the start and end pressures;
// the description typed or "Z parcia:" start ["/" end] "kPa".
TTypLinii WzorCisnieniaRamy(const Edytor& e, TRodzajLinii rodzaj, int os, double poczatek, double koniec, const std::string& opis);

// Lays the pressure on the bars of the plane IJK: the shown bars whose
// nodes lie in the plane (within the pick tolerance) and within the
// limits, in rows by their abscissa along IJ (perpendicular bars) or their
// ordinate across it (parallel ones); row m of n at positions r gets the
// width (r(m+1) - r(m-1))/2 (half a gap at the ends) and a type with the
// pressures times that width (times 1/2 when both families carry it).
// False with "UWAGA" when the plane has no bar or the wanted family none,
// false (no message) for three points on one line.
bool RozlozCisnienieNaPrety(Edytor& e, const ParametryCisnieniaRamy& p, const TPunkt3& I, const TPunkt3& J,
                            const TPunkt3& K);

}  // namespace qd6::edytor::obciazenia
