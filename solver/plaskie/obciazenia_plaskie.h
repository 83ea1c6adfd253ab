#pragma once
// Load routines of plane elements for one load case: self-weight, pressures
// and hydrostatic, bulk-material and other continuous loads (.CIS, and .LIC
// ring loads of the axisymmetric model). They read the shares records of
// "MacPSE.$$$" written by the element stage, add into the case's nodal loads
// (global axes) and sums, and record the transverse part of plate and shell
// nodal loads in the case's .SWP block.
#include "common/rekordy_obciazen.h"
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

// The weight of every plane element along the gravity factors (gx, gy, gz)
// of case v; `jednostkiMas` divides it by 9.81.
bool WektorCiezaruWlasnegoPlaskich(Solver& s, ObciazeniaSchematu& o, bool jednostkiMas, double gx, double gy,
                                   double gz, int v);

// The continuous loads of case v. False after a stopping error (the type
// checks of plate and shell models).
bool WektorObciazenHydro(Solver& s, ObciazeniaSchematu& o, int v);

// The resultant of the liquid pressure on the ring that the segment P-Q
// (x the radius, y the axis) sweeps, for a surface level h and unit weight
// gamma.
long double ParcieHydrostatyczneOdcinka(long double h, long double gamma, long double xP, long double yP,
                                        long double xQ, long double yQ);

// The bulk-material pressures (normal pn, along the slope pt) on a surface
// whose normal is n, and the slope axes S (rows).
void ParcieMaterialuSypkiego(const TTypObcCiaglego& typ, long double d0, const long double n[3], long double& pn,
                             long double& pt, long double S[3][3]);

}  // namespace qd6::kalder
