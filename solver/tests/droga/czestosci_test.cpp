// Natural frequencies along the whole road: "Częstości drgań własnych"
// chosen in the calculate options, the real Kalder6, the frequencies read
// back from ".ITD" and the mode shapes from ".PRD", against the closed forms
// of Euler-Bernoulli beams and of a simply supported plate.
//
// Units: E in MPa x 1000 = kPa, A in cm2 / 1e4, J in cm4 / 1e8; masses in
// tonnes (unit weight / 9.81), so that omega^2 = k / m comes in 1/s^2.
#include "solver/tests/droga/droga.h"

#include "common/liczby.h"
#include "common/rekordy_obciazen.h"

namespace qd6::droga {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kG = 9.81;

class Czestosci : public TestDrogi {
 protected:
  // The options dialog of the calculate command with natural frequencies
  // ticked.
  void Dynamika(int czestosci, int iteracje, const char* dokladnosc) {
    OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, iteracje, dokladnosc, czestosci);
  }
  // A run that ends with the results program started on the mode shapes.
  void LiczDynamike(const std::string& odpowiedzi = "") { Licz(odpowiedzi, "Test.PRD"); }
  // The frequencies of ".ITD" (first number of each line, decimal comma)
  // and the changes of the last step (second number).
  std::vector<std::pair<double, double>> ITD() const {
    std::ifstream f(folder_ / "Test.ITD");
    std::vector<std::pair<double, double>> v;
    for (std::string l; std::getline(f, l);) {
      for (char& c : l)
        if (c == ',') c = '.';
      std::istringstream s(l);
      double a = 0, b = 0;
      if (s >> a >> b) v.emplace_back(a, b);
    }
    return v;
  }
  std::vector<TDaneSolveraWES> WES() const {
    std::vector<TDaneSolveraWES> v;
    EXPECT_EQ(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)).CzytajWszystkie(v),
              StanPliku::Ok);
    return v;
  }
  std::vector<TWynikSchematu> PRD() const {
    std::vector<TWynikSchematu> v;
    EXPECT_EQ(PlikZadania((folder_ / "Test.PRD").string(), sizeof(TWynikSchematu)).CzytajWszystkie(v),
              StanPliku::Ok);
    return v;
  }
  // A straight beam along X in the XZ plane (model type 4) of n bars over
  // L, with the supports given by node number.
  void Belka(int n, double L, std::vector<TPodpora> podpory) {
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{L * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
    Zapisz(4, wezly, prety, {}, podpory);
  }
};

// Steel beam L = 4 m, E = 200000 MPa, J = 3000 cm4 (EI = 6000 kNm2),
// A = 100 cm2, gamma = 78.5 kN/m3: m = 0.785 / 9.81 t/m. In 40 bars with
// the masses lumped at the nodes, the first three bending frequencies lie
// within 1 % of omega_n = c_n sqrt(EI / (m L^4)) with c_n = (beta_n L)^2:
// cantilever 1.875104^2, 4.694091^2, 7.854757^2; simply supported
// (n pi)^2. The axial modes (omega ~ 2000 rad/s) stay above them.
TEST_F(Czestosci, BelkiEuleraBernoulliego) {
  const double L = 4, EI = 6000, m = 78.5 * 0.01 / kG;
  const double skala = std::sqrt(EI / (m * std::pow(L, 4)));
  const int n = 40;
  struct Przypadek {
    const char* nazwa;
    std::vector<TPodpora> podpory;
    std::array<double, 3> c;
  } przypadki[] = {
      {"wspornik", {Podpora(1, 1, {0, 2, 4})},
       {1.875104 * 1.875104, 4.694091 * 4.694091, 7.854757 * 7.854757}},
      {"swobodnie podparta", {Podpora(1, 1, {0, 2}), Podpora(n + 1, 1, {2})},
       {kPi * kPi, 4 * kPi * kPi, 9 * kPi * kPi}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
    Belka(n, L, p.podpory);
    Dynamika(3, 60, "0,0001");
    ASSERT_NO_FATAL_FAILURE(LiczDynamike());
    const auto itd = ITD();
    ASSERT_EQ(itd.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(Blisko(itd[k].first, p.c[k] * skala, 0.01)) << "mode " << k + 1;
      EXPECT_LT(itd[k].second, 0.0001) << "mode " << k + 1;
    }
    const TNaglowekZadania h = NaglowekZPliku();
    EXPECT_EQ(h.LiczbaCzestosci, 3);
    EXPECT_GT(h.CzestosciSolvera, 0);
    EXPECT_LT(h.CzestosciSolvera, 60);

    // .PRD: three blocks of every solver node; each mode divided by its
    // largest component, so that component is exactly 1 and none exceeds it.
    const auto prd = PRD();
    const std::size_t N = WES().size();
    ASSERT_EQ(prd.size(), 3 * N);
    for (int k = 0; k < 3; ++k) {
      double najwiekszy = 0;
      for (std::size_t i = 0; i < N; ++i)
        for (double c : prd[k * N + i].Przemieszczenia)
          if (std::fabs(c) > std::fabs(najwiekszy)) najwiekszy = c;
      EXPECT_DOUBLE_EQ(najwiekszy, 1.0) << "mode " << k + 1;
    }
  }
}

// The simply supported beam's modes are sin(k pi x / L): their deflections
// along the beam (uz of each node, X from the node coordinates) follow that
// shape. A mode is divided by its largest component, rotations included:
// the end rotation k pi / L times the amplitude exceeds it from k = 2 on
// (L = 4 m), so the amplitude is 1 / max(1, k pi / L).
TEST_F(Czestosci, PostacieBelkiSwobodniePodpartej) {
  const double L = 4;
  const int n = 40;
  Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
  Belka(n, L, {Podpora(1, 1, {0, 2}), Podpora(n + 1, 1, {2})});
  Dynamika(2, 60, "0,0001");
  ASSERT_NO_FATAL_FAILURE(LiczDynamike());
  const auto prd = PRD();
  const auto wes = WES();
  const std::size_t N = wes.size();
  ASSERT_EQ(prd.size(), 2 * N);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    // The sign of a mode is free: take it from the node at L / (2k).
    double znak = 0;
    for (std::size_t i = 0; i < N; ++i)
      if (std::fabs(wes[i].x - L / (2 * k)) < 1e-9) znak = prd[(k - 1) * N + i].Przemieszczenia[2] > 0 ? 1 : -1;
    ASSERT_NE(znak, 0);
    const double amplituda = 1 / std::max(1.0, k * kPi / L);
    for (std::size_t i = 0; i < N; ++i) {
      const double x = wes[i].x;
      EXPECT_NEAR(znak * prd[(k - 1) * N + i].Przemieszczenia[2], amplituda * std::sin(k * kPi * x / L), 0.01) << x;
      EXPECT_NEAR(prd[(k - 1) * N + i].Przemieszczenia[1], 0.0, 1e-12);
    }
  }
}

// A square plate a = 4 m, h = 0.2 m, E = 30000 MPa, nu = 0, gamma = 25
// kN/m3, simply supported on its four edges, in 16 x 16 elements: the first
// frequency is omega = 2 pi^2 / a^2 sqrt(D / (rho h)), D = E h^3 / 12.
TEST_F(Czestosci, PlytaKwadratowaSwobodniePodparta) {
  const double a = 4, t = 0.2, E = 3e7, gamma = 25;
  const int nx = 16;
  Wlasciwosci(30000, 0, gamma, 100, 1000, 1000, 1000);
  TGrubosc g{};
  g.h = t;
  EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> el;
  for (int j = 0; j <= nx; ++j)
    for (int i = 0; i <= nx; ++i) wezly.push_back(TWezel{a * i / nx, a * j / nx, 0});
  auto W = [&](int i, int j) { return j * (nx + 1) + i + 1; };
  for (int j = 0; j < nx; ++j)
    for (int i = 0; i < nx; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
  std::vector<TPodpora> podpory;
  for (int j = 0; j <= nx; ++j)
    for (int i = 0; i <= nx; ++i)
      if (i == 0 || j == 0 || i == nx || j == nx) podpory.push_back(Podpora(W(i, j), 1, {2}));
  Zapisz(9, wezly, {}, el, podpory);
  Dynamika(1, 60, "0,0001");
  ASSERT_NO_FATAL_FAILURE(LiczDynamike());
  const double D = E * t * t * t / 12, rhoh = gamma * t / kG;
  const auto itd = ITD();
  ASSERT_EQ(itd.size(), 1u);
  EXPECT_TRUE(Blisko(itd[0].first, 2 * kPi * kPi / (a * a) * std::sqrt(D / rhoh), 0.015));
  // The first mode is one half-wave each way: largest (1) at the centre.
  // (The edge rotations, pi / a of it, stay below.)
  const auto prd = PRD();
  const auto wes = WES();
  std::size_t srodek = wes.size();
  for (std::size_t i = 0; i < wes.size(); ++i)
    if (wes[i].Wezel == W(nx / 2, nx / 2)) srodek = i;
  ASSERT_LT(srodek, wes.size());
  EXPECT_DOUBLE_EQ(std::fabs(prd.at(srodek).Przemieszczenia[2]), 1.0);
}

// Bad input: a model without mass (unit weight 0) has no positive masses:
// "Za mało stopni swobody", the editor started on the task, no ".PRD" and
// no temp files. Asking for more frequencies than the masses allow lowers
// the number with a message and stores it.
TEST_F(Czestosci, BrakMasIZmniejszonaLiczbaCzestosci) {
  {
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Belka(4, 4, {Podpora(1, 1, {0, 2, 4})});
    Dynamika(2, 30, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto w = Kalder6("answer \"Za mało stopni swobody\" OK\n");
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_FALSE(fs::exists(folder_ / "Test.PRD"));
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    EXPECT_EQ(qd6::test::CzekajNaStartZastepczego(folder_, "Tobrin6").size(), 2u);  // started detached
  }
  TearDown();
  SetUp();
  {
    // 4 bars of a cantilever: 4 free nodes, 8 masses (ux, uz); 6 wanted
    // need 12, 4 need 8.
    Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
    Belka(4, 4, {Podpora(1, 1, {0, 2, 4})});
    Dynamika(6, 30, "0,01");
    ASSERT_NO_FATAL_FAILURE(LiczDynamike("answer \"Zmniejszono liczbę częstości do\" OK\n"));
    EXPECT_EQ(NaglowekZPliku().LiczbaCzestosci, 4);
    EXPECT_EQ(ITD().size(), 4u);
  }
}

// Bad input: negative masses, from a negative unit weight of the material
// or a negative node mass of ".MAS" (-500 kg at the top of a cantilever
// whose own masses are positive), make the mass matrix indefinite and the
// problem has no natural frequencies: "Brak wartości własnych", the editor
// started on the task, no ".ITD" or ".PRD" and no temp files, and the
// task's ".MAS" as it was.
TEST_F(Czestosci, UjemneMasyBezWartosciWlasnych) {
  struct Przypadek {
    const char* nazwa;
    double gamma;
    float masaWezla;
  } przypadki[] = {{"ciezar ujemny", -78.5, 0}, {"masa wezla ujemna", 78.5, -500}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Wlasciwosci(200000, 0.3, p.gamma, 100, 1000, 3000, 3000);
    Belka(10, 4, {Podpora(1, 1, {0, 2, 4})});
    if (p.masaWezla != 0) {
      EXPECT_EQ(PlikZadania(Plik("MAS"), sizeof(TMasa)).ZapiszWszystkie(std::vector<TMasa>{TMasa{11, p.masaWezla}}),
                StanPliku::Ok);
    }
    Dynamika(2, 30, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto mas = p.masaWezla != 0 ? Bajty(Plik("MAS")) : std::vector<std::uint8_t>{};
    const auto w = Kalder6("answer \"Brak wartości własnych\" OK\n");
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_FALSE(fs::exists(folder_ / "Test.PRD"));
    EXPECT_FALSE(fs::exists(folder_ / "Test.ITD"));
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    EXPECT_EQ(qd6::test::CzekajNaStartZastepczego(folder_, "Tobrin6").size(), 2u);  // started detached
    if (p.masaWezla != 0) {
      EXPECT_EQ(Bajty(Plik("MAS")), mas);
    }
  }
}

// An iteration limit of 0 ends after one subspace step and says so; the
// step's values are written with the warning.
TEST_F(Czestosci, LimitIteracjiZeroOstrzega) {
  Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
  Belka(10, 4, {Podpora(1, 1, {0, 2, 4})});
  Dynamika(2, 0, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczDynamike("answer \"Wyczerpano liczbę iteracji\" OK\n"));
  EXPECT_GE(NaglowekZPliku().CzestosciSolvera, 1);
  const auto itd = ITD();
  ASSERT_EQ(itd.size(), 2u);
  // After the first step nothing is compared yet: the change is 100 %.
  EXPECT_DOUBLE_EQ(itd[0].second, 100.0);
}

}  // namespace
}  // namespace qd6::droga
