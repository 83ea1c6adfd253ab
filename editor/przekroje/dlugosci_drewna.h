#pragma once
// Construction lengths of timber members: the length over which the timber
// design checks a bar of a jointed timber section, given to chains of
// rigidly joined bars that form one member, with the links of the chain
// kept in the bars.
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

// Whether some bar has a section with the timber flag, and whether some bar
// has a construction length.
bool SaPretyDrewniane(Edytor& e);
bool SaDlugosciDrewna(const Edytor& e);

// Whether bar n (1-based) has a section with the timber flag.
bool PretDrewniany(Edytor& e, std::int32_t n);

// The length of bar n (m), the distance of its nodes.
double DlugoscPreta(const Edytor& e, std::int32_t n);

// The start of the command: every timber bar without a construction length
// and hinged at both ends is a member by itself and gets its own length,
// its chain links cleared. True when a bar changed.
bool DlugosciPretowPrzegubowych(Edytor& e);

// The chain of the picked bars in their order along the picked line: the
// first starts it and each next one joins while it shares a node with the
// bar before it and neither has a hinge at that node.
std::vector<std::int32_t> LancuchDrewna(const Edytor& e, const std::vector<std::int32_t>& wybrane);

// Whether every bar of the chain has the section of its first bar.
bool JedenPrzekrojLancucha(const Edytor& e, const std::vector<std::int32_t>& lancuch);

// The construction length `dlugosc` (m) for every bar of the chain; a chain
// of several bars is linked first to last (a single bar keeps its links).
// Writes the bars and stores an undo step.
void ZadajDlugoscLancucha(Edytor& e, const std::vector<std::int32_t>& lancuch, double dlugosc);

// Clears every bar's construction length and chain links; writes the bars
// and stores an undo step.
void UsunDlugosciDrewna(Edytor& e);

// The members of the bars with a construction length, each once: the first
// and last node of a chain of linked bars (the ends not shared with the
// neighbouring bar), or a bar's own nodes. `pokazany` says which bars count.
struct CzlonDrewna {
  std::int32_t Poczatek = 0, Koniec = 0;
};
std::vector<CzlonDrewna> CzlonyDrewna(const Edytor& e, const std::vector<std::uint8_t>& pokazany);

}  // namespace qd6::edytor
