#pragma once
// The result files of a pass: blank blocks and the support list before the
// loads (PrzygotujPodpory), node displacements (.PRS), and the bar end
// forces, plane-element results, support reactions, node-spring and subsoil
// reactions of every case of the pass (WynikiSchematu).
#include <vector>

#include "solver/solver.h"

namespace qd6::kalder {

// Zero blocks of .SWB and .SWP for every load case, the .SWR blocks with
// the support list (active .POD supports, then the .PTX supports of the
// run) and an empty .SWG. False when the node tables cannot be built.
bool PrzygotujPodpory(Solver& s);

// The displacements of the `liczba` cases of the pass that starts at
// s.BiezacySchemat, from "Disp.$$$", into their .PRS blocks in global axes.
bool ZapiszPrzemieszczenia(Solver& s, int liczba);

// The mode shapes of an eigenvalue run into .PRD, rewritten whole: one block
// per mode, a record per solver node in global axes. `postacie[m]` holds the
// NEQ components (by equation) of mode m + 1.
bool ZapiszPostacieDrgan(Solver& s, const std::vector<std::vector<long double>>& postacie);

// The results of the cases of the pass. `status` is the decomposition's
// status (0, or -1 for a negative pivot).
bool WynikiSchematu(Solver& s, int status, int liczba);

}  // namespace qd6::kalder
