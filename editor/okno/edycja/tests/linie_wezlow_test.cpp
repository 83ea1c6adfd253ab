// Nodes brought onto a line or an arc and slid along a line from the nodes
// menu of the headless main window, on small space frames seen from above:
// the menu items clicked, the defining points and nodes picked by mouse
// clicks and windows on the sketch, the dialogs answered, the node file read
// back after each placement. Expected coordinates worked by hand.
#include <cmath>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/linie_wezlow_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/siatka/okno_luku_siatki.h"

namespace qd6::edytor::test {
namespace {

class LinieWezlow : public OknoPortalu {
 protected:
  // A window dragged over the model rectangle (x1, y1)–(x2, y2) at z = 0.
  void Okno(TFormDane& f, double x1, double y1, double x2, double y2) {
    const ui::TPoint a = RzutujPunkt(E(), {x1, y1, 0}), b = RzutujPunkt(E(), {x2, y2, 0});
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, a.X, a.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y);
  }
  LinieWezlowOkna& Linie(TFormDane& f) { return *f.EdycjaGeometrii->LinieWezlow; }
  void Menu(TFormDane& f, ui::MenuItem& pozycja) {
    f.EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
    ASSERT_TRUE(pozycja.Visible());
    pozycja.Click();
  }
  // Answers the placing dialog: the radio button named, "Pokaz okno po
  // każdym wyborze" as given; counts the openings and keeps what it saw.
  struct Odpowiedz {
    ui::RadioButton TFormNaProstej::*tryb = &TFormNaProstej::RadioButtonP;
    bool pokaz = true;
    bool anuluj = false;
  };
  void OdpowiadajNaDialog(const Odpowiedz& o) {
    ui::App().ModalHandler = [this, o](ui::Form& okno) {
      auto* d = dynamic_cast<TFormNaProstej*>(&okno);
      if (d == nullptr) return;
      ++dialogi_;
      podpis_ = d->Caption();
      pokazDostepne_ = d->CheckBoxPokaz.Enabled();
      xDostepne_ = d->RadioButtonX.Enabled();
      if (o.anuluj) {
        d->SpeedButtonAnuluj.Click();
        return;
      }
      (d->*o.tryb).SetChecked(true);
      d->CheckBoxPokaz.SetChecked(o.pokaz);
      d->ButtonOK.Click();
    };
  }
  int dialogi_ = 0;
  std::string podpis_;
  bool pokazDostepne_ = false, xDostepne_ = false;
};

// The line through nodes 1 (0, 0) and 2 (4, 0). "Prostopadle": node 3 at
// (1, 1) goes to its foot (1, 0). "Cofnij " takes that back and places it
// again by "Równo": one node halves the segment, (2, 0); the dialog's check
// is off then. A window over nodes 4 (3.5, 2.5), 5 (2, 3) and 6 (0.5, 2)
// with "Równo" puts them at the quarters in the order of their projections
// 3.5, 2 and 0.5: node 6 at 1, node 5 at 2, node 4 at 3. A window whose
// first node is node 1, an end of the line, moves nothing (node 7 at
// (1, 0.5) stays) and stores no undo step. Node 8 is in no bar and stays
// when picked; node 7 picked with it is the one node placed.
TEST_F(LinieWezlow, NodesGoOntoTheLineByTheModeChosen) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {3.5, 2.5, 0}, {2, 3, 0}, {0.5, 2, 0}, {1, 0.5, 0},
                       {3, 0.5, 0}},
                      TypModeluZadania::Rama3D, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}});
  LinieWezlowOkna& l = Linie(*f);
  OdpowiadajNaDialog({});
  Menu(*f, l.ProstaWez);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz dwa punkty kierunkowe");
  KliknijWezel(*f, 1);
  EXPECT_EQ(dialogi_, 0);
  KliknijWezel(*f, 2);
  ASSERT_EQ(dialogi_, 1);
  EXPECT_EQ(podpis_, "Węzły na prostej");
  EXPECT_TRUE(pokazDostepne_);
  EXPECT_EQ(f->TekstPolecenia, "Węzły na prostej - wybierz węzły");
  KliknijWezel(*f, 3);
  EXPECT_EQ(l.NoweMiejsce.Caption(), "Nowa prosta");
  Punkt(Wez()[2], 1, 0, 0);

  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonR});
  l.CofnijProsta.Click();
  EXPECT_EQ(dialogi_, 2);
  EXPECT_FALSE(pokazDostepne_);
  Punkt(Wez()[2], 2, 0, 0);
  l.NastepneWezly.Click();

  // Equal spacing whatever the order of the pick.
  Okno(*f, 0.3, 1.8, 3.7, 3.2);
  auto w = Wez();
  Punkt(w[5], 1, 0, 0);
  Punkt(w[4], 2, 0, 0);
  Punkt(w[3], 3, 0, 0);

  const auto krok = E().NumerKroku;
  Okno(*f, -0.2, -0.2, 3.2, 0.6);
  w = Wez();
  Punkt(w[0], 0, 0, 0);
  Punkt(w[6], 1, 0.5, 0);
  Punkt(w[7], 3, 0.5, 0);
  EXPECT_EQ(E().NumerKroku, krok);

  // A window over node 7 and the unused node 8: node 8 stays, and node 7,
  // the one node placed, halves the segment.
  Okno(*f, 0.8, 0.3, 3.2, 0.7);
  w = Wez();
  Punkt(w[6], 2, 0, 0);
  Punkt(w[7], 3, 0.5, 0);

  l.ZakonczProsta.Click();
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  EXPECT_EQ(f->TekstPolecenia, "");
}

// "Te same X" on the line from node 1 (0, 0) to node 2 (4, 2) with the
// dialog switched off afterwards: node 3 at (−1, 1) keeps x = −1, so
// m = −1/4 and it goes to (−1, −0.5). "Nowa prosta" asks no dialog; the
// line from node 1 to node 4 (0, 4), along y, cannot keep X: node 5 at
// (2, 1) goes to its foot (0, 1), and the mode stays perpendicular: on the
// line 1–2 again node 6 at (2, 0) goes to its foot (1.6, 0.8), not to
// (2, 1) as "Te same X" would put it.
TEST_F(LinieWezlow, SameXOnALineAlongYBecomesThePerpendicularFoot) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 2, 0}, {-1, 1, 0}, {0, 4, 0}, {2, 1, 0}, {2, 0, 0}});
  LinieWezlowOkna& l = Linie(*f);
  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonX, false});
  Menu(*f, l.ProstaWez);
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 2);
  ASSERT_EQ(dialogi_, 1);
  EXPECT_TRUE(xDostepne_);
  KliknijWezel(*f, 3);
  Punkt(Wez()[2], -1, -0.5, 0);

  l.NoweMiejsce.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz dwa punkty kierunkowe");
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 4);
  EXPECT_EQ(dialogi_, 1);
  KliknijWezel(*f, 5);
  Punkt(Wez()[4], 0, 1, 0);

  l.NoweMiejsce.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 2);
  KliknijWezel(*f, 6);
  Punkt(Wez()[5], 1.6, 0.8, 0);
  EXPECT_EQ(dialogi_, 1);
}

// A line whose points share x disables "Te same X"; giving the dialog up
// drops the line and asks for its points again, moving nothing.
TEST_F(LinieWezlow, GivingTheDialogUpAsksForTheLineAgain) {
  auto f = OtworzRameZGory({{0, 0, 0}, {0, 4, 0}, {2, 1, 0}});
  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonP, true, true});
  Menu(*f, Linie(*f).ProstaWez);
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 2);
  ASSERT_EQ(dialogi_, 1);
  EXPECT_FALSE(xDostepne_);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz dwa punkty kierunkowe");
  KliknijWezel(*f, 3);
  Punkt(Wez()[2], 2, 1, 0);
  EXPECT_EQ(dialogi_, 1);
}

// The arc from node 1 (2, 0) through node 2 (0, 2) to node 3 (−2, 0):
// centre 0, R = 2, a half circle. "Równo" picked along the arc (nodes 1,
// 8 at 30°, 2, 9 at 150°, 3): five nodes at 0°, 45°, 90°, 135°, 180°, so
// node 8 goes to (√2, √2) and node 9 to (−√2, √2). "Nowy łuk" with
// "Prostopadle": node 4 at (3, −3, 1) goes radially into the arc's plane,
// (√2, −√2, 0). "Te same Y": node 5 at (−1, 1.5) slides along x onto the
// circle, (−√1.75, 1.5).
TEST_F(LinieWezlow, NodesGoOntoTheArcThroughThreePoints) {
  const double c30 = std::sqrt(3.0), r2 = std::sqrt(2.0);
  auto f = OtworzRameZGory({{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {3, -3, 1}, {-1, 1.5, 0}, {5, 5, 0}, {5, 6, 0},
                       {c30, 1, 0}, {-c30, 1, 0}});
  LinieWezlowOkna& l = Linie(*f);
  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonR});
  Menu(*f, l.LukWez);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy punkty kierunkowe");
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  ASSERT_EQ(dialogi_, 1);
  EXPECT_EQ(podpis_, "Węzły na łuku");
  EXPECT_EQ(f->TekstPolecenia, "Wybierz węzły łukiem");
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_EQ(l.NoweMiejsce.Caption(), "Nowy łuk");
  auto w = Wez();
  Punkt(w[7], r2, r2, 0, 1e-12);
  Punkt(w[8], -r2, r2, 0, 1e-12);
  Punkt(w[0], 2, 0, 0, 1e-12);
  Punkt(w[1], 0, 2, 0, 1e-12);
  Punkt(w[2], -2, 0, 0, 1e-12);

  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonP});
  l.NoweMiejsce.Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz węzły");
  KliknijWezel(*f, 4);
  Punkt(Wez()[3], r2, -r2, 0, 1e-12);

  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonY});
  l.NoweMiejsce.Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  KliknijWezel(*f, 5);
  Punkt(Wez()[4], -std::sqrt(1.75), 1.5, 0, 1e-5);
  EXPECT_EQ(dialogi_, 3);
}

// Once the "Cofnij " dialog is given up, a pick on an arc places the
// nodes lying near the arc by themselves. The half circle from node 1
// (2, 0) through node 2 (0, 2) to node 3 (−2, 0), R = 2; the division
// line's distance is its first default, 0,1 m. Before: node 7 (1, 1)
// picked with "Prostopadle" goes radially to (√2, √2); "Cofnij " takes it
// back and its dialog is given up. After: a pick of node 8 (5, 5, far from
// the arc) moves node 4 (1.45, 1.42), 2.0295 from the centre, and node 5
// (−1.5, 1.3, 0.05), 0.05 off the plane and 1.9849 from the centre, to
// 2/r of their position in the plane: (1.428918, 1.399354) and
// (−1.511378, 1.309861). Node 6 (0, −2) is at −90°, past the sweep;
// nodes 7 and 8 are off the circle; none of them moves.
TEST_F(LinieWezlow, AfterCofnijIsGivenUpAnArcPickPlacesTheNodesNearTheArc) {
  auto f = OtworzRameZGory({{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {1.45, 1.42, 0}, {-1.5, 1.3, 0.05}, {0, -2, 0},
                            {1, 1, 0}, {5, 5, 0}});
  LinieWezlowOkna& l = Linie(*f);
  const double r2 = std::sqrt(2.0);
  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonP});
  Menu(*f, l.LukWez);
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  KliknijWezel(*f, 7);
  Punkt(Wez()[6], r2, r2, 0, 1e-12);
  Punkt(Wez()[3], 1.45, 1.42, 0);
  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonP, true, true});
  l.CofnijProsta.Click();
  Punkt(Wez()[6], 1, 1, 0);

  OdpowiadajNaDialog({&TFormNaProstej::RadioButtonP});
  Menu(*f, l.LukWez);
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  KliknijWezel(*f, 8);
  const auto w = Wez();
  Punkt(w[3], 1.428918, 1.399354, 0, 1e-6);
  Punkt(w[4], -1.511378, 1.309861, 0, 1e-6);
  Punkt(w[1], 0, 2, 0);
  Punkt(w[5], 0, -2, 0);
  Punkt(w[6], 1, 1, 0);
  Punkt(w[7], 5, 5, 0);
}

// The line from node 1 (0, 0) to node 2 (3, 4), direction (0.6, 0.8).
// Node 6 (1.5, 2) lies on the line: picked alone it gives the message and
// no dialog. A window over nodes 3 (1, 0), 4 (0, 2) and 6 (node 1 inside
// it is an end of the line and is not taken): step "0,1" typed with Enter,
// two right arrows move all three by 0.2 along the line, (0.12, 0.16);
// "Pierwszy" and two clicks down reach the third node ("Ostatni"), which a
// left arrow moves back by 0.1. "Zmiana" shows 0,1 m. The next pick's
// dialog opens with the step kept; "Cofnij o krok" puts the nodes back.
TEST_F(LinieWezlow, NodesSlideAlongTheLineAllOrOneAtATime) {
  auto f = OtworzRameZGory({{0, 0, 0}, {3, 4, 0}, {1, 0, 0}, {0, 2, 0}, {5, 0, 0}, {1.5, 2, 0}});
  LinieWezlowOkna& l = Linie(*f);
  std::vector<std::string> kroki, zmiany, opisy;
  int otwarcia = 0;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormPoProstej*>(&okno);
    if (d == nullptr) return;
    ++otwarcia;
    kroki.push_back(d->ComboBoxKrok.Text());
    if (otwarcia > 1) {
      d->ButtonOK.Click();
      return;
    }
    EXPECT_EQ(d->EditZmiana.Text(), "0 m");
    EXPECT_TRUE(d->RadioButtonPierwszy.Visible());
    d->ComboBoxKrok.SetText("0,1");
    d->PressKey(&d->ComboBoxKrok, 13, 0, '\r');
    EXPECT_EQ(d->ComboBoxKrok.Text(), "0,1 m");
    d->UpDownPrzesun.UserClick(ui::btNext);
    d->UpDownPrzesun.UserClick(ui::btNext);
    zmiany.push_back(d->EditZmiana.Text());
    d->RadioButtonPierwszy.SetChecked(true);
    EXPECT_TRUE(d->UpDownZmiana.Visible());
    d->UpDownZmiana.UserClick(ui::btPrev);
    opisy.push_back(d->RadioButtonPierwszy.Caption());
    d->UpDownZmiana.UserClick(ui::btPrev);
    opisy.push_back(d->RadioButtonPierwszy.Caption());
    d->UpDownPrzesun.UserClick(ui::btPrev);
    zmiany.push_back(d->EditZmiana.Text());
    d->ButtonOK.Click();
  };
  Menu(*f, l.PrzesunPoProstej);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz dwa punkty kierunkowe");
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 2);
  EXPECT_EQ(IleKomunikatow("Wybieraj węzły,"), 1);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz węzły do przesuwania");

  KliknijWezel(*f, 6);
  EXPECT_EQ(IleKomunikatow("Nie można obliczyć transformacji"), 1);
  EXPECT_EQ(otwarcia, 0);

  Okno(*f, -0.2, -0.2, 1.7, 2.2);
  ASSERT_EQ(otwarcia, 1);
  EXPECT_EQ(kroki[0], "0,01 m");
  EXPECT_EQ(zmiany, (std::vector<std::string>{"0,2 m", "0,1 m"}));
  EXPECT_EQ(opisy, (std::vector<std::string>{"Następny", "Ostatni"}));
  auto w = Wez();
  Punkt(w[0], 0, 0, 0);
  Punkt(w[2], 1.12, 0.16, 0, 1e-12);
  Punkt(w[3], 0.12, 2.16, 0, 1e-12);
  Punkt(w[5], 1.56, 2.08, 0, 1e-12);
  Punkt(w[4], 5, 0, 0);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz węzły do przesuwania");

  KliknijWezel(*f, 5);
  ASSERT_EQ(otwarcia, 2);
  EXPECT_EQ(kroki[1], "0,1 m");

  f->SpeedButtonZakoncz.Click();
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(f->EdycjaGeometrii->CofnijWezly.Visible());
  f->EdycjaGeometrii->CofnijWezly.Click();
  f->EdycjaGeometrii->CofnijWezly.Click();
  w = Wez();
  Punkt(w[2], 1, 0, 0);
  Punkt(w[5], 1.5, 2, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
