#pragma once
// The loads of a non-linear task: each of its cases combines the cases of
// the task it was made from (the primary cases) with one multiplier per
// primary case (.DEF, written by the results program); the loads stay in
// the ordinary load files under their primary cases. The summary of one
// case: its primary cases with their multipliers, the kinds of load its
// record names, and the resultant of each kind along X, Y, Z.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// The kinds of load the case record names, in the order of the dialog.
enum RodzajNieliniowego : int {
  NlCiezar = 0, NlSkupione, NlPolowe, NlLiniowe, NlCiagle, NlTermiczne, NlSkurczowe, NlMontazowe, NlPrzemieszczenia,
  NlRodzajow
};

struct SumyNieliniowe {
  std::vector<std::pair<std::int32_t, double>> Mnozniki;  // primary case, multiplier (not 0)
  std::array<bool, NlRodzajow> Rodzaje{};
  // kN along X, Y, Z of self weight, point forces, field and moving
  // forces, line loads and continuous loads.
  std::array<std::array<double, 3>, 5> Sumy{};
  // False when a tapered section's description could not be read (after
  // its message): the sums are not to be shown.
  bool Policzone = false;
  double Razem(int k) const { return Sumy[0][k] + Sumy[1][k] + Sumy[2][k] + Sumy[3][k] + Sumy[4][k]; }
};

// The N multipliers of case n (N primary cases, from the task header);
// missing records count as 0.
std::vector<double> MnoznikiNieliniowe(const Edytor& e, std::int32_t n);

// The summary of case n of a non-linear task. Self weight (when the case
// has a gravity vector g): every weight W of bars, plane elements and (when
// the case says so) lumped masses adds W·g; each load record adds its
// resultant times the multiplier case n gives its primary case. Pressures
// and plate-edge loads count along Z only.
SumyNieliniowe PoliczSumyNieliniowe(Edytor& e, std::int32_t n);

}  // namespace qd6::edytor::obciazenia
