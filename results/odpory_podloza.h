#pragma once
// Subgrade results: the mean pressure under one plane element resting on an
// elastic foundation (with the running sums of the subgrade forces and
// their moments), and the subgrade layer of the shown variant or the
// envelope: the pressures under plane elements, or at the two ends of the
// supported edges of walls, axisymmetric solids and shells worked as walls,
// with the resultant of the plane elements' subgrade forces.
//
// The subgrade result file .SWG holds one TWynikPodloza per .EGR record and
// variant; its forces are the subgrade's forces on the nodes, positive in
// compression.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The mean pressure [kPa] under the plane element of subgrade record r
// (1-based) for the shown variant (A; B zero) or the envelope (A the
// maxima, B the minima). With `sumuj` the element's nodal forces are added
// to SumaOdporow (and in a variant to MomentOdporow). Returns the element's
// position (1-based), 0 when the record carries no plane-element result.
std::int32_t OdporyGruntuWariantu(Wyniki& w, bool sumuj, std::int32_t r, std::array<double, 3>& B,
                                  std::array<double, 3>& A);

// The pressures [kPa] at the two ends of the bar of subgrade record r
// (1-based) in the bar's axes: the three components at its first end
// (values 0..2, only for a shown bar) and at its second end (3..5), for the
// shown variant (maxima; the minima equal) or the envelope (maxima and
// minima); each component over its contact area in the record. In a
// variant the bar's forces turned into global axes are added to
// SumaOdporow; in the envelope those of the permanent variants and of the
// variable variants that govern an extreme, the maxima to the first three
// sums and the minima to the last three. Returns the bar's position
// (1-based), 0 when the record is no bar's.
std::int32_t OdporyPretaWariantu(Wyniki& w, std::int32_t r, std::array<double, 6>& A, std::array<double, 6>& B);

// The subgrade record (1-based) of key `klucz`: a bar's model number, or
// the task's bar count plus a plane element's model number; 0 when no
// record has it. The keys are read from .SWG once and kept.
std::int32_t NumerRekorduPodloza(Wyniki& w, std::int32_t klucz);

// Whether the subgrade is read and listed at nodes: bar models (their bars
// on subgrade), axisymmetric solids and walls (the ends of their supported
// edges), and shells showing their bars alone.
bool OdporWWezlach(const Wyniki& w);

// Whether the subgrade at nodes comes from the supported edges
// (axisymmetric solids and walls) rather than from bars.
bool OdporKrawedziWWezlach(const Wyniki& w);

// The pressures [kPa] at node n (a position in WspolrzedneWezlow) of the
// first supported edge that ends there: the normal one and the one along
// the edge, for the shown variant (Min equal to Max) or the envelope (the
// maxima and the minima). False when no edge ends at the node.
struct OdporWezlaKrawedzi {
  std::array<double, 2> Max{}, Min{};
};
bool OdporKrawedziWWezle(const Wyniki& w, std::int32_t n, OdporWezlaKrawedzi& o);

// Whether the task rests on a layered subsoil given by node springs
// (.WGR): its subgrade is then read and listed at the nodes of the springs.
bool PodlozeWarstwowe(const Wyniki& w);
// The subgrade pressure shown as numbers on a layered subsoil: its values
// are held, and written, per node.
bool WartosciPodlozaWWezlach(const Wyniki& w);

// The soil value of each node of the layered subsoil, indexed by the
// node's position in WspolrzedneWezlow (index 0 unused): the stiffness of
// the node's spring over its tributary area; 0 at nodes without a spring.
// False (with the system's message) when .WGR cannot be read.
bool WartosciWarstwyWezlow(Wyniki& w, std::vector<double>& k);
// The nodes a spring of the layered subsoil names, by node position
// (index 0 unused): 1 for such a node. False (with the system's message)
// when .WGR cannot be read.
bool WezlySprezynPodloza(Wyniki& w, std::vector<std::uint8_t>& wezly);

// Empties OdporyPlaskich, OdporyKrawedzi and OdporyPretow and the sums, and
// fills one of the arrays by the model: the plane elements of plates and of
// shells whose plane elements are chosen, the supported edges of walls,
// axisymmetric solids and shells worked as walls, the bars otherwise. The
// plane elements' resultant point goes to WypadkowaOdporow. False when
// .SWG cannot serve it (its message given).
bool OdporyPodlozaWarstwy(Wyniki& w);

}  // namespace qd6::wyniki
