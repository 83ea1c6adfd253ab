// The "Przekrój" and "Podłoże" buttons of the real editor window after the
// sections go with the bars that carried them: the example portal frame
// (three bars of section 1, one material), in the full option range.
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przekroje/przekroje_okna.h"

namespace qd6::edytor::test {
namespace {

class PrzyciskiPrzekrojow : public FragmentyTestowe {};

// With section 1 in use "Przekrój" is purple and "Podłoże" shown. Once no
// bar uses a section, "Usuń zbędne" answered "Tak" drops .PRZ: "Przekrój"
// turns blue and "Podłoże", which a frame offers only with sections, goes.
TEST_F(PrzyciskiPrzekrojow, DroppedSectionsTurnTheButtonBlueAndHideTheSubgrade) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  f.UstawZakresOpcji();
  ASSERT_EQ(f.SpeedButtonPrzek.GetFont().Color, ui::clPurple);
  ASSERT_TRUE(f.SpeedButtonPodloze.Visible());

  for (TPret& p : E().ElementyPretowe) p.Przekroj = p.Przekroj2 = 0;
  odpowiedzi_ = {true};  // "Usunąć opis zbędnych przekrojów?" "Tak"
  f.PrzekrojeIGrubosci->UsunZbednePrz.Click();
  EXPECT_TRUE(BylKomunikat("Usunąć opis zbędnych przekrojów?"));
  EXPECT_FALSE(E().Pliki().PRZ.Istnieje());
  EXPECT_EQ(f.SpeedButtonPrzek.GetFont().Color, ui::clBlue);
  EXPECT_FALSE(f.SpeedButtonPodloze.Visible());
}

}  // namespace
}  // namespace qd6::edytor::test
