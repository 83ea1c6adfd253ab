#pragma once
// The element stage of bars: stiffness, lumped masses and force-recovery
// matrices of truss bars and of beam and frame bars, turned to the nodal
// axes and appended to "MacBel.$$$" and "MacBSW.$$$" in .BES order.
#include "solver/solver.h"

namespace qd6::kalder {

// The stiffness properties of a bar section in m and m2, m4.
struct PrzekrojPreta {
  long double A = 0, Ay = 0, Az = 0, Ix = 0, Iy = 0, Iz = 0;
};

// The 12 x 12 stiffness of a beam element in its local axes, dof order per
// end ux, uy, uz, rx, ry, rz; E and G in kPa. With `scinanie` and both shear
// areas positive the shear deformation is included.
void MacierzSztywnosciBelki(const PrzekrojPreta& P, bool scinanie, long double K[12][12], long double L,
                            long double E, long double G);

// The records of every bar of a truss model (types 1 and 2) and of a beam
// or frame model (types 3 to 6 and 10). Each creates its two work files
// anew. False after a stopping error (message shown, temp files deleted):
// a damaged .BES, a bar of no length, a material or section that does not
// exist.
bool MacierzeKratownicy(Solver& s);
bool MacierzeRamy(Solver& s);

// The bar part of the element stage: the procedure that fits the model.
// True with nothing done when the run has no bars.
bool MacierzePretow(Solver& s);

}  // namespace qd6::kalder
