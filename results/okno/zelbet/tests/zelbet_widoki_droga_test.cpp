// "Widoki" of the reinforcement layer: the plate of the road tests solved
// by the real Kalder6 under three times its weight and designed by one
// press of "Żelbet SGN"; the bottom X steel areas drawn as prisms lifted by
// their values (the largest by 20 pixels), labelled with the distinct
// values; "Skala.." multiplies the heights; "Bez wartości" drops the
// labels; "Pokaż odczyty" hides and shows the read-out labels.
#include <cmath>
#include <string>
#include <vector>

#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WidokiZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  // The top face of the prism of element e: a polygon of pen width 2 whose
  // corners are the element's base corners each lifted by the same
  // number of pixels (the least such: the elements behind in the same
  // column stand a whole row higher); that number, or -1 when there is
  // none.
  int Uniesienie(int e) {
    const wyniki::Wyniki& w = wyniki::Stan();
    std::vector<ui::TPoint> baza;
    const auto& W = w.ElementyPlaskie.at(static_cast<std::size_t>(e - 1)).Wezly;
    for (int i = 0; i < 4; ++i) baza.push_back(w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(W[i] - 1)));
    int najmniejsze = -1;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon)) {
      if (op->Pen.Width != 2 || op->Points.size() < 4) continue;
      const int d = baza[0].Y - op->Points[0].Y;
      bool zgodne = d >= 0;
      for (std::size_t i = 0; i < 4 && zgodne; ++i)
        zgodne = op->Points[i].X == baza[i].X && baza[i].Y - op->Points[i].Y == d;
      if (zgodne && (najmniejsze < 0 || d < najmniejsze)) najmniejsze = d;
    }
    return najmniejsze;
  }
};

// The largest required steel (the centre's, within 3 % of the hand design
// of Navier's moment) stands 20 pixels high, an edge element in proportion;
// a label carries the centre's value; "Bez wartości" keeps the prisms and
// drops the labels; "Pokaż odczyty" off hides a read-out at the centre.
TEST_F(WidokiZbrojenia, PryzmyPodniesioneWedlugWartosci) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  // The views are of the full menu.
  EXPECT_FALSE(Z.Pozycja("WidokiZelb")->Visible());
  PelneMenu();
  Z.Pozycja("PlytaDX")->Click();
  Z.Pozycja("PolaZbrojenia")->Click();
  EXPECT_FALSE(Z.Pozycja("Wartosci")->Visible()) << "with the views only";
  Rysunek().Clear();
  Z.Pozycja("WidokiZelb")->Click();
  EXPECT_TRUE(Z.Pozycja("WidokiZelb")->Checked());
  EXPECT_FALSE(Z.Pozycja("MapyZelb")->Checked());
  EXPECT_FALSE(Z.Pozycja("Wartosci")->Visible()) << "the areas keep their labels";

  // The largest steel (the centre's, by the plate's symmetry one of the
  // four middle elements) stands 20 pixels high, the others in proportion.
  const auto& R = w.ZelbetPlyt.ZbrojenieWPunktach;
  double najwieksze = 0;
  for (const TZbrojeniePlyty& z : R) najwieksze = std::max(najwieksze, static_cast<double>(z.Pola[0]));
  const int srodek = ElementW(w, 2.75, 2.75), brzeg = ElementW(w, 0.25, 2.75);
  EXPECT_NEAR(najwieksze, PoleSrodka(3), 0.03 * PoleSrodka(3));
  EXPECT_EQ(Uniesienie(srodek), 20) << Rysunek().Listing().substr(0, 2000);
  const double b = R.at(static_cast<std::size_t>(brzeg - 1)).Pola[0];
  ASSERT_GT(b, 0);
  EXPECT_EQ(Uniesienie(brzeg), static_cast<int>(std::lround(b * 20 / najwieksze)));
  // A label of the centre's value in the layer's unit.
  bool etykieta = false;
  for (const std::string& t : Rysunek().Texts())
    if (t.size() > 6 && t.substr(t.size() - 6) == "mm^2/m" && std::fabs(Liczba(t) - najwieksze) < 1) etykieta = true;
  EXPECT_TRUE(etykieta) << Rysunek().Listing().substr(0, 3000);

  // "Skala.." 2: every prism twice as high.
  ASSERT_TRUE(Z.Pozycja("SkalaZelb")->Visible());
  Rysunek().Clear();
  EXPECT_EQ(KlikZDialogiem<wyniki::TFormSkalaU>(*Z.Pozycja("SkalaZelb"),
                                                [](wyniki::TFormSkalaU& d) {
                                                  d.EditSkala.SetText("2");
                                                  d.ButtonOk.Click();
                                                }),
            1);
  EXPECT_EQ(Uniesienie(srodek), 40);
  EXPECT_EQ(Uniesienie(brzeg), static_cast<int>(std::lround(b * 40 / najwieksze)));
  w.Rysunek.SkalaWidokow = 1;

  // The bar counts' labels can be dropped: the centre's count, the
  // largest, still stands 20 pixels high.
  auto liczbyPretow = [this] {
    int n = 0;
    for (const std::string& t : Rysunek().Texts())
      n += t.size() > 5 && t.substr(t.size() - 5) == "szt/m" && std::isdigit(static_cast<unsigned char>(t[0]));
    return n;
  };
  Rysunek().Clear();
  Z.Pozycja("LiczbyWkladek")->Click();
  ASSERT_TRUE(Z.Pozycja("Wartosci")->Visible());
  EXPECT_GT(liczbyPretow(), 0) << Rysunek().Listing().substr(0, 3000);
  Rysunek().Clear();
  Z.Pozycja("Wartosci")->Click();
  EXPECT_TRUE(Z.Pozycja("Wartosci")->Checked());
  EXPECT_EQ(liczbyPretow(), 0);
  EXPECT_EQ(Uniesienie(srodek), 20);

  // "Pokaż odczyty" off: no read-out labels (a place at the centre).
  Z.Pozycja("MapyZelb")->Click();
  // The short menu's read-out: the layer and the quantity shown.
  f.SpeedButtonMenu.Click();
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  w.Rysunek.MiejscaOdczytu.clear();
  f.SpeedButtonZelbet.Click();
  EXPECT_FALSE(Z.Pozycja("PokazOdczytyZelb")->Visible()) << "no read-out yet";
  // The picture's own menu offers "[E] Usuń odczyty" all the same.
  f.PaintBoxSzkic.MouseDown(ui::mbRight, ui::ssRight, 5, 5);
  f.PaintBoxSzkic.MouseUp(ui::mbRight, 0, 5, 5);
  ASSERT_EQ(f.PaintBoxSzkic.GetPopupMenu(), &f.PopupMenuWybor);
  f.PopupMenuWybor.Popup(5, 5);
  EXPECT_TRUE(f.UsunStareOdc.Visible());
  Z.Pozycja("OdczytZelb")->Click();
  Wybierz(srodek);
  // The menu again offers the labels' switch.
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(Z.Pozycja("PokazOdczytyZelb")->Visible());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  auto odczyty = [this] {
    int n = 0;
    for (const std::string& t : Rysunek().Texts()) n += t.rfind("dX=", 0) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_GT(odczyty(), 0);
  Z.Pozycja("PokazOdczytyZelb")->Click();
  EXPECT_FALSE(Z.Pozycja("PokazOdczytyZelb")->Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(odczyty(), 0);
}

}  // namespace
}  // namespace qd6::droga
