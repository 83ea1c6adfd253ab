#pragma once
// The new task of a derived run (non-linear, second-order, change of the
// support system, cracked-plate deflections by iteration): every file of
// the current task copied under the new name, the variants chosen turned
// into its load cases (their base cases' factors in .DEF and .DEO), its
// general record set for the run and the old results removed. The caller
// starts the solver on it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rodzaj_obliczen.h"

namespace qd6::wyniki {

struct Wyniki;

struct DaneZadaniaPochodnego {
  std::string Nazwa;                  // the new task: path without extension
  std::string Opis;                   // its description (80 characters kept)
  std::vector<std::int32_t> Warianty; // base cases 1..B or added variants above B, in order
  // The new task's analysis kind: the cracked plate, second order, the
  // accidental change of supports, else non-linear statics.
  RodzajObliczenZadania Rodzaj = RodzajObliczenZadania::StatykaNieliniowa;
  std::uint8_t Iteracje = 0;
  double Dokladnosc = 0;              // percent
  bool Obliczeniowe = false;          // base cases with their design factors
  // Settlement on layered subsoil: the new task is marked layered, loses
  // the subgrade it copied, and takes that of another task on layered
  // subsoil through PorownajUwarstwione (given the new task's path; false
  // when cancelled or refused) before the user confirms the run.
  bool Uwarstwione = false;
  std::function<bool(const std::string&)> PorownajUwarstwione;
};

// Makes the task; true when it is ready for the solver, and then the
// current task is the new one. On layered subsoil it is not when no
// subgrade was taken or the run is declined ("Obliczyć osiadanie na
// podłożu uwarstwionym?"); the new task's files then stay on disk. A missing .DOD for a chosen added variant
// says "Nie można utworzyć nowego zadania" and removes what was made.
[[nodiscard]] bool NoweZadaniePochodne(Wyniki& w, const DaneZadaniaPochodnego& d);

// Appends to `nazwa`.TEP one record per plane element whose nodes' mean
// temperature difference of case `schemat` (from the current .TEM)
// exceeds 0,001 in magnitude: element, case, 0, the mean.
[[nodiscard]] bool CzytajTemperatury(Wyniki& w, const std::string& nazwa, std::int32_t schemat);

}  // namespace qd6::wyniki
