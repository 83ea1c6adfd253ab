#pragma once
// The soil layer's lines of the diagram window: the soil value (stress or
// settlement) of the grid nodes along a picked line, and the vertical
// profile of the additional stress below one picked cell, with the line of
// the primary (own weight) stress times a ratio beside it.
//
// The additional stress is that of point forces on an elastic half-space:
// σz = 3 P z³ / (2π R⁵) for each subsoil force P (kN) of the shown
// variant at its node's plan position, R the distance from the force to
// the point at depth z (m); kPa.
#include <cstdint>
#include <vector>

#include "results/grunt/stan_gruntu.h"
#include "results/linie_wykresu.h"

namespace qd6::wyniki {

struct Wyniki;

// The vertical stress [kPa] at depth z below the plan point (x0, y0),
// summed over the forces whose P is not 0; positive for forces P > 0. A
// depth of 0 gives 0.
double NaprezenieOdSilSkupionych(const std::vector<TObciazenieGruntu>& sily, double x0, double y0, double z);

// One layer of a soil profile as the primary stress line takes it: the
// depth of its bottom below the foundation level [m] and its unit weight
// [kN/m³].
struct TWarstwaPierwotna {
  double Spod = 0;
  double Gamma = 0;
};

// The primary stress line times `stosunek` down to zmax: the first point
// at the foundation level (depth 0) with the stress of the soil above it,
// stosunek·D·γ1, then the bottom of each layer with the stress of the
// layers above added, the last point at zmax exactly (a profile ending
// above zmax goes on with its last layer's weight). Points as the profile
// holds them: the stress in the station, the depth negative in the value.
// No layer: no line.
std::vector<TPunktWykresu> LiniaNaprezenPierwotnych(const std::vector<TWarstwaPierwotna>& warstwy, double D,
                                                    double stosunek, double zmax);

// The store replaced by the profile below the centre of the first picked
// cell (w.Rysunek.ZbiorWyboru): 31 points evenly from the first to the
// last depth, the compression of the soil forces `sily` in the station
// (a plate's downward forces, a shell's by their sign), the depth negated
// in the value; with the primary stress asked for, the line of the cell's
// soil profile (.SGR, .TGR) after it. False after the system's message
// when a file cannot be read.
bool ProfilNaprezenWGruncie(Wyniki& w, const std::vector<TObciazenieGruntu>& sily);

// The soil value of each picked grid node (the soil map's node values) into
// the newest line; the stations are the distances between the nodes.
bool CzytajLinieNaprezenGruntu(Wyniki& w);

}  // namespace qd6::wyniki
