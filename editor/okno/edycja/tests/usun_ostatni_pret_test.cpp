// "Usuń ostatni pręt" on the sketch of the example portal, through the
// window's own mouse events: "Dodaj pręty.." from node 3 (6, 0, 3) to a
// node typed at (9, 0, 3), then the last bar taken back. The new node is no
// longer used by any bar: the sketch shows neither it nor the bar, and the
// overall dimensions measure the portal's 6 m again, not 9 m.
#include <string>

#include "common/liczby.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class UsunOstatniPret : public OknoPortalu {};

TEST_F(UsunOstatniPret, NowyWezelIWymiarZnikajaZPretem) {
  auto f = Otworz();
  ASSERT_TRUE(f->Gabaryty.Checked());
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) {
      p->ButtonOK.Click();
    } else if (auto* w = dynamic_cast<TFormWspWezla*>(&d)) {
      w->EditX.SetText("9");
      w->EditZ.SetText("3");
      w->ButtonOK.Click();
    }
  };
  f->EdycjaGeometrii->DodajPret.Click();
  KliknijWezel(*f, 3);
  // An empty place of the sketch: the coordinates are typed.
  odpowiedzi_ = {true};
  Kliknij(*f, 5, 5);
  ASSERT_EQ(E().LiczbaPretow(), 4);
  ASSERT_EQ(E().LiczbaWezlow(), 5);
  const TWezel& nowy = E().WspolrzedneWezlow[4];
  ASSERT_EQ(nowy.x, 9);
  ASSERT_EQ(nowy.z, 3);
  const auto& h = E().Naglowek();
  const std::string szesc = " " + FormatujLiczbe(E().Liczby, h.MiejscaSzkicu, 6) + " ";
  const std::string dziewiec = " " + FormatujLiczbe(E().Liczby, h.MiejscaSzkicu, 9) + " ";
  auto narysowane = [&] {
    ui::RecordingCanvas& c = Plotno(*f);
    c.Clear();
    f->Przerysuj();
    return &c;
  };
  // Before: the sketch measures 9 m across.
  ASSERT_NE(narysowane()->FindText(dziewiec), nullptr);

  f->EdycjaGeometrii->UsunOstPret.Click();
  EXPECT_EQ(E().LiczbaPretow(), 3);
  ui::RecordingCanvas& c = *narysowane();
  EXPECT_EQ(c.FindText(dziewiec), nullptr) << "the overall dimension still reaches the removed node";
  EXPECT_NE(c.FindText(szesc), nullptr);
  // Nothing is drawn at the removed node any longer: no mark around it, no
  // line ends there.
  const ui::TPoint p = E().Widok.PunktyWezlow[4];
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle)) {
    const ui::TRect& r = op->Rect;
    EXPECT_FALSE(r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom && r.Right - r.Left < 12)
        << "a mark at the removed node";
  }
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    for (const ui::TPoint q : op->Points) EXPECT_FALSE(q == p) << "a line to the removed node";
  f->SpeedButtonZakoncz.Click();
}

}  // namespace
}  // namespace qd6::edytor::test
