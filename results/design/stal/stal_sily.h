#pragma once
// Design forces of steel design at the places of a bar: the variants of the
// place (the shared ZbierzWariantyPreta) summed over both lists into the
// shared design-force sets, the resultants of circular tubes, and the
// section utilisation of the forces of a check.
#include <cstdint>

#include "results/design/stal/stal_stan.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"

namespace qd6::wyniki {

struct Wyniki;

// The design variant of the place's variant lists: the steel design's own
// while the steel mode is on, the timber design's otherwise (0 the
// envelope).
std::int32_t WariantWymiarowaniaMiejsca(const Wyniki& w);

// The variant lists of a place of bar `pret` (0 start, 1 end, 2 at the
// distance x from its start) for the design variant or the envelope.
void ZbierzWariantyMiejsca(Wyniki& w, std::int32_t pret, int miejsce, double x);

// The extreme forces of a place of bar `pret` (0 start, 1 end, 2 at the
// distance x from its start) for both lists, turned by the section's
// position code. Unless a member is being designed the extremes are
// cleared first. False when the bar results cannot be read.
bool SumujSilyMiejsca(Wyniki& w, std::uint8_t kod, std::int32_t pret, int miejsce, double x);

// Clears the extremes of both sets.
void ZerujEkstremaSil(Wyniki& w);
// Circular tubes: the shear and moment resultants in both sets.
void PolaczSkladoweRury(TSilyElementu& f);

// The section utilisation of the forces of a check: axial with bending, and
// the shears, reduced by the axial force when `scinanieZSila` (the Polish
// code; the European code compares the shear with its resistance alone).
// MR1 and MR2 the bending resistances reduced for shear. An axial force
// always enters; a moment without a bending resistance makes the section
// fail.
double WykorzystaniePrzekroju(const TSilyBiezace& f, const TNosnosci& n, double MR1, double MR2,
                              bool scinanieZSila = true);

// The larger of a compression class and a section class, the compression
// class counting as 0 when the member has no compression in either set.
std::uint8_t KlasaDecydujaca(const TSilyElementu& f, std::uint8_t klasaN, std::uint8_t klasa);

}  // namespace qd6::wyniki
