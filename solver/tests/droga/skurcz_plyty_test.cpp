// The shrinkage deflections of a reinforced-concrete plate along the whole
// road: a plate strip written through the editor's store and calculated,
// then, as the results program's derived analysis leaves the task, one load
// case of unit node temperatures (.TEN), the shrinkage settings (.USK), the
// reinforcement of every element (.ESK, .ZBO), the long-term data (.RYP)
// and analysis kind 6 in the general record; the real Kalder6, the
// displacements, plate moments and shrinkage strains read back.
#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

// The strip's concrete: C30/37 (fck 30, fcm 38, fctm 2.9, Ecm 32000 MPa),
// cement class N, drying from both faces of the 0.2 m slab from day 7 to
// day 10000 at RH 50 %; modular ratio Es / Ecm = 6.25 (mode 1).
//
// Shrinkage strain by hand (EN 1992-1-1, 3.1.4 and Annex B):
//   beta_as = 1 - exp(-0.2 sqrt(10000)) = 1 - 2.1e-9
//   beta_ds = 9993 / (9993 + 0.04 sqrt(200^3)) = 9993 / 10106.137 = 0.988805
//   beta_RH = 1.55 (1 - 0.5^3) = 1.35625
//   eps_cd0 = 0.85 (220 + 110 x 4) exp(-0.12 x 3.8) 1e-6 x 1.35625 = 482.24e-6
//   eps_ca = 2.5 (30 - 10) 1e-6 = 50e-6;  kh(200 mm) = 0.85
//   eps_cs = 50e-6 + 0.988805 x 0.85 x 482.24e-6 = 455.316e-6
constexpr double kEcs = 455.316e-6;
// Only the bottom x layer is reinforced: 2000 mm2/m of 12 mm bars at 25 mm
// cover (a = 31 mm, d = 169 mm); the y layers hold none, so the strip has no
// shrinkage curvature across.
//
// Uncracked (all moments 0; the top x layer, empty, is the tension layer,
// the bottom one the compression layer): from the bottom face
//   x_I = (0.2^2/2 + 6.25 x 0.002 x 0.031) / (0.2 + 6.25 x 0.002) = 0.0959412 m
//   I_I = x^3/3 + (0.2 - x)^3/3 + 6.25 x 0.002 (x - 0.031)^2 = 7.226784e-4 m4/m
//   S_I = -0.002 (x - 0.031) = -1.298824e-4 m3/m
//   kappa = eps_cs 6.25 S_I / I_I = -5.11444e-4 1/m
constexpr double kKappaNiezarysowana = 5.11444e-4;
// Cracked under M1 = 40 kNm/m on the bottom x layer: from the top face
//   x_I = (0.02 + 6.25 x 0.002 x 0.169) / 0.2125 = 0.1040588 m,
//   I_I = 7.43457e-4, W_I = I_I / (0.2 - x_I) = 7.75288e-3, S_I = 1.29882e-4
//   Mcr = W_I 2.9 x 1000 = 21.8443 kNm/m
//   x_II = sqrt(0.0125^2 + 2 x 6.25 x 0.002 x 0.169) - 0.0125 = 0.0536910 m
//   I_II = x^3/3 + 6.25 x 0.002 (0.169 - x)^2 = 2.17360e-4, S_II = 2.30618e-4
//   kappa_I = 5.11444e-4, kappa_II = eps_cs 6.25 S_II / I_II = 3.013284e-3
//   zeta = 1 - 0.5 (21.8443 / 40)^2 = 0.850886
//   kappa = zeta kappa_II + (1 - zeta) kappa_I = 2.640218e-3 1/m
constexpr double kKappaZarysowana = 2.640218e-3;

class SkurczPlyty : public TestDrogi {
 protected:
  static constexpr int N = 6;      // elements along the strip
  static constexpr double L = 6;   // span (m)
  static constexpr double h = 0.2; // thickness (m)
  static int Wezel(int i, int j) { return j * (N + 1) + i + 1; }

  // A strip (model type 9) L long along X and 1 m wide, of N x 1
  // elements, E = 32000 MPa, nu = 0 (a beam of unit width, plate rigidity
  // D = E h^3 / 12 = 21333 kNm), held along w at both ends (`utwierdzona`:
  // also the rotations there); one case of node temperatures +0.5 / -0.5,
  // as the derived task of the shrinkage run holds it (written with the
  // other shrinkage data).
  void Pasmo(bool utwierdzona) {
    std::vector<TPodpora> pod;
    for (int j = 0; j <= 1; ++j)
      for (int i : {0, N}) pod.push_back(Podpora(Wezel(i, j), 1, utwierdzona ? std::vector<int>{2, 3, 4} : std::vector<int>{2}));
    PasmoNaPodporach(pod);
  }
  // The same strip on the supports `pod`.
  void PasmoNaPodporach(const std::vector<TPodpora>& pod) {
    ASSERT_NO_FATAL_FAILURE(PlytaBetonowa(32000, 0, h));
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= N; ++i) wezly.push_back(TWezel{i * L / N, 1.0 * j, 0});
    for (int i = 0; i < N; ++i) el.push_back(Plaski(Wezel(i, 0), Wezel(i + 1, 0), Wezel(i + 1, 1), Wezel(i, 1)));
    Zapisz(9, wezly, {}, el, pod);
    TSchematObciazen s = Schemat();
    s.TemperaturyStare = 1;
    Schematy({s});
  }

  // The shrinkage data of the derived task; every element with the moment
  // M1 (kNm/m) on its bottom x layer. Analysis kind 6.
  void DaneSkurczu(double M1) {
    std::vector<TTemperatura> ten;
    for (int w = 1; w <= 2 * (N + 1); ++w) ten.push_back(TTemperatura{w, 1, 0.5f, -0.5f});
    EXPECT_EQ(PlikZadania(Plik("TEN"), sizeof(TTemperatura)).ZapiszWszystkie(ten), StanPliku::Ok);
    TElementSkurczu e{};
    e.RekordZbrojenia = 1;
    e.Grubosc = h;
    for (int l = 0; l < 4; ++l) {
      e.Srednice[l] = 12;
      e.Otuliny[l] = 25;
    }
    e.Zbrojenie[0] = 2000;
    e.Momenty[0] = M1;
    ASSERT_NO_FATAL_FAILURE(DaneSkurczuZadania(e, N));
  }
  // The real Kalder6 on the derived task, with no results of the run
  // before it left behind: it ends by itself, leaves no temp files and,
  // as the linear statics, hands its results over by itself.
  void LiczSkurcz() {
    fs::remove(folder_ / "Test.PRS");
    fs::remove(folder_ / "Varnel6.start");
    const auto k = Kalder6();
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    EXPECT_EQ(qd6::test::CzekajNaStartZastepczego(folder_, "Varnel6").size(), 2u);
  }
  // The plate moments of case 1, element by element.
  std::vector<TWynikPlaskiego> Momenty() {
    std::vector<TWynikPlaskiego> swp;
    EXPECT_EQ(PlikZadania(Plik("SWP"), sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Ok);
    EXPECT_EQ(swp.size(), static_cast<std::size_t>(N));
    return swp;
  }
};

// With reinforcement at the bottom only, the bars hold back the shrinkage of
// the bottom, the top shortens more: the strip sags as under its load.
// Simply supported it goes down at mid-span by kappa L^2 / 8 and carries no
// moment; with both ends fixed it does not move and carries M = D kappa,
// the hogging moment (tension at the top) that keeps it straight. Uncracked
// and cracked sections; every element's strain in .ASK is eps_cs; the
// results program is started by itself.
TEST_F(SkurczPlyty, PasmoUginaSieOKappaL2Przez8LubNiesieMomentEIKappa) {
  struct Przypadek {
    double M1;
    bool utwierdzona;
    double kappa;
  } przypadki[] = {{0, false, kKappaNiezarysowana},
                   {40, false, kKappaZarysowana},
                   {40, true, kKappaZarysowana}};
  const double D = 32000e3 * h * h * h / 12;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.M1) + (p.utwierdzona ? " utwierdzona" : " swobodnie podparta"));
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Pasmo(p.utwierdzona));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(DaneSkurczu(p.M1));
    ASSERT_NO_FATAL_FAILURE(LiczSkurcz());
    const Wyniki w = Wczytaj(1);
    for (int j = 0; j <= 1; ++j) {
      const double srodek = w.U(Wezel(N / 2, j), 2);
      if (p.utwierdzona) {
        EXPECT_NEAR(srodek, 0.0, 1e-6 * p.kappa * L * L);
      } else {
        EXPECT_TRUE(Blisko(srodek, -p.kappa * L * L / 8, 0.01)) << j;
      }
    }
    for (const auto& m : Momenty()) {
      if (p.utwierdzona) {
        EXPECT_TRUE(Blisko(-m.Momenty[0], D * p.kappa, 0.01));
      } else {
        EXPECT_NEAR(m.Momenty[0], 0.0, 1e-3 * D * p.kappa);
      }
      EXPECT_NEAR(m.Momenty[1], 0.0, 1e-3 * D * p.kappa);
    }
    std::vector<TWynikSkurczu> ask;
    ASSERT_EQ(PlikZadania(Plik("ASK"), sizeof(TWynikSkurczu)).CzytajWszystkie(ask), StanPliku::Ok);
    ASSERT_EQ(ask.size(), static_cast<std::size_t>(N));
    for (const auto& a : ask) EXPECT_TRUE(Blisko(a.Skurcz, kEcs, 1e-5));
  }
}

// The uncracked strip clamped along its middle line and resting at both
// ends on supports of ".NPD" that can only push it up. Held there, the
// curvature would pull the ends down with 3 D kappa / (2 a) (a = L / 2);
// the supports let go, and the two halves curve freely as cantilevers: the
// ends rise by kappa a^2 / 2 (2.30 mm), with no reaction and no moment
// anywhere. The run iterates on the states of the supports, keeps its
// count of iterations in the general record and writes no ".ITE".
TEST_F(SkurczPlyty, KoncePasmaOdrywajaSieOdPodporJednostronnych) {
  std::vector<TPodpora> pod;
  for (int j = 0; j <= 1; ++j) {
    pod.push_back(Podpora(Wezel(N / 2, j), 1, {2, 3, 4}));
    for (int i : {0, N}) pod.push_back(Podpora(Wezel(i, j), 1, {2}));
  }
  ASSERT_NO_FATAL_FAILURE(PasmoNaPodporach(pod));
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(DaneSkurczu(0));
  std::vector<TPodporaNieliniowa> npd;
  for (int j = 0; j <= 1; ++j)
    for (int i : {0, N}) npd.push_back(PodporaJednostronna(Wezel(i, j), 2));
  EXPECT_EQ(PlikZadania(Plik("NPD"), sizeof(TPodporaNieliniowa)).ZapiszWszystkie(npd), StanPliku::Ok);
  TNaglowekZadania hd = NaglowekZPliku();
  hd.LiczbaIteracji = 20;
  hd.DokladnoscIteracji = 0.01f;
  ASSERT_EQ(ZapiszNaglowekZadania(P().OGL, hd), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(LiczSkurcz());
  const Wyniki w = Wczytaj(1);
  const double a = L / 2, kappa = kKappaNiezarysowana, D = 32000e3 * h * h * h / 12;
  for (int j = 0; j <= 1; ++j)
    for (int i : {0, N}) {
      SCOPED_TRACE(Wezel(i, j));
      EXPECT_TRUE(Blisko(w.U(Wezel(i, j), 2), kappa * a * a / 2, 0.01)) << w.U(Wezel(i, j), 2);
      EXPECT_NEAR(w.R(Wezel(i, j), 2), 0.0, 1e-6);
    }
  for (const auto& m : Momenty()) EXPECT_NEAR(m.Momenty[0], 0.0, 1e-3 * D * kappa);
  const TNaglowekZadania po = NaglowekZPliku();
  EXPECT_GE(po.Solver356, 2);
  EXPECT_FALSE(fs::exists(folder_ / "Test.ITE"));
}

// The uncracked strip with no supports, resting on tension-free Winkler
// subsoil so soft (k = 1 kPa/m, lambda L = 0.35) that it curls freely. The
// contact rules of subsoil act in the non-linear statics alone: the run
// says that it works the subsoil linearly, and the springs pull as well as
// press. Free of load, the strip curls by kappa to w = kappa (x - L/2)^2 / 2
// + c with no resultant on the springs, which stand at the nodes with their
// areas (half an element at the ends): with the nodes 1 m apart,
// sum A (x - 3)^2 = 19 over sum A = 6, so c = -19 kappa / 12. The ends
// rise by 35 kappa / 12 and pull on the subsoil, the middle sinks by
// 19 kappa / 12.
TEST_F(SkurczPlyty, PodlozeBezRozciaganiaLiczoneLiniowo) {
  ASSERT_NO_FATAL_FAILURE(PasmoNaPodporach({}));
  TPodloze t{};
  t.C = 0.001f;
  t.Jednostronne = 1;
  PodlozeWinklera(t, N);
  ASSERT_NO_FATAL_FAILURE(Licz("answer \"podłoże\" OK\n"));
  ASSERT_NO_FATAL_FAILURE(DaneSkurczu(0));
  fs::remove(folder_ / "Test.PRS");
  const auto k = Kalder6("answer \"podłoże\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  const std::map<int, double> ugiecia = UgieciaWezlow();
  auto W = [&](int wezel) { return ugiecia.at(wezel); };
  const double kappa = kKappaNiezarysowana;
  for (int j = 0; j <= 1; ++j) {
    for (int i : {0, N}) EXPECT_TRUE(Blisko(W(Wezel(i, j)), 35 * kappa / 12, 0.005)) << W(Wezel(i, j));
    EXPECT_TRUE(Blisko(W(Wezel(N / 2, j)), -19 * kappa / 12, 0.005)) << W(Wezel(N / 2, j));
  }
}

// Shrinkage data that cannot be used stop the run with the message and
// leave no results: no per-element data at all, and a file with fewer
// records than the plate has elements.
TEST_F(SkurczPlyty, ZleDaneSkurczu) {
  struct Przypadek {
    const char* nazwa;
    int rekordyEsk;
    const char* komunikat;
  } przypadki[] = {{"brak .ESK", -1, "Brak danych o zbrojeniu"}, {"krotki .ESK", N - 1, "Zadanie zniszczone"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Pasmo(false));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(DaneSkurczu(0));
    PlikZadania esk(Plik("ESK"), sizeof(TElementSkurczu));
    if (p.rekordyEsk < 0) {
      fs::remove(folder_ / "Test.ESK");
    } else {
      std::vector<TElementSkurczu> r;
      ASSERT_EQ(esk.CzytajWszystkie(r), StanPliku::Ok);
      r.resize(static_cast<std::size_t>(p.rekordyEsk));
      ASSERT_EQ(esk.ZapiszWszystkie(r), StanPliku::Ok);
    }
    fs::remove(folder_ / "Test.PRS");
    ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow(p.komunikat));
    EXPECT_FALSE(fs::exists(folder_ / "Test.ASK"));
  }
}

}  // namespace
}  // namespace qd6::droga
