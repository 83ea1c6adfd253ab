#pragma once
// Decomposition and solution of the band system of a pass: symmetric Gauss
// elimination without pivoting in 80-bit extended reals, the multipliers
// stored in place, all right-hand sides at once; the displacements go to
// "Disp.$$$" (records of 100 extended values, right-hand side after
// right-hand side). With more than one block the elimination runs out of core
// over "A.$$$", "B.$$$" and "D.$$$" with a sliding window of ROWS rows.
#include <iosfwd>

#include "solver/okno_obliczen.h"
#include "solver/uklad_rownan.h"

namespace qd6::kalder {

inline constexpr long double kZerowyPiwot = 1e-20L;
// A pivot below this share of the diagonal its equation had before the
// elimination is zero too. What is left of a mechanism's diagonal after the
// elimination is rounding: some 1e-17 of it in extended precision for a
// free plate or a swaying frame, far above the absolute 1e-20 when the
// stiffnesses are large; the smallest share in sound models, stiff members
// next to soft ones included, stays above 1e-9.
inline constexpr long double kWzglednyPiwot = 1e-12L;
// The codes of the decomposition's inner steps (see WynikRozkladu).
inline constexpr int kBrakPamieci = -2;
inline constexpr int kBladPliku = -3;

// What the decomposition came to.
enum class StanRozkladu {
  Rozwiazany,   // solved
  UjemnyPiwot,  // solved, but some pivot was negative (the system is unstable)
  // The pivot of equation `rownanie` was below 1e-20 in magnitude, or below
  // kWzglednyPiwot of its diagonal (nothing written to "Disp.$$$", the temp
  // files deleted).
  ZerowyPiwot,
  // The window of the out-of-core elimination could not be had, or a work
  // file could not be written or read back: the message has been shown and
  // the temp files deleted; the run ends.
  BrakPamieci,
  BladPliku,
};
struct WynikRozkladu {
  StanRozkladu stan = StanRozkladu::Rozwiazany;
  int rownanie = 0;  // ZerowyPiwot: the equation (from 1)
  bool operator==(const WynikRozkladu&) const = default;
  // The number the run keeps with its results: 0 solved, -1 unstable, the
  // equation of a zero pivot.
  int Kod() const;
};
std::ostream& operator<<(std::ostream& o, const WynikRozkladu& w);

// A system assembled in sparse form goes the sparse path first
// (rozklad_rzadki.h); when that hands it over, its band rows are built from
// the sparse matrix (in memory, or through "A.$$$" when they do not fit) and
// the band path solves it.
WynikRozkladu RozkladMacierzy(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno);

// Writes NEQ values of one right-hand side (value e at wartosci[krok * e]) to
// "Disp.$$$": a record after every 100th value and after the last one.
[[nodiscard]] bool ZapiszKolumnePrzemieszczen(PlikRoboczy& disp, const long double* wartosci, std::size_t krok, int NEQ);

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
