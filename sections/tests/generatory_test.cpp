// Generators of tubes, plain shapes and plate sections against their closed
// forms and the failure messages of bad dimensions.
#include <cmath>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Generatory : public StanSekcji {};

TEST_F(Generatory, RuraOkraglaWzoryScisle) {
  const Parametry& P = Zbuduj(Wybor(4, 2, 0, {"100 mm", "5 mm"}));
  EXPECT_EQ(Opis(P), "R 100/5");
  EXPECT_NEAR(P.A, 14.92, 0.005);
  EXPECT_NEAR(P.Jx, 168.81, 0.005);
  EXPECT_NEAR(P.Wcx, 33.76, 0.005);
  EXPECT_NEAR(P.Wplx, 45.17, 0.005);
  EXPECT_NEAR(P.Jt, 337.62, 0.01);
  EXPECT_NEAR(P.ObwodZewn, 314.16, 0.005);
  EXPECT_NEAR(P.ObwodWewn, 282.74, 0.005);
  EXPECT_EQ(P.xS, 0);
  const Rekord& e = Element(Sekvio(), 0);
  EXPECT_EQ(e.LiczbaPunktow, 36);
  EXPECT_EQ(e.LiczbaPunktowOtworu, 35);
  EXPECT_TRUE(Sekvio().ZmianaNiezapisana);
}

TEST_F(Generatory, RuraOkraglaGrubosci) {
  // A wall of exactly half the diameter is a solid bar.
  const Parametry& P = Zbuduj(Wybor(4, 2, 0, {"100", "50"}));
  EXPECT_NEAR(P.A, 78.54, 0.005);
  EXPECT_TRUE(wiadomosci.empty());
  // A thicker wall is refused; only the description is written.
  const Parametry& Q = Zbuduj(Wybor(4, 2, 0, {"100", "51"}));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].linia1, "Za duża grubość");
  EXPECT_EQ(Opis(Q), "R 100/51");
  EXPECT_EQ(Q.A, 0);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 0);
  // A comma in the diameter stays in the name while the value reads 168.3.
  double D = 0;
  Parametry R{};
  ZarysRuryOkraglej(Sekvio(), Wybor(4, 2, 0, {"168,3", "8"}), R, D);
  EXPECT_EQ(Opis(R), "R 168,3/8");
  EXPECT_DOUBLE_EQ(D, 168.3);
}

TEST_F(Generatory, RuraOkraglaJakoWielokat) {
  // Four corners: a square tube standing on a corner, circumradii 50 and 45.
  // A square of circumradius R has area 2R² and moment R⁴/3 about a diagonal.
  Sekvio().Okno.CheckBoxScisle = false;
  Sekvio().Okno.EditGg = "4";
  const Parametry& P = Zbuduj(Wybor(4, 2, 0, {"100", "5"}));
  EXPECT_NEAR(P.A, (2 * 2500 - 2 * 2025) / 100.0, 1e-9);
  EXPECT_NEAR(P.Jx, (std::pow(50, 4) - std::pow(45, 4)) / 3 / 1e4, 1e-6);
  EXPECT_NEAR(P.Jy, P.Jx, 1e-6);
  EXPECT_NEAR(P.Jt, 2 * P.Jx, 1e-9);
  EXPECT_NEAR(P.ObwodZewn, 4 * 50 * std::sqrt(2.0), 1e-9);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 5);
  EXPECT_TRUE(Sekvio().LinieWymiarowe.empty());
}

TEST_F(Generatory, RuraKwadratowaZWymiarow) {
  // 100 x 100 x 5 with r = 5 on the "Proste" page: Avx = 2(b − t)t,
  // Jt = 4·(95·95)²/(4·95/5), Wt = 2·95·95·5.
  const Parametry& P = Zbuduj(Wybor(4, 2, 2, {"100", "5", "", "", "5"}));
  EXPECT_EQ(Opis(P), "Rg100x5");
  EXPECT_NEAR(P.Avx, 9.5, 1e-9);
  EXPECT_NEAR(P.Avy, 9.5, 1e-9);
  EXPECT_NEAR(P.Jt, 428.7, 0.05);
  EXPECT_NEAR(P.Wt, 90.25, 1e-9);
  // Integrated from the polygon. Three chords at 30° and 60° keep 3·ρ²·sin30°/2
  // = 0.75ρ² of each ρ x ρ corner cell: outer 100² − ρ² (ρ = R = 10), hole 90² − r² (r = 5).
  EXPECT_NEAR(P.A, ((10000 - 100) - (8100 - 25)) / 100.0, 0.002);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktowOtworu, 16);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaCzesci, 1);
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[5].Tekst(), "1 x g");
  // The cold-formed page reads the radius as a multiple of the wall.
  Parametry Q{};
  double b = 0, h = 0;
  Sekvio().RodzajPrzekroju = StronaPrzekroju::Giete;
  ZarysRuryProstokatnej(Sekvio(), Wybor(2, 0, 11, {"100", "5", "", "", "1,5"}, 0, 0, 1), Q, b, h);
  EXPECT_DOUBLE_EQ(Q.WymiaryProfilu[4], 7.5);
}

TEST_F(Generatory, RuraProstokatnaNazwy) {
  const Parametry& P = Zbuduj(Wybor(4, 2, 3, {"200", "6", "100", "", "6"}));
  EXPECT_EQ(Opis(P), "Rg200x100x6");
  Sekvio().Okno.CheckBoxZmienny = true;
  Sekvio().Okno.LabelNazwa = "Zbieżny";
  const Parametry& Q = Zbuduj(Wybor(4, 2, 3, {"220", "6", "100", "", "6"}));
  EXPECT_EQ(Opis(Q), "Zbieżny");
}

TEST_F(Generatory, Prostokat) {
  // B = 30, H = 50: A 15, Jx 31.25, Jy 11.25, Jt 30³·50/30000, Wt 50·30²/3000, perimeter 160.
  const Parametry& P = Zbuduj(Wybor(4, 0, 0, {"50", "30"}));
  EXPECT_EQ(Opis(P), "30x50");
  EXPECT_NEAR(P.A, 15, 1e-12);
  EXPECT_NEAR(P.Jx, 31.25, 1e-12);
  EXPECT_NEAR(P.Jy, 11.25, 1e-12);
  EXPECT_NEAR(P.Jt, 45, 1e-12);
  EXPECT_NEAR(P.Wt, 15, 1e-12);
  EXPECT_NEAR(P.ObwodZewn, 160, 1e-12);
  EXPECT_NEAR(P.Wcx, 31.25 / 2.5, 1e-9);
  EXPECT_NEAR(P.Wplx, 30.0 * 50 * 50 / 4 / 1000, 1e-6);
  EXPECT_NEAR(Element(Sekvio(), 0).GruboscMaks, 3, 1e-12);
  // On the concrete page the texts are centimetres and the name carries "Żelb.".
  const Parametry& Q = Zbuduj(Wybor(9, 0, 0, {"50 cm", "30 cm"}));
  EXPECT_EQ(Opis(Q), "Żelb.30x50");
  EXPECT_NEAR(Q.A, 1500, 1e-9);
}

TEST_F(Generatory, KoloScisleIWielokat) {
  const Parametry& P = Zbuduj(Wybor(4, 1, 0, {"100"}));
  EXPECT_EQ(Opis(P), "Fi 100");
  EXPECT_NEAR(P.A, 78.54, 0.005);
  EXPECT_NEAR(P.Jx, 490.87, 0.005);
  EXPECT_NEAR(P.Wcx, 98.17, 0.005);
  EXPECT_NEAR(P.Wplx, 166.67, 0.005);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 36);  // 35 corners and the spare slot
  // Polygon of four corners: a square of circumradius 50 (area 2R², I = R⁴/3).
  Sekvio().Okno.CheckBoxScisle = false;
  Sekvio().Okno.EditGg = "4";
  const Parametry& Q = Zbuduj(Wybor(4, 1, 0, {"100 mm"}));
  EXPECT_NEAR(Q.A, 50.0, 1e-9);
  EXPECT_NEAR(Q.Jx, std::pow(50, 4) / 3 / 1e4, 1e-6);
}

TEST_F(Generatory, ElipsaOJednakowychOsiachJestKolem) {
  Zbuduj(Wybor(4, 1, 1, {"80", "80"}));
  const Rekord& e = Element(Sekvio(), 0);
  EXPECT_EQ(e.LiczbaPunktow, 37);
  for (int i = 1; i <= 36; ++i) {
    TPunktP p = PunktZarysu(e, i);
    EXPECT_NEAR(std::hypot(p.x, p.y), 40, 1e-9) << i;
  }
  // Slots 1 to 10 step by 10°.
  for (int i = 1; i <= 10; ++i) {
    TPunktP p = PunktZarysu(e, i);
    EXPECT_NEAR(std::atan2(p.y, p.x) * 180 / M_PI, 10.0 * (i - 1), 1e-4) << i;
  }
  const Parametry& P = Sekvio().ParametryPrzekroju;
  EXPECT_NEAR(P.A, M_PI * 1600 / 100, 1e-9);
  EXPECT_NEAR(P.Jx, M_PI * std::pow(40, 4) / 4 / 1e4, 1e-9);
}

TEST_F(Generatory, LukPolkolistySrodekScinania) {
  // Thin half ring: the shear centre lies 4R/π from the centre on the axis of symmetry.
  const Parametry& P = Zbuduj(Wybor(4, 3, 0, {"100", "0,5", "180"}));
  EXPECT_EQ(Opis(P), "Łuk100/0,5/180°");
  EXPECT_NEAR(P.xT, 0, 1e-9);
  EXPECT_NEAR(P.yT, 400 / M_PI, 1e-9);
  EXPECT_NEAR(P.Jt, 0.125 * 100.25 * M_PI / 30000, 1e-12);
}

TEST_F(Generatory, BlachyDwuteownik) {
  // H 300, B 150, tw 8, tf 12: Avx 36, Avy 22.08, Jt = (2·150·12³ + 288·8³)/30000.
  const Parametry& P = Zbuduj(Wybor(4, 4, 0, {"300", "8", "150", "", "12"}));
  EXPECT_EQ(Opis(P), "Bisymetryczny");
  EXPECT_NEAR(P.Avx, 36, 1e-9);
  EXPECT_NEAR(P.Avy, 22.08, 1e-9);
  EXPECT_NEAR(P.Jt, (2 * 150 * std::pow(12, 3) + 288 * std::pow(8, 3)) / 30000, 1e-12);
  double Ix = (150 * std::pow(300, 3) - 142 * std::pow(276, 3)) / 12;
  EXPECT_NEAR(P.Jx, Ix / 1e4, 1e-6);
  // Monosymmetric with equal flanges: the same section, its own warping formula.
  Parametry M = Zbuduj(Wybor(4, 4, 1, {"300", "8", "150", "150", "12", "12"}));
  EXPECT_NEAR(M.Jx, P.Jx, 1e-9);
  EXPECT_NEAR(M.Jt, P.Jt, 1e-12);
  EXPECT_NEAR(M.yT, 0, 1e-9);
  // I1·I2·hs²/(I1 + I2) with I1 = I2 = Jy/2 equals hs²·Jy/4.
  double hs = 288, I1 = 12 * std::pow(150, 3) / 120000;
  EXPECT_NEAR(M.Jw, I1 * I1 * hs * hs / (2 * I1) / 100, 1e-6);
}

TEST_F(Generatory, SkrzynkaRozstaw) {
  // Bt − 2·tw = 300 − 20 = 280: accepted at exactly 280, refused at 280.1.
  const Parametry& P = Zbuduj(Wybor(4, 5, 0, {"400", "10", "300", "", "15", "", "280"}));
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_EQ(Opis(P), "Bisymetryczna");
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktowOtworu, 4);
  // Closed cell: webs at the flange tips, mid-line cell 290 x 385.
  double Am = 385.0 * 290, Jt = 4 * Am * Am / (290.0 / 15 * 2 + 2 * 385.0 / 10) / 1e4;
  EXPECT_NEAR(P.Jt, Jt, 1e-6 * Jt);
  double Ix = (300 * std::pow(400, 3) - 280 * std::pow(370, 3)) / 12;
  EXPECT_NEAR(P.Jx, Ix / 1e4, 1e-6);
  const Parametry& Q = Zbuduj(Wybor(4, 5, 0, {"400", "10", "300", "", "15", "", "280,1"}));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].linia1, "Za duży rozstaw");
  EXPECT_EQ(Q.A, 0);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 0);
}

TEST_F(Generatory, CeownikZBlachWciecie) {
  const Parametry& P = Zbuduj(Wybor(4, 6, 0, {"200", "8", "80", "0", "10"}));
  EXPECT_GT(P.Jw, 0);
  EXPECT_LT(P.xT, 0);
  EXPECT_FALSE(Sekvio().FlagiWynikow[3]);
  const Parametry& Q = Zbuduj(Wybor(4, 6, 0, {"200", "8", "80", "0,1", "10"}));
  EXPECT_EQ(Q.Jw, 0);
  EXPECT_TRUE(Sekvio().FlagiWynikow[3]);
  Zbuduj(Wybor(4, 6, 0, {"200", "8", "80", "72,1", "10"}));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].linia1, "Za duże wcięcie");
}

TEST_F(Generatory, KatownikZBlachINazwa) {
  const Parametry& P = Zbuduj(Wybor(4, 9, 0, {"100", "10", "80", "", "12"}));
  EXPECT_EQ(Opis(P), "L100x80x10x12");
  EXPECT_DOUBLE_EQ(P.xT, 5);
  EXPECT_DOUBLE_EQ(P.yT, 6);
  const Parametry& Q = Zbuduj(Wybor(4, 9, 0, {"100", "10", "80", "", "10"}));
  EXPECT_EQ(Opis(Q), "L100x80x10");
  EXPECT_NE(Q.Alfa, 0);
}

TEST_F(Generatory, KrzyzProstyZamianaWymiarow) {
  Parametry a = Zbuduj(Wybor(4, 8, 0, {"200", "10", "100", "", "10"}));
  Parametry b = Zbuduj(Wybor(4, 8, 0, {"100", "10", "200", "", "10"}));
  EXPECT_NEAR(a.Ivx, b.Ivy, 1e-12);
  EXPECT_NEAR(a.Ivy, b.Ivx, 1e-12);
  EXPECT_EQ(Opis(a), "Krzyż prosty");
}

}  // namespace
}  // namespace qd6::sekvio::testy
