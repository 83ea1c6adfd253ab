// The masonry catalogue from the wall dialog of the real Tobrin6: "Mur" in
// the lower wall's list opens "Materiał muru"; the unit chosen gives the
// wall its modulus, unit weight and thickness, hinges it at both ends and
// leaves its code in the stored type.
#include <cmath>

#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

const std::string kMur = "TFormSciana.";
const std::string m = "TFormDaneDoMuru.";
const std::string sciany = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Sciany\n";

// "Porotherm 25 P kl.15" (code 5c): 3328 MPa, 9 kN/m³, 0,25 m, as the
// catalogue gives them; both lower hinges checked. Cancelling the catalogue
// first leaves the fields as they were.
TEST_F(PlytaNaSlupach, MasonryUnitGivesTheWallItsValuesAndCode) {
  ASSERT_EQ(Uruchom("Tobrin6", sciany + "set " + kMur + "EditGd 0,3\nset " + kMur + "ComboBoxEd Mur\nclick " + m +
                                   "SpeedButtonAnuluj\nexpect " + kMur + "EditGd 0,3\nset " + kMur + "ComboBoxEd Inny\nset " +
                                   kMur + "ComboBoxEd Mur\nclick " + m + "RadioButtonPoro\nset " + m +
                                   "ComboBoxPoro Porotherm 25 P kl.15\nclick " + m + "ButtonOK\nexpect " + kMur +
                                   "EditEd 3328 MPa\nexpect " + kMur + "EditCW 9 kN/m^3\nexpect " + kMur +
                                   "EditGd 0,25 m\nexpect " + kMur + "CheckBoxPdG 1\nexpect " + kMur +
                                   "CheckBoxPdD 1\nclick " + kMur + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  const TTypPodpory& t = typy[0];
  EXPECT_EQ(t.DolnyModul, 3328);
  EXPECT_EQ(t.CiezarDolnego, 9);
  EXPECT_EQ(t.DolnyWymiarX, 0.25);
  EXPECT_EQ(t.DolnyPrzegubGora, 1);
  EXPECT_EQ(t.DolnyPrzegubDol, 1);
  EXPECT_EQ(std::string(t.KodMuruDolnego, 2), "5c");
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// A wall of two layers under both edges y = 0 and y = 2 of the plate: the
// lower layer 3,5 m of 30 000 MPa typed, the upper 3 m of "Porotherm 25 P
// kl.15" from the catalogue opened by "Mur" of the upper list (3328 MPa,
// 9 kN/m³, 0,25 m). The stored type is of two layers with the upper
// layer's values and code. Calculated, each wall's middle node (1 m of
// wall) holds the layers in series: kz = A·B/(A + B) with A = Eg·t/Hg and
// B = Ed·t/Hd, and about the wall's line kr = A'·B'/(A' + B') with
// A' = 4·Eg·I/Hg, B' = 4·Ed·I/Hd, I = 1·t³/12 (E in kPa).
TEST_F(PlytaNaSlupach, TwoLayerWallWithMasonryAboveActsInSeries) {
  std::vector<ui::TPoint> px;
  std::vector<TWezel> wezly;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    px = E().Widok.PunktyWezlow;
    wezly = E().WspolrzedneWezlow;
  }
  ASSERT_EQ(wezly.size(), 9u);
  auto wezel = [&](double x, double y) {
    for (std::size_t i = 0; i < wezly.size(); ++i)
      if (std::fabs(wezly[i].x - x) < 1e-9 && std::fabs(wezly[i].y - y) < 1e-9) return static_cast<int>(i + 1);
    ADD_FAILURE() << "no node at " << x << ", " << y;
    return 1;
  };
  auto klik = [&](int n) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(px[n - 1].X) + " " +
           std::to_string(px[n - 1].Y) + "\n";
  };
  const std::string dialog = sciany + "set " + kMur + "CheckBoxDwie 1\nexpect " + kMur + "EditCwg 25 kN/m^3\nset " + kMur +
                             "ComboBoxEd Inny\nset " + kMur + "EditEd 30000 MPa\nset " + kMur + "EditHg 3 m\nset " + kMur +
                             "ComboBoxEg Mur\nclick " + m + "RadioButtonPoro\nset " + m +
                             "ComboBoxPoro Porotherm 25 P kl.15\nclick " + m + "ButtonOK\nexpect " + kMur +
                             "EditEg 3328 MPa\nexpect " + kMur + "EditCwg 9 kN/m^3\nexpect " + kMur +
                             "EditGg 0,25 m\nclick " + kMur + "ButtonOK\n";
  const std::string skrypt = dialog + klik(wezel(0, 0)) + klik(wezel(2, 0)) + "click TFormDane.SpeedButtonZakoncz\n" +
                             dialog + klik(wezel(0, 2)) +
                             klik(wezel(2, 2)) + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  const TTypPodpory& t = typy[0];
  EXPECT_EQ(t.Rodzaj, TRodzajPodpory::ScianaDwuwarstwowa);
  EXPECT_EQ(t.GornyModul, 3328);
  EXPECT_EQ(t.GornaWysokosc, 3);
  EXPECT_EQ(t.GornyWymiarX, 0.25);
  EXPECT_EQ(t.GornyWymiarY, 9);  // the upper layer's unit weight
  EXPECT_EQ(std::string(t.KodMuruGornego, 2), "5c");
  EXPECT_EQ(t.DolnyModul, 30000);
  EXPECT_EQ(t.DolnaWysokosc, 3.5);
  EXPECT_EQ(t.DolnyPrzegubGora, 0);
  EXPECT_EQ(t.Nazwa.Tekst().substr(0, 4), "SCw_");
  ASSERT_EQ(Rekordy<TPodpora>(E().Pliki().POD).size(), 6u);

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -40}, 1e-3);
  const double Eg = 3328e3, Ed = 30000e3, tg = 0.25, Hg = 3, Hd = 3.5, I = tg * tg * tg / 12;
  const double A = Eg * tg / Hg, B = Ed * tg / Hd, kz = A * B / (A + B);
  const double Ar = 4 * Eg * I / Hg, Br = 4 * Ed * I / Hd, kr = Ar * Br / (Ar + Br);
  for (int n : {wezel(1, 0), wezel(1, 2)}) {
    SCOPED_TRACE("node " + std::to_string(n));
    EXPECT_NEAR(r.R(n, 2) / -r.U(n, 2), kz, 1e-3 * kz);
    ASSERT_GT(std::fabs(r.U(n, 3)), 1e-12);
    EXPECT_NEAR(r.R(n, 3) / -r.U(n, 3), kr, 1e-3 * kr);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
