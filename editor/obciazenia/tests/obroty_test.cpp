// The masses at the nodes and the moment of inertia that the rotating
// motion dialog shows, on a frame of one bar of 2 m (A = 10 cm², 78.5
// kN/m³): each end carries 2 · 0.001 · 78.5 / 9.81 / 2 = 0.0080020 t; about
// an axis through node 1, across the frame or along Z, I = 0.0080020 · 2²
// = 0.032008 t·m² (32.008 kgm²); a lumped mass of 500 kg at node 2 adds
// 0.5 · 2² = 2 t·m².
#include <cmath>

#include "editor/obciazenia/obroty.h"
#include "solver/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class Obroty : public TestDrogi {};

TEST_F(Obroty, MassesAndMomentOfInertiaOfABar) {
  Wlasciwosci(200000, 0.3, 78.5, 10, 1, 1, 1);
  Zapisz(4, {{0, 0, 0}, {2, 0, 0}}, {Pret(1, 2)});
  std::vector<double> m = ob::MasyWezlow(E());
  ASSERT_EQ(m.size(), 2u);
  const double polowa = 2 * 0.001 * 78.5 / 9.81 / 2;
  EXPECT_NEAR(m[0], polowa, 1e-12);
  EXPECT_NEAR(m[1], polowa, 1e-12);
  EXPECT_NEAR(polowa, 0.0080020, 1e-7);
  const edytor::TPunkt3 A{0, 0, 0}, B{0, 0, 1};
  EXPECT_NEAR(ob::MomentBezwladnosci(E(), m, 1, A, B), 0.032008, 1e-6);
  EXPECT_NEAR(ob::MomentBezwladnosci(E(), m, 2, A, B), 0.032008, 1e-6);
  // The shown fragment without node 2 holds nothing off the axis.
  const std::vector<std::uint8_t> bezDrugiego{1, 0};
  EXPECT_EQ(ob::MomentBezwladnosci(E(), m, 1, A, B, &bezDrugiego), 0.0);

  TMasa masa{};
  masa.Wezel = 2, masa.Masa = 500;
  ASSERT_EQ(P().MAS.ZapiszWszystkie(std::vector<TMasa>{masa}), StanPliku::Ok);
  m = ob::MasyWezlow(E());
  EXPECT_NEAR(ob::MomentBezwladnosci(E(), m, 1, A, B), 0.032008 + 2.0, 1e-6);
}

}  // namespace
}  // namespace qd6::droga
