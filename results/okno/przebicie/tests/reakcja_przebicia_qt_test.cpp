// The largest reaction shown while the punching check picks a column: the
// plate of the road tests solved by the real Kalder6, designed, and
// "Przebicie" of the RC panel answered "Słup (podpora)" with real clicks;
// the picture painted by the results program's painter and read back.
#include <QApplication>

#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_wynikow.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

class ReakcjaPrzebiciaQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {};

// The simply supported plate under its weight: every edge node is a
// support, their reactions R3 in .SWR carry the weight 3γ·h·a² together.
// With "Słup (podpora)" ticked the picture shows one aqua label "R=" with
// the largest of them in kN, above and right of its node; before the
// punching mode, none.
TEST_F(ReakcjaPrzebiciaQt, ColumnModeLabelsTheLargestReaction) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  TFormWyniki& f = PlytaZaprojektowana(3);
  ui::App().ProcessMessages();
  Klik(f.SpeedButtonMenu);
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  ASSERT_TRUE(f.SpeedButtonSlup.Visible());
  wyniki::Wyniki& w = wyniki::Stan();
  const int W = w.Rysunek.SzerokoscRysunku, H = w.Rysunek.WysokoscRysunku;
  auto etykiety = [&] {
    ui::RecordingCanvas c(W, H);
    wyniki::RysujWyniki(w, c, W, H);
    std::vector<std::pair<std::string, ui::TPoint>> r;
    for (const ui::DrawOp& op : c.Ops())
      if (op.Kind == ui::DrawKind::TextOut && op.Text.rfind("R=", 0) == 0) r.push_back({op.Text, op.Points.at(0)});
    return r;
  };
  EXPECT_TRUE(etykiety().empty()) << "no label outside the punching check";

  // The largest reaction of the variant from the solver's file, and the
  // weight it shares with the others.
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double R = 0, suma = 0;
  std::int32_t wezel = 0;
  for (const TWynikReakcji& r : swr) {
    suma += r.Reakcje[2];
    if (r.Reakcje[2] > R) R = r.Reakcje[2], wezel = r.Wezel;
  }
  ASSERT_GT(R, 0);
  const double ciezar = 3 * kGamma * kH * kA * kA;
  EXPECT_NEAR(suma, ciezar, 0.005 * ciezar);

  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  ASSERT_TRUE(f.Przebicia);
  ASSERT_TRUE(f.Przebicia->Slup.Checked());
  const auto e = etykiety();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].first, "R=" + FormatujWartosc(w.Liczby, 0, 4, 4, R) + " kN");
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  EXPECT_GT(e[0].second.X, p.X);
  EXPECT_LT(e[0].second.Y, p.Y);
}

}  // namespace
}  // namespace qd6::droga
