// What the open load case changes in the model, on the recorded sketch of
// the headless main window over the example portal (columns 1-2 and 4-3,
// beam 2-3 as bar 2): a bar the case leaves out is drawn thick in silver,
// and the notes "Inna liczba prętów" and "Zmiana właściwości materiału"
// with the case's factor stand at the frame's top left, the second one
// text line below the first. Without an open case there are no notes, nor
// while the view-rotation dialog "Obroty" is open.
#include "editor/edytor.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/panel_obciazen.h"
#include "common/okno_obrotow.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {
namespace {

class ZmianyNaSzkicu : public OknoPortalu {};

TEST_F(ZmianyNaSzkicu, TheCaseShowsTheBarItLeavesOutAndItsNotes) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().ZMB.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{2, 1}}), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().ZMM.ZapiszWszystkie(std::vector<TZmianaMaterialuWSchemacie>{{1, 1, 0.5}}), StanPliku::Ok);
  auto f = Otworz(false);
  auto& c = Plotno(*f);
  auto notki = [&c] {
    std::vector<std::tuple<std::string, int, int>> t;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut))
      if (o->Text.rfind("Inna liczba", 0) == 0 || o->Text.rfind("Zmiana w", 0) == 0)
        t.emplace_back(o->Text, o->Points.at(0).X, o->Points.at(0).Y);
    return t;
  };
  c.Clear();
  f->Przerysuj();
  EXPECT_TRUE(notki().empty()) << "notes with no case open";
  // "Edycja obciążeń": the task's one case opens at once.
  f->StarySchematObc.Click();
  ASSERT_EQ(E().AktualnySchemat, 1);
  c.Clear();
  f->Przerysuj();
  using T = std::tuple<std::string, int, int>;
  // The recording canvas's text is 13 pixels high.
  EXPECT_EQ(notki(), (std::vector<T>{{"Inna liczba prętów", 3, 2}, {"Zmiana właściwości materiału (x0,5)", 3, 15}}));
  const ui::TPoint p2 = StanEdytora().Widok.PunktyWezlow[1], p3 = StanEdytora().Widok.PunktyWezlow[2];
  const ui::TPoint p1 = StanEdytora().Widok.PunktyWezlow[0];
  auto gruba = [&c](ui::TPoint a, ui::TPoint b) {
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == 3 && o->Pen.Color == ui::clSilver &&
          ((o->Points.at(0) == a && o->Points.at(1) == b) || (o->Points.at(0) == b && o->Points.at(1) == a)))
        return true;
    return false;
  };
  EXPECT_TRUE(gruba(p2, p3)) << "the beam the case leaves out";
  EXPECT_FALSE(gruba(p1, p2)) << "a column the case keeps";
  // While "Obroty" is open the notes wait; its "OK" gives them back.
  std::vector<std::tuple<std::string, int, int>> wDialogu;
  bool dialog = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* o = dynamic_cast<TFormWokol*>(&d)) {
      dialog = true;
      c.Clear();
      f->Przerysuj();
      wDialogu = notki();
      o->ButtonOK.Click();
    }
  };
  f->ObrotOsi.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(wDialogu.empty());
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(notki().size(), 2u);
  // The case closed: the notes go with it.
  f->PrzyciskiObciazen->ButtonKoniecObc.Click();
  ASSERT_EQ(E().AktualnySchemat, 0);
  c.Clear();
  f->Przerysuj();
  EXPECT_TRUE(notki().empty());
}

}  // namespace
}  // namespace qd6::edytor::test
