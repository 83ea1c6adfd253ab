#pragma once
// The road of a linear static run of a plane-element model through the
// solver's own stages: node tables, the plane-element stage, the load
// routines, band assembly and solution, result files read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/macierze_podloza.h"
#include "solver/plaskie/obciazenia_plaskie.h"
#include "solver/prety/tests/model.h"

namespace qd6::kalder::test {

struct WynikiPlaskie {
  std::vector<TWynikSchematu> prs;
  std::vector<TWynikPlaskiego> swp;
  std::vector<TWynikPodloza> swg;
  std::vector<std::array<float, 6>> sumy;
  int wezly = 0, plaskie = 0;
  double U(int n, int c, int v = 1) const { return prs[static_cast<std::size_t>(v - 1) * wezly + n - 1].Przemieszczenia[c]; }
  const TWynikPlaskiego& Element(int e, int v = 1) const { return swp[static_cast<std::size_t>(v - 1) * plaskie + e - 1]; }
};

using FolderPlaskich = Folder;

// Runs the model; false when a stage stopped (its message in okno). `stan`
// may set the run state (after the node tables, before the element stage).
inline bool UruchomPlaskie(Model& m, WynikiPlaskie& w, const Obciazenia& obc, OknoTestu& okno,
                           const std::function<void(TNaglowekZadania&)>& naglowek = {},
                           const std::function<void(Solver&)>& stan = {}) {
  Solver& s = NowyStanSolvera();
  if (!PoczatekPrzebiegu(s, m, okno, naglowek, stan)) return false;
  bool ok = true;
  if (m.typ == 7 || m.typ == 8) ok = MacierzeTarczy(s);
  if (m.typ == 9) ok = MacierzePlyty(s);
  if (m.typ == 10) ok = MacierzePowloki(s);
  if (!ok) return false;
  if (s.Naglowek().LiczbaPodpor > 0 || !m.ptx.empty())
    if (!MacierzePodpor(s)) return false;
  if (s.Naglowek().LiczbaPodlozySolvera > 0 && !MacierzeElementowPodloza(s)) return false;
  s.Naglowek().LiczbaSprezynPodloza = 0;
  if (!PrzygotujPodpory(s)) return false;
  if (!ObciazeniaIRozwiazanie(s, m, obc)) return false;
  w.wezly = static_cast<int>(m.wezly.size());
  w.plaskie = static_cast<int>(m.plaskie.size());
  EXPECT_NE(PlikZadania("T.PRS", sizeof(TWynikSchematu)).CzytajWszystkie(w.prs), StanPliku::Zniszczony);
  EXPECT_NE(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(w.swp), StanPliku::Zniszczony);
  EXPECT_NE(PlikZadania("T.SWG", sizeof(TWynikPodloza)).CzytajWszystkie(w.swg), StanPliku::Zniszczony);
  CzytajSumy(w.sumy);
  s.UsunPlikiTymczasowe();
  return true;
}

inline TDaneSolveraPLS Element(std::vector<int> wezly, int material, int grubosc) {
  TDaneSolveraPLS e{};
  for (std::size_t k = 0; k < wezly.size(); ++k) e.Dane.Wezly[k] = wezly[k];
  e.Dane.Material = static_cast<std::uint8_t>(material);
  e.Dane.Grubosc = static_cast<std::uint8_t>(grubosc);
  return e;
}

inline int DodajGrubosc(Model& m, double h) { return m.DodajGrubosc(h); }

}  // namespace qd6::kalder::test
