#pragma once
// The load list of a designed steel or timber member: the variants of the
// member's maximum and minimum design sets with their names, factors and
// attributes (and for timber the load-duration class of each variant), in
// the European form when the task's materials follow PN-EN and in the
// Polish form otherwise.
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// Builds the list: `maks` into the main box and, with `dwie`, `min` into
// the minimum box. `drewno` adds the class column of the timber forms.
void BudujListeObciazenWymiaru(const Wyniki& w, const std::vector<TSkladnikObwiedni>& maks,
                               const std::vector<TSkladnikObwiedni>& min, bool dwie, bool drewno, TLista& l);

// The list window over that list, captioned `tytul`, without its "Numer"
// box and its "Zapisz" button; its modal result.
int PokazListeObciazenWymiaru(Wyniki& w, const std::string& tytul, const std::vector<TSkladnikObwiedni>& maks,
                              const std::vector<TSkladnikObwiedni>& min, bool dwie, bool drewno);

}  // namespace qd6::wyniki
