#pragma once
// The cracked reinforced-concrete plate run: between two solutions of a
// case the bending moments of every plate element are compared with the
// reinforcement the design program stored for it, and each element gets
// the ratio of its elastic to its cracked long-term stiffness in both
// reinforcement directions ("Korekta.$$$"), which the next element stage
// divides the plate stiffness by. The creep coefficient and modular ratio
// of each concrete follow EN 1992-1-1, Annex B.
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "solver/solver.h"

namespace qd6::kalder {

// The long-term data of one pair of material and thickness record.
struct TParametryBetonu {
  double h = -1;     // thickness (m); negative: not reinforced concrete
  double fcm = 0;    // mean compressive strength (MPa)
  double Ec = 0;     // modulus (MPa)
  double alfa = 0;   // modular ratio of the long-term stiffness
  double fi = 0;     // creep coefficient
};

// The creep coefficient fi(t, t0) of entry `b` from the creep data of the
// task's first crack record (ages adjusted for the temperature history and
// the cement class), and its modular ratio by the record's mode byte (1:
// 200000 / Ec, 2: 15, 3: 200000 / Ec (1 + fi), else left). `podwojenie`
// above 0 doubles the notional size (a slab drying through one face);
// `eurokod` is the task's European-code flag. An entry of negative h stays
// as it is.
void PelzanieBetonu(TParametryBetonu& b, const TRysaPlyty& ryp, bool eurokod, int podwojenie);

// The thickness (m) of every thickness record, indexed from 1: of a ribbed
// slab half the sum of its four fibre distances (.GRW), or without them the
// mean of its two thicknesses; otherwise the plain thickness, or with
// `drugaGdyDodatnia` the second thickness where it is above 0 (0 for a
// record whose plain thickness is not above 0).
std::vector<double> GrubosciBetonu(const Solver& s, bool drugaGdyDodatnia = false);

// A reinforced strip 1 m wide and h deep (m), a layer of Ad (m2/m) at ad
// from the bottom face (dd from the top) and one of Ag at ag from the top
// (dg from the bottom), the bars at the full modular ratio alfa.
struct PrzekrojZbrojony {
  double W = 0;    // section modulus of the uncracked section, bottom face
  double II = 0;   // moment of inertia, uncracked
  double III = 0;  // moment of inertia, cracked with the compression at the top
};
PrzekrojZbrojony InerciaPrzekrojuZarysowanego(double h, double Ad, double Ag, double ad, double ag, double dd,
                                              double dg, double alfa);

// The concrete of a reinforcement zone as the stiffness ratio needs it.
struct BetonStrefy {
  double fct = 0;  // tensile strength (MPa)
  double Ec = 0;   // modulus (MPa)
  double nu = 0;   // Poisson's ratio
};

// The ratio of the elastic plate stiffness D = h^3 Ec / 12 (1 - nu^2) to
// the long-term stiffness of one direction and face under the moment M
// (kNm/m): cracked (with tension stiffening Beta1) above the cracking
// moment W fct, uncracked below it. False when the cracking moment is not
// positive.
bool SprawdzDaneZbrojenia(const BetonStrefy& strefa, double& wsp, double alfa, double W, double h, double M,
                          double beta1, double IIt, double II, double IIIt);

// One step of case `schemat` between two solutions: rewrites "Sis.$$$"
// (the moments, averaged with the last ones from the third iteration on)
// and "Korekta.$$$" (per plate element the ratios of directions x and y and
// the direction of x from the element's x axis). Missing or wrong
// reinforcement data stop the run with the message; false then.
bool IteracjaPlytyZarysowanej(Solver& s, int schemat);

}  // namespace qd6::kalder
