#pragma once
// Descriptions of picked bars and plane elements on the sketch.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The label lines of bar n: its number, its nodes, its materials and
// sections when it has them, its length.
std::vector<std::string> LinieOpisuPreta(Edytor& e, std::int32_t n);
// The label lines of plane element n: its number, its corners, its
// materials with their names and (not in axisymmetric models) its
// thickness.
std::vector<std::string> LinieOpisuPlaskiego(Edytor& e, std::int32_t n);
// Every read-out of kind 39 (a bar) and 40 (a plane element): the element
// in red, its node numbers and its description in a yellow box.
void OpiszElementy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The entries of the current list: a blue square at each listed node, a
// red label at each listed bar's middle or plane element's centre; the
// label is the entry's place in the list (1, 2, …) or, with NumeryWlasne,
// its own number; with WezlyElementow the elements' node numbers in blue.
// A bar entry beyond the bar count is skipped but keeps its place.
void NumerujWezlyListy(const Edytor& e, ui::Canvas& c);
void NumerujPretyListy(const Edytor& e, ui::Canvas& c);
void NumerujPlaskieListy(const Edytor& e, ui::Canvas& c);
// The nodes (kind 36: "Węzeł: n", and "dR: …m" for a search radius above
// 0), bars (37: "Pręt: n", the bar in red) and plane elements (38:
// "Płaski: n", the outline in red) found by the searches, each label in a
// yellow box.
void OpiszWskazaneWezly(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void OpiszWskazanePrety(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void OpiszWskazanePlaskie(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
