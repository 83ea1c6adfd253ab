// The component choice the plate moment read-outs keep, as the moment
// menu's items are clicked on the solved plate of the road tests: the
// read-out record follows the menu, and its copy of the plain menu follows
// it only while "M" is up.
#include <vector>

#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WyborSkladowych : public PlytaWOknie {
 protected:
  static std::vector<int> Skladowe(const wyniki::TOpcjeOdczytu& o) { return {o.Pola.begin(), o.Pola.begin() + 5}; }
};

TEST_F(WyborSkladowych, MomentItemsRebuildTheReadOutChoiceAndItsPlainMenuCopy) {
  TFormWyniki& f = Otworz();
  wyniki::TStanList& l = wyniki::Stan().Listy;
  if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  // An option of the read-out set before the click goes with it.
  l.OpcjeOdczytuMomentow.Pole(14) = 1;
  P().Mom.Pozycja("momY")->Click();
  EXPECT_EQ(Skladowe(l.OpcjeOdczytuMomentow), (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_EQ(l.OpcjeOdczytuMomentow.Pole(14), 0);
  EXPECT_EQ(Skladowe(l.ZapamietaneSkladoweMomentow), (std::vector<int>{0, 1, 0, 0, 0}));

  // "M" down, one component chosen: the record follows, the copy stays.
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  P().Mom.Pozycja("momS")->Click();
  EXPECT_EQ(Skladowe(l.OpcjeOdczytuMomentow), (std::vector<int>{0, 0, 1, 0, 0}));
  EXPECT_EQ(Skladowe(l.ZapamietaneSkladoweMomentow), (std::vector<int>{0, 1, 0, 0, 0}));

  // Two components chosen (as the read-out dialog leaves them): kept.
  l.OpcjeOdczytuMomentow.Pole(1) = 1;
  P().Mom.Pozycja("momY")->Click();
  EXPECT_EQ(Skladowe(l.OpcjeOdczytuMomentow), (std::vector<int>{1, 0, 1, 0, 0}));
}

}  // namespace
}  // namespace qd6::droga
