// "Wykresy" of the soil menu in the real window, on the half-space plate of
// grunt_w_oknie.h with the soil grid of 30 m × 30 m in cells of 1 m at 2 m:
// "Grunt" pressed with the mouse, "Wykresy" chosen in the popup menu with
// the mouse, two grid nodes clicked on the picture; the diagram window
// comes up with the line of the nodes between them.
#include <QWidget>

#include <string>
#include <vector>

#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/tests/grunt_w_oknie.h"
#include "results/okno/tests/menu_qt.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::droga {
namespace {

using WykresGruntuQt = wyniki::testy::ZadanieQt<GruntWOknie>;

// The row y = 3 m of the grid (from −12 m, 31 nodes a row) is row 16: its
// nodes at x = 0 m and 6 m are 478 and 484, seven nodes 1 m apart.
TEST_F(WykresGruntuQt, RowOfGridNodesClickedOpensTheSoilDiagram) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "2 m");
  ui::App().ProcessMessages();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Wykresy"});
  Klik(okno->SpeedButtonGrunt);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.SiatkaGruntu);
  ASSERT_EQ(menu.otwarte.size(), 1u);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres naprężeń - wybierz odcinek");
  QWidget* rysunek = ui::qt::WidgetOf(okno->PaintBoxSzkic);
  ASSERT_NE(rysunek, nullptr);
  for (std::int32_t n : {478, 484}) {
    const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    Kliknij(rysunek, QPointF(p.X, p.Y));
    ui::App().ProcessMessages();
  }
  wyniki::TFormWykres* o = wyniki::OknoWykresu(*okno);
  ASSERT_NE(o, nullptr);
  QWidget* okienko = ui::qt::WidgetOf(*o);
  ASSERT_NE(okienko, nullptr);
  EXPECT_TRUE(okienko->isVisible());
  EXPECT_EQ(okienko->window()->windowTitle().toStdString(), "Narężenia w podłożu - głębokość= 2 m");
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{478, 479, 480, 481, 482, 483, 484}));
  ASSERT_EQ(w.LinieWykresu.LiczbyPunktowWykresu, std::vector<std::int32_t>{7});
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_NEAR(w.LinieWykresu.PunktyWykresu[k].Stacja, static_cast<double>(k), 1e-9);
    EXPECT_GT(w.LinieWykresu.PunktyWykresu[k].Wartosc, 0) << "compression under the plate";
  }
  Klik(okno->SpeedButtonZakoncz);
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
