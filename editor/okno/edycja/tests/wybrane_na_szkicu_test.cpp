// What a running pick leaves on the sketch of the headless main window (the
// sketch recorded): the bars a command has picked stay red on every
// repaint, the motif of a duplication is blue while its dialog asks, a new
// number of pieces replaces the old one in the prompt band, and the points
// of a node coordinate system are marked.
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/fragment_osi.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "ui/canvas_recording.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

namespace qd6::edytor::test {
namespace {

class WybraneNaSzkicu : public OknoPortalu {
 protected:
  // The lines of width `grubosc` in `kolor` drawn from node a's to node b's
  // sketch point (either way round).
  static int Linie(const ui::RecordingCanvas& c, ui::Color kolor, int a, int b, int grubosc = 3) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[a - 1], q = StanEdytora().Widok.PunktyWezlow[b - 1];
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
      if (o->Pen.Color != kolor || o->Pen.Width != grubosc) continue;
      const ui::TPoint s = o->Points.at(0), k = o->Points.at(1);
      if ((s == p && k == q) || (s == q && k == p)) ++n;
    }
    return n;
  }
};

// The hinge command: the beam picked in its first stage stays navy, width
// 2, through a repaint of the whole sketch while its nodes are picked (a
// command repaints after every change); the columns are not marked; once
// the command ends a repaint shows the beam plain again.
TEST_F(WybraneNaSzkicu, BarsPickedForHingesStayNavyOnEveryRepaint) {
  auto f = Otworz();
  f->EdycjaGeometrii->BelkowyPrg.Click();
  KliknijBelke(*f);
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
  ui::RecordingCanvas& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(Linie(c, ui::clNavy, 2, 3, 2), 1);
  EXPECT_EQ(Linie(c, ui::clRed, 2, 3), 0);
  EXPECT_EQ(Linie(c, ui::clNavy, 1, 2, 2), 0);
  EXPECT_EQ(Linie(c, ui::clNavy, 3, 4, 2), 0);
  f->SpeedButtonZakoncz.Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(Linie(c, ui::clNavy, 2, 3, 2), 0);
}

// "Grupy elementów" of the fragment menu on the portal's groups "Słupy"
// (bars 1 and 3) and "Rygiel" (bar 2), both checked as read: while the
// dialog is open the sketch shows the bars of the checked groups blue,
// 3 px; "Słupy" unchecked leaves the beam alone; nothing checked writes
// " Nie ma elementów " in red at the sketch's middle. "Anuluj" closed, a
// repaint shows neither.
TEST_F(WybraneNaSzkicu, CheckedElementGroupsAreShownWhileTheirDialogIsOpen) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  auto f = Otworz(false);
  ui::RecordingCanvas& c = Plotno(*f);
  struct Obraz {
    int Slup1 = -1, Rygiel = -1, Slup2 = -1;
    bool Napis = false;
  };
  auto obraz = [&c] {
    Obraz o{Linie(c, ui::clBlue, 1, 2), Linie(c, ui::clBlue, 2, 3), Linie(c, ui::clBlue, 3, 4), false};
    const ui::DrawOp* t = c.FindText(" Nie ma elementów ");
    o.Napis = t != nullptr && t->Font.Color == ui::clRed;
    return o;
  };
  Obraz otwarte, bezSlupow, pusto;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* w = dynamic_cast<TFormWyborOsi*>(&d);
    ASSERT_NE(w, nullptr);
    c.Clear();
    f->Przerysuj();
    otwarte = obraz();
    c.Clear();
    w->CheckListBox.UserToggle(0);
    bezSlupow = obraz();
    c.Clear();
    w->CheckListBox.UserToggle(1);
    pusto = obraz();
    w->SpeedButtonAnuluj.Click();
  };
  f->Fragmenty->FragGrupyElem.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(std::tie(otwarte.Slup1, otwarte.Rygiel, otwarte.Slup2, otwarte.Napis), std::make_tuple(1, 1, 1, false));
  EXPECT_EQ(std::tie(bezSlupow.Slup1, bezSlupow.Rygiel, bezSlupow.Slup2, bezSlupow.Napis),
            std::make_tuple(0, 1, 0, false));
  EXPECT_EQ(std::tie(pusto.Slup1, pusto.Rygiel, pusto.Slup2, pusto.Napis), std::make_tuple(0, 0, 0, true));
  c.Clear();
  f->Przerysuj();
  const Obraz po = obraz();
  EXPECT_EQ(std::tie(po.Slup1, po.Rygiel, po.Slup2, po.Napis), std::make_tuple(0, 0, 0, false));
}

// "Osie i poziomy" of the fragment menu on the axis x = 0 and the level
// z = 3: while the dialog is open the bars both of whose ends lie in the
// planes of the checked ones are blue, 3 px (the axis alone: the left
// column; with the level also the beam, whose ends lie on it; the right
// column has only its top there). Unchecked again, no node is found and
// " Nie ma elementów " is written. Closed, a repaint shows none.
TEST_F(WybraneNaSzkicu, ElementsOnTheCheckedAxesAreShownWhileTheChoiceIsOpen) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  auto os = [](const char* nazwa, std::array<std::array<double, 3>, 3> p) {
    TOsKonstrukcyjna o{};
    o.Nazwa.Ustaw(nazwa);
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) o.Punkty[i][k] = p[i][k];
    return o;
  };
  ASSERT_EQ(E().Pliki().OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{
                os("Oś X=0", {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}}), os("Poziom Z=3", {{{0, 0, 3}, {1, 0, 3}, {0, 1, 3}}})}),
            StanPliku::Ok);
  auto f = Otworz(false);
  ui::RecordingCanvas& c = Plotno(*f);
  auto linie = [&c] {
    return std::make_tuple(Linie(c, ui::clBlue, 1, 2), Linie(c, ui::clBlue, 2, 3), Linie(c, ui::clBlue, 3, 4),
                           c.FindText(" Nie ma elementów ") != nullptr);
  };
  std::vector<std::tuple<int, int, int, bool>> kroki;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* w = dynamic_cast<TFormWyborOsi*>(&d);
    ASSERT_NE(w, nullptr);
    for (int i : {0, 1, 0, 1}) {
      c.Clear();
      w->CheckListBox.UserToggle(i);
      kroki.push_back(linie());
    }
    w->SpeedButtonAnuluj.Click();
  };
  f->Fragmenty->OsieiPoziomy.Click();
  ui::App().ModalHandler = nullptr;
  using K = std::tuple<int, int, int, bool>;
  EXPECT_EQ(kroki, (std::vector<K>{{1, 0, 0, false}, {1, 1, 0, false}, {0, 1, 0, false}, {0, 0, 0, true}}));
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(linie(), (K{0, 0, 0, false}));
}

// The hinge command's second stage asks for the nodes in the middle of the
// sketch: "Wybierz węzły" in purple, centred across it and on half its
// height, and the prompt band's text at the top is covered by a box of the
// background 10 pixels wider on each side, drawn after it. The first stage
// has no such text.
TEST_F(WybraneNaSzkicu, HingeNodesAreAskedForInTheMiddleOfTheSketch) {
  auto f = Otworz();
  f->EdycjaGeometrii->BelkowyPrg.Click();
  ui::RecordingCanvas& c = Plotno(*f);
  auto srodkowe = [&c] {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut))
      if (o->Text == "Wybierz węzły" && o->Points.at(0).Y > 20) v.push_back(o);
    return v;
  };
  c.Clear();
  f->Przerysuj();
  EXPECT_TRUE(srodkowe().empty());
  KliknijBelke(*f);
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
  c.Clear();
  f->Przerysuj();
  const auto v = srodkowe();
  ASSERT_EQ(v.size(), 1u);
  const int W = f->PaintBoxSzkic.Width(), H = f->PaintBoxSzkic.Height();
  const ui::TSize t = c.TextExtent("Wybierz węzły");
  EXPECT_EQ(v[0]->Font.Color, ui::clPurple);
  EXPECT_NEAR(v[0]->Points.at(0).X + t.cx / 2.0, W / 2.0, 1.0);
  EXPECT_NEAR(v[0]->Points.at(0).Y + t.cy / 2.0, H / 2.0, 1.0);
  // The band's own text, then the box over it.
  const auto& ops = c.Ops();
  std::size_t pasek = ops.size(), zakrycie = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const ui::DrawOp& o = ops[i];
    if (o.Kind == ui::DrawKind::TextOut && o.Text == f->TekstPolecenia && o.Points.at(0).Y == 2) pasek = i;
    if (o.Kind == ui::DrawKind::Rectangle && o.Rect.Top == 0 && o.Rect.Bottom == 20 && o.Brush.Color == ui::clWhite &&
        o.Rect.Left == W / 2 - c.TextExtent(f->TekstPolecenia).cx / 2 - 10 &&
        o.Rect.Right == W / 2 + c.TextExtent(f->TekstPolecenia).cx / 2 + 10)
      zakrycie = i;
  }
  ASSERT_LT(pasek, ops.size());
  ASSERT_LT(zakrycie, ops.size());
  EXPECT_GT(zakrycie, pasek);
}

// A direct repaint of the sketch (not a paint event of the window) writes
// the running command's prompt band again, with the tool's name; once the
// command ends the repaint writes no prompt.
TEST_F(WybraneNaSzkicu, DirectRepaintWritesThePromptBandAgain) {
  auto f = Otworz();
  f->EdycjaGeometrii->BelkowyPrg.Click();
  const std::string prompt = f->TekstPolecenia;
  ASSERT_FALSE(prompt.empty());
  ui::RecordingCanvas& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  const ui::DrawOp* t = c.FindText(prompt);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Font.Color, ui::clRed);
  EXPECT_TRUE(t->Font.Style & ui::fsBold);
  EXPECT_EQ(t->Points.at(0).Y, 2);
  // The band under it: the middle half of the sketch's width at the top.
  const int w = f->PaintBoxSzkic.Width();
  bool pas = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::FillRect))
    pas = pas || (o->Rect.Left == w / 4 && o->Rect.Right == 3 * w / 4 && o->Rect.Top == 0);
  EXPECT_TRUE(pas);
  // The tool's name at the right.
  EXPECT_NE(c.FindText("Okno"), nullptr);
  f->SpeedButtonZakoncz.Click();
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText(prompt), nullptr);
}

// "Dodaj pręty..": with the first node picked the rubber line runs from
// it to the mouse, 1 pixel not-XOR; the next move draws the old line again
// (which takes it away) and the new one; a repaint leaves nothing to take
// away.
TEST_F(WybraneNaSzkicu, RubberLineFollowsTheMouseFromTheLastPickedPoint) {
  auto f = Otworz();
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) p->ButtonOK.Click();
  };
  f->EdycjaGeometrii->DodajPret.Click();
  KliknijWezel(*f, 2);
  ASSERT_EQ(E().Edycja.PunktyWyboru.size(), 1u);
  const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[1];
  ui::RecordingCanvas& c = Plotno(*f);
  // The rubber lines start at the picked point (the pick's cross-hair is
  // drawn not-XOR across the whole sketch as well).
  auto gumki = [&c, p] {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> r;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Mode == ui::pmNotXor && o->Pen.Width == 1 && o->Points.at(0) == p)
        r.emplace_back(o->Points.at(0), o->Points.at(1));
    return r;
  };
  using L = std::pair<ui::TPoint, ui::TPoint>;
  c.Clear();
  f->PaintBoxSzkic.MouseMove(0, 300, 300);
  EXPECT_EQ(gumki(), (std::vector<L>{{p, {300, 300}}}));
  c.Clear();
  f->PaintBoxSzkic.MouseMove(0, 310, 320);
  EXPECT_EQ(gumki(), (std::vector<L>{{p, {300, 300}}, {p, {310, 320}}}));
  // A window paint, then a command's own repaint: each has wiped the
  // line, so drawing it again would leave it on the sketch.
  f->PaintBoxSzkic.Paint();
  c.Clear();
  f->PaintBoxSzkic.MouseMove(0, 320, 330);
  EXPECT_EQ(gumki(), (std::vector<L>{{p, {320, 330}}}));
  f->Przerysuj();
  c.Clear();
  f->PaintBoxSzkic.MouseMove(0, 330, 340);
  EXPECT_EQ(gumki(), (std::vector<L>{{p, {330, 340}}}));
  f->SpeedButtonZakoncz.Click();
}

// "Dodaj pręty.." on the portal from node 2 (0, 0, 3) to node 4 (6, 0, 0).
// In one part: the bar 2-4 is drawn 2 px over the repainted sketch, no
// node is made and no node gets a square. In three parts: nodes at
// (2, 0, 2) and (4, 0, 1), the three bars between them drawn 2 px, "Pokaż
// węzły" ticked, and the nodes from 4 (the count before the step) to 6
// each get a blue square of 1 px from (x − 1, y − 1) to (x + 2, y + 2).
TEST_F(WybraneNaSzkicu, BarsAndNodesOfAChainStepStandOutAfterIt) {
  for (const int czesci : {1, 3}) {
    SCOPED_TRACE(czesci);
    auto f = Otworz();
    ui::App().ModalHandler = [czesci](ui::Form& d) {
      if (auto* p = dynamic_cast<TFormPrzRamy*>(&d)) {
        p->EditPodz.SetText(std::to_string(czesci));
        p->ButtonOK.Click();
      }
    };
    f->EdycjaGeometrii->DodajPret.Click();
    ui::App().ModalHandler = nullptr;
    ASSERT_FALSE(f->PokazWezly.Checked());
    KliknijWezel(*f, 2);
    ui::RecordingCanvas& c = Plotno(*f);
    c.Clear();
    KliknijWezel(*f, 4);
    const auto& w = E().WspolrzedneWezlow;
    ASSERT_EQ(w.size(), czesci == 1 ? 4u : 6u);
    std::vector<int> droga{2, 4};
    if (czesci == 3) {
      auto wezel = [&w](double x, double z) {
        for (std::size_t i = 0; i < w.size(); ++i)
          if (std::abs(w[i].x - x) < 1e-9 && std::abs(w[i].z - z) < 1e-9) return static_cast<int>(i + 1);
        return 0;
      };
      droga = {2, wezel(2, 2), wezel(4, 1), 4};
      ASSERT_NE(droga[1], 0);
      ASSERT_NE(droga[2], 0);
    }
    const auto& pw = E().Widok.PunktyWezlow;
    auto szeroka = [&](int a, int b) {
      int n = 0;
      for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
        if (o->Pen.Width != 2) continue;
        const ui::TPoint s = o->Points.at(0), k = o->Points.at(1);
        n += (s == pw[a - 1] && k == pw[b - 1]) || (s == pw[b - 1] && k == pw[a - 1]);
      }
      return n;
    };
    for (std::size_t i = 0; i + 1 < droga.size(); ++i) EXPECT_EQ(szeroka(droga[i], droga[i + 1]), 1) << droga[i];
    std::vector<ui::TRect> kwadraty;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      if (o->Pen.Color == ui::clBlue && o->Pen.Width == 1 && o->Rect.Right - o->Rect.Left == 3 &&
          o->Rect.Bottom - o->Rect.Top == 3)
        kwadraty.push_back(o->Rect);
    std::vector<ui::TRect> oczekiwane;
    if (czesci == 3)
      for (int n : {4, 5, 6}) oczekiwane.push_back({pw[n - 1].X - 1, pw[n - 1].Y - 1, pw[n - 1].X + 2, pw[n - 1].Y + 2});
    EXPECT_EQ(kwadraty, oczekiwane);
    EXPECT_EQ(f->PokazWezly.Checked(), czesci == 3);
    f->SpeedButtonZakoncz.Click();
  }
}

// "Powiel pręty..": while the motif dialog asks, the picked beam is blue,
// width 3, and not red (a shown motif takes the pick's object away from
// the marked elements); after the dialog nothing is left selected.
TEST_F(WybraneNaSzkicu, DuplicationMotifIsBlueWhileItsDialogAsks) {
  auto f = Otworz();
  int niebieskie = -1, czerwone = -1;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (m == nullptr) return;
    ui::RecordingCanvas& c = Plotno(*f);
    niebieskie = Linie(c, ui::clBlue, 2, 3);
    czerwone = Linie(c, ui::clRed, 2, 3);
    m->SpeedButtonAnuluj.Click();
  };
  f->EdycjaGeometrii->PowielBelki.Click();
  Plotno(*f).Clear();
  KliknijBelke(*f);
  EXPECT_EQ(niebieskie, 1);
  EXPECT_EQ(czerwone, 0);
  EXPECT_TRUE(E().Edycja.PretyZebrane.empty());
}

// "Nowy podział" of the division, 4 parts changed to 2 in the same
// variant: the band is filled across the whole sketch width and says
// "Podział: 2" at its left, after which no "Podział: 4" is written.
TEST_F(WybraneNaSzkicu, NewNumberOfPiecesReplacesTheOldInThePromptBand) {
  auto f = Otworz();
  std::string czesci = "4";
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* p = dynamic_cast<TFormPodzBelek*>(&d);
    if (p == nullptr) return;
    p->EditPodz.SetText(czesci);
    p->EditDlMin.SetText("0,01 m");
    p->ButtonOK.Click();
  };
  f->EdycjaGeometrii->PodzielElem.Click();
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PodzielPrety);
  ui::RecordingCanvas& c = Plotno(*f);
  c.Clear();
  czesci = "2";
  f->EdycjaGeometrii->NowaWartoscWybor.Click();
  ASSERT_EQ(E().Edycja.LiczbaCzesci, 2);
  const ui::DrawOp* t = c.FindText("Podział: 2");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points.at(0).X, 3);
  EXPECT_EQ(c.FindText("Podział: 4"), nullptr);
  bool pas = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::FillRect))
    pas = pas || (o->Rect.Left == 0 && o->Rect.Top == 0 && o->Rect.Right == f->PaintBoxSzkic.Width());
  EXPECT_TRUE(pas);
}

// The two points of a node coordinate system at nodes 2 (0, 0, 3) and 3
// (6, 0, 3): blue squares from (x − 2, y − 2) to (x + 3, y + 3) of the
// nodes' own sketch points, labelled "x`" and "y`" at (x + 4, y − 12).
TEST_F(WybraneNaSzkicu, PointsOfANodeSystemAreMarked) {
  auto f = Otworz();
  E().Edycja.PunktyUkladu = {{0, 0, 3}, {6, 0, 3}};
  ui::RecordingCanvas& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  for (const auto& [n, tekst] : std::vector<std::pair<int, std::string>>{{2, "x`"}, {3, "y`"}}) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    const ui::DrawOp* t = c.FindText(tekst);
    ASSERT_NE(t, nullptr) << tekst;
    EXPECT_EQ(t->Points.at(0), (ui::TPoint{p.X + 4, p.Y - 12})) << tekst;
    EXPECT_EQ(t->Font.Color, ui::clBlue);
    bool kwadrat = false;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      kwadrat = kwadrat || (o->Rect.Left == p.X - 2 && o->Rect.Top == p.Y - 2 && o->Rect.Right == p.X + 3 &&
                            o->Rect.Bottom == p.Y + 3 && o->Pen.Color == ui::clBlue);
    EXPECT_TRUE(kwadrat) << tekst;
  }
  // Three points are no pick of a node system.
  E().Edycja.PunktyUkladu.push_back({6, 0, 0});
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(c.FindText("x`"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test
