// The stability of timber members against hand calculations: the buckling
// factors kc of a pinned post, spaced columns, kcrit and the
// lateral-torsional buckling of a deep rectangle and of a built-up beam.
#include <gtest/gtest.h>

#include <cmath>

#include "drewno_zadanie.h"
#include "results/design/drewno/drewno_sprawdzenia.h"
#include "results/design/drewno/drewno_statecznosc.h"

namespace qd6::wyniki::testy {
namespace {

// kc by the code: λrel = sqrt(fc0k/σcrit), σcrit = π²·E005/λ², k = 0,5·(1 +
// β·(λrel − 0,5) + λrel²), kc = 1/(k + sqrt(k² − λrel²)).
double KcRecznie(double lambda, double fc0k, double E005, double beta) {
  const double lrel = std::sqrt(fc0k / (M_PI * M_PI * E005 * 1000 / (lambda * lambda)));
  const double k = 0.5 * (1 + beta * (lrel - 0.5) + lrel * lrel);
  return 1 / (k + std::sqrt(k * k - lrel * lrel));
}

class StatecznoscDrewna : public ZadanieDrewna {
 protected:
  void Przekroj(const Opis& o, std::uint8_t klasa) {
    ZapiszOpis(1, o);
    TDaneDrewna r{};
    r.KlasaCzesci1 = klasa;
    r.WspolczynnikLdL = 1;
    r.MiejsceObciazenia = 1;
    if (o.ksztalt >= 2 && o.ksztalt <= 6) {
      r.KlasaCzesci1 = static_cast<std::uint8_t>(o.klasy[0]);
      r.KlasaCzesci2 = static_cast<std::uint8_t>(o.klasy[1]);
      r.KlasaCzesci3 = static_cast<std::uint8_t>(o.klasy[2]);
    }
    Stan().Drewno.DaneDrewna = {r};
    Stan().Drewno.Kmod = 0.8;
    Stan().Drewno.GammaMDrewna = 1.3;
    ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 1, 1));
    Stan().Drewno.Element = TElementDrewniany{};
    Stan().Drewno.Element.Prety = {1};
  }
  TDaneDrewna& Dane() { return Stan().Drewno.DaneDrewna[0]; }
  // An 8 x 24 cm C24 joist over 4 m, bent about its strong axis by 6 kNm,
  // its lateral-torsional buckling length the whole span.
  void Legar() {
    Przekroj(Prostokat(8, 24), 6);
    Dane().DlugoscZwichrzenia = 4;
    Stan().Drewno.Element.Dlugosc = 4;
    Stan().Wymiarowanie.SilyElementu.Max = TZestawSil{};
    Stan().Wymiarowanie.SilyElementu.Max.M1 = -6;
    Stan().Wymiarowanie.SilyElementu.Min = TZestawSil{};
    WytrzymalosciObliczeniowe(Stan(), 1);
  }
};

// PN-B-03150:2000 as published, tables Z-2.2.3-1 (solid timber) and
// Z-2.2.3-2 (glued laminated): class code, name, fmk, ft0k, fc0k, fvk (MPa),
// E0,05 (GPa).
struct KlasaPNB {
  int kod;
  const char* nazwa;
  double fmk, ft0k, fc0k, fvk, E005;
};
void PrintTo(const KlasaPNB& p, std::ostream* os) { *os << p.nazwa; }

class KlasyPNB : public StatecznoscDrewna, public ::testing::WithParamInterface<KlasaPNB> {};

// A member of a PN-B:2000 material is designed with the Polish code's own
// values of its class: the characteristic strengths of the checks, and
// E0,05 in the buckling factor of a pinned 10 x 20 cm post over 3 m
// (β 0,2 for solid timber, 0,1 for glued laminated).
TEST_P(KlasyPNB, WytrzymalosciIModulZTablicNormy) {
  const KlasaPNB& k = GetParam();
  Przekroj(Prostokat(10, 20), static_cast<std::uint8_t>(k.kod));
  const TWytrzymalosciObliczeniowe f = WytrzymalosciObliczeniowe(Stan(), 1);
  EXPECT_DOUBLE_EQ(f.fmk, k.fmk);
  EXPECT_DOUBLE_EQ(f.ftk, k.ft0k);
  EXPECT_DOUBLE_EQ(f.fck, k.fc0k);
  EXPECT_DOUBLE_EQ(f.fvk, k.fvk);
  EXPECT_NEAR(f.fvd, k.fvk * 0.8 / 1.3, 1e-12);
  Stan().Wymiarowanie.DaneWyboczenia = {3, 1, 3, 1};
  WyboczenieDr(Stan(), 1);
  const double iy = std::sqrt(0.2 * 0.001 / 12 / 0.02);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.KcY, KcRecznie(3 / iy, k.fc0k, k.E005, k.kod <= 20 ? 0.2 : 0.1), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Drewno, KlasyPNB,
    ::testing::Values(KlasaPNB{1, "C14", 14, 8, 16, 1.7, 4.7}, KlasaPNB{2, "C16", 16, 10, 17, 1.8, 5.4},
                      KlasaPNB{3, "C18", 18, 11, 18, 2.0, 6.0}, KlasaPNB{5, "C22", 22, 13, 20, 2.4, 6.7},
                      KlasaPNB{6, "C24", 24, 14, 21, 2.5, 7.4}, KlasaPNB{7, "C27", 27, 16, 22, 2.8, 8.0},
                      KlasaPNB{8, "C30", 30, 18, 23, 3.0, 8.0}, KlasaPNB{9, "C35", 35, 21, 25, 3.4, 8.7},
                      KlasaPNB{10, "C40", 40, 24, 26, 3.8, 9.4}, KlasaPNB{15, "D30", 30, 18, 23, 3.0, 8.0},
                      KlasaPNB{16, "D35", 35, 21, 25, 3.4, 8.7}, KlasaPNB{17, "D40", 40, 24, 26, 3.8, 9.4},
                      KlasaPNB{18, "D50", 50, 30, 29, 4.6, 11.8}, KlasaPNB{19, "D60", 60, 36, 32, 5.3, 14.3},
                      KlasaPNB{20, "D70", 70, 42, 34, 6.0, 16.8}, KlasaPNB{21, "GL24", 24, 14, 21, 2.5, 7.4},
                      KlasaPNB{22, "GL30", 30, 18, 23, 3.0, 8.0}, KlasaPNB{23, "GL35", 35, 21, 25, 3.4, 8.7},
                      KlasaPNB{24, "GL40", 40, 24, 26, 3.8, 9.4}),
    [](const ::testing::TestParamInfo<KlasaPNB>& i) { return std::string(i.param.nazwa); });

// A PN-EN material keeps the values of its own standard, EN 338:2009: C24
// fvk 4,0 MPa, C27 E0,05 7,7 GPa. A class the Polish tables do not hold
// (C20) has only those values in either mode.
TEST_F(StatecznoscDrewna, MaterialENZWartosciamiSwojejNormy) {
  Stan().Drewno.DrewnoEN = true;
  Przekroj(Prostokat(10, 20), 6);
  EXPECT_DOUBLE_EQ(WytrzymalosciObliczeniowe(Stan(), 1).fvk, 4.0);
  Przekroj(Prostokat(10, 20), 7);
  Stan().Wymiarowanie.DaneWyboczenia = {3, 1, 3, 1};
  WyboczenieDr(Stan(), 1);
  // EN 1995-1-1 (6.27) to (6.29): λ = 103,92, λrel = 103,92/π·√(22/7700) =
  // 1,7682, k = 0,5·(1 + 0,2·(1,7682 − 0,3) + 1,7682²) = 2,2101, kc = 0,2828.
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.LambdaRelY, 1.7682, 1e-4);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.KcY, 0.2828, 1e-4);
  Stan().Drewno.DrewnoEN = false;
  Przekroj(Prostokat(10, 20), 4);
  EXPECT_DOUBLE_EQ(WytrzymalosciObliczeniowe(Stan(), 1).fvk, 3.6);
}

// Under PN-EN the buckling factor is that of EN 1995-1-1 6.3.2: k of (6.27)
// with λrel − 0,3, and no buckling up to λrel 0,3. The 10 x 20 cm C24 post
// of EN 338 (fc0k 21 MPa, E0,05 7,4 GPa, βc 0,2), pinned over its length.
TEST_F(StatecznoscDrewna, WyboczenieWedlugEN) {
  Stan().Drewno.DrewnoEN = true;
  Przekroj(Prostokat(10, 20), 6);
  struct P {
    double l, lrelY, kcY, kcZ;
  };
  // 3 m: λy = 103,92, λrel = 1,7622, k = 0,5·(1 + 0,2·1,4622 + 1,7622²) =
  // 2,1989, kc = 1/(2,1989 + √(2,1989² − 1,7622²)) = 0,2846; λz = 51,96,
  // λrel 0,8811, k = 0,9463, kc = 0,7744.
  // 0,6 m: λy = 20,78, λrel = 0,3524, k = 0,5673, kc = 0,9882 (the Polish
  // code's 0,5 in place of 0,3 gives more than 1 here, so 1).
  // 0,5 m: λy = 17,32, λrel = 0,2937 ≤ 0,3: no buckling.
  for (const P& p : {P{3, 1.7622, 0.2846, 0.7744}, P{0.6, 0.3524, 0.9882, 1}, P{0.5, 0.2937, 1, 1}}) {
    Stan().Wymiarowanie.DaneWyboczenia = {p.l, 1, p.l, 1};
    WyboczenieDr(Stan(), 1);
    const TWyboczenieDrewna& W = Stan().Drewno.Wyboczenie;
    EXPECT_NEAR(W.LambdaRelY, p.lrelY, 1e-4) << p.l;
    EXPECT_NEAR(W.KcY, p.kcY, 1e-4) << p.l;
    EXPECT_NEAR(W.KcZ, p.kcZ, 1e-4) << p.l;
  }
  // Glued laminated GL24h (fc0k 24 MPa, E0,05 9,6 GPa, βc 0,1) over 3 m:
  // λrel = 1,6540, k = 0,5·(1 + 0,1·1,3540 + 1,6540²) = 1,9356, kc = 0,3400.
  Dane().KlasaCzesci1 = 27;
  Stan().Wymiarowanie.DaneWyboczenia = {3, 1, 3, 1};
  WyboczenieDr(Stan(), 1);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.KcY, 0.3400, 1e-4);
}

TEST_F(StatecznoscDrewna, SlupPrzegubowyWspolczynnikiKc) {
  // A 10 x 20 cm C24 post (fc0k 21 MPa, E005 7,4 GPa, β 0,2 of solid timber),
  // pinned at both ends over 3 m.
  Przekroj(Prostokat(10, 20), 6);
  Stan().Wymiarowanie.DaneWyboczenia = {3, 1, 3, 1};
  WyboczenieDr(Stan(), 1);
  const TWyboczenieDrewna& W = Stan().Drewno.Wyboczenie;
  const double iy = std::sqrt(0.2 * 0.001 / 12 / 0.02), iz = std::sqrt(0.1 * 0.008 / 12 / 0.02);
  EXPECT_NEAR(W.LambdaY, 3 / iy, 1e-9);
  EXPECT_NEAR(W.LambdaZ, 3 / iz, 1e-9);
  EXPECT_NEAR(W.LambdaY, 103.92, 0.01);
  EXPECT_NEAR(W.KcY, KcRecznie(3 / iy, 21, 7.4, 0.2), 1e-12);
  EXPECT_NEAR(W.KcZ, KcRecznie(3 / iz, 21, 7.4, 0.2), 1e-12);
  EXPECT_DOUBLE_EQ(W.Kc, std::min(W.KcY, W.KcZ));
  EXPECT_DOUBLE_EQ(W.Lambda, W.LambdaY);
  // Hand figures: λy = 103,92, λrel,y = 1,7622, k = 2,1789, kc,y = 0,2890.
  EXPECT_NEAR(W.LambdaRelY, 1.7622, 1e-4);
  EXPECT_NEAR(W.KcY, 0.2890, 1e-4);
  // A short post does not buckle; a glued laminated class takes β 0,1.
  Stan().Wymiarowanie.DaneWyboczenia = {0.4, 1, 0.4, 1};
  WyboczenieDr(Stan(), 1);
  EXPECT_DOUBLE_EQ(Stan().Drewno.Wyboczenie.Kc, 1);
  // A stocky post over 1,5 m: about z (the strong axis here) λ = 25,98 > 15,
  // λrel = 0,4405, k = 0,5·(1 + 0,2·(0,4405 − 0,5) + 0,4405²) = 0,5911 and
  // the formula gives 1/(0,5911 + √(0,5911² − 0,4405²)) = 1,015; the factor
  // stays 1. About y λ = 51,96, λrel = 0,8810, k = 0,9262, kc = 0,8251.
  Stan().Wymiarowanie.DaneWyboczenia = {1.5, 1, 1.5, 1};
  WyboczenieDr(Stan(), 1);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.LambdaRelZ, 0.4405, 1e-4);
  EXPECT_GT(KcRecznie(1.5 / iz, 21, 7.4, 0.2), 1.01);
  EXPECT_DOUBLE_EQ(Stan().Drewno.Wyboczenie.KcZ, 1);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.KcY, 0.8251, 1e-4);
  Dane().KlasaCzesci1 = 27;
  Stan().Wymiarowanie.DaneWyboczenia = {3, 1, 3, 1};
  WyboczenieDr(Stan(), 1);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.KcY, KcRecznie(3 / iy, 24, 9.6, 0.1), 1e-12);
  // The weakening shrinks the radius of gyration of rectangles.
  Dane().KlasaCzesci1 = 6;
  Dane().Oslabienie = 19;
  WyboczenieDr(Stan(), 1);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.LambdaY, 3 / std::sqrt(0.2 * 0.001 / 12 / (0.02 * 0.81)), 1e-9);
}

TEST_F(StatecznoscDrewna, SlupRozstawionyTrzechGaleziNaGwozdzie) {
  // Three shafts of 5 cm with nailed packs between them 0,288675 m apart:
  // λ1 = l1·√12/h1 = 20, taken as 30; eta 4 for a permanent compression.
  Opis o = Prostokat(10, 20);
  o.ksztalt = 8;
  o.h1Galezi = 50;
  o.przewiazki = true;
  o.lacznikPrzewiazek = 1;
  o.wewnetrzne = true;
  o.teksty[5] = "28,8675 cm";
  Przekroj(o, 6);
  Stan().Drewno.Sily.Klasy = {0, 0, 0, 0};
  Stan().Wymiarowanie.DaneWyboczenia = {3, 1, 3, 1};
  WyboczenieDr(Stan(), 1);
  const TWyboczenieDrewna& W = Stan().Drewno.Wyboczenie;
  EXPECT_NEAR(W.Lambda1, 20, 1e-4);
  EXPECT_DOUBLE_EQ(W.Eta, 4);
  const double ly0 = 3 / std::sqrt(0.2 * 0.001 / 12 / 0.02);
  EXPECT_NEAR(W.LambdaY, std::sqrt(ly0 * ly0 + 4 * 3 / 2.0 * 900), 1e-9);
  // A medium-term compression takes the second row: eta 3.
  Stan().Drewno.Sily.Klasy = {0, 2, 0, 0};
  WyboczenieDr(Stan(), 1);
  EXPECT_DOUBLE_EQ(Stan().Drewno.Wyboczenie.Eta, 3);
}

TEST(WspolczynnikZwichrzenia, Przedzialy) {
  EXPECT_DOUBLE_EQ(WspolczynnikKcrit(0.5), 1);
  EXPECT_DOUBLE_EQ(WspolczynnikKcrit(0.75), 1);
  EXPECT_NEAR(WspolczynnikKcrit(1.0), 0.81, 1e-12);
  EXPECT_NEAR(WspolczynnikKcrit(1.4), 0.51, 1e-12);
  EXPECT_NEAR(1 / (1.4 * 1.4), 0.51, 0.001);
  EXPECT_DOUBLE_EQ(WspolczynnikKcrit(2.0), 0.25);
}

TEST_F(StatecznoscDrewna, ZwichrzenieWysokiegoProstokata) {
  // An 8 x 24 cm C24 joist over 4 m, bent about its strong axis by 6 kNm.
  Legar();
  const double fmd = 24 * 0.8 / 1.3, b = 0.08, h = 0.24, Wz = b * h * h / 6;
  struct P {
    std::uint8_t miejsce;
    double Ld;
  };
  for (const P& p : {P{0, 4.48}, P{1, 4.0}, P{2, 3.88}}) {
    Dane().MiejsceObciazenia = p.miejsce;
    const double r = ZwichrzenieDr(Stan());
    const TZwichrzenieDrewna& Z = Stan().Drewno.Zwichrzenie;
    EXPECT_NEAR(Z.LdZ, p.Ld, 1e-12);
    const double lrel = std::sqrt(std::sqrt(11 / 0.69) * p.Ld * h * fmd / (b * b * M_PI * 7.4 * 1000));
    EXPECT_NEAR(Z.LambdaRelMZ, lrel, 1e-12);
    const double kcrit = lrel <= 0.75 ? 1 : lrel <= 1.4 ? 1.56 - 0.75 * lrel : 1 / (lrel * lrel);
    EXPECT_NEAR(Z.KcritZ, kcrit, 1e-12);
    EXPECT_NEAR(r, 6 / (Wz * kcrit * fmd) / 1000, 1e-12);
  }
  // A typed kcrit stands for both axes.
  Stan().Drewno.Element.KcritWpisany = true;
  Stan().Drewno.Element.KcritUzytkownika = 0.5;
  EXPECT_NEAR(ZwichrzenieDr(Stan()), 6 / (Wz * 0.5 * fmd) / 1000, 1e-12);
  // A round section does not buckle laterally: nothing of the joist's
  // check stays in its results.
  Opis kolo = Prostokat(20, 20);
  kolo.ksztalt = 1;
  ZapiszOpis(2, kolo);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 2, 1));
  EXPECT_EQ(ZwichrzenieDr(Stan()), 0);
  EXPECT_EQ(Stan().Drewno.Zwichrzenie.Rz, 0);
  EXPECT_EQ(Stan().Drewno.Zwichrzenie.KcritZ, 1);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 1, 1));
  // A length still not given (-1) is taken as none: the whole member.
  Stan().Drewno.Element.KcritWpisany = false;
  Dane().DlugoscZwichrzenia = -1;
  Dane().MiejsceObciazenia = 1;
  ZwichrzenieDr(Stan());
  EXPECT_DOUBLE_EQ(Dane().DlugoscZwichrzenia, 0);
  EXPECT_NEAR(Stan().Drewno.Zwichrzenie.LdZ, 4, 1e-12);
}

// Under PN-EN λrel,m takes the characteristic bending strength over
// σm,crit (EN 1995-1-1 (6.30)); for a softwood rectangle (6.32) gives
// σm,crit = 0,78·b²·E0,05/(h·lef). The 8 x 24 cm C24 joist over 4 m, load
// at its axis: σm,crit = 0,78·0,08²·7400/(0,24·4) = 38,48 MPa, λrel,m =
// √(24/38,48) = 0,7897, kcrit = 1,56 − 0,75·0,7897 = 0,9677, and 6 kNm over
// W = 7,68e-4 m³ give σ = 7,8125 MPa, σ/(kcrit·fmd) = 0,5466. The program's
// σm,crit takes E0/G of the class (11/0,69) where (6.32) takes 16: within
// 0,5 %. The Polish code's fmd in place of fmk would give λrel,m 0,62 and
// kcrit 1.
TEST_F(StatecznoscDrewna, ZwichrzenieWedlugEN) {
  Stan().Drewno.DrewnoEN = true;
  Legar();
  const double r = ZwichrzenieDr(Stan());
  EXPECT_NEAR(Stan().Drewno.Zwichrzenie.LambdaRelMZ, 0.7897, 0.005 * 0.7897);
  EXPECT_NEAR(Stan().Drewno.Zwichrzenie.KcritZ, 0.9677, 0.005 * 0.9677);
  EXPECT_NEAR(r, 0.5466, 0.005 * 0.5466);
  // With 20 kN of compression (6.35) adds σc/(kc·fc,0,d): pinned over 4 m
  // the joist buckles sideways at λ = 4/(0,08/√12) = 173,2, λrel = 2,937, k
  // = 0,5·(1 + 0,2·2,637 + 2,937²) = 5,0767, kc = 0,10849; σc = 20/0,0192 =
  // 1,0417 MPa, fc,0,d = 21·0,8/1,3 = 12,923 MPa: 0,7430, and 0,5466² +
  // 0,7430 = 1,0418. The Polish code has no such check: 0 under PN-B.
  Stan().Wymiarowanie.DaneWyboczenia = {4, 1, 4, 1};
  Stan().Wymiarowanie.SilyElementu.Max.Nc = 20;
  WyboczenieDr(Stan(), 1);
  EXPECT_NEAR(Stan().Drewno.Wyboczenie.Kc, 0.10849, 1e-5);
  EXPECT_NEAR(ZwichrzenieZeSciskaniemDr(Stan(), 1, r), 1.0418, 0.005);
  EXPECT_NEAR(ZwichrzenieZeSciskaniemDr(Stan(), 1, 0.5466), 1.0418, 1e-4);
  Stan().Drewno.DrewnoEN = false;
  EXPECT_EQ(ZwichrzenieZeSciskaniemDr(Stan(), 1, 0.5466), 0);
}

TEST_F(StatecznoscDrewna, ZwichrzenieDwuteownikaZlozonego) {
  // The rigid C24 I (flanges 20 x 4 cm, web 6 x 20 cm): σcrit from E005, the
  // effective Iz, Gmean and the torsion constant of the section program.
  const Opis z = DwuteownikC24();
  Przekroj(z, 6);
  Dane().DlugoscZwichrzenia = 5;
  Stan().Drewno.Element.Dlugosc = 5;
  Stan().Wymiarowanie.SilyElementu.Max = TZestawSil{};
  Stan().Wymiarowanie.SilyElementu.Max.M1 = 10;
  Stan().Wymiarowanie.SilyElementu.Min = TZestawSil{};
  WytrzymalosciObliczeniowe(Stan(), 1);
  EXPECT_EQ(ZwichrzenieDr(Stan()), 0);
  const TPrzekrojDrewna& p = Stan().Drewno.Przekroj;
  const double It = (2 * 0.2 * std::pow(0.04, 3) + 0.2 * std::pow(0.06, 3)) / 3;
  EXPECT_NEAR(p.MomentSkrecania, It, 1e-15);
  const double sk = std::sqrt(7.4 * p.MomentBezwladnosciEf * 0.69 * It) * M_PI / 5 / p.WskaznikEf * 1000;
  const TZwichrzenieDrewna& Z = Stan().Drewno.Zwichrzenie;
  EXPECT_NEAR(Z.SigmaKrytZ, sk, 1e-9);
  const double kcrit = WspolczynnikKcrit(std::sqrt(24 / sk));
  EXPECT_NEAR(Z.Rz, 10 / (p.WskaznikEf * kcrit * (24 * 0.8 / 1.3)) / 1000, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
