#include "solver/kolejnosc_przekrojow.h"

#include <metis.h>

#include <cstdint>
#include <vector>

namespace qd6::kalder {

namespace {

// The whole symmetric pattern of A by columns, each column's rows sorted,
// its diagonal included: the rows above the diagonal come from the earlier
// columns (in increasing order, as the columns are taken in order), then
// the column's own diagonal and rows below. Twice the matrix's row indices,
// from the arena of the run: freed, its memory serves the factor that
// follows instead of going back to the system.
struct PelnyWzor {
  WektorAreny<std::int64_t> poczatki;
  WektorAreny<int> wiersze;
};

PelnyWzor Pelny(const MacierzRzadka& A) {
  const int n = A.Rozmiar();
  const auto& K = A.Kolumny();
  const auto& W = A.Wiersze();
  PelnyWzor p;
  p.poczatki.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int j = 0; j < n; ++j)
    for (std::int64_t k = K[j]; k < K[j + 1]; ++k) {
      ++p.poczatki[static_cast<std::size_t>(j) + 1];
      if (W[k] != j) ++p.poczatki[static_cast<std::size_t>(W[k]) + 1];
    }
  for (int j = 0; j < n; ++j) p.poczatki[j + 1] += p.poczatki[j];
  p.wiersze.resize(static_cast<std::size_t>(p.poczatki[n]));
  WektorAreny<std::int64_t> wolne(p.poczatki.begin(), p.poczatki.end() - 1);
  for (int j = 0; j < n; ++j)
    for (std::int64_t k = K[j]; k < K[j + 1]; ++k) {
      const int i = W[k];
      p.wiersze[static_cast<std::size_t>(wolne[j]++)] = i;
      if (i != j) p.wiersze[static_cast<std::size_t>(wolne[i]++)] = j;
    }
  return p;
}

bool TenSamWzorKolumn(const PelnyWzor& p, int a, int b) {
  const std::int64_t na = p.poczatki[a + 1] - p.poczatki[a], nb = p.poczatki[b + 1] - p.poczatki[b];
  if (na != nb) return false;
  for (std::int64_t k = 0; k < na; ++k)
    if (p.wiersze[static_cast<std::size_t>(p.poczatki[a] + k)] != p.wiersze[static_cast<std::size_t>(p.poczatki[b] + k)])
      return false;
  return true;
}

std::vector<int> Grupy(const PelnyWzor& p, int n) {
  std::vector<int> poczatki{0};
  for (int j = 1; j < n; ++j)
    if (!TenSamWzorKolumn(p, j - 1, j)) poczatki.push_back(j);
  if (n > 0) poczatki.push_back(n);
  return poczatki;
}

}  // namespace

std::vector<int> GrupyRownan(const MacierzRzadka& A) { return Grupy(Pelny(A), A.Rozmiar()); }

bool KolejnoscPrzekrojow(const MacierzRzadka& A, std::vector<int>& kolejnosc) {
  const int n = A.Rozmiar();
  if (n <= 0) return false;
  std::vector<int> grupy;
  std::vector<idx_t> xadj, adjncy, vwgt;
  {
    const PelnyWzor p = Pelny(A);
    grupy = Grupy(p, n);
    const int m = static_cast<int>(grupy.size()) - 1;
    std::vector<int> grupa(static_cast<std::size_t>(n));
    for (int g = 0; g < m; ++g)
      for (int j = grupy[g]; j < grupy[g + 1]; ++j) grupa[j] = g;
    // The graph of the groups: a group's neighbours are the groups of its
    // first equation's rows, itself left out. The rows are sorted and the
    // groups are runs of equations, so a neighbour repeats only next to
    // itself.
    xadj.reserve(static_cast<std::size_t>(m) + 1);
    vwgt.reserve(static_cast<std::size_t>(m));
    xadj.push_back(0);
    for (int g = 0; g < m; ++g) {
      const int j = grupy[g];
      int poprzednia = -1;
      for (std::int64_t k = p.poczatki[j]; k < p.poczatki[j + 1]; ++k) {
        const int h = grupa[p.wiersze[static_cast<std::size_t>(k)]];
        if (h != g && h != poprzednia) adjncy.push_back(h);
        poprzednia = h;
      }
      xadj.push_back(static_cast<idx_t>(adjncy.size()));
      vwgt.push_back(grupy[g + 1] - grupy[g]);
    }
  }
  idx_t nv = static_cast<idx_t>(vwgt.size());
  std::vector<idx_t> perm(static_cast<std::size_t>(nv)), iperm(static_cast<std::size_t>(nv));
  idx_t opcje[METIS_NOPTIONS];
  METIS_SetDefaultOptions(opcje);
  opcje[METIS_OPTION_NUMBERING] = 0;
  if (METIS_NodeND(&nv, xadj.data(), adjncy.data(), vwgt.data(), opcje, perm.data(), iperm.data()) != METIS_OK)
    return false;
  // perm[k] is the group at position k: its equations follow in their order.
  kolejnosc.clear();
  kolejnosc.reserve(static_cast<std::size_t>(n));
  for (idx_t k = 0; k < nv; ++k)
    for (int j = grupy[perm[k]]; j < grupy[perm[k] + 1]; ++j) kolejnosc.push_back(j);
  return static_cast<int>(kolejnosc.size()) == n;
}

}  // namespace qd6::kalder
