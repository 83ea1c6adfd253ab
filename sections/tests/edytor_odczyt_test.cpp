// A section file written here and read by the editor's reader of section
// descriptions, as the editor reads it after the section program returns.
#include <cmath>

#include "common/zadanie.h"
#include "editor/edytor.h"
#include "sections/plik_przekroju.h"
#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class OdczytEdytora : public StanSekcji {};

TEST_F(OdczytEdytora, SkrzynkaZOtworem) {
  std::string f = Folder();
  // Box 400 x 300 with webs 10 and flanges 15: 12 outline vertices and a 4-point cell.
  const Parametry P = Zbuduj(Wybor(4, 5, 0, {"400", "10", "300", "", "15", "", "200"}));
  ASSERT_EQ(ZapiszPlikPrzekroju(Sekvio(), f + "/" + NazwaPlikuNumerowana("Rama", 1)), StanPliku::Ok);

  edytor::NowyStanEdytora();
  edytor::UstawZadanie(edytor::StanEdytora(), f + "/Rama");
  edytor::StanEdytora().NumerPrzekroju = 1;
  TRekordPrzekrojuPlik naglowek{};
  ASSERT_TRUE(edytor::CzytajOpisPrzekroju(edytor::StanEdytora(), naglowek));
  EXPECT_EQ(naglowek.RodzajPrzekroju(), StronaPrzekroju::Proste);
  EXPECT_EQ(naglowek.Parametry.Opis.Tekst(), "Bisymetryczna");
  EXPECT_DOUBLE_EQ(naglowek.Parametry.Jx, P.Jx);
  const auto& z = edytor::StanEdytora().ZarysPrzekroju;
  ASSERT_EQ(z.size(), 12u + 4u);
  // Symmetric box: the centroid is the origin and the axes are x and y.
  EXPECT_DOUBLE_EQ(z[0].y, 150);
  EXPECT_DOUBLE_EQ(z[0].z, -200);
  EXPECT_EQ(z[0].Zewnetrzny, 1);
  EXPECT_EQ(z[12].Zewnetrzny, 0);
  EXPECT_DOUBLE_EQ(z[12].y, 100);
  EXPECT_DOUBLE_EQ(z[12].z, 200 - 15);
}

TEST_F(OdczytEdytora, KatownikObroconyDoOsiGlownych) {
  std::string f = Folder();
  const Parametry P = Zbuduj(Wybor(4, 9, 0, {"100", "10", "60", "", "10"}));
  ASSERT_EQ(ZapiszPlikPrzekroju(Sekvio(), f + "/Rama.012"), StanPliku::Ok);
  edytor::NowyStanEdytora();
  edytor::UstawZadanie(edytor::StanEdytora(), f + "/Rama");
  edytor::StanEdytora().NumerPrzekroju = 12;
  TRekordPrzekrojuPlik naglowek{};
  ASSERT_TRUE(edytor::CzytajOpisPrzekroju(edytor::StanEdytora(), naglowek));
  const auto& z = edytor::StanEdytora().ZarysPrzekroju;
  ASSERT_EQ(z.size(), 6u);
  // In the principal frame the second moments of the outline's vertices carry
  // no product: check the heel, turned by the principal angle about the centroid.
  double c = std::cos(P.Alfa), s = std::sin(P.Alfa);
  EXPECT_NEAR(z[0].y, c * (0 - P.xS) + s * (0 - P.yS), 1e-9);
  EXPECT_NEAR(z[0].z, -s * (0 - P.xS) + c * (0 - P.yS), 1e-9);
}

}  // namespace
}  // namespace qd6::sekvio::testy
