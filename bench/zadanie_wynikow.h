#pragma once
// Solved tasks written for the benchmarks of the results window as the
// solver leaves them, through the record layer: the files of task "R" in a
// folder, the header with its one load case and the node displacements,
// and a plate of n x n four-node elements of 0.5 m in the XY plane seen
// from above, with the moments of a sine bowl.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "wymagaj.h"

namespace qd6::bench {

template <class T>
void Zapisz(const std::filesystem::path& folder, const std::string& ext, const std::vector<T>& v) {
  bench::Wymagaj(PlikZadania((folder / ("R." + ext)).string(), sizeof(T)).ZapiszWszystkie(v));
}

// The header, the load cases and the displacements; u(node, six reals)
// gives a node's displacements. With `schematy` above 1 the first case is
// permanent and the others variable, each with the same displacements.
template <class U>
void ZapiszWspolne(const std::filesystem::path& folder, TNaglowekZadania h, const std::vector<TDaneSolveraWES>& wes,
                   U u, int schematy = 1) {
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wes.size());
  h.LiczbaSchematow = schematy;
  h.AktualnySchemat = 1;
  h.StopienWypelnienia = 0.85f;
  h.LiczbaMinimalna = 1e-6f;
  std::vector<TSchematObciazen> war(static_cast<std::size_t>(schematy));
  for (std::size_t k = 0; k < war.size(); ++k) {
    TSchematObciazen& s = war[k];
    s.Nazwa.Ustaw(k == 0 ? "Ciężar własny" : "Zmienne " + std::to_string(k));
    s.Atrybut = k == 0 ? 1 : 2;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  }
  std::vector<TWynikSchematu> prs(wes.size());
  for (std::size_t i = 0; i < wes.size(); ++i) u(wes[i], prs[i].Przemieszczenia);
  std::vector<TWynikSchematu> wszystkie;
  for (int k = 0; k < schematy; ++k) wszystkie.insert(wszystkie.end(), prs.begin(), prs.end());
  Zapisz(folder, "WES", wes);
  Zapisz(folder, "WAR", war);
  Zapisz(folder, "PRS", wszystkie);
  bench::Wymagaj(qd6::ZapiszNaglowekZadania(PlikZadania((folder / "R.OGL").string(), sizeof(TNaglowekZadania)), h));
}

// The plate of n x n elements: its nodes and elements written, the header
// of a plate seen from above returned for ZapiszWspolne.
inline TNaglowekZadania ZapiszPlyte(const std::filesystem::path& folder, int n, std::vector<TDaneSolveraWES>& wes) {
  const int bok = n + 1;
  wes.clear();
  for (int j = 0; j < bok; ++j)
    for (int i = 0; i < bok; ++i) wes.push_back({j * bok + i + 1, 0, 0.5 * i, 0.5 * j, 0});
  std::vector<TDaneSolveraPLS> pls;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      TDaneSolveraPLS e{};
      const std::int32_t a = j * bok + i + 1;
      e.Element = static_cast<std::int32_t>(pls.size()) + 1;
      e.Dane.Wezly[0] = a;
      e.Dane.Wezly[1] = a + 1;
      e.Dane.Wezly[2] = a + bok + 1;
      e.Dane.Wezly[3] = a + bok;
      e.Dane.Material = 1;
      e.Dane.Grubosc = 1;
      pls.push_back(e);
    }
  TNaglowekZadania h{};
  h.TypModelu = 9;
  h.RzutPlaski = 3;
  const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(xy, xy + 9, h.MacierzWidoku);
  h.LiczbaPlaskich = h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
  Zapisz(folder, "PLS", pls);
  return h;
}

// The plate of n x n elements of 0.5 m in the XY plane in the folder
// n (or n_schematy) under `baza`, written once: its load cases (one, or a
// permanent case and schematy - 1 variable ones), the displacements of a
// sine bowl and the element moments of that bowl, each variable case's
// scaled by a factor of its own between -1 and 1.
inline std::filesystem::path PlytaZMomentami(const std::filesystem::path& baza, int n, int schematy = 1) {
  const std::filesystem::path folder = baza / (std::to_string(n) + (schematy > 1 ? "_" + std::to_string(schematy) : ""));
  if (std::filesystem::exists(folder / "R.SWP")) return folder;
  std::filesystem::create_directories(folder);
  const double a = 0.5 * n, pi = std::acos(-1.0);
  std::vector<TDaneSolveraWES> wes;
  const TNaglowekZadania h = ZapiszPlyte(folder, n, wes);
  std::vector<TWynikPlaskiego> swp;
  for (int k = 0; k < schematy; ++k) {
    const double f = k == 0 ? 1.0 : std::sin(1.7 * k);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const double x = 0.5 * i + 0.25, y = 0.5 * j + 0.25;
        TWynikPlaskiego r{};
        r.Momenty[0] = f * 100 * std::sin(pi * x / a) * std::sin(pi * y / a);
        r.Momenty[1] = f * 80 * std::sin(pi * x / a) * std::sin(pi * y / a);
        r.Momenty[2] = f * 30 * std::cos(pi * x / a) * std::cos(pi * y / a);
        swp.push_back(r);
      }
  }
  TGrubosc g{};
  g.h = 0.2;
  Zapisz(folder, "GRU", std::vector<TGrubosc>{g});
  Zapisz(folder, "SWP", swp);
  ZapiszWspolne(
      folder, h, wes,
      [&](const TDaneSolveraWES& p, double* u) { u[2] = -1e-3 * std::sin(pi * p.x / a) * std::sin(pi * p.y / a); },
      schematy);
  return folder;
}

}  // namespace qd6::bench
