#pragma once
// Undo steps and the autosave of the editor. Steps are snapshot files of the
// geometry in the task folder ("$W$.000" and the like); the autosave copies
// the task's files to "AutoPack" plus each extension.
#include <string>

namespace qd6::edytor {

// Reads LimitKrokow (CLOSE value "Kroki", 10 when missing or 0).
void CzytajUstawieniaCofania();
// Stores the current model as the next step.
void ZapamietajKrok();
// Goes back one step and repairs the edge loads, pressures and subgrade that
// refer to nodes or elements the step does not have.
void CofnijKrok();
// Deletes every step file; NumerKroku and NajwyzszyKrok become 0.
void UsunKrokiCofania();
// Whether the menu entries "Cofnij o krok" and "Wróć o krok" are shown.
bool CofnijDostepne();
bool WrocDostepne();

// The step file name: prefix ("$W$", ...), a point and the number with
// leading zeros to three digits.
std::string NazwaKroku(const std::string& przedrostek, int numer);

// The autosave, run at the start of every paint of the sketch; teraz is the
// time in days.
void Autozapis(double teraz);
void Autozapis();
// Puts the autosave copies back and reads the model.
void OdzyskajAutozapis();
// Deletes every "AutoPack.*" file of the task folder.
void UsunAutozapis();
// At the editor's start: offers the recovery when "AutoPack.OGL" exists,
// otherwise (or on "Nie") reads the model; the copies are deleted after.
// The result is the model reader's (true after a recovery).
bool OdzyskajLubCzytajPrzyStarcie();

// The current time in days (with the fraction of the day).
double TerazWDniach();

}  // namespace qd6::edytor
