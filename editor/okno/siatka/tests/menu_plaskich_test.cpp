// "Podwójne" of the plane-element menu in the real Tobrin6, driven by a
// script: offered in shells with elements while "M" is down, its commands
// only when some element is double (a second material and a second
// thickness), and then ticked. A hidden item cannot be clicked.
#include <string>
#include <vector>

#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"

namespace qd6::edytor::test {
namespace {

class MenuPlaskich : public TestOkna {};

TEST_F(MenuPlaskich, DoubleElementItemsFollowTheModel) {
  struct Przypadek {
    const char* nazwa;
    TypModeluZadania typ;
    bool podwojne;
    std::string skrypt;
    bool dziala;
  };
  const std::string menuM = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n";
  const std::vector<Przypadek> przypadki = {
      {"PlytaZPodwojnymi", TypModeluZadania::Plyta, true, menuM + "click TFormDane.PodwojnePow\n", false},
      {"PowlokaBezM", TypModeluZadania::Powloka, true,
       "set TFormDane.SpeedButtonMenu 0\nclick TFormDane.SpeedButtonElem\nclick TFormDane.PodwojnePow\n", false},
      {"PowlokaMaPodwojne", TypModeluZadania::Powloka, false,
       menuM + "expect TFormDane.PodwojnePow 0\nclick TFormDane.PodwojnePow\n", true},
      {"PowlokaBezPodwojnychBezMiejsc", TypModeluZadania::Powloka, false,
       menuM + "click TFormDane.PokazPodwojnePow\n", false},
      {"PowlokaZPodwojnymi", TypModeluZadania::Powloka, true,
       menuM + "expect TFormDane.PodwojnePow 1\nclick TFormDane.PokazPodwojnePow\n", true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), p.podwojne, p.typ));
    EXPECT_EQ(UruchomEdytor(p.skrypt) == 0, p.dziala) << wynikEdytora_.Bledy;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
