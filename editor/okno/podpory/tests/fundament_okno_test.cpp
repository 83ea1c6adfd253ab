// The footing support in the real Tobrin6: "Fundamenty.." of the "Podpory"
// menu, "Fundament jako podpora", the pick of the node; the frame on it is
// then calculated by the editor's calculate command and the real Kalder6.
#include <cmath>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A 3 m bar along X of a space frame (nodes 1 and 2) with no support,
// 10 kN along X and 100 kN down at node 2.
class Fundament : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    TSilaSkupiona f{};
    f.Wezel = 2, f.Schemat = 1, f.P[0] = 10, f.P[2] = -100;
    ASSERT_NO_FATAL_FAILURE(ZapiszRame({{0, 0, 0}, {3, 0, 0}}, {{1, 2}}, 0.4, {}, {f}));
  }
  std::vector<ui::TPoint> Piksele() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  static std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
};

const std::string kMenuFund = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Fundamenty\n";
const std::string kFund = "TFormFund.";

// Node 1 on a footing X = 2 m, Y = 1,5 m, Z = 1 m bedded on C = 40 MPa/m
// (40 000 kN/m³): the springs of a rigid block on the bed are
// kx = C·Y·Z = 60 000 kN/m, kz = C·X·Y = 120 000 kN/m and about Y
// kyy = C·Y·(X³ + Z³)/12 = 45 000 kNm/rad. The bar is statically
// determinate on them: node 1 moves 10/60 000 = 0,16667 mm along X,
// 100/120 000 = 0,83333 mm down and turns by 300/45 000 = 0,0066667 rad
// under the moment of 100 kN at 3 m. A zero size is refused first.
TEST_F(Fundament, BlockOnWinklerBedGivesItsSprings) {
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 2u);
  ASSERT_EQ(Uruchom("Tobrin6", kMenuFund + "expect " + kFund + "EditC 10 MPa/m\nexpect " + kFund + "EditX 1 m\nset " + kFund +
                                   "EditC 40\nset " + kFund + "EditX 0\nclick " + kFund + "ButtonOK\n"
                                   "answer \"Wymiar nie może być zerem\" OK\nexpect " + kFund + "EditX 1 m\nset " + kFund +
                                   "EditX 2\nset " + kFund + "EditY 1,5\nset " + kFund + "EditZ 1\nclick " + kFund + "ButtonOK\n" +
                                   Klik(px[0]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  // After the frame's own "Utwierdzenie".
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  const TTypPodpory& t = typy[1];
  EXPECT_EQ(t.Rodzaj, kPodporaFundament);
  EXPECT_EQ(t.Nazwa.Tekst(), "Fund.2/1,5/1/40");
  EXPECT_EQ(t.ModulC, 40.0);
  EXPECT_EQ(t.FundamentX, 2.0);
  EXPECT_EQ(t.FundamentY, 1.5);
  EXPECT_EQ(t.CiezarDolnego, 1.0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(t.Stopnie[k], 1) << "component " << k;
  const auto pod = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(pod.size(), 1u);
  EXPECT_EQ(pod[0].Wezel, 1);
  EXPECT_EQ(pod[0].Typ, 2);
  EXPECT_EQ(Flagi(pod[0]), "111111");

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  EXPECT_NEAR(r.U(1, 0), 10.0 / 60000, 1e-6 * 10.0 / 60000);
  EXPECT_NEAR(r.U(1, 2), -100.0 / 120000, 1e-6 * 100.0 / 120000);
  EXPECT_NEAR(std::fabs(r.U(1, 4)), 300.0 / 45000, 1e-6 * 300.0 / 45000);
}

// The fields' own rules: Enter turns 0 into 1 m and writes the modulus's
// unit once; the arrows stop at one step (0,5 m) and step C by 10 MPa/m.
// "Anuluj" then stores no type beyond the frame's own.
TEST_F(Fundament, FieldsKeepTheirUnitsAndLowerBounds) {
  ASSERT_EQ(Uruchom("Tobrin6", kMenuFund + "set " + kFund + "EditX 0\nkey " + kFund + "EditX Enter\nexpect " + kFund + "EditX 1 m\nset " +
                                   kFund + "EditC 25 MPa/m\nkey " + kFund + "EditC Enter\nexpect " + kFund + "EditC 25 MPa/m\nset " +
                                   kFund + "EditZ 0,5 m\nclick " + kFund + "UpDownZ down\nexpect " + kFund + "EditZ 0,5 m\nclick " +
                                   kFund + "UpDownC up\nexpect " + kFund + "EditC 35 MPa/m\nclick " + kFund + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TTypPodpory>(E().Pliki().TYP).size(), 1u);
  EXPECT_TRUE(Rekordy<TPodpora>(E().Pliki().POD).empty());
}

}  // namespace
}  // namespace qd6::edytor::test
