#pragma once
// What the steel and the timber member design share: the report list and its
// check lines, the variant lists of a bar place and the design forces summed
// from them, turned to the section's axes into the two design-force sets.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

using Sily6 = std::array<double, 6>;  // N, Q1, Q2, Ms, B1, B2 in bar axes

// Appends a text to the report list in pieces of at most 77 characters,
// each framed by one blank before and two after (80 in all).
void DodajWierszListy(const std::string& tekst);

// The length of a text in characters (its code points).
std::size_t DlugoscZnakow(const std::string& tekst);

// A check line: the text and the ratio with two decimals; a ratio above 1
// pads the line with blanks to 55 characters and appends " (ZA DUŻO)".
std::string WierszWytezenia(const std::string& tekst, double r);
// The same with a text in place of the number.
std::string WierszZZnacznikiem(const std::string& tekst, bool zaDuzo);

// Numbers of the reports: the general format with four significant digits,
// and fixed formats with n decimals.
std::string G4(double x);
std::string F(int miejsca, double x);

// The place key of the intermediate place `k` (0-based, counted over all
// bars in bar order) and of the start or end of bar `pret`.
inline std::int32_t KluczPoczatku(std::int32_t pret) { return 2 * (pret - 1); }
inline std::int32_t KluczKonca(std::int32_t pret) { return 2 * (pret - 1) + 1; }

// The variant lists of a bar place (Wymiarowanie.ListaWariantowMax/Min):
// the one design variant `wariant` (> 0) with its factors, or the variants
// that the envelope engine makes the extremes of the place's bar forces from
// (led by the leading component of bar forces), with the factors their part
// in the combination has. `pret` and the place: 0 start, 1 end, 2 at the
// distance x along the bar.
void ZbierzWariantyPreta(std::int32_t wariant, std::int32_t pret, int miejsce, double x);

// Adds the forces of one variant into a sum with its factors (the maximum
// or the minimum side), as the envelope and variant menus ask
// ("Charakterystyczne" or "Obliczeniowe"); sum components not above the
// zero threshold become 0.
void DodajSilyWariantu(bool maks, const Sily6& sily, Sily6& suma, const TSkladnikObwiedni& s);

// The six forces of variant v at a place of bar `pret` (0 start, 1 end, 2 at
// distance x); false when .SWB cannot give them.
bool SilyMiejscaWariantu(std::int32_t v, std::int32_t pret, int miejsce, double x, Sily6& sily);
// Forgets the bar forces read for the bar in hand (the results changed).
inline void ZapomnijSilyPreta() { Stan().Wymiarowanie.PretSilWariantow = 0; }

// The share of each force component that the part of the design material
// carries in a bar of two materials (all 1 for a bar of one).
Sily6 UdzialyMaterialuProjektowego(std::int32_t pret, std::uint8_t material);

// Turns the summed forces of a place to the section's axes by its position
// code (quarter turns) and raises the extremes of the chosen set.
void OrientujSilyPrzekroju(std::uint8_t kod, Sily6 sily, TZestawSil& zestaw);

}  // namespace qd6::wyniki
