#pragma once
// The natural-frequency run of a dynamics task: the assembly of the
// stiffness with the lumped masses, the subspace iteration, the frequencies
// in ".ITD" and the mode shapes in ".PRD".
#include "solver/przebieg/przebieg.h"

namespace qd6::kalder {

// The whole computation after the element stage; `kod` 0 when done, else
// the failure code of the iteration (the caller shows its message). False
// on a stop of the assembly or a file error (message shown).
bool CzestosciWlasne(Solver& s, StanPrzebiegu& p, OknoPrzebiegu& okno, const EtapyPrzebiegu& e, int& kod);

// The text of a failure code ("Brak stopni swobody", ...).
const char* TekstKoduCzestosci(int kod);

}  // namespace qd6::kalder
