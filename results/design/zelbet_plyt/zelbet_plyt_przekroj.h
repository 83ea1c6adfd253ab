#pragma once
// The bending reinforcement of one plate point (a 1 m strip of one plane
// element) for one set of design moments of its four layers, by
// PN-B-03264:2002 and PN-EN 1992-1-1:2008: the rectangular stress block
// (ξ = 1 - √(1 - 2μ), lever arm d(1 - ξ/2)), both faces in tension under one
// set, the cracking-moment cut-off, the minimum, restraint and shrinkage
// reinforcement. The largest area met so far is kept in the point record.
#include <array>
#include <cstdint>

#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"

namespace qd6::wyniki {

struct Wyniki;

// The thickness entry of an element (m): hX, hY, then e, e, 0, 0 (e the
// centroid eccentricity of a beam strip) or the ribbed-slab distances tX,
// bX, tY, bY.
using TWpisGrubosci = std::array<double, 6>;

enum KodBleduPunktu : int {
  PunktBezBledu = 0,
  PunktZlaGeometria = 1,   // thickness too small or cover too large
  PunktZlaSrednica = 2,    // a bar diameter outside the steel-stress table
  PunktBrakWynikow = 3,    // the element's results cannot be read
};

// What one call reads besides the set and the record.
struct TDanePrzekroju {
  TWpisGrubosci G{};
  std::array<double, 4> Xi{};     // ξlim of the layers
  double SigmaGX = 0, SigmaGY = 0;  // bending stresses of the permanent gravity case, MPa
  double SigmaSX = 0, SigmaSY = 0;  // in-plane stresses (EN), MPa
  // The EN plate dialog is open: its diameters are taken as they are.
  bool SrednicePodgladu = false;
};

// Designs the moments of the record (R.Momenty) into its required areas by
// the running maximum; `d` receives the effective depths (m) of the layers.
KodBleduPunktu ZbrojPunktPNB(const Wyniki& w, const TZbrojenieObszaru& z, const TDanePrzekroju& p, TZbrojeniePlyty& R,
                             std::array<double, 4>& d);
KodBleduPunktu ZbrojPunktEN(const Wyniki& w, const TZbrojenieObszaru& z, const TDanePrzekroju& p, TZbrojeniePlyty& R,
                            std::array<double, 4>& d);

// The area of one layer for a moment M > 0 (kNm/m) by the rectangular
// stress block: -1 (PN-B) or -A (EN) when the zone is overloaded.
double PoleWarstwy(bool en, double M, double d, double fcd, double fyd, double xiLim);

}  // namespace qd6::wyniki
