// "Punkt", the point dialog of an empty click, through the new-bar chain of
// the example portal (a plane frame in XZ: nodes 1 (0, 0), 2 (0, 3),
// 3 (6, 3), 4 (6, 0)): the first typed point by its coordinates, the next
// by increments from the last picked point, a point on top of the last
// picked one refused, the way of the last entry offered again, and "Nie
// pytaj więcej" ending the questions; the nodes read back from the task.
#include <string>
#include <vector>

#include "editor/okno/edycja/dialog_promienia.h"
#include "editor/okno/edycja/dialog_punktu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "ui/klawisze.h"

namespace qd6::edytor::test {
namespace {

class DialogPunktu : public OknoPortalu {};

TEST_F(DialogPunktu, IncrementsFromTheLastPickAndTheSamePlaceRefused) {
  auto f = Otworz();
  int krok = 0;
  std::vector<std::string> okna;
  ui::App().ModalHandler = [&](ui::Form& d) {
    okna.push_back(d.Name());
    if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) {
      p->ButtonOK.Click();
      return;
    }
    auto* w = dynamic_cast<TFormWspWezla*>(&d);
    if (!w) return;
    SCOPED_TRACE(krok);
    // A plane frame in XZ types no Y; a picked point offers increments
    // and "M", and the fields start at it.
    EXPECT_FALSE(w->EditY.Enabled());
    EXPECT_TRUE(w->RadioButtonDodaj.Visible());
    EXPECT_TRUE(w->SpeedButtonMax.Visible());
    if (krok == 0) {
      EXPECT_TRUE(w->RadioButtonWsp.Checked());
      EXPECT_EQ(w->EditX.Text(), "6 m");
      EXPECT_EQ(w->EditZ.Text(), "3 m");
      w->RadioButtonDodaj.Click();
      EXPECT_TRUE(w->EditX.ReadOnly());
      w->EditdX.SetText("2");
      w->EditdZ.SetText("-1");
      w->ButtonOK.Click();
    } else if (krok == 1) {
      // The increments come back with their way; the coordinates of the
      // last picked point itself are refused and the dialog stays.
      EXPECT_TRUE(w->RadioButtonDodaj.Checked());
      EXPECT_EQ(w->EditdX.Text(), "2 m");
      w->RadioButtonWsp.Click();
      w->EditX.SetText("8");
      w->EditZ.SetText("2");
      w->ButtonOK.Click();
      EXPECT_EQ(IleKomunikatow("Węzeł w tym samym miejsce"), 1);
      EXPECT_EQ(w->GetModalResult(), 0);
      w->EditZ.SetText("0");
      w->ButtonOK.Click();
    } else {
      ASSERT_TRUE(w->CheckBoxNie.Visible());
      w->CheckBoxNie.Click();
      w->EditX.SetText("10");
      w->EditZ.SetText("0");
      w->ButtonOK.Click();
    }
  };
  f->EdycjaGeometrii->DodajPret.Click();
  KliknijWezel(*f, 3);
  for (krok = 0; krok < 3; ++krok) {
    odpowiedzi_ = {true};
    Kliknij(*f, 5, 5);
  }
  std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 7u);
  Punkt(w[4], 8, 0, 2);
  Punkt(w[5], 8, 0, 0);
  Punkt(w[6], 10, 0, 0);
  EXPECT_FALSE(E().Edycja.PytajOPunkt);

  // "Nie pytaj więcej": an empty click asks nothing and makes no node.
  okna.clear();
  Kliknij(*f, 5, 5);
  EXPECT_TRUE(okna.empty());
  EXPECT_EQ(Wez().size(), 7u);
}


// "M" of the point dialog opens the vector dialog 100 pixels right of and
// below the point dialog's place; typing an angle puts its step list away,
// an arrow brings it back with the step typed into it (5°: 0 → 5°).
TEST_F(DialogPunktu, VectorDialogStandsOffThePointDialogAndTypingAnAngleHidesItsStep) {
  auto f = Otworz();
  ui::TPoint miejscePunktu{}, miejscePromienia{};
  bool schowany = true, pokazany = false;
  std::string kat;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) {
      p->ButtonOK.Click();
    } else if (auto* w = dynamic_cast<TFormWspWezla*>(&d)) {
      miejscePunktu = {w->Left(), w->Top()};
      w->SpeedButtonMax.Click();
    } else if (auto* r = dynamic_cast<TFormPromien*>(&d)) {
      miejscePromienia = {r->Left(), r->Top()};
      r->ComboBoxKat.SetText("5");
      r->PressKey(&r->ComboBoxKat, ui::VK_RETURN, 0, '\r');
      r->EditY.SetText("");
      r->PressKey(&r->EditY, 0, 0, '1');
      schowany = !r->ComboBoxKat.Visible() && !r->LabelPrzyrost.Visible();
      r->EditY.SetText("0");
      r->UpDownY.UserClick(ui::btNext);
      pokazany = r->ComboBoxKat.Visible();
      kat = r->EditY.Text();
      r->SpeedButtonAnuluj.Click();
    }
  };
  f->EdycjaGeometrii->DodajPret.Click();
  KliknijWezel(*f, 3);
  odpowiedzi_ = {true};
  Kliknij(*f, 5, 5);
  EXPECT_EQ(miejscePromienia.X, miejscePunktu.X + 100);
  EXPECT_EQ(miejscePromienia.Y, miejscePunktu.Y + 100);
  EXPECT_TRUE(schowany);
  EXPECT_TRUE(pokazany);
  EXPECT_EQ(kat, "5°");
  EXPECT_EQ(Wez().size(), 4u);
}

}  // namespace
}  // namespace qd6::edytor::test
