// "Połącz węzły" in the headless main window: the nodes picked by a window
// on the sketch, "Łączenie węzłów" choosing where the joined node goes,
// and the nodes, bars and plane elements read back from the task's files.
//
// The frame seen from above (x to the right, y upward): nodes 1 (0, 0),
// 2 (2, 0), 3 (2,1; 0,5), 4 (4, 0); bars 1-2 and 3-4. Nodes 2 and 3 are
// picked together; joined, node 3 goes and node 4 becomes node 3.
#include <string>

#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/laczenie_wezlow_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"

namespace qd6::edytor::test {
namespace {

class LaczenieWezlow : public OknoPortalu {
 protected:
  std::unique_ptr<TFormDane> Rama() {
    return OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {2.1, 0.5, 0}, {4, 0, 0}}, TypModeluZadania::Rama3D,
                           {{1, 2}, {3, 4}});
  }
  // A window drawn round the sketch points of the nodes.
  static void Okno(TFormDane& f, std::initializer_list<int> wezly) {
    int l = 100000, t = 100000, r = -100000, b = -100000;
    for (int n : wezly) {
      const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
      l = std::min(l, p.X), r = std::max(r, p.X), t = std::min(t, p.Y), b = std::max(b, p.Y);
    }
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, l - 4, t - 4);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, r + 4, b + 4);
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
};

// Each way of placing the joined node, worked from the coordinates: the
// mean (2,05; 0,25), the highest on the sketch (node 3), the lowest and
// the leftmost (node 2), the rightmost (node 3), a point typed (5; 6; 0)
// and the second line of the list (node 3). The bars follow the joined
// node: 1-2 and 2-3.
TEST_F(LaczenieWezlow, EachWayPlacesTheJoinedNode) {
  struct Przypadek {
    const char* nazwa;
    WariantLaczenia wariant;
    double x, y;
  };
  const Przypadek przypadki[] = {
      {"Srednie", WariantLaczenia::Srednie, 2.05, 0.25},       {"Najwyzszy", WariantLaczenia::DoNajwyzszego, 2.1, 0.5},
      {"Najnizszy", WariantLaczenia::DoNajnizszego, 2, 0},     {"Lewy", WariantLaczenia::DoLewego, 2, 0},
      {"Prawy", WariantLaczenia::DoPrawego, 2.1, 0.5},         {"Wspolrzedne", WariantLaczenia::Wspolrzedne, 5, 6},
      {"Numer", WariantLaczenia::Numer, 2.1, 0.5},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    auto f = Rama();
    const WariantLaczenia w = p.wariant;
    ui::App().ModalHandler = [w](ui::Form& okno) {
      if (auto* d = dynamic_cast<TFormRazemWez*>(&okno)) {
        ui::RadioButton* r[] = {&d->RadioButtonSrednie, &d->RadioButtonPrzeciecie, &d->RadioButtonNajwyzszy,
                                &d->RadioButtonNajnizszy, &d->RadioButtonLewy, &d->RadioButtonPrawy,
                                &d->RadioButtonWspolrzedne, &d->RadioButtonNumer, &d->RadioButtonSzukaj};
        r[static_cast<int>(w)]->SetChecked(true);
        d->ButtonOK.Click();
      } else if (auto* d = dynamic_cast<TFormWspWezla*>(&okno)) {
        d->EditX.SetText("5");
        d->EditY.SetText("6");
        d->EditZ.SetText("0");
        d->ButtonOK.Click();
      } else if (auto* d = dynamic_cast<TFormNumWezla*>(&okno)) {
        ASSERT_EQ(d->ListBoxWezly.Items().Count(), 2);
        EXPECT_EQ(d->ListBoxWezly.Items()[1].substr(0, 8), "2.X=2,1,");
        d->ListBoxWezly.SetItemIndex(1);
        d->ButtonOK.Click();
      }
    };
    f->EdycjaGeometrii->PolaczWez.Click();
    Okno(*f, {2, 3});
    const std::vector<TWezel> wez = Wez();
    ASSERT_EQ(wez.size(), 3u);
    Punkt(wez[0], 0, 0, 0);
    Punkt(wez[1], p.x, p.y, 0);
    Punkt(wez[2], 4, 0, 0);
    const std::vector<TPret> b = Bel();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Wezel1, 1);
    EXPECT_EQ(b[0].Wezel2, 2);
    EXPECT_EQ(b[1].Wezel1, 2);
    EXPECT_EQ(b[1].Wezel2, 3);
    f->SpeedButtonZakoncz.Click();
    ui::App().ModalHandler = nullptr;
  }
  // The two ends of bar 1-2: the system's message, nothing changed.
  auto f = Rama();
  ui::App().ModalHandler = [](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormRazemWez*>(&okno)) d->ButtonOK.Click();
  };
  f->EdycjaGeometrii->PolaczWez.Click();
  Okno(*f, {1, 2});
  EXPECT_EQ(IleKomunikatow("Węzły należą do jednego elementu"), 1);
  EXPECT_EQ(Wez().size(), 4u);
}

// While "Łączenie węzłów" asks where the picked nodes 2 and 3 go, each
// has a red square of 2 px from 5 pixels left of and above its sketch
// point to 5 right of and below it. The answer given ("Anuluj", or "OK"
// and the join made), a repaint marks no node.
TEST_F(LaczenieWezlow, PickedNodesAreMarkedWhileTheJoinAsksWhereTheyGo) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    auto f = Rama();
    ui::RecordingCanvas& c = Plotno(*f);
    auto kwadraty = [&c] {
      std::vector<ui::TRect> v;
      for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
        if (o->Pen.Color == ui::clRed && o->Pen.Width == 2 && o->Rect.Right - o->Rect.Left == 10) v.push_back(o->Rect);
      return v;
    };
    std::vector<ui::TRect> wDialogu;
    ui::App().ModalHandler = [&](ui::Form& okno) {
      if (auto* d = dynamic_cast<TFormRazemWez*>(&okno)) {
        wDialogu = kwadraty();
        if (ok) {
          d->RadioButtonSrednie.SetChecked(true);
          d->ButtonOK.Click();
        } else {
          d->SpeedButtonAnuluj.Click();
        }
      }
    };
    f->EdycjaGeometrii->PolaczWez.Click();
    const ui::TPoint p2 = E().Widok.PunktyWezlow[1], p3 = E().Widok.PunktyWezlow[2];
    c.Clear();
    Okno(*f, {2, 3});
    ui::App().ModalHandler = nullptr;
    auto kwadrat = [](ui::TPoint p) { return ui::TRect{p.X - 5, p.Y - 5, p.X + 5, p.Y + 5}; };
    EXPECT_EQ(wDialogu, (std::vector<ui::TRect>{kwadrat(p2), kwadrat(p3)}));
    EXPECT_EQ(Wez().size(), ok ? 3u : 4u);
    c.Clear();
    f->Przerysuj();
    EXPECT_TRUE(kwadraty().empty());
    f->SpeedButtonZakoncz.Click();
  }
}

// "Razem automat" with a radius of 0,01 m: node 1 at (0,005; 0), used by
// no bar, lies within the radius of node 2 (0, 0), the start of the one bar
// 2-3. The unused node goes first, so the bar keeps its end at (0, 0):
// two nodes, (0, 0) and (6, 0), and the bar 1-2.
TEST_F(LaczenieWezlow, MergeDeletesTheUnusedNodesBeforeItJoins) {
  auto f = OtworzRameZGory({{0.005, 0, 0}, {0, 0, 0}, {6, 0, 0}}, TypModeluZadania::Rama3D, {{2, 3}});
  ui::App().ModalHandler = [](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormRazemAuto*>(&okno)) {
      d->EditPromien.SetText("0,01 m");
      d->ButtonOK.Click();
    }
  };
  f->EdycjaGeometrii->RazemWez.Click();
  ui::App().ModalHandler = nullptr;
  const std::vector<TWezel> wez = Wez();
  ASSERT_EQ(wez.size(), 2u);
  Punkt(wez[0], 0, 0, 0);
  Punkt(wez[1], 6, 0, 0);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Wezel1, 1);
  EXPECT_EQ(b[0].Wezel2, 2);
}

// "Szukaj węzła" is the one way for a single node: node 2 picked alone,
// then node 3 picked as the target: node 2 goes onto node 3 (2,1; 0,5).
// "Nie pytaj więcej" holds for the next pick of the command: it goes
// straight to the pick of its target node.
TEST_F(LaczenieWezlow, OneNodeGoesOntoTheNodePickedNext) {
  auto f = Rama();
  int dialogi = 0;
  ui::App().ModalHandler = [&dialogi](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormRazemWez*>(&okno)) {
      ++dialogi;
      EXPECT_FALSE(d->RadioButtonSrednie.Enabled());
      EXPECT_TRUE(d->RadioButtonSzukaj.Checked());
      d->CheckBoxNiePytaj.SetChecked(true);
      d->ButtonOK.Click();
    }
  };
  f->EdycjaGeometrii->PolaczWez.Click();
  KliknijWezel(*f, 2);
  KliknijWezel(*f, 3);
  std::vector<TWezel> wez = Wez();
  ASSERT_EQ(wez.size(), 3u);
  Punkt(wez[1], 2.1, 0.5, 0);
  std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].Wezel2, 2);
  EXPECT_EQ(b[1].Wezel1, 2);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PolaczWezly);
  KliknijWezel(*f, 1);
  EXPECT_EQ(dialogi, 1);
  EXPECT_NE(E().Edycja.Polecenie, PolecenieEdycji::PolaczWezly);
  EXPECT_EQ(Wez().size(), 3u);
}

// Plane elements: the corners follow the joined node and a triangle
// keeps its corners in order. Two triangles of a wall seen in XY:
// (1, 2, 3) = (0,0), (2,0), (0,−1) and (4, 5, 6) = (1,1), (1,−1), (2,1).
// "Przecięcie krawędzi" of nodes 1 and 4: the edge 1–2 crosses the edge
// 4–5 at (1, 0), a new node; it takes the place of node 1 in the first
// triangle and of node 4 in the second, and nodes 1 and 4 go: the nodes
// are then (2,0), (0,−1), (1,−1), (2,1), (1,0) and the triangles
// (5, 1, 2) and (5, 3, 4).
TEST_F(LaczenieWezlow, CrossingOfTheEdgesBecomesTheCommonCorner) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder_.string(), "Test");
  const std::vector<TWezel> w{{0, 0, 0}, {2, 0, 0}, {0, -1, 0}, {1, 1, 0}, {1, -1, 0}, {2, 1, 0}};
  std::vector<TElementPlaski> el(2);
  const std::int32_t rogi[2][3] = {{1, 2, 3}, {4, 5, 6}};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) el[i].Wezly[k] = rogi[i][k];
  TNaglowekZadania h{};
  h.TypModelu = TypModeluZadania::Tarcza;
  h.LiczbaWezlow = 6;
  h.LiczbaPlaskich = 2;
  NaglowekWidokuZGory(h);
  ASSERT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  auto f = Otworz(false);
  ui::App().ModalHandler = [](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormRazemWez*>(&okno)) d->RadioButtonPrzeciecie.Click();
  };
  f->EdycjaGeometrii->PolaczWez.Click();
  // The window from (0, 0) to (1, 1) holds nodes 1 and 4 alone.
  Okno(*f, {1, 4});
  const std::vector<TWezel> wez = Wez();
  ASSERT_EQ(wez.size(), 5u);
  Punkt(wez[0], 2, 0, 0);
  Punkt(wez[1], 0, -1, 0);
  Punkt(wez[2], 1, -1, 0);
  Punkt(wez[3], 2, 1, 0);
  Punkt(wez[4], 1, 0, 0, 1e-6);
  std::vector<TElementPlaski> p;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Wezly[0], 5);
  EXPECT_EQ(p[0].Wezly[1], 1);
  EXPECT_EQ(p[0].Wezly[2], 2);
  EXPECT_EQ(p[1].Wezly[0], 5);
  EXPECT_EQ(p[1].Wezly[1], 3);
  EXPECT_EQ(p[1].Wezly[2], 4);
}

}  // namespace
}  // namespace qd6::edytor::test
