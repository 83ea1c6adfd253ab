#pragma once
// The reinforcement of one plate point (one plane element): the sets of
// concurrent moments that the design set asks for (one variant, the
// variants of one attribute one by one, or the envelope), turned into the
// design moments of the four layers by the chosen twisting-moment method,
// each designed by the code in force, the largest results kept; under
// PN-EN the bars that the crack-width limit needs.
#include <array>
#include <cstdint>

#include "results/design/zelbet_plyt/zelbet_plyt_przekroj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"

namespace qd6::wyniki {

struct Wyniki;

// The design moments of the layers: bottom X, bottom Y, top X, top Y.
using MomentyWarstw = std::array<double, 4>;

// The principal values and the angle of a plane tensor (first normal p,
// second normal q, shear t): s1 >= s2 and θ = φ/2, φ the polar angle of
// (p - q, 2t) taken in [-π/2, 3π/2).
void NaprezeniaGlowne(double p, double q, double t, double& s1, double& s2, double& theta);

// The rules of ENV 1992-1-1:1991 for slabs (MetodaMomentow 1 and 2) at the
// angle α of the bars; `zmodyfikowana` with the exponent n drops twisting
// moments whose principal direction lies near a bar axis.
MomentyWarstw MomentyWKierunkachZbrojenia(double Mxy, double Mx, double My, double alfa, bool zmodyfikowana = false,
                                         int wykladnik = 1000);
// The vector method: the principal moments m1 >= m2 at angle θ spread on
// the X and Y bars, positive parts to the bottom, negative to the top.
MomentyWarstw TransformujDoKierunku(double theta, double m2, double m1);

// The design moments of one set (Mx, My, Mxy in the bar axes) by the
// method of the set; `pojedynczo` when the variants are taken one by one.
MomentyWarstw MomentyProjektowe(std::uint8_t metoda, int wykladnik, bool pojedynczo, double Mx, double My,
                                double Mxy);

// The PN-B load factor of variant v for a value of the sign given (positive
// values the first factor, others the second); a variant whose two factors
// are both 0 has no factors (1).
double MnoznikPNB(Wyniki& w, std::int32_t v, double wartosc);

// Turns a moment triple by the angle u (rad) into the axes of the bars.
void ObrocMomenty(double u, double& Mx, double& My, double& Mxy);

// The reinforcement of plate element j for the current set: fills the
// record's four design moments and required areas (and, under PN-EN with
// crack limits, its provided areas). The element joins ElementyBledne when
// its geometry fails.
KodBleduPunktu ZbrojPunkt(Wyniki& w, std::int32_t j, const TWpisGrubosci& G, double sigmaSX, double sigmaSY,
                          double sigmaGX, double sigmaGY, TZbrojeniePlyty& R);

// The moments Mx, My, Mxy of plate element j in variant v (0 for the
// bottom slab of a foundation under its self-weight variant); false when
// the results cannot give them.
bool MomentyElementu(Wyniki& w, std::int32_t v, std::int32_t j, double& Mx, double& My, double& Mxy);
// The angle (radians) from the own x axis of shell element j to the
// radius of the set's polar bars through the element's centre, measured
// in the element's plane: the direction of its radial bars.
double KatPromieniaPowloki(const Wyniki& w, std::int32_t j);

}  // namespace qd6::wyniki
