// Plane-element models along the whole road (walls, axisymmetric solids,
// plates, shells and shells worked as walls) against closed forms: each
// model written through the editor's store, the calculate command, the
// real Kalder6, the result files read back.
#include <fstream>
#include <map>

#include "solver/tests/droga/droga.h"
#include "solver/plaskie/tests/pierscien.h"

namespace qd6::droga {
namespace {


class Plaskie : public TestDrogi {
 protected:
  void Grubosc(double t) {
    TGrubosc g{};
    g.h = t;
    EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  }
  // A grid of nx x ny four-node elements over the points punkt(i, j),
  // i = 0..nx, j = 0..ny; node (i, j) is number j (nx + 1) + i + 1.
  template <class F>
  static void Siatka(int nx, int ny, F punkt, std::vector<TWezel>& wezly, std::vector<TElementPlaski>& elementy) {
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) wezly.push_back(punkt(i, j));
    auto W = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) elementy.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
  }
  // A strip 4 m long and 1 m wide of four square elements over the
  // points punkt(i, j) (i along the strip, j across), 0.2 m thick, E =
  // 30000 MPa, nu = 0, its nodes 1 and 6 held as `podparcie` says and the
  // moment M = 10 kNm (vector `os`) shared by its tip nodes 5 and 10.
  template <class F>
  void PasekZginany(int typ, F punkt, std::vector<int> podparcie, std::array<float, 3> os) {
    Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
    Grubosc(0.2);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    Siatka(4, 1, punkt, wezly, el);
    Zapisz(typ, wezly, {}, el, {Podpora(1, 1, podparcie), Podpora(6, 1, podparcie)});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    for (float& m : os) m *= 5;
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(5, {0, 0, 0}, os), Sila(10, {0, 0, 0}, os)}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // A shell model worked as a wall (model type 10, in the XZ plane) 2 m
  // long, 1 m high, 0.2 m thick, of two elements resting with their lower
  // sides on Winkler springs of k MPa/m, held along X at node 1.
  void TarczaNaPodlozu(double k, double t) {
    Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
    Grubosc(t);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    Siatka(2, 1, [&](int i, int j) { return TWezel{1.0 * i, 0, 1.0 * j}; }, wezly, el);
    H().TylkoTarcza = 1;
    H().RodzajPodloza = 3;
    Zapisz(10, wezly, {}, el, {Podpora(1, 1, {0})});
    TPodloze typ{};
    typ.Numer = 1;
    typ.C = static_cast<float>(k);
    ASSERT_EQ(this->P().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(2);
    egr[0].Element = 1, egr[0].Wezel1 = 1, egr[0].Wezel2 = 2, egr[0].Opis = 1;
    egr[1].Element = 2, egr[1].Wezel1 = 2, egr[1].Wezel2 = 3, egr[1].Opis = 1;
    ASSERT_EQ(this->P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  }
  // The plane-element results of case 1 by model element number.
  std::vector<TWynikPlaskiego> WynikiPlaskie(std::vector<TDaneSolveraPLS>& pls) {
    std::vector<TWynikPlaskiego> swp;
    EXPECT_EQ(PlikZadania(Plik("PLS"), sizeof(TDaneSolveraPLS)).CzytajWszystkie(pls), StanPliku::Ok);
    EXPECT_EQ(PlikZadania(Plik("SWP"), sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Ok);
    EXPECT_EQ(swp.size(), pls.size());
    return swp;
  }
};

// A wall (model type 8, in XY) 1 m wide, 4 m high, 0.25 m thick, of 2 x 4
// elements, its foot held along X and Y, under its own weight (gamma = 24
// kN/m3, nu = 0): a column in uniaxial compression, sigma_y = -gamma (H - y)
// at every height, so at each element centre; the foot carries the weight
// gamma t B H = 24 kN. The foot's supports are springs of 1e10 kN/m: its
// nodes (about 6 kN each, the middle one twice the others) settle apart by
// some 1e-9 m, which over the 0.5 m elements strains them by about 1e-9,
// 0.03 kPa at E = 3e7 kPa: the stresses hold within 0.1 kPa.
TEST_F(Plaskie, TarczaPodCiezaremWlasnym) {
  const double B = 1, H = 4, t = 0.25, gamma = 24;
  const int nx = 2, ny = 4;
  Wlasciwosci(30000, 0, gamma, 100, 1000, 1000, 1000);
  Grubosc(t);
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> el;
  Siatka(nx, ny, [&](int i, int j) { return TWezel{i * B / nx, j * H / ny, 0}; }, wezly, el);
  std::vector<TPodpora> podpory;
  for (int i = 0; i <= nx; ++i) podpory.push_back(Podpora(i + 1, 1, {0, 1}));
  Zapisz(8, wezly, {}, el, podpory);
  TSchematObciazen s = Schemat();
  s.Grawitacja[1] = -1;
  Schematy({s});
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {0, -gamma * t * B * H, 0}, 1e-6);
  std::vector<TDaneSolveraPLS> pls;
  const auto swp = WynikiPlaskie(pls);
  for (std::size_t e = 0; e < pls.size(); ++e) {
    const int j = (pls[e].Element - 1) / nx;
    const double yc = (j + 0.5) * H / ny;
    EXPECT_NEAR(swp[e].Naprezenia[1], -gamma * (H - yc), 0.1) << pls[e].Element;
    EXPECT_NEAR(swp[e].Naprezenia[0], 0.0, 0.1) << pls[e].Element;
  }
}

// Cracking elements of a wall in the non-linear statics. Two elements 1 m
// x 1 m side by side (model type 8, in XY; 0.2 m thick, E = 30000 MPa,
// nu = 0): A over nodes 1, 2, 5, 4 and B over 2, 3, 6, 5; the foot nodes 1,
// 2, 3 and A's top corner 4 held along X and Y; F = 10 kN up at each of B's
// top nodes 5 and 6. A is a cracking element of criterion 3 (sigma_y above
// its limit). Held at 4, A takes part of the pull at 5 in tension; once it
// cracks it leaves the stiffness, and B alone, held at its foot, stretches
// uniformly: sigma_y = 2F / (t b) = 100 kPa, sigma_x = 0 (nu = 0), the top
// rising by sigma_y h / E = 3.33e-6 m, the foot nodes 2 and 3 taking F
// each, and A showing no stress. With a limit above A's stress the run is
// the linear one: A keeps taking part of the pull, so B is stretched less.
// A plain wall in the non-linear statics with no cracking element is the
// linear statics itself.
TEST_F(Plaskie, TarczaElementPekajacyWypadaZeSztywnosci) {
  const double F = 10, t = 0.2, E = 30000e3;
  struct Przypadek {
    const char* opis;
    std::uint8_t kryterium;
    float granica;  // MPa
    bool peka;
  };
  for (const Przypadek& c : {Przypadek{"peka", 3, 0.001f, true}, Przypadek{"ponizej granicy", 3, 1000, false},
                             Przypadek{"bez kryterium", 0, 0, false}}) {
    SCOPED_TRACE(c.opis);
    TearDown();
    SetUp();
    Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
    Grubosc(t);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    Siatka(2, 1, [](int i, int j) { return TWezel{double(i), double(j), 0}; }, wezly, el);
    el[0].Znacznik = c.kryterium;
    el[0].WartoscZnacznika = c.granica;
    Zapisz(8, wezly, {}, el,
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {0, 1}), Podpora(3, 1, {0, 1}), Podpora(4, 1, {0, 1})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(5, {0, static_cast<float>(F), 0}),
                                                                        Sila(6, {0, static_cast<float>(F), 0})}),
              StanPliku::Ok);
    OpcjeObliczen(RodzajObliczenZadania::StatykaNieliniowa, 20, "0,01");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
    const Wyniki w = Wczytaj(1);
    w.Rownowaga(1, {0, 2 * F, 0}, 1e-6);
    std::vector<TDaneSolveraPLS> pls;
    const auto swp = WynikiPlaskie(pls);
    ASSERT_EQ(pls.size(), 2u);
    const std::size_t a = pls[0].Element == 1 ? 0 : 1, b = 1 - a;
    const double sigma = 2 * F / t;
    if (c.peka) {
      EXPECT_NEAR(swp[b].Naprezenia[1], sigma, 1e-6 * sigma);
      EXPECT_NEAR(swp[b].Naprezenia[0], 0.0, 1e-6 * sigma);
      EXPECT_NEAR(swp[b].Naprezenia[3], 0.0, 1e-6 * sigma);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(swp[a].Naprezenia[k], 0.0) << k;
      // The foot's rigid supports are springs of 1e10 kN/m: it rises by F
      // over that too.
      EXPECT_TRUE(Blisko(w.U(5, 1), sigma / E + F / kSztywny, 1e-6));
      EXPECT_TRUE(Blisko(w.U(6, 1), sigma / E + F / kSztywny, 1e-6));
      EXPECT_TRUE(Blisko(w.R(2, 1), -F, 1e-6));
      EXPECT_TRUE(Blisko(w.R(3, 1), -F, 1e-6));
      EXPECT_NEAR(w.R(1, 1), 0.0, 1e-9);
      EXPECT_NEAR(w.R(4, 1), 0.0, 1e-9);
    } else {
      EXPECT_GT(swp[a].Naprezenia[1], 0.0);
      EXPECT_LT(w.U(5, 1), 0.9 * sigma / E);
    }
  }
}

// The same pull in an axisymmetric solid (model type 7: x the radius, y
// the axis): two ring elements side by side from r = 1 to 2 m (A) and 2 to
// 3 m (B), 1 m high, the foot and the inner top node 4 held, the ring load
// F = 1000 kN along the axis at the outer top nodes 5 and 6. With A
// cracking at any axial tension (criterion 3, "Sigma Y > 0,001 MPa") it
// leaves the stiffness for good: it shows no stress, nodes 1 and 4 (A's alone) take
// nothing, and B's foot nodes 2 and 3 carry the whole 2F. With a limit A
// never reaches, A shares the pull and node 4 holds part of it.
TEST_F(Plaskie, OsiowaSymetriaElementPekajacyWypadaZeSztywnosci) {
  const double F = 1000;
  for (const bool peka : {true, false}) {
    SCOPED_TRACE(peka ? "peka" : "ponizej granicy");
    TearDown();
    SetUp();
    Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
    Grubosc(1);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    Siatka(2, 1, [](int i, int j) { return TWezel{1.0 + i, double(j), 0}; }, wezly, el);
    el[0].Znacznik = 3;
    el[0].WartoscZnacznika = peka ? 0.001f : 1000.0f;
    Zapisz(7, wezly, {}, el,
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {0, 1}), Podpora(3, 1, {0, 1}), Podpora(4, 1, {0, 1})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(5, {0, static_cast<float>(F), 0}),
                                                                        Sila(6, {0, static_cast<float>(F), 0})}),
              StanPliku::Ok);
    OpcjeObliczen(RodzajObliczenZadania::StatykaNieliniowa, 20, "0,01");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
    const Wyniki w = Wczytaj(1);
    // Along the axis the reactions balance the load; radially the hoop
    // stresses carry part of the ring's forces.
    EXPECT_TRUE(Blisko(w.R(1, 1) + w.R(2, 1) + w.R(3, 1) + w.R(4, 1), -2 * F, 1e-6));
    std::vector<TDaneSolveraPLS> pls;
    const auto swp = WynikiPlaskie(pls);
    ASSERT_EQ(pls.size(), 2u);
    const std::size_t a = pls[0].Element == 1 ? 0 : 1;
    if (peka) {
      for (int k = 0; k < 4; ++k) EXPECT_EQ(swp[a].Naprezenia[k], 0.0) << k;
      for (int n : {1, 4})
        for (int c : {0, 1}) EXPECT_NEAR(w.R(n, c), 0.0, 1e-9) << n << " " << c;
      EXPECT_TRUE(Blisko(w.R(2, 1) + w.R(3, 1), -2 * F, 1e-6));
    } else {
      EXPECT_GT(swp[a].Naprezenia[1], 0.0);
      EXPECT_GT(std::fabs(w.R(4, 1)), 0.01 * F);
    }
  }
}

// A thick ring (axisymmetric, model type 7: x the radius, y the axis) of
// radii a = 1 m and b = 2 m, 0.1 m high, in 20 elements, held along the
// axis at every node (plane strain), under an internal pressure p = 100 kPa
// given as a ring load on the inner edge. Lame: A = p a^2 / (b^2 - a^2);
// at r = a sigma_r = -p, sigma_theta = A (1 + b^2/a^2), sigma_z = 2 nu A;
// the inner face moves out by a (sigma_theta - nu (sigma_r + sigma_z)) / E
// (within 1 % on this mesh).
TEST_F(Plaskie, OsiowaSymetriaRuraPodCisnieniem) {
  const int nr = 20;
  const double a = 1, b = 2, Hh = 0.1, p = 100, E = 2e7, nu = 0.3;
  Wlasciwosci(E / 1000, nu, 0, 100, 1000, 1000, 1000);
  Grubosc(1);
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> el;
  Siatka(nr, 1, [&](int i, int j) { return TWezel{a + (b - a) * i / nr, j * Hh, 0}; }, wezly, el);
  std::vector<TPodpora> podpory;
  for (int n = 1; n <= static_cast<int>(wezly.size()); ++n) podpory.push_back(Podpora(n, 1, {1}));
  Zapisz(7, wezly, {}, el, podpory);
  TSchematObciazen s = Schemat();
  s.Ciagle = 1;
  Schematy({s});
  EXPECT_EQ(this->P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{kalder::test::TypCisnieniaPierscienia(p)}), StanPliku::Ok);
  EXPECT_EQ(this->P().LIC.ZapiszWszystkie(std::vector<TObcLiniowe>{kalder::test::CisnienieWewnatrzPierscienia(nr)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  const double A = p * a * a / (b * b - a * a);
  const double sr = -p, st = A * (1 + b * b / (a * a)), sz = 2 * nu * A;
  const double lame = a / E * (st - nu * (sr + sz));
  EXPECT_NEAR(w.U(1, 0), lame, 0.01 * lame);
  EXPECT_NEAR(w.U(nr + 2, 0), lame, 0.01 * lame);
}

// A plate strip (model type 9) 4 m long, 1 m wide, 0.2 m thick, of four
// square elements, clamped at x = 0 (uz, rx, ry held) and bent by a moment
// M = 10 kNm about +Y shared by its two tip nodes (E = 30000 MPa, nu = 0:
// D = E t^3 / 12 = 20000 kNm). Constant curvature k = M / (b D) = 5e-4 1/m,
// which the element reproduces exactly: the tip turns by k L about +Y and
// drops by k L^2 / 2 (a turn about +Y lowers the points ahead of it); every
// element carries mx = M / b, my = mxy = 0.
TEST_F(Plaskie, PlytaWspornikowaZginanaMomentem) {
  const double L = 4, b = 1, t = 0.2, M = 10, D = 3e7 * t * t * t / 12;
  ASSERT_NO_FATAL_FAILURE(PasekZginany(9, [&](int i, int j) { return TWezel{i * L / 4, j * b, 0}; }, {2, 3, 4}, {0, 1, 0}));
  const Wyniki w = Wczytaj(1);
  const double k = M / (b * D);
  for (int n : {5, 10}) {
    EXPECT_TRUE(Blisko(w.U(n, 4), k * L + M / 2 / kSztywny)) << n;
    EXPECT_TRUE(Blisko(w.U(n, 2), -k * L * L / 2 - M / 2 / kSztywny * L)) << n;
  }
  EXPECT_TRUE(Blisko(w.R(1, 4) + w.R(6, 4), -M));
  std::vector<TDaneSolveraPLS> pls;
  const auto swp = WynikiPlaskie(pls);
  for (std::size_t e = 0; e < swp.size(); ++e) {
    EXPECT_TRUE(Blisko(std::fabs(swp[e].Momenty[0]), M / b)) << e;
    EXPECT_NEAR(swp[e].Momenty[1], 0, 1e-6 * M) << e;
    EXPECT_NEAR(swp[e].Momenty[2], 0, 1e-6 * M) << e;
  }
}

// A shell (model type 10) of one square element 1 x 1 m, 0.2 m thick,
// standing in the XZ plane, its foot nodes 1 and 2 fixed, and two struts
// meeting at its corner 3 (1, 0, 1): bar 1 along X from node 5 (3, 0, 1),
// bar 2 along Z from node 6 (1, 0, 3), both fixed at their far nodes and
// both released along their axes at node 3, where every bar end is hinged.
// Bars are computed in shell models only (walls and plates of bars are not
// calculated). The force H = 10 kN along +X at the corner 4 (0, 0, 1)
// reaches bar 1 only through its axial force, which the release leaves at
// 0: node 5 takes nothing along X. Without the release bar 1 would prop
// the shell and take part of H.
TEST_F(Plaskie, PretyPrzegubowoDoPowlokiZachowujaZwolnienie) {
  const double H = 10;
  Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
  Grubosc(0.2);
  EXPECT_EQ(this->P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 0)}), StanPliku::Ok);
  this->H().OczkoX = this->H().OczkoY = 0.3f;
  const std::vector<int> wszystkie{0, 1, 2, 3, 4, 5};
  Zapisz(10, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {3, 0, 1}, {1, 0, 3}}, {Pret(5, 3, 0, 1), Pret(6, 3, 0, 1)},
         {Plaski(1, 2, 3, 4)},
         {Podpora(1, 1, wszystkie), Podpora(2, 1, wszystkie), Podpora(5, 1, wszystkie), Podpora(6, 1, wszystkie)});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(4, {static_cast<float>(H), 0, 0})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  std::vector<TPret> prety;
  ASSERT_EQ(this->P().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(prety[0].Koniec2, 1);
  EXPECT_EQ(prety[1].Koniec2, 1);
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {H, 0, 0}, 1e-6);
  EXPECT_NEAR(w.R(5, 0), 0, 1e-6 * H);
}

// The same strip as a shell (model type 10) standing in the XZ plane
// (length along X, width along Z, normal along Y), clamped in all six
// directions at x = 0, bent out of its plane by M = 10 kNm about +Z at the
// tip: the tip turns by k L about +Z and moves by k L^2 / 2 along +Y (a
// turn about +Z carries the points ahead of it towards +Y); nothing moves
// in the strip's plane.
TEST_F(Plaskie, PowlokaPionowaZginanaMomentem) {
  const double L = 4, b = 1, t = 0.2, M = 10, D = 3e7 * t * t * t / 12;
  ASSERT_NO_FATAL_FAILURE(
      PasekZginany(10, [&](int i, int j) { return TWezel{i * L / 4, 0, j * b}; }, {0, 1, 2, 3, 4, 5}, {0, 0, 1}));
  const Wyniki w = Wczytaj(1);
  const double k = M / (b * D);
  for (int n : {5, 10}) {
    EXPECT_TRUE(Blisko(w.U(n, 5), k * L + M / 2 / kSztywny)) << n;
    EXPECT_TRUE(Blisko(w.U(n, 1), k * L * L / 2 + M / 2 / kSztywny * L)) << n;
    EXPECT_NEAR(w.U(n, 0), 0, 1e-9);
    EXPECT_NEAR(w.U(n, 2), 0, 1e-9);
  }
  EXPECT_TRUE(Blisko(w.R(1, 5) + w.R(6, 5), -M));
}

// A shell model worked as a wall (model type 10, general record byte 195:
// in the XZ plane, only ux and uz) 2 m long, 1 m high, 0.2 m thick, of two
// elements, resting with its lower sides on Winkler springs k = 10 MPa/m
// and held along X at node 1; forces of 1, 2 and 1 kN down at its lower
// nodes, in proportion to the springs, so it settles without straining.
// Each side of length l gives its nodes the contact area l t / 4 = 0.05 m2
// and, in a shell worked as a wall, springs of 2 x 0.05 x k x 1000 = 1000
// kN/m: the wall settles by q / k, q = 4 kN over the contact area L t =
// 0.4 m2 = 10 kPa: 1 mm. The subsoil records are sides of elements, and
// their forces (halved for such a shell) over their areas give q again.
TEST_F(Plaskie, PowlokaJakTarczaNaPodlozuWinklera) {
  const double k = 10, t = 0.2, q = 4.0 / (2 * t);
  ASSERT_NO_FATAL_FAILURE(TarczaNaPodlozu(k, t));
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(
      std::vector<TSilaSkupiona>{Sila(1, {0, 0, -1}), Sila(2, {0, 0, -2}), Sila(3, {0, 0, -1})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  for (int n : {1, 2, 3, 4, 5, 6}) EXPECT_TRUE(Blisko(w.U(n, 2), -q / (1000 * k))) << n;
  std::vector<TWynikPodloza> swg;
  ASSERT_EQ(PlikZadania(Plik("SWG"), sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
  ASSERT_EQ(swg.size(), 2u);
  for (int e = 0; e < 2; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(swg[e].Element, e + 1);
    EXPECT_EQ(swg[e].Rodzaj, PodlozeKrawedzi);
    for (int n = 0; n < 2; ++n) {
      EXPECT_TRUE(Blisko(swg[e].Pola[n], 1 * t / 4));
      EXPECT_TRUE(Blisko(std::fabs(swg[e].Sily[3 * n + 1]) / swg[e].Pola[n], q, 1e-5));
    }
  }
}

// The same wall with its subsoil records (.EGR) or subsoil types (.TGR)
// damaged after the calculate command wrote them: a part record trails the
// whole ones. The solver stops with its message instead of leaving the wall
// without its springs, starts no results program, deletes its temp files
// and leaves the task's files as they were.
TEST_F(Plaskie, ZniszczonePodlozeZatrzymujeObliczenia) {
  for (const char* plik : {"EGR", "TGR"}) {
    SCOPED_TRACE(plik);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(TarczaNaPodlozu(10, 0.2));
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -2})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    {
      std::ofstream f(Plik(plik), std::ios::binary | std::ios::app);
      f.write("\1\2\3", 3);
    }
    const std::vector<const char*> wejscie{"WEZ", "PLA", "MAT", "GRU", "POD", "SKU", "WAR", "EGR", "TGR", "OGL"};
    std::map<std::string, std::vector<std::uint8_t>> przed;
    for (const char* e : wejscie)
      if (Istnieje(e)) przed[e] = Bajty(Plik(e));
    // The answer line fails the run unless the message shows that text.
    const auto w = Kalder6("answer \"Zadanie zniszczone\" OK\n");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    EXPECT_TRUE(Start("Varnel6").empty());
    for (const auto& [e, bajty] : przed) EXPECT_EQ(Bajty(Plik(e)), bajty) << e;
  }
}

// A plane element whose material has no stiffness (E = 0 and no constants of
// its own) stops the run with the solver's message in walls, plates and
// shells alike and leaves no results (such an element would otherwise drop
// out of the structure without a word).
TEST_F(Plaskie, MaterialBezSztywnosciZatrzymujeObliczenia) {
  for (int typ : {8, 9, 10}) {
    SCOPED_TRACE(typ);
    TearDown();
    SetUp();
    Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
    Grubosc(0.2);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    Siatka(2, 1, [](int i, int j) { return TWezel{1.0 * i, 1.0 * j, 0}; }, wezly, el);
    Zapisz(typ, wezly, {}, el, {Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(4, 1, {0, 1, 2, 3, 4, 5})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, -1, -1})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    // The material loses its modulus after the editor has written the
    // solver's input (the editor's own checks would keep it away).
    std::vector<TMaterial> mat;
    ASSERT_EQ(this->P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    ASSERT_FALSE(mat.empty());
    mat[0].E = 0;
    ASSERT_EQ(this->P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Nie ma danych materiałowych"));
    EXPECT_TRUE(Start("Varnel6").empty());
  }
}

}  // namespace
}  // namespace qd6::droga
