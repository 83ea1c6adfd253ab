// Timber sections: glued and nailed jointed sections, spaced boards, class numbers.
#include <cmath>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Drewno : public StanSekcji {};

// Flange 4 x 20 cm on a web 20 x 6 cm (height x width).
TWyborPrzekroju Teownik() { return Wybor(8, 2, 0, {"4 cm", "20 cm", "20 cm", "6 cm"}); }

TEST_F(Drewno, TeownikKlejonyJednaKlasa) {
  const Parametry& P = Zbuduj(Teownik());
  EXPECT_EQ(Opis(P), "T20x4/6x20");
  // Centroid 48 mm above the web centre: A1·a1′/(A1 + A2) = 80·120/200.
  EXPECT_NEAR(P.yS, 48, 1e-9);
  EXPECT_NEAR(P.A, 200, 1e-9);
  double Jx = 20 * 64 / 12.0 + 80 * 7.2 * 7.2 + 6 * 8000 / 12.0 + 120 * 4.8 * 4.8;
  EXPECT_NEAR(P.Jx, Jx, 1e-6);
  EXPECT_NEAR(P.Wcx, Jx / (2 + 7.2), 1e-6);
  EXPECT_NEAR(P.Wtx, Jx / (10 + 4.8), 1e-6);
  EXPECT_EQ(P.Masa, 0);
  EXPECT_EQ(Sekvio().LiczbaCzesci, 2);
  EXPECT_DOUBLE_EQ(Sekvio().CzesciPrzekroju[1].PunktWstawienia[1], 120);
}

TEST_F(Drewno, TeownikGwozdziowany) {
  auto& ok = Sekvio().Okno;
  ok.RadioButtonGwozdzie = true;
  const Parametry& P = Zbuduj(Teownik());
  // C24 on C24, nails d 6 mm at 50 mm, no holes, span 10 m.
  double rm = 350, Kser = std::pow(rm, 1.5) * std::pow(6, 0.8) / 25, Ku = 2 * Kser / 3;
  double t = M_PI * M_PI * 0.1 * 80 * 7.4 * 50 / (100 * Ku), g = 1 / (1 + t);
  double a2 = g * 80 * 120 / (g * 80 + 120);  // mm, equal moduli
  double a1 = 12 - a2 / 10, a2c = a2 / 10;
  EXPECT_NEAR(P.yS, a2, 1e-9);
  EXPECT_NEAR(P.Jx, 20 * 64 / 12.0 + g * 80 * a1 * a1 + 6 * 8000 / 12.0 + 120 * a2c * a2c, 1e-6);
  EXPECT_LT(P.Jx, 11018.67);
  // A different flange class: its modulus ratio and the mass per metre.
  ok.SpeedButtonKlasa1 = "C30";
  TWyborPrzekroju w = Teownik();
  w.Przelacznik = 1;  // the timber page toggles it so that every change rebuilds
  const Parametry& Q = Zbuduj(w);
  EXPECT_NEAR(Q.A, 12.0 / 11 * 80 + 120, 1e-9);
  EXPECT_NEAR(Q.Masa, (380 * 80 + 350 * 120) / 10000.0, 1e-9);
}

TEST_F(Drewno, PiecioDeskowyPolowiGamme) {
  // Five-board I: top and bottom pairs of 4 x 5 cm boards flush with the ends
  // of a 20 x 4 cm web, nailed. The γ term is halved: γ = 1/(1 + t/2).
  auto& ok = Sekvio().Okno;
  ok.RadioButtonGwozdzie = true;
  const Parametry& P = Zbuduj(Wybor(8, 4, 0, {"4", "10", "20", "4", "", "10", "", "4"}));
  EXPECT_EQ(Opis(P), "2T5-20x14/14");
  EXPECT_EQ(Sekvio().LiczbaCzesci, 5);
  EXPECT_DOUBLE_EQ(Sekvio().CzesciPrzekroju[1].PunktWstawienia[1], (200 - 40) / 2.0);
  double Kser = std::pow(350.0, 1.5) * std::pow(6, 0.8) / 25, Ku = 2 * Kser / 3;
  double t = M_PI * M_PI * 0.1 * 20 * 7.4 * 50 / (100 * Ku), g = 1 / (1 + t / 2);
  double I1 = 5 * 64 / 12.0, I3 = 4 * 8000 / 12.0;
  EXPECT_NEAR(P.yS, 0, 1e-9);
  EXPECT_NEAR(P.Jx, 4 * (I1 + g * 20 * 64) + I3, 1e-6);
  EXPECT_NEAR(P.A, 4 * 20 + 80, 1e-9);
}

TEST_F(Drewno, DeskiWRzedzie) {
  const Parametry& P = Zbuduj(Wybor(8, 8, 0, {"10", "4", "", "", "", "", "", "", "2"}));
  EXPECT_EQ(Opis(P), "3-10x4");
  auto& cz = Sekvio().CzesciPrzekroju;
  ASSERT_EQ(cz.size(), 4u);
  EXPECT_DOUBLE_EQ(cz[1].PunktWstawienia[0], -60);
  EXPECT_DOUBLE_EQ(cz[2].PunktWstawienia[0], 60);
  EXPECT_DOUBLE_EQ(cz[3].PunktWstawienia[0], 0);
  double A1 = 40, Jy1 = 10 * 64 / 12.0;  // cm: 10 high, 4 wide
  EXPECT_NEAR(P.A, 3 * A1, 1e-9);
  EXPECT_NEAR(P.Jy, 3 * Jy1 + 2 * A1 * 36, 1e-6);
  EXPECT_NEAR(P.Avx, A1, 1e-12);
  EXPECT_NEAR(P.Avy, 3 * A1, 1e-12);
  EXPECT_EQ(P.Wplx, 0);
}

// What the section file gives its readers for a nailed five-board I: the
// widths of both boards of a pair together, the fasteners, the classes.
TEST_F(Drewno, OpisDlaCzytelnikowPieciodeskowego) {
  auto& ok = Sekvio().Okno;
  ok.RadioButtonGwozdzie = true;
  ok.CheckBoxOtw3 = true;
  ok.SpeedButtonKlasa1 = "C30";
  ok.SpeedButtonKlasa3 = "GL24h";
  ok.EditS3 = "75 mm";
  ok.EditD3 = "3,1 mm";
  Zbuduj(Wybor(8, 4, 0, {"4", "10", "20", "4", "", "12,5", "", "3"}));
  const Rekord& e0 = Element(Sekvio(), 0);
  const std::vector<std::string> teksty = {"10", "4", "4", "20", "12,5", "3", "6", "3,1"};
  for (std::size_t i = 0; i < teksty.size(); ++i) EXPECT_EQ(e0.TekstyWymiarow[i].Tekst(), teksty[i]) << i;
  EXPECT_EQ(e0.RodzajPrzekroju(), StronaPrzekroju::Drewniane);
  EXPECT_EQ(e0.KodyRodzaju[1], 4);
  EXPECT_EQ(e0.KodyRodzaju[2], 1);
  EXPECT_EQ(e0.KodyRodzaju[3], 8);   // C30
  EXPECT_EQ(e0.KodyRodzaju[4], 6);   // C24
  EXPECT_EQ(e0.KodyRodzaju[5], 27);  // GL24h
  EXPECT_EQ(e0.KodyRodzaju[7], 0);
  EXPECT_EQ(e0.Zarezerwowane1232, 1);
  EXPECT_EQ(e0.GruboscMaks, 50);
  EXPECT_EQ(e0.GruboscMin, 75);
  // Glued, the bottom boards are computed and stored with the web's class
  // and no fastener is given.
  ok.RadioButtonGwozdzie = false;
  TWyborPrzekroju w = Wybor(8, 4, 0, {"4", "10", "20", "4", "", "12,5", "", "3"});
  w.Przelacznik = 1;
  Zbuduj(w);
  EXPECT_EQ(Element(Sekvio(), 0).KodyRodzaju[2], 0);
  EXPECT_EQ(Element(Sekvio(), 0).KodyRodzaju[5], 6);
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[6].Tekst(), "");
  EXPECT_EQ(Element(Sekvio(), 0).GruboscMaks, 0);
}

// The stored code is the row of the common class table that the design and
// the solver read; a caption without a row is computed as C24 and stored so.
TEST_F(Drewno, NumeryKlas) {
  EXPECT_EQ(IndeksKlasyDrewna("C14"), 1);
  EXPECT_EQ(IndeksKlasyDrewna("C35"), 9);
  EXPECT_EQ(IndeksKlasyDrewna("D30"), 15);
  EXPECT_EQ(IndeksKlasyDrewna("GL24"), 21);
  EXPECT_EQ(IndeksKlasyDrewna("GL24h"), 27);
  EXPECT_EQ(IndeksKlasyDrewna("GL32h"), 31);
  EXPECT_EQ(IndeksKlasyDrewna("c24"), 6);
  EXPECT_EQ(IndeksKlasyDrewna(""), 6);
  EXPECT_EQ(GestoscKlasyDrewna(""), 350);
}

}  // namespace
}  // namespace qd6::sekvio::testy
