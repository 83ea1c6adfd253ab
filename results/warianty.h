#pragma once
// The variant store of the results program: names, attribute codes,
// Polish-code multipliers and EN 1990 factors of every base and added
// variant, the exclusion groups and the dependency lists, read from the
// task's .WAR and .AEN files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Parses a typed list of numbers ("1-3,7,9"): single numbers and ranges
// joined by commas. An entry that does not start with a digit 1..9 ends the
// parse; a reversed range adds nothing; the loop also ends when the rest of
// the text equals the last entry read.
std::vector<std::int32_t> RozbierzListeElementow(std::string_view tekst);

// Appends variant v to exclusion group k; a k outside 1..10 does nothing.
void GrupaWykluczen(Wyniki& w, int k, std::int32_t v);

// Appends the dependency record of variant v when its list is not empty.
void DodajZaleznoscWariantu(Wyniki& w, std::int32_t v, const TSchematObciazen& rekord);

// Rebuilds the whole store from .WAR and .AEN.
void CzytajAtrybutyWariantow(Wyniki& w);

// Makes .AEN as long as the variant list, applies the characteristic setting
// of the envelope menu and switches a shown variant to the envelope.
void UzupelnijMnoznikiEN(Wyniki& w);

// Fills MnoznikiWariantowEN once from .AEN; an .AEN of another length is
// deleted and the defaults take its place.
void CzytajMnoznikiEN(Wyniki& w);

// Attribute codes again from .WAR (negated for the leading flag).
void OdtworzAtrybutyWariantow(Wyniki& w);

// Guards the modes "Sumowanie" and "Wybór ze stałych" against attribute
// sets that cannot serve them; may switch between the two.
void SprawdzTrybObwiedni(Wyniki& w);

// The label of an attribute code in the variant caption (" Stały" ...), or
// an empty text for a code without one.
std::string EtykietaAtrybutu(std::int32_t kod);

}  // namespace qd6::wyniki
