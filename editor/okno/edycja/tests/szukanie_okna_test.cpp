// The searches of the Show menu in the headless main window on the example
// portal (nodes (0, 0, 0), (0, 0, 3), (6, 0, 3), (6, 0, 0); bars 1-2, 2-3,
// 3-4): a node by a point, by its number and refused beyond the count, a
// bar by its number.
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

#include <cmath>

namespace qd6::edytor::test {
namespace {

class SzukanieWezlow : public OknoPortalu {};

// The nearest node to (5.8, 0, 2.9) is node 3, √(0.2² + 0.1²) = 0.2236 m
// away; the equally near nodes of (3, 0, 0) (nodes 1 and 4, 3 m) give the
// lower number.
TEST(SzukanieWezla, NearestNodeAndTheLowerNumberOfATie) {
  qd6::edytor::NowyStanEdytora();
  Edytor& e = StanEdytora();
  e.WspolrzedneWezlow = {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}};
  e.Naglowek().LiczbaWezlow = 4;
  double d = 0;
  EXPECT_EQ(NajblizszyWezel(e, {5.8, 0, 2.9}, d), 3);
  EXPECT_NEAR(d, std::sqrt(0.05), 1e-12);
  EXPECT_EQ(NajblizszyWezel(e, {3, 0, 0}, d), 1);
  EXPECT_DOUBLE_EQ(d, 3);
  e.Naglowek().LiczbaWezlow = 0;
  EXPECT_EQ(NajblizszyWezel(e, {3, 0, 0}, d), 0);
}

// "Szukaj węzła..": by the point the label names node 3 with its distance;
// a number beyond the four nodes is refused with the count and the box
// set to it; by number 4 the label has no distance line. Y is hidden in
// a plane frame.
TEST_F(SzukanieWezlow, NodeFoundByAPointOrByItsNumber) {
  auto f = Otworz();
  int krok = 0;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormSzukajWezla*>(&okno);
    if (d == nullptr) return;
    EXPECT_FALSE(d->EditY.Visible());
    if (krok++ == 0) {
      d->EditNumer.SetText("");
      d->EditX.SetText("5,8 m");
      d->EditZ.SetText("2,9 m");
      d->ButtonOK.Click();
      return;
    }
    // Shown "Współrzędne" of the point searched before: a click in the
    // number box chooses "Numer".
    EXPECT_TRUE(d->RadioButtonWsp.Checked());
    d->EditNumer.Click();
    d->EditNumer.SetText("9");
    d->ButtonOK.Click();
    EXPECT_EQ(d->EditNumer.Text(), "4");
    d->ButtonOK.Click();
  };
  f->EdycjaGeometrii->Szukanie->SzukajWezla.Click();
  auto& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText("Węzeł: 3"), nullptr);
  EXPECT_NE(c.FindText("dR: 0,2236m"), nullptr);
  f->EdycjaGeometrii->Szukanie->SzukajWezla.Click();
  EXPECT_TRUE(BylKomunikat("Za duży numer"));
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText("Węzeł: 4"), nullptr);
  EXPECT_EQ(E().Edycja.OstatniSzukanyWezel, 4);
}

// "Szukaj pręta..": bar 2 gets its label "Pręt: 2"; a number past the
// three bars labels nothing.
TEST_F(SzukanieWezlow, BarFoundByItsNumber) {
  auto f = Otworz();
  std::string numer = "2";
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormOdchylka*>(&okno);
    if (d == nullptr) return;
    d->EditOdchylka.SetText(numer);
    d->ButtonOK.Click();
  };
  f->EdycjaGeometrii->Szukanie->SzukajBelki.Click();
  numer = "7";
  f->EdycjaGeometrii->Szukanie->SzukajBelki.Click();
  auto& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText("Pręt: 2"), nullptr);
  EXPECT_EQ(c.FindText("Pręt: 7"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test
