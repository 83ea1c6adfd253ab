// Materials on the sketch, drawn by the model painter on a recording canvas:
// elements coloured by the class of their material, the material being
// given during the assignment pick, and the picked elements of a flat
// fragment.
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

class RysunekMaterialow : public TestOkna {
 protected:
  // A shell model of two bars (materials 3 and 1) and one quadrilateral plane
  // element (material 3) on a 400 × 300 sketch; three materials A, B, C.
  void SetUp() override {
    TestOkna::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 10;
    h.StopienWypelnienia = 0.75f;
    E().WspolrzedneWezlow = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {2, 5, 0}};
    h.LiczbaWezlow = 5;
    TPret a{}, b{};
    a.Wezel1 = 3, a.Wezel2 = 5, a.Material = 3;
    b.Wezel1 = 4, b.Wezel2 = 5, b.Material = 1;
    E().ElementyPretowe = {a, b};
    h.LiczbaPretow = 2;
    TElementPlaski p{};
    p.Wezly[0] = 1, p.Wezly[1] = 2, p.Wezly[2] = 3, p.Wezly[3] = 4;
    p.Material = 3;
    E().ElementyPlaskie = {p};
    h.LiczbaPlaskich = 1;
    std::vector<TMaterial> m(3);
    m[0].Nazwa.Ustaw("A");
    m[1].Nazwa.Ustaw("B");
    m[2].Nazwa.Ustaw("C");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    E().LiczbaMaterialow = 3;
    E().WidoczneWezly.assign(5, 1);
    E().WidocznePrety.assign(2, 1);
    E().WidocznePlaskie.assign(1, 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
    UstawKierunekWidoku(StanEdytora(), false, 3);
    OdswiezSzkic(StanEdytora());
    UstawKoloryRysunku(StanEdytora(), true);
  }
  static std::vector<const ui::DrawOp*> Linie(const ui::RecordingCanvas& c, int szerokosc) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo))
      if (o->Pen.Width == szerokosc) v.push_back(o);
    return v;
  }
};

// "Pokaż materiał": the materials in use are 1 and 3, so material 1 is the
// first class and material 3 the second; the bars are 5-pixel lines in the
// first and second colour of the scale, the plane element is filled ("Mapa")
// or outlined ("Brzegi") in the second; on a black background the first
// class turns white.
TEST_F(RysunekMaterialow, ElementsTakeTheColourOfTheirMaterialsClass) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazMat = true;
  r.MapaMat = true;
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  const ui::Color k1 = r.SkalaKolorow[1], k2 = r.SkalaKolorow[2];
  ASSERT_NE(k1, k2);
  const auto linie = Linie(c, 5);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[0]->Pen.Color, k2);  // bar 1, material 3
  EXPECT_EQ(linie[1]->Pen.Color, k1);  // bar 2, material 1
  const auto wielokaty = c.OfKind(DrawKind::Polygon);
  ASSERT_FALSE(wielokaty.empty());
  EXPECT_EQ(wielokaty.back()->Brush.Color, k2);
  EXPECT_EQ(wielokaty.back()->Brush.Style, ui::bsSolid);

  // "Brzegi" with the plane elements all of material 3: its name written
  // bold across the middle and no outline; the bars keep their colours.
  r.MapaMat = false;
  ui::RecordingCanvas brzegi(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, brzegi, 400, 300);
  const ui::DrawOp* nazwa = brzegi.FindText("C");
  ASSERT_NE(nazwa, nullptr);
  EXPECT_EQ(nazwa->Font.Style & ui::fsBold, ui::fsBold);
  for (const ui::DrawOp* o : brzegi.OfKind(DrawKind::LineTo)) EXPECT_FALSE(o->Pen.Color == r.KolorFioletowy && o->Pen.Width == 3);
  EXPECT_EQ(Linie(brzegi, 5).size(), 2u);

  r.KolorTla = ui::clBlack;
  ui::RecordingCanvas czarne(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, czarne, 400, 300);
  const auto l = Linie(czarne, 5);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1]->Pen.Color, ui::clWhite);
}

// "Brzegi" of two plane elements side by side, materials 1 and 3 (the left
// square 0–4 × 0–3 and a right one 4–8 × 0–3): each region's free edges in
// 3-pixel purple, four a square, so the shared side x = 4 twice; with
// "Opis sił" on each region is named at the middle of its first edge.
TEST_F(RysunekMaterialow, EdgesOutlineTheRegionsOfOneMaterialWithTheirNames) {
  E().WspolrzedneWezlow.push_back({8, 0, 0});
  E().WspolrzedneWezlow.push_back({8, 3, 0});
  E().Naglowek().LiczbaWezlow = 7;
  E().WidoczneWezly.assign(7, 1);
  TElementPlaski q{};
  q.Wezly[0] = 2, q.Wezly[1] = 6, q.Wezly[2] = 7, q.Wezly[3] = 3;
  q.Material = 1;
  E().ElementyPlaskie.push_back(q);
  E().Naglowek().LiczbaPlaskich = 2;
  E().WidocznePlaskie.assign(2, 1);
  OdswiezSzkic(StanEdytora());
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazMat = true;
  r.MapaMat = false;
  r.OpisySilWidoczne = true;
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  r.OpisySilWidoczne = false;
  auto pt = [](double x, double y) { return RzutujPunkt(StanEdytora(), {x, y, 0}); };
  int fioletowe = 0, wspolne = 0;
  for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo)) {
    if (o->Pen.Color != r.KolorFioletowy || o->Pen.Width != 3) continue;
    ++fioletowe;
    wspolne += (o->Points[0] == pt(4, 0) && o->Points[1] == pt(4, 3)) ||
               (o->Points[0] == pt(4, 3) && o->Points[1] == pt(4, 0));
  }
  EXPECT_EQ(fioletowe, 8);
  EXPECT_EQ(wspolne, 2);
  EXPECT_NE(c.FindText("A"), nullptr);
  EXPECT_NE(c.FindText("C"), nullptr);
}

// While a flat fragment is picked its plane elements are outlined in
// fuchsia, 2 pixels, through every corner: a five-node element 1-2-3-4-6,
// its fifth node (0, 1.5) on the side from the fourth corner back to the
// first, gets the five sides 1-2, 2-3, 3-4, 4-6 and 6-1.
TEST_F(RysunekMaterialow, FlatFragmentOutlinesAFiveNodeElementThroughAllCorners) {
  E().WspolrzedneWezlow.push_back({0, 1.5, 0});
  E().Naglowek().LiczbaWezlow = 6;
  E().WidoczneWezly.assign(6, 1);
  E().ElementyPlaskie[0].Wezly[4] = 6;
  OdswiezSzkic(StanEdytora());
  E().Edycja.FragmentPlaski = true;
  E().ZbiorWyboru = {1};
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  E().Edycja.FragmentPlaski = false;
  auto pt = [](double x, double y) { return RzutujPunkt(StanEdytora(), {x, y, 0}); };
  const std::vector<std::pair<ui::TPoint, ui::TPoint>> boki{
      {pt(0, 1.5), pt(0, 0)}, {pt(0, 0), pt(4, 0)}, {pt(4, 0), pt(4, 3)}, {pt(4, 3), pt(0, 3)}, {pt(0, 3), pt(0, 1.5)}};
  std::vector<std::pair<ui::TPoint, ui::TPoint>> rysowane;
  for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo))
    if (o->Pen.Color == StanEdytora().Rysunek.KolorRozowy && o->Pen.Width == 2)
      rysowane.push_back({o->Points[0], o->Points[1]});
  EXPECT_EQ(rysowane, boki);
}

// During the assignment of material 3 its elements are marked: bar 1 in a
// 4-pixel purple line (bar 2 not), the plane element hatched, and its number
// and name at the top left.
TEST_F(RysunekMaterialow, MaterialBeingGivenIsMarked) {
  E().Materialy.Zadawanie = true;
  E().Materialy.Numer = 3;
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  const auto linie = Linie(c, 4);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Pen.Color, ui::clPurple);
  bool kreskowany = false;
  for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon)) kreskowany = kreskowany || o->Brush.Style == ui::bsFDiagonal;
  EXPECT_TRUE(kreskowany);
  EXPECT_NE(c.FindText("Materiał nr: 3 (C)"), nullptr);
}

// The preview of a fragment by materials with material 3 ticked: bar 1
// (nodes 3-5) as a fuchsia 2-pixel line, the plane element outlined through
// its four corners back to the first; bar 2 (material 1) not. By thickness
// group 1 (the plane element's, 0 here) nothing is marked.
TEST_F(RysunekMaterialow, TickedMaterialsElementsArePreviewedInFuchsia) {
  StanEdycji& ed = E().Edycja;
  ed.RodzajListyFragmentu = 7;
  ed.ZaznaczoneNaLiscie = {3};
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  auto pt = [](double x, double y) { return RzutujPunkt(StanEdytora(), {x, y, 0}); };
  std::vector<const ui::DrawOp*> linie, zarysy;
  for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo))
    if (o->Pen.Color == ui::clFuchsia) linie.push_back(o);
  for (const ui::DrawOp* o : c.OfKind(DrawKind::Polyline))
    if (o->Pen.Color == ui::clFuchsia) zarysy.push_back(o);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Pen.Width, 2);
  EXPECT_EQ(linie[0]->Points, (std::vector<ui::TPoint>{pt(4, 3), pt(2, 5)}));
  ASSERT_EQ(zarysy.size(), 1u);
  EXPECT_EQ(zarysy[0]->Points, (std::vector<ui::TPoint>{pt(0, 0), pt(4, 0), pt(4, 3), pt(0, 3), pt(0, 0)}));

  ed.RodzajListyFragmentu = 9;
  ed.ZaznaczoneNaLiscie = {1};
  c.Clear();
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  for (DrawKind k : {DrawKind::LineTo, DrawKind::Polyline})
    for (const ui::DrawOp* o : c.OfKind(k)) EXPECT_NE(o->Pen.Color, ui::clFuchsia);
}

}  // namespace
}  // namespace qd6::edytor::test
