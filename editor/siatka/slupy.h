#pragma once
// Columns added to a 3-D model of plane elements: vertical bars standing
// on picked nodes, up (or down for a negative height) along global Z,
// divided into equal bars of one section and material, with hinges at
// their ends when asked.
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

// The column dialog's record, kept for the editor run (zero at start; a
// division above 0 marks a record confirmed once).
struct TParametrySlupa {
  double Wysokosc = 0;  // m along global Z; negative: downwards
  std::int32_t Przekroj = 0, Material = 0, Podzial = 0;
  bool PrzegubDol = false, PrzegubGora = false;
  bool OsYWzdluzX = true;          // the section's y' axis along global X (else Y)
  bool SprawdzDrugiKoniec = true;  // tell when the top needs a new node
};

// The number of the column hinge type in .TYG (kind 8, released about y'
// and z'), the type appended (the file made) when none fits; 0 after the
// message when the file cannot be read or written.
std::int32_t TypPrzegubuSlupa(Edytor& e);

// One column on node `podstawa`: its top through the node insertion (an
// existing node within the pick tolerance joined, "Przyjęto nowy węzeł"
// told when asked and the top is new), the inner nodes and the bars through
// the stores (a bar joining the same nodes reused), the model marked as
// holding bars and shells. Returns the numbers of the column's bars; an
// undo step is stored.
std::vector<std::int32_t> WstawSlup(Edytor& e, std::int32_t podstawa, const TParametrySlupa& p);

}  // namespace qd6::edytor
