// "Przedłuż" clicked in the editor's window: the bars grow from the ends of
// the shown bars, and only those ends are points of its pick.
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class Przedluzanie : public OknoPortalu {};

// Bar 1 from node 1 (0, 0, 0) to node 2 (4, 0, 0); node 3 (4, 3, 0) ends no
// bar. A click on node 3 is no point of the pick, so the clicks on nodes 3,
// 1, 2 pick bar 1 from node 1 to node 2, and 2 m straight on gives node 4 at
// (4, 0, 0) + 2 · (1, 0, 0) = (6, 0, 0) and bar 2 from node 2 to node 4.
// Were node 3 a point, the segment 3–1 would hold no bar and nothing would
// be added.
TEST_F(Przedluzanie, OnlyTheEndsOfShownBarsArePoints) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, TypModeluZadania::Rama3D, {{1, 2}});
  ui::App().ModalHandler = [](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormOdchylka*>(&okno)) {
      d->EditOdchylka.SetText("2 m");
      d->ButtonOK.Click();
    }
  };
  f->EdycjaGeometrii->PrzedluzB.Click();
  ASSERT_EQ(f->TekstPolecenia, "Wybierz pręty");
  for (int n : {3, 1, 2}) KliknijWezel(*f, n);
  const auto w = Wez();
  ASSERT_EQ(w.size(), 4u);
  Punkt(w[3], 6, 0, 0);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1].Wezel1, 2);
  EXPECT_EQ(b[1].Wezel2, 4);
}

}  // namespace
}  // namespace qd6::edytor::test
