#pragma once
// The soil stresses and settlements under a plate on an elastic subsoil,
// computed on the soil grid from the subsoil forces of the shown variant:
// the closed-form point-load solution of a homogeneous elastic half-space
// (Boussinesq) for stresses and for the half-space's settlement, the
// vertical stress integrated over the constrained moduli of the layers for
// a layered subsoil's settlement.
//
// Units: forces kN, lengths m, moduli of the profiles kPa (the half-space's
// E as stored, MPa), stresses kPa; the half-space's raw settlement comes out
// in mm, the layered one's in m, and both are scaled to the plate's largest
// settlement of the finite-element solution (mm) at depth 0.
#include <array>
#include <vector>

#include "common/podloze_warstwowe.h"
#include "common/rekordy_podpor.h"
#include "results/grunt/stan_gruntu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// ∫ z³ / (r² + z²)^(5/2) dz from z1 to z2, by the four-point Gauss–Legendre
// rule on panels shorter than 2 m (the rule the solver's layered subsoil
// uses).
inline long double CalkaNaprezenPionowych(long double z1, long double z2, long double r2) {
  return CalkaBoussinesqa(r2, z2, z1);
}

// The primary (own weight) vertical stress at depth z of a profile whose
// excavation is `wykop` deep: the first layer counts from the ground
// surface, the deeper soil below the last layer adds nothing.
inline double NaprezeniePierwotne(const ProfilPodloza& p, double z, double wykop) {
  return NaprezenieWlasnePodloza(p, 1.0, z, wykop);
}

// Additional vertical stress at depth z under each point, summed over the
// loads: −3 P z³ / (2π R⁵) (a plate's downward soil load P < 0 gives
// compression, positive).
void NaprezeniaBoussinesqa(const std::vector<TObciazenieGruntu>& obc, const std::vector<std::array<double, 2>>& punkty,
                           double z, std::vector<double>& wartosci);
// Settlement of a homogeneous half-space of modulus E (MPa) and Poisson's
// ratio ν at depth z under each point (mm for P in kN); loads closer than
// √0,001 m to a point give it nothing.
void OsiadaniaPolprzestrzeni(const std::vector<TObciazenieGruntu>& obc, const std::vector<std::array<double, 2>>& punkty,
                             double z, double E, double ni, std::vector<double>& wartosci);
// Settlement of a layered subsoil at depth z under each cell (m): the
// stress of every load integrated over each layer of the cell's profile
// between 0,2 m (or z) and the cell's integration depth, over the layer's
// constrained modulus.
void OsiadaniaWarstwowe(const std::vector<TObciazenieGruntu>& obc, const std::vector<std::array<double, 2>>& punkty,
                        const std::vector<int>& grunty, const std::vector<double>& glebokosci,
                        const std::vector<ProfilPodloza>& profile, double z, std::vector<double>& wartosci);
// Node values of an nx × ny grid: the mean of the cells around each node.
// 1-based: index 0 unused.
std::vector<double> WartosciWezlowSiatki(int nx, int ny, const std::vector<double>& komorki);

// The plate's nodal soil loads of the shown variant (.SWG) at the plate
// nodes' positions and, for the layered subsoil, the integration depth
// under every cell. False after the message when a file is damaged.
bool OdporWezlowWariantu(Wyniki& w);

// The values of every cell and grid node for the menu's choices; false
// after "Zadaj na nowo grunt wokół płyty" when the soil numbers do not fit
// the profiles (no value changed), or after a file's message.
bool PoliczNaprezeniaGruntu(Wyniki& w);

}  // namespace qd6::wyniki
