#pragma once
// The steel description of a bar section: record 0 of the section's
// description file (named by the task and the section number) turned into
// the profile kind that steel design splits into walls, the dimensions of
// the profile and its constants.
#include <cstdint>
#include <string>

#include "common/rekordy_przekroju.h"
#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The file of section n: the task path and name, then ".00" + n below 10,
// ".0" + n below 100, "." + n from 100.
std::string NazwaPlikuNumerowana(const Wyniki& w, std::int32_t przekroj);

// The profile kind of a section file's record 0 (0 for a section the steel
// design cannot split into walls), with the subtype corrected as the kind
// table reads it.
std::uint8_t KodProfilu(const TRekordPrzekrojuPlik& r);

// The description of record 0 for the section's place x (m) along the bar
// (the depth of a welded section of variable depth).
TOpisPrzekrojuStali OpisZRekordu(const TRekordPrzekrojuPlik& r, double x, std::uint8_t& kod);

// The least radius of gyration (cm) of the part a section record outlines
// (mm), its hole taken out; 0 for an empty outline.
double PromienBezwladnosciGalezi(const TRekordPrzekrojuPlik& r);

// Reads the description of section BiezacyPrzekroj into OpisPrzekrojuStali
// and KsztaltPrzekroju (for a built-up section also the least radius of
// gyration of its first branch record). A missing file gives "Brak pliku z opisem
// przekroju: " + number and false; a file that cannot be read false. A
// section of kind 0 is listed once in PrzekrojeKlasy3.
[[nodiscard]] bool CzytajOpisPrzekrojuStali(Wyniki& w, double x);

// The constants of a welded I or box of depth h recomputed from its plates
// after the depth of a tapered section changed.
void CharakterystykiProfilu(TOpisPrzekrojuStali& o);

}  // namespace qd6::wyniki
