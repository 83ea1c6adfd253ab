// Node temperatures of bars (.TEN) as the editor writes them: copies on the
// nodes it adds (model numbers above the user's node count) and a negative
// node number for a difference across the bar's y' axis.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/plaskie/temperatury.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"
#include "solver/prety/wyniki_schematu.h"
#include "solver/tablice_wezlow.h"

namespace qd6::kalder {
namespace {

using test::Model;

// A space-frame bar from node 3 (0, 0, 0) to node 2 (3, 0, 0), reference
// +Z: x' = X, y' = Z, z' = -Y. Nodes 1 and 2 are the user's; node 3 is one
// the editor added (general record: 2 nodes plus 1 added). E = 200000 MPa,
// alpha = 1e-5, Jy = 3000 cm4, Jz = 1000 cm4, section depths of 1 m (the
// thickness flag). A record +-10 degrees at node 3:
//  - node -3 (difference across y'): restraint moment E alpha Jy dT / h =
//    2e8 * 1e-5 * 3e-5 * 20 = 1.2 kNm about y' (global Z);
//  - node 3 (difference across z'): E alpha Jz dT / h = 0.4 kNm about z'
//    (global Y).
// The ends take opposite moments, no axial force (mean temperature 0).
TEST(OdczytTemperatur, TemperaturaWezlaDodanegoIRoznicaWzdluzY) {
  struct Przypadek {
    std::int32_t wezel;
    int skladowa;  // 4: My, 5: Mz
    double moment;
  } tabela[] = {{-3, 5, 1.2}, {3, 4, 0.4}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.wezel);
    test::FolderPlaskich folder;
    Model m;
    m.typ = 6;
    const int mat = m.DodajMaterial(200000, 0.25);
    m.materialy[0].AlfaX = 1e-5f;
    const int prz = m.DodajPrzekroj(100, 1000, 3000, 1000);
    m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(3, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajPret(3, 2, mat, prz, 3);
    test::OknoTestu okno;
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    s.Naglowek().LiczbaWezlow = 2;
    s.Naglowek().LiczbaWezlowDodanych = 1;
    s.Naglowek().FlagaGrubosci = 1;
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), s.Naglowek()), StanPliku::Ok);
    TTemperatura t{};
    t.Wezel = p.wezel;
    t.Schemat = 1;
    t.TPlus = 10;
    t.TMinus = -10;
    Model::Zapisz("TEN", std::vector{t});
    ASSERT_TRUE(PrzygotujTabliceWezlow(s));
    ZliczPodpory(s);
    UstawStanSchematu(s);
    ASSERT_TRUE(PrzygotujPodpory(s));
    ObciazeniaSchematu o;
    o.Przygotuj(3, 1);
    UstawWspolczynnikiSchematu(o, 1, 1);
    ASSERT_TRUE(WektorObciazenTEN(s, o, 1));
    auto F = [&](int n, int c) { return static_cast<double>(o.Wezly[n - 1][c]); };
    for (int c = 0; c < 6; ++c) {
      const double oczekiwany = c == p.skladowa ? p.moment : 0.0;
      // alpha is stored as a single: 1e-5f differs from 1e-5 by about 3e-8.
      EXPECT_NEAR(std::fabs(F(3, c)), oczekiwany, 1e-6) << c;
      EXPECT_NEAR(F(2, c), -F(3, c), 1e-12) << c;
      EXPECT_EQ(F(1, c), 0.0) << c;
    }
    EXPECT_TRUE(okno.komunikaty.empty());
  }
}

// The plane-strain mark of a wall element is the hundreds digit of .PLS
// byte 40 (value div 100 = 1); the units are another code. A 2 x 2 wall
// held on its edges and warmed by T keeps every strain at 0, so each
// element shows sigma x = sigma y = -E alpha T / (1 - nu) in plane stress
// and -E alpha T / (1 - 2 nu) in plane strain.
TEST(OdczytTemperatur, StanOdksztalceniaTarczyZCyfrySetek) {
  const double E = 3e7, nu = 0.2, alfa = 1e-5, T = 30;
  struct Przypadek {
    std::uint8_t znacznik;
    bool odksztalcenie;
  } tabela[] = {{0, false}, {5, false}, {100, true}, {105, true}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(static_cast<int>(p.znacznik));
    test::FolderPlaskich folder;
    Model m;
    m.typ = 8;
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i) {
        const bool srodek = i == 1 && j == 1;
        m.DodajWezel(i, j, 0, srodek ? std::array<int, 6>{1, 1, 0, 0, 0, 0} : std::array<int, 6>{});
      }
    const int mat = m.DodajMaterial(E / 1000, nu);
    m.materialy[0].AlfaX = m.materialy[0].AlfaY = static_cast<float>(alfa);
    const int gr = test::DodajGrubosc(m, 0.2);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const int w = 3 * j + i + 1;
        m.plaskie.push_back(test::Element({w, w + 1, w + 4, w + 3}, mat, gr));
        m.plaskie.back().Element = static_cast<std::int32_t>(m.plaskie.size());
        m.plaskie.back().Dane.Znacznik = p.znacznik;
      }
    std::vector<TTemperatura> ten;
    for (std::int32_t w = 1; w <= 9; ++w) ten.push_back(TTemperatura{w, 1, static_cast<float>(T), static_cast<float>(T)});
    Model::Zapisz("TEN", ten);
    test::WynikiPlaskie wyniki;
    test::OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(
        m, wyniki, [](Solver& s, ObciazeniaSchematu& o, int v) { ASSERT_TRUE(WektorObciazenTEN(s, o, v)); }, okno));
    const double nuf = static_cast<float>(nu), alfaf = static_cast<float>(alfa);
    const double wzor = -E * alfaf * T / (p.odksztalcenie ? 1 - 2 * nuf : 1 - nuf);
    for (int e = 1; e <= 4; ++e) {
      EXPECT_NEAR(wyniki.Element(e).Naprezenia[0], wzor, 1e-8 * std::fabs(wzor)) << e;
      EXPECT_NEAR(wyniki.Element(e).Naprezenia[1], wzor, 1e-8 * std::fabs(wzor)) << e;
    }
  }
}

}  // namespace
}  // namespace qd6::kalder
