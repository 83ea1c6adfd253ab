#pragma once
// The shrinkage-deflection run of reinforced-concrete plates: before the
// load vectors every plate element gets the shrinkage strain of its
// concrete (EN 1992-1-1, 3.1.4 and Annex B) and from it the curvature that
// shrinkage gives its reinforced section, cracked or not (EN 1992-1-1,
// 7.4.3), in the two directions of the reinforcement. The curvatures times
// the thickness take the place of the material's thermal parameters in the
// plate stage; the strains go to .ASK.

namespace qd6::kalder {

struct Solver;

// kh of the notional size h0 (m): 1.0, 0.85, 0.75, 0.70 at 0.1, 0.2, 0.3
// and 0.5 m, linear between and constant outside.
double WspolczynnikKh(double h0);

// A strip 1 m wide and h deep, tension reinforcement As1 at depth d1 and
// compression reinforcement As2 at a2, both from the compressed face (m,
// m2/m), the bars at the modular ratio alfa: the uncracked section modulus
// of the tension face, the first moments of the reinforcement about the
// uncracked and the cracked neutral axis, and both moments of inertia.
struct CharakterystykaPasma {
  double W_I = 0, S_I = 0, I_I = 0, S_II = 0, I_II = 0;
};
CharakterystykaPasma CharakterystykiPasma(double alfa, double a2, double d1, double As2, double As1, double h);

// The shrinkage strain and curvatures of every plane element into
// s.KrzywiznySkurczu and .ASK. Missing or damaged shrinkage or
// reinforcement data stop the run with the message; false then.
bool KrzywiznySkurczuPlyty(Solver& s);

}  // namespace qd6::kalder
