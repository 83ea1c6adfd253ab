// "[L]Odległości" of the "Pokaż" menu on the solved portal frame (feet at
// (0,0,0) and (6,0,0), corners at (0,0,3) and (6,0,3)): nodes clicked on
// the picture in pairs, the distance labels read from the drawn picture.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "common/liczby.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/warstwy_pretow.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class OdczytOdleglosci : public TestOkna {
 protected:
  std::unique_ptr<TFormWyniki> Otworz() { return OtworzOknoWynikow<TFormWyniki>(folder_); }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) { return RysunekOkna(f); }
  static void Klik(TFormWyniki& f, ui::TPoint p) { KliknijRysunek(f, p); }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  // The value of the label line that starts with `nazwa` and ends with
  // `jednostka`; NaN when none is drawn.
  static double Wartosc(TFormWyniki& f, const std::string& nazwa, const std::string& jednostka) {
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::TextOut)) {
      const std::string& t = op->Text;
      if (t.rfind(nazwa, 0) != 0 || t.size() < nazwa.size() + jednostka.size() ||
          t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) != 0)
        continue;
      return TekstNaLiczbe(f.w_.Liczby, t.substr(nazwa.size(), t.size() - nazwa.size() - jednostka.size()));
    }
    return std::nan("");
  }
  static int Miejsca() {
    int n = 0;
    for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) n += m.Rodzaj == kOdczytOdleglosci;
    return n;
  }
};

TEST_F(OdczytOdleglosci, PairsOfPickedNodesGiveTheirDistanceAndAngle) {
  Rozwiazana();
  auto f = Otworz();
  f->Odleglosci.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt odległości - wybierz węzły");
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  // A release over empty space adds nothing; one node is half a pair.
  const ui::TPoint a = Wezel(1), c = Wezel(3);
  Klik(*f, {(a.X + c.X) / 2, (a.Y + c.Y) / 2});
  Klik(*f, a);
  EXPECT_EQ(Miejsca(), 0);
  // Foot 1 to corner 3: dx = 6, dz = 3, d = √45, the angle atan(6/3).
  Rysunek(*f).Clear();
  Klik(*f, c);
  ASSERT_EQ(Miejsca(), 1);
  EXPECT_NEAR(Wartosc(*f, "dx=", "m"), 6, 1e-3) << Rysunek(*f).Listing();
  EXPECT_NEAR(Wartosc(*f, "dz=", "m"), 3, 1e-3);
  EXPECT_TRUE(std::isnan(Wartosc(*f, "dy=", "m")));
  EXPECT_NEAR(Wartosc(*f, "d=", "m"), std::sqrt(45.0), 1e-2);
  EXPECT_NEAR(Wartosc(*f, "kąt=", "°"), std::atan2(6.0, 3.0) * 180 / std::numbers::pi, 1e-2);
  // The thick line between the two nodes as drawn: the deflection layer
  // shows the deformed model.
  const TStanRysunku& r = Stan().Rysunek;
  ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  ASSERT_GE(r.PunktyEkranuUgiete.size(), 3u);
  const ui::TPoint ua = r.PunktyEkranuUgiete[0], uc = r.PunktyEkranuUgiete[2];
  bool linia = false;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
    linia = linia || (op->Pen.Width == 3 && op->Points.size() == 2 && op->Points[0] == ua && op->Points[1] == uc);
  EXPECT_TRUE(linia) << Rysunek(*f).Listing();
  // The pick goes on: corner 2 to corner 3 lies along X alone, so the
  // label holds dx and neither the length nor the angle.
  Klik(*f, Wezel(2));
  Rysunek(*f).Clear();
  Klik(*f, Wezel(3));
  ASSERT_EQ(Miejsca(), 2);
  int dx = 0, d = 0, kat = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::TextOut)) {
    dx += op->Text.rfind("dx=", 0) == 0;
    d += op->Text.rfind("d=", 0) == 0;
    kat += op->Text.rfind("kąt=", 0) == 0;
  }
  EXPECT_EQ(dx, 2);   // both places are drawn again
  EXPECT_EQ(d, 1);    // the first place's length only
  EXPECT_EQ(kat, 1);
  // "Zakończ" ends the pick and keeps the places on the picture.
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(Miejsca(), 2);
  Klik(*f, Wezel(1));
  Klik(*f, Wezel(4));
  EXPECT_EQ(Miejsca(), 2);
}

}  // namespace
}  // namespace qd6::wyniki::test
