// The lookup of subgrade records by key: a bar by its number, a plane
// element by the bar count plus its number; the keys are read once, so a
// second lookup needs no file.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qd6::wyniki::testy
