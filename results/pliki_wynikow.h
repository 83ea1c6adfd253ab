#pragma once
// Checks of the task's result files before they are read: a result file
// must hold whole records and at least one full block per variant for the
// counts of the task header, and must not be older than the solver input
// of the model it belongs to.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qd6::wyniki {

struct Wyniki;

// The size of a file in bytes, 0 when it does not exist.
std::int64_t DlugoscPliku(const std::string& nazwa);

// True when the file's size is a multiple of the record size (a missing
// file counts as size 0 and passes).
bool PlikPelnychRekordow(const std::string& nazwa, std::int64_t rozmiarRekordu);

// Whether the task's result file `rozszerzenie` holds `bloki` blocks of
// `obiekty` whole records. A missing file gives false without a message; a
// damaged or short one gives "Zadanie zniszczone" (once per file and
// reading) and false. The files are never changed.
bool SprawdzPlikWynikow(const Wyniki& w, const std::string& rozszerzenie, std::size_t rozmiarRekordu, std::int64_t obiekty,
                        std::int64_t bloki);

// True (with the message "Powtórz obliczenia") when the static results are
// older than the solver's node file of the model.
bool WynikiStarszeNizModel(Wyniki& w);

// Forgets which damaged files were already reported (a new reading).
void ZapomnijZgloszoneBledy(Wyniki& w);

}  // namespace qd6::wyniki
