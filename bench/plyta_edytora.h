// The plate the editor benchmarks build: a model of type 9 of bok x bok
// nodes 0.5 m apart in the x-y plane and the first `elementow` of its
// quadrilaterals row by row, all of material 1 and thickness 1, with the
// counts in the general record; and the same plate of N x N elements as a
// task on disk, simply supported, with a self-weight case.
#pragma once

#include <cstdint>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/edytor.h"
#include "editor/model.h"

namespace qd6::edytor {

inline void ZbudujSiatkePlyty(Edytor& e, int bok, int elementow) {
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 9;
  for (int j = 0; j < bok; ++j)
    for (int i = 0; i < bok; ++i) e.WspolrzedneWezlow.push_back({0.5 * i, 0.5 * j, 0});
  h.LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (int j = 0; j + 1 < bok && static_cast<int>(e.ElementyPlaskie.size()) < elementow; ++j)
    for (int i = 0; i + 1 < bok && static_cast<int>(e.ElementyPlaskie.size()) < elementow; ++i) {
      TElementPlaski el{};
      const std::int32_t a = j * bok + i + 1;
      el.Wezly[0] = a;
      el.Wezly[1] = a + 1;
      el.Wezly[2] = a + bok + 1;
      el.Wezly[3] = a + bok;
      el.Material = 1;
      el.Grubosc = 1;
      e.ElementyPlaskie.push_back(el);
    }
  h.LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
}

// The N x N plate (nodes 0.5 m apart) written as the task of `e` (its task
// path set): concrete of 30 GPa, 0.25 m thick, the edge nodes held in w, one
// case of self-weight. False when a file could not be written.
inline bool ZapiszZadaniePlyty(Edytor& e, int N) {
  ZbudujSiatkePlyty(e, N + 1, N * N);
  PlikiZadania& p = e.Pliki();
  TMaterial m{};
  m.E = 30000;
  m.Ni = 0.2f;
  m.CiezarObjetosciowy = 25;
  TGrubosc g{};
  g.h = 0.25;
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna;
  std::vector<TPodpora> podpory;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i)
      if (i == 0 || j == 0 || i == N || j == N) {
        TPodpora a{};
        a.Wezel = j * (N + 1) + i + 1;
        a.Typ = 1;
        a.Stopnie[2] = 1;
        podpory.push_back(a);
      }
  TSchematObciazen w{};
  w.Grawitacja[2] = -1;
  w.Atrybut = 1;
  e.Naglowek().LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  e.Naglowek().LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
  e.Naglowek().LiczbaSchematow = 1;
  // As the editor saves a task: numbers with two decimals on the sketch, a
  // grid of the nodes' spacing.
  e.Naglowek().MiejscaSzkicu = 2;
  e.Naglowek().OczkoX = e.Naglowek().OczkoY = 0.5f;
  return p.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}) == StanPliku::Ok &&
         p.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}) == StanPliku::Ok &&
         p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}) == StanPliku::Ok &&
         p.POD.ZapiszWszystkie(podpory) == StanPliku::Ok &&
         p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}) == StanPliku::Ok &&
         p.WEZ.ZapiszWszystkie(e.WspolrzedneWezlow) == StanPliku::Ok &&
         p.PLY.ZapiszWszystkie(e.ElementyPlaskie) == StanPliku::Ok && ZapiszNaglowekZadania(e);
}

}  // namespace qd6::edytor
