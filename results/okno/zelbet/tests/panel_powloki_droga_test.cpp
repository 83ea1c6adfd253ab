// The reinforcement layer of a shell (the square plate as a shell, solved
// by the real Kalder6, its design records written through the record
// layer: one PN-B set and the shell records of .ZB3, as the shell design
// leaves them): the component panel offers the layers of the shown state,
// bending ((+) and (-) faces) or membrane, and PanelPowloka under it
// switches between the two states.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "ui/opis_formularza.h"

namespace qd6::droga {
namespace {

constexpr float kZginanie[4] = {310, 320, 330, 340};  // bottom X, bottom Y, top X, top Y [mm²/m]
constexpr float kTarczaX = 500, kTarczaY = 400;

class PanelPowloki : public PlytaWOknie {
 protected:
  // The shell solved and opened; one set of design data for variant 1 and
  // the shell records of every element (place 1), the bottom X layer of
  // element `przeciazony` (1-based, 0 none) overloaded; the design command
  // run as the design entry runs it. With `rozpora` the membrane strut of
  // that element is overloaded as well.
  TFormWyniki& Zaprojektowana(int przeciazony = 0, bool rozpora = false) {
    PowlokaPodparta();
    StalyIZmienny(2);
    Licz();
    TFormWyniki& f = Otworz(false);
    wyniki::Wyniki& w = wyniki::Stan();
    wyniki::UstawMaterialZelbetu(w, 1);
    TZbrojenieObszaru z{};
    z.Wariant = 1;
    z.RodzajObwiedni = 3;
    EXPECT_EQ(wyniki::PlikZestawow(w).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}), StanPliku::Ok);
    std::vector<TZbrojeniePowloki> zb3(static_cast<std::size_t>(w.LiczbaPlaskich()));
    for (std::size_t e = 0; e < zb3.size(); ++e) {
      TZbrojeniePowloki& r = zb3[e];
      r.Miejsce = 1;
      for (int k = 0; k < 4; ++k) r.Pola[k] = kZginanie[k];
      if (static_cast<int>(e) + 1 == przeciazony) r.Pola[0] = -1;
      if (static_cast<int>(e) + 1 == przeciazony && rozpora) r.ZnacznikBetonu = -1;
      r.PoleTarczyX = kTarczaX;
      r.PoleTarczyY = kTarczaY;
      r.Grubosc = 0.2f;
    }
    EXPECT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).ZapiszWszystkie(zb3), StanPliku::Ok);
    wyniki::WymiarujZelbet(w);
    return f;
  }
  wyniki::PowlokaZelbetuOkna& S() { return *P().Powloka; }
};

// The records hold bending steel: the bending state is shown, its four
// face layers offered with the bottom X layer down, PanelPowloka 4 pixels
// under the component panel with "Plyta" down in red. "Tarcza" shows the
// membrane state: the membrane areas of the records and the two directions
// (no strut is overloaded, so no zones); "Stan zgięciowy" brings the
// bending areas back.
TEST_F(PanelPowloki, BendingAndMembraneStatesOfAShell) {
  TFormWyniki& f = Zaprojektowana();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  ASSERT_TRUE(w.Warstwa.Zbrojenie) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(s.Menu.StanPlytowy);
  ASSERT_EQ(s.AktualneDaneZelb.Biegunowe, 0);
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{
                             {"(+)X", "Zbrojenie dla strony (+) w kierunku X"},
                             {"(+)Y", "Zbrojenie dla strony (+) w kierunku Y"},
                             {"(-)X", "Zbrojenie dla strony (-) w kierunku X"},
                             {"(-)Y", "Zbrojenie dla strony (-) w kierunku Y"}}));
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"(-)X"});
  ASSERT_TRUE(f.PanelSklad.Visible());
  ui::Panel& Pp = S().PanelPowloka;
  ASSERT_TRUE(Pp.Visible());
  // At the component panel's left unless its captions make it run past
  // the picture's edge; "Plyta" and "Tarcza" whole on their buttons.
  EXPECT_EQ(Pp.Left(), std::min(f.PanelSklad.Left(), f.PanelSzkic.Width() - Pp.Width()));
  EXPECT_LE(Pp.Left() + Pp.Width(), f.PanelSzkic.Width());
  EXPECT_EQ(Pp.Top(), f.PanelSklad.Top() + f.PanelSklad.Height() + 4);
  for (ui::SpeedButton* b : {&S().SpeedButtonStP, &S().SpeedButtonStT}) {
    EXPECT_LT(ui::MeasureText(b->GetFont(), b->Caption()).cx, b->Width()) << b->Caption();
    EXPECT_LE(b->Left() + b->Width(), Pp.ClientWidth()) << b->Caption();
  }
  EXPECT_LE(S().SpeedButtonStP.Left() + S().SpeedButtonStP.Width(), S().SpeedButtonStT.Left());
  EXPECT_TRUE(S().SpeedButtonStP.Down());
  EXPECT_EQ(S().SpeedButtonStP.GetFont().Color, ui::clRed);
  EXPECT_EQ(S().SpeedButtonStT.GetFont().Color, ui::clBlue);
  EXPECT_TRUE(S().StanPlytowy->Visible() && S().StanPlytowy->Checked());
  EXPECT_FLOAT_EQ(s.ZbrojenieWPunktach.at(0).Pola[2], kZginanie[2]);
  // The heading names the state and the side of the layer.
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("PŁYTA-Pola wkładek [mm^2/m] na zielonej stronie (-) - kierunek X"), nullptr);

  S().SpeedButtonStT.Click();
  EXPECT_TRUE(s.Menu.StanTarczowy);
  EXPECT_FALSE(s.Menu.StanPlytowy);
  EXPECT_TRUE(S().StanTarczowy->Checked());
  EXPECT_FLOAT_EQ(s.ZbrojenieWPunktach.at(0).Pola[0], kTarczaX);
  EXPECT_FLOAT_EQ(s.ZbrojenieWPunktach.at(0).Pola[1], kTarczaY);
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{{"X", "Zbrojenie w kierunku X"},
                                                                            {"Y", "Zbrojenie w kierunku Y"}}));
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"X"});
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("TARCZA-Pola wkładek [mm^2/m] - kierunek X"), nullptr);
  EXPECT_TRUE(S().SpeedButtonStT.Down());
  EXPECT_EQ(S().SpeedButtonStT.GetFont().Color, ui::clRed);
  EXPECT_EQ(S().SpeedButtonStP.GetFont().Color, ui::clBlue);

  // A membrane button chooses its direction as the menu item does.
  P().PrzyciskiSkladowych.at(1)->Click();
  EXPECT_TRUE(s.Menu.TarczaY);
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"Y"});

  S().StanPlytowy->Click();
  EXPECT_TRUE(s.Menu.StanPlytowy);
  EXPECT_FLOAT_EQ(s.ZbrojenieWPunktach.at(0).Pola[0], kZginanie[0]);
  EXPECT_EQ(Oferowane().size(), 4u);
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"(-)X"});

  // Leaving the layer hides the shell's panel with the component panel.
  f.SpeedButtonMomenty.Click();
  EXPECT_FALSE(Pp.Visible());
}

// An overloaded membrane strut in one element: the membrane state offers
// the zones (its item in the menu and its button) besides the two directions.
TEST_F(PanelPowloki, OverloadedStrutOffersTheZones) {
  Zaprojektowana(5, true);
  ASSERT_FALSE(HasFatalFailure());
  const wyniki::TStanZelbetuPlyt& s = wyniki::Stan().ZelbetPlyt;
  S().SpeedButtonStT.Click();
  ASSERT_TRUE(s.Menu.StanTarczowy);
  EXPECT_TRUE(s.WarstwaPrzeciazona[2]);
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{{"X", "Zbrojenie w kierunku X"},
                                                                            {"Y", "Zbrojenie w kierunku Y"},
                                                                            {"XY(*)", "Strefy przeciążone stycznie"}}));
  EXPECT_TRUE(P().Zelbet->Pozycja("StrefyXY")->Visible());
  // The map of a direction has its classes' legend, that of the zones none.
  TFormWyniki& f = *okno;
  P().Zelbet->Pozycja("TarczaX")->Click();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(f.PanelLegenda.Visible());
  P().Zelbet->Pozycja("StrefyXY")->Click();
  ASSERT_TRUE(s.Menu.StrefyXY);
  f.PaintBoxSzkicPaint();
  EXPECT_FALSE(f.PanelLegenda.Visible());
}

// An overloaded bottom X layer marks its bending button; the direction
// code of the elements' axes names the faces by x` and y`.
TEST_F(PanelPowloki, OverloadMarkAndLocalAxesCaptions) {
  Zaprojektowana(1);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  ASSERT_TRUE(w.ZelbetPlyt.WarstwaPrzeciazona[0]);
  std::vector<std::string> napisy;
  for (const auto& [n, h] : Oferowane()) napisy.push_back(n);
  EXPECT_EQ(napisy, (std::vector<std::string>{"(+)X", "(+)Y", "(-)X(*)", "(-)Y"}));

  w.ZelbetPlyt.AktualneDaneZelb.Biegunowe = 2;
  S().SpeedButtonStP.Click();
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{
                             {"(+)x`", "Zbrojenie dla strony (+) w kierunku osi x`"},
                             {"(+)y`", "Zbrojenie dla strony (+) w kierunku osi y`"},
                             {"(-)x`(*)", "Zbrojenie dla stony (-) w kierunku osi x`"},
                             {"(-)y`", "Zbrojenie dla strony (-) w kierunku osi y`"}}));
}

}  // namespace
}  // namespace qd6::droga
