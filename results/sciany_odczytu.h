#pragma once
// The wall lines of the reaction averages ("Średnie ze ścian" of the
// reaction read-out): per line its node count, its nodes (positions) along
// the line and, when a length is added to it, minus that length in
// centimetres, laid out as the task's .SSC file (32-bit integers); each
// line has a read-out place of kind 19 (its first and last node, the added
// length in metres at Polozenie).
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// One line of the groups: its nodes and the added length (m).
struct TLiniaSciany {
  std::vector<std::int32_t> Wezly;
  double Dodac = 0;
};
std::vector<TLiniaSciany> LinieScian(const std::vector<std::int32_t>& grupy);

// Reads .SSC into the wall lines (when they are empty) and gives every line
// its place; a file naming a node beyond the task's nodes is stale: it is
// deleted and nothing is read. False when nothing was read.
bool CzytajScianyOdczytu(Wyniki& w);
// Replaces the lines and their places by those of the task's .SSC (strip
// footings and reaction walls, `sciany` false) or .SSS (walls), as above;
// the lines then belong to that file. False when nothing was read.
bool CzytajLinieScian(Wyniki& w, bool sciany);
// Appends a line of the nodes `wezly` (positions, in order along it) as
// they stand, with `cm` centimetres added when positive, and its place.
void DodajLinieSciany(Wyniki& w, const std::vector<std::int32_t>& wezly, std::int32_t cm);
// The nodes among `wezly` (positions) that carry a reaction record, each
// once, in their order.
std::vector<std::int32_t> PodparteWezly(const Wyniki& w, const std::vector<std::int32_t>& wezly);
// Adds a line of the supported nodes among `wezly` (positions, in order
// along the picked segment) with the added length; false (nothing added)
// when fewer than two supported nodes remain.
bool DodajScianeOdczytu(Wyniki& w, const std::vector<std::int32_t>& wezly, double dodac);
// Warns "Linia ściany z przerwami" when two consecutive nodes of `wezly`
// (positions, in order along the picked line) are not both touched by one
// plane element, visible or not; a node touches an element when one of its
// corners lies at the node's place (each coordinate within 1e-4). True when
// the line has no gap.
bool SprawdzLinieSciany(const Wyniki& w, const std::vector<std::int32_t>& wezly);
// Writes the lines to the file they belong to (.SSS for the places of
// walls, else .SSC), so that the next run of the task reads them again;
// nothing is written while there are none. False, after its message, when
// the file cannot be written.
bool ZapiszScianyOdczytu(Wyniki& w);
// Empties the lines and removes their places; the next lines belong to
// .SSC again.
void UsunScianyOdczytu(Wyniki& w);
// Removes the last line (its added length with it) and its place; false
// when there is none.
bool UsunOstatniaLinieSciany(Wyniki& w);
// The last node (position) of the last line, 0 when there is none.
std::int32_t OstatniWezelScian(const Wyniki& w);

// The axes of a line: the first from its first node towards its last, the
// third normal to it and to a horizontal step from the first node (along
// −x when the first two nodes share x, else along −y), the second across.
// False when the line has no length or names a node beyond the task's.
bool OsieLiniiSciany(const Wyniki& w, const TLiniaSciany& l, std::array<std::array<double, 3>, 3>& osie);

// The reactions of one line per metre in the line's axes (along it, across
// it horizontally, vertical; forces then moments): the supports of its
// nodes summed and divided by the line's length plus the added length; for
// the envelope the maxima in A and the minima in B. `dlugosc` receives
// the measured length. False when the reactions cannot be read or the
// line has no length.
bool SredniaSciany(Wyniki& w, const TLiniaSciany& l, std::array<double, 6>& A, std::array<double, 6>& B,
                   double& dlugosc);
// As above, each node's support taken by its share (`udzialy`, one per node
// of the line; empty: all whole). When given, `sumaMax` and `sumaMin` are
// added the whole supports of the line (maxima, minima) in its axes.
bool SredniaSciany(Wyniki& w, const TLiniaSciany& l, const std::vector<double>& udzialy, std::array<double, 6>& A,
                   std::array<double, 6>& B, double& dlugosc, std::array<double, 6>* sumaMax = nullptr,
                   std::array<double, 6>* sumaMin = nullptr);

// The shares of the lines' nodes in their averages, line by line in order.
// A node whose plane element has an edge from it to a supported node off
// the lines already taken (a crossing wall not yet listed) shares its
// support with that wall: s = a / (c + a), a the plan length of the line
// next to the node (both segments at an inner node), c the plan length of
// that edge. The nodes of a line stop counting as supported for the lines
// after it, so a later crossing line takes the rest of the node whole.
std::vector<std::vector<double>> UdzialyWezlowScian(const Wyniki& w, const std::vector<TLiniaSciany>& linie);

}  // namespace qd6::wyniki
