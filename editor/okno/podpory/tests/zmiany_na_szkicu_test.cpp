// What the open load case changes in the model, on the recorded sketch of
// the headless main window over the example portal (columns 1-2 and 4-3,
// beam 2-3 as bar 2): a bar the case leaves out is drawn thick in silver,
// and the notes "Inna liczba prętów" and "Zmiana właściwości materiału"
// with the case's factor stand at the frame's top left, the second one
// text line below the first. Without an open case there are no notes, nor
// while the view-rotation dialog "Obroty" is open.
#include "editor/edytor.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "komunikaty/okno_obrotow.h"
#include "editor/widocznosc.h"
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

// "tylko Aktywne" of the Fragment menu, on the portal with two load cases:
// it is offered only once the task switches elements per case (.ZMB: case
// 1 leaves out the right column, bar 3, case 2 the left one, bar 1). With
// case 1 open it shows the nodes of the bars the case keeps, 1, 2 and 3, so
// the right column (on node 4) is no longer drawn; status panel 7 reads
// "Fragment". While it is ticked the panel's arrow to case 2 shows that
// case's: node 1 hidden, the left column gone and the right one back.
// "[C] Cały model" unticks it and shows every bar again.
TEST_F(ZmianyNaSzkicu, ActiveOnlyShowsTheElementsOfTheOpenCase) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  PlikiZadania& p = E().Pliki();
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(p.WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  war.push_back(war[0]);
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
  h.LiczbaSchematow = 2;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  auto f = Otworz(false);
  FragmentyOkna& m = *f->Fragmenty;
  f->SpeedButtonFrag.Click();
  EXPECT_FALSE(m.AktualnyFrag.Visible()) << "no element is switched per case";
  ASSERT_EQ(p.ZMB.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{3, 1}, {1, 2}}), StanPliku::Ok);
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* l = dynamic_cast<TFormListy*>(&d)) {
      l->ListBox1.SetItemIndex(0);
      d.SetModalResult(ui::mrOk);
    }
  };
  f->StarySchematObc.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(E().AktualnySchemat, 1);
  auto pokazane = [] {
    std::vector<int> b;
    for (int n = 1; n <= 3; ++n)
      if (PretWidoczny(StanEdytora(), n)) b.push_back(n);
    return b;
  };
  EXPECT_EQ(pokazane(), (std::vector<int>{1, 2, 3}));
  f->SpeedButtonFrag.Click();
  ASSERT_TRUE(m.AktualnyFrag.Visible());
  m.AktualnyFrag.Click();
  EXPECT_TRUE(m.AktualnyFrag.Checked());
  EXPECT_EQ(E().WidoczneWezly, (std::vector<std::uint8_t>{1, 1, 1, 0}));
  EXPECT_EQ(pokazane(), (std::vector<int>{1, 2}));
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Fragment");
  f->PrzyciskiObciazen->UpDownNrObc.UserClick(ui::btNext);
  ASSERT_EQ(E().AktualnySchemat, 2);
  EXPECT_EQ(E().WidoczneWezly, (std::vector<std::uint8_t>{0, 1, 1, 1}));
  EXPECT_EQ(pokazane(), (std::vector<int>{2, 3}));
  f->SpeedButtonFrag.Click();
  m.CalyModelFrag.Click();
  EXPECT_FALSE(m.AktualnyFrag.Checked());
  EXPECT_EQ(pokazane(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace qd6::edytor::test
