// The load legend of the results picture: the 6 m square of the road
// tests solved by the real Kalder6 and opened in the results window; the
// moment layer entered by its button, the value kind chosen in the variant
// and envelope menus. The purple line across the picture's middle read back
// from the recording canvas: on the first paint after the choice only.
#include <string>
#include <vector>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class LegendaObciazenWOknie : public PlytaWOknie {
 protected:
  // The texts of the load legend that the last paints drew.
  std::vector<std::string> Legendy() {
    std::vector<std::string> v;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut))
      if (op->Text.rfind(" Obciążenia ", 0) == 0) {
        EXPECT_EQ(op->Font.Color, ui::clPurple) << op->Text;
        v.push_back(op->Text);
      }
    return v;
  }
};

// Entering the layer draws the legend once; the next paint leaves it out.
TEST_F(LegendaObciazenWOknie, DrawnOnTheFirstPaintAfterTheLayerIsEntered) {
  TFormWyniki& f = Otworz();
  Rysunek().Clear();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.MomentyPlyt);
  EXPECT_EQ(Legendy().size(), 1u) << Rysunek().Listing().substr(0, 2000);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(Legendy().empty());
}

// The value kinds of the variant and the envelope, each chosen in its menu
// over the factors of the variant: the PN-B factors for positive and
// negative values (both written when they differ by more than 0,01), the
// EN factor of a permanent variant (its γ's size) or of a variable one,
// the dynamic factor after "*" (the picture's numbers without trailing
// zeros); the envelope without the permanent loads.
TEST_F(LegendaObciazenWOknie, NamesTheValueKindAndTheFactorsOfTheVariant) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_GE(w.MnoznikiDodatnie.size(), 1u);
  ASSERT_GE(w.MnoznikiWariantowEN.size(), 1u);
  ASSERT_GE(w.AtrybutyWariantow.size(), 1u);
  struct Przypadek {
    const char* opis;
    double plus, minus, dynamiczny, gammaStale, gammaZmienne;
    std::int32_t atrybut;
    bool en, dynamika, charakterystyczne;
    const char* legenda;
  };
  const Przypadek przypadki[] = {
      {"characteristic", 1.35, 1.0, 1, 1.35, 1.5, 1, false, false, true, " Obciążenia charakterystyczne "},
      {"PN-B, two factors", 1.35, 1.0, 1, 1.35, 1.5, 1, false, false, false, " Obciążenia obliczeniowe ( Mnoż.1,35/1) "},
      {"PN-B, one factor", 1.1, 1.105, 1, 1.35, 1.5, 1, false, false, false, " Obciążenia obliczeniowe ( Mnoż.1,1) "},
      {"PN-B, dynamic", 1.2, 1.2, 1.25, 1.35, 1.5, 1, false, true, false, " Obciążenia obliczeniowe ( Mnoż.1,2*1,25) "},
      {"EN, permanent", 1.2, 1.2, 1, -1.35, 1.5, 1, true, false, false, " Obciążenia obliczeniowe (Mnoż.1,35) "},
      {"EN, variable", 1.2, 1.2, 1, 1.35, 1.5, 2, true, false, false, " Obciążenia obliczeniowe (Mnoż.1,5) "},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    w.MnoznikiDodatnie[0] = p.plus, w.MnoznikiUjemne[0] = p.minus;
    if (!w.MnoznikiDynamiczne.empty()) w.MnoznikiDynamiczne[0] = p.dynamiczny;
    w.MnoznikiWariantowEN[0].GammaStale = p.gammaStale, w.MnoznikiWariantowEN[0].GammaZmienne = p.gammaZmienne;
    w.AtrybutyWariantow[0] = p.atrybut;
    w.Menu.WspDynamiczny = p.dynamika;
    (p.en ? f.Warianty->WgPNEN : f.Warianty->WgPNB).SetChecked(true);
    w.Menu.WgPNEN = p.en, w.Menu.WgPNB = !p.en;
    Rysunek().Clear();
    (p.charakterystyczne ? f.Warianty->CharakterWar : f.Warianty->ObliczenWar).Click();
    EXPECT_EQ(Legendy(), std::vector<std::string>{p.legenda});
  }
  // The envelope's design values without the permanent loads.
  w.Menu.BezStalych = true;
  w.Menu.WgPNEN = false, w.Menu.WgPNB = true;
  Rysunek().Clear();
  f.Warianty->ObliczenObw.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  EXPECT_EQ(Legendy(), std::vector<std::string>{" Obciążenia obliczeniowe ((bez stałych) ) "});
}

// The mode shapes ("Statyka" unticked) have no load legend.
TEST_F(LegendaObciazenWOknie, NoneForTheModeShapes) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  wyniki::Stan().Menu.Statyka = false;
  Rysunek().Clear();
  f.Warianty->ObliczenWar.Click();
  EXPECT_TRUE(Legendy().empty());
  EXPECT_FALSE(wyniki::Stan().Rysunek.LegendaObciazen) << "cleared all the same";
}

}  // namespace
}  // namespace qd6::droga
