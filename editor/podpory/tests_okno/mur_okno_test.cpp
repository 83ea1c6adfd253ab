// The masonry catalogue from the wall dialog of the real Tobrin6: "Mur" in
// the lower wall's list opens "Materiał muru"; the unit chosen gives the
// wall its modulus, unit weight and thickness, hinges it at both ends and
// leaves its code in the stored type.
#include "editor/podpory/tests_okno/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

const std::string d = "TFormSciana.";
const std::string m = "TFormDaneDoMuru.";
const std::string sciany = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Sciany\n";

// "Porotherm 25 P kl.15" (code 5c): 3328 MPa, 9 kN/m³, 0,25 m, as the
// catalogue gives them; both lower hinges checked. Cancelling the catalogue
// first leaves the fields as they were.
TEST_F(PlytaNaSlupach, MasonryUnitGivesTheWallItsValuesAndCode) {
  ASSERT_EQ(Uruchom("Tobrin6", sciany + "set " + d + "EditGd 0,3\nset " + d + "ComboBoxEd Mur\nclick " + m +
                                   "SpeedButtonAnuluj\nexpect " + d + "EditGd 0,3\nset " + d + "ComboBoxEd Inny\nset " +
                                   d + "ComboBoxEd Mur\nclick " + m + "RadioButtonPoro\nset " + m +
                                   "ComboBoxPoro Porotherm 25 P kl.15\nclick " + m + "ButtonOK\nexpect " + d +
                                   "EditEd 3328 MPa\nexpect " + d + "EditCW 9 kN/m^3\nexpect " + d +
                                   "EditGd 0,25 m\nexpect " + d + "CheckBoxPdG 1\nexpect " + d +
                                   "CheckBoxPdD 1\nclick " + d + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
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
