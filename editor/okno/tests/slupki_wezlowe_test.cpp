// Values at the nodes shown as prisms in the editor's own window: the
// temperatures of a plate's nodes as "Słupki" take "[B] Pokaż brzegi" off,
// while their colour map leaves it as it was.
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class SlupkiWezlowe : public TestObszaru {};

TEST_F(SlupkiWezlowe, NodalPrismsTakeTheEdgesOff) {
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
  el.Material = el.Grubosc = el.Grupa = 1;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, {el}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(obciazenia::NowySchemat(E(), 1));
  const float t[4] = {20, 40, 20, 40};
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(obciazenia::PrzylozTemperatury(E(), {n}, t[n - 1], 0));
  for (const int tryb : {1, 2}) {
    SCOPED_TRACE(tryb);
    f.PokazBrzegi.SetChecked(true);
    E().Rysunek.PokazTemperatur = tryb;
    f.Przerysuj();
    EXPECT_EQ(f.PokazBrzegi.Checked(), tryb == 1);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
