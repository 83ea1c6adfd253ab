#pragma once
// The reinforcement list of a designed plate, wall or shell: the design
// code, the data header of every listed set, the steel of every layer or
// direction and the steel take-off (plan area, reinforced area, concrete,
// steel masses required, crack-driven, added and needed, and the steel by
// bar diameter), appended to the report list.
#include <cstdint>
#include <string>

namespace qd6::wyniki {

struct Wyniki;

// The list of design place `miejsce` (1 .. number of sets), or of every
// place for 0, into the report list; shown by the list window.
void ListaZbrojenia(Wyniki& w, std::uint8_t miejsce);
// The list of every place built again into BuforListy with its labels in the
// description language of the task's prints, for the list window to print
// or save; nothing is shown or asked and the list mode goes on.
void PrzetlumaczListeZbrojenia(Wyniki& w);

// The report-label translator: the label itself in Polish; with the list's
// translation on and another description language, the line of the
// language file that stands where the label stands in OPISY.POL.
std::string OpisMaterialu(Wyniki& w, const std::string& etykieta, const std::string& przyrostek = "");
// The same translation of a text of the picture: only while the picture is
// printed or exported.
std::string TlumaczTekst(Wyniki& w, const std::string& tekst, const std::string& przyrostek = "");

}  // namespace qd6::wyniki
