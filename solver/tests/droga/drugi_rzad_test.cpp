// Second-order runs along the whole road: "Teoria II-go rzędu" chosen in
// the calculate options, the real Kalder6 iterating with the geometric
// stiffness of the bars' axial forces, the results and ".ITE" read back.
//
// Units: E in MPa x 1000 = kPa, J in cm4 / 1e8 = m4.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

constexpr double kPiDrugiRzad = 3.14159265358979323846;

class DrugiRzad : public TestDrogi {
 protected:
  void Opcje(int iteracje, const char* dokladnosc) { OpcjeObliczen(RodzajObliczenZadania::DrugiRzad, iteracje, dokladnosc); }
  // A cantilever column along Z (plane frame in XZ, model type 4) of n bars
  // over L, fixed at its foot (node 1); each case c puts an axial force
  // P[c] down and H along +X on its top.
  void Slup(int n, double L, const std::vector<double>& P, double H) {
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    SlupWSchematach(n, L, P, std::vector<double>(P.size(), H), {});
  }
  // The same column with the lateral force H[c] in case c and the further
  // supports `podpory` (the properties written before).
  void SlupWSchematach(int n, double L, const std::vector<double>& P, const std::vector<double>& H,
                       std::vector<TPodpora> podpory) {
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{0, 0, L * i / n});
    for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
    podpory.insert(podpory.begin(), Podpora(1, 1, {0, 2, 4}));
    Zapisz(4, wezly, prety, {}, podpory);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy(std::vector<TSchematObciazen>(P.size(), s));
    std::vector<TSilaSkupiona> sily;
    for (std::size_t c = 0; c < P.size(); ++c)
      sily.push_back(Sila(n + 1, {static_cast<float>(H[c]), 0, -static_cast<float>(P[c])}, {}, static_cast<int>(c + 1)));
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  }
  std::vector<std::string> ITE() const {
    std::ifstream f(folder_ / "Test.ITE");
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      v.push_back(l);
    }
    return v;
  }
};

// EI = 6000 kNm2, L = 4 m in 10 bars: Pcr = pi^2 EI / (4 L^2) = 925.3 kN.
// Two cases, P / Pcr = 0.3 and 0.6, H = 10 kN: the foot moment is
// H tan(kL) / k with k = sqrt(P / EI) (54.1 and 86.9 kNm, against the
// first-order H L = 40), within 1 %; the top moves by H (tan(kL) - kL) /
// (P k). Each case iterates on its own from the linear stiffness and has
// its ".ITE" line: pass, iterations, last accuracy within the required one.
TEST_F(DrugiRzad, WspornikSciskanyMomentUtwierdzenia) {
  const double EI = 6000, L = 4, H = 10;
  const double Pcr = kPiDrugiRzad * kPiDrugiRzad * EI / (4 * L * L);
  const std::vector<double> P{0.3 * Pcr, 0.6 * Pcr};
  Slup(10, L, P, H);
  Opcje(30, "0,001");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001, 2));
  const Wyniki w = Wczytaj(2);
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    const double kk = std::sqrt(P[c - 1] / EI);
    const double M = H * std::tan(kk * L) / kk;
    EXPECT_TRUE(Blisko(std::fabs(w.R(1, 4, c)), M, 0.01));
    EXPECT_TRUE(Blisko(w.U(11, 0, c), H * (std::tan(kk * L) - kk * L) / (P[c - 1] * kk), 0.01));
    // The foot carries P and H.
    EXPECT_TRUE(Blisko(w.R(1, 2, c), P[c - 1], 1e-4));
    EXPECT_TRUE(Blisko(w.R(1, 0, c), -H, 1e-4));
  }
}

// Above the critical force the stiffness is no longer positive: the run
// says "Obciążenie większe od krytycznego", leaves no results and no temp
// files, and starts the editor on the task.
TEST_F(DrugiRzad, PowyzejKrytycznegoBezWynikow) {
  const double EI = 6000, L = 4;
  Slup(10, L, {1.2 * kPiDrugiRzad * kPiDrugiRzad * EI / (4 * L * L)}, 10);
  Opcje(30, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = Kalder6("answer \"Obciążenie większe od krytycznego\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_FALSE(fs::exists(folder_ / "Test.PRS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.SWB"));
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  EXPECT_EQ(qd6::test::CzekajNaStartZastepczego(folder_, "Tobrin6").size(), 2u);  // started detached
}

// The results program derives a second-order task from its base task as
// the base name with an "N" after it. Past the critical load such a task
// goes back to the editor on its base task (its own ".PRS" deleted); a task
// whose name ends in "N" with no base task beside it goes back as itself.
TEST_F(DrugiRzad, PowyzejKrytycznegoWracaDoZadaniaBazowego) {
  const double EI = 6000, L = 4;
  for (const bool bazowe : {true, false}) {
    SCOPED_TRACE(bazowe);
    TearDown();
    SetUp();
    Slup(10, L, {1.2 * kPiDrugiRzad * kPiDrugiRzad * EI / (4 * L * L)}, 10);
    Opcje(30, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    // The derived task: every file of the task under the name "TestN".
    for (const auto& wpis : fs::directory_iterator(folder_)) {
      const std::string nazwa = wpis.path().filename().string();
      if (nazwa.rfind("Test.", 0) == 0) fs::copy_file(wpis.path(), folder_ / ("TestN" + nazwa.substr(4)));
    }
    if (!bazowe) fs::remove(folder_ / "Test.OGL");
    fs::current_path(folder_);
    const auto k = kalder::test::UruchomKalder6(
        {"TestN"}, "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"Obciążenie większe od krytycznego\" OK\n");
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_FALSE(fs::exists(folder_ / "TestN.PRS"));
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    // The editor is started detached: its start record is waited for.
    const auto start = qd6::test::CzekajNaStartZastepczego(folder_, "Tobrin6");
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(fs::path(start[0]).filename().string(), bazowe ? "Test" : "TestN");
  }
}

// An iteration limit of 0 stops after the first, linear solution: no two
// solutions were compared, so the run says the accuracy was not reached
// and ".ITE" records "Za duże" in place of an accuracy.
TEST_F(DrugiRzad, LimitIteracjiZeroNieOsiagaDokladnosci) {
  Slup(4, 4, {300}, 10);
  Opcje(0, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = Kalder6("answer \"Nie osiągnięto dokładności\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  const auto ite = ITE();
  ASSERT_EQ(ite.size(), 1u);
  EXPECT_NE(ite[0].find("Za du"), std::string::npos) << ite[0];
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// A square shell plate (model type 10, in XY) a = 4 m, h = 0.1 m, E =
// 30000 MPa, nu = 0 (D = 2500 kNm), simply supported on its four edges
// (w held), its edge x = 0 held along X and the corners y = 0 along Y;
// the edge x = a pushed along X by nodal forces of a uniform N (kN/m), and
// the plate pressed by q = 1 kPa as nodal forces of each node's part of
// the plan. Navier's series gives the middle sag of the pressed plate,
// sum 16 q / (pi^2 m n) / (D pi^4 (m^2 + n^2)^2 / a^4 - N pi^2 m^2 / a^2)
// over odd m, n; N = 0 is the linear plate. The compression is
// 0.3 Ncr with Ncr = 4 pi^2 D / a^2 (6168.5 kN/m).
class PlytaSciskana : public DrugiRzad {
 protected:
  static constexpr int kN = 12;
  static constexpr double kA = 4, kH = 0.1, kE = 3e7, kQ = 1;
  static double D() { return kE * kH * kH * kH / 12; }
  static double Ncr() { return 4 * kPiDrugiRzad * kPiDrugiRzad * D() / (kA * kA); }
  static double SagNaviera(double N) {
    double w = 0;
    for (int m = 1; m < 200; m += 2)
      for (int n = 1; n < 200; n += 2) {
        const double qmn = 16 * kQ / (kPiDrugiRzad * kPiDrugiRzad * m * n);
        const double k = D() * std::pow(kPiDrugiRzad, 4) * std::pow(m * m + n * n, 2.0) / std::pow(kA, 4) -
                         N * kPiDrugiRzad * kPiDrugiRzad * m * m / (kA * kA);
        w += qmn / k * std::sin(m * kPiDrugiRzad / 2) * std::sin(n * kPiDrugiRzad / 2);
      }
    return w;
  }
  static int Wezel(int i, int j) { return j * (kN + 1) + i + 1; }
  // The plate under the compression N in analysis kind `rodzaj`, as a
  // model of type `typ`.
  void Plyta(double N, RodzajObliczenZadania rodzaj, int typ = 10) {
    Wlasciwosci(kE / 1000, 0, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = kH;
    EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().OczkoX = H().OczkoY = 0.3f;
    const double d = kA / kN;
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) wezly.push_back(TWezel{d * i, d * j, 0});
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i)
        el.push_back(Plaski(Wezel(i, j), Wezel(i + 1, j), Wezel(i + 1, j + 1), Wezel(i, j + 1)));
    std::vector<TPodpora> podpory;
    std::vector<TSilaSkupiona> sily;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) {
        const bool brzegX = i == 0 || i == kN, brzegY = j == 0 || j == kN;
        std::vector<int> kierunki;
        if (brzegX || brzegY) kierunki.push_back(2);
        if (i == 0) kierunki.push_back(0);
        if (brzegY && (i == 0 || i == kN)) kierunki.push_back(1);
        if (!kierunki.empty()) podpory.push_back(Podpora(Wezel(i, j), 1, kierunki));
        const double udzial = (brzegX ? 0.5 : 1.0) * (brzegY ? 0.5 : 1.0);
        const double Fx = i == kN ? -N * d * (brzegY ? 0.5 : 1.0) : 0;
        const double Fz = brzegX || brzegY ? 0 : -kQ * d * d * udzial;
        if (Fx != 0 || Fz != 0) sily.push_back(Sila(Wezel(i, j), {static_cast<float>(Fx), 0, static_cast<float>(Fz)}));
      }
    Zapisz(typ, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    OpcjeObliczen(rodzaj, 30, "0,001");
  }
};

// The linear plate sags as Navier's series says (within 2 % on this mesh);
// in second order the compression softens its bending: the sag grows by
// Navier's ratio (about 1 / (1 - 0.3)) within 0.5 %, and the membrane
// stress the run worked with is the applied one, -N / h.
TEST_F(PlytaSciskana, SciskanieZwiekszaUgiecieJakWSzereguNaviera) {
  const double N = 0.3 * Ncr();
  ASSERT_NO_FATAL_FAILURE(Plyta(N, RodzajObliczenZadania::StatykaLiniowa));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const double liniowe = -Wczytaj(1).U(Wezel(kN / 2, kN / 2), 2);
  EXPECT_TRUE(Blisko(liniowe, SagNaviera(0), 0.02));
  TearDown();
  SetUp();
  ASSERT_NO_FATAL_FAILURE(Plyta(N, RodzajObliczenZadania::DrugiRzad));
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
  const Wyniki w = Wczytaj(1);
  const double drugiRzad = -w.U(Wezel(kN / 2, kN / 2), 2);
  EXPECT_TRUE(Blisko(drugiRzad / liniowe, SagNaviera(N) / SagNaviera(0), 0.005))
      << drugiRzad / liniowe << " vs " << SagNaviera(N) / SagNaviera(0);
  std::vector<TWynikPlaskiego> swp;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWP").string(), sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Ok);
  ASSERT_EQ(swp.size(), static_cast<std::size_t>(kN * kN));
  for (const auto& e : swp) EXPECT_TRUE(Blisko(e.Naprezenia[0], -N / kH, 1e-3)) << e.Naprezenia[0];
}

// Past the plate's buckling load the run says so and leaves no results.
TEST_F(PlytaSciskana, PowyzejKrytycznegoBezWynikow) {
  ASSERT_NO_FATAL_FAILURE(Plyta(1.2 * Ncr(), RodzajObliczenZadania::DrugiRzad));
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Obciążenie większe od krytycznego"));
}

// A plate model (type 9) has no membrane forces and so no geometric
// stiffness: its second-order run would be the linear one under another
// name, and it is refused before anything is written, the notice naming
// the kind and the model.
TEST_F(PlytaSciskana, PlytaBezSilBlonowychNiedostepna) {
  ASSERT_NO_FATAL_FAILURE(Plyta(0, RodzajObliczenZadania::DrugiRzad, 9));
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Rozwiązanie wg teorii II-go rzędu - Płyta"));
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// A pretensioned cable in second order: a line of 40 bars (plane frame in
// XZ), L = 10 m, pinned at both ends, each bar pretensioned by T = 100 kN
// (".MON"), P = 10 kN down at the middle. As a cable (bar kind 3, no
// bending stiffness) the line is a mechanism across itself until the
// geometric stiffness of its tension holds it: the taut string's sag
// P L / (4 T) = 250 mm (its first, linear solution holds the line's
// unstiffened directions at about 0). As a strand with the bending stiffness EI =
// 25 kNm2 (k = sqrt(T / EI) = 2 1/m) it sags as the beam-column under
// tension, P / (2 T k) (kL/2 - tanh(kL/2)) = 225 mm. Both within 1 %; every
// bar still carries T (the ends do not move apart).
TEST_F(DrugiRzad, NaciagnieteCiegnoUginaSieJakWzorZamkniety) {
  const double L = 10, T = 100, EI = 25, P = 10;
  const double k = std::sqrt(T / EI), u = k * L / 2;
  const int n = 40;
  struct Przypadek {
    const char* nazwa;
    std::uint8_t rodzaj;
    double ugiecie;
  } przypadki[] = {
      {"ciegno", 3, P * L / (4 * T)},
      {"lina ze sztywnoscia", 0, P / (2 * T * k) * (u - std::tanh(u))},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    // J in cm4: EI / E with E = 2e8 kPa.
    Wlasciwosci(200000, 0.3, 0, 10, 1000, EI / 2e8 * 1e8, EI / 2e8 * 1e8);
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{L * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) {
      prety.push_back(Pret(i, i + 1));
      prety.back().RodzajPreta = p.rodzaj;
    }
    Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2}), Podpora(n + 1, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Naciagi = 1;
    Schematy({s});
    EXPECT_EQ(
        this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(n / 2 + 1, {0, 0, -static_cast<float>(P)})}),
        StanPliku::Ok);
    std::vector<TNaciag> mon(static_cast<std::size_t>(n), TNaciag{});
    for (int b = 0; b < n; ++b) {
      mon[b].Pret = b + 1;
      mon[b].Schemat = 1;
      mon[b].Sila = 1;
      mon[b].Wartosc = static_cast<float>(T);
    }
    EXPECT_EQ(this->P().MON.ZapiszWszystkie(mon), StanPliku::Ok);
    Opcje(30, "0,001");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
    const Wyniki w = Wczytaj(1);
    EXPECT_TRUE(Blisko(-w.U(n / 2 + 1, 2), p.ugiecie, 0.01));
    for (int b = 1; b <= n; ++b) EXPECT_TRUE(Blisko(std::fabs(w.Pret(b).SilyPoczatek[0]), T, 1e-4)) << b;
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// The cantilever column of above (EI = 6000 kNm2, L = 4 m in 10 bars,
// P = 0.3 Pcr down on its top) with its top held along X by a support that
// can only push it along +X: a one-sided direction of ".NPD" on a rigid
// support, or a support type of kind 7, rigid for movement along -X and
// nothing along +X. Case 1 pushes the top by H = 10 kN along +X, away from
// the support: the support lets go and the column is the free cantilever
// of second order (foot moment H tan(kL) / k, top H (tan kL - kL) / (P k),
// within 1 %). Case 2 pushes it by H along -X, into the support: the
// support carries all of H, and the straight column has no foot moment and
// no lateral foot reaction.
TEST_F(DrugiRzad, PodporaJednostronnaPuszczaWspornik) {
  const double EI = 6000, L = 4, H = 10;
  const double Pcr = kPiDrugiRzad * kPiDrugiRzad * EI / (4 * L * L), P = 0.3 * Pcr;
  const double k = std::sqrt(P / EI);
  for (const bool rodzaj7 : {false, true}) {
    SCOPED_TRACE(rodzaj7 ? "typ podpory 7" : "podpora nieliniowa");
    TearDown();
    SetUp();
    // A support type of kind 7 anywhere in the task puts the run's
    // supports under its rule, so the ".NPD" row has none.
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000, {{1e6f, 0, 0, 0, 0, 0}});
    if (rodzaj7) {
      std::vector<TTypPodpory> typy;
      ASSERT_EQ(this->P().TYP.CzytajWszystkie(typy), StanPliku::Ok);
      typy.at(1).Rodzaj = TRodzajPodpory::PodatnaLamana;
      EXPECT_EQ(this->P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    }
    SlupWSchematach(10, L, {P, P}, {H, -H}, {Podpora(11, rodzaj7 ? 2 : 1, {0})});
    if (!rodzaj7) {
      EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaJednostronna(11, 0)}), StanPliku::Ok);
    }
    Opcje(30, "0,001");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001, 2));
    const Wyniki w = Wczytaj(2);
    EXPECT_NEAR(w.R(11, 0, 1), 0.0, 1e-6);
    EXPECT_TRUE(Blisko(std::fabs(w.R(1, 4, 1)), H * std::tan(k * L) / k, 0.01)) << w.R(1, 4, 1);
    EXPECT_TRUE(Blisko(w.U(11, 0, 1), H * (std::tan(k * L) - k * L) / (P * k), 0.01)) << w.U(11, 0, 1);
    EXPECT_TRUE(Blisko(w.R(1, 0, 1), -H, 1e-4));
    EXPECT_TRUE(Blisko(w.R(11, 0, 2), H, 1e-4)) << w.R(11, 0, 2);
    EXPECT_NEAR(w.R(1, 0, 2), 0.0, 1e-3);
    EXPECT_NEAR(w.R(1, 4, 2), 0.0, 1e-3);
    EXPECT_NEAR(w.U(11, 0, 2), 0.0, 1e-6);
  }
}

// The same column with a gap of 20 mm either way at its top (".NPD" on a
// rigid support along X) under H = 10 kN along +X: free, the top would
// move 50.7 mm, so the gap closes and the top stops at 20 mm. The column
// then carries H' = 0.020 P k / (tan kL - kL) = 3.94 kN of H and the
// support the rest: foot moment H' tan(kL) / k (= H' L + P 0.020), within
// 1 %.
TEST_F(DrugiRzad, SzczelinaPodporyZamykaSieWDrugimRzedzie) {
  const double EI = 6000, L = 4, H = 10, g = 0.020;
  const double P = 0.3 * kPiDrugiRzad * kPiDrugiRzad * EI / (4 * L * L), k = std::sqrt(P / EI);
  ASSERT_GT(H * (std::tan(k * L) - k * L) / (P * k), g);
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  SlupWSchematach(10, L, {P}, {H}, {Podpora(11, 1, {0})});
  EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaZeSzczelina(11, 0, -20, 20)}),
            StanPliku::Ok);
  Opcje(30, "0,001");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
  const Wyniki w = Wczytaj(1);
  const double Hs = g * P * k / (std::tan(k * L) - k * L);
  EXPECT_TRUE(Blisko(w.U(11, 0), g, 1e-3)) << w.U(11, 0);
  EXPECT_TRUE(Blisko(w.R(11, 0), -(H - Hs), 0.01)) << w.R(11, 0);
  EXPECT_TRUE(Blisko(w.R(1, 0), -Hs, 0.01)) << w.R(1, 0);
  EXPECT_TRUE(Blisko(std::fabs(w.R(1, 4)), Hs * std::tan(k * L) / k, 0.01)) << w.R(1, 4);
}

}  // namespace
}  // namespace qd6::droga
