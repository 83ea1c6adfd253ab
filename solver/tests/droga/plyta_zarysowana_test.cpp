// The cracked reinforced-concrete plate along the whole road: the plate
// written through the editor's store and calculated, then, as the results
// program's derived analysis leaves the task, the reinforcement of its
// elements (.ZBO, .ZBP), the long-term data (.RYP) and analysis kind 5 in
// the general record; the real Kalder6 iterating the cracked stiffness, the
// displacements and ".ITE" read back.
#include <cmath>

#include "common/naglowek_zadania.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class PlytaZarysowana : public TestDrogi {
 protected:
  static constexpr int N = 6;       // elements along a side
  static constexpr double a = 6;    // side (m)
  static int Wezel(int i, int j) { return j * (N + 1) + i + 1; }

  // A square plate (model type 9, or a flat shell of type 10) 6 m x 6 m,
  // 0.2 m thick, of concrete (Ecm = 30000 MPa, nu = 0.2, a material of the
  // European-code kind), held along w (a shell also in its plane) on all
  // edges, under q (kPa) x 1 m2 at each inner node.
  void Plyta(double q, int typ = 9) {
    ASSERT_NO_FATAL_FAILURE(PlytaBetonowa(30000, 0.2, 0.2));
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    const double d = a / N;
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) wezly.push_back(TWezel{i * d, j * d, 0});
    for (int j = 0; j < N; ++j)
      for (int i = 0; i < N; ++i) el.push_back(Plaski(Wezel(i, j), Wezel(i + 1, j), Wezel(i + 1, j + 1), Wezel(i, j + 1)));
    std::vector<TPodpora> pod;
    std::vector<TSilaSkupiona> sily;
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) {
        if (i == 0 || j == 0 || i == N || j == N)
          pod.push_back(typ == 9 ? Podpora(Wezel(i, j), 1, {2}) : Podpora(Wezel(i, j), 1, {0, 1, 2}));
        else
          sily.push_back(Sila(Wezel(i, j), {0, 0, static_cast<float>(-q * d * d)}));
      }
    Zapisz(typ, wezly, {}, el, pod);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  }

  // What the derived analysis leaves: one design place of C25/30-like
  // concrete (fctm 2.0 MPa, fcm 28, Ecm 30000), every element in it with
  // 1000 mm2/m of 10 mm bars at 25 mm cover in all four layers; creep data t0 = 28, t = 18250 days, RH 80 %, one
  // interval at 20 degrees, cement class N, modular ratio with creep (mode
  // 3); kind 5 over the task's load cases with `iteracje` and accuracy 1 %.
  // `elementy` records of .ZBP, the zone's Poisson's ratio `nu`.
  // `stal` the bar class of the four layers.
  void DaneZarysowania(int iteracje, float otulina = 25, int elementy = N * N, double nu = 0.2,
                       std::uint8_t stal = 0) {
    TZbrojenieObszaru z{};
    z.Poisson = nu;
    for (std::uint8_t& k : z.Stal) k = stal;
    z.Fctm = 2.0;
    z.Fcm = 28;
    z.Ecm = 30000;
    EXPECT_EQ(PlikZadania(Plik("ZBO"), sizeof(z)).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}), StanPliku::Ok);
    TZbrojeniePlyty p{};
    p.Miejsce = 1;
    for (int l = 0; l < 4; ++l) {
      p.Zadane[l] = 1000;
      p.Srednice[l] = 10;
      p.Otuliny[l] = otulina;
    }
    EXPECT_EQ(PlikZadania(Plik("ZBP"), sizeof(p)).ZapiszWszystkie(std::vector<TZbrojeniePlyty>(elementy, p)), StanPliku::Ok);
    TRysaPlyty r{};
    r.Trwanie = 3;
    r.Cement = 1;
    r.T0 = 28;
    r.T = 18250;
    r.Wilgotnosc = 80;
    r.Okresy[0] = 18250;
    r.Temperatury[0] = 20;
    EXPECT_EQ(PlikZadania(Plik("RYP"), sizeof(r)).ZapiszWszystkie(std::vector<TRysaPlyty>{r}), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.RodzajObliczen = 5;
    h.LiczbaSchematowPrzyObliczeniach = h.LiczbaSchematow;
    h.LiczbaIteracji = static_cast<std::uint8_t>(iteracje);
    h.DokladnoscIteracji = 1;
    ASSERT_EQ(ZapiszNaglowekZadania(P().OGL, h), StanPliku::Ok);
  }
  std::vector<std::string> ITE() const {
    std::ifstream f(folder_ / "Test.ITE");
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
  }
};

// The plate's sections, worked by hand: uncracked (1000 mm2/m each face,
// bars at 6.67) W = 0.00732 m3/m, so the cracking moment W fct = 14.6
// kNm/m. With creep fi = 2.059 (t0 = 28, t = 18250, RH = 80, h0 = 200 mm)
// the long-term modular ratio is 6.667 x 3.059 = 20.39; D = 20.83 MNm.
// Every element is at least as soft as uncracked long-term, D alfa /
// (200000 IIt) = 2.452 (IIt = 8.67e-4 m4), and no softer than cracked
// without tension stiffening, D alfa / (200000 IIIt) = 6.307 (IIIt =
// 3.37e-4 m4); so the centre deflection of the cracked run lies within
// those multiples of the elastic one, and cracking makes it clearly more
// than 2.452 of it.
constexpr double kNieZarysowana = 2.452, kZarysowana = 6.307;

class PlytaZarysowanaDroga : public PlytaZarysowana {
 protected:
  // The elastic run of the plate under q, then the cracked run with
  // `iteracje` (answering `odpowiedzi`): the centre deflections of both.
  void Ugiecia(double q, int iteracje, const std::string& odpowiedzi, double& sprezyste, double& zarysowane) {
    ASSERT_NO_FATAL_FAILURE(Plyta(q));
    ASSERT_NO_FATAL_FAILURE(Licz());
    const int srodek = Wezel(N / 2, N / 2);
    sprezyste = -Wczytaj(1).U(srodek, 2);
    ASSERT_GT(sprezyste, 0);
    ASSERT_NO_FATAL_FAILURE(DaneZarysowania(iteracje));
    const auto k = Kalder6(odpowiedzi);
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    zarysowane = -Wczytaj(1).U(srodek, 2);
    EXPECT_GT(zarysowane, 1.2 * kNieZarysowana * sprezyste);
    EXPECT_LT(zarysowane, kZarysowana * sprezyste);
  }
  // The ".ITE" line: pass, iterations, last accuracy.
  void LiniaIteracji(int& iteracje, double& dokladnosc) {
    const auto ite = ITE();
    ASSERT_EQ(ite.size(), 1u);
    std::istringstream l(ite[0]);
    int przebieg = 0;
    l >> przebieg >> iteracje >> dokladnosc;
    EXPECT_EQ(przebieg, 1);
  }
};

// Under 40 kPa (mid-span moment about 0.048 q a^2 = 69 kNm/m, far past
// cracking) the run converges to 1 % within its limit of 5 iterations.
// Under 15 kPa (mid-span about 26 kNm/m) the elements about the cracking
// moment keep switching between the two stiffnesses: the run stops at its
// limit of 10 iterations and says that the accuracy was not reached. Either
// way the ".ITE" line holds pass 1, the iterations and the last accuracy.
TEST_F(PlytaZarysowanaDroga, ZarysowanaUginaSieBardziejNizSprezysta) {
  struct Przypadek {
    double q;
    int limit;
    bool zbiezna;
  } przypadki[] = {{40, 5, true}, {15, 10, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.q);
    TearDown();
    SetUp();
    double sprezyste = 0, zarysowane = 0;
    ASSERT_NO_FATAL_FAILURE(Ugiecia(p.q, p.limit, p.zbiezna ? "" : "answer \"Dokładność rozwiązania\" OK\n",
                                    sprezyste, zarysowane));
    int iteracje = 0;
    double dokladnosc = -1;
    ASSERT_NO_FATAL_FAILURE(LiniaIteracji(iteracje, dokladnosc));
    if (p.zbiezna) {
      EXPECT_GE(iteracje, 2);
      EXPECT_LE(iteracje, p.limit);
      EXPECT_GE(dokladnosc, 0);
      EXPECT_LE(dokladnosc, 1.0);
    } else {
      EXPECT_EQ(iteracje, p.limit);
      EXPECT_GT(dokladnosc, 1.0);
    }
  }
}

// The cracked-plate step takes the place of the supports' step, so
// one-sided supports are held both ways: the run says that it works the
// supports linearly. A simply supported plate is held down at its corners
// (the corner forces 2 Mxy of plate theory pull them down), so one-sided
// corner supports would lift in the non-linear statics; here the corners
// stay at w = 0 with downward reactions while the plate cracks as before.
TEST_F(PlytaZarysowanaDroga, PodporyJednostronneLiczoneLiniowo) {
  const int narozniki[] = {Wezel(0, 0), Wezel(N, 0), Wezel(N, N), Wezel(0, N)};
  ASSERT_NO_FATAL_FAILURE(Plyta(40));
  std::vector<TPodporaNieliniowa> npd;
  for (int w : narozniki) npd.push_back(PodporaJednostronna(w, 2));
  EXPECT_EQ(P().NPD.ZapiszWszystkie(npd), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz("answer \"podpory\" OK\n"));
  const int srodek = Wezel(N / 2, N / 2);
  const double sprezyste = -Wczytaj(1).U(srodek, 2);
  ASSERT_GT(sprezyste, 0);
  ASSERT_NO_FATAL_FAILURE(DaneZarysowania(5));
  const auto k = Kalder6("answer \"podpory\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  const Wyniki w = Wczytaj(1);
  const double zarysowane = -w.U(srodek, 2);
  EXPECT_GT(zarysowane, 1.2 * kNieZarysowana * sprezyste);
  EXPECT_LT(zarysowane, kZarysowana * sprezyste);
  for (int n : narozniki) {
    EXPECT_LT(std::fabs(w.U(n, 2)), 1e-6 * zarysowane) << n;
    EXPECT_LT(w.R(n, 2), 0.0) << n;
  }
}

// Reinforcement data that cannot be used stop the run with the message and
// leave no results: no element reinforcement at all, and bars whose cover
// puts them outside the 0.2 m plate (element 1 named).
TEST_F(PlytaZarysowana, ZleDaneZbrojenia) {
  struct Przypadek {
    const char* nazwa;
    bool bezZbp;
    float otulina;
    const char* komunikat;
  } przypadki[] = {
      {"brak .ZBP", true, 25, "Brak danych o zbrojeniu"},
      {"otulina poza plyta", false, 250, "Złe dane o zbrojeniu (1)"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Plyta(40));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(DaneZarysowania(10, p.otulina));
    if (p.bezZbp) fs::remove(folder_ / "Test.ZBP");
    fs::remove(folder_ / "Test.PRS");
    ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow(p.komunikat));
  }
}

// A shell is not computed cracked: its element stage takes no stiffness
// ratios, and its reinforcement lies in records of another layout than the
// plate's. The run says so before it writes anything, whatever the task
// holds of reinforcement data.
TEST_F(PlytaZarysowana, PowlokaNieJestLiczonaJakoZarysowana) {
  ASSERT_NO_FATAL_FAILURE(Plyta(40, 10));
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  ASSERT_NO_FATAL_FAILURE(DaneZarysowania(10));
  ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Zarysowana płyta żelbetowa - Powłoka"));
}

// A strip 6 m long and 1 m wide (one row of six elements), held down along
// its two short sides and bent by the moment M (kNm/m) put as node moments
// on those sides: with nu = 0 the moment is the same everywhere and there
// is no moment across, so every element takes the same stiffness ratio
// and the mid-span deflection is M L^2 / (8 B) with the long-term stiffness
// B of the cracked section. Worked by hand, the strip of the cracked run
// above (h = 0.2 m, 1000 mm2/m of 10 mm ribbed bars (class 6) at 25 mm
// cover at both faces, Ec = 30000 MPa, fct = 2.0 MPa; creep by EN 1992-1-1 Annex B:
// fcm = 28 MPa, RH 80 %, h0 = 200 mm, t0 = 28, t = 18250 days, cement N
// at 20 °C):
//   phi_RH = 1 + (1 - 0.8) / (0.1 h0^(1/3)), beta(fcm) = 16.8 / sqrt(fcm),
//   beta(t0) = 1 / (0.1 + t0^0.2), beta_H = 1.5 (1 + (0.012 RH)^18) h0 + 250,
//   beta_c = ((t - t0) / (beta_H + t - t0))^0.3: phi = 2.058;
//   alfa_t = Es / Ec,eff = 6.667 (1 + phi) = 20.39;
//   uncracked, short-term (symmetric: centroid at mid-depth)
//   I = h^3/12 + 2 (6.667) A (0.07)^2, W = I / 0.1, Mcr = W fct = 14.64 kNm/m;
//   uncracked long-term I_t = h^3/12 + 2 alfa_t A (0.07)^2;
//   cracked long-term: x from x^2/2 + alfa_t A (x - a) = alfa_t A (d - x),
//   I_IIt = x^3/3 + alfa_t A ((d - x)^2 + (x - a)^2);
//   B = Es I_IIt / (alfa_t (1 - beta1 beta2 (Mcr/M)^2 (1 - I_IIt / I_t))),
//   beta1 beta2 = 1.0 x 0.5 (ribbed bars, long-term load), both moments of
//   inertia with the long-term ratio alfa_t (PN-B-03264, and the same as
//   EN 1992-1-1 7.4.3: 1/B = zeta / (Ec,eff I_IIt) + (1 - zeta) / (Ec,eff I_t),
//   zeta = 1 - beta (Mcr/M)^2). The elastic run gives M L^2 / (8 D),
//   D = Ec h^3 / 12 = 20 MNm. Just above cracking (M = 16 kNm/m) the
//   uncracked term weighs most: the short-term moment of inertia there in
//   place of the long-term one would make B 4 % softer.
TEST_F(PlytaZarysowana, ZginanieCzysteDajeUgiecieZeSztywnosciDlugotrwalej) {
  constexpr int n = 6;
  constexpr double L = 6, h = 0.2, Ec = 30000, Es = 200000, fct = 2.0, A = 1000e-6, a = 0.030, d = h - a;
  auto wezel = [](int i, int j) { return j * (n + 1) + i + 1; };
  const double fiRH = 1 + 0.2 / (0.1 * std::cbrt(200.0));
  const double fi0 = fiRH * (16.8 / std::sqrt(28.0)) * (1 / (0.1 + std::pow(28.0, 0.2)));
  const double betaH = 1.5 * (1 + std::pow(0.012 * 80, 18)) * 200 + 250;
  const double fi = fi0 * std::pow((18250.0 - 28) / (betaH + 18250.0 - 28), 0.3);
  EXPECT_NEAR(fi, 2.058, 0.002);
  const double ae = Es / Ec, at = ae * (1 + fi);
  const double I = h * h * h / 12 + 2 * ae * A * 0.07 * 0.07;
  const double Mcr = I / 0.1 * fct * 1000;
  EXPECT_NEAR(Mcr, 14.64, 0.01);
  const double It = h * h * h / 12 + 2 * at * A * 0.07 * 0.07;
  // x^2/2 + 2 alfa_t A x - alfa_t A (d + a) = 0
  const double x = -2 * at * A + std::sqrt(4 * at * at * A * A + 2 * at * A * (d + a));
  const double III = x * x * x / 3 + at * A * ((d - x) * (d - x) + (x - a) * (x - a));
  const double D = Ec * h * h * h / 12;

  for (const double M : {16.0, 30.0}) {
    SCOPED_TRACE(M);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(PlytaBetonowa(Ec, 0, h));
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{i * L / n, static_cast<double>(j), 0});
    std::vector<TElementPlaski> el;
    for (int i = 0; i < n; ++i) el.push_back(Plaski(wezel(i, 0), wezel(i + 1, 0), wezel(i + 1, 1), wezel(i, 1)));
    std::vector<TPodpora> pod;
    std::vector<TSilaSkupiona> sily;
    for (int j = 0; j <= 1; ++j) {
      pod.push_back(Podpora(wezel(0, j), 1, {2}));
      pod.push_back(Podpora(wezel(n, j), 1, {2}));
      // Half a metre of the side's moment at each of its two nodes.
      sily.push_back(Sila(wezel(0, j), {0, 0, 0}, {0, static_cast<float>(0.5 * M), 0}));
      sily.push_back(Sila(wezel(n, j), {0, 0, 0}, {0, static_cast<float>(-0.5 * M), 0}));
    }
    Zapisz(9, wezly, {}, el, pod);
    TSchematObciazen sch = Schemat();
    sch.SilySkupione = 1;
    Schematy({sch});
    EXPECT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    const double sprezyste = std::fabs(Wczytaj(1).U(wezel(n / 2, 0), 2));
    EXPECT_NEAR(sprezyste, M * 1e-3 * L * L / (8 * D), 0.005 * sprezyste) << "the strip in pure bending";

    ASSERT_NO_FATAL_FAILURE(DaneZarysowania(10, 25, n, 0, 6));
    const auto k = Kalder6("");
    ASSERT_EQ(k.kod, 0) << k.bledy;
    const double r = Mcr / M;
    const double B = Es * III / (at * (1 - 0.5 * r * r * (1 - III / It)));
    const double zarysowane = std::fabs(Wczytaj(1).U(wezel(n / 2, 0), 2));
    EXPECT_NEAR(zarysowane, M * 1e-3 * L * L / (8 * B), 0.005 * zarysowane);
    EXPECT_NEAR(zarysowane / sprezyste, D / B, 0.005 * D / B);
  }
}

}  // namespace
}  // namespace qd6::droga
