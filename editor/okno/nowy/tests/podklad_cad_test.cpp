// The CAD underlay: the operations of its placement on lines worked by
// hand, its layer on a recorded sketch, and the real Tobrin6 driven by
// script: a new plane frame started on a DXF drawing (its unit changed to
// metres by the placement dialog), its first bars drawn by clicks that
// snap to the drawing's corners; "Podkład CAD" of the "Ogólne" menu on a
// task that has one, cancelled.
#include <cmath>
#include <fstream>

#include "common/rejestr.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/tests/nowy_model_testowy.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

void Oczekuj(const std::vector<TLiniaCAD>& l, const std::vector<TLiniaCAD>& o, double tol = 1e-12) {
  ASSERT_EQ(l.size(), o.size());
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_NEAR(l[i].x1, o[i].x1, tol) << i;
    EXPECT_NEAR(l[i].y1, o[i].y1, tol) << i;
    EXPECT_NEAR(l[i].x2, o[i].x2, tol) << i;
    EXPECT_NEAR(l[i].y2, o[i].y2, tol) << i;
  }
}

// A 12 × 8 drawing: its outline of four lines.
const std::vector<TLiniaCAD> kProstokat = {{0, 0, 12, 0}, {12, 0, 12, 8}, {12, 8, 0, 8}, {0, 8, 0, 0}};

// Turned by 90° the 12 × 8 outline becomes 8 × 12, moved back to the
// origin: (x, y) → (−y, x) + (8, 0).
TEST(PodkladCAD, TurnedDrawingStartsAtTheOriginWithItsSidesExchanged) {
  const auto l = ObroconeLinieCAD(kProstokat, 90);
  Oczekuj(l, {{8, 0, 8, 12}, {8, 12, 0, 12}, {0, 12, 0, 0}, {0, 0, 8, 0}}, 1e-12);
  const ZakresPodkladu z = ZakresLiniiCAD(l);
  EXPECT_NEAR(z.xmin, 0, 1e-12);
  EXPECT_NEAR(z.xmax, 8, 1e-12);
  EXPECT_NEAR(z.ymin, 0, 1e-12);
  EXPECT_NEAR(z.ymax, 12, 1e-12);
  EXPECT_EQ(ZakresLiniiCAD({}).xmax, 0);
}

// The unit "0,01x" of OK: each end moved to the drawing's corner and
// multiplied, a drawing that starts at (2, 3) as well.
TEST(PodkladCAD, PlacedLinesStartAtZeroInTheNewUnit) {
  const auto l = PrzesunieteLinieCAD(kProstokat, 2, 3);
  Oczekuj(PrzeskalowaneLinieCAD(l, ZakresLiniiCAD(l), 0.01),
          {{0, 0, 0.12, 0}, {0.12, 0, 0.12, 0.08}, {0.12, 0.08, 0, 0.08}, {0, 0.08, 0, 0}});
}

// Two lines sharing an end give one point for it (also 5e-5 apart); the
// drawing's (2, 5) lies at (0, 2, 5) in the YZ plane, (2, 0, 5) in XZ and
// (2, 5, 0) in XY.
TEST(PodkladCAD, LineEndsOnceInTheWorkingPlane) {
  const std::vector<TLiniaCAD> l = {{2, 5, 7, 5}, {7.00005, 5, 7, 9}};
  using P = std::array<double, 3>;
  EXPECT_EQ(PunktyLiniiCAD(l, 1), (std::vector<P>{{0, 2, 5}, {0, 7, 5}, {0, 7, 9}}));
  EXPECT_EQ(PunktyLiniiCAD(l, 2), (std::vector<P>{{2, 0, 5}, {7, 0, 5}, {7, 0, 9}}));
  EXPECT_EQ(PunktyLiniiCAD(l, 3), (std::vector<P>{{2, 5, 0}, {7, 5, 0}, {7, 9, 0}}));
}

class PodkladCADOkno : public NowyModel {
 protected:
  // A rectangular drawing of a × b units (a square when b is 0), as one
  // closed polyline.
  std::string Rysunek(double bok, double b2 = 0) {
    const std::string b = std::to_string(bok), h = std::to_string(b2 > 0 ? b2 : bok);
    const std::string tekst = "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n4\n 10\n0.0\n 20\n0.0\n 10\n" + b +
                              "\n 20\n0.0\n 10\n" + b + "\n 20\n" + h + "\n 10\n0.0\n 20\n" + h +
                              "\n  0\nENDSEC\n  0\nEOF\n";
    const std::string p = (folder_ / "plan.dxf").string();
    std::ofstream(p, std::ios::binary) << tekst;
    return p;
  }
};

// The layer: missing settings draw red dashed lines, "KolorCad" 17 keeps
// the pen's colour, "LiniaCad" 1 draws solid; squares of the header's size
// at both ends of every line, none with the size 0.
TEST_F(PodkladCADOkno, LayerTakesItsColourAndStyleFromTheSettings) {
  NoweZadanie(4);
  StanWidoku& w = StanEdytora().Widok;
  w.LinieCADEkranu = {{10, 20, 110, 20}};
  E().Naglowek().PunktyCAD = 3;
  ui::RecordingCanvas c(400, 300);
  c.Pen.Color = ui::clGreen;
  RysujPodkladCAD(E(), c);
  auto linie = c.OfKind(ui::DrawKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Pen.Color, ui::clRed);
  EXPECT_EQ(linie[0]->Pen.Style, ui::psDash);
  EXPECT_EQ(linie[0]->Points.at(1), (ui::TPoint{110, 20}));
  const auto kwadraty = c.OfKind(ui::DrawKind::Rectangle);
  ASSERT_EQ(kwadraty.size(), 2u);
  EXPECT_EQ(kwadraty[0]->Rect.Left, 7);
  EXPECT_EQ(kwadraty[1]->Rect.Right, 113);
  const std::string klucz = KluczModulu(4) + "\\SCREEN";
  EXPECT_TRUE(ZapiszTekstRejestru(klucz, "KolorCad", "17"));
  EXPECT_TRUE(ZapiszTekstRejestru(klucz, "LiniaCad", "1"));
  E().Naglowek().PunktyCAD = 0;
  c.Clear();
  c.Pen.Color = ui::clGreen;
  RysujPodkladCAD(E(), c);
  linie = c.OfKind(ui::DrawKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0]->Pen.Color, ui::clGreen);
  EXPECT_EQ(linie[0]->Pen.Style, ui::psSolid);
  EXPECT_TRUE(c.OfKind(ui::DrawKind::Rectangle).empty());
}

// A new plane frame on a drawing of 100 × 100 units: "PodkładCAD" of the
// start dialog, the file, the placement dialog with "0,1x" (its extents
// read 10 m), OK. The area becomes 10 × 10 m, so the sketch shows the
// drawing's (x, z) at about pixel (173 + 81.2 x, 883 − 81.2 z); three clicks
// a few pixels off the corners (0, 0), (0, 10) and (10, 10) make nodes
// exactly at them and two bars, and .CAD holds the outline in metres.
TEST_F(PodkladCADOkno, NewFrameDrawnOnTheUnderlaySnapsToItsCorners) {
  NoweZadanie(4);
  const std::string plan = Rysunek(100);
  const std::string skrypt = "click TFormStartRamy.SpeedButtonCAD\n"
                             "file TFormStartRamy.OpenDialog " + plan + "\n"
                             "expect TFormCAD.LabelDy dZ\n"
                             "expect TFormCAD.EditDx 100 m\n"
                             "set TFormCAD.ComboBoxJedn 0,1x\n"
                             "expect TFormCAD.EditDx 10 m\n"
                             "expect TFormCAD.EditDy 10 m\n"
                             "click TFormCAD.ButtonOK\n"
                             "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"
                             "mouse TFormDane.PaintBoxSzkic click 186 870\n"
                             "mouse TFormDane.PaintBoxSzkic click 180 90\n"
                             "mouse TFormDane.PaintBoxSzkic click 970 80\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto cad = Rekordy<TLiniaCAD>(E().Pliki().CAD);
  Oczekuj(cad, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}, 1e-12);
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.PlaszczyznaCAD, 2);
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 3u);
  const double oczekiwane[3][2] = {{0, 0}, {0, 10}, {10, 10}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(w[i].x, oczekiwane[i][0]) << i;
    EXPECT_DOUBLE_EQ(w[i].y, 0) << i;
    EXPECT_DOUBLE_EQ(w[i].z, oczekiwane[i][1]) << i;
  }
  const auto b = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].Wezel1, 1);
  EXPECT_EQ(b[0].Wezel2, 2);
  EXPECT_EQ(b[1].Wezel1, 2);
  EXPECT_EQ(b[1].Wezel2, 3);
}

// A new plate on a drawing of 4 × 2 units: "Podkład CAD" of the start
// dialog, the placement accepted; the shape fields take the drawing's
// width and height, so "Prosty" in cells of 1 m meshes 4 × 2 elements on
// 5 × 3 nodes lying on the drawing; the underlay lies in XY.
TEST_F(PodkladCADOkno, NewPlateCoversItsUnderlay) {
  NoweZadanie(9);
  const std::string plan = Rysunek(4, 2);
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonCAD\nfile " + d + "OpenDialogCAD " + plan + "\n" +
                                   "expect TFormCAD.EditDx 4 m\nexpect TFormCAD.LabelDy dY\nclick TFormCAD.ButtonOK\n" +
                                   "expect " + d + "EditX 4 m\nexpect " + d + "EditY 2 m\nset " + d +
                                   "EditdX 1 m\nset " + d + "EditdY 1 m\nclick " + d + "ButtonOK\n" +
                                   "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  EXPECT_EQ(w.size(), 15u);
  for (const TWezel& p : w) {
    EXPECT_GE(p.x, -1e-9);
    EXPECT_LE(p.x, 4 + 1e-9);
    EXPECT_GE(p.y, -1e-9);
    EXPECT_LE(p.y, 2 + 1e-9);
  }
  EXPECT_EQ(Rekordy<TElementPlaski>(E().Pliki().PLY).size(), 8u);
  EXPECT_EQ(Rekordy<TLiniaCAD>(E().Pliki().CAD).size(), 4u);
  EXPECT_EQ(Naglowek().PlaszczyznaCAD, 3);
}

// The plate's start on a drawing of two 4 × 4 squares 6 units apart:
// "Fragment" of the placement, a window over the left half of the sketch
// (the drawing fitted there: the left square within x < 310 pixels, the
// right one beyond 640) keeps the left square; the start opens again, its
// "Podkład CAD" places the fragment (4 m wide) and the plate covers it.
TEST_F(PodkladCADOkno, PlateOnAFragmentCutFromTheDrawing) {
  NoweZadanie(9);
  const std::string kwadrat = [] {
    std::string t;
    for (int x0 : {0, 10}) {
      const std::string a = std::to_string(x0), b = std::to_string(x0 + 4);
      t += "  0\nLWPOLYLINE\n 90\n4\n 10\n" + a + "\n 20\n0\n 10\n" + b + "\n 20\n0\n 10\n" + b + "\n 20\n4\n 10\n" +
           a + "\n 20\n4\n";
    }
    return t;
  }();
  const std::string plan = (folder_ / "dwa.dxf").string();
  std::ofstream(plan, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\n" + kwadrat + "  0\nENDSEC\n  0\nEOF\n";
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonCAD\nfile " + d + "OpenDialogCAD " + plan + "\n" +
                                   "expect TFormCAD.EditDx 14 m\nclick TFormCAD.SpeedButtonFrag\n"
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                                   "mouse TFormDane.PaintBoxSzkic up 400 1000\n"
                                   "click " + d + "SpeedButtonCAD\nexpect TFormCAD.EditDx 4 m\n"
                                   "click TFormCAD.ButtonOK\nexpect " + d + "EditX 4 m\nexpect " + d + "EditY 4 m\n" +
                                   "set " + d + "EditdX 1 m\nset " + d + "EditdY 1 m\nclick " + d + "ButtonOK\n" +
                                   "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"),
            0)
      << wynik_.Bledy;
  const auto cad = Rekordy<TLiniaCAD>(E().Pliki().CAD);
  ASSERT_EQ(cad.size(), 4u);
  for (const TLiniaCAD& l : cad) {
    EXPECT_LE(std::max(l.x1, l.x2), 4 + 1e-12);
    EXPECT_LE(std::max(l.y1, l.y2), 4 + 1e-12);
  }
  EXPECT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 25u);
  EXPECT_EQ(Rekordy<TElementPlaski>(E().Pliki().PLY).size(), 16u);
}

// "Podkład CAD" of "Ogólne" on the example portal (shown in XZ) whose task
// has an underlay: "Wprowadzić nowy podkład CAD?" "Nie" keeps .CAD byte for
// byte; "Tak", a new drawing and "Anuluj" of the placement erase it.
TEST_F(PodkladCADOkno, NewUnderlayAskedForAndCancelledErasesTheFile) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().CAD.ZapiszWszystkie(kProstokat), StanPliku::Ok);
  const auto przed = Bajty("CAD");
  const std::string plan = Rysunek(10);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.WymienCAD\n"
                               "answer \"Wprowadzić nowy podkład CAD?\" Nie\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("CAD"), przed);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.WymienCAD\n"
                               "answer \"Wprowadzić nowy podkład CAD?\" Tak\n"
                               "file TFormDane.OpenDialogCAD " + plan + "\n"
                               "expect TFormCAD.EditDx 10 m\n"
                               "click TFormCAD.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("CAD"));
}

// The start of a new plate on a drawing of 4 × 2 units with the region
// kind given (its radio button), cells of 1 m, closed by OK; then the
// clicks on the sketch and the lines for the region's dialog. The drawing
// fills 0,85 of the sketch's 1158 × 1200 pixels: s = min(1158·0,85/4,
// 1200·0,85/2) = 246,075 px/m, the drawing's (0, 0) at pixel
// ((1158 − 984)/2, (1200 + 492)/2) = (87, 846); the pixels x 87 and 1071,
// y 846 and 354 are 984/s = 3,99878 and 492/s = 1,99939 m apart (to the
// scale's float precision).
std::string PierwszyObszarNaPodkladzie(const std::string& plan, const char* rodzaj,
                                       const std::vector<const char*>& klikniecia, const std::string& dialog) {
  const std::string d = "TFormStartPlyty.";
  std::string s = "click " + d + "SpeedButtonCAD\nfile " + d + "OpenDialogCAD " + plan + "\n" +
                  "click TFormCAD.ButtonOK\nclick " + d + rodzaj + "\nset " + d + "EditdX 1 m\nset " + d +
                  "EditdY 1 m\nclick " + d + "ButtonOK\n" + "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n" +
                  "expect TFormDane.WielokatWybor 1\n";
  for (const char* p : klikniecia) s += std::string("mouse TFormDane.PaintBoxSzkic click ") + p + "\n";
  return s + dialog;
}

constexpr double kSkala = 1158 * 0.85 / 4, kB = 492 / kSkala;

// "Czworokąt" of the start on the placed underlay closes the start and asks
// for the first region's corners with the polygon pick; four clicks on the
// drawing's corners take its corners themselves (not the clicked pixels,
// 3,99878 × 1,99939 m apart) as nodes 1-4 in pick order and open
// "Czworokąt" (4 × 2 divisions typed): the rectangle 4 × 2 m from (0, 0)
// in 8 equal elements of 1 × 1 m on 15 nodes, material and thickness 1,
// every edge of at most two elements and an outline of 12 edges, 12 m.
TEST_F(PodkladCADOkno, FirstRegionOfANewPlateDrawnOnTheUnderlay) {
  NoweZadanie(9);
  const std::string c = "TFormCzworoBok.";
  ASSERT_EQ(Uruchom("Tobrin6", PierwszyObszarNaPodkladzie(Rysunek(4, 2), "RadioButtonCz",
                                                          {"87 846", "1071 846", "1071 354", "87 354"},
                                                          "set " + c + "EditB 4\nset " + c + "EditT 2\nclick " + c +
                                                              "ButtonOK\n")),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(w.size(), 15u);
  ASSERT_EQ(el.size(), 8u);
  const double rogi[4][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].x, rogi[i][0], 1e-12) << i;
    EXPECT_NEAR(w[i].y, rogi[i][1], 1e-12) << i;
    EXPECT_EQ(w[i].z, 0) << i;
  }
  double pole = 0;
  for (const TElementPlaski& e : el) {
    EXPECT_NEAR(std::fabs(PoleElementu(w, e)), 1, 1e-12);
    EXPECT_EQ(e.Material, 1);
    EXPECT_EQ(e.Grubosc, 1);
    pole += std::fabs(PoleElementu(w, e));
  }
  EXPECT_NEAR(pole, 8, 1e-12);
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_EQ(k.brzeg.size(), 12u);
  EXPECT_NEAR(k.dlugoscBrzegu, 12, 1e-12);
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.LiczbaWezlow, 15);
  EXPECT_EQ(h.LiczbaPlaskich, 8);
  EXPECT_EQ(Rekordy<TMaterial>(E().Pliki().MAT).size(), 1u);
}

// "Trójkąt" of the start: three clicks, the base on the drawing's corners
// (0, 0) and (4, 0), which it takes, the apex over the middle of the base
// (pixel x 579 = 87 + 984/2) or off it, in both places farther than the
// snap reaches from every corner, so the clicked point b = 1,99939 m high;
// the first triangle of a new model opens isosceles over its base, so the
// apex stands over the middle, x = 2, either way. "Trójkąt" in 2 × 2
// divisions makes a quadrilateral and a triangle on the base strip and the
// apex triangle: 3 elements on 6 nodes, area 4·b/2, an outline of six
// edges of length 4 + 2·√(2² + b²).
TEST_F(PodkladCADOkno, FirstTriangleOfANewPlateDrawnOnTheUnderlay) {
  for (const char* wierzcholek : {"579 354", "300 354"}) {
  SCOPED_TRACE(wierzcholek);
  // Each run from a new task: no file of the last one is left.
  for (const auto& plik : fs::directory_iterator(folder_))
    if (plik.path().stem() == "Test") fs::remove(plik.path());
  NoweZadanie(9);
  const std::string t = "TFormTrojkat.";
  ASSERT_EQ(Uruchom("Tobrin6", PierwszyObszarNaPodkladzie(Rysunek(4, 2), "RadioButtonTk",
                                                          {"87 846", "1071 846", wierzcholek},
                                                          "set " + t + "EditB 2\nset " + t + "EditT 2\nclick " + t +
                                                              "ButtonOK\n")),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(w.size(), 6u);
  ASSERT_EQ(el.size(), 3u);
  EXPECT_NEAR(w[2].x, 2, 1e-12);
  EXPECT_NEAR(w[2].y, kB, 1e-6);
  double pole = 0;
  for (const TElementPlaski& e : el) {
    EXPECT_GT(std::fabs(PoleElementu(w, e)), 0.5);
    pole += std::fabs(PoleElementu(w, e));
  }
  EXPECT_NEAR(pole, 4 * kB / 2, 1e-6);
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_EQ(k.brzeg.size(), 6u);
  EXPECT_NEAR(k.dlugoscBrzegu, 4 + 2 * std::hypot(2.0, kB), 1e-6);
  }
}

// The region's dialog abandoned: nothing is meshed, no node is written and
// the model stays empty; the pick mode has ended, so a further click on
// the sketch makes nothing either.
TEST_F(PodkladCADOkno, FirstRegionAbandonedLeavesTheModelEmpty) {
  NoweZadanie(9);
  ASSERT_EQ(Uruchom("Tobrin6", PierwszyObszarNaPodkladzie(Rysunek(4, 2), "RadioButtonCz",
                                                          {"87 846", "1071 846", "1071 354", "87 354"},
                                                          "click TFormCzworoBok.SpeedButtonAnuluj\n"
                                                          "mouse TFormDane.PaintBoxSzkic click 500 500\n")),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(Rekordy<TWezel>(E().Pliki().WEZ).empty());
  EXPECT_FALSE(Istnieje("PLY"));
  EXPECT_EQ(Naglowek().LiczbaWezlow, 0);
  EXPECT_EQ(Naglowek().LiczbaPlaskich, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
