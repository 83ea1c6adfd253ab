// "Pękające" in the real Tobrin6: cracking elements of a wall given by the
// dialog "Elementy pękające" and a pick, then removed; the element file
// and the header read back.
#include <algorithm>

#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class Pekajace : public TestObszaru {
 protected:
  // A wall of two unit squares (0..2) × (0..1); the second is a
  // plane-strain element (mark 100).
  void SetUp() override {
    TestObszaru::SetUp();
    ASSERT_NO_FATAL_FAILURE(ZadanieDwochKwadratow());
    std::vector<TElementPlaski> el = E().ElementyPlaskie;
    el[1].Znacznik = 100;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 8;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  std::vector<TElementPlaski> Elementy() {
    std::vector<TElementPlaski> el;
    EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
    return el;
  }
};

// Sigma Y below -2,5 MPa is condition 4 (Sigma Y with "< od"): both picked
// squares crack under it, the plane-strain one keeping its hundreds
// (104); the header counts 2 cracking elements. Removing the first leaves
// it with mark and value 0 and the count 1.
TEST_F(Pekajace, ConditionGivenToPickedElementsThenRemovedFromOne) {
  const std::string start = "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                            "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n";
  ASSERT_EQ(UruchomEdytor(start +
                          "click TFormDane.ZadajPek\nclick TFormPekaj.RadioButtonSy\n"
                          "click TFormPekaj.RadioButtonMniejsze\nset TFormPekaj.EditMniejsze -2,5 MPa\n"
                          "click TFormPekaj.ButtonOK\nmouse TFormDane.PaintBoxSzkic down 1 1\n"
                          "mouse TFormDane.PaintBoxSzkic up 1270 1000\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 2u);
  EXPECT_EQ(el[0].Znacznik, 4);
  EXPECT_EQ(el[1].Znacznik, 104);
  EXPECT_FLOAT_EQ(el[0].WartoscZnacznika, -2.5f);
  EXPECT_FLOAT_EQ(el[1].WartoscZnacznika, -2.5f);
  EXPECT_EQ(NaglowekZPliku().LiczbaFiligranowych, 2);

  std::vector<ui::TPoint> srodki;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    srodki = E().Widok.PunktySrodkowPlaskich;
  }
  ASSERT_EQ(srodki.size(), 2u);
  ASSERT_EQ(UruchomEdytor(start + "click TFormDane.UsunPek\n" + KlikSzkicu(srodki[0]) +
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  el = Elementy();
  EXPECT_EQ(el[0].Znacznik, 0);
  EXPECT_EQ(el[0].WartoscZnacznika, 0);
  EXPECT_EQ(el[1].Znacznik, 104);
  EXPECT_EQ(NaglowekZPliku().LiczbaFiligranowych, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
