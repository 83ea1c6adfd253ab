// The axial forces of cables in the bar force layer of the results window,
// on the triangular truss solved by the real Kalder6: nodes 1 (0,0,0),
// 2 (4,0,0), 3 (2,0,3) in XZ, pinned at 1, held along Z at 2, P = 10 kN
// down at node 3. By hand the two rafters 2-3 and 3-1 carry
// N = -P·√13/6 = -6,01 kN and the tie 1-2 N = P·(2/3)/2 = 3,33 kN.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "results/okno/menu_widoku_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::droga {
namespace {

class CiegnaWOknie : public PlytaWOknie {};

// With both rafters cables, the least axial force is a cable's: its label
// hangs at the cable's label point, a tenth of the cable's screen length
// from its first node, not at a node where the other bars' values meet.
TEST_F(CiegnaWOknie, TheLeastAxialForceOfACableIsLabelledAtTheCablesLabelPoint) {
  ASSERT_NO_FATAL_FAILURE(KratownicaTrojkatna(true, false));
  // The second rafter a cable too, in the editor's store and its file.
  ASSERT_EQ(E().ElementyPretowe.size(), 3u);
  E().ElementyPretowe[2].RodzajPreta = 2;
  ASSERT_EQ(P_().BEL.ZapiszWszystkie(E().ElementyPretowe), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  // Design values equal to the characteristic ones, no dynamic share.
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  Schematy({s});
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -10.0f})}), StanPliku::Ok);
  // A linear run works the cables as bars and says so once.
  ASSERT_NO_FATAL_FAILURE(Licz("answer \"cięgna\" OK\n"));
  Otworz(false);
  okno->MenuWidoku->RzutNaXZ.Click();
  okno->SpeedButtonSily.Click();
  if (!okno->Prety->SilaOsiowa.Checked()) okno->Prety->SilaOsiowa.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyPretow);
  ASSERT_EQ(w.SkladowaSilPretow, 1);
  ASSERT_TRUE(w.WarstwyPretow.Pokaz.MiejscaMaxPok);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();

  // The label of the least value: -6,01 kN.
  bool napis = false;
  for (std::string t : Rysunek().Texts()) {
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.size() > 2 && t.compare(t.size() - 2, 2, "kN") == 0 && std::fabs(std::atof(t.c_str()) + 6.01) < 0.01)
      napis = true;
  }
  EXPECT_TRUE(napis) << Rysunek().Listing();

  // The label points of the two cables: from the first node a tenth of the
  // way to the second.
  const auto& E = w.Rysunek.PunktyEkranu;
  std::vector<ui::TPoint> punkty;
  for (std::size_t b = 1; b < 3; ++b) {
    const TPret& p = w.ElementyPretowe.at(b);
    ASSERT_EQ(p.RodzajPreta, 2);
    const ui::TPoint a = E.at(static_cast<std::size_t>(p.Wezel1 - 1)), c = E.at(static_cast<std::size_t>(p.Wezel2 - 1));
    punkty.push_back({a.X + (c.X - a.X) / 10, a.Y + (c.Y - a.Y) / 10});
  }
  // A leader line of a label starts at its labelled point.
  auto prowadzi = [&](ui::TPoint q) {
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (op->Points.size() >= 2 && std::abs(op->Points[0].X - q.X) <= 2 && std::abs(op->Points[0].Y - q.Y) <= 2)
        return true;
    return false;
  };
  EXPECT_TRUE(prowadzi(punkty[0]) || prowadzi(punkty[1]))
      << punkty[0].X << "," << punkty[0].Y << " " << punkty[1].X << "," << punkty[1].Y << "\n" << Rysunek().Listing();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
