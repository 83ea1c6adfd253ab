// Modulus multipliers per load case in .ZMM: the records of the other
// cases stay first in their order, those of the written case follow in
// material order, a multiplier of 1 has no record and an empty file goes.
#include <gtest/gtest.h>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/podpory/zmiany_materialu.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class ZmianyMaterialu : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>(2)), StanPliku::Ok);
  }
  std::vector<std::tuple<int, int, double>> Zmm() {
    std::vector<TZmianaMaterialuWSchemacie> v;
    if (E().Pliki().ZMM.Istnieje()) {
      EXPECT_TRUE(CzytajRekordy(E().Pliki().ZMM, v));
    }
    std::vector<std::tuple<int, int, double>> t;
    for (const auto& r : v) t.emplace_back(r.Schemat, r.Material, r.Mnoznik);
    return t;
  }
};

TEST_F(ZmianyMaterialu, OtherCasesFirstAndNoRecordForOne) {
  const std::vector<TZmianaMaterialuWSchemacie> start{{3, 2, 0.7}, {1, 1, 2.0}, {3, 5, 0.9}};
  ASSERT_EQ(E().Pliki().ZMM.ZapiszWszystkie(start), StanPliku::Ok);
  // Material 5 is no material of the task.
  EXPECT_EQ(MnoznikiMaterialow(E(), 3), (std::vector<double>{1.0, 0.7}));
  EXPECT_EQ(MnoznikiMaterialow(E(), 2), (std::vector<double>{1.0, 1.0}));
  ZapiszMnoznikiMaterialow(E(), 3, {0.5, 0.7});
  EXPECT_EQ(Zmm(), (std::vector<std::tuple<int, int, double>>{{1, 1, 2.0}, {3, 1, 0.5}, {3, 2, 0.7}}));
  ZapiszMnoznikiMaterialow(E(), 3, {1.0, 1.0});
  EXPECT_EQ(Zmm(), (std::vector<std::tuple<int, int, double>>{{1, 1, 2.0}}));
  ZapiszMnoznikiMaterialow(E(), 1, {1.0, 1.0});
  EXPECT_FALSE(E().Pliki().ZMM.Istnieje());
}

}  // namespace
}  // namespace qd6::edytor::test
