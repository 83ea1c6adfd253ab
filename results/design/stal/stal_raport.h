#pragma once
// The text report of a designed steel member in the report list: its head
// (object, nodes, section, material, step and deflection), the class block,
// and the body (section properties, resistances, design loads, section
// utilisation, buckling, lateral-torsional buckling and member
// utilisation), with the utilisation lines of the checks.
#include <string>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The utilisation lines: the formula label by the forces of the check in
// hand (SilyBiezace), the ratio, " < 1" or " > 1" with "(ZA DUŻO)" at
// column 56.
std::string ZakonczenieWiersza(const Wyniki& w, const std::string& poczatek, double wartosc);
void WierszRozciaganiaZginania(Wyniki& w, double wartosc);
void WierszSciskania(Wyniki& w, double wartosc);
void WierszRozciaganiaZwichrzenia(Wyniki& w, double wartosc);
void WierszyInterakcji(Wyniki& w, double slaba, double mocna);

// The head of the member report with the deflection check.
void NaglowekRaportu(Wyniki& w, const std::string& opis);

// Classifies the member's section; with `raport` writes the class block.
void KlasyRaportu(Wyniki& w, bool raport);

// The body of the member report.
void RaportElementuSt(Wyniki& w);

// The model's own number of a bar of the store (the position when the
// store has no map).
std::int32_t NumerPretaModelu(const Wyniki& w, std::int32_t pozycja);

}  // namespace qd6::wyniki
