// Thicknesses on the sketch, drawn by the model painter on a recording
// canvas: plane elements coloured by the class of their thickness group.
#include <algorithm>

#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/rysunek_grubosci.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

class RysunekGrubosci : public TestOkna {
 protected:
  // A shell of four 1 m squares in a row and one bar; groups 1: 0,2 m;
  // 2: P 0,2 m with T 0,1 m; 3: membrane only, 0,15 m. The elements hold
  // groups 1, 2, 3 and none.
  void SetUp() override {
    TestOkna::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 10;
    // As a wire outline ("[K] Zarys druciany"): the plane elements outlined,
    // not filled as faces.
    E().Rysunek.ZarysDruciany = true;
    h.StopienWypelnienia = 0.75f;
    for (int i = 0; i <= 4; ++i) E().WspolrzedneWezlow.push_back({double(i), 0, 0});
    for (int i = 0; i <= 4; ++i) E().WspolrzedneWezlow.push_back({double(i), 1, 0});
    E().WspolrzedneWezlow.push_back({2, 3, 0});
    h.LiczbaWezlow = 11;
    const std::uint8_t grupy[4] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) {
      TElementPlaski p{};
      p.Wezly[0] = i + 1, p.Wezly[1] = i + 2, p.Wezly[2] = i + 7, p.Wezly[3] = i + 6;
      p.Material = 1;
      p.Grubosc = grupy[i];
      E().ElementyPlaskie.push_back(p);
    }
    h.LiczbaPlaskich = 4;
    TPret b{};
    b.Wezel1 = 8, b.Wezel2 = 11, b.Material = 1;
    E().ElementyPretowe = {b};
    h.LiczbaPretow = 1;
    std::vector<TGrubosc> g(3);
    g[0].h = 0.2;
    g[1].h = 0.2, g[1].T = 0.1;
    g[2].T = 0.15, g[2].Y = 0.15, g[2].C = 0.15;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    E().LiczbaGrubosci = 3;
    E().WidoczneWezly.assign(11, 1);
    E().WidocznePrety.assign(1, 1);
    E().WidocznePlaskie.assign(4, 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
    UstawKierunekWidoku(StanEdytora(), false, 3);
    OdswiezSzkic(StanEdytora());
    UstawKoloryRysunku(StanEdytora(), true);
  }
  // The fill colours of the filled polygons, left to right on the sketch.
  static std::vector<ui::Color> Wypelnienia(const ui::RecordingCanvas& c) {
    std::vector<std::pair<int, ui::Color>> v;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::Polygon))
      if (o->Brush.Style == ui::bsSolid && o->Points.size() >= 4) {
        int x = 0;
        for (const ui::TPoint& p : o->Points) x += p.X;
        v.push_back({x, o->Brush.Color});
      }
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<ui::Color> k;
    for (auto& [x, kolor] : v) k.push_back(kolor);
    return k;
  }
};

// The keys in increasing order are 0,15 (group 3), 0,2 (group 1) and
// 0,2 + 0,1/100000 (group 2): three classes although groups 1 and 2 share
// the plate thickness. "Kolory" fills the first three elements in the
// second, third and first colour; the fourth, without a group, and the bar
// are not coloured. "Brzegi" outlines them in 3-pixel lines instead.
TEST_F(RysunekGrubosci, ElementsTakeTheColourOfTheirGroupsKey) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazGrubosci = true;
  r.KoloryG = true;
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  const ui::Color k1 = r.SkalaKolorow[1], k2 = r.SkalaKolorow[2], k3 = r.SkalaKolorow[3];
  ASSERT_NE(k1, k2);
  ASSERT_NE(k2, k3);
  EXPECT_EQ(Wypelnienia(c), (std::vector<ui::Color>{k2, k3, k1}));
  for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo)) EXPECT_NE(o->Pen.Width, 5);
  EXPECT_NE(c.FindText("Grubości"), nullptr);

}

// With "[T] Podłoże" ticked the title stands one text line lower, so that
// it does not cover the subsoil's.
TEST_F(RysunekGrubosci, TitleMovesOneLineDownUnderTheSubsoil) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazGrubosci = true;
  r.KoloryG = true;
  int y[2] = {0, 0}, wysokosc = 0;
  for (bool podloze : {false, true}) {
    r.PodlozeNaSzkicu = podloze;
    ui::RecordingCanvas c(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    const ui::DrawOp* t = c.FindText("Grubości");
    ASSERT_NE(t, nullptr);
    y[podloze] = t->Points.at(0).Y;
    ui::RecordingCanvas miara(10, 10);
    miara.Font = t->Font;
    wysokosc = miara.TextHeight("Grubości");
  }
  EXPECT_GT(wysokosc, 0);
  EXPECT_EQ(y[1] - y[0], wysokosc);
}

// "Brzegi": the regions of one thickness outlined in 3-pixel purple, the
// thinnest (group 3, 0,15 m, element 3 at x 2–3) taken as the background
// and not outlined: its own side x = 3 (shared with the element without a
// group) is drawn by no region, while x = 0 (element 1) and x = 2 (element
// 2 against element 3) are. With "Opis sił" on the regions are labelled in
// metres; without it there are no labels.
TEST_F(RysunekGrubosci, EdgesOutlineTheRegionsAboveTheThinnest) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazGrubosci = true;
  r.KoloryG = false;
  r.SlupkiG = false;
  auto krawedz = [](const ui::RecordingCanvas& c, double x) {
    const ui::TPoint a = RzutujPunkt(StanEdytora(), {x, 0, 0}), b = RzutujPunkt(StanEdytora(), {x, 1, 0});
    for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorFioletowy && o->Pen.Width == 3 &&
          ((o->Points[0] == a && o->Points[1] == b) || (o->Points[0] == b && o->Points[1] == a)))
        return true;
    return false;
  };
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  EXPECT_TRUE(Wypelnienia(c).empty());
  EXPECT_TRUE(krawedz(c, 0));
  EXPECT_TRUE(krawedz(c, 2));
  EXPECT_FALSE(krawedz(c, 3));
  EXPECT_EQ(c.FindText("0,2 m"), nullptr);
  EXPECT_EQ(c.FindText("0,15 m"), nullptr);

  r.OpisySilWidoczne = true;
  ui::RecordingCanvas z(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, z, 400, 300);
  r.OpisySilWidoczne = false;
  EXPECT_NE(z.FindText("0,2 m"), nullptr);
  EXPECT_EQ(z.FindText("0,15 m"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The thickness read-out: the label of the first element, "g=0,2 m", is
// drawn at its centre only while "Pokaż odczyty" is on; a second element
// of group 1 adds "/0,2"; a precast slab plate names the slab too; a
// ribbed plate whose directions differ gives the three lines with its
// fibre distances and rib angle.
TEST_F(RysunekGrubosci, ReadOutLabelsOfThicknesses) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazGrubosci = true;
  TOdczytRysunku o{};
  o.Rodzaj = OdczytGrubosci;
  o.Numer = 1;
  StanEdytora().Opisy.OdczytyRysunku.push_back(o);
  ui::RecordingCanvas bez(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, bez, 400, 300);
  EXPECT_EQ(bez.FindText("g=0,2 m"), nullptr);
  UstawOdczytyGrubosci(E(), true);
  ui::RecordingCanvas z(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, z, 400, 300);
  UstawOdczytyGrubosci(E(), false);
  EXPECT_NE(z.FindText("g=0,2 m"), nullptr);

  E().ElementyPlaskie[0].Grubosc2 = 1;
  EXPECT_EQ(EtykietaGrubosci(E(), 1), (std::vector<std::string>{"g=0,2/0,2 m"}));
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  g[0].Wartosc32 = 0.05;
  g[0].T = 0.3, g[0].Y = 0.25, g[0].C = 0.18;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  E().Naglowek().RodzajPlyty = 2;
  EXPECT_EQ(EtykietaGrubosci(E(), 1), (std::vector<std::string>{"g=0,2 m", "gp=0,05 m"}));
  TGruboscZebrowana w{};
  w.Grupa = 1;
  w.WloknaX[0] = 0.1, w.WloknaX[1] = 0.2, w.WloknaY[0] = 0.05, w.WloknaY[1] = 0.2, w.KatZeber = 30;
  ASSERT_EQ(E().Pliki().GRW.ZapiszWszystkie(std::vector<TGruboscZebrowana>{w}), StanPliku::Ok);
  E().Naglowek().RodzajPlyty = 1;
  EXPECT_EQ(EtykietaGrubosci(E(), 1),
            (std::vector<std::string>{"gX=0,3/0,1/0,2", "gY=0,25/0,05/0,2", "gC=0,18/kąt=30°"}));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The group being reviewed: its one element outlined in pink, 2 px, with
// "Grubość nr: 1.(0,2 m)" at the top; nothing of it once the review ends.
TEST_F(RysunekGrubosci, ReviewedGroupIsOutlined) {
  StanEdytora().Rysunek.PokazGrubosci = true;
  StanEdytora().Rysunek.KoloryG = false;
  UstawPokazanaGrubosc(E(), 1, false);
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  UstawPokazanaGrubosc(E(), 0, false);
  int rozowe = 0;
  for (const ui::DrawOp* o : c.OfKind(DrawKind::Polyline))
    rozowe += o->Pen.Width == 2 && o->Pen.Color == StanEdytora().Rysunek.KolorRozowy;
  EXPECT_EQ(rozowe, 1);
  EXPECT_NE(c.FindText("Grubość nr: 1.(0,2 m)"), nullptr);
  ui::RecordingCanvas bez(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, bez, 400, 300);
  EXPECT_EQ(bez.FindText("Grubość nr: 1.(0,2 m)"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test
