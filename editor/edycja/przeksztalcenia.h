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

// The plane the sketch shows the model in: 0 a spatial view, 1 the YZ, 2 the
// XZ, 3 the XY plane (the number of the axis square to it). A plane model
// is always seen in its own plane.
int RzutSzkicu(const Edytor& e);

// What the move dialog hands over: either increments added to every node,
// or common coordinates given to the nodes (only the checked coordinates
// when more than one node is moved; all three for a single node).
struct TPrzesuniecieWezlow {
  bool Przyrosty = false;
  double x = 0, y = 0, z = 0;
  bool Ustaw[3] = {true, true, true};
};

// Moves the nodes of ZbiorWyboru, writes them and stores an undo step.
// False with the message when the whole axisymmetric model would get a
// radial increment (its radius is changed by the minimum-radius command
// instead).
bool PrzesunWezly(Edytor& e, const TPrzesuniecieWezlow& p);

// The nodes of a move, each once; in wall, axisymmetric and plate models
// with more than one node and a supports file, a supported node's entry is
// negative (the node is always the absolute value).
std::vector<std::int32_t> ListaPrzesuwanych(const Edytor& e, const std::vector<std::int32_t>& wezly);
// Whether the list names every node of the model.
bool WszystkieWezly(const Edytor& e, const std::vector<std::int32_t>& lista);

// What moves with the nodes in frame models (plane and space frames,
// grillages, shells with bars): the reference points of the bars whose two
// ends move, each once, and the bars with a reference point of which only
// one end moves, whose sections should be checked afterwards.
struct TOdniesieniaPrzesuwu {
  std::vector<std::int32_t> Punkty;
  std::vector<std::int32_t> PretyDoSprawdzenia;
};
TOdniesieniaPrzesuwu OdniesieniaPrzesuwu(const Edytor& e, const std::vector<std::int32_t>& lista);

// One arrow step d (metres) of the listed nodes, in memory: all of them
// (indeks 0) or only the indeks-th entry, supported ones (negative entries)
// skipped with bezPodpor. A node of an axisymmetric model on the least
// radius keeps its radius. A step of all nodes moves the reference points
// `punkty` too.
void KrokPrzesuniecia(Edytor& e, const std::vector<std::int32_t>& lista, std::size_t indeks, bool bezPodpor,
                      const std::vector<std::int32_t>& punkty, const TPunkt3& d);

// The typed move of the listed nodes, in memory (the caller writes them):
// increments, or common coordinates (every coordinate for a single node).
// Supported entries are left with bezPodpor. Increments of the whole model
// move the field and moving forces and the vehicle lanes too, and the CAD
// underlay with zPodkladem. False with the message for a radial increment of
// a whole axisymmetric model, nothing moved.
bool PrzesunListeWezlow(Edytor& e, const std::vector<std::int32_t>& lista, const TPrzesuniecieWezlow& p, bool bezPodpor,
                        bool zPodkladem = false);

// After one node of a faulty five-node element was moved: every five-node
// element at node n gets its corners turned until the fifth lies on the side
// from the fourth back to the first, and leaves the list of faulty elements;
// one that no order fits stays listed. Runs only while that list is not
// empty; true when an element was rewritten.
bool UlozPiecioweWezla(Edytor& e, std::int32_t n);

// The point q in the local system m at origin a (columns of m are the
// axes): a mirror reverses its third local coordinate, otherwise the second
// and third turn by the angle of sine s and cosine c and the first grows by t.
TPunkt3 PrzeksztalcWezel(const TMacierz3& m, bool lustro, const TPunkt3& a, const TPunkt3& q, double s, double c,
                         double t);

// The three points of a turn: the axis from p1 to p2 and p3, which with the
// axis gives the local axes e2 (square to the axis, towards p3) and e3 = e1 x
// e2 of a turn that keeps a coordinate.
struct TOsObrotu {
  TPunkt3 p1, p2, p3;
};

// The turn's points from the picked ones. Space models take the first three
// picked points; plane models only the first: the axis is the normal of the
// model's plane through it, e2 the model's x and e3 its second axis (z in
// the X-Z models, y in the X-Y ones), so that a positive rigid turn goes
// clockwise on the sketch.
TOsObrotu OsObrotu(const Edytor& e, const std::vector<TPunkt3>& punkty);

// How a turn moves a node: rigidly about the axis (its distance from the
// axis kept), or sliding along one local axis so that its local coordinate
// l2 (along e2) or l3 (along e3) is kept while its angle about the axis grows.
enum class SposobObrotu : std::uint8_t { Promien, ZachowajL2, ZachowajL3 };

// One step of a turn by kat degrees of the listed nodes, in memory only
// (the caller writes the nodes and stores the undo step when the turn ends).
// A rigid turn of every node of a plate model also turns the supports'
// directions and the nodal systems (both files written at once); with
// zPodkladem the lines of the CAD underlay turn like the nodes (its file
// written at once).
void KrokObrotu(Edytor& e, const std::vector<std::int32_t>& wezly, const TOsObrotu& os, SposobObrotu sposob,
                double kat, bool zPodkladem);

// Writes the header and the nodes after a turn and stores an undo step.
void ZakonczObrot(Edytor& e);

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

// The perpendicular mirror of a space model: p3 becomes a point that with p1
// and p2 spans the plane through p1 and p2 square to the plane of the three.
// False with the message when the three points lie on a line.
bool LustroProstopadle(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, TPunkt3& p3);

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

// Adds at the second picked point's node of the first picked bar a bar of
// length dlugosc square to it: kierunek 1 to the right, 2 to the left of
// the bar's direction (in the projection plane of the sketch, or in the
// plane of the third picked point in the spatial view), 3 up, 4 down (in
// the vertical plane through the bar). False with the message for up or
// down on a vertical bar.
bool DodajPretProstopadly(Edytor& e, double dlugosc, int kierunek);

// Cuts every shown bar that the line through the first two picked points
// crosses (the bar in one plane with the line within the pick tolerance, its
// ends on both sides and neither within the tolerance of it) with a new node
// at the crossing; the piece at the bar's first node is the appended copy.
void PodzielPretyLinia(Edytor& e);

}  // namespace qd6::edytor
