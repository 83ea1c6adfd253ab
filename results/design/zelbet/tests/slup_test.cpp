// The column path of the driver: magnification factors of a slender storey
// and the uniaxial case.
#include <gtest/gtest.h>

#include <memory>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet {
namespace {

// One storey of 3 m, column 0.40 x 0.40, covers 0.03, φ16 bars, 2φ8 stirrups, B25, 34GS.
// Every combination: N = 800 kN, Mz = 200 kNm, My = 0. Design N = -800 (compression is
// negative in the force groups), characteristic long-term N = -560.
std::unique_ptr<TKalkulator> Slup() {
  auto k = std::make_unique<TKalkulator>(test::Biblioteka());
  TKalkulator& c = *k;
  c.PrzekrojZelbetowy = {0.4, 0.4, 0.4, 0, 0, 0.4, 0.03, 0.03, 0.016, 0.016, 0.008, 2, 3};
  c.PrzekrojPoczatkowy = {0.4, 0.4, 0.4, 0.4, 0, 0, 25000};
  UstawBetonKlasy(2, "B25", c.Beton);
  c.Beton.AlfaC = 1.0;
  UstawStal(10, c.StalPodluzna);
  UstawStal(0, c.StalPoprzeczna);
  c.Opcje.SilyKrawedziowe = false;
  c.Opcje.ZbrojenieSymetryczne = true;
  c.LiczbaPrzesel = 1;
  c.KoniecPrzesla[1] = 3.0;
  c.OstatnieMiejscePrzesla[1] = 11;
  c.MimosrodNiezamZ[1] = c.MimosrodNiezamY[1] = 0.02;
  for (int m = 0; m <= 10; ++m) {
    c.PolozeniaMiejsc[m].X = 0.3 * m;
    c.PolozeniaMiejsc[m].PodporaLewa = m == 10 ? 0 : -1;
    c.PolozeniaMiejsc[m].PodporaPrawa = m == 0 ? 0 : -1;
    c.GrupaN.MaxObl[m] = c.GrupaN.MinObl[m] = -800;
    c.GrupaN.MaxDlug[m] = c.GrupaN.MinDlug[m] = c.GrupaN.MaxCalk[m] = c.GrupaN.MinCalk[m] = -560;
    c.GrupaM.MaxObl[m] = 200;
    c.GrupaM.MinObl[m] = 0;
    for (auto& kb : c.SilyKombinacji[m]) kb = {800, 0, 200};
  }
  return k;
}

TEST(SciezkaSlupa, SlenderStoreyMagnifiesAndMzAloneGoverns) {
  auto k = Slup();
  k->PrzygotujPrzesla();
  // 0.08·fck·Ac = 0.08·20000·0.16 = 256 kN < 800 kN: a compression member.
  ASSERT_EQ(k->RodzajPreta, 0);
  k->Oblicz();
  ASSERT_TRUE(k->WynikiDostepne) << k->StatusTekst;
  // i = 0.4/√12 = 0.11547, 1.2·3/i = 31.2 > 25: slender. φ(0.4 x 0.4, h0 = 200 mm) = 2.858319,
  // klt = 1 + 0.5·(560/800)·φ = 2.000412, As,min = 0.0015·0.4·0.362 = 2.172e-4 (> 0.075·800/350000),
  // bar distance 0.03 + 0.008, l0 = 3.6.
  // Z: e0 = 200/800 + 0.02 = 0.27, t = 0.675: Ncrit = 4271.007 kN, η = 1/(1 - 800/4271.007) = 1.230481.
  // Y: e0 = 0.02, t = 0.5 - 0.09 - 0.133 = 0.277: Ncrit = 5935.572 kN, η = 1.155776.
  EXPECT_NEAR(k->EtaZ[1], 1.230481, 1e-5);
  EXPECT_NEAR(k->EtaY[1], 1.155776, 1e-5);
  // Every My is 0 and no Mz is: Mz alone governs, no biaxial check.
  EXPECT_EQ(k->PrzypadekSciskania, 2);
  // Symmetric reinforcement: both faces of the Z design alike, every point designed.
  for (int p = 0; p < PunktowPrzesla; ++p) {
    const TWynikPunktu& r = k->PunktyWyniku[1][static_cast<std::size_t>(p)];
    EXPECT_EQ(r.Obliczony, 1);
    EXPECT_GT(r.LiczbaDolnych, 0);
    EXPECT_EQ(r.LiczbaDolnych, r.LiczbaGornych);
    // Column stirrups: at most 15·16 mm = 0.24 m.
    EXPECT_LE(r.RozstawStrzemion, 0.24 + 1e-12);
  }
  // The middle region carries the full magnification, the ends less: more bars mid-height.
  EXPECT_GE(k->PunktyWyniku[1][12].LiczbaDolnych, k->PunktyWyniku[1][0].LiczbaDolnych);
}

TEST(SciezkaSlupa, ShortStoreyKeepsEtaOne) {
  auto k = Slup();
  k->KoniecPrzesla[1] = 2.0;  // 1.2·2/0.11547 = 20.8 <= 25
  for (int m = 0; m <= 10; ++m) k->PolozeniaMiejsc[m].X = 0.2 * m;
  k->PrzygotujPrzesla();
  k->Oblicz();
  ASSERT_TRUE(k->WynikiDostepne) << k->StatusTekst;
  EXPECT_EQ(k->EtaZ[1], 1.0);
  EXPECT_EQ(k->EtaY[1], 1.0);
}

TEST(SciezkaSlupa, BiaxialCaseByTheRatioOfRelativeEccentricities) {
  struct Przypadek {
    double My, Mz;
    int przypadek;
  };
  // On a square section (Mz/N ÷ H) ÷ (My/N ÷ Bw) is the ratio of the magnified moments
  // (|M/N| + 0.02)·N·f. 100 and 80 kNm at N = 800: (0.125 + 0.02)/(0.1 + 0.02) = 1.2 times
  // f_Z/f_Y, well inside 0.2..5: checked biaxially. 100 and 1 kNm: 0.145/0.02125 = 6.8 or more
  // (f_Z >= f_Y here): Mz alone; the mirror gives My alone.
  const Przypadek przypadki[] = {{80, 100, 0}, {1, 100, 2}, {100, 1, 1}};
  for (const Przypadek& p : przypadki) {
    auto k = Slup();
    for (int m = 0; m <= 10; ++m)
      for (auto& kb : k->SilyKombinacji[m]) kb = {800, p.My, p.Mz};
    k->PrzygotujPrzesla();
    k->Oblicz();
    SCOPED_TRACE(testing::Message() << "My " << p.My << " Mz " << p.Mz);
    ASSERT_TRUE(k->WynikiDostepne) << k->StatusTekst;
    EXPECT_EQ(k->PrzypadekSciskania, p.przypadek);
  }
}

}  // namespace
}  // namespace qd6::zelbet
