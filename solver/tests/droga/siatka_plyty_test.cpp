// A plate meshed by the editor's rectangle region along the whole road: the
// mesh and its files made by the region mesh, supports and a pressure put
// through the task-file layer, the calculate command, the real Kalder6, the
// centre deflection read back against Navier's series.
#include <cmath>
#include <numbers>

#include "editor/model.h"
#include "editor/siatka/siatka.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class SiatkaPlyty : public TestDrogi {};

// Navier's series of the centre deflection of a simply supported square
// plate a x a under a uniform pressure q (odd m, n):
//   w = 16 q a^4 / (pi^6 D) sum (-1)^((m+n)/2 - 1) / (m n (m^2 + n^2)^2)
double UgiecieNaviera(double q, double a, double D) {
  constexpr double pi = std::numbers::pi;
  double s = 0;
  for (int m = 1; m < 401; m += 2)
    for (int n = 1; n < 401; n += 2) {
      const double znak = ((m + n) / 2 - 1) % 2 == 0 ? 1 : -1;
      s += znak / (m * n * std::pow(m * m + n * n, 2.0));
    }
  return 16 * q * std::pow(a, 4) / (std::pow(pi, 6) * D) * s;
}

// A 6 m x 6 m plate of 0.2 m, Ec = 30 GPa, nu = 0.3, meshed at 0.5 m (12 x 12
// quadrilaterals), held against w along its four edges, under 10 kPa.
TEST_F(SiatkaPlyty, PlytaZProstokataPodCisnieniem) {
  const double a = 6, t = 0.2, Ec = 3e7, nu = 0.3, q = 10;
  Wlasciwosci(Ec / 1000, nu, 0, 100, 1000, 1000, 1000);
  TGrubosc g{};
  g.h = t;
  ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  edytor::Edytor& e = E();
  e.LiczbaMaterialow = e.LiczbaGrubosci = 1;
  H().TypModelu = 9;
  H().OczkoX = H().OczkoY = 0.5f;
  H().Odchylka = 0.01f;
  H().LiczbaMinimalna = 1e-6f;
  e.Obszary.Obszar.Plaszczyzna = edytor::PlaszczyznaObszaru::XY;
  ASSERT_TRUE(edytor::SiatkaProstokata(e, a, a, 90));
  ASSERT_EQ(e.LiczbaPlaskich(), 144);

  // Supports of w at every node of the edges, found by their coordinates.
  std::int32_t srodek = 0;
  for (std::int32_t n = 1; n <= e.LiczbaWezlow(); ++n) {
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    if (w.x == 0 || w.x == a || w.y == 0 || w.y == a) e.PodporyWezlow.push_back(Podpora(n, 1, {2}));
    if (std::fabs(w.x - a / 2) < 1e-9 && std::fabs(w.y - a / 2) < 1e-9) srodek = n;
  }
  ASSERT_EQ(e.PodporyWezlow.size(), 48u);
  ASSERT_GT(srodek, 0);
  edytor::PrzepiszPodpory(e);
  edytor::ZapiszNaglowekZadania(edytor::StanEdytora());

  // The pressure on every element.
  TTypObcCiaglego typ{};
  typ.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  typ.P[0] = static_cast<float>(-q);
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{typ}), StanPliku::Ok);
  std::vector<TCisnienie> cis;
  for (std::int32_t el = 1; el <= e.LiczbaPlaskich(); ++el) {
    TCisnienie c{};
    c.Element = el, c.Schemat = 1, c.Typ = 1;
    cis.push_back(c);
  }
  ASSERT_EQ(P().CIS.ZapiszWszystkie(cis), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.Ciagle = 1;
  Schematy({s});
  komunikaty_.clear();
  ASSERT_TRUE(edytor::CzytajModel(edytor::StanEdytora()));

  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {0, 0, -q * a * a}, 1e-6 * q * a * a);
  const double D = Ec * t * t * t / (12 * (1 - nu * nu));
  const double wN = UgiecieNaviera(q, a, D);
  EXPECT_NEAR(wN, 0.00406235 * q * std::pow(a, 4) / D, 1e-6 * wN);  // the published coefficient
  EXPECT_NEAR(w.U(srodek, 2), -wN, 0.01 * wN);  // 12 x 12 elements: within 1 %
}

}  // namespace
}  // namespace qd6::droga
