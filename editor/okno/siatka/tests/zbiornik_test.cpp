// A cylindrical tank as a user builds it in the real Tobrin6: the shell
// start's "Walec", the water's pressure laid by "Hydrostatyczne..", the
// editor's calculate command and the real Kalder6. Far from its fixed foot
// the wall carries the water as a membrane: the hoop force is p·r, the
// pressure p = γ(Hw − z) at the element's level, and the meridian force is
// nil (the free top takes no load, and a pressure growing linearly with
// depth bends no wall whose deflection grows linearly too).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "editor/okno/tests/nowy_model_testowy.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class Zbiornik : public NowyModel {
 protected:
  void SetUp() override {
    NowyModel::SetUp();
    // The calculate command of the shell family starts the stand-in solver
    // too; the test runs the real one itself.
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\SHELL", "Miejsce", (folder_ / "bin").string()));
  }
  static constexpr const char* kKoniec = "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
};

// R = 3 m, H = 8 m, 16 rows of 0,5 m and 32 facets round, the start's
// 0,25 m of C25/30 (ν = 0,2); the water up to the top, 10 kN/m³. The
// bending at the fixed foot dies out as e^(−λz), λ = [3(1 − ν²)]^¼/√(Rt) =
// 1,50 1/m: at 3 m and more from the foot it is below 1,2 % of the hoop
// force. There, in the two rows about mid-height and the two above them
// (centres at 3,75 .. 5,25 m), each element's larger principal membrane
// force is the hoop force γ(8 − zc)·R within 2 % — the faceted ring carries
// exactly p·R, its nodes being on the circle of radius R — and the smaller
// is under 2 % of it. Outward displacement goes with hoop tension.
TEST_F(Zbiornik, HoopForceOfTheWaterIsPressureTimesRadius) {
  const double R = 3, H = 8, gamma = 10;
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", w = "TFormDaneWalca.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonWal 1\nset " + w +
                                   "EditR 3 m\nset " + w + "EditH 8 m\nset " + w + "EditPh 16\nset " + w +
                                   "EditPk 32\nclick " + w + "ButtonOK\n" + kKoniec),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TElementPlaski>(E().Pliki().PLY).size(), 16u * 32);
  // The foot fixed in all six degrees; one empty case for the water.
  ASSERT_NO_FATAL_FAILURE(
      PodporyICiezar([](const TWezel& q) { return std::fabs(q.z) < 1e-9; }, {0, 1, 2, 3, 4, 5}, {0, 0, 0}));
  const std::string h = "TFormHydro.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Hydro\n"
                               "expect " + h + "EditH 8 m\nexpect " + h + "EditGam 10 kN/m^3\nexpect " + h +
                                   "EditZ -1\nclick " + h + "ButtonOK\n"
                                   "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_EQ(Rekordy<TCisnienie>(E().Pliki().CIS).size(), 16u * 32);
  ASSERT_NO_FATAL_FAILURE(Oblicz());

  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  std::vector<TDaneSolveraPLS> pls;
  std::vector<TWynikPlaskiego> swp;
  ASSERT_EQ(PlikZadania(Plik("PLS"), sizeof(TDaneSolveraPLS)).CzytajWszystkie(pls), StanPliku::Ok);
  ASSERT_EQ(PlikZadania(Plik("SWP"), sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Ok);
  ASSERT_EQ(swp.size(), pls.size());
  ASSERT_EQ(pls.size(), 16u * 32);
  const droga::Wyniki r(folder_, 1);
  const double t = 0.25;
  int sprawdzone = 0;
  for (std::size_t i = 0; i < pls.size(); ++i) {
    double zc = 0;
    for (int c = 0; c < 4; ++c) {
      zc += wez[pls[i].Dane.Wezly[c] - 1].z / 4;
    }
    if (zc < 3.5 || zc > 5.5) continue;
    ++sprawdzone;
    const double sx = swp[i].Naprezenia[0], sy = swp[i].Naprezenia[1], txy = swp[i].Naprezenia[3];
    const double srodek = (sx + sy) / 2, promien = std::hypot((sx - sy) / 2, txy);
    const double s1 = std::fabs(srodek) + promien, s2 = std::fabs(std::fabs(srodek) - promien);
    const double oczekiwane = gamma * (H - zc) * R;
    EXPECT_NEAR(s1 * t, oczekiwane, 0.02 * oczekiwane) << "element " << pls[i].Element << " at z = " << zc;
    EXPECT_LT(s2 * t, 0.02 * oczekiwane) << "element " << pls[i].Element << " at z = " << zc;
    // Tension pushes the wall out, compression pulls it in: the radial
    // displacement of the element's first corner has the hoop force's sign.
    const std::int32_t n = pls[i].Dane.Wezly[0];
    const TWezel& q = wez[n - 1];
    const double ur = (r.U(n, 0) * q.x + r.U(n, 1) * q.y) / std::hypot(q.x, q.y);
    EXPECT_GT(ur * srodek, 0) << "element " << pls[i].Element;
  }
  EXPECT_EQ(sprawdzone, 4 * 32);
}

}  // namespace
}  // namespace qd6::edytor::test
