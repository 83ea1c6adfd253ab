#pragma once
// Layers that mark bars and plane elements by a property of their own
// record: double elements, plane-strain elements of walls, filigree and
// cracking elements with their read-outs.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Every shown bar with both a second material and a second section, in
// purple of width 3.
void RysujPodwojnePrety(const Edytor& e, ui::Canvas& c);
// The outline of every shown plane element with a second material, in
// purple of width 2.
void RysujPodwojnePlaskie(const Edytor& e, ui::Canvas& c);
// "Podwójne pręty", "Podwójne powłoki" or "Podwójne pręty i powłoki" while
// the task holds double bars or double shells (header bytes 408, 409): 8
// points bold in red on the background, 3 pixels below the frame's top and
// 10 left of its right edge, or of the section panel while that is shown.
void PiszElementyPodwojne(const Edytor& e, ui::Canvas& c, int szerokosc);
// Wall models: the outline of every shown plane-strain element (kind byte
// div 100 = 1) in blue of width 3. Other models: the filigree zones (kind
// byte 1) by the share 100 − V of Ms they keep, as the colour map, the
// columns and the edges that "Jak pokazać" ticks.
void RysujMiejscaPSO(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// Every filigree read-out of a shown element: its value and "%ms" in a
// yellow box at the element's centre.
void RysujOdczytyFiligranu(Edytor& e, ui::Canvas& c);
// The outline of every shown cracking element (kind byte mod 100 not 0) in
// red of width 2.
void RysujPlaskiePekajace(const Edytor& e, ui::Canvas& c);
// The text of a cracking element's strength criterion (kind byte mod 100)
// in a model of type `typModelu` (axes "R" and "Y" in axisymmetric models,
// "x" and "y" otherwise); empty for criteria without a text.
std::string OpisKryteriumPekania(int kryterium, std::uint8_t typModelu);
// Every cracking read-out of a shown element: the criterion, the limit and
// "MPa" in a yellow box at the element's centre.
void RysujOdczytyPekajacych(Edytor& e, ui::Canvas& c);

// The bars and plane elements selected as a command's motif (PretyZebrane,
// PlaskieZebrane of the editing state) in blue of width 3: bars between
// their (shrunk) end points, plane elements as their outlines.
void RysujWybranePretyIPlaskie(const Edytor& e, ui::Canvas& c);
// The elements the running command has marked (`lista`: bar numbers, plane
// elements as the bar count + their number) with a solid pen of `kolor`
// and `grubosc` pixels: the bars when bars are the object of the pick
// (`prety`), the plane elements when they are (`plaskie`); removed elements
// are left out.
void RysujElementyListy(const Edytor& e, ui::Canvas& c, const std::vector<std::int32_t>& lista, bool prety, bool plaskie,
                        ui::Color kolor, int grubosc);

}  // namespace qd6::edytor
