// The deflection of timber members with creep: the factors 1 + psi·kdef by
// load-duration and service class, the deviation from the chord of a span
// member, the relative displacement of a cantilever and the report line
// against the limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "drewno_zadanie.h"
#include "results/design/drewno/drewno_ugiecie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki::testy {
namespace {

class UgiecieDrewna : public ZadanieDrewna {
 protected:
  // A beam of two bars 0-2-4 m along x; `uy` the vertical translations of
  // the three nodes in each variant.
  // The timber is of the Polish code (kdef by load-duration and service
  // class) unless another code is given.
  void Belka(const std::vector<TSchematObciazen>& war, const std::vector<std::array<double, 3>>& uy,
             const char* norma = "PN-B-03150:2000") {
    Zapisz("MAT", std::vector<TMaterial>{Material("Drewno C24", norma)});
    ZapiszOpis(1, Prostokat(10, 20));
    std::vector<std::vector<std::array<double, 6>>> prs;
    for (const auto& u : uy) prs.push_back({{0, u[0], 0, 0, 0, 0}, {0, u[1], 0, 0, 0, 0}, {0, u[2], 0, 0, 0, 0}});
    std::vector<std::vector<TWynikPreta>> swb(war.size(), std::vector<TWynikPreta>(2, TWynikPreta{}));
    Stan().OdlegloscRobocza = 10;
    Model(4, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {2, 3}}, war, swb, prs);
    Zalozenia(0.8, 1);
    TElementDrewniany& e = Stan().Drewno.Element;
    e.Prety = {1, 2};
    e.WezelPoczatkowy = 1;
    e.WezelKoncowy = 3;
    e.WezelA = 1;
    e.WezelB = 3;
    e.Dlugosc = 4;
    Stan().Wymiarowanie.DlugoscPrzesla = 4;
    Stan().Menu.SumujObw = true;
    Stan().Menu.AutomatEN = false;
  }
  static TSchematObciazen Klasa(TSchematObciazen s, std::uint8_t klasa, const char* psi = "") {
    s.KlasaTrwania = klasa;
    s.Psi.Ustaw(psi);
    return s;
  }
};

TEST_F(UgiecieDrewna, WspolczynnikiPelzania) {
  std::vector<TSchematObciazen> war = {Klasa(Schemat("G", 1), 0), Klasa(Schemat("W", 2), 4, "1,0"),
                                       Klasa(Schemat("Q", 2), 2, "0,5"), Klasa(Schemat("S", 2), 3, "0,3")};
  Zapisz("WAR", war);
  Stan().NaglowekZadania.LiczbaSchematow = 4;
  std::vector<double> k;
  // Service class 2 (byte 1): a permanent case with an empty psi enters with
  // 1 + 0,8; an instantaneous one with 1; medium-term with 1 + 0,5·0,25.
  UstawBajt(OgKlasaUzytkowania, 1);
  ASSERT_TRUE(WspolczynnikiPelzania(Stan(), k));
  EXPECT_DOUBLE_EQ(k[0], 1.8);
  EXPECT_DOUBLE_EQ(k[1], 1.0);
  EXPECT_DOUBLE_EQ(k[2], 1.125);
  EXPECT_DOUBLE_EQ(k[3], 1.0);
  // Service class 3: medium-term 1 + 0,5·0,75, short-term 1 + 0,3·0,3.
  UstawBajt(OgKlasaUzytkowania, 2);
  ASSERT_TRUE(WspolczynnikiPelzania(Stan(), k));
  EXPECT_DOUBLE_EQ(k[2], 1.375);
  EXPECT_DOUBLE_EQ(k[3], 1.09);
  // The EN mode by service class alone: 1 + 0,3·0,6 in service class 1.
  Stan().Drewno.DrewnoEN = true;
  UstawBajt(OgKlasaUzytkowania, 0);
  ASSERT_TRUE(WspolczynnikiPelzania(Stan(), k));
  EXPECT_DOUBLE_EQ(k[3], 1.18);
  // A class beyond the table is refused.
  war[2].KlasaTrwania = 7;
  Zapisz("WAR", war);
  EXPECT_FALSE(WspolczynnikiPelzania(Stan(), k));
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Błędy w opisie klas obciążenia");
}

TEST(StrzalkaLinii, OdchylenieOdCieciwy) {
  // A rigid move and a rigid turn have no deflection; a dip of 5 mm at the
  // middle of a line whose ends settle by 2 and 4 mm deviates 2 mm.
  EXPECT_EQ(StrzalkaLinii({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 1, 2}), 0);
  EXPECT_NEAR(StrzalkaLinii({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {0, 1, 2}), 0, 1e-15);
  EXPECT_NEAR(StrzalkaLinii({{0, -0.002, 0}, {0, -0.005, 0}, {0, -0.004, 0}}, {0, 2, 4}), 0.002, 1e-15);
  EXPECT_EQ(StrzalkaLinii({}, {}), 0);
}

TEST_F(UgiecieDrewna, BelkaZObwiedniZPelzaniem) {
  // G dips 10 mm at the middle, Q (medium-term, psi 0,5) 6 mm. Service class
  // 2: G × 1,8, Q × (1 + 0,5·0,25); the envelope sums both downwards.
  Belka({Klasa(Schemat("G", 1), 0), Klasa(Schemat("Q", 2), 2, "0,5")}, {{0, -0.010, 0}, {0, -0.006, 0}});
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  const double f = 0.010 * 1.8 + 0.006 * 1.125;
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, f, 1e-12);
  // The design envelope is in force again afterwards.
  EXPECT_TRUE(Stan().Menu.ObliczenObw);
  EXPECT_FALSE(Stan().Menu.CharakterObw);
  // The report: L/200 of 4 m is 20 mm; 24,75 mm exceeds it.
  Stan().BuforListy.Linie.clear();
  RaportUgieciaDr(Stan());
  EXPECT_EQ(Wiersz("STRZAŁKA"), "STRZAŁKA UGIĘCIA (z obwiedni char.)");
  EXPECT_EQ(Wiersz("  f= "), WierszZZnacznikiem("  f= " + G4(Stan(), f * 1000) + " mm > " + G4(Stan(), 20) + " mm (L/200)", true));
}

TEST_F(UgiecieDrewna, WedlugENTowarzyszaceZPsi0) {
  // EN 1995-1-1 2.3.2.2: ufin = uG(1 + kdef) + uQ1(1 + psi2,1 kdef) +
  // uQ2(psi0,2 + psi2,2 kdef), the worst leading case governing. Service
  // class 2: kdef 0,8. G dips 10 mm, Q1 (psi2 0,3, psi0 0,7) 6 mm, Q2
  // (psi2 0,2, psi0 0,6) 4 mm:
  //   Q1 leading: 10·1,8 + 6·1,24 + 4·(0,6 + 0,16) = 28,48 mm
  //   Q2 leading: 10·1,8 + 6·(0,7 + 0,24) + 4·1,16 = 28,28 mm
  // (every case with 1 + psi2 kdef would give 18 + 7,44 + 4,64 = 30,08 mm).
  const std::vector<TSchematObciazen> war = {Klasa(Schemat("G", 1), 0), Klasa(Schemat("Q1", 2), 2, "0,3"),
                                             Klasa(Schemat("Q2", 2), 2, "0,2")};
  const std::vector<TWspolczynnikiEN> en = {{1.35, 0.85, 1.5, 1.0}, {1.35, 0.85, 1.5, 0.7}, {1.35, 0.85, 1.5, 0.6}};
  Belka(war, {{0, -0.010, 0}, {0, -0.006, 0}, {0, -0.004, 0}}, "PN-EN 338");
  ASSERT_TRUE(Stan().Drewno.DrewnoEN);
  Zapisz("AEN", en);
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.02848, 1e-12);
  // With psi0,2 = 1 the accompanying Q2 enters whole: 30,08 mm.
  std::vector<TWspolczynnikiEN> en1 = en;
  en1[2].Psi0 = 1.0;
  Zapisz("AEN", en1);
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.03008, 1e-12);
  // Without a factor file psi0 is 0,7 for both: Q1 leading 18 + 7,44 +
  // 4·(0,7 + 0,16) = 28,88 mm; Q2 leading 28,28 mm.
  std::remove(Sciezka("AEN").c_str());
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.02888, 1e-12);
  // A cantilever whose free end B drops 10, 4 and 6 mm against A: Q2 now
  // leads, 18 + 4·(0,7 + 0,24) + 6·1,16 = 28,72 mm (Q1 leading gives
  // 18 + 4·1,24 + 6·(0,6 + 0,16) = 27,52 mm).
  Belka(war, {{0, 0, -0.010}, {0, 0, -0.004}, {0, 0, -0.006}}, "PN-EN 338");
  Zapisz("AEN", en);
  Stan().Wymiarowanie.Wspornik = true;
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.02872, 1e-12);
  // The Polish code takes each case with 1 + psi·kdef, kdef by its class
  // (medium-term in service class 2: 0,25): 18 + 4·1,075 + 6·1,05 =
  // 28,6 mm.
  Belka(war, {{0, 0, -0.010}, {0, 0, -0.004}, {0, 0, -0.006}});
  Zapisz("AEN", en);
  Stan().Wymiarowanie.Wspornik = true;
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.0286, 1e-12);
}

TEST_F(UgiecieDrewna, WybraneWariantyZPelzaniemINaglowek) {
  Belka({Klasa(Schemat("G", 1), 0), Klasa(Schemat("Q", 2), 2, "0,5"), Klasa(Schemat("W", 2), 4, "1,0")},
        {{0, -0.010, 0}, {0, -0.006, 0}, {0, -0.030, 0}});
  Stan().Drewno.WariantySGU = {3};
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.030, 1e-12);
  Stan().Drewno.WariantySGU = {1, 2};
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.010 * 1.8, 1e-12);
  Stan().BuforListy.Linie.clear();
  RaportUgieciaDr(Stan());
  EXPECT_TRUE(JestWiersz("STRZAŁKA UGIĘCIA (z wariantów: 1,2)"));
  Stan().Drewno.WariantySGU = {3};
  Stan().BuforListy.Linie.clear();
  RaportUgieciaDr(Stan());
  EXPECT_TRUE(JestWiersz("STRZAŁKA UGIĘCIA (z wariantu: 3)"));
}

TEST_F(UgiecieDrewna, WspornikIStaryObiekt) {
  // The end B drops 30 mm against A in the one (instantaneous) variant.
  Belka({Klasa(Schemat("W", 2), 4, "1,0")}, {{0, 0, -0.030}});
  Stan().Wymiarowanie.Wspornik = true;
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0.030, 1e-12);
  // An old object with L/200 over 4 m accepts 2 · 1,5 · 4 m / 200 = 60 mm.
  Stan().Drewno.DaneDrewna[0].ObiektStary = 1;
  Stan().BuforListy.Linie.clear();
  RaportUgieciaDr(Stan());
  EXPECT_EQ(Wiersz("UGIĘCIE"), "UGIĘCIE WSPORNIKA (z obwiedni char.)");
  EXPECT_EQ(Wiersz("  f= "), "  f= " + G4(Stan(), 30) + " mm < " + G4(Stan(), 60) + " mm (2L/200)");
  EXPECT_TRUE(JestWiersz("  Obiekt stary remontowany"));
}

TEST_F(UgiecieDrewna, PrzesuniecieSztywneNieUgina) {
  Belka({Klasa(Schemat("G", 1), 0)}, {{-0.01, -0.01, -0.01}});
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0, 1e-15);
  Stan().Wymiarowanie.Wspornik = true;
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 0, 1e-15);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// A simply supported timber beam of one bar, 4 m, 10 x 20 cm (Iz = 10·20³/12
// = 6666,7 cm⁴), E = 11 000 MPa: EI = 733,33 kNm². Its nodes do not move;
// the bar record holds q = 2 kN/m and the end forces of a simply supported
// span (M = 0 at both ends), so the whole deflection is the span's own sag,
// 5qL⁴/(384 EI) = 9,091 mm at mid-span, times 1 + 0,8 for the permanent
// case in service class 2.
TEST_F(UgiecieDrewna, JednoprzeslowaBelkaUginaSieWlasnymObciazeniem) {
  Zapisz("MAT", std::vector<TMaterial>{Material("Drewno C24", "PN-B-03150:2000")});
  ZapiszOpis(1, Prostokat(10, 20));
  TPrzekroj s{};
  s.A = 200, s.Jx = 2000, s.Jy = 20 * 10 * 10 * 10 / 12.0, s.Jz = 10 * 20 * 20 * 20 / 12.0;
  Zapisz("PRZ", std::vector<TPrzekroj>{s});
  const double q = 2, L = 4, EI = 11000 * s.Jz * 1e-5;
  TWynikPreta r{};
  r.ObciazeniaPrzesla[1] = r.ObciazeniaPrzesla[4] = -q;
  r.SilyPoczatek[1] = q * L / 2;
  Model(4, {{0, 0, 0}, {4, 0, 0}}, {{1, 2}}, {Klasa(Schemat("G", 1), 0)}, {{r}});
  Stan().OdlegloscRobocza = 0.5;
  UtworzPunktyPosrednie(Stan());
  Zalozenia(0.8, 1);
  TElementDrewniany& e = Stan().Drewno.Element;
  e.Prety = {1};
  e.WezelPoczatkowy = e.WezelA = 1;
  e.WezelKoncowy = e.WezelB = 2;
  e.Dlugosc = L;
  Stan().Wymiarowanie.DlugoscPrzesla = L;
  Stan().Menu.SumujObw = true;
  Stan().Menu.AutomatEN = false;
  ASSERT_EQ(Stan().PunktyPosrednie.at(0), 7);
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 1.8 * 5 * q * L * L * L * L / (384 * EI), 1e-9);
  Stan().Drewno.WariantySGU = {1};
  ASSERT_TRUE(UgiecieElementuDr(Stan()));
  EXPECT_NEAR(Stan().Wymiarowanie.UgiecieElementu, 1.8 * 5 * q * L * L * L * L / (384 * EI), 1e-9);
}

}  // namespace
}  // namespace qd6::wyniki::testy
