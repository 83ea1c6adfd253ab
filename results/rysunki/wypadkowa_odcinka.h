#pragma once
// The resultant of the vertical reactions along picked lines of supports
// ("Wypadkowa z odcinka" of the reaction read-out): each picked line is a
// read-out place of kind 24 (its first and last node) with the supported
// nodes picked along it; the label gives the line's length, the sum of the
// vertical reactions and their moment about the line's middle.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The nodes of every picked line are kept in w.Listy.OdcinkiWypadkowych.

// Adds a line of the supported nodes among `wezly` (node positions, in
// their order along the picked segment) with its read-out place; false
// (nothing added) when fewer than two supported nodes remain.
bool DodajOdcinekWypadkowej(Wyniki& w, const std::vector<std::int32_t>& wezly);
// Removes every line and its place.
void UsunOdcinkiWypadkowych(Wyniki& w);

// The resultant of one line: its length L (the plan distance of its last
// node from the first along the line), the sum R of the vertical reactions
// and their moment M about the line's middle, Σ (p − L/2)·Rz, p being each
// node's plan position along the line; for the envelope the maximum and the
// minimum. False when the reactions cannot be read.
struct TWypadkowa {
  double L = 0, R = 0, M = 0, RMin = 0, MMin = 0;
};
bool WypadkowaOdcinka(Wyniki& w, std::int32_t pierwszy, std::int32_t ostatni, TWypadkowa& x);

// Draws each line in purple with its label "Wypadkowa", "L=", "RZ=",
// "My`=" (or the minimum's "R=", "M=", or both halves).
void RysujOdczytyPaleWypadkowej(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// Draws each wall line of the reaction averages (a place of kind 19) in
// blue with its label at its middle node: the reactions per metre in the
// line's axes for the components the reaction read-out shows ("Rx`=",
// "Ry`=", "RZ=", "Mx`=" and unnamed moments; kN/m, kNm/m), then "L=" the
// measured length, "+" the added length when there is one, " m".
// The whole reactions of the lines' supports are added to the two sums;
// how many lines were summed.
int RysujSrednieScian(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::array<double, 6>& sumaMax,
                       std::array<double, 6>& sumaMin);

}  // namespace qd6::wyniki
