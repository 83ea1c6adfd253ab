#pragma once
// The values of the active result layer at the points of result courses:
// a course is a line laid across the picture, and its points are the nodes
// or plane elements on it. The course commands gather the points of every
// line into PunktyPrzebiegu (1-based store positions, one line after
// another) with the point count of each line in PunktyLiniiPrzebiegu; one
// provider per layer then fills the values and sets the unit text
// JednostkaWartosci.
//
// Every provider writes into `wartosci`, which the caller sizes: n values
// (n = the number of points), or 2n for the envelope shown with "Pokaż
// razem" (the maxima first, the minima from n on). A point for which a
// provider has nothing keeps the value the caller put there. The chosen
// component comes from the layer's menu; a variant shown with "Obliczeniowe"
// takes its design factor, the envelope the envelope engine's own.
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Node displacements: mm (°, for rotations) of the static results, the
// mode's own values of a natural mode (empty unit).
void WartosciUgiecDoMapy(Wyniki& w, std::vector<double>& wartosci);
// Plate moments mX, mY, mS, m1, m2 [kNm/m] from .SWP.
void WartosciMomentowDoMapy(Wyniki& w, std::vector<double>& wartosci);
// Transverse forces qX, qY [kN/m] or their shear stress [MPa] from the
// transverse-force layer (computed when the layer holds none).
void WartosciSilDoMapy(Wyniki& w, std::vector<double>& wartosci);
// Membrane forces [kN/m] (the membrane layer) or face stresses [MPa] (the
// stress layer) from .SWP.
void WartosciNaprezenDoMapy(Wyniki& w, std::vector<double>& wartosci);
// Strains [%] of the shown variant from the strain layer.
void WartosciOdksztalcenDoMapy(Wyniki& w, std::vector<double>& wartosci);
// Reactions [kN] or fixing moments [kNm] of supported nodes, per metre of
// the course with "Jednostkowe"; values below the zero threshold up to
// index `ostatni` become 0.
void WartosciReakcjiDoMapy(Wyniki& w, std::vector<double>& wartosci, int ostatni);
// Subgrade pressures [kPa]: at nodes of a layered subsoil (.WGR), else
// the mean pressure under each plane element (.SWG), positive in
// compression as the subgrade layer shows it.
void WartosciGruntuDoMapy(Wyniki& w, std::vector<double>& wartosci);

// The soil values of the grid nodes [kPa] or [mm] as the soil layer last
// computed them.
void WartosciGruntuWezlowDoMapy(Wyniki& w, std::vector<double>& wartosci);

// The provider of the layer that is on, as the course drawing calls it
// (the membrane-force and the stress layer share one). False when no layer
// with course values is on.
bool WartosciPrzebiegu(Wyniki& w, std::vector<double>& wartosci);

}  // namespace qd6::wyniki
