#pragma once
// Mass forces of a rotating structure: the masses at the nodes and their
// moment of inertia about the axis of rotation, which the rotating-motion
// dialog shows; the case record keeps only the speed or the angular
// acceleration, the axis and the division length (the solver turns them
// into nodal forces).
#include <cstdint>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

namespace obciazenia {

// Tonnes per node (index node − 1) of every live element: a bar's
// length × density × section area (and its second material and section),
// half to each end; a plane element's area × density × thickness (and its
// second set) shared equally by its nodes, in an axisymmetric model area ×
// density / n × 2π × radius at each node; the lumped masses of .MAS (kg).
// Densities are the unit weights (kN/m³) over 9.81. A bar of a tapered
// section takes its mean area from the section's outline; false (after
// "Brak pliku: ") when that description cannot be read.
bool MasyWezlow(Edytor& e, std::vector<double>& masy);

// Σ m r² over the nodes with a mass (only the flagged ones when `tylko` is
// given): r from the axis point A when the axis has one point (the axis
// across the model's plane), else across the axis A–B in the plane through
// the axis and the node (nodes on the axis are left out). t·m².
double MomentBezwladnosci(Edytor& e, const std::vector<double>& masy, int punktyOsi, const TPunkt3& A,
                          const TPunkt3& B, const std::vector<std::uint8_t>* tylko = nullptr);

}  // namespace obciazenia
}  // namespace qd6::edytor
