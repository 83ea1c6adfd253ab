// "Środek łuku" of "Pokaż" > "Współrzędne" on the solved portal frame
// (feet 1 at (0,0,0) and 4 at (6,0,0), corners 2 at (0,0,3) and 3 at
// (6,0,3)): three nodes clicked on the picture give the centre of the
// circle through them as a coordinate read-out, its label read from the
// drawn picture.
#include <cmath>
#include <memory>
#include <string>

#include "common/liczby.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class SrodekLukuOkna : public TestOkna {
 protected:
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  // The value of the drawn label line that begins with `nazwa` and ends
  // with "m"; NaN when none is drawn.
  static double Etykieta(TFormWyniki& f, const std::string& nazwa) {
    for (const ui::DrawOp* op : RysunekOkna(f).OfKind(ui::DrawKind::TextOut)) {
      const std::string& t = op->Text;
      if (t.rfind(nazwa, 0) == 0 && t.size() > nazwa.size() + 1 && t.back() == 'm')
        return TekstNaLiczbe(f.w_.Liczby, t.substr(nazwa.size(), t.size() - nazwa.size() - 1));
    }
    return std::nan("");
  }
  static int Srodki() {
    int n = 0;
    for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) n += m.Rodzaj == kOdczytWspolrzednych && m.Slowa[0] == kSrodekLuku;
    return n;
  }
};

// The angle at corner 2 is right, so by Thales the centre of the circle
// through 1, 2 and 3 is the middle of 1-3, (3, 0, 1,5); so is that of
// 1, 4 and 3 (the right angle at 4, node 3 on the bisector of 1-4). A node
// clicked twice makes no circle: "Trzy węzły na prostej" and nothing is
// added.
TEST_F(SrodekLukuOkna, ThreeClickedNodesGiveTheCentreOfTheirCircle) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  f->Wspolrzedne.Click();
  f->SrodekLuku.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Środek łuku - wybierz trzy węzły");
  EXPECT_TRUE(f->LukWybor.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  KliknijRysunek(*f, Wezel(1));
  KliknijRysunek(*f, Wezel(2));
  EXPECT_EQ(Srodki(), 0);
  RysunekOkna(*f).Clear();
  KliknijRysunek(*f, Wezel(3));
  ASSERT_EQ(Srodki(), 1);
  EXPECT_TRUE(f->PokazOdczytyWsp.Checked());
  EXPECT_NEAR(Etykieta(*f, "Xs="), 3, 1e-3) << RysunekOkna(*f).Listing();
  EXPECT_NEAR(Etykieta(*f, "Zs="), 1.5, 1e-3);
  // A plane frame in XZ has no Y.
  EXPECT_TRUE(std::isnan(Etykieta(*f, "Ys=")));
  // The centre lies at the radius √(3² + 1,5²) from each of the three.
  const auto& c = Stan().Rysunek.PunktyOdczytu.at(0);
  for (std::int32_t n : {1, 2, 3}) {
    const auto& p = Stan().WspolrzedneWezlow.at(static_cast<std::size_t>(n - 1));
    EXPECT_NEAR(std::hypot(p[0] - c[0], p[1] - c[1], p[2] - c[2]), std::sqrt(11.25), 1e-9) << n;
  }

  // The pick goes on with the next three nodes.
  for (std::int32_t n : {1, 4, 3}) KliknijRysunek(*f, Wezel(n));
  ASSERT_EQ(Srodki(), 2);
  const auto& d = Stan().Rysunek.PunktyOdczytu.at(1);
  EXPECT_NEAR(d[0], 3, 1e-9);
  EXPECT_NEAR(d[1], 0, 1e-9);
  EXPECT_NEAR(d[2], 1.5, 1e-9);

  wiadomosci.clear();
  for (std::int32_t n : {1, 2, 1}) KliknijRysunek(*f, Wezel(n));
  EXPECT_EQ(Srodki(), 2);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].Tekst, "Trzy węzły na prostej");

  // "Zakończ" ends the pick; the centres stay on the picture.
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  for (std::int32_t n : {1, 2, 3}) KliknijRysunek(*f, Wezel(n));
  EXPECT_EQ(Srodki(), 2);
}

}  // namespace
}  // namespace qd6::wyniki::test
