// The subgrade of bars, plates and shells on the sketch ("[T] Podłoże"),
// recorded: bars carry rows of arrows across them, plane elements the
// display chosen in the subgrade menu ("Kolory", "Słupki", "Brzegi",
// "Kreski"), kept in the settings. Every length is the description's value
// against the largest of the task's descriptions, times 30 pixels.
#include <cmath>
#include <cstdlib>
#include <array>
#include <map>
#include <set>

#include "common/rejestr.h"
#include "editor/okno/legenda.h"
#include "editor/okno/mapy_plaskich.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/rysunek_podloza.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/canvas_recording.h"
#include "ui/bitmap.h"
#include "komunikaty/okno_podpisu.h"
#include "editor/obliczenia/obliczenia.h"

#include <QImage>
#include <algorithm>
#include <filesystem>

namespace qd6::edytor::test {
namespace {

// Two Winkler descriptions, 10 and 20 MPa/m (the largest), in .TGR.
void DwaOpisy(PlikiZadania& pl) {
  std::vector<TPodloze> tgr(2);
  tgr[0].Opis.Ustaw("Winkler 10 MPa/m"), tgr[0].Numer = 1, tgr[0].C = 10;
  tgr[1].Opis.Ustaw("Winkler 20 MPa/m"), tgr[1].Numer = 2, tgr[1].C = 20;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
}

ui::RecordingCanvas& Plotno(TFormDane& f) { return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()); }

// Whether plane element n's top outline, raised by h pixels, is drawn with
// a 2-pixel pen (the top of a prism).
bool Podniesiony(ui::RecordingCanvas& c, std::int32_t n, int h) {
  std::vector<ui::TPoint> gora = ZarysPlaskiego(StanEdytora(), n);
  for (ui::TPoint& q : gora) q.Y -= h;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
    if (o->Pen.Width == 2 && o->Points == gora) return true;
  return false;
}

// The lengths of the vertical purple lines that start on the screen line
// y between x1 and x2, by length.
std::map<int, int> Pionowe(ui::RecordingCanvas& c, int y, int x1, int x2) {
  std::map<int, int> v;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
    if (o->Pen.Color != StanEdytora().Rysunek.KolorFioletowy || o->Points.size() < 2) continue;
    const ui::TPoint s = o->Points[0], k = o->Points[1];
    if (s.Y != y || k.X != s.X || s.X < std::min(x1, x2) || s.X > std::max(x1, x2) || k.Y == s.Y) continue;
    ++v[std::abs(k.Y - s.Y)];
  }
  return v;
}

// A plane frame beam of three 2 m bars along X (nodes at x = 0, 2, 4, 6 m,
// in XZ, the view along Y): bars 1 and 2 on the 10 MPa/m bed, bar 3 on the
// 20 MPa/m one. Every 6 pixels along a bar an arrow across it, along its
// local y axis (global Z, vertical on the sketch): 15 pixels on bars 1 and
// 2, 30 on bar 3.
TEST_F(OknoPodpor, BarsOnTheSubgradeCarryArrowsByTheirStiffness) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}},
                                         {{1, 2}, {2, 3}, {3, 4}}, {1}));
  PlikiZadania& pl = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(DwaOpisy(pl));
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 1, 2, 1, {}}, {2, 2, 3, 1, {}}, {3, 3, 4, 2, {}}}),
            StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  h.RodzajPodloza = 3;
  ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = Plotno(f);
  const auto px = StanEdytora().Widok.PunktyWezlow;
  ASSERT_EQ(px.size(), 4u);
  ASSERT_EQ(px[0].Y, px[3].Y);
  c.Clear();
  f.Podpory->Podloze.PokazIkonyPodloza.Click();
  const int y = px[0].Y;
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b + 1);
    // The bars are drawn pulled apart at their ends only with "[S]
    // Skurczone": the stations run from the first node's point.
    const auto v = Pionowe(c, y, px[b].X, px[b + 1].X - 1);
    const int dlugosc = b < 2 ? 15 : 30;
    const int n = static_cast<int>(std::abs(px[b + 1].X - px[b].X)) / 6;
    ASSERT_TRUE(v.count(dlugosc)) << "no arrow of " << dlugosc << " px";
    EXPECT_GE(v.at(dlugosc), n);
    EXPECT_LE(v.at(dlugosc), n + 1);
    EXPECT_EQ(v.size(), 1u) << "bar " << b + 1 << " has arrows of another length";
  }
  EXPECT_NE(c.FindText("Podłoże Winklera"), nullptr);
}

// The plate of the fixture, its element 1 on 10 and element 2 on 20 MPa/m,
// elements 3 and 4 without subgrade. "Słupki" raises element 1 by 15 and
// element 2 by 30 pixels (their top outlines, drawn with a 2-pixel pen);
// "Kreski" joins the centre of each element on the subgrade with its four
// corners and leaves the others alone; the choice is kept as MAIN "Grunt".
class PodlozePlyty : public PlytaNaSlupach {
 protected:
  // Layered springs of 10 MPa/m at every node but the centre (1, 1), which
  // gets `srodek` kPa/m.
  void Warstwy(double srodek) {
    std::vector<TWarstwaPodloza> wgr;
    for (std::int32_t w = 1; w <= E().LiczbaWezlow(); ++w) {
      const TWezel& p = E().WspolrzedneWezlow[w - 1];
      TWarstwaPodloza r{};
      r.Wezel = w, r.Pole = 1;
      r.Sztywnosc = (p.x == 1 && p.y == 1) ? srodek : 10000;
      wgr.push_back(r);
    }
    ASSERT_EQ(PlikZadania((folder_ / "Test.WGR").string(), sizeof(TWarstwaPodloza)).ZapiszWszystkie(wgr),
              StanPliku::Ok);
  }
  // A layered subsoil "Warstwy" with the centre at 20 MPa/m.
  void PodlozeWarstwowe() {
    TPodloze t{};
    t.Opis.Ustaw("Warstwy"), t.Numer = 1;
    ASSERT_EQ(E().Pliki().TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Warstwy(20000));
    E().Naglowek().RodzajPodloza = 1;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
};

TEST_F(PodlozePlyty, DisplayChosenInTheMenuDrawsTheElementsValues) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(DwaOpisy(pl));
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}, {2, 0, 0, 2, {}}}), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  auto& c = Plotno(f);
  p.PokazIkonyPodloza.Click();

  c.Clear();
  p.SlupkiPod.Click();
  EXPECT_TRUE(p.SlupkiPod.Checked());
  EXPECT_FALSE(p.KoloryPod.Checked());
  std::string t;
  ASSERT_TRUE(CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "Grunt", t));
  EXPECT_EQ(t, "2");
  auto podniesiony = [&](std::int32_t n, int h) { return Podniesiony(c, n, h); };
  EXPECT_TRUE(podniesiony(1, 15));
  EXPECT_TRUE(podniesiony(2, 30));
  EXPECT_FALSE(podniesiony(1, 30));
  EXPECT_FALSE(podniesiony(3, 15) || podniesiony(3, 30));

  c.Clear();
  p.KreskiPod.Click();
  ASSERT_TRUE(CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "Grunt", t));
  EXPECT_EQ(t, "4");
  auto doNaroznikow = [&](std::int32_t n) {
    const ui::TPoint s = StanEdytora().Widok.PunktySrodkowPlaskich[n - 1];
    int k = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorFioletowy && o->Pen.Width == 1 && o->Points.size() >= 2 && o->Points[0] == s)
        for (std::int32_t w : E().ElementyPlaskie[n - 1].Wezly)
          if (w > 0 && o->Points[1] == StanEdytora().Widok.PunktyWezlow[w - 1]) ++k;
    return k;
  };
  EXPECT_EQ(doNaroznikow(1), 4);
  EXPECT_EQ(doNaroznikow(2), 4);
  EXPECT_EQ(doNaroznikow(3), 0);
  EXPECT_EQ(doNaroznikow(4), 0);

  // The next window takes the display kept in the settings.
  TFormDane g(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  EXPECT_TRUE(g.Podpory->Podloze.KreskiPod.Checked());
  EXPECT_EQ(StanEdytora().Rysunek.PokazPodloza, 4);
}

// The subgrade displays of the plate follow "SkalaPod": with "2" the
// prisms rise 30 and 60 pixels and, seen from the front, the "Kreski" arrow
// of element 2 (the largest, 20 MPa/m) runs 60 pixels up the screen,
// element 1's 30. When the
// open case drops element 1's subgrade its arrow and lines are silver and
// "Usunięte podłoże" is written across the middle.
TEST_F(PodlozePlyty, DisplaysFollowTheSubgradeScaleAndTheCasesRemovals) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(DwaOpisy(pl));
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}, {2, 0, 0, 2, {}}}), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "SkalaPod", "2"));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  auto& c = Plotno(f);
  p.PokazIkonyPodloza.Click();
  c.Clear();
  p.SlupkiPod.Click();
  auto podniesiony = [&](std::int32_t n, int h) { return Podniesiony(c, n, h); };
  EXPECT_TRUE(podniesiony(1, 30));
  EXPECT_TRUE(podniesiony(2, 60));

  // The shaft of the 3-pixel arrow from an element's centre.
  auto trzonek = [&](std::int32_t n) -> std::pair<int, ui::Color> {
    const ui::TPoint s = StanEdytora().Widok.PunktySrodkowPlaskich[n - 1];
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == 3 && o->Points.size() >= 2 && o->Points[0] == s && o->Points[1].X == s.X)
        return {s.Y - o->Points[1].Y, o->Pen.Color};
    return {0, ui::clBlack};
  };
  // Seen from the front the global z runs up the screen.
  UstawKierunekWidoku(StanEdytora(), false, 2);
  OdswiezSzkic(StanEdytora());
  c.Clear();
  p.KreskiPod.Click();
  const StanRysunku& r = StanEdytora().Rysunek;
  // A shaft drawn with a pen of 2 pixels or more reaches one pixel further
  // (the force symbol's rule): 31 and 61.
  EXPECT_EQ(trzonek(1), std::make_pair(31, r.KolorFioletowy));
  EXPECT_EQ(trzonek(2), std::make_pair(61, r.KolorFioletowy));
  EXPECT_EQ(c.FindText("Usunięte podłoże"), nullptr);

  E().AktualnySchemat = 1;
  E().Obciazenia.ZmienionePodloze.assign(4, 0);
  E().Obciazenia.ZmienionePodloze[0] = 1;
  c.Clear();
  f.Przerysuj();
  E().Obciazenia.ZmienionePodloze.clear();
  E().AktualnySchemat = 0;
  ASSERT_TRUE(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "SkalaPod", ""));
  EXPECT_EQ(trzonek(1), std::make_pair(31, r.KolorSrebrny));
  EXPECT_EQ(trzonek(2), std::make_pair(61, r.KolorFioletowy));
  EXPECT_NE(c.FindText("Usunięte podłoże"), nullptr);
}

// "Odczyt param." on the plate: description 2 (20 MPa/m) has a tangential
// stiffness of 10 MPa/m and is one-sided with a tension strength of
// 5 kPa. A click inside element 2 labels it "C=20MPa/m", "Styczne:10MPa/m"
// and "Jstr:5kPa"; element 1, not picked, gets no label.
TEST_F(PodlozePlyty, ReadOutLabelsThePickedElementsDescription) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(DwaOpisy(pl));
  std::vector<TPodloze> tgr = [&] {
    std::vector<TPodloze> t;
    EXPECT_EQ(pl.TGR.CzytajWszystkie(t), StanPliku::Ok);
    return t;
  }();
  tgr[1].Styczne = 1, tgr[1].Wartosc52 = 10, tgr[1].Jednostronne = 1, tgr[1].GranicaOdrywania = 5;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}, {2, 0, 0, 2, {}}}), StanPliku::Ok);
  E().Naglowek().RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  p.PopupMenuGrunt.OnPopup(&p.PopupMenuGrunt);
  ASSERT_TRUE(p.OdczytPodloza.Visible());
  p.OdczytPodloza.Click();
  const ui::TPoint s = StanEdytora().Widok.PunktySrodkowPlaskich.at(1);
  auto& c = Plotno(f);
  c.Clear();
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X, s.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X, s.Y);
  EXPECT_NE(c.FindText("C=20MPa/m"), nullptr);
  EXPECT_NE(c.FindText("Styczne:10MPa/m"), nullptr);
  EXPECT_NE(c.FindText("Jstr:5kPa"), nullptr);
  EXPECT_EQ(c.FindText("C=10MPa/m"), nullptr);
  f.SpeedButtonZakoncz.Click();
}

// A space-frame bar on a three-stiffness bed (Cx 5, main 20, second 8 MPa/m
// at offsets 52, 48, 56): the read-out names them x′/y′/z′ — 5/20/8 by the
// PN-B axes, 5/8/20 by the European ones, where z′ is the stored y′.
TEST_F(OknoPodpor, ReadOutOfABarNamesItsThreeStiffnessesByTheAxes) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 2, 0.4, {}, 2, -10));
  PlikiZadania& pl = E().Pliki();
  TPodloze t{};
  t.Opis.Ustaw("Winkler");
  t.Numer = 1, t.C = 20, t.Wartosc52 = 5, t.Wartosc56 = 8, t.Wartosc68 = 1;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 1, 2, 1, {}}}), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  h.RodzajPodloza = 3;
  ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  p.PopupMenuGrunt.OnPopup(&p.PopupMenuGrunt);
  p.OdczytPodloza.Click();
  const ui::TPoint s = StanEdytora().Widok.PunktySrodkowPretow.at(0);
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X, s.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X, s.Y);
  auto& c = Plotno(f);
  for (bool en : {false, true}) {
    E().Materialy.UkladWspEN = en;
    c.Clear();
    f.Przerysuj();
    EXPECT_NE(c.FindText(en ? "Cx`/y`/z`=5/8/20 MPa/m" : "Cx`/y`/z`=5/20/8 MPa/m"), nullptr) << en;
  }
  f.SpeedButtonZakoncz.Click();
}

// The springs of a layered subsoil (.WGR) as prisms ("Słupki"): the node at
// the plate's centre 20 MPa/m (20 000 kN/m on 1 m²), the others 10 MPa/m
// (2 500 kN/m on 0,25 m²): every element's top has its centre corner raised
// by 30 pixels and the others by 15; the values are labelled in MPa/m.
TEST_F(PodlozePlyty, LayeredSpringsAsPrismsAtTheNodes) {
  PlikiZadania& pl = E().Pliki();
  TPodloze t{};
  t.Opis.Ustaw("Warstwy"), t.Numer = 1;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
  std::int32_t srodek = 0;
  std::vector<TWarstwaPodloza> wgr;
  for (std::int32_t w = 1; w <= E().LiczbaWezlow(); ++w) {
    const TWezel& p = E().WspolrzedneWezlow[w - 1];
    TWarstwaPodloza r{};
    r.Wezel = w;
    const bool s = p.x == 1 && p.y == 1;
    if (s) srodek = w;
    r.Sztywnosc = s ? 20000 : 2500;
    r.Pole = s ? 1 : 0.25;
    wgr.push_back(r);
  }
  ASSERT_GT(srodek, 0);
  ASSERT_EQ(PlikZadania((folder_ / "Test.WGR").string(), sizeof(TWarstwaPodloza)).ZapiszWszystkie(wgr), StanPliku::Ok);
  E().Naglowek().RodzajPodloza = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  // The editor starts without value labels: M brings them.
  f.PressKey(&f.ButtonZamknij, 'm', 0, 'm');
  OknoPodloza& p = f.Podpory->Podloze;
  p.PokazIkonyPodloza.Click();
  auto& c = Plotno(f);
  c.Clear();
  p.SlupkiPod.Click();
  int podniesione = 0;
  for (std::int32_t n = 1; n <= E().LiczbaPlaskich(); ++n) {
    std::vector<ui::TPoint> gora;
    for (std::int32_t w : E().ElementyPlaskie[n - 1].Wezly) {
      if (w <= 0) break;
      const ui::TPoint q = StanEdytora().Widok.PunktyWezlow[w - 1];
      gora.push_back({q.X, q.Y - (w == srodek ? 30 : 15)});
    }
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
      if (o->Pen.Width == 2 && o->Points == gora) {
        ++podniesione;
        break;
      }
  }
  EXPECT_EQ(podniesione, E().LiczbaPlaskich());
  EXPECT_NE(c.FindText("20MPa/m"), nullptr);
  EXPECT_NE(c.FindText("10MPa/m"), nullptr);
}

// The bounds of the nodal colour map: values from −1 to 9 stop at one
// negative band of width 1 (9.000009 / 9 is wider), nine positive ones,
// colour 10 below zero and 11 .. 19 above; values of one sign take ten
// equal bands in colours 11 .. 20 (1 .. 10 below zero); equal values none.
TEST(MapaWartosciWezlow, BoundsAndColoursByTheSignsOfTheValues) {
  std::array<double, 11> g{};
  std::array<int, 10> k{};
  ASSERT_TRUE(GraniceMapyWezlow(-1, 9, g, k));
  EXPECT_DOUBLE_EQ(g[0], -1);
  EXPECT_DOUBLE_EQ(g[1], 0);
  EXPECT_NEAR(g[10], 9.000009, 1e-9);
  EXPECT_NEAR(g[2], 9.000009 / 9, 1e-12);
  EXPECT_EQ(k[0], 10);
  EXPECT_EQ(k[1], 11);
  EXPECT_EQ(k[9], 19);
  ASSERT_TRUE(GraniceMapyWezlow(10, 20, g, k));
  EXPECT_DOUBLE_EQ(g[0], 10);
  EXPECT_NEAR(g[5], 10 + (20.00002 - 10) / 2, 1e-9);
  EXPECT_EQ(k[0], 11);
  EXPECT_EQ(k[9], 20);
  ASSERT_TRUE(GraniceMapyWezlow(-20, -10, g, k));
  EXPECT_EQ(k[0], 1);
  EXPECT_EQ(k[9], 10);
  EXPECT_FALSE(GraniceMapyWezlow(5, 5, g, k));
  EXPECT_FALSE(GraniceMapyWezlow(0, 0, g, k));
}

// The layered springs of the plate as a colour map ("Kolory"): the centre
// node at 20 MPa/m, the others at 10, each element filled in the colours of
// its bands (the lowest band's colour fills the whole triangle first, the
// top band's the part next to the centre), the largest value labelled
// unless "[M] Bez opisu"; springs all equal give "Stała wartość= " and no
// fill.
TEST_F(PodlozePlyty, LayeredSpringsAsAColourMap) {
  ASSERT_NO_FATAL_FAILURE(PodlozeWarstwowe());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  p.PokazIkonyPodloza.Click();
  auto& c = Plotno(f);
  c.Clear();
  p.KoloryPod.Click();
  const auto& skala = StanEdytora().Rysunek.SkalaKolorow;
  std::set<ui::Color> wypelnienia;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
    if (o->Brush.Style == ui::bsSolid) wypelnienia.insert(o->Brush.Color);
  EXPECT_TRUE(wypelnienia.count(skala[11])) << "the lowest band";
  EXPECT_TRUE(wypelnienia.count(skala[20])) << "the top band";
  // The largest value is labelled at its node once "[M] Bez opisu",
  // ticked at the start, is unticked by key M.
  EXPECT_EQ(c.FindText("20MPa/m"), nullptr);
  Klawisz(f, 'm');
  c.Clear();
  f.Przerysuj();
  EXPECT_NE(c.FindText("20MPa/m"), nullptr);
  // The legend: eleven bounds from 10 to 20,00002 in steps of 1,000002, the
  // first lowered to 10·0,9999 and the last raised by 1,0001 (20,002); the
  // boxes in the band colours 11 … 20, the eleventh repeating the tenth.
  ASSERT_TRUE(f.PanelLegenda.Visible());
  LegendaOkna& l = *f.Legenda;
  EXPECT_EQ(l.LabelK[0]->Caption(), "9,999 ");
  EXPECT_EQ(l.LabelK[1]->Caption(), "11 ");
  EXPECT_EQ(l.LabelK[10]->Caption(), "20,002 ");
  EXPECT_FALSE(l.LabelK[11]->Visible());
  EXPECT_EQ(l.LabelJedn->Caption(), "MPa/m");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(l.PanelK[k]->GetColor(), skala[11 + k]) << "box " << k + 1;
  EXPECT_EQ(l.PanelK[10]->GetColor(), skala[20]);
  EXPECT_FALSE(l.PanelK[11]->Visible());
  ASSERT_NO_FATAL_FAILURE(Warstwy(10000));
  c.Clear();
  f.Przerysuj();
  const ui::DrawOp* stala = nullptr;
  for (const std::string& t : c.Texts())
    if (t.rfind("Stała wartość= ", 0) == 0) stala = c.FindText(t);
  EXPECT_NE(stala, nullptr);
  EXPECT_FALSE(f.PanelLegenda.Visible()) << "no legend for equal values";
}

// The layered springs' map saved as a PCX picture (black and white, which
// always hatches): each band is filled with its pattern, outlined black.
// On the left edge's strip x < 0,1 m of the 2 x 2 m plate the springs stay
// below 11 MPa/m (10 + 10·x in the triangle of the corner nodes (0, 0),
// (0, 1) and the centre), band 1: without a pattern file the built-in
// pattern 1 has 64·1/21 = 3 black pixels in 64; the program folder's
// BMP/Wz1.BMP, all black, fills the strip black.
TEST_F(PodlozePlyty, MapOnPaperIsHatchedWithThePatternsOfTheProgramFolder) {
  if (std::system("command -v pcxtoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "netpbm is not installed";
  ASSERT_NO_FATAL_FAILURE(PodlozeWarstwowe());
  const std::filesystem::path bin = folder_ / "bin";
  StanEdytora().Obliczenia.FolderProgramu = bin.string();
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  p.PokazIkonyPodloza.Click();
  p.KoloryPod.Click();
  struct Przypadek {
    const char* nazwa;
    bool plikWzoru;
    double od, doo;  // the black share of the strip
  };
  for (const Przypadek& c : {Przypadek{"Wbudowany", false, 0.02, 0.1}, Przypadek{"Zpliku", true, 0.95, 1.01}}) {
    SCOPED_TRACE(c.nazwa);
    if (c.plikWzoru) {
      std::filesystem::create_directories(bin / "BMP");
      ui::Bitmap b(8, 8);
      b.Canvas().Brush.Color = ui::clBlack;
      b.Canvas().FillRect({0, 0, 8, 8});
      ASSERT_TRUE(b.SaveToFile((bin / "BMP" / "Wz1.BMP").string()));
      StanEdytora().Rysunek.WzoryMap.clear();  // a new run reads the folder
    }
    const auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      if (auto* d = dynamic_cast<TFormPodpis*>(&forma)) {
        d->RadioButtonPlik.Click();
        d->RadioButtonPCX.Click();
        d->EditPlik.SetText(c.nazwa);
        d->ButtonOk.Click();
        return;
      }
      if (komunikat) komunikat(forma);
    };
    f.SpeedButtonRys.Click();
    ui::App().ModalHandler = komunikat;
    const std::filesystem::path pcx = folder_ / (std::string(c.nazwa) + ".PCX"), ppm = folder_ / "obraz.ppm";
    ASSERT_TRUE(std::filesystem::exists(pcx));
    ASSERT_EQ(std::system(("pcxtoppm '" + pcx.string() + "' > '" + ppm.string() + "' 2>/dev/null").c_str()), 0);
    const QImage obraz(QString::fromStdString(ppm.string()));
    ASSERT_FALSE(obraz.isNull());
    auto czarny = [&](int x, int y) { return (obraz.pixel(x, y) & 0xFFFFFFu) == 0; };
    // The plate fitted into the 800 x 600 picture at 0,85 of its height
    // about its middle: 0,85 · 600 / 2 = 255 pixels a metre.
    ASSERT_EQ(obraz.width(), 800);
    ASSERT_EQ(obraz.height(), 600);
    const double s = 255;
    // The plate point (0,05; 0,5) and a square of 0,06 m about it.
    const int px = static_cast<int>(std::lround(400 + (0.05 - 1) * s)), py = static_cast<int>(std::lround(300 - (0.5 - 1) * s));
    const int b = static_cast<int>(0.03 * s);
    int czarne = 0, wszystkie = 0;
    for (int y = py - b; y <= py + b; ++y)
      for (int x = px - b; x <= px + b; ++x, ++wszystkie) czarne += czarny(x, y) ? 1 : 0;
    const double udzial = static_cast<double>(czarne) / wszystkie;
    EXPECT_GT(udzial, c.od);
    EXPECT_LT(udzial, c.doo);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
