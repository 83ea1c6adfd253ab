// The EN concrete properties of a plate design set, against values worked
// out by hand from EN 1992-1-1 section 3.1: the class's fctm, fctk,0,05
// and Ecm from table 3.1 (C30/37: 2,9, 2,0 and 33 GPa), fcm = fck + 8, the
// strength development with βcc(t) (3.1.2), fcd = kt αcc fck(t) / γc,
// fctd = kt αct fctk(t) / γc with fctk following fctm, Ecm(t) =
// w (fcm(t)/fcm)^0,3 Ecm (3.5); a strength that is no class takes the
// table's relations 0,30 fck^(2/3), 2,12 ln(1 + fcm/10), 22 (fcm/10)^0,3.
#include <gtest/gtest.h>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "zelbet_plyt_zadanie.h"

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
  EXPECT_DOUBLE_EQ(z.Fctm, 2.9);
  EXPECT_DOUBLE_EQ(z.FctmT, 2.9);
  // 30 / 1.4 = 21.43; 2.0 / 1.4 = 1.4286.
  EXPECT_NEAR(z.Fcd, 21.4286, 1e-4);
  EXPECT_NEAR(z.Fctd, 1.4286, 1e-4);
  EXPECT_EQ(z.Ecm, 33000);
}

TEST(BetonEN, WspolczynnikGammaCWedlugSytuacji) {
  struct P {
    std::uint8_t sytuacja, bezPL;
    double fcd, fctd;
  };
  // fck 30, fctk,0,05 = 2.0.
  const P przypadki[] = {
      {1, 1, 30 / 1.5, 2.0 / 1.5},  // without "dla Polski": 20.00, 1.333
      {0, 0, 30 / 1.2, 2.0 / 1.2},  // accidental
      {2, 0, 30.0, 2.0},            // fire
      {0, 1, 30 / 1.2, 2.0 / 1.2},  // the national choice only concerns the persistent situation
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
  // 0.85 · 0.8 · 30 / 1.4 = 14.571; 0.85 · 0.8 · 2.0 / 1.4 = 0.97143.
  EXPECT_NEAR(z.Fcd, 14.5714, 1e-3);
  EXPECT_NEAR(z.Fctd, 0.97143, 1e-4);
}

TEST(BetonEN, WiekBetonuPonizej28Dni) {
  TZbrojenieObszaru z = ZestawC30();
  z.WiekBetonu = 7;
  WytrzymalosciBetonuEN(z, 30);
  // βcc = exp(0.25 · (1 − √4)) = e^−0.25 = 0.77880.
  EXPECT_NEAR(z.FcmT, 0.7788008 * 38, 1e-5);  // 29.594
  EXPECT_NEAR(z.FckT, 0.7788008 * 38 - 8, 1e-5);  // 21.594
  EXPECT_NEAR(z.FctmT, 0.7788008 * 2.9, 1e-5);  // 2.2585
  // The 28-day values stay.
  EXPECT_DOUBLE_EQ(z.Fcm, 38);
  EXPECT_DOUBLE_EQ(z.Fctm, 2.9);
  // fcd from fck(t): 21.594 / 1.4 = 15.425; fctk(t) = 2.0 · βcc, fctd =
  // 1.5576 / 1.4 = 1.1126.
  EXPECT_NEAR(z.Fcd, 21.59443 / 1.4, 1e-4);
  EXPECT_NEAR(z.Fctd, 2.0 * 0.7788008 / 1.4, 1e-5);
  // Ecm(t) = (fcm(t)/fcm)^0.3 · 33000 = βcc^0.3 · 33000 = 30615.5, nearest 30616.
  EXPECT_EQ(z.Ecm, 30616);
}

TEST(BetonEN, WiekPonad28DniPodnosiTylkoRozciaganie) {
  TZbrojenieObszaru z = ZestawC30();
  z.KlasaCementu = 0;  // "klasa R": s = 0.20
  z.WiekBetonu = 112;
  WytrzymalosciBetonuEN(z, 30);
  // βcc = exp(0.2 · (1 − √0.25)) = e^0.1 = 1.10517; fctm(t) = βcc^(2/3) fctm
  // = 1.06894 · 2.9 = 3.0999.
  EXPECT_DOUBLE_EQ(z.FckT, 30);
  EXPECT_DOUBLE_EQ(z.FcmT, 38);
  EXPECT_NEAR(z.FctmT, 3.0999, 5e-4);
  EXPECT_EQ(z.Ecm, 33000);
}

// A class takes its table value: C60/75 4.4 (the relation 2.12 ln(1 +
// 68/10) gives 4.355), C50/60 4.1 (0.30 · 50^(2/3) gives 4.072). A concrete
// "Inny" of fck 33, no class, takes the relations: fctm = 0.30 · 33^(2/3) =
// 3.0865, fctd = 0.7 · 3.0865 / 1.4 = 1.5432, Ecm = 22000 · 4.1^0.3 =
// 11026 · 41^0.3 = 33 593.3, nearest 33593.
TEST(BetonEN, KlasaZTablicyInnyZZaleznosci) {
  TZbrojenieObszaru z = ZestawC30();
  WytrzymalosciBetonuEN(z, 60);
  EXPECT_DOUBLE_EQ(z.Fctm, 4.4);
  z = ZestawC30();
  WytrzymalosciBetonuEN(z, 50);
  EXPECT_DOUBLE_EQ(z.Fctm, 4.1);
  z = ZestawC30();
  WytrzymalosciBetonuEN(z, 33);
  EXPECT_NEAR(z.Fctm, 3.0865, 1e-4);
  EXPECT_NEAR(z.Fctd, 1.5432, 1e-4);
  EXPECT_EQ(z.Ecm, 33593);
}

TEST(BetonEN, ModulWedlugRodzajuKruszywa) {
  // 33000 times the aggregate factor (EN 1992-1-1 3.1.3(2)).
  const struct {
    std::uint8_t kruszywo;
    double ecm;
  } przypadki[] = {{0, 39600}, {1, 33000}, {2, 29700}, {3, 23100}, {7, 23100}};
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

class PlytaEN : public ZadanieZelbetowe {};

// The plate design completes an EN set stored without its strengths from
// the set's own concrete data: C30/37 loaded at 7 days designs with
// fcd = fck(t) / 1.4 = 21.594 / 1.4 = 15.425, not with 30 / 1.4.
TEST_F(PlytaEN, ZestawBezWytrzymalosciLiczonyWWiekuObciazenia) {
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1, 1.0f, 1.0f)}, {{s}});
  Stan().NaglowekZadania.KodBetonu = 1;
  TZbrojenieObszaru z{};
  z.Wariant = 1;
  z.RodzajObwiedni = 1;
  z.Beton = 5;  // C30/37
  z.KlasaCementu = 1;
  z.WiekBetonu = 7;
  z.Kt = 1;
  z.Sytuacja = 1;
  z.RodzajKruszywa = 1;
  z.Poisson = 0.2;
  z.BezMcr = 1;
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = 9;  // B500B
    z.NazwaStali[k].Ustaw("500");
    z.Fyd[k] = 435;  // 500 / 1.15 = 434.8
    z.Srednica[k] = 12;
    z.Otulina[k] = 25;
  }
  Zestawy({z});
  ZbrojPlyte(Stan());
  const auto r = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(r.size(), 1u);
  ASSERT_NEAR(r[0].Momenty[0], 30, 1e-6);
  // d = 0.2 - 0.025 - 0.006 = 0.169; μ = 30 / (0.169² · 15425) = 0.068099,
  // ξ = 1 - √(1 - 2μ) = 0.070589, As = 30000 / (0.169 · 435 · (1 - ξ/2))
  // = 423.01 mm²/m (at 28 days it would be 418.60).
  EXPECT_NEAR(r[0].Pola[0], 423.01, 0.02);
  EXPECT_EQ(r[0].Pola[2], 0);
  // The completed set is stored with its modulus at that age: βcc^0.3 ·
  // 33000 = 30615.5, whole 30616.
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_NEAR(zbo[0].Fcd, 15.4246, 1e-4);
  EXPECT_EQ(zbo[0].Ecm, 30616);
}

}  // namespace
}  // namespace qd6::wyniki::testy
