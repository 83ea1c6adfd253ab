#pragma once
// Degrees of freedom taken away at nodes (symmetries) and pairs of
// dependent nodes on the sketch, with the read-out labels the "Więzy"
// read-outs placed.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// "Pokaż symetrie": at every shown node with a record, a line along each
// axis whose rotation is taken away (20 pixels, blue) and a shorter one
// pointing the other way along each axis whose displacement is taken away
// (12 pixels, navy), both 3 pixels wide, along the node system's axes when
// the node has one; an axis pointing at the viewer is a cross (a circle in
// plates). The labels of kind 21 follow when their "Pokaż odczyty" is on.
void RysujSymetrie(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The labels of kind 21: the components taken away at the entry's node.
void RysujOdczytySymetrii(Edytor& e, ui::Canvas& c);

// "Pokaż zależne": each pair whose both nodes are shown as a maroon line
// 3 pixels wide between them with a small square at each node. The labels
// of kind 28 follow when their "Pokaż odczyty" is on.
void RysujWezlyZalezne(Edytor& e, ui::Canvas& c);
// The labels of kind 28: the pair of the entry's node drawn again (blue,
// 2 pixels) and the components the two nodes share at the entry's node.
void RysujOdczytyZaleznych(Edytor& e, ui::Canvas& c);
// While the dependent-node list is open: for each listed node the first
// pair holding it, both its node numbers written blue 14 pixels above
// their nodes.
void NumerujWezlyZalezne(const Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
