#pragma once
// Test helpers: a small model assembled straight into the solver's band
// matrix and solved by its band decomposition; prescribed values are moved
// to the right-hand side.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "solver/plaskie/elementy_plaskie.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/procedury_numeryczne.h"
#include "solver/prety/tests/model.h"
#include "solver/rozklad.h"

namespace qd6::kalder::test {

using FolderUkladu = Folder;

class UkladTestowy {
 public:
  // `dofy` unknowns per node.
  UkladTestowy(int wezly, int dofy) : dofy_(dofy), rownanie_(wezly * dofy, 0), znane_(wezly * dofy, 0.0L),
                                      obciazenie_(wezly * dofy, 0.0L), u_(wezly * dofy, 0.0L) {}

  // Holds DOF d of node w at value v.
  void Ustal(int w, int d, long double v = 0) {
    rownanie_[w * dofy_ + d] = -1;
    znane_[w * dofy_ + d] = v;
  }
  void Obciaz(int w, int d, long double f) { obciazenie_[w * dofy_ + d] += f; }

  // Adds an element's matrix of the given DOF (global DOF indices).
  void Dodaj(const std::vector<int>& dof, const std::vector<std::vector<long double>>& K) {
    elementy_.push_back({dof, K});
  }
  // Adds extra loads at element DOF.
  void DodajObciazenie(const std::vector<int>& dof, const std::vector<long double>& f) {
    for (std::size_t i = 0; i < dof.size(); ++i) obciazenie_[dof[i]] += f[i];
  }

  // Numbers the free DOF, assembles the band and solves; false when the
  // decomposition fails.
  bool Rozwiaz() {
    int neq = 0;
    for (auto& r : rownanie_)
      if (r == 0) r = ++neq;
      else r = -1;
    int band = 1;
    for (const auto& e : elementy_)
      for (int a : e.dof)
        for (int b : e.dof)
          if (rownanie_[a] > 0 && rownanie_[b] > 0) band = std::max(band, std::abs(rownanie_[a] - rownanie_[b]) + 1);
    UkladRownan u;
    u.NEQ = neq;
    u.BAND = band;
    u.NRHS = 1;
    u.ROWS = neq;
    u.NB = 1;
    if (!u.macierz.Wymiaruj(neq, band + 1)) return false;
    for (std::size_t g = 0; g < rownanie_.size(); ++g)
      if (rownanie_[g] > 0) u.macierz(rownanie_[g], band + 1) += obciazenie_[g];
    for (const auto& e : elementy_)
      for (std::size_t i = 0; i < e.dof.size(); ++i) {
        const int ri = rownanie_[e.dof[i]];
        if (ri <= 0) continue;
        for (std::size_t j = 0; j < e.dof.size(); ++j) {
          const int rj = rownanie_[e.dof[j]];
          if (rj <= 0)
            u.macierz(ri, band + 1) -= e.K[i][j] * znane_[e.dof[j]];
          else if (rj >= ri)
            u.macierz(ri, rj - ri + 1) += e.K[i][j];
        }
      }
    // The solution is read back from where the decomposition wrote it: the
    // work folder of this context, not that of whatever task the process's
    // solver state was last given by another test.
    KontekstPlikow k;
    if (RozkladMacierzy(u, k, OknoDomyslne()).stan == StanRozkladu::ZerowyPiwot) return false;
    PlikRoboczy disp;
    if (!disp.Otworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "Disp.$$$"), 1000)) return false;
    std::vector<long double> x(neq);
    if (!CzytajTabliceBlokami(disp, x.data(), neq)) return false;
    for (std::size_t g = 0; g < rownanie_.size(); ++g) u_[g] = rownanie_[g] > 0 ? x[rownanie_[g] - 1] : znane_[g];
    return true;
  }

  long double U(int w, int d) const { return u_[w * dofy_ + d]; }
  std::vector<long double> U(const std::vector<int>& dof) const {
    std::vector<long double> r;
    for (int g : dof) r.push_back(u_[g]);
    return r;
  }
  // Reactions: K u - loads at every DOF.
  std::vector<long double> Reakcje() const {
    std::vector<long double> r(u_.size(), 0.0L);
    for (const auto& e : elementy_)
      for (std::size_t i = 0; i < e.dof.size(); ++i)
        for (std::size_t j = 0; j < e.dof.size(); ++j) r[e.dof[i]] += e.K[i][j] * u_[e.dof[j]];
    for (std::size_t g = 0; g < r.size(); ++g) r[g] -= obciazenie_[g];
    return r;
  }
  int Dofy() const { return dofy_; }

 private:
  struct Element {
    std::vector<int> dof;
    std::vector<std::vector<long double>> K;
  };
  int dofy_;
  std::vector<int> rownanie_;
  std::vector<long double> znane_, obciazenie_, u_;
  std::vector<Element> elementy_;
};

// The DOF list of an element's nodes, `ile` DOF a node.
inline std::vector<int> DofyWezlow(const std::vector<int>& wezly, int ile) {
  std::vector<int> d;
  for (int w : wezly)
    for (int c = 0; c < ile; ++c) d.push_back(w * ile + c);
  return d;
}

template <int N>
std::vector<std::vector<long double>> Kwadratowa(const long double (&K)[N][N], int n) {
  std::vector<std::vector<long double>> r(n, std::vector<long double>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) r[i][j] = K[i][j];
  return r;
}

}  // namespace qd6::kalder::test
