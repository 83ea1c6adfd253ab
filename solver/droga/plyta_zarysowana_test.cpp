// The cracked reinforced-concrete plate along the whole road: the plate
// written through the editor's store and calculated, then, as the results
// program's derived analysis leaves the task, the reinforcement of its
// elements (.ZBO, .ZBP), the long-term data (.RYP) and analysis kind 5 in
// the general record; the real Kalder6 iterating the cracked stiffness, the
// displacements and ".ITE" read back.
#include "common/naglowek_zadania.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "solver/droga/droga.h"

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
  void DaneZarysowania(int iteracje, float otulina = 25) {
    TZbrojenieObszaru z{};
    z.Poisson = 0.2;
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
    EXPECT_EQ(PlikZadania(Plik("ZBP"), sizeof(p)).ZapiszWszystkie(std::vector<TZbrojeniePlyty>(N * N, p)), StanPliku::Ok);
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

}  // namespace
}  // namespace qd6::droga
