// Built-up sets of catalogue profiles from the profile base.
#include <cmath>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Zestawy : public StanSekcji {};

TEST_F(Zestawy, DwaDwuteownikiRozstawPodniesiony) {
  // IPE 200 (b = 100) at an axis spacing of 50 mm: raised to 100 mm.
  TProfilBazy p{};
  bool brak;
  Parametry J{};
  CzytajProfilBazy(Sekvio(), "IPE", "200", p, brak, J);
  const Parametry& P = Zbuduj(Wybor(3, 0, 1, {"200", "", "50 mm"}, 0, 0, 2));
  EXPECT_EQ(Sekvio().TekstRozstawuPoziomego, "100");
  EXPECT_EQ(Opis(P), "2xIPE200/100");
  EXPECT_NEAR(P.A, 2 * J.A, 1e-4);
  EXPECT_NEAR(P.Jx, 2 * J.Jx, 1e-3);
  EXPECT_NEAR(P.Jy, 2 * (J.Jy + J.A * 25), 1e-3);  // parallel axes 50 mm = 5 cm off
  EXPECT_NEAR(P.Avx, 2 * (2 * 100 * 8.5 / 100), 1e-9);
  EXPECT_NEAR(P.Ivy, 4 * 8.5 * 1e6 / 120000, 1e-9);
  EXPECT_EQ(Sekvio().LiczbaCzesci, 2);
  EXPECT_EQ(P.xT, 0);
  EXPECT_EQ(P.Jw, 0);
  EXPECT_TRUE(Sekvio().FlagiWynikow[3]);
  EXPECT_TRUE(Sekvio().FlagiWynikow[7]);
  // The web midpoints of the two parts carry the spacing line.
  const auto& l = Sekvio().LinieWymiarowe.back();
  EXPECT_EQ(l.PunktA, 11);
  EXPECT_EQ(l.PunktB, 34);
  EXPECT_DOUBLE_EQ(l.Wartosc, 100);
  // A spacing above the minimum stays and leaves the text empty.
  Zbuduj(Wybor(3, 0, 1, {"200", "", "300 mm"}, 0, 0, 2));
  EXPECT_EQ(Sekvio().TekstRozstawuPoziomego, "");
  EXPECT_EQ(Opis(Sekvio().ParametryPrzekroju), "2xIPE200/300");
}

TEST_F(Zestawy, CzteryKatownikiSkrzynkaZamknieta) {
  // L 50x5, legs inwards at d = e = 2b: a closed box of mid-line side s = 2b − t.
  const Parametry& P = Zbuduj(Wybor(3, 2, 0, {"50", "5", "100", "100"}, 0, 0, 6));
  double s = 95;
  EXPECT_NEAR(P.Jt, 4 * std::pow(s, 4) / (4 * s / 5) / 1e4, 1e-9);
  EXPECT_NEAR(P.Wt, 2 * s * s * 5 / 1000, 1e-9);
  EXPECT_EQ(Opis(P), "4xL50x5/100/100");
  TProfilBazy p{};
  bool brak;
  Parametry L{};
  CzytajProfilBazy(Sekvio(), "KWR", "50x5", p, brak, L);
  double Jt1 = (125 * (50 - 2.5) * 2) / 30000;  // the single angle's thin-wall value
  const Parametry& Q = Zbuduj(Wybor(3, 2, 0, {"50", "5", "101", "100"}, 0, 0, 6));
  EXPECT_NEAR(Q.Jt, 4 * Jt1, 1e-9);
  EXPECT_NEAR(Q.A, 4 * L.A, 1e-4);
  // The four angles sit symmetric about both axes.
  EXPECT_NEAR(Q.xS, 0, 1e-9);
  EXPECT_NEAR(Q.yS, 0, 1e-9);
}

TEST_F(Zestawy, CeownikiPlecamiUjemnaSzczelina) {
  const Parametry& P = Zbuduj(Wybor(3, 1, 0, {"200", "", "-20"}, 0, 0, 3));
  // Zero written with automatic decimals reads "0,0".
  EXPECT_EQ(Sekvio().TekstRozstawuPoziomego, "0,0");
  EXPECT_EQ(Opis(P), "2xC200/0,0");
  // Backs touching at x = 0: part 1 runs from 0 to b, part 2 from −b to 0.
  double xmin = 1e9, xmax = -1e9;
  for (int c = 1; c <= 2; ++c)
    for (int i = 1; i < Sekvio().CzesciPrzekroju[c].LiczbaPunktow; ++i) {
      xmin = std::min(xmin, Sekvio().CzesciPrzekroju[c].Zarys[i - 1].x);
      xmax = std::max(xmax, Sekvio().CzesciPrzekroju[c].Zarys[i - 1].x);
    }
  EXPECT_NEAR(xmin, -75, 1e-9);
  EXPECT_NEAR(xmax, 75, 1e-9);
  EXPECT_NEAR(P.xS, 0, 1e-9);
}

TEST_F(Zestawy, KatownikiNierowneUjemnyRozstaw) {
  // Arrangement 6 accepts spacings down to minus the longer leg.
  Zbuduj(Wybor(3, 3, 0, {"100x50", "8", "-80", "-40"}, 0, 0, 6));
  EXPECT_EQ(Sekvio().TekstRozstawuPoziomego, "");
  EXPECT_EQ(Sekvio().TekstRozstawuPionowego, "");
  Zbuduj(Wybor(3, 3, 0, {"100x50", "8", "-120", "-40"}, 0, 0, 6));
  EXPECT_EQ(Sekvio().TekstRozstawuPoziomego, "-100");
}

TEST_F(Zestawy, TrzyRuryWTrojkacie) {
  const Parametry& P = Zbuduj(Wybor(3, 4, 0, {"100", "5", "200"}, 0, 0, 2));
  EXPECT_EQ(Opis(P).substr(0, 12), "3xR 100/5/20");
  ASSERT_EQ(Sekvio().LinieWymiarowe.size(), 2u);
  EXPECT_DOUBLE_EQ(Sekvio().LinieWymiarowe[0].Wartosc, 200);
  EXPECT_DOUBLE_EQ(Sekvio().LinieWymiarowe[1].Wartosc, 0.866 * 200);
  // Centroid of the triangle of tubes: a third of the height above the base pair.
  EXPECT_NEAR(P.yS, 0.866 * 200 / 3, 1e-9);
  EXPECT_NEAR(P.A, 3 * 14.923, 0.01);
}

TEST_F(Zestawy, CzteryRuryKwadratowe) {
  TProfilBazy p{};
  bool brak;
  Parametry R{};
  CzytajProfilBazy(Sekvio(), "RKg", "100x5", p, brak, R);
  ASSERT_FALSE(brak);
  const Parametry& P = Zbuduj(Wybor(3, 5, 0, {"100", "5", "300", "200"}, 0, 0, 2));
  EXPECT_EQ(Opis(P), "4xRg100x5/300/200");
  EXPECT_NEAR(P.A, 4 * R.A, 1e-4);
  EXPECT_NEAR(P.Jx, 4 * (R.Jx + R.A * 100), 1e-2);  // e/2 = 100 mm = 10 cm
  EXPECT_NEAR(P.Jy, 4 * (R.Jy + R.A * 225), 1e-2);  // d/2 = 150 mm
}

}  // namespace
}  // namespace qd6::sekvio::testy
