#pragma once
// Spring stiffnesses of supports that are members rather than given springs:
// a column under or over a plate, a wall under a plate or a wall, and line
// springs along an edge. kx, ky, kz in kN/m, rx, ry, rz in kNm per radian.
#include "common/rekordy_podpor.h"

namespace qd6::kalder {

struct Solver;

struct SprezynyPodpory {
  long double kx = 0, ky = 0, kz = 0, rx = 0, ry = 0, rz = 0;
};

// The stiffness of a vertically rigid support.
inline constexpr long double kSztywnoscSztywna = 1e10L;

// A column (kind 3).
SprezynyPodpory SztywnoscSlupa(const TTypPodpory& typ, int typModelu);

// A wall (kinds 4 and 41). Sets s.ZleSciany and returns zeros when the wall
// has no length at the node. The second support type (byte 21 of the
// support) is read from .TYP.
SprezynyPodpory SztywnoscSciany(Solver& s, const TPodpora& podpora, const TTypPodpory& typ);

// Line springs (kind 6).
SprezynyPodpory SztywnoscLiniowa(const Solver& s, const TPodpora& podpora, const TTypPodpory& typ);

}  // namespace qd6::kalder
