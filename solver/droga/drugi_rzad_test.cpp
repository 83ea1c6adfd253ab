// Second-order runs along the whole road: "Teoria II-go rzędu" chosen in
// the calculate options, the real Kalder6 iterating with the geometric
// stiffness of the bars' axial forces, the results and ".ITE" read back.
//
// Units: E in MPa x 1000 = kPa, J in cm4 / 1e8 = m4.
#include "solver/droga/droga.h"

namespace qd6::droga {
namespace {

constexpr double kPi = 3.14159265358979323846;

class DrugiRzad : public TestDrogi {
 protected:
  void Opcje(int iteracje, const char* dokladnosc) { OpcjeObliczen(2, iteracje, dokladnosc); }
  // A cantilever column along Z (plane frame in XZ, model type 4) of n bars
  // over L, fixed at its foot (node 1); each case c puts an axial force
  // P[c] down and H along +X on its top.
  void Slup(int n, double L, const std::vector<double>& P, double H) {
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{0, 0, L * i / n});
    for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
    Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2, 4})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy(std::vector<TSchematObciazen>(P.size(), s));
    std::vector<TSilaSkupiona> sily;
    for (std::size_t c = 0; c < P.size(); ++c)
      sily.push_back(Sila(n + 1, {static_cast<float>(H), 0, -static_cast<float>(P[c])}, {}, static_cast<int>(c + 1)));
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
  const double Pcr = kPi * kPi * EI / (4 * L * L);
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
  Slup(10, L, {1.2 * kPi * kPi * EI / (4 * L * L)}, 10);
  Opcje(30, "0,01");
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = Kalder6("answer \"Obciążenie większe od krytycznego\" OK\n");
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_FALSE(fs::exists(folder_ / "Test.PRS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.SWB"));
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  EXPECT_EQ(Start("Tobrin6").size(), 2u);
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

// What the iterations of this build do not follow stops the run before
// anything is written, with no result that could look complete: second
// order with a one-sided support (kind 7), and the selection of initial
// cable tensions with one.
TEST_F(DrugiRzad, NieobslugiwaneElementyNiedostepne) {
  struct Przypadek {
    const char* nazwa;
    int rodzaj;
    bool ciegno;
    const char* linia2;
  } przypadki[] = {
      {"II rzad, podpora jednostronna", 2, false, "Rozwiązanie wg teorii II-go rzędu"},
      {"dobor naciagow, podpora jednostronna", 4, true, "Dobór pierwotnych naciągów"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(KratownicaTrojkatna(p.ciegno, true));
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -10})}), StanPliku::Ok);
    OpcjeObliczen(p.rodzaj, 10, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Te obliczenia nie są dostępne"));
  }
}

}  // namespace
}  // namespace qd6::droga
