#pragma once
// Moving, rotating and mirroring the picked nodes of the selection set.
// Bars and plane elements follow their nodes; each command that changed the
// model writes it and stores an undo step.
#include <cstdint>
#include <vector>

#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

// Models whose nodes are placed in space (the others lie in one plane).
bool ModelPrzestrzenny(TypModeluZadania t);

// What the move dialog hands over: either increments added to every node,
// or common coordinates given to the nodes (only the checked coordinates
// when more than one node is moved; all three for a single node).
struct TPrzesuniecieWezlow {
  bool Przyrosty = false;
  double x = 0, y = 0, z = 0;
  bool Ustaw[3] = {true, true, true};
};

// Moves the nodes of ZbiorWyboru. False with the message when the whole
// axisymmetric model would get a radial increment (its radius is changed by
// the minimum-radius command instead).
bool PrzesunWezly(Edytor& e, const TPrzesuniecieWezlow& p);

// The point q in the local system m at origin a (columns of m are the
// axes): a mirror reverses its third local coordinate, otherwise the second
// and third turn by the angle of sine s and cosine c and the first grows by t.
TPunkt3 PrzeksztalcWezel(const TMacierz3& m, bool lustro, const TPunkt3& a, const TPunkt3& q, double s, double c,
                         double t);

// Turns the nodes of ZbiorWyboru rigidly by kat degrees about the axis from
// p1 to p2. In plane models the axis is the normal of the model's plane
// through p1 (p2 is not read) and a positive angle turns clockwise on the
// sketch; in space models it turns clockwise seen from p2 towards p1.
void ObrocWezly(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, double kat);

// Reflects the nodes of ZbiorWyboru in the plane through p1, p2 and p3 (in
// plane models the plane through p1 and p2 square to the model's plane).
// With `prostopadle` in a space model the plane holds p1 and p2 and stands
// perpendicular to the plane of the three points. Plane elements turned over
// get their corners in the reverse order. False with the message when the
// perpendicular mirror is given three points on a line; false without one
// when the points give no plane.
bool OdbijWezly(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, bool prostopadle);

}  // namespace qd6::edytor

namespace qd6::edytor {

// Puts one node into the straight chain of nodes that the segment pick
// passes, at distance s from its first node (measured along the chain, or
// its projection on X, Y or Z for kierunek 1, 2, 3), and cuts the bar that
// holds the point in two; the new piece keeps the bar's data and the new
// node is rigid on both sides. False with the message when the direction
// or the distance does not fit the chain or no bar is there.
bool WstawWezelNaPrecie(Edytor& e, double s, int kierunek);

// Adds to the first picked bar a bar of length dlugosc going straight on
// from the second picked point away from the first, with the picked bar's
// material, section and reference vectors.
bool PrzedluzWybranyPret(Edytor& e, double dlugosc);

}  // namespace qd6::edytor
