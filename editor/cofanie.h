#pragma once
// Undo steps and the autosave of the editor. Steps are snapshot files of the
// geometry in the task folder ("$W$.000" and the like); the autosave copies
// the task's files to "AutoPack" plus each extension.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/schematy.h"

namespace qd6::edytor {

struct Edytor;

// One undo step of loads: the load files of the task as they were before a
// load command (bytes; nothing for a file that did not exist) and the open
// case with its loads in memory.
struct KrokObciazen {
  std::map<std::string, std::optional<std::vector<char>>> Pliki;  // by extension
  std::int32_t LiczbaSchematow = 0;
  std::int32_t AktualnySchemat = 0;
  TrybSchematu Tryb = TrybSchematu::Pokaz;
  bool SchematZmieniony = false;
  bool SchematBezObciazen = false;
  TSchematObciazen BiezacySchemat{};
  TObciazeniaSchematu Obciazenia;
};

// Reads LimitKrokow (CLOSE value "Kroki", 10 when missing or 0).
void CzytajUstawieniaCofania(Edytor& e);
// Stores the current model as the next step.
void ZapamietajKrok(Edytor& e);
// Goes back one step and repairs the edge loads, pressures and subgrade that
// refer to nodes or elements the step does not have.
void CofnijKrok(Edytor& e);
// Deletes every step file; NumerKroku and NajwyzszyKrok become 0.
void UsunKrokiCofania(Edytor& e);
// Whether the menu entries "Cofnij o krok" and "Wróć o krok" are shown.
bool CofnijDostepne(const Edytor& e);
bool WrocDostepne(const Edytor& e);

// Load undo. The snapshot before a load command: the task's load files
// and the open case, kept in memory up to the step limit (the oldest go).
void ZapamietajObciazenia(Edytor& e);
// Drops the newest load snapshot: the command it was taken for changed
// nothing.
void PorzucKrokObciazen(Edytor& e);
// Puts the load files and the open case back as the newest snapshot holds
// them; false when there is none. A case opened since is read again from
// the restored files (or closed when the files no longer hold it).
bool CofnijObciazenia(Edytor& e);
bool CofnijObciazeniaDostepne(const Edytor& e);
// One load command as one undo step: the snapshot, then the command; the
// snapshot is dropped when the command reports that it changed nothing.
template <class F>
bool KrokObciazenia(Edytor& e, F polecenie) {
  ZapamietajObciazenia(e);
  if (polecenie()) return true;
  PorzucKrokObciazen(e);
  return false;
}

// Files beside the geometry that a command is about to change: their bytes
// as they are now (by extension). After the command has stored its step,
// DolaczDoKroku ties them to it, so that undoing that step writes them back
// (a file that did not exist is removed) and runs przed.Przywroc; krokPrzed
// is NumerKroku before the command (nothing is tied when no step was stored).
PrzedKrokiem PlikiPrzedKrokiem(Edytor& e, std::initializer_list<const char*> rozszerzenia);
// The same for every load file and the supports and subgrade: what a
// command copying the data of elements may change beside the geometry.
PrzedKrokiem PlikiDanychPrzedKrokiem(Edytor& e);
void DolaczDoKroku(Edytor& e, PrzedKrokiem przed, std::int32_t krokPrzed);

// The step file name: prefix ("$W$", ...), a point and the number with
// leading zeros to three digits.
std::string NazwaKroku(const std::string& przedrostek, int numer);

// The autosave, run at the start of every paint of the sketch; teraz is the
// time in days.
void Autozapis(Edytor& e, double teraz);
void Autozapis(Edytor& e);
// Puts the autosave copies back and reads the model.
void OdzyskajAutozapis(Edytor& e);
// Deletes every "AutoPack.*" file of the task folder.
void UsunAutozapis(const Edytor& e);
// At the editor's start: offers the recovery when "AutoPack.OGL" exists,
// otherwise (or on "Nie") reads the model; the copies are deleted after.
// The result is the model reader's (true after a recovery).
bool OdzyskajLubCzytajPrzyStarcie(Edytor& e);

// The current time in days (with the fraction of the day).
double TerazWDniach();

}  // namespace qd6::edytor
