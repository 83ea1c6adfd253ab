// "Dodaj z plików.." of the plane-element menu: a square read from text
// files beside the square of the plate joins it on their shared side.
#include <fstream>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class PlaskieZPlikow : public TestObszaru {};

// The plate's square (0..1) x (0..1) and the read square (1..2) x (0..1) on
// nodes of its own: the two read nodes at x = 1 become nodes 2 and 3, so
// the model has 6 nodes and 2 elements of 1 m² each, joined on one side
// (7 edges, 6 on the outline of the 2 x 1 m rectangle).
TEST_F(PlaskieZPlikow, ReadSquareJoinsTheMeshOnItsSharedSide) {
  TElementPlaski q{};
  q.Wezly[0] = 1, q.Wezly[1] = 2, q.Wezly[2] = 3, q.Wezly[3] = 4;
  q.Material = 1, q.Grubosc = 1;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, {q}));
  const std::string wezly = (folder_ / "wezly.txt").string(), plaskie = (folder_ / "plaskie.txt").string();
  std::ofstream(wezly) << "Węzły\n1 1 0 0\n2 2 0 0\n3 2 1 0\n4 1 1 0\n";
  // Five node columns: the dialog reads five-node elements in plane models.
  std::ofstream(plaskie) << "Elementy\n1 1 2 3 4 0 0.2\n";
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::PopupMenu& menu = f.EdycjaGeometrii->PopupMenuPlyty;
  menu.OnPopup(&menu);
  ASSERT_TRUE(f.Siatka->DodajPlytyZPlikow.Visible());
  ui::MenuItem& m = f.Siatka->DodajPlytyZPlikow;
  Uruchom("file TFormZtxt.OpenDialog " + wezly + "\nclick TFormZtxt.SpeedButtonPlaskie\nfile TFormZtxt.OpenDialog " +
              plaskie + "\nclick TFormZtxt.ButtonOK\n",
          [&] {
            m.OnClick(&m);
            return true;
          });
  std::vector<TWezel> w;
  std::vector<TElementPlaski> el;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  ASSERT_EQ(w.size(), 6u);
  ASSERT_EQ(el.size(), 2u);
  EXPECT_EQ(E().LiczbaWezlow(), 6);
  double pole = 0;
  for (const TElementPlaski& e : el) pole += std::fabs(PoleElementu(w, e));
  EXPECT_NEAR(pole, 2, 1e-12);
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_EQ(k.brzeg.size(), 6u);
  EXPECT_NEAR(k.dlugoscBrzegu, 6, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
