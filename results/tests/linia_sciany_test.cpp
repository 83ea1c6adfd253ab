// The check of a wall line of the reaction averages: consecutive nodes
// must share a plane element; a node lying at an element's corner under
// another number counts as touching it.
#include "results/sciany_odczytu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {
namespace {

// Two quadrilaterals 1-2-5-4 and 2-3-6-5 in a row would join nodes 1, 2, 3;
// here only the first exists, so 2-3 is a gap. Node 7 lies at node 2's
// place under its own number.
class LiniaSciany : public ::testing::Test {
 protected:
  void SetUp() override {
    const double xy[7][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 0.00005}};
    for (const auto& p : xy) w.WspolrzedneWezlow.push_back({p[0], p[1], 0});
    TElementPlaski e{};
    const std::int32_t rogi[4] = {1, 2, 5, 4};
    for (int i = 0; i < 4; ++i) e.Wezly[i] = rogi[i];
    w.ElementyPlaskie.push_back(e);
    ::ui::App().ModalHandler = [this](::ui::Form& f) {
      if (auto* m = dynamic_cast<TFormMojBlad*>(&f)) {
        komunikaty.push_back(m->PanelOpis.Caption());
        m->SpeedButtonOK.Click();
      }
    };
  }
  void TearDown() override { ::ui::App().ModalHandler = nullptr; }
  Wyniki w;
  std::vector<std::string> komunikaty;
};

TEST_F(LiniaSciany, AGapIsToldOnceAndACornerUnderAnotherNumberTouches) {
  struct Przypadek {
    std::vector<std::int32_t> wezly;
    bool bezPrzerw;
  };
  const Przypadek przypadki[] = {
      {{1, 2}, true},      // one element holds both
      {{1, 2, 3}, false},  // 2-3 share none
      {{1, 7}, true},      // 7 stands at node 2's corner
      {{4, 5, 6}, false},  // 5-6: no element
      {{3, 6}, false},     // no element at all
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(::testing::PrintToString(p.wezly));
    komunikaty.clear();
    EXPECT_EQ(SprawdzLinieSciany(w, p.wezly), p.bezPrzerw);
    EXPECT_EQ(komunikaty.size(), p.bezPrzerw ? 0u : 1u);
  }
  // Element 2 added: the line 1, 2, 3 is whole.
  TElementPlaski e{};
  const std::int32_t rogi[4] = {2, 3, 6, 5};
  for (int i = 0; i < 4; ++i) e.Wezly[i] = rogi[i];
  w.ElementyPlaskie.push_back(e);
  komunikaty.clear();
  EXPECT_TRUE(SprawdzLinieSciany(w, {1, 2, 3}));
  EXPECT_TRUE(komunikaty.empty());
}

}  // namespace
}  // namespace qd6::wyniki
