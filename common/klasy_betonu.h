#pragma once
// The concrete classes of the two design codes, one table each, for every
// program: the editor's concrete materials, the plate, wall and shell
// design, the RC member calculator and the beams and columns in plates.
//
// The values are the codes' own tables, never derived by a rule:
// PN-B-03264:2002 table 2 and EN 1992-1-1 table 3.1. The number of a PN-B
// class is its guaranteed cube strength, and fck is not 0,8 of it for every
// class (B30 has fck 25, B45 35, B55 45, B60 50); likewise fck of an EN
// class is the first number of its name (C90/105: 90). The class positions
// stored in task files (the material's class byte, a design set's class
// byte) count the rows from 1, so the rows keep their order.
//
// Units: strengths MPa, Ecm GPa, strains per mille.
#include <array>
#include <string>

namespace qd6 {

// One row of PN-B-03264:2002 table 2. fcd and fctd are the design values
// of the persistent situation (γc = 1,5) as the code prints them.
struct TBetonPNB {
  const char* Nazwa;  // "15": the class is "B" and this
  double FcKostka;    // guaranteed cube strength, the class number
  double Fck, Fctk, Fctm, Fcd, Fctd;
  double Ecm;
};

// One row of EN 1992-1-1 table 3.1: the strengths, the modulus and the
// ultimate strain of the rectangular stress block.
struct TBetonEN {
  const char* Nazwa;  // "12/15": the class is "C" and this
  double Fck, FckKostka, Fcm, Fctm, Fctk005;
  double Ecm;
  double EpsCu3;
};

inline constexpr int LiczbaKlasBetonuPNB = 9;
inline constexpr int LiczbaKlasBetonuEN = 14;

extern const std::array<TBetonPNB, LiczbaKlasBetonuPNB> TablicaBetonuPNB;
extern const std::array<TBetonEN, LiczbaKlasBetonuEN> TablicaBetonuEN;

// The row of class position k (1-based); null outside the table.
const TBetonPNB* BetonPNB(int k);
const TBetonEN* BetonEN(int k);

// The row whose cube strength is n (MPa); null when no class has it.
const TBetonPNB* BetonPNBWgKostki(double n);
const TBetonEN* BetonENWgKostki(double n);

// The characteristic values of the class whose cube strength is n as the
// Polish code designs with them: its own table up to B60, and EN 1992-1-1
// table 3.1 for the C classes above C50/60 that it does not list. Ecm in
// MPa. False when no class of either table has the cube strength n.
struct TWartosciBetonu {
  double Fck = 0, Fctk = 0, Fctm = 0, Ecm = 0;
};
bool WartosciBetonuWgKostki(double n, TWartosciBetonu& w);

// The 28-day values of an EN concrete of characteristic strength fck: the
// row of table 3.1 of that fck; for a strength no class has (a concrete
// "Inny" given by its fck) the relations the table states for its rows:
// fcm = fck + 8, fctm = 0,30·fck^(2/3) up to C50/60 and 2,12·ln(1 + fcm/10)
// above, fctk,0,05 = 0,7·fctm, Ecm = 22·(fcm/10)^0,3 GPa. Ecm in MPa, for
// quartzite aggregate.
TWartosciBetonu WartosciBetonuEN(double fck);
// εcu3 [‰] of that concrete: the table's, or 2,6 + 35·((90 − fck)/100)^4
// above 50 MPa and 3,5 up to it.
double OdksztalcenieGraniczneEN(double fck);

// fck of the class with cube strength n. A strength that no class has (a
// concrete "Inny" given by its guaranteed strength) keeps the program's
// rule for such a concrete, 0,8·n.
double FckWgKostki(double n);

// The class names with their letter: "B30", "C30/37"; empty outside.
std::string NazwaBetonuPNB(int k);
std::string NazwaBetonuEN(int k);

}  // namespace qd6
