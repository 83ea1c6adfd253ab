#pragma once
// A fill-reducing ordering of the equations by nested dissection of the
// graph of the model's nodes rather than of its equations. The equations of
// one node join the same equations (their columns of the matrix have one
// pattern), so each such group is one vertex, weighted by its count: the
// graph is a ninth of the equations' graph for a plate (three equations a
// node), and the partitioner orders it in half the time it takes over the
// equations, where it would find the same groups itself.
#include <vector>

#include "solver/macierz_rzadka.h"

namespace qd6::kalder {

// The ordering of the equations of A (0-based, new position -> equation),
// each node's equations kept together in their order. False when the
// partitioner fails (the caller keeps its own ordering).
[[nodiscard]] bool KolejnoscPrzekrojow(const MacierzRzadka& A, std::vector<int>& kolejnosc);

// The equations of A in groups of consecutive equations whose columns have
// the same pattern over the whole symmetric matrix (diagonals included):
// group g holds the equations poczatki[g] .. poczatki[g + 1] - 1 (0-based).
std::vector<int> GrupyRownan(const MacierzRzadka& A);

}  // namespace qd6::kalder
