// Walls and shells: the membrane design rule of both codes against hand
// values, the area of a bar direction, a wall run and a shell run that
// designs bending and membrane reinforcement together.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_strefy.h"
#include "results/rysunki/odczyty_stref.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

struct PrzypadekTarczy {
  const char* nazwa;
  bool en;
  double a, b, c;
  double Fx, Fy, Fc;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekTarczy& p, std::ostream* os) { *os << p.nazwa; }

class RegulaTarczy : public ::testing::TestWithParam<PrzypadekTarczy> {};

// ν fcd = 0.6 (1 - 20/250) · 13.333 = 7.36 MPa (B25).
TEST_P(RegulaTarczy, SilyWPretachIBetonie) {
  const PrzypadekTarczy& p = GetParam();
  const double ni = 0.6 * (1 - 20.0 / 250), fcd = 20 / 1.5;
  const TSilyTarczy f = p.en ? SilyZbrojeniaTarczyEN(p.a, p.b, p.c, ni, fcd) : SilyZbrojeniaTarczyPNB(p.a, p.b, p.c, ni, fcd);
  EXPECT_NEAR(f.Fx, p.Fx, 1e-9);
  EXPECT_NEAR(f.Fy, p.Fy, 1e-9);
  EXPECT_NEAR(f.Fc, p.Fc, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, RegulaTarczy,
    ::testing::Values(
        // Both directions in tension: Fx = a + |c|, Fy = b + |c|, Fc = 2|c|.
        PrzypadekTarczy{"PNBRozciaganie", false, 2, 1, 0.5, 2.5, 1.5, 1.0},
        PrzypadekTarczy{"PNBRowneNaprezenia", false, 1, 1, 0.5, 1.5, 1.5, 1.0},
        // a < -|c|: Fx = 0, Fy = b + c²/|a| = 1 + 1/3, Fc = |a| (1 + (c/a)²) = 10/3.
        PrzypadekTarczy{"PNBSciskanieX", false, -3, 1, 1, 0, 4.0 / 3, 10.0 / 3},
        PrzypadekTarczy{"PNBCzysteScinanie", false, 0, 0, 2, 2, 2, 4},
        // Fc = 16 > ν fcd at θ = π/4: the strut is crushed.
        PrzypadekTarczy{"PNBZgniecenieKrzyzulca", false, 0, 0, 8, 8, 8, -1},
        PrzypadekTarczy{"PNBDwukierunkoweSciskanie", false, -2, -3, 1, 0, 0, 0},
        // a·b = c² exactly: PN-B still spreads the shear, PN-EN does not.
        PrzypadekTarczy{"PNBGranicaSciskania", false, -1, -1, 1, 0, 0, 2},
        PrzypadekTarczy{"ENGranicaSciskania", true, -1, -1, 1, 0, 0, 0},
        // Compression beyond fcd in X marks the X bars.
        PrzypadekTarczy{"PNBSciskaniePonadFcd", false, -15, 1, 0, -1, 1, 15},
        PrzypadekTarczy{"ENCzysteScinanie", true, 0, 0, 2, 2, 2, 4},
        // |c|/|a| = 0.5/14 ≤ 0.3: a uniaxial strut t = 14 (1 + (0.5/14)²) = 14.018 > 0.85 fcd,
        // and θ folded into [-π/4, π/4] is -0.1225: code -1 (the X bars).
        PrzypadekTarczy{"ENKrzyzulecJednoosiowy", true, -13, 1, 0.5, 0, 1 + 0.25 / 13, -1}),
    [](const auto& i) { return std::string(i.param.nazwa); });

class TarczaZelbetowa : public ZadanieZelbetowe {};

TEST_F(TarczaZelbetowa, PoleKierunkuMinimumProgBetonuIRozstaw) {
  Punkt(8, 0.2, Sily{});
  TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
  z = ZestawB25(1);
  TZbrojeniePlyty R{};
  R.Srednice[0] = 10;
  // A = 2.5 · 0.2 / 420 · 10⁶ = 1190.48; 0.1 MPa gives 47.6 < 0.2 % of the
  // section: 400.
  EXPECT_NEAR(PoleZbrojeniaTarczy(Stan(), 1, R, 0, 0, 0, 0, 0.2, 2.5), 1190.48, 0.01);
  EXPECT_NEAR(PoleZbrojeniaTarczy(Stan(), 1, R, 0, 0, 0, 0, 0.2, 0.1), 400, 1e-9);
  // Below the plain-concrete threshold (0.1 % = 200) the wall needs none.
  EXPECT_EQ(PoleZbrojeniaTarczy(Stan(), 1, R, 0, 0, 0.001, 0, 0.2, 0.1), 0);
  // EN: 10 mm bars at most 150 mm apart need at least π · 10² · 1000 / (4 · 150) = 523.6.
  Stan().NaglowekZadania.KodBetonu = 1;
  EXPECT_NEAR(PoleZbrojeniaTarczy(Stan(), 1, R, 150, 0, 0, 0, 0.2, 0.1), 523.599, 0.001);
}

TEST_F(TarczaZelbetowa, ZbrojenieTarczyDoPlikuZBT) {
  // σx = 2, σy = 1, τ = 0.5 MPa: As X = 2.5 · 0.2/420 · 10⁶ = 1190.48,
  // As Y = 1.5 · 0.2/420 · 10⁶ = 714.29.
  Sily s;
  s.sx = 2000;
  s.sy = 1000;
  s.txy = 500;
  Punkt(8, 0.2, s);
  Zestawy({ZestawB25(1)});
  ZbrojTarcze(Stan());
  const auto r = Czytaj<TZbrojeniePlyty>("ZBT");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Miejsce, 1);
  EXPECT_NEAR(r[0].Pola[0], 1190.48, 0.01);
  EXPECT_NEAR(r[0].Pola[1], 714.29, 0.01);
  EXPECT_EQ(r[0].Pola[2], 0);
  EXPECT_FLOAT_EQ(r[0].Pola[3], 0.2f);
  EXPECT_TRUE(wiadomosci.empty());
}

// A wall in pure tension along Y with ν = 0 has σx = τ = 0; the solver
// gives round-off of either sign there. The X bars stay empty (not the
// 0.2 % minimum, 400 mm²/m), the Y bars get 5 · 0.2 / 420 · 10⁶ = 2380.95.
TEST_F(TarczaZelbetowa, RoundOffStressNeedsNoMinimumSteel) {
  for (double e : {1e-12, -1e-12}) {
    SCOPED_TRACE(e);
    Sily s;
    s.sx = e;
    s.sy = 5000;
    s.txy = std::fabs(e);
    Punkt(8, 0.2, s);
    Zestawy({ZestawB25(1)});
    ZbrojTarcze(Stan());
    const auto r = Czytaj<TZbrojeniePlyty>("ZBT");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Pola[0], 0);
    EXPECT_NEAR(r[0].Pola[1], 2380.95, 0.01);
  }
}

TEST_F(TarczaZelbetowa, MinimumWymuszeniaTarczy) {
  // Restraint in X (internal, h = 0.2: k = 0.8), 12 mm bars at 0.3 mm:
  // σs = 280 MPa; As = 0.8 · 2.2 · 0.2/280 · 10⁶ = 1257.1 above the 400 of
  // the load.
  Sily s;
  s.sx = 100;
  Punkt(8, 0.2, s);
  TZbrojenieObszaru z = ZestawB25(1);
  z.Wymuszenie = 1;
  z.WymuszenieZewnetrzne = 0;
  z.RysaGora = 1;
  z.FctEff = 2.2f;
  Zestawy({z});
  ZbrojTarcze(Stan());
  const auto r = Czytaj<TZbrojeniePlyty>("ZBT");
  EXPECT_NEAR(r[0].Pola[0], 0.8 * 2.2f * 0.2 / 280 * 1e6, 0.01);
  EXPECT_EQ(r[0].Pola[1], 0);
}

TEST_F(TarczaZelbetowa, PrzeciazonyKrzyzulecZgloszony) {
  Sily s;
  s.txy = 8000;
  Punkt(8, 0.2, s);
  Zestawy({ZestawB25(1)});
  ZbrojTarcze(Stan());
  EXPECT_EQ(Czytaj<TZbrojeniePlyty>("ZBT")[0].Pola[2], -1);
  EXPECT_TRUE(Bylo("Strefy przeciążone"));
}

// A membrane stress that is no number (a damaged .SWP), by either code:
// the run says "Niepoprawne dane" with the stress and the element and
// writes no .ZBT.
TEST_F(TarczaZelbetowa, NaprezenieNieLiczbaNicNieWymiaruje) {
  for (std::uint8_t kod : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(kod ? "PN-EN" : "PN-B");
    Sily s;
    s.sx = std::nan("");
    s.sy = 1000;
    Punkt(8, 0.2, s);
    Stan().NaglowekZadania.KodBetonu = kod;
    Zestawy({ZestawB25(1)});
    wiadomosci.clear();
    ZbrojTarcze(Stan());
    EXPECT_TRUE(Czytaj<TZbrojeniePlyty>("ZBT").empty());
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].tekst, "Niepoprawne dane");
    EXPECT_EQ(wiadomosci[0].linia2, "Naprężenie w tarczy (element 1)");
  }
}

TEST_F(TarczaZelbetowa, PowlokaZginanieITarczaRazem) {
  // One shell element: Mx = 30 gives the bending bottom X layer 440.76
  // (as the plate), the membrane stresses the areas of the wall above.
  Sily s;
  s.mx = 30;
  s.sx = 2000;
  s.sy = 1000;
  s.txy = 500;
  Punkt(10, 0.2, s);
  Zestawy({ZestawB25(1)});
  ZbrojPowloke(Stan());
  const auto r = Czytaj<TZbrojeniePowloki>("ZB3");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Miejsce, 1);
  EXPECT_NEAR(r[0].Pola[0], 440.76, 0.01);
  EXPECT_EQ(r[0].Pola[1], 0);
  EXPECT_NEAR(r[0].PoleTarczyX, 1190.48, 0.01);
  EXPECT_NEAR(r[0].PoleTarczyY, 714.29, 0.01);
  EXPECT_FLOAT_EQ(r[0].Grubosc, 0.2f);
  // The drawn state is the bending one.
  const auto& s0 = Stan().ZelbetPlyt;
  EXPECT_TRUE(s0.Menu.StanPlytowy);
  EXPECT_NEAR(s0.ZbrojenieWPunktach[0].Pola[0], 440.76, 0.01);
  EXPECT_TRUE(s0.WarstwaNiezbedna[0]);
}

// A shell to PN-EN bends with the EN limit of the compression zone: C25/30
// (fcd 25/1,4 = 17,857 MPa), fyd 435, 12 mm bars under 25 mm covers, d =
// 0,169 m, the grade past the fourth of the EN list: ξlim 0,50. Mx = 195
// kNm/m: μ = 195/(0,169²·17857) = 0,3824, ξ = 1 − √(1 − 2μ) = 0,5149 > 0,50,
// so the layer is overloaded (−1), where the PN-B limit 0,53 of the same
// index gave 195000/(0,169·435·(1 − 0,5149/2)) = 3572 mm²/m. Mx = 100: μ =
// 0,1961, ξ = 0,2203, A = 100000/(0,169·435·0,8898) = 1528,7 mm²/m either
// way.
TEST_F(TarczaZelbetowa, PowlokaENGranicaStrefySciskanej) {
  struct P {
    double mx, pole;
  };
  for (const P& p : {P{195, -1}, P{100, 1528.7}}) {
    SCOPED_TRACE(p.mx);
    Sily s;
    s.mx = p.mx;
    Punkt(10, 0.2, s);
    Stan().NaglowekZadania.KodBetonu = 1;
    TZbrojenieObszaru z = ZestawB25(1);
    z.Fck = 25;
    z.Fcd = 25 / 1.4;
    z.Fctm = 0.3 * std::pow(25.0, 2.0 / 3.0);
    z.Fctd = 0.7 * z.Fctm / 1.4;
    z.BezMinimum = 1;
    for (int k = 0; k < 4; ++k) z.Fyd[k] = 435;
    Zestawy({z});
    ZbrojPowloke(Stan());
    const auto r = Czytaj<TZbrojeniePowloki>("ZB3");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].Pola[0], p.pole, p.pole > 0 ? 0.1 : 1e-9);
  }
}

TEST_F(TarczaZelbetowa, PowlokaTylkoTarczowa) {
  Sily s;
  s.sx = 2000;
  s.sy = 1000;
  s.txy = 500;
  Punkt(10, 0.2, s);
  Zestawy({ZestawB25(1)});
  ZbrojPowloke(Stan());
  const auto& st = Stan().ZelbetPlyt;
  EXPECT_TRUE(st.Menu.StanTarczowy);
  EXPECT_FALSE(st.Menu.StanPlytowy);
  EXPECT_NEAR(st.ZbrojenieWPunktach[0].Pola[0], 1190.48, 0.01);
  EXPECT_NEAR(st.ZbrojenieWPunktach[0].Pola[1], 714.29, 0.01);
  EXPECT_FLOAT_EQ(st.ZbrojenieWPunktach[0].Pola[3], 0.2f);
}


// A shell element (centre (0,5; 0,5), its own axes the global ones) under
// σx = 2, σy = 1, τxy = 0,5 MPa with polar bars: the pole straight below
// it makes the radius global y, so the radial layer takes σy + |τ| and the
// circumferential one σx + |τ|: 714,29 and 1190,48 mm²/m on 0,2 m of B500SP
// (fyd = 420), the other way round from the pole on its left.
TEST_F(TarczaZelbetowa, PowlokaBiegunowaZbrojonaWzdluzPromieniaIObwodu) {
  struct Przypadek {
    double xs, ys, promieniowe, obwodowe;
  };
  const Przypadek przypadki[] = {{0.5, -10, 714.29, 1190.48}, {-10, 0.5, 1190.48, 714.29}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.ys);
    Sily s;
    s.sx = 2000;
    s.sy = 1000;
    s.txy = 500;
    Punkt(10, 0.2, s);
    TZbrojenieObszaru z = ZestawB25(1);
    z.Biegunowe = 1;
    z.XsBiegun = p.xs, z.YsBiegun = p.ys, z.ZsBiegun = 0;
    Zestawy({z});
    ZbrojPowloke(Stan());
    const auto r = Czytaj<TZbrojeniePowloki>("ZB3");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].PoleTarczyX, p.promieniowe, 0.01);
    EXPECT_NEAR(r[0].PoleTarczyY, p.obwodowe, 0.01);
  }
}

// The overloaded zone of that shell in its membrane state under σx = −20
// MPa with the pole below: the compression runs round the pole, so the
// circumferential (second) direction is overloaded and its zone needs
// (20 − 0,85·13,333)·0,2/420·10⁶ = 4127 mm²/m; the radial one nothing.
TEST_F(TarczaZelbetowa, StrefaPowlokiBiegunowejWKierunkuObwodu) {
  Sily s;
  s.sx = -20000;
  Punkt(10, 0.2, s);
  TZbrojenieObszaru z = ZestawB25(1);
  z.Biegunowe = 1;
  z.XsBiegun = 0.5, z.YsBiegun = -10, z.ZsBiegun = 0;
  Zestawy({z});
  ZbrojPowloke(Stan());
  auto& st = Stan().ZelbetPlyt;
  ASSERT_TRUE(st.Menu.StanTarczowy);
  ASSERT_EQ(st.ZbrojenieWPunktach.size(), 1u);
  EXPECT_GE(st.ZbrojenieWPunktach[0].Pola[0], 0);
  EXPECT_LT(st.ZbrojenieWPunktach[0].Pola[1], 0);
  st.DaneStrefy = TDaneStrefy{18, 420, 12, 1};
  EXPECT_TRUE(DodajOdczytyStref(Stan(), {1}));
  EXPECT_EQ(LinieOdczytuStrefy(Stan(), 1), (std::vector<std::string>{"B500SP", "Ay=4127mm2/m"}));
}

}  // namespace
}  // namespace qd6::wyniki::testy
