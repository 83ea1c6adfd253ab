#pragma once
// A designed span for the tests of the results picture and its window: one
// span of 6 m as the calculation driver leaves it, without a calculation.
#include <gtest/gtest.h>

#include <memory>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet::test {

// One span of 6 m on two supports without width, 0.30 x 0.50, φ16 bottom
// bars: 3 bars required by bending at points 5..20, 2 elsewhere; stirrups at
// 0.25 m everywhere.
class PrzesloTestowe : public ::testing::Test {
 protected:
  std::unique_ptr<TKalkulator> k = std::make_unique<TKalkulator>(Biblioteka());
  void SetUp() override {
    TKalkulator& c = *k;
    c.PrzekrojZelbetowy = {0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.020, 0.016, 0.008, 2, 6};
    UstawBetonKlasy(2, "B25", c.Beton);
    UstawStal(10, c.StalPodluzna);
    UstawStal(0, c.StalPoprzeczna);
    c.LiczbaPrzesel = 1;
    c.KoniecPrzesla[1] = 6;
    c.OstatnieMiejscePrzesla[1] = 2;
    c.PolozeniaMiejsc[0] = {0, 0, 0};
    c.PolozeniaMiejsc[1] = {6, 0, 0};
    TBuforPunktow p(PunktowPrzesla);
    for (int j = 0; j < PunktowPrzesla; ++j) {
      p[j].X = 0.24 * j + (j == 0 ? 0.00001 : 0) - (j == 25 ? 0.00001 : 0);
      p[j].LiczbaDolnych = p[j].LiczbaDolnychZeZginania = (j >= 5 && j <= 20) ? 3 : 2;
      p[j].RozstawStrzemion = 0.25;
    }
    for (auto* z : {&c.PunktyRobocze, &c.PunktyWyniku, &c.PunktyWynikuY, &c.PunktySkrecania}) (*z)[1] = p;
  }
};

}  // namespace qd6::zelbet::test
