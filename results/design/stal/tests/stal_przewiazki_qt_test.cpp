// The battens dialog in real widgets on Qt's offscreen platform: the kind
// chosen with a mouse click, the lacing area typed with real key events,
// and OK clicked; the section description file read back.
#include <cstring>

#include "results/design/stal/stal_forma_przewiazki.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/tests/zadanie_qt.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using PrzewiazkiQt = ZadanieQt<ZadanieStali>;

TEST_F(PrzewiazkiQt, PodwojneKrzyzulceKliknieteIWpisane) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ZapiszProfil(1, DwaIPE200());
  Stan().Stal.BiezacyPrzekroj = 1;
  ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));

  TFormPrzewiazki f(Stan());
  f.SetVisible(true);
  ui::App().ProcessMessages();
  QWidget* przycisk = ui::qt::WidgetOf(f.SpeedButton4);
  ASSERT_NE(przycisk, nullptr);
  Kliknij(przycisk);
  ui::App().ProcessMessages();
  EXPECT_TRUE(f.SpeedButton4.Down());
  EXPECT_FALSE(f.SpeedButton1.Down());
  EXPECT_EQ(f.Label2.Caption(), "Pole przekroju krzyżulców (AD)");
  EXPECT_FALSE(f.Edit3.Visible());
  // Letters are refused by the number filter.
  f.Edit2.SetText("");
  Wpisz(ui::qt::WidgetOf(f.Edit2), "x7,5");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.Edit2.Text(), "7,5 cm^2");
  f.Edit1.SetText("");
  Wpisz(ui::qt::WidgetOf(f.Edit1), "60");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.Edit1.Text(), "60°");
  Kliknij(ui::qt::WidgetOf(f.ButtonOK));
  ui::App().ProcessMessages();
  EXPECT_EQ(f.GetModalResult(), ui::mrOk);

  const std::vector<TRekordPrzekrojuPlik> r = Czytaj<TRekordPrzekrojuPlik>("001");
  ASSERT_EQ(r.size(), 2u);
  TPrzewiazki b{};
  std::memcpy(&b, r[0].Zarezerwowane1720, sizeof b);
  EXPECT_EQ(b.Rodzaj, RodzajPrzewiazek::PodwojneKrzyzulce);
  EXPECT_DOUBLE_EQ(b.Wartosc1, 60);
  EXPECT_DOUBLE_EQ(b.Wartosc2, 7.5);
  EXPECT_EQ(Stan().Stal.OpisPrzekrojuStali.Przewiazki.Rodzaj, RodzajPrzewiazek::PodwojneKrzyzulce);
}

}  // namespace
}  // namespace qd6::wyniki::testy
