#pragma once
// Temperatures and forced displacements that vary over the picked nodes: a
// value at the start and an increment per metre, laid on the nodes at their
// distances along the pick.
#include <array>
#include <cstdint>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// Ways of giving a temperature field: constant over the picked area, or
// varying along a segment, an arc, a reference line or a reference plane.
enum class SposobTermiki : std::uint8_t { Stala = 0, Odcinek = 1, Luk = 2, Linia = 3, Plaszczyzna = 4 };

// The values of the temperature dialog, kept while the editor runs.
struct ParametryTermiki {
  bool OsY = false;                // the difference acts across y' (node field negated)
  double TPlus = 0, TMinus = 0;    // °C on the sides (+) and (-)
  double dTPlus = 0, dTMinus = 0;  // °C per metre
  SposobTermiki Sposob = SposobTermiki::Stala;
};

// Lays the field on the nodes: node i gets T = T0 + d[i]·dT on each side
// (d in metres; missing distances count as 0). A node given again in the
// case (with the same y' option) gets its values replaced. False with a
// message for a node not in the model, false for no node.
bool PrzylozPoleTemperatur(Edytor& e, const ParametryTermiki& p, const std::vector<std::int32_t>& wezly,
                           const std::vector<double>& d);

// The values of the forced-displacement dialog, kept while the editor runs:
// ux, uy, uz (mm), rotations about X, Y, Z (degrees), then the increments
// of the same six per metre.
using WartosciPrzemieszczen = std::array<float, 12>;

// Sets the forced displacements of the supported nodes: component =
// value + d[i]·increment; a node whose six components all come to 0 gets
// no record. The case becomes one of given displacements. False with a
// message for a node without a support or a case of mining damage.
bool UstawPrzemieszczeniaWezlow(Edytor& e, const WartosciPrzemieszczen& w, const std::vector<std::int32_t>& wezly,
                                const std::vector<double>& d);

// The nodes of `wezly` that carry a support (.POD) or a support given by
// stiffnesses (.PTX), in their order, and in `skladowe` the directions
// those hold: the restraints, and the stiffnesses that are not 0.
std::vector<std::int32_t> WezlyPodparte(Edytor& e, const std::vector<std::int32_t>& wezly,
                                        std::array<bool, 6>* skladowe = nullptr);

// Distances along a picked line: 0 at the first node, then growing by the
// straight distance between consecutive nodes (chords, not arc lengths).
std::vector<double> OdleglosciWzdluz(const Edytor& e, const std::vector<std::int32_t>& wezly);
// Straight distances of the nodes from the point (x, y, z).
std::vector<double> OdleglosciOdPunktu(const Edytor& e, const std::vector<std::int32_t>& wezly, double x, double y,
                                       double z);

// A field varying from a reference through three points P1, P2, P3: from
// the line P1P2 within their plane (`plaszczyzna` false: the nodes of
// `wezly`, which lie in that plane; distance positive towards P3), or from
// their plane (`plaszczyzna` true: every shown node; distance along the
// plane's normal (P2 - P1) x (P3 - P1)). The nodes and their signed
// distances are put in `cele` and `d`. False when the three points lie on
// one line.
bool OdleglosciOdniesienia(const Edytor& e, const TPunkt3& P1, const TPunkt3& P2, const TPunkt3& P3, bool plaszczyzna,
                           const std::vector<std::int32_t>& wezly, std::vector<std::int32_t>& cele,
                           std::vector<double>& d);

}  // namespace qd6::edytor::obciazenia
