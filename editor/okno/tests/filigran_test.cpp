// The "Filigran" button in the real Tobrin6: the zones of a filigree plate
// where Ms is reduced, given by a pick after the change of Ms is asked for,
// removed from a picked element and everywhere; the element file and the
// header read back.
#include <algorithm>

#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class Filigran : public TestObszaru {
 protected:
  // A filigree plate of two unit squares (0..2) × (0..1).
  void SetUp() override {
    TestObszaru::SetUp();
    ASSERT_NO_FATAL_FAILURE(ZadanieDwochKwadratow());
    TNaglowekZadania h = NaglowekZPliku();
    h.RodzajPlyty = 2;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  int Edytor(const std::string& skrypt) {
    return UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                         "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonStan\n" +
                         skrypt);
  }
};

// With no zone yet the button asks for the change of Ms at once: 40 % goes
// to both squares picked by a window round the plate (mark 1, value 40).
// Picked again, the button offers its menu: "Usuń wybrane" clears the first
// square alone; "Usuń wszędzie" answered "Tak" clears the second and makes
// the plate an ordinary one (kind 0).
TEST_F(Filigran, ZonesGivenByTheirChangeOfMsThenRemovedFromOneAndEverywhere) {
  ASSERT_EQ(Edytor("set TFormOdchylka.EditOdchylka 40\nclick TFormOdchylka.ButtonOK\n"
                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1270 1000\n"
                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 2u);
  for (const TElementPlaski& p : el) {
    EXPECT_EQ(p.Znacznik, 1);
    EXPECT_FLOAT_EQ(p.WartoscZnacznika, 40.0f);
  }
  EXPECT_EQ(NaglowekZPliku().RodzajPlyty, 2);

  std::vector<ui::TPoint> srodki;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    srodki = E().Widok.PunktySrodkowPlaskich;
  }
  ASSERT_EQ(srodki.size(), 2u);
  ASSERT_EQ(Edytor("click TFormDane.UsunWybraneFil\n" + KlikSzkicu(srodki[0]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  el = Elementy();
  EXPECT_EQ(el[0].Znacznik, 0);
  EXPECT_EQ(el[0].WartoscZnacznika, 0);
  EXPECT_EQ(el[1].Znacznik, 1);
  EXPECT_FLOAT_EQ(el[1].WartoscZnacznika, 40.0f);

  // "Nie" keeps the zone; "Tak" removes it.
  ASSERT_EQ(Edytor("click TFormDane.UsunWszedzieFil\nanswer \"Usunąć zupełnie cechy filigranu?\" Nie\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Elementy()[1].Znacznik, 1);
  EXPECT_EQ(NaglowekZPliku().RodzajPlyty, 2);
  ASSERT_EQ(Edytor("click TFormDane.UsunWszedzieFil\nanswer \"Usunąć zupełnie cechy filigranu?\" Tak\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  el = Elementy();
  EXPECT_TRUE(std::all_of(el.begin(), el.end(), [](const TElementPlaski& p) {
    return p.Znacznik == 0 && p.WartoscZnacznika == 0;
  }));
  EXPECT_EQ(NaglowekZPliku().RodzajPlyty, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
