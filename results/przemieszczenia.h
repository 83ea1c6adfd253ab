#pragma once
// Displacements of the shown variant or of the envelope: at one node, at one
// point of a bar, and the displacement picture of the whole model (nodes,
// then the intermediate points of the bars) in millimetres and degrees.
#include <array>
#include <cstdint>

#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

using Przemieszczenia6 = std::array<double, 6>;

// The local frame of a bar, rows x, y, z in global coordinates (row by
// row); false when it cannot be built.
bool WspolrzedneLokalnePreta(const Wyniki& w, std::int32_t pret, std::array<double, 9>& R);

// The six components at node position i (1-based): a variant's values in A,
// or the envelope maxima in A and minima in B; with `lokalnie` in the axes
// of the node's support.
bool PrzemieszczenieWezlaWariantu(Wyniki& w, bool lokalnie, std::int32_t i, Przemieszczenia6& A, Przemieszczenia6& B);

// The three translations at the relative place x (0..1) of bar `pret`.
bool PrzemieszczeniePunktuPreta(Wyniki& w, std::int32_t pret, double x, std::array<double, 3>& A, std::array<double, 3>& B);

// The global translations at the relative place x (0..1) of bar `pret` in
// variant v from the six global displacements of its first and second end:
// across a beam the chord plus the sag of its own bending (UgieciaPretow),
// linear along it and in trusses, cables and linear bars.
std::array<double, 3> PrzemieszczenieNaPrecie(const Wyniki& w, std::int32_t pret, int v, const Przemieszczenia6& u1,
                                              const Przemieszczenia6& u2, double x, UgieciaPretow& ug);

// Builds PrzemieszczeniaPunktow for the shown variant or the envelope.
bool PrzemieszczeniaWezlow(Wyniki& w);

// The natural mode BiezacyWariant (mode 1 when no such mode was computed,
// BiezacyWariant then set to 1) from .PRD into PrzemieszczeniaPunktow, as
// read: the translations of the N nodes, then those of the intermediate
// points of the bars interpolated from the bar ends (linearly for trusses
// and cables, whose end rotations are not used). False when .PRD cannot be
// read.
bool PrzemieszczeniaPostaciDrgan(Wyniki& w);

}  // namespace qd6::wyniki
