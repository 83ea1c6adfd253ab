// A new bar's end typed at an empty click of the example portal (a plane
// frame in XZ) as a vector of a length and angles: "M" of the point dialog
// opens "Promień", which comes back at the next empty click until its own
// "M" or "Zakończ"; its nodes land at the last picked point plus the
// vector worked by hand.
#include <string>
#include <vector>

#include "editor/okno/edycja/dialog_promienia.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class WezelPromieniem : public OknoPortalu {};

TEST_F(WezelPromieniem, VectorFromTheLastPickedNodeAndTheDialogsSwitchedByM) {
  auto f = Otworz();
  std::vector<std::string> okna;
  int krok = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    okna.push_back(d.Name());
    if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) {
      p->ButtonOK.Click();
    } else if (auto* w = dynamic_cast<TFormWspWezla*>(&d)) {
      if (krok == 0 || krok == 3) {
        w->SpeedButtonMax.Click();
      } else {
        w->EditX.SetText("10");
        w->EditZ.SetText("0");
        w->ButtonOK.Click();
      }
    } else if (auto* r = dynamic_cast<TFormPromien*>(&d)) {
      if (krok == 0) {
        // A projection of 2 m on X tilted 90° about Y has no end: refused,
        // the angle put back to 0; 45° gives (2, 0, −2).
        r->RadioButtonRz.Click();
        EXPECT_EQ(r->RadioButtonRz.Caption(), "Rzut na oś X");
        EXPECT_EQ(r->Label3.Caption(), "Długość rzutu na oś X");
        r->EditR.SetText("2");
        r->EditY.SetText("90");
        r->ButtonOK.Click();
        EXPECT_EQ(r->EditY.Text(), "0,0°");
        EXPECT_EQ(IleKomunikatow("Zmień kąt wokół osi Y"), 1);
        r->EditY.SetText("45");
        r->ButtonOK.Click();
      } else if (krok == 1) {
        // It comes back with the last settings; 1 m along X turned 90°
        // about Y points down: (0, 0, −1).
        EXPECT_TRUE(r->RadioButtonRz.Checked());
        EXPECT_TRUE(r->RadioButtonOst.Checked());
        EXPECT_EQ(r->RadioButtonOst.Caption(), "(8; 0,0; 1)");
        r->RadioButtonPr.Click();
        r->EditR.SetText("1");
        r->EditY.SetText("90");
        r->ButtonOK.Click();
      } else if (krok == 2) {
        r->SpeedButtonMin.Click();
      } else {
        r->SpeedButtonAnuluj.Click();
      }
    }
  };
  f->EdycjaGeometrii->DodajPret.Click();
  KliknijWezel(*f, 3);
  for (krok = 0; krok < 3; ++krok) {
    odpowiedzi_ = {true};
    Kliknij(*f, 5, 5);
  }
  EXPECT_EQ(okna, (std::vector<std::string>{"TFormPrzRamy", "TFormWspWezla", "TFormPromien", "TFormPromien",
                                            "TFormPromien", "TFormWspWezla"}));
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 7u);
  Punkt(w[4], 8, 0, 1);
  Punkt(w[5], 8, 0, 0);
  Punkt(w[6], 10, 0, 0);

  // "M" of the point dialog, "Anuluj" of the vector dialog: no node; after
  // "Zakończ" an empty click asks for the coordinates again.
  okna.clear();
  krok = 3;
  odpowiedzi_ = {true};
  Kliknij(*f, 5, 5);
  EXPECT_EQ(okna, (std::vector<std::string>{"TFormWspWezla", "TFormPromien"}));
  EXPECT_TRUE(E().Edycja.WpisPromieniem);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(E().Edycja.WpisPromieniem);
  EXPECT_EQ(Wez().size(), 7u);
}

}  // namespace
}  // namespace qd6::edytor::test
