#pragma once
// The stores of support types (.TYP), hinge types (.TYG), bar end zones
// (.KON) and of line and object hinges (.PGP, .PGO).
#include <cstdint>
#include <string>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

// The automatic name of a support type (the text of the picking prompt).
std::string NazwaTypuPodpory(const Edytor& e, const TTypPodpory& typ);
// Stores a support type: names it when its name is empty, reuses an equal
// type or appends it. Returns the picking prompt "Zadawanie podpór (...)";
// NumerTypuPodpory and BiezacyTypPodpory are set.
std::string DodajTypPodpory(Edytor& e, const TTypPodpory& typ);
// Removes the types no support uses and renumbers the supports.
void UsunNieuzywaneTypy(Edytor& e);

bool TypPrzegubuRowny(const TTypPrzegubu& a, const TTypPrzegubu& b);
// Stores OpisPrzegubu as a hinge type (an equal one is reused); NumerTypu is
// its number, 0 when the 99 numbers a bar end can hold are taken.
void DopiszTypPrzegubu(Edytor& e);
// Stores OpisKonca as an end zone; NumerTypu is 100 plus its number, 0 when
// the 155 numbers a bar end can hold are taken.
void DopiszKoniecPreta(Edytor& e);
// Removes the hinge types that no bar end and no object hinge uses, after
// the question.
void UsunZbedneTypyPrzegubow(Edytor& e);
// Loads the object hinges (true) or the line hinges (false) that lie within
// the model.
void CzytajPrzegubyWezlowe(Edytor& e, bool obiektowe);
// Writes the loaded hinge lists back (records within the model only) and
// empties them.
void ZapiszPrzegubyWezlowe(Edytor& e);

}  // namespace qd6::edytor
