// Walls raised above a picked base line and arcs set into a mesh: the wall
// dialog driven by a script (suggested divisions, the height's sign by the
// pick way, the refusals), walls built on picked nodes with their nodes and
// elements read back from the files and worked by hand, and in the real
// Tobrin6 by clicks a wall on a shell floor and a round slab cut out of a
// square plate, its outline on the circle and its area equal to the polygon
// of that outline.
#include <cmath>
#include <algorithm>
#include <array>
#include <map>
#include <numbers>

#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/siatka/okno_luku_siatki.h"
#include "editor/okno/okno_dane.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/okno/siatka/okno_sciany.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "ui/canvas_recording.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "common/rejestr.h"
#include "editor/siatka/siatka.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

constexpr double piScianaILuk = std::numbers::pi;

std::string Ustaw(const std::string& pole, const std::string& wartosc) { return "set " + pole + " " + wartosc + "\n"; }

TWezel W3(double x, double y, double z) {
  TWezel w{};
  w.x = x, w.y = y, w.z = z;
  return w;
}

TElementPlaski Czworokat(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e = 0) {
  TElementPlaski el{};
  el.Wezly[0] = a, el.Wezly[1] = b, el.Wezly[2] = c, el.Wezly[3] = d, el.Wezly[4] = e;
  el.Material = el.Grubosc = el.Grupa = 1;
  return el;
}

class ScianaILuk : public TestObszaru {
 protected:
  // A task of the model type given with one or two materials, thickness
  // groups 0,2 and 0,3 m, the mesh cell of plate tests and the nodes and
  // elements given.
  void ZadanieTypu(std::uint8_t typ, const std::vector<TWezel>& wezly, const std::vector<TElementPlaski>& plaskie,
                   int materialow = 1) {
    TNaglowekZadania h{};
    h.TypModelu = typ;
    h.LiczbaMinimalna = 1e-6f;
    h.Odchylka = 0.001f;
    h.OczkoX = h.OczkoY = 0.3f;
    h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    h.LiczbaPlaskich = static_cast<std::int32_t>(plaskie.size());
    if (!plaskie.empty()) { ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(plaskie), StanPliku::Ok); }
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    std::vector<TMaterial> m(materialow);
    m[0].Nazwa.Ustaw("Beton C30/37");
    if (materialow > 1) m[1].Nazwa.Ustaw("Beton C20/25");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TGrubosc> g(2);
    g[0].h = 0.2, g[1].h = 0.3;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().WEZ.ZapiszWszystkie(wezly), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }
  void Czytaj() {
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w_));
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el_));
  }
  // The sketch pixels of the nodes in a window opened on the task as it is.
  std::vector<ui::TPoint> Piksele() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  static std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  void RownyPodzialOkregu(int sposob);
  bool JestWezel(double x, double y, double z) const {
    return std::any_of(w_.begin(), w_.end(),
                       [&](const TWezel& p) { return std::hypot(p.x - x, p.y - y, p.z - z) < 1e-9; });
  }
  std::vector<TWezel> w_;
  std::vector<TElementPlaski> el_;
};

// ---- The dialog ----

// Enter in the height suggests ⌊|H| / 0,3⌋ + 1 divisions: 3 m → 11,
// 2,9 m → 10, −3 m → 11; OK hands the height over with its sign for the
// segment way and without it for the polyline and arc ways (which cannot
// straighten their line).
TEST_F(ScianaILuk, DialogSuggestsDivisionsAndHandsTheHeightOverByTheWay) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0)}, {}));
  const std::string d = "TFormScianaPow.";
  struct Przypadek {
    const char* wysokosc;
    const char* podzial;
    const char* sposob;
    double przekazana;
    std::uint8_t wyprostuj;
  } przypadki[] = {{"3", "11", "RadioButtonOdcinek", 3, 1},
                   {"2,9", "10", "RadioButtonOdcinek", 2.9, 1},
                   {"-3", "11", "RadioButtonOdcinek", -3, 1},
                   {"-3", "11", "RadioButtonLamana", 3, 0},
                   {"-3", "11", "RadioButtonLukiem", 3, 0}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.wysokosc) + " " + p.sposob);
    E().Obszary.Sciana = TParametrySciany{};
    ui::TPoint poz{};
    ASSERT_TRUE(Uruchom(Ustaw(d + "EditH", p.wysokosc) + "key " + d + "EditH Enter\nexpect " + d + "EditP " +
                            p.podzial + "\nclick " + d + p.sposob + "\nclick " + d + "ButtonOK\n",
                        [&] { return DaneSciany(E(), poz); }));
    const TParametrySciany& s = E().Obszary.Sciana;
    EXPECT_DOUBLE_EQ(s.Wysokosc, p.przekazana);
    EXPECT_EQ(s.Podzial, std::atoi(p.podzial));
    EXPECT_EQ(s.Wyprostuj, p.wyprostuj);
    EXPECT_EQ(s.Odcinkiem + s.Lamana + s.Lukiem, 1);
  }
}

// A division or height of 0 keeps the dialog open with its message and the
// field reset; a straightening distance of 0 becomes the pick tolerance;
// the second opening preselects the previous wall's material and thickness
// (not the last material).
TEST_F(ScianaILuk, DialogRefusalsAndTheSecondOpening) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0)}, {}, 2));
  const std::string d = "TFormScianaPow.";
  ui::TPoint poz{};
  ASSERT_TRUE(Uruchom(Ustaw(d + "EditP", "0") + "click " + d + "ButtonOK\nexpect " + d + "EditP 10\n" +
                          Ustaw(d + "EditH", "0") + "click " + d + "ButtonOK\nexpect " + d + "EditH 3 m\n" +
                          Ustaw(d + "EditOdLinii", "0") + "key " + d + "EditOdLinii Enter\n" +
                          "expect " + d + "EditOdLinii 0,001 m\n" + "choose " + d + "ComboBoxMat 0\n" +
                          "choose " + d + "ComboBoxGr 1\nclick " + d + "ButtonOK\n",
                      [&] { return DaneSciany(E(), poz); }));
  ASSERT_GE(komunikaty_.size(), 2u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Podział nie może być zerowy");
  EXPECT_EQ(komunikaty_[1].Linia1, "Wysokość nie może być zerowa");
  const TParametrySciany& s = E().Obszary.Sciana;
  EXPECT_EQ(s.Material, 1);
  EXPECT_EQ(s.Grubosc, 2);
  EXPECT_DOUBLE_EQ(s.Wysokosc, 3);
  EXPECT_NEAR(s.OdchylkaProstowania, 0.001, 1e-9);
  ASSERT_TRUE(Uruchom("expect " + d + "ComboBoxMat Beton C30/37\nexpect " + d + "ComboBoxGr 0,3 m\nclick " + d +
                          "SpeedButtonAnuluj\n",
                      [&] { return !DaneSciany(E(), poz); }));
}

// ---- Walls on picked nodes ----

// A polyline base 1(0,0,0) - 2(2,0,0) - 3(2,2,0), H = 2 in 2 rows: the wall
// rises along the normal of the first three picks, +Z when picked from 1 to
// 3, −Z when picked from 3 to 1 (the height's sign plays no part): 4
// quadrilaterals of 2 × 1 m, 6 new nodes at ±1 and ±2, group "Ściana".
TEST_F(ScianaILuk, PolylineWallRisesAlongTheNormalOfItsPicks) {
  for (int kierunek : {1, -1}) {
    SCOPED_TRACE(kierunek);
    ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(2, 0, 0), W3(2, 2, 0), W3(0, 2, 0)},
                                        {Czworokat(1, 2, 3, 4)}));
    TParametrySciany& p = E().Obszary.Sciana;
    p = TParametrySciany{};
    p.Wysokosc = 2, p.Podzial = 2, p.Material = 1, p.Grubosc = 2, p.Odcinkiem = 0, p.Lamana = 1;
    const ListaNumerow linia = kierunek > 0 ? ListaNumerow{1, 2, 2, 3} : ListaNumerow{3, 2, 1};
    const std::vector<std::int32_t> punkty = kierunek > 0 ? std::vector<std::int32_t>{1, 2, 3}
                                                          : std::vector<std::int32_t>{3, 2, 1};
    ASSERT_TRUE(DodajSciane(E(), linia, punkty));
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_EQ(w_.size(), 4u + 6u);
    ASSERT_EQ(el_.size(), 1u + 4u);
    for (double z : {1.0, 2.0})
      for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}}) EXPECT_TRUE(JestWezel(x, y, kierunek * z));
    double pole = 0;
    for (std::size_t i = 1; i < el_.size(); ++i) {
      EXPECT_EQ(el_[i].Grubosc, 2);
      EXPECT_EQ(el_[i].Material, 1);
      EXPECT_EQ(el_[i].Grupa, el_[1].Grupa);
      pole += Pole3D(w_, el_[i]);
    }
    EXPECT_NEAR(pole, 8, 1e-12);
    EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
    std::vector<TNazwaGrupy> g;
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRP>(E().Pliki(), g));
    ASSERT_GE(g.size(), 1u);
    EXPECT_EQ(g.back().Nazwa.Tekst(), "Ściana");
    EXPECT_EQ(static_cast<std::size_t>(el_[1].Grupa), g.size());
  }
}

// An arc base of radius 2 about the origin: nodes 1 (2,0,0), 2 (√2,√2,0),
// 3 (0,2,0) picked as first, last and middle point, so the normal of the
// picks (P2 − P1) × (P3 − P1) points down (its z is 4 − 4√2); H = 2 in 2
// rows. The arc's nodes go straight down by 1 and 2 m. Node 5 (−√2,√2,1),
// off the arc's plane, rises square to its radius u = (√2,−√2,−1) in the
// plane of the axis: along −(z − (z·u/u·u) u) normalised = −(1,−1,2√2)/√10.
// Node 6 (0,0,5) on the axis has no such direction: no node above it and
// no element between 5 and 6, so 3 · 2 = 6 quadrilaterals on 8 new nodes.
TEST_F(ScianaILuk, ArcWallRisesSquareToTheRadiusOfEachBaseNode) {
  const double r2 = std::sqrt(2.0);
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(
      10, {W3(2, 0, 0), W3(r2, r2, 0), W3(0, 2, 0), W3(0, 0, 0), W3(-r2, r2, 1), W3(0, 0, 5)}, {}));
  TParametrySciany& p = E().Obszary.Sciana;
  p = TParametrySciany{};
  p.Wysokosc = 2, p.Podzial = 2, p.Material = 1, p.Grubosc = 1, p.Odcinkiem = 0, p.Lukiem = 1;
  ASSERT_TRUE(DodajSciane(E(), ListaNumerow{1, 2, 3, 5, 6}, {1, 3, 2}));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(w_.size(), 6u + 8u);
  ASSERT_EQ(el_.size(), 6u);
  for (double k : {1.0, 2.0}) {
    for (auto [x, y] : {std::pair{2.0, 0.0}, {r2, r2}, {0.0, 2.0}}) EXPECT_TRUE(JestWezel(x, y, -k)) << x << " " << y;
    const double c = k / std::sqrt(10.0);
    EXPECT_TRUE(JestWezel(-r2 - c, r2 + c, 1 - 2 * r2 * c)) << k;
  }
  for (const TElementPlaski& el : el_)
    for (int j = 0; j < 4; ++j) EXPECT_NE(el.Wezly[j], 6);
}

// A segment base that is not level within the pick tolerance builds
// nothing: "Podstawa ściany musi być pozioma", no file written; a count
// over the element limit likewise.
TEST_F(ScianaILuk, SlopingSegmentBaseAndTooManyElementsBuildNothing) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(1, 0, 0.01), W3(1, 1, 0)}, {}));
  const auto wez = Bajty("WEZ"), ogl = Bajty("OGL");
  TParametrySciany& p = E().Obszary.Sciana;
  p.Wysokosc = 3, p.Podzial = 3, p.Material = 1, p.Grubosc = 1, p.Odcinkiem = 1;
  EXPECT_FALSE(DodajSciane(E(), {1, 2}, {1, 2}));
  ASSERT_FALSE(komunikaty_.empty());
  EXPECT_EQ(komunikaty_.back().Linia1, "Podstawa ściany musi być pozioma");
  p.Podzial = static_cast<std::int32_t>(LimitElementowSiatki) + 1;
  EXPECT_FALSE(DodajSciane(E(), {1, 3}, {1, 3}));
  EXPECT_EQ(komunikaty_.back().Linia1, "Za dużo elementów");
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("OGL"), ogl);
  EXPECT_FALSE(fs::exists(Plik("PLY")));
  EXPECT_EQ(E().LiczbaGrup, 0);
}

// Straightening: a floor of two 1 × 1 m squares, nodes 1 (0,0), 2 (1,0),
// 3 (2,1), 4 (0,1), 5 (1,1), 6 (2,0); the base segment from node 1 to node
// 3 runs along the floor's diagonal, through (1; 0,5) on the shared edge
// 2-5. Each square is divided there into a triangle of 0,25 m² and a
// quadrilateral of 0,75 m²; the wall then stands on the three nodes of the
// segment: 2 rows × 2 quadrilaterals of √5/2 × 1 m.
TEST_F(ScianaILuk, StraightenedSegmentDividesTheFloorAlongTheWallLine) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(1, 0, 0), W3(2, 1, 0), W3(0, 1, 0), W3(1, 1, 0), W3(2, 0, 0)},
                                      {Czworokat(1, 2, 5, 4), Czworokat(2, 6, 3, 5)}));
  TParametrySciany& p = E().Obszary.Sciana;
  p.Wysokosc = 2, p.Podzial = 2, p.Material = 1, p.Grubosc = 1, p.Odcinkiem = 1, p.Wyprostuj = 1;
  p.OdchylkaProstowania = 0.1;
  ASSERT_TRUE(DodajSciane(E(), {1, 3}, {1, 3}));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  // The floor (elements at z = 0) and the wall apart: each conforms, the
  // floor's outline is still the 2 × 1 m rectangle, the wall's the
  // √5 × 2 m one.
  std::vector<TElementPlaski> podloga, sciana;
  for (const TElementPlaski& el : el_) {
    bool poziomy = true;
    for (std::int32_t n : el.Wezly)
      if (n > 0 && w_[n - 1].z != 0) poziomy = false;
    (poziomy ? podloga : sciana).push_back(el);
  }
  double polePodlogi = 0, poleSciany = 0;
  int trojkaty = 0, czworokaty = 0;
  for (const TElementPlaski& el : podloga) polePodlogi += Pole3D(w_, el);
  for (const TElementPlaski& el : sciana) poleSciany += Pole3D(w_, el);
  for (const TElementPlaski& el : el_) (el.Wezly[3] > 0 ? czworokaty : trojkaty) += 1;
  EXPECT_NEAR(polePodlogi, 2, 1e-12);
  EXPECT_NEAR(poleSciany, 2 * std::sqrt(5.0), 1e-12);
  EXPECT_EQ(trojkaty, 2);
  EXPECT_EQ(czworokaty, 2 + 4);
  EXPECT_EQ(Krawedzie(w_, podloga).ponadDwie, 0);
  EXPECT_NEAR(Krawedzie(w_, podloga).dlugoscBrzegu, 6, 1e-12);
  EXPECT_EQ(Krawedzie(w_, sciana).ponadDwie, 0);
  EXPECT_NEAR(Krawedzie(w_, sciana).dlugoscBrzegu, 2 * std::sqrt(5.0) + 4, 1e-12);
  EXPECT_TRUE(JestWezel(1, 0.5, 0));
  EXPECT_TRUE(JestWezel(1, 0.5, 2));
}

// ---- In the real Tobrin6 ----

// A shell floor of two 1 × 1 m squares along X; "Elementy", "Dodaj
// ścianę..", 3 m in 3 rows of the second thickness, the segment from node 1
// to node 3 clicked, "Zakończ": 2 · 3 = 6 quadrilaterals of 1 m² on 9 new
// nodes at z = 1, 2, 3 above x = 0, 1, 2.
TEST_F(ScianaILuk, WallOnAShellFloorClickedInTheWindow) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(1, 0, 0), W3(2, 0, 0), W3(0, 1, 0), W3(1, 1, 0), W3(2, 1, 0)},
                                      {Czworokat(1, 2, 5, 4), Czworokat(2, 3, 6, 5)}));
  const std::vector<ui::TPoint> piksele = Piksele();
  ASSERT_EQ(piksele.size(), 6u);
  const std::string d = "TFormScianaPow.";
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonElem\nclick TFormDane.DodajSciane\n" +
                        Ustaw(d + "EditH", "3") + Ustaw(d + "EditP", "3") + "choose " + d + "ComboBoxGr 1\nclick " +
                        d + "ButtonOK\n" + Klik(piksele[0]) + Klik(piksele[2]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(w_.size(), 6u + 9u);
  ASSERT_EQ(el_.size(), 2u + 6u);
  for (double z : {1.0, 2.0, 3.0})
    for (double x : {0.0, 1.0, 2.0}) EXPECT_TRUE(JestWezel(x, 0, z)) << x << " " << z;
  for (std::size_t i = 2; i < el_.size(); ++i) {
    EXPECT_NEAR(Pole3D(w_, el_[i]), 1, 1e-12);
    EXPECT_EQ(el_[i].Grubosc, 2);
  }
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
}

// A 4 × 4 m plate of 0,5 m squares; "M", "Elementy", "Dodaj łuk..",
// "Środek, początek i koniec", elements outside removed, nodes nearer than
// 0,2 m moved; centre (2,2), start (3,5; 2), end (2; 3,5) clicked: D = 1,5.
// The live elements form a disc: every edge used once lies with both ends
// on the circle, no edge is used thrice, and the area equals the polygon of
// that outline, Σ ½·D²·sin Δθ over its edges (so no element overlaps or
// is missing), below πD² by at most the chord error. Node (3,3) at
// ρ = √2 (0,086 m inside) is moved along its ray onto the circle.
TEST_F(ScianaILuk, RoundSlabCutFromASquarePlateInTheWindow) {
  std::vector<TWezel> w;
  for (int j = 0; j <= 8; ++j)
    for (int i = 0; i <= 8; ++i) w.push_back(W3(0.5 * i, 0.5 * j, 0));
  std::vector<TElementPlaski> el;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const std::int32_t a = j * 9 + i + 1;
      el.push_back(Czworokat(a, a + 1, a + 10, a + 9));
    }
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, w, el));
  const std::vector<ui::TPoint> piksele = Piksele();
  ASSERT_EQ(piksele.size(), 81u);
  auto wezel = [](int i, int j) { return j * 9 + i; };  // 0-based index of (0,5 i, 0,5 j)
  const std::string d = "TFormUstNaLuku.";
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\n"
                        "click TFormDane.DodajNaLuku\nclick " + d + "RadioButtonSPK\n" + Ustaw(d + "EditOd", "0,2") +
                        "click " + d + "ButtonOK\n" + Klik(piksele[wezel(4, 4)]) + Klik(piksele[wezel(7, 4)]) +
                        Klik(piksele[wezel(4, 7)]);
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  ASSERT_GT(el_.size(), 20u);
  const double D = 1.5;
  auto rho = [&](std::int32_t n) { return std::hypot(w_[n - 1].x - 2, w_[n - 1].y - 2); };
  const KrawedzieSiatki k = Krawedzie(w_, el_);
  EXPECT_EQ(k.ponadDwie, 0);
  double wielokat = 0;
  for (const auto& [a, b] : k.brzeg) {
    EXPECT_NEAR(rho(a), D, 1e-9) << a;
    EXPECT_NEAR(rho(b), D, 1e-9) << b;
    const double ta = std::atan2(w_[a - 1].y - 2, w_[a - 1].x - 2), tb = std::atan2(w_[b - 1].y - 2, w_[b - 1].x - 2);
    double dt = std::fabs(tb - ta);
    if (dt > piScianaILuk) dt = 2 * piScianaILuk - dt;
    wielokat += D * D * std::sin(dt) / 2;
  }
  double pole = 0;
  for (const TElementPlaski& e : el_) {
    pole += Pole3D(w_, e);
    for (std::int32_t n : e.Wezly) {
      if (n > 0) {
        EXPECT_LE(rho(n), D + 1e-9);
      }
    }
  }
  EXPECT_NEAR(pole, wielokat, 1e-9);
  EXPECT_LT(pole, piScianaILuk * D * D);
  EXPECT_GT(pole, 0.97 * piScianaILuk * D * D);
  EXPECT_TRUE(JestWezel(2 + D / std::sqrt(2.0), 2 + D / std::sqrt(2.0), 0));
}

// "Węzły na prostej": a coordinate the direction points share disables its
// button (equal Y here), the mode at opening is checked, and OK hands over
// the chosen mode and the "show after every pick" box; on an arc the
// caption changes and a coordinate all three points share is disabled.
TEST_F(ScianaILuk, NodePlacingDialogOffersTheModesThePointsAllow) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, {W3(0, 0, 0)}, {}));
  const std::string d = "TFormNaProstej.";
  {
    TFormNaProstej f(E(), {{0, 1, 0}, {3, 1, 0}}, false, 0);
    EXPECT_EQ(f.Caption(), "Węzły na prostej");
    EXPECT_TRUE(f.RadioButtonX.Enabled());
    EXPECT_FALSE(f.RadioButtonY.Enabled());
    EXPECT_FALSE(f.RadioButtonZ.Enabled());
    EXPECT_TRUE(f.RadioButtonP.Checked());
  }
  {
    TFormNaProstej f(E(), {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, true, 4);
    EXPECT_EQ(f.Caption(), "Węzły na łuku");
    EXPECT_TRUE(f.RadioButtonX.Enabled());
    EXPECT_TRUE(f.RadioButtonY.Enabled());
    EXPECT_FALSE(f.RadioButtonZ.Enabled());
    EXPECT_TRUE(f.RadioButtonR.Checked());
  }
  UstawienieWezlow u;
  ASSERT_TRUE(Uruchom("click " + d + "RadioButtonX\nclick " + d + "CheckBoxPokaz\nclick " + d + "ButtonOK\n",
                      [&] { return DaneUstawieniaWezlow(E(), {{0, 1, 0}, {3, 2, 0}}, false, u); }));
  EXPECT_EQ(u.Tryb, 1);
  EXPECT_FALSE(u.PokazOkno);
}

// "Ustaw na łuku": the first opening shows the pick tolerance; after "Tylko
// wprowadzić  łuk" no button of " Co zrobić " is checked at the next
// opening and OK hands over both removal flags as 0.
TEST_F(ScianaILuk, ArcDialogKeepsItsLastChoice) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, {W3(0, 0, 0)}, {}));
  const std::string d = "TFormUstNaLuku.";
  ASSERT_TRUE(Uruchom("expect " + d + "EditOd 0,001 m\nexpect " + d + "RadioButtonZew 1\nclick " + d +
                          "RadioButtonUstaw\nclick " + d + "RadioButtonRowny\nclick " + d + "ButtonOK\n",
                      [&] { return DaneLukuSiatki(E()); }));
  const TParametryLukuSiatki& p = E().Obszary.LukSiatki;
  EXPECT_EQ(p.UsunNaZewnatrz + p.UsunWewnatrz + p.TylkoLuk, 0);
  EXPECT_EQ(p.PodzialRowny, 1);
  EXPECT_EQ(p.SposobLuku, 1);
  ASSERT_TRUE(Uruchom("expect " + d + "RadioButtonZew 0\nexpect " + d + "RadioButtonWew 0\nexpect " + d +
                          "RadioButtonUstaw 0\nexpect " + d + "RadioButtonRowny 1\nclick " + d + "ButtonOK\n",
                      [&] { return DaneLukuSiatki(E()); }));
  EXPECT_EQ(p.UsunNaZewnatrz + p.UsunWewnatrz, 0);
}

// "Dodaj płaski" and "Podziel jeden" in the real Tobrin6: a plate holding
// the unit squares 7-1-4-8 and 2-5-6-3 gets the element on nodes 1 (0,0),
// 2 (1,0), 3 (1,1), 4 (0,1) between them, clicked in turn and closed by the
// right button, which takes the first square's bytes; then the segment
// from node 1 to node 3 divides it along that diagonal into two triangles
// of 0,5 m², both counter-clockwise, the outline of 8 m unchanged.
TEST_F(ScianaILuk, ElementAddedOnPickedNodesAndDividedAlongItsDiagonal) {
  TElementPlaski lewy = Czworokat(7, 1, 4, 8), prawy = Czworokat(2, 5, 6, 3);
  lewy.Grubosc = prawy.Grubosc = 2;
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, {W3(0, 0, 0), W3(1, 0, 0), W3(1, 1, 0), W3(0, 1, 0), W3(2, 0, 0),
                                          W3(2, 1, 0), W3(-1, 0, 0), W3(-1, 1, 0)},
                                      {lewy, prawy}));
  const std::vector<ui::TPoint> p = Piksele();
  ASSERT_EQ(p.size(), 8u);
  std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                  "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick TFormDane.dodajPlaski\n";
  for (int n : {0, 1, 2, 3}) s += Klik(p[n]);
  s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p[3].X) + " " + std::to_string(p[3].Y) + " right\n";
  s += "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonElem\nclick TFormDane.PodzielNaTrojkaty\n" +
       Klik(p[0]) + Klik(p[2]) + "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  ASSERT_EQ(el_.size(), 4u);
  std::vector<double> pola;
  for (const TElementPlaski& e : el_) {
    EXPECT_GT(PoleElementu(w_, e), 0);
    EXPECT_EQ(e.Grubosc, 2);
    pola.push_back(PoleElementu(w_, e));
  }
  std::sort(pola.begin(), pola.end());
  EXPECT_NEAR(pola[0], 0.5, 1e-12);
  EXPECT_NEAR(pola[1], 0.5, 1e-12);
  EXPECT_NEAR(pola[2], 1, 1e-12);
  EXPECT_NEAR(pola[3], 1, 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 8, 1e-12);
}

// "Dodaj płaski" with a corner beside every node, on the nodes 1 (0,0),
// 2 (1,0), 3 (2,0), 4 (0,1), 5 (1,1), the square 1-2-5-4 and the triangle
// 2-3-5: node 3 clicked, then the empty spot where (2,1) lies when the
// model is seen on XY, then node 5 and the right button. A wall seen on
// its plane takes the spot as a new node 6 at (2,1), so the triangle
// 3-6-5 of 0,5 m² is made; a plate seen in space is first turned onto XY,
// so the same spot (where XY puts it) gives the same triangle; a shell
// seen in space says "Rzuć model/fragment na jedną z głównych płaszczyzn"
// and the command ends, so nothing is made.
TEST_F(ScianaILuk, PlaneElementCornerBesideEveryNodeIsAFreePointOfTheModelsPlane) {
  const std::vector<TWezel> w{W3(0, 0, 0), W3(1, 0, 0), W3(2, 0, 0), W3(0, 1, 0), W3(1, 1, 0)};
  const struct {
    std::uint8_t typ;
    bool naXY;
    bool komunikat;
  } przypadki[] = {{8, true, false}, {9, false, false}, {10, false, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.typ));
    ASSERT_NO_FATAL_FAILURE(ZadanieTypu(p.typ, w, {Czworokat(1, 2, 5, 4), Czworokat(2, 3, 5, 0)}));
    // The pixels of the nodes seen on XY, then as the task is seen.
    TNaglowekZadania h = NaglowekZPliku();
    TNaglowekZadania wPrzestrzeni = h;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(xy, xy + 9, h.MacierzWidoku);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    const std::vector<ui::TPoint> pxy = Piksele();
    ASSERT_EQ(pxy.size(), 5u);
    if (!p.naXY) {
      ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, wPrzestrzeni), StanPliku::Ok);
      ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    }
    const std::vector<ui::TPoint> px = Piksele();
    // (2,1) on XY: node 3 moved as node 2 is moved to node 5.
    const ui::TPoint wolny{pxy[2].X + pxy[4].X - pxy[1].X, pxy[2].Y + pxy[4].Y - pxy[1].Y};
    for (const ui::TPoint& q : px) ASSERT_GT(std::abs(q.X - wolny.X) + std::abs(q.Y - wolny.Y), 20);
    // The metres of one pixel on XY.
    const double metr = 1.0 / std::hypot(pxy[1].X - pxy[0].X, pxy[1].Y - pxy[0].Y);
    std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                    "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick TFormDane.dodajPlaski\n" +
                    Klik(px[2]) + Klik(wolny);
    if (p.komunikat) s += "answer \"Rzuć model/fragment na jedną z głównych płaszczyzn\" OK\n";
    s += Klik(pxy[4]) + "mouse TFormDane.PaintBoxSzkic click " + std::to_string(pxy[4].X) + " " +
         std::to_string(pxy[4].Y) + " right\n";
    // The running command ends by "Zakończ".
    if (!p.komunikat) s += "click TFormDane.SpeedButtonZakoncz\n";
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
    EXPECT_EQ(wynik.Niewykonane, "");
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
    if (p.komunikat) {
      EXPECT_EQ(el_.size(), 2u);
      EXPECT_EQ(w_.size(), 5u);
      continue;
    }
    ASSERT_EQ(el_.size(), 3u);
    ASSERT_EQ(w_.size(), 6u);
    EXPECT_NEAR(w_[5].x, 2, metr);
    EXPECT_NEAR(w_[5].y, 1, metr);
    EXPECT_EQ(w_[5].z, 0);
    EXPECT_EQ(std::vector<std::int32_t>(el_[2].Wezly, el_[2].Wezly + 5), (std::vector<std::int32_t>{3, 6, 5, 0, 0}));
    EXPECT_NEAR(Pole3D(w_, el_[2]), 0.5, 2 * metr);
  }
}

// "Dodaj płaski" offers the pick tolerance "[D] O&dchyłka..": set to
// 0,05 m while the corners are picked, the command goes on. Nodes 1, 2, 3
// and node 1 again close the polygon on its first node: the triangle
// (1, 2, 3) of 0,5 m², of the first shown element's thickness group 2.
TEST_F(ScianaILuk, ElementClosedOnItsFirstNodeIsATriangle) {
  TElementPlaski lewy = Czworokat(7, 1, 4, 8), prawy = Czworokat(2, 5, 6, 3);
  lewy.Grubosc = prawy.Grubosc = 2;
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, {W3(0, 0, 0), W3(1, 0, 0), W3(1, 1, 0), W3(0, 1, 0), W3(2, 0, 0),
                                          W3(2, 1, 0), W3(-1, 0, 0), W3(-1, 1, 0)},
                                      {lewy, prawy}));
  const std::vector<ui::TPoint> p = Piksele();
  ASSERT_EQ(p.size(), 8u);
  std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                  "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick TFormDane.dodajPlaski\n"
                  "click TFormDane.OdchylkaWybor\nset TFormOdchylka.EditOdchylka 0,05\nclick TFormOdchylka.ButtonOK\n";
  for (int n : {0, 1, 2, 0}) s += Klik(p[n]);
  s += "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 3u);
  const TElementPlaski& t = el_[2];
  EXPECT_EQ(t.Wezly[3], 0);
  EXPECT_EQ(t.Wezly[4], 0);
  EXPECT_NEAR(std::fabs(PoleElementu(w_, t)), 0.5, 1e-12);
  EXPECT_EQ(t.Grubosc, 2);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_FLOAT_EQ(h.Odchylka, 0.05f);
}

// The side of shell elements. Turning over: a quadrilateral (1,2,3,4)
// becomes (4,3,2,1) and back; one marked in its flag byte keeps its first
// corner, (1,4,3,2); a triangle (1,2,3) becomes (2,1,3); a five-node element
// (1,2,3,4,5) becomes (4,3,2,1,5). "Ustaw stronę" on the plane z = 0 seen
// from above (the view's third row along Z): of four squares the second
// and fourth, whose normals point down, are turned keeping their first
// corner, so that all four face like the first; an element off the plane
// is left.
TEST_F(ScianaILuk, ShellSidesTurnedOverAndMadeAlike) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(1, 0, 0), W3(1, 1, 0), W3(0, 1, 0), W3(0.5, -0.5, 0)}, {}));
  struct Przypadek {
    std::array<std::int32_t, 5> przed;
    std::uint8_t znacznik;
    std::array<std::int32_t, 5> po;
  } przypadki[] = {{{1, 2, 3, 4, 0}, 0, {4, 3, 2, 1, 0}},
                   {{1, 2, 3, 4, 0}, 1, {1, 4, 3, 2, 0}},
                   {{1, 2, 3, 0, 0}, 0, {2, 1, 3, 0, 0}},
                   {{1, 2, 3, 4, 5}, 0, {4, 3, 2, 1, 5}}};
  for (const Przypadek& p : przypadki) {
    TElementPlaski el{};
    std::copy(p.przed.begin(), p.przed.end(), el.Wezly);
    el.OpcjaOsi = p.znacznik;
    E().ElementyPlaskie = {el};
    ASSERT_EQ(ZmienStroneElementow(E(), {1}), 1);
    EXPECT_TRUE(std::equal(p.po.begin(), p.po.end(), E().ElementyPlaskie[0].Wezly));
    ASSERT_EQ(ZmienStroneElementow(E(), {1}), 1);
    EXPECT_TRUE(std::equal(p.przed.begin(), p.przed.end(), E().ElementyPlaskie[0].Wezly));
  }

  std::vector<TWezel> w;
  for (int i = 0; i <= 4; ++i) w.push_back(W3(i, 0, 0));
  for (int i = 0; i <= 4; ++i) w.push_back(W3(i, 1, 0));
  w.push_back(W3(0, 0, 1));
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, w,
                                      {Czworokat(1, 2, 7, 6), Czworokat(2, 7, 8, 3), Czworokat(3, 4, 9, 8),
                                       Czworokat(4, 9, 10, 5), Czworokat(1, 11, 7, 6)}));
  const double z[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(z, z + 9, E().Naglowek().MacierzWidoku);
  EXPECT_EQ(UjednolicStroneElementow(E(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 2);
  const auto& el = E().ElementyPlaskie;
  EXPECT_TRUE((std::array{el[1].Wezly[0], el[1].Wezly[1], el[1].Wezly[2], el[1].Wezly[3]} == std::array{2, 3, 8, 7}));
  EXPECT_TRUE((std::array{el[3].Wezly[0], el[3].Wezly[1], el[3].Wezly[2], el[3].Wezly[3]} == std::array{4, 5, 10, 9}));
  EXPECT_TRUE((std::array{el[4].Wezly[0], el[4].Wezly[1], el[4].Wezly[2], el[4].Wezly[3]} == std::array{1, 11, 7, 6}));
  for (int i = 0; i < 4; ++i) EXPECT_GT(PoleElementu(E().WspolrzedneWezlow, el[i]), 0) << i;
}

// "Zmień stronę" in the real Tobrin6: a click inside the first of two shell
// squares turns it over; the second keeps its corners.
TEST_F(ScianaILuk, ShellSideChangedByAClickInTheWindow) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(1, 0, 0), W3(2, 0, 0), W3(0, 1, 0), W3(1, 1, 0), W3(2, 1, 0)},
                                      {Czworokat(1, 2, 5, 4), Czworokat(2, 3, 6, 5)}));
  const std::vector<ui::TPoint> p = Piksele();
  ASSERT_EQ(p.size(), 6u);
  const ui::TPoint srodek{(p[0].X + p[1].X + p[4].X + p[3].X) / 4, (p[0].Y + p[1].Y + p[4].Y + p[3].Y) / 4};
  // From its menu item, and from its key Ctrl+K: a second turn gives the
  // first corner order back.
  const std::string poczatek = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n";
  const std::array<int, 4> odwrocony{4, 5, 2, 1}, pierwotny{1, 2, 5, 4};
  for (const auto& [polecenie, oczekiwany] :
       {std::pair{std::string("click TFormDane.SpeedButtonElem\nclick TFormDane.ZmianaStrony\n"), odwrocony},
        std::pair{std::string("key TFormDane.ButtonZamknij Ctrl+K\n"), pierwotny}}) {
    SCOPED_TRACE(polecenie);
    const std::string s = poczatek + polecenie + Klik(srodek) + "click TFormDane.SpeedButtonZakoncz\n";
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_EQ(el_.size(), 2u);
    EXPECT_TRUE((std::array{el_[0].Wezly[0], el_[0].Wezly[1], el_[0].Wezly[2], el_[0].Wezly[3]} == oczekiwany));
    EXPECT_TRUE(
        (std::array{el_[1].Wezly[0], el_[1].Wezly[1], el_[1].Wezly[2], el_[1].Wezly[3]} == std::array{2, 3, 6, 5}));
  }
}

// "Zmień stronę" and "Ustaw stronę" take the wire outline off first, so
// that the faces being turned are drawn.
TEST_F(ScianaILuk, ShellSideCommandsTakeTheWireOutlineOff) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(1, 0, 0), W3(2, 0, 0), W3(0, 1, 0), W3(1, 1, 0), W3(2, 1, 0)},
                                      {Czworokat(1, 2, 5, 4), Czworokat(2, 3, 6, 5)}));
  for (const char* polecenie : {"ZmianaStrony", "UstawStrone"}) {
    SCOPED_TRACE(polecenie);
    const std::string s = std::string("program Tobrin6\n") +
                          "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.Druciany\n"
                          "expect TFormDane.Druciany 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane." +
                          polecenie + "\nexpect TFormDane.Druciany 0\nclick TFormDane.SpeedButtonZakoncz\n";
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    EXPECT_EQ(wynik.Kod, 0) << wynik.Bledy << wynik.Niewykonane;
  }
}

// A corner moved from the quadrilateral dialog: A (0,0), B (4,0), C (4,2),
// D (0,2), the base carrying inner nodes at x = 1, 2, 3. "węzeł B" moved by
// dX = 2 m: the inner base nodes end at the quarter points 1,5, 3 and 4,5 of
// the new base, and the region meshed in 2 rows is the trapezoid of
// (6 + 4)/2 · 2 = 10 m² on all five base nodes. Abandoning the move dialog
// moves nothing.
TEST_F(ScianaILuk, CornerMovedFromTheQuadrilateralDialog) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(4, 2), W(0, 2), W(1, 0), W(2, 0), W(3, 0)}));
  const std::string d = "TFormCzworoBok.", m = "TFormPrzesunWez.";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4},
                      "click " + d + "SpeedButtonD\nclick " + m + "SpeedButtonAnuluj\nclick " + d +
                          "SpeedButtonB\n" + Ustaw(m + "EditdX", "2") + "click " + m + "ButtonOK\n" +
                          Ustaw(d + "EditT", "2") + "click " + d + "ButtonOK\n"));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_DOUBLE_EQ(w_[1].x, 6);
  EXPECT_DOUBLE_EQ(w_[3].x, 0);
  EXPECT_DOUBLE_EQ(w_[3].y, 2);
  for (auto [n, x] : {std::pair{5, 1.5}, {6, 3.0}, {7, 4.5}}) {
    EXPECT_NEAR(w_[n - 1].x, x, 1e-12);
    EXPECT_DOUBLE_EQ(w_[n - 1].y, 0);
  }
  double pole = 0;
  for (const TElementPlaski& e : el_) pole += PoleElementu(w_, e);
  EXPECT_NEAR(pole, 10, 1e-12);
  const KrawedzieSiatki k = Krawedzie(w_, el_);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 6 + 2 + 4 + std::sqrt(8.0), 1e-12);
  for (std::int32_t n : {5, 6, 7})
    EXPECT_TRUE(std::any_of(el_.begin(), el_.end(), [n](const TElementPlaski& e) {
      return std::find(e.Wezly, e.Wezly + 5, n) != e.Wezly + 5;
    })) << n;
}

// The corner move as the first change of a task: "węzeł B" moved by
// dX = 2 m, the region meshed; undoing every step takes the model back to
// its four corners with B at (4, 0) and no element, as it was opened.
TEST_F(ScianaILuk, CornerMovedAsTheFirstChangeIsUndone) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(4, 2), W(0, 2)}));
  const std::string d = "TFormCzworoBok.", m = "TFormPrzesunWez.";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4}, "click " + d + "SpeedButtonB\n" + Ustaw(m + "EditdX", "2") + "click " + m +
                                        "ButtonOK\n" + Ustaw(d + "EditT", "2") + Ustaw(d + "EditB", "2") + "click " + d +
                                        "ButtonOK\n"));
  ASSERT_DOUBLE_EQ(E().WspolrzedneWezlow[1].x, 6);
  ASSERT_FALSE(E().ElementyPlaskie.empty());
  for (int i = 0; i < 10 && CofnijDostepne(E()); ++i) CofnijKrok(E());
  ASSERT_GE(E().WspolrzedneWezlow.size(), 4u);
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[1].x, 4);
  EXPECT_EQ(E().LiczbaPlaskich(), 0);
}

// "Równy" on a full circle: the 4 × 4 m plate of 0,5 m squares, the circle
// about (2,2) through (3,5; 2) set in without removing anything: the nodes
// on the circle end at equal angles 2π/n from the first, the plate keeps its
// 16 m² and outline of 16 m, no element turns over and none shares an edge
// with two others.
TEST_F(ScianaILuk, EqualDivisionOnAFullCircle) {
  for (int sposob : {5, 1}) {
    SCOPED_TRACE(sposob);
    ASSERT_NO_FATAL_FAILURE(RownyPodzialOkregu(sposob));
  }
}

// Through three nodes (sposob 1: (3,5; 2), (2; 3,5), (0,5; 2)) or about the
// centre (sposob 5: (2,2), (3,5; 2), (2; 3,5)) the circle is the same.
void ScianaILuk::RownyPodzialOkregu(int sposob) {
  std::vector<TWezel> w;
  for (int j = 0; j <= 8; ++j)
    for (int i = 0; i <= 8; ++i) w.push_back(W3(0.5 * i, 0.5 * j, 0));
  std::vector<TElementPlaski> el;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const std::int32_t a = j * 9 + i + 1;
      el.push_back(Czworokat(a, a + 1, a + 10, a + 9));
    }
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, w, el));
  TParametryLukuSiatki& p = E().Obszary.LukSiatki;
  p = TParametryLukuSiatki{};
  p.PodzialRowny = 1, p.SposobLuku = static_cast<std::uint8_t>(sposob), p.Odleglosc = 0.2;
  ASSERT_TRUE(sposob == 5 ? UstawNaLuku(E(), {{2, 2, 0}, {3.5, 2, 0}, {2, 3.5, 0}})
                          : UstawNaLuku(E(), {{3.5, 2, 0}, {2, 3.5, 0}, {0.5, 2, 0}}));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  std::vector<double> katy;
  for (const TWezel& q : w_)
    if (std::fabs(std::hypot(q.x - 2, q.y - 2) - 1.5) < 1e-9) {
      double t = std::atan2(q.y - 2, q.x - 2);
      katy.push_back(t < -1e-9 ? t + 2 * piScianaILuk : t);
    }
  std::sort(katy.begin(), katy.end());
  ASSERT_GE(katy.size(), 16u);
  EXPECT_NEAR(katy[0], 0, 1e-9);
  for (std::size_t i = 1; i < katy.size(); ++i) EXPECT_NEAR(katy[i] - katy[i - 1], 2 * piScianaILuk / katy.size(), 1e-9) << i;
  double pole = 0;
  for (const TElementPlaski& e : el_) {
    EXPECT_GT(PoleElementu(w_, e), 0);
    pole += PoleElementu(w_, e);
  }
  EXPECT_NEAR(pole, 16, 1e-9);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 16, 1e-9);
}

// Corners moved from the triangle dialog stay where they were moved: apex C
// of A (0,0), B (4,0), C (0,4) moved by dY = −2 m and the dialog abandoned
// leaves C at (0,2) in memory and in the node file alike; the next triangle
// with A moved by dX = −1 m is meshed over the base of 5 m and the height
// of 2 m: 5 m².
TEST_F(ScianaILuk, CornersMovedFromTheTriangleDialog) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(0, 4), W(20, 20)}));
  const std::string d = "TFormTrojkat.", m = "TFormPrzesunWez.";
  EXPECT_FALSE(Wykonaj({1, 2, 3},
                       "click " + d + "SpeedButtonC\n" + Ustaw(m + "EditdY", "-2") + "click " + m + "ButtonOK\nclick " +
                           d + "SpeedButtonAnuluj\n",
                       KsztaltObszaru::Trojkat));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w_));
  EXPECT_DOUBLE_EQ(w_[2].y, 2);
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[2].y, 2);
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      "click " + d + "SpeedButtonA\n" + Ustaw(m + "EditdX", "-1") + "click " + m + "ButtonOK\n" +
                          Ustaw(d + "EditB", "2") + Ustaw(d + "EditT", "2") + "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Trojkat));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_DOUBLE_EQ(w_[0].x, -1);
  double pole = 0;
  for (const TElementPlaski& e : el_) pole += std::fabs(PoleElementu(w_, e));
  EXPECT_NEAR(pole, 5, 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
}

// "Nowy materiał" → "Beton..": the concrete dialog accepted as it opens
// appends a material to the task's file; the list ends with it, selected,
// and OK hands over its number.
TEST_F(ScianaILuk, NewMaterialMadeInTheWallDialog) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0)}, {}));
  const std::string d = "TFormScianaPow.";
  ui::TPoint poz{};
  ASSERT_TRUE(Uruchom("click " + d + "SpeedButton1\nclick " + d + "MatBeton\nclick TFormBeton.ButtonOK\nclick " + d +
                          "ButtonOK\n",
                      [&] { return DaneSciany(E(), poz); }));
  std::vector<TMaterial> m;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::MAT>(E().Pliki(), m));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(E().Obszary.Sciana.Material, 2);
}

// "Nowy materiał" → "Z bazy danych": the base of the program folder
// offers its three entries by number and name; "2." appends the second
// one to the task's materials and OK hands over its number.
TEST_F(ScianaILuk, MaterialTakenFromTheBaseInTheWallDialog) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0)}, {}));
  const std::string d = "TFormScianaPow.";
  E().Obliczenia.FolderProgramu = folder_.string();
  ui::TPoint poz{};
  const char* nazwy[] = {"Beton C20/25", "Stal S235", "Drewno C24"};
  for (const char* n : nazwy) {
    TMaterial m{};
    m.Nazwa.Ustaw(n);
    m.E = 1000;
    ASSERT_TRUE(DodajDoBazyMaterialow(StanEdytora(), folder_.string(), m));
  }
  ASSERT_TRUE(Uruchom("click " + d + "SpeedButton1\nexpect " + d + "MatZBazy1 0\nclick " + d + "MatZBazy2\nclick " + d +
                          "ButtonOK\n",
                      [&] { return DaneSciany(E(), poz); }));
  std::vector<TMaterial> m;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::MAT>(E().Pliki(), m));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal S235");
  EXPECT_EQ(E().Obszary.Sciana.Material, 2);
  EXPECT_EQ(E().LiczbaMaterialow, 2);
}

// "Cofnij o krok" of the plane-element menu: offered only once two steps
// are stored; it takes the model back to the step before the last (here
// the element added on picked nodes goes again).
TEST_F(ScianaILuk, UndoOfThePlaneElementMenu) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, {W3(0, 0, 0), W3(1, 0, 0), W3(1, 1, 0), W3(0, 1, 0), W3(2, 0, 0), W3(2, 1, 0)},
                                      {Czworokat(2, 5, 6, 3)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  UsunKrokiCofania(E());
  ZapamietajKrok(E());
  ui::PopupMenu& menu = f.EdycjaGeometrii->PopupMenuPlyty;
  menu.OnPopup(&menu);
  EXPECT_FALSE(f.Siatka->CofnijPlaskie.Visible());
  ASSERT_TRUE(DodajElementPlaski(E(), {1, 2, 3, 4}));
  ASSERT_EQ(E().ElementyPlaskie.size(), 2u);
  menu.OnPopup(&menu);
  ASSERT_TRUE(f.Siatka->CofnijPlaskie.Visible());
  f.Siatka->CofnijPlaskie.OnClick(&f.Siatka->CofnijPlaskie);
  std::erase_if(E().ElementyPlaskie, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  EXPECT_EQ(E().ElementyPlaskie.size(), 1u);
}

// "Podziel obszar" in the real Tobrin6: a 4 × 4 m plate of unit squares, the
// middle 2 × 2 block picked by a window from node (1,1) to node (3,3). The
// block becomes 16 squares of 0,25 m² on 16 new nodes (4 centres, 12
// mid-sides); each of the 8 outer neighbours along the block takes one
// mid-side node as its fifth; the plate keeps 16 m² and its outline of 16 m,
// and no edge is shared by more than two elements.
TEST_F(ScianaILuk, RegionDividedThroughCentresAndMidSidesInTheWindow) {
  std::vector<TWezel> w;
  for (int j = 0; j <= 4; ++j)
    for (int i = 0; i <= 4; ++i) w.push_back(W3(i, j, 0));
  std::vector<TElementPlaski> el;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      const std::int32_t a = j * 5 + i + 1;
      el.push_back(Czworokat(a, a + 1, a + 6, a + 5));
    }
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, w, el));
  const std::vector<ui::TPoint> p = Piksele();
  ASSERT_EQ(p.size(), 25u);
  const ui::TPoint a = p[1 * 5 + 1], b = p[3 * 5 + 3];
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\n"
                        "click TFormDane.PodzielObszar\nmouse TFormDane.PaintBoxSzkic down " +
                        std::to_string(a.X) + " " + std::to_string(a.Y) + "\nmouse TFormDane.PaintBoxSzkic up " +
                        std::to_string(b.X) + " " + std::to_string(b.Y) + "\nclick TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  EXPECT_EQ(w_.size(), 25u + 16u);
  ASSERT_EQ(el_.size(), 16u - 4u + 16u);
  int piecio = 0, cwiartki = 0;
  double pole = 0;
  for (const TElementPlaski& e : el_) {
    const double a = PoleElementu(w_, e);
    EXPECT_GT(a, 0);
    pole += a;
    if (e.Wezly[4] > 0) ++piecio;
    if (std::fabs(a - 0.25) < 1e-12) ++cwiartki;
  }
  EXPECT_EQ(piecio, 8);
  EXPECT_EQ(cwiartki, 16);
  EXPECT_NEAR(pole, 16, 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 16, 1e-12);
}

// "Usuń wybrane", "Przywróć ukryte" and "Skasuj ukryte" of the plane-element
// menu in the real Tobrin6: a 3 × 1 m plate of unit squares (nodes 1–4 along
// y = 0, 5–8 along y = 1). Clicks inside the first and the third square
// remove both; a click inside the third while restoring brings it back;
// deleting for good leaves the second and third squares on the six nodes
// x = 1, 2, 3 numbered 1–6 in their old order, node 1 (x = 0) and node 5
// gone.
TEST_F(ScianaILuk, PlaneElementsRemovedRestoredAndDeletedForGood) {
  std::vector<TWezel> w;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 3; ++i) w.push_back(W3(i, j, 0));
  std::vector<TElementPlaski> el;
  for (int i = 0; i < 3; ++i) el.push_back(Czworokat(i + 1, i + 2, i + 6, i + 5));
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(9, w, el));
  const std::vector<ui::TPoint> p = Piksele();
  ASSERT_EQ(p.size(), 8u);
  auto srodek = [&p](int i) {
    return ui::TPoint{(p[i].X + p[i + 1].X + p[i + 5].X + p[i + 4].X) / 4,
                      (p[i].Y + p[i + 1].Y + p[i + 5].Y + p[i + 4].Y) / 4};
  };
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\n"
                        "click TFormDane.UsunPlaskie\n" +
                        Klik(srodek(0)) + Klik(srodek(2)) +
                        "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonElem\n"
                        "click TFormDane.PrzywrocPlaskie\n" +
                        Klik(srodek(2)) +
                        "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonElem\n"
                        "click TFormDane.SkasujPlaskie\nanswer \"Ta opcja usuwa elementy bezpowrotnie\" Tak\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(w_.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(w_[k].x, 1 + k % 3) << k;
    EXPECT_DOUBLE_EQ(w_[k].y, k / 3) << k;
  }
  ASSERT_EQ(el_.size(), 2u);
  EXPECT_EQ(std::vector<std::int32_t>(el_[0].Wezly, el_[0].Wezly + 5), (std::vector<std::int32_t>{1, 2, 5, 4, 0}));
  EXPECT_EQ(std::vector<std::int32_t>(el_[1].Wezly, el_[1].Wezly + 5), (std::vector<std::int32_t>{2, 3, 6, 5, 0}));
}

// A wall on an arc in the real Tobrin6: a shell floor of three fan
// triangles from the centre (0,0,0) to the nodes at 0°, 30°, 60° and 90° of
// a circle of 2 m; "Łukiem", H = 2 m in 2 rows, the arc picked at 0°, 30°
// and 90°: the wall rises along +Z (the picks turn counter-clockwise) on
// the four arc nodes, 3 · 2 quadrilaterals of the chord 4·sin 15° by 1 m,
// 8 new nodes.
TEST_F(ScianaILuk, ArcWallClickedInTheWindow) {
  std::vector<TWezel> w{W3(0, 0, 0)};
  for (int k = 0; k <= 3; ++k) w.push_back(W3(2 * std::cos(k * piScianaILuk / 6), 2 * std::sin(k * piScianaILuk / 6), 0));
  std::vector<TElementPlaski> el;
  for (int k = 0; k < 3; ++k) {
    TElementPlaski t{};
    t.Wezly[0] = 1, t.Wezly[1] = k + 2, t.Wezly[2] = k + 3;
    t.Material = t.Grubosc = t.Grupa = 1;
    el.push_back(t);
  }
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, w, el));
  const std::vector<ui::TPoint> p = Piksele();
  ASSERT_EQ(p.size(), 5u);
  const std::string d = "TFormScianaPow.";
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonElem\nclick TFormDane.DodajSciane\n" +
                        Ustaw(d + "EditH", "2") + Ustaw(d + "EditP", "2") + "click " + d + "RadioButtonLukiem\nclick " +
                        d + "ButtonOK\n" + Klik(p[1]) + Klik(p[2]) + Klik(p[4]) + "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(w_.size(), 5u + 8u);
  ASSERT_EQ(el_.size(), 3u + 6u);
  for (double z : {1.0, 2.0})
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(JestWezel(2 * std::cos(k * piScianaILuk / 6), 2 * std::sin(k * piScianaILuk / 6), z)) << k;
  double pole = 0;
  for (std::size_t i = 3; i < el_.size(); ++i) pole += Pole3D(w_, el_[i]);
  EXPECT_NEAR(pole, 3 * 2 * 4 * std::sin(piScianaILuk / 12), 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
}

// The base lines of earlier walls are drawn over the sketch while the next
// wall line is picked, purple, 3 px: of the two lines 1-2-3 and 4-1 (each
// stored with its last node negated) the segments 1-2, 2-3 and 4-1, and
// not 3-4, where the first line ends; after "Pokaż poprzednie linie ścian"
// is clicked the list is empty and no such line is drawn.
TEST_F(ScianaILuk, EarlierWallLinesShownDuringTheNextPick) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(2, 0, 0), W3(2, 1, 0), W3(0, 1, 0)}, {Czworokat(1, 2, 3, 4)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  E().Obszary.PoprzednieLinieScian = {1, 2, -3, 4, -1};
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto odcinek = [&](int m, int n) {
    const ui::TPoint a = E().Widok.PunktyWezlow[m - 1], b = E().Widok.PunktyWezlow[n - 1];
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clPurple && o->Pen.Width == 3 && o->Points.size() == 2 && o->Points[0] == a &&
          o->Points[1] == b)
        return true;
    return false;
  };
  auto linia = [&] { return odcinek(1, 2); };
  const std::string d = "TFormScianaPow.";
  c.Clear();
  ASSERT_TRUE(Uruchom("click " + d + "ButtonOK\n", [&] {
    f.Siatka->DodajSciane.OnClick(&f.Siatka->DodajSciane);
    return true;
  }));
  EXPECT_TRUE(odcinek(1, 2));
  EXPECT_TRUE(odcinek(2, 3));
  EXPECT_FALSE(odcinek(3, 4));
  EXPECT_TRUE(odcinek(4, 1));
  f.SpeedButtonZakoncz.Click();
  c.Clear();
  ASSERT_TRUE(Uruchom("click " + d + "CheckBoxLinieScian\nclick " + d + "ButtonOK\n", [&] {
    f.Siatka->DodajSciane.OnClick(&f.Siatka->DodajSciane);
    return true;
  }));
  EXPECT_TRUE(E().Obszary.PoprzednieLinieScian.empty());
  EXPECT_FALSE(linia());
}

// A command that redraws the sketch in the middle of the pick ("Numery
// węzłów" of the show menu) draws the earlier wall lines again with the
// model, and the red square of a picked node stays: the blue line from node
// 1's sketch point to node 2's is among what that redraw paints.
TEST_F(ScianaILuk, CommandRedrawDuringTheWallPickKeepsTheEarlierWallLines) {
  ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, {W3(0, 0, 0), W3(2, 0, 0), W3(2, 1, 0), W3(0, 1, 0)}, {Czworokat(1, 2, 3, 4)}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  E().Obszary.PoprzednieLinieScian = {1, -2};
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ASSERT_TRUE(Uruchom("click TFormScianaPow.ButtonOK\n", [&] {
    f.Siatka->DodajSciane.OnClick(&f.Siatka->DodajSciane);
    return true;
  }));
  // Node 4 picked as the first point of the new wall line.
  const ui::TPoint a = E().Widok.PunktyWezlow[0], b = E().Widok.PunktyWezlow[1], d = E().Widok.PunktyWezlow[3];
  f.PaintBoxSzkic.OnMouseDown(&f.PaintBoxSzkic, ui::mbLeft, {}, d.X, d.Y);
  f.PaintBoxSzkic.OnMouseUp(&f.PaintBoxSzkic, ui::mbLeft, {}, d.X, d.Y);
  ASSERT_EQ(E().Edycja.PunktyWyboru.size(), 1u);
  c.Clear();
  f.NumeryWezlowPok.Click();
  bool linia = false, kwadrat = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
    linia |= o->Pen.Color == ui::clPurple && o->Points.size() == 2 && o->Points[0].X == a.X && o->Points[0].Y == a.Y &&
             o->Points[1].X == b.X && o->Points[1].Y == b.Y;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
    kwadrat |= o->Pen.Color == E().Rysunek.KolorCzerwony && o->Rect.Left == d.X - 4 && o->Rect.Top == d.Y - 4;
  EXPECT_TRUE(linia);
  EXPECT_TRUE(kwadrat);
  f.SpeedButtonZakoncz.Click();
}

// "Obróć układ" in the real Tobrin6: a window over a shell square and two
// triangles, answered "Tak" once and then "Nie", turns each element's
// corners by one place twice: (1, 2, 5, 4) → (5, 4, 1, 2), (2, 3, 6) →
// (6, 2, 3), (2, 6, 5) → (5, 2, 6). A pick of a five-node element alone
// (a window holding its centre only) gives the information and leaves its
// corners as they were.
TEST_F(ScianaILuk, LocalAxesOfPickedElementsTurnedByOneCornerOnEachAnswer) {
  const std::vector<TWezel> w{W3(0, 0, 0), W3(1, 0, 0), W3(2, 0, 0), W3(0, 1, 0), W3(1, 1, 0), W3(2, 1, 0)};
  TElementPlaski t1 = Czworokat(2, 3, 6, 0), t2 = Czworokat(2, 6, 5, 0), piec = Czworokat(1, 2, 3, 6, 5);
  struct Przypadek {
    std::vector<TElementPlaski> przed;
    std::string odpowiedzi;
    std::vector<std::array<std::int32_t, 5>> po;
  } przypadki[] = {
      {{Czworokat(1, 2, 5, 4), t1, t2},
       "answer \"Jeszcze raz obrócić?\" Tak\nanswer \"Jeszcze raz obrócić?\" Nie\n",
       {{5, 4, 1, 2, 0}, {6, 2, 3, 0, 0}, {5, 2, 6, 0, 0}}},
      {{piec, Czworokat(1, 5, 4, 0)}, "", {{1, 2, 3, 6, 5}, {1, 5, 4, 0, 0}}},
  };
  // The command sits in the full menu.
  ASSERT_TRUE(ZapiszFlageRejestru(KluczModulu(static_cast<int>(TypModeluZadania::Powloka)), "Menu", true));
  for (const Przypadek& p : przypadki) {
    ASSERT_NO_FATAL_FAILURE(ZadanieTypu(10, w, p.przed));
    const std::vector<ui::TPoint> px = Piksele();
    ASSERT_EQ(px.size(), 6u);
    // A window round every node, or a window round nodes 2, 3, 5 and 6
    // (x from 1 to 2 m), which holds the five-node element's centre
    // (x ≈ 1,2 m) and not the triangle's (x = 1/3 m): the element alone.
    std::vector<ui::TPoint> okno = px;
    if (p.odpowiedzi.empty()) okno = {px[1], px[2], px[4], px[5]};
    int l = okno[0].X, r = okno[0].X, g = okno[0].Y, d = okno[0].Y;
    for (const ui::TPoint& q : okno) l = std::min(l, q.X), r = std::max(r, q.X), g = std::min(g, q.Y), d = std::max(d, q.Y);
    const std::string wybor = "mouse TFormDane.PaintBoxSzkic down " + std::to_string(l - 5) + " " + std::to_string(g - 5) +
                              "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(r + 5) + " " + std::to_string(d + 5) +
                              "\n";
    const std::string s =
        "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
        "click TFormDane.SpeedButtonElem\nclick TFormDane.ObrotUkladuPlyty\n" + wybor +
        (p.odpowiedzi.empty() ? std::string("answer \"W takim elemencie nie można obrócić układu\" OK\n")
                              : p.odpowiedzi) +
        "click TFormDane.SpeedButtonZakoncz\n";
    SCOPED_TRACE(s);
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
    EXPECT_EQ(wynik.Niewykonane, "");
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_EQ(el_.size(), p.po.size());
    for (std::size_t k = 0; k < el_.size(); ++k)
      EXPECT_TRUE(std::equal(p.po[k].begin(), p.po[k].end(), el_[k].Wezly)) << k;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
