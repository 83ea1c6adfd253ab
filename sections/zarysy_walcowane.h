#pragma once
// The true outlines of rolled profiles, with their root and toe radii as
// fine arcs, from the dimensions of the profile tables; and the torsion and
// warping constants of the parallel-flange I-sections that the catalogues
// give. The base generator computes the profile base from them; the
// catalogue generators take the plastic moduli from them, since the
// outlines they store replace each radius by two chords.
#include <string>
#include <vector>

#include "sections/sekvio.h"

namespace qd6::sekvio {

// Shapes, as the profile tables name them, and their dimensions (mm):
//   dwuteownik            h b tw tf r
//   dwuteownik_pochylony  h b tw tf r r1   (tf a quarter of the width from the toe)
//   ceownik_pochylony     h b tw tf r r1 slope%   (tf at half the flange width)
//   katownik              b t r r1
//   katownik_nierowny     h b t r r1
//   teownik               h b t r r1 r2   (flange and stem taper by the slope)
//   rura_okragla          D t
//   rura_kwadratowa       b t r   (inner radius)
//   rura_prostokatna      h b t r
// `nachylenie` is the slope in percent of the shapes with sloped faces
// other than the channel. The outer contour runs counter-clockwise, a hole
// clockwise. False with the reason when the shape or the count of
// dimensions is wrong.
bool ZarysWalcowany(const std::string& ksztalt, const std::vector<double>& wymiary, double nachylenie,
                    std::vector<std::vector<TPunktP>>& wielokaty, std::string& blad);

// The torsion constant It (cm⁴) of a parallel-flange I by the catalogues'
// formula: the flanges less their free ends, the web between them, and the
// two web-to-flange junctions through the diameter of the circle inscribed
// in the fillet,
//   It = 2/3 (b - 0.63 tf) tf³ + 1/3 (h - 2 tf) tw³ + 2 (tw/tf)(0.145 + 0.1 r/tf) D⁴,
//   D = ((r + tw/2)² + (r + tf)² - r²) / (2 r + tf).
double SkrecanieDwuteownika(double h, double b, double tw, double tf, double r);

// The torsion constant It (cm⁴) of an I with sloped inner flange faces
// (slope in percent, tf a quarter of the width from the toe), by the same
// parts: each flange integrated over its width with its linear taper, less
// the free ends at the toes, the web between the flanges and the two
// junctions taken with tf.
double SkrecanieDwuteownikaPochylonego(double h, double b, double tw, double tf, double r, double nachylenie);

// The warping constant Iw (cm⁶) of a parallel-flange I: the two flanges
// about the shear centre, tf b³ (h - tf)² / 24.
double WycinkowyDwuteownika(double h, double b, double tf);

// The plastic moduli Wplx and Wply (cm³, with the shifts of the plastic
// axes) of polygons in the coordinates of the section's store, about the
// principal axes through the centroid of P (xS, yS, Alfa).
void WskaznikiPlastyczneWielokatow(const std::vector<std::vector<TPunktP>>& wielokaty, Parametry& P);

}  // namespace qd6::sekvio
