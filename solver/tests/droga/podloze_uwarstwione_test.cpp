// The layered subsoil along the whole road: a plate resting on subsoil
// elements of a soil profile, the real Kalder6 iterating on the springs
// until the settlement they give matches the Boussinesq settlement of the
// layers, the displacements read back against the closed form.
//
// Units: E in MPa x 1000 = kPa.
#include "solver/tests/droga/droga.h"

#include <map>
#include <numbers>

#include "common/rekordy_obciazen.h"
#include "platform/tests/uruchom_program.h"
#include "solver/przebieg/forma_solvera.h"
#include "solver/solver.h"

namespace qd6::droga {
namespace {

// The depth integral of z^3 / (rho2 + z^2)^(5/2), in closed form.
double Calka(double rho2, double zb, double zt) {
  auto F = [&](double z) { return -1 / std::sqrt(rho2 + z * z) + rho2 / (3 * std::pow(rho2 + z * z, 1.5)); };
  return F(zb) - F(zt);
}

// A stiff plate 2 m x 1 m (1 m thick, E = 30000 MPa) of two square
// elements, each on a subsoil element of profile 1: a crust of E1 =
// 2e6 MPa down to 1 m on a layer of E2 = 20 MPa down to 5 m (nu = 0, so
// the oedometric modulus is E), no self weight counted (a = 0): the active
// depth is the bottom, 5 m. N = 200 kN at the middle: each element carries
// N / 2, and its settlement is N / 2 times the sum over both elements
// (distance 0 and 1 m between centroids) and both layers of
// (3 / (2 pi)) / M0 (Boussinesq's stress of a point force) times the
// integral of z^3 / (rho^2 + z^2)^(5/2), from 0.2 m
// (crust) and 1 m (layer) down. The plate settles by that everywhere once
// the springs have settled (about 2.9 mm); on the starting springs of
// 1 MPa/m it would sink by N / (2 m2 x 1000 kPa/m) = 0.1 m. The rotations
// of node 2, which the symmetry of the load keeps at 0, are held, so that
// the task has a support.
class PodlozeUwarstwione : public TestDrogi {
 protected:
  static constexpr double N = 200, E1 = 2e9, E2 = 2e4, h1 = 1, h2 = 5;
  // The plate, its profile and its load case (point forces; `temperatury`
  // also marks the case's node temperatures, as a shrinkage task holds it).
  void SztywnaPlyta(bool temperatury = false) {
    Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = 1;
    EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().RodzajPodloza = 1;
    Zapisz(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(2, 1, {3, 4})});
    std::vector<TPodloze> tgr(2, TPodloze{});
    for (auto& t : tgr) t.Numer = 1;
    tgr[0].C = static_cast<float>(E1 / 1000), tgr[0].Wartosc56 = static_cast<float>(h1);
    tgr[1].C = static_cast<float>(E2 / 1000), tgr[1].Wartosc56 = static_cast<float>(h2);
    EXPECT_EQ(this->P().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(2, TPodlozeElementu{});
    for (int i = 0; i < 2; ++i) egr[i].Element = i + 1, egr[i].Opis = 1;
    EXPECT_EQ(this->P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    if (temperatury) s.TemperaturyStare = 1;
    Schematy({s});
    const float pol = static_cast<float>(-N / 2);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, pol}), Sila(5, {0, 0, pol})}),
              StanPliku::Ok);
    OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, 20, "0,01");
  }
  static double Osiadanie() {
    const double boussinesq = 3 / (2 * std::numbers::pi);
    double wspolczynnik = 0;
    for (double rho2 : {0.0, 1.0})
      wspolczynnik += boussinesq / E1 * Calka(rho2, h1, 0.2) + boussinesq / E2 * Calka(rho2, h2, h1);
    return N / 2 * wspolczynnik;
  }
  // The iterations of case 1 on the task's ".ITE" line: at least two
  // solutions.
  int IteracjePrzypadku1() {
    std::ifstream ite(folder_ / "Test.ITE");
    int przebieg = 0, iteracje = 0;
    EXPECT_TRUE(ite >> przebieg >> iteracje);
    EXPECT_EQ(przebieg, 1);
    EXPECT_GE(iteracje, 2);
    return iteracje;
  }
  void SprawdzOsiadanie() {
    const Wyniki w = Wczytaj(1);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Blisko(w.U(n, 2), -Osiadanie(), 2e-3)) << n << " " << w.U(n, 2);
  }
};

TEST_F(PodlozeUwarstwione, SztywnaPlytaOsiadaJakWarstwy) {
  ASSERT_NO_FATAL_FAILURE(SztywnaPlyta());
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  ASSERT_NO_FATAL_FAILURE(SprawdzOsiadanie());
  // Each subsoil element carries N / 2 and keeps the active depth it was
  // given.
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 2u);
  for (const auto& r : swg) {
    EXPECT_DOUBLE_EQ(r.Glebokosc, h2);
    double suma = 0;
    for (int k = 0; k < 4; ++k) suma += r.Sily[3 * k + 2];
    EXPECT_TRUE(Blisko(std::fabs(suma), N / 2, 2e-3)) << suma;
  }
}

// The solver window run in this process on the task the editor wrote, "Licz"
// clicked with the mouse: the linear statics on the layered subsoil
// iterates, and the line of the load case and iteration shows the
// iteration the case ended with, as its ".ITE" line records it.
TEST_F(PodlozeUwarstwione, OknoPokazujeIteracjeLiniowejNaWarstwach) {
  ASSERT_NO_FATAL_FAILURE(SztywnaPlyta());
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  fs::current_path(folder_);
  kalder::NowyStanSolvera();
  kalder::TFormSolver f(kalder::StanSolvera(), {"Test"});
  ASSERT_FALSE(f.ZakonczonyPrzyStarcie());
  f.Show();
  f.ButtonLicz.MouseDown(ui::mbLeft, ui::ssLeft, 10, 10);
  f.ButtonLicz.Click();
  f.ButtonLicz.MouseUp(ui::mbLeft, 0, 10, 10);
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  EXPECT_EQ(f.TekstLiniiPostepu(), "Schemat: 1         Iteracja: " + std::to_string(IteracjePrzypadku1()));
  ASSERT_NO_FATAL_FAILURE(SprawdzOsiadanie());
}

// The shrinkage deflections of a plate on the layered subsoil iterate its
// springs as the linear statics does: the same stiff plate, calculated,
// then given the shrinkage data of its derived task with no reinforcement
// (so no shrinkage curvature) and run again in kind 6, settles by the
// layers' settlement, not by the starting springs'.
TEST_F(PodlozeUwarstwione, SkurczPlytyNaWarstwachIterujeSprezyny) {
  ASSERT_NO_FATAL_FAILURE(SztywnaPlyta(true));
  std::vector<TTemperatura> ten;
  for (int w = 1; w <= 6; ++w) ten.push_back(TTemperatura{w, 1, 0, 0});
  EXPECT_EQ(PlikZadania(Plik("TEN"), sizeof(TTemperatura)).ZapiszWszystkie(ten), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  TElementSkurczu e{};
  e.RekordZbrojenia = 1;
  e.Grubosc = 1;
  for (int l = 0; l < 4; ++l) {
    e.Srednice[l] = 12;
    e.Otuliny[l] = 25;
  }
  ASSERT_NO_FATAL_FAILURE(DaneSkurczuZadania(e, 2));
  fs::remove(folder_ / "Test.PRS");
  fs::remove(folder_ / "Test.ITE");
  const auto k = Kalder6();
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  IteracjePrzypadku1();
  ASSERT_NO_FATAL_FAILURE(SprawdzOsiadanie());
}

// The cracked plate and the exceptional loads do not iterate the layered
// subsoil (the one rebuilds the subsoil elements, and with them the
// starting springs, between its solutions; the other solves once): the
// real Kalder6 refuses the plate on the layers with the notice naming the
// kind and the subsoil, and writes no results.
TEST_F(PodlozeUwarstwione, ZarysowanaIWyjatkoweNaWarstwachOdmowione) {
  ASSERT_NO_FATAL_FAILURE(SztywnaPlyta());
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  for (const auto& [rodzaj, tekst] : {std::pair<int, std::string>{5, "Zarysowana płyta żelbetowa"},
                                      std::pair<int, std::string>{7, "Obciążenia wyjątkowe"}}) {
    SCOPED_TRACE(rodzaj);
    TNaglowekZadania hd = NaglowekZPliku();
    hd.RodzajObliczen = static_cast<std::uint8_t>(rodzaj);
    ASSERT_EQ(ZapiszNaglowekZadania(P().OGL, hd), StanPliku::Ok);
    fs::remove(folder_ / "Test.PRS");
    // The message line is cut at the dialog's width after "uwarstwi".
    const auto k = Kalder6("answer \"" + tekst + " - podłoże uwarstwi\" OK\n");
    EXPECT_EQ(k.kod, 0) << k.bledy;
    EXPECT_FALSE(fs::exists(folder_ / "Test.PRS"));
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  }
}

// Plates on the layered subsoil calculated by the real Tobrin6.
class PodlozeUwarstwioneWTobrin6 : public TestDrogi {
 protected:
  // A plate model 1 m thick of modulus Ep (MPa, nu = 0, no weight) on the
  // layered subsoil: nodes 1 .. 4 along y = 0 and 5 .. 8 along y = a, at
  // x = 0, a, 2a, 3a; the elements `elementy` and the supports `podpory`.
  void PlytaNaWarstwach(double Ep, double a, const std::vector<TElementPlaski>& elementy,
                        const std::vector<TPodpora>& podpory) {
    Wlasciwosci(Ep, 0, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = 1;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().RodzajPodloza = 1;
    H().OczkoX = H().OczkoY = 0.3f;
    std::vector<TWezel> wezly;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 4; ++i) wezly.push_back({a * i, a * j, 0});
    Zapisz(9, wezly, {}, elementy, podpory);
  }
  // A stiff plate 3 m x 1 m of three elements (nodes 1..4 along y = 0 and
  // 5..8 along y = 1, at x = 0, 1, 2, 3; 1 m thick, 30000 MPa) on a crust
  // of 2e6 MPa down to 1 m over 20 MPa down to 5 m (nu = 0, no weight),
  // with the profile's tension cut-off and bearing limit (100 kPa) as
  // given; N with its resultant at x = 0.25 m (0.75 N on the nodes at
  // x = 0, 0.25 N on those at x = 1), and no support.
  void Pasek(double N, std::uint8_t bezRozciagania, std::uint8_t nosnosc) {
    ASSERT_NO_FATAL_FAILURE(
        PlytaNaWarstwach(30000, 1, {Plaski(1, 2, 6, 5), Plaski(2, 3, 7, 6), Plaski(3, 4, 8, 7)}, {}));
    std::vector<TPodloze> tgr(2, TPodloze{});
    for (auto& t : tgr) t.Numer = 1;
    tgr[0].C = 2e6f, tgr[0].Wartosc56 = 1;
    tgr[1].C = 20, tgr[1].Wartosc56 = 5;
    tgr[0].Jednostronne = bezRozciagania;
    tgr[0].Ograniczone = nosnosc;
    tgr[0].GranicaNosnosci = 100;
    ASSERT_EQ(P().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(3, TPodlozeElementu{});
    for (int i = 0; i < 3; ++i) egr[i].Element = i + 1, egr[i].Opis = 1;
    ASSERT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    const float brzeg = static_cast<float>(-0.75 * N / 2), blizej = static_cast<float>(-0.25 * N / 2);
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(1, {0, 0, brzeg}), Sila(5, {0, 0, brzeg}),
                                                                 Sila(2, {0, 0, blizej}), Sila(6, {0, 0, blizej})}),
              StanPliku::Ok);
  }
  // The vertical displacement of every model node in case 1, from .WES and
  // .PRS (a task without supports has no .SWR for `Wyniki`).
  std::map<int, double> PrzemieszczeniaZ() {
    std::vector<TDaneSolveraWES> wes;
    std::vector<TWynikSchematu> prs;
    EXPECT_EQ(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)).CzytajWszystkie(wes),
              StanPliku::Ok);
    EXPECT_EQ(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(prs),
              StanPliku::Ok);
    std::map<int, double> u;
    for (std::size_t i = 0; i < wes.size() && i < prs.size(); ++i) u[wes[i].Wezel] = prs[i].Przemieszczenia[2];
    return u;
  }
  // A stiff strip 1 m thick (3e7 MPa) of the plane elements `elementy` on
  // nodes 1 .. 4 along y = 0 and 5 .. 8 along y = a, at x = 0, a, 2a, 3a,
  // with the supports `podpory`, every element on one layer of modulus E
  // (MPa, nu = 0, no weight) down to 0.25 m, with the tension cut-off as
  // given.
  void PasekNaCienkiejWarstwie(double E, double a, const std::vector<TElementPlaski>& elementy,
                               std::uint8_t bezRozciagania, const std::vector<TPodpora>& podpory = {}) {
    ASSERT_NO_FATAL_FAILURE(PlytaNaWarstwach(3e7, a, elementy, podpory));
    std::vector<TPodloze> tgr(1, TPodloze{});
    tgr[0].Numer = 1;
    tgr[0].C = static_cast<float>(E);
    tgr[0].Wartosc56 = 0.25f;
    tgr[0].Jednostronne = bezRozciagania;
    ASSERT_EQ(P().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(elementy.size(), TPodlozeElementu{});
    for (std::size_t i = 0; i < egr.size(); ++i) egr[i].Element = static_cast<std::int32_t>(i + 1), egr[i].Opis = 1;
    ASSERT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  }
  // The real Tobrin6 calculates the task as the user does: the store's
  // header shows no decimals (kept), the full menu, "Obliczenia", the
  // self-weight notice, the analysis kind (with the layered subsoil the
  // dialog offers the non-linear statics first), 40 iterations to 0,01 %;
  // it starts a stand-in of the solver, and the real Kalder6 runs next. The
  // run leaves no temp files and one ".ITE" line: case 1, at least two
  // solutions, within 0,01 % (a line for each of `schematy` cases).
  // `odpowiedzi` are script lines that answer the messages Kalder6 shows
  // (a refusal, a warning); with them the run still leaves no temp files,
  // and its .ITE is left to the caller.
  // `edytor`: script lines that answer the editor's own notices first.
  void LiczWTobrin6(int rodzaj, const std::string& odpowiedzi = "", int schematy = 1, const std::string& edytor = "") {
    fs::create_directories(folder_ / "bin");
    std::ofstream(folder_ / "bin" / "Kalder6") << "#!/bin/sh\nexit 0\n";
    fs::permissions(folder_ / "bin" / "Kalder6", fs::perms::owner_all);
    const auto program = testy::UruchomProgram(
        std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
        std::string("program Tobrin6\nanswer \"Liczby będą pokazywane\" Nie\nset TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonOblicz\n") +
            edytor + "answer \"Nie ma obciążenia ciężarem własnym\" OK\n" +
            (rodzaj == 0 ? "click TFormOblicz.RadioButtonLin\n" : "click TFormOblicz.RadioButtonNielin\n") +
            "set TFormOblicz.EditLIter 40\nset TFormOblicz.EditDIter 0,01%\nclick TFormOblicz.ButtonOK\n");
    ASSERT_EQ(program.Kod, 0) << program.Bledy;
    ASSERT_EQ(NaglowekZPliku().RodzajObliczen, rodzaj);
    fs::current_path(folder_);
    const auto k = kalder::test::UruchomKalder6({"Test"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n" + odpowiedzi);
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    if (!odpowiedzi.empty()) return;
    std::ifstream f(folder_ / "Test.ITE");
    for (int v = 1; v <= schematy; ++v) {
      int przebieg = 0, iteracje = 0;
      double ostatnia = -1;
      ASSERT_TRUE(f >> przebieg >> iteracje >> ostatnia) << v;
      EXPECT_EQ(przebieg, v);
      EXPECT_GE(iteracje, 2);
      EXPECT_GE(ostatnia, 0.0);
      EXPECT_LE(ostatnia, 0.01);
    }
  }
};

// The vertical stress (kPa) under the centre of a rectangle 2a x 2b
// loaded by q, at depth z (Boussinesq, integrated over the rectangle).
double NaprezeniePodSrodkiem(double q, double a, double b, double z) {
  const double R = std::sqrt(a * a + b * b + z * z);
  return 2 * q / std::numbers::pi *
         (a * b * z * (a * a + b * b + 2 * z * z) / ((a * a + z * z) * (b * b + z * z) * R) +
          std::atan(a * b / (z * R)));
}

// The integral of f from z1 to z2 by Simpson's rule on 2000 parts.
template <class F>
double Simpson(F f, double z1, double z2) {
  const int n = 2000;
  const double h = (z2 - z1) / n;
  double s = f(z1) + f(z2);
  for (int k = 1; k < n; ++k) s += (k % 2 ? 4 : 2) * f(z1 + k * h);
  return s * h / 3;
}

// A large flexible plate (or flat shell) 9 m x 9 m, meshed at 0.3 m (30 x 30
// elements, every one on a subsoil element of profile 1), 0.1 m thick with
// E = 1000 MPa, under q = 20 kPa as nodal forces by node area. Every element
// is marked as of reduced torsion at 0 %: for a plate that mark is its
// torsion, never a strength criterion (read as one, criterion 1 with the
// limit 0 would switch off every element with a positive moment), so the
// non-linear statics keeps every element.
//
// The profile: a crust of E = 2e6 MPa down to 1 m, then 10 MPa down to 2 m
// and 20 MPa down to 4 m, nu = 0.25 everywhere, so the oedometric modulus
// M0 = E (1 - nu) / ((1 + nu)(1 - 2 nu)) = 1.2 E. The soil weighs
// 18 kN/m3 and the limit ratio is a = 0.5, so a times its own stress is
// 9 z kPa; under the centre the load's stress (by the rectangle formula,
// q = 20) is 18.96 kPa at 2 m (above 18) and below 20 at 2.5 m (under
// 22.5): the active depth at the centre is 2.5 m, within the last layer.
// The plate is flexible, so the pressure is q everywhere, and the centre
// settles by the integral over the active depth of the stress over M0:
//   s = int_1^2 sigma / M0_2 dz + int_2^2.5 sigma / M0_3 dz
// (the crust adds below 1e-8 m). With a wide load (sigma = q) this is
// q (1 / 12000 + 0.5 / 24000) = 2.08 mm; the finite plate gives a little
// less. The run: linear statics, and the non-linear statics with no
// contact rule and with the tension cut-off (which must not act): each
// must give the same settlement.
//
// Near the edges the springs cannot settle. Each element's settlement is
// integrated down to its own active depth, a multiple of 0.5 m: along the
// middle row (y = 4.65 m) the stress of the load under the first element
// (x = 0.15 m) is 11.8 kPa at 1 m (above 9) and 11.1 at 1.5 m (under 13.5),
// so it reaches 1.5 m; under the third (x = 0.75 m) it is 15.3 kPa at 1.5 m
// (above 13.5) and 14.0 at 2 m (under 18), so it reaches 2 m, twice as far
// into the soft layer below the crust. The soil under the third element
// then settles, under its neighbours' pressures alone, by more than the
// plate there, which its neighbours hold up: its spring (pressure over
// settlement) shrinks on every pass and no spring of it can stand for the
// soil. Every kind of run must say that it has not reached its accuracy
// (40 passes, the gap kept in .ITE) rather than call that state converged.
struct PrzypadekDuzejPlyty {
  const char* opis;
  int typModelu;
  int rodzaj;
  std::uint8_t bezRozciagania;
};
// A failing case prints as its description.
void PrintTo(const PrzypadekDuzejPlyty& p, std::ostream* os) { *os << p.opis; }

// The vertical stress (kPa) at depth z under the point (x, y) of the
// rectangle [0, Lx] x [0, Ly] loaded by q: four rectangles with a corner at
// the point, each a quarter of the stress under the centre of a rectangle
// twice its size.
double NaprezeniePodPunktem(double q, double Lx, double Ly, double x, double y, double z) {
  double s = 0;
  for (double bx : {x, Lx - x})
    for (double by : {y, Ly - y}) s += NaprezeniePodSrodkiem(q, bx, by, z) / 4;
  return s;
}

class DuzaPlytaNaPodlozuUwarstwionym : public PodlozeUwarstwioneWTobrin6,
                                       public ::testing::WithParamInterface<PrzypadekDuzejPlyty> {};

TEST_P(DuzaPlytaNaPodlozuUwarstwionym, SrodekOsiadaJakWarstwyPodObciazeniem) {
  const PrzypadekDuzejPlyty& c = GetParam();
  const int n = 30;
  const double a = 0.3, L = n * a, q = 20, nu = 0.25;
  Wlasciwosci(1000, 0.2, 0, 100, 1000, 1000, 1000);
  TGrubosc g{};
  g.h = 0.1;
  ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  H().RodzajPodloza = 1;
  H().OczkoX = H().OczkoY = 0.3f;
  auto Wezel = [&](int i, int j) { return j * (n + 1) + i + 1; };
  std::vector<TWezel> wezly;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) wezly.push_back({i * a, j * a, 0});
  std::vector<TElementPlaski> plaskie;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      TElementPlaski e = Plaski(Wezel(i, j), Wezel(i + 1, j), Wezel(i + 1, j + 1), Wezel(i, j + 1));
      e.Znacznik = 1;
      e.WartoscZnacznika = 0;
      plaskie.push_back(e);
    }
  const int srodek = Wezel(n / 2, n / 2);
  // The loads are vertical and symmetric: the supports carry nothing. A
  // plate's centre keeps its rotations; a shell's centre and one edge node
  // keep it in its plane.
  std::vector<TPodpora> podpory;
  if (c.typModelu == 9)
    podpory.push_back(Podpora(srodek, 1, {3, 4}));
  else
    podpory = {Podpora(srodek, 1, {0, 1}), Podpora(Wezel(n, n / 2), 1, {1})};
  Zapisz(c.typModelu, wezly, {}, plaskie, podpory);

  const double E[3] = {2e6, 10, 20}, dno[3] = {1, 2, 4};
  std::vector<TPodloze> tgr(3, TPodloze{});
  for (int k = 0; k < 3; ++k) {
    tgr[k].Numer = 1;
    tgr[k].C = static_cast<float>(E[k]);
    tgr[k].Wartosc52 = static_cast<float>(nu);
    tgr[k].Wartosc56 = static_cast<float>(dno[k]);
    tgr[k].CiezarObjetosciowy = 18;
  }
  tgr[0].Wartosc64 = 0.5f;
  tgr[0].Jednostronne = c.bezRozciagania;
  ASSERT_EQ(P().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr(plaskie.size(), TPodlozeElementu{});
  for (std::size_t i = 0; i < egr.size(); ++i) egr[i].Element = static_cast<std::int32_t>(i + 1), egr[i].Opis = 1;
  ASSERT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);

  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  std::vector<TSilaSkupiona> sily;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const double udzial = (i == 0 || i == n ? 0.5 : 1.0) * (j == 0 || j == n ? 0.5 : 1.0);
      sily.push_back(Sila(Wezel(i, j), {0, 0, static_cast<float>(-q * a * a * udzial)}));
    }
  ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(c.rodzaj, "answer \"Dokładność rozwiązania\" OK\n"));
  EXPECT_EQ(WykonaneLinie(), (std::vector<int>{2, 3}));
  {
    std::ifstream f(folder_ / "Test.ITE");
    int przebieg = 0, iteracje = 0;
    double dokladnosc = 0;
    ASSERT_TRUE(f >> przebieg >> iteracje >> dokladnosc);
    EXPECT_EQ(iteracje, 40);
    EXPECT_GT(dokladnosc, 5.0);
  }

  const double M2 = 1.2 * E[1] * 1000, M3 = 1.2 * E[2] * 1000;
  auto sigma = [&](double z) { return NaprezeniePodSrodkiem(q, L / 2, L / 2, z); };
  ASSERT_GT(sigma(2.0), 9 * 2.0);
  ASSERT_LT(sigma(2.5), 9 * 2.5);
  const double osiadanie = Simpson(sigma, 1, 2) / M2 + Simpson(sigma, 2, 2.5) / M3;
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(srodek, 2), -osiadanie, 5e-3)) << w.U(srodek, 2) << " " << -osiadanie;
  // The four elements about the centre were given its active depth, and
  // every element carries its share of the load.
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), plaskie.size());
  for (int el : {(n / 2 - 1) * n + n / 2 - 1, (n / 2 - 1) * n + n / 2, (n / 2) * n + n / 2 - 1, (n / 2) * n + n / 2})
    EXPECT_DOUBLE_EQ(swg[static_cast<std::size_t>(el)].Glebokosc, 2.5) << el;
  double suma = 0;
  for (const auto& r : swg)
    for (int k = 0; k < 4; ++k) suma += r.Sily[3 * k + 2];
  EXPECT_TRUE(Blisko(std::fabs(suma), q * L * L, 1e-3)) << suma;

  // The first and the third element of the middle row reach 1.5 m and 2 m,
  // as the stress of the load under them gives.
  const int wiersz = n / 2;
  auto Pod = [&](int kolumna, double z) { return NaprezeniePodPunktem(q, L, L, (kolumna + 0.5) * a, (wiersz + 0.5) * a, z); };
  ASSERT_GT(Pod(0, 0.5), 9 * 0.5);
  ASSERT_GT(Pod(0, 1.0), 9 * 1.0);
  ASSERT_LT(Pod(0, 1.5), 9 * 1.5);
  ASSERT_GT(Pod(2, 1.5), 9 * 1.5);
  ASSERT_LT(Pod(2, 2.0), 9 * 2.0);
  EXPECT_DOUBLE_EQ(swg[static_cast<std::size_t>(wiersz * n)].Glebokosc, 1.5);
  EXPECT_DOUBLE_EQ(swg[static_cast<std::size_t>(wiersz * n + 2)].Glebokosc, 2.0);
  // The soil under the third element, down to its 2 m, settles under the
  // final pressures of all the other elements (Boussinesq's point-force
  // stress integrated in closed form over the layers, from 0.2 m in the
  // crust) by more than the plate's mean displacement there: no pressure
  // of its own, however small, could close that gap.
  const int e = wiersz * n + 2;
  const double b = 3 / (2 * std::numbers::pi);
  double odInnych = 0;
  for (int j = 0; j < n * n; ++j) {
    if (j == e) continue;
    double I = 0;
    for (int k = 0; k < 4; ++k) I += swg[static_cast<std::size_t>(j)].Sily[3 * k + 2];
    const double dx = (j % n - e % n) * a, dy = (j / n - e / n) * a;
    const double r2 = dx * dx + dy * dy;
    const double c = b / (1.2 * E[0] * 1000) * Calka(r2, dno[0], 0.2) + b / M2 * Calka(r2, 2.0, dno[0]);
    odInnych += c * I;
  }
  std::map<int, double> u = PrzemieszczeniaZ();
  double srednie = 0;
  for (int wz : {Wezel(2, wiersz), Wezel(3, wiersz), Wezel(3, wiersz + 1), Wezel(2, wiersz + 1)}) srednie += u[wz] / 4;
  EXPECT_LT(srednie, 0);
  EXPECT_GT(odInnych, 1.1 * std::fabs(srednie)) << odInnych << " " << srednie;
}

// The stiff strip (Pasek), loaded off its middle by N = 200 kN. With
// the tension cut-off the subsoil beyond x = 1 would pull, so it lets go:
// the plate then rests on the two lines of nodes at x = 0 and x = 1 alone,
// which by statics carry 0.75 N and 0.25 N whatever the springs, and the
// far part rises. The plate has no support: the subsoil carries the whole
// load, so its forces add up to N.
TEST_F(PodlozeUwarstwioneWTobrin6, KrawedzOdrywaSieBezRozciagania) {
  {
    const double N = 200;
    ASSERT_NO_FATAL_FAILURE(Pasek(N, 1, 0));
    ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(3));

    // The subsoil forces by line of nodes (the x of each element's four
    // nodes in their order).
    std::vector<TWynikPodloza> swg;
    ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg),
              StanPliku::Ok);
    ASSERT_EQ(swg.size(), 3u);
    double linia[4] = {};
    for (int e = 0; e < 3; ++e) {
      const int x[4] = {e, e + 1, e + 1, e};
      for (int k = 0; k < 4; ++k) linia[x[k]] += swg[e].Sily[3 * k + 2];
    }
    EXPECT_TRUE(Blisko(std::fabs(linia[0] + linia[1] + linia[2] + linia[3]), N, 1e-4));
    {
      EXPECT_TRUE(Blisko(std::fabs(linia[0]), 0.75 * N, 1e-3)) << linia[0];
      EXPECT_TRUE(Blisko(std::fabs(linia[1]), 0.25 * N, 1e-3)) << linia[1];
      EXPECT_EQ(linia[2], 0.0);
      EXPECT_EQ(linia[3], 0.0);
      // The far part rises, while the line at x = 1 settles (solver nodes
      // found by their x).
      std::vector<TDaneSolveraWES> wes;
      std::vector<TWynikSchematu> prs;
      ASSERT_EQ(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)).CzytajWszystkie(wes),
                StanPliku::Ok);
      ASSERT_EQ(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(prs),
                StanPliku::Ok);
      ASSERT_EQ(prs.size(), wes.size());
      for (std::size_t i = 0; i < wes.size(); ++i) {
        const double uz = prs[i].Przemieszczenia[2];
        if (std::fabs(wes[i].x - 1) < 1e-9) {
          EXPECT_LT(uz, 0) << i;
        }
        if (wes[i].x > 1.5) {
          EXPECT_GT(uz, 0) << i;
        }
      }
    }
  }
}

// The same strip in the linear statics, its profile without the cut-off.
// The soft layer lies under a 1 m crust, so an element's soil settles
// mostly under its neighbours' pressures, and where the far end would pull
// no spring of pressure over settlement stands for the soil: the springs
// of the loaded elements shrink towards nothing, a far one takes the load,
// and the largest displacement stops changing all the same. What is left
// is not the soil's answer: the settlement that the final pressures give
// in the layers (the Boussinesq integral in closed form, down to the
// active depth each element was given) is far from the plate's. The run
// must say that it has not reached its accuracy instead of presenting that
// state as converged, and .ITE keeps how far it is.
TEST_F(PodlozeUwarstwioneWTobrin6, LiniowoNieustalonePodlozeMowiODokladnosci) {
  const double N = 200;
  ASSERT_NO_FATAL_FAILURE(Pasek(N, 0, 0));
  ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(0, "answer \"Dokładność rozwiązania\" OK\n"));
  EXPECT_EQ(WykonaneLinie(), (std::vector<int>{2, 3}));
  std::ifstream f(folder_ / "Test.ITE");
  int przebieg = 0, iteracje = 0;
  double dokladnosc = 0;
  ASSERT_TRUE(f >> przebieg >> iteracje >> dokladnosc);
  EXPECT_EQ(iteracje, 40);
  EXPECT_GT(dokladnosc, 10.0);

  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 3u);
  std::map<int, double> u = PrzemieszczeniaZ();
  double I[3] = {}, srednie[3] = {};
  for (int e = 0; e < 3; ++e) {
    for (int k = 0; k < 4; ++k) I[e] += swg[e].Sily[3 * k + 2];
    for (int n : {e + 1, e + 2, e + 6, e + 5}) srednie[e] += u[n] / 4;
  }
  const double b = 3 / (2 * std::numbers::pi);
  double najwieksze = 0, roznica = 0;
  for (int i = 0; i < 3; ++i) {
    const double H = swg[i].Glebokosc;
    double osiadanie = 0;
    for (int j = 0; j < 3; ++j) {
      const double r2 = (i - j) * (i - j);
      double c = b / 2e9 * Calka(r2, std::min(1.0, H), 0.2);
      if (H > 1) c += b / 2e4 * Calka(r2, H, 1);
      osiadanie -= c * I[j];
    }
    najwieksze = std::max({najwieksze, std::fabs(osiadanie), std::fabs(srednie[i])});
    roznica = std::max(roznica, std::fabs(osiadanie - srednie[i]));
  }
  EXPECT_GT(roznica, 0.5 * najwieksze) << roznica << " " << najwieksze;
}

// A stiff strip 6 m x 2 m of three square elements (nodes 1..4 along y = 0
// and 5..8 along y = 2, at x = 0, 2, 4, 6; 1 m thick, E = 3e7 MPa) on a
// profile of one thin layer, E = 1 MPa (nu = 0, so M0 = E) from the top of
// the integral at 0.2 m down to 0.25 m, without weight. An element's own
// pressure settles it by c = (3 / (2 pi)) / M0 * (1 / 0.2 - 1 / 0.25) per
// kN; a neighbour 2 m away adds 1e-5 of that per kN, so every element gets
// the same spring k = 1 / c and the strip rests on uniform springs. Each
// element shares its spring among its four nodes, so the node lines at
// x = 0, 2, 4, 6 hold the weights 0.5, 1, 1, 0.5, and a rigid strip under
// N with its resultant at x_N gives the line forces w (N / 3 +
// N (x_N - 3)(x - 3) / 11) (11 = sum of w (x - 3)^2), settling by c times
// the same bracket: N/A +- M/W over the layered compliance. Inside the
// core (x_N = 2.4) every line presses; outside it (x_N = 0.5, beyond
// 3 - 11/9) the line at x = 6 pulls by 0.1742 N. That is the linear
// statics' answer: the springs stand for the soil there (pressure and
// settlement change sign together), and the cut-off of a profile is read
// by the non-linear statics alone; with the cut-off set the linear run
// says so before it computes ("Elementy nieliniowe liczone liniowo:"
// "podłoże"). The strip's own stiffness changes these by under 0.05 %:
// (k / (4 D))^(1/4) L = 0.13.
// Cut into triangles, the strip's springs settle all the same (the run
// reaches its accuracy, not a message), although a triangle's node shares
// differ, so that the mean displacement its spring sees is not the plain
// mean its spring is updated from.
struct PrzypadekPaska {
  const char* opis;
  double xN;
  std::uint8_t bezRozciagania;
  bool trojkaty = false;
};
// A failing case prints as its description.
void PrintTo(const PrzypadekPaska& p, std::ostream* os) { *os << p.opis; }

class SztywnyPasekNaCienkiejWarstwie : public PodlozeUwarstwioneWTobrin6,
                                       public ::testing::WithParamInterface<PrzypadekPaska> {};

TEST_P(SztywnyPasekNaCienkiejWarstwie, LiniowoJakNaRownychSprezynach) {
  const PrzypadekPaska& c = GetParam();
  const double N = 200, E = 1, a = 2;
  // Triangles: each square cut along its diagonal from (x, 0) to (x + 2, 2).
  std::vector<TElementPlaski> elementy;
  for (int i = 1; i <= 3; ++i)
    if (c.trojkaty)
      elementy.push_back(Plaski(i, i + 1, i + 5, 0)), elementy.push_back(Plaski(i, i + 5, i + 4, 0));
    else
      elementy.push_back(Plaski(i, i + 1, i + 5, i + 4));
  ASSERT_NO_FATAL_FAILURE(PasekNaCienkiejWarstwie(E, a, elementy, c.bezRozciagania));
  const std::size_t NE = elementy.size();
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  // N split between the two node lines about x_N (half on each node).
  const int lewa = static_cast<int>(std::floor(c.xN / a));
  const double t = c.xN / a - lewa;
  const float Fl = static_cast<float>(-(1 - t) * N / 2), Fp = static_cast<float>(-t * N / 2);
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(lewa + 1, {0, 0, Fl}), Sila(lewa + 5, {0, 0, Fl}),
                                                               Sila(lewa + 2, {0, 0, Fp}), Sila(lewa + 6, {0, 0, Fp})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(0, c.bezRozciagania ? "answer \"podłoże\" OK\n" : ""));
  EXPECT_EQ(WykonaneLinie(), c.bezRozciagania ? (std::vector<int>{2, 3}) : (std::vector<int>{2}));
  std::ifstream f(folder_ / "Test.ITE");
  int przebieg = 0, iteracje = 0;
  double dokladnosc = -1;
  ASSERT_TRUE(f >> przebieg >> iteracje >> dokladnosc);
  EXPECT_GE(dokladnosc, 0.0);
  EXPECT_LE(dokladnosc, 0.01) << iteracje;
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), NE);
  if (c.trojkaty) {
    // The triangles' node shares differ, so their springs are not those of
    // the squares; the subsoil still carries N with its resultant at x_N.
    double suma = 0, moment = 0;
    for (std::size_t e = 0; e < NE; ++e) {
      const double x0 = a * static_cast<double>(e / 2);
      const double x[3] = {x0, x0 + a, e % 2 ? x0 : x0 + a};
      for (int k = 0; k < 3; ++k) suma += swg[e].Sily[3 * k + 2], moment += swg[e].Sily[3 * k + 2] * x[k];
    }
    EXPECT_TRUE(Blisko(suma, N, 1e-4)) << suma;
    EXPECT_TRUE(Blisko(moment, N * c.xN, 1e-4)) << moment;
    return;
  }

  const double waga[4] = {0.5, 1, 1, 0.5};
  auto Nawias = [&](double x) { return N / 3 + N * (c.xN - 3) * (x - 3) / 11; };
  const double podatnosc = 3 / (2 * std::numbers::pi) / (E * 1000) * (1 / 0.2 - 1 / 0.25);
  double linia[4] = {};
  for (int e = 0; e < 3; ++e) {
    const int x[4] = {e, e + 1, e + 1, e};
    for (int k = 0; k < 4; ++k) linia[x[k]] += swg[e].Sily[3 * k + 2];
  }
  std::map<int, double> u = PrzemieszczeniaZ();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(linia[i], waga[i] * Nawias(a * i), 5e-4 * N);
    EXPECT_TRUE(Blisko(u[i + 1], -podatnosc * Nawias(a * i), 5e-4)) << u[i + 1];
    EXPECT_TRUE(Blisko(u[i + 5], -podatnosc * Nawias(a * i), 5e-4)) << u[i + 5];
  }
  if (c.xN < 3 - 11.0 / 9) {
    EXPECT_LT(linia[3], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Rdzen, SztywnyPasekNaCienkiejWarstwie,
                         ::testing::Values(PrzypadekPaska{"WRdzeniu", 2.4, 0}, PrzypadekPaska{"PozaRdzeniem", 0.5, 0},
                                           PrzypadekPaska{"PozaRdzeniemZOdrywaniem", 0.5, 1},
                                           PrzypadekPaska{"TrojkatyPozaRdzeniem", 0.5, 0, true}),
                         [](const ::testing::TestParamInfo<PrzypadekPaska>& i) { return std::string(i.param.opis); });

// The stiff strip on the thin layer above (a = 2 m, E = 1 MPa: a line
// settles by c = 3 / (2 pi) / 1000 (1 / 0.2 - 1 / 0.25) m per kN of its
// line force), N = 200 kN at its middle, in the linear statics; its four
// inner nodes rest on supports of ".NPD" with a gap of 20 mm below. Alone
// on the layer the strip would settle evenly by c N / 3 = 31.8 mm, so the
// gaps close: the strip settles by 20 mm, the layer carries the part 20 /
// 31.8 of N (evenly, by the lines' shares 0.5, 1, 1, 0.5) and the four
// supports the rest, a quarter each by symmetry.
TEST_F(PodlozeUwarstwioneWTobrin6, SzczelinyPodporZamykajaSieNaWarstwie) {
  const double N = 200, E = 1, a = 2, g = 0.020;
  const int wewnetrzne[4] = {2, 3, 6, 7};
  std::vector<TPodpora> pod;
  for (int w : wewnetrzne) pod.push_back(Podpora(w, 1, {2}));
  ASSERT_NO_FATAL_FAILURE(
      PasekNaCienkiejWarstwie(E, a, {Plaski(1, 2, 6, 5), Plaski(2, 3, 7, 6), Plaski(3, 4, 8, 7)}, 0, pod));
  std::vector<TPodporaNieliniowa> npd;
  for (int w : wewnetrzne) npd.push_back(PodporaZeSzczelina(w, 2, static_cast<float>(-g * 1000), 100));
  ASSERT_EQ(P().NPD.ZapiszWszystkie(npd), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  const float F = static_cast<float>(-N / 4);
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, F}), Sila(6, {0, 0, F}),
                                                               Sila(3, {0, 0, F}), Sila(7, {0, 0, F})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(0, "", 1, "answer \"Układ podporowy sztywny i podatny\" OK\n"));
  const double c = 3 / (2 * std::numbers::pi) / (E * 1000) * (1 / 0.2 - 1 / 0.25);
  const double u0 = c * N / 3, udzial = g / u0;
  ASSERT_GT(u0, g);
  std::map<int, double> u = PrzemieszczeniaZ();
  for (int w = 1; w <= 8; ++w) EXPECT_TRUE(Blisko(u[w], -g, 1e-3)) << w << ": " << u[w];
  const Wyniki wyniki = Wczytaj(1);
  for (int w : wewnetrzne) EXPECT_TRUE(Blisko(wyniki.R(w, 2), N * (1 - udzial) / 4, 2e-3)) << w << ": " << wyniki.R(w, 2);
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 3u);
  const double waga[4] = {0.5, 1, 1, 0.5};
  double linia[4] = {};
  for (int e = 0; e < 3; ++e) {
    const int x[4] = {e, e + 1, e + 1, e};
    for (int k = 0; k < 4; ++k) linia[x[k]] += swg[e].Sily[3 * k + 2];
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(linia[i], waga[i] * N / 3 * udzial, 2e-3 * N) << i;
}

// Two cases of the stiff strip with the tension cut-off, the second the
// mirror of the first (0.75 N at x = 3, 0.25 N at x = 2): each case starts
// from its own springs and states, so the second rests on the lines at
// x = 3 and x = 2 alone, with 0.75 N and 0.25 N by statics, although the
// first left those nodes' neighbours released.
TEST_F(PodlozeUwarstwioneWTobrin6, KazdySchematOdrywaSieOdNowa) {
  const double N = 200;
  ASSERT_NO_FATAL_FAILURE(Pasek(N, 1, 0));
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s, s});
  const float brzeg = static_cast<float>(-0.75 * N / 2), blizej = static_cast<float>(-0.25 * N / 2);
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{
                Sila(1, {0, 0, brzeg}), Sila(5, {0, 0, brzeg}), Sila(2, {0, 0, blizej}), Sila(6, {0, 0, blizej}),
                Sila(4, {0, 0, brzeg}, {}, 2), Sila(8, {0, 0, brzeg}, {}, 2), Sila(3, {0, 0, blizej}, {}, 2),
                Sila(7, {0, 0, blizej}, {}, 2)}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(3, "", 2));
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 6u);
  const double oczekiwane[2][4] = {{0.75 * N, 0.25 * N, 0, 0}, {0, 0, 0.25 * N, 0.75 * N}};
  for (int v = 0; v < 2; ++v) {
    SCOPED_TRACE(v + 1);
    double linia[4] = {};
    for (int e = 0; e < 3; ++e) {
      const int x[4] = {e, e + 1, e + 1, e};
      for (int k = 0; k < 4; ++k) linia[x[k]] += swg[3 * v + e].Sily[3 * k + 2];
    }
    for (int x = 0; x < 4; ++x) {
      if (oczekiwane[v][x] == 0)
        EXPECT_EQ(linia[x], 0.0) << x;
      else
        EXPECT_TRUE(Blisko(std::fabs(linia[x]), oczekiwane[v][x], 1e-3)) << x << " " << linia[x];
    }
  }
}

// The stiff strip with the profile's bearing limit of 100 kPa, pressed by
// N = 280 kN shared by the four nodes of its two middle lines (x = 1 and 2):
// a mean pressure of 93 kPa, which the rigid plate on the layered soil
// would spread towards its edges beyond the limit. The two outer elements
// are held at it: each of their nodes carries 100 kPa times its area
// (springs out, the limit's force in the loads of the case, the state
// "non-linear" in .SWG), and the middle element carries the rest, N - 2 x
// 100 kN, evenly under the rigid plate (80 kPa); the run converges.
TEST_F(PodlozeUwarstwioneWTobrin6, NosnoscPodlozaUwarstwionegoTrzymaGranice) {
  const double N = 280, granica = 100;
  ASSERT_NO_FATAL_FAILURE(Pasek(N, 0, 1));
  const float czwarta = static_cast<float>(-N / 4);
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, czwarta}), Sila(3, {0, 0, czwarta}),
                                                               Sila(6, {0, 0, czwarta}), Sila(7, {0, 0, czwarta})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczWTobrin6(3));
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 3u);
  for (int e = 0; e < 3; ++e) {
    SCOPED_TRACE(e + 1);
    const bool brzeg = e != 1;
    for (int k = 0; k < 4; ++k) {
      const double A = swg[e].Pola[k];
      ASSERT_NEAR(A, 0.25, 1e-12);
      const double oczekiwana = brzeg ? granica * A : (N - 2 * granica) * A;
      EXPECT_TRUE(Blisko(swg[e].Sily[3 * k + 2], oczekiwana, 1e-3)) << k << " " << swg[e].Sily[3 * k + 2];
      EXPECT_EQ(swg[e].Stany[3 * k + 2], brzeg ? 2 : 0) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rodzaje, DuzaPlytaNaPodlozuUwarstwionym,
    ::testing::Values(PrzypadekDuzejPlyty{"PlytaLiniowa", 9, 0, 0}, PrzypadekDuzejPlyty{"PlytaNieliniowa", 9, 3, 0},
                      PrzypadekDuzejPlyty{"PlytaBezRozciagania", 9, 3, 1},
                      PrzypadekDuzejPlyty{"PowlokaNieliniowa", 10, 3, 1}),
    [](const ::testing::TestParamInfo<PrzypadekDuzejPlyty>& i) { return std::string(i.param.opis); });

}  // namespace
}  // namespace qd6::droga

