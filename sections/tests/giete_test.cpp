// Cold-formed profiles given by their dimensions, and the sigma series.
#include <cmath>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Giete : public StanSekcji {
 protected:
  void SetUp() override {
    StanSekcji::SetUp();
    Sekvio().Okno.TrybWymiarow = true;
  }
};

TEST_F(Giete, CeownikZWymiarow) {
  // h 100, b 50, t 2, r 3: Avx = 2(b − t − r)t, Avy = (h − 2r − 2t)t,
  // Jt = (t³(h − t) + 2t³(b − t))/3.
  const Parametry& P = Zbuduj(Wybor(2, 0, 0, {"C100", "2", "50", "100", "", "", "3"}, 0, 0, 1));
  EXPECT_NEAR(P.Avx, 1.8, 1e-12);
  EXPECT_NEAR(P.Avy, 1.8, 1e-12);
  EXPECT_NEAR(P.Jt, 0.05173, 1e-5);
  EXPECT_NEAR(P.Wt, 0.2587, 1e-4);
  EXPECT_NEAR(P.Ivy, (25.0 * 25 * 2 * 2 * 50 + 2 * 2 * 125000.0 / 12) / 1e4, 1e-9);  // e = 0
  // The polygon: flat web t(h − 2R), flats of the flanges 2t(b − R), and two
  // bends of three chords each, 3·sin30°/2·(R² − r²) (R = 5, r = 3).
  EXPECT_NEAR(P.A, (2 * 90 + 2 * 2 * 45 + 2 * 0.75 * (25 - 9)) / 100.0, 1e-3);
  EXPECT_LT(P.xT, 0);
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[5].Tekst(), "1,5 x g");
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 21);
}

TEST_F(Giete, OtworRuryNiePrzechodziNaCeownik) {
  // A rectangular tube, then a plain channel, both typed: the channel has no hole.
  Zbuduj(Wybor(2, 0, 12, {"100", "5", "200", "", "1"}, 0, 0, 1));
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktowOtworu, 16);
  const Parametry& P = Zbuduj(Wybor(2, 0, 0, {"C100", "2", "50", "100", "", "", "3"}, 0, 0, 1));
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktowOtworu, 0);
  EXPECT_NEAR(P.A, (2 * 90 + 2 * 2 * 45 + 2 * 0.75 * (25 - 9)) / 100.0, 1e-3);
}

TEST_F(Giete, CeownikCzterogietyPojedynczyIPara) {
  TWyborPrzekroju w = Wybor(2, 0, 2, {"200x70", "2", "70", "200", "", "1", "20"}, 0, 0, 1);
  const Parametry& P = Zbuduj(w);
  EXPECT_NEAR(P.Jt, 0.0992, 1e-6);
  EXPECT_NEAR(P.Wt, 0.496, 1e-6);
  EXPECT_EQ(Opis(P), "Cg200x70");
  EXPECT_TRUE(Sekvio().FlagiWynikow[3]);
  w.OpcjaA = 1;
  const Parametry& Q = Zbuduj(w);
  EXPECT_NEAR(Q.Jt, 0.5152, 1e-6);
  EXPECT_NEAR(Q.Wt, 1.288, 1e-6);
  EXPECT_EQ(Q.xS, 0);
  ASSERT_EQ(Sekvio().CzesciPrzekroju.size(), 2u);
  EXPECT_DOUBLE_EQ(Sekvio().CzesciPrzekroju[1].Zarys[4].x, -Element(Sekvio(), 0).Zarys[4].x);
  // Both channels are drawn.
  EXPECT_EQ(Sekvio().PunktyEkranu.size(), 1u + 2 * 37);
}

TEST_F(Giete, KatownikTrojgiety) {
  const Parametry& P = Zbuduj(Wybor(2, 0, 7, {"60", "2", "20", "", "2"}, 0, 0, 1));
  EXPECT_EQ(Opis(P), "Lg 60x20x2");
  EXPECT_NEAR(P.Jt, 0.04267, 1e-5);
  EXPECT_NEAR(P.Wt, 0.2133, 1e-4);
  EXPECT_DOUBLE_EQ(P.Alfa, M_PI / 4);
  EXPECT_DOUBLE_EQ(P.yS, P.xS);
  EXPECT_DOUBLE_EQ(P.xT, P.xS);
  EXPECT_DOUBLE_EQ(P.yT, P.xS);
}

TEST_F(Giete, Kapeluszowy) {
  const Parametry& P = Zbuduj(Wybor(2, 0, 9, {"200", "2", "70", "25", "", "", "", "1"}, 0, 0, 1));
  EXPECT_EQ(Opis(P), "Kg200x70x25x2");
  EXPECT_NEAR(P.Jt, 0.1387, 1e-4);
  EXPECT_NEAR(P.Wt, 0.6933, 1e-4);
  EXPECT_GT(P.A, 0);
}

TEST_F(Giete, KatownikZWymiarowNazwaOgolna) {
  Sekvio().Okno.RadioGroupGiete = 5;
  const Parametry& P = Zbuduj(Wybor(2, 0, 5, {"80", "2,5", "", "40", "3"}, 0, 0, 1));
  EXPECT_EQ(Opis(P), "Lg80x40x2,5");
  EXPECT_NEAR(P.Jt, std::pow(2.5, 3) * 120 / 30000, 1e-12);
  EXPECT_DOUBLE_EQ(P.xT, 1.25);
}

TEST_F(Giete, SigmaZSeriiIPara) {
  Sekvio().Okno.TrybWymiarow = false;
  TWyborPrzekroju w = Wybor(2, 0, 10, {" 200", " 2"});
  Parametry P = Zbuduj(w);
  EXPECT_EQ(Opis(P), "Sigma200x2");
  EXPECT_EQ(Sekvio().OstatniProfil.Wymiary[1], 70);
  EXPECT_EQ(Sekvio().OstatniProfil.Wymiary[3], 90);
  EXPECT_EQ(Sekvio().OstatniProfil.Rodzina.Tekst(), "Sigm");
  // A size outside the series takes s = 240.
  Zbuduj(Wybor(2, 0, 10, {" 210", " 2"}));
  EXPECT_EQ(Sekvio().OstatniProfil.Wymiary[3], 240);
  w.OpcjaA = 1;
  const Parametry& Q = Zbuduj(w);
  EXPECT_NEAR(Q.A, 2 * P.A, 1e-9);
  EXPECT_NEAR(Q.Jx, 2 * P.Jx, 1e-9);
  EXPECT_NEAR(Q.Jy, 2 * P.Jy + Q.A * (P.xS / 10) * (P.xS / 10), 1e-9);
  EXPECT_EQ(Q.xS, 0);
  EXPECT_EQ(Sekvio().LiczbaCzesci, 2);
  EXPECT_EQ(Sekvio().CzesciPrzekroju.size(), 2u);
}

TEST_F(Giete, ZetownikCzterogietyZWymiarow) {
  // h 200, t 2, c2 20, b2 70, b1 75, c1 20, r = 1·t.
  const Parametry& P = Zbuduj(Wybor(2, 0, 8, {"200", "2", "20", "", "70", "75", "20", "1"}, 0, 0, 1));
  EXPECT_EQ(Opis(P), "Zg200x75x70x20x2");
  EXPECT_NEAR(P.Jt, 8.0 * (20 + 20 + 200 + 75 + 70) / 30000, 1e-12);
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[0].Tekst(), "200x75x70");
  EXPECT_NE(P.Alfa, 0);
  EXPECT_EQ(Sekvio().LinieWymiarowe.size(), 6u);
}

}  // namespace
}  // namespace qd6::sekvio::testy
