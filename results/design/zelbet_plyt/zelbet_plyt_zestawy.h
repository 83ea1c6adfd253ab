#pragma once
// The design data sets of the places of a plate, wall or shell task (.ZBO)
// and the preference files of the RC data dialogs: loading the last set or
// the defaults, reading a preference file into the current set, repairing
// the set file before a design command, and the small readers and writers
// that every design step uses.
#include <cstdint>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The design code of the task (header byte 237): 0 PN-B-03264:2002,
// 1 PN-EN 1992-1-1:2008, 2 the shell's "Inny algorytm".
std::uint8_t KodNormyZelbetu(Wyniki& w);
inline bool NormaENZelbetu(Wyniki& w) { return KodNormyZelbetu(w) != 0; }
// The accidental-load run can be offered: an EN plate under linear statics
// without a subsoil, designed (.ZBO) and not yet run for those loads (.NPD).
bool WyjatkoweDoZaoferowania(Wyniki& w);
inline bool PrzeliczZbrojenie(Wyniki& w) { return BajtNaglowka(w.NaglowekZadania, OgZbrojenieNieaktualne) != 0; }
inline void UstawPrzeliczZbrojenie(Wyniki& w, bool b) { BajtNaglowka(w.NaglowekZadania, OgZbrojenieNieaktualne) = b; }

PlikZadania PlikZestawow(Wyniki& w);
std::int64_t LiczbaZestawow(Wyniki& w);
// Set n (1-based); false when the file does not hold it.
bool CzytajZestaw(Wyniki& w, std::int32_t n, TZbrojenieObszaru& z);
std::vector<TZbrojenieObszaru> CzytajZestawy(Wyniki& w);
// The captions of the places in the place menus: n, "." and the set's
// description.
std::vector<std::string> PodpisyMiejsc(const std::vector<TZbrojenieObszaru>& zestawy);
// Writes set n (1-based) in place, appends it as the next record, or
// creates the file for n = 1.
bool ZapiszZestaw(Wyniki& w, std::int32_t n, const TZbrojenieObszaru& z);

// The .MAT record m (1-based); false when missing.
bool CzytajMaterial(Wyniki& w, std::int32_t m, TMaterial& mat);
// Makes material m the material of the designed elements: its kind, class
// and modulus (the design dispatch does this for a picked fragment).
void UstawMaterialZelbetu(Wyniki& w, std::uint8_t m);

// The current set from the last record of .ZBO, or the defaults without the
// file; its concrete class from the current material.
void CzytajOstatnieDaneZelb(Wyniki& w);
// A preference file of a data dialog into the current set (a missing file
// changes nothing; a short one stops at its end).
void CzytajPreferencjeZelb(Wyniki& w, const std::string& sciezka);
// The path of a preference file in the task folder.
std::string SciezkaPreferencji(Wyniki& w, const std::string& nazwa);
// Writes the lines of a preference file (code page 1250, CR LF).
bool ZapiszPreferencje(Wyniki& w, const std::string& nazwa, const std::vector<std::string>& linie);

// The first step of every design command: an empty .ZBO is deleted; envelope
// sets without an envelope kind get "Przez sumowanie" (PN-B) or "Automat
// wg EN" (EN, which also marks the results out of date). True when the
// task has sets afterwards.
bool NaprawPlikZestawow(Wyniki& w);

// "Dane: " and the place number for an empty description or one that holds
// "Dane: "; the text cut to 60 characters otherwise.
std::string OpisZestawu(const std::string& opis, std::int32_t miejsce);

}  // namespace qd6::wyniki
