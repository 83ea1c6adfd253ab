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

// The condition codes of "Elementy pękające" as the dialog's table gives
// them, each stored in both picked squares (the plane-strain one keeping
// its hundreds): Sigma X "> od" 1 and "< od" 2, Tau Max 8 (its "> od"
// whatever was checked), Sigma 2 7 (always "< od", its limit), "Redukowane
// wg" with "Burzyńskiego" (position 6) 11 + 6 = 17. Each case then opens
// the dialog again in the same run: it shows the condition and the limit
// just given, under "< od" for the codes 2 and 4 only (Sigma 2 comes back
// under "> od" with its limit there, which gives the same code and limit).
TEST_F(Pekajace, EveryConditionStoresTheCodeOfItsTableAndReopensWithIt) {
  struct Przypadek {
    const char* nazwa;
    std::string wybor;  // the dialog's clicks before the limit
    const char* pole;   // EditWieksze or EditMniejsze
    int kod;
    std::string ponownie;  // what the second opening shows
  };
  const std::string d = "TFormPekaj.";
  const Przypadek przypadki[] = {
      {"Sigma X above", "click " + d + "RadioButtonSx\nclick " + d + "RadioButtonWieksze\n", "EditWieksze", 1,
       "expect " + d + "RadioButtonSx 1\nexpect " + d + "RadioButtonWieksze 1\nexpect " + d + "EditWieksze 3 MPa\n"},
      {"Sigma X below", "click " + d + "RadioButtonSx\nclick " + d + "RadioButtonMniejsze\n", "EditMniejsze", 2,
       "expect " + d + "RadioButtonSx 1\nexpect " + d + "RadioButtonMniejsze 1\nexpect " + d + "EditMniejsze 3 MPa\n"},
      {"Tau Max", "click " + d + "RadioButtonMniejsze\nclick " + d + "RadioButtonTmax\n", "EditWieksze", 8,
       "expect " + d + "RadioButtonTmax 1\nexpect " + d + "RadioButtonWieksze 1\nexpect " + d + "EditWieksze 3 MPa\n"},
      {"Sigma 2", "click " + d + "RadioButtonS2\n", "EditMniejsze", 7,
       "expect " + d + "RadioButtonS2 1\nexpect " + d + "RadioButtonWieksze 1\nexpect " + d + "EditWieksze 3 MPa\n"},
      {"Burzynski", "click " + d + "RadioButtonRed\nchoose " + d + "ComboBoxHipoteza Burzyńskiego\n", "EditWieksze", 17,
       "expect " + d + "RadioButtonRed 1\nexpect " + d + "ComboBoxHipoteza Burzyńskiego\nexpect " + d +
           "EditWieksze 3 MPa\n"},
  };
  const std::string start = "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                            "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n";
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ASSERT_EQ(UruchomEdytor(start + "click TFormDane.ZadajPek\n" + c.wybor + "set " + d + c.pole + " 3\nkey " + d +
                            c.pole + " Enter\nclick " + d + "ButtonOK\nmouse TFormDane.PaintBoxSzkic down 1 1\n"
                            "mouse TFormDane.PaintBoxSzkic up 1270 1000\nclick TFormDane.SpeedButtonZakoncz\n"
                            "click TFormDane.ZadajPek\n" + c.ponownie + "click " + d + "SpeedButtonAnuluj\n"),
              0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    const std::vector<TElementPlaski> el = Elementy();
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(el[0].Znacznik, c.kod);
    EXPECT_EQ(el[1].Znacznik, 100 + c.kod);
    EXPECT_FLOAT_EQ(el[0].WartoscZnacznika, 3.0f);
  }
}

// The limit's arrows step by 1 MPa from the value in the field: −2 up
// gives −1 MPa (the task shows whole numbers), 1 down exactly 0, shown as
// the number format's zero "0,0".
TEST_F(Pekajace, LimitArrowsStepByOneMegapascal) {
  const std::string d = "TFormPekaj.";
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                          "click TFormDane.ZadajPek\nset " + d + "EditWieksze -2\nclick " + d +
                          "UpDownWieksze up\nexpect " + d + "EditWieksze -1 MPa\nset " + d + "EditWieksze 1\nclick " +
                          d + "UpDownWieksze down\nexpect " + d + "EditWieksze 0,0 MPa\nclick " + d +
                          "SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

}  // namespace
}  // namespace qd6::edytor::test
