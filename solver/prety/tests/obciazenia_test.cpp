// Load routines of one case on their own: the nodal loads, sums and .SWB
// records they leave, against the fixed-end forces of the beam formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "solver/prety/obciazenia_pretow.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/prety/skurcz_naciag.h"
#include "solver/prety/tests/model.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {
namespace {

using test::Folder;
using test::Model;

struct Obciazenie : ::testing::Test {
  Folder folder;
  Model m;
  test::OknoTestu okno;
  ObciazeniaSchematu o;
  int mat = 0, prz = 0;
  Obciazenie() {
    mat = m.DodajMaterial(200000, 0.25, 25);
    prz = m.DodajPrzekroj(100, 1000, 3000, 3000, 0, 0, 80);
  }
  // The run up to the loads: node tables, case state and blank results.
  Solver& Przygotuj(int schematy = 1, const std::function<void(TNaglowekZadania&)>& naglowek = {}) {
    m.liczbaSchematow = schematy;
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    if (naglowek) {
      naglowek(s.Naglowek());
      EXPECT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), s.Naglowek()), StanPliku::Ok);
    }
    EXPECT_TRUE(PrzygotujTabliceWezlow(s));
    ZliczPodpory(s);
    UstawStanSchematu(s);
    EXPECT_TRUE(PrzygotujPodpory(s));
    o = ObciazeniaSchematu{};
    o.Przygotuj(static_cast<int>(m.wezly.size()), schematy);
    UstawWspolczynnikiSchematu(o, schematy, 1);
    return s;
  }
  double F(int n, int c) const { return static_cast<double>(o.Wezly[n - 1][c]); }
  TWynikPreta Swb(int b, int v = 1) const {
    std::vector<TWynikPreta> w;
    EXPECT_NE(PlikZadania("T.SWB", sizeof(TWynikPreta)).CzytajWszystkie(w), StanPliku::Zniszczony);
    return w.at(static_cast<std::size_t>(v - 1) * m.prety.size() + b - 1);
  }
};

// A beam bar along X of a space frame with the +Z reference: local
// x = X, y = Z, z = -Y.
struct Belka : Obciazenie {
  static constexpr double L = 4;
  Belka() {
    m.typ = 6;
    m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(L, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajPret(1, 2, mat, prz, 3);
  }
};

// Fixed-end forces of a line load in bar axes: uniform q along z gives
// qL/2 and -+qL2/12; a triangle from 0 to q gives 3qL/20, 7qL/20, -qL2/30
// and qL2/20 (local z is global -Y, local y is global Z). In .SWB the
// loads go up by q and the end forces down.
TEST_F(Belka, ObciazenieLinioweWOsiachPreta) {
  const double q = 6;
  struct Przypadek {
    const char* nazwa;
    float p1, p2;
    double Fz1, Fz2, My1, My2;
  } tabela[] = {
      {"rownomierne", 1, 1, q * L / 2, q * L / 2, -q * L * L / 12, q * L * L / 12},
      {"trojkatne", 0, 1, 3 * q * L / 20, 7 * q * L / 20, -q * L * L / 30, q * L * L / 20},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    Model::Zapisz("TYL", std::vector{test::TypLinii(TRodzajLinii::rlWiatr, {0, 0, 0}, {0, 0, static_cast<float>(q)})});
    Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1, 1, p.p1, p.p2)});
    Solver& s = Przygotuj();
    WektorObciazenLiniowych(s, o, 1);
    EXPECT_NEAR(F(1, 1), -p.Fz1, 1e-12);
    EXPECT_NEAR(F(2, 1), -p.Fz2, 1e-12);
    EXPECT_NEAR(F(1, 5), p.My1, 1e-12);
    EXPECT_NEAR(F(2, 5), p.My2, 1e-12);
    EXPECT_EQ(F(1, 2), 0.0);
    EXPECT_NEAR(o.Sumy[0][1], -(p.Fz1 + p.Fz2), 1e-5);
    const TWynikPreta r = Swb(1);
    EXPECT_NEAR(r.ObciazeniaPrzesla[2], p.p1 * q, 1e-12);
    EXPECT_NEAR(r.ObciazeniaPrzesla[5], p.p2 * q, 1e-12);
    EXPECT_NEAR(r.SilyPoczatek[2], -p.Fz1, 1e-12);
    EXPECT_NEAR(r.SilyPoczatek[4], -p.My1, 1e-12);
    EXPECT_NEAR(r.SilyKoniec[2], -p.Fz2, 1e-12);
    EXPECT_NEAR(r.SilyKoniec[4], -p.My2, 1e-12);
  }
}

// The .SWB offsets the results program reads: distributed loads from 16,
// end forces from 112 (and d0, d1 stay 0).
TEST_F(Belka, UkladRekorduSWB) {
  Model::Zapisz("TYL", std::vector{test::TypLinii(TRodzajLinii::rlWiatr, {0, 0, 2}, {0, 0, 2})});
  Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1)});
  Solver& s = Przygotuj();
  WektorObciazenLiniowych(s, o, 1);
  std::vector<std::uint8_t> b;
  EXPECT_NE(PlikZadania("T.SWB", 1).CzytajSurowe(b), StanPliku::Zniszczony);
  ASSERT_EQ(b.size(), 208u);
  double d[26];
  std::memcpy(d, b.data(), sizeof(d));
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 0.0);
  EXPECT_EQ(d[4], 2.0);            // offset 32: pz at the first end
  EXPECT_EQ(d[7], 2.0);            // offset 56: pz at the second end
  EXPECT_EQ(d[16], -2.0 * L / 2);  // offset 128: Fz on the first end
  EXPECT_NEAR(d[18], 2.0 * L * L / 12, 1e-12);  // offset 144: My
  EXPECT_NEAR(d[24], -2.0 * L * L / 12, 1e-12);  // offset 192
}

// Who counts and who does not: the factor of the case, a bar that is not in
// the run, a type that does not exist, a later record of the same bar.
TEST_F(Belka, RekordyPomijaneIPowtorzone) {
  Model::Zapisz("TYL", std::vector{test::TypLinii(TRodzajLinii::rlCiezar, {0, 0, -1}, {0, 0, -1})});
  Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1, 2), test::Liniowe(9, 1), test::Liniowe(1, 5),
                                   test::Liniowe(1, 1), test::Liniowe(1, 1)});
  struct Przypadek {
    std::uint8_t dodac;
    double razem;
  } tabela[] = {{0, -L}, {1, -2 * L}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(static_cast<int>(p.dodac));
    Solver& s = Przygotuj(2, [&](TNaglowekZadania& h) { h.DodacDoIstniejacego = p.dodac; });
    WektorObciazenLiniowych(s, o, 1);
    EXPECT_NEAR(o.Sumy[0][2], p.razem, 1e-6);
    EXPECT_NEAR(F(1, 2) + F(2, 2), p.razem, 1e-12);
  }
}

// A load of kind 4 (bar axes) on a bar of a space truss along Y: the bar's
// default axes are those of a bar without an axis code (x' = +Y, reference
// +X: y' = +X, z' = -Z), so q = 3 kN/m along y' and 2 kN/m along z' of the
// 4 m bar put 6 kN along +X and 4 kN along -Z on each end node.
TEST_F(Obciazenie, ObciazenieWOsiachPretaKratownicyWzdluzY) {
  m.typ = 2;
  m.DodajWezel(0, 0, 0, {1, 1, 1, 0, 0, 0});
  m.DodajWezel(0, 4, 0, {1, 1, 1, 0, 0, 0});
  m.DodajPret(1, 2, mat, prz);
  Model::Zapisz("TYL", std::vector{test::TypLinii(TRodzajLinii::rlWiatr, {0, 3, 2}, {0, 3, 2})});
  Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1)});
  Solver& s = Przygotuj();
  WektorObciazenLiniowych(s, o, 1);
  for (int n : {1, 2}) {
    EXPECT_NEAR(F(n, 0), 6, 1e-12) << n;
    EXPECT_NEAR(F(n, 1), 0, 1e-12) << n;
    EXPECT_NEAR(F(n, 2), -4, 1e-12) << n;
  }
  EXPECT_NEAR(o.Sumy[0][0], 12, 1e-6);
  EXPECT_NEAR(o.Sumy[0][2], -8, 1e-6);
}

// A truss bar lumps a uniform global load at its ends, qL/2 each, and
// leaves .SWB alone; a kind-2 load along Z on a vertical bar adds nothing.
TEST_F(Obciazenie, ObciazenieLiniowePretaKratownicy) {
  m.typ = 2;
  m.DodajWezel(0, 0, 0, {1, 1, 1, 0, 0, 0});
  m.DodajWezel(3, 0, 0, {1, 1, 1, 0, 0, 0});
  m.DodajWezel(3, 0, 2, {1, 1, 1, 0, 0, 0});
  m.DodajPret(1, 2, mat, prz);
  m.DodajPret(2, 3, mat, prz);
  Model::Zapisz("TYL", std::vector{test::TypLinii(TRodzajLinii::rlCiezar, {0, 0, -4}, {0, 0, -4}), test::TypLinii(TRodzajLinii::rlSnieg, {0, 0, -4}, {0, 0, -4})});
  Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1), test::Liniowe(2, 2)});
  Solver& s = Przygotuj();
  WektorObciazenLiniowych(s, o, 1);
  EXPECT_NEAR(F(1, 2), -6, 1e-12);
  EXPECT_NEAR(F(2, 2), -6, 1e-12);
  EXPECT_EQ(F(3, 2), 0.0);
  EXPECT_NEAR(o.Sumy[0][2], -12, 1e-6);
}

// Self-weight: gamma A L in the sums; a truss bar puts half on each node, a
// beam bar adds the end moments -+qL2/12; the mass-units byte divides by 9.81.
TEST_F(Belka, CiezarWlasnyPretaBelkowego) {
  Solver& s = Przygotuj();
  ASSERT_TRUE(WektorCiezaruWlasnego(s, o, false, false, 0, 0, -1, 1));
  const double G = 25 * 1e-2 * L;  // gamma A L
  EXPECT_NEAR(o.Sumy[0][2], -G, 1e-6);
  EXPECT_NEAR(F(1, 2), -G / 2, 1e-12);
  EXPECT_NEAR(F(2, 2), -G / 2, 1e-12);
  EXPECT_NEAR(F(1, 4), G / L * L * L / 12, 1e-12);
  EXPECT_NEAR(F(2, 4), -G / L * L * L / 12, 1e-12);
  const TWynikPreta r = Swb(1);
  // Gravity along -Z is along -y of the bar.
  EXPECT_NEAR(r.ObciazeniaPrzesla[1], -G / L, 1e-12);
  EXPECT_NEAR(r.ObciazeniaPrzesla[4], -G / L, 1e-12);
  EXPECT_NEAR(r.SilyPoczatek[1], G / 2, 1e-12);
  EXPECT_NEAR(r.SilyPoczatek[5], G * L / 12, 1e-12);
  EXPECT_NEAR(r.SilyKoniec[5], -G * L / 12, 1e-12);

  ObciazeniaSchematu masy;
  masy.Przygotuj(2, 1);
  ASSERT_TRUE(WektorCiezaruWlasnego(s, masy, false, true, 0, 0, -1, 1));
  EXPECT_NEAR(static_cast<double>(masy.Wezly[0][2]), -G / 2 / 9.81, 1e-12);
}

TEST_F(Obciazenie, CiezarWlasnyKratownicyIMasSkupionych) {
  m.typ = 1;
  m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 0, 0});
  m.DodajWezel(2, 0, 0, {1, 0, 1, 0, 0, 0});
  m.DodajPret(1, 2, mat, prz);
  Model::Zapisz("MAS", std::vector{TMasa{2, 500}, TMasa{7, 900}});
  Solver& s = Przygotuj();
  ASSERT_TRUE(WektorCiezaruWlasnego(s, o, true, true, 0, 0, -1, 1));
  const double G = 25 * 1e-2 * 2 / 9.81;
  EXPECT_NEAR(F(1, 2), -G / 2, 1e-12);
  // The point mass is not scaled by the mass-units byte: 500 kg * 9.81 / 1000.
  EXPECT_NEAR(F(2, 2), -G / 2 - 500 * 9.81 / 1000, 1e-12);
  EXPECT_EQ(F(1, 4), 0.0);
  EXPECT_NEAR(o.Sumy[0][2], -G - 4.905, 1e-5);
}

TEST_F(Belka, CiezarWlasnyBezMaterialuPrzerywaObliczenia) {
  m.prety[0].Dane.Material = 0;
  Solver& s = Przygotuj();
  EXPECT_FALSE(WektorCiezaruWlasnego(s, o, false, false, 0, 0, -1, 1));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0], "UWAGA: Nie ma danych materiałowych / Nie można obliczyć obciążeń ciężarem własnym");
}

// Point forces: the factor of the case, a node system of .KIW turned 90
// degrees about Z (PX = 1 becomes global Y), a node outside the run.
TEST_F(Belka, SilySkupioneWUkladzieWezla) {
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = RodzajUkladuWezla::Katy;
  u.KatZ = 90;
  m.kiw.push_back(u);
  test::ZapiszSily({test::Sila(2, {1, 0, 0}, {0, 0, 2}), test::Sila(1, {0, 0, 4}, {}, 2), test::Sila(5, {9, 9, 9}),
                    test::Sila(1, {3, 0, 0})});
  Solver& s = Przygotuj(2);
  o.Wspolczynniki = {1.0, 1.5};
  WektorSilSkupionych(s, o, 1);
  EXPECT_NEAR(F(2, 0), 0.0, 1e-15);
  EXPECT_NEAR(F(2, 1), 1.0, 1e-15);
  EXPECT_NEAR(F(2, 5), 2.0, 1e-15);
  EXPECT_NEAR(F(1, 2), 6.0, 1e-15);
  EXPECT_NEAR(F(1, 0), 3.0, 1e-15);
  EXPECT_NEAR(o.Sumy[0][0], 3.0, 1e-6);
  EXPECT_NEAR(o.Sumy[0][1], 1.0, 1e-6);
  EXPECT_NEAR(o.Sumy[0][2], 6.0, 1e-6);
}

// The nodal load file holds the loads along each node's own axes, one
// record per loaded node, none for a node without load.
TEST_F(Belka, PlikSilWezlowychWOsiachWezla) {
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = RodzajUkladuWezla::Katy;
  u.KatZ = 90;
  m.kiw.push_back(u);
  Solver& s = Przygotuj();
  o.Wezly[1][0] = 5;  // global X at the turned node
  o.Wezly[1][5] = 1;  // a moment about Z
  PlikRoboczy plik;
  ASSERT_TRUE(plik.Utworz(StanSolvera().PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez));
  ASSERT_TRUE(ZapiszSilyWezlow(s, o, 3, plik));
  ASSERT_EQ(plik.LiczbaRekordow(), 1);
  EXPECT_EQ(o.LiczbaSilWezlowych, 1);
  TSilaWezlowa r{};
  ASSERT_TRUE(plik.Czytaj(0, &r));
  EXPECT_NEAR(static_cast<double>(r.Sily[0].Wartosc()), 0.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(r.Sily[1].Wartosc()), -5.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(r.Sily[5].Wartosc()), 1.0, 1e-15);
  EXPECT_EQ(r.Schemat, 3);
  EXPECT_EQ(r.Wezel, 2);
  EXPECT_EQ(r.Rownania[0], 7);
}

// A rotating structure: 2 t (given in kg) at 3 m from the axis at 60 rpm
// is pulled out by 2 * 3 * (2 pi)^2 = 236.87 kN.
TEST_F(Obciazenie, SilaOdsrodkowaMasySkupionej) {
  m.typ = 2;
  m.materialy[0].CiezarObjetosciowy = 0;
  m.DodajWezel(3, 0, 0, {1, 1, 1, 0, 0, 0});
  m.DodajWezel(3, 0, 2, {1, 1, 1, 0, 0, 0});
  m.DodajPret(1, 2, mat, prz);
  Model::Zapisz("MAS", std::vector{TMasa{1, 2000}});
  Solver& s = Przygotuj();
  TSchematObciazen w{};
  w.Obroty = 60;
  w.PunktyOsi = 2;
  w.PunktB[2] = 1;
  WektorObciazenMasami(s, o, 1, w);
  const double oczekiwana = 2 * 3 * std::pow(2 * std::numbers::pi, 2);
  EXPECT_NEAR(F(1, 0), oczekiwana, 1e-9);
  EXPECT_NEAR(F(1, 1), 0.0, 1e-9);
  EXPECT_NEAR(F(2, 0), 0.0, 1e-12);
  EXPECT_NEAR(o.Sumy[0][0], oczekiwana, 1e-3);
}


// The mass of a shell element is its area in its own axes times rho t,
// shared by its nodes. A quadrilateral with the local-axes flag takes its
// axes from nodes 1, 3 and 4, here the XY plane: node 2 of (0,0,0),
// (2,0,2), (2,2,0), (0,2,0) is lifted out of it, and the element's area in
// its axes is the 2 x 2 square, 4 m2 (not the 4.90 m2 of its warped
// surface). rho = 1 t/m3, t = 0.5 m: 0.5 t a node. Rotating at 60 rpm
// about the Z axis through (-1,0,0), node 1 at 1 m from it is pulled along
// +X by 0.5 x 1 x (2 pi)^2 = 19.74 kN.
TEST_F(Obciazenie, MasaPowlokiZPolaWJejOsiach) {
  m.typ = 10;
  const int ro = m.DodajMaterial(30000, 0.2, 9.81);
  TGrubosc g{};
  g.h = 0.5;
  m.grubosci.push_back(g);
  for (const auto& p : {std::array<double, 3>{0, 0, 0}, {2, 0, 2}, {2, 2, 0}, {0, 2, 0}})
    m.DodajWezel(p[0], p[1], p[2], {1, 1, 1, 1, 1, 1});
  TDaneSolveraPLS e{};
  e.Element = 1;
  for (int k = 0; k < 4; ++k) e.Dane.Wezly[k] = k + 1;
  e.Dane.Material = static_cast<std::uint8_t>(ro);
  e.Dane.Grubosc = 1;
  e.Dane.OpcjaOsi = 1;
  m.plaskie.push_back(e);
  Solver& s = Przygotuj();
  TSchematObciazen w{};
  w.Obroty = 60;
  w.PunktyOsi = 2;
  w.PunktA[0] = -1;
  w.PunktB[0] = -1;
  w.PunktB[2] = 1;
  WektorObciazenMasami(s, o, 1, w);
  // The unit weight is a single: rho = 9.81f / 9.81 is 1 within 1e-7.
  const double Fx = 4 * 1.0 * 0.5 / 4 * 1 * std::pow(2 * std::numbers::pi, 2);
  EXPECT_NEAR(F(1, 0), Fx, 1e-6 * Fx);
  EXPECT_NEAR(F(1, 1), 0.0, 1e-9);
  EXPECT_NEAR(F(4, 0), Fx, 1e-6 * Fx);
}

// .SUM: per case the sums along X, Y, Z, the moment sum about X, two zeros.
TEST_F(Obciazenie, PlikSumSchematow) {
  m.typ = 2;
  m.DodajWezel(0, 0, 0, {1, 1, 1, 0, 0, 0});
  Solver& s = Przygotuj(2);
  o.Sumy[1] = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(ZapiszSumySchematow(s, o, 2));
  std::vector<std::uint8_t> b;
  EXPECT_NE(PlikZadania("T.SUM", 1).CzytajSurowe(b), StanPliku::Zniszczony);
  ASSERT_EQ(b.size(), 48u);
  float f[12];
  std::memcpy(f, b.data(), sizeof(f));
  const float oczekiwane[12] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f[i], oczekiwane[i]) << i;
}


// Icing of a truss bar: t * perimeter * gamma along the type's direction,
// taken as a unit vector whatever its length; L/4 (q1 + q2) at each end.
TEST_F(Obciazenie, OblodzeniePretaKratownicy) {
  m.typ = 2;
  m.DodajWezel(0, 0, 0, {1, 1, 1, 0, 0, 0});
  m.DodajWezel(3, 0, 0, {1, 1, 1, 0, 0, 0});
  m.DodajPret(1, 2, mat, prz);
  TTypLinii lod = test::TypLinii(TRodzajLinii::rlLod, {0, 0, -2}, {0.02f, 9, 0});
  Model::Zapisz("TYL", std::vector{lod});
  Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1)});
  Solver& s = Przygotuj();
  WektorObciazenLiniowych(s, o, 1);
  const double q = 0.02 * 0.80 * 9;  // t, perimeter 80 cm, gamma
  EXPECT_NEAR(F(1, 2), -3.0 / 4 * 2 * q, 1e-7);
  EXPECT_NEAR(F(2, 2), -3.0 / 4 * 2 * q, 1e-7);
  EXPECT_EQ(F(1, 0), 0.0);
  EXPECT_NEAR(o.Sumy[0][2], -q * 3, 1e-6);
}

// Edge loads of plane-element models: along a plate edge of length 2 a
// uniform Fz = q gives qL/2 to uz of each end and qL to PZ; along a wall
// edge a kind-4 load across the edge (its local y) acts to the left of
// A -> B, here along +Y.
TEST_F(Obciazenie, ObciazenieKrawedzi) {
  struct Przypadek {
    int typ;
    TRodzajLinii rodzaj;
    std::array<float, 3> sila;
    int skladowa;
  } tabela[] = {{9, TRodzajLinii::rlCiezar, {0, 0, 5}, 2}, {8, TRodzajLinii::rlWiatr, {0, 5, 0}, 1}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.typ);
    m = Model{};
    m.typ = p.typ;
    m.DodajMaterial(30000, 0.2);
    m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(2, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(0, 2, 0, {1, 1, 1, 1, 1, 1});
    TDaneSolveraPLS e{};
    e.Element = 1;
    e.Dane.Wezly[0] = 1, e.Dane.Wezly[1] = 2, e.Dane.Wezly[2] = 3;
    e.Dane.Material = 1;
    Model::Zapisz("PLS", std::vector{e});
    Model::Zapisz("TYL", std::vector{test::TypLinii(p.rodzaj, p.sila, p.sila)});
    TObcLiniowe r = test::Liniowe(0, 1);
    r.Wezel1 = 1, r.Wezel2 = 2;
    Model::Zapisz("LIP", std::vector{r});
    Solver& s = Przygotuj(1, [](TNaglowekZadania& h) { h.LiczbaPlaskichSolvera = 1; });
    WektorObciazenLiniowych(s, o, 1);
    EXPECT_NEAR(F(1, p.skladowa), 5.0, 1e-12);
    EXPECT_NEAR(F(2, p.skladowa), 5.0, 1e-12);
    EXPECT_EQ(F(3, p.skladowa), 0.0);
    EXPECT_NEAR(o.Sumy[0][p.skladowa], 10.0, 1e-6);
    for (int c = 0; c < 3; ++c) {
      if (c != p.skladowa) {
        EXPECT_NEAR(F(1, c), 0.0, 1e-12) << c;
      }
    }
  }
}

}  // namespace
}  // namespace qd6::kalder
