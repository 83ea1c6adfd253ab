// The geometry lists of the Show menu in the headless main window: one
// window pick opens "Współrzędne węzłów", "Lista prętów" or "Lista
// płaskich" with the picked items, numbered on the sketch while the window
// is open, and the command ends with the window. The expected lines are
// laid out by hand: every column as wide as its heading or its widest cell
// with one blank in front, numbers flush right, headings centred.
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/listy_modelu.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"
#include "ui/clipboard.h"

#include <string>
#include <vector>

namespace qd6::edytor::test {
namespace {

class ListyModelu : public OknoPortalu {
 protected:
  // A drag of the pick window over the whole sketch.
  static void WybierzWszystko(TFormDane& f) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 2, 2);
    f.PaintBoxSzkic.MouseMove(0, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
  }
  // The lines of each list window shown, and its caption; `wewnatrz` runs
  // while the window is open.
  struct Okno {
    std::string Podpis;
    std::vector<std::string> Linie;
  };
  std::vector<Okno> okna_;
  std::function<void(TFormListaKolumn&)> wewnatrz_;
  void Przechwytuj() {
    ui::App().ModalHandler = [this](ui::Form& okno) {
      auto* d = dynamic_cast<TFormListaKolumn*>(&okno);
      if (d == nullptr) return;
      Okno o{d->Caption(), {}};
      o.Linie = d->LinieZNaglowkiem();
      okna_.push_back(o);
      if (wewnatrz_) wewnatrz_(*d);
      d->ButtonOK.Click();
    };
  }
};

// A space frame (0,0,0), (3,4,0), (5,7,6) with bars 1-2 (5 m) and 2-3
// (√(4+9+36) = 7 m), the second with a second section 5, two decimals
// (a zero is written "0,0", as every number of the editor below the zero
// threshold). "Lista węzłów" lists the three coordinates, the third cell after three
// blanks; "Lista prętów" writes "material/second" and "section/second" in
// both rows since one bar has a second section.
TEST_F(ListyModelu, NodesAndBarsOfASpaceFrameAfterOnePick) {
  auto f = OtworzRameZGory({{0, 0, 0}, {3, 4, 0}, {5, 7, 6}});
  E().Naglowek().MiejscaListy = 2;
  E().Naglowek().ListaNumer = 0;
  E().ElementyPretowe[1].Przekroj2 = 5;
  Przechwytuj();
  f->EdycjaGeometrii->Szukanie->ListaWezlow.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(okna_[0].Podpis, "Współrzędne węzłów");
  EXPECT_EQ(okna_[0].Linie, (std::vector<std::string>{"Nr X[m]  Y[m]   Z[m]  ", " 1   0,0   0,0     0,0",
                                                       " 2  3,00  4,00     0,0", " 3  5,00  7,00    6,00"}));
  // One pick ends the command.
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());

  f->EdycjaGeometrii->ListaPretowItem->Click();
  WybierzWszystko(*f);
  ASSERT_EQ(okna_.size(), 2u);
  EXPECT_EQ(okna_[1].Podpis, "Lista prętów");
  EXPECT_EQ(okna_[1].Linie, (std::vector<std::string>{"Nr I  J  Mat  Prz  L[m] ", " 1  1  2  1/0  1/0  5,00",
                                                       " 2  2  3  1/0  1/5  7,00"}));
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

// The plate of two squares, element 1 with a second material and the second
// thickness group: its row shows "1/1" and "0,20/0,40"; element 2, whose
// second group is 0, "1/0" and its own thickness alone.
TEST_F(ListyModelu, PlaneElementsWithTheirSecondMaterialAndThickness) {
  ZapiszPlyteDwochGrubosci(folder_.string(), true);
  auto f = Otworz(false);
  E().Naglowek().MiejscaListy = 2;
  E().Naglowek().ListaNumer = 0;
  Przechwytuj();
  f->EdycjaGeometrii->ListaPlaskichItem->Click();
  WybierzWszystko(*f);
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(okna_[0].Podpis, "Lista płaskich");
  EXPECT_EQ(okna_[0].Linie,
            (std::vector<std::string>{"Nr I  J  K  L  M Mat    t[m]   ", " 1  1  2  5  4  0 1/1 0,20/0,40",
                                      " 2  2  3  6  5  0 1/0      0,40"}));
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

// While the node list of the portal's top nodes is open they are numbered
// on the sketch 14 pixels above them, 1 and 2; "Numer" clicked there shows
// the nodes' own numbers in the list and on the sketch, and the next
// listing starts with them. After the window nothing is numbered.
TEST_F(ListyModelu, NumerChangesTheListAndTheSketchAndIsKeptForTheNextListing) {
  auto f = Otworz();
  E().Naglowek().MiejscaListy = 1;
  E().Naglowek().ListaNumer = 0;
  auto& c = Plotno(*f);
  auto etykieta = [&c](const std::string& t, int wezel) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[wezel - 1];
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut))
      if (o->Text == t && o->Points.at(0) == ui::TPoint{p.X, p.Y - 14}) return true;
    return false;
  };
  std::vector<std::string> poNumerze;
  wewnatrz_ = [&](TFormListaKolumn& d) {
    if (okna_.size() > 1) return;
    c.Clear();
    f->Przerysuj();
    EXPECT_TRUE(etykieta("1", 2));
    EXPECT_TRUE(etykieta("2", 3));
    ASSERT_TRUE(d.CheckBoxNumery.Visible());
    EXPECT_FALSE(d.CheckBoxWezly.Visible());
    c.Clear();
    d.CheckBoxNumery.SetChecked(true);
    EXPECT_TRUE(etykieta("2", 2));
    EXPECT_TRUE(etykieta("3", 3));
    poNumerze = d.LinieZNaglowkiem();
  };
  Przechwytuj();
  const ui::TPoint p2 = StanEdytora().Widok.PunktyWezlow[1], p3 = StanEdytora().Widok.PunktyWezlow[2];
  auto wybierzGore = [&] {
    f->EdycjaGeometrii->Szukanie->ListaWezlow.Click();
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p2.X - 10, p2.Y - 10);
    f->PaintBoxSzkic.MouseMove(0, p3.X + 10, p3.Y + 10);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p3.X + 10, p3.Y + 10);
  };
  wybierzGore();
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(okna_[0].Linie, (std::vector<std::string>{"Nr X[m]  Z[m] ", " 1   0,0   3,0", " 2   6,0   3,0"}));
  EXPECT_EQ(poNumerze, (std::vector<std::string>{"Nr X[m]  Z[m] ", " 2   0,0   3,0", " 3   6,0   3,0"}));
  EXPECT_EQ(E().Naglowek().ListaNumer, 1);
  c.Clear();
  f->Przerysuj();
  EXPECT_FALSE(etykieta("2", 2));
  EXPECT_TRUE(E().Opisy.ListaBiezaca.empty());
  wybierzGore();
  ASSERT_EQ(okna_.size(), 2u);
  EXPECT_EQ(okna_[1].Linie, poNumerze);
}

// A pick that finds no node opens no window and ends the command.
TEST_F(ListyModelu, AnEmptyPickOpensNoWindowAndEndsTheCommand) {
  auto f = Otworz();
  Przechwytuj();
  f->EdycjaGeometrii->Szukanie->ListaWezlow.Click();
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  const ui::TPoint p1 = StanEdytora().Widok.PunktyWezlow[0], p3 = StanEdytora().Widok.PunktyWezlow[2];
  Kliknij(*f, (p1.X + p3.X) / 2, (p1.Y + p3.Y) / 2);
  EXPECT_TRUE(okna_.empty());
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
}

// The headings stand in the header control over the list, not in its
// lines. With the test screen's metric (6 pixels a character in every
// font, 13 high) a column widens until its blanks hold the heading and 12
// pixels: "Nr" (2) to 4, " X[m] " and " Y[m] " (6) to 8, "  Z[m]  " (8) to
// 10; at 9 pixels a character (96 dpi) the sections are (4 + 1) · 9 = 45,
// 72, 72 and 90 wide, the list 279 + 25 = 304 and the header as wide over
// it. The header answers no click (only the model summary's does);
// "Schowek" copies the headings of the sections.
TEST_F(ListyModelu, HeaderSectionsStandOverTheColumnsOfTheList) {
  auto f = OtworzRameZGory({{0, 0, 0}, {3, 4, 0}, {5, 7, 6}});
  E().Naglowek().MiejscaListy = 2;
  E().Naglowek().ListaNumer = 0;
  std::vector<std::string> teksty;
  std::vector<int> szerokosci;
  std::vector<ui::Alignment> wyrownania;
  ui::TRect naglowek{}, lista{};
  bool klikalny = true, widoczny = false;
  std::string schowek;
  wewnatrz_ = [&](TFormListaKolumn& d) {
    for (const ui::HeaderSection& s : d.HeaderControlLista.Sections) {
      teksty.push_back(s.Text);
      szerokosci.push_back(s.Width);
      wyrownania.push_back(s.Alignment);
    }
    naglowek = d.HeaderControlLista.BoundsRect();
    lista = d.ListBox1.BoundsRect();
    klikalny = d.HeaderControlLista.Enabled();
    widoczny = d.HeaderControlLista.Visible();
    d.SpeedButtonSchowek.Click();
    schowek = ui::GetClipboard().AsText();
  };
  Przechwytuj();
  f->EdycjaGeometrii->Szukanie->ListaWezlow.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(teksty, (std::vector<std::string>{"Nr", " X[m] ", " Y[m] ", "  Z[m]  "}));
  EXPECT_EQ(szerokosci, (std::vector<int>{45, 72, 72, 90}));
  EXPECT_EQ(wyrownania, std::vector<ui::Alignment>(4, ui::taCenter));
  EXPECT_TRUE(widoczny);
  EXPECT_FALSE(klikalny);
  EXPECT_EQ(naglowek, (ui::TRect{8, 8, 8 + 304, 28}));
  EXPECT_EQ(lista.Left, 8);
  EXPECT_EQ(lista.Top, 28);
  EXPECT_EQ(lista.Right - lista.Left, 304);
  // Three lines: the list keeps its height of 210.
  EXPECT_EQ(lista.Bottom - lista.Top, 210);
  EXPECT_EQ(schowek, "Współrzędne węzłów\r\nNr\t X[m] \t Y[m] \t  Z[m]  \r\n1\t0,0\t0,0\t0,0\r\n"
                     "2\t3,00\t4,00\t0,0\r\n3\t5,00\t7,00\t6,00\r\n");
}

// Past 11 lines the list grows by the height of "A" (13 on the test
// screen) a line and 10: 13 nodes give 179 pixels, unless the sketch less
// 100 is lower.
TEST_F(ListyModelu, ALongListGrowsWithItsLines) {
  std::vector<TWezel> wezly;
  for (int i = 0; i < 13; ++i) wezly.push_back({static_cast<double>(i), 0, 0});
  auto f = OtworzRameZGory(wezly);
  int wysokosc = 0, linii = 0;
  wewnatrz_ = [&](TFormListaKolumn& d) {
    wysokosc = d.ListBox1.Height();
    linii = d.ListBox1.Items().Count();
  };
  Przechwytuj();
  f->EdycjaGeometrii->Szukanie->ListaWezlow.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(linii, 13);
  EXPECT_EQ(wysokosc, std::min(179, f->PanelSzkic.Height() - 100));
}

}  // namespace
}  // namespace qd6::edytor::test
