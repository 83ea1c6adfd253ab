#pragma once
// The calculation checks' changes of the model: a one-bar model divided in
// two. (The load cases found without loads go through
// editor/okno/obciazenia/usun_schematy.h; the menu that
// answers "Są pojedyncze pręty z przegubami" is in
// editor/okno/edycja/zamiana_pretow_okna.h.)
#include <cstdint>
#include <vector>


namespace qd6::edytor {

struct Edytor;

// The bars of ZbiorWyboru divided in two equal parts, as the calculation's
// checks divide a one-bar model; the sketch points follow without a new fit.
void PodzielNaDwie(Edytor& e);

}  // namespace qd6::edytor
