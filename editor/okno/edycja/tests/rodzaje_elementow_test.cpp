// The element-kind layers on a recorded sketch: double bars and plane
// elements, plane-strain and cracking elements and their read-outs.
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/opisy_elementow.h"
#include "editor/okno/edycja/rodzaje_elementow.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

#include <tuple>

namespace qd6::edytor::test {
namespace {

// The criterion texts by the kind byte mod 100; 9 and 10 have none; the
// axisymmetric model names its axes R and Y.
TEST(RodzajeElementow, CrackingCriterionTexts) {
  const std::vector<std::pair<int, std::string>> tarcza = {
      {1, "Sx>"}, {2, "Sx<"}, {3, "Sy>"}, {4, "Sy<"}, {5, "|Txy|>"}, {6, "S1>"}, {7, "S2>"}, {8, "Tmax>"},
      {9, ""}, {10, ""}, {11, "Sred(St.Venant)>"}, {12, "Sred(Coulomb)>"}, {13, "Sred(Mohr)>"},
      {14, "Sred(Tresca)>"}, {15, "Sred(Beltrami)>"}, {16, "Sred(Huber)>"}, {17, "Sred(Burzyński)>"},
      {18, "Sred(Bałandin)>"}, {19, ""}};
  for (const auto& [k, t] : tarcza) EXPECT_EQ(OpisKryteriumPekania(k, 8), t) << k;
  EXPECT_EQ(OpisKryteriumPekania(1, 7), "SR>");
  EXPECT_EQ(OpisKryteriumPekania(4, 7), "SY<");
  EXPECT_EQ(OpisKryteriumPekania(5, 7), "|TRY|>");
}

class RodzajeNaSzkicu : public TestOkna {
 protected:
  // A wall of two square elements side by side, nodes at sketch points 100
  // pixels apart (node 1 at (100, 300), node 3 at (300, 300), node 6 at
  // (300, 200)), and three bars along its foot and its top.
  void SetUp() override {
    TestOkna::SetUp();
    Edytor& e = E();
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = 8;
    h.MiejscaSzkicu = 2;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    h.LiczbaWezlow = 6;
    TElementPlaski a{}, b{};
    a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 5, a.Wezly[3] = 4;
    b.Wezly[0] = 2, b.Wezly[1] = 3, b.Wezly[2] = 6, b.Wezly[3] = 5;
    e.ElementyPlaskie = {a, b};
    h.LiczbaPlaskich = 2;
    TPret p{};
    p.Material = p.Przekroj = 1;
    e.ElementyPretowe.assign(3, p);
    e.ElementyPretowe[0].Wezel1 = 1, e.ElementyPretowe[0].Wezel2 = 2;
    e.ElementyPretowe[1].Wezel1 = 2, e.ElementyPretowe[1].Wezel2 = 3;
    e.ElementyPretowe[2].Wezel1 = 4, e.ElementyPretowe[2].Wezel2 = 5;
    h.LiczbaPretow = 3;
    e.WidoczneWezly.assign(6, 1);
    e.WidocznePrety.assign(3, 1);
    e.WidocznePlaskie.assign(2, 1);
    StanEdytora().Widok.PunktyWezlow = {{100, 300}, {200, 300}, {300, 300}, {100, 200}, {200, 200}, {300, 200}};
    StanEdytora().Widok.PunktySrodkowPlaskich = {{150, 250}, {250, 250}};
    StanEdytora().Widok.PunktySrodkowPretow = {{150, 300}, {250, 300}, {150, 200}};
  }
  // The texts drawn with their points.
  std::vector<std::tuple<std::string, int, int>> Teksty() const {
    std::vector<std::tuple<std::string, int, int>> r;
    for (const ui::DrawOp* o : c_.OfKind(ui::DrawKind::TextOut))
      r.emplace_back(o->Text, o->Points.at(0).X, o->Points.at(0).Y);
    return r;
  }
  // The polylines drawn, as their first corners.
  static std::vector<ui::TPoint> Obrysy(const ui::RecordingCanvas& c) {
    std::vector<ui::TPoint> r;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polyline)) r.push_back(o->Points.at(0));
    return r;
  }
  ui::RecordingCanvas c_{640, 480};
};

// A double bar needs both a second material and a second section: bar 1
// has both and is drawn purple, width 3; bar 2 only the material, bar 3
// only the section: neither is drawn.
TEST_F(RodzajeNaSzkicu, DoubleBarNeedsBothSecondMaterialAndSection) {
  auto& b = E().ElementyPretowe;
  b[0].Material2 = 2, b[0].Przekroj2 = 2;
  b[1].Material2 = 2;
  b[2].Przekroj2 = 2;
  RysujPodwojnePrety(E(), c_);
  const auto linie = c_.OfKind(ui::DrawKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Points[0].X, 100);
  EXPECT_EQ(linie[0]->Points[1].X, 200);
  EXPECT_EQ(linie[0]->Pen.Color, ui::clPurple);
  EXPECT_EQ(linie[0]->Pen.Width, 3);
}

// Element 2 with a second material: its outline in purple of width 2,
// element 1 not.
TEST_F(RodzajeNaSzkicu, DoublePlaneElementIsOutlined) {
  E().ElementyPlaskie[1].Material2 = 3;
  RysujPodwojnePlaskie(E(), c_);
  const auto obrysy = c_.OfKind(ui::DrawKind::Polyline);
  ASSERT_EQ(obrysy.size(), 1u);
  EXPECT_EQ(obrysy[0]->Points.at(0).X, 200);
  EXPECT_EQ(obrysy[0]->Pen.Color, ui::clPurple);
  EXPECT_EQ(obrysy[0]->Pen.Width, 2);
}

// Kind byte 101 (plane strain, div 100 = 1, also cracking by criterion 1):
// the plane-strain layer of a wall outlines it in blue; 5 (cracking only)
// is outlined by the cracking layer alone. A plate shows no plane-strain
// outline.
TEST_F(RodzajeNaSzkicu, PlaneStrainAndCrackingElementsAreOutlined) {
  E().ElementyPlaskie[0].Znacznik = 101;
  E().ElementyPlaskie[1].Znacznik = 5;
  RysujMiejscaPSO(E(), c_, 640, 480);
  ASSERT_EQ(Obrysy(c_).size(), 1u);
  EXPECT_EQ(Obrysy(c_)[0].X, 100);
  EXPECT_EQ(c_.OfKind(ui::DrawKind::Polyline)[0]->Pen.Color, ui::clBlue);
  EXPECT_EQ(c_.OfKind(ui::DrawKind::Polyline)[0]->Pen.Width, 3);
  c_.Clear();
  RysujPlaskiePekajace(E(), c_);
  EXPECT_EQ(Obrysy(c_).size(), 2u);
  EXPECT_EQ(c_.OfKind(ui::DrawKind::Polyline)[1]->Pen.Color, ui::clRed);
  c_.Clear();
  E().Naglowek().TypModelu = 9;
  RysujMiejscaPSO(E(), c_, 640, 480);
  EXPECT_TRUE(Obrysy(c_).empty());
}

// A plate's filigree zone (mark 1) with a change of Ms of 40 %: nothing is
// drawn until "Jak pokazać" ticks a way; as columns it keeps 100 − 40 =
// 60 % of Ms, which the column painter, while the zones are shown, labels
// by the change itself: "40%ms". An element of mark 0 is no zone.
TEST_F(RodzajeNaSzkicu, FiligreeZoneOfAPlateShownAsColumns) {
  E().Naglowek().TypModelu = 9;
  E().ElementyPlaskie[0].Znacznik = 1;
  E().ElementyPlaskie[0].WartoscZnacznika = 40;
  E().Rysunek.PokazPSO = true;
  RysujMiejscaPSO(E(), c_, 640, 480);
  EXPECT_TRUE(c_.Ops().empty());
  E().Rysunek.SlupkiStan = true;
  RysujMiejscaPSO(E(), c_, 640, 480);
  std::vector<std::string> t;
  for (const auto& [tekst, x, y] : Teksty()) t.push_back(tekst);
  EXPECT_EQ(t, std::vector<std::string>{"40%ms"});
}

// The read-outs: a cracking element of criterion 16 with 2,5 MPa and one
// of criterion 9 (a value, no text); a filigree element of 40 %.
TEST_F(RodzajeNaSzkicu, ReadOutsOfCrackingAndFiligreeElements) {
  auto& p = E().ElementyPlaskie;
  p[0].Znacznik = 16, p[0].WartoscZnacznika = 2.5f;
  p[1].Znacznik = 9, p[1].WartoscZnacznika = 3;
  for (std::int32_t n : {1, 2}) {
    TOdczytRysunku o{};
    o.Rodzaj = kOdczytPekajacego;
    o.Numer = n;
    E().Opisy.OdczytyRysunku.push_back(o);
  }
  RysujOdczytyPekajacych(E(), c_);
  EXPECT_EQ(c_.Texts(), (std::vector<std::string>{"Sred(Huber)>2,5MPa", "3MPa"}));
  c_.Clear();
  E().Opisy.OdczytyRysunku.clear();
  p[0].Znacznik = 1, p[0].WartoscZnacznika = 40;
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytFiligranu;
  o.Numer = 1;
  E().Opisy.OdczytyRysunku.push_back(o);
  RysujOdczytyFiligranu(E(), c_);
  EXPECT_EQ(c_.Texts(), (std::vector<std::string>{"40%ms"}));
  // A hidden element keeps its read-out off the sketch.
  c_.Clear();
  E().WidocznePlaskie[0] = 0;
  RysujOdczytyFiligranu(E(), c_);
  EXPECT_TRUE(c_.Texts().empty());
}

// A node list {3, 1}: a blue square at each node and the labels 14 pixels
// above it, first by place in the list, then by the nodes' own numbers.
TEST_F(RodzajeNaSzkicu, ListedNodesAreNumberedByPlaceOrOwnNumber) {
  ListyOpisow& l = E().Opisy;
  l.ListaBiezaca = {3, 1};
  NumerujWezlyListy(E(), c_);
  using T = std::tuple<std::string, int, int>;
  EXPECT_EQ(Teksty(), (std::vector<T>{{"1", 300, 286}, {"2", 100, 286}}));
  const auto kwadraty = c_.OfKind(ui::DrawKind::Rectangle);
  ASSERT_EQ(kwadraty.size(), 2u);
  EXPECT_EQ(kwadraty[0]->Rect.Left, 299);
  EXPECT_EQ(kwadraty[0]->Rect.Bottom, 302);
  EXPECT_EQ(kwadraty[0]->Brush.Color, ui::clBlue);
  c_.Clear();
  l.NumeryWlasne = true;
  NumerujWezlyListy(E(), c_);
  EXPECT_EQ(Teksty(), (std::vector<T>{{"3", 300, 286}, {"1", 100, 286}}));
}

// A bar list {5, 2} of a model of three bars: entry 5 is skipped but keeps
// its place, so bar 2 is labelled "2" at its middle (250, 300); with the
// nodes switch its nodes 2 and 3 are numbered above them.
TEST_F(RodzajeNaSzkicu, ListedBarBeyondTheCountKeepsItsPlace) {
  ListyOpisow& l = E().Opisy;
  l.ListaBiezaca = {5, 2};
  l.WezlyElementow = true;
  NumerujPretyListy(E(), c_);
  const auto t = Teksty();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(std::get<0>(t[0]), "2");
  const ui::TSize r = c_.TextExtent("2");
  EXPECT_EQ(std::get<1>(t[0]), 250 - r.cx / 2);
  EXPECT_EQ(std::get<2>(t[0]), 300 - r.cy / 2);
  using T = std::tuple<std::string, int, int>;
  EXPECT_EQ(t[1], (T{"2", 200, 286}));
  EXPECT_EQ(t[2], (T{"3", 300, 286}));
  EXPECT_EQ(c_.OfKind(ui::DrawKind::TextOut)[1]->Font.Color, ui::clBlue);
}

// The search labels: a node without a radius has no "dR: " line, with
// 0,25 m it has one; a found bar is drawn red and labelled; a found plane
// element is outlined and labelled.
TEST_F(RodzajeNaSzkicu, FoundNodesBarsAndPlaneElementsAreLabelled) {
  auto dodaj = [this](RodzajOdczytu rodzaj, std::int32_t n, double r) {
    TOdczytRysunku o{};
    o.Rodzaj = rodzaj;
    o.Numer = n;
    o.Wartosc1 = r;
    E().Opisy.OdczytyRysunku.push_back(o);
  };
  dodaj(kWezelZnaleziony, 4, 0);
  dodaj(kWezelZnaleziony, 6, 0.25);
  dodaj(kPretZnaleziony, 2, 0);
  dodaj(kPlaskiZnaleziony, 2, 0);
  OpiszWskazaneWezly(E(), c_, 640, 480);
  EXPECT_EQ(c_.Texts(), (std::vector<std::string>{"Węzeł: 4", "Węzeł: 6", "dR: 0,25m"}));
  c_.Clear();
  OpiszWskazanePrety(E(), c_, 640, 480);
  EXPECT_EQ(c_.Texts(), (std::vector<std::string>{"Pręt: 2"}));
  bool czerwony = false;
  for (const ui::DrawOp* o : c_.OfKind(ui::DrawKind::LineTo))
    czerwony = czerwony || (o->Pen.Color == ui::clRed && o->Pen.Width == 3 && o->Points[0].X == 200 &&
                            o->Points[1].X == 300 && o->Points[1].Y == 300);
  EXPECT_TRUE(czerwony);
  c_.Clear();
  OpiszWskazanePlaskie(E(), c_, 640, 480);
  EXPECT_EQ(c_.Texts(), (std::vector<std::string>{"Płaski: 2"}));
  ASSERT_EQ(Obrysy(c_).size(), 1u);
  EXPECT_EQ(Obrysy(c_)[0].X, 200);
}

// The motif: bar 1 and element 1 in blue of width 3.
TEST_F(RodzajeNaSzkicu, SelectedMotifIsBlue) {
  E().Edycja.PretyZebrane = {1};
  E().Edycja.PlaskieZebrane = {1};
  RysujWybranePretyIPlaskie(E(), c_);
  const auto linie = c_.OfKind(ui::DrawKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Points[0], (ui::TPoint{100, 300}));
  EXPECT_EQ(linie[0]->Points[1], (ui::TPoint{200, 300}));
  EXPECT_EQ(linie[0]->Pen.Color, ui::clBlue);
  EXPECT_EQ(linie[0]->Pen.Width, 3);
  ASSERT_EQ(Obrysy(c_), (std::vector<ui::TPoint>{{100, 300}}));
  EXPECT_EQ(c_.OfKind(ui::DrawKind::Polyline)[0]->Pen.Color, ui::clBlue);
}

// The marked list {2, 5} of a model of three bars: 2 is bar 2, 5 is plane
// element 2. What is drawn red (width 3) follows the object of the pick;
// a removed bar is left out.
TEST_F(RodzajeNaSzkicu, MarkedElementsAreRedByTheObjectOfThePick) {
  struct Przypadek {
    bool prety, plaskie, usunietyPret;
    std::size_t linie, obrysy;
  };
  for (const Przypadek& p : std::vector<Przypadek>{{true, false, false, 1, 0},
                                                   {false, true, false, 0, 1},
                                                   {true, true, false, 1, 1},
                                                   {false, false, false, 0, 0},
                                                   {true, false, true, 0, 0}}) {
    c_.Clear();
    E().ElementyPretowe[1].Wezel1 = p.usunietyPret ? -2 : 2;
    RysujElementyListy(E(), c_, {2, 5}, p.prety, p.plaskie, ui::clRed, 3);
    const auto linie = c_.OfKind(ui::DrawKind::LineTo);
    const auto obrysy = c_.OfKind(ui::DrawKind::Polyline);
    ASSERT_EQ(linie.size(), p.linie) << p.prety << p.plaskie << p.usunietyPret;
    ASSERT_EQ(obrysy.size(), p.obrysy) << p.prety << p.plaskie << p.usunietyPret;
    if (!linie.empty()) {
      EXPECT_EQ(linie[0]->Points[0], (ui::TPoint{200, 300}));
      EXPECT_EQ(linie[0]->Points[1], (ui::TPoint{300, 300}));
      EXPECT_EQ(linie[0]->Pen.Color, ui::clRed);
      EXPECT_EQ(linie[0]->Pen.Width, 3);
    }
    if (!obrysy.empty()) {
      EXPECT_EQ(obrysy[0]->Points.at(0), (ui::TPoint{200, 300}));
      EXPECT_EQ(obrysy[0]->Pen.Color, ui::clRed);
    }
  }
}

// The prompt band across the width: filled from x = 0 to 640, the prompt
// in bold red centred at y = 2; no prompt, no text; on a picture nothing.
TEST_F(RodzajeNaSzkicu, PromptBandIsRefreshedAcrossTheWidth) {
  OdswiezOpisWyboru(StanEdytora(), c_, 640, "Wybierz węzły");
  const auto pasy = c_.OfKind(ui::DrawKind::FillRect);
  ASSERT_EQ(pasy.size(), 1u);
  EXPECT_EQ(pasy[0]->Rect.Left, 0);
  EXPECT_EQ(pasy[0]->Rect.Right, 640);
  EXPECT_EQ(pasy[0]->Brush.Color, ui::clWhite);
  const ui::DrawOp* t = c_.FindText("Wybierz węzły");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points.at(0).X, 320 - c_.TextWidth("Wybierz węzły") / 2);
  EXPECT_EQ(t->Points.at(0).Y, 2);
  EXPECT_EQ(t->Font.Color, ui::clRed);
  EXPECT_TRUE(t->Font.Style & ui::fsBold);
  c_.Clear();
  OdswiezOpisWyboru(StanEdytora(), c_, 640, "");
  EXPECT_EQ(c_.Count(ui::DrawKind::FillRect), 1u);
  EXPECT_TRUE(c_.Texts().empty());
  c_.Clear();
  StanEdytora().Rysunek.CelRysunku = 1;
  OdswiezOpisWyboru(StanEdytora(), c_, 640, "Wybierz węzły");
  StanEdytora().Rysunek.CelRysunku = 0;
  EXPECT_TRUE(c_.Ops().empty());
}

// The corners of a region picked at nodes 1 (100, 300), 3 (300, 300) and
// 6 (300, 200) in the X-Y view: sides A-B and B-C red of width 2, the arrow
// "T" along X from the middle of A-B (200, 300) 40 pixels to the right, the
// letters at (x − 4, y − 18). With D at node 4 the outline closes; a
// parallelogram shows A-B only; three corners on a line draw nothing.
TEST_F(RodzajeNaSzkicu, RegionCornersAreDrawnWithTheirLetters) {
  double* m = E().Naglowek().MacierzWidoku;
  std::fill(m, m + 9, 0.0);
  m[0] = 1, m[4] = 1, m[8] = 1;
  auto& pw = E().Edycja.PunktyWyboru;
  auto rog = [this](std::int32_t n) {
    const TWezel& w = E().WspolrzedneWezlow[n - 1];
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    return TPunktWyboru{n, p.X, p.Y, w.x, w.y, w.z};
  };
  using L = std::pair<ui::TPoint, ui::TPoint>;
  auto boki = [this] {
    std::vector<L> r;
    for (const ui::DrawOp* o : c_.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == 2 && o->Pen.Color == ui::clRed) r.emplace_back(o->Points[0], o->Points[1]);
    return r;
  };
  using T = std::tuple<std::string, int, int>;
  auto litery = [this] {
    std::vector<T> r;
    for (const auto& t : Teksty())
      if (std::get<0>(t).size() == 1 && std::get<0>(t) >= "A" && std::get<0>(t) <= "D") r.push_back(t);
    return r;
  };
  pw = {rog(1), rog(3), rog(6)};
  RysujPunktyObszaru(E(), c_);
  EXPECT_EQ(boki(), (std::vector<L>{{{100, 300}, {300, 300}}, {{300, 300}, {300, 200}}}));
  EXPECT_EQ(litery(), (std::vector<T>{{"A", 96, 282}, {"B", 296, 282}, {"C", 296, 182}}));
  bool strzalka = false;
  for (const ui::DrawOp* o : c_.OfKind(ui::DrawKind::LineTo))
    strzalka = strzalka || (o->Pen.Width == 1 && o->Points[0] == ui::TPoint{200, 300} &&
                            o->Points[1] == ui::TPoint{240, 300});
  EXPECT_TRUE(strzalka);
  EXPECT_NE(c_.FindText("T"), nullptr);

  c_.Clear();
  pw.push_back(rog(4));
  RysujPunktyObszaru(E(), c_);
  EXPECT_EQ(boki(), (std::vector<L>{{{100, 300}, {300, 300}},
                                    {{300, 300}, {300, 200}},
                                    {{300, 200}, {100, 200}},
                                    {{100, 200}, {100, 300}}}));
  EXPECT_EQ(litery().size(), 4u);

  c_.Clear();
  E().Obszary.Ksztalt = KsztaltObszaru::Rownoleglobok;
  RysujPunktyObszaru(E(), c_);
  EXPECT_EQ(boki(), (std::vector<L>{{{100, 300}, {300, 300}}}));
  EXPECT_EQ(litery(), (std::vector<T>{{"A", 96, 282}, {"B", 296, 282}}));
  E().Obszary.Ksztalt = KsztaltObszaru::Czworokat;

  c_.Clear();
  pw = {rog(1), rog(2), rog(3)};
  RysujPunktyObszaru(E(), c_);
  EXPECT_TRUE(c_.Ops().empty());
}

// "Współrzędne" of "Różne" ticked: the four corners of the wall region
// (nodes 1, 3, 6, 4 at (0, 0), (2, 0), (2, 1), (0, 1)) each get an aqua
// box beside them with X and Y (a wall has no Z); unticked
// none.
TEST_F(RodzajeNaSzkicu, RegionCornersShowTheirCoordinatesWhenAsked) {
  double* m = E().Naglowek().MacierzWidoku;
  std::fill(m, m + 9, 0.0);
  m[0] = 1, m[4] = 1, m[8] = 1;
  auto rog = [this](std::int32_t n) {
    const TWezel& w = E().WspolrzedneWezlow[n - 1];
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
    return TPunktWyboru{n, p.X, p.Y, w.x, w.y, w.z};
  };
  E().Edycja.PunktyWyboru = {rog(1), rog(3), rog(6), rog(4)};
  RysujPunktyObszaru(E(), c_);
  EXPECT_EQ(c_.FindText("X=0m"), nullptr);
  StanEdytora().Rysunek.PokazWspWezlow = true;
  c_.Clear();
  RysujPunktyObszaru(E(), c_);
  StanEdytora().Rysunek.PokazWspWezlow = false;
  std::vector<ui::TRect> pudla;
  for (const ui::DrawOp* o : c_.OfKind(ui::DrawKind::Rectangle))
    if (o->Brush.Color == ui::clAqua) pudla.push_back(o->Rect);
  ASSERT_EQ(pudla.size(), 4u);
  // Each box 5 pixels right of and below its corner: A (100, 300), B
  // (300, 300), C (300, 200), D (100, 200).
  EXPECT_EQ(pudla[0].Left, 105);
  EXPECT_EQ(pudla[1].Left, 305);
  EXPECT_EQ(pudla[2].Left, 305);
  EXPECT_EQ(pudla[3].Left, 105);
  EXPECT_EQ(pudla[2].Top, 205);
  EXPECT_EQ(pudla[0].Top, 305);
  std::vector<std::string> linie;
  for (const auto& t : Teksty())
    if (std::get<0>(t).find('=') != std::string::npos) linie.push_back(std::get<0>(t));
  EXPECT_EQ(linie, (std::vector<std::string>{"X=0m", "Y=0m", "X=2m", "Y=0m", "X=2m", "Y=1m", "X=0m", "Y=1m"}));
}

}  // namespace
}  // namespace qd6::edytor::test
