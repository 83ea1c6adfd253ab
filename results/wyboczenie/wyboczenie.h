#pragma once
// The buckling analysis of a straight member of one or more bars: the
// member is cut out of the model, divided into beam elements at the bars'
// intermediate points, given springs for its supports, removed degrees of
// freedom and neighbouring bars, and the lowest eigenvalue of the linear
// buckling problem of each bending plane gives its critical force Ncr; the
// buckling-length coefficient is μ = sqrt(NE/Ncr), NE the Euler force of the
// whole member as a pin-ended bar. No buckling result of the solver is read.
//
// The member is Wyniki::Wyboczenie.ZbiorWyboru from PierwszyWezelPreta; the
// state's StopaNormowa and PytajOStope are set by the caller.
#include <array>
#include <cstdint>

#include "common/rekordy_podpor.h"
#include "results/wyboczenie/wyboczenie_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// Both planes of the member into `wynik` (Ncr 0 and μ 1.0 for a plane not
// found; μ 0 when the bars differ in section or material) with the state's
// NieWyznaczonoY/Z. False (nothing written) when the bars do not form one
// straight member, after the message. It may ask the footing and the node
// questions.
bool WyznaczWyboczeniePreta(Wyniki& w, TWynikWyboczenia& wynik);

// The six springs (kN/m, kNm/rad) of a footing type: from its sizes and
// its subgrade modulus.
std::array<double, 6> SztywnoscFundamentu(const TTypPodpory& t);

}  // namespace qd6::wyniki
