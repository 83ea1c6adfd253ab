// The section analysis and the member checks against hand calculations.
// Reference resistances come from a closed strain-compatibility solution: the
// parabola-rectangle law integrated exactly over the compressed depth along the
// same ultimate strain path (3.5‰ at the top, then -10‰ at the bars), the
// steel with its linear hardening to ftk/1.15 at 10 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/nosnosc_przekroju.h"
#include "results/design/zelbet/sprawdzenia.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet {
namespace {

constexpr double Pi = std::numbers::pi;

using test::Dane;

class Sprawdzenia : public ::testing::Test {
 protected:
  void SetUp() override { k = std::make_unique<TKalkulator>(test::Biblioteka()); }
  std::unique_ptr<TKalkulator> k;
  Dane d;
};

TEST_F(Sprawdzenia, SectionResistanceMatchesTheClosedSolutionForBothFaces) {
  TSGN s(k->F);
  const double A3 = 3 * Pi * 0.016 * 0.016 / 4;
  s.Inicjuj(d.P, d.B, d.S, A3, 0);
  s.ProfilSzerokosci();
  s.NosnoscDodatnia(false, 0);
  // 3φ16 at 0.038: closed solution 93.955 kNm (εc = 2.09‰, bars at -10‰, σs = 360.77 MPa).
  EXPECT_NEAR(s.MRdPlus, 93.955, 0.005 * 93.955);
  EXPECT_TRUE(s.DolnePolozone);
  EXPECT_FALSE(s.BrakPrzeciecia);
  // Compression depth: x = εc·d/(εc + 0.01) = 0.00209·0.462/0.01209 = 0.0800.
  EXPECT_NEAR(s.xPlus, 0.0800, 0.002);

  // The same bars on top, bottom face compressed: the mirror, reported negative.
  TSGN m(k->F);
  m.Inicjuj(d.P, d.B, d.S, 0, A3);
  m.ProfilSzerokosci();
  m.NosnoscUjemna(false, 0);
  EXPECT_NEAR(m.MRdMinus, -93.955, 0.005 * 93.955);

  // 5φ16: 150.54 kNm.
  s.As1 = 5 * Pi * 0.016 * 0.016 / 4;
  s.NosnoscDodatnia(false, 0);
  EXPECT_NEAR(s.MRdPlus, 150.54, 0.005 * 150.54);

  // A tension beyond what 3φ16 carry (at most about 218 kN at 10‰): no crossing.
  s.As1 = A3;
  s.NosnoscDodatnia(false, -1000);
  EXPECT_TRUE(s.BrakPrzeciecia);
  EXPECT_EQ(s.MRdPlus, 0);
}

TEST_F(Sprawdzenia, SectionWidthProfileRoundsTheStripCount) {
  // 0.5004 m has 500 strips and 0.5006 m 501; both lay out and resist.
  for (double H : {0.5004, 0.5006}) {
    TPrzekrojZelbetowy p = d.P;
    p.H = H;
    TSGN s(k->F);
    s.Inicjuj(p, d.B, d.S, 3 * Pi * 0.016 * 0.016 / 4, 0);
    s.ProfilSzerokosci();
    s.NosnoscDodatnia(false, 0);
    EXPECT_NEAR(s.MRdPlus, 93.955, 0.01 * 93.955);
  }
}

TEST_F(Sprawdzenia, BendingDesignsTheSmallestCountAndAppliesTheMinimum) {
  struct Przypadek {
    double MMax, MMin, fiD;
    int nd, ng;
  };
  // Closed solution for φ16 bottom: 2 bars 63.72, 3 bars 93.96, 4 bars 122.91, 5 bars 150.54 kNm.
  // The minimum area for φ8: 0.26·(2200/410000)·0.3·(0.5 - 0.03 - 0.004) = 1.9504e-4 m²
  // (> 0.0013·0.3·0.466 = 1.8174e-4), i.e. 3.88 bars of φ8 -> 4 bars although one carries 1 kNm.
  const Przypadek przypadki[] = {
      {86.94, 0, 0.016, 3, 0},
      {110.0, 0, 0.016, 4, 0},
      {0, -110.0, 0.016, 0, 4},   // top bars for a hogging moment
      {70.0, -110.0, 0.016, 3, 4},
      {0, 0, 0.016, 0, 0},        // zero moments, no bars handed: no bars
      {1.0, 0, 0.008, 4, 0},
  };
  for (const Przypadek& p : przypadki) {
    TSilyPunktu f;
    f.MMaxObl = p.MMax;
    f.MMinObl = p.MMin;
    TPrzekrojZelbetowy prz = d.P;
    prz.FiD = p.fiD;
    TZginanie z(*k);
    z.Inicjuj(prz, d.B, d.S, f, 0, 0);
    z.Wykonaj();
    SCOPED_TRACE(testing::Message() << "M+ " << p.MMax << " M- " << p.MMin);
    EXPECT_FALSE(k->StatusCzerwony);
    EXPECT_EQ(z.nd, p.nd);
    EXPECT_EQ(z.ng, p.ng);
  }
}

TEST_F(Sprawdzenia, BendingKeepsBarsThatAlreadyResistAndFailsBeyondThreeHundred) {
  TSilyPunktu f;
  f.MMaxObl = 50;
  TZginanie z(*k);
  z.Inicjuj(d.P, d.B, d.S, f, 6, 2);  // 6φ16 resist 50 kNm already
  z.Wykonaj();
  EXPECT_EQ(z.nd, 6);
  EXPECT_EQ(z.ng, 2);
  EXPECT_FALSE(k->StatusCzerwony);

  // 20000 kNm on 0.30 x 0.50 with "Rozmieść pręty": the bars stop fitting.
  k->Opcje.RozmiescPrety = true;
  f.MMaxObl = 20000;
  TZginanie z2(*k);
  z2.Inicjuj(d.P, d.B, d.S, f, 0, 0);
  z2.Wykonaj();
  EXPECT_TRUE(k->StatusCzerwony);
  EXPECT_EQ(k->StatusTekst, "Błąd - nośność.");
}

TEST_F(Sprawdzenia, CrackingMomentAndCrackWidthAndTheBarsForTheLimit) {
  TSilyPunktu f;
  f.MMaxChar = 60;
  TParametrySGU sgu;  // t0 28, 25500 days, RH 50, normal cement: φ = 2.887591
  sgu.WLim = 0.12;
  TRysaProstopadla r(*k);
  r.Inicjuj(d.P, d.B, d.S, f, sgu, 3, 0);
  r.MomentRysujacy();
  // Plain section: Mcr = fctm·b·h²/6 = 2200·0.3·0.25/6 = 27.5 kNm either way.
  EXPECT_NEAR(r.McrPlus, 27.5, 1e-9);
  EXPECT_NEAR(r.McrMinus, 27.5, 1e-9);
  r.SzerokoscRys();
  // αE = 2e8·3.887591/30e6 = 25.91728; cracked 3φ16 at 0.038: x = 0.173423, III = 1.823438e-3,
  // σs = 60·αE·(0.462 - x)/III = 246100 kPa; heff = min(0.095, 0.1089) = 0.095, ρ = 6.0319e-4/0.0285
  // = 0.021164; srm = 50 + 0.25·0.8·0.5·16/ρ = 125.599 mm;
  // wk = 1.7·125.599·(1 - 0.5·(27.5/60)²)·246100/2e8 = 0.235137 mm.
  EXPECT_NEAR(r.SigmaPlus, 246100.19, 0.05);
  EXPECT_NEAR(r.RhoPlus, 0.0211644, 1e-6);
  EXPECT_NEAR(r.wkPlus, 0.235137, 1e-6);
  EXPECT_EQ(r.wkMinus, 0);
  // Bars for wlim 0.12: 4 bars give 0.1523 (35 % less), 5 bars 0.1104 <= 0.12.
  TRysaProstopadla r2(*k);
  r2.Inicjuj(d.P, d.B, d.S, f, sgu, 3, 0);
  r2.Wykonaj();
  EXPECT_EQ(r2.nd, 5);
  EXPECT_EQ(r2.ng, 0);
  EXPECT_FALSE(k->StatusCzerwony);

  // Smooth bars (A-I, fyd 210 MPa) double k1 and halve β1: srm = 50 + 0.25·1.6·0.5·16/ρ = 201.198,
  // wk = 1.7·201.198·(1 - 0.25·0.210069)·246100/2e8 = 0.398771 mm.
  TStalZbrojeniowa gladka;
  UstawStal(1, gladka);
  TRysaProstopadla r3(*k);
  r3.Inicjuj(d.P, d.B, gladka, f, sgu, 3, 0);
  r3.MomentRysujacy();
  r3.SzerokoscRys();
  EXPECT_NEAR(r3.wkPlus, 0.398771, 1e-5);

  // Below the cracking moment: no crack, no bars added.
  f.MMaxChar = 27;
  TRysaProstopadla r4(*k);
  r4.Inicjuj(d.P, d.B, d.S, f, sgu, 3, 0);
  r4.Wykonaj();
  EXPECT_EQ(r4.wkPlus, 0);
  EXPECT_EQ(r4.nd, 3);
}

TEST_F(Sprawdzenia, CrackLimitThatBarsCannotReachFails) {
  TSilyPunktu f;
  f.MMaxChar = 60;
  TParametrySGU sgu;
  sgu.WLim = 0;
  TRysaProstopadla r(*k);
  r.Inicjuj(d.P, d.B, d.S, f, sgu, 3, 0);
  r.Wykonaj();
  EXPECT_TRUE(k->StatusCzerwony);
  EXPECT_EQ(k->StatusTekst, "Błąd - zarysowanie.");
}

TEST_F(Sprawdzenia, DeflectionOfTheCrackedMemberAddsBarsToTheLimit) {
  TSilyPunktu f;
  f.MMaxChar = 60;
  TParametrySGU sgu;
  // Ec,eff = 30e6/3.887591 = 7.716861e6, αE = 25.91728. 3φ16: I_I = 3.738977e-3, I_II = 1.823438e-3,
  // B+ = Ec·I_II/(1 - 0.5·(27.5/60)²·(1 - I_II/I_I)) = 14871.46 kNm². A numerator of
  // 14871.46·0.04 gives a+ = 0.04 m.
  TDaneUgiecia u;
  u.UgiecieWPunkcie = u.UgiecieWPunkcieKopia = 14871.463415 * 0.04;
  u.McrPlus = u.McrMinus = 27.5;
  TUgiecieZarysowane g(*k);
  g.Inicjuj(d.P, d.B, d.S, f, sgu, u, 0.03, 3, 0);
  g.Sztywnosc();
  g.Ugiecie();
  EXPECT_NEAR(g.BPlus, 14871.46, 0.01);
  EXPECT_NEAR(g.aPlus, 0.04, 1e-8);
  EXPECT_EQ(g.aMinus, 0);
  // alim 0.03: 4 bars B = 18003.36 -> 0.03304; 5 bars B = 20717.55 -> 0.02871.
  TUgiecieZarysowane g2(*k);
  g2.Inicjuj(d.P, d.B, d.S, f, sgu, u, 0.03, 3, 0);
  g2.Wykonaj();
  EXPECT_EQ(g2.nd, 5);
  EXPECT_EQ(g2.ng, 0);
  EXPECT_NEAR(g2.aPlus, 594.858537 / 20717.5534, 1e-6);
  // Below the cracking moment the uncracked stiffness Ec,eff·I_I is used.
  f.MMaxChar = 20;
  TUgiecieZarysowane g3(*k);
  g3.Inicjuj(d.P, d.B, d.S, f, sgu, u, 0.03, 3, 0);
  g3.Sztywnosc();
  EXPECT_NEAR(g3.BPlus, 7716860.502 * 3.738977427e-3, 0.01);
}

TEST_F(Sprawdzenia, TorsionZeroAndTooLarge) {
  TSilyPunktu f;
  TSkrecanie s(*k);
  s.Inicjuj(d.P, d.B, d.S, d.Sw, f, 3, 3, 33, 45);
  s.Wykonaj();
  EXPECT_EQ(s.s, 1.0);
  EXPECT_EQ(s.nd, 0);
  EXPECT_FALSE(k->StatusCzerwony);
  // t = max(0.15/1.6, 0.06) = 0.09375; the area inside the wall's centre
  // line Ak = (0.3 - 0.09375)·(0.5 - 0.09375) = 0.083789;
  // TRd1 = 2·0.552·13300·0.09375·0.083789·0.5 = 57.67 kNm < 60 (the area
  // to the inner face less half the wall, 0.114697, would carry 78.94).
  const wzory::TSkrecanieSekcji sk = wzory::Skrecanie(d.P, d.B, 1.0);
  EXPECT_NEAR(sk.Ak, 0.0837890625, 1e-12);
  EXPECT_NEAR(sk.TRd1, 57.670, 0.001);
  f.MsMaxObl = 60;
  TSkrecanie s2(*k);
  s2.Inicjuj(d.P, d.B, d.S, d.Sw, f, 3, 3, 33, 45);
  s2.Wykonaj();
  EXPECT_EQ(s2.nd, -1);
  EXPECT_TRUE(k->StatusCzerwony);
  EXPECT_EQ(k->StatusTekst, "Błąd - nośność.");
}

}  // namespace
}  // namespace qd6::zelbet

namespace qd6::zelbet {
namespace {

TEST_F(Sprawdzenia, ShearSpacingAndDiagonalCrackSearch) {
  TSilyPunktu f;
  f.MMaxObl = 80;
  f.TMaxObl = 131.2497;
  TScinanie s(*k);
  s.Inicjuj(d.P, d.B, d.S, d.Sw, f, 33, 3, 0, true);
  s.Oblicz();
  // d = 0.462: VRd1 = 0.42·1000·0.3·0.462 = 58.21 < VSd; from 0.2070612 down in 1 mm steps until
  // 1.0053096e-4·190000·0.9·0.462·1/s >= 131.2497, i.e. s <= 0.0605117 -> 0.0600612.
  EXPECT_NEAR(s.sPlus, 0.0600612, 1e-6);
  // MMinObl = 0 also asks for the top side; no top bars, so d = 0.5: VRd1 = 63 < VSd and
  // s <= 0.0654889 -> 0.0650612.
  EXPECT_NEAR(s.sMinus, 0.0650612, 1e-6);
  EXPECT_NEAR(s.AswsPlus, 1.0053096e-4 / 0.0600612, 1e-7);
}

TEST_F(Sprawdzenia, DiagonalCrackLimitOfZeroIsReportedNotPassed) {
  TSilyPunktu f;
  TParametrySGU sgu;
  sgu.WLim = 0;
  TRysaUkosna r(*k);
  r.Inicjuj(d.P, d.B, d.Sw, f, sgu, 0.2, 0.462, 150);
  r.Wykonaj();
  // The search stops at the stirrup diameter, 8 mm, as the shear search does.
  EXPECT_NEAR(r.s, 0.008, 1e-6);
  EXPECT_TRUE(k->StatusCzerwony);
  EXPECT_EQ(k->StatusTekst, "Błąd - zarysowanie.");

  // A spacing that already meets the limit stays: wk(0.2) for V = 60 kN is
  // 4·τ²·λ/(ρw·Es·fck), τ = 60/(0.3·0.462) = 432.9 kPa, ρw = 1.0053e-4/(0.2·0.3) = 1.67552e-3,
  // λ = 8/(3·ρw) = 1591.5 mm: wk = 4·432.9²·1591.5/(1.67552e-3·2e8·20000) = 0.178 mm < 0.3.
  k->ZmianaDanych();
  sgu.WLim = 0.3;
  TRysaUkosna r2(*k);
  r2.Inicjuj(d.P, d.B, d.Sw, f, sgu, 0.2, 0.462, 60);
  r2.Wykonaj();
  EXPECT_NEAR(r2.s, 0.2, 1e-12);
  EXPECT_NEAR(r2.wk, 0.178, 0.001);
  EXPECT_FALSE(k->StatusCzerwony);
}

}  // namespace
}  // namespace qd6::zelbet

namespace qd6::zelbet {
namespace {

TEST_F(Sprawdzenia, CompressionMinimumFollowsTheDesignAxialForceOfThePoint) {
  // Column 0.40 x 0.40, φ16 both faces, symmetric reinforcement; every combination N = 800 kN,
  // M = 0: one bar a face carries it, then the minimum of a compressed member applies:
  // max(0.0015·0.4·0.362, |0.075·NMinObl/fyd|).
  TPrzekrojZelbetowy p{0.4, 0.4, 0.4, 0, 0, 0.4, 0.03, 0.03, 0.016, 0.016, 0.008, 2, 3};
  k->Opcje.ZbrojenieSymetryczne = true;
  TKombinacjeMiejsca komb;
  for (auto& c : komb) c = {800, 0, 0};
  struct Przypadek {
    double NMinObl;
    int n;
  };
  // -800: 2.172e-4 m² (1.08 bars -> 2); -2000: 0.075·2000/350000 = 4.2857e-4 (2.13 bars -> 3).
  for (const Przypadek& c : {Przypadek{-800, 2}, Przypadek{-2000, 3}}) {
    TSilyPunktu f;
    f.NMinObl = c.NMinObl;
    TSciskanie s(*k);
    s.Inicjuj(p, d.B, d.S, f, komb, 0, 0, "Z");
    s.Wykonaj();
    EXPECT_FALSE(k->StatusCzerwony);
    EXPECT_EQ(s.nd, c.n) << c.NMinObl;
    EXPECT_EQ(s.ng, c.n) << c.NMinObl;
    EXPECT_NEAR(s.ZbrojenieMinimalne(0, 0, 0.4, 0, 0.016, 0.03, 0),
                std::max(0.0015 * 0.4 * 0.362, 0.075 * -c.NMinObl / 350000), 1e-12);
  }
}

TEST_F(Sprawdzenia, AccidentalEccentricitiesAtLeastTwoCentimetres) {
  k->LiczbaPrzesel = 2;
  k->PrzekrojZelbetowy.H = 0.9;
  k->PrzekrojZelbetowy.Bw = 0.3;
  k->UstawMimosrodyPoczatkowe();
  EXPECT_NEAR(k->MimosrodNiezamZ[2], 0.03, 1e-15);  // 0.9/30
  EXPECT_NEAR(k->MimosrodNiezamY[2], 0.02, 1e-15);  // 0.3/30 = 0.01 raised to 0.02
}

}  // namespace
}  // namespace qd6::zelbet
