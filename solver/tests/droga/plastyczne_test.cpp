// The plastic-deformation run along the whole road: "Odkształcenia
// plastyczne" chosen in the calculate options, the real Kalder6 softening
// the plane elements whose Huber-Mises stress passes the yield strength of
// their material, the displacements and the strains of ".EPS" read back.
//
// Units: E in MPa x 1000 = kPa; strains in %.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class Plastyczne : public TestDrogi {
 protected:
  // A wall strip (model type 8) of two square elements over 2 m x 1 m,
  // t = 0.2 m, E = 30000 MPa, nu = 0, yield strength fy = 10 MPa, held along
  // X and Y at node 1 and along X at node 4, pulled along X by F shared by
  // its end nodes 3 and 6: a uniform stress F / (B t) in both elements.
  // As a shell (model type 10, in XY) the strip is also held across its
  // plane at nodes 1, 3 and 4, which the pull does not bend; with `zebra`
  // two bars along its edges (1-3 and 4-6) of `A` cm2 each pull with it.
  void Pasek(double F, int typ = 8, bool zebra = false, double A = 100) {
    Wlasciwosci(30000, 0, 0, A, 1000, 1000, 1000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(this->P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).TrzeciaWartosc = 10;
    EXPECT_EQ(this->P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.2;
    EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    const bool powloka = typ == 10;
    std::vector<TPodpora> podpory{Podpora(1, 1, powloka ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1}),
                                  Podpora(4, 1, powloka ? std::vector<int>{0, 2} : std::vector<int>{0})};
    if (powloka) podpory.push_back(Podpora(3, 1, {2}));
    const std::vector<TPret> prety = zebra ? std::vector<TPret>{Pret(1, 3), Pret(4, 6)} : std::vector<TPret>{};
    Zapisz(typ, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, prety,
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, podpory);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    const float pol = static_cast<float>(F / 2);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {pol, 0, 0}), Sila(6, {pol, 0, 0})}),
              StanPliku::Ok);
  }
  std::vector<TWynikEPS> EPS() const {
    std::vector<TWynikEPS> eps;
    EXPECT_EQ(PlikZadania((folder_ / "Test.EPS").string(), sizeof(TWynikEPS)).CzytajWszystkie(eps), StanPliku::Ok);
    return eps;
  }
  static constexpr double kE = 3e7, kA = 0.2, kL = 2;
};

// Below the yield strength (5 MPa) nothing is softened: the run converges
// on the elastic strip, which lengthens by F L / (E A) (measured from its
// held end, which gives a little on its support springs) and whose
// elements strain by 100 sigma / E %.
TEST_F(Plastyczne, PonizejGranicyPlastycznosciSprezyste) {
  const double F = 1000;
  ASSERT_NO_FATAL_FAILURE(Pasek(F));
  OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 10, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(3, 0) - w.U(1, 0), F * kL / (kE * kA), 1e-6));
  const auto eps = EPS();
  ASSERT_EQ(eps.size(), 2u);
  for (const auto& e : eps) EXPECT_TRUE(Blisko(e.Odksztalcenia[0], 100 * F / kA / kE, 1e-6));
}

// The plastic step takes the place of the supports' step, so a one-sided
// support is held both ways: the run says that it works the supports
// linearly. The strip below its yield strength, its support along X at
// node 4 one-sided: pulled by F it pulls on that support by F/2 (the
// uniform strip shares its pull equally between nodes 1 and 4), which the
// non-linear statics would let go of; here the strip still lengthens by
// F L / (E A) and node 4 keeps its reaction of -F/2.
TEST_F(Plastyczne, PodporaJednostronnaLiczonaLiniowo) {
  const double F = 1000;
  ASSERT_NO_FATAL_FAILURE(Pasek(F));
  EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaJednostronna(4, 0)}), StanPliku::Ok);
  OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 10, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = Kalder6("answer \"podpory\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(3, 0) - w.U(1, 0), F * kL / (kE * kA), 1e-6));
  EXPECT_TRUE(Blisko(w.R(4, 0), -F / 2, 1e-6)) << w.R(4, 0);
  EXPECT_TRUE(Blisko(w.R(1, 0), -F / 2, 1e-6)) << w.R(1, 0);
}

// At twice the yield strength each step multiplies the stiffness factor by
// 0.9 fy / sigma = 0.45, and the stress of the statically determinate strip
// stays where it is: the run never converges and stops at its limit of two
// steps with the accuracy message, its last solution that of the factor
// 0.45^2, the strip lengthening by F L / (0.2025 E A).
// A shell softens its membrane alike.
TEST_F(Plastyczne, PowyzejGranicyZmiekczaDoLimituIteracji) {
  const double F = 4000, czynnik = 0.45 * 0.45;
  for (const int typ : {8, 10}) {
    SCOPED_TRACE(typ);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Pasek(F, typ));
    OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 2, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto k = Kalder6("answer \"Dokładność rozwiązania\" OK\n");
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    const Wyniki w = Wczytaj(1);
    EXPECT_TRUE(Blisko(w.U(3, 0) - w.U(1, 0), F * kL / (kE * kA * czynnik), 1e-6));
    const auto eps = EPS();
    ASSERT_EQ(eps.size(), 2u);
    for (const auto& e : eps) EXPECT_TRUE(Blisko(e.Odksztalcenia[0], 100 * F / kA / (kE * czynnik), 1e-6));
  }
}

// The shell strip with two elastic bars along its edges, 1000 cm2 each
// (EA of both 6e6 kN, the strip's own EA), pulled by F = 8000 kN: the bars
// stay elastic, the strip's membrane yields. By the step's rule, with the
// strip's factor c: strain F / (EAb + c EAs), strip stress c E strain, and
// past fy the factor times 0.9 fy / stress; two steps (the limit) take c
// from 1 to 0.45 and then to 0.3263, and the last solution lengthens the
// strip by F L / (EAb + c EAs), the bars carrying their EA times that
// strain.
// The accuracy of a step is the change of the largest translation, the
// strip's end: 100 (EAb + c0 EAs) / (EAb + c1 EAs) - 100, 37.93 % and then
// 9.33 %. The message gives the last (9 %) and the best, 9 % at step 2,
// and ".ITE" holds pass 1, 2 iterations and 9.33 with no best of its own
// (the smallest of the history is its last entry).
TEST_F(Plastyczne, ZebraPowlokiZostajaSprezyste) {
  const double F = 8000, fy = 10000, EAb = 2 * kE * 0.1, EAs = kE * kA;
  ASSERT_NO_FATAL_FAILURE(Pasek(F, 10, true, 1000));
  double c = 1, zmiana = 0;
  for (int krok = 0; krok < 2; ++krok) {
    const double sigma = c * kE * F / (EAb + c * EAs);
    const double c0 = c;
    if (sigma > fy) c *= 0.9 * fy / sigma;
    zmiana = 100 * (EAb + c0 * EAs) / (EAb + c * EAs) - 100;
  }
  const double eps = F / (EAb + c * EAs);
  OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 2, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = Kalder6("answer \"Najlepsza=9% w kroku=2\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(3, 0) - w.U(1, 0), eps * kL, 1e-5));
  for (int b : {1, 2}) EXPECT_TRUE(Blisko(std::fabs(w.Pret(b).SilyPoczatek[0]), EAb / 2 * eps, 1e-5)) << b;
  std::ifstream f(folder_ / "Test.ITE");
  std::string linia;
  ASSERT_TRUE(std::getline(f, linia));
  const LiniaITE l = Rozbierz(linia);
  EXPECT_EQ(l.tekst.find('/'), std::string::npos) << l.tekst;
  EXPECT_EQ(l.przebieg, 1);
  EXPECT_EQ(l.iteracje, 2);
  EXPECT_NEAR(l.ostatnia, zmiana, 0.02) << l.tekst;
  EXPECT_FALSE(std::getline(f, linia));
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// A plate's element stage keeps no strain rows for the step: the plastic
// run of a plate stops before anything is written.
TEST_F(Plastyczne, PlytaNiedostepna) {
  Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
  TGrubosc g{};
  g.h = 0.2;
  EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, {Plaski(1, 2, 3, 4)},
         {Podpora(1, 1, {2, 3, 4}), Podpora(2, 1, {2}), Podpora(4, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -10})}), StanPliku::Ok);
  OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 10, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Odkształcenia plastyczne - Płyta"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.EPS"));
}

}  // namespace
}  // namespace qd6::droga
