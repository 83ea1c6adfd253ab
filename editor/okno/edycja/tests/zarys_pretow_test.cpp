// The bars of the model outline on the recorded sketch of the headless main
// window over a two-span beam (bars 1-2, 2-3, 3-4, 4-5 along X): in a
// simple-beam model they are 2 pixels wide, in a plane frame 1 pixel; while
// nodes are picked the beam's bars are 1 pixel too, so that the node
// marks stand out.
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class ZarysPretow : public OknoPortalu {
 protected:
  // The widths of the navy lines joining the beam's neighbouring nodes.
  std::vector<int> Grubosci(TFormDane& f) {
    auto& c = Plotno(f);
    c.Clear();
    f.Przerysuj();
    const auto& pw = StanEdytora().Widok.PunktyWezlow;
    std::vector<int> g;
    for (int n = 1; n <= 4; ++n)
      for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
        if (o->Pen.Color == ui::clNavy && o->Points.at(0) == pw[n - 1] && o->Points.at(1) == pw[n]) {
          g.push_back(o->Pen.Width);
          break;
        }
    return g;
  }
};

TEST_F(ZarysPretow, SimpleBeamBarsAreTwoPixelsUnlessNodesArePicked) {
  for (const auto& [typ, grubosc] : {std::pair{TypModeluZadania::BelkaProsta, 2}, std::pair{TypModeluZadania::RamaPlaska, 1}}) {
    SCOPED_TRACE(static_cast<int>(typ));
    ASSERT_TRUE(przyklad::ZapiszBelkeDwuprzeslowa(folder_.string(), "Test"));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = typ;
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = Otworz(false);
    EXPECT_EQ(Grubosci(*f), std::vector<int>(4, grubosc));
    if (typ != TypModeluZadania::BelkaProsta) continue;
    // "Lista węzłów" waits for its pick of nodes.
    f->EdycjaGeometrii->Szukanie->ListaWezlow.Click();
    ASSERT_TRUE(E().Edycja.WyborWezlow);
    ASSERT_NE(E().Edycja.Polecenie, PolecenieEdycji::Brak);
    EXPECT_EQ(Grubosci(*f), std::vector<int>(4, 1));
    f->SpeedButtonZakoncz.Click();
    EXPECT_EQ(Grubosci(*f), std::vector<int>(4, 2));
  }
}

}  // namespace
}  // namespace qd6::edytor::test
