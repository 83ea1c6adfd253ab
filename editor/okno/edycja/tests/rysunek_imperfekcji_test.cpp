// Imperfections on the sketch: the label lines of the read-outs, the bars
// drawn at the magnified offsets on a recorded sketch of a view worked by
// hand, and "Pokaż imp." of the headless main window with its scale dialog
// and the value read-out of a picked node.
#include "editor/okno/edycja/imperfekcje_okna.h"
#include "editor/okno/edycja/rysunek_imperfekcji.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

TImperfekcjaWezla Rekord(std::int32_t wezel, std::array<double, 3> wartosci, std::array<double, 3> d) {
  TImperfekcjaWezla r{};
  r.Wezel = wezel;
  for (int k = 0; k < 3; ++k) r.Wartosci[k] = wartosci[k], r.Przesuniecie[k] = d[k];
  return r;
}

// Offsets in mm, each only when not 0; the definition by kind and system
// (the sketch's number format drops trailing zeros).
TEST(OpisImperfekcji, LabelLinesByKindAndSystem) {
  TImperfekcjaWezla r = Rekord(1, {0.01, 0, 0.005}, {0.0025, 0, -0.004});
  EXPECT_EQ(LiniePrzemieszczeniaImperfekcji(StanEdytora(), r, 2), (std::vector<std::string>{"dx=2,5mm", "dz=-4mm"}));
  r.Wektor = 1;
  EXPECT_EQ(LinieOpisuImperfekcji(StanEdytora(), r, 1), (std::vector<std::string>{"Wektor", "dX=10mm", "dZ=5mm"}));
  r.Uklad = 1;
  EXPECT_EQ(LinieOpisuImperfekcji(StanEdytora(), r, 1), (std::vector<std::string>{"Wektor", "dx`=10mm", "dz`=5mm"}));
  r.Wektor = 0, r.OdPionu = 1, r.Uklad = 2;
  EXPECT_EQ(LinieOpisuImperfekcji(StanEdytora(), r, 1), (std::vector<std::string>{"Od pionu", "dx\"=10mm/m", "dz\"=5mm/m"}));
  r.OdPionu = 0, r.Wygiecie = 1;
  EXPECT_EQ(LinieOpisuImperfekcji(StanEdytora(), r, 1), (std::vector<std::string>{"Wygięcie"}));
  r.Mimosrod = 1;  // a later flag names the kind
  EXPECT_EQ(LinieOpisuImperfekcji(StanEdytora(), r, 1), (std::vector<std::string>{"Mimośród"}));
}

class RysunekImperfekcji : public TestOkna {
 protected:
  // Three bars 1-2, 2-3, 3-4 in the X-Y view at 100 pixels a metre: node
  // (x, y) at pixel (100 x, 500 − 100 y).
  void SetUp() override {
    TestOkna::SetUp();
    Edytor& e = E();
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = 4;
    std::fill(h.MacierzWidoku, h.MacierzWidoku + 9, 0.0);
    h.MacierzWidoku[0] = h.MacierzWidoku[4] = h.MacierzWidoku[8] = 1;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    h.LiczbaWezlow = 4;
    TPret p{};
    e.ElementyPretowe.assign(3, p);
    for (int b = 0; b < 3; ++b) e.ElementyPretowe[b].Wezel1 = b + 1, e.ElementyPretowe[b].Wezel2 = b + 2;
    h.LiczbaPretow = 3;
    e.WidoczneWezly.assign(4, 1);
    e.WidocznePrety.assign(3, 1);
    StanWidoku& w = StanEdytora().Widok;
    w.SkalaRysunku = 100;
    w.Powiekszenie = 1;
    w.ZakresRzutu = {0, 3, 0, 0};
    w.PrzesuniecieX = 0;
    w.PrzesuniecieY = 500;
    w.PunktyWezlow = {{0, 500}, {100, 500}, {200, 500}, {300, 500}};
  }
  std::vector<std::pair<ui::TPoint, ui::TPoint>> Linie() const {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> r;
    for (const ui::DrawOp* o : c_.OfKind(ui::DrawKind::LineTo)) r.emplace_back(o->Points.at(0), o->Points.at(1));
    return r;
  }
  ui::RecordingCanvas c_{640, 480};
};

// Scale 100: node 2 moved 5 mm along Y is drawn 0.5 m (50 pixels) up; the
// two bars at node 2 are drawn, bar 3-4 (no imperfect end) is not. Two
// records of node 2: the later one is drawn.
TEST_F(RysunekImperfekcji, BarsAtImperfectNodesAreDrawnAtTheMagnifiedOffsets) {
  E().Naglowek().SkalaImperfekcji = 100;
  E().Edycja.ImperfekcjeWezlow = {Rekord(2, {}, {0, 0.002, 0}), Rekord(2, {}, {0, 0.005, 0})};
  RysujImperfekcje(E(), c_);
  using L = std::pair<ui::TPoint, ui::TPoint>;
  EXPECT_EQ(Linie(), (std::vector<L>{{{0, 500}, {100, 450}}, {{100, 450}, {200, 500}}}));
  c_.Clear();
  E().Edycja.ImperfekcjeWezlow.clear();
  RysujImperfekcje(E(), c_);
  EXPECT_TRUE(c_.Ops().empty());
}

// Read-outs use a node's first record; a read-out of a node past the node
// count is skipped.
TEST_F(RysunekImperfekcji, ReadOutsTakeTheFirstRecordOfTheirNode) {
  E().Naglowek().MiejscaSzkicu = 1;
  E().Edycja.ImperfekcjeWezlow = {Rekord(2, {}, {0, 0.0025, 0}), Rekord(2, {}, {0, 0.0055, 0})};
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytPrzemieszczeniaImperfekcji;
  o.Numer = 2;
  E().Opisy.OdczytyRysunku = {o};
  o.Numer = 7;
  E().Opisy.OdczytyRysunku.push_back(o);
  RysujOdczytyPrzemieszczenImperfekcji(E(), c_, 640, 480);
  EXPECT_NE(c_.FindText("dy=2,5mm"), nullptr);
  EXPECT_EQ(c_.FindText("dy=5,5mm"), nullptr);
}

// The description dialog's fields: letters are filtered out, Enter
// rewrites the value with its unit, the arrows step by 1 in that unit (mm
// for a vector, mm/m for a sway) down to 0 and below.
TEST_F(RysunekImperfekcji, DescriptionFieldsFilterKeysAndStepByOne) {
  TFormImper d(E());
  d.RadioButtonWektor.SetChecked(true);
  ui::KeyChar k = 'a';
  d.EditX.OnKeyPress(&d.EditX, k);
  EXPECT_EQ(k, 0u);
  EXPECT_TRUE(d.LabelEnter.Visible());
  d.EditX.SetText("2,5");
  k = '\r';
  d.EditX.OnKeyPress(&d.EditX, k);
  EXPECT_EQ(d.EditX.Text(), "2,5 mm");
  EXPECT_FALSE(d.LabelEnter.Visible());
  d.UpDownX.UserClick(ui::btNext);
  EXPECT_EQ(d.EditX.Text(), "3,5 mm");
  d.RadioButtonPion.Click();
  EXPECT_EQ(d.EditZ.Text(), "0 mm/m");
  d.UpDownZ.UserClick(ui::btPrev);
  EXPECT_EQ(d.EditZ.Text(), "-1 mm/m");
  d.UpDownZ.UserClick(ui::btNext);
  EXPECT_EQ(d.EditZ.Text(), "0 mm/m");
}

// "Pokaż imp." in the headless main window on the example portal with an
// imperfection of 10 mm along X at node 2 (0, 0, 3): the scale dialog asks,
// 50 typed and Enter store it in the task header; the column 1-2 is drawn
// with its top 0.5 m to the right. Unticked, the records leave memory.
TEST_F(RysunekImperfekcji, ShownWithTheScaleOfItsDialog) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().IMP.ZapiszWszystkie(std::vector<TImperfekcjaWezla>{Rekord(2, {0.01, 0, 0}, {0.01, 0, 0})}),
            StanPliku::Ok);
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ui::App().ModalHandler = [](ui::Form& d) {
    auto* s = dynamic_cast<TFormSkalaImp*>(&d);
    if (s == nullptr) return;
    s->Edit1.SetText("50");
    ui::KeyChar k = '\r';
    s->Edit1.OnKeyPress(&s->Edit1, k);
  };
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  f->Imperfekcje->PokazImp.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(f->Imperfekcje->PokazImp.Checked());
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.SkalaImperfekcji, 50);
  c.Clear();
  f->Przerysuj();
  const ui::TPoint dol = RzutujPunkt(StanEdytora(), {0, 0, 0}), gora = RzutujPunkt(StanEdytora(), {0.5, 0, 3});
  bool slup = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
    slup = slup || (o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && o->Points.at(0) == dol && o->Points.at(1) == gora);
  EXPECT_TRUE(slup);
  f->Imperfekcje->PokazImp.Click();
  EXPECT_FALSE(StanEdytora().Rysunek.PokazImp);
  EXPECT_TRUE(E().Edycja.ImperfekcjeWezlow.empty());
}

}  // namespace
}  // namespace qd6::edytor::test
