#pragma once
// Small geometric helpers of plane elements: a plane tensor turned to
// another pair of axes, the angle between two directions from a point, and
// the height of a ribbed element's centroid above its mid-plane.
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The used corners of a plane element in order (a number of 0 or less is
// an unused slot).
std::vector<std::int32_t> UzyteWezlyElementu(const TElementPlaski& el);

// The plane tensor (sx, sy, txy) in axes turned by `kat` (radians):
// sx' = sx c² + 2 txy s c + sy s², sy' = sx s² − 2 txy s c + sy c², and
// txy' = (sx − sy) s c − txy (c² − s²), the shear in the opposite sense to
// the usual rotation (so an angle of 0 changes only its sign).
void ObrocTensorPlaski(double& sx, double& sy, double kat, double& txy);

// The angle at A between AB and AC (0 to π); 0 when B or C coincides
// with A.
double KatMiedzyKierunkami(const Punkt3& A, const Punkt3& B, const Punkt3& C);

// The height (m) of the centroid of the T-section of ribbed element `e`
// (1-based) above its mid-plane, negative for a rib above the slab. The
// flange is the thinnest of the elements sharing an edge with it; the
// flange and web shares of the element's width are its bytes 26 and 29.
// `grubosci` holds the thickness (m) of each thickness group, from group 1.
// 0 for an element with no flange share, equal shares or no neighbour.
double MimosrodElementuZebrowego(const Wyniki& w, const std::vector<double>& grubosci, std::int32_t e);

}  // namespace qd6::wyniki
