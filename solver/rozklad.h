#pragma once
// Decomposition and solution of the band system of a pass: symmetric Gauss
// elimination without pivoting in 80-bit extended reals, the multipliers
// stored in place, all right-hand sides at once; the displacements go to
// "Disp.$$$" (records of 100 extended values, right-hand side after
// right-hand side). With more than one block the elimination runs out of core
// over "A.$$$", "B.$$$" and "D.$$$" with a sliding window of ROWS rows.
#include "solver/okno_obliczen.h"
#include "solver/uklad_rownan.h"

namespace qd6::kalder {

inline constexpr long double kZerowyPiwot = 1e-20L;
inline constexpr int kBrakPamieci = -2;

// The result code: 0 solved; n > 0 the pivot of equation n was below 1e-20
// in magnitude (nothing written to "Disp.$$$", the temp files deleted);
// -1 solved, but some pivot was negative (the system is unstable);
// kBrakPamieci the window of the out-of-core elimination could not be had
// (the message has been shown and the temp files deleted; the run ends).
int RozkladMacierzy(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno);

// The groups in which the out-of-core solution is written out: the values
// of W right-hand sides (NEQ each, 10 bytes a value) are gathered at a time,
// as many as the available memory holds (capacity C = memory / 10 values,
// W = ceil(C / NEQ)), in G passes over "D.$$$"; W = NRHS and G = 1 when all
// fit.
struct GrupyKolumn {
  int W;
  int G;
};
GrupyKolumn GrupyKolumnWyjscia(int NEQ, int NRHS, std::uint64_t pamiec);

}  // namespace qd6::kalder
