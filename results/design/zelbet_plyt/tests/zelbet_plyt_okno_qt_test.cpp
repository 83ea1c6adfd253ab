// The plate data dialog in real widgets on Qt's offscreen platform: a cover
// typed with real key events is raised to the nominal cover on Enter, and
// a real mouse click on "OK" stores the set.
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/tests/zadanie_qt.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using OknoZelbetuQt = ZadanieQt<ZadanieZelbetowe>;

TEST_F(OknoZelbetuQt, OtulinaZKlawiaturyIOKMysza) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  Punkt(9, 0.2, Sily{});
  CzytajOstatnieDaneZelb(Stan());
  Stan().ZelbetPlyt.NrMiejsca = 1;
  TFormDaneZelb f(Stan());
  f.SetVisible(true);
  ui::App().ProcessMessages();
  ASSERT_EQ(f.EditDx.Text(), "25 mm");
  // 12 typed into the bottom X cover is raised to the nominal 25 mm.
  QWidget* pole = ui::qt::WidgetOf(f.EditDx);
  ASSERT_NE(pole, nullptr);
  f.EditDx.SetText("");
  Wpisz(pole, "12");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.EditDx.Text(), "25 mm");
  EXPECT_FALSE(f.LabelEnter.Visible());
  // 32 stays above it.
  f.EditDy.SetText("");
  Wpisz(ui::qt::WidgetOf(f.EditDy), "32");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.EditDy.Text(), "32 mm");
  // A click on "OK" stores the set.
  Kliknij(ui::qt::WidgetOf(f.ButtonOK));
  ui::App().ProcessMessages();
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Otulina[0], 25);
  EXPECT_EQ(zbo[0].Otulina[1], 32);
}

}  // namespace
}  // namespace qd6::wyniki::testy
