// The EN concrete properties of a plate design set, against values worked
// out by hand from EN 1992-1-1 section 3.1 and table 3.1 (fcm = fck + 8,
// fctm = 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm/10) above, the
// strength development with βcc(t), fcd = kt αcc fck(t) / γc, fctd =
// 0.7 kt αct fctm(t) / γc, Ecm = 11026 w fcm(t)^0.3).
#include <gtest/gtest.h>

#include "results/design/zelbet_plyt_dialog_en_beton.h"

namespace qd6::wyniki::testy {
namespace {

// C30/37, cement "klasa N", 28 days, all factors 1, persistent situation
// with the national choice, quartzite aggregate.
TZbrojenieObszaru ZestawC30() {
  TZbrojenieObszaru z{};
  z.KlasaCementu = 1;
  z.WiekBetonu = 28;
  z.Kt = 1;
  z.Sytuacja = 1;
  z.RodzajKruszywa = 1;
  return z;
}

TEST(BetonEN, C30Po28DniachWSytuacjiTrwalej) {
  TZbrojenieObszaru z = ZestawC30();
  WytrzymalosciBetonuEN(z, 30);
  // Factors left 0 count as 1.
  EXPECT_EQ(z.AlfaCC, 1.0f);
  EXPECT_EQ(z.AlfaCT, 1.0f);
  EXPECT_DOUBLE_EQ(z.Fcm, 38);
  EXPECT_DOUBLE_EQ(z.FcmT, 38);
  EXPECT_DOUBLE_EQ(z.FckT, 30);
  // 0.30 · 30^(2/3) = 0.30 · 9.6549 = 2.8965.
  EXPECT_NEAR(z.Fctm, 2.8965, 5e-4);
  EXPECT_NEAR(z.FctmT, 2.8965, 5e-4);
  // 30 / 1.4 = 21.43; 0.7 · 2.8965 / 1.4 = 1.448.
  EXPECT_NEAR(z.Fcd, 21.4286, 1e-4);
  EXPECT_NEAR(z.Fctd, 1.4482, 1e-4);
  // 11026 · 38^0.3 = 11026 · 2.97807 = 32836.2, whole: 32836.
  EXPECT_EQ(z.Ecm, 32836);
}

TEST(BetonEN, WspolczynnikGammaCWedlugSytuacji) {
  struct P {
    std::uint8_t sytuacja, bezPL;
    double fcd, fctd;
  };
  // fck 30, fctk = 0.7 · 2.8965 = 2.0276.
  const P przypadki[] = {
      {1, 1, 30 / 1.5, 2.0276 / 1.5},  // without "dla Polski": 20.00, 1.352
      {0, 0, 30 / 1.2, 2.0276 / 1.2},  // accidental
      {2, 0, 30.0, 2.0276},             // fire
      {0, 1, 30 / 1.2, 2.0276 / 1.2},  // the national choice only concerns the persistent situation
  };
  for (const P& p : przypadki) {
    TZbrojenieObszaru z = ZestawC30();
    z.Sytuacja = p.sytuacja;
    z.BezZalacznikaPL = p.bezPL;
    WytrzymalosciBetonuEN(z, 30);
    EXPECT_NEAR(z.Fcd, p.fcd, 1e-4) << int(p.sytuacja) << " " << int(p.bezPL);
    EXPECT_NEAR(z.Fctd, p.fctd, 1e-4) << int(p.sytuacja) << " " << int(p.bezPL);
  }
}

TEST(BetonEN, WspolczynnikiKorekcyjneMnozaWytrzymalosci) {
  TZbrojenieObszaru z = ZestawC30();
  z.Kt = 0.85;
  z.AlfaCC = 0.8f;
  z.AlfaCT = 0.8f;
  WytrzymalosciBetonuEN(z, 30);
  // 0.85 · 0.8 · 30 / 1.4 = 14.571; 0.7 · 0.85 · 0.8 · 2.8965 / 1.4 = 0.9848.
  EXPECT_NEAR(z.Fcd, 14.5714, 1e-3);
  EXPECT_NEAR(z.Fctd, 0.98481, 1e-3);
}

TEST(BetonEN, WiekBetonuPonizej28Dni) {
  TZbrojenieObszaru z = ZestawC30();
  z.WiekBetonu = 7;
  WytrzymalosciBetonuEN(z, 30);
  // βcc = exp(0.25 · (1 − √4)) = e^−0.25 = 0.77880.
  EXPECT_NEAR(z.FcmT, 0.7788008 * 38, 1e-5);  // 29.594
  EXPECT_NEAR(z.FckT, 0.7788008 * 38 - 8, 1e-5);  // 21.594
  EXPECT_NEAR(z.FctmT, 0.7788008 * 2.896468, 1e-5);  // 2.2558
  // The 28-day values stay.
  EXPECT_DOUBLE_EQ(z.Fcm, 38);
  EXPECT_NEAR(z.Fctm, 2.8965, 5e-4);
  // fcd from fck(t): 21.594 / 1.4 = 15.425.
  EXPECT_NEAR(z.Fcd, 21.59443 / 1.4, 1e-4);
}

TEST(BetonEN, WiekPonad28DniPodnosiTylkoRozciaganie) {
  TZbrojenieObszaru z = ZestawC30();
  z.KlasaCementu = 0;  // "klasa R": s = 0.20
  z.WiekBetonu = 112;
  WytrzymalosciBetonuEN(z, 30);
  // βcc = exp(0.2 · (1 − √0.25)) = e^0.1 = 1.10517; fctm(t) = βcc^(2/3) fctm
  // = 1.06894 · 2.8965 = 3.0962.
  EXPECT_DOUBLE_EQ(z.FckT, 30);
  EXPECT_DOUBLE_EQ(z.FcmT, 38);
  EXPECT_NEAR(z.FctmT, 3.0962, 5e-4);
}

TEST(BetonEN, WytrzymaloscNaRozciaganiePowyzejC50) {
  TZbrojenieObszaru z = ZestawC30();
  WytrzymalosciBetonuEN(z, 60);
  // 2.12 · ln(1 + 68/10) = 2.12 · 2.05412 = 4.3547 (table 3.1: 4.4).
  EXPECT_NEAR(z.Fctm, 4.3547, 5e-4);
  z = ZestawC30();
  WytrzymalosciBetonuEN(z, 50);
  // 0.30 · 50^(2/3) = 0.30 · 13.572 = 4.0716 (table 3.1: 4.1).
  EXPECT_NEAR(z.Fctm, 4.0716, 5e-4);
}

TEST(BetonEN, ModulWedlugRodzajuKruszywa) {
  // 11026 · 38^0.3 = 32836.21 times the aggregate factor, whole MPa.
  const struct {
    std::uint8_t kruszywo;
    double ecm;
  } przypadki[] = {{0, 39403}, {1, 32836}, {2, 29553}, {3, 22985}, {7, 22985}};
  for (const auto& p : przypadki) {
    TZbrojenieObszaru z = ZestawC30();
    z.RodzajKruszywa = p.kruszywo;
    WytrzymalosciBetonuEN(z, 30);
    EXPECT_EQ(z.Ecm, p.ecm) << int(p.kruszywo);
  }
}

TEST(BetonEN, BrakWytrzymalosciLubWiekuNieZmieniaZestawu) {
  for (const auto& [fck, wiek] : {std::pair{0.0, 28}, std::pair{-5.0, 28}, std::pair{30.0, 0}}) {
    TZbrojenieObszaru z = ZestawC30();
    z.WiekBetonu = wiek;
    z.Ecm = 1234;
    WytrzymalosciBetonuEN(z, fck);
    EXPECT_EQ(z.Ecm, 1234);
    EXPECT_EQ(z.Fcd, 0);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
