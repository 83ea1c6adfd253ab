#pragma once
// The steel design records of the bars and the steel design files of the
// task: the record of a bar under the code in force, the default records,
// .DST and .DSE with their damage test, the write-back of the design data
// and of the bar sections when the results program leaves a view, the
// section-change logs .STX and .DTX and the steel-shell places of .STP.
#include <cstdint>
#include <string>
#include <vector>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The design record of one bar under the code in force: one of the two
// pointers is set. The fields both layouts share are reached alike; typed
// numbers of the European layout are read as numbers.
struct RekordStali {
  TDaneStaliPN* pn = nullptr;
  TDaneStaliEN* en = nullptr;
  explicit operator bool() const { return pn || en; }
  std::uint8_t& Gatunek() const { return pn ? pn->Gatunek : en->Gatunek; }
  std::uint8_t& KlasaN() const { return pn ? pn->KlasaN : en->KlasaN; }
  std::uint8_t& Klasa() const { return pn ? pn->Klasa : en->Klasa; }
  std::uint8_t& Spawanie() const { return pn ? pn->Spawanie : en->Spawanie; }
  std::uint8_t& Rezerwa() const { return pn ? pn->RezerwaPlastyczna : en->RezerwaPlastyczna; }
  std::uint8_t& Zimno() const { return pn ? pn->ZimnoGiety : en->ZimnoGiety; }
  std::uint8_t& Stopa() const { return pn ? pn->StopaPodatna : en->StopaPodatna; }
  // Deflection limit n of L/n.
  double Ugiecie(const Wyniki& w) const;
  // Stiffener spacing in m (the magnitude; 0 when none is given).
  double RozstawZeber(const Wyniki& w) const;
  // No stiffeners: a spacing not above 0 (Polish), an empty text (European).
  bool BezZeber() const;
  double Oslabienie(const Wyniki& w) const;
  // Lateral-torsional buckling length in m as stored (0 not checked,
  // negative the member's length).
  double DlugoscZwichrzenia(const Wyniki& w) const;
  // The user steel's strength: fd (Polish) or fy (European).
  double WytrzymaloscUzytkownika(const Wyniki& w) const;
  // The European partial factor γM0, γM1 or γM2 (n = 0, 1, 2) as typed; 1.0
  // for a Polish record or a text that is not a positive number.
  double GammaM(const Wyniki& w, int n) const;
};

// The record of bar `pret` (1-based) of the array of the code in force; an
// empty one when the array does not hold it.
RekordStali Rekord(TStanStali& s, std::int32_t pret);

// The weakening of bar `pret` by holes (%) as its record `r` gives it; a
// European record keeps a whole percent, which stands for the value the
// program computed for the bar while it runs (TStanStali::OslabienieObliczone)
// when that value rounds to the record's text.
double OslabienieRekordu(const Wyniki& w, const RekordStali& r, std::int32_t pret);

// The array of the code in force holds one record per bar.
bool SaDaneStali(const TStanStali& s, std::int32_t liczbaPretow);

// The default record of each code for grade `gatunek`, with the user steel
// of the assumptions and the partial factor texts given.
TDaneStaliPN DomyslnyRekordPN(const TStanStali& s, int gatunek);
TDaneStaliEN DomyslnyRekordEN(const TStanStali& s, int gatunek, const std::string& m0 = "1,0",
                              const std::string& m1 = "1,0", const std::string& m2 = "1,25");

// Creates the array of the code in force with default records (one per bar
// of the task, the grade of the task header) when it does not exist yet.
void UstawDomyslneDaneStali(Wyniki& w, const std::string& m0 = "1,0", const std::string& m1 = "1,0",
                            const std::string& m2 = "1,25");

// Reads .DST into DaneStaliPN and, under the European code, .DSE into
// DaneStaliEN; a file with a grade out of its list is erased (a damaged .DST
// takes .DSE with it) and its records are dropped. Nothing is reported.
void CzytajDaneStali(Wyniki& w);

// Rewrites the file of the code in force from its array (.DST: one record
// per bar of the task; .DSE: every record held).
bool ZapiszDaneStali(Wyniki& w);

// The write-back of the Polish design data: .DST is written from its first
// record without shortening it (created when missing), then the records are
// dropped from memory; a failed write is said ("Błąd zapisu pliku").
bool ZapiszDaneWymiarowania(Wyniki& w);

// The write-back of the bar sections: byte 15 of every .BEL record of a bar
// in the store takes the store's section; every other byte and the records
// of bars not in the store stay as read.
bool ZapiszBelki(Wyniki& w);

// At the start of the results program: a .DST or .DSE whose record count
// differs from the bar count is erased.
void UsunNiezgodneDaneStali(Wyniki& w);

// One line of a section-change log (.STX steel, .DTX timber): "Pręt: " ...
std::string LiniaZmianyPrzekroju(std::int32_t pret, std::int32_t przekroj, const std::string& nazwa,
                                 const std::string& wytezeniePrzekroju, const std::string& wytezenieElementu,
                                 const std::string& ugiecie, const std::string& smuklosc);
// Writes the line: a missing file is created with its title line
// (" Zadanie: " and the task's topic); `odNowa` rewrites an existing one
// from its title line.
bool ZapiszZmianePrzekroju(const Wyniki& w, const std::string& rozszerzenie, const std::string& linia, bool odNowa);

// The steel-shell places of .STP: record k for place k + 1 (record 0 also
// place 0). Writing place k appends the record when the file is shorter.
bool CzytajMiejsceStalPow(const Wyniki& w, std::int32_t miejsce, TDaneStaliPowloki& r);
bool ZapiszMiejsceStalPow(const Wyniki& w, std::int32_t miejsce, const TDaneStaliPowloki& r);

}  // namespace qd6::wyniki
