// Turning sections in the real Tobrin6: "Przekrój" → "Obróć przekrój", the
// pick of the bars and the buttons of "Obracanie przekrojów"; the turned
// bars go through the editor's calculate command to the real Kalder6, whose
// deflections show which moment of inertia the bar bends with.
#include <cmath>
#include <utility>
#include <vector>

#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A 3 m cantilever along X (node 1 fixed in all six, node 2 free) of a
// 20 cm x 40 cm rectangle of 30 000 MPa, 10 kN down (-Z) at its tip. Its
// y′ axis points along +Z (a bar not along X takes +Z as reference), so the
// load acts along y′ and the bar bends about z′.
class Wspornik : public OknoPodpor {
 protected:
  static constexpr double P = 10, l = 3, E = 30000e3;           // kN, m, kPa
  static constexpr double Jy = 20.0 * 40 * 40 * 40 / 12 * 1e-8;  // m⁴, 40 cm along z′
  static constexpr double Jz = 40.0 * 20 * 20 * 20 / 12 * 1e-8;  // m⁴, 20 cm along y′
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    TPodpora s{};
    s.Wezel = 1, s.Typ = 1;
    for (int k = 0; k < 6; ++k) s.Stopnie[k] = 1;
    ASSERT_NO_FATAL_FAILURE(ZapiszBelke(1, l, 0.2, {s}, 2, static_cast<float>(-P)));
    std::vector<TPrzekroj> p;
    ASSERT_EQ(E_().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
    p[0].A = 800;
    p[0].Jy = Jy * 1e8;
    p[0].Jz = Jz * 1e8;
    const double rog[4][2] = {{-100, -200}, {100, -200}, {100, 200}, {-100, 200}};  // mm
    for (int k = 0; k < 4; ++k) p[0].Punkty[k][0] = rog[k][0], p[0].Punkty[k][1] = rog[k][1];
    ASSERT_EQ(E_().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  }
  Edytor& E_() { return OknoPodpor::E(); }
  // The tip deflection along Z after the editor's calculate command (in
  // the full range, as the turning leaves it) and the real solver.
  double Ugiecie() {
    EXPECT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonOblicz\n"
                                 "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                                 "click TFormOblicz.ButtonOK\n"),
              0)
        << wynik_.Bledy;
    EXPECT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
    return droga::Wyniki(folder_, 1).U(2, 2);
  }
};

// The menu, the pick of the one bar by a window, then `przyciski` in the
// dialog, OK and "Zakończ".
std::string Obroc(const std::string& przyciski) {
  return "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPrzek\nclick TFormDane.ObrocPrz1\n"
         "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n" +
         przyciski + "click TFormObrocPrz.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n";
}

// Untouched the bar bends about z′: P l³/(3 E Jz) = 10·27/(3·3·10⁷·2,667·10⁻⁴)
// = 11,25 mm. "O 90 stopni" puts the 40 cm depth along the load:
// P l³/(3 E Jy) = 2,8125 mm. Four quarter turns give the first figure back.
TEST_F(Wspornik, QuarterTurnGivesTheOtherBendingStiffness) {
  const double wz = P * l * l * l / (3 * E * Jz), wy = P * l * l * l / (3 * E * Jy);
  ASSERT_NEAR(wz, 0.01125, 1e-9);  // the hand figures above
  ASSERT_NEAR(wy, 0.0028125, 1e-9);
  EXPECT_NEAR(Ugiecie(), -wz, 1e-3 * wz);

  // The calculation divided the one bar in two (the tip stays node 2); the
  // window picks both halves.
  ASSERT_EQ(Uruchom("Tobrin6", Obroc("click TFormObrocPrz.SpeedButton90\n")), 0) << wynik_.Bledy;
  auto prety = Rekordy<TPret>(E_().Pliki().BEL);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(prety[0].ObrotPrzekroju, 1);
  EXPECT_EQ(prety[1].ObrotPrzekroju, 1);
  EXPECT_NEAR(Ugiecie(), -wy, 1e-3 * wy);

  ASSERT_EQ(Uruchom("Tobrin6", Obroc("click TFormObrocPrz.SpeedButton90\nclick TFormObrocPrz.SpeedButton90\n"
                                     "click TFormObrocPrz.SpeedButton90\n")),
            0)
      << wynik_.Bledy;
  prety = Rekordy<TPret>(E_().Pliki().BEL);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(prety[0].ObrotPrzekroju, 0);
  EXPECT_EQ(prety[1].ObrotPrzekroju, 0);
  EXPECT_NEAR(Ugiecie(), -wz, 1e-3 * wz);
}

// "O kąt" with 90° typed turns the axes themselves: a reference point one
// unit from node 1 along z′ (= -Y here, as x′ × y′ = X × Z), after which
// the load acts along -z′ and the bar bends with Jy.
TEST_F(Wspornik, TurnByAnAngleMovesTheReferencePoint) {
  const double wy = P * l * l * l / (3 * E * Jy);
  ASSERT_EQ(Uruchom("Tobrin6", Obroc("set TFormObrocPrz.EditKat 90\nkey TFormObrocPrz.EditKat Enter\n")), 0)
      << wynik_.Bledy;
  const auto prety = Rekordy<TPret>(E_().Pliki().BEL);
  ASSERT_EQ(prety.size(), 1u);
  EXPECT_EQ(prety[0].ObrotPrzekroju, 0);
  EXPECT_EQ(prety[0].KodOsi, 0);
  ASSERT_EQ(prety[0].WektorKIE, 1);
  const auto kie = Rekordy<TWektorOdniesienia>(E_().Pliki().KIE);
  ASSERT_EQ(kie.size(), 1u);
  EXPECT_NEAR(kie[0].x, 0, 1e-9);
  EXPECT_NEAR(kie[0].y, -1, 1e-9);
  EXPECT_NEAR(kie[0].z, 0, 1e-9);
  EXPECT_NEAR(Ugiecie(), -wy, 1e-3 * wy);
}

// "Ustaw przekrój.." with "Osi +Y": y′ along +Y, z′ = X × Y = +Z, so the
// load acts along -z′ and the bar bends with Jy, 2,8125 mm; the bar keeps
// the code and no reference point.
TEST_F(Wspornik, AxisAlongYGivesTheOtherBendingStiffness) {
  const double wy = P * l * l * l / (3 * E * Jy);
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPrzek\n"
                               "click TFormDane.UstawPrz\n"
                               "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                               "click TFormUstawPrz.RadioButtonYp\nclick TFormUstawPrz.ButtonOK\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto prety = Rekordy<TPret>(E_().Pliki().BEL);
  ASSERT_EQ(prety.size(), 1u);
  EXPECT_EQ(prety[0].KodOsi, 2);
  EXPECT_EQ(prety[0].WektorKIE, 0);
  EXPECT_NEAR(Ugiecie(), -wy, 1e-3 * wy);
}


// The section scale and the bar-axes switch of "Obracanie przekrojów" and
// "Oś y' " are the drawing's own: what one dialog sets the next one shows,
// and "Pokaż przekrój.." (the parameters of the task's one section) shows
// the same axes switch. Key V on OK toggles the switch.
TEST_F(Wspornik, ScaleAndAxesOfTheTurningDialogsAreTheDrawingsOwn) {
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  ASSERT_EQ(Uruchom("Tobrin6", Obroc("choose TFormObrocPrz.ComboBoxSkala 4x\nset TFormObrocPrz.CheckBoxRysuj 1\n") +
                                   "click TFormDane.SpeedButtonPrzek\nclick TFormDane.ObrocPrz1\n" + okno +
                                   "expect TFormObrocPrz.ComboBoxSkala 4x\n"
                                   "expect TFormObrocPrz.CheckBoxRysuj 1\n"
                                   "key TFormObrocPrz.ButtonOK v\n"
                                   "expect TFormObrocPrz.CheckBoxRysuj 0\n"
                                   "click TFormObrocPrz.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"
                                   "click TFormDane.SpeedButtonPrzek\nclick TFormDane.UstawPrz\n" + okno +
                                   "expect TFormUstawPrz.ComboBoxSkala 4x\n"
                                   "expect TFormUstawPrz.CheckBoxRysuj 0\n"
                                   "key TFormUstawPrz.ButtonOK V\n"
                                   "expect TFormUstawPrz.CheckBoxRysuj 1\n"
                                   "click TFormUstawPrz.RadioButtonYp\nclick TFormUstawPrz.ButtonOK\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"
                                   "click TFormDane.SpeedButtonPrzek\nclick TFormDane.PokazPrz\n"
                                   "expect TFormPrzekroj.CheckBoxUklad 1\n"
                                   "click TFormPrzekroj.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
}

// While an angle is typed the dialog says "Zakończ klawiszem Enter"; Enter
// writes the angle with its degree sign, takes the label off and turns by
// it: 30° is π/6.
TEST_F(Wspornik, TypedAngleShowsTheEnterLabelUntilEnterTurns) {
  std::vector<std::pair<TFormObrocPrz::Obrot, double>> akcje;
  TFormObrocPrz d(StanEdytora(), true, 0, [&](TFormObrocPrz::Obrot o, double kat, bool) { akcje.push_back({o, kat}); });
  EXPECT_FALSE(d.LabelEnter.Visible());
  EXPECT_EQ(d.LabelEnter.Caption(), "Zakończ klawiszem Enter");
  d.PressKey(&d.EditKat, static_cast<ui::Word>('3'), 0, '3');
  EXPECT_TRUE(d.LabelEnter.Visible());
  EXPECT_TRUE(akcje.empty());
  d.EditKat.SetText("30");
  d.PressKey(&d.EditKat, 13, 0, '\r');
  EXPECT_FALSE(d.LabelEnter.Visible());
  EXPECT_EQ(d.EditKat.Text(), "30°");
  ASSERT_EQ(akcje.size(), 1u);
  EXPECT_EQ(akcje[0].first, TFormObrocPrz::Obrot::OKat);
  EXPECT_NEAR(akcje[0].second, std::acos(-1.0) / 6, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
