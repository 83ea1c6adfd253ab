#pragma once
// The choice of the best admissible combination of non-permanent variants
// for one component and one extreme of an envelope: the engine gives each
// variant the value it would add (its weight, already signed so that the
// search maximises) and gets back the best admissible set.
//
// Most variants do not interact: a variable variant that no dependent lists
// is taken when it adds something, and a group whose members belong to no
// other group and are listed by no dependent gives its best member. These
// are the Part's own rules and are exact for such variants. What is left
// (dependent variants with what they list, overlapping groups) forms small
// clusters: a dependent variant whose list holds only such free variants is
// settled by a closed form, any other cluster by a branch-and-bound search
// over its members.
#include <cstdint>
#include <span>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki::obwiednia {

// One cluster that needs the search: its members in local numbering, the
// dependent ones first (in the order of their records), then the others in
// ascending variant order.
struct Skupisko {
  std::vector<std::int32_t> warianty;          // local member -> variant
  int liczbaZaleznych = 0;
  std::vector<std::uint8_t> nieobecnosc;       // dependent member: 1 absence rule, 0 presence rule
  std::vector<std::vector<int>> lista;         // dependent member: the listed members (local)
  std::vector<std::vector<int>> wymieniajacy;  // member: the dependent members listing it
  std::vector<std::vector<int>> grupy;         // member: its groups (local group numbers)
  int liczbaGrup = 0;
};

// A dependent variant whose listed variants are free variables listed by no
// other dependent.
struct Gwiazda {
  std::int32_t zalezny = 0;
  std::uint8_t nieobecnosc = 0;
  std::vector<std::int32_t> lista;
};

// The structure of the admissible combinations of one store.
struct Struktura {
  int V = 0;
  std::vector<std::int32_t> bazowe;    // variables and group members, ascending: the candidates
  std::vector<std::int32_t> zalezne;   // dependent variants, in the order of their records
  std::vector<std::int32_t> wolne;     // variables constrained by nothing
  std::vector<std::int32_t> niewolneBazowe;  // the other candidates, ascending
  std::vector<std::int32_t> doWyzerowania;   // members of the groups and clusters
  std::vector<std::vector<std::int32_t>> grupyProste;  // groups standing alone, members in group order
  std::vector<Gwiazda> gwiazdy;
  std::vector<Skupisko> skupiska;
  // Stars and clusters together, for the simultaneity coefficients, whose
  // sum does not split into independent parts.
  Skupisko wszystkieZlozone;
  bool zlozone = false;                // some star or cluster exists
  std::vector<std::uint8_t> bazowy;    // [v]: v is a candidate
  std::vector<std::uint8_t> zalezny;   // [v]: v is a dependent variant with a record
  // [v]: the part a candidate belongs to: kind (1 free, 2 simple group,
  // 3 star, 4 cluster) and the index of the part.
  std::vector<std::uint8_t> rodzajCzesci;
  std::vector<std::int32_t> numerCzesci;

  void Zbuduj(std::span<const std::int32_t> kody, std::span<const std::vector<std::int32_t>> grupy,
              std::span<const TZaleznoscWariantu> zaleznosci, int liczbaWariantow);
};

// Scratch of the searches, reused between calls.
struct Pamiec {
  std::vector<double> y;
  std::vector<std::int8_t> stan, najlepszy;
  std::vector<int> zakaz, zajeta;
  std::vector<double> reszta, wartosci, lista, robocze, stale;
  std::vector<std::uint8_t> obecny, flagi;
  struct Grupa {
    double b1, b2;
    std::int32_t a1;
  };
  std::vector<Grupa> grupy;
};

// The best admissible set for the weights y[v] (v = 1..V; y[0] unused):
// its total, with `wybrane`[v] set for its members (the array is cleared
// first). With `wspolczynniki` the total is the sum under the simultaneity
// coefficients 1.0, 0.9, 0.8, 0.7 by falling magnitude.
double NajlepszyZbior(const Struktura& s, const double* y, std::uint8_t* wybrane, bool wspolczynniki, Pamiec& p);

// What the free variables give to equations 6.10a and 6.10b (the caller
// settles them straight from the values): their sums and the free variable
// without a mark that gains most as the leading action of 6.10b.
struct WolneEN {
  double sa = 0, sb = 0, zysk = 0;
  std::int32_t wiodacy = 0;
};

// Equations 6.10a and 6.10b of one component and extreme in one pass over
// the parts other than the free variables (given by `wolne`, whose flags
// the caller has set in both arrays): the best set for the weights ya
// (6.10a; null when they equal y0) into `wybraneA` with its total Pa, and,
// for 6.10b with the leading action chosen, the best over no leading action
// or any candidate l as the leading one of the best set for the weights y0
// (accompanying) in which l and the candidates of l's mark (`znaczniki`[v];
// null when no variant has one) take the weights y1 (leading), into
// `wybraneB` with its total Pb and the leading variant (0 none). The
// weights of the free variables need be in the arrays only when marks are
// given.
void NajlepszeEN(const Struktura& s, const double* ya, const double* y0, const double* y1,
                 const std::uint8_t* znaczniki, const WolneEN& wolne, std::uint8_t* wybraneA,
                 std::uint8_t* wybraneB, double& Pa, double& Pb, std::int32_t& wiodacy, Pamiec& p);

// The order of contributions under the simultaneity coefficients: by
// falling magnitude; of two equal magnitudes the larger value first, so that
// the sum of a set does not depend on the order in which it is listed.
inline bool PrzedWeWspolczynnikach(double a, double b) {
  const double ma = a < 0 ? -a : a, mb = b < 0 ? -b : b;
  return ma > mb || (ma == mb && a > b);
}

// The sum of a list of contributions under the simultaneity coefficients.
double SumaZWspolczynnikami(std::span<const double> x, std::vector<double>& robocze);

// The simultaneity coefficient of the i-th largest contribution (0-based).
inline double WspolczynnikMiejsca(std::size_t i) { return i == 0 ? 1.0 : i == 1 ? 0.9 : i == 2 ? 0.8 : 0.7; }

}  // namespace qd6::wyniki::obwiednia
