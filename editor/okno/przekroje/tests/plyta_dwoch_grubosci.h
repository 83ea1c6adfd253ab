#pragma once
// The plate of the thickness display tests: two unit squares along X in
// the XY plane, element 1 of group 1 (0,2 m), element 2 of group 2
// (0,4 m); with `podwojne` element 1 also carries a second element of
// group 2. The task "Test" (a plate unless `typ` says otherwise) is
// written into the folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rekordy_plikow.h"
#include "common/zadanie.h"

namespace qd6::edytor::test {

// The header fields of a plane model seen from above (the XY plane as the
// view), with the number settings and the pick tolerance of 0,01 m.
inline void NaglowekWidokuZGory(TNaglowekZadania& h) {
  h.RzutPlaski = 3;
  const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
  h.MiejscaListy = h.MiejscaSzkicu = -1;
  h.LiczbaMinimalna = 1e-4f;
  h.OczkoX = h.OczkoY = 0.3f;
  h.Odchylka = 0.01f;
}

inline void ZapiszPlyteDwochGrubosci(const std::string& folder, bool podwojne,
                                     TypModeluZadania typ = TypModeluZadania::Plyta) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, "Test");
  std::vector<TWezel> w;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 2; ++i) w.push_back({static_cast<double>(i), static_cast<double>(j), 0});
  std::vector<TElementPlaski> el(2);
  for (int i = 0; i < 2; ++i) {
    const std::int32_t rogi[4] = {i + 1, i + 2, i + 5, i + 4};
    for (int k = 0; k < 4; ++k) el[i].Wezly[k] = rogi[k];
    el[i].Material = 1;
    el[i].Grubosc = static_cast<std::uint8_t>(i + 1);
  }
  if (podwojne) el[0].Material2 = 1, el[0].Grubosc2 = 2;
  TMaterial m{};
  m.Nazwa.Ustaw("Beton");
  m.E = 30000;
  m.Ni = 0.2f;
  std::vector<TGrubosc> g(2);
  g[0].h = 0.2;
  g[1].h = 0.4;
  TNaglowekZadania h{};
  h.TypModelu = typ;
  h.LiczbaWezlow = 6;
  h.LiczbaPlaskich = 2;
  NaglowekWidokuZGory(h);
  ASSERT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(z.Pliki.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
  ASSERT_EQ(z.Pliki.GRU.ZapiszWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
}

}  // namespace qd6::edytor::test
