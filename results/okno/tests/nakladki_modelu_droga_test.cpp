// Overlays of the model drawing on the picture of the plate of the road
// tests: the running numbers of the listed design places, each in a label
// box at its node, lime for a place of the other kind (a negative entry),
// the hint colour otherwise (no command of this program lists places yet:
// the RC beam and column design fills the list, so it is set directly);
// and the node icons drawn over the element icons.
#include <string>
#include <vector>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/rysunek.h"

namespace qd6::droga {
namespace {

using NakladkiModeluWOknie = PlytaWOknie;

// The box of colour `tlo` that holds the text `t`, or null.
const ui::DrawOp* RamkaZTekstem(ui::RecordingCanvas& c, ui::Color tlo, const std::string& t) {
  const ui::DrawOp* tekst = c.FindText(t);
  if (tekst == nullptr) return nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle)) {
    const ui::TRect& r = op->Rect;
    const ui::TPoint p = tekst->Points[0];
    if (op->Brush.Color == tlo && p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return op;
  }
  return nullptr;
}

// Three places: at the plate's centre, at the corner node (the other kind)
// and at a node off the list's end of the mesh (skipped, its number kept):
// the labels "1" and "2" stand in their boxes, joined to their nodes, and
// no "3"; an empty list draws none.
TEST_F(NakladkiModeluWOknie, EachPlaceIsNumberedAtItsNodeLimeForTheOtherKind) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  const int srodek = WezelW(kA / 2, kA / 2), rog = WezelW(0, 0);
  ASSERT_GT(srodek, 0);
  ASSERT_GT(rog, 0);
  w.Rysunek.MiejscaWymiarowania = {srodek, -rog, w.LiczbaWezlow() + 5};
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::DrawOp* a = RamkaZTekstem(Rysunek(), ui::clInfoBk, "1");
  const ui::DrawOp* b = RamkaZTekstem(Rysunek(), ui::clLime, "2");
  ASSERT_NE(a, nullptr) << Rysunek().Listing().substr(0, 3000);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Rysunek().FindText("3"), nullptr);
  // Each box is joined to its node by a leader from the node's point.
  for (const auto& [n, r] : {std::pair{srodek, a}, std::pair{rog, b}}) {
    const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    bool prowadnica = false;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) prowadnica |= op->Points[0] == p;
    EXPECT_TRUE(prowadnica) << n;
    EXPECT_LT(std::abs(r->Rect.Left - p.X) + std::abs(r->Rect.Top - p.Y), 200) << n;
  }

  w.Rysunek.MiejscaWymiarowania.clear();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(RamkaZTekstem(Rysunek(), ui::clLime, "2"), nullptr);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Both icon kinds on: the model drawing lays the element icons (red, at the
// element centres) first and the node icons (black, at the nodes) over
// them.
TEST_F(NakladkiModeluWOknie, NodeIconsStandOverTheElementIcons) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  w.Rysunek.Pokaz.IkonyWezlow = true;
  w.Rysunek.IkonyPlaskich.assign(w.ElementyPlaskie.size(), 1);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::TPoint srodek = w.Rysunek.SrodkiPlaskichEkranu.at(0), wezel = w.Rysunek.PunktyEkranu.at(0);
  std::size_t pierwszaIkonaElementu = 0, pierwszaIkonaWezla = 0;
  const auto& ops = Rysunek().Ops();
  for (std::size_t i = ops.size(); i-- > 0;) {
    if (ops[i].Kind != ui::DrawKind::Rectangle) continue;
    const ui::TRect& r = ops[i].Rect;
    auto wokol = [&r](ui::TPoint p) { return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom && r.Right - r.Left < 12; };
    if (wokol(srodek) && ops[i].Pen.Color == ui::clRed) pierwszaIkonaElementu = i + 1;
    if (wokol(wezel) && ops[i].Pen.Color == ui::clBlack) pierwszaIkonaWezla = i + 1;
  }
  ASSERT_GT(pierwszaIkonaElementu, 0u) << Rysunek().Listing().substr(0, 3000);
  ASSERT_GT(pierwszaIkonaWezla, 0u);
  EXPECT_LT(pierwszaIkonaElementu, pierwszaIkonaWezla);
}

// Opening a computed task writes its progress on the picture, centred and
// green: "Czytanie zadania" while the model is read, then "Czytanie
// wyników" while the results are checked.
TEST_F(NakladkiModeluWOknie, StartUpSaysTheTaskAndThenTheResultsAreRead) {
  Otworz();
  const std::vector<ui::DrawOp>& ops = Rysunek().Ops();
  std::size_t zadanie = ops.size(), odczyt = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].Kind != ui::DrawKind::TextOut) continue;
    if (ops[i].Text == "Czytanie zadania" && zadanie == ops.size()) zadanie = i;
    if (ops[i].Text == "Czytanie wyników" && odczyt == ops.size()) odczyt = i;
  }
  ASSERT_LT(zadanie, ops.size()) << Rysunek().Listing().substr(0, 2000);
  ASSERT_LT(odczyt, ops.size());
  EXPECT_LT(zadanie, odczyt);
  const ui::Color zielony = wyniki::Kolor(wyniki::Stan(), wyniki::KolorZielony);
  EXPECT_EQ(ops[zadanie].Font.Color, zielony);
  EXPECT_EQ(ops[odczyt].Font.Color, zielony);
}

}  // namespace
}  // namespace qd6::droga
