// The loads of the open load case on the sketch (recording canvas): every
// kind laid by the load commands is drawn, each arrow's head on the side of
// its node toward which the load acts.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/skurcze.h"
#include "editor/obciazenia/krawedzie.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/opisy_liniowych.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/schematy.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;
namespace ob = obciazenia;

class RysunekObciazen : public TestOkna {
 protected:
  void Model(int typ, std::vector<TWezel> wezly, std::vector<TPret> prety, std::vector<TElementPlaski> plaskie,
             std::vector<TPodpora> podpory) {
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = static_cast<std::uint8_t>(typ);
    h.StopienWypelnienia = 0.75f;
    E().WspolrzedneWezlow = std::move(wezly);
    h.LiczbaWezlow = static_cast<std::int32_t>(E().WspolrzedneWezlow.size());
    E().ElementyPretowe = std::move(prety);
    h.LiczbaPretow = static_cast<std::int32_t>(E().ElementyPretowe.size());
    E().ElementyPlaskie = std::move(plaskie);
    h.LiczbaPlaskich = static_cast<std::int32_t>(E().ElementyPlaskie.size());
    E().PodporyWezlow = std::move(podpory);
    h.LiczbaPodpor = static_cast<std::int32_t>(E().PodporyWezlow.size());
    E().WidoczneWezly.assign(h.LiczbaWezlow, 1);
    E().WidocznePrety.assign(h.LiczbaPretow, 1);
    E().WidocznePlaskie.assign(h.LiczbaPlaskich, 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
  }
  void Widok3(bool aksonometria, int kod) {
    UstawKierunekWidoku(StanEdytora(), aksonometria, kod);
    OdswiezSzkic(StanEdytora());
    UstawKoloryRysunku(StanEdytora(), true);
  }
  // A beam along X of two 4 m bars, seen in XY.
  void BelkaDwuPretowa() {
    Model(3, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {}, {}, {});
    TPret a{}, b{};
    a.Wezel1 = 1, a.Wezel2 = 2, b.Wezel1 = 2, b.Wezel2 = 3;
    E().ElementyPretowe = {a, b};
    E().Naglowek().LiczbaPretow = 2;
    E().WidocznePrety.assign(2, 1);
    Widok3(false, 3);
  }
  static void Rysuj(ui::RecordingCanvas& c) { RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300); }
  // The arrowheads (closed three-point outlines) in the pen colour whose
  // base lies within `r` pixels of the screen point.
  static std::vector<ui::TPoint> Groty(const ui::RecordingCanvas& c, ui::Color kolor, ui::TPoint p, double r) {
    std::vector<ui::TPoint> v;
    for (const auto& op : c.Ops()) {
      if (op.Kind != DrawKind::Polyline || op.Points.size() != 4 || op.Pen.Color != kolor) continue;
      const double bx = (op.Points[0].X + op.Points[2].X) / 2.0, by = (op.Points[0].Y + op.Points[2].Y) / 2.0;
      if (std::hypot(bx - p.X, by - p.Y) <= r) v.push_back(op.Points[1]);
    }
    return v;
  }
  // Whether the tip lies from p toward the screen image of the global
  // direction d at the model point q.
  static bool WStrone(ui::TPoint p, ui::TPoint grot, const TPunkt3& q, std::array<double, 3> d) {
    const ui::TPoint a = RzutujPunkt(StanEdytora(), q), b = RzutujPunkt(StanEdytora(), {q.x + d[0], q.y + d[1], q.z + d[2]});
    return (grot.X - p.X) * (b.X - a.X) + (grot.Y - p.Y) * (b.Y - a.Y) > 0;
  }
};

// A beam along X (model type 3, seen in XY) with a point force down at
// node 2, a uniform line load down on bar 1, the settlement of support 3
// and temperatures at node 1, all in one case.
TEST_F(RysunekObciazen, BelkaKazdyRodzajWStroneDzialania) {
  TPodpora s{};
  s.Wezel = 3, s.Typ = 1, s.Stopnie[1] = 1;
  Model(3, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {}, {}, {s});
  TPret a{}, b{};
  a.Wezel1 = 1, a.Wezel2 = 2, b.Wezel1 = 2, b.Wezel2 = 3;
  E().ElementyPretowe = {a, b};
  E().Naglowek().LiczbaPretow = 2;
  E().WidocznePrety.assign(2, 1);
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozSilySkupione(E(), {2}, {0, -10, 0}));
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekSily[1] = t.KoniecSily[1] = -5;
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {1}, ob::DodajTypLinii(E(), t)));
  ASSERT_TRUE(ob::PrzylozPrzemieszczenia(E(), {3}, {0, 8, 0}));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {1}, 10, -10));
  ob::ZadajCiezarWlasny(E(), {0, -1, 0});

  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const StanRysunku& r = StanEdytora().Rysunek;
  // The point force: one large head at node 2, below it.
  const auto sila = Groty(c, r.KolorCzerwony, w[1], 45);
  ASSERT_FALSE(sila.empty());
  for (const auto& g : sila) EXPECT_TRUE(WStrone(w[1], g, {4, 0, 0}, {0, -1, 0}));
  // The line load: a row of heads along bar 1, all below the bar.
  int wzdluz = 0;
  for (const auto& op : c.Ops()) {
    if (op.Kind != DrawKind::Polyline || op.Points.size() != 4 || op.Pen.Color != r.KolorCzerwony) continue;
    if (op.Points[1].X < w[0].X - 1 || op.Points[1].X > w[1].X - 3) continue;
    ++wzdluz;
    EXPECT_GT(op.Points[1].Y, w[0].Y);
  }
  EXPECT_GE(wzdluz, (w[1].X - w[0].X) / 6 - 1);
  // The settlement upwards at node 3, in its own colour.
  const auto osiadanie = Groty(c, r.KolorFioletowy, w[2], 45);
  ASSERT_EQ(osiadanie.size(), 1u);
  EXPECT_TRUE(WStrone(w[2], osiadanie[0], {8, 0, 0}, {0, 1, 0}));
  // The temperature of the face (+) at node 1: a line across bar 1 up its
  // local y axis (global Y), 20 pixels for the largest 10 °C, labelled; and
  // the self-weight arrow with its factor.
  bool temperatura = false, ciezar = false, opis = false;
  for (const auto& op : c.Ops()) {
    temperatura = temperatura || (op.Kind == DrawKind::Polyline && op.Points.size() == 2 && op.Points[0] == w[0] &&
                                  op.Points[1] == ui::TPoint{w[0].X, w[0].Y - 20} && op.Pen.Color == r.KolorCzerwony);
    opis = opis || (op.Kind == DrawKind::TextOut && op.Text == "10°");
    ciezar = ciezar || (op.Kind == DrawKind::TextOut && op.Text == "Y=-1");
  }
  EXPECT_TRUE(temperatura);
  EXPECT_TRUE(opis);
  EXPECT_TRUE(ciezar);
}

// A shell wall (type 10) lying in the XZ plane, seen in axonometry, under water
// on one side and a field force: the pressure arrows at the element
// centres point along the pressure the load sums take; the field force
// points down.
TEST_F(RysunekObciazen, ScianaParcieISilaPolowa) {
  TElementPlaski p{};
  p.Wezly[0] = 1, p.Wezly[1] = 2, p.Wezly[2] = 3, p.Wezly[3] = 4;
  Model(10, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, {}, {p}, {});
  E().Naglowek().TylkoTarcza = 1;  // the shell lies in the x-z plane
  Widok3(true, 1);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcHydro;
  t.P[0] = 3, t.P[1] = 10, t.P[3] = 1, t.P[6] = -1;
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1}, ob::DodajTypObcCiaglego(E(), t)));
  ASSERT_EQ(ob::PrzylozSilePolowa(E(), {0, 0, -4}, {1, 0, 1}, 0.01).Numer, 1);
  const double py = ob::LiczSumyObciazen(E()).P[1];
  ASSERT_NE(py, 0);

  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  const ui::TPoint srodek = StanEdytora().Widok.PunktySrodkowPlaskich.at(0);
  // A pressure against the element's z axis (the water acts from the
  // other side) is a negative value: one blue arrow.
  const auto parcie = Groty(c, StanEdytora().Rysunek.KolorNiebieski, srodek, 45);
  ASSERT_EQ(parcie.size(), 1u);
  EXPECT_TRUE(Groty(c, StanEdytora().Rysunek.KolorCzerwony, srodek, 45).empty());
  EXPECT_TRUE(WStrone(srodek, parcie[0], {1, 0, 1}, {0, py > 0 ? 1.0 : -1.0, 0}));
  const ui::TPoint punkt = RzutujPunkt(StanEdytora(), {1, 0, 1});
  const auto sila = Groty(c, ui::clMaroon, punkt, 45);
  ASSERT_EQ(sila.size(), 1u);
  EXPECT_TRUE(WStrone(punkt, sila[0], {1, 0, 1}, {0, 0, -1}));
}

// The edge loads of an axisymmetric model: a liquid with its surface at
// y = 0.5 m on the outer edge (nodes 2 to 3, x = 2 m, y from 0 to 1) of an
// element seen in its XY plane wets only the lower half: one arrow every
// 6 pixels there, none above, each pointing into the element (-X). A
// weight of 0 on the bottom edge draws nothing.
TEST_F(RysunekObciazen, KrawedzOsiowaTylkoPodLustremCieczy) {
  TElementPlaski p{};
  p.Wezly[0] = 1, p.Wezly[1] = 2, p.Wezly[2] = 3, p.Wezly[3] = 4;
  Model(7, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {}, {p}, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego ciecz{}, ciezar{};
  ciecz.Rodzaj = TRodzajObcCiaglego::rcHydro, ciecz.P[0] = 0.5f, ciecz.P[1] = 10, ciecz.P[5] = -1;
  ciezar.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  ciezar.P[4] = 1;  // differs from the liquid only to be a type of its own
  const std::int32_t tc = ob::DodajTypObcCiaglego(E(), ciecz), tw = ob::DodajTypObcCiaglego(E(), ciezar);
  E().Obciazenia.CiagleOsiowe = {{1, 2, 3, 1, tc, 1, 1}, {1, 1, 2, 1, tw, 1, 1}};
  E().BiezacySchemat.Ciagle = 1;

  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow.at(1), b = StanEdytora().Widok.PunktyWezlow.at(2);
  const int L = static_cast<int>(std::lround(std::hypot(b.X - a.X, b.Y - a.Y)));
  ASSERT_GT(L, 12);
  int oczekiwane = 0;
  for (int s = 0; s <= L; s += 6) oczekiwane += (0.5 - static_cast<double>(s) / L) * 10 > 0;
  int groty = 0;
  for (const auto& op : c.Ops()) {
    if (op.Kind != DrawKind::Polyline || op.Points.size() != 4) continue;
    ASSERT_NE(op.Pen.Color, StanEdytora().Rysunek.KolorNiebieski) << "the weight of 0 drew an arrow";
    if (op.Pen.Color != StanEdytora().Rysunek.KolorJasnozielony) continue;
    ++groty;
    const ui::TPoint podstawa{(op.Points[0].X + op.Points[2].X) / 2, (op.Points[0].Y + op.Points[2].Y) / 2};
    EXPECT_TRUE(WStrone(podstawa, op.Points[1], {2, 0.25, 0}, {-1, 0, 0}));
    // Below the surface: nearer node 2 than node 3 on the screen.
    EXPECT_LT(std::abs(podstawa.Y - a.Y), std::abs(podstawa.Y - b.Y) + 3);
  }
  EXPECT_EQ(groty, oczekiwane);
}

// Shrinkage of bars: a line every 4 pixels across each bar (a beam along X
// seen in XY: lines along screen y), as long as the bar's share of the
// largest shrinkage, so bar 2 with twice bar 1's value draws lines twice as
// long; shrinkage of 0 everywhere draws nothing.
TEST_F(RysunekObciazen, SkurczPretowKreskamiWPoprzek) {
  BelkaDwuPretowa();
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  E().Obciazenia.SkurczPretow = {{1, 1, 0.02f}, {2, 1, 0.04f}};
  E().BiezacySchemat.SkurczPretow = 1;
  auto kreski = [&](ui::RecordingCanvas& c) {
    std::vector<std::pair<ui::TPoint, int>> v;  // the start and the length
    for (const auto& op : c.Ops())
      if (op.Kind == DrawKind::Polyline && op.Points.size() == 2 && op.Pen.Color == StanEdytora().Rysunek.KolorZielony) {
        EXPECT_EQ(op.Points[0].X, op.Points[1].X);
        v.push_back({op.Points[0], std::abs(op.Points[1].Y - op.Points[0].Y)});
      }
    return v;
  };
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  const auto v = kreski(c);
  ASSERT_GT(v.size(), 4u);
  const int x2 = StanEdytora().Widok.PunktyWezlow.at(1).X;
  int dlugi = 0, krotki = 0;
  for (const auto& [p, d] : v) {
    if (p.X < x2) krotki = std::max(krotki, d);
    if (p.X > x2) dlugi = std::max(dlugi, d);
  }
  ASSERT_GT(krotki, 0);
  EXPECT_NEAR(dlugi, 2 * krotki, 1);

  E().Obciazenia.SkurczPretow = {{1, 1, 0}, {2, 1, 0}};
  ui::RecordingCanvas pusty(400, 300);
  Rysuj(pusty);
  EXPECT_TRUE(kreski(pusty).empty());
}


// A plate of three 1 × 1 m squares in a row (elements 1, 2, 3 from x = 0),
// -5 kPa on elements 1 and 2 and -10 kPa on element 3, drawn in each of the
// four displays. Colours: two classes in increasing order, -10 (class 1)
// and -5 (class 2), each element filled in its class colour and each class
// region outlined in black along its free edges (4 for element 3, 6 for the
// pair). Prisms: the largest |p| rises 30 pixels, -5 kPa half of it, both
// blue (negative). Edges: the same 10 free edges in 3-pixel purple; a
// single value is written instead. Vectors: none of these.
TEST_F(RysunekObciazen, PlytaCisnieniaKoloramiSlupkamiBrzegamiIWektorami) {
  std::vector<TElementPlaski> el(3);
  for (int k = 0; k < 3; ++k) {
    el[k].Wezly[0] = k + 1, el[k].Wezly[1] = k + 2, el[k].Wezly[2] = k + 6, el[k].Wezly[3] = k + 5;
  }
  Model(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, el, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego a{}, b{};
  a.Rodzaj = b.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  a.P[0] = -5, b.P[0] = -10;
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1, 2}, ob::DodajTypObcCiaglego(E(), a)));
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {3}, ob::DodajTypObcCiaglego(E(), b)));
  StanRysunku& r = StanEdytora().Rysunek;
  auto zarys = [](int n) { return ZarysPlaskiego(StanEdytora(), n); };
  // Lines of a colour and width over what the other layers draw (the
  // vectors display draws no such line).
  auto linie = [](const ui::RecordingCanvas& c, ui::Color kolor, int szerokosc) {
    int n = 0;
    for (const auto& op : c.Ops())
      n += op.Kind == DrawKind::LineTo && op.Pen.Color == kolor && (szerokosc == 0 || op.Pen.Width == szerokosc);
    return n;
  };
  StanEdytora().Rysunek.PokazCisnien = 4;
  ui::RecordingCanvas tlo(400, 300);
  Rysuj(tlo);

  StanEdytora().Rysunek.PokazCisnien = 1;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    std::map<int, ui::Color> kolory;
    for (const auto& op : c.Ops())
      if (op.Kind == DrawKind::Polygon && op.Brush.Style == ui::bsSolid)
        for (int n = 1; n <= 3; ++n)
          if (op.Points == zarys(n)) kolory[n] = op.Brush.Color;
    ASSERT_EQ(kolory.size(), 3u);
    EXPECT_EQ(kolory[3], r.SkalaKolorow[1]);
    EXPECT_EQ(kolory[1], r.SkalaKolorow[2]);
    EXPECT_EQ(kolory[2], r.SkalaKolorow[2]);
    EXPECT_NE(r.SkalaKolorow[1], r.SkalaKolorow[2]);
    EXPECT_EQ(linie(c, ui::clBlack, 0) - linie(tlo, ui::clBlack, 0), 10);
  }

  StanEdytora().Rysunek.PokazCisnien = 2;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    std::map<int, int> wysokosc;
    for (const auto& op : c.Ops()) {
      if (op.Kind != DrawKind::Polygon || op.Pen.Width != 2 || op.Pen.Color != r.KolorNiebieski) continue;
      for (int n = 1; n <= 3; ++n) {
        const auto d = zarys(n);
        if (d.size() != op.Points.size() || d[0].X != op.Points[0].X) continue;
        wysokosc[n] = d[0].Y - op.Points[0].Y;
      }
    }
    ASSERT_EQ(wysokosc.size(), 3u);
    EXPECT_EQ(wysokosc[3], 30);
    EXPECT_EQ(wysokosc[1], 15);
    EXPECT_EQ(wysokosc[2], 15);
  }

  StanEdytora().Rysunek.PokazCisnien = 3;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(linie(c, r.KolorFioletowy, 3) - linie(tlo, r.KolorFioletowy, 3), 10);
  }

  StanEdytora().Rysunek.PokazCisnien = 4;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    // Seen from above the arrows along Z are points; no fill, prism or
    // outline of the other displays is drawn.
    for (const auto& op : c.Ops()) {
      EXPECT_FALSE(op.Kind == DrawKind::Polygon && op.Brush.Style == ui::bsSolid && op.Points == zarys(3));
      EXPECT_FALSE(op.Kind == DrawKind::Polygon && op.Pen.Width == 2 && op.Pen.Color == r.KolorNiebieski);
    }
  }

  // One value left: the edges display writes it and draws no outline.
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {3}, 1));
  StanEdytora().Rysunek.PokazCisnien = 3;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_NE(c.FindText("Stałe: -5 kPa"), nullptr);
    EXPECT_EQ(linie(c, r.KolorFioletowy, 3), linie(tlo, r.KolorFioletowy, 3));
  }
  StanEdytora().Rysunek.PokazCisnien = 4;
}


// Shrinkage of the same plate, -0.03 % on elements 1 and 2 and -0.06 % on
// element 3: "Kolory" fills element 3 in class 1 and the pair in class 2,
// "Słupki" raises element 3 by 30 pixels and the others by 15, blue, and
// with no shrinkage of plane elements nothing of the kind is drawn; a
// read-out of element 3 writes "Skurcz=-0,06%".
TEST_F(RysunekObciazen, PlytaSkurczKoloramiISlupkami) {
  std::vector<TElementPlaski> el(3);
  for (int k = 0; k < 3; ++k) {
    el[k].Wezly[0] = k + 1, el[k].Wezly[1] = k + 2, el[k].Wezly[2] = k + 6, el[k].Wezly[3] = k + 5;
  }
  Model(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, el, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  const StanRysunku& r = StanEdytora().Rysunek;
  auto wypelnienia = [&] {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    std::map<int, ui::Color> kolory;
    for (const auto& op : c.Ops())
      if (op.Kind == DrawKind::Polygon && op.Brush.Style == ui::bsSolid)
        for (int n = 1; n <= 3; ++n)
          if (op.Points == ZarysPlaskiego(StanEdytora(), n)) kolory[n] = op.Brush.Color;
    return kolory;
  };
  StanEdytora().Rysunek.PokazSkurczu = 1;
  EXPECT_TRUE(wypelnienia().empty());
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {1, 2}, true, -0.03, 0));
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {3}, true, -0.06, 0));
  const auto kolory = wypelnienia();
  ASSERT_EQ(kolory.size(), 3u);
  EXPECT_EQ(kolory.at(3), r.SkalaKolorow[1]);
  EXPECT_EQ(kolory.at(1), r.SkalaKolorow[2]);
  EXPECT_EQ(kolory.at(2), r.SkalaKolorow[2]);

  StanEdytora().Rysunek.PokazSkurczu = 2;
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  std::map<int, int> wysokosc;
  for (const auto& op : c.Ops()) {
    if (op.Kind != DrawKind::Polygon || op.Pen.Width != 2 || op.Pen.Color != r.KolorNiebieski) continue;
    for (int n = 1; n <= 3; ++n) {
      const auto d = ZarysPlaskiego(StanEdytora(), n);
      if (d.size() == op.Points.size() && d[0].X == op.Points[0].X) wysokosc[n] = d[0].Y - op.Points[0].Y;
    }
  }
  EXPECT_EQ(wysokosc[3], 30);
  EXPECT_EQ(wysokosc[1], 15);
  EXPECT_EQ(wysokosc[2], 15);
  StanEdytora().Rysunek.PokazSkurczu = 1;

  // Read-outs: element 3 is labelled once (a second pick adds nothing), an
  // element that is not there gets none.
  EXPECT_EQ(ob::DodajOdczytySkurczu(E(), {3, 9}, true), 1u);
  EXPECT_EQ(ob::DodajOdczytySkurczu(E(), {3}, true), 0u);
  ui::RecordingCanvas z(400, 300);
  Rysuj(z);
  int etykiety = 0;
  for (const std::string& t : z.Texts()) etykiety += t.rfind("Skurcz=", 0) == 0;
  EXPECT_EQ(etykiety, 1);
  EXPECT_NE(z.FindText("Skurcz=-0,06%"), nullptr);
  // "Pokaż odczyty" unticked hides the labels; the shrinkage stays drawn.
  StanEdytora().Rysunek.OdczytySkurczuWidoczne = false;
  ui::RecordingCanvas bez(400, 300);
  Rysuj(bez);
  EXPECT_EQ(bez.FindText("Skurcz=-0,06%"), nullptr);
  StanEdytora().Rysunek.OdczytySkurczuWidoczne = true;
  // "Lista skurczów" rows: the picked elements in pick order with their
  // values; element 9 has none and gives no row.
  const auto wiersze = ob::SkurczeElementow(E(), {3, 9, 1}, true);
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0].first, 3);
  EXPECT_FLOAT_EQ(wiersze[0].second, -0.06f);
  EXPECT_EQ(wiersze[1].first, 1);
  EXPECT_FLOAT_EQ(wiersze[1].second, -0.03f);
}

// Temperatures of the same plate, (+) side 10·(x + 1) °C at nodes 1 to 7
// (node 8 at x = 3 has none): "Kolory" fills element 1 (mean 15 °C) in
// class 1 and element 2 (25 °C) in class 2, element 3 not at all, and writes no node
// values; "Wektory" draws the nodes instead and labels each of the four
// distinct values once.
TEST_F(RysunekObciazen, PlytaTemperaturyKoloramiLubWezlami) {
  std::vector<TElementPlaski> el(3);
  for (int k = 0; k < 3; ++k) {
    el[k].Wezly[0] = k + 1, el[k].Wezly[1] = k + 2, el[k].Wezly[2] = k + 6, el[k].Wezly[3] = k + 5;
  }
  Model(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, el, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  for (int n = 1; n <= 7; ++n) {
    const float t = 10.0f * static_cast<float>((n - 1) % 4 + 1);
    ASSERT_TRUE(ob::PrzylozTemperatury(E(), {n}, t, -t));
  }
  const StanRysunku& r = StanEdytora().Rysunek;
  auto rysuj = [&](std::map<int, ui::Color>& kolory) {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    for (const auto& op : c.Ops())
      if (op.Kind == DrawKind::Polygon && op.Brush.Style == ui::bsSolid)
        for (int n = 1; n <= 3; ++n)
          if (op.Points == ZarysPlaskiego(StanEdytora(), n)) kolory[n] = op.Brush.Color;
    int wezlowe = 0;
    for (const std::string& t : c.Texts()) wezlowe += t.size() > 3 && t.substr(t.size() - 3) == "°C";
    return wezlowe;
  };
  StanEdytora().Rysunek.PokazTemperatur = 1;
  std::map<int, ui::Color> kolory;
  EXPECT_EQ(rysuj(kolory), 0);
  ASSERT_EQ(kolory.size(), 2u);
  EXPECT_EQ(kolory.at(1), r.SkalaKolorow[1]);
  EXPECT_EQ(kolory.at(2), r.SkalaKolorow[2]);
  StanEdytora().Rysunek.PokazTemperatur = 4;
  kolory.clear();
  EXPECT_EQ(rysuj(kolory), 4);
  EXPECT_TRUE(kolory.empty());
  StanEdytora().Rysunek.PokazTemperatur = 1;
}

// Temperatures of a plane frame beam (type 4, in XZ, seen along Y) of one
// 6 m bar, the face (+) 30 and 15 °C at its nodes, the face (-) 10 and
// -10 °C. Face (+): lines up the local y axis (global Z), 20 pixels at
// node 1 and 30/15 ... 10 pixels at node 2, all red, "30°" and "15°"
// labelled, the caption "Góra +y`". Face (-): 20 pixels up at node 1, 20
// down (blue) at node 2, "10°" and "-10°", "Dół -y`".
TEST_F(RysunekObciazen, TemperaturyPretaNaWybranejStronie) {
  TPret b{};
  b.Wezel1 = 1, b.Wezel2 = 2;
  Model(4, {{0, 0, 0}, {6, 0, 0}}, {b}, {}, {});
  Widok3(false, 2);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {1}, 30, 10));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {2}, 15, -10));
  ASSERT_TRUE(StronyTemperaturDostepne(E()));
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  ASSERT_EQ(w[0].Y, w[1].Y);
  const StanRysunku& r = StanEdytora().Rysunek;
  struct Strona {
    bool plus;
    int d1, d2;  // signed line lengths up at the nodes, pixels
    const char *max, *min, *podpis;
  };
  for (const Strona& s : {Strona{true, 20, 10, "30°", "15°", "Góra +y`"}, Strona{false, 20, -20, "10°", "-10°", "Dół -y`"}}) {
    SCOPED_TRACE(s.plus ? "(+)" : "(-)");
    StanEdytora().Rysunek.StronaTemperaturPlus = s.plus;
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    auto linia = [&](ui::TPoint p, int d) {
      const ui::Color k = d > 0 ? r.KolorCzerwony : r.KolorNiebieski;
      for (const auto& op : c.Ops())
        if (op.Kind == DrawKind::Polyline && op.Points.size() == 2 && op.Points[0] == p &&
            op.Points[1] == ui::TPoint{p.X, p.Y - d} && op.Pen.Color == k)
          return true;
      return false;
    };
    EXPECT_TRUE(linia(w[0], s.d1));
    // The last station lies within 4 pixels of node 2.
    bool koniec = false;
    for (int x = w[1].X - 4; x <= w[1].X; ++x)
      for (int d = s.d2 - 1; d <= s.d2 + 1; ++d) koniec = koniec || linia({x, w[1].Y}, d);
    EXPECT_TRUE(koniec);
    EXPECT_NE(c.FindText(s.max), nullptr);
    EXPECT_NE(c.FindText(s.min), nullptr);
    EXPECT_NE(c.FindText(s.podpis), nullptr);
  }
  StanEdytora().Rysunek.StronaTemperaturPlus = true;
}

// A shell with a bar beside its plane element names both faces in the
// face caption: "Strona (+)/+y`" and "Strona(-)/-y`", and the shell's face
// colour below it.
TEST_F(RysunekObciazen, TemperaturyPowlokiZPretemNazywajaObieStrony) {
  TPret b{};
  b.Wezel1 = 1, b.Wezel2 = 2;
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
  Model(10, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {b}, {el}, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {1}, 30, 10));
  ASSERT_TRUE(StronyTemperaturDostepne(E()));
  for (const auto& [plus, podpis, kolor] : {std::tuple{true, "Strona (+)/+y`", "Na stronie żółtej (+)"},
                                            std::tuple{false, "Strona(-)/-y`", "Na stronie zielonej (-)"}}) {
    SCOPED_TRACE(podpis);
    StanEdytora().Rysunek.StronaTemperaturPlus = plus;
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_NE(c.FindText(podpis), nullptr);
    EXPECT_NE(c.FindText(kolor), nullptr);
  }
  StanEdytora().Rysunek.StronaTemperaturPlus = true;
}

// Node temperatures of one plate element as prisms ("Słupki"): corners of
// 20 and 40 °C raised by 15 and 30 pixels (30 for the largest), the top
// outlined with a 2-pixel pen.
TEST_F(RysunekObciazen, PlytaTemperaturySlupkamiWezlow) {
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
  Model(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, {el}, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  const float t[4] = {20, 40, 20, 40};
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(ob::PrzylozTemperatury(E(), {n}, t[n - 1], 0));
  StanEdytora().Rysunek.PokazTemperatur = 2;
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  StanEdytora().Rysunek.PokazTemperatur = 1;
  std::vector<ui::TPoint> gora;
  for (int n = 0; n < 4; ++n) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n];
    gora.push_back({p.X, p.Y - (t[n] == 40 ? 30 : 15)});
  }
  bool jest = false;
  for (const auto& op : c.Ops()) jest = jest || (op.Kind == DrawKind::Polygon && op.Pen.Width == 2 && op.Points == gora);
  EXPECT_TRUE(jest);
  EXPECT_NE(c.FindText("40°C"), nullptr);
  EXPECT_NE(c.FindText("20°C"), nullptr);
}

// A wall (model type 8) of two elements seen in XY with a weight of 10 kN/m
// on its top edge, nodes 4-5-6: a row of red heads every 6 pixels along
// both halves, all below the edge, and the blue edge itself. A record on
// the diagonal 1-5, a side of no element, is what "Sprawdź ciągłość" finds;
// the sketch then draws it thick.
TEST_F(RysunekObciazen, ObciazenieKrawedziPlytyWzdluzKrawedziWDol) {
  TElementPlaski a{}, b{};
  a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 5, a.Wezly[3] = 4;
  b.Wezly[0] = 2, b.Wezly[1] = 3, b.Wezly[2] = 6, b.Wezly[3] = 5;
  Model(8, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {2, 2, 0}, {4, 2, 0}}, {}, {a, b}, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekSily[1] = t.KoniecSily[1] = -10;
  ASSERT_TRUE(ob::PrzylozSilyNaKrawedziach(E(), {4, 5, 6}, ob::DodajTypLinii(E(), t), true));
  ASSERT_EQ(E().Obciazenia.LinioweNaKrawedziach.size(), 2u);
  EXPECT_FALSE(ob::SprawdzCiagloscObcLiniowych(E()));
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const StanRysunku& r = StanEdytora().Rysunek;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    int heads = 0;
    for (const auto& op : c.Ops()) {
      if (op.Kind != DrawKind::Polyline || op.Points.size() != 4 || op.Pen.Color != r.KolorCzerwony) continue;
      const int bx = (op.Points[0].X + op.Points[2].X) / 2, by = (op.Points[0].Y + op.Points[2].Y) / 2;
      if (bx < w[3].X - 2 || bx > w[5].X + 2) continue;
      ++heads;
      EXPECT_GT(op.Points[1].Y, w[3].Y) << "the head below the top edge";
      (void)by;  // only the tip's x is checked
    }
    const int dlugosc = w[5].X - w[3].X;
    EXPECT_GE(heads, dlugosc / 6) << "a head every 6 pixels along " << dlugosc << " pixels";
    bool krawedz = false;
    for (const auto& op : c.Ops())
      krawedz = krawedz || (op.Kind == DrawKind::Polyline && op.Points.size() == 2 && op.Pen.Color == r.KolorNiebieski &&
                            op.Points[0].Y == w[3].Y && op.Points[1].Y == w[3].Y);
    EXPECT_TRUE(krawedz);
  }
  TObcLiniowe przekatna{};
  przekatna.Wezel1 = 1, przekatna.Wezel2 = 5, przekatna.Schemat = 1, przekatna.Typ = 1;
  przekatna.Pozycja1 = przekatna.Pozycja2 = 1;
  E().Obciazenia.LinioweNaKrawedziach.push_back(przekatna);
  ASSERT_TRUE(ob::SprawdzCiagloscObcLiniowych(E()));
  ASSERT_EQ(E().Obciazenia.NiespojneKrawedzie.size(), 1u);
  EXPECT_EQ(E().Obciazenia.NiespojneKrawedzie[0], (std::pair<std::int32_t, std::int32_t>{1, 5}));
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  bool gruba = false;
  for (const auto& op : c.Ops())
    gruba = gruba || (op.Kind == DrawKind::Polyline && op.Pen.Width == 3 && op.Points.size() == 2 &&
                      op.Points[0] == w[0] && op.Points[1] == w[4]);
  EXPECT_TRUE(gruba);
}

// Pretension of bars: purple lines across each bar as long as its share of
// the largest value (bar 1 shortened by 5 mm, bar 2 pulled by 20 kN: the
// lines of bar 1 a quarter as long), each bar labelled "-5mm" / "20kN";
// a read-out of bar 2 adds "Siła=20kN".
TEST_F(RysunekObciazen, NaciagiKreskamiZOpisemWartosci) {
  BelkaDwuPretowa();
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozNaciagi(E(), {1}, {0, -5}));
  ASSERT_TRUE(ob::PrzylozNaciagi(E(), {2}, {1, 20}));
  const ui::Color fiolet = StanEdytora().Rysunek.KolorFioletowy;
  const int x2 = StanEdytora().Widok.PunktyWezlow.at(1).X;
  auto rysuj = [&](int& krotki, int& dlugi, std::vector<std::string>& teksty) {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    krotki = dlugi = 0;
    for (const auto& op : c.Ops())
      if (op.Kind == DrawKind::Polyline && op.Points.size() == 2 && op.Pen.Color == fiolet) {
        const int d = std::abs(op.Points[1].Y - op.Points[0].Y);
        (op.Points[0].X < x2 ? krotki : dlugi) = std::max(op.Points[0].X < x2 ? krotki : dlugi, d);
      }
    teksty = c.Texts();
  };
  int krotki, dlugi;
  std::vector<std::string> teksty;
  rysuj(krotki, dlugi, teksty);
  ASSERT_GT(krotki, 0);
  EXPECT_NEAR(dlugi, 4 * krotki, 2);
  auto jest = [&](const std::string& t) { return std::find(teksty.begin(), teksty.end(), t) != teksty.end(); };
  EXPECT_TRUE(jest("-5mm")) << ::testing::PrintToString(teksty);
  EXPECT_TRUE(jest("20kN"));
  EXPECT_FALSE(jest("Siła=20kN"));
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytNaciagu, o.Numer = 2, o.Klucz = 1;
  E().Opisy.OdczytyRysunku.push_back(o);
  rysuj(krotki, dlugi, teksty);
  EXPECT_TRUE(jest("Siła=20kN")) << ::testing::PrintToString(teksty);
}

// The shafts of the arrows drawn from a screen point: the lines that start
// there, with their pen colour.
std::vector<std::pair<ui::TPoint, ui::Color>> Trzonki(const ui::RecordingCanvas& c, ui::TPoint p) {
  std::vector<std::pair<ui::TPoint, ui::Color>> v;
  for (const auto& op : c.Ops())
    if (op.Kind == DrawKind::LineTo && op.Points.size() == 2 && op.Points[0].X == p.X && op.Points[0].Y == p.Y &&
        op.Pen.Color != StanEdytora().Rysunek.KolorTla)
      v.push_back({op.Points[1], op.Pen.Color});
  return v;
}

// Shrinkage arrows of a plate strip seen from the front (XZ: the global z
// points up the screen): +0.02 % on elements 1 and 3, -0.04 % on element 2.
// The largest |value| gets 30 pixels: element 2 an arrow 30 pixels down in
// blue, elements 1 and 3 15 pixels up in red. The two distinct values are
// labelled once each ("0,02%" at element 1 only) in the sketch's two
// decimals; "[M] Bez opisu" drops the labels; "SkalaObc" = "2" doubles the
// arrows.
TEST_F(RysunekObciazen, PlytaSkurczWektoramiWzdluzZ) {
  std::vector<TElementPlaski> el(3);
  for (int k = 0; k < 3; ++k) {
    el[k].Wezly[0] = k + 1, el[k].Wezly[1] = k + 2, el[k].Wezly[2] = k + 6, el[k].Wezly[3] = k + 5;
  }
  Model(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, el, {});
  E().Naglowek().MiejscaSzkicu = 2;
  Widok3(false, 2);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {1, 3}, true, 0.02, 0));
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {2}, true, -0.04, 0));
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazSkurczu = 4;
  const ui::TPoint s1 = RzutujPunkt(StanEdytora(), {0.5, 0.5, 0});
  const ui::TPoint s2 = RzutujPunkt(StanEdytora(), {1.5, 0.5, 0});
  const ui::TPoint s3 = RzutujPunkt(StanEdytora(), {2.5, 0.5, 0});
  using Strzalki = std::vector<std::pair<ui::TPoint, ui::Color>>;
  auto strzalka = [](ui::TPoint p, int dy, ui::Color k) { return Strzalki{{{p.X, p.Y + dy}, k}}; };
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(Trzonki(c, s1), strzalka(s1, -15, r.KolorCzerwony));
    EXPECT_EQ(Trzonki(c, s2), strzalka(s2, 30, r.KolorNiebieski));
    EXPECT_EQ(Trzonki(c, s3), strzalka(s3, -15, r.KolorCzerwony));
    const auto t = c.Texts();
    EXPECT_EQ(std::count(t.begin(), t.end(), "0,02%"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "-0,04%"), 1);
  }
  {
    r.BezOpisu = true;
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    r.BezOpisu = false;
    EXPECT_EQ(Trzonki(c, s2), strzalka(s2, 30, r.KolorNiebieski));
    EXPECT_EQ(c.FindText("0,02%"), nullptr);
    EXPECT_EQ(c.FindText("-0,04%"), nullptr);
  }
  {
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "SkalaObc", "2"));
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "SkalaObc", ""));
    EXPECT_EQ(Trzonki(c, s1), strzalka(s1, -30, r.KolorCzerwony));
    EXPECT_EQ(Trzonki(c, s2), strzalka(s2, 60, r.KolorNiebieski));
  }
}

// The shrinkage prisms follow the load multiplier: with "SkalaObc" = "2"
// the plate strip's element 3 (-0.06 %) rises by 60 pixels and elements 1
// and 2 (-0.03 %) by 30; the two values are labelled once each with "%".
TEST_F(RysunekObciazen, PlytaSkurczSlupkamiWSkaliObciazen) {
  std::vector<TElementPlaski> el(3);
  for (int k = 0; k < 3; ++k) {
    el[k].Wezly[0] = k + 1, el[k].Wezly[1] = k + 2, el[k].Wezly[2] = k + 6, el[k].Wezly[3] = k + 5;
  }
  Model(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, el, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {1, 2}, true, -0.03, 0));
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {3}, true, -0.06, 0));
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazSkurczu = 2;
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "SkalaObc", "2"));
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "SkalaObc", ""));
  r.PokazSkurczu = 1;
  // The node points of the plan view: x = X, y = Y up the screen.
  const ui::TPoint w1 = RzutujPunkt(StanEdytora(), {0, 0, 0}), w2 = RzutujPunkt(StanEdytora(), {1, 0, 0}),
                   w3 = RzutujPunkt(StanEdytora(), {2, 0, 0});
  std::map<int, int> wysokosc;
  for (const auto& op : c.Ops()) {
    if (op.Kind != DrawKind::Polygon || op.Pen.Width != 2 || op.Pen.Color != r.KolorNiebieski) continue;
    const ui::TPoint naroznik[3] = {w1, w2, w3};
    for (int n = 0; n < 3; ++n)
      if (op.Points[0].X == naroznik[n].X) wysokosc[n + 1] = naroznik[n].Y - op.Points[0].Y;
  }
  EXPECT_EQ(wysokosc[1], 30);
  EXPECT_EQ(wysokosc[2], 30);
  EXPECT_EQ(wysokosc[3], 60);
  const auto t = c.Texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "-0,03%"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "-0,06%"), 1);
}

// Walls and shells take the arrow's direction from the element's pressure
// in the case. A wall seen in XY, -0.05 % on both elements, a pressure of a
// type acting along -Y (component P6 = -1) on element 1 only: element 1
// gets one blue arrow of (-1)(-0.05/0.05)·30 = +30 pixels along +Y, up the
// screen; element 2, without a pressure, none. A shell element in the x-z
// plane (local x along X, local z = x × (towards its top) = -Y) with
// +0.03 % and a pressure of a surface kind: one red arrow of 30 pixels
// along -Y, down the screen.
TEST_F(RysunekObciazen, ScianaIPowlokaSkurczWzdluzCisnienia) {
  TElementPlaski a{}, b{};
  a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 5, a.Wezly[3] = 4;
  b.Wezly[0] = 2, b.Wezly[1] = 3, b.Wezly[2] = 6, b.Wezly[3] = 5;
  Model(8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {}, {a, b}, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t.P[5] = -1;
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1}, ob::DodajTypObcCiaglego(E(), t)));
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {1, 2}, true, -0.05, 0));
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazSkurczu = 4;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    const ui::TPoint s1 = RzutujPunkt(StanEdytora(), {0.5, 0.5, 0});
    const ui::TPoint s2 = RzutujPunkt(StanEdytora(), {1.5, 0.5, 0});
    const auto t1 = Trzonki(c, s1);
    const auto niebieskie = std::count_if(t1.begin(), t1.end(), [&](const auto& x) { return x.second == r.KolorNiebieski; });
    EXPECT_EQ(niebieskie, 1);
    for (const auto& [k, kolor] : t1)
      if (kolor == r.KolorNiebieski) { EXPECT_EQ(k, (ui::TPoint{s1.X, s1.Y - 30})); }
    const auto t2 = Trzonki(c, s2);
    EXPECT_TRUE(std::none_of(t2.begin(), t2.end(), [&](const auto& x) { return x.second == r.KolorNiebieski; }));
  }

  TElementPlaski p{};
  p.Wezly[0] = 1, p.Wezly[1] = 2, p.Wezly[2] = 3, p.Wezly[3] = 4;
  Model(10, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, {}, {p}, {});
  Widok3(false, 3);
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego q{};
  q.Rodzaj = TRodzajObcCiaglego::rcHydro;
  q.P[0] = 3, q.P[1] = 10;
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1}, ob::DodajTypObcCiaglego(E(), q)));
  // The pressure itself is drawn as an arrow too: the shrinkage adds one.
  const ui::TPoint s = RzutujPunkt(StanEdytora(), {1, 0, 1});
  auto czerwone = [&](const ui::RecordingCanvas& c) {
    const auto ts = Trzonki(c, s);
    for (const auto& [k, kolor] : ts)
      if (kolor == r.KolorCzerwony) { EXPECT_EQ(k, (ui::TPoint{s.X, s.Y + 30})); }
    return std::count_if(ts.begin(), ts.end(), [&](const auto& x) { return x.second == r.KolorCzerwony; });
  };
  ui::RecordingCanvas bez(400, 300);
  Rysuj(bez);
  ASSERT_TRUE(ob::PrzylozSkurcze(E(), {1}, true, 0.03, 0));
  r.PokazSkurczu = 4;
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  EXPECT_EQ(czerwone(c), czerwone(bez) + 1);
}

// A plate strip seen from the front (XZ: the global z points up the
// screen), -5 kPa on elements 1 and 2 and -10 kPa on element 3.
class CisnieniaPaska : public RysunekObciazen {
 protected:
  void SetUp() override {
    RysunekObciazen::SetUp();
    std::vector<TElementPlaski> el(3);
    for (int k = 0; k < 3; ++k) {
      el[k].Wezly[0] = k + 1, el[k].Wezly[1] = k + 2, el[k].Wezly[2] = k + 6, el[k].Wezly[3] = k + 5;
    }
    Model(9, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, el, {});
    E().Naglowek().MiejscaSzkicu = 0;
    Widok3(false, 2);
    ASSERT_TRUE(ob::NowySchemat(E(), 1));
    TTypObcCiaglego a{}, b{};
    a.Rodzaj = b.Rodzaj = TRodzajObcCiaglego::rcCiezar;
    a.P[0] = -5, b.P[0] = -10;
    ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1, 2}, ob::DodajTypObcCiaglego(E(), a)));
    ASSERT_TRUE(ob::PrzylozCisnienia(E(), {3}, ob::DodajTypObcCiaglego(E(), b)));
  }
  void TearDown() override {
    StanEdytora().Rysunek.PokazCisnien = 4;
    RysunekObciazen::TearDown();
  }
  static ui::TPoint P(double x, double y) { return RzutujPunkt(StanEdytora(), {x, y, 0}); }
  static ui::TPoint Srodek(ui::TPoint a, ui::TPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
  // Where a text is written, or (-1, -1).
  static ui::TPoint Miejsce(const ui::RecordingCanvas& c, const std::string& t) {
    const ui::DrawOp* o = c.FindText(t);
    return o ? o->Points.at(0) : ui::TPoint{-1, -1};
  }
};

// "Wektory" of pressures: the largest |p| (10 kPa) gets 30 pixels, so
// elements 1 and 2 get blue arrows 15 pixels down and element 3 one 30
// pixels down; the two values are labelled once each with "kPa".
TEST_F(CisnieniaPaska, WektoryWDolWSkaliNajwiekszego) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazCisnien = 4;
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  const ui::TPoint s1 = RzutujPunkt(StanEdytora(), {0.5, 0.5, 0}), s3 = RzutujPunkt(StanEdytora(), {2.5, 0.5, 0});
  using Strzalki = std::vector<std::pair<ui::TPoint, ui::Color>>;
  EXPECT_EQ(Trzonki(c, s1), (Strzalki{{{s1.X, s1.Y + 15}, r.KolorNiebieski}}));
  EXPECT_EQ(Trzonki(c, s3), (Strzalki{{{s3.X, s3.Y + 30}, r.KolorNiebieski}}));
  const auto t = c.Texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "-5kPa"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "-10kPa"), 1);
}

// "Brzegi" with "Opis sił" on: the regions, in increasing order (-10 first),
// are labelled at the middle of their first free edge: -10 at the bottom
// side of element 3 (x 2–3), -5 at that of element 1 (x 0–1), each text 6
// pixels right of the point. A model of a surface generator (header byte
// 285) gets a cross of ±20 pixels at its origin node instead of labels.
TEST_F(CisnieniaPaska, BrzegiZOpisemNaPierwszejKrawedzi) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazCisnien = 3;
  {
    ui::RecordingCanvas bez(400, 300);
    Rysuj(bez);
    EXPECT_EQ(bez.FindText("-5"), nullptr);
  }
  r.OpisySilWidoczne = true;
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  EXPECT_EQ(Miejsce(c, "-10").X, Srodek(P(2, 0), P(3, 0)).X + 6);
  EXPECT_EQ(Miejsce(c, "-5").X, Srodek(P(0, 0), P(1, 0)).X + 6);

  E().Naglowek().PokazGrubosci = 1;
  E().Naglowek().LiczbaMinimalna = 1e-6f;
  ui::RecordingCanvas k(400, 300);
  Rysuj(k);
  E().Naglowek().PokazGrubosci = 0;
  r.OpisySilWidoczne = false;
  EXPECT_EQ(k.FindText("-5"), nullptr);
  EXPECT_EQ(k.FindText("-10"), nullptr);
  const ui::TPoint o = P(0, 0);
  bool poziomo = false, pionowo = false;
  for (const auto& op : k.Ops()) {
    if (op.Kind != DrawKind::LineTo || op.Points.size() != 2) continue;
    poziomo = poziomo || (op.Points[0] == ui::TPoint{o.X - 20, o.Y} && op.Points[1] == ui::TPoint{o.X + 21, o.Y});
    pionowo = pionowo || (op.Points[0] == ui::TPoint{o.X, o.Y - 20} && op.Points[1] == ui::TPoint{o.X, o.Y + 21});
  }
  EXPECT_TRUE(poziomo);
  EXPECT_TRUE(pionowo);
}

// While the plane-strain zones are shown: the edges display draws nothing
// when no element is a plane-strain one; with element 1 one, the values
// are told less 100 (-5 reads -105); the prisms label a value v as
// 100 − v (-10 reads 110).
TEST_F(CisnieniaPaska, StrefyStanuPlaskiegoPrzesuwajaOpisy) {
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazPSO = true;
  r.OpisySilWidoczne = true;
  r.PokazCisnien = 3;
  auto fioletowe = [&](const ui::RecordingCanvas& c) {
    int n = 0;
    for (const auto& op : c.Ops()) n += op.Kind == DrawKind::LineTo && op.Pen.Color == r.KolorFioletowy && op.Pen.Width == 3;
    return n;
  };
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(fioletowe(c), 0);
    EXPECT_EQ(c.FindText("-5"), nullptr);
  }
  E().ElementyPlaskie[0].Znacznik = 100;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(fioletowe(c), 10);  // 6 sides round elements 1–2, 4 round element 3
    EXPECT_NE(c.FindText("-105"), nullptr);
    EXPECT_NE(c.FindText("-110"), nullptr);
  }
  r.PokazCisnien = 2;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_NE(c.FindText("110kPa"), nullptr);
    EXPECT_NE(c.FindText("105kPa"), nullptr);
    EXPECT_EQ(c.FindText("-5kPa"), nullptr);
  }
  r.PokazPSO = false;
  r.OpisySilWidoczne = false;
}

// Temperatures at the nodes as "Wektory": node 1 at 20 °C, node 2 at
// -10 °C on the face shown; seen from the front node 1 gets a red arrow 20
// pixels up (the largest), node 2 a blue one 10 pixels down; "20°C" and
// "-10°C" labelled, none with "[M] Bez opisu".
TEST_F(CisnieniaPaska, TemperaturyWezlowStrzalkami) {
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {1}, 20, 0));
  ASSERT_TRUE(ob::PrzylozTemperatury(E(), {2}, -10, 0));
  StanRysunku& r = StanEdytora().Rysunek;
  r.PokazTemperatur = 4;
  const ui::TPoint w1 = P(0, 0), w2 = P(1, 0);
  using Strzalki = std::vector<std::pair<ui::TPoint, ui::Color>>;
  // The red and blue shafts from a node (the outline's sides start there too).
  auto Trzonki = [&](const ui::RecordingCanvas& c, ui::TPoint p) {
    Strzalki v;
    for (const auto& x : test::Trzonki(c, p))
      if (x.second == r.KolorCzerwony || x.second == r.KolorNiebieski) v.push_back(x);
    return v;
  };
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(Trzonki(c, w1), (Strzalki{{{w1.X, w1.Y - 20}, r.KolorCzerwony}}));
    EXPECT_EQ(Trzonki(c, w2), (Strzalki{{{w2.X, w2.Y + 10}, r.KolorNiebieski}}));
    EXPECT_NE(c.FindText("20°C"), nullptr);
    EXPECT_NE(c.FindText("-10°C"), nullptr);
  }
  r.BezOpisu = true;
  ui::RecordingCanvas c(400, 300);
  Rysuj(c);
  r.BezOpisu = false;
  r.PokazTemperatur = 1;
  EXPECT_EQ(c.FindText("20°C"), nullptr);
  EXPECT_EQ(Trzonki(c, w1), (Strzalki{{{w1.X, w1.Y - 20}, r.KolorCzerwony}}));
}

// The largest and the smallest line load of the case are labelled: a load
// along Y growing from -4 to -8 kN/m on bar 1 of the two-bar beam gives
// "-4kN/m" at the bar's first station (node 1) and, at its last station
// (every 6 pixels, n = floor(d / 6) steps along the d pixels of the bar),
// -4 - 4·6n/d; with "Opis sił " ticked, or "[M] Bez opisu", neither is
// written.
TEST_F(RysunekObciazen, LinioweNajwiekszaINajmniejszaWartosc) {
  BelkaDwuPretowa();
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekSily[1] = -4, t.KoniecSily[1] = -8;
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(E(), {1}, ob::DodajTypLinii(E(), t)));
  StanRysunku& r = StanEdytora().Rysunek;
  auto tekst = [](const ui::RecordingCanvas& c, const std::string& t) -> const ui::DrawOp* { return c.FindText(t); };
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    const auto& w = StanEdytora().Widok.PunktyWezlow;
    const int d = w[1].X - w[0].X, n = d / 6;
    ASSERT_GT(d, 60);
    const std::string ostatnia = FormatujWartosc(E().Liczby, 0, 4, 4, -4 - 4.0 * 6 * n / d) + "kN/m";
    const ui::DrawOp* najw = tekst(c, "-4kN/m");
    const ui::DrawOp* najm = tekst(c, ostatnia);
    ASSERT_NE(najw, nullptr);
    ASSERT_NE(najm, nullptr) << ostatnia << ::testing::PrintToString(c.Texts());
    // Each label box stands right of its point (text 6 pixels in).
    EXPECT_EQ(najw->Points.at(0).X, w[0].X + 6);
    EXPECT_EQ(najm->Points.at(0).X, w[0].X + 6 * n + 6);
  }
  r.BezOpisu = true;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(tekst(c, "-4kN/m"), nullptr);
  }
  r.BezOpisu = false;
  r.OpisySilLiniowychWidoczne = true;
  {
    ui::RecordingCanvas c(400, 300);
    Rysuj(c);
    EXPECT_EQ(tekst(c, "-4kN/m"), nullptr);
  }
  r.OpisySilLiniowychWidoczne = false;
}

// A plate case whose continuous load presses with 0 kPa writes
// " Brak obciążeń ciągłych " on the picture; -5 kPa on the 1 × 1 m square
// sums PZ = -5 kN and writes nothing of the kind.
TEST_F(RysunekObciazen, PlateCaseWithoutContinuousLoadSaysSo) {
  std::vector<TElementPlaski> el(1);
  el[0].Wezly[0] = 1, el[0].Wezly[1] = 2, el[0].Wezly[2] = 3, el[0].Wezly[3] = 4;
  Model(9, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, el, {});
  Widok3(false, 3);
  auto obraz = [](ui::RecordingCanvas& c) {
    c.Clear();
    StanEdytora().PanelObcWidoczny = true;
    StanEdytora().Rysunek.CelRysunku = 1;
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
    StanEdytora().Rysunek.CelRysunku = 0;
  };
  for (const float p : {0.0f, -5.0f}) {
    ASSERT_TRUE(ob::NowySchemat(E(), 1));
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
    t.P[0] = p;
    ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1}, ob::DodajTypObcCiaglego(E(), t)));
    ui::RecordingCanvas c(400, 300);
    obraz(c);
    EXPECT_EQ(c.FindText(" Brak obciążeń ciągłych ") != nullptr, p == 0) << p;
    EXPECT_EQ(c.FindText("Sumy: PZ=-5kN") != nullptr, p != 0) << p;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
