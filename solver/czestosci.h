#pragma once
// Natural frequencies by subspace iteration: the lowest p eigenpairs of
// K·φ = ω²·M·φ with K the symmetric band matrix of the assembly (held in
// memory) and M the lumped mass diagonal. K is factored once, on the sparse
// path (the band then stays as assembled) or as the band decomposed in
// place; each subspace step solves K·X̄ = Y for the q vectors together from
// that factor, projects K and M on X̄ and solves the reduced q × q problem
// by the generalized Jacobi method.
#include <functional>
#include <vector>

#include "solver/macierz_pasmowa.h"
#include "solver/uklad_rownan.h"

namespace qd6::kalder {

// Codes of the frequency run (0 done).
enum KodCzestosci : int {
  kCzestosciGotowe = 0,
  kBrakStopniSwobody = 1,      // "Brak stopni swobody"
  kZaMaloStopniSwobody = 2,    // "Za mało stopni swobody"
  kBrakWektorowStartowych = 3, // "Nie ma wektorów początkowych"
  kBrakPierwiastkow = 5,       // "Brak pierwiastków"
  kBrakWartosciWlasnych = 6,   // "Brak wartości własnych"
};

// The subspace size for p frequencies: 2p, or p + 8 above 8.
int RozmiarPodprzestrzeni(int p);

// p lowered until its subspace fits in the positive masses; 0 when none fits.
int DopuszczalnaLiczbaCzestosci(int p, int dodatnieMasy);

// Square matrix of the reduced problem, row-major.
struct MacierzKwadratowa {
  int n = 0;
  std::vector<long double> a;
  explicit MacierzKwadratowa(int rozmiar = 0) : n(rozmiar), a(static_cast<std::size_t>(rozmiar) * rozmiar, 0.0L) {}
  long double& operator()(int i, int j) { return a[static_cast<std::size_t>(i) * n + j]; }
  long double operator()(int i, int j) const { return a[static_cast<std::size_t>(i) * n + j]; }
};

// The generalized Jacobi method on K_r·φ = λ·M_r·φ (both symmetric, upper
// triangles used): λ the eigenvalues (unsorted), Φ the eigenvectors; K_r
// and M_r are left diagonalised. False when the method breaks down.
bool JacobiUogolniony(MacierzKwadratowa& Kr, MacierzKwadratowa& Mr, std::vector<long double>& lambda,
                      MacierzKwadratowa& Phi);

struct ZadanieCzestosci {
  int p = 1;                 // frequencies wanted (already fitted to the masses)
  int limitIteracji = 0;     // subspace steps at most (0: one step)
  double dokladnosc = 0;     // percent
  // Called before each subspace step with its number (1-based), and per row
  // of the decomposition and back substitution (0..1); may be empty.
  std::function<void(int)> krok;
  std::function<void(double)> postepRozkladu;
  std::function<void(double)> postepPodstawienia;
  // The path of the solves (the settings' unless given) and the threads
  // of the sparse path (0 takes the setting).
  SciezkaRownan sciezka = SciezkaRownan::ZUstawien;
  int watki = 0;
};

struct WynikCzestosci {
  int kod = kCzestosciGotowe;
  int iteracje = 0;                            // subspace steps done
  bool wyczerpano = false;                     // the last iteration reached the limit
  bool rozkladRzadki = false;                  // the solves came from the sparse factor
  std::vector<long double> omega;              // p circular frequencies, rad/s, ascending
  std::vector<long double> zmiany;             // p last relative changes of ω², percent
  std::vector<std::vector<long double>> postacie;  // p mode shapes by equation, largest component 1
};

// The whole iteration on the band matrix K (n rows, its first `pasmo`
// entries the diagonal and the upper band; decomposed in place when the
// band path solves it) and the masses m (n values).
WynikCzestosci IteracjaPodprzestrzeni(MacierzPasmowa& K, int n, int pasmo, const std::vector<long double>& m,
                                      const ZadanieCzestosci& z);

}  // namespace qd6::kalder
