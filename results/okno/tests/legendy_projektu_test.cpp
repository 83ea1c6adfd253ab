// The capacity legend of the steel design layer as a user meets it: a
// simply supported IPE 300 solved by the real Kalder6, "Wymiar" clicked,
// then "Nośności przekrojowe" of the steel menu. PanelWymLegenda shows in
// the colours the bar map draws its classes with; the corner buttons move
// it into a corner of the picture, the close button hides it; on paper the
// picture carries the legend's texts.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/design/stal_forma_male.h"
#include "results/design/tests/stal_zadanie.h"
#include "results/okno/legendy_projektu_okna.h"
#include "results/okno/plaskie_okna.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki::testy {
namespace {

class LegendyProjektu : public DrogaStali {
 protected:
  std::unique_ptr<TFormWyniki> Otworz() {
    Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
    auto f = OtworzOkno(folder_);
    f->SpeedButtonWymiar.Click();
    EXPECT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    return f;
  }
  static LegendyProjektuOkna& L(TFormWyniki& f) { return *f.Powierzchnie->Projekt; }
  // The texts of the picture painted for a printer page.
  static std::vector<std::string> NaWydruku(TFormWyniki& f) {
    Wyniki& w = Stan();
    ui::RecordingCanvas& c = Rysunek(f);
    c.Clear();
    w.Rysunek.Cel = CelRysunku::Strona;
    RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    return c.Texts();
  }
  static bool Jest(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
};

static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }
static bool Dotyka(const ui::DrawOp* op, ui::TPoint p) {
  return std::any_of(op->Points.begin(), op->Points.end(), [p](ui::TPoint q) { return q.X == p.X && q.Y == p.Y; });
}

// The capacities on the colour map show "Nośność" in the colours the map
// draws its classes with: M = qL²/8 = 90 kNm at mid-span against the
// plastic resistance of the class 1 IPE 300, 628.4 cm³ · 235 MPa =
// 147.7 kNm, puts the middle in the class from 0.6 to 0.8 (box 4), the
// supports (shear only) in the lowest (box 1). The top right corner button
// puts the panel at the picture's right edge, top 0, and offers the other
// corners again (its left bottom one started hidden); the painter then
// leaves it there. The close button hides it for good. On paper the
// legend's title and limits are written, and no overload label.
TEST_F(LegendyProjektu, CapacityLegendOfTheSteelLayer) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.PrzedzialySt.Checked());
  ASSERT_TRUE(f->PanelWymLegenda.Visible());
  EXPECT_FALSE(f->PanelKlasy.Visible());
  EXPECT_EQ(L(*f).LabelWym->Caption(), "Nośność");
  int srodek = 0, podpory = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo)) {
    if (op->Pen.Width != 5) continue;
    if (Dotyka(op, Wezel(4))) {
      EXPECT_EQ(op->Pen.Color, L(*f).PanelWym[3]->GetColor());
      ++srodek;
    }
    if (Dotyka(op, Wezel(1)) || Dotyka(op, Wezel(7))) {
      EXPECT_EQ(op->Pen.Color, L(*f).PanelWym[0]->GetColor());
      ++podpory;
    }
  }
  EXPECT_GE(srodek, 2);
  EXPECT_GE(podpory, 2);
  EXPECT_FALSE(L(*f).SpeedButtonWymLd->Visible());

  L(*f).SpeedButtonWymPg->Click();
  const Wyniki& w = Stan();
  EXPECT_EQ(f->PanelWymLegenda.Left(), w.Rysunek.SzerokoscRysunku - f->PanelWymLegenda.Width());
  EXPECT_EQ(f->PanelWymLegenda.Top(), 0);
  EXPECT_FALSE(L(*f).SpeedButtonWymPg->Visible());
  EXPECT_TRUE(L(*f).SpeedButtonWymLd->Visible());
  EXPECT_TRUE(L(*f).SpeedButtonKlasyLd->Visible());
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(f->PanelWymLegenda.Visible());
  EXPECT_EQ(f->PanelWymLegenda.Top(), 0);

  L(*f).SpeedButtonWymZamknij->Click();
  EXPECT_FALSE(f->PanelWymLegenda.Visible());
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(f->PanelWymLegenda.Visible());

  const std::vector<std::string> t = NaWydruku(*f);
  EXPECT_TRUE(Jest(t, "Nośność"));
  for (const char* k : {"1,0", "0,8", "0,6", "0,4", "0,2", "0"}) EXPECT_TRUE(Jest(t, k)) << k;
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind("1,", 0) == 0 && x != "1,0"; }),
            0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
