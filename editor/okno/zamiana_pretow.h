#pragma once
// The calculation checks' changes of the model: a one-bar model divided in
// two, and the load cases found without loads deleted. (The menu that
// answers "Są pojedyncze pręty z przegubami" is in
// editor/edycja/okno/zamiana_pretow_okna.h.)
#include <cstdint>
#include <vector>


namespace qd6::edytor {

struct Edytor;

// The bars of ZbiorWyboru divided in two equal parts, as the calculation's
// checks divide a one-bar model; the sketch points follow without a new fit.
void PodzielNaDwie(Edytor& e);

// "Usunąć?" of the cases found without loads before a calculation: those
// cases go, the later ones move down in every per-case file; the added
// variants and the results that named the old numbers go with them (after
// "Kontynuować?" when added variants exist).
void UsunSchematyBezObciazen(Edytor& e);

}  // namespace qd6::edytor
