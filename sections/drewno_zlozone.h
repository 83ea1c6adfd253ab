#pragma once
// The properties of a jointed timber section (a tee, an I of three or five
// boards, a box with its flanges on or between the webs) by the method of
// mechanically jointed beams: the flanges weighted by their modulus ratio to
// the web and their Steiner terms reduced by the connection efficiency
// factors γ. The section program computes its jointed sections with it, and
// the timber member design computes the sections of its bars with it, so
// that both give the same properties for the same boards, classes, joints
// and span.
//
// Units as the section program keeps them: board sizes in mm, areas in cm²,
// second moments and torsion constants in cm⁴, moduli in cm³, the lever arms
// in cm; moduli of elasticity in GPa, densities in kg/m³.
#include <array>

namespace qd6::sekvio {

// The moduli and the density of a strength class.
struct TModulyDrewna {
  double E = 0;    // mean modulus parallel to the grain
  double E05 = 0;  // 5 % modulus
  int Gestosc = 0; // characteristic density
};

// One rectangular board: its properties as the section program's rectangle
// gives them, its height h (across the joints) and width b.
struct TDeska {
  double A = 0, Jx = 0, Jy = 0, Jt = 0;
  double h = 0, b = 0;
};

// The board H high and B wide (mm).
TDeska DeskaProstokatna(double H, double B);

// The factor γ of the joint of a flange of area A1 (cm²) with the web:
// fasteners of diameter d (mm) at spacing s (mm), in pre-drilled holes or
// not, over the span L (m); the joint term is halved for the sections whose
// flanges are split in two or whose webs are two (`polowa`). A joint without
// stiffness or span gives 0 (the flange carries nothing with the web).
double GammaLaczenia(double A1, const TModulyDrewna& pas, const TModulyDrewna& srodnik, double d, double s,
                     bool otwory, double L, bool polowa);

// The jointed section and what its parts' checks need besides.
struct TPrzekrojZlaczony {
  double r1 = 0, r3 = 0;        // modulus ratios of the top and bottom flange to the web
  double a1 = 0, a2 = 0, a3 = 0;  // cm: centroids of the top flange, the web and the bottom flange from the neutral axis
  double c1 = 0, c3 = 0;        // cm: side distances of the split flanges (family 4) or of the webs (5, 6)
  double A = 0, Avx = 0, Avy = 0, Jx = 0, Wcx = 0, Wtx = 0, Jy = 0, Wcy = 0, Jt = 0, Wt = 0;
  double Masa = 0;              // kg/m from the classes' densities
};

// Family 2 to 6 of the timber page; `czesci` the boards in the section
// program's numbering of the family (1-based, entry 0 unused): 2: flange,
// web; 3: top flange, web, bottom flange; 4: two top boards, web, two bottom
// boards; 5 and 6: top flange, two webs, bottom flange. γ1 and γ3 are the
// factors of the top and the bottom joints, `szczelina` the clear gap of
// the webs of family 5 (mm).
TPrzekrojZlaczony PrzekrojZlaczony(int rodzina, const std::array<TDeska, 6>& czesci, const TModulyDrewna& gora,
                                   const TModulyDrewna& srodnik, const TModulyDrewna& dol, double g1, double g3,
                                   double szczelina);

}  // namespace qd6::sekvio
