// The quadrilateral region on four picked corner nodes of a plate task: the
// dialog "Czworokąt" driven by a script, the mesh read back through the
// record layer with its counts and area worked by hand; three collinear
// corners refused with their message and the model unchanged.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "common/rekordy_plikow.h"
#include "editor/model.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/siatka/obszar_czworokata.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "komunikaty/komunikat.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "platform/tests/uruchom_program.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/skrypt.h"

namespace qd6::edytor::test {
namespace {

class ObszarCzworokata : public TestObszaru {
 protected:
  // The corners of a 4 m x 2 m rectangle (nodes 1 to 4) with a triangle of
  // 1 m² on each short side, so that the task is an existing plate.
  void ProstokatZTrojkatami() {
    std::vector<TElementPlaski> trojkaty(2);
    trojkaty[0].Wezly[0] = 1, trojkaty[0].Wezly[1] = 4, trojkaty[0].Wezly[2] = 5;
    trojkaty[1].Wezly[0] = 2, trojkaty[1].Wezly[1] = 6, trojkaty[1].Wezly[2] = 3;
    for (TElementPlaski& t : trojkaty) t.Material = t.Grubosc = t.Grupa = 1;
    Zadanie({W(0, 0), W(4, 0), W(4, 2), W(0, 2), W(-1, 1), W(5, 1)}, trojkaty);
  }
  // A left click on the sketch of the window.
  static void Klik(TFormDane& f, ui::TPoint p) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // The drawn free edges, each once whichever way it is listed.
  std::set<std::pair<std::int32_t, std::int32_t>> Brzegi() {
    std::set<std::pair<std::int32_t, std::int32_t>> b;
    for (const auto& [p, q] : E().Rysunek.BrzegiPlaskich) b.insert({std::min(p, q), std::max(p, q)});
    return b;
  }
  const std::string d_ = "TFormCzworoBok.";
  template <typename T>
  static std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
};

// The trapezoid A(0,0) B(6,0) C(4,3) D(1,3), area (6 + 3) / 2 * 3 = 13.5 m²,
// in 6 base and 3 height divisions: 6 x 3 quadrilaterals on 7 x 4 nodes.
// Each row is cut evenly, so the row at height y spans x from y/3 to
// 6 - 2y/3 in sixths; every element of the second thickness chosen.
TEST_F(ObszarCzworokata, FourPickedCornersMeshTheTrapezoid) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(6, 0), W(4, 3), W(1, 3), W(20, 20)}));
  const std::string s = "set " + d_ + "EditB 6\nset " + d_ + "EditT 3\nset " + d_ + "ComboBoxGr 0,3 m\n" +
                        "click " + d_ + "ButtonOK\n";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, s));
  std::vector<TWezel> w;
  std::vector<TElementPlaski> el;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  EXPECT_EQ(w.size(), 7u * 4u + 1u);  // and the node apart from the region
  ASSERT_EQ(el.size(), 6u * 3u);
  double pole = 0;
  for (const TElementPlaski& e : el) {
    EXPECT_GT(e.Wezly[3], 0);
    EXPECT_EQ(e.Grubosc, 2);
    EXPECT_EQ(e.Material, 1);
    const double a = std::fabs(Pole(w, e));
    EXPECT_GT(a, 0.1);
    pole += a;
  }
  EXPECT_NEAR(pole, 13.5, 1e-9);
  // Every node lies on a row y = 0, 1, 2, 3 at one of the row's sixths.
  for (const TWezel& p : w) {
    if (p.x == 20) continue;  // the node apart
    const double y = std::round(p.y);
    EXPECT_NEAR(p.y, y, 1e-9);
    const double x0 = y / 3, krok = (6 - y) / 6;  // row from y/3 to 6 - 2y/3
    const double k = (p.x - x0) / krok;
    EXPECT_NEAR(k, std::round(k), 1e-9) << p.x << " " << p.y;
  }
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPlaskich, 18);
  EXPECT_EQ(h.LiczbaWezlow, 29);
}

// Three collinear corners are refused with their message before any dialog;
// the picks are cleared and no file changes.
TEST_F(ObszarCzworokata, CollinearCornersAreRefusedAndTheModelIsUnchanged) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(5, 0), W(0, 3)}));
  const auto ogl = Bajty("OGL"), wez = Bajty("WEZ");
  EXPECT_FALSE(Wykonaj({1, 2, 3, 4}, ""));
  EXPECT_TRUE(BylKomunikat("Trzy węzły na prostej"));
  EXPECT_TRUE(E().Edycja.PunktyWyboru.empty());
  EXPECT_EQ(Bajty("OGL"), ogl);
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_FALSE(Istnieje("PLY"));
  EXPECT_EQ(E().LiczbaPlaskich(), 0);
}

// While the region's dialog asks, the four corners stay picked, so a
// repaint draws the region closed under it; cancelling the dialog clears
// them and writes nothing.
TEST_F(ObszarCzworokata, CornersStayPickedWhileTheDialogAsks) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(6, 0), W(4, 3), W(1, 3), W(20, 20)}));
  std::size_t rogi = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (dynamic_cast<TFormCzworoBok*>(&d) == nullptr) return;
    rogi = E().Edycja.PunktyWyboru.size();
    d.SetModalResult(ui::mrCancel);
  };
  E().Edycja.PunktyWyboru.clear();
  for (std::int32_t n : {1, 2, 3, 4}) {
    const TWezel& w = E().WspolrzedneWezlow[n - 1];
    E().Edycja.PunktyWyboru.push_back({n, 0, 0, w.x, w.y, w.z});
  }
  E().Obszary.Ksztalt = KsztaltObszaru::Czworokat;
  const bool wynik = WykonajSiatkeObszaru(E());
  ui::App().ModalHandler = nullptr;
  EXPECT_FALSE(wynik);
  EXPECT_EQ(rogi, 4u);
  EXPECT_TRUE(E().Edycja.PunktyWyboru.empty());
  EXPECT_FALSE(Istnieje("PLY"));
}

// The user's way: "Elementy", "Czworokąt", the four corners clicked on the
// sketch of the real Tobrin6 (their pixels learnt from the same window opened
// here on the same task), the dialog's divisions typed, then "Zakończ". The
// rectangle 4 m x 2 m in 4 x 2 divisions: 8 squares of 1 m² on 15 nodes,
// 11 of them new. Two triangles of 1 m² on its short sides make the task an
// existing plate.
TEST_F(ObszarCzworokata, CornersClickedInTheWindowMeshTheRegion) {
  ASSERT_NO_FATAL_FAILURE(ProstokatZTrojkatami());
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(piksele.size(), 6u);
  piksele.resize(4);
  std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\nclick TFormDane.SpeedButtonElem\nclick TFormDane.Czworokat\n";
  for (const ui::TPoint& p : piksele)
    s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  s += "set " + d_ + "EditB 4\nset " + d_ + "EditT 2\nclick " + d_ + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TWezel> w;
  std::vector<TElementPlaski> el;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  EXPECT_EQ(w.size(), 6u + 11u);
  ASSERT_EQ(el.size(), 2u + 8u);
  for (const TElementPlaski& e : el) EXPECT_NEAR(std::fabs(Pole(w, e)), 1.0, 1e-12);
  for (const TWezel& p : w) {
    EXPECT_NEAR(p.x, std::round(p.x), 1e-12);
    EXPECT_NEAR(p.y, std::round(p.y), 1e-12);
  }
}


// "Nowy" and "Nowa" at the ends of the quadrilateral's lists: "Beton.." and
// its dialog accepted as it opens append a second material; "Nowa" asks one
// thickness (0,45 m), appended as the third group and selected. The 2 × 2 m
// square in 2 × 2 divisions: 4 elements of material 2 and group 3; .MAT has
// 2 records, .GRU 3 with 0,2, 0,3 and 0,45 m.
TEST_F(ObszarCzworokata, NewMaterialAndNewThicknessFromTheDialog) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(5, 5)}));
  const std::string s = "choose " + d_ + "ComboBoxMat Nowy\nclick " + d_ + "MatBeton\nclick TFormBeton.ButtonOK\n" +
                        "choose " + d_ + "ComboBoxGr Nowa\nset TFormOdchylka.EditOdchylka 0,45\n"
                        "click TFormOdchylka.ButtonOK\nset " + d_ + "EditB 2\nset " + d_ + "EditT 2\nclick " + d_ +
                        "ButtonOK\n";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, s));
  std::vector<TElementPlaski> el;
  std::vector<TMaterial> m;
  std::vector<TGrubosc> g;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::MAT>(E().Pliki(), m));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRU>(E().Pliki(), g));
  EXPECT_EQ(m.size(), 2u);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_DOUBLE_EQ(g[2].h, 0.45);
  ASSERT_EQ(el.size(), 4u);
  for (const TElementPlaski& e : el) {
    EXPECT_EQ(e.Material, 2);
    EXPECT_EQ(e.Grubosc, 3);
  }
}


// The dialog's own keys: the divisions take digits only (the letter typed
// into the base is refused), a key on OK other than Backspace goes to the
// main window's key table. "Pokaż współrzędne" unticked is stored and
// takes the coordinate read-outs off the sketch.
TEST_F(ObszarCzworokata, KeysOnTheDialogAndCoordinatesSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(6, 0), W(4, 3), W(1, 3), W(20, 20)}));
  std::string klawisze;
  E().OknoKomunikatow.ButtonZamknijKeyPress = [&klawisze](ui::KeyChar& k) { klawisze += static_cast<char>(k); };
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytWspolrzednych;
  o.Numer = 1;
  E().Opisy.OdczytyRysunku = {o};
  const std::string s = "set " + d_ + "EditB 6\nkey " + d_ + "EditB x\nexpect " + d_ + "EditB 6\nset " + d_ + "EditT 3\nkey " + d_ + "ButtonOK r\nset " + d_ +
                        "CheckBoxPokaz 0\nclick " + d_ + "ButtonOK\n";
  const bool zrobiona = Wykonaj({1, 2, 3, 4}, s);
  E().OknoKomunikatow.ButtonZamknijKeyPress = nullptr;
  ASSERT_TRUE(zrobiona);
  EXPECT_EQ(klawisze, "r");
  EXPECT_EQ(E().Obszary.Obszar.PokazWspolrzedne, 0);
  EXPECT_TRUE(E().Opisy.OdczytyRysunku.empty());
}

// "Pokaż współrzędne" kept from the last quadrilateral: each corner clicked
// in the window for the next one is read out on the sketch, its node's
// coordinates in a label (node 2 at (4, 0): "X=4…", "Y=0…") and "Pokaż
// odczyty" ticked; without it the clicks add no read-out. Two of the four
// corners are clicked, then "Zakończ".
TEST_F(ObszarCzworokata, CornersPickedAfterShowCoordinatesAreReadOut) {
  ASSERT_NO_FATAL_FAILURE(ProstokatZTrojkatami());
  for (const std::uint8_t pokaz : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(pokaz));
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    E().Opisy.OdczytyRysunku.clear();
    E().Obszary.Obszar.PokazWspolrzedne = pokaz;
    f.SpeedButtonElem.Click();
    f.EdycjaGeometrii->Czworokat.Click();
    const std::vector<ui::TPoint> piksele = E().Widok.PunktyWezlow;
    for (int n : {0, 1}) {
      f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, piksele[n].X, piksele[n].Y);
      f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, piksele[n].X, piksele[n].Y);
    }
    std::vector<std::int32_t> odczytane;
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
      if (o.Rodzaj == kOdczytWspolrzednych) odczytane.push_back(o.Numer);
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
    c.Clear();
    f.Przerysuj();
    const std::vector<std::string> t = c.Texts();
    const auto zaczyna = [&t](const std::string& p) {
      return std::any_of(t.begin(), t.end(), [&p](const std::string& x) { return x.rfind(p, 0) == 0; });
    };
    if (pokaz) {
      EXPECT_EQ(odczytane, (std::vector<std::int32_t>{1, 2}));
      ASSERT_NE(f.EdycjaGeometrii->PokazWsp, nullptr);
      EXPECT_TRUE(f.EdycjaGeometrii->PokazWsp->Checked());
      EXPECT_TRUE(zaczyna("X=4"));
      EXPECT_TRUE(zaczyna("Y=0"));
    } else {
      EXPECT_TRUE(odczytane.empty());
      EXPECT_FALSE(zaczyna("X=4"));
    }
    f.SpeedButtonZakoncz.Click();
  }
}

// What an earlier region of the run left ("Pokaż współrzędne" on, the
// second thickness group) counts only while the model has plane elements.
// Once the model's plane elements are gone the quadrilateral command starts
// from empty parameters: the corners clicked are not read out and the dialog offers
// the first group (0,2 m), so the 4 m x 2 m rectangle in 4 x 2 divisions
// gets 8 elements of group 1. With the two triangles of an existing plate
// the corners are read out and the second group (0,3 m) is offered.
TEST_F(ObszarCzworokata, FirstQuadrilateralOfAModelWithoutPlaneElementsStartsAnew) {
  const struct {
    bool zTrojkatami;
    std::vector<std::int32_t> odczyty;
    const char* grubosc;
    std::int32_t grupa;
  } przypadki[] = {{false, {}, "0,2 m", 1}, {true, {1, 2}, "0,3 m", 2}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zTrojkatami);
    ASSERT_NO_FATAL_FAILURE(ProstokatZTrojkatami());
    const std::size_t przed = p.zTrojkatami ? 2 : 0;
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!p.zTrojkatami) {
      // The two triangles deleted earlier in the run: the nodes stay.
      E().ElementyPlaskie.clear();
      E().Naglowek().LiczbaPlaskich = 0;
      fs::remove(Plik("PLY"));
    }
    TParametryObszaru& o = E().Obszary.Obszar;
    o = TParametryObszaru{};
    o.PokazWspolrzedne = 1, o.Material = 1, o.Grubosc = 2, o.PodzialPodstawy = 9, o.PodzialWysokosci = 7;
    E().Opisy.OdczytyRysunku.clear();
    f.SpeedButtonElem.Click();
    f.EdycjaGeometrii->Czworokat.Click();
    const std::vector<ui::TPoint> piksele = E().Widok.PunktyWezlow;
    ASSERT_GE(piksele.size(), 4u);
    std::vector<std::int32_t> odczytane;
    const auto klik = [&](int n) { Klik(f, piksele[n]); };
    const std::string s = "expect " + d_ + "ComboBoxGr " + p.grubosc + "\nset " + d_ + "EditB 4\nset " + d_ +
                          "EditT 2\nclick " + d_ + "ButtonOK\n";
    Uruchom(s, [&] {
      for (int n : {0, 1}) klik(n);
      for (const TOdczytRysunku& r : E().Opisy.OdczytyRysunku)
        if (r.Rodzaj == kOdczytWspolrzednych) odczytane.push_back(r.Numer);
      for (int n : {2, 3}) klik(n);
      return true;
    });
    f.SpeedButtonZakoncz.Click();
    EXPECT_EQ(odczytane, p.odczyty);
    std::vector<TElementPlaski> el;
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
    ASSERT_EQ(el.size(), przed + 8u);
    for (std::size_t i = przed; i < el.size(); ++i) {
      EXPECT_EQ(el[i].Grubosc, p.grupa);
      EXPECT_EQ(el[i].Material, 1);
    }
  }
}

// The third corner clicked 10 pixels from the sketch's right edge (the
// view panned there before): the view scrolls so that it lies 50 pixels
// inside, every node moved by the same 40 pixels, its height kept; the
// fourth corner clicked where it is drawn now closes the 4 m x 2 m
// rectangle into its 8 elements.
TEST_F(ObszarCzworokata, ThirdCornerNearTheEdgeIsScrolledInside) {
  ASSERT_NO_FATAL_FAILURE(ProstokatZTrojkatami());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonElem.Click();
  f.EdycjaGeometrii->Czworokat.Click();
  const int szerokosc = f.PaintBoxSzkic.Width();
  PrzesunWidok(E(), szerokosc - 10 - E().Widok.PunktyWezlow[2].X, 0);
  const std::vector<ui::TPoint> przed = E().Widok.PunktyWezlow;
  ASSERT_EQ(przed[2].X, szerokosc - 10);
  const auto klik = [&f](ui::TPoint p) { Klik(f, p); };
  for (int n : {0, 1, 2}) klik(przed[n]);
  ASSERT_EQ(E().Edycja.PunktyWyboru.size(), 3u);
  const std::vector<ui::TPoint> po = E().Widok.PunktyWezlow;
  EXPECT_EQ(po[2].X, szerokosc - 50);
  for (std::size_t i = 0; i < po.size(); ++i) {
    EXPECT_EQ(po[i].X, przed[i].X - 40);
    EXPECT_EQ(po[i].Y, przed[i].Y);
  }
  const std::string s = "set " + d_ + "EditB 4\nset " + d_ + "EditT 2\nclick " + d_ + "ButtonOK\n";
  Uruchom(s, [&] {
    klik(po[3]);
    return true;
  });
  f.SpeedButtonZakoncz.Click();
  std::vector<TElementPlaski> el;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  EXPECT_EQ(el.size(), 2u + 8u);
}

// With "[B] Pokaż brzegi" on, the free edges drawn are those of the model
// after the region: the 4 m x 2 m rectangle in 4 x 1 elements between the
// two triangles shares its short sides with them, so the outline is the
// rectangle's 4 + 4 long-side segments and the two outer sides of each
// triangle, 12 edges whose midpoints are worked out by hand. The outline
// taken before the region (the 6 triangle sides) must not stay.
TEST_F(ObszarCzworokata, ShownEdgesAreTakenAnewAfterTheRegion) {
  ASSERT_NO_FATAL_FAILURE(ProstokatZTrojkatami());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.PokazBrzegi.Checked()) f.PokazBrzegi.Click();
  ASSERT_TRUE(f.PokazBrzegi.Checked());
  ASSERT_EQ(Brzegi().size(), 6u);
  f.SpeedButtonElem.Click();
  f.EdycjaGeometrii->Czworokat.Click();
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  const auto klik = [&f](ui::TPoint q) { Klik(f, q); };
  for (int n : {0, 1, 2}) klik(p[n]);
  const std::string s = "set " + d_ + "EditB 4\nset " + d_ + "EditT 1\nclick " + d_ + "ButtonOK\n";
  Uruchom(s, [&] {
    klik(E().Widok.PunktyWezlow[3]);
    return true;
  });
  f.SpeedButtonZakoncz.Click();
  ASSERT_EQ(E().ElementyPlaskie.size(), 2u + 4u);
  std::vector<std::pair<double, double>> srodki;
  for (const auto& [a, b] : Brzegi()) {
    const TWezel& u = E().WspolrzedneWezlow[a - 1];
    const TWezel& v = E().WspolrzedneWezlow[b - 1];
    srodki.push_back({std::round((u.x + v.x) * 5) / 10, std::round((u.y + v.y) * 5) / 10});
  }
  std::sort(srodki.begin(), srodki.end());
  const std::vector<std::pair<double, double>> oczekiwane = {
      {-0.5, 0.5}, {-0.5, 1.5}, {0.5, 0}, {0.5, 2}, {1.5, 0}, {1.5, 2},
      {2.5, 0},    {2.5, 2},    {3.5, 0}, {3.5, 2}, {4.5, 0.5}, {4.5, 1.5}};
  EXPECT_EQ(srodki, oczekiwane);
}

// The thickness of the new elements by the plate kind, on the 2 × 2 m
// square in 2 × 2 divisions. An orthotropic plate whose one group is
// X = Y = C = 0,25 m lists it as "0,25 m"; chosen, it is group 1 and
// nothing is appended. Typed as 0,4 it becomes group 2 in the orthotropic
// form X = Y = C = 0,4 (first value 0) with its rib record, the fibres at
// half of 0,4 on both faces. A foundation plate keeps the last region's
// group whatever the list shows.
TEST_F(ObszarCzworokata, ThicknessOfTheNewElementsFollowsThePlateKind) {
  auto rodzaj = [this](std::uint8_t r) {
    TNaglowekZadania h = E().Naglowek();
    h.RodzajPlyty = r;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  };
  // The square's corners in an orthotropic plate of one group of 0,25 m.
  auto ortotropowa = [&] {
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(5, 5)}));
    ASSERT_NO_FATAL_FAILURE(rodzaj(1));
    std::vector<TGrubosc> g(1);
    g[0].T = g[0].Y = g[0].C = 0.25;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    TGruboscZebrowana z{};
    z.Grupa = 1;
    ASSERT_EQ(E().Pliki().GRW.ZapiszWszystkie(std::vector<TGruboscZebrowana>{z}), StanPliku::Ok);
  };
  const std::string podzial = "set " + d_ + "EditB 2\nset " + d_ + "EditT 2\nclick " + d_ + "ButtonOK\n";
  auto grupy = [this] {
    std::set<int> g;
    for (const TElementPlaski& el : Elementy()) g.insert(el.Grubosc);
    return g;
  };
  {
    ASSERT_NO_FATAL_FAILURE(ortotropowa());
    E().Obszary.Obszar = TParametryObszaru{};
    ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, "expect " + d_ + "ComboBoxGr 0,25 m\n" + podzial));
    EXPECT_EQ(grupy(), std::set<int>{1});
    EXPECT_EQ(Rekordy<TGrubosc>(E().Pliki().GRU).size(), 1u);
  }
  {
    ASSERT_NO_FATAL_FAILURE(ortotropowa());
    ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, "set " + d_ + "ComboBoxGr 0,4\n" + podzial));
    EXPECT_EQ(grupy(), std::set<int>{2});
    const auto gru = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(gru.size(), 2u);
    EXPECT_EQ(gru[1].h, 0.0);
    EXPECT_DOUBLE_EQ(gru[1].T, 0.4);
    EXPECT_DOUBLE_EQ(gru[1].Y, 0.4);
    EXPECT_DOUBLE_EQ(gru[1].C, 0.4);
    const auto grw = Rekordy<TGruboscZebrowana>(E().Pliki().GRW);
    ASSERT_EQ(grw.size(), 2u);
    EXPECT_EQ(grw[1].Grupa, 2);
    EXPECT_DOUBLE_EQ(grw[1].WloknaX[0], 0.2);
    EXPECT_DOUBLE_EQ(grw[1].WloknaY[1], 0.2);
  }
  {
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(5, 5)}));
    ASSERT_NO_FATAL_FAILURE(rodzaj(3));
    E().Obszary.Obszar.Grubosc = 2;
    ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, "choose " + d_ + "ComboBoxGr 0,2 m\n" + podzial));
    EXPECT_EQ(grupy(), std::set<int>{2});
    EXPECT_EQ(Rekordy<TGrubosc>(E().Pliki().GRU).size(), 2u);
  }
}

// A typed text that names no positive thickness asks for a new group in
// the one-value dialog: 0,45 m accepted is appended as
// group 3 and given to the 4 elements; abandoned, the region dialog stays
// open and its "Anuluj" leaves .GRU and the model as they were.
TEST_F(ObszarCzworokata, TypedTextThatIsNoThicknessAsksForANewGroup) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(5, 5)}));
  const std::string podzial = "set " + d_ + "EditB 2\nset " + d_ + "EditT 2\n";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, podzial + "set " + d_ + "ComboBoxGr abc\nclick " + d_ +
                                        "ButtonOK\nset TFormOdchylka.EditOdchylka 0,45\nclick TFormOdchylka.ButtonOK\n"));
  auto gru = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(gru.size(), 3u);
  EXPECT_DOUBLE_EQ(gru[2].h, 0.45);
  const auto el = Elementy();
  ASSERT_EQ(el.size(), 4u);
  for (const TElementPlaski& x : el) EXPECT_EQ(x.Grubosc, 3);

  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(5, 5)}));
  const auto przed = Bajty(".GRU");
  EXPECT_FALSE(Wykonaj({1, 2, 3, 4}, podzial + "set " + d_ + "ComboBoxGr 0\nclick " + d_ +
                                         "ButtonOK\nclick TFormOdchylka.SpeedButtonAnuluj\nexpect " + d_ +
                                         "ComboBoxGr 0\nclick " + d_ + "SpeedButtonAnuluj\n"));
  EXPECT_EQ(Bajty(".GRU"), przed);
  EXPECT_FALSE(fs::exists(Plik(".PLY")));
}

// The divisions proposed from single-precision mesh cells of 0,3 m. The
// quadrilateral A(0,0) B(3,0) C(3; 1,5) D(0; 1,5): base trunc(2·3/(0,3 + 0,3))
// + 1 and height trunc(1,5/0,3) + 1, where 0,3 as a float is 0,30000001 so
// that 9,9999996 and 4,9999998 truncate to 9 and 4: 10 and 5, not the 11
// and 6 of exact tenths. The triangle A(0,0) B(3,0) C(0,3): height
// trunc((3 + 3√2)/2 · 2/0,6) + 1 = trunc(12,07) + 1 = 13, base 10.
TEST_F(ObszarCzworokata, ProposedDivisionsUseTheSinglePrecisionCells) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(3, 0), W(3, 1.5), W(0, 1.5), W(0, 3), W(9, 9)}));
  TNaglowekZadania h = E().Naglowek();
  h.OczkoX = h.OczkoY = 0.3f;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  EXPECT_FALSE(Wykonaj({1, 2, 3, 4}, "expect " + d_ + "EditB 10\nexpect " + d_ + "EditT 5\nclick " + d_ +
                                         "SpeedButtonAnuluj\n"));
  const std::string t = "TFormTrojkat.";
  EXPECT_FALSE(Wykonaj({1, 2, 5}, "expect " + t + "EditB 10\nexpect " + t + "EditT 13\nclick " + t +
                                      "SpeedButtonAnuluj\n", KsztaltObszaru::Trojkat));
  EXPECT_FALSE(fs::exists(Plik(".PLY")));
}

// Cells of 0,5 m along X and 0,25 m along Y, the corners clicked in the
// real Tobrin6. The base A(0,0)-B(4,0) lies level on the sketch, so it is
// divided in the cell along X: trunc(4/0,5) + 1 = 9 (the mean cell would
// give trunc(8/0,75) + 1 = 11). The quadrilateral's height is the mean of
// its sides in the cell along Y: trunc(2/0,25) + 1 = 9; the triangle over
// A, B and D(0,2) takes the mean of its two sides in the mean cell:
// trunc((2 + √20)/0,75) + 1 = trunc(8,63) + 1 = 9.
TEST_F(ObszarCzworokata, ClickedRegionProposesTheBaseInTheCellOfItsSlope) {
  ASSERT_NO_FATAL_FAILURE(ProstokatZTrojkatami());
  TNaglowekZadania h = E().Naglowek();
  h.OczkoX = 0.5f, h.OczkoY = 0.25f;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(piksele.size(), 6u);
  const struct {
    const char* polecenie;
    std::string okno;
    std::vector<int> rogi;
  } przypadki[] = {{"Czworokat", d_, {0, 1, 2, 3}}, {"Trojkatny", "TFormTrojkat.", {0, 1, 3}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.polecenie);
    std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                    "click TFormDane.SpeedButtonElem\nclick TFormDane." + std::string(p.polecenie) + "\n";
    for (int i : p.rogi)
      s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(piksele[i].X) + " " + std::to_string(piksele[i].Y) + "\n";
    s += "expect " + p.okno + "EditB 9\nexpect " + p.okno + "EditT 9\nclick " + p.okno +
         "SpeedButtonAnuluj\nclick TFormDane.SpeedButtonZakoncz\n";
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    EXPECT_EQ(wynik.Kod, 0) << wynik.Bledy;
  }
  std::vector<TElementPlaski> el;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  EXPECT_EQ(el.size(), 2u);
}

}  // namespace
}  // namespace qd6::edytor::test
