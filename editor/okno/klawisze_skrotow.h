#pragma once
// "Klawisze skrótów": the commands of the digit keys 1 … 9, 0 chosen from
// the editor's list of commands, saved per model family in the program
// folder and used by the key table at once; and the list of every key of
// the editor, shown in a text window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/klawisze_cyfrowe.h"
#include "komunikaty/okno_klawiszy.h"

namespace qd6::edytor {

struct Edytor;

class TFormDane;

// The editor's commands a digit key can run, by number; entry 0 (blanks)
// is no command.
inline constexpr int LiczbaPolecenSkrotu = 84;
extern const std::array<const char*, LiczbaPolecenSkrotu> NazwyPolecen;

// The editor's part of the shared dialog: its commands, its own letter
// texts, the Ctrl column from the 32nd character, its Esc text, its help,
// its key handler and its text window.
TOpisOknaKlawiszy OpisOknaKlawiszy(Edytor& e, TFormDane& okno);

// The lines of the editor's key list for a model type.
std::vector<std::string> ListaKlawiszySkrotow(int typModelu, const TKlawiszeCyfrowe& t);

}  // namespace qd6::edytor
