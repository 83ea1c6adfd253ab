// The calculation options dialog in a real window: a check box ticked with
// the mouse hands the focus back to "Licz", so the next key the user types
// (a space) presses "Licz" and the dialog closes with the box ticked.
#include <fstream>

#include "editor/okno/opcje_obliczen.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, ZaznaczeniePolaOddajeFokusPrzyciskowiLicz) {
  ASSERT_NO_FATAL_FAILURE(RamaWPamieci());
  std::ofstream(Plik("IMP")).put('\0');  // imperfections exist: "Dodaj imperfekcje" is offered
  TFormOblicz d(E());
  bool zamkniety = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long o = u.Okno("Obliczenia");
    if (o == 0) return;
    u.Aktywuj(o);
    const ui::TPoint p = Srodek(d.CheckBoxImper);
    u.Kliknij(o, p.X, p.Y);
    u.Klawisz("space");
    zamkniety = u.Zamkniete("Obliczenia", 5000);
  });
  const int wynik = d.ShowModal();
  ASSERT_TRUE(s.Zakoncz());
  EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(zamkniety) << "the space went to the check box, not to \"Licz\"";
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_TRUE(d.CheckBoxImper.Checked());
}

}  // namespace
}  // namespace qd6::edytor::test
