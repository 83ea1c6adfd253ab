#pragma once
// One value of one component replaced in many loads of the current case at
// once: the point forces (PX, PY, PZ in kN, MX, MY, MZ in kNm) or the given
// displacements of supports (ux, uy, uz in mm, rotations in degrees), at the
// nodes of the model part in use.
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

enum class TrybZamiany { SilySkupione, Przemieszczenia };

// The distinct values of component k (1..6) over the case's records at
// nodes in use: the first value met always, then each value that is not 0
// and not yet listed (exact comparison), ascending when two or more.
std::vector<double> WartosciSkladowej(const Edytor& e, TrybZamiany tryb, int k);

// Component k of every such record within 1e-6 of `stara` becomes `nowa`
// (kept as a float); the number of components changed. A change marks the
// case and the model changed.
int ZamienWartoscSkladowej(Edytor& e, TrybZamiany tryb, int k, double stara, double nowa);

}  // namespace qd6::edytor::obciazenia
