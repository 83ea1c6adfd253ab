// The punching check of a slab: contour, section properties, stresses and
// verdict, against hand calculation.
//
// The reference place: a 0,4 × 0,4 m column in a 0,25 m plate, covers 40 mm
// and φ20 bars both ways, so d = 0,25 − (40 + 40 + 10 + 10)/2000 = 0,20 m.
// The contour is the square of half-side 0,3 m, 9 segments of 0,6/9 m a side,
// perimeter 2,4 m; the strip of height d gives A = 0,2·2,4 = 0,48 m².
// I about x by the midpoint rule: top and bottom 2·0,2·0,6·0,09 = 0,0216;
// the sides 2·0,2·(0,018 − (0,6/9)²/24·2·0,6) = 0,0071111; the two layers
// at ±d/4: 0,48·0,05² = 0,0012; I = 0,0299111 m⁴.
// The concrete inside the contour, over its plan area 0,6·0,6 = 0,36 m²:
// 27,5·0,25·0,36 = 2,475 kN.
#include "results/design/zelbet/przebicie.h"
#include "results/design/zelbet/tests/przebicie_miejsce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace qd6::zelbet {
namespace {

constexpr double I_kwadratu = 0.0216 + 0.4 * (0.018 - (0.6 / 9) * (0.6 / 9) / 24 * 1.2) + 0.0012;

Przebicie Kwadrat(double Rz = 500, double Mx = 0, double My = 0) { return test::MiejsceWzorcowe(Rz, Mx, My); }

std::set<int> Nieaktywne(const Przebicie& p) {
  std::set<int> s;
  for (int i = 0; i < PunktowKonturu; ++i)
    if (!p.KonturKontrolny[i].Aktywny) s.insert(i + 1);
  return s;
}

TEST(PrzebicieKontur, KwadratowySlupWPlycie) {
  Przebicie p = Kwadrat();
  EXPECT_DOUBLE_EQ(WspolczynnikKsztaltu(0.4, 0.4), 1.0);
  EXPECT_FALSE(BudujKontur(p));
  EXPECT_NEAR(p.Dane.d, 0.20, 1e-12);
  ASSERT_EQ(p.KonturKontrolny.size(), 37u);
  const auto& k = p.KonturKontrolny;
  EXPECT_NEAR(k[0].x, 0.3, 1e-12);
  EXPECT_NEAR(k[0].y, 0.3, 1e-12);
  EXPECT_NEAR(k[9].x, -0.3, 1e-12);   // point 10: the other end of the top
  EXPECT_NEAR(k[18].y, -0.3, 1e-12);  // point 19: bottom left corner
  EXPECT_NEAR(k[18].x, -0.3, 1e-12);
  EXPECT_NEAR(k[27].x, 0.3, 1e-12);   // point 28: bottom right corner
  EXPECT_NEAR(k[35].y, -0.3 + 8 * 0.6 / 9, 1e-12);
  EXPECT_DOUBLE_EQ(k[36].x, k[0].x);
  EXPECT_DOUBLE_EQ(k[36].y, k[0].y);
  for (int i = 0; i < 36; ++i) {
    EXPECT_NEAR(std::hypot(k[i + 1].x - k[i].x, k[i + 1].y - k[i].y), 0.6 / 9, 1e-12) << i + 1;
    EXPECT_TRUE(k[i].Aktywny && k[i].Zaznaczony);
  }
  ASSERT_EQ(p.ObrysSlupa.size(), 4u);
  EXPECT_NEAR(p.ObrysSlupa[2][0], -0.2, 1e-12);

  ASSERT_EQ(CechyKonturu(p), WynikCech::Policzone);
  EXPECT_NEAR(p.Dane.A, 0.48, 1e-12);
  EXPECT_NEAR(p.Dane.xS, 0, 1e-12);
  EXPECT_NEAR(p.Dane.yS, 0, 1e-12);
  EXPECT_NEAR(p.Dane.Theta, 0, 1e-12);
  EXPECT_NEAR(p.Dane.I1, I_kwadratu, 1e-9);
  EXPECT_NEAR(p.Dane.I2, I_kwadratu, 1e-9);
  EXPECT_NEAR(I_kwadratu, 0.0299111, 1e-7);
}

// τ from Rz alone and with moments, with the class each lands in for
// fctd = 0,87 (limits 0,87, 1,218, 1,479).
struct PrzypadekNaprezen {
  const char* Nazwa;
  double Rz, Mx, My;
  double Tau;          // τmax [MPa]
  int Punkt;           // a point where τmax acts
  KlasaPrzebicia Klasa;
  StanWynikuPrzebicia Stan;
};

class PrzebicieNaprezenia : public ::testing::TestWithParam<PrzypadekNaprezen> {};

TEST_P(PrzebicieNaprezenia, TauMaxIKlasa) {
  const auto& c = GetParam();
  Przebicie p = Kwadrat(c.Rz, c.Mx, c.My);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_DOUBLE_EQ(p.Dane.K2, 1.0);
  EXPECT_NEAR(p.Dane.KappaX, 0.4, 1e-12);
  EXPECT_NEAR(p.Dane.KappaY, 0.4, 1e-12);
  EXPECT_NEAR(p.Dane.r1, 2.475, 1e-12);
  EXPECT_NEAR(p.Dane.Sily[0].Rz, c.Rz - 2.475, 1e-9);
  EXPECT_NEAR(p.TauMax, c.Tau, 1e-6);
  EXPECT_NEAR(p.KonturKontrolny[c.Punkt - 1].Tau, c.Tau, 1e-6);
  EXPECT_EQ(p.KonturKontrolny[c.Punkt - 1].Wiersz, 1);
  EXPECT_EQ(SprawdzNaprezenia(p), c.Klasa);
  EXPECT_EQ(p.Dane.StanWyniku, c.Stan);
}

// With Mx = 50: M1 = 0,4·50 = 20 kNm, τ = (497,525/0,48 + 20·0,3/I)/1000 at the
// top side; My = 50 likewise at the left side (−M2·xp/I2 with xp = −0,3).
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PrzebicieNaprezenia,
    ::testing::Values(
        PrzypadekNaprezen{"SamaSilaStrzemiona", 500, 0, 0, 497.525 / 0.48 / 1000, 20, KlasaPrzebicia::Strzemiona,
                          StanWynikuPrzebicia::StrefaOk},
        PrzypadekNaprezen{"MaleObciazenieOk", 300, 0, 0, 297.525 / 0.48 / 1000, 5, KlasaPrzebicia::StrefaOk,
                          StanWynikuPrzebicia::StrefaOk},
        PrzypadekNaprezen{"DuzaSilaZmiana", 800, 0, 0, 797.525 / 0.48 / 1000, 30, KlasaPrzebicia::ZmianaParametrow,
                          StanWynikuPrzebicia::ZmianaParametrow},
        PrzypadekNaprezen{"MomentMxWklady", 500, 50, 0, (497.525 / 0.48 + 6 / I_kwadratu) / 1000, 5,
                          KlasaPrzebicia::WkladySztywne, StanWynikuPrzebicia::WkladySztywne},
        PrzypadekNaprezen{"MomentMyWklady", 500, 0, 50, (497.525 / 0.48 + 6 / I_kwadratu) / 1000, 15,
                          KlasaPrzebicia::WkladySztywne, StanWynikuPrzebicia::WkladySztywne}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

TEST(PrzebicieNaprezenia, MomentPoPrzeciwnejStronieZmniejszaTau) {
  Przebicie p = Kwadrat(500, 50, 0);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.KonturKontrolny[23].Tau, (497.525 / 0.48 - 6 / I_kwadratu) / 1000, 1e-6);  // bottom side
}

TEST(PrzebicieNaprezenia, ObwiedniaBierzeNajgorszyWierszIRedukcjeR2) {
  Przebicie p = Kwadrat(300);
  p.Obwiednia = true;
  p.Sily[3] = {600, 0, 0};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.TauMax, 597.525 / 0.48 / 1000, 1e-9);
  EXPECT_EQ(p.KonturKontrolny[0].Wiersz, 4);
  // The test force always uses row 1 only.
  p.Rodzaj = RodzajPrzebicia::SilaTest;
  SprawdzNaprezenia(p);
  EXPECT_NEAR(p.TauMax, 297.525 / 0.48 / 1000, 1e-9);
}

TEST(PrzebicieNaprezenia, SilaNaFundamencieRedukowanaOdporem) {
  // Ad = (0,4 + 0,4)² = 0,64 m², q1 = −100 kPa: r1 = 64 kN.
  Przebicie p = Kwadrat(500);
  p.Rodzaj = RodzajPrzebicia::SilySFund;
  p.Dane.q1 = -100;
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.Dane.r1, 64, 1e-9);
  EXPECT_NEAR(p.TauMax, 436 / 0.48 / 1000, 1e-9);
  // On a plate the weight over Ad: 27,5·0,25·0,64 = 4,4 kN.
  p.Rodzaj = RodzajPrzebicia::SilySPlyta;
  SprawdzNaprezenia(p);
  EXPECT_NEAR(p.Dane.r1, 4.4, 1e-12);
}

TEST(PrzebicieNaprezenia, MomentyPrzeniesioneDoSrodkaCiezkosciKonturu) {
  // Without the left side (points 11..19) the segments left are the top
  // (0,6 m at y = 0,3), the bottom from x = −0,2333 to 0,3 (0,5333 m) and
  // the right side (0,6 m at x = 0,3): length 1,7333 m,
  // x̄ = (0,5333·0,0333 + 0,6·0,3)/1,7333, ȳ = (0,6·0,3 − 0,5333·0,3)/1,7333.
  Przebicie p = Kwadrat(500);
  BudujKontur(p);
  for (int i = 11; i <= 19; ++i) p.KonturKontrolny[i - 1].Aktywny = false;
  ASSERT_EQ(CechyKonturu(p), WynikCech::Policzone);
  const double L = 0.6 + 1.6 / 3 + 0.6;
  const double xs = (1.6 / 3 * (0.1 / 3) + 0.18) / L, ys = (0.18 - 1.6 / 3 * 0.3) / L;
  EXPECT_NEAR(p.Dane.A, 0.2 * L, 1e-12);
  EXPECT_NEAR(p.Dane.xS, xs, 1e-12);
  EXPECT_NEAR(p.Dane.yS, ys, 1e-12);
  p.Dane.K2 = 1;
  SprawdzNaprezenia(p);
  EXPECT_NEAR(p.Dane.Sily[0].Mx, -500 * ys, 1e-9);
  EXPECT_NEAR(p.Dane.Sily[0].My, 500 * xs, 1e-9);
}

// The column's position in the plate, by the contour points taken out at
// the free edges (a segment counts when both its ends are in). Inner: the
// whole square, 2,4 m. Corner: the left and bottom sides out (points
// 11..28) leave the top (0,6 m, its middle at (0; 0,3)) and the right side
// from point 29 (y = −0,2333) to 37 (0,5333 m, its middle at (0,3; 0,0333)).
// The centroid by hand, A = d·L, and the force's moments about it.
struct PolozenieSlupa {
  const char* Nazwa;
  int Od, Do;         // points taken out (Od > Do: none)
  double L, xs, ys;   // contour length and centroid [m]
};

class PrzebiciePolozenie : public ::testing::TestWithParam<PolozenieSlupa> {};

TEST_P(PrzebiciePolozenie, ObwodISrodekCiezkosci) {
  const PolozenieSlupa& c = GetParam();
  Przebicie p = Kwadrat(500);
  BudujKontur(p);
  for (int i = c.Od; i <= c.Do; ++i) p.KonturKontrolny[static_cast<std::size_t>(i - 1)].Aktywny = false;
  ASSERT_EQ(CechyKonturu(p), WynikCech::Policzone);
  EXPECT_NEAR(p.Dane.A, 0.2 * c.L, 1e-12);
  EXPECT_NEAR(p.Dane.xS, c.xs, 1e-12);
  EXPECT_NEAR(p.Dane.yS, c.ys, 1e-12);
  p.Dane.K2 = 1;
  SprawdzNaprezenia(p);
  EXPECT_NEAR(p.Dane.Sily[0].Mx, -500 * c.ys, 1e-9);
  EXPECT_NEAR(p.Dane.Sily[0].My, 500 * c.xs, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Polozenia, PrzebiciePolozenie,
    ::testing::Values(PolozenieSlupa{"Wewnetrzny", 1, 0, 2.4, 0, 0},
                      PolozenieSlupa{"Narozny", 11, 28, 0.6 + 1.6 / 3, 0.3 * (1.6 / 3) / (0.6 + 1.6 / 3),
                                     (0.6 * 0.3 + 1.6 / 3 * (0.1 / 3)) / (0.6 + 1.6 / 3)}),
    [](const ::testing::TestParamInfo<PolozenieSlupa>& i) { return std::string(i.param.Nazwa); });

TEST(PrzebicieKlasy, GraniceNalezaDoKlasyWyzszej) {
  EXPECT_EQ(KlasaNaprezen(0.999, 1.0, 1.0), KlasaPrzebicia::StrefaOk);
  EXPECT_EQ(KlasaNaprezen(1.0, 1.0, 1.0), KlasaPrzebicia::Strzemiona);
  EXPECT_EQ(KlasaNaprezen(1.399, 1.0, 1.0), KlasaPrzebicia::Strzemiona);
  EXPECT_EQ(KlasaNaprezen(1.4, 1.0, 1.0), KlasaPrzebicia::WkladySztywne);
  EXPECT_EQ(KlasaNaprezen(1.7, 1.0, 1.0), KlasaPrzebicia::ZmianaParametrow);
  // K2 = 0,8 scales all three: 0,8, 1,12, 1,36.
  EXPECT_EQ(KlasaNaprezen(0.85, 0.8, 1.0), KlasaPrzebicia::Strzemiona);
  EXPECT_EQ(KlasaNaprezen(1.2, 0.8, 1.0), KlasaPrzebicia::WkladySztywne);
  EXPECT_EQ(KlasaNaprezen(1.4, 0.8, 1.0), KlasaPrzebicia::ZmianaParametrow);
}

TEST(PrzebicieKontur, WspolczynnikKsztaltuProstokata) {
  EXPECT_NEAR(WspolczynnikKsztaltu(0.8, 0.4), 1.0, 1e-12);   // 0,5 + 0,5
  EXPECT_NEAR(WspolczynnikKsztaltu(1.0, 0.3), 0.8, 1e-12);
  EXPECT_NEAR(WspolczynnikKsztaltu(0.3, 1.0), 0.8, 1e-12);
  // A 1,0 × 0,3 column: kappaX = 1/(1 + 1,5·√0,3), kappaY = 1/(1 + 1,5·√(1/0,3)).
  Przebicie p = Kwadrat(500);
  p.Dane.Bx = 1.0;
  p.Dane.By = 0.3;
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.Dane.K2, 0.8, 1e-12);
  EXPECT_NEAR(p.Dane.KappaX, 1 / (1 + 1.5 * std::sqrt(0.3)), 1e-12);
  EXPECT_NEAR(p.Dane.KappaY, 1 / (1 + 1.5 * std::sqrt(1 / 0.3)), 1e-12);
}

TEST(PrzebicieKontur, SlupOkraglyZawszeK2RownyJedenIKappa04) {
  // D = 0,4, d = 0,2: 36 chords of radius 0,3, A = 0,2·36·2·0,3·sin 5°.
  Przebicie p = Kwadrat(500);
  p.Dane.Okragly = true;
  p.Dane.K2 = 0.6;  // what the hidden box may hold
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_EQ(p.ObrysSlupa.size(), 18u);
  EXPECT_NEAR(std::hypot(p.ObrysSlupa[5][0], p.ObrysSlupa[5][1]), 0.2, 1e-12);
  EXPECT_NEAR(std::hypot(p.KonturKontrolny[7].x, p.KonturKontrolny[7].y), 0.3, 1e-12);
  EXPECT_NEAR(p.Dane.A, 0.2 * 36 * 2 * 0.3 * std::sin(std::numbers::pi / 36), 1e-12);
  EXPECT_DOUBLE_EQ(p.Dane.KappaX, 0.4);
  EXPECT_DOUBLE_EQ(p.Dane.KappaY, 0.4);
  // The concrete over the 36-gon of radius 0,3, 18·0,3²·sin 10° = 0,281310
  // m²: τ = (500 − 1,934007)/0,376513/1000 = 1,3228 MPa, between 1,4·0,87
  // and 1,7·0,87 with K2 = 1 (with the box's 0,6 it would be past 1,7·K2·fctd).
  const double Rz = 500 - 27.5 * 0.25 * 18 * 0.09 * std::sin(std::numbers::pi / 18);
  EXPECT_NEAR(p.Dane.r1, 1.934007, 1e-6);
  EXPECT_NEAR(p.TauMax, Rz / p.Dane.A / 1000, 1e-9);
  EXPECT_NEAR(p.TauMax, 1.3228, 1e-4);
  EXPECT_EQ(SprawdzNaprezenia(p), KlasaPrzebicia::WkladySztywne);
}

struct PrzypadekWydluzenia {
  const char* Nazwa;
  double Bx, By;
  std::set<int> Wylaczone;
};
class PrzebicieWydluzone : public ::testing::TestWithParam<PrzypadekWydluzenia> {};

TEST_P(PrzebicieWydluzone, SrodkiDlugichBokowNieaktywne) {
  const auto& c = GetParam();
  Przebicie p = Kwadrat();
  p.Dane.Bx = c.Bx;
  p.Dane.By = c.By;
  EXPECT_EQ(BudujKontur(p), !c.Wylaczone.empty());
  EXPECT_EQ(Nieaktywne(p), c.Wylaczone);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, PrzebicieWydluzone,
                         ::testing::Values(PrzypadekWydluzenia{"DokladnieCztery", 1.6, 0.4, {}},
                                           PrzypadekWydluzenia{"PonadCztery", 1.604, 0.4,
                                                               {4, 5, 6, 7, 22, 23, 24, 25}},
                                           PrzypadekWydluzenia{"PonizejJednejCzwartej", 0.4, 1.604,
                                                               {13, 14, 15, 16, 31, 32, 33, 34}}),
                         [](const auto& i) { return std::string(i.param.Nazwa); });

TEST(PrzebicieKontur, ObroconySlupMaTeSameCechyWUkladzieSlupa) {
  Przebicie a = Kwadrat(500, 30, 10);
  a.Dane.Bx = 0.6;
  Przebicie b = a;
  b.Dane.Alfa = 30;
  ASSERT_TRUE(PrzeliczMiejsce(a));
  ASSERT_TRUE(PrzeliczMiejsce(b));
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  // Point 1 at (0,4, 0,3) in the column axes, turned by 30°.
  EXPECT_NEAR(b.KonturKontrolny[0].x, 0.4 * c - 0.3 * s, 1e-12);
  EXPECT_NEAR(b.KonturKontrolny[0].y, 0.4 * s + 0.3 * c, 1e-12);
  EXPECT_NEAR(b.ObrysSlupa[0][0], 0.3 * c - 0.2 * s, 1e-12);
  EXPECT_NEAR(b.Dane.A, a.Dane.A, 1e-12);
  EXPECT_NEAR(b.Dane.I1, a.Dane.I1, 1e-12);
  EXPECT_NEAR(b.Dane.I2, a.Dane.I2, 1e-12);
  EXPECT_NEAR(b.TauMax, a.TauMax, 1e-9);
}

struct PrzypadekOtworu {
  const char* Nazwa;
  double a1, a2;  // polar angles of the two clicks [°]
  std::set<int> Wylaczone;
};
class PrzebicieOtwory : public ::testing::TestWithParam<PrzypadekOtworu> {};

// Point angles on the left side: 14 at 180° − atan(1/9) = 173,7°, 15 at
// 186,3°, 13 at 161,6°; on the right 31 at 341,6°, 34 at 18,4°, 36 at
// 37,9°, 1 at 45°, 2 at 52,1°, 3 at 60,9°.
TEST_P(PrzebicieOtwory, SektorOtworuWylaczaPunkty) {
  const auto& c = GetParam();
  for (bool odwrotnie : {false, true}) {
    Przebicie p = Kwadrat();
    BudujKontur(p);
    double a1 = c.a1 * std::numbers::pi / 180, a2 = c.a2 * std::numbers::pi / 180;
    if (odwrotnie) std::swap(a1, a2);
    UsunSektorOtworu(p, std::cos(a1), std::sin(a1), 2 * std::cos(a2), 2 * std::sin(a2));
    EXPECT_EQ(Nieaktywne(p), c.Wylaczone) << (odwrotnie ? "odwrotnie" : "wprost");
  }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, PrzebicieOtwory,
                         ::testing::Values(PrzypadekOtworu{"Przez180", -170, 170, {14, 15}},
                                           PrzypadekOtworu{"JedenZnak", 10, 60, {34, 35, 36, 1, 2}},
                                           PrzypadekOtworu{"Przez0", -20, 20, {31, 32, 33, 34}}),
                         [](const auto& i) { return std::string(i.param.Nazwa); });

TEST(PrzebicieKontur, UsunieteWszystkiePunktyDajaZerowePoleIZostawiajaWyniki) {
  Przebicie p = Kwadrat(500);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  const double tau = p.TauMax;
  for (auto& q : p.KonturKontrolny) q.Aktywny = false;
  WynikCech w = WynikCech::Policzone;
  EXPECT_FALSE(PrzeliczMiejsce(p, &w));
  EXPECT_EQ(w, WynikCech::ZerowePole);
  EXPECT_NEAR(p.Dane.A, 0.48, 1e-12);
  EXPECT_DOUBLE_EQ(p.TauMax, tau);
  // A rebuilt contour keeps the flags.
  BudujKontur(p);
  EXPECT_EQ(Nieaktywne(p).size(), 36u);
}

TEST(PrzebicieKontur, PlytaNieGrubszaOdOtulinDajeZerowePole) {
  // Covers 40 + 40 mm and half bars 10 + 10 mm take 0,05 m of the mean depth:
  // h = 0,05 m leaves d = 0, h = 0,04 m d = −0,01 m; neither has a control
  // section, and the last results stay. h = 0,06 m still gives d = 0,01 m.
  for (double h : {0.05, 0.04}) {
    Przebicie p = Kwadrat(500);
    ASSERT_TRUE(PrzeliczMiejsce(p));
    const double tau = p.TauMax;
    p.Dane.h = h;
    WynikCech w = WynikCech::Policzone;
    EXPECT_FALSE(PrzeliczMiejsce(p, &w)) << h;
    EXPECT_EQ(w, WynikCech::ZerowePole) << h;
    EXPECT_NEAR(p.Dane.A, 0.48, 1e-12) << h;
    EXPECT_DOUBLE_EQ(p.TauMax, tau) << h;
  }
  Przebicie p = Kwadrat(500);
  p.Dane.h = 0.06;
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.Dane.d, 0.01, 1e-12);
  EXPECT_GT(p.Dane.A, 0);
}

TEST(PrzebicieKontur, BezGruboscNicNieLiczy) {
  Przebicie p = Kwadrat(500);
  p.Dane.h = 0;
  EXPECT_FALSE(PrzeliczMiejsce(p));
  EXPECT_TRUE(p.KonturKontrolny.empty());
}

TEST(PrzebicieMiejsce, SilaWPoluSlupaPelneWymiary) {
  DanePrzebicia d;
  d.X = 2;
  d.Y = 3;
  d.Bx = 0.4;
  d.By = 0.3;
  EXPECT_TRUE(WPoluSlupa(d, 2.39, 3.0));
  EXPECT_FALSE(WPoluSlupa(d, 2.41, 3.0));
  EXPECT_TRUE(WPoluSlupa(d, 2.0, 2.71));
  EXPECT_FALSE(WPoluSlupa(d, 2.0, 2.69));
  d.Okragly = true;  // D = 0,4
  EXPECT_TRUE(WPoluSlupa(d, 2.28, 3.28));   // 0,396 m away
  EXPECT_FALSE(WPoluSlupa(d, 2.29, 3.29));  // 0,410 m away
}

TEST(PrzebicieMiejsce, KonturPrzezRozneGrubosci) {
  // The place at (2, 3): the contour spans x 1,7..2,3. Two quadrilaterals
  // meeting at x = 2; a pentagon checks the third triangle (1, 4, 5).
  Przebicie p = Kwadrat();
  BudujKontur(p);
  ElementPrzebicia lewy{{{0, 0}, {2, 0}, {2, 6}, {0, 6}}, 1};
  ElementPrzebicia prawy{{{2, 0}, {4, 0}, {4, 6}, {2, 6}}, 2};
  EXPECT_TRUE(SprawdzGrub(p, {lewy, prawy}));
  prawy.Grupa = 1;
  EXPECT_FALSE(SprawdzGrub(p, {lewy, prawy}));
  // Only the fifth node's triangle reaches the right half.
  ElementPrzebicia piec{{{2, 0}, {2, 0.1}, {2, 0.2}, {2, 6}, {4, 3}}, 3};
  EXPECT_TRUE(SprawdzGrub(p, {lewy, piec}));
  EXPECT_FALSE(SprawdzGrub(p, {}));
}

TEST(PrzebicieMiejsce, BliskoKrawedziPonizejCzterechGrubosci) {
  Przebicie p = Kwadrat();  // 4·h = 1,0 m; the contour's right side at x = 2,3
  BudujKontur(p);
  EXPECT_TRUE(BliskoKrawedzi(p, {{3.29, 3.0}}));
  EXPECT_FALSE(BliskoKrawedzi(p, {{3.31, 3.0}}));
}

TEST(PrzebicieStrzemiona, IloscIPoleZbrojenia) {
  // τ = 1,036510 MPa, A = 0,48 m², fyd = 420 MPa, φ8: Asw = 497525/420 =
  // 1184,58 mm², one leg π·16 = 50,27 mm² → N = 23 + 1,
  // n = trunc(207302/420/50,27) + 1 = 10.
  Przebicie p = Kwadrat(500);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  p.Dane.fyd = 420;
  p.Dane.FiStrzemion = 8;
  const StrzemionaPrzebicia s = PoliczStrzemiona(p);
  EXPECT_NEAR(s.Asw, 497525.0 / 420, 1e-9);
  EXPECT_EQ(s.N, 24);
  EXPECT_EQ(s.n, 10);
  EXPECT_NEAR(s.L, 2.4, 1e-12);
  EXPECT_NEAR(s.Sila, 497.525, 1e-9);
  EXPECT_DOUBLE_EQ(FydStrzemionEN(500, true), 435);
  EXPECT_DOUBLE_EQ(FydStrzemionEN(410, true), 357);
  EXPECT_DOUBLE_EQ(FydStrzemionEN(500, false), 500);
}

TEST(PrzebicieMiejsce, ZapamietaneMiejscaBezPowtorzen) {
  Przebicie p = Kwadrat(500);
  p.Dane.Bx = 0.5;
  p.Dane.StanWyniku = StanWynikuPrzebicia::Strzemiona;
  ZapamietajMiejsce(p, 1e-3, "B25", "B25", {"12φ8", "n=10"});
  EXPECT_DOUBLE_EQ(p.ZapamietaneBx, 0.5);
  ASSERT_EQ(p.SprawdzoneMiejsca.size(), 1u);
  EXPECT_TRUE(p.SprawdzoneMiejsca[0].KlasaBetonu.empty());
  EXPECT_EQ(p.SprawdzoneMiejsca[0].OpisStrzemion[1], "n=10");
  EXPECT_FALSE(p.SprawdzoneMiejsca[0].SilaSkupiona);
  // The same place within the tolerance is not added again.
  p.Dane.X += 0.0005;
  ZapamietajMiejsce(p, 1e-3, "B30", "B25", {"", ""});
  EXPECT_EQ(p.SprawdzoneMiejsca.size(), 1u);
  p.Dane.X += 0.01;
  p.Rodzaj = RodzajPrzebicia::SilySPlyta;
  p.Dane.StanWyniku = StanWynikuPrzebicia::WkladySztywne;
  ZapamietajMiejsce(p, 1e-3, "B30", "B25", {"x", "y"});
  ASSERT_EQ(p.SprawdzoneMiejsca.size(), 2u);
  EXPECT_EQ(p.SprawdzoneMiejsca[1].KlasaBetonu, "B30");
  EXPECT_TRUE(p.SprawdzoneMiejsca[1].OpisStrzemion[0].empty());
  EXPECT_TRUE(p.SprawdzoneMiejsca[1].SilaSkupiona);
}

}  // namespace
}  // namespace qd6::zelbet

namespace qd6::zelbet {
namespace {

ZbrojenieElementuPrzebicia ElementDolny(double asX, double asY, double otulina) {
  ZbrojenieElementuPrzebicia e;
  e.Jest = true;
  e.t = 0.25;
  e.Zapewnione[0] = asX;
  e.Wymagane[1] = asY;  // Y only required: it is taken when nothing is provided
  for (int n = 0; n < 4; ++n) {
    e.Srednica[n] = 20;
    e.Otulina[n] = otulina;
    e.NumerSrednicy[n] = 16;
  }
  return e;
}

TEST(PrzebicieZbrojenie, SrednieIStopienZbrojeniaWarstwyDolnej) {
  // One element of two with reinforcement: the depth 250 − 40 − 10 = 200 mm,
  // ρX = 0,1·1047,2/200 = 0,524 %, ρY = 0,1·300/200 = 0,15 %; the means
  // over both elements 523,6 and 150 mm²/m.
  Przebicie p;
  p.Dane.h = 0.25;
  const auto z = CzytajZbrojenieMiejsca(p, {ElementDolny(1047.2, 300, 40), ZbrojenieElementuPrzebicia{}}, 1, false);
  EXPECT_NEAR(z.Srednie[0], 523.6, 1e-9);
  EXPECT_NEAR(z.Srednie[1], 150, 1e-9);
  EXPECT_NEAR(z.RhoMin[0], 0.5236, 1e-12);
  EXPECT_NEAR(z.RhoMin[1], 0.15, 1e-12);
  EXPECT_EQ(z.Etykieta, "Zbrojenie dolne");
  EXPECT_EQ(z.EtykietaKierunku[0], ">0,5%");
  EXPECT_EQ(z.EtykietaKierunku[1], "Za mało");
  EXPECT_EQ(p.Dane.iX, 16);
  EXPECT_EQ(p.Dane.cY, 40);
  EXPECT_DOUBLE_EQ(p.Dane.FiX, 20);
  // The effective depth then follows: 0,25 − (40 + 40 + 10 + 10)/2000.
  BudujKontur(p);
  EXPECT_NEAR(p.Dane.d, 0.20, 1e-12);
  // Turned-over shell axes make the bottom layer the upper one.
  EXPECT_EQ(CzytajZbrojenieMiejsca(p, {ElementDolny(1047.2, 300, 40)}, 1, true).Etykieta, "Zbrojenie górne");
}

TEST(PrzebicieZbrojenie, RozneOtulinyIBrakZbrojenia) {
  Przebicie p;
  p.Dane.h = 0.25;
  const auto z = CzytajZbrojenieMiejsca(p, {ElementDolny(500, 500, 40), ElementDolny(500, 500, 35)}, 1, false);
  EXPECT_EQ(z.Otuliny[0].size(), 2u);
  EXPECT_EQ(p.Dane.cX, 0);  // several covers: nothing stored
  // The top layer of these elements holds nothing.
  Przebicie q;
  q.Dane.h = 0.25;
  const auto b = CzytajZbrojenieMiejsca(q, {ElementDolny(500, 500, 40)}, 3, false);
  EXPECT_EQ(b.Etykieta, "Brak zbrojenia");
  EXPECT_EQ(b.EtykietaKierunku[0], "Brak");
  EXPECT_EQ(b.EtykietaKierunku[1], "Brak");
  BudujKontur(q);
  EXPECT_DOUBLE_EQ(q.Dane.d, 0.25);  // no covers, no bars: d = h
}

}  // namespace
}  // namespace qd6::zelbet
