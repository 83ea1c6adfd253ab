#pragma once
// The reference point beside a segment, shared by the editor and the solver:
// the third point that fixes the local axes of a bar or a line load.

namespace qd6 {

// P1 moved by one unit along the coordinate axis to the left of the plan
// direction of P1→P2: with θ the plan angle, −45° < θ < 45° gives y + 1,
// 45° ≤ θ ≤ 135° gives x − 1, −135° ≤ θ ≤ −45° gives x + 1, otherwise y − 1.
void PrzeksztalcPunkt(const double P1[3], const double P2[3], double R[3]);

}  // namespace qd6
