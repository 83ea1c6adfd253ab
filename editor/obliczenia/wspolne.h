#pragma once
// Small helpers shared by the units of the calculate hand-off.
#include <cstddef>
#include <cstdint>

#include "common/rekordy_modelu.h"
#include "editor/edytor.h"
#include "editor/obliczenia/obliczenia.h"

namespace qd6::edytor {

// What the steps of a long hand-off procedure work on: the editor's state,
// the hand-off's part of it, the general record and the task files.
struct KrokObliczen {
  Edytor& e;
  StanObliczenEdytora& s;
  TNaglowekZadania& h;
  PlikiZadania& pl;
};

// Coordinates of model node w (1-based, the extended array); zeros for a
// number outside the array.
TWezel WezelModelu(const Edytor& e, std::int32_t w);
// The reference point of plane element j (0-based): the mean of its first
// four corners at their present coordinates.
TWezel SrodekPlaskiego(const Edytor& e, std::size_t j);
double Odleglosc(const TWezel& a, const TWezel& b);
// The largest material, section and thickness-group numbers in use.
std::int32_t NajwiekszyMaterial(const Edytor& e);
std::int32_t NajwiekszyPrzekroj(const Edytor& e);
std::int32_t NajwiekszaGrubosc(const Edytor& e);
// The hourglass cursor through the main window (nothing without one).
void Klepsydra(Edytor& e, bool wlacz);
void Wyroznij(Edytor& e, Wyroznienie rodzaj, std::int32_t numer = 0);

}  // namespace qd6::edytor
