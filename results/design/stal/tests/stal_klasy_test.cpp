// Design strengths by wall thickness and the classes of sections read from
// their description files, against the class limits worked by hand.
#include <cmath>

#include "results/design/stal/stal_klasy.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class Wytrzymalosci : public ZadanieStali {};

// Bands of thickness: a wall at a bound takes the lower band. The EN
// grades have the nominal fy of PN-EN 1993-1-1 table 3.1: t ≤ 40 mm and
// 40 mm < t ≤ 80 mm (S235 235/215, S355 355/335, S420 420/390, S460M
// 460/430, S460Q 460/440).
TEST_F(Wytrzymalosci, PasmaGrubosciINajmniejszaWytrzymalosc) {
  TStanStali& s = Stan().Stal;
  struct Przypadek {
    bool en;
    int gatunek;
    double t, fd;
  };
  const Przypadek przypadki[] = {{false, 4, 16, 215},   {false, 4, 16.01, 205}, {false, 4, 40, 205},
                                 {false, 4, 40.01, 195}, {false, 11, 35, 285},   {true, 1, 20, 235},
                                 {true, 1, 16, 235},     {true, 1, 40, 235},     {true, 1, 40.01, 215},
                                 {true, 1, 80, 215},     {true, 3, 10, 355},     {true, 3, 17, 355},
                                 {true, 3, 41, 335},     {true, 4, 35, 420},     {true, 6, 30, 460},
                                 {true, 6, 50, 430},     {true, 7, 60, 440}};
  for (const Przypadek& p : przypadki) {
    s.NormaStaliEN = p.en;
    if (p.en)
      UstawWytrzymalosciEN(Stan(), s, p.gatunek);
    else
      UstawWytrzymalosciPN(s, p.gatunek);
    s.NajmniejszaWytrzymalosc = 1e20;
    double fd = 0;
    ASSERT_TRUE(WytrzymaloscDlaGrubosci(Stan(), s, fd, p.t)) << p.gatunek << " t=" << p.t;
    EXPECT_EQ(fd, p.fd) << p.gatunek << " t=" << p.t;
  }
  // Two walls of 12 and 25 mm in St3S: the smaller strength stays.
  s.NormaStaliEN = false;
  UstawWytrzymalosciPN(s, 4);
  s.NajmniejszaWytrzymalosc = 1e20;
  double fd = 0;
  ASSERT_TRUE(WytrzymaloscDlaGrubosci(Stan(), s, fd, 12));
  ASSERT_TRUE(WytrzymaloscDlaGrubosci(Stan(), s, fd, 25));
  EXPECT_EQ(s.NajmniejszaWytrzymalosc, 205);
  EXPECT_TRUE(wiadomosci.empty());
}

TEST_F(Wytrzymalosci, ZaGrubaSciankaIStalUzytkownika) {
  TStanStali& s = Stan().Stal;
  s.BiezacyPrzekroj = 7;
  UstawWytrzymalosciPN(s, 11);
  s.NajmniejszaWytrzymalosc = 1e20;
  double fd = -1;
  EXPECT_FALSE(WytrzymaloscDlaGrubosci(Stan(), s, fd, 50.5));
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(s.NajmniejszaWytrzymalosc, 1e20);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Za duża grubość w przekroju: 7");
  // Table 3.1 of PN-EN 1993-1-1 ends at 80 mm: a thicker S235 wall is
  // outside it.
  UstawWytrzymalosciEN(Stan(), s, 1);
  EXPECT_FALSE(WytrzymaloscDlaGrubosci(Stan(), s, fd, 80.5));
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[1].tekst, "Za duża grubość w przekroju: 7");
  // A user steel of fd = 200: its bounds are its strength.
  s.DaneStaliPN.assign(1, TDaneStaliPN{});
  s.DaneStaliPN[0].Gatunek = GatunekInnyPN;
  s.DaneStaliPN[0].WytrzymaloscUzytkownika = 200;
  UstawWytrzymalosciPN(s, GatunekInnyPN);
  EXPECT_TRUE(WytrzymaloscDlaGrubosci(Stan(), s, fd, 150));
  EXPECT_EQ(fd, 200);
  EXPECT_FALSE(WytrzymaloscDlaGrubosci(Stan(), s, fd, 250));
  // A grade outside the lists leaves the table as it was.
  const auto tablica = s.TablicaWytrzymalosci;
  UstawWytrzymalosciPN(s, 30);
  UstawWytrzymalosciEN(Stan(), s, 9);
  EXPECT_EQ(s.TablicaWytrzymalosci, tablica);
}

TEST_F(Wytrzymalosci, NazwyGatunkow) {
  TStanStali& s = Stan().Stal;
  EXPECT_EQ(NazwaGatunkuStali(Stan(), s, 4), "St3S");
  EXPECT_EQ(NazwaGatunkuStali(Stan(), s, 16), "10HA walc.na gorąco");
  s.DaneStaliPN.assign(1, TDaneStaliPN{});
  s.DaneStaliPN[0].WytrzymaloscUzytkownika = 255;
  EXPECT_EQ(NazwaGatunkuStali(Stan(), s, 29), "Inna (fd=255 MPa)");
  s.NormaStaliEN = true;
  EXPECT_EQ(NazwaGatunkuStaliEN(s, 0), "");
  EXPECT_EQ(NazwaGatunkuStaliEN(s, 6), "S460M");
  s.DaneStaliEN.assign(1, TDaneStaliEN{});
  s.DaneStaliEN[0].Fy.Ustaw("240");
  EXPECT_EQ(NazwaGatunkuStaliEN(s, 8), "Inna (fd=240 MPa)");
}

// The classes of a profile in a grade: the description file read by the
// section reader, the wall procedure of its kind.
struct PrzypadekKlas {
  const char* nazwa;
  Profil profil;
  bool en;
  int gatunek;
  std::uint8_t kind, N, Zginania, MMocna, MSlaba;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekKlas& p, std::ostream* os) { *os << p.nazwa; }

class KlasyPrzekrojow : public ZadanieStali, public ::testing::WithParamInterface<PrzypadekKlas> {};

// Hand classification (ε = √(215/fd) PN-B, √(235/fy) EN; 235/355 gives
// ε = 0.8136, 215/305 gives 0.8396):
//  IPE 300: web b = 300 − 2(10.7 + 15) = 248.6, b/t = 35.01; flange
//   b = 75 − 3.55 − 15 = 56.45, b/t = 5.28.
//   St3S: compression 33 < 35.01 ≤ 39 → 2; bending 35.01 ≤ 66 → 1.
//   S235 by Table 5.2: compression 33 < 35.01 ≤ 38 → 2; bending ≤ 72 → 1.
//   S355: compression 35.01 > 42ε = 34.17 → 4 (a class-4 web); bending
//   35.01 ≤ 72ε = 58.6 → 1; flange 5.28 ≤ 9ε = 7.32 → 1.
//  HEB 200: web 200 − 2(15 + 18) = 134, b/t = 14.9; flange 77.5/15 = 5.17:
//   class 1 in S235 and S355 (14.9 ≤ 26.8, 5.17 ≤ 7.32).
//  RHS 100x50x4 under the Polish code (walls of unequal stress, 23, 25,
//   28, on h/t = 25 and b/t = 12.5), St3S: compression 2 (23 < 25 ≤ 25);
//   bending ≤ 23/0.5^1.5 → 1; the strong-axis bending class takes the
//   h-wall's compression class: 2. By Table 5.2 (internal walls, c = h − 3t):
//   (100 − 12)/4 = 22 and (50 − 12)/4 = 9.5, both ≤ 33ε in S235 and in
//   S355 (26.85): class 1.
//  L 100x10: leg b = 100 − 10 = 90, b/t = 9 (outstand, α = 1, K1 = 1).
//   St3S and S235: 9 ≤ 9 → 1. 18G2: 9 > 10ε = 8.40, ≤ 14ε = 11.75 → 3,
//   bending ≤ 42ε → 3. S355: 9 > 10ε = 8.14, and an angle of Table 5.2
//   (sheet 3) needs h/t = 10 ≤ 15ε = 12.2 and (b + h)/2t = 10 ≤ 11.5ε = 9.36
//   for class 3: class 4. The weak axis of an angle is class 1.
TEST_P(KlasyPrzekrojow, KlasyScianekWgTablic) {
  const PrzypadekKlas& p = GetParam();
  TStanStali& s = Stan().Stal;
  s.NormaStaliEN = p.en;
  ZapiszProfil(1, p.profil);
  s.BiezacyPrzekroj = 1;
  ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
  EXPECT_EQ(s.KsztaltPrzekroju, p.kind);
  if (p.en)
    UstawWytrzymalosciEN(Stan(), s, p.gatunek);
  else
    UstawWytrzymalosciPN(s, p.gatunek);
  ASSERT_TRUE(KlasaWgKsztaltu(Stan(), s, TRaportKlas{}));
  EXPECT_EQ(s.Klasy.KlasaN, p.N);
  EXPECT_EQ(s.Klasy.KlasaZginania, p.Zginania);
  EXPECT_EQ(s.Klasy.KlasaMMocna, p.MMocna);
  EXPECT_EQ(s.Klasy.KlasaMSlaba, p.MSlaba);
  EXPECT_EQ(s.Klasy.KlasaPrzekroju, std::max(p.N, p.Zginania));
}

INSTANTIATE_TEST_SUITE_P(
    Profile, KlasyPrzekrojow,
    ::testing::Values(PrzypadekKlas{"IPE300_St3S", IPE300(), false, 4, 1, 2, 1, 1, 1},
                      PrzypadekKlas{"IPE300_S235", IPE300(), true, 1, 1, 2, 1, 1, 1},
                      PrzypadekKlas{"IPE300_S355", IPE300(), true, 3, 1, 4, 1, 1, 1},
                      PrzypadekKlas{"HEB200_S235", HEB200(), true, 1, 1, 1, 1, 1, 1},
                      PrzypadekKlas{"HEB200_S355", HEB200(), true, 3, 1, 1, 1, 1, 1},
                      PrzypadekKlas{"RHS100x50x4_St3S", RHS100x50x4(), false, 4, 83, 2, 2, 2, 1},
                      PrzypadekKlas{"RHS100x50x4_S235", RHS100x50x4(), true, 1, 83, 1, 1, 1, 1},
                      PrzypadekKlas{"RHS100x50x4_S355", RHS100x50x4(), true, 3, 83, 1, 1, 1, 1},
                      PrzypadekKlas{"L100x10_St3S", L100x10(), false, 4, 41, 1, 1, 1, 1},
                      PrzypadekKlas{"L100x10_18G2", L100x10(), false, 11, 41, 3, 3, 3, 1},
                      PrzypadekKlas{"L100x10_S235", L100x10(), true, 1, 41, 1, 1, 1, 1},
                      PrzypadekKlas{"L100x10_S355", L100x10(), true, 3, 41, 4, 4, 4, 1}),
    [](const ::testing::TestParamInfo<PrzypadekKlas>& i) { return std::string(i.param.nazwa); });

class Klasy : public ZadanieStali {};

// Limits of one wall at their boundaries, at ε = 1 (fd = 215 under the
// Polish code, fy = 235 under the European): an internal wall in
// compression takes 33, 39, 43 (Polish) or 33, 38, 42 (Table 5.2); in pure
// bending (α = 0.5, K2 = 0.4, ψ = −1) 66, 78, 105 or 72, 83, 124; an
// outstand 9, 10, 14 by both; a circular tube 50, 70, 100 or 50, 70, 90
// (ε²), its shear above 70ε class 4.
TEST_F(Klasy, GraniceScianek) {
  TStanStali& s = Stan().Stal;
  enum Sciana { Wewn, Zginana, Wsp, Rura };
  struct Przypadek {
    bool en;
    Sciana sciana;
    double bt;
    std::uint8_t klasa;
    double granica;
  };
  const Przypadek przypadki[] = {
      {false, Wewn, 33, 1, 33},      {false, Wewn, 33.01, 2, 39},   {false, Wewn, 38.5, 2, 39},
      {false, Wewn, 44, 4, 43},      {true, Wewn, 33, 1, 33},       {true, Wewn, 33.01, 2, 38},
      {true, Wewn, 38.5, 3, 42},     {true, Wewn, 42.5, 4, 42},     {false, Zginana, 70, 2, 78},
      {false, Zginana, 110, 4, 105}, {true, Zginana, 72, 1, 72},    {true, Zginana, 110, 3, 124},
      {true, Zginana, 124.5, 4, 124}, {false, Wsp, 9.5, 2, 10},     {true, Wsp, 9.5, 2, 10},
      {true, Wsp, 14.1, 4, 14},      {false, Rura, 95, 3, 100},     {true, Rura, 95, 4, 90},
      {true, Rura, 50, 1, 50},
  };
  for (const Przypadek& p : przypadki) {
    s.NormaStaliEN = p.en;
    if (p.en)
      UstawWytrzymalosciEN(Stan(), s, 1);
    else
      UstawWytrzymalosciPN(s, 4);
    TKlasyScianki k;
    const double t = 10;
    bool ok = false;
    if (p.sciana == Wewn) ok = KlasaScianyWewnetrznej(Stan(), s, {}, "W", p.bt * t, t, 1, 1, 0, k);
    if (p.sciana == Zginana) ok = KlasaScianyWewnetrznej(Stan(), s, {}, "W", p.bt * t, t, 0.5, 0.4, 1, k);
    if (p.sciana == Wsp) ok = KlasaScianyWspornikowej(Stan(), s, {}, "S", p.bt * t, t, 1, 3, 0, k);
    if (p.sciana == Rura) ok = KlasaRuryOkraglej(Stan(), s, {}, "R", t, p.bt * t, k);
    ASSERT_TRUE(ok);
    const std::uint8_t klasa = p.sciana == Zginana ? k.M : k.N;
    const double granica = p.sciana == Zginana ? k.LimitM : k.LimitN;
    EXPECT_EQ(klasa, p.klasa) << (p.en ? "EN " : "PN ") << p.sciana << " b/t=" << p.bt;
    EXPECT_NEAR(granica, p.granica, 1e-9) << (p.en ? "EN " : "PN ") << p.sciana << " b/t=" << p.bt;
  }
  TKlasyScianki rura;
  ASSERT_TRUE(KlasaRuryOkraglej(Stan(), s, {}, "R", 1, 70.5, rura));
  EXPECT_EQ(rura.V, 4);
}

// A circular tube too slender is refused; a section without a family gets
// class 3; a hand-picked bending class survives a reclassification.
TEST_F(Klasy, RuraSekcjaBezRodzinyIKlasaZadana) {
  TStanStali& s = Stan().Stal;
  s.NormaStaliEN = true;
  UstawWytrzymalosciEN(Stan(), s, 1);
  // D/t = 120 > 100ε².
  ZapiszProfil(1, {"RO 120x1", 4, 2, 0, 0, 120, 120, 1, 1, 0, 3.7, 1.8, 1.8, 66, 66, 11, 11, 14, 14, 132, 0});
  s.BiezacyPrzekroj = 1;
  ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
  EXPECT_EQ(s.KsztaltPrzekroju, 81);
  ASSERT_TRUE(KlasaWgKsztaltu(Stan(), s, {}));
  EXPECT_EQ(s.Klasy.KlasaZginania, 0);

  // A plain rectangle of the general family has no walls of its own.
  ZapiszProfil(2, {"Prostokąt", 5, 0, 0, 0, 100, 20, 20, 20, 0, 20, 10, 10, 166, 6.7, 33, 6.7, 50, 10, 20, 0});
  s.BiezacyPrzekroj = 2;
  ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
  EXPECT_EQ(s.KsztaltPrzekroju, 0);
  EXPECT_EQ(s.PrzekrojeKlasy3, std::vector<std::int32_t>{2});
  ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
  EXPECT_EQ(s.PrzekrojeKlasy3, std::vector<std::int32_t>{2});
  PrzyjmijKlase3(s);
  EXPECT_EQ(s.Klasy.KlasaN, 3);
  EXPECT_EQ(s.Klasy.KlasaZginania, 3);
  EXPECT_EQ(s.NajmniejszaWytrzymalosc, 235);

  ZapiszProfil(3, IPE300());
  s.BiezacyPrzekroj = 3;
  ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
  s.KlasaZadana = true;
  s.Klasy.KlasaZginania = 4;
  s.Klasy.KlasaPrzekroju = 4;
  ASSERT_TRUE(KlasaWgKsztaltu(Stan(), s, {}));
  EXPECT_EQ(s.Klasy.KlasaN, 2);
  EXPECT_EQ(s.Klasy.KlasaZginania, 4);
  EXPECT_EQ(s.Klasy.KlasaPrzekroju, 4);
}

TEST_F(Klasy, BrakPlikuOpisuPrzekroju) {
  TStanStali& s = Stan().Stal;
  s.BiezacyPrzekroj = 12;
  EXPECT_FALSE(CzytajOpisPrzekrojuStali(Stan(), 0));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Brak pliku z opisem przekroju: 12");
  EXPECT_EQ(NazwaPlikuNumerowana(Stan(), 7), Stan().Sciezka("007"));
  EXPECT_EQ(NazwaPlikuNumerowana(Stan(), 42), Stan().Sciezka("042"));
  EXPECT_EQ(NazwaPlikuNumerowana(Stan(), 123), Stan().Sciezka("123"));
}

}  // namespace
}  // namespace qd6::wyniki::testy
