// "Wiatr na walec.." and "Wiatr na kopułę.." in the real Tobrin6 on a
// cylinder of eight wall elements: the wind dialog by either code, the pick
// of three nodes of the foot ring, and the type and pressures read back
// against the pressure coefficients worked by hand; a stored wind type laid
// again from "Zadaj obc.".
#include <cmath>
#include <numbers>

#include "editor/okno/tests/obszar_testowy.h"
#include "editor/schematy.h"

namespace qd6::edytor::test {
namespace {

class Wiatr : public TestObszaru {
 protected:
  // A shell task with one load case: a vertical cylinder R = 2 m about the
  // Z axis, 2 m high, nodes 1..8 at z = 0 and 9..16 at z = 2 at the angles
  // 22,5° + k·45°; element k (1..8) spans nodes k, k + 1 of both rings, so
  // its centre lies at the angle k·45°: element 4 faces -X, element 8 +X.
  void SetUp() override {
    TestObszaru::SetUp();
    std::vector<TWezel> w(16);
    for (int k = 0; k < 8; ++k) {
      const double fi = (22.5 + 45 * k) * std::numbers::pi / 180;
      for (int j = 0; j < 2; ++j) w[8 * j + k] = TWezel{2 * std::cos(fi), 2 * std::sin(fi), 2.0 * j};
    }
    std::vector<TElementPlaski> el(8);
    for (int k = 0; k < 8; ++k) {
      const int n = k + 1, m = (k + 1) % 8 + 1;
      el[k].Wezly[0] = n, el[k].Wezly[1] = m, el[k].Wezly[2] = m + 8, el[k].Wezly[3] = n + 8;
      el[k].Material = el[k].Grubosc = el[k].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    ASSERT_NO_FATAL_FAILURE(PowlokaZJednymSchematem(0.01f));
    px_ = PikseleWezlow();
    ASSERT_EQ(px_.size(), 16u);
  }
  std::string Luk() const { return KlikSzkicu(px_[0]) + KlikSzkicu(px_[1]) + KlikSzkicu(px_[2]); }
  std::vector<TTypObcCiaglego> Typy() {
    std::vector<TTypObcCiaglego> t;
    if (E().Pliki().TYC.Istnieje()) { EXPECT_EQ(E().Pliki().TYC.CzytajWszystkie(t), StanPliku::Ok); }
    return t;
  }
  // The pressure of each element 1..8 in the file, and its type.
  void Cisnienia(std::int32_t typ, const double (&p)[8], double tol) {
    std::vector<TCisnienie> c;
    ASSERT_EQ(E().Pliki().CIS.CzytajWszystkie(c), StanPliku::Ok);
    ASSERT_EQ(c.size(), 8u);
    for (const TCisnienie& r : c) {
      ASSERT_GE(r.Element, 1);
      ASSERT_LE(r.Element, 8);
      EXPECT_EQ(r.Typ, typ) << "element " << r.Element;
      EXPECT_NEAR(r.Polozenie, p[r.Element - 1], tol) << "element " << r.Element;
    }
  }
  std::vector<ui::TPoint> px_;
};

const std::string w = "TFormWiatr.";

// The European code, qp = 700 Pa, the model's height of 2 m offered for the
// cylinder's, a step up of its arrows giving 2,1 m (still metres), then
// the height typed as 10 m, the
// wall of the first thickness (0,2 m): r = (2·2 + 0,2)/10 = 0,42, so Cp =
// -0,4628 + 0,2968 cos θ + 0,956 cos 2θ + 0,339 cos 3θ - 0,119 cos 4θ;
// wind along +X comes from -X: θ = 0 at element 4 (Cp = 1,01), 45° at 3
// and 5 (-0,37364), 90° at 2 and 6 (-1,5378), 135° at 1 and 7 (-0,31396),
// 180° at 8 (-0,2616). The yellow side outside: p = -0,7 kPa × Cp. Then
// the Polish code in the same run (the dialog offers the European values
// again): zone I (qk 250 Pa), terrain A, β 1,8: p = 0,45 kPa; the centres
// 1 m above the picked ring: Ce = 1; Cp(0) = 0,999 and Cp(90°) = -0,9,
// suction times f = 0,94 - 0,2 log10(2·2/2) = 0,879794: -0,791815. The
// second type replaces the first on every element.
TEST_F(Wiatr, CylinderByEitherCodeTakesTheCoefficientsRoundIt) {
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.WiatrNaWalec\n"
                          "expect " + w + "EditQk 700 Pa\nexpect " + w + "EditBeta 2 m\nclick " + w + "UpDownBeta up\nexpect " + w +
                          "EditBeta 2,1 m\nexpect " + w + "EditOpis Wiatr\nset " + w + "EditBeta 10 m\nclick " + w + "RadioButtonXp\nclick " + w +
                          "ButtonOK\n" + Luk() + "click TFormDane.SpeedButtonZakoncz\n"
                          "click TFormDane.SpeedButtonCis\nclick TFormDane.WiatrNaWalec\nexpect " + w +
                          "EditQk 700Pa\nexpect " + w + "EditBeta 10 m\nclick " + w + "CheckBoxPNB\nexpect " + w +
                          "EditQk 250 Pa\nexpect " + w + "EditBeta 1,8\nchoose " + w + "ComboBoxStrefa 1\nexpect " + w +
                          "EditQk 350 Pa\nclick " + w + "UpDownBeta up\nexpect " + w + "EditBeta 1,9\nclick " + w +
                          "UpDownBeta down\nchoose " + w + "ComboBoxStrefa 0\nchoose " + w + "ComboBoxTeren 0\nclick " + w +
                          "ButtonOK\n" + Luk() + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TTypObcCiaglego> t = Typy();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Rodzaj, TRodzajObcCiaglego::rcWiatr);
  EXPECT_EQ(t[0].Opis.Tekst(), "Wiatr");
  const float p[7] = {700, 1, 1, 0, 1, -1, -1};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(t[0].P[k], p[k]) << "P" << k + 1 << " of the European type";
  const float p2[7] = {250, 1.8f, 1, 0, 1, 0, 0};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(t[1].P[k], p2[k]) << "P" << k + 1 << " of the Polish type";
  // The second run's pressures stand in the file.
  const double cp[8] = {-0.332507, -0.791815, -0.395962, 0.999, -0.395962, -0.791815, -0.332507, -0.343999};
  double pn[8];
  for (int k = 0; k < 8; ++k) pn[k] = -0.45 * cp[k];
  ASSERT_NO_FATAL_FAILURE(Cisnienia(2, pn, 1e-5));
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Wiatr");
}

// The European type laid again by "Zadaj obc." in a new run: no dialog,
// the type's q and side, its gust factor of 1 telling the European code;
// with no definition in the run the cylinder's height is the model's, 2 m,
// and the wall the first thickness, 0,2 m: r = 4,2 / 2 = 2,1, taken as 2:
// Cp = -0,21 + 0,36 cos θ + 0,64 cos 2θ + 0,26 cos 3θ - 0,04 cos 4θ, i.e.
// 1,01, -0,099289, -0,89, -0,240711, -0,23 at θ = 0, 45°, .., 180°. The
// type is not added again.
TEST_F(Wiatr, StoredTypeIsLaidAgainFromTheArc) {
  std::vector<TTypObcCiaglego> typy(1);
  typy[0].Rodzaj = TRodzajObcCiaglego::rcWiatr;
  typy[0].Opis.Ustaw("Wiatr EN");
  const float p[7] = {700, 1, 1, 0, 1, -1, -1};
  for (int k = 0; k < 7; ++k) typy[0].P[k] = p[k];
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.SpeedButtonCis\n"
                          "click TFormDane.ZadajObcCis1\n" +
                          Luk() + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Typy().size(), 1u);
  const double cp[8] = {-0.240711, -0.89, -0.099289, 1.01, -0.099289, -0.89, -0.240711, -0.23};
  double en[8];
  for (int k = 0; k < 8; ++k) en[k] = -0.7 * cp[k];
  ASSERT_NO_FATAL_FAILURE(Cisnienia(1, en, 1e-5));
}

// "Wiatr na kopułę..", wind along +X, the green side outside (p = +0,7
// kPa): every drawn element, θ the angle at the arc's centre (0, 0, 0)
// between -X and the element's centre. Element 4's centre (-1,84776, 0, 1)
// gives cos θ = 1,84776 / 2,10100 = 0,879465, θ = 28,422°, Cp = -0,2275 +
// 0,1301 cos θ + 0,9826 cos 2θ + 0,1602 cos 3θ + 0,0562 cos 4θ - 0,0108
// cos 5θ = 0,423486; element 8 on the lee side (θ = 151,578°) 0,151161.
TEST_F(Wiatr, DomeTakesEveryDrawnElementByItsAngleFromTheWind) {
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.WiatrNaKule\n"
                          "expect " + w + "GroupBox5 \" Zewnetrzna strona kopuły \"\nclick " + w + "RadioButtonXp\nclick " + w +
                          "RadioButtonBlue\nclick " + w + "ButtonOK\n" + Luk() + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TCisnienie> c;
  ASSERT_EQ(E().Pliki().CIS.CzytajWszystkie(c), StanPliku::Ok);
  ASSERT_EQ(c.size(), 8u);
  for (const TCisnienie& r : c) {
    if (r.Element == 4) { EXPECT_NEAR(r.Polozenie, 0.7 * 0.423486, 1e-5); }
    if (r.Element == 8) { EXPECT_NEAR(r.Polozenie, 0.7 * 0.151161, 1e-5); }
  }
}

// Wind along the cylinder's own axis (+Z on the upright cylinder) gives no
// frame across it: the message, and no pressure written.
TEST_F(Wiatr, WindAlongTheAxisWritesNothing) {
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.WiatrNaWalec\n"
                          "click " + w + "RadioButtonZp\nclick " + w + "ButtonOK\n" + Luk() +
                          "answer \"Nie można wyznaczyć układu wsp.\" OK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_FALSE(E().Pliki().CIS.Istnieje());
}

}  // namespace
}  // namespace qd6::edytor::test
