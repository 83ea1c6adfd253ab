#pragma once
// Design forces of steel (and timber) design at the places of a bar: which
// variants make up the maximum and the minimum at a place and with which
// factors, the summation of the variants' forces with those factors, the
// forces turned to the section's axes and their extremes over the places of
// a member, and the section utilisation of the forces of a check.
#include <array>
#include <cstdint>

#include "common/rekordy_wynikow.h"
#include "results/design/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;
using Sily6 = std::array<double, 6>;

// The place keys of a bar: 2(i - 1) its start, 2(i - 1) + 1 its end, 2N + j
// the j-th intermediate point of the task (0-based, bars in order).
inline std::int32_t KluczPoczatku(std::int32_t pret) { return 2 * (pret - 1); }
inline std::int32_t KluczKonca(std::int32_t pret) { return 2 * (pret - 1) + 1; }

// The variant lists of the place with key `klucz` (the design variant of
// steel design, or of timber design when steel mode is off, or the variants
// the envelope takes there).
void ZbierzWariantyPreta(Wyniki& w, std::int32_t klucz);

// Adds one variant's six forces into the sum of the list (maximum or
// minimum) with its factors for negative and positive values; components of
// the sum not above the zero threshold become 0.
void DodajSilyWariantu(const Wyniki& w, bool maksimum, const Sily6& f, Sily6& suma, double ujemny, double dodatni);

// The extreme forces of the place with key `klucz` of bar `pret` (1-based;
// x the distance of an intermediate point from the bar's start, L the bar
// length, m) for both lists, turned by the section's position code. Unless a
// member is being designed the extremes are cleared first. False when the
// bar results cannot be read.
bool SumujSilyMiejsca(Wyniki& w, std::uint8_t kod, std::int32_t pret, std::int32_t klucz, double x, double L);

// The six forces turned to the section's axes (position code 0..3); values
// below 0.001 in magnitude become 0; the extremes of the list are raised.
void OrientujSilyPrzekroju(TStanStali& s, std::uint8_t kod, Sily6 f, bool maksimum);
void ZerujEkstremaSil(TStanStali& s);
// Circular tubes: the shear and moment resultants in both lists.
void PolaczSkladoweRury(TStanStali& s);

// The section utilisation of the forces of a check: axial with bending, and
// the shears reduced by the axial force. MR1 and MR2 the bending
// resistances reduced for shear. An axial force always enters; a moment
// without a bending resistance makes the section fail.
double WykorzystaniePrzekroju(const TSilyBiezace& f, const TNosnosci& n, double MR1, double MR2);

// The larger of a compression class and a section class, the compression
// class counting as 0 when the member has no compression in either list.
std::uint8_t KlasaDecydujaca(const TStanStali& s, std::uint8_t klasaN, std::uint8_t klasa);

// Forgets the bar records kept for the places of the bar in hand.
void ZapomnijSilyPreta(TStanStali& s);

}  // namespace qd6::wyniki
