// The lookup of subgrade records by key: a bar by its number, a plane
// element by the bar count plus its number; the keys are read once, so a
// second lookup needs no file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "results/odpory_podloza.h"
#include "results/tests/zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

using NumerRekordu = ZadanieTestowe;

TEST_F(NumerRekordu, BarsByNumberPlaneElementsAfterTheBars) {
  Stan().NaglowekZadania.LiczbaPretow = 10;
  Stan().NaglowekZadania.LiczbaPodlozySolvera = 3;
  std::vector<TWynikPodloza> swg(6);  // two variants of three records
  swg[0].Element = 3, swg[0].Rodzaj = PodlozePreta;
  swg[1].Element = 5, swg[1].Rodzaj = PodlozeElementu;
  swg[2].Element = 2, swg[2].Rodzaj = PodlozeElementu;
  Zapisz("SWG", swg);
  const struct {
    std::int32_t klucz, rekord;
  } przypadki[] = {{3, 1}, {15, 2}, {12, 3}, {5, 0}, {13, 0}, {2, 0}};
  for (const auto& p : przypadki) EXPECT_EQ(NumerRekorduPodloza(Stan(), p.klucz), p.rekord) << p.klucz;
  std::filesystem::remove(Sciezka("SWG"));
  EXPECT_EQ(NumerRekorduPodloza(Stan(), 15), 2) << "the keys are kept";
}

// A shell with ribs on subgrade: the bar record of rib 1 must not be read as
// the pressure under plane element 1 (both carry the number 1).
TEST_F(NumerRekordu, BarRecordOfTheSameNumberIsNoPlaneElementsPressure) {
  Wyniki& w = Stan();
  w.NaglowekZadania.LiczbaPretow = 1;
  w.NaglowekZadania.LiczbaPodlozySolvera = 2;
  w.BiezacyWariant = 1;
  w.IndeksyPlaskich = {0, 1};
  w.ElementyPlaskie.resize(1);
  for (int k = 0; k < 3; ++k) w.ElementyPlaskie[0].Wezly[k] = k + 1;
  std::vector<TWynikPodloza> swg(2);
  swg[0].Element = 1, swg[0].Rodzaj = PodlozePreta;
  swg[1].Element = 1, swg[1].Rodzaj = PodlozeElementu;
  for (int k = 0; k < 3; ++k) {
    swg[0].Pola[k] = 0.5, swg[0].Sily[3 * k + 2] = 100.0;  // 200 kPa under the rib
    swg[1].Pola[k] = 1.0, swg[1].Sily[3 * k + 2] = 20.0;   // 20 kPa under the element
  }
  Zapisz("SWG", swg);
  std::array<double, 3> B{}, A{};
  EXPECT_EQ(OdporyGruntuWariantu(w, false, 1, B, A), 0) << "the rib's record";
  EXPECT_EQ(A[2], 0.0);
  EXPECT_EQ(OdporyGruntuWariantu(w, false, 2, B, A), 1) << "the element's record";
  EXPECT_NEAR(std::fabs(A[2]), 20.0, 1e-9);
  std::filesystem::remove(Sciezka("SWG"));
}

}  // namespace
}  // namespace qd6::wyniki::testy
