#pragma once
// The step between two solutions of a second-order run: the axial force of
// every bar from the displacements just solved, handed to the next element
// stage through "Korekta.$$$" for the geometric stiffness.
#include "solver/solver.h"

#include <vector>

namespace qd6::kalder {

// The displacements of the solution just made ("Disp.$$$"), one per
// equation; false (reported) when they cannot be read.
bool CzytajPrzemieszczeniaIteracji(Solver& s, std::vector<long double>& u);

// Rewrites "Korekta.$$$" with one record per solver bar, the axial force
// (tension positive) at offset 16, from "Disp.$$$" and the load part of
// the bar results of case `przebieg`. False on a file error (reported).
bool SilyOsioweIteracji(Solver& s, int przebieg);

}  // namespace qd6::kalder

namespace qd6::kalder {

// The stiffness (kN/m) of a spring with the curve `z` at the displacement
// u (m): the first point whose limit (mm) is beyond |u|, or, when none is or
// its stiffness is 0, the last of points 5 to 2 with a positive stiffness.
double SztywnoscPodporyZKrzywej(const TZmianaPodporyNieliniowej& z, double u);

// The corrections of a non-linear iteration (analysis kind 3) after a
// solution of case `przebieg`: with `pretyNieliniowe` the cables (bars of
// kind 2 and 3) are switched off or on by their axial force, and a switched
// off bar gives back its pretension loads (Solver::ListaSilPretow); the springs of support types of kind 7 take
// the stiffness of their direction of movement (rewritten in "MacPod.$$$"),
// the supports of ".NPD" are judged by their one-sided, limited and gap
// rules and the subsoil nodes by their no-tension and bearing rules. The
// flags and replacing forces go to "Korekta.$$$" (read back first: a
// released direction stays released until it moves back), the constant
// forces to "SilWez.$$$" after its first `rekordyObciazen` records, which
// are the loads of the cases. `podporyNieliniowe`: 0 none, 1 ".NPD", 2
// support types of kind 7. False on a file error (reported).
bool KorektyNieliniowe(Solver& s, int przebieg, bool pretyNieliniowe, int podporyNieliniowe, bool podlozeNieliniowe,
                       std::int64_t rekordyObciazen);

}  // namespace qd6::kalder

namespace qd6::kalder {

// The step of a selection of initial cable tensions (analysis kind 4) after
// a solution of case `przebieg`: every force record of .MON for this case
// on a cable (a bar of kind 2 or 3) compares its force F with the cable's
// axial force |N| and adds F - |N| to its correction
// (Solver::KorektyNaciagow); the change goes to the case's loads as
// pretension records appended to "SilWez.$$$" (the other loads of the case
// stay as they are) and to the cables' initial forces in .SWB.
// Solver::OdchylkaCiegien becomes the largest relative deviation
// |F - |N|| / F of the case (1 when it has no such record). `wspolczynniki`
// are the factors of the load cases in this case. False on a file error
// (reported).
bool KorektyNaciagow(Solver& s, int przebieg, const std::vector<double>& wspolczynniki);

// Where the supports of a selection of cable tensions are judged too:
// "SilWez.$$$" holds the loads of the cases (its first `podstawa` records),
// the constant forces of the supports' last states up to record `przed`,
// and after them the pretension records KorektyNaciagow has just added.
// Those join the loads, in "SilWez.$$$" and in its copy "SilWe0.$$$", and
// the supports' forces leave it, for the supports to be judged again;
// `podstawa` becomes the new count of the loads. False on a file error
// (reported).
bool NaciagiDoObciazen(Solver& s, std::int64_t& podstawa, std::int64_t przed);

}  // namespace qd6::kalder
