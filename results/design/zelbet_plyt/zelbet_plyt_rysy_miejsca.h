#pragma once
// The place and the variant of the crack layer: a design place chosen in
// the crack menu (one place, every place or several), the crack variants
// the menu offers and the choice of one of them; each choice computes the
// crack map of the model kind again and shows the face that has cracks.
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// The crack map of the model kind (a plate or a wall) for the current
// crack variant.
void PoliczMapeRys(Wyniki& w);

// The caption of crack variant v in the crack menu: its number, "/" and
// its number among the added variants (v minus the number of load cases),
// "." and its name from .WAR.
std::string PodpisWariantuRys(Wyniki& w, std::int32_t v);

// The variants the crack menu offers one by one: the .WAR records that
// carry the crack flag, in file order, while the current crack variants
// (WariantyDoRys) are more than one; empty otherwise.
std::vector<std::int32_t> WariantyMenuRys(Wyniki& w);

// A place chosen in the crack menu: n > 0 that place, 0 every place
// ("Całość"), -1 the places the place dialog left ("Kilka miejsc"). The
// elements of the places are marked, the map computed again, and the
// face with cracks shown.
void WybierzMiejsceRys(Wyniki& w, std::int32_t n);

// A crack variant chosen in the crack menu: it becomes the shown and the
// map's variant, with the item's caption as the variant caption; the map
// is computed again and a plate without bottom cracks shows its top face.
void WybierzWariantRys(Wyniki& w, std::int32_t v, const std::string& podpis);

// "Tylko zbrojone" of a shell's crack menu: ticked, the elements that
// belong to a design place of .ZB3 are shown; unticked, those of the
// design material. The nodes of the shown elements are shown and the
// drawing is fitted to them.
void TylkoZbrojoneElementy(Wyniki& w);

}  // namespace qd6::wyniki
