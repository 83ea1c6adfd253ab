#pragma once
// The saves of the attribute dialogs: the exclusion table, the PN-B and the
// EN attributes and factors of the edited variants, and the stored form of a
// dependency list. Each works on the .WAR records of SchematyWariantow
// (read from .WAR when empty) and writes the task files at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The save of the exclusion table: column k (1..10) holds the variants
// checked in it. A column of one variant is dropped with a warning; the
// kept columns are renumbered without gaps; a variant in more than four
// kept groups refuses the whole save. False when refused.
bool ZapiszTabeleWykluczen(Wyniki& w, const std::array<std::vector<std::int32_t>, 10>& kolumny);

// The dependency list in its stored form: the absolute numbers joined by
// "," with runs of three or more as ranges "a-b" (at most 50 characters)
// and the omit byte (1 when the first entry is negative). What does not fit
// is left out with a message; false then.
bool ZapiszListeZaleznosci(const Wyniki& w, TSchematObciazen& rekord, const std::vector<std::int32_t>& lista);
// "Dodaj gdy: " or "Nie dodaj gdy: " followed by the numbers.
std::string OpisListyZaleznosci(const std::vector<std::int32_t>& lista);

// What the attribute dialogs hand to their saves.
struct EdycjaAtrybutu {
  int Wybor = -1;              // 0..4 the chosen attribute, -1 none
  std::string Opis;            // the description of a single edited variant
  int GrupaZListy = 0;         // the group chosen in the group list, 0 none shown
  bool GrupyWUzyciu = false;   // some record already holds a group
  double Plus = 1, Minus = 1, Dynamiczny = 1;  // PN-B fields
  bool DynamicznyWidoczny = false;
  double Mnoznik = 1, Redukcja = 1;  // EN fields: load factor and xi or psi0
  bool Wiodacy = false, WiodacyWidoczny = false;
  bool Scianki = false, ScianyWidoczne = false;
};

// The save of the PN-B attribute dialog for WariantyEdytowane (or the shown
// variant). False, with the dialog kept open, for a zero multiplier.
bool ZapiszAtrybutWariantu(Wyniki& w, EdycjaAtrybutu e);

// The save of the EN attribute dialog.
bool ZapiszAtrybutWariantuEN(Wyniki& w, const EdycjaAtrybutu& e);

}  // namespace qd6::wyniki
