// The component panel of the reinforcement layers of the designed plate of
// the road tests (the real Kalder6's results, designed by one press of
// "Żelbet SGN"): its four layers offered as buttons in the axes X and Y of
// the design data, a button choosing its layer as the menu item does.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class PanelZbrojenia : public PlytaZelbetowaWOknie {};

// The first entry shows the bottom X layer; the panel offers the top and
// the bottom layers of both directions, and a button switches the layer.
TEST_F(PanelZbrojenia, PlateLayersAreTheButtonsOfThePanel) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.ZelbetPlyt.AktualneDaneZelb.Biegunowe, 0);
  ASSERT_TRUE(f.PanelSklad.Visible());
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{
                             {"gX", "Zbrojenie górne w kierunku X"},
                             {"gY", "Zbrojenie górne w kierunku Y"},
                             {"dX", "Zbrojenie dolne w kierunku X"},
                             {"dY", "Zbrojenie dolne w kierunku Y"}}));
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"dX"});

  Kliknij("gY");
  EXPECT_TRUE(w.ZelbetPlyt.Menu.PlytaGY);
  EXPECT_FALSE(w.ZelbetPlyt.Menu.PlytaDX);
  EXPECT_TRUE(P().Zelbet->Pozycja("PlytaGY")->Checked());
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"gY"});

  // The same layer chosen from the menu moves the button.
  P().Zelbet->Pozycja("PlytaDY")->Click();
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"dY"});
}

// The layers the reinforcement read-outs take follow the layer chosen (a
// plate's slots: bottom X, bottom Y, top X, top Y); with "M" down a choice
// of two layers made for the read-outs survives a further layer click.
TEST_F(PanelZbrojenia, LayerClicksChooseTheReadOutLayers) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  using Warstwy = std::array<bool, 4>;
  Kliknij("gY");
  EXPECT_EQ(w.Plaskie.WybraneWarstwyZbrojenia, (Warstwy{false, false, false, true}));
  P().Zelbet->Pozycja("PlytaDX")->Click();
  EXPECT_EQ(w.Plaskie.WybraneWarstwyZbrojenia, (Warstwy{true, false, false, false}));

  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  // One layer chosen: the click still moves it.
  Kliknij("dY");
  EXPECT_EQ(w.Plaskie.WybraneWarstwyZbrojenia, (Warstwy{false, true, false, false}));
  // Two chosen (as a read-out dialog leaves them): kept.
  w.Plaskie.WybraneWarstwyZbrojenia = {true, false, true, false};
  Kliknij("gY");
  EXPECT_EQ(w.Plaskie.WybraneWarstwyZbrojenia, (Warstwy{true, false, true, false}));
  EXPECT_TRUE(w.ZelbetPlyt.Menu.PlytaGY);
}

}  // namespace
}  // namespace qd6::droga
