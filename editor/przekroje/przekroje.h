#pragma once
// Bar sections (.PRZ) and their description files: storing a record,
// parametric sections typed in the parameters dialog, the record built from
// a description the section program wrote, assignment to picked bars,
// dropping unused sections and deleting all, and the hand-off to the
// section program.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"

namespace qd6::edytor {

struct Edytor;

// Whether the record differs from BiezacyPrzekroj in what the store
// compares: the name, A to the perimeter, byte 42, the taper rate, the point
// count and (for equal counts) the points.
bool PrzekrojZmieniony(const Edytor& e, const TPrzekroj& p);

// Stores the record: as record 1 of a new .PRZ, else at NumerPrzekroju when
// the file holds one record or the record differs from BiezacyPrzekroj.
// The record becomes BiezacyPrzekroj and the header is written.
bool ZapiszPrzekroj(Edytor& e, const TPrzekroj& p);

// The records of .PRZ (empty when there is none); false after the message
// "Błędy w opisie przekrojów" with the records read so far.
bool CzytajPrzekroje(Edytor& e, std::vector<TPrzekroj>& p);

// Record n into BiezacyPrzekroj (a taper below 0.1 mm/m or without the
// variable flag read as none); false when there is no such record.
bool CzytajPrzekroj(Edytor& e, std::int32_t n);

// The values of the parameters dialog: cm², cm⁴, the extreme fibres in cm.
struct WartosciPrzekroju {
  std::string Nazwa;
  double A = 0, Ay = 0, Az = 0, Jx = 0, Jy = 0, Jz = 0, Obwod = 0;
  double YPlus = 0, YMinus = 0, ZPlus = 0, ZMinus = 0;
};

// The parametric record of the values: "Opis użytkownika" for an empty name
// of a new section; four extreme-fibre points in mm for models of type 3 and
// above (a section with an outline keeps its points), none in trusses,
// whose record keeps A and the perimeter and unit moments. An existing
// section (`istniejacy`) is the start, so its flags, taper and other fields
// stay.
TPrzekroj PrzekrojParametryczny(const Edytor& e, const WartosciPrzekroju& w, const TPrzekroj* istniejacy = nullptr);

// The section `n` as the parameters dialog leaves it: `istniejacy` with the
// values and name typed (PrzekrojParametryczny); a computed section keeps
// its outline, and its description file takes the new name too (a file
// that cannot be read whole is left alone). Nothing is written when neither
// a value nor the name changed. False when the record cannot be written.
bool ZapiszParametryPrzekroju(Edytor& e, std::int32_t n, const TPrzekroj& istniejacy, const WartosciPrzekroju& w);

// Every record of the description file `plik` gets the section name (at
// most 20 characters, the file's field) at the start of its property
// block; all other bytes stay. False when the file cannot be read whole or
// written.
bool ZapiszNazweWOpisie(const Edytor& e, const std::string& plik, const std::string& nazwa);

// The record of a section description (its header record).
TPrzekroj RekordZOpisu(const TRekordPrzekrojuPlik& opis);

// Reads the description file of NumerPrzekroju (with the new flag the next
// free number first) and stores its record. False when it cannot be read.
bool UtworzRekordPrzekroju(Edytor& e, bool nowy);

// "Czytany z bazy..": the section file `plikPrm` of the section base (the
// section program's .PRM beside its picture) copied record by record into
// the description file of a new section, whose record is then stored.
// False with "To nie jest plik z opisem przekroju" when the file is missing
// or not whole records; nothing is written then.
bool PrzekrojZBazy(Edytor& e, const std::string& plikPrm);

// The first section of a model: every bar gets section 1; bars of frames
// (type 3 and above) without a reference vector or direction code get +X
// when vertical, else +Z. Writes the bars and the header.
void PrzekrojWszystkimPretom(Edytor& e);

// Whether the current section (BiezacyPrzekroj) is a variable one: its
// flag set and a taper rate of at least 0.1 mm/m.
bool PrzekrojZmienny(const Edytor& e);

// The distance (m) of node `w` from the taper start point of bar b (its
// second reference vector, .KIZ); 0 for a bar that names none.
double OdlegloscOdPoczatkuZbieznosci(const Edytor& e, const TPret& b, std::int32_t w);

// Half the growth (mm) of the current variable section at bar b: the mean
// distance of the bar's ends from its taper start point times the rate
// over 2.
double PolowaWzrostuPreta(const Edytor& e, const TPret& b);

// The current variable section (BiezacyPrzekroj, number NumerPrzekroju) as
// seen at bar b: its values recomputed from the parametric description of
// its description file, grown by the taper rate times the mean distance of
// the bar's ends from its taper start point. The name, flags, taper and
// outline points of the record stay. False, the record untouched, when the
// description cannot be read or gives no area there.
bool PrzekrojZmiennyPreta(Edytor& e, const TPret& b);

// The bars of ZbiorWyboru, in pick order along a picked line, turned so
// that the first starts at node `pierwszyWezel` and each further one at the
// end of the bar before it (a bar that does not is reversed with its end
// codes). Bars that do not join the chain are left as they are.
void UporzadkujPretyWzdluzLinii(Edytor& e, std::int32_t pierwszyWezel);

// How the picked bars take the current section: the construction length of
// a timber section, and for a variable section the node its depth grows
// from (0: the first node of the first picked bar) and the longest part
// the bars are divided into (0: no division).
struct OpcjeNadaniaPrzekroju {
  double DlugoscDrewna = 0;
  // The length goes to every picked bar, each linked to the bars before and
  // after it in pick order (the construction-length dialog of plane
  // models); otherwise bars hinged at both ends keep their own length and
  // links join only bars that share a node.
  bool DrewnoKazdemu = false;
  std::int32_t WezelPoczatku = 0;
  double MaksymalnaDlugosc = 0;
};

// Gives NumerPrzekroju to the bars of ZbiorWyboru, writes the bars, the
// nodes and the header and stores one undo step. False when the pick is
// empty. A constant section clears the bars' taper vector; a variable one
// appends the start node's point to the taper vectors (.KIZ) and gives the
// bars its number, then divides them into parts no longer than
// MaksymalnaDlugosc, the parts joining ZbiorWyboru. In space frames and
// shells the quarter turns are cleared and a chosen direction code set. A
// positive DlugoscDrewna of a timber section is the construction length of
// the picked bars not hinged at both ends (those get their own length),
// each linked to the neighbours in the pick order it shares a node with.
bool NadajPrzekrojWybranym(Edytor& e, const OpcjeNadaniaPrzekroju& o = {});

// Drops the sections no bar uses, renumbers the bars, renames the
// description files of the sections that move and erases those dropped.
void UsunZbednePrzekroje(Edytor& e);

// Deletes every section: the bars lose their sections, turns, taper vectors,
// construction lengths and chains (and in models of types 1 to 5 their .KIE
// vectors); the description files and .PRZ are erased.
void UsunWszystkiePrzekroje(Edytor& e);

// Every bar whose section is the first or second part `z` gets `na`.
// Refused (false, nothing changed) when `na` is a variable section.
bool ZamienPrzekroj(Edytor& e, std::int32_t z, std::int32_t na, bool usunZbedne);

// The visible bars (all bars while no visibility mask is kept) whose first
// section (WyborPrzekrojowPodwojnych 0 or 1) or second section (0 or 2) is
// `n`, in increasing order.
std::vector<std::int32_t> PretyPrzekroju(const Edytor& e, std::int32_t n);

// The arguments of the section program for NumerPrzekroju: the description
// file name (without folder) followed directly by the context word
// (" Stal", " Beton", " Drewno", " Inny", " Obiekt") and "EN" for a
// PN-EN code of the chosen material (`material`, 1-based).
std::string ArgumentSekvio(Edytor& e, std::int32_t material);

// Starts the section program on section NumerPrzekroju (the next free number
// with `nowy`) in the task folder, waits for its hand-back file (the
// windows kept alive) and stores the section it hands back. True when a
// section was stored; false with `anulowano` when the program is missing or
// the user left it without accepting (NumerPrzekroju is then 0).
bool ObliczPrzekroj(Edytor& e, bool nowy, std::int32_t material, bool& anulowano);

}  // namespace qd6::edytor
