#pragma once
// A new design place of a shell chosen on the model: the pick of its
// flat region by three nodes (the first two give the x axis of the
// reinforcement, the three its plane), then the place's data dialog and
// the shell run for the elements of that region.
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// How the completion of a region pick ended.
enum class WynikObszaruPowloki {
  ZaMaloWezlow,    // fewer than three nodes picked: nothing happens
  NiePoziomo,      // a shell of walls whose first two nodes differ in height
  NaProstej,       // the three nodes on one line
  BrakElementow,   // no element of the region is shown
  InnyAlgorytm,    // the code "Inny algorytm": the region's data exported to INNYALGOR.POW
  Anulowany,       // the data dialog ended without OK; nothing stays
  Zaprojektowany,  // the set stored and the region designed
};

// The state of a new shell place before its pick: no polar or marker
// system, no element systems drawn, and the next set's number when the
// task has sets (its description emptied).
void ZacznijMiejscePowloki(Wyniki& w);

// The completion of the pick: `wezly` are the picked nodes (positions in
// the node table, from 1) in picking order. The nodes in the plane of the
// first three stay shown with the elements all of whose nodes do; those
// elements are the place, the three nodes fix its axes (the common system
// of the results and the set's axis nodes), and the shell's data dialog
// follows. A cancelled dialog gives back what was shown.
// `uklad` is the set's system of bars: 0 along the axes of the three
// nodes; 1 polar about the pole just found (`ZakonczWyborBieguna`), the
// results taking the global axes moved to the pole; 2 cylindrical and 3
// conical about the centre of the base circle the surface pick left in
// the current set, 4 meridian and circumferential (a dome). A surface
// (2 to 4) is the fragment already shown: no plane cuts it and the common
// system of the results stays as it was.
// The name of the element group (.GRP) that holds every one of the
// elements, offered as the description of their place; "" when they are
// of several groups, of none, or the names cannot be read.
std::string OpisGrupyElementow(const Wyniki& w, const std::vector<std::int32_t>& elementy);
[[nodiscard]] WynikObszaruPowloki ZakonczWyborPowloki(Wyniki& w, const std::vector<std::int32_t>& wezly,
                                                      std::uint8_t uklad = 0);

// How the pick of the centre of polar bars ended.
enum class WynikBieguna {
  ZaMaloWezlow,  // fewer than three nodes: the pick goes on
  NaProstej,     // the three nodes on one line: nothing stored
  Zapisany,      // the centre and the polar layout are in the current set
};

// The centre of the arc through the first three picked nodes (positions
// in the node table, from 1): the chord runs from the first to the third,
// the second lies on the arc between them. The centre, on the bisector of
// the chord at equal distance from the first and the second node, becomes
// the pole of the current set, whose bars then run polar.
[[nodiscard]] WynikBieguna ZakonczWyborBieguna(Wyniki& w, const std::vector<std::int32_t>& wezly);

}  // namespace qd6::wyniki
