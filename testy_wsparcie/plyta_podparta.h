// The simply supported square plate of the solver benchmarks and of the
// solver window's real-window tests: N x N
// four-node elements, 10 m x 10 m, h = 0.25 m, E = 30 GPa, nu = 0.2, under a
// uniform pressure of 10 kPa downwards, written as the derived files of task
// T through the record layer. Every node has equations for w and the two
// rotations (3 (N + 1)^2 equations); the edge nodes stand on rigid supports
// holding w and the rotation about the axis along the edge (x on the edges
// x = 0 and x = a, y on the others), so that the reactions are written too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"

namespace qd6::plyta {

namespace fs = std::filesystem;

// The plate.
constexpr double kBok = 10;         // a [m]
constexpr double kGrubosc = 0.25;   // h [m]
constexpr double kE = 3.0e7;        // [kN/m2]
constexpr double kNi = 0.2;
constexpr double kObciazenie = 10;  // q [kN/m2], downwards
constexpr double kCiezar = 25;      // unit weight [kN/m3]: the masses of a frequency run

// Node numbers row by row, 1-based.
inline int Wezel(int N, int i, int j) { return j * (N + 1) + i + 1; }

// The N x N quadrilaterals of the plate row by row, material 1 and
// thickness 1, each under the pressure of type 1 in load case 1.
inline void ElementyPlyty(int N, std::vector<TDaneSolveraPLS>& pls, std::vector<TCisnienie>& cis) {
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      TDaneSolveraPLS e{};
      e.Element = static_cast<std::int32_t>(pls.size() + 1);
      e.Dane.Wezly[0] = Wezel(N, i, j), e.Dane.Wezly[1] = Wezel(N, i + 1, j);
      e.Dane.Wezly[2] = Wezel(N, i + 1, j + 1), e.Dane.Wezly[3] = Wezel(N, i, j + 1);
      e.Dane.Material = 1, e.Dane.Grubosc = 1;
      pls.push_back(e);
      TCisnienie c{};
      c.Element = e.Element, c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
}

template <class T>
inline bool Zapisz(const fs::path& folder, const std::string& roz, const std::vector<T>& v) {
  return PlikZadania((folder / ("T." + roz)).string(), sizeof(T)).ZapiszWszystkie(v) == StanPliku::Ok;
}

// The derived files of task T: every node has equations for w and the two
// rotations; the edge nodes stand on rigid supports holding w and the
// rotation about the axis along the edge (x on the edges x = 0 and x = a,
// y on the others), so that the reactions are written too.
inline bool ZapiszZadanie(const fs::path& folder, int N, int& rownania) {
  const double d = kBok / N;
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraNUR> nur;
  std::vector<TPodpora> pod;
  int r = 0;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      TDaneSolveraWES w{};
      w.Wezel = Wezel(N, i, j);
      w.x = i * d, w.y = j * d;
      wes.push_back(w);
      TDaneSolveraNUR n{};
      for (int c = 2; c < 5; ++c) n.Rownania[c] = ++r;
      nur.push_back(n);
      const bool bx = i == 0 || i == N, by = j == 0 || j == N;
      if (bx || by) {
        TPodpora p{};
        p.Wezel = w.Wezel;
        p.Typ = 1;
        p.Stopnie[2] = 1;
        p.Stopnie[3] = bx;
        p.Stopnie[4] = by;
        pod.push_back(p);
      }
    }
  std::vector<TDaneSolveraPLS> pls;
  std::vector<TCisnienie> cis;
  ElementyPlyty(N, pls, cis);
  TMaterial m{};
  m.E = static_cast<float>(kE / 1000), m.Ni = static_cast<float>(kNi), m.CiezarObjetosciowy = static_cast<float>(kCiezar), m.Rodzaj = TRodzajMaterialu::BetonEN;
  TGrubosc g{};
  g.h = kGrubosc;
  TTypPodpory sztywna{};
  sztywna.Rodzaj = TRodzajPodpory::Sztywna;
  TSchematObciazen schemat{};
  schemat.Ciagle = 1;
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  t.P[0] = static_cast<float>(-kObciazenie);
  TNaglowekZadania h{};
  h.TypModelu = 9;
  h.ModelZmieniony = 1;
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wes.size());
  h.LiczbaPlaskich = h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
  h.LiczbaPodpor = static_cast<std::int32_t>(pod.size());
  h.LiczbaSchematow = 1;
  h.LiczbaRownan = r;
  rownania = r;
  return Zapisz(folder, "WES", wes) && Zapisz(folder, "NUR", nur) && Zapisz(folder, "PLS", pls) &&
         Zapisz(folder, "MAT", std::vector{m}) && Zapisz(folder, "GRU", std::vector{g}) &&
         Zapisz(folder, "TYP", std::vector{sztywna}) && Zapisz(folder, "POD", pod) &&
         Zapisz(folder, "WAR", std::vector{schemat}) && Zapisz(folder, "TYC", std::vector{t}) &&
         Zapisz(folder, "CIS", cis) &&
         ZapiszNaglowekZadania(PlikZadania((folder / "T.OGL").string(), 528), h) == StanPliku::Ok;
}

}  // namespace qd6::plyta
