#pragma once
// The design of one timber member (a bar or a chain of bars of one section)
// picked in the timber mode: its design forces from the variants that govern
// its governing place, the member report with its header and deflection,
// the keeper of changed construction lengths.
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The design forces of bar `pret` at a place (0 start, 1 end, 2 at the
// distance x from its first node) from the variant lists of the place in
// hand, turned by the section's position code `kod` into the max and the
// min set; the governing variants and the sets' load-duration classes follow.
void SilyObliczenioweDr(Wyniki& w, std::uint8_t kod, std::int32_t pret, int miejsce, double x);

// Keeps the governing variants of one place: tension, compression, bending
// and shear or torsion of the running sum (bar axes) after variant v.
void WariantyDecydujace(Wyniki& w, std::int32_t v, const std::array<double, 6>& suma);

// Raises the member maxima of both sets by the forces of the place in hand.
void ZbierzMaksimaSil(Wyniki& w);

// What became of a picked member.
enum class WynikElementu {
  Gotowy,           // the member is ready for its dialog
  Brak,             // nothing picked, or bars of different sections (reported)
  NieDrewniany,     // "Tego przekroju nie wymiaruje"
  Nieobslugiwany,   // "Takiego elementu nie wymiaruje"
  BladWyboczenia,   // the buckling data could not be found
};

// Prepares the member of the picked bars (in pick order): the chain, its
// governing place, its design forces over all its places and its buckling
// data. `wezelPoczatkowy` is the node at which the chain starts (0: the
// first bar's first node); `wezlyPunktow` the nodes of the picked points
// (the first two serve a cantilever).
WynikElementu PrzygotujElementDr(Wyniki& w, const std::vector<std::int32_t>& wybrane, std::int32_t wezelPoczatkowy,
                                 const std::vector<std::int32_t>& wezlyPunktow);

// The whole design of a picked member: prepared, its dialog shown, the
// capacities refreshed afterwards; the report list emptied at the end.
WynikElementu WymiarujWybranyElementDr(Wyniki& w, const std::vector<std::int32_t>& wybrane, std::int32_t wezelPoczatkowy,
                                       const std::vector<std::int32_t>& wezlyPunktow);

// The member given section `przekroj` by the result window: the capacities
// of its bars computed again (buckling factors of 1), then its governing
// place, variants, section and design forces as the run found them. False
// when the section is not read as timber.
bool NowyPrzekrojElementuDr(Wyniki& w, std::int32_t przekroj);

// The member report into the report list for the member prepared, with the
// description `opis`; its section and member utilisation.
void RaportWymiarowaniaDr(Wyniki& w, const std::string& opis, double& Rs, double& Re);

// The header of the member report (with the deflection block of models of
// type 3 and above).
void NaglowekRaportuDr(Wyniki& w, const std::string& opis);

// Keeps or rejects changed construction lengths (asking when some differ
// from the bars' own), writes .DDR and empties DaneDrewna.
void ZachowajDlugosciKonstr(Wyniki& w);

}  // namespace qd6::wyniki
