#pragma once
// The concrete properties of an EN design set of a plate (EN 1992-1-1
// section 3.1): the mean and tensile strengths, their values at the age of
// loading, the design strengths and the modulus. The EN plate data dialog
// runs it after every change of its concrete data; the plate design runs
// it for a set that has no modulus yet. It works on the set alone.
#include "common/rekordy_zbrojenia_plyt.h"

namespace qd6::wyniki {

// From fck (MPa, the set's class strength) and the set's cement class,
// age t at loading (days), kt, αcc, αct, aggregate kind, design situation
// and the national choice: fcm, fctm, fcm(t), fck(t), fctm(t), fcd, fctd
// and Ecm (whole MPa) of the set. fctm, fctk,0,05 and Ecm at 28 days are
// those of the class in table 3.1 (common/klasy_betonu.h). αcc and αct of 0 become 1. A
// non-positive fck or age leaves the set unchanged.
void WytrzymalosciBetonuEN(TZbrojenieObszaru& z, double fck);

// The partial factor γc of the set's design situation: 1.4 (1.5 without
// the national choice) persistent and transient, 1.2 accidental, 1.0 fire.
double GammaCBetonuEN(const TZbrojenieObszaru& z);

}  // namespace qd6::wyniki
