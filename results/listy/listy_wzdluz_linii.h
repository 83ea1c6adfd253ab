#pragma once
// Lists taken along a picked line: the plane elements a screen segment
// passes, the running distances between their centres, and the node forces
// of the transverse-force layer along a line of nodes with their mean force
// per metre of the line.
#include <cstdint>
#include <vector>

#include "results/listy/lista.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// The visible plane elements whose screen centre lies within `tolerancja`
// pixels of the screen segment a-b, ordered along it from a.
std::vector<std::int32_t> PlaskieNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b, int tolerancja);

// The running 3-D distance between the centres of the listed plane
// elements (the first 0), one per line of `d`.
void OdleglosciSrodkow(const Wyniki& w, TDaneListy& d);

// Whether the list of the kind picks its places along a line (a segment)
// rather than by a window: the displacement list with the distance column
// of its profile, the reaction list with the distance column
// or values per metre, the plane-element lists with their distance box
// (all with the main window's "M" down).
bool ListaWzdluzLinii(const Wyniki& w, RodzajListy rodzaj, bool zProfilu);
// Whether the list picks nodes rather than plane elements: the node forces
// ("Siły") of the transverse-force list.
bool ListaSilWezlowych(const Wyniki& w, RodzajListy rodzaj);

// The node forces of the transverse-force layer at the picked nodes (solver
// positions, in pick order): the picked nodes that belong to a plane
// element whose nodes are all shown and are nodes of the model itself; per
// node the sum of the nodal transverse forces of the shown elements that
// hold it (for the envelope its maximum, and its minimum in the minimum
// row); the running 3-D distance between the nodes; and with field 22 of
// the options the mean force along the line: the sum of the node forces,
// the two end values halved, over the line's length. False when the layer
// is not shown ("Brak wyników") or no picked node is left ("Źle wybrane
// węzły do listy").
bool DaneListySilWezlowych(Wyniki& w, const TOpcjeOdczytu& o, const std::vector<std::int32_t>& wezly, TDaneListy& d);

}  // namespace qd6::wyniki
