// "Słupki" of the thickness display in the editor's own window: two plate
// elements of 0,2 and 0,4 m raised into prisms, the thicker one by 30
// pixels (times the setting "SkalaGr"), the thinner by half of it; the
// chosen kind kept in the settings and ticked again when the menu opens.
#include <algorithm>
#include <memory>

#include "komunikaty/komunikat_sufler.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "editor/okno/legenda.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

const std::string kMainSlupkiGrubosci = std::string(KluczBazowy) + "\\MAIN";

class SlupkiGrubosci : public TestOkna {
 protected:
  // The plate of two thicknesses (with a second element on element 1 when
  // `podwojne`), opened in the editor's window.
  std::unique_ptr<TFormDane> Otworz(bool podwojne = false) {
    ZapiszPlyteDwochGrubosci(folder_.string(), podwojne);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The rise in pixels of each prism top (a 2-pixel polygon) above its
  // element's outline, ordered by the elements' x on the sketch.
  static std::vector<int> Wzniesienia(TFormDane& f) {
    ui::RecordingCanvas& c = Plotno(f);
    c.Clear();
    f.Przerysuj();
    const auto& pw = StanEdytora().Widok.PunktyWezlow;
    std::vector<std::pair<int, int>> v;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon)) {
      // The closed outline of a quadrilateral: its four corners and the first again.
      if (o->Pen.Width != 2 || o->Points.size() != 5) continue;
      int x = 0;
      for (int k = 0; k < 4; ++k) x += o->Points[k].X;
      // The first corner of element 1 or 2 is node 1 or 2.
      const std::size_t n = x / 4 < pw[1].X ? 0 : 1;
      v.push_back({x, pw[n].Y - o->Points[0].Y});
    }
    std::sort(v.begin(), v.end());
    std::vector<int> h;
    for (const auto& [x, d] : v) h.push_back(d);
    return h;
  }
};

// Prisms rise by |h| × 30 / 0,4 pixels: 15 and 30; "SkalaGr" = "2" doubles
// them. The kind goes to the settings ("2"); the menu opened with "3"
// there ticks "Brzegi" and draws no prisms.
TEST_F(SlupkiGrubosci, ThicknessesRaisedIntoPrismsByTheirValue) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
  f->SpeedButtonGrub.Click();
  ASSERT_TRUE(p.SlupkiG.Visible());
  p.SlupkiG.Click();
  EXPECT_TRUE(p.SlupkiG.Checked());
  EXPECT_FALSE(p.KoloryG.Checked());
  EXPECT_TRUE(p.PokazGrub.Checked());
  std::string t;
  ASSERT_TRUE(CzytajTekstRejestru(kMainSlupkiGrubosci, "Grubosc", t));
  EXPECT_EQ(t, "2");
  EXPECT_EQ(Wzniesienia(*f), (std::vector<int>{15, 30}));

  ASSERT_TRUE(ZapiszTekstRejestru(kMainSlupkiGrubosci, "SkalaGr", "2"));
  EXPECT_EQ(Wzniesienia(*f), (std::vector<int>{30, 60}));

  ASSERT_TRUE(ZapiszTekstRejestru(kMainSlupkiGrubosci, "Grubosc", "3"));
  f->SpeedButtonGrub.Click();
  EXPECT_TRUE(p.LinieG.Checked());
  EXPECT_FALSE(p.SlupkiG.Checked());
  EXPECT_TRUE(Wzniesienia(*f).empty());
}

// The texts drawn on the sketch at its last repaint.
std::vector<std::string> Teksty(TFormDane& f) {
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  f.Przerysuj();
  std::vector<std::string> t;
  for (const ui::DrawOp* o : c.OfKind(DrawKind::TextOut)) t.push_back(o->Text);
  return t;
}

bool Jest(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

// The prisms carry their values (0,2 m and 0,4 m, distinct by more than
// 1 %) unless "[M] Bez opisu" is ticked, here by its key M in the window.
TEST_F(SlupkiGrubosci, PrismsLabelledWithTheirThicknessesUnlessWithoutLabels) {
  ASSERT_TRUE(ZapiszTekstRejestru(kMainSlupkiGrubosci, "SkalaGr", ""));
  auto f = Otworz();
  PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
  f->SpeedButtonGrub.Click();
  p.SlupkiG.Click();
  // The editor starts without labels; M brings them and takes them away.
  std::vector<std::string> t = Teksty(*f);
  EXPECT_FALSE(Jest(t, "0,2 m"));
  Klawisz(*f, 'm');
  t = Teksty(*f);
  EXPECT_TRUE(Jest(t, "0,2 m"));
  EXPECT_TRUE(Jest(t, "0,4 m"));
  Klawisz(*f, 'm');
  t = Teksty(*f);
  EXPECT_FALSE(Jest(t, "0,2 m"));
  EXPECT_FALSE(Jest(t, "0,4 m"));
}

// The second elements' view: element 1 shows its second element's group
// (0,4 m), the largest value, so it rises the full 30 pixels; element 2 has
// no second element and no prism; the title says "Drugie elementy". The
// first elements' view gives 15 and 30 again.
TEST_F(SlupkiGrubosci, SecondElementsShowTheirOwnThickness) {
  ASSERT_TRUE(ZapiszTekstRejestru(kMainSlupkiGrubosci, "SkalaGr", ""));
  auto f = Otworz(true);
  PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
  f->SpeedButtonGrub.Click();
  ASSERT_TRUE(p.PokazGrub2.Visible());
  ASSERT_FALSE(p.PokazGrub.Visible());
  p.SlupkiG.Click();
  p.DrugieGr.Click();
  EXPECT_TRUE(p.PokazGrub2.Checked());
  EXPECT_EQ(Wzniesienia(*f), (std::vector<int>{30}));
  EXPECT_TRUE(Jest(Teksty(*f), "Drugie elementy"));
  p.PierwszeGr.Click();
  EXPECT_EQ(Wzniesienia(*f), (std::vector<int>{15, 30}));
  EXPECT_TRUE(Jest(Teksty(*f), "Pierwsze elementy"));
}

// Over the prisms the outline of the model follows: in the second
// elements' view element 2, which has no second element and so no prism,
// is outlined navy, 1 pixel, after the last prism top, so that the taller
// prism of element 1 in front of it does not hide it; element 1, under its
// prism, is not outlined again.
TEST_F(SlupkiGrubosci, ElementWithoutAPrismIsOutlinedOverThePrisms) {
  ASSERT_TRUE(ZapiszTekstRejestru(kMainSlupkiGrubosci, "SkalaGr", ""));
  auto f = Otworz(true);
  PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
  f->SpeedButtonGrub.Click();
  p.SlupkiG.Click();
  p.DrugieGr.Click();
  ui::RecordingCanvas& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  const auto& ops = c.Ops();
  std::size_t gora = ops.size(), zarys2 = ops.size();
  int zarysy1 = 0;
  const std::vector<ui::TPoint> e1 = ZarysPlaskiego(StanEdytora(), 1), e2 = ZarysPlaskiego(StanEdytora(), 2);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const ui::DrawOp& o = ops[i];
    if (o.Kind == DrawKind::Polygon && o.Pen.Width == 2) gora = i;
    if (o.Kind == DrawKind::Polyline && o.Pen.Color == ui::clNavy && o.Pen.Width == 1 && i > gora) {
      if (o.Points == e2) zarys2 = i;
      if (o.Points == e1) ++zarysy1;
    }
  }
  ASSERT_LT(gora, ops.size());
  EXPECT_LT(zarys2, ops.size());
  EXPECT_EQ(zarysy1, 0);
}

// "Kolory": the colour map of the thicknesses. In the plate the groups of
// 0,2 and 0,4 m are two classes: element 1 in the first colour of the
// scale, element 2 in the second, the legend "0,2 " and "0,4 " under the
// unit "m". In a shell whose group 2 is P 0,2 / T 0,1 / C 0,1 m (key
// 0,2 + 0,1/100000, a class of its own) the legend names that group by its
// description rather than by the key's digits.
TEST_F(SlupkiGrubosci, ColourMapNamesTheGroupsInTheLegend) {
  for (const TypModeluZadania typ : {TypModeluZadania::Plyta, TypModeluZadania::Powloka}) {
    SCOPED_TRACE(static_cast<int>(typ));
    ZapiszPlyteDwochGrubosci(folder_.string(), false, typ);
    const bool powloka = typ == TypModeluZadania::Powloka;
    if (powloka) {
      std::vector<TGrubosc> g(2);
      g[0].h = 0.2;
      g[1].h = 0.2, g[1].T = 0.1, g[1].C = 0.1;
      ASSERT_EQ(PlikZadania((folder_ / "Test.GRU").string(), sizeof(TGrubosc)).ZapiszWszystkie(g), StanPliku::Ok);
    }
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
    f->SpeedButtonGrub.Click();
    p.KoloryG.Click();
    ASSERT_TRUE(p.KoloryG.Checked());
    ui::RecordingCanvas& c = Plotno(*f);
    c.Clear();
    f->Przerysuj();
    const auto& skala = StanEdytora().Rysunek.SkalaKolorow;
    for (std::int32_t n : {1, 2}) {
      const std::vector<ui::TPoint> zarys = ZarysPlaskiego(StanEdytora(), n);
      bool wypelniony = false;
      for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon))
        if (o->Brush.Style == ui::bsSolid && o->Points == zarys) wypelniony = o->Brush.Color == skala[n];
      EXPECT_TRUE(wypelniony) << "element " << n;
    }
    ASSERT_TRUE(f->PanelLegenda.Visible());
    LegendaOkna& l = *f->Legenda;
    EXPECT_EQ(l.LabelJedn->Caption(), "m");
    EXPECT_EQ(l.LabelK[0]->Caption(), "0,2 ");
    EXPECT_EQ(l.LabelK[1]->Caption(), powloka ? "P:0,2/T:0,1/C:0,1 " : "0,4 ");
    EXPECT_FALSE(l.LabelK[2]->Visible());
  }
}

// The prompter of the thickness commands, with the hint file in the program
// folder and the prompter switched on by "?": the first thickness of a
// plate without groups is asked under "Grubości/Nowa" (the button's hint
// names what it does), the review of the
// groups one after another starts with "Pokaż/Grubości/Lista". With the
// prompter off neither is shown.
TEST_F(SlupkiGrubosci, ThicknessCommandsShowTheirPrompterHints) {
  fs::create_directories(folder_ / "bin");
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_TRUE(ZapiszTekstRejestru(KluczModulu(static_cast<int>(TypModeluZadania::Plyta)), "Miejsce", (folder_ / "bin").string()));
  std::vector<std::string> okna;
  ui::App().ModalHandler = [&okna](ui::Form& f) {
    if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
      okna.push_back(h->Caption());
      h->ButtonOk.Click();
      return;
    }
    f.SetModalResult(ui::mrCancel);
  };
  for (const bool sufler : {false, true}) {
    SCOPED_TRACE(sufler);
    okna.clear();
    ZapiszPlyteDwochGrubosci(folder_.string(), false);
    fs::remove(folder_ / "Test.GRU");
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    UstawSuflera(StanEdytora(), false);
    if (sufler) f->SpeedButtonPomoc.Click();
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    okna.clear();
    const auto pokazane = [&okna](const std::string& haslo) {
      return std::find(okna.begin(), okna.end(), "Sufler: " + haslo) != okna.end();
    };
    EXPECT_EQ(f->SpeedButtonGrub.Hint(), "Zadawanie i modyfikacja grubości");
    f->SpeedButtonGrub.Click();
    EXPECT_EQ(pokazane("Grubości/Nowa"), sufler);
    EXPECT_TRUE(fs::exists(folder_ / "Test.GRU")) << "the first thickness is written whatever the answer";
    f.reset();
    ZapiszPlyteDwochGrubosci(folder_.string(), false);
    f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    f->SpeedButtonGrub.Click();
    PrzekrojeOkna& p = *f->PrzekrojeIGrubosci;
    ASSERT_TRUE(p.PokazPoKolei.Visible());
    EXPECT_FALSE(pokazane("Pokaż/Grubości/Lista"));
    p.PokazPoKolei.Click();
    EXPECT_EQ(pokazane("Pokaż/Grubości/Lista"), sufler);
    if (!sufler) {
      EXPECT_TRUE(okna.empty());
    }
  }
  UstawSuflera(StanEdytora(), false);
  ui::App().ModalHandler = nullptr;
}

}  // namespace
}  // namespace qd6::edytor::test
