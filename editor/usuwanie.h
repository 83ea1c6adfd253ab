#pragma once
// Removing, restoring and permanently deleting bars and plane elements. The
// pick itself belongs to the selection tools: these procedures work on the
// picked numbers in ZbiorWyboru.
namespace qd6::edytor {

struct Edytor;

enum class TrybUsuwania { Brak, UsunPrety, UsunPlaskie, PrzywrocPrety, PrzywrocPlaskie };

// Start of the removal pick: the candidates of the pick.
void UsunElementyWybor(Edytor& e, bool prety);
// End of the removal pick: the picked elements are marked removed.
void UsunElementyWybrane(Edytor& e);
// Start of the restoration pick: the removed elements become candidates.
void PrzywrocElementyWybor(Edytor& e, bool prety);
// End of the restoration pick.
void PrzywrocElementyWybrane(Edytor& e);
// Deletes the removed elements and the nodes no element uses, renumbers
// nodes, bars and plane elements and carries the numbering into every file
// that refers to them. False only when a load case holds two point forces
// on one node (nothing is changed then).
bool SkasujElementy(Edytor& e, bool pytaj);

}  // namespace qd6::edytor
