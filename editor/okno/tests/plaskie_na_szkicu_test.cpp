// Plane elements on the sketch: the description label (number, corners,
// material, the thickness written by the kind of the plate) and the z` axes
// switched from the pick popup.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/opisy_elementow.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/szkic.h"
#include "ui/bitmap.h"
#include "ui/canvas_recording.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class PlaskieNaSzkicu : public TestObszaru {};

// A unit square on nodes 1, 2, 3, 4 of material 1 ("Beton C30/37") with
// thickness groups 1 (0,2 m) and 2 (0,3 m): an ordinary plate shows both
// groups, "Gr=0,2/0,3m". An orthotropic plate (kind 1) keeps no plain
// thickness in the record (0) but the X, Y and weight thicknesses 0,2,
// 0,3 and 0,25 m: the line shows them, "Gr=X:0,2/Y:0,3/C:0,25m", not the
// empty "0".
TEST_F(PlaskieNaSzkicu, ThicknessLineFollowsThePlateKind) {
  std::vector<TElementPlaski> el(1);
  const std::int32_t w[4] = {1, 2, 3, 4};
  std::copy(w, w + 4, el[0].Wezly);
  el[0].Material = 1, el[0].Grubosc = 1, el[0].Grubosc2 = 2;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
  EXPECT_EQ(LinieOpisuPlaskiego(E(), 1),
            (std::vector<std::string>{"Nr: 1", "1 - 2 - 3 - 4", "Mat:1.Beton C30/37", "Gr=0,2/0,3m"}));
  std::vector<TGrubosc> g(1);
  g[0].T = 0.2, g[0].Y = 0.3, g[0].C = 0.25;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  E().Naglowek().RodzajPlyty = 1;
  EXPECT_EQ(LinieOpisuPlaskiego(E(), 1).at(3), "Gr=X:0,2/Y:0,3/C:0,25m");
}


// "[V] Oś z` powłoki" of the pick popup (the right button while a pick
// runs) is a shell's: a plate does not offer it. In a shell it is offered,
// unticked; a click switches on the z` axes of the plane elements alone as
// "Tylko oś z` płaskich" does (only the third axis drawn, the axes layer
// on), and the popup opened again shows it ticked; a second click switches
// them off.
TEST_F(PlaskieNaSzkicu, PickPopupSwitchesTheZAxesOfPlaneElements) {
  for (const bool powloka : {false, true}) {
    SCOPED_TRACE(powloka ? "shell" : "plate");
    std::vector<TElementPlaski> el(1);
    const std::int32_t w[4] = {1, 2, 3, 4};
    std::copy(w, w + 4, el[0].Wezly);
    el[0].Material = 1, el[0].Grubosc = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
    if (powloka) {
      TNaglowekZadania h{};
      ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
      h.TypModelu = TypModeluZadania::Powloka;
      ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    }
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    EdycjaOkna& g = *f.EdycjaGeometrii;
    g.PowielBelki.Click();
    ASSERT_TRUE(f.TrybWyboru);
    auto prawy = [&f] {
      f.PaintBoxSzkic.MouseDown(ui::mbRight, 0, 10, 10);
      f.PaintBoxSzkic.MouseUp(ui::mbRight, 0, 10, 10);
    };
    prawy();
    if (!powloka) {
      EXPECT_FALSE(g.OsZPowloki.Visible());
      f.SpeedButtonZakoncz.Click();
      continue;
    }
    EXPECT_TRUE(g.OsZPowloki.Visible());
    EXPECT_FALSE(g.OsZPowloki.Checked());
    g.OsZPowloki.Click();
    EXPECT_TRUE(f.TylkoOsZ.Checked());
    EXPECT_TRUE(E().Rysunek.UkladyPlyt);
    EXPECT_FALSE(E().Rysunek.OsiePlaskich[0]);
    EXPECT_TRUE(E().Rysunek.OsiePlaskich[2]);
    prawy();
    EXPECT_TRUE(g.OsZPowloki.Checked());
    g.OsZPowloki.Click();
    EXPECT_FALSE(f.TylkoOsZ.Checked());
    EXPECT_FALSE(E().Rysunek.UkladyPlyt);
    f.SpeedButtonZakoncz.Click();
  }
}

// The unit squares 1-2-5-4 and 2-3-6-5 side by side, of material 1 and
// thickness group 1, on nodes (0,0), (1,0), (2,0), (0,1), (1,1), (2,1).
std::vector<TWezel> WezlyKwadratow() { return {W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}; }
std::vector<TElementPlaski> DwaKwadraty() {
  std::vector<TElementPlaski> el(2);
  const std::int32_t a[4] = {1, 2, 5, 4}, b[4] = {2, 3, 6, 5};
  std::copy(a, a + 4, el[0].Wezly);
  std::copy(b, b + 4, el[1].Wezly);
  for (TElementPlaski& q : el) q.Material = 1, q.Grubosc = 1;
  return el;
}

// A click takes a plane element by its centre: "Podziel obszar" in the real
// editor on the unit squares 1-2-5-4 and 2-3-6-5, clicked about the first
// one's centre, then "Zakończ". Within the click slack of 3 pixels (every
// comparison strict) the element is taken and divided, its neighbour
// getting the mid-node of the shared side as a fifth node; 3 pixels off
// along an axis, or a point inside its outline a quarter of its width from
// the centre, takes nothing and the files keep the two squares.
TEST_F(PlaskieNaSzkicu, ClickTakesAPlaneElementByItsCentreWithinTheSlack) {
  const std::vector<TWezel> w = WezlyKwadratow();
  const std::vector<TElementPlaski> el = DwaKwadraty();
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  const std::vector<ui::TPoint> wezly = PikseleWezlow();
  const std::vector<ui::TPoint> srodki = PikseleSrodkowPlaskich();
  ASSERT_EQ(srodki.size(), 2u);
  // A quarter of the element's width on the sketch, well beyond the slack.
  const int cwierc = std::abs(wezly[1].X - wezly[0].X) / 4;
  ASSERT_GT(cwierc, 4);
  struct Przypadek {
    int dx, dy;
    bool wziety;
  };
  const Przypadek przypadki[] = {{0, 0, true},  {2, -2, true},  {-2, 2, true},       {3, 0, false},
                                 {0, -3, false}, {-3, 0, false}, {cwierc, cwierc, false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.dx) + ", " + std::to_string(p.dy));
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    const ui::TPoint k{srodki[0].X + p.dx, srodki[0].Y + p.dy};
    const std::string pytanie = "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n";
    ASSERT_EQ(UruchomEdytor(pytanie + "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n" +
                            "click TFormDane.PodzielObszar\n" +
                            KlikSzkicu(k) + "click TFormDane.SpeedButtonZakoncz\n"),
              0)
        << wynikEdytora_.Bledy;
    std::vector<TElementPlaski> po = Elementy();
    std::erase_if(po, [](const TElementPlaski& q) { return q.Wezly[0] <= 0; });
    if (!p.wziety) {
      ASSERT_EQ(po.size(), 2u);
      for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(std::equal(el[i].Wezly, el[i].Wezly + 5, po[i].Wezly)) << i + 1;
      continue;
    }
    // Four quarters of the first square and the neighbour with five nodes.
    EXPECT_EQ(po.size(), 5u);
    const auto piecio = std::count_if(po.begin(), po.end(), [](const TElementPlaski& q) { return q.Wezly[4] > 0; });
    EXPECT_EQ(piecio, 1);
  }
}

// While a pick takes plane elements ("Podziel pasmo" picks a strip by the
// elements' centres), each element it offers shows a red square at its
// centre, where a click takes it: of the default size 4 from (x − 2, y − 2)
// to (x + 2, y + 2), its right edge one pixel beside the centre. The
// sketch of the window is drawn into a picture of its size before and
// while the pick runs.
// "Obróć układ", "Zmień stronę" and "Podziel obszar" take plane elements in
// the same way: their pick is one of plane elements, starting with the
// window, and offers every shown element; "Podziel obszar" offers a polygon
// as well.
TEST_F(PlaskieNaSzkicu, PickedPlaneElementsShowTheirCentres) {
  const struct {
    const char* nazwa;
    ui::MenuItem SiatkaOkna::*pozycja;
    NarzedzieWyboru narzedzie;  // the tool the pick starts with
  } polecenia[] = {{"Podziel pasmo", &SiatkaOkna::PodzielPasmo, NarzedzieWyboru::Odcinek},
                   {"Obróć układ", &SiatkaOkna::ObrotUkladuPlyty, NarzedzieWyboru::Okno},
                   {"Zmień stronę", &SiatkaOkna::ZmianaStrony, NarzedzieWyboru::Okno},
                   {"Podziel obszar", &SiatkaOkna::PodzielObszar, NarzedzieWyboru::Okno}};
  for (const auto& [nazwa, pozycja, narzedzie] : polecenia) {
    SCOPED_TRACE(nazwa);
    const std::vector<TWezel> w = WezlyKwadratow();
    const std::vector<TElementPlaski> el = DwaKwadraty();
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
    auto czerwone = [&] {
      ui::Bitmap obraz(W, H);
      RysujSzkicModelu(E(), &f.PaintBoxSzkic, obraz.Canvas(), W, H);
      std::vector<bool> wynik;
      for (const ui::TPoint& p : E().Widok.PunktySrodkowPlaskich)
        wynik.push_back((ui::ColorToRGB(obraz.Canvas().Pixels(p.X + 1, p.Y)) & 0xFFFFFF) == ui::clRed);
      return wynik;
    };
    ASSERT_EQ(E().Widok.PunktySrodkowPlaskich.size(), 2u);
    EXPECT_EQ(czerwone(), (std::vector<bool>{false, false}));
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    ASSERT_TRUE(f.SpeedButtonMenu.Down());
    ASSERT_NE(f.Siatka, nullptr);
    ((*f.Siatka).*pozycja).Click();
    ASSERT_TRUE(f.TrybWyboru);
    EXPECT_TRUE(E().Edycja.WyborPlaskich);
    EXPECT_FALSE(E().Edycja.WyborPretow);
    EXPECT_EQ(E().Edycja.Narzedzie, narzedzie);
    if (pozycja == &SiatkaOkna::PodzielObszar) {
      EXPECT_TRUE(f.EdycjaGeometrii->OknoWybor.Visible());
      EXPECT_TRUE(f.EdycjaGeometrii->WielokatWybor.Visible());
    }
    EXPECT_EQ(czerwone(), (std::vector<bool>{true, true}));
    f.SpeedButtonZakoncz.Click();
    EXPECT_EQ(czerwone(), (std::vector<bool>{false, false}));
  }
}

// Red pixels of the sketch drawn into a picture of the window's size, at
// the given offsets from each of the points.
std::vector<std::vector<bool>> CzerwoneWokol(Edytor& e, TFormDane& f, const std::vector<ui::TPoint>& punkty,
                                             const std::vector<int>& przesuniecia) {
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  ui::Bitmap obraz(W, H);
  RysujSzkicModelu(e, &f.PaintBoxSzkic, obraz.Canvas(), W, H);
  std::vector<std::vector<bool>> wynik;
  for (const ui::TPoint& p : punkty) {
    std::vector<bool> w;
    for (int dx : przesuniecia) w.push_back((ui::ColorToRGB(obraz.Canvas().Pixels(p.X + dx, p.Y)) & 0xFFFFFF) == ui::clRed);
    wynik.push_back(w);
  }
  return wynik;
}

// The bars a pick offers show a red square of the icon size 4 at their
// middles, from (x − 2, y − 2) to (x + 2, y + 2), its outline on columns
// x − 2 and x + 1. "Przywróć ukryte" offers the removed bars instead, each
// with a square one pixel wider on every side: columns x − 3 and x + 2. The
// portal frame, bar 2-3 (the beam) removed; the middles are halfway between
// the nodes' screen points.
TEST_F(PlaskieNaSzkicu, BarsOfAPickShowIconsAtTheirMiddlesRemovedOnesWiderSquares) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 3u);
  b[1].Wezel1 = -b[1].Wezel1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto srodki = [this] {
    const auto& pw = E().Widok.PunktyWezlow;
    std::vector<ui::TPoint> wynik;
    for (const auto& [a, k] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}})
      wynik.push_back({(pw.at(a).X + pw.at(k).X) / 2, (pw.at(a).Y + pw.at(k).Y) / 2});
    return wynik;
  };
  // Columns x − 3, x − 2, x + 1, x + 2 on the middle's row.
  const std::vector<int> kolumny{-3, -2, 1, 2};
  const std::vector<bool> nic{false, false, false, false}, ikona{false, true, true, false},
      szersza{true, false, false, true};
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{nic, nic, nic}));
  EdycjaOkna& g = *f.EdycjaGeometrii;
  g.UsunBelki.Click();
  ASSERT_TRUE(f.TrybWyboru);
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{ikona, nic, ikona}));
  f.SpeedButtonZakoncz.Click();
  g.PrzywrocBelki.Click();
  ASSERT_TRUE(f.TrybWyboru);
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{nic, szersza, nic}));
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{nic, nic, nic}));
}

// Red lines and outlines of 1 pixel on the recorded sketch.
std::vector<std::vector<ui::TPoint>> CzerwoneCienkie(ui::RecordingCanvas& c, ui::DrawKind k) {
  std::vector<std::vector<ui::TPoint>> v;
  for (const ui::DrawOp* o : c.OfKind(k))
    if (o->Pen.Color == ui::clRed && o->Pen.Width == 1) v.push_back(o->Points);
  return v;
}

// While removed bars are picked back the sketch draws them, red and 1
// pixel wide: the portal's removed beam (bar 2-3) as a line between its
// nodes' sketch points under "Przywróć ukryte", not under "Usuń wybrane"
// nor after "Zakończ".
TEST_F(PlaskieNaSzkicu, RemovedBarsBeingRestoredAreDrawnRed) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Wezel1 = -b[1].Wezel1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto belka = [&] {
    c.Clear();
    f.Przerysuj();
    const auto& pw = E().Widok.PunktyWezlow;
    int n = 0;
    for (const auto& l : CzerwoneCienkie(c, ui::DrawKind::LineTo))
      n += (l.at(0) == pw.at(1) && l.at(1) == pw.at(2)) || (l.at(0) == pw.at(2) && l.at(1) == pw.at(1));
    return n;
  };
  EdycjaOkna& g = *f.EdycjaGeometrii;
  g.UsunBelki.Click();
  EXPECT_EQ(belka(), 0);
  f.SpeedButtonZakoncz.Click();
  g.PrzywrocBelki.Click();
  EXPECT_EQ(belka(), 1);
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(belka(), 0);
}

// Likewise the removed second of two squares under "Przywróć ukryte" of
// the plane elements: its closed outline through its corners.
TEST_F(PlaskieNaSzkicu, RemovedPlaneElementsBeingRestoredAreOutlinedRed) {
  std::vector<TElementPlaski> el = DwaKwadraty();
  el[1].Wezly[0] = -el[1].Wezly[0];
  ASSERT_NO_FATAL_FAILURE(Zadanie(WezlyKwadratow(), el));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  f.Przerysuj();
  EXPECT_TRUE(CzerwoneCienkie(c, ui::DrawKind::Polyline).empty());
  f.EdycjaGeometrii->PrzywrocPlaskie.Click();
  c.Clear();
  f.Przerysuj();
  const auto& pw = E().Widok.PunktyWezlow;
  EXPECT_EQ(CzerwoneCienkie(c, ui::DrawKind::Polyline),
            (std::vector<std::vector<ui::TPoint>>{{pw.at(1), pw.at(2), pw.at(5), pw.at(4), pw.at(1)}}));
}

// "Przywróć ukryte" of the plane elements marks each removed element by a
// square of 3 pixels at its centre, from (x − 1, y − 1) to (x + 2, y + 2):
// its outline on columns x − 1 and x + 1, not on x − 2 as the icon of an
// offered element. The second of two unit squares removed; the centre is
// the mean of its corners' screen points. The sketch, fitted to the shown
// square alone at first, is fitted to the removed one's nodes too: its
// centre lies inside the sketch.
TEST_F(PlaskieNaSzkicu, RemovedPlaneElementsOfferedForRestoringShowThreePixelSquares) {
  std::vector<TElementPlaski> el = DwaKwadraty();
  el[1].Wezly[0] = -el[1].Wezly[0];
  ASSERT_NO_FATAL_FAILURE(Zadanie(WezlyKwadratow(), el));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  // The restoring pick fits the sketch anew: the points are taken from the
  // nodes' screen points of each drawing.
  auto srodki = [this] {
    const auto& pw = E().Widok.PunktyWezlow;
    std::vector<ui::TPoint> wynik;
    for (const auto& rogi : {std::array<int, 4>{0, 1, 4, 3}, std::array<int, 4>{1, 2, 5, 4}}) {
      int x = 0, y = 0;
      for (int r : rogi) x += pw.at(r).X, y += pw.at(r).Y;
      wynik.push_back({x / 4, y / 4});
    }
    return wynik;
  };
  // Columns x − 2, x − 1, x, x + 1 on the centre's row.
  const std::vector<int> kolumny{-2, -1, 0, 1};
  const std::vector<bool> nic{false, false, false, false}, trzy{false, true, false, true};
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{nic, nic}));
  f.EdycjaGeometrii->PrzywrocPlaskie.Click();
  ASSERT_TRUE(f.TrybWyboru);
  for (const ui::TPoint& p : srodki()) {
    EXPECT_GT(p.X, 0);
    EXPECT_LT(p.X, f.PaintBoxSzkic.Width());
  }
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{nic, trzy}));
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(CzerwoneWokol(E(), f, srodki(), kolumny), (std::vector<std::vector<bool>>{nic, nic}));
}


// "Wybrane płaskie" of "Układy wsp.": a window round the first of the unit
// squares 1-2-5-4 and 2-3-6-5 of a plate gives it a read-out of its local
// axes. Its x` runs from the middle of side 4-1 to the middle of side 2-3,
// along +X, its y` towards side 5-4, along +Y: on the plan (Y up) arrows of
// 20 pixels from the element's centre to the right and upwards; z` along
// +Z is seen end on and has no arrow. The second square has none. The key E
// removes the read-out.
TEST_F(PlaskieNaSzkicu, PickedElementsShowTheirLocalAxes) {
  ASSERT_NO_FATAL_FAILURE(Zadanie(WezlyKwadratow(), DwaKwadraty()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.PopupMenuPokaz.OnPopup(&f.PopupMenuPokaz);
  ASSERT_TRUE(f.WybranePlaskie.Visible());
  f.WybranePlaskie.Click();
  const std::vector<ui::TPoint> srodki = E().Widok.PunktySrodkowPlaskich;
  ASSERT_EQ(srodki.size(), 2u);
  const ui::TPoint s = srodki[0];
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 6, s.Y - 6);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 6, s.Y + 6);
  f.SpeedButtonZakoncz.Click();
  auto strzalki = [&] {
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(E(), nullptr, c, 1200, 900);
    std::vector<std::pair<std::string, ui::TPoint>> wynik;
    for (const std::string nazwa : {"x`", "y`", "z`"})
      for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut))
        if (o->Text == nazwa && !o->Points.empty()) wynik.push_back({nazwa, o->Points[0]});
    return wynik;
  };
  // The label stands 2 pixels right of and below the arrow's end.
  const std::vector<std::pair<std::string, ui::TPoint>> oczekiwane{{"x`", {s.X + 22, s.Y + 2}},
                                                                   {"y`", {s.X + 2, s.Y - 18}}};
  EXPECT_EQ(strzalki(), oczekiwane);
  ui::KeyChar k = 'E';
  f.ButtonZamknijKeyPress(k);
  EXPECT_TRUE(strzalki().empty());
}

// The display menu names the plane elements after the model type: walls
// "tarcz", plates "płyt", shells "powłok"; an axisymmetric model keeps
// "płaskich". Read back from the items of the real window's menu when it
// opens.
TEST_F(PlaskieNaSzkicu, DisplayMenuNamesThePlaneElementsByTheModelType) {
  struct Przypadek {
    std::uint8_t typ;
    const char* numery;
    const char* szukaj;
    const char* opis;
    const char* lista;
  };
  for (const Przypadek& p : {Przypadek{8, "Numery tarcz", "Szukaj tarczy", "Opis tarczy", "Lista tarcz"},
                             Przypadek{9, "Numery płyt", "Szukaj płyty", "Opis płyty", "Lista płyt"},
                             Przypadek{10, "Numery powłok", "Szukaj powłoki", "Opis powłoki", "Lista powłok"},
                             Przypadek{7, "Numery płaskich", "S&zukaj płaskiego..", "Opis płaskiego", "Lista płaskich"}}) {
    SCOPED_TRACE(static_cast<int>(p.typ));
    std::vector<TElementPlaski> el(1);
    const std::int32_t w[4] = {1, 2, 3, 4};
    std::copy(w, w + 4, el[0].Wezly);
    el[0].Material = 1, el[0].Grubosc = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.TypModelu = p.typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    f.PopupMenuPokaz.OnPopup(&f.PopupMenuPokaz);
    auto podpis = [&f](const char* nazwa) {
      const ui::MenuItem* m = f.PopupMenuPokaz.Find(nazwa);
      return m ? m->Caption() : std::string("(none)");
    };
    EXPECT_EQ(podpis("NumeryPlaskichPok"), p.numery);
    EXPECT_EQ(podpis("SzukajPlaskiego"), p.szukaj);
    EXPECT_EQ(podpis("OpisPlaskiego"), p.opis);
    EXPECT_EQ(podpis("PokazListaPlaskich"), p.lista);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
