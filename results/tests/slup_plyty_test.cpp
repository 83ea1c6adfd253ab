// The design of a column under a plate against hand-worked numbers. The
// section is 40 × 40 cm of C30/37 (fcd = 30/1,4 = 21,4286 MPa), main bars
// φ20 with 30 mm cover (a1 = 40 mm, d = 360 mm), fyd = 435 MPa. The bending
// reinforcement is checked against the rectangular stress block worked
// independently: the moment about the tension steel Ms = M + N·(h/2 − a1),
// the block depth y from Ms = fcd·b·y·(d − y/2), then As1 = (fcd·b·y − N)/fyd,
// and beyond M_lim the compression steel As2 = (Ms − M_lim)/(fyd·(d − a2)).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "results/slup_plyty.h"

namespace qd6::wyniki {
namespace {

constexpr double kPiSlupPlyty = std::numbers::pi;

TZbrojenieBelki Slup40() {
  TZbrojenieBelki r{};
  r.Rodzaj = TRodzajMiejscaZbrojenia::Slup;
  r.Ksztalt = 1;
  r.B = r.H = 40;
  r.BeffDol = r.HfDol = 0.4;
  r.Ac = 0.16;
  r.Fck = 30;
  r.Fcd = 30 / 1.4;
  r.FydDol = 435;
  r.SrednicaDolna = r.SrednicaGorna = 20;
  r.SrednicaStrzemion = 6;
  r.OtulinaDolna = 30;
  r.Kruszywo = 16;
  r.Dlugosc = 3;
  r.WspolczynnikWyboczeniaX = r.WspolczynnikWyboczeniaY = 0.5;
  r.RamieScinania = 2.1;
  return r;
}

// The stress block by hand (lengths mm, forces N): As1, As2 in cm².
struct Blok {
  double As1, As2;
};
Blok RecznyBlok(double N_kN, double M_kNm) {
  const double fcd = 30 / 1.4, fyd = 435, b = 400, d = 360, a = 40;
  const double N = N_kN * 1e3, Ms = M_kNm * 1e6 + N * (200 - a);
  const double xiLim = 700.0 / (700 + fyd), yLim = 0.8 * xiLim * d;
  const double MLim = fcd * b * yLim * (d - yLim / 2);
  if (std::fabs(M_kNm) * 1e6 <= MLim) {
    const double y = d - std::sqrt(d * d - 2 * Ms / (fcd * b));
    return {(fcd * b * y - N) / fyd / 100, 0};
  }
  const double As2 = (Ms - MLim) / (fyd * (d - a));
  return {(fcd * b * yLim + As2 * fyd - N) / fyd / 100, As2 / 100};
}

TEST(ZbrojenieSlupa, RozciaganaStrefaJakBlokNaprezen) {
  TZbrojenieBelki r = Slup40();
  double As1 = 0, As2 = 0;
  ZbrojenieSlupaWKierunku(r, 1000, 200, 40, 40, As1, As2);
  const Blok b = RecznyBlok(1000, 200);
  EXPECT_NEAR(b.As1, 5.870, 0.002);  // y = 360 − √45600 = 146,458 mm
  EXPECT_NEAR(As1, b.As1, 0.005);
  EXPECT_DOUBLE_EQ(As2, 0);
  // The sign of M does not matter: the faces are told by the caller.
  ZbrojenieSlupaWKierunku(r, 1000, -200, 40, 40, As1, As2);
  EXPECT_NEAR(As1, b.As1, 0.005);
}

TEST(ZbrojenieSlupa, PonadMLimDochodziZbrojenieSciskane) {
  TZbrojenieBelki r = Slup40();
  double As1 = 0, As2 = 0;
  ZbrojenieSlupaWKierunku(r, 500, 600, 40, 40, As1, As2);
  const Blok b = RecznyBlok(500, 600);
  EXPECT_NEAR(b.As2, 19.19, 0.01);  // (680 − 412,88) kNm / (435 MPa · 320 mm)
  EXPECT_NEAR(As1, b.As1, 0.01);
  EXPECT_NEAR(As2, b.As2, 0.01);
}

TEST(ZbrojenieSlupa, MalyMomentDajeMinimumPolowyAc) {
  // Ms = 100 + 160 = 260 kNm needs no tension steel under N = 1000 kN: the
  // face takes half of 0,002·Ac = 1,6 cm².
  TZbrojenieBelki r = Slup40();
  double As1 = 0, As2 = 0;
  ZbrojenieSlupaWKierunku(r, 1000, 100, 40, 40, As1, As2);
  EXPECT_NEAR(As1, 1.6, 1e-6);
  EXPECT_DOUBLE_EQ(As2, 0);
}

TEST(GeometriaSlupa, BetaMimosrodIRamieZTypu) {
  struct Przypadek {
    const char* nazwa;
    std::uint8_t gora, dol;
    double L, beta, e0, ramie;
  };
  // e0 = max(20 mm, h/30 = 13,3 mm, |β|·L/400).
  const Przypadek tabela[] = {
      {"utwierdzony", 0, 0, 3, 0.5, 0.02, 2.1},
      {"przegub na gorze", 1, 0, 3, -0.7, 0.02, 3},
      {"przegub na dole", 0, 1, 3, 0.7, 0.02, 3},
      {"wahaczowy", 1, 1, 10, 1.0, 0.025, 10},
  };
  for (const Przypadek& p : tabela) {
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Slup;
    t.DolnyPrzegubGora = p.gora;
    t.DolnyPrzegubDol = p.dol;
    t.DolnaWysokosc = p.L;
    t.DolnyWymiarX = 0.3;
    t.DolnyWymiarY = 0.4;
    TZbrojenieBelki r{};
    GeometriaSlupa(r, t);
    SCOPED_TRACE(p.nazwa);
    EXPECT_DOUBLE_EQ(r.WspolczynnikWyboczeniaX, p.beta);
    EXPECT_DOUBLE_EQ(r.WspolczynnikWyboczeniaY, p.beta);
    EXPECT_NEAR(r.Mimosrod, p.e0, 1e-12);
    EXPECT_NEAR(r.RamieScinania, p.ramie, 1e-12);
    EXPECT_EQ(r.Ksztalt, 1);
    EXPECT_DOUBLE_EQ(r.B, 30);
    EXPECT_DOUBLE_EQ(r.H, 40);
    EXPECT_NEAR(r.Ac, 0.12, 1e-12);
  }
}

TEST(GeometriaSlupa, SmuklosciEN) {
  // 0,3 × 0,4 m, l0 = 0,5·3 = 1,5 m: i = 0,3/√12, λ = 1,5·√12/0,3 = 17,32;
  // l0/h = 1,5/0,3 = 5. Round d = 0,4 m, β = 1, L = 4: i = d/4, λ = 40.
  TTypPodpory t{};
  t.DolnaWysokosc = 3;
  t.DolnyWymiarX = 0.3;
  t.DolnyWymiarY = 0.4;
  TZbrojenieBelki r{};
  GeometriaSlupa(r, t);
  SmuklosSlupa s = Smuklosc(r);
  EXPECT_NEAR(s.Lambda, 1.5 * std::sqrt(12.0) / 0.3, 1e-9);
  EXPECT_NEAR(s.L0h, 5, 1e-12);
  EXPECT_TRUE(SmuklosDopuszczalna(s));
  t.DolnyOkragly = 1;
  t.DolnyPrzegubGora = t.DolnyPrzegubDol = 1;
  t.DolnaWysokosc = 4;
  t.DolnyWymiarX = 0.4;
  GeometriaSlupa(r, t);
  s = Smuklosc(r);
  EXPECT_NEAR(s.Lambda, 40, 1e-9);
  EXPECT_NEAR(s.L0h, 10, 1e-12);
  // λ = 104 passes, above it the column is refused; l0/h likewise at 30.
  EXPECT_TRUE(SmuklosDopuszczalna({104, 30}));
  EXPECT_FALSE(SmuklosDopuszczalna({104.01, 10}));
  EXPECT_FALSE(SmuklosDopuszczalna({50, 30.01}));
}

TEST(KlasaBetonuSlupa, ModulWgTablicyEN) {
  // Table 3.1: C30/37 33 GPa (quartz), ×1,2 for basalt; within 10 MPa.
  EXPECT_EQ(KlasaBetonuSlupa(33000, 1), 5);
  EXPECT_EQ(KlasaBetonuSlupa(32992, 1), 5);
  EXPECT_EQ(KlasaBetonuSlupa(39600, 0), 5);
  EXPECT_EQ(KlasaBetonuSlupa(30000, 1), 3);  // C20/25, as B25 of the PN-B table
  // A support of an older task carries the relation's 22·(fcm/10)^0,3 GPa:
  // C30/37 32,84 GPa, still that class; between the two nothing.
  EXPECT_EQ(KlasaBetonuSlupa(32836, 1), 5);
  EXPECT_EQ(KlasaBetonuSlupa(std::trunc(1.2 * 22000 * std::pow(3.8, 0.3)), 0), 5);
  EXPECT_EQ(KlasaBetonuSlupa(32900, 1), 0);
  EXPECT_EQ(KlasaBetonuSlupa(31000.5 + 1000, 1), 0);
}

TEST(PretySlupa, LiczbyStopienNosnoscStrzemiona) {
  TZbrojenieBelki r = Slup40();
  std::int32_t na = 0, nb = 0;
  std::uint8_t kod = 0;
  // 5,87 cm² of φ20 (3,14 cm² a bar) is 2 bars; none on the other face.
  LiczbaPretowScianek(r, 5.87, 0, 0.4, na, nb, kod);
  EXPECT_EQ(na, 2);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(kod, 0);
  // One bar's need still gives the two corner bars.
  LiczbaPretowScianek(r, 1.6, 1.6, 0.4, na, nb, kod);
  EXPECT_EQ(na, 2);
  EXPECT_EQ(nb, 2);
  // A row across 40 cm holds trunc((400 − 60 − 12 + 21)/(20 + 21)) = 8 bars.
  LiczbaPretowScianek(r, 8 * kPiSlupPlyty, 0, 0.4, na, nb, kod);
  EXPECT_EQ(na, 8);
  EXPECT_EQ(kod, 0);
  LiczbaPretowScianek(r, 9 * kPiSlupPlyty, 0, 0.4, na, nb, kod);
  EXPECT_EQ(kod, SlupZaWaski);

  // 3 bars on each face of both directions: 8 bars of φ20, 25,13 cm² over
  // 1600 cm² = 1,57 %; N_Rd = 0,16·21,43·1000 + 2513·435/1000 = 4521,8 kN.
  TPrzekrojMiejsca p;
  p.nGora = p.nDol = p.nY1 = p.nY2 = 3;
  EXPECT_EQ(StopienZbrojeniaSlupa(r, p), 157);
  EXPECT_NEAR(NosnoscOsiowaSlupa(r, p), 0.16 * (30 / 1.4) * 1000 + 8 * kPiSlupPlyty * 100 * 435 / 1000, 1e-6);
  // Stirrups: 0,75·(400 − 10) = 292,5 mm → 29 cm; φ16: 15·16 = 240 mm.
  EXPECT_EQ(RozstawStrzemionSlupa(r), 29);
  r.SrednicaDolna = 16;
  EXPECT_EQ(RozstawStrzemionSlupa(r), 24);
}

TEST(PretySlupa, BokPonadMetrMiesciPretyWRzedzie) {
  // A side of 1,2 m holds trunc((1200 − 60 − 12 + 21)/41) = 28 bars of φ20;
  // 10 cm² (4 bars) fit.
  TZbrojenieBelki r = Slup40();
  std::int32_t na = 0, nb = 0;
  std::uint8_t kod = 0;
  LiczbaPretowScianek(r, 10, 0, 1.2, na, nb, kod);
  EXPECT_EQ(na, 4);
  EXPECT_EQ(kod, 0);
}

TEST(WymiarujSlup, MomentOdPlytyMalejeDoPolowyPrzeciwnejNaDole) {
  // Fixed at both ends, L = 3 m: 6 sections 0,5 m apart; the plate's 200 kNm
  // at the top runs to −100 kNm at the bottom (−50 kNm a section).
  TZbrojenieBelki r = Slup40();
  SilySlupa s{};
  s[0] = {1000, 200, 0};
  r.JednokierunkoweZginanie = 1;
  r.PlaszczyznaZginania = 1;
  std::vector<TPrzekrojMiejsca> p;
  ASSERT_EQ(WymiarujSlup(r, s, p), 0);
  ASSERT_EQ(p.size(), 7u);
  for (int j = 0; j <= 6; ++j) {
    EXPECT_NEAR(p[j].x, 0.5 * j, 1e-12);
    EXPECT_NEAR(p[j].MMax, 200 - 50 * j, 1e-9);
    EXPECT_NEAR(p[j].VMax, std::fabs(200 - 50 * j) / 2.1, 1e-9);
  }
  // Top: the +X face in tension (5,87 cm², 2 φ20), the −X face none.
  EXPECT_NEAR(p[0].AsGora, RecznyBlok(1000, 200).As1, 0.005);
  EXPECT_NEAR(p[0].AsDol, 0, 1e-12);
  EXPECT_EQ(p[0].nGora, 2);
  EXPECT_EQ(p[0].nDol, 0);
  EXPECT_NEAR(p[0].MDuzy, 200, 1e-9);
  // Bottom: −100 kNm puts the −X face in tension at its minimum 1,6 cm².
  EXPECT_NEAR(p[6].AsDol, 1.6, 1e-6);
  EXPECT_EQ(p[6].nDol, 2);
  EXPECT_EQ(p[6].NMax, 1000);
  EXPECT_EQ(p[6].Rozstaw, 29);
  EXPECT_EQ(r.PlaszczyznaZginania, 1);
  EXPECT_EQ(r.JednokierunkoweZginanie, 1);
}

TEST(WymiarujSlup, PolowkiWysokosciIBrakSciskania) {
  // L = 1,25 m: round(2,5) = 2 sections of 0,625 m; 1,75 m: round(3,5) = 4.
  TZbrojenieBelki r = Slup40();
  SilySlupa s{};
  s[0] = {-100, 50, 0};  // tension only: no set is designed
  std::vector<TPrzekrojMiejsca> p;
  r.Dlugosc = 1.25;
  ASSERT_EQ(WymiarujSlup(r, s, p), 0);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(p[1].x, 0.625, 1e-12);
  for (const TPrzekrojMiejsca& q : p) EXPECT_EQ(q.nGora + q.nDol + q.nY1 + q.nY2, 0);
  r.Dlugosc = 1.75;
  ASSERT_EQ(WymiarujSlup(r, s, p), 0);
  EXPECT_EQ(p.size(), 5u);
  // A round column takes its least count of 6 bars, stored for the place.
  r.Ksztalt = 0;
  r.H = 0;
  r.HfDol = 0;
  ASSERT_EQ(WymiarujSlup(r, s, p), 0);
  EXPECT_EQ(r.PretyOkraglego, 6);
  EXPECT_EQ(p[0].nOkr, 6);
  EXPECT_EQ(p[0].nGora, 3);
}

TEST(WymiarujSlup, KodyNiepowodzenia) {
  // 20 × 20 cm, φ12, 1500 kN and 80 kNm: the compression face needs about
  // 24 cm² (22 bars) where a row of 20 cm holds trunc((200 − 72 + 21)/33) = 4.
  TZbrojenieBelki r = Slup40();
  r.B = r.H = 20;
  r.BeffDol = r.HfDol = 0.2;
  r.SrednicaDolna = r.SrednicaGorna = 12;
  SilySlupa s{};
  s[0] = {1500, 80, 0};
  std::vector<TPrzekrojMiejsca> p;
  EXPECT_EQ(WymiarujSlup(r, s, p), SlupZaWaski);
  // Round, d = 30 cm, 1000 kN and 400 kNm: the tension side needs about
  // 32 cm² (11 φ20 = 34,6 cm²), above 4 % of 707 cm² = 28,3 cm².
  r = Slup40();
  r.Ksztalt = 0;
  r.B = 30;
  r.H = 0;
  r.BeffDol = 0.3;
  r.HfDol = 0;
  s[0] = {1000, 400, 0};
  EXPECT_EQ(WymiarujSlup(r, s, p), SlupPonad4Procent);
  EXPECT_GE(p[0].nOkr, 11);
}

}  // namespace
}  // namespace qd6::wyniki
