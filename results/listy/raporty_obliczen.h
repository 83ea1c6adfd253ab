#pragma once
// How the results were obtained, in the list window: the natural
// frequencies of a dynamics run (.ITD) with the iterations done and the
// accuracy asked for, and the iterations of a non-linear or second-order
// run per base variant (.ITE) with the run's time, iteration limit and
// accuracy.
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"

namespace qd6::wyniki {

// The frequency list from the lines of .ITD: per frequency its number,
// ω [1/s], f = ω/2π [Hz], T = 2π/ω [s] and the last change [%].
void BudujListeCzestosci(const Wyniki& w, const std::vector<std::string>& itd, TLista& l);
// The iteration list from the lines of .ITE: per base variant its number,
// the iterations, the final difference [%] and the remark of the best step.
void BudujListeIteracji(const Wyniki& w, const std::vector<std::string>& ite, TLista& l);
// The time of a run in the iteration list's words: "Brak zapisu czasu
// obliczeń" for none, else seconds, minutes:seconds or hours:minutes.
std::string TekstCzasuRaportu(std::int32_t sekundy);

// "Dane o iteracjach" of the "Różne" menu: the frequency list ("Częstości
// drgań własnych") for the dynamics results, else the iteration list
// ("Dane o iteracjach"); a file that cannot be read gives its message and
// no window.
void PokazDaneOIteracjach(Wyniki& w, bool dynamika);

// The sections the steel design names (its list of section numbers), each
// with its ordinal, its number and the description of its section file;
// when one of them is of kind 2 a note under the list says that it may be
// given again.
void BudujListePrzekrojow(const Wyniki& w, const std::vector<std::int32_t>& numery, TLista& l);
// That list in the list window captioned `tytul`, without its "Numer" box.
void PokazListePrzekrojow(Wyniki& w, const std::string& tytul, const std::vector<std::int32_t>& numery);

}  // namespace qd6::wyniki
