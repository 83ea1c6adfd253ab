#include "solver/przekroje.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <numbers>

#include "common/klasy_drewna.h"
#include "common/rekordy_przekroju.h"
#include "solver/solver.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

constexpr long double kPiPrzekroje = std::numbers::pi_v<long double>;

TEST(TekstyWymiarow, TekstNaLiczbeObliczen) {
  for (auto [tekst, wartosc] : {std::pair{"12,5 cm", 12.5L}, std::pair{"2^3", 2.0L}, std::pair{"+5", 5.0L},
                                std::pair{"1e3", 13.0L}, std::pair{"", 0.0L}, std::pair{"-0,25", -0.25L}})
    EXPECT_EQ(TekstNaLiczbeObliczen(tekst), wartosc) << tekst;
}

TEST(TekstyWymiarow, TekstWykladniczyNaLiczbe) {
  for (auto [tekst, wartosc] : {std::pair{"1.5e3", 1500.0L}, std::pair{"2,5", 2.5L}, std::pair{"e5", 0.0L},
                                std::pair{"1.5e", 1.5L}, std::pair{"", 0.0L}, std::pair{"4E-2mm", 0.04L},
                                std::pair{"1,5e3", 0.0L}})
    EXPECT_NEAR(TekstWykladniczyNaLiczbe(tekst), wartosc, 1e-18L) << tekst;
}

struct Przekroje : ::testing::Test {
  test::FolderTestu folder;
  Solver& s = NowyStanSolvera();
  Przekroje() {
    UstawZadanie(s, "BELKA");
    // Bar from (0,0,0) to (2,0,0); reference point at (1,0,0) is 1 m from both ends.
    s.wezly.Wspolrzedne = {{0, 0, 0}, {2, 0, 0}};
    s.wezly.WektoryKIZ = {{1, 0, 0}};
  }
  void Zapisz(int numer, int rodzina, int podrodzaj, std::vector<const char*> teksty,
              std::vector<std::pair<double, double>> zarys, std::vector<std::pair<double, double>> otwor = {},
              int wielokat = 0) {
    std::vector<TRekordPrzekrojuPlik> r(2);
    r[0].KodyRodzaju[1] = rodzina;
    r[0].KodyRodzaju[2] = podrodzaj;
    r[0].KodyRodzaju[5] = wielokat;
    for (std::size_t i = 0; i < teksty.size(); ++i) r[0].TekstyWymiarow[i].Ustaw(teksty[i]);
    r[1].LiczbaPunktow = static_cast<std::int32_t>(zarys.size()) + 1;
    r[1].LiczbaPunktowOtworu = static_cast<std::int32_t>(otwor.size());
    for (std::size_t k = 0; k < zarys.size(); ++k) r[1].Zarys[k] = {zarys[k].first, zarys[k].second};
    for (std::size_t k = 0; k < otwor.size(); ++k) r[1].Otwor[k] = {otwor[k].first, otwor[k].second};
    const std::string nazwa = NazwaPlikuNumerowana("BELKA", numer);
    ASSERT_EQ(PlikZadania(nazwa, sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(r), StanPliku::Ok);
  }
};

// A rectangle 200 x 400 mm given by its outline.
TEST_F(Przekroje, ProstokatStalyIZbiezny) {
  Zapisz(42, 0, 0, {"400", "200"}, {{-100, -200}, {100, -200}, {100, 200}, {-100, 200}});
  EXPECT_TRUE(folder.Istnieje("BELKA.042"));
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 42));
  TPrzekrojObliczeniowy p{};
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 0.0, p));
  EXPECT_NEAR(p.A, 0.08, 1e-15);
  EXPECT_NEAR(p.Ih, 0.2 * 0.064 / 12, 1e-15);
  EXPECT_NEAR(p.Iv, 0.4 * 0.008 / 12, 1e-15);
  EXPECT_NEAR(p.Ay, 0.072, 1e-15);
  EXPECT_NEAR(p.J, 400.0 * 8e6 / 3 * 1e-12, 1e-15);
  // 10 mm per m at a mean distance of 1 m: the depth grows by 10 mm.
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 10.0, p));
  EXPECT_NEAR(p.A, 0.2 * 0.41, 1e-15);
  EXPECT_NEAR(p.Ih, 0.2 * 0.41 * 0.41 * 0.41 / 12, 1e-15);
  EXPECT_NEAR(p.Iv, 0.41 * 0.008 / 12, 1e-15);
}

// Counts and points of a damaged file: the smallest count reads no point
// (the count less its closing point must not wrap round to the largest),
// and a point that is not a finite number makes the file unreadable.
TEST_F(Przekroje, UszkodzonaLiczbaPunktowIPunkty) {
  Zapisz(8, 0, 0, {"400", "200"}, {{-100, -200}, {100, -200}, {100, 200}, {-100, 200}});
  const std::string nazwa = NazwaPlikuNumerowana("BELKA", 8);
  PlikZadania plik(nazwa, sizeof(TRekordPrzekrojuPlik));
  TRekordPrzekrojuPlik r{};
  ASSERT_EQ(plik.Czytaj(1, r), StanPliku::Ok);
  r.LiczbaPunktow = std::numeric_limits<std::int32_t>::min();
  ASSERT_EQ(plik.Zapisz(1, r), StanPliku::Ok);
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 8));
  EXPECT_EQ(s.opisPrzekroju.n, 0);

  r.LiczbaPunktow = 5;
  r.Zarys[2].y = std::nan("");
  ASSERT_EQ(plik.Zapisz(1, r), StanPliku::Ok);
  EXPECT_FALSE(CzytajPrzekrojZPliku(s, 8));
}

TEST_F(Przekroje, KoloIRuraRosnaSrednica) {
  Zapisz(7, 1, 0, {"300", "0"}, {});
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 7));
  TPrzekrojObliczeniowy p{};
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 20.0, p));  // d = 320 mm
  EXPECT_NEAR(p.A, kPiPrzekroje * 0.32L * 0.32L / 4, 1e-15);
  EXPECT_NEAR(p.J, kPiPrzekroje * std::pow(0.32L, 4) / 32, 1e-15);
  EXPECT_EQ(p.Ay, p.A);

  Zapisz(123, 2, 0, {"300", "10"}, {});
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 123));
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 0.0, p));
  EXPECT_NEAR(p.A, kPiPrzekroje * (0.09L - 0.0784L) / 4, 1e-15);
  EXPECT_NEAR(p.Ay, 2 * 10 * 290 * 1e-6, 1e-15);
  EXPECT_NEAR(p.Ih, kPiPrzekroje * (std::pow(0.3L, 4) - std::pow(0.28L, 4)) / 64, 1e-15);
}

// A square tube of kind 4 grows in width and height, kind 5 in height only;
// a vertex at y = 0 stays.
TEST_F(Przekroje, RuryProstokatneRosnaWgRodzaju) {
  const std::vector<std::pair<double, double>> zarys = {{-50, -100}, {50, -100}, {50, 0}, {50, 100}, {-50, 100}};
  TPrzekrojObliczeniowy p4{}, p5{};
  Zapisz(4, 2, 2, {}, zarys);
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 4));
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 20.0, p4));  // s = 10 mm
  Zapisz(5, 2, 3, {}, zarys);
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 5));
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 20.0, p5));
  EXPECT_NEAR(p4.A, 0.12 * 0.22, 1e-15);
  EXPECT_NEAR(p5.A, 0.10 * 0.22, 1e-15);
}

// A regular polygon of four vertices on a circle of diameter 200 mm: a
// square of diagonal 200 mm, A = 2 R² = 0.02 m², I = R⁴ / 3 about both axes,
// J = Iv + Ih.
TEST_F(Przekroje, WielokatForemnyPelny) {
  Zapisz(11, 1, 0, {"200", "0"}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {}, 4);
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 11));
  EXPECT_EQ(s.opisPrzekroju.rodzaj, 3);
  TPrzekrojObliczeniowy p{};
  ASSERT_TRUE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 0.0, p));
  EXPECT_NEAR(p.A, 0.02, 1e-15);
  EXPECT_NEAR(p.Iv, 1e-4 / 3, 1e-15);
  EXPECT_NEAR(p.Ih, 1e-4 / 3, 1e-15);
  EXPECT_NEAR(p.J, 2e-4 / 3, 1e-15);
  EXPECT_NEAR(p.Ay, p.A, 1e-15);
}

TEST_F(Przekroje, BrakPlikuDajeFalszIZerowyOpis) {
  s.opisPrzekroju.D = 5;
  EXPECT_FALSE(CzytajPrzekrojZPliku(s, 9));
  EXPECT_EQ(s.opisPrzekroju.D, 0);
  TPrzekrojSkladany sk{};
  EXPECT_FALSE(CzytajPrzekrojSkladany(s, sk, 9));
}

TEST_F(Przekroje, ZarysBezPolaDajeFalsz) {
  Zapisz(3, 0, 0, {"100", "100"}, {{0, 0}, {100, 0}, {200, 0}});
  ASSERT_TRUE(CzytajPrzekrojZPliku(s, 3));
  TPrzekrojObliczeniowy p{};
  p.J = 7;
  EXPECT_FALSE(PrzekrojZmiennyWPunkcie(s, 1, 2, 1, 0.0, p));
  EXPECT_EQ(p.A, 0);
  EXPECT_EQ(p.J, 7);
}

// Rigid joints and one timber class: members stacked to one width act as
// one solid rectangle, Ih = b (h1 + h2 + h3)³ / 12.
TEST(PrzekrojSkladany, SztywneLaczeniaToJedenProstokat) {
  TPrzekrojSkladany p{};
  p.rodzaj = 3;
  p.b1 = p.b2 = p.b3 = 0.1;
  p.h1 = 0.05;
  p.h2 = 0.2;
  p.h3 = 0.08;
  p.c1 = p.c2 = p.c3 = KodKlasyDrewna("C35");
  SztywnoscSkladanego w;
  ASSERT_TRUE(SztywnoscPrzekrojuSkladanego(p, 0.0, w));
  EXPECT_NEAR(w.A, 0.1 * 0.33, 1e-15);
  EXPECT_NEAR(w.Ih, 0.1 * std::pow(0.33, 3) / 12, 1e-15);
  EXPECT_NEAR(w.Iv, 0.33 * 0.001 / 12, 1e-15);
}

// Joint flexibility: two parts of C18 (rho 320, E0,05 6.0 GPa), linear fasteners d = 4 mm at
// s = 0.1 m, L = 4 m. By hand: Kser = 320^1.5 * 4 / 20 = 1144.87 N/mm,
// Ku = 763.244, x = pi² 0.1 0.05 6.0 0.1 / (16 Ku) 1e6 = 2.424584,
// gamma = 0.2920062; a2 = gamma A1 d1 / (A2 + gamma A1) = 0.00850436 m
// (A1 = 0.005, A2 = 0.02, d1 = 0.125), a1 = 0.11649564.
TEST(PrzekrojSkladany, PodatneLaczeniaMetodaGamma) {
  TPrzekrojSkladany p{};
  p.rodzaj = 2;
  p.b1 = p.b2 = 0.1;
  p.h1 = 0.05;
  p.h2 = 0.2;
  p.c1 = p.c2 = KodKlasyDrewna("C18");
  p.d1 = 4;
  p.s1 = 0.1;
  p.k1 = 1;
  SztywnoscSkladanego w;
  ASSERT_TRUE(SztywnoscPrzekrojuSkladanego(p, 4.0, w));
  const double Ih = 0.1 * 0.000125 / 12 + 0.2920062 * 0.005 * 0.11649564 * 0.11649564 + 0.1 * 0.008 / 12 +
                    0.02 * 0.00850436 * 0.00850436;
  EXPECT_NEAR(w.Ih, Ih, 2e-9);
  EXPECT_NEAR(w.A, 0.025, 1e-15);
  TPrzekrojSkladany zly = p;
  zly.c2 = LiczbaKlasDrewna + 1;
  EXPECT_FALSE(SztywnoscPrzekrojuSkladanego(zly, 4.0, w));
}

}  // namespace
}  // namespace qd6::kalder
