#pragma once
// Shared helpers of the calculator tests: a private work folder per test, the
// loaded formula library and the rectangular section of the check tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/strakon_biblioteka.h"
#include "testy_wsparcie/folder_testu.h"

namespace qd6::zelbet::test {

// A fresh folder of the running test.
inline std::string FolderTestu() { return qd6::test::NowyFolderTestu().string(); }

// Rectangle 0.30 x 0.50, covers 0.03, φ16 bottom, φ16 top, 2φ8 stirrups,
// B25 and 34GS (fyd 350, ftk 550 MPa).
struct Dane {
  TPrzekrojZelbetowy P{0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.016, 0.016, 0.008, 2, 6};
  TBetonKalkulatora B;
  TStalZbrojeniowa S, Sw;
  Dane() {
    UstawBetonKlasy(2, "B25", B);
    B.AlfaC = 1.0;
    UstawStal(10, S);
    UstawStal(0, Sw);
  }
};

// The real libStrakon.so of the program folder, loaded once.
inline const TFunkcjeStrakon& Biblioteka() {
  if (!Strakon().Kompletne()) {
    std::string komunikat;
    EXPECT_TRUE(ZaladujStrakon(komunikat, QD6_BIN_DIR)) << komunikat;
  }
  return Strakon();
}

}  // namespace qd6::zelbet::test
