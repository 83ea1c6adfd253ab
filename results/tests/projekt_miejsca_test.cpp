// The EN design of an RC bar place: nominal covers, design strengths, the
// bending and shear design of one section, bars in a row and the section
// at an abscissa — each against a hand calculation by EN 1992-1-1 (table
// 4.4N, clauses 3.1.6, 3.1.7, 6.1, 6.2.2 and 6.2.3).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "results/belki_w_plycie.h"
#include "results/projekt_miejsca.h"

namespace qd6::wyniki::testy {
namespace {

// C20/25 (index 3), fck 20, the Polish annex, B500B bars and stirrups,
// 30 × 50 cm, covers 25 mm, φ16 bars and φ6 two-legged stirrups, d_g 8 mm.
TZbrojenieBelki Belka() {
  TZbrojenieBelki r{};
  r.KlasaBetonu = 3;
  r.Fck = 20;
  r.ZalacznikKrajowy = 1;
  r.Es = 200;
  r.StalDolna = r.StalGorna = r.StalStrzemion = 9;
  r.FykDol = r.FykGora = r.FykStrzemion = 500;
  r.SrednicaDolna = r.SrednicaGorna = 16;
  r.SrednicaStrzemion = 6;
  r.OtulinaDolna = r.OtulinaGorna = 25;
  r.Kruszywo = 8;
  r.B = 30;
  r.H = 50;
  r.Ksztalt = 1;
  r.Rodzaj = TRodzajMiejscaZbrojenia::Belka;
  PrzeliczWytrzymalosci(r);
  return r;
}

struct PrzypadekOtuliny {
  const char* opis;
  std::uint8_t klasa, ekspGora, ekspDol, kruszywo;
  bool lat100, kontrola, nierowna;
  std::uint8_t scieranie;
  std::int8_t dodatekDol, stalDol;
  int cnomGora, cnomDol;
};

// Table 4.4N with Δc_dev = 10 mm: S4 by default; a strong concrete lowers
// the class by one, 100 years raise it by two, quality control lowers it.
TEST(OtulinyMiejsca, NominalneOtulinyZTablicy44N) {
  const PrzypadekOtuliny tablica[] = {
      // XC3, C25/30, S4: c_min,dur 25 → 35 mm.
      {"XC3 C25/30", 4, 3, 3, 16, false, false, false, 0, 0, 0, 35, 35},
      // C35/45 is above C30/37 for XC3: S3, 20 → 30 mm.
      {"XC3 C35/45", 6, 3, 3, 16, false, false, false, 0, 0, 0, 30, 30},
      // 100 years and quality control: S = 4 + 2 − 1 = 5; XC3 30 → 40 mm.
      {"S5", 4, 3, 3, 16, true, true, false, 0, 0, 0, 40, 40},
      // XS2 at S5: 45 → 55 mm.
      {"XS2 S5", 4, 9, 9, 16, true, true, false, 0, 0, 0, 55, 55},
      // XM2 on the top adds 10, an uneven surface 5 more, on the top only:
      // XC1 C20/25 15 → 25 + 10 + 5 + 10 = 40 top, 25 bottom.
      {"XM2 nierówna", 3, 1, 1, 8, false, false, true, 2, 0, 0, 40, 25},
      // d_g = 63 mm dominates: 63 + 10.
      {"kruszywo 63", 3, 1, 1, 63, false, false, false, 0, 0, 0, 73, 73},
      // Bottom Δc_dur,γ 5 and Δc_dur,st 10: 25 + 5 − 10 = 20 → 30 mm.
      {"korekty dołu", 4, 3, 3, 16, false, false, false, 0, 5, 10, 35, 30},
      // X0 at S4 is 10 mm, the 10 mm floor keeps it: 20 mm.
      {"X0", 3, 0, 0, 8, false, false, false, 0, 0, 0, 20, 20},
      // Table 4.3N lowers the class for XC4 and XD1/XD2/XS1 from C40/50 up,
      // for XD3/XS2/XS3 from C45/55 up: XC4 with C35/45 stays S4, 30 → 40;
      // with C40/50 S3, 25 → 35. XD3 with C40/50 stays S4, 45 → 55; with
      // C45/55 S3, 40 → 50. XD1 with C35/45 S4, 35 → 45.
      {"XC4 C35/45", 6, 4, 4, 16, false, false, false, 0, 0, 0, 40, 40},
      {"XC4 C40/50", 7, 4, 4, 16, false, false, false, 0, 0, 0, 35, 35},
      {"XD3 C40/50", 7, 7, 7, 16, false, false, false, 0, 0, 0, 55, 55},
      {"XD3 C45/55", 8, 7, 7, 16, false, false, false, 0, 0, 0, 50, 50},
      {"XD1 C35/45", 6, 5, 5, 16, false, false, false, 0, 0, 0, 45, 45},
  };
  for (const PrzypadekOtuliny& p : tablica) {
    TZbrojenieBelki r{};
    r.KlasaBetonu = p.klasa;
    r.EkspozycjaGora = p.ekspGora;
    r.EkspozycjaDol = p.ekspDol;
    r.Kruszywo = p.kruszywo;
    r.Okres100Lat = p.lat100;
    r.KontrolaJakosci = p.kontrola;
    r.NierownaPowierzchnia = p.nierowna;
    r.KlasaScierania = p.scieranie;
    r.KorektyOtulin[1] = p.dodatekDol;
    r.KorektyOtulin[3] = p.stalDol;
    r.OdchylkaCdev = 10;
    PrzeliczOtuliny(r);
    EXPECT_EQ(r.CnomGora, p.cnomGora) << p.opis;
    EXPECT_EQ(r.CnomDol, p.cnomDol) << p.opis;
  }
  // Δc_dev is held at 10 mm.
  TZbrojenieBelki r{};
  r.KlasaBetonu = 4, r.EkspozycjaDol = 3, r.Kruszywo = 16, r.OdchylkaCdev = 15;
  PrzeliczOtuliny(r);
  EXPECT_EQ(r.OdchylkaCdev, 10);
  EXPECT_EQ(r.CnomDol, 35);
  // The indicative classes of annex E.
  EXPECT_EQ(MinimalnaKlasaBetonu(0), 0);
  EXPECT_EQ(MinimalnaKlasaBetonu(7), 6);  // XD3: C35/45
  EXPECT_EQ(MinimalnaKlasaBetonu(2), 4);  // XC2: C25/30
}

// fcd = αcc·fck/γc, fctm and fctk,0,05 of the class from EN 1992-1-1
// table 3.1, fctd = αct·fctk,0,05/γc, fyd = fyk/γs rounded.
TEST(OtulinyMiejsca, WytrzymalosciObliczeniowe) {
  TZbrojenieBelki r = Belka();
  EXPECT_DOUBLE_EQ(r.GammaC, 1.4);
  EXPECT_NEAR(r.Fcd, 14.2857, 1e-4);
  // C20/25 of EN 1992-1-1 table 3.1: fctm 2,2, fctk,0,05 1,5.
  EXPECT_DOUBLE_EQ(r.Fctm, 2.2);
  EXPECT_DOUBLE_EQ(r.Fctk005, 1.5);
  EXPECT_NEAR(r.Fctd, 1.5 / 1.4, 1e-12);
  EXPECT_EQ(r.FydDol, 435);
  r.ZalacznikKrajowy = 0;
  r.AlfaCc = 1;  // 0.8
  PrzeliczWytrzymalosci(r);
  EXPECT_NEAR(r.Fcd, 0.8 * 20 / 1.5, 1e-12);
  r.Sytuacja = 1;  // accidental: γc 1.2, γs 1.0
  PrzeliczWytrzymalosci(r);
  EXPECT_DOUBLE_EQ(r.GammaC, 1.2);
  EXPECT_EQ(r.FydDol, 500);
  // C90/105: fctm 5,0 and fctk,0,05 3,5 of the table (the relation
  // 2,12·ln(1 + 9,8) would give 5,045).
  r.Fck = 90;
  PrzeliczWytrzymalosci(r);
  EXPECT_DOUBLE_EQ(r.Fctm, 5.0);
  EXPECT_DOUBLE_EQ(r.Fctk005, 3.5);
}

// The support section of a two-span beam 2 × 6 m under 1.35 × 35 kN/m:
// M = −1.35·qL²/8 = −212.625 kNm, V = 1.35·5qL/8 = 177.19 kN.
// Top face: a1 = 25 + 8 = 33, d = 467 mm; B = 30·467·14.286/100 =
// 2001.43 kN; μ = 212625/(2001.43·467) = 0.22749 < μ_lim = 0.3717;
// ω = 1 − √(1 − 2μ) = 0.26174; As = ω·B·10/435 = 12.043 cm² → 12.043/2.0106
// = 5.99 → 6 φ16 in one row of 7.
// Shear: ρ = 0.00860, k = 1.6544, V_Rd,c = 76.9 kN < V_Ed; z = 420.3 mm,
// V_Rd,max(45°) = 497 kN, cotθ = 2 (V_Ed < 0.4·994.3), Asw = 0.5655 cm²:
// s = 435·0.5655·420.3·2/(177.19·10) = 116.7 → 117 mm gives 176.7 kN < V_Ed,
// 116 mm gives V_Rd,s = 178.26 kN; spacing 12 cm.
TEST(ProjektMiejsca, PrzekrojPodporowyJakRecznie) {
  const TZbrojenieBelki r = Belka();
  TPrzekrojMiejsca s;
  s.MMax = s.MMin = -212.625;
  s.VMax = s.VMin = 1.35 * 131.25;
  double eta = 0;
  ASSERT_EQ(WymiarujPrzekroj(r, s, 1e-6, eta), 0);
  EXPECT_DOUBLE_EQ(eta, 1.0);
  EXPECT_NEAR(s.AsGora, 12.0427, 1e-3);
  EXPECT_EQ(s.AsDol, 0);
  EXPECT_EQ(s.nGora, 6);
  EXPECT_EQ(s.rzedyGora, 1);
  EXPECT_EQ(s.naRzadGora, 7);
  EXPECT_DOUBLE_EQ(s.dDol, 467);
  EXPECT_NEAR(s.MRd, 212.625, 1e-6);
  EXPECT_NEAR(s.cotTheta, 2, 1e-12);
  EXPECT_NEAR(s.z, 420.3, 1e-9);
  EXPECT_EQ(s.Rozstaw, 12);
  EXPECT_NEAR(s.VRds, 178.2555, 1e-3);
  EXPECT_NEAR(s.VEd, 177.1875, 1e-9);

  // The span section at 2 m: M = 1.35·87.5 = 118.125 kNm; μ = 0.12638,
  // ω = 0.13559, As = 6.2376 cm² → 4 φ16 at the bottom; V = 1.35·43.75 =
  // 59.06 kN below V_Rd,c: constructive stirrups at round(350.25)/10 = 35 cm.
  TPrzekrojMiejsca p;
  p.MMax = p.MMin = 118.125;
  p.VMax = p.VMin = 1.35 * 43.75;
  ASSERT_EQ(WymiarujPrzekroj(r, p, 1e-6, eta), 0);
  EXPECT_NEAR(p.AsDol, 6.2376, 1e-3);
  EXPECT_EQ(p.nDol, 4);
  EXPECT_EQ(p.VRds, 0);
  EXPECT_EQ(p.Rozstaw, 35);
}

// Zero forces give no bars and constructive stirrups; a moment beyond the
// compression zone gives code 2, a shear above V_Rd,max(45°) code 3, a
// tension with little moment code 1, φ6 bars needing a fifth row code 8.
TEST(ProjektMiejsca, KodyWymiarowania) {
  const TZbrojenieBelki r = Belka();
  double eta = 0;
  TPrzekrojMiejsca zero;
  EXPECT_EQ(WymiarujPrzekroj(r, zero, 1e-6, eta), 0);
  EXPECT_EQ(zero.nDol, 0);
  EXPECT_EQ(zero.nGora, 0);
  EXPECT_EQ(zero.Rozstaw, 35);

  TPrzekrojMiejsca m;
  m.MMax = m.MMin = 1000;  // μ = 2.24 > ½
  EXPECT_EQ(WymiarujPrzekroj(r, m, 1e-6, eta), 2);

  TPrzekrojMiejsca v;
  v.VMax = v.VMin = 600;  // > ½·994.3 kN
  EXPECT_EQ(WymiarujPrzekroj(r, v, 1e-6, eta), 3);

  TPrzekrojMiejsca n;
  n.NMax = n.NMin = -500;  // tension: μs = 0.01 − ½·0.25·0.93 < 0
  n.MMax = n.MMin = 10;
  EXPECT_EQ(WymiarujPrzekroj(r, n, 1e-6, eta), 1);

  TZbrojenieBelki cienkie = r;
  cienkie.SrednicaGorna = 6;  // 9 bars a row, 43 needed
  TPrzekrojMiejsca k;
  k.MMax = k.MMin = -212.625;
  EXPECT_EQ(WymiarujPrzekroj(cienkie, k, 1e-6, eta), 8);
}

// A column section (kind 3) under N = 500 kN compression and M = 100 kNm:
// n = 500/2001.43 = 0.24982, μs = 0.10699 + ½·0.24982·(1 − 33/467) =
// 0.22307, ω = 0.25579, ω − n = 0.00597 below ω_min = ½·0.002·(1 + 33/467)·
// 435/14.286 = 0.03260, so As = ω_min·B·10/435 = 0.1 %·b·h = 1.5 cm²: one
// φ16, made two. M_Rd with ξ = (n + ω_min)/0.8: 118.20 kNm. Shear 100 kN:
// σcp = min(500·10/1500, 0.2·fcd) = 2.857 MPa, v_min + 0.15σcp = 0.7617 MPa
// gives V_Rd,c = 106.7 kN, so constructive stirrups at the column's s_max =
// min(0.75·467, 400, 15·16, 10·h, 10·min(b, h)) = 240 mm: 24 cm.
TEST(ProjektMiejsca, SlupZSilaPodluzna) {
  TZbrojenieBelki r = Belka();
  r.Rodzaj = TRodzajMiejscaZbrojenia::Slup;
  TPrzekrojMiejsca s;
  s.NMax = s.NMin = 500;
  s.MMax = s.MMin = 100;
  s.VMax = s.VMin = 100;
  double eta = 0;
  ASSERT_EQ(WymiarujPrzekroj(r, s, 1e-6, eta), 0);
  EXPECT_NEAR(s.AsDol, 1.5, 1e-9);
  EXPECT_EQ(s.nDol, 2);
  EXPECT_NEAR(s.MRd, 118.196, 1e-3);
  EXPECT_EQ(s.VRds, 0);
  EXPECT_EQ(s.Rozstaw, 24);
}

// A concrete above C50/60: fck 60 gives λ = 0.775 and η = 0.95.
TEST(ProjektMiejsca, BetonWysokiejWytrzymalosci) {
  TZbrojenieBelki r = Belka();
  r.Fck = 60;
  PrzeliczWytrzymalosci(r);
  TPrzekrojMiejsca s;
  s.MMax = s.MMin = 118.125;
  double eta = 0;
  ASSERT_EQ(WymiarujPrzekroj(r, s, 1e-6, eta), 0);
  EXPECT_DOUBLE_EQ(eta, 0.95);
  // B = 30·467·(60/1.4)/100 = 6004.29 kN, μ = 118125/(6004.29·467) =
  // 0.042127, ω = 0.95 − √(0.95² − 2·0.95·μ) = 0.043105,
  // As = ω·B·10/435 = 5.9498 cm².
  EXPECT_NEAR(s.AsDol, 5.9498, 1e-3);
}

// Bars in a row: (300 + 20 − 2·25 − 2·6)/(16 + 20) = 7.17 → 7; a width in m.
TEST(ProjektMiejsca, PretyWRzedzie) {
  const TZbrojenieBelki r = Belka();
  EXPECT_EQ(LiczbaPretowWRzedzie(r, 25, 6, 16, 30), 7);
  EXPECT_EQ(LiczbaPretowWRzedzie(r, 25, 6, 16, 0.3), 7);
  // φ32: s = 32 mm, (300 + 32 − 62)/64 = 4.2 → 4.
  EXPECT_EQ(LiczbaPretowWRzedzie(r, 25, 6, 32, 30), 4);
}

// At a section the section itself; halfway the forces are the means and the
// bars those of the more heavily reinforced neighbour.
TEST(ProjektMiejsca, PrzekrojWPunkcie) {
  std::vector<TPrzekrojMiejsca> p(2);
  p[0].x = 0, p[0].MMax = 10, p[0].nDol = 2, p[0].VMax = 4;
  p[1].x = 1, p[1].MMax = 30, p[1].nDol = 5, p[1].VMax = 8;
  EXPECT_EQ(InterpolujPrzekrojBelki(p, 0, 1e-3).MMax, 10);
  const TPrzekrojMiejsca s = InterpolujPrzekrojBelki(p, 0.5, 1e-3);
  EXPECT_DOUBLE_EQ(s.MMax, 20);
  EXPECT_DOUBLE_EQ(s.VMax, 6);
  EXPECT_EQ(s.nDol, 5);
  EXPECT_DOUBLE_EQ(s.x, 0.5);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The centroid offset of a T-beam strip element: a row of three 1 m
// elements, the middle one 0,50 m deep with a 1,00 m web in a 2,50 m
// flange, its neighbours 0,20 m. By hand, from the bottom: the flange
// 2,5 × 0,2 at 0,40 m and the web 1,0 × 0,3 at 0,15 m give the centroid
// (0,5·0,40 + 0,3·0,15)/0,8 = 0,30625 m, 0,05625 m above mid-depth; a web
// flush with the bottom turns it below; the neighbours are no T-sections.
TEST(GruboscZmienna, SrodekCiezkosciTeownikaPasma) {
  Wyniki w;
  w.ZelbetPlyt.GrubosciElementow = {{0.5, 0.5, 0, 0, 0, 0}, {0.2, 0.2, 0, 0, 0, 0}};
  w.ElementyPlaskie.assign(3, TElementPlaski{});
  for (int i = 0; i < 3; ++i) {
    TElementPlaski& e = w.ElementyPlaskie[static_cast<std::size_t>(i)];
    e.Wezly[0] = i + 1, e.Wezly[1] = i + 2, e.Wezly[2] = i + 6, e.Wezly[3] = i + 5;
    e.Grubosc = i == 1 ? 1 : 2;
  }
  w.ElementyPlaskie[1].SzerokoscBelki = 100;
  w.ElementyPlaskie[1].SzerokoscPolki = 250;
  const std::vector<double> t = GruboscZmiennaElementow(w, {1, 2, 3, 2});
  ASSERT_EQ(t.size(), 4u);
  EXPECT_NEAR(t[1], 0.05625, 1e-12);
  EXPECT_NEAR(t[3], 0.05625, 1e-12);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[2], 0);
  EXPECT_NEAR(GruboscZmiennaElementu(w, 2), 0.05625, 1e-12);
  w.ElementyPlaskie[1].ZlicowanaDolem = 1;
  EXPECT_NEAR(GruboscZmiennaElementu(w, 2), -0.05625, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
