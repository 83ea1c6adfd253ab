// The mode shapes of a dynamics run read by the results program: a simply
// supported steel beam written through the editor's store, its natural
// frequencies solved by the real Kalder6, the task opened by the results
// program's reader with "Dynamika" and a mode chosen. The deflections of
// the nodes and of the bars' intermediate points are the Euler-Bernoulli
// mode sin(k pi x / L), divided as the solver divides a mode by its largest
// component (the deflection, or from k = 2 on the end rotation k pi / L
// times the amplitude: the amplitude is 1 / max(1, k pi / L)); between the nodes the bars follow the cubic of
// their end values and rotations, which a straight line between the nodes
// would miss by some 2 % of the amplitude on these bars.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/odswiezanie.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "solver/tests/droga/droga.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

class PostacieDrgan : public TestDrogi {
 protected:
  void TearDown() override {
    ::ui::App().ModalHandler = nullptr;
    TestDrogi::TearDown();
  }
  std::vector<std::string> komunikaty;
};

TEST_F(PostacieDrgan, WezlyIPunktyPretowWedlugPostaciBelki) {
  const double L = 4;
  const int n = 16;
  Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
  std::vector<TWezel> wezly;
  std::vector<TPret> prety;
  for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{L * i / n, 0, 0});
  for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
  Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2}), Podpora(n + 1, 1, {2})});
  OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, 60, "0,0001", 2);
  ASSERT_NO_FATAL_FAILURE(Licz("", "Test.PRD"));

  ::ui::App().ModalHandler = [this](::ui::Form& f) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
      komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
    }
  };
  wyniki::NowyStan();
  ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
  wyniki::Wyniki& w = wyniki::Stan();
  w.OdlegloscRobocza = 0.1;  // 0.25 m bars: two points each
  wyniki::UtworzPunktyPosrednie(wyniki::Stan());
  const std::int32_t N = w.LiczbaWezlow();
  ASSERT_EQ(N, n + 1);
  ASSERT_EQ(w.LiczbaPunktowPosrednich, 2 * n);
  w.Menu.Statyka = false;
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    w.BiezacyWariant = k;
    w.PrzemieszczeniaPunktow.clear();
    ASSERT_TRUE(wyniki::SprawdzPlikiWynikow(wyniki::Stan()));
    EXPECT_EQ(w.BiezacyWariant, k);
    const auto& u = w.PrzemieszczeniaPunktow;
    ASSERT_EQ(u.size(), static_cast<std::size_t>(N + w.LiczbaPunktowPosrednich));
    const double amplituda = 1 / std::max(1.0, k * std::numbers::pi / L);
    // The sign of a mode is free: taken from the node at L / (2k).
    double znak = 0;
    for (std::int32_t i = 0; i < N; ++i)
      if (std::fabs(w.WspolrzedneWezlow[i][0] - L / (2 * k)) < 1e-9) znak = u[i][2] > 0 ? 1 : -1;
    ASSERT_NE(znak, 0);
    for (std::size_t q = 0; q < u.size(); ++q) {
      const double x = w.WspolrzedneWezlow[q][0];
      EXPECT_NEAR(znak * u[q][2], amplituda * std::sin(k * std::numbers::pi * x / L), 0.005 * amplituda)
          << (q < static_cast<std::size_t>(N) ? "node" : "bar point") << " at x = " << x;
      EXPECT_NEAR(u[q][1], 0, 1e-9);
    }
  }
  // A mode the run did not compute shows the first.
  w.BiezacyWariant = 3;
  w.PrzemieszczeniaPunktow.clear();
  ASSERT_TRUE(wyniki::SprawdzPlikiWynikow(wyniki::Stan()));
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
