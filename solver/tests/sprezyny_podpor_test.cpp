#include "solver/sprezyny_podpor.h"

#include <gtest/gtest.h>

#include <numbers>

#include "solver/solver.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

constexpr long double kPiSprezynyPodpor = std::numbers::pi_v<long double>;

TTypPodpory Slup(double E, double h, double b, double c, bool okragly = false) {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Slup;
  t.DolnyModul = E;
  t.DolnaWysokosc = h;
  t.DolnyWymiarX = b;
  t.DolnyWymiarY = c;
  t.DolnyOkragly = okragly;
  return t;
}

void Blisko(long double a, long double b, const char* co) { EXPECT_NEAR(a, b, 1e-12L * std::max(1.0L, std::fabs(b))) << co; }

// A rectangular column 0.3 x 0.5, h = 4, E = 30000 MPa, in a frame: by hand
// I1 = 0.3³·0.5/12 = 0.001125, I2 = 0.3·0.5³/12 = 0.003125, J = 0.3³·0.5/3 = 0.0045.
TEST(SztywnoscSlupa, SlupProstokatnyWRamie) {
  const auto k = SztywnoscSlupa(Slup(30000, 4, 0.3, 0.5), 6);
  Blisko(k.kx, 6328.125L, "kx");
  Blisko(k.ky, 17578.125L, "ky");
  Blisko(k.kz, 1125000.0L, "kz");
  Blisko(k.rx, 93750.0L, "rx");
  Blisko(k.ry, 33750.0L, "ry");
  Blisko(k.rz, 13500.0L, "rz");
  TTypPodpory t = Slup(30000, 4, 0.3, 0.5);
  t.DolnyPrzegubDol = 1;
  const auto p = SztywnoscSlupa(t, 6);
  Blisko(p.kx, 6328.125L / 4, "kx z przegubem");
  Blisko(p.rx, 93750.0L * 3 / 4, "rx z przegubem");
  EXPECT_EQ(p.rz, 0);
}

TEST(SztywnoscSlupa, SlupOkraglyMaSkretnosc) {
  const auto k = SztywnoscSlupa(Slup(30000, 3, 0.4, 0, true), 6);
  Blisko(k.rz, 3e7L / 2.5L * kPiSprezynyPodpor * 0.0256L / (32 * 3), "rz");
  Blisko(k.kz, 3e7L * kPiSprezynyPodpor * 0.16L / 4 / 3, "kz");
}

TEST(SztywnoscSlupa, PodPlytaBezPodatnosciOsiowejJestSztywny) {
  const auto k = SztywnoscSlupa(Slup(30000, 4, 0.3, 0.5), 9);
  EXPECT_EQ(k.kz, 1e10L);
  EXPECT_EQ(k.kx, 0);
  Blisko(k.rx, 4 * 3e7L * 0.003125L / 4, "rx, bez stopy");
}

// A footing under the column: very stiff subsoil gives the fixed end
// 4EI/h, very soft the hinged end 3EI/h.
TEST(SztywnoscSlupa, StopaFundamentowaMiedzyUtwierdzeniemAPrzegubem) {
  TTypPodpory t = Slup(30000, 4, 0.3, 0.5);
  t.FundamentX = 2;
  t.FundamentY = 2;
  t.DolnyPodatnyZ = 1;
  t.ModulC = 1e12;
  auto k = SztywnoscSlupa(t, 9);
  EXPECT_NEAR(k.rx, 4 * 3e7L * 0.003125L / 4, 1e-3L);
  Blisko(k.kz, 3e7L * 0.15L / 4 * (1e12L * 4 * 1000) / (3e7L * 0.15L / 4 + 1e12L * 4 * 1000), "kz");
  t.ModulC = 1e-9;
  k = SztywnoscSlupa(t, 9);
  EXPECT_NEAR(k.rx, 3 * 3e7L * 0.003125L / 4, 1e-3L);
}

struct ScianaWezly : ::testing::Test {
  Solver& s = NowyStanSolvera();
  ScianaWezly() {
    // Nodes 1..4 at x = 0, 2, -3 and (0, 5); node 1 is the support.
    s.wezly.IndeksWezla = {0, 1, 2, 3, 4};
    s.wezly.Wspolrzedne = {{0, 0, 0}, {2, 0, 0}, {-3, 0, 0}, {0, 0, 5}};
    s.Naglowek().TypModelu = 8;
  }
  TPodpora Podpora(std::int32_t a, std::int32_t b) {
    TPodpora p{};
    p.Wezel = 1;
    p.Wezly[0] = a;
    p.Wezly[1] = b;
    return p;
  }
};

// The spring along the wall is given per metre in kN/mm: W = 1 + 1.5 m of
// wall at the node and 2 kN/mm per m give 5000 kN/m.
TEST_F(ScianaWezly, SprezynaWzdluzScianyRazyTysiac) {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sciana;
  t.Sztywnosci[0] = 2;
  t.DolnyModul = 30000;
  t.DolnaWysokosc = 3;
  t.DolnyWymiarX = 0.2;
  auto k = SztywnoscSciany(s, Podpora(2, 3), t);
  EXPECT_FALSE(s.ZleSciany);
  Blisko(k.kx, 5000, "kx");
  Blisko(k.ky, 12 * 3e7L * (2.5L * 0.008L / 12) / 27, "ky");
  // The mesh spacing caps each half at (1 + 1) / 2 = 1 m.
  s.Naglowek().OczkoX = 1;
  s.Naglowek().OczkoY = 1;
  k = SztywnoscSciany(s, Podpora(2, 3), t);
  Blisko(k.kx, 4000, "kx, z limitem");
  // The end of a wall takes one half only.
  k = SztywnoscSciany(s, Podpora(2, 0), t);
  Blisko(k.kx, 2000, "kx, koniec");
}

TEST_F(ScianaWezly, ScianaBezDlugosciToZleZadaneSciany) {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sciana;
  t.Sztywnosci[0] = 2;
  const auto k = SztywnoscSciany(s, Podpora(0, 0), t);
  EXPECT_TRUE(s.ZleSciany);
  EXPECT_EQ(k.kx, 0);
}

// Kind 41 under a plate: the walls below and above in series.
TEST_F(ScianaWezly, ScianyPodIMadPlytaSzeregowo) {
  s.Naglowek().TypModelu = 9;
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::ScianaDwuwarstwowa;
  t.DolnyPodatnyZ = 1;
  t.DolnyModul = 30000;
  t.DolnaWysokosc = 3;
  t.DolnyWymiarX = 0.2;
  t.GornyModul = 10000;
  t.GornaWysokosc = 2;
  t.GornyWymiarX = 0.3;
  const auto k = SztywnoscSciany(s, Podpora(2, 3), t);
  const long double k1 = 2.5L * 1e7L * 0.3L / 2, k2 = 2.5L * 3e7L * 0.2L / 3;
  Blisko(k.kz, k1 * k2 / (k1 + k2), "kz");
  EXPECT_EQ(k.rx, 0);  // no moment into the wall above without byte 45
}

TEST_F(ScianaWezly, SprezynyLinioweZPolowOdleglosci) {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::PodatnaLiniowa;
  t.Sztywnosci[0] = 1;
  t.Sztywnosci[2] = 4;
  t.Sztywnosci[3] = 0.5;
  // Halves of 2 m and 5 m in space: L = 3.5.
  auto k = SztywnoscLiniowa(s, Podpora(2, 4), t);
  Blisko(k.kx, 3500, "kx");
  Blisko(k.kz, 14000, "kz");
  Blisko(k.rx, 3.5L * 0.5L * 180 / kPiSprezynyPodpor, "rx");
  k = SztywnoscLiniowa(s, Podpora(0, 0), t);
  EXPECT_EQ(k.kx, 0);
  EXPECT_EQ(k.rx, 0);
}

}  // namespace
}  // namespace qd6::kalder
