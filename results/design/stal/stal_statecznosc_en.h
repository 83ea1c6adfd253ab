#pragma once
// The stability of a steel member under the European code (PN-EN 1993-1-1
// with the Polish National Annex): lateral-torsional buckling by the
// general case of 6.3.2.2 with the elastic critical moment of the member's
// moment diagram, the equivalent uniform moment factors of Table B.3 and
// the member checks of 6.3.1, 6.3.2 and 6.3.3 with the interaction factors
// of Annex B.
//
// Why Annex B (Method 2): the Polish National Annex (NA to 6.3.3(5)) takes
// it; it needs only the member's buckling and moment factors, which the
// member design has, where Annex A would need the critical forces of
// torsional buckling as well.
//
// Why the general case of 6.3.2.2 for lateral-torsional buckling: it holds
// for every section kind the design meets (welded, monosymmetric, channels,
// tees) with one rule and the curves of Table 6.4; 6.3.2.3, which the code
// allows for rolled and equivalent welded I-sections only, is not used.
#include <array>

#include "results/design/stal/stal_en.h"
#include "results/design/stal/stal_stan.h"
#include "results/design/wymiarowanie/wymiarowanie_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// χLT of the member into Statecznosc (with λLT, Mcr, C1 and C2) over the
// lateral-torsional buckling length Lo (m, positive): Mcr of the moment
// diagram of each variant list between the lateral restraints that hold
// the member's largest moment (the smaller Mcr of the two lists), the load
// at the shear centre (the member data hold no level of the load);
// λLT = √(Wy fy/Mcr) with Wy of the member's class; χLT = 1 up to λLT,0.
void ZwichrzenieEN(Wyniki& w, double Lo);

// Cm of the strong and the weak axis and CmLT (Table B.3) of both variant
// lists into WspolczynnikiCm, from the moment diagrams along the member (a
// sway member, its buckling-length factor above 1: Cm = 0.9). Unreadable
// diagrams leave 1.0.
void PoliczWspolczynnikiCmEN(Wyniki& w);

// The member checks of one variant set with the section's bending
// resistances MR1 and MR2 (fy/γM0, not reduced for shear):
//   tension and bending   Nt/Nt,Rd + My/(χLT My,Rk/γM1) + Mz/(Mz,Rk/γM1),
//   compression           Nc/(χ NRk/γM1), χ the smaller of χy and χz,
//   (6.61) and (6.62)     Nc/(χy NRk/γM1) + kyy My/(χLT My,Rk/γM1) + kyz Mz/(Mz,Rk/γM1),
//                         Nc/(χz NRk/γM1) + kzy My/(χLT My,Rk/γM1) + kzz Mz/(Mz,Rk/γM1).
struct TElementEN {
  double Rozciaganie = 0, Sciskanie = 0, InterakcjaY = 0, InterakcjaZ = 0;
  TWspolczynnikiInterakcjiEN k;
};
TElementEN ElementEN(const Wyniki& w, const TZestawSil& f, bool maksimum, double MR1, double MR2);
// ElementEN of the max or the min set of the member's design forces, with
// the bending resistances of the signs of its moments.
TElementEN ElementENZestawu(const Wyniki& w, bool maksimum);

}  // namespace qd6::wyniki
