// The layered subsoil along the whole road: a plate resting on subsoil
// elements of a soil profile, the real Kalder6 iterating on the springs
// until the settlement they give matches the Boussinesq settlement of the
// layers, the displacements read back against the closed form.
//
// Units: E in MPa x 1000 = kPa.
#include "solver/droga/droga.h"

#include <numbers>

#include "common/rekordy_podpor.h"

namespace qd6::droga {
namespace {

// The depth integral of z^3 / (rho2 + z^2)^(5/2), in closed form.
double Calka(double rho2, double zb, double zt) {
  auto F = [&](double z) { return -1 / std::sqrt(rho2 + z * z) + rho2 / (3 * std::pow(rho2 + z * z, 1.5)); };
  return F(zb) - F(zt);
}

class PodlozeUwarstwione : public TestDrogi {};

// A stiff plate 2 m x 1 m (1 m thick, E = 30000 MPa) of two square
// elements, each on a subsoil element of profile 1: a crust of E1 =
// 2e6 MPa down to 1 m on a layer of E2 = 20 MPa down to 5 m (nu = 0, so
// the oedometric modulus is E), no self weight counted (a = 0): the active
// depth is the bottom, 5 m. N = 200 kN at the middle: each element carries
// N / 2, and its settlement is N / 2 times the sum over both elements
// (distance 0 and 1 m between centroids) and both layers of
// (2 / pi) / M0 times the integral of z^3 / (rho^2 + z^2)^(5/2), from 0.2 m
// (crust) and 1 m (layer) down. The plate settles by that everywhere once
// the springs have settled (about 6 mm). The rotations of node 2, which the
// symmetry of the load keeps at 0, are held, so that the task has a
// support.
TEST_F(PodlozeUwarstwione, SztywnaPlytaOsiadaJakWarstwy) {
  const double N = 200, E1 = 2e9, E2 = 2e4, h1 = 1, h2 = 5;
  Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
  TGrubosc g{};
  g.h = 1;
  EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  H().RodzajPodloza = 1;
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
         {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(2, 1, {3, 4})});
  std::vector<TPodloze> tgr(2, TPodloze{});
  for (auto& t : tgr) t.Numer = 1;
  tgr[0].C = static_cast<float>(E1 / 1000), tgr[0].Wartosc56 = static_cast<float>(h1);
  tgr[1].C = static_cast<float>(E2 / 1000), tgr[1].Wartosc56 = static_cast<float>(h2);
  EXPECT_EQ(this->P().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr(2, TPodlozeElementu{});
  for (int i = 0; i < 2; ++i) egr[i].Element = i + 1, egr[i].Opis = 1;
  EXPECT_EQ(this->P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  const float pol = static_cast<float>(-N / 2);
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, pol}), Sila(5, {0, 0, pol})}),
            StanPliku::Ok);
  OpcjeObliczen(0, 20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const double dwaPrzezPi = 2 / std::numbers::pi;
  double wspolczynnik = 0;
  for (double rho2 : {0.0, 1.0})
    wspolczynnik += dwaPrzezPi / E1 * Calka(rho2, h1, 0.2) + dwaPrzezPi / E2 * Calka(rho2, h2, h1);
  const double osiadanie = N / 2 * wspolczynnik;
  const Wyniki w = Wczytaj(1);
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Blisko(w.U(n, 2), -osiadanie, 2e-3)) << n;
  // Each subsoil element carries N / 2 and keeps the active depth it was
  // given.
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 2u);
  for (const auto& r : swg) {
    EXPECT_DOUBLE_EQ(r.Glebokosc, h2);
    double suma = 0;
    for (int k = 0; k < 4; ++k) suma += r.Sily[3 * k + 2];
    EXPECT_TRUE(Blisko(std::fabs(suma), N / 2, 2e-3)) << suma;
  }
}

}  // namespace
}  // namespace qd6::droga
