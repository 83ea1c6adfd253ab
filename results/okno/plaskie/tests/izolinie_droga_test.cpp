// Isolines of a hand-made field: the plate of the road tests (6 m x 6 m of
// 12 x 12 elements seen from above) opened in the results window with its
// moment layer's isolines, its node values then replaced by the linear
// field v = 10 x + 2.5 (2.5 at x = 0 to 62.5 at x = 6 m, no level through
// a node) and the isolines painted on the recording canvas. The levels are
// the round values 10 apart within the field, 10 to 60 (the legend lists
// six); every dotted segment of a level Z stands on the screen line of
// x = (Z − 2.5) / 10, so each isoline is one straight line and consecutive
// ones are evenly spaced, one metre of the plate apart.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/powierzchnie.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

TEST_F(PlytaWOknie, IzolinieLiniowegoPolaSaProsteIRownoOdlegle) {
  TFormWyniki& f = Otworz();
  PelneMenu();
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("WarstwiceMom")->Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  auto& V = w.Plaskie.WartosciMapy;
  ASSERT_EQ(V.size(), w.WspolrzedneWezlow.size() + 1);
  for (std::size_t n = 1; n < V.size(); ++n) V[n] = 10 * w.WspolrzedneWezlow[n - 1][0] + 2.5;
  Rysunek().Clear();
  const wyniki::TStanRysunku& r = w.Rysunek;
  wyniki::RysujWarstwice(w, Rysunek(), r.SzerokoscRysunku, r.WysokoscRysunku);

  ASSERT_EQ(w.Plaskie.LiczbaIzolinii, 6);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(w.Plaskie.EtykietyIzolinii[static_cast<std::size_t>(k)], std::to_string(k) + " (" + std::to_string(60 - 10 * k) + ")");
  // The screen X of the plate's x: linear between its edges.
  const double X0 = r.PunktyEkranu.at(0).X, X6 = r.PunktyEkranu.at(static_cast<std::size_t>(kN)).X;
  const double naMetr = (X6 - X0) / kA;
  ASSERT_GT(std::fabs(naMetr), 10);
  std::map<int, int> odcinki;  // per level: dotted segments on its line
  for (const ui::DrawOp& op : Rysunek().Ops()) {
    if (op.Kind != ui::DrawKind::LineTo || op.Pen.Style != ui::psDot || op.Points.size() != 2) continue;
    const double x = (op.Points[0].X - X0) / naMetr;
    const int poziom = static_cast<int>(std::lround((10 * x + 2.5) / 10)) * 10;
    EXPECT_NEAR(op.Points[0].X, op.Points[1].X, 1) << "a vertical segment";
    EXPECT_NEAR(op.Points[0].X, X0 + naMetr * (poziom - 2.5) / 10, 1.0) << "on the line of level " << poziom;
    ++odcinki[poziom];
  }
  for (int poziom = 10; poziom <= 60; poziom += 10) EXPECT_GE(odcinki[poziom], kN) << "level " << poziom;
  EXPECT_EQ(odcinki.size(), 6u) << "no other lines";
}

}  // namespace
}  // namespace qd6::droga
