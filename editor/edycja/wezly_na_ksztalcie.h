#pragma once
// Nodes moved onto a simple shape: circles about a centre onto ellipses,
// nodes near a cylinder whose axis is a global axis onto it, nodes near a
// plane onto it, and the nodes of an arc scaled about its centre to a new
// radius. The functions change the coordinates in memory; the commands of
// the nodes menu write them and store the undo step.
#include <cstdint>
#include <vector>

#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

// One row of the ellipse dialog: the circle of radius R becomes the ellipse
// of semi-axes A (along x) and B (along y).
struct TLukNaElipse {
  double R = 0, A = 0, B = 0;
};

// Every shown node within `dokladnosc` of a listed circle about (xs, ys)
// moves along its ray from the centre onto that row's ellipse (z kept); a
// node taken by one row is left alone by the later ones. Returns the moved
// nodes in number order.
std::vector<std::int32_t> WezlyNaElipsie(Edytor& e, double xs, double ys, double dokladnosc,
                                         const std::vector<TLukNaElipse>& luki);

enum class WynikWalca {
  Zmieniono,     // the nodes near the surface are on it
  BrakOkregu,    // the three points lie on a line
  BrakOsiGlownej,  // no coordinate is common to the three points
};
// The cylinder through three points whose axis is the global axis along
// which their coordinate agrees: every shown node nearer its surface than
// the pick tolerance moves radially onto it at its own height. `zmienione`
// counts the nodes that moved by more than a hundredth of the tolerance.
WynikWalca WezlyNaWalcu(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, int& zmienione);

// The shown nodes off the plane through p1, p2, p3 by more than the zero
// threshold and not more than `odleglosc` go to their foot on it. False
// (nothing moved) when the points span no plane; `przesuniete` lists the
// moved nodes.
bool WezlyNaPlaszczyznie(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, double odleglosc,
                         std::vector<std::int32_t>& przesuniete);

// The nodes scaled in x and y about the centre from the radius `z` to the
// radius `na` (z kept).
void ZmienPromienWezlow(Edytor& e, const std::vector<std::int32_t>& wezly, const TPunkt3& srodek, double z,
                        double na);

// A band of plane elements along an axis given the width `szerokosc`: for
// each segment of the axis nodes `os` (in their order along it), every live
// element with both ends of the segment among its corners has its other
// corners moved to the band's edge on their own side, w/2 off the axis in
// the plane of os[0], os[1] and `trzeci`, at their place along the axis.
// A corner on the axis line goes to the negative side; the axis nodes
// themselves stay. False (nothing moved) when the three points span no
// plane; `elementy` lists the elements changed.
bool UstawPasmoWzdluzOsi(Edytor& e, const std::vector<std::int32_t>& os, const TPunkt3& trzeci, double szerokosc,
                         std::vector<std::int32_t>& elementy);

}  // namespace qd6::edytor
