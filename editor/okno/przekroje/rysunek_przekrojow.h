#pragma once
// Sections on the sketch while "Pokaż przekrój.." is ticked: the bars of the
// section being shown, every bar in the colour of its section, and the
// labels of the brief section read-out.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The name at the start of material m's .MAT record and of section n's
// .PRZ record; empty when the task has no such record.
std::string NazwaMaterialuZadania(const Edytor& e, std::int32_t m);
std::string NazwaPrzekrojuZadania(const Edytor& e, std::int32_t n);

// What the section layer adds for timber members: the members with a
// construction length as lime lines between their end nodes (while the
// lengths are given), and the labels "dd=" of the length read-out ("Pokaż
// odczyty" of "Długości belek").
void UstawCzlonyDrewna(Edytor& e, bool rysuj);
// Whether the labels of the brief section read-out are drawn ("Pokaż
// odczyty" of the section menu; on after every read-out).
void UstawOdczytyPrzekrojow(Edytor& e, bool rysuj);
bool OdczytyPrzekrojowPokazane(const Edytor& e);
void UstawOdczytyDlugosciDrewna(Edytor& e, bool rysuj);
bool OdczytyDlugosciDrewnaPokazane(const Edytor& e);

// The lines of the read-out label of bar n for the items `znacznik` holds:
// 1 "Prz " and the section number, 2 the section name, 4 the bar's
// material name (only in a task of several materials); a double bar (a
// second section and a second material) adds its second section's number
// and name and its second material. Nothing for a bar without a section.
std::vector<std::string> EtykietaPrzekroju(Edytor& e, std::int32_t n, std::int32_t znacznik);

// The section layer: with "Pokaż przekrój.." ticked, every shown bar in the
// colour of its section (colour mode), else the bars of the section being
// shown in a thick purple line with "Przekrój nr: " n " (" name ")" on the
// screen; then the brief read-out labels at the bars' midpoints.
void RysujPrzekrojeNaSzkicu(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
