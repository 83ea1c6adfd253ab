#pragma once
// "Lista param." of the subgrade menu: the descriptions of .TGR as a list of
// columns with note lines between the rows, by the task's subgrade kind.
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

struct ListaParametrowPodloza {
  std::string Tytul;
  std::vector<std::string> Naglowki;
  std::vector<std::vector<std::string>> Wiersze;
  // Rows that are whole lines (the notes), by their index in `Wiersze`.
  std::vector<bool> Linie;
};

// `tylkoPrety` is "tylko Pręty" of the view (the bar descriptions of a
// shell). An empty list (no rows) when the kind is none of the three.
ListaParametrowPodloza ParametryPodloza(Edytor& e, const std::vector<TPodloze>& tgr, bool tylkoPrety);

// "Lista miejsca": per picked item its first .EGR record, a bar's (`prety`),
// a plane element's or, with `wezly`, the first side through the node;
// rows of the set number (layered) or of the type's moduli (Winkler).
// Items without a record give no row; a homogeneous half-space none.
ListaParametrowPodloza ElementyNaPodlozu(Edytor& e, const std::vector<TPodloze>& tgr,
                                        const std::vector<TPodlozeElementu>& egr,
                                        const std::vector<std::int32_t>& wybrane, bool prety, bool wezly);

}  // namespace qd6::edytor
