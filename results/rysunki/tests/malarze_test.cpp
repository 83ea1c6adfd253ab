// The painters of the results picture on a recording canvas: what is drawn
// where, with which pen, against the rules of the picture worked out by
// hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/odswiezanie.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/rysunki/wydruk.h"
#include "results/tests/zadanie_testowe.h"
#include "results/widok.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class Malarze : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Wyniki& w = Stan();
    w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(ui::clWhite);
    UstawKoloryRysunku(Stan(), true);
    w.Liczby.KropkaDziesietna = false;
  }
  // Nodes at the given screen points (the view is not computed).
  void Wezly(const std::vector<ui::TPoint>& punkty) {
    Wyniki& w = Stan();
    w.NaglowekZadania.LiczbaWezlowSolvera = static_cast<std::int32_t>(punkty.size());
    w.WspolrzedneWezlow.assign(punkty.size(), Punkt3{});
    w.WidoczneWezly.assign(punkty.size(), 1);
    w.Rysunek.PunktyEkranu = punkty;
  }
  void Prety(const std::vector<std::pair<int, int>>& b) {
    Wyniki& w = Stan();
    w.ElementyPretowe.clear();
    for (auto [a, c] : b) {
      TPret p{};
      p.Wezel1 = a;
      p.Wezel2 = c;
      w.ElementyPretowe.push_back(p);
    }
    w.WidocznePrety.assign(b.size(), 1);
  }
  void Plaskie(const std::vector<std::array<std::int32_t, 5>>& e) {
    Wyniki& w = Stan();
    w.ElementyPlaskie.clear();
    for (const auto& n : e) {
      TElementPlaski p{};
      for (int k = 0; k < 5; ++k) p.Wezly[k] = n[k];
      w.ElementyPlaskie.push_back(p);
    }
    w.WidocznePlaskie.assign(e.size(), 1);
  }
  static std::vector<std::pair<ui::TPoint, ui::TPoint>> Odcinki(const ui::RecordingCanvas& c) {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> v;
    for (const auto* op : c.OfKind(ui::DrawKind::LineTo)) v.push_back({op->Points[0], op->Points[1]});
    return v;
  }
  using Odcinek = std::pair<ui::TPoint, ui::TPoint>;
};

TEST_F(Malarze, ModelDrawsBarsAndTheEdgesOfEachPlaneElement) {
  // Nodes 1..6; a bar 1-2; a triangle 3-4-5 (fourth node 0) and a five-node
  // element 1-3-4-5-6.
  Wezly({{10, 10}, {90, 10}, {10, 50}, {50, 50}, {50, 90}, {10, 90}});
  Prety({{1, 2}});
  Plaskie({{3, 4, 5, 0, 0}, {1, 3, 4, 5, 6}});
  ui::RecordingCanvas c(200, 200);
  RysujModel(Stan(), c, 200, 200);
  const std::vector<Odcinek> oczekiwane = {
      {{10, 10}, {90, 10}},                                                        // the bar
      {{10, 50}, {50, 50}}, {{50, 50}, {50, 90}}, {{50, 90}, {10, 50}},            // closed to its first node
      {{10, 10}, {10, 50}}, {{10, 50}, {50, 50}}, {{50, 50}, {50, 90}}, {{50, 90}, {10, 90}}, {{10, 90}, {10, 10}}};
  EXPECT_EQ(Odcinki(c), oczekiwane);
  for (const auto* op : c.OfKind(ui::DrawKind::LineTo)) {
    EXPECT_EQ(op->Pen.Width, 1);
    EXPECT_EQ(op->Pen.Color, ui::clNavy);  // the model colour on white
  }
}

// A shell of two squares, the first one a reinforcement place: its four
// edges stand out in grey 3 pixels wide while another place is picked and
// while a new place is chosen as a fragment ("Fragment"), and not
// otherwise; the square without a place never does.
TEST_F(Malarze, PlacedElementsStandOutWhileANewPlaceIsChosen) {
  Wezly({{10, 10}, {50, 10}, {90, 10}, {10, 50}, {50, 50}, {90, 50}});
  Plaskie({{1, 2, 5, 4, 0}, {2, 3, 6, 5, 0}});
  Wyniki& w = Stan();
  w.NaglowekZadania.TypModelu = 10;
  w.ZelbetPlyt.ZbrojenieWPunktach.assign(2, TZbrojeniePlyty{});
  w.ZelbetPlyt.ZbrojenieWPunktach[0].Miejsce = 1;
  auto szare = [&] {
    ui::RecordingCanvas c(200, 200);
    RysujModel(w, c, 200, 200);
    std::vector<Odcinek> v;
    for (const auto* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == 3 && op->Pen.Color == ui::clGray) v.push_back({op->Points[0], op->Points[1]});
    return v;
  };
  const std::vector<Odcinek> pierwszy = {{{10, 10}, {50, 10}}, {{50, 10}, {50, 50}}, {{50, 50}, {10, 50}}, {{10, 50}, {10, 10}}};
  EXPECT_TRUE(szare().empty());
  w.ZelbetPlyt.DefiniowanieMiejsca = true;
  EXPECT_EQ(szare(), pierwszy);
  w.ZelbetPlyt.DefiniowanieMiejsca = false;
  w.FragmentZelbetowy = true;
  EXPECT_EQ(szare(), pierwszy);
  w.FragmentZelbetowy = false;
  EXPECT_TRUE(szare().empty());
}

// While a shell's fragment is chosen ("Fragment") the outline of the shown
// elements stands over the whole picture: the six free edges of two
// squares side by side, blue and 3 pixels wide, not the edge 2-5 they
// share; with the second square hidden, the first one's four. Without the switch there
// is no such line.
TEST_F(Malarze, FreeEdgesOfTheShownShellStandOutWhileAFragmentIsChosen) {
  Wezly({{10, 10}, {50, 10}, {90, 10}, {10, 50}, {50, 50}, {90, 50}});
  Plaskie({{1, 2, 5, 4, 0}, {2, 3, 6, 5, 0}});
  Wyniki& w = Stan();
  w.NaglowekZadania.TypModelu = 10;
  w.Rysunek.ModelSam = true;
  // The blue edges as unordered pairs of points.
  auto niebieskie = [&] {
    ui::RecordingCanvas c(200, 200);
    RysujWyniki(w, c, 200, 200);
    std::vector<std::array<int, 4>> v;
    for (const auto* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == 3 && op->Pen.Color == ui::clBlue) {
        ui::TPoint a = op->Points[0], b = op->Points[1];
        if (std::make_pair(b.X, b.Y) < std::make_pair(a.X, a.Y)) std::swap(a, b);
        std::array<int, 4> k{a.X, a.Y, b.X, b.Y};
        if (std::find(v.begin(), v.end(), k) == v.end()) v.push_back(k);
      }
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_TRUE(niebieskie().empty());
  w.FragmentZelbetowy = true;
  EXPECT_EQ(niebieskie(), (std::vector<std::array<int, 4>>{{10, 10, 10, 50},
                                                          {10, 10, 50, 10},
                                                          {10, 50, 50, 50},
                                                          {50, 10, 90, 10},
                                                          {50, 50, 90, 50},
                                                          {90, 10, 90, 50}}));
  w.WidocznePlaskie[1] = 0;  // the second square hidden: the first one's outline
  EXPECT_EQ(niebieskie(), (std::vector<std::array<int, 4>>{
                              {10, 10, 10, 50}, {10, 10, 50, 10}, {10, 50, 50, 50}, {50, 10, 50, 50}}));
  w.FragmentZelbetowy = false;
}

// The layer prefix of a short reinforcement read-out (the design moment of
// the layer shown, 12,5 kNm/m in every layer) by the model and the layer:
// a plate's bottom and top faces "d" and "g", a bent shell's lower and
// upper faces "(-)" and "(+)", a wall's and a shell's membrane state "X".
TEST_F(Malarze, ReinforcementReadOutNamesTheFaceOfItsLayer) {
  struct Przypadek {
    std::int32_t typ;
    bool gorne, tarczowy;
    const char* poczatek;
  };
  const Przypadek przypadki[] = {
      {9, false, false, "dX="},   {9, true, false, "gX="},    {10, false, false, "(-)X="},
      {10, true, false, "(+)X="}, {10, false, true, "X="},    {8, false, false, "X="},
  };
  Wezly({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
  Plaskie({{1, 2, 3, 4, 0}});
  Wyniki& w = Stan();
  Zapisz("ZBO", std::vector<TZbrojenieObszaru>(1));
  TZbrojeniePlyty z{};
  z.Miejsce = 1;
  for (double& m : z.Momenty) m = 12.5;
  w.ZelbetPlyt.ZbrojenieWPunktach = {z};
  w.Rysunek.SrodkiPlaskichEkranu = {{50, 50}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.poczatek);
    w.NaglowekZadania.TypModelu = p.typ;
    w.ZelbetPlyt.Menu.PlytaGX = p.gorne;
    w.ZelbetPlyt.Menu.StanTarczowy = p.tarczowy;
    TMiejsceOdczytu m{};
    m.Rodzaj = p.typ == 8 || p.tarczowy ? kOdczytZbrojeniaTarczy : kOdczytZbrojeniaPlyty;
    m.Element = 1;
    w.Rysunek.MiejscaOdczytu = {m};
    ui::RecordingCanvas c(200, 200);
    RysujOdczytyZbrojeniaWMiejscach(w, c, 200, 200);
    std::vector<std::string> linie;
    for (const std::string& t : c.Texts())
      if (t.find("kNm/m") != std::string::npos) linie.push_back(t);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0].rfind(p.poczatek, 0), 0u) << linie[0];
    EXPECT_EQ(linie[0].substr(std::string(p.poczatek).size(), 4), "12,5") << linie[0];
  }
}

// On a list page (a picture under a printed list) the model marks its
// supported nodes: a 9-pixel square about node 2 of .POD and about nodes 2
// and 3 of .PTX, node 2 twice; on the screen none. The task's numbers go
// through the node map (numbers 12 and 13 at positions 2 and 3).
TEST_F(Malarze, ListPagesMarkTheSupportedNodesOfBothSupportFiles) {
  Wyniki& w = Stan();
  Wezly({{10, 10}, {90, 10}, {50, 50}});
  Prety({{1, 2}, {2, 3}});
  w.IndeksyWezlow.assign(14, 0);
  w.IndeksyWezlow[11] = 1, w.IndeksyWezlow[12] = 2, w.IndeksyWezlow[13] = 3;
  TPodpora p{};
  p.Wezel = 12;
  Zapisz("POD", std::vector<TPodpora>{p});
  TOpisPodpory o1{}, o2{};
  o1.Wezel = 12, o2.Wezel = 13;
  Zapisz("PTX", std::vector<TOpisPodpory>{o1, o2});
  auto kwadraty = [&w] {
    ui::RecordingCanvas c(200, 200);
    RysujModel(w, c, 200, 200);
    std::vector<std::array<int, 4>> v;
    for (const auto* op : c.OfKind(ui::DrawKind::Rectangle))
      v.push_back({op->Rect.Left, op->Rect.Top, op->Rect.Right, op->Rect.Bottom});
    return v;
  };
  EXPECT_TRUE(kwadraty().empty());
  w.Listy.TrybWyjscia = 2;
  const std::vector<std::array<int, 4>> oczekiwane = {{86, 6, 94, 14}, {86, 6, 94, 14}, {46, 46, 54, 54}};
  EXPECT_EQ(kwadraty(), oczekiwane);
  w.Listy.TrybWyjscia = 0;
}

TEST_F(Malarze, StraightBeamsAndShellsDrawThickBarsAndNothingIsDrawnBeforeTheView) {
  Wezly({{10, 10}, {90, 10}});
  Prety({{1, 2}});
  for (int typ : {1, 3, 4, 10}) {
    Stan().NaglowekZadania.TypModelu = static_cast<std::uint8_t>(typ);
    ui::RecordingCanvas c(200, 200);
    RysujModel(Stan(), c, 200, 200);
    ASSERT_EQ(c.Count(ui::DrawKind::LineTo), 1u) << typ;
    EXPECT_EQ(c.OfKind(ui::DrawKind::LineTo)[0]->Pen.Width, typ == 3 || typ == 10 ? 3 : 1) << typ;
    EXPECT_EQ(c.Pen.Width, 1) << "the pen is left 1 pixel wide";
  }
  Stan().Rysunek.PunktyEkranu.clear();
  ui::RecordingCanvas c(200, 200);
  RysujModel(Stan(), c, 200, 200);
  EXPECT_TRUE(c.Ops().empty());
}

TEST_F(Malarze, EdgesOnlyShowTheFreeEdgesUnlessTheDeflectionLayerIsOn) {
  // Two triangles sharing the edge 2-3: four free edges.
  Wezly({{10, 10}, {90, 10}, {10, 90}, {90, 90}});
  Stan().WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  Plaskie({{1, 2, 3, 0, 0}, {2, 4, 3, 0, 0}});
  Stan().Rysunek.Pokaz.PokazBrzegi = true;
  ui::RecordingCanvas c(200, 200);
  RysujModel(Stan(), c, 200, 200);
  EXPECT_EQ(c.Count(ui::DrawKind::LineTo), 4u);
  for (const auto& [a, b] : Odcinki(c)) {
    const bool wspolna = (a == ui::TPoint{90, 10} && b == ui::TPoint{10, 90}) ||
                         (b == ui::TPoint{90, 10} && a == ui::TPoint{10, 90});
    EXPECT_FALSE(wspolna);
  }
  // The deflection layer shows the whole mesh in the outline colour.
  Stan().Warstwa.Ugiecia = true;
  Stan().Rysunek.Pokaz.SiatkaModelu = true;
  ui::RecordingCanvas d(200, 200);
  RysujModel(Stan(), d, 200, 200);
  EXPECT_EQ(d.Count(ui::DrawKind::LineTo), 6u);
  EXPECT_EQ(d.OfKind(ui::DrawKind::LineTo)[0]->Pen.Color, ui::clAqua);
}

// Labels in a 200 x 100 frame. Three lines whose widest has 10 characters
// (60 pixels in the recording canvas) make a box 70 wide and 3·13 + 2 = 41
// high.
TEST_F(Malarze, ReadOutLabelsKeepInsideTheFrameAndRememberTheirPlace) {
  Wyniki& w = Stan();
  auto etykieta = [&](ui::TPoint p, TMiejsceOdczytu& m, int krok, ui::Color kolor) {
    for (const char* l : {"1234567890", "abc", "xyz"}) DodajLinieEtykiety(w, l);
    ui::RecordingCanvas c(200, 100);
    RysujEtykiete(w, c, 200, 100, krok, p, m, kolor);
    EXPECT_TRUE(w.Rysunek.LinieEtykiety.empty());
    const auto r = c.OfKind(ui::DrawKind::Rectangle);
    return r.empty() ? ui::TRect{} : r[0]->Rect;
  };
  // 20 pixels from the right edge: pushed left so that its right edge lies 5
  // inside the frame.
  TMiejsceOdczytu m{};
  EXPECT_EQ(etykieta({180, 20}, m, 1, ui::clYellow), (ui::TRect{125, 25, 195, 66}));
  EXPECT_EQ(m.OdsuniecieX, -55);
  EXPECT_EQ(m.OdsuniecieY, 5);
  EXPECT_EQ(m.SzerokoscEtykiety, 70);
  EXPECT_EQ(m.WysokoscEtykiety, 41);
  // The place remembers the offset at the next paint, unless the label is
  // aqua, which is always placed afresh.
  TMiejsceOdczytu przeciagniety{};
  przeciagniety.OdsuniecieX = 30;
  przeciagniety.OdsuniecieY = 10;
  EXPECT_EQ(etykieta({20, 20}, przeciagniety, 1, ui::clYellow), (ui::TRect{50, 30, 120, 71}));
  EXPECT_EQ(etykieta({20, 20}, przeciagniety, 1, ui::clAqua), (ui::TRect{25, 25, 95, 66}));
  EXPECT_EQ(przeciagniety.OdsuniecieX, 5);
  // Consecutive places on one bar: 5, 10 and 15 pixels right and down.
  for (int krok = 1; krok <= 3; ++krok) {
    TMiejsceOdczytu k{};
    EXPECT_EQ(etykieta({20, 5}, k, krok, ui::clYellow).Left, 20 + 5 * krok);
  }
  // A point on the frame's edge gets no label, and the lines still go.
  TMiejsceOdczytu brzeg{};
  EXPECT_EQ(etykieta({0, 50}, brzeg, 1, ui::clYellow), ui::TRect{});
  // On a page bitmap at four times the screen the gap is 8 pixels.
  w.Rysunek.Cel = CelRysunku::Strona;
  w.Rysunek.SkalaStrony = 4;
  TMiejsceOdczytu strona{};
  EXPECT_EQ(etykieta({20, 5}, strona, 1, ui::clYellow).Left, 28);
}

TEST_F(Malarze, FreeLabelsDrawOnTheFrameEdgeAndLeadWhiteOnADarkBackground) {
  Wyniki& w = Stan();
  w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(ui::clBlack);
  DodajLinieEtykiety(w, "Usunięta i jeszcze dłuższy tekst etykiety");
  EXPECT_EQ(w.Rysunek.LinieEtykiety[0], "Usunięta i jeszcze dłuższy tek");  // cut to 30 characters
  ui::RecordingCanvas c(200, 100);
  RysujEtykieteZTlem(w, c, 200, 100, {0, 50}, false, true, ui::clAqua);
  ASSERT_EQ(c.Count(ui::DrawKind::Rectangle), 1u);
  const auto linie = c.OfKind(ui::DrawKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Pen.Color, ui::clWhite);
  EXPECT_EQ(linie[0]->Points[0], (ui::TPoint{0, 50}));
  EXPECT_TRUE(w.Rysunek.LinieEtykiety.empty());
}

TEST_F(Malarze, TheCentredMessageSitsOnAPatchOfItsOwnSize) {
  ui::RecordingCanvas c(200, 100);
  PokazKomunikatNaRysunku(Stan(), c, 200, 50, ui::clGreen, "Abc");
  // 3 characters of 6 pixels, 13 high: x from 100 - 9, y from 50 - 6.
  ASSERT_EQ(c.Count(ui::DrawKind::FillRect), 1u);
  EXPECT_EQ(c.OfKind(ui::DrawKind::FillRect)[0]->Rect, (ui::TRect{91, 44, 109, 56}));
  const ui::DrawOp* t = c.FindText("Abc");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points[0], (ui::TPoint{91, 44}));
  EXPECT_EQ(t->Font.Color, ui::clGreen);
  EXPECT_EQ(t->Font.Style, ui::fsBold);
}

TEST_F(Malarze, TheStatusStripLeavesItsFirst300PixelsAlone) {
  ui::RecordingCanvas c(600, 400);
  OpisTrybuWyboru(Stan(), c, 600, 400, "Powiększanie oknem");
  ASSERT_EQ(c.Count(ui::DrawKind::FillRect), 1u);
  EXPECT_EQ(c.OfKind(ui::DrawKind::FillRect)[0]->Rect, (ui::TRect{300, 0, 600, 17}));
  const ui::DrawOp* t = c.FindText("Powiększanie oknem");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points[0].X, 300 - 18 * 6 / 2);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Powiększanie oknem");
}

TEST_F(Malarze, IconSquares) {
  struct Przypadek {
    int s;
    ui::TRect r;
  };
  // h = 1 below size 2, else s div 2; c = s div 2 + s mod 2, at least 1.
  const Przypadek przypadki[] = {{0, {9, 9, 11, 11}}, {1, {9, 9, 11, 11}}, {2, {9, 9, 11, 11}},
                                 {3, {9, 9, 12, 12}}, {4, {8, 8, 12, 12}}, {5, {8, 8, 13, 13}}};
  for (const auto& p : przypadki) EXPECT_EQ(KwadratIkony(10, 10, p.s), p.r) << p.s;
}

// The lumped masses of a dynamics task, circles of width 2 in the highlight
// colour around the deformed points, sized by the largest shown mass: 800
// kg has radius 20, 200 kg round(200/800 * 20) = 5, 40 kg (5 %)
// round(1) = 1, raised to the least radius 4; the 5000 kg at a hidden node
// is neither drawn nor the largest. Masses all 0 draw nothing.
TEST_F(Malarze, LumpedMassCirclesAreSizedByTheLargestShownMass) {
  struct TMasa {
    std::int32_t Wezel;
    float Masa;
  };
  Wyniki& w = Stan();
  Wezly({{50, 50}, {100, 50}, {150, 50}, {200, 50}});
  w.IndeksyWezlow = {0, 1, 2, 3, 4};
  w.WidoczneWezly[3] = 0;
  w.Rysunek.PunktyEkranuUgiete = {{52, 60}, {102, 60}, {152, 60}, {202, 60}};
  Zapisz("MAS", std::vector<TMasa>{{1, 800}, {2, 200}, {3, 40}, {4, 5000}});
  ui::RecordingCanvas c(300, 200);
  RysujMasySkupione(w, c, 300, 200);
  std::vector<ui::TRect> kola;
  for (const auto* op : c.OfKind(ui::DrawKind::Ellipse)) {
    kola.push_back(op->Rect);
    EXPECT_EQ(op->Pen.Width, 2);
    EXPECT_EQ(op->Pen.Color, static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]));
    EXPECT_EQ(op->Brush.Style, ui::bsClear);
  }
  const std::vector<ui::TRect> oczekiwane = {{32, 40, 72, 80}, {97, 55, 107, 65}, {148, 56, 156, 64}};
  EXPECT_EQ(kola, oczekiwane);

  Zapisz("MAS", std::vector<TMasa>{{1, 0}, {2, 0}});
  ui::RecordingCanvas d(300, 200);
  RysujMasySkupione(w, d, 300, 200);
  EXPECT_EQ(d.Count(ui::DrawKind::Ellipse), 0u);
}

// A support holding ux, uz and the rotation about Y in the XZ view: the
// translations are lines of (2·15) div 3 = 10 pixels on the far side of the
// node along x and z, in fuchsia; the rotation about Y points at the viewer
// and is a cross; a direction released in the variant is silver.
TEST_F(Malarze, SupportIconsFollowTheViewAndTheSupportsOfTheVariant) {
  Wyniki& w = Stan();
  Wezly({{50, 50}});
  w.IndeksyWezlow = {0, 1};
  w.NaglowekZadania.TypModelu = 4;
  w.NaglowekZadania.Solver324 = 1;
  const double xz[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  std::copy(xz, xz + 9, w.NaglowekZadania.MacierzWidoku);
  TPodpora p{};
  p.Wezel = 1;
  p.Stopnie[0] = p.Stopnie[2] = p.Stopnie[4] = 1;
  Zapisz("POD", std::vector<TPodpora>{p});
  w.KierunkiPodparcia = {{1, 0, 0, 0, 1, 0}};  // uz released in this variant
  w.Rysunek.Pokaz.PokazIkonyPodpor = true;
  ui::RecordingCanvas c(200, 200);
  RysujPodpory(w, c, 200, 200);
  std::vector<std::pair<Odcinek, ui::Color>> linie;
  for (const auto* op : c.OfKind(ui::DrawKind::LineTo)) linie.push_back({{op->Points[0], op->Points[1]}, op->Pen.Color});
  const std::vector<std::pair<Odcinek, ui::Color>> oczekiwane = {
      {{{45, 45}, {55, 55}}, ui::clBlue},  {{{55, 45}, {45, 55}}, ui::clBlue},  // the cross of ry
      {{{50, 50}, {40, 50}}, ui::clFuchsia},                                   // ux
      {{{50, 50}, {50, 60}}, ui::clSilver}};                                   // uz released
  EXPECT_EQ(linie, oczekiwane);
}

TEST_F(Malarze, CaptionsOfAVariantAnAddedVariantAModeAndAnEnvelope) {
  Wyniki& w = Stan();
  w.NaglowekZadania.LiczbaSchematow = 5;
  w.NaglowekZadania.LiczbaWariantowDodanych = 2;
  w.NazwyWariantow = {"G", "Q1", "Q2", "Q3", "S", "D1", "Kombinacja"};
  w.MnoznikiDodatnie.assign(7, 1.35);
  w.MnoznikiUjemne.assign(7, 1.35);
  w.MnoznikiDodatnie[0] = 1.1;
  w.MnoznikiUjemne[0] = 0.9;
  w.Menu.Statyka = true;
  w.Menu.ObliczenWar = true;
  w.BiezacyWariant = 7;
  EXPECT_EQ(PodpisWariantu(w), "Wariant: 7/2 (x1,35 - Kombinacja)");
  w.BiezacyWariant = 1;
  EXPECT_EQ(PodpisWariantu(w), "Wariant: 1 (x1,1/0,9 - G)");
  w.Menu.ObliczenWar = false;
  EXPECT_EQ(PodpisWariantu(w), "Wariant: 1 (G)");
  // A mode shape: ω = 20π gives f = 10 Hz and T = 0.1 s.
  w.Menu.Statyka = false;
  std::ofstream(Sciezka("ITD")) << "  62.83185307 1.5\r\n";
  EXPECT_EQ(PodpisWariantu(w), "Częstość: 1 (f=10Hz; T=0,1sek; B=1,5%)");
  // The envelope of bar forces led by Mg, summed, its maxima.
  w.Menu.Statyka = true;
  w.BiezacyWariant = 0;
  w.Warstwa.SilyPretow = true;
  w.NaglowekZadania.TypModelu = 4;
  BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow) = 6;
  w.Menu.SumujObw = true;
  w.Menu.RazemObw = false;
  w.Menu.MaxObw = true;
  w.Menu.ObliczenObw = true;
  EXPECT_EQ(PodpisWariantu(w), "Obwiednia wg Mg - przez sumowanie (Max - Obliczeniowe)");
}

// The deflection caption of an iterating run names the case's last
// accuracy from ".ITE" (the first number after the case and iteration
// columns, not the best one that may follow) and keeps "Za duże" of a case
// whose system was not regular as text; the selection of cable tensions
// iterates too.
TEST_F(Malarze, DeflectionCaptionShowsTheLastAccuracyOfTheShownCase) {
  Wyniki& w = Stan();
  w.NaglowekZadania.TypModelu = 4;
  w.NaglowekZadania.LiczbaSchematow = 2;
  w.NaglowekZadania.RodzajObliczen = 4;
  w.Menu.Statyka = true;
  w.Rysunek.SkalaUgiec = 0.01;
  std::ofstream(Sciezka("ITE"), std::ios::binary) << "    1    7     0.85     0.41/3\r\n    2    3  Za du\xBF" "e\r\n";
  auto Podpis = [&](int v) {
    w.BiezacyWariant = v;
    ui::RecordingCanvas c;
    OpisWidokuUgiec(w, c);
    const auto t = c.Texts();
    return t.empty() ? std::string() : t.back();
  };
  const std::string pierwszy = Podpis(1), drugi = Podpis(2);
  EXPECT_NE(pierwszy.find("  -  Błąd: 0.85%"), std::string::npos) << pierwszy;
  EXPECT_EQ(pierwszy.find("0.41"), std::string::npos) << pierwszy;
  EXPECT_NE(drugi.find("  -  Błąd: Za duże%"), std::string::npos) << drugi;
  // Linear statics has no iteration records to show.
  w.NaglowekZadania.RodzajObliczen = 0;
  EXPECT_EQ(Podpis(1).find("Błąd"), std::string::npos);
}

// A print page 100 mm high with the picture 180 x 120 mm: the printed scale
// is the first whole 1:n at which the extent fits the picture less 10 mm each
// side.
TEST_F(Malarze, PrintedScaleFitsThePictureLess20Millimetres) {
  struct Przypadek {
    double ex, ey;
    std::int32_t n;
  };
  // 1.6 m over 160 mm is exactly 1:10, so 1:11; 2.5 m over 100 mm is 1:25.
  const Przypadek przypadki[] = {{1.6, 0.5, 11}, {1.0, 2.5, 26}, {0, 0, 1}};
  for (const auto& p : przypadki) {
    Wyniki& w = Stan();
    w.NaglowekZadania.SzerokoscRysunku = 180;
    w.NaglowekZadania.WysokoscRysunku = 120;
    w.Rysunek.ZakresX = p.ex;
    w.Rysunek.ZakresY = p.ey;
    w.Rysunek.PunktyEkranu.clear();
    DrukujObraz(w);
    EXPECT_EQ(w.Rysunek.SkalaWydruku, p.n) << p.ex << " x " << p.ey;
    EXPECT_EQ(w.Rysunek.Cel, CelRysunku::Ekran);
  }
}

// A value label: the prefix, the value with the drawing's decimals (a
// negative setting the variable format: four significant digits, no
// decimals from 9999 up; under the zero threshold "0,0"), the suffix, the
// whole cut to 30 characters (letters, not bytes).
struct PrzypadekOpisu {
  const char* nazwa;
  std::string przedrostek, przyrostek;
  int miejsca;
  bool kropka;
  double x;
  std::string linia;
};

class OpisWartosci : public Malarze, public ::testing::WithParamInterface<PrzypadekOpisu> {};

TEST_P(OpisWartosci, PrzedrostekWartoscPrzyrostek) {
  const PrzypadekOpisu& p = GetParam();
  Wyniki& w = Stan();
  w.Liczby.MiejscaDziesietneRysunku = static_cast<std::int8_t>(p.miejsca);
  w.Liczby.KropkaDziesietna = p.kropka;
  w.Liczby.LiczbaMinimalna = 1e-6f;
  w.Rysunek.LinieEtykiety = {"War: 1"};
  DodajOpisWartosci(w, p.przedrostek, p.przyrostek, p.x);
  EXPECT_EQ(w.Rysunek.LinieEtykiety, (std::vector<std::string>{"War: 1", p.linia}));
}

INSTANTIATE_TEST_SUITE_P(
    Malarze, OpisWartosci,
    ::testing::Values(PrzypadekOpisu{"Zmienny", "", "MPa", -1, false, 1.5, "1,5MPa"},
                      PrzypadekOpisu{"DwaMiejsca", "p=", " kPa", 2, false, 12.3456, "p=12,35 kPa"},
                      PrzypadekOpisu{"BezMiejsc", "", "m", 0, false, 12.7, "13m"},
                      PrzypadekOpisu{"DuzaBezMiejsc", "", "kN", -1, false, 123456.7, "123457kN"},
                      PrzypadekOpisu{"PonizejProgu", "N=", "", 3, false, 1e-9, "N=0,0"},
                      PrzypadekOpisu{"Kropka", "", "MPa", -1, true, -0.25, "-0.25MPa"},
                      PrzypadekOpisu{"UcietaDo30Liter", "Długi przedrostek wartości: ", " MPa", -1, false, 1.5,
                                     "Długi przedrostek wartości: 1,"}),
    [](const ::testing::TestParamInfo<PrzypadekOpisu>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki::testy
