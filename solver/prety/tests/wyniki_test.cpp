// The result stage on hand-made work records: plane-element stresses and
// moments, and subsoil-element reactions.
#include <gtest/gtest.h>

#include <cstring>

#include "solver/macierz_pasmowa.h"
#include "solver/prety/tests/model.h"
#include "solver/prety/tests/wyniki_wspolne.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {
namespace {

using test::Folder;

using Wynik = test::StanWynikow;

// One element of one node with equations 1..6 and u = (1..6): the rows of
// its stress record give the results of walls and plates.
struct Plaski : Wynik {
  std::vector<std::uint8_t> rekord = std::vector<std::uint8_t>(tymczasowe::MacPSW, 0);
  void Wiersz(int w, std::array<long double, 6> wartosci) {
    for (int c = 0; c < 6; ++c) {
      Extended10 x = Extended10::Z(wartosci[c]);
      std::memcpy(rekord.data() + 300 * (w - 1) + 10 * c, x.bajty, 10);
    }
  }
  void Obrot(const long double B[3][3]) {
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) {
        Extended10 x = Extended10::Z(B[a][c]);
        std::memcpy(rekord.data() + 3600 + 10 * (3 * a + c), x.bajty, 10);
      }
  }
  TWynikPlaskiego Licz(int typ, std::uint8_t usrednienie, const TWynikPlaskiego& poczatek = {}) {
    const std::int32_t rownania[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(rekord.data() + 3692, rownania, sizeof(rownania));
    rekord[3812] = 1;
    rekord[3813] = usrednienie;
    {
      PlikRoboczy p;
      EXPECT_TRUE(p.Utworz(StanSolvera().PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW));
      EXPECT_TRUE(p.Dopisz(rekord.data()));
    }
    s.Naglowek().TypModelu = static_cast<std::uint8_t>(typ);
    s.Naglowek().LiczbaPlaskichSolvera = 1;
    Przemieszczenia({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).ZapiszWszystkie(std::vector{poczatek}), StanPliku::Ok);
    EXPECT_TRUE(WynikiSchematu(s, 0, 1));
    std::vector<TWynikPlaskiego> w;
    EXPECT_NE(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(w), StanPliku::Zniszczony);
    return w.at(0);
  }
};

TEST_F(Plaski, NaprezeniaTarczyDodajaSieDoPoczatkowych) {
  Wiersz(1, {1, 0, 0, 0, 0, 0});
  Wiersz(2, {0, 1, 0, 0, 0, 0});
  Wiersz(3, {1, 1, 1, 1, 1, 1});
  Wiersz(4, {0, 0, 0, 0, 0, 1});
  TWynikPlaskiego p{};
  p.Naprezenia[0] = 100;
  const TWynikPlaskiego r = Licz(8, 0, p);
  EXPECT_EQ(r.Naprezenia[0], 101.0);
  EXPECT_EQ(r.Naprezenia[1], 2.0);
  EXPECT_EQ(r.Naprezenia[2], 21.0);
  EXPECT_EQ(r.Naprezenia[3], 6.0);
  EXPECT_EQ(r.Momenty[0], 0.0);
}

// Plate moments mx = -1, my = -2, mxy = -3 in element axes turned 90
// degrees about z: mx' = my, my' = mx, mxy' = -mxy; d6 holds -mxy'. The
// averaging flag gives 1.1 a and a, a the mean of mx' and my'.
TEST_F(Plaski, MomentyPlytyWOsiachWynikow) {
  Wiersz(4, {1, 0, 0, 0, 0, 0});
  Wiersz(5, {0, 1, 0, 0, 0, 0});
  Wiersz(6, {0, 0, 1, 0, 0, 0});
  Wiersz(8, {0, 0, 1, 0, 0, 0});
  const long double B[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  Obrot(B);
  struct Przypadek {
    std::uint8_t usrednienie;
    double d4, d5;
  } tabela[] = {{0, -2, -1}, {1, 1.1 * -1.5, -1.5}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(static_cast<int>(p.usrednienie));
    const TWynikPlaskiego r = Licz(9, p.usrednienie);
    EXPECT_NEAR(r.Momenty[0], p.d4, 1e-15);
    EXPECT_NEAR(r.Momenty[1], p.d5, 1e-15);
    EXPECT_NEAR(r.Momenty[2], -3, 1e-15);
    EXPECT_EQ(r.Naprezenia[3], 0.0);
    EXPECT_EQ(r.SilyPoprzeczne[0], 3.0);
    EXPECT_EQ(r.SilyPoprzeczne[1], 0.0);
  }
}

// A three-node subsoil element under a plate: P = -k (M u) per node
// component, areas and axes copied, the element number positive; on the
// far side of a shell (side 255) the signs turn so that compression stays
// positive.
TEST_F(Wynik, ReakcjePodlozaElementu) {
  struct Przypadek {
    std::uint8_t strona;
    float znak;
  } tabela[] = {{1, 1}, {255, -1}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(static_cast<int>(p.strona));
    TElementPodloza e{};
    e.LiczbaWezlow = 3;
    for (int n = 0; n < 3; ++n) {
      e.Sprezyny[n][2].Ustaw(1000);
      e.Rownania[n][2] = n + 1;
      e.Pola[n].Ustaw(0.5L * (n + 1));
      for (int a = 0; a < 3; ++a) e.Transformacje[n][a][a].Ustaw(1);
    }
    e.Element = -5;
    std::vector<std::uint8_t> b(sizeof(e));
    std::memcpy(b.data(), &e, sizeof(e));
    const std::int32_t pola[2] = {7, 8};
    std::memcpy(b.data() + 292, pola, sizeof(pola));
    b[300] = p.strona;
    std::vector<TWynikPodloza> swg;
    WynikiPodloza(b, 9, {-0.001L, -0.002L, -0.003L}, swg);
    ASSERT_EQ(swg.size(), 1u);
    const TWynikPodloza& r = swg[0];
    EXPECT_EQ(r.Element, 5);
    EXPECT_EQ(r.Pole4, 7);
    EXPECT_EQ(r.Pole8, 8);
    EXPECT_EQ(r.Rodzaj, PodlozeElementu);
    for (int n = 0; n < 3; ++n) {
      EXPECT_FLOAT_EQ(r.Sily[3 * n + 2], p.znak * 1.0f * (n + 1));
      EXPECT_EQ(r.Pola[n], 0.5 * (n + 1));
      EXPECT_EQ(r.Obroty[n][0], 1.0);
      EXPECT_EQ(r.Obroty[n][4], 1.0);
    }
    EXPECT_EQ(r.Sily[12], 0.0f);
    EXPECT_EQ(r.Pola[3], 0.0);
  }
}

// A bar of a space frame on subsoil, 1 m of a 0,4 m x 0,1 m section: its
// record holds the contact area of each component (along x', y', z':
// 0,2, 0,2 and 0,05 m²), not of each node, and all three reach .SWG so
// that each cross force has its own face: 1000 kN/m across y' times 1 mm
// is 1 kN on 0,2 m² (5 kPa), 400 kN/m across z' times 2 mm is 0,8 kN on
// 0,05 m² (16 kPa).
TEST_F(Wynik, ReakcjePodlozaPretaMajaPoleKazdejSkladowej) {
  TElementPodloza e{};
  e.LiczbaWezlow = 2;
  const long double pola[3] = {0.2L, 0.2L, 0.05L};
  for (int c = 0; c < 3; ++c) e.Pola[c].Ustaw(pola[c]);
  for (int n = 0; n < 2; ++n) {
    e.Sprezyny[n][1].Ustaw(1000);
    e.Sprezyny[n][2].Ustaw(400);
    e.Rownania[n][1] = 1;
    e.Rownania[n][2] = 2;
    for (int a = 0; a < 3; ++a) e.Transformacje[n][a][a].Ustaw(1);
  }
  e.Element = 3;
  std::vector<std::uint8_t> b(sizeof(e));
  std::memcpy(b.data(), &e, sizeof(e));
  std::vector<TWynikPodloza> swg;
  WynikiPodloza(b, 6, {-0.001L, -0.002L}, swg);
  ASSERT_EQ(swg.size(), 1u);
  const TWynikPodloza& r = swg[0];
  EXPECT_EQ(r.Rodzaj, PodlozePreta);
  const double oczekiwane[4] = {0.2, 0.2, 0.05, 0};
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(r.Pola[c], oczekiwane[c], 1e-15) << c;
  for (int n = 0; n < 2; ++n) {
    EXPECT_NEAR(r.Sily[3 * n + 1] / r.Pola[1], 5, 1e-5) << n;
    EXPECT_NEAR(r.Sily[3 * n + 2] / r.Pola[2], 16, 1e-5) << n;
  }
}

}  // namespace
}  // namespace qd6::kalder
