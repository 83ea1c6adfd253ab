#pragma once
// Decomposition and solution on the sparse path: the matrix assembled in
// sparse form is ordered to reduce fill (minimum degree, or nested
// dissection for large systems, whichever the symbolic analysis finds
// cheaper), factored by a supernodal Cholesky in double, every right-hand
// side is solved from the one factorisation, and the solutions are refined
// with residuals computed in extended precision until the correction is
// below what extended precision resolves. The displacements go to
// "Disp.$$$" exactly as the band path writes them.
//
// Anything the sparse factorisation cannot settle on its own -- a zero or
// negative pivot, a pivot small against the diagonal it came from, a
// factorisation or refinement that fails, a factor that would not fit the
// memory budget -- hands the system to the band path, which then reports
// singular or unstable systems with their equation as it always has.
#include <cfloat>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solver/okno_obliczen.h"
#include "solver/uklad_rownan.h"

namespace qd6::kalder {

// The result code that hands the system to the band path (the sparse
// matrix is kept for it).
inline constexpr int kDoPasma = INT_MIN;

// A pivot of the double factorisation below this share of the diagonal it
// came from is too small to trust: the band path takes the system.
inline constexpr double kWzglednyPiwotRzadki = 1e-10;
// The refinement stops after this many steps.
inline constexpr int kKrokiPoprawy = 10;
// A solution whose last correction stays above this share of it goes to the
// band path.
inline constexpr long double kPoprawaDopuszczalna = 1e-10L;

// Where the factor of a sparse system is made, when it and its solves take
// `potrzeba` bytes. Available memory comes and goes with what other programs
// hold, and the band path that takes a system the factor cannot have goes
// out of core through "A.$$$" (hours where the factor takes seconds, and a
// disk of ten bytes for every entry of the band), so one low reading does
// not decide:
//   - the factor within the memory share of a matrix (UdzialPamieci of the
//     first reading): the sparse path;
//   - else, the band matrix whole in memory within that share: the band
//     path (it gives the same solution);
//   - else the factor within three quarters of the most memory available
//     over kOdczytyPamieci readings (`odczyt` gives one per call and waits
//     between them): the sparse path;
//   - else the memory is short for the factor (PamiecZaMala): the band path
//     out of core where the disk holds it, the memory message where not.
enum class DecyzjaCzynnika { Rzadki, Pasmo, PamiecZaMala };
inline constexpr int kOdczytyPamieci = 5;
DecyzjaCzynnika DecyzjaPamieciCzynnika(double potrzeba, const UkladRownan& u,
                                       const std::function<std::uint64_t()>& odczyt);

// Systems of at least this many equations are taken to be meshes whose
// nested dissection leaves far less fill than minimum degree (a plate of
// 1,002,252 equations: 1.2e11 operations against 2.7e11, and a minimum
// degree of 1.4 s for nothing), so that nested dissection is tried first
// there. Below it a plate's dissection may leave too little fill to be kept
// on its own (206,058 equations: fl / lnz = 360), and would be made for
// nothing.
inline constexpr int kRownaniaNajpierwPrzekroje = 500000;

// That nested dissection takes a second or more on one core and depends on
// the pattern alone: with more than one thread, a system of at least
// `odRownan` equations (by default those that seek it first, which never
// seek it for nothing) has it sought on a thread of its own as soon as its
// pattern is built, while the element matrices are summed into it, and the
// factorisation takes it from there (the same ordering it would seek
// itself, so the results are the same to the bit). The pattern must not
// change until the search ends: the factorisation, or PorzucKolejnosc,
// waits for it.
void SzukajKolejnosciWTle(UkladRownan& u, int watki, int odRownan = kRownaniaNajpierwPrzekroje);
// Waits for a search still running and drops its ordering.
void PorzucKolejnosc(UkladRownan& u);

// Solves the sparse system of `u` (u.rzadka, u.prawe, u.NRHS): 0 solved and
// "Disp.$$$" written, the sparse matrix freed; kDoPasma the band path must
// take it.
int RozkladRzadki(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno);

// One matrix solved for many sets of right-hand sides (the subspace steps of
// the frequency run): u.rzadka (u.NEQ equations, u.NRHS right-hand sides at
// a time) is factored and moves into the kept factorisation. Null when the
// band path must take the system (u.rzadka is then left as it was or
// empty).
std::shared_ptr<ZachowanyRozkladRzadki> RozlozRzadko(UkladRownan& u, OknoObliczen& okno);
// The nrhs right-hand sides `prawe` (NEQ values each, one after another)
// solved from `z` and refined against its matrix (residuals in extended
// precision, solutions in double), in `x`, until the last correction changes
// the solutions by at most `dosc` of themselves, in at most `kroki` steps
// (0: the factor's solution as it is). False when the solution does not
// settle (or, unrefined, is not finite): the band path must take the system.
[[nodiscard]] bool RozwiazRzadko(ZachowanyRozkladRzadki& z, const WektorAreny<double>& prawe, int nrhs,
                                 WektorAreny<double>& x, long double dosc, int kroki = kKrokiPoprawy);
// The number of negative pivots of the LDLᵀ factorisation of A in double
// on a fill-reducing ordering (`kolejnosc`, n equations from 0, when given:
// that of a factorisation of the same pattern), which is the number of its
// negative eigenvalues; -1 when it cannot be told (a pivot too close to
// zero to trust its sign, a factor beyond `pamiec` bytes).
int UjemnePiwotyRzadko(const MacierzRzadka& A, std::uint64_t pamiec, const int* kolejnosc = nullptr);
// The pivot of the inertia count that is trusted: its size against the
// diagonal of its equation.
inline constexpr double kPiwotInercji = 1e-12;
// The fill-reducing ordering of a kept factorisation (equations from 0).
const int* KolejnoscRozkladu(const ZachowanyRozkladRzadki& z);
// The matrix a kept factorisation was made from.
const MacierzRzadka& MacierzRozkladu(const ZachowanyRozkladRzadki& z);

// Threads of the sparse path, set by the thread that factors: the large
// BLAS calls of the factorisation in tiles on up to `watki` threads of the
// run (blas_kafelki.cpp; one when the BLAS does not take calls from several
// threads at once), the BLAS library and the OpenMP regions of the
// factorisation library on the calling thread alone.
void UstawWatkiBibliotek(int watki);
// C := op(A)·op(B) (column-major; op(A) m x k, Aᵀ when `transA`; op(B)
// k x n, Bᵀ when `transB`; C m x n) by the BLAS of the factorisation: a
// large product in tiles on the threads UstawWatkiBibliotek gave, the same
// bits on any number of them.
void IloczynMacierzy(bool transA, bool transB, int m, int n, int k, const double* A, int lda, const double* B,
                     int ldb, double* C, int ldc);
// The threads the last UstawWatkiBibliotek gave the sparse path (its
// residuals take them too).
int WatkiRozkladu();

}  // namespace qd6::kalder
