// Bar element matrices against the textbook stiffness terms (EA/L, 12EI/L3,
// 6EI/L2, 4EI/L, 2EI/L, GJ/L) in local and in rotated axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "solver/prety/macierze_pretow.h"
#include "solver/prety/tests/model.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {
namespace {

using test::Folder;
using test::Model;

constexpr double E = 2.0e8;    // kPa (200000 MPa)
constexpr double EA = E * 1e-2;  // A = 100 cm2
constexpr double EIy = E * 2e-5, EIz = E * 3e-5;  // 2000 and 3000 cm4
constexpr double nu = 0.25;  // exact in a single
constexpr double G = E / (2 * (1 + nu));
constexpr double GJ = G * 1e-5;  // 1000 cm4

TEST(MacierzSztywnosciBelki, WyrazyPodrecznikoweWOsiachLokalnych) {
  PrzekrojPreta P;
  P.A = 1e-2, P.Ix = 1e-5, P.Iy = 2e-5, P.Iz = 3e-5;
  long double K[12][12];
  const double L = 4;
  MacierzSztywnosciBelki(P, false, K, L, E, G);
  struct Wyraz {
    int i, j;
    double oczekiwany;
  } tabela[] = {
      {0, 0, EA / L},           {0, 6, -EA / L},          {3, 3, GJ / L},           {3, 9, -GJ / L},
      {1, 1, 12 * EIz / (L * L * L)}, {1, 7, -12 * EIz / (L * L * L)}, {1, 5, 6 * EIz / (L * L)},
      {1, 11, 6 * EIz / (L * L)}, {5, 7, -6 * EIz / (L * L)}, {5, 5, 4 * EIz / L}, {5, 11, 2 * EIz / L},
      {2, 2, 12 * EIy / (L * L * L)}, {2, 4, -6 * EIy / (L * L)}, {4, 8, 6 * EIy / (L * L)},
      {4, 4, 4 * EIy / L},      {4, 10, 2 * EIy / L},     {10, 10, 4 * EIy / L},    {1, 2, 0},
      {0, 1, 0},                {3, 4, 0},
  };
  for (const auto& w : tabela) {
    EXPECT_NEAR(static_cast<double>(K[w.i][w.j]), w.oczekiwany, 1e-9 * std::fabs(EA)) << w.i << "," << w.j;
    EXPECT_EQ(K[w.i][w.j], K[w.j][w.i]) << "symmetry " << w.i << "," << w.j;
  }
}

// With shear deformation the transverse stiffness is that of a Timoshenko
// beam: 12EI / (L3 (1 + phi)), phi = 12 EI / (G As L2).
TEST(MacierzSztywnosciBelki, OdksztalcenieOdScinania) {
  PrzekrojPreta P;
  P.A = 1e-2, P.Ix = 1e-5, P.Iy = 2e-5, P.Iz = 3e-5, P.Ay = 5e-3, P.Az = 4e-3;
  long double K[12][12];
  const double L = 2;
  MacierzSztywnosciBelki(P, true, K, L, E, G);
  const double fi = 12 * EIz / (G * 5e-3 * L * L);
  EXPECT_NEAR(static_cast<double>(K[1][1]), 12 * EIz / (L * L * L * (1 + fi)), 1e-6);
  EXPECT_NEAR(static_cast<double>(K[5][5]), EIz * (4 + fi) / (L * (1 + fi)), 1e-6);
  EXPECT_NEAR(static_cast<double>(K[5][11]), EIz * (2 - fi) / (L * (1 + fi)), 1e-6);
}

// The work record of the single bar of a model.
struct Rekord : ::testing::Test {
  Folder folder;
  Model m;
  TMacierzPreta bel{};
  TWynikowaPreta bsw{};
  int mat = 0, prz = 0;
  Rekord() {
    mat = m.DodajMaterial(200000, nu, 78.5);
    prz = m.DodajPrzekroj(100, 1000, 2000, 3000);
  }
  void Licz() {
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    static test::OknoTestu okno;
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    ASSERT_TRUE(MacierzePretow(s));
    PlikRoboczy a, b;
    ASSERT_TRUE(a.Otworz(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
    ASSERT_TRUE(b.Otworz(StanSolvera().PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW));
    ASSERT_EQ(a.LiczbaRekordow(), 1);
    ASSERT_TRUE(a.Czytaj(0, &bel));
    ASSERT_TRUE(b.Czytaj(0, &bsw));
  }
  double K(int i, int j) const { return static_cast<double>(bel.K[i][j].Wartosc()); }
};

// A plane-frame bar at an angle in the XZ plane: the classical global
// matrix with c = 3/5, s = 4/5 (rotation phiY = -theta of the x-y form).
TEST_F(Rekord, RamaPlaskaObroconaWPlaszczyznieXZ) {
  m.typ = 4;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(3, 0, 4, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz);
  Licz();
  const double L = 5, c = 0.6, s = 0.8;
  const double A = EA / L, B = 12 * EIz / (L * L * L), C = 6 * EIz / (L * L);
  // dof 0 ux, 2 uz, 4 phiY of the first node; 6, 8, 10 of the second.
  EXPECT_NEAR(K(0, 0), A * c * c + B * s * s, 1e-6 * A);
  EXPECT_NEAR(K(0, 2), (A - B) * c * s, 1e-6 * A);
  EXPECT_NEAR(K(2, 2), A * s * s + B * c * c, 1e-6 * A);
  EXPECT_NEAR(K(0, 4), C * s, 1e-6 * A);
  EXPECT_NEAR(K(2, 4), -C * c, 1e-6 * A);
  EXPECT_NEAR(K(4, 4), 4 * EIz / L, 1e-6 * A);
  EXPECT_NEAR(K(4, 10), 2 * EIz / L, 1e-6 * A);
  EXPECT_NEAR(K(0, 6), -(A * c * c + B * s * s), 1e-6 * A);
  EXPECT_NEAR(K(4, 8), C * c, 1e-6 * A);
  EXPECT_EQ(bel.StopnieWezla, 6);
  EXPECT_EQ(bel.Material, mat);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(bel.Rownania[k], k + 1);
  // The masses: rho A L / 2 at each end.
  EXPECT_NEAR(static_cast<double>(bel.Masy[0].Wartosc()), 78.5 / 9.81 * 1e-2 * L / 2, 1e-12);
  // The force record keeps the local matrix turned on the right only: the
  // axial row gives EA/L times the bar direction.
  EXPECT_NEAR(static_cast<double>(bsw.A[0][0].Wartosc()), A * c, 1e-6 * A);
  EXPECT_NEAR(static_cast<double>(bsw.A[0][2].Wartosc()), A * s, 1e-6 * A);
  EXPECT_NEAR(static_cast<double>(bsw.R[0][2].Wartosc()), s, 1e-15);
}

// A space-frame bar along Y with the +Z reference: local x = Y, y = Z,
// z = X. Torsion about Y is GJ/L; bending along Z uses Iz, along X uses Iy.
TEST_F(Rekord, RamaPrzestrzennaZeSkrecaniem) {
  m.typ = 6;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(0, 4, 0, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz, 3);
  Licz();
  const double L = 4;
  EXPECT_NEAR(K(1, 1), EA / L, 1e-6);
  EXPECT_NEAR(K(4, 4), GJ / L, 1e-6);
  EXPECT_NEAR(K(4, 10), -GJ / L, 1e-6);
  EXPECT_NEAR(K(2, 2), 12 * EIz / (L * L * L), 1e-6);
  EXPECT_NEAR(K(0, 0), 12 * EIy / (L * L * L), 1e-6);
  EXPECT_NEAR(K(3, 3), 4 * EIz / L, 1e-6);
  EXPECT_NEAR(K(5, 5), 4 * EIy / L, 1e-6);
  EXPECT_NEAR(K(2, 3), 6 * EIz / (L * L), 1e-6);
  EXPECT_NEAR(K(0, 5), -6 * EIy / (L * L), 1e-6);
  EXPECT_NEAR(K(1, 4), 0, 1e-9);
}

// A space-truss bar: K = EA/L n n' in each block; the force row is
// EA/L (-n, n); three dof per node and no rotation.
TEST_F(Rekord, KratownicaPrzestrzenna) {
  m.typ = 2;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 0, 0, 0});
  const int b = m.DodajWezel(2, 3, 6, {1, 1, 1, 0, 0, 0});
  m.DodajPret(a, b, mat, prz);
  Licz();
  const double k = EA / 7, n[3] = {2.0 / 7, 3.0 / 7, 6.0 / 7};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(K(i, j), k * n[i] * n[j], 1e-6 * k);
      EXPECT_NEAR(K(i, 3 + j), -k * n[i] * n[j], 1e-6 * k);
      EXPECT_NEAR(K(3 + i, 3 + j), k * n[i] * n[j], 1e-6 * k);
    }
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(static_cast<double>(bsw.A[0][j].Wartosc()), -k * n[j], 1e-6 * k);
    EXPECT_NEAR(static_cast<double>(bsw.A[0][3 + j].Wartosc()), k * n[j], 1e-6 * k);
  }
  EXPECT_EQ(bel.StopnieWezla, 3);
  EXPECT_EQ(bsw.StopnieWezla, 3);
  EXPECT_EQ(bsw.R[0][0].Wartosc(), 0.0L);
  EXPECT_EQ(bel.Rownania[3], 4);
  EXPECT_EQ(bel.Rownania[6], 0);
}

// A grillage bar turned in plan (3, 4, 0) with the +Z reference: local
// y = Z, z = (0.8, -0.6, 0), x = (0.6, 0.8, 0). The rotation about X mixes
// torsion (0.6) and bending (0.8).
TEST_F(Rekord, RusztObroconyWRzucie) {
  m.typ = 5;
  const int a = m.DodajWezel(0, 0, 0, {0, 0, 1, 1, 1, 0});
  const int b = m.DodajWezel(3, 4, 0, {0, 0, 1, 1, 1, 0});
  m.DodajPret(a, b, mat, prz, 3);
  Licz();
  const double L = 5;
  EXPECT_NEAR(K(2, 2), 12 * EIz / (L * L * L), 1e-6);
  EXPECT_NEAR(K(3, 3), GJ / L * 0.36 + 4 * EIz / L * 0.64, 1e-6);
  EXPECT_NEAR(K(4, 4), GJ / L * 0.64 + 4 * EIz / L * 0.36, 1e-6);
  EXPECT_NEAR(K(3, 4), GJ / L * 0.48 - 4 * EIz / L * 0.48, 1e-6);
  EXPECT_NEAR(K(2, 3), 6 * EIz / (L * L) * 0.8, 1e-6);
  EXPECT_NEAR(K(2, 4), -6 * EIz / (L * L) * 0.6, 1e-6);
  EXPECT_NEAR(K(3, 9), -GJ / L * 0.36 + 2 * EIz / L * 0.64, 1e-6);
}

// A bar of two sets adds both stiffnesses; the force record keeps each
// set's own axial row.
TEST_F(Rekord, KratownicaZDwomaZestawami) {
  m.typ = 1;
  const int mat2 = m.DodajMaterial(10000, 0.2);
  const int prz2 = m.DodajPrzekroj(50, 0, 0, 0);
  const int a = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 0, 0});
  const int b = m.DodajWezel(2, 0, 0, {1, 0, 1, 0, 0, 0});
  m.DodajPret(a, b, mat, prz);
  m.prety[0].Dane.Material2 = static_cast<std::uint8_t>(mat2);
  m.prety[0].Dane.Przekroj2 = static_cast<std::uint8_t>(prz2);
  Licz();
  const double k1 = EA / 2, k2 = 1e7 * 5e-3 / 2;
  EXPECT_NEAR(K(0, 0), k1 + k2, 1e-6);
  EXPECT_NEAR(static_cast<double>(bsw.A[0][3].Wartosc()), k1, 1e-6);
  EXPECT_NEAR(static_cast<double>(bsw.B[0][3].Wartosc()), k2, 1e-6);
  EXPECT_EQ(bsw.UzyteB, 1);
}

// A space frame whose bars repeat and others that differ from them in one
// input each: bars 2 and 8 repeat bar 1, bar 3 has another section, bar 4
// is longer, bar 5 runs the other way, bar 6 is bar 1 with a second set and
// bar 7 a column. Each bar's records are, to the last byte, those of a run
// of that bar alone, where it repeats nothing.
TEST_F(Rekord, PowtorzonePretyJakLiczoneSamodzielnie) {
  m.typ = 6;
  const int prz2 = m.DodajPrzekroj(80, 900, 1500, 2500);
  struct PretRamy {
    double x1, y1, z1, x2, y2, z2;
    int przekroj;
    bool drugi;
  };
  const std::vector<PretRamy> prety = {
      {0, 0, 0, 4, 0, 0, prz, false},  {0, 3, 0, 4, 3, 0, prz, false},   {0, 6, 0, 4, 6, 0, prz2, false},
      {0, 9, 0, 5, 9, 0, prz, false},  {4, 12, 0, 0, 12, 0, prz, false}, {0, 15, 0, 4, 15, 0, prz, true},
      {0, 18, 0, 0, 18, 4, prz, false}, {0, 21, 0, 4, 21, 0, prz, false}};
  auto Rekordy = [&](const std::vector<PretRamy>& pp, std::vector<TMacierzPreta>& bel,
                     std::vector<TWynikowaPreta>& bsw) {
    Model mm = m;
    mm.prety.clear();
    mm.wezly.clear();
    mm.rownania = 0;
    for (const PretRamy& q : pp) {
      const int a = mm.DodajWezel(q.x1, q.y1, q.z1, {1, 1, 1, 1, 1, 1});
      const int b = mm.DodajWezel(q.x2, q.y2, q.z2, {1, 1, 1, 1, 1, 1});
      mm.DodajPret(a, b, mat, q.przekroj);
      if (q.drugi) {
        mm.prety.back().Dane.Material2 = static_cast<std::uint8_t>(mat);
        mm.prety.back().Dane.Przekroj2 = static_cast<std::uint8_t>(prz2);
      }
    }
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    static test::OknoTestu okno;
    s.okno = &okno;
    mm.ZapiszPliki(s.Naglowek());
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    ASSERT_TRUE(MacierzePretow(s));
    PlikRoboczy a, b;
    ASSERT_TRUE(a.Otworz(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
    ASSERT_TRUE(b.Otworz(StanSolvera().PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW));
    ASSERT_EQ(a.LiczbaRekordow(), static_cast<std::int64_t>(pp.size()));
    bel.resize(pp.size());
    bsw.resize(pp.size());
    for (std::size_t i = 0; i < pp.size(); ++i) {
      ASSERT_TRUE(a.Czytaj(static_cast<std::int64_t>(i), &bel[i]));
      ASSERT_TRUE(b.Czytaj(static_cast<std::int64_t>(i), &bsw[i]));
    }
  };
  std::vector<TMacierzPreta> bel;
  std::vector<TWynikowaPreta> bsw;
  ASSERT_NO_FATAL_FAILURE(Rekordy(prety, bel, bsw));
  for (std::size_t i = 0; i < prety.size(); ++i) {
    SCOPED_TRACE(i + 1);
    std::vector<TMacierzPreta> belSam;
    std::vector<TWynikowaPreta> bswSam;
    ASSERT_NO_FATAL_FAILURE(Rekordy({prety[i]}, belSam, bswSam));
    EXPECT_EQ(std::memcmp(bel[i].K, belSam[0].K, sizeof bel[i].K), 0);
    EXPECT_EQ(std::memcmp(bel[i].Masy, belSam[0].Masy, sizeof bel[i].Masy), 0);
    EXPECT_EQ(std::memcmp(bsw[i].R, bswSam[0].R, sizeof bsw[i].R), 0);
    EXPECT_EQ(std::memcmp(bsw[i].A, bswSam[0].A, sizeof bsw[i].A), 0);
    EXPECT_EQ(std::memcmp(bsw[i].B, bswSam[0].B, sizeof bsw[i].B), 0);
    EXPECT_EQ(bsw[i].UzyteB, bswSam[0].UzyteB);
  }
  // The second set adds E A2 / L = 2e8 kPa x 80 cm2 / 4 m to the axial term.
  EXPECT_NEAR(static_cast<double>(bel[5].K[0][0].Wartosc() - bel[0].K[0][0].Wartosc()), E * 80e-4 / 4, 1e-3);
  // Running the other way turns the axial force row: -EA/L at the start.
  EXPECT_NEAR(static_cast<double>(bsw[4].A[0][0].Wartosc()), -static_cast<double>(bsw[0].A[0][0].Wartosc()), 1e-6);
}

// The .ZMS factors scale Iy and Iz (0 means 1); a turned section (code 1)
// takes Iy and Iz crosswise; bars of kind 2 keep only the axial terms.
TEST_F(Rekord, CzynnikiZMSObrotPrzekrojuIPretOsiowy) {
  m.typ = 3;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(2, 0, 0, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz);
  struct Przypadek {
    const char* nazwa;
    double zmsY, zmsZ;
    std::uint8_t obrot, rodzaj;
    double k11, k22, k00;
  } tabela[] = {
      {"zms", 0, 2, 0, 0, 2 * 12 * EIz / 8, 12 * EIy / 8, EA / 2},
      {"obrot", 0, 0, 1, 0, 12 * EIy / 8, 12 * EIz / 8, EA / 2},
      {"osiowy", 0, 0, 0, 2, 0, 0, EA / 2},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    Model::Zapisz("ZMS", std::vector{TDaneSolveraZMS{p.zmsY, p.zmsZ}});
    m.prety[0].Dane.ObrotPrzekroju = p.obrot;
    m.prety[0].Dane.RodzajPreta = p.rodzaj;
    Licz();
    EXPECT_NEAR(K(1, 1), p.k11, 1e-6);
    EXPECT_NEAR(K(2, 2), p.k22, 1e-6);
    EXPECT_NEAR(K(0, 0), p.k00, 1e-6);
  }
}

// Second-order iterations: a truss bar in compression gets N/L on its
// transverse terms, one in tension nothing; a beam bar gets 6N/5L, N/10 and
// 2NL/15 whatever the sign. The force record keeps the elastic matrix.
TEST_F(Rekord, SztywnoscGeometryczna) {
  struct Przypadek {
    int typ;
    double N;
  } tabela[] = {{2, -50}, {2, 50}, {3, -50}};
  const double L = 2;
  for (const auto& p : tabela) {
    SCOPED_TRACE(::testing::Message() << p.typ << " " << p.N);
    Folder folder;
    m = Model{};
    m.typ = p.typ;
    mat = m.DodajMaterial(200000, nu, 78.5);
    prz = m.DodajPrzekroj(100, 1000, 2000, 3000);
    m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(L, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajPret(1, 2, mat, prz);
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    test::OknoTestu okno;
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    s.Naglowek().RodzajObliczen = 2;
    s.LicznikIteracji = 1;
    TKorektaSztywnosci k{};
    k.Sily[0] = p.N;
    {
      PlikRoboczy kor;
      ASSERT_TRUE(kor.Utworz(StanSolvera().PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta));
      ASSERT_TRUE(kor.Dopisz(&k));
    }
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    ASSERT_TRUE(MacierzePretow(s));
    PlikRoboczy a, b;
    ASSERT_TRUE(a.Otworz(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
    ASSERT_TRUE(b.Otworz(StanSolvera().PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW));
    ASSERT_TRUE(a.Czytaj(0, &bel));
    ASSERT_TRUE(b.Czytaj(0, &bsw));
    if (p.typ == 2) {
      const double g = p.N < 0 ? p.N / L : 0.0;
      EXPECT_NEAR(K(1, 1), g, 1e-9);
      EXPECT_NEAR(K(2, 5), -g, 1e-9);
      EXPECT_NEAR(K(0, 0), EA / L, 1e-6);
    } else {
      EXPECT_NEAR(K(1, 1), 12 * EIz / (L * L * L) + 6 * p.N / (5 * L), 1e-6);
      EXPECT_NEAR(K(1, 5), 6 * EIz / (L * L) + p.N / 10, 1e-6);
      EXPECT_NEAR(K(5, 5), 4 * EIz / L + 2 * p.N * L / 15, 1e-6);
      EXPECT_NEAR(K(5, 11), 2 * EIz / L - p.N * L / 30, 1e-6);
      EXPECT_NEAR(static_cast<double>(bsw.A[1][1].Wartosc()), 12 * EIz / (L * L * L), 1e-6);
    }
  }
}

// A tapered section without its description file: the warning, and the
// bar keeps the constant section.
TEST_F(Rekord, PrzekrojZmiennyBezPlikuOpisu) {
  m.typ = 3;
  m.przekroje[0].Zmienny = 1;
  m.przekroje[0].Zbieznosc = 5;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(2, 0, 0, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz);
  m.prety.back().Dane.WektorKIZ = 1;
  test::OknoTestu okno;
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  s.okno = &okno;
  m.ZapiszPliki(s.Naglowek());
  qd6::test::ZapiszRekordy("T.KIZ", std::vector<TWektorOdniesienia>{{0, 0, 0}});
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  ASSERT_TRUE(MacierzePretow(s));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0], "UWAGA: Belki bez przekroju zmiennego");
  PlikRoboczy p;
  ASSERT_TRUE(p.Otworz(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
  ASSERT_TRUE(p.Czytaj(0, &bel));
  EXPECT_NEAR(K(1, 1), 12 * EIz / 8, 1e-6);
}

// A tapered section grows from the start point its bar names: a 200 x 400
// mm rectangle tapering 10 mm per m. The bar (0,0,0)-(2,0,0) naming its
// first node as the start is evaluated at its mean distance of 1 m, 410 mm
// deep: 12·E·(0.2·0.41³/12)/L³. The same bar naming no start point (the
// first section of a model is given to every bar as a constant one) keeps
// the record's Jz of 3000 cm⁴.
TEST_F(Rekord, PrzekrojZmiennyRosnieOdPunktuPoczatkuPreta) {
  m.typ = 3;
  m.przekroje[0].Zmienny = 1;
  m.przekroje[0].Zbieznosc = 10;
  std::vector<TRekordPrzekrojuPlik> opis(2);
  opis[0].TekstyWymiarow[0].Ustaw("400");
  opis[0].TekstyWymiarow[1].Ustaw("200");
  const double zarys[4][2] = {{-100, -200}, {100, -200}, {100, 200}, {-100, 200}};
  for (int k = 0; k < 4; ++k) opis[1].Zarys[k] = {zarys[k][0], zarys[k][1]};
  opis[1].LiczbaPunktow = 5;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(2, 0, 0, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz);
  const double L = 2;
  for (int kiz : {0, 1}) {
    SCOPED_TRACE(kiz);
    m.prety.back().Dane.WektorKIZ = kiz;
    ASSERT_EQ(PlikZadania(NazwaPlikuNumerowana("T", 1), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(opis),
              StanPliku::Ok);
    qd6::test::ZapiszRekordy("T.KIZ", std::vector<TWektorOdniesienia>{{0, 0, 0}});
    Licz();
    const double Iz = kiz ? 0.2 * 0.41 * 0.41 * 0.41 / 12 : 3e-5;
    EXPECT_NEAR(K(1, 1), 12 * E * Iz / (L * L * L), 1e-6 * 12 * E * Iz / (L * L * L));
  }
}

// A timber material keeps its shear modulus itself (MPa) where other
// materials keep Poisson's ratio: torsion GJ/L with G = 500 MPa.
TEST_F(Rekord, DrewnoMaModulKirchhoffa) {
  m.typ = 6;
  m.materialy[0].Rodzaj = TRodzajMaterialu::Drewno;
  m.materialy[0].Ni = 500;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(2, 0, 0, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz, 3);
  Licz();
  EXPECT_NEAR(K(3, 3), 500e3 * 1e-5 / 2, 1e-9);
  EXPECT_NEAR(K(0, 0), EA / 2, 1e-6);
}

// Bad input stops the run with the solver's message and leaves no work
// files behind.
TEST(ZleDanePretow, PretZerowejDlugosciIBrakujacyMaterial) {
  struct Przypadek {
    const char* nazwa;
    int typ;
    bool zeroDlugosci;
    int material;
    const char* komunikat;
  } tabela[] = {
      {"kratownica", 1, true, 1, "BŁĄD: Pręty o zerowej długości"},
      {"rama", 4, true, 1, "UWAGA: Belki o zerowej długości"},
      {"material", 4, false, 7, "BŁĄD: Nie ma danych materiałowych / Pręt nr 1"},
      {"przekroj", 4, false, -9, "BŁĄD: Zadanie zniszczone / Plik: T.PRZ"},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    Folder folder;
    Model m;
    m.typ = p.typ;
    m.DodajMaterial(200000, 0.3);
    m.DodajPrzekroj(10, 1, 1, 1);
    const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    const int b = m.DodajWezel(p.zeroDlugosci ? 0 : 1, 0, 0, {1, 1, 1, 1, 1, 1});
    if (p.material > 0) {
      m.DodajPret(a, b, p.material, 1);
    } else {
      m.DodajPret(a, b, 1, -p.material);
    }
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    test::OknoTestu okno;
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    EXPECT_FALSE(MacierzePretow(s));
    ASSERT_EQ(okno.komunikaty.size(), 1u);
    EXPECT_EQ(okno.komunikaty[0], p.komunikat);
    EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("MacBel.$$$")));
    EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("MacBSW.$$$")));
    EXPECT_TRUE(folder.Istnieje("T.BES"));
  }
}

}  // namespace
}  // namespace qd6::kalder
