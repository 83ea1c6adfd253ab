#pragma once
// The layered subsoil as the solver and the results program both read it:
// the soil profiles of ".TGR", the integral of the Boussinesq point-load
// stress over a depth range and the self-weight stress of a profile.
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6 {

// One soil profile of ".TGR": its layers from the top down (modulus in kPa,
// Poisson's ratio, bottom depth below the excavation bottom in m, unit
// weight in kN/m3), the limit ratio a of the vertical stresses and the
// excavation depth c (m).
struct ProfilPodloza {
  int numer = 0;
  double a = 0, c = 0;
  // The tension cut-off of the non-linear statics, from the profile's first
  // record, and its lowest pressure (kPa).
  bool bezRozciagania = false;
  double najmniejsze = 0;
  // The bearing limit of the non-linear statics and its pressure (kPa).
  bool nosnosc = false;
  double graniczne = 0;
  struct Warstwa {
    double E, nu, dno, gamma;
  };
  std::vector<Warstwa> warstwy;
};

// The profiles of the ".TGR" records in file order: a record whose number
// is above the current profile's starts the next profile.
std::vector<ProfilPodloza> ProfilePodloza(const std::vector<TPodloze>& tgr);

// The integral of z^3 / (rho2 + z^2)^(5/2) from zt to zb: the 4-point
// Gauss-Legendre rule over as many equal parts as keep each below 2 m.
long double CalkaBoussinesqa(long double rho2, long double zb, long double zt);

// a times the self-weight stress (kPa) of profile p at depth z below the
// excavation bottom, the excavation c deep.
double NaprezenieWlasnePodloza(const ProfilPodloza& p, double a, double z, double c);

}  // namespace qd6
