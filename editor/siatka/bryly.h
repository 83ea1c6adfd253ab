#pragma once
// The surfaces of revolution put into a model whole: the cylinder, the
// barrel and the side surface of a profile. Each is built from the solid
// record (one per editor run, preset by its dialog) in the solid's own
// frame, placed through the solid's axis and base centre, its nodes shared
// with the model's within the pick tolerance, and closed by the common
// mesh finish.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/geometria.h"
#include "editor/siatka/parametry.h"

namespace qd6::edytor {

struct Edytor;

// The model point of the solid's local point: radial coordinates u, v and
// the axial coordinate a from the base centre, along the axis code's
// direction (codes 4 to 6 run the axis the other way).
TPunkt3 PunktBryly(const TParametryBryly& p, double u, double v, double a);

// The cylinder, the barrel (its meridian the circular arc through the base
// radius at both ends and the second radius at half height) or the side
// surface of the profile: rows of nodes up the height, columns round the
// angle, quadrilaterals between them in a new group "Walec". The pick
// tolerance falls to a tenth of the smaller step and stays so in the task.
// Material and thickness group from the record; a thickness varying with
// the height gives each element the group of its mean level. The model is
// written and an undo step stored. False with the mesh's message and the
// model unchanged for a count over the element limit or a division below 1.
// The shell kind of the record is handed over whole to GenerujLupine.
bool GenerujWalec(Edytor& e, const TParametryBryly& p, const std::vector<TPunktProfilu>& profil);

// The sphere family: the full sphere, the hemisphere, the dome (a cap of
// base radius R and height H), the zone between two parallel planes and the
// elliptic dished head. A quarter is built on rings along the meridian
// (equal point counts with the constant division, counts doubling away from
// the pole otherwise), copied round to the half and the full circle and, for
// the sphere, mirrored below its equator; the copies' seams and poles close
// by joining nodes nearer than 1 mm. The group is "Kula" in a 3-D object and
// "Kołowy" in other models. The model is written and an undo step stored.
// False with the mesh's message and the model unchanged for a division
// below 1 or a count over the element limit.
bool GenerujKule(Edytor& e, const TParametryBryly& p);

// The shell "Łupina": a vault of chord Promien (B) and rise DrugiPromien
// (f, negative hanging down), PodzialSzerokosci equal arcs across and
// PodzialWysokosci rows along the length Wysokosc (L), which runs along the
// axis of code 1 to 3 centred on the base point; with Konoida the conoid
// from that arch to the straight chord at the far end. Quadrilaterals of
// thickness group Grubosc in a new group "Łupina"; arch and vault nodes are
// shared with the model's within the pick tolerance, the conoid's far chord
// and generator lines are new nodes. The model is written and an undo step
// stored. False with the mesh's message and the model unchanged for a
// division below 1, a count over the element limit, a zero rise or width.
bool GenerujLupine(Edytor& e, const TParametryBryly& p);

// The thickness group of an element of a solid whose thickness varies with
// the height h: t1 + (t2 - t1)·(c - c0)/h, c the mean of its corners'
// coordinates along the axis and c0 the base centre's (codes 4 to 6 measure
// the other way), not clamped; the group found within 0,001 m or appended.
std::int32_t GruboscNaWysokosci(Edytor& e, const TParametryBryly& p, const TElementPlaski& el, double h);

}  // namespace qd6::edytor
