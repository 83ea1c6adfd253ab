// The CAD underlay of a plate task: the 6 m square of the road tests solved
// by the real Kalder6, a drawing of two lines written beside it (the
// plate's lower edge and its diagonal), the results window seen from
// above. "[A] Podkład CAD" and the keys A and Ctrl+A read back from the
// recording canvas: the lines from the screen points of the plate's
// corners, in the pen of the family's screen settings.
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class PodkladCadWOknie : public PlytaWOknie {
 protected:
  // The plate solved, its drawing written and the window opened.
  TFormWyniki& OtworzZRysunkiem() {
    Plyta();
    Licz();
    const std::vector<TLiniaCAD> linie = {{0, 0, kA, 0}, {0, 0, kA, kA}};
    EXPECT_EQ(PlikZadania((folder_ / "Test.CAD").string(), sizeof(TLiniaCAD)).ZapiszWszystkie(linie), StanPliku::Ok);
    return Otworz(false);
  }
  // The lines drawn in the underlay's pen (dashed or of the given style).
  std::vector<const ui::DrawOp*> Linie(ui::PenStyle styl) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Style == styl) v.push_back(op);
    return v;
  }
  void Klawisz(ui::KeyChar znak) { okno->PressKey(&okno->ButtonZamknij, static_cast<ui::Word>(znak), 0, znak); }
  ui::TPoint Wezel(int n) { return wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(n) - 1)); }
};

// Without screen settings the lines are red, dashed, one pixel wide: the
// edge from node 1 to node kN + 1, the diagonal to the last node (within a
// pixel of rounding). Unticked, or the key A again, nothing of the kind.
TEST_F(PodkladCadWOknie, LinesOfTheDrawingStandOnThePlateInRedDashes) {
  TFormWyniki& f = OtworzZRysunkiem();
  ASSERT_TRUE(f.PodkladCAD.Visible());
  EXPECT_FALSE(f.PodkladCAD.Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(Linie(ui::psDash).empty());

  f.PodkladCAD.Click();
  EXPECT_TRUE(f.PodkladCAD.Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::vector<const ui::DrawOp*> l = Linie(ui::psDash);
  ASSERT_EQ(l.size(), 2u) << Rysunek().Listing().substr(0, 3000);
  const ui::TPoint rogi[2][2] = {{Wezel(1), Wezel(kN + 1)}, {Wezel(1), Wezel((kN + 1) * (kN + 1))}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "edge" : "diagonal");
    EXPECT_EQ(l[static_cast<std::size_t>(k)]->Pen.Color, ui::clRed);
    EXPECT_EQ(l[static_cast<std::size_t>(k)]->Pen.Width, 1);
    for (int j = 0; j < 2; ++j) {
      EXPECT_NEAR(l[static_cast<std::size_t>(k)]->Points[static_cast<std::size_t>(j)].X, rogi[k][j].X, 1);
      EXPECT_NEAR(l[static_cast<std::size_t>(k)]->Points[static_cast<std::size_t>(j)].Y, rogi[k][j].Y, 1);
    }
  }
  Klawisz('A');
  EXPECT_FALSE(f.PodkladCAD.Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(Linie(ui::psDash).empty());
}

// "KolorCad" 7 and "LiniaCad" 1: teal solid lines; Ctrl+A makes them two
// pixels wide. "KolorCad" 17 keeps the pen's colour (the model's, drawn
// just before): not red.
TEST_F(PodkladCadWOknie, ScreenSettingsChooseThePenAndCtrlAThickensIt) {
  const std::string klucz = std::string(KluczBazowy) + "\\PLATE\\SCREEN";
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "KolorCad", "7"));
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "LiniaCad", "3"));
  TFormWyniki& f = OtworzZRysunkiem();
  Klawisz('A');
  ASSERT_TRUE(f.PodkladCAD.Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  std::vector<const ui::DrawOp*> l = Linie(ui::psDot);
  ASSERT_EQ(l.size(), 2u);
  for (const ui::DrawOp* op : l) {
    EXPECT_EQ(op->Pen.Color, ui::clTeal);
    EXPECT_EQ(op->Pen.Width, 1);
  }
  Rysunek().Clear();
  Klawisz(1);  // Ctrl+A
  l = Linie(ui::psDot);
  ASSERT_EQ(l.size(), 2u) << "painted again";
  for (const ui::DrawOp* op : l) EXPECT_EQ(op->Pen.Width, 2);
}

TEST_F(PodkladCadWOknie, AnotherColourNumberKeepsThePensColour) {
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE\\SCREEN", "KolorCad", "17"));
  TFormWyniki& f = OtworzZRysunkiem();
  f.PodkladCAD.Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::vector<const ui::DrawOp*> l = Linie(ui::psDash);
  ASSERT_EQ(l.size(), 2u);
  for (const ui::DrawOp* op : l) EXPECT_NE(op->Pen.Color, ui::clRed);
}

// A task without a drawing offers no underlay, and the key A does nothing.
TEST_F(PodkladCadWOknie, NoDrawingNoUnderlay) {
  TFormWyniki& f = Otworz();
  EXPECT_FALSE(f.PodkladCAD.Visible());
  Klawisz('A');
  EXPECT_FALSE(f.PodkladCAD.Checked());
}

}  // namespace
}  // namespace qd6::droga
