#pragma once
// Nodes brought onto a straight line or a circular arc ("Węzły na prostej",
// "Wezły na łuku") and nodes slid along a line ("Przesuń po prostej"): the
// geometry on the nodes in memory. The window side (picks, dialogs, the
// writes and undo steps) is in editor/okno/edycja/linie_wezlow_okna.*.
#include <cstdint>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// Where a node lands: the foot of the perpendicular (on an arc the radial
// projection), the point with its own X, Y or Z, or equal spacing.
enum class TrybUstawienia : std::uint8_t { Prostopadle = 0, TeSameX = 1, TeSameY = 2, TeSameZ = 3, Rowno = 4 };

// The nodes of `wezly` put on the line through p1 and p2. Nodes of no bar
// or plane element and nodes standing exactly on p1 or p2 stay where they
// are. Equal spacing divides p1–p2 into one part more than the nodes
// placed, in the order of their projections on the line. A "same
// coordinate" mode on a line along which that coordinate does not change
// becomes the perpendicular foot, and `tryb` keeps it. The nodes placed.
std::vector<std::int32_t> UstawWezlyNaProstej(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, TrybUstawienia& tryb,
                                              const std::vector<std::int32_t>& wezly);

// The circular arc from p1 through p2 to p3: centre, radius, the sweep from
// p1 to p3 (radians, 0 to 2π) and the frame M (columns: e1 from the centre
// towards p1, e2 in the arc's plane on the side of p2, e3 its normal).
struct TLukWezlow {
  TPunkt3 Punkty[3];  // p1, p2, p3
  TPunkt3 Srodek;
  double Promien = 0, Kat = 0;
  TMacierz3 M{};
};
// False when the three points lie on a line or coincide.
bool OkragZTrzechPunktow(const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, TLukWezlow& luk);

// The nodes of `wezly`, in their order, put on the arc. Equal spacing puts
// the first on p1 and the last on p3 (a single node goes to p1); a "same
// coordinate" mode moves each node along one global axis of the arc's plane
// until it is on the circle (no axis fits a plane that is not square to one).
void UstawWezlyNaLuku(Edytor& e, const TLukWezlow& luk, TrybUstawienia tryb, const std::vector<std::int32_t>& wezly);

// The automatic placement on the arc: every used node within t of the
// arc's plane and of its circle, at an angle from p1 below the sweep (an
// angle just below 0 taken as its absolute value), except the first such
// node in number order, is put on the arc by `tryb` in the order of the
// angles. The nodes placed, in that order.
std::vector<std::int32_t> UstawWezlyNaLukuAutomatycznie(Edytor& e, const TLukWezlow& luk, TrybUstawienia tryb,
                                                        double t);

// The unit vector from l1 to l2 of a line for which some node of `wezly`
// (l1, l2 and that node not on one line) gives a frame; false when none
// does (every node on the line) or l1 = l2.
bool KierunekProstej(const Edytor& e, const TPunkt3& l1, const TPunkt3& l2, const std::vector<std::int32_t>& wezly,
                     TPunkt3& kierunek);

// The nodes of `wezly` moved by d along the direction.
void PrzesunWzdluz(Edytor& e, const TPunkt3& kierunek, const std::vector<std::int32_t>& wezly, double d);

}  // namespace qd6::edytor
