// Whole runs of Kalder6 as a program: derived files written through the
// record layer, "Licz" clicked by a script, the result files read back and
// compared with closed-form solutions worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <sstream>

#include "solver/przebieg/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;
namespace fs = std::filesystem;

::testing::AssertionResult Blisko(double a, double b, double wzgl = 1e-6) {
  if (std::fabs(a - b) <= wzgl * std::max(std::fabs(b), 1e-12)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

struct WynikiObliczenia {
  std::vector<TWynikSchematu> prs;
  std::vector<TWynikPreta> swb;
  std::vector<TWynikReakcji> swr;
  std::vector<std::array<float, 6>> sumy;
  int wezly, prety, podpory;
  WynikiObliczenia(int w, int p, int r) : wezly(w), prety(p), podpory(r) {
    prs = test::Czytaj<TWynikSchematu>("T.PRS");
    swb = test::Czytaj<TWynikPreta>("T.SWB");
    swr = test::Czytaj<TWynikReakcji>("T.SWR");
    std::vector<std::uint8_t> b;
    EXPECT_NE(PlikZadania("T.SUM", 24).CzytajSurowe(b), StanPliku::Zniszczony);
    sumy.resize(b.size() / 24);
    if (!sumy.empty()) std::memcpy(sumy.data(), b.data(), sumy.size() * 24);
  }
  double U(int n, int c, int v = 1) const { return prs.at(static_cast<std::size_t>(v - 1) * wezly + n - 1).Przemieszczenia[c]; }
  const TWynikPreta& Pret(int b, int v = 1) const { return swb.at(static_cast<std::size_t>(v - 1) * prety + b - 1); }
  const TWynikReakcji& Reakcja(int r, int v = 1) const { return swr.at(static_cast<std::size_t>(v - 1) * podpory + r - 1); }
  // The reactions balance the applied loads of case v along X, Y and Z.
  void Rownowaga(int v, double tol) const {
    ASSERT_GE(static_cast<int>(sumy.size()), v);
    for (int c = 0; c < 3; ++c) {
      double r = 0;
      for (int p = 1; p <= podpory; ++p) r += Reakcja(p, v).Reakcje[c];
      EXPECT_NEAR(r + sumy[v - 1][c], 0.0, tol) << "component " << c << " case " << v;
    }
  }
};

struct Obliczenia : ::testing::Test {
  FolderTestu folder;
  test::Model m;
  int mat = 0, prz = 0, sztywna = 0;
  // E = 200000 MPa, A = 100 cm2, I = 3000 cm4: EI = 2e8 kPa x 3e-5 m4.
  const double EI = 6000.0;
  Obliczenia() {
    mat = m.DodajMaterial(200000, 0.25, 25);
    prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
    sztywna = m.DodajTypSztywny();
  }
  // "Licz" and nothing else: a successful linear run starts the results
  // program by itself and ends.
  void Licz() {
    m.ZapiszPliki();
    const test::WynikProgramu w = test::UruchomKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n");
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_TRUE(folder.PlikiTymczasowe().empty());
    ASSERT_TRUE(folder.CzekajNaStart("Varnel6")) << w.bledy;
    const auto start = folder.Start("Varnel6");
    EXPECT_EQ(start[0], "T.PRS");
    EXPECT_EQ(fs::path(start[1]), folder.Sciezka());
    const TNaglowekZadania h = test::CzytajNaglowek("T.OGL");
    EXPECT_EQ(h.ModelZmieniony, 0);
    EXPECT_EQ(h.Solver243, 0);
    EXPECT_EQ(h.Solver324, static_cast<std::int32_t>(m.podpory.size()));
  }
};

// Simply supported beam (model type 3 in XY) under q = 10 kN/m along -Y,
// and its self-weight (gamma A = 0.25 kN/m) as a second case: two bars
// solved in memory, and six bars forced out of core through the minimum
// number of blocks of the general record (byte 168).
TEST_F(Obliczenia, BelkaSwobodniePodparta) {
  const double L = 6, q = 10;
  for (auto [odcinki, bloki] : {std::pair{2, 0}, std::pair{6, 3}}) {
    SCOPED_TRACE(odcinki);
    m.wezly.clear();
    m.prety.clear();
    m.podpory.clear();
    m.schematy.clear();
    m.rownania = 0;
    for (int i = 0; i <= odcinki; ++i) m.DodajWezel(L * i / odcinki, 0, 0, {1, 1, 0, 0, 0, 1});
    for (int i = 1; i <= odcinki; ++i) m.DodajPret(i, i + 1, mat, prz);
    m.DodajPodpore(1, sztywna, {1, 1, 0, 0, 0, 0});
    m.DodajPodpore(odcinki + 1, sztywna, {0, 1, 0, 0, 0, 0});
    m.DodajSchemat().LinioweNaPretach = 1;
    m.DodajSchemat().Grawitacja[1] = -1;
    m.minimalnaLiczbaBlokow = bloki;
    TTypLinii typ{};
    typ.Rodzaj = TRodzajLinii::rlCiezar;
    typ.PoczatekSily[1] = typ.KoniecSily[1] = -static_cast<float>(q);
    m.Zapisz("TYL", std::vector{typ});
    std::vector<TObcLiniowe> lib(odcinki);
    for (int i = 0; i < odcinki; ++i) {
      lib[i].Element = i + 1;
      lib[i].Schemat = 1;
      lib[i].Typ = 1;
      lib[i].Pozycja1 = 0;
      lib[i].Pozycja2 = 1;
    }
    m.Zapisz("LIB", lib);
    fs::remove("Varnel6.start");
    ASSERT_NO_FATAL_FAILURE(Licz());

    const int b = odcinki / 2 + 1;  // the midspan node
    WynikiObliczenia w(odcinki + 1, odcinki, 2);
    ASSERT_EQ(w.prs.size(), 2u * (odcinki + 1));
    ASSERT_EQ(w.sumy.size(), 2u);
    // 5qL^4/384EI = 0.028125 m, qL^2/8 = 45 kNm, qL/2 = 30 kN.
    EXPECT_TRUE(Blisko(w.U(b, 1), -5 * q * std::pow(L, 4) / (384 * EI)));
    EXPECT_TRUE(Blisko(std::fabs(w.Pret(b - 1).SilyKoniec[5]), q * L * L / 8));
    EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[1], q * L / 2));
    EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[1], q * L / 2));
    EXPECT_NEAR(w.sumy[0][1], -q * L, 1e-4);
    w.Rownowaga(1, 1e-4);

    const double g = 25 * 0.01;
    EXPECT_TRUE(Blisko(w.U(b, 1, 2), -5 * g * std::pow(L, 4) / (384 * EI)));
    EXPECT_TRUE(Blisko(std::fabs(w.Pret(b, 2).SilyPoczatek[5]), g * L * L / 8));
    EXPECT_NEAR(w.sumy[1][1], -g * L, 1e-5);
    w.Rownowaga(2, 1e-5);
  }
}

// Cantilever along X in the XZ plane (model type 4): a tip force of 12 kN
// along -Z (case 1) and a tip moment of 7 kNm about Y (case 2), as
// multi-case statics (one pass per case).
TEST_F(Obliczenia, WspornikSilaIMomentNaKoncu) {
  m.typ = 4;
  m.rodzajObliczen = 1;
  const double L = 3, P = 12, M = 7;
  const int a = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int b = m.DodajWezel(L, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(a, b, mat, prz);
  m.DodajPodpore(a, sztywna, {1, 0, 1, 0, 1, 0});
  m.DodajSchemat().SilySkupione = 1;
  m.DodajSchemat().SilySkupione = 1;
  m.Zapisz("SKU", std::vector{test::Sila(b, {0, 0, -static_cast<float>(P)}),
                              test::Sila(b, {}, {0, static_cast<float>(M), 0}, 2)});
  ASSERT_NO_FATAL_FAILURE(Licz());

  WynikiObliczenia w(2, 1, 1);
  ASSERT_EQ(w.prs.size(), 4u);
  // PL^3/3EI = 0.018 m, PL^2/2EI = 0.009 rad; ML/EI = 0.0035 rad,
  // ML^2/2EI = 0.00525 m.
  EXPECT_TRUE(Blisko(w.U(b, 2), -P * L * L * L / (3 * EI)));
  EXPECT_TRUE(Blisko(w.U(b, 4), P * L * L / (2 * EI)));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[2], P));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[4], -P * L));
  EXPECT_TRUE(Blisko(w.U(b, 4, 2), M * L / EI));
  EXPECT_TRUE(Blisko(w.U(b, 2, 2), -M * L * L / (2 * EI)));
  EXPECT_TRUE(Blisko(w.Reakcja(1, 2).Reakcje[4], -M));
  w.Rownowaga(1, 1e-6);
  w.Rownowaga(2, 1e-6);
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").Solver356, 0);
}

// A space-frame bar whose axis code points along the bar itself has no
// element axes of its own: the run asks "Belki bez układu elementowego", and
// "Tak" shows the bar's number in the solver's list window "Belki" before
// the run goes on with the default axes to its results.
TEST_F(Obliczenia, BelkaBezUkladuPokazanaWOknieListy) {
  m.typ = 6;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
  const int b = m.DodajWezel(3, 0, 0, {1, 1, 1, 1, 1, 1});
  m.DodajPret(a, b, mat, prz);
  m.prety.back().Dane.KodOsi = 1;  // reference direction +X, the bar's own
  m.DodajPodpore(a, sztywna, {1, 1, 1, 1, 1, 1});
  m.DodajSchemat().SilySkupione = 1;
  m.Zapisz("SKU", std::vector{test::Sila(b, {0, 0, -10})});
  m.ZapiszPliki();
  const test::WynikProgramu w = test::UruchomKalder6(
      {"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n"
             "answer \"Belki bez układu elementowego\" Tak\n"
             "choose TFormListaBledow.ListBox 0\n"
             "expect TFormListaBledow.ListBox 1\n"
             "click TFormListaBledow.ButtonOK\n");
  ASSERT_EQ(w.kod, 0) << w.bledy;
  // The script's progress file lists the lines done: the last one, the list
  // window's "OK", was done (a run that ends first leaves lines undone).
  std::istringstream postep(test::CzytajTekst("skrypt.txt.pos"));
  std::set<std::string> wykonane{std::istream_iterator<std::string>(postep), {}};
  EXPECT_TRUE(wykonane.count("6")) << test::CzytajTekst("skrypt.txt.pos") << w.bledy;
  ASSERT_TRUE(folder.CzekajNaStart("Varnel6")) << w.bledy;
  EXPECT_EQ(WynikiObliczenia(2, 1, 1).prs.size(), 2u);
}

// A beam on two rollers slides along its axis: the elimination meets an
// exactly zero pivot at the axial equation of the last node (3), the
// singular system is reported with that node, the editor is started on the
// task, the files the run began go, and a stale result of an earlier run
// stays, with the set marked unfinished so that it reads as not computed.
TEST_F(Obliczenia, MechanizmKonczySieKomunikatemIDanymi) {
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 1});
  const int b = m.DodajWezel(3, 0, 0, {1, 1, 0, 0, 0, 1});
  const int c = m.DodajWezel(6, 0, 0, {1, 1, 0, 0, 0, 1});
  m.DodajPret(a, b, mat, prz);
  m.DodajPret(b, c, mat, prz);
  m.DodajPodpore(a, sztywna, {0, 1, 0, 0, 0, 0});
  m.DodajPodpore(c, sztywna, {0, 1, 0, 0, 0, 0});
  m.DodajSchemat().SilySkupione = 1;
  m.Zapisz("SKU", std::vector{test::Sila(b, {0, -10, 0})});
  m.ZapiszPliki();
  ASSERT_EQ(PlikZadania("T.PRS", sizeof(TWynikSchematu)).ZapiszWszystkie(std::vector<TWynikSchematu>(3)),
            StanPliku::Ok);
  const test::WynikProgramu w =
      test::UruchomKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n"
                                  "answer \"(wezeł/element: 3/0)\" OK\n");
  ASSERT_EQ(w.kod, 0) << w.bledy;
  ASSERT_TRUE(folder.CzekajNaStart("Tobrin6"));
  EXPECT_EQ(folder.Start("Tobrin6")[0], "T");
  EXPECT_FALSE(folder.Istnieje("Varnel6.start"));
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  for (const char* r : {"T.SWB", "T.SWR", "T.SUM"}) EXPECT_FALSE(folder.Istnieje(r)) << r;
  EXPECT_EQ(test::Czytaj<TWynikSchematu>("T.PRS").size(), 3u);
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").StanWynikow, KompletWToku);
}

// Two equal truss bars side by side pull node B along X; case 2 switches
// bar 2 off (.ZMC). Multi-case statics applies the change to that case only
// (u = PL/2EA, then PL/EA); linear statics applies none.
TEST_F(Obliczenia, ZmianaWSchemacieTylkoWStatyceWielokrotnej) {
  const double L = 2, P = 100, EA = 2e8 * 0.01;
  for (auto [rodzaj, u2] : {std::pair{1, P * L / EA}, std::pair{0, P * L / (2 * EA)}}) {
    SCOPED_TRACE(rodzaj);
    test::Model t;
    t.typ = 1;
    t.rodzajObliczen = rodzaj;
    t.DodajMaterial(200000, 0.25);
    t.DodajPrzekroj(100, 0, 0, 0);
    const int A = t.DodajWezel(0, 0, 0, {0, 0, 0, 0, 0, 0});
    const int B = t.DodajWezel(L, 0, 0, {1, 0, 0, 0, 0, 0});
    t.DodajPret(A, B, 1, 1);
    t.DodajPret(A, B, 1, 1);
    t.DodajSchemat().SilySkupione = 1;
    t.DodajSchemat().SilySkupione = 1;
    t.Zapisz("SKU", std::vector{test::Sila(B, {static_cast<float>(P), 0, 0}),
                                test::Sila(B, {static_cast<float>(P), 0, 0}, {}, 2)});
    TZmianaWSchemacie zmc{};
    zmc.Element = 2;
    zmc.Schemat = 2;
    t.Zapisz("ZMC", std::vector{zmc});
    t.ZapiszPliki();
    fs::remove("Varnel6.start");
    const test::WynikProgramu w = test::UruchomKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n");
    ASSERT_EQ(w.kod, 0) << w.bledy;
    WynikiObliczenia r(2, 2, 0);
    ASSERT_EQ(r.prs.size(), 4u);
    EXPECT_TRUE(Blisko(r.U(B, 0, 1), P * L / (2 * EA)));
    EXPECT_TRUE(Blisko(r.U(B, 0, 2), u2));
  }
}

// Mining damage (.WAR byte 139 = 4) on the simply supported beam of 6 m,
// its right support settling by 10 mm: with no gravity factors the case has
// no vertical load in .SUM (the permanent case carries the dead load), yet
// the settlement still tilts the beam: 10 mm at the right end, 5 mm at
// midspan, no bending and no reactions. A second mining case with the
// gravity factor -1 along Y carries the self-weight g L.
TEST_F(Obliczenia, SzkodyGorniczeBezCiezaruWlasnego) {
  const double L = 6, osiadanie = 10;
  m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 1});
  m.DodajWezel(L / 2, 0, 0, {1, 1, 0, 0, 0, 1});
  m.DodajWezel(L, 0, 0, {1, 1, 0, 0, 0, 1});
  m.DodajPret(1, 2, mat, prz);
  m.DodajPret(2, 3, mat, prz);
  m.DodajPodpore(1, sztywna, {1, 1, 0, 0, 0, 0});
  m.DodajPodpore(3, sztywna, {0, 1, 0, 0, 0, 0});
  m.DodajSchemat().Przemieszczenia = 4;
  TSchematObciazen& drugi = m.DodajSchemat();
  drugi.Przemieszczenia = 4;
  drugi.Grawitacja[1] = -1;
  TPrzemieszczenieWymuszone prw{};
  prw.Wezel = 3;
  prw.Schemat = 1;
  prw.Rodzaj = TRodzajPrzemieszczenia::Zadane;
  prw.U[1] = -static_cast<float>(osiadanie);
  m.Zapisz("PRW", std::vector{prw});
  ASSERT_NO_FATAL_FAILURE(Licz());

  WynikiObliczenia w(3, 2, 2);
  ASSERT_EQ(w.sumy.size(), 2u);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(w.sumy[0][c], 0.0f) << c;
  EXPECT_TRUE(Blisko(w.U(3, 1), -osiadanie / 1000));
  EXPECT_TRUE(Blisko(w.U(2, 1), -osiadanie / 2000));
  EXPECT_NEAR(w.Pret(1).SilyKoniec[5], 0.0, 1e-6);
  EXPECT_NEAR(w.Reakcja(1).Reakcje[1], 0.0, 1e-6);

  const double g = 25 * 0.01;
  EXPECT_NEAR(w.sumy[1][1], -g * L, 1e-5);
  EXPECT_EQ(w.sumy[1][2], 0.0f);
  w.Rownowaga(2, 1e-5);
}

// A square wall element (model type 8, 1 m x 1 m, 0.1 m thick) on a pin and
// a roller along its left edge, pulled by 5 kN at each right corner: a
// uniform stress sigma x = 10 / (0.1 x 1) = 100 kPa, ux = sigma L / E =
// 5e-7 m between the edges, and the free lateral contraction
// uy = -nu sigma / E = -1.25e-7 m along the top.
TEST_F(Obliczenia, TarczaJednorodneRozciaganie) {
  m.typ = 8;
  const int A = m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 0});
  const int B = m.DodajWezel(1, 0, 0, {1, 1, 0, 0, 0, 0});
  const int C = m.DodajWezel(1, 1, 0, {1, 1, 0, 0, 0, 0});
  const int D = m.DodajWezel(0, 1, 0, {1, 1, 0, 0, 0, 0});
  m.DodajPlaski({A, B, C, D, 0}, mat, m.DodajGrubosc(0.1));
  m.DodajPodpore(A, sztywna, {1, 1, 0, 0, 0, 0});
  m.DodajPodpore(D, sztywna, {1, 0, 0, 0, 0, 0});
  m.DodajSchemat().SilySkupione = 1;
  m.Zapisz("SKU", std::vector{test::Sila(B, {5, 0, 0}), test::Sila(C, {5, 0, 0})});
  ASSERT_NO_FATAL_FAILURE(Licz());

  WynikiObliczenia w(4, 0, 2);
  const double E = 2e8, sigma = 100;
  // Measured from the supported edge: the supports are stiff springs that
  // give by R / k = 5 / 1e10 m.
  EXPECT_TRUE(Blisko(w.U(B, 0) - w.U(A, 0), sigma / E));
  EXPECT_TRUE(Blisko(w.U(C, 0) - w.U(D, 0), sigma / E));
  EXPECT_TRUE(Blisko(w.U(C, 1), -0.25 * sigma / E));
  EXPECT_TRUE(Blisko(w.U(D, 1), -0.25 * sigma / E));
  const auto swp = test::Czytaj<TWynikPlaskiego>("T.SWP");
  ASSERT_EQ(swp.size(), 1u);
  EXPECT_TRUE(Blisko(swp[0].Naprezenia[0], sigma));
  EXPECT_NEAR(swp[0].Naprezenia[1], 0.0, 1e-6 * sigma);
  EXPECT_NEAR(swp[0].Naprezenia[3], 0.0, 1e-6 * sigma);
  w.Rownowaga(1, 1e-6);
}

}  // namespace
}  // namespace qd6::kalder
