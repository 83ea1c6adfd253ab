#pragma once
// "Podziel pasmo": a picked strip of quadrilaterals cut lengthwise through
// the mid-points of the sides its elements share (and of its two end
// sides); the neighbours across the end sides take the new mid-nodes, so
// the mesh stays conforming.
#include <cstdint>
#include <vector>

#include "editor/geometria.h"
#include "editor/obciazenia/krawedzie.h"

namespace qd6::edytor {

struct Edytor;

// Divides the quadrilaterals of the list (in the order picked; others are
// left out) into halves along the strip. Each element but the last is cut
// between the mid-point of the side it shares with the next element and
// that of its opposite side; the halves keep every byte of the element,
// its attached records and, where a turn of the corners gives them, its
// local axes. False with nothing changed for fewer than two quadrilaterals
// or two neighbours of the list that share no side, or a strip that turns
// (an inner element sharing sides that are not opposite). Nothing is
// written.
struct WynikPodzialuPasma {
  // The mid-nodes of the first element's free end side (H) and of the side
  // it shares with the second (m): the strip's axis runs from H to m.
  std::int32_t H = 0, m = 0;
  // The corners of the strip's elements before the cut, each once.
  std::vector<std::int32_t> Narozniki;
  // The sides cut, each once with its mid-node: the edge loads on them
  // follow the cut.
  std::vector<obciazenia::PodzielonyBok> Boki;
};
bool PodzielPasmo(Edytor& e, const std::vector<std::int32_t>& lista, WynikPodzialuPasma* wynik = nullptr);

// A beam strip made exactly the beam's width along its straight axis: in
// the plane frame of H, m and a third point (H moved 1 m along x when H and
// m lie within 0,001 m of each other in x, else along y), every corner X
// of the strip keeps its distance s along the axis and goes to the side it
// lies on (distance d across: d > 0 one side, else the other) at
// `polowa` (half the width, m) from the axis.
void WyrownajPasmoDoOsi(Edytor& e, const WynikPodzialuPasma& pasmo, double polowa);

// A beam strip made exactly the beam's width along the arc through p1, p2
// and p3 (the centres of the picked elements). The arc's centre and radius
// ρ are found in plan (x and y); every corner X of the strip goes along the
// line from the centre through it to ρ + `polowa` when it lies outside the
// arc, else to ρ − `polowa`, keeping its z. Nothing moves when the three
// points lie on one line.
void WyrownajPasmoDoLuku(Edytor& e, const WynikPodzialuPasma& pasmo, const TPunkt3& p1, const TPunkt3& p2,
                         const TPunkt3& p3, double polowa);

// The strip of the current element pick, in its order along the strip: the
// elements found along the segment or the arc as the pick lists them, or,
// for a window pick, the picked quadrilaterals put in order.
std::vector<std::int32_t> PasmoZWyboru(const Edytor& e);

// The elements of the strip take the material of the last beam of the
// beam dialog when it names one (the plain strip division and the beam's
// own division alike), before they are cut: both halves keep it.
void NadajMaterialBelki(Edytor& e, const std::vector<std::int32_t>& pasmo);

// The quadrilaterals of the list (picked by a window, in any order) ordered
// along their strip from one end, each sharing a side with the next; the
// list as it came when they do not form one open strip.
std::vector<std::int32_t> UporzadkujPasmo(const Edytor& e, const std::vector<std::int32_t>& lista);

}  // namespace qd6::edytor
