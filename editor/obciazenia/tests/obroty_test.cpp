// The masses at the nodes and the moment of inertia that the rotating
// motion dialog shows, on a frame of one bar of 2 m (A = 10 cm², 78.5
// kN/m³): each end carries 2 · 0.001 · 78.5 / 9.81 / 2 = 0.0080020 t; about
// an axis through node 1, across the frame or along Z, I = 0.0080020 · 2²
// = 0.032008 t·m² (32.008 kgm²); a lumped mass of 500 kg at node 2 adds
// 0.5 · 2² = 2 t·m².
#include <cmath>

#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "editor/obciazenia/obroty.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class Obroty : public TestDrogi {};

TEST_F(Obroty, MassesAndMomentOfInertiaOfABar) {
  Wlasciwosci(200000, 0.3, 78.5, 10, 1, 1, 1);
  Zapisz(4, {{0, 0, 0}, {2, 0, 0}}, {Pret(1, 2)});
  std::vector<double> m;
  ASSERT_TRUE(ob::MasyWezlow(E(), m));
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
  ASSERT_TRUE(ob::MasyWezlow(E(), m));
  EXPECT_NEAR(ob::MomentBezwladnosci(E(), m, 1, A, B), 0.032008 + 2.0, 1e-6);
}

// A bar of a tapered section weighs by its mean area from the outline, not
// by the area of its record: a 200 x 400 mm rectangle (second coordinate
// ±200) tapering at 10 mm/m from the start point at node 1; at node 2, 4 m
// on, the second coordinate grows by 10·4/2 = 20 mm each way: 200 x 440 =
// 88 000 mm², at node 1 80 000 mm², the mean 0,084 m² (the record says
// 10 cm²). m = 4·0,084·78,5/9,81 = 2,688685 t, half at each end; about an
// axis through node 1, I = 1,344343·4² = 21,50948 t·m². Without its
// description file the masses cannot be had.
TEST_F(Obroty, TaperedBarWeighsByItsMeanOutlineArea) {
  Wlasciwosci(200000, 0.3, 78.5, 10, 1, 1, 1);
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz.at(0).Zmienny = 1;
  prz[0].Zbieznosc = 10;
  ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  TPret pret = Pret(1, 2);
  pret.WektorKIZ = 1;
  Zapisz(4, {{0, 0, 0}, {4, 0, 0}}, {pret});
  E().WektoryKIZ = {{0, 0, 0}};
  std::vector<TRekordPrzekrojuPlik> opis(2);
  opis[0].UstawRodzajPrzekroju(StronaPrzekroju::Dowolne);
  const double rog[4][2] = {{-100, -200}, {100, -200}, {100, 200}, {-100, 200}};
  for (int k = 0; k < 4; ++k) opis[1].Zarys[k] = {rog[k][0], rog[k][1]};
  opis[1].LiczbaPunktow = 4;
  const std::string sciezka = E().zadanie.PlikWFolderze(NazwaPlikuNumerowana(E().zadanie.Nazwa, 1));
  PlikZadania plik(sciezka, sizeof(TRekordPrzekrojuPlik));
  ASSERT_EQ(plik.ZapiszWszystkie(opis), StanPliku::Ok);

  std::vector<double> m;
  ASSERT_TRUE(ob::MasyWezlow(E(), m));
  ASSERT_EQ(m.size(), 2u);
  const double polowa = 4 * 0.084 * 78.5 / 9.81 / 2;
  EXPECT_NEAR(m[0], polowa, 1e-9);
  EXPECT_NEAR(m[1], polowa, 1e-9);
  const edytor::TPunkt3 A{0, 0, 0}, B{0, 0, 1};
  EXPECT_NEAR(ob::MomentBezwladnosci(E(), m, 1, A, B), 21.50948, 1e-4);

  ASSERT_TRUE(plik.Usun() == StanPliku::Ok);
  EXPECT_FALSE(ob::MasyWezlow(E(), m));
}

}  // namespace
}  // namespace qd6::droga
