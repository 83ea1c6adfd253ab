#pragma once
// The data of the timber design kept in the task: the member data of the
// bars (.DDR) and how they are first made, the strengths of a timber "Inne"
// (.DIN), the saved documentation (.WDR), the timber fields of the general
// record and of the load cases, and the deletion of it all.
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The design material (record `numer` of .MAT) as the design dispatch of the
// results window chooses it: sets MaterialProjektowy, DrewnoEN, DrewnoInne
// and NazwaMaterialuDrewna. False, with the system's message, for a timber
// of another code ("Nie wymiaruje dla tej normy") and for walls and plates
// ("Wymiaruje tylko beton").
bool UstawMaterialDrewna(Wyniki& w, std::int32_t numer);

// Builds DaneDrewna when it is empty (the first opening of the assumptions
// in a run): .DDR when it exists, the class indices of the design material
// and of built-up sections, and the defaults of new records. False, with a
// message, when the design material names no strength class of the table.
bool ZbudujDaneDrewna(Wyniki& w);

// Writes DaneDrewna to .DDR (the whole file); false when it cannot.
bool ZapiszDaneDrewna(Wyniki& w);

// Reads .DIN into WytrzymalosciDrewna; false when it is missing or damaged.
bool CzytajWytrzymalosciDrewna(Wyniki& w);
// Writes one zero-filled .DIN record with the four strengths (MPa).
bool ZapiszWytrzymalosciDrewna(Wyniki& w, double ftk, double fck, double fmk, double fvk);

// The kmod proposal: kmod of the current service class and the longest
// load-duration class of the load cases (`rekordy`; none: "Stałe").
double PropozycjaKmod(const Wyniki& w, const std::vector<TSchematObciazen>& rekordy);

// The timber fields of the general record.
std::uint8_t KlasaUzytkowania(const Wyniki& w);
double KmodNaglowka(const Wyniki& w);
void UstawKmodNaglowka(Wyniki& w, double kmod);

// ---- the documentation file .WDR ----
// The analysis chosen by a menu caption ("&3.Belka ..."): its lines into
// BuforListy; false when the caption names none.
bool PokazDokumentacjeDrewna(Wyniki& w, const std::string& podpis);

// ---- load-duration classes of the variants ----
// Fills KlasyTrwaniaWariantow from the records; true when a record with a
// non-zero attribute is variable, conditional or dependent with class
// "Stałe", permanent with another class, or has a class outside the table.
bool KlasyTrwaniaZRekordow(Wyniki& w, const std::vector<TSchematObciazen>& rekordy);

// Deletes all timber design data after the question "Usunąć wszystkie dane
// z wymiarowania drewna" (or without it); true when they were deleted.
bool UsunDaneDrewna(Wyniki& w, bool zapytaj = true);

}  // namespace qd6::wyniki
