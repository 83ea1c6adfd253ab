#pragma once
// Routines on plane vectors and tensors shared by the solver's stages.

namespace qd6::kalder {

// The angle of the vector (X, Y) in radians, in (-pi/2, 3pi/2]; 0 for the
// zero vector.
long double KatWektora(long double X, long double Y);

}  // namespace qd6::kalder
