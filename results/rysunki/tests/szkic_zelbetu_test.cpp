// The sketch of a designed RC member on a recording canvas: the designed
// sections of a small simply supported beam given by hand, the sketch read
// back (its lines, rows and texts) and its steel sums against hand sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "results/projekt_miejsca.h"
#include "results/odswiezanie.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/szkic_zelbetu.h"
#include "results/tests/zadanie_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

constexpr double Pi = std::numbers::pi;

class SzkicZelbetu : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Wyniki& w = Stan();
    w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(ui::clWhite);
    UstawKoloryRysunku(w, true);
    w.Liczby.KropkaDziesietna = false;
    w.NaglowekZadania.TypModelu = TypModeluZadania::RamaPlaska;
    w.NaglowekZadania.Odchylka = 0.01f;
    TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
    r = TZbrojenieBelki{};
    r.Opis.Ustaw("B1");
    r.Rodzaj = TRodzajMiejscaZbrojenia::Belka;
    r.Ksztalt = 1;
    r.B = 30, r.H = 50;
    r.Dlugosc = 6;
    r.SrednicaDolna = 16, r.SrednicaGorna = 12, r.SrednicaStrzemion = 8;
    r.StalStrzemion = 9;  // B500B
    r.OtulinaDolna = r.OtulinaGorna = 25;
    r.StrefyStrzemion = 2;
    r.DlugosciDolne = 2, r.DlugosciGorne = 2;
    r.DoPodpory = 2;
    r.Fctd = 1.0;
    r.WariantNosnosci = 1;
    w.ProjektMiejscaPreta.Szkic.TrybSzkicuElementu = true;
  }
  // Sections every 0,5 m of the 6 m beam pinned at both ends: 4 bottom bars
  // from 1,5 to 4,5 m, else 2; stirrups every 10 cm within 0,5 m of the
  // supports, else 20 cm; M = 10·x·(6 − x), V = 30·(3 − x); the stirrups
  // designed (VRd,s > 0) with z = 410 mm, cot θ = 2 and VEd = 120 kN.
  void Belka() {
    std::vector<TPrzekrojMiejsca>& P = Stan().ProjektMiejscaPreta.Przekroje;
    P.clear();
    for (int k = 0; k <= 12; ++k) {
      TPrzekrojMiejsca s;
      s.x = 0.5 * k;
      s.MMax = s.MDuzy = 10 * s.x * (6 - s.x);
      s.VMax = s.VMin = 30 * (3 - s.x);
      s.nDol = s.x >= 1.5 && s.x <= 4.5 ? 4 : 2;
      s.AsDol = 6;
      s.Rozstaw = k <= 1 || k >= 11 ? 10 : 20;
      s.dDol = 457;
      s.VRds = 150, s.VEd = 120, s.z = 410, s.cotTheta = 2;
      if (k == 0 || k == 12) s.Podpora = 2, s.PodporaFlaga1 = 1;
      P.push_back(s);
    }
  }
  ui::RecordingCanvas& Rysuj() {
    c_ = std::make_unique<ui::RecordingCanvas>(800, 600);
    RysujWyniki(Stan(), *c_, 800, 600);
    return *c_;
  }
  int Teksty(const std::string& t) const {
    const std::vector<std::string> v = c_->Texts();
    return static_cast<int>(std::count(v.begin(), v.end(), t));
  }
  // The horizontal lines drawn at row y.
  std::vector<std::pair<int, int>> Poziome(int y, int szerokosc) const {
    std::vector<std::pair<int, int>> v;
    for (const ui::DrawOp* op : c_->OfKind(ui::DrawKind::LineTo))
      if (op->Points[0].Y == y && op->Points[1].Y == y && op->Pen.Width == szerokosc)
        v.push_back({op->Points[0].X, op->Points[1].X});
    return v;
  }
  std::unique_ptr<ui::RecordingCanvas> c_;
};

// Scale 800/(1,1·6) = 121,21 px/m: the beam from x = round(400 − 363,6) =
// 36 to 36 + 727 = 763, its axis at (600 − 200)/2 + 150 = 350, 25 cm =
// 30 px either side of it. a = min(2·0,5, 1, 6/3) = 1 m: the stirrup zones
// are 0–0,5 m at 10 cm (the sections before 1 m), 0,5–5,5 m at 20 cm
// (zone mode 2: (20 + 20)/2) and 5,5–6 m at 10 cm.
TEST_F(SzkicZelbetu, SimplyBeamShowsItsSupportsZonesAndBarGroups) {
  Belka();
  ui::RecordingCanvas& c = Rysuj();
  const TGeometriaSzkicu& g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  EXPECT_EQ(g.LewyX, 36);
  EXPECT_EQ(g.PrawyX, 763);
  EXPECT_EQ(g.OsY, 350);
  EXPECT_EQ(g.GornyY, 320);
  EXPECT_EQ(g.DolnyY, 380);
  EXPECT_EQ(Teksty("Belka - B1"), 1);
  EXPECT_EQ(Teksty("Brak skali pionowej"), 0);
  // The section 30 × 50 cm and its dimensions.
  EXPECT_EQ(Teksty("50 cm"), 1);
  EXPECT_EQ(Teksty(" 30 cm "), 1);
  // Both pinned ends carry a triangle under the bottom edge.
  std::vector<std::vector<ui::TPoint>> trojkaty;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
    if (op->Points.size() == 3) trojkaty.push_back(op->Points);
  const std::vector<std::vector<ui::TPoint>> podpory = {{{36, 380}, {49, 400}, {23, 400}},
                                                        {{763, 380}, {776, 400}, {750, 400}}};
  EXPECT_EQ(trojkaty, podpory);

  // Stirrups: 50/10 + 2 = 7 lines in each end zone (the one on the beam's
  // left edge left out) and 500/20 + 2 = 27 in the middle one.
  int strzemiona = 0;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    if (op->Points[0].Y == 325 && op->Points[1].Y == 375 && op->Points[0].X == op->Points[1].X) ++strzemiona;
  EXPECT_EQ(strzemiona, 6 + 27 + 7);
  EXPECT_EQ(Teksty("#8 co 10 cm"), 2);
  EXPECT_EQ(Teksty("#8 co 20 cm"), 1);
  // Two decimals, trailing zeros dropped as everywhere in the picture.
  EXPECT_EQ(Teksty(" 0,5 m "), 2);
  EXPECT_EQ(Teksty(" 5 m "), 1);
  EXPECT_EQ(Teksty(" 6 m "), 1);
  EXPECT_EQ(Teksty("Strzemiona dwucięte #8 (B500B)"), 1);

  // Bars: the 2 through bars over the whole beam 45 px below it; the 2
  // extra ones from 1,5 m (x = 36 + 182) to 4,5 m (36 + 545) 75 px below.
  // Both their ends are anchored: σsd = 10·120/6 = 200 MPa, fbd = 2,25·1,0,
  // lb,rqd = 16/4·200/2,25 = 355,6 mm, above lb,min = 160 mm; a_l =
  // ½·410·2 = 410 mm: 0,7656 m each end, 153 cm together.
  EXPECT_EQ(Poziome(425, 4), (std::vector<std::pair<int, int>>{{36, 763}}));
  EXPECT_EQ(Poziome(455, 4), (std::vector<std::pair<int, int>>{{218, 581}}));
  EXPECT_EQ(Teksty("2#16 (600 cm)"), 1);
  EXPECT_EQ(Teksty("2#16 (300+153 cm)"), 1);
  EXPECT_EQ(Teksty("X=1,5 m "), 1);
  EXPECT_EQ(Teksty("(długość wymagana+zakotwienie)"), 1);
  // Two rows of bars: the zone dimensions 60 + 40 px below the beam, the
  // overall one 60 + 70.
  EXPECT_FALSE(Poziome(380 + 105, 1).empty());
  EXPECT_EQ(Poziome(380 + 135, 1), (std::vector<std::pair<int, int>>{{31, 768}}));

  // The steel: 2 bars of 6 m, 2 of 4,5311 m and 5 + 25 + 5 stirrups of
  // π/4·0,8²·(2·(30 − 5) + 2·(50 − 5)) = 22,4π cm³.
  const double pret = 1.6 * 1.6 * Pi / 4;  // cm²
  const double oczekiwane = pret * 2 * 600 + pret * 2 * (300 + 2 * (35.5556 + 41)) + 35 * 22.4 * Pi;
  EXPECT_NEAR(Stan().ProjektMiejscaPreta.Szkic.ObjetoscStaliPodluznej, oczekiwane, 0.05);
  EXPECT_NEAR(ObjetoscStrzemienia(Stan().ProjektMiejscaPreta.Rekord), 22.4 * Pi, 1e-9);

  // Diagrams: M = 90 kNm at 3 m, V = 90 kN at the start; a single variant
  // draws no lower curves.
  EXPECT_EQ(Teksty("90 kNm"), 1);
  EXPECT_EQ(Teksty("90 kN"), 1);
  EXPECT_EQ(Teksty("-90 kN"), 0);
  EXPECT_EQ(Teksty("Mg"), 1);
  EXPECT_EQ(Teksty("T"), 1);
}

// A group over the whole member has no anchorage, and a compressed group
// none either: counts 2 at the ends and 4 over 1,5–4,5 m with the extra
// bars in compression (negative moment, bottom steel required).
TEST_F(SzkicZelbetu, CompressedAndFullLengthGroupsAreNotAnchored) {
  Belka();
  for (TPrzekrojMiejsca& s : Stan().ProjektMiejscaPreta.Przekroje) s.MDuzy = -s.MDuzy;
  Rysuj();
  EXPECT_EQ(Teksty("2#16 (600 cm)"), 1);
  EXPECT_EQ(Teksty("2#16 (300 cm)"), 1);
  EXPECT_EQ(Teksty("(długość wymagana+zakotwienie)"), 0);
  const double pret = 1.6 * 1.6 * Pi / 4;
  EXPECT_NEAR(Stan().ProjektMiejscaPreta.Szkic.ObjetoscStaliPodluznej, pret * 2 * 900 + 35 * 22.4 * Pi, 1e-6);
  // With one bar length every section's 4 bars run over the whole stretch.
  Stan().ProjektMiejscaPreta.Rekord.DlugosciDolne = 1;
  Rysuj();
  EXPECT_EQ(Teksty("4#16 (600 cm)"), 1);
  EXPECT_EQ(Poziome(455, 4).size(), 0u);
}

// A single section with extra bars gives a group 1 m long centred on it,
// anchored at both ends (0,7656 m each, as above): from 2,5 m (36 + 303)
// to 3,5 m (36 + 424).
TEST_F(SzkicZelbetu, SingleSectionWithExtraBarsGivesAOneMetreGroup) {
  Belka();
  for (TPrzekrojMiejsca& s : Stan().ProjektMiejscaPreta.Przekroje) s.nDol = s.x == 3 ? 4 : 2;
  Rysuj();
  EXPECT_EQ(Poziome(455, 4), (std::vector<std::pair<int, int>>{{339, 460}}));
  EXPECT_EQ(Teksty("2#16 (100+153 cm)"), 1);
  EXPECT_EQ(Teksty("X=2,5 m "), 1);
}

// A column under the first section, 0,4 m wide (24 px either side of its
// axis): its outer edge from the top of the beam, its inner one from the
// bottom, both 150 px down; its head closed along the top; its axis
// dash-dotted. A hinge there is a circle at mid-depth.
TEST_F(SzkicZelbetu, ColumnSupportIsDrawnToItsWidth) {
  Belka();
  TPrzekrojMiejsca& p = Stan().ProjektMiejscaPreta.Przekroje[0];
  p.Podpora = 1;
  p.SzerPodpory = 0.2;
  p.PodporaFlaga1 = 1;
  ui::RecordingCanvas& c = Rysuj();
  auto jest = [&](ui::TPoint a, ui::TPoint b, ui::PenStyle styl) {
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Points[0] == a && op->Points[1] == b && op->Pen.Style == styl) return true;
    return false;
  };
  EXPECT_TRUE(jest({12, 320}, {12, 530}, ui::psSolid));
  EXPECT_TRUE(jest({60, 380}, {60, 530}, ui::psSolid));
  EXPECT_TRUE(jest({12, 320}, {36, 320}, ui::psSolid));
  EXPECT_TRUE(jest({36, 380}, {36, 530}, ui::psDashDot));
  bool kolo = false;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Ellipse))
    kolo = kolo || op->Rect == ui::TRect{26, 340, 46, 360};
  EXPECT_TRUE(kolo);
}

// Top counts 3, 5, 3, 5, 5 at 0, 1,5, 3, 4,5 and 6 m with two bar lengths:
// 3 bars over all five sections in the first row above the beam, and one
// group of 2 from the second section to the fifth in the second row (the
// lone second section keeps its group open across the third). The inner
// end of that tension group is anchored with the poor-bond length of its
// place: no designed stirrups, a_l = d = 0,457 m; σsd = 0, lb,min = 10·16 =
// 160 mm: 0,617 m; its other end is the member's end.
TEST_F(SzkicZelbetu, TopBarsStaggerInRowsAboveTheBeam) {
  std::vector<TPrzekrojMiejsca>& P = Stan().ProjektMiejscaPreta.Przekroje;
  P.clear();
  const int n[5] = {3, 5, 3, 5, 5};
  for (int k = 0; k < 5; ++k) {
    TPrzekrojMiejsca s;
    s.x = 1.5 * k;
    s.nGora = n[k];
    s.MDuzy = s.MMax = -50;
    s.AsGora = 5;
    s.dDol = 457;
    s.Rozstaw = 20;
    P.push_back(s);
  }
  Rysuj();
  // Rows 30 and 60 px above the top edge (320).
  EXPECT_EQ(Poziome(290, 4), (std::vector<std::pair<int, int>>{{36, 763}}));
  EXPECT_EQ(Poziome(260, 4), (std::vector<std::pair<int, int>>{{218, 763}}));
  EXPECT_EQ(Teksty("3#12 (600 cm)"), 1);
  EXPECT_EQ(Teksty("2#12 (450+62 cm)"), 1);
  const double pret = 1.2 * 1.2 * Pi / 4;
  const double strzemiona = 30 * 22.4 * Pi;  // 6 m / 0,2 m
  EXPECT_NEAR(Stan().ProjektMiejscaPreta.Szkic.ObjetoscStaliPodluznej,
              pret * 3 * 600 + pret * 2 * (450 + 61.7) + strzemiona, 1e-6);
}

// A section deeper than 200 px at the scale is clipped to 100 px either
// side of the axis and says so; a plate task names the beam without its
// kind; a flange cut to 1,4 times the height is marked.
TEST_F(SzkicZelbetu, DeepSectionsPlateTitlesAndCutFlanges) {
  Belka();
  TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
  r.H = 200;  // 100 cm = 121 px above the axis
  Rysuj();
  const TGeometriaSzkicu& g = Stan().ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
  EXPECT_EQ(g.GornyY, 250);
  EXPECT_EQ(g.DolnyY, 450);
  EXPECT_EQ(Teksty("Brak skali pionowej"), 1);

  r.H = 50;
  r.NazwaBelki.Ustaw("Oś A");
  Stan().NaglowekZadania.TypModelu = TypModeluZadania::Plyta;
  Rysuj();
  EXPECT_EQ(Teksty("B1 / Oś A"), 1);
  EXPECT_EQ(Teksty("Belka - B1"), 0);
  EXPECT_EQ(Teksty("Brak skali pionowej"), 0);

  // A T-section 50 cm high with a flange given 100 cm wide: drawn 70 cm.
  Stan().NaglowekZadania.TypModelu = TypModeluZadania::RamaPlaska;
  r.Ksztalt = 2;
  r.BeffGora = 100, r.HfGora = 12;
  ui::RecordingCanvas& c = Rysuj();
  EXPECT_TRUE(Stan().ProjektMiejscaPreta.Szkic.PolkaOgraniczona);
  EXPECT_EQ(Teksty(" (*)100 cm "), 1);
  EXPECT_EQ(Teksty(" 30 cm "), 1);  // the web
  EXPECT_EQ(Teksty("12 cm"), 1);
  int granice = 0;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Style == ui::psDashDot && op->Points[0].X == op->Points[1].X && op->Points[0].Y < 150) ++granice;
  EXPECT_EQ(granice, 2);
  // Within 1,4 times the height the flange is drawn as given.
  r.BeffGora = 60;
  Rysuj();
  EXPECT_FALSE(Stan().ProjektMiejscaPreta.Szkic.PolkaOgraniczona);
  EXPECT_EQ(Teksty(" 60 cm "), 1);
}

// The stirrup zones of one span (the walk of the sections and the zone
// rules) for the cases worked by hand.
TEST_F(SzkicZelbetu, StirrupZonesOfASpan) {
  TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
  struct Przypadek {
    const char* opis;
    double L, h;
    int tryb;
    std::vector<int> rozstawy;  // sections evenly along L, both ends supported
    std::vector<TStrefaStrzemion> strefy;
  };
  const std::vector<Przypadek> przypadki = {
      // a = min(0,8, 1, 2/3) = 0,667 m: the start zone takes 0, 0,25 and
      // 0,5 m, the end zone 1,5 to 2 m; the middle (1 and 1,25 m) at 20.
      {"L/3 governs", 2, 40, 2, {8, 8, 8, 20, 20, 20, 8, 8, 8},
       {{8, 0, 0.5}, {20, 0.5, 1.5}, {8, 1.5, 2}}},
      // a = min(1,2, 1, 2) = 1 m: of sections 1,5 m apart only the
      // supports' own lie within it; the middle at 30 runs from end to end.
      {"1 m governs", 6, 60, 2, {10, 30, 30, 30, 10}, {{10, 0, 0}, {30, 0, 6}, {10, 6, 6}}},
      // Graded: the middle spacings 10, 10, 15 become 12, 12, 15 and give
      // one zone of 12 cm, the last entry opening none.
      {"graded", 6, 60, 3, {8, 10, 10, 15, 8}, {{8, 0, 0}, {12, 0, 6}, {8, 6, 6}}},
      // One zone with the least spacing.
      {"one zone", 6, 60, 1, {8, 10, 10, 15, 8}, {{8, 0, 6}}},
  };
  for (const Przypadek& p : przypadki) {
    r.Dlugosc = p.L, r.H = p.h, r.StrefyStrzemion = static_cast<std::uint8_t>(p.tryb);
    std::vector<TPrzekrojMiejsca> P;
    const std::size_t n = p.rozstawy.size();
    for (std::size_t k = 0; k < n; ++k) {
      TPrzekrojMiejsca s;
      s.x = p.L * static_cast<double>(k) / static_cast<double>(n - 1);
      s.Rozstaw = p.rozstawy[k];
      if (k == 0 || k + 1 == n) s.Podpora = 2;
      P.push_back(s);
    }
    const auto przesla = PrzeslaStrzemion(P);
    ASSERT_EQ(przesla.size(), 1u) << p.opis;
    std::vector<TStrefaStrzemion> strefy;
    WyznaczStrefyStrzemion(r, P, przesla[0], strefy);
    ASSERT_EQ(strefy.size(), p.strefy.size()) << p.opis;
    for (std::size_t i = 0; i < strefy.size(); ++i) {
      EXPECT_EQ(strefy[i].Rozstaw, p.strefy[i].Rozstaw) << p.opis << " " << i;
      EXPECT_NEAR(strefy[i].Od, p.strefy[i].Od, 1e-9) << p.opis << " " << i;
      EXPECT_NEAR(strefy[i].Do, p.strefy[i].Do, 1e-9) << p.opis << " " << i;
    }
  }
}

// Two spans over a middle support of a bar place (its section taken at
// the end of one bar and at the start of the next) keep their own zones.
TEST_F(SzkicZelbetu, TwoSpansSplitAtTheMiddleSupport) {
  std::vector<TPrzekrojMiejsca> P;
  for (double x : {0.0, 1.0, 2.0, 3.0, 3.0, 4.0, 5.0, 6.0}) {
    TPrzekrojMiejsca s;
    s.x = x;
    s.Rozstaw = 15;
    if (x == 0 || x == 3 || x == 6) s.Podpora = 2;
    P.push_back(s);
  }
  const auto przesla = PrzeslaStrzemion(P);
  ASSERT_EQ(przesla.size(), 2u);
  EXPECT_EQ(przesla[0].size(), 4u);
  EXPECT_EQ(przesla[1].size(), 4u);
  EXPECT_DOUBLE_EQ(przesla[1].front().x, 3);
  EXPECT_DOUBLE_EQ(przesla[1].back().x, 6);
}


// A bending plaque at 3 m over sections of 4 bottom bars in a row and top
// bars 3 a row: the miniature's circles (radius 3) read back against its outline
// (the polygon in the box's colour). A rectangle stacks six top bars in
// two rows 10 and 20 pixels under its top; a T-section (flange 60 cm on a
// 30 cm web) lays the six in one row in its flange, 10 pixels under the
// top, symmetric about the web's middle; with 3 top bars, one row, the T
// keeps the rule of the faces (from the flange's ends inwards).
TEST_F(SzkicZelbetu, TopBarsOfATSectionSpreadInTheFlange) {
  struct Przypadek {
    int ksztalt, nGora;
    int rzedy;        // rows of top bars
    bool wokolSrodka;  // symmetric about the web's middle
  };
  const Przypadek przypadki[] = {{1, 6, 2, false}, {2, 6, 1, true}, {2, 3, 1, false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << "shape " << p.ksztalt << ", " << p.nGora << " top bars");
    TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
    r.Ksztalt = static_cast<std::uint8_t>(p.ksztalt);
    r.BeffGora = 60, r.HfGora = 12;
    Belka();
    for (TPrzekrojMiejsca& s : Stan().ProjektMiejscaPreta.Przekroje) {
      s.nGora = p.nGora, s.AsGora = 3;
      s.naRzadDol = 4, s.naRzadGora = 3;
    }
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytMiejscaZelbetowego;
    m.Polozenie = 3;
    m.SzerokoscEtykiety = 180, m.WysokoscEtykiety = 220;
    Stan().Rysunek.MiejscaOdczytu = {m};
    ui::RecordingCanvas& c = Rysuj();
    const ui::DrawOp* obrys = nullptr;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Color == ui::clInfoBk) obrys = op;
    ASSERT_NE(obrys, nullptr);
    int xl = 1 << 20, xp = -xl, yg = 1 << 20, yd = -yg;
    for (const ui::TPoint& q : obrys->Points) xl = std::min(xl, q.X), xp = std::max(xp, q.X), yg = std::min(yg, q.Y), yd = std::max(yd, q.Y);
    // The web: the ends of the bottom face.
    int wl = xp, wp = xl;
    for (const ui::TPoint& q : obrys->Points)
      if (q.Y == yd) wl = std::min(wl, q.X), wp = std::max(wp, q.X);
    std::vector<int> gorne;
    std::set<int> wiersze;
    int dolne = 0;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Ellipse)) {
      const int x = (op->Rect.Left + op->Rect.Right) / 2, y = (op->Rect.Top + op->Rect.Bottom) / 2;
      if (op->Rect.Right - op->Rect.Left != 6 || x < xl || x > xp || y < yg || y > yd) continue;
      if (y == yd - 10) ++dolne;
      if (y < (yg + yd) / 2) gorne.push_back(x), wiersze.insert(y - yg);
    }
    EXPECT_EQ(dolne, 4);
    ASSERT_EQ(static_cast<int>(gorne.size()), p.nGora);
    EXPECT_EQ(wiersze, (p.rzedy == 1 ? std::set<int>{10} : std::set<int>{10, 20}));
    std::sort(gorne.begin(), gorne.end());
    const int srodek = (wl + wp) / 2;
    bool symetryczne = true;
    for (std::size_t i = 0; i < gorne.size(); ++i)
      symetryczne = symetryczne && std::abs((gorne[i] - srodek) + (gorne[gorne.size() - 1 - i] - srodek)) <= 1;
    if (p.wokolSrodka) {
      EXPECT_TRUE(symetryczne);
    }
    if (p.ksztalt == 2 && !p.wokolSrodka) {
      // From the flange's ends: the outer bars 10 pixels inside them.
      EXPECT_EQ(gorne.front(), xl + 10);
      EXPECT_EQ(gorne.back(), xp - 10);
    }
    for (int x : gorne) EXPECT_TRUE(x > xl && x < xp) << x;
  }
}


// A column of fire class 2 whose eccentricity passed the fire table's
// limit (e = 0,08 m against 0,06 m): its summary writes "REI 60" and, 20
// pixels under it at the same x, "Za duży mimośród: 0,08>0,06", both red;
// within the limit only "REI 60".
TEST_F(SzkicZelbetu, ColumnSummaryNamesAFireEccentricityBeyondTheLimit) {
  TZbrojenieBelki& r = Stan().ProjektMiejscaPreta.Rekord;
  r.Rodzaj = TRodzajMiejscaZbrojenia::Slup;
  r.Dlugosc = 3;
  r.KlasaOgniowa = 2;
  Belka();
  for (TPrzekrojMiejsca& s : Stan().ProjektMiejscaPreta.Przekroje) s.x /= 2;
  Stan().ProjektMiejscaPreta.Szkic.OpisElementuWidoczny = true;
  auto& m = Stan().ZelbetPlyt.MimosrodPozarowy;
  for (const bool przekroczony : {true, false}) {
    SCOPED_TRACE(przekroczony ? "beyond" : "within");
    m = {};
    if (przekroczony) m = {1, 0.08, 0.06};
    ui::RecordingCanvas& c = Rysuj();
    const ui::DrawOp* rei = c.FindText("REI 60");
    ASSERT_NE(rei, nullptr);
    EXPECT_EQ(rei->Font.Color, ui::clRed);
    const ui::DrawOp* e = c.FindText("Za duży mimośród: 0,08>0,06");
    if (!przekroczony) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Points[0], (ui::TPoint{rei->Points[0].X, rei->Points[0].Y + 20}));
    EXPECT_EQ(e->Font.Color, ui::clRed);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
