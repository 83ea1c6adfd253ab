// Concrete tees, composite sections, free figures and the ribbed plate.
#include <cmath>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Zelbet : public StanSekcji {};

TEST_F(Zelbet, TeowyGorny) {
  // H 50 cm, web 30 cm, top flange 100 x 15 cm.
  const Parametry& P = Zbuduj(Wybor(9, 3, 0, {"50", "30", "", "", "100", "", "15", ""}));
  EXPECT_EQ(Opis(P), "Żelb.T górny");
  const Rekord& e = Element(Sekvio(), 0);
  EXPECT_DOUBLE_EQ(e.Zarys[0].x, e.Zarys[1].x);  // no bottom flange: slots 1 and 2 coincide
  EXPECT_DOUBLE_EQ(e.Zarys[0].y, e.Zarys[1].y);
  double A = 1000.0 * 150 + 300 * 350, yc = (150000.0 * 425 + 105000.0 * 175) / A;
  EXPECT_NEAR(P.A, A / 100, 1e-9);
  EXPECT_NEAR(P.yS, yc, 1e-9);
  double Ix = 1000 * std::pow(150, 3) / 12 + 150000 * (425 - yc) * (425 - yc) + 300 * std::pow(350, 3) / 12 +
              105000 * (175 - yc) * (175 - yc);
  EXPECT_NEAR(P.Jx, Ix / 1e4, 1e-6);
  EXPECT_NEAR(P.Jt, (1000 * std::pow(150, 3) + 300 * 300.0 * 300 * 350) / 30000, 1e-6);
  ASSERT_EQ(Sekvio().LinieWymiarowe.size(), 4u);
  EXPECT_EQ(Sekvio().LinieWymiarowe[2].PunktA, 12);
  EXPECT_EQ(Sekvio().LinieWymiarowe[2].PunktB, 1);
  EXPECT_DOUBLE_EQ(Sekvio().LinieWymiarowe[2].Wartosc, 300);
}

TEST_F(Zelbet, DwuteowyKierunekLiniiWysokosci) {
  Zbuduj(Wybor(9, 5, 0, {"60", "20", "", "", "80", "40", "12", "15"}));
  EXPECT_EQ(Sekvio().LinieWymiarowe[0].PunktA, 6);
  EXPECT_EQ(Sekvio().LinieWymiarowe[0].PunktB, 1);
  const Rekord& e = Element(Sekvio(), 0);
  EXPECT_DOUBLE_EQ(e.Zarys[2].x, 100);  // slot 3 on the web face at the bottom flange's height
  EXPECT_DOUBLE_EQ(e.Zarys[2].y, 150);
  EXPECT_DOUBLE_EQ(e.Zarys[3].y, 600 - 120);
  Zbuduj(Wybor(9, 5, 0, {"60", "20", "", "", "40", "80", "12", "15"}));
  EXPECT_EQ(Sekvio().LinieWymiarowe[0].PunktA, 1);
  EXPECT_EQ(Sekvio().LinieWymiarowe[0].PunktB, 6);
  EXPECT_EQ(Opis(Sekvio().ParametryPrzekroju), "Żelb.2T-A");
}

class Zlozone : public StanSekcji {};

// Puts a rectangle built on the "Proste" page into part k of the store.
void Czesc(int k, const char* H, const char* B) {
  Parametry P{};
  double h, b;
  Sekvio().RodzajPrzekroju = StronaPrzekroju::Proste;
  ZarysProstokata(Sekvio(), Wybor(4, 0, 0, {H, B}), P, h, b);
  Rekord r = Element(Sekvio(), 0);
  Element(Sekvio(), k) = r;
}

TEST_F(Zlozone, PrzesuniecieCzesciICalosc) {
  auto& st = Sekvio();
  Czesc(1, "20", "100");
  Czesc(2, "200", "50");
  st.LiczbaCzesci = 2;
  st.AktywnaCzesc = 1;
  TWyborPrzekroju w = Wybor(5, 0, 0, {"", "", "0", "110", "0"});
  const Parametry& P = Zbuduj(w);
  EXPECT_EQ(Opis(P), "Złożona");
  double ys = 20.0 * 110 / 120;
  EXPECT_NEAR(P.A, 120, 1e-9);
  EXPECT_NEAR(P.yS, ys, 1e-9);
  EXPECT_NEAR(P.Jx, 100 * 8000 / 12e4 + 20 * std::pow(11 - ys / 10, 2) + 50 * 8e6 / 12e4 + 100 * std::pow(ys / 10, 2),
              1e-6);
  EXPECT_NEAR(P.Jt, st.CzesciPrzekroju[1].Parametry.Jt + st.CzesciPrzekroju[2].Parametry.Jt, 1e-12);
  EXPECT_DOUBLE_EQ(st.CzesciPrzekroju[1].PunktWstawienia[1], 110);
  EXPECT_TRUE(st.FlagiWynikow[3]);
  EXPECT_FALSE(st.FlagiWynikow[7]);
  EXPECT_TRUE(st.ZmianaNiezapisana);
}

TEST_F(Zlozone, FiguryDowolne) {
  // A 100 x 20 solid figure with a 20 x 10 hole drawn the other way round.
  auto& st = Sekvio();
  st.JestPunktyFigur = true;
  st.PunktyFigur = {{0, 0, 1}, {100, 0, 1}, {100, 20, 1}, {0, 20, 1},
                    {10, 5, 2}, {10, 15, 2}, {30, 15, 2}, {30, 5, 2}};
  st.PunktyFigur[4].Pelna = st.PunktyFigur[5].Pelna = st.PunktyFigur[6].Pelna = st.PunktyFigur[7].Pelna = 0;
  st.AktywnaCzesc = 1;
  const Parametry& P = Zbuduj(Wybor(6, 0, 0, {"", "", "0", "0", "0"}));
  EXPECT_EQ(Opis(P), "Linia łamana");
  EXPECT_NEAR(P.A, (2000 - 200) / 100.0, 1e-9);
  EXPECT_NEAR(P.xS, (2000.0 * 50 - 200 * 20) / 1800, 1e-9);
  // Principal moments: the minor one about the horizontal axis, the major
  // axis vertical.
  EXPECT_NEAR(P.Jy, (100 * 8000 / 12.0 - 20 * 1000 / 12.0) / 1e4, 1e-9);
  double xc = (2000.0 * 50 - 200 * 20) / 1800;
  double Iy = 20 * 1e6 / 12 + 2000 * (50 - xc) * (50 - xc) - (10 * 8000 / 12.0 + 200 * (20 - xc) * (20 - xc));
  EXPECT_NEAR(P.Jx, Iy / 1e4, 1e-9);
  EXPECT_NEAR(std::fabs(P.Alfa), M_PI / 2, 1e-12);
  EXPECT_EQ(P.Wplx, 0);  // no plastic moduli for free figures
  EXPECT_GT(P.Wcx, 0);
}

TEST_F(Zlozone, ZebroPodPlyta) {
  auto& st = Sekvio();
  st.Okno.EditGrubosc = "10 mm";
  st.Okno.EditSzerokosc = "300 mm";
  Czesc(2, "100", "10");  // the rib, 10 wide and 100 high
  st.LiczbaCzesci = 2;
  st.AktywnaCzesc = 2;
  // The rib hangs below the plate: its centre 50 + 5 mm under the plate's.
  const Parametry& P = Zbuduj(Wybor(7, 0, 0, {"", "", "", "-50", "0"}));
  EXPECT_EQ(Opis(P), "Żebro 10x100");
  double ys = 10 * -55.0 / 40;
  double Jx = 2.5 + 30 * std::pow(ys / 10, 2) + 10 * 1e6 / 12e4 + 10 * std::pow((-55 - ys) / 10, 2);
  EXPECT_NEAR(P.Jx, Jx, 1e-6);
  EXPECT_NEAR(P.A, 10, 1e-12);                       // the rib's area
  EXPECT_NEAR(P.Jy, 100 * 1000 / 12e4, 1e-12);      // the rib's minor-axis inertia
  EXPECT_EQ(P.Alfa, 0);
  EXPECT_TRUE(st.FlagiWynikow[3]);
  EXPECT_DOUBLE_EQ(st.CzesciPrzekroju[1].Parametry.A, 30);
}

}  // namespace
}  // namespace qd6::sekvio::testy
