#pragma once
// Non-linear features of supports at nodes (.NPD, one record per node, and
// .ZPD, the force-deflection curve of a node): the record the dialog starts
// from and the store of the dialog's record for the picked nodes.
#include <cstdint>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

// The record the dialog edits and the curve it may hand back (none or one).
struct BiezacaNieliniowa {
  TPodporaNieliniowa Podpora{};
  std::vector<TZmianaPodporyNieliniowej> Krzywa;
};

// The first .NPD and .ZPD records of any of the nodes; zeros and no curve
// when none.
BiezacaNieliniowa PodporaNieliniowaWezlow(Edytor& e, const std::vector<std::int32_t>& wezly);

// Writes the record for every node: a node's existing .NPD record is
// overwritten in place (in force, the six components, the friction),
// other nodes get a copy appended; the curve likewise in .ZPD. Nothing is
// written (false) when no component is used. One undo step.
bool ZapiszPodporyNieliniowe(Edytor& e, const std::vector<std::int32_t>& wezly, const BiezacaNieliniowa& b);

// "Usuń parametry" at the nodes: a support given by its stiffnesses keeps
// them and loses its limits (all six -1); the .NPD records in force and the
// .ZPD records of the nodes go. A file left empty is deleted. One undo
// step.
void UsunCechyNieliniowe(Edytor& e, const std::vector<std::int32_t>& wezly);

// Only the .NPD and .ZPD records of nodes that still carry a support stay;
// a file left empty is deleted.
void UsunNieliniowePozaPodporami(Edytor& e);

}  // namespace qd6::edytor

namespace qd6::edytor {

// The force-deflection points typed (mm, kN) made into the curve record of
// component c, each point with its secant stiffness (kN/mm). A refused
// description gives its message and leaves r as it was.
struct PunktKrzywej {
  double Ugiecie = 0;
  double Sila = 0;
};
const char* OpisKrzywejPodpory(std::uint8_t c, const std::vector<PunktKrzywej>& punkty, TZmianaPodporyNieliniowej& r);

}  // namespace qd6::edytor
