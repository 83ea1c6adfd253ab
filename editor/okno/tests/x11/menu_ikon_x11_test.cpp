// The icons menu in the editor's real window: the user clicks the status
// bar's "Ikony" panel and goes down the menu to "Masy" with the keys; the
// masses of the task appear on the sketch and the item shows its tick the
// next time the menu opens.
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, MasyZMenuIkonPaskaStanu) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(std::vector<TMasa>{{2, 1000}}), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  // The middle of status panel 11, "Ikony".
  int x = 0;
  for (int k = 0; k < 11; ++k) x += f.StatusBar1.Panels[k].Width;
  x += f.StatusBar1.Panels[11].Width / 2;
  const ui::TPoint ikony = WOknie(f.StatusBar1, {x, f.StatusBar1.Height() / 2});
  ASSERT_NO_FATAL_FAILURE(WybierzZMenuW(f, ikony, 1, f.PopupMenuIkony, {&f.IkonyMasy}));
  EXPECT_TRUE(Czekaj([&] { return E().Rysunek.PokazMasy; }, 5000)) << "the masses were not shown";
  EXPECT_TRUE(f.IkonyMasy.Checked());
  EXPECT_TRUE(ui::App().ModalForms().empty());
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
