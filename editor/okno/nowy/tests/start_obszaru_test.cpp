// New wall, shell and plate tasks started in the real Tobrin6: the start
// dialogs "Tarcza (PSN)", "Obiekt3D" and "Płyta" driven by script, the mesh,
// material, thickness and general record read back through the record
// layer; each model then held and loaded by its own weight, calculated
// through the editor's calculate command and the real Kalder6, and its
// reactions checked against the weight worked by hand.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

#include "common/rejestr.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/nowy_model_testowy.h"
#include "editor/okno/tests/siatka_testowa.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class StartObszaru : public NowyModel {
 protected:
  void SetUp() override {
    NowyModel::SetUp();
    // The calculate command of the wall, plate and shell families starts
    // the stand-in solver too; the test runs the real one itself.
    for (const char* rodzina : {"\\PLANE", "\\PLATE", "\\SHELL"})
      ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + rodzina, "Miejsce", (folder_ / "bin").string()));
  }
  void Licz() {
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"), 0) << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  }
  // The mesh as the record layer reads it: nodes, elements, and that every
  // element is a quadrilateral of the given material and the one thickness.
  void Siatka(std::size_t wezly, std::size_t elementy, int material = 1) {
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    EXPECT_EQ(w.size(), wezly);
    ASSERT_EQ(el.size(), elementy);
    for (const TElementPlaski& e : el) {
      EXPECT_GT(e.Wezly[3], 0);
      EXPECT_EQ(e.Material, material);
      EXPECT_EQ(e.Grubosc, 1);
    }
    const TNaglowekZadania h = Naglowek();
    EXPECT_EQ(h.LiczbaWezlow, static_cast<std::int32_t>(wezly));
    EXPECT_EQ(h.LiczbaPlaskich, static_cast<std::int32_t>(elementy));
  }
  // The concrete of the start as material 1 (25 kN/m³, ν 0,2, 1e-5 1/°C)
  // and, with stal, the default steel as material 2: "Stal PN-EN" of
  // PN-EN 1993-1-1, 210000 MPa, ν 0,3, 77 kN/m³, 12e-6 1/°C, no class and
  // no plastic limit.
  void MaterialyIGrubosc(const std::string& beton, double E_, bool stal, double h) {
    const auto m = Rekordy<TMaterial>(E().Pliki().MAT);
    ASSERT_EQ(m.size(), stal ? 2u : 1u);
    EXPECT_EQ(m[0].Nazwa.Tekst(), beton);
    EXPECT_EQ(m[0].Rodzaj, TRodzajMaterialu::BetonEN);
    EXPECT_NEAR(m[0].E, E_, 5.0);  // the tables round to 0.1 GPa and less
    EXPECT_FLOAT_EQ(m[0].Ni, 0.2f);
    EXPECT_FLOAT_EQ(m[0].CiezarObjetosciowy, 25.0f);
    EXPECT_FLOAT_EQ(m[0].AlfaX, 1e-5f);
    if (stal) {
      EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal PN-EN");
      EXPECT_EQ(m[1].Norma.Tekst(), "PN-EN 1993-1-1");
      EXPECT_EQ(m[1].Rodzaj, TRodzajMaterialu::Stal);
      EXPECT_EQ(m[1].Klasa, 0);
      EXPECT_FLOAT_EQ(m[1].E, 210000.0f);
      EXPECT_FLOAT_EQ(m[1].Ni, 0.3f);
      EXPECT_FLOAT_EQ(m[1].CiezarObjetosciowy, 77.0f);
      EXPECT_FLOAT_EQ(m[1].AlfaX, 1.2e-5f);
      EXPECT_FLOAT_EQ(m[1].AlfaY, 1.2e-5f);
      EXPECT_FLOAT_EQ(m[1].TrzeciaWartosc, 0.0f);
    }
    const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_DOUBLE_EQ(g[0].h, h);
  }
  static constexpr const char* kZamknij = "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
};

// The area of an element in the plane of coordinates u and v (the corners,
// then the fifth node, which lies between the fourth and the first).
double PoleWPlaszczyznie(const std::vector<TWezel>& w, const TElementPlaski& el, double TWezel::*u, double TWezel::*v) {
  std::vector<std::int32_t> n;
  for (int c = 0; c < 4; ++c)
    if (el.Wezly[c] > 0) n.push_back(el.Wezly[c]);
  if (el.Wezly[4] > 0) n.push_back(el.Wezly[4]);
  double a = 0;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const TWezel &p = w[n[i] - 1], &q = w[n[(i + 1) % n.size()] - 1];
    a += p.*u * q.*v - q.*u * p.*v;
  }
  return a / 2;
}

// The modulus of concrete to EN 1992-1-1 table 3.1: C20/25 30 GPa, C30/37
// 33 GPa.
constexpr double EcmC20 = 30000, EcmC30 = 33000;

// A wall 3 m x 1.5 m in cells of 0.5 m: 6 x 3 quadrilaterals on 7 x 4 nodes
// in the XY plane, the default concrete C20/25 and 0.25 m. Held along X and
// Y on its foot (y = 0) under its own weight along -Y: 25 kN/m³ x 0.25 m x
// 3 m x 1.5 m = 28.125 kN, carried by the foot.
TEST_F(StartObszaru, WallFromItsDialogCalculatesToItsWeight) {
  NoweZadanie(8);
  const std::string d = "TFormStartTarczy.";
  ASSERT_EQ(Uruchom("Tobrin6", "expect " + d + "EditGr 0,25 m\nset " + d + "EditX 3 m\nset " + d +
                                   "EditY 1,5 m\nset " + d + "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\nclick " + d +
                                   "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(28, 18));
  for (const TWezel& w : Rekordy<TWezel>(E().Pliki().WEZ)) {
    EXPECT_NEAR(w.x * 2, std::round(w.x * 2), 1e-9);
    EXPECT_NEAR(w.y * 2, std::round(w.y * 2), 1e-9);
    EXPECT_EQ(w.z, 0);
  }
  ASSERT_NO_FATAL_FAILURE(MaterialyIGrubosc("Beton C20/25", EcmC20, false, 0.25));
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.TypModelu, 8);
  EXPECT_EQ(h.Temat.Tekst(), "Tarcza PSN");
  EXPECT_EQ(h.KodBetonu, 1);  // the default EN concrete marks the task's code EN
  EXPECT_EQ(h.TarczaPSO, 0);
  EXPECT_FLOAT_EQ(h.OczkoX, 0.5f);
  EXPECT_FLOAT_EQ(h.Odchylka, 0.05f);  // the smaller cell over 10

  ASSERT_NO_FATAL_FAILURE(PodporyICiezar([](const TWezel& w) { return std::fabs(w.y) < 1e-9; }, {0, 1}, {0, -1, 0}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, -28.125, 0}, 1e-3);
}

// The options of the wall: plane strain takes a thickness of 1 m and marks
// the header; axisymmetry turns the task into model type 7 with its topic;
// steel appends the default steel after the concrete, gives it to the
// elements and takes a thickness of 0,01 m; a concrete
// class chosen is remembered for the next wall.
TEST_F(StartObszaru, WallOptionsSetTheTypeTopicMaterialAndThickness) {
  struct Wariant {
    const char* skrypt;
    int typ, pso;
    const char* temat;
    const char* beton;
    double E;
    bool stal;
    double h;
  };
  const std::string d = "TFormStartTarczy.";
  const Wariant warianty[] = {
      {"click TFormStartTarczy.SpeedButtonMax\nset TFormStartTarczy.CheckBoxPSO 1\n"
       "expect TFormStartTarczy.EditGr 1,0 m\n",
       8, 1, "Tarcza PSO", "Beton C20/25", EcmC20, false, 1.0},
      {"click TFormStartTarczy.SpeedButtonMax\nset TFormStartTarczy.CheckBoxOS 1\n", 7, 0, "Osiowa symetria",
       "Beton C20/25", EcmC20, false, 0.25},
      {"click TFormStartTarczy.SpeedButtonStal\nexpect TFormStartTarczy.EditGr 0,01 m\n", 8, 0, "Tarcza PSN",
       "Beton C20/25", EcmC20, true, 0.01},
      {"choose TFormStartTarczy.ComboBoxBeton C30/37\n", 8, 0, "Tarcza PSN", "Beton C30/37", EcmC30, false, 0.25},
  };
  for (const Wariant& w : warianty) {
    SCOPED_TRACE(w.temat + std::string(" ") + (w.stal ? "stal" : w.beton));
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP"}) fs::remove(Plik(r));
    NoweZadanie(8);
    ASSERT_EQ(Uruchom("Tobrin6", std::string(w.skrypt) + "set " + d + "EditX 2 m\nset " + d + "EditY 1 m\nset " + d +
                                     "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
              0)
        << wynik_.Bledy;
    ASSERT_NO_FATAL_FAILURE(Siatka(15, 8, w.stal ? 2 : 1));
    ASSERT_NO_FATAL_FAILURE(MaterialyIGrubosc(w.beton, w.E, w.stal, w.h));
    const TNaglowekZadania h = Naglowek();
    EXPECT_EQ(h.TypModelu, w.typ);
    EXPECT_EQ(h.TarczaPSO, w.pso);
    EXPECT_EQ(h.Temat.Tekst(), w.temat);
  }
  std::string beton;
  ASSERT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\PLANE", "Beton", beton));
  EXPECT_EQ(beton, "5");
}

// The other regions of the wall dialog ("M"), each meshed into elements
// turning counter-clockwise whose areas add up to the region's polygon: a
// trapezoid of bases 4 m and 2 m, 2 m high, 6 m²; a triangle 4 m x 3 m,
// 6 m²; an arched strip 1 m wide from the inner radius 3 m over 90° in 10 x
// 2 divisions, whose nodes lie on the arcs: 10/2 sin 9° (4² - 3²) = 5,4752
// m²; a circle of type A of radius 3 m whose 37 typed divisions of the full
// sweep go up to 40: 40/2 sin 9° 3² = 28,1581 m² (37 would give 28,196).
TEST_F(StartObszaru, WallRegionsMeshToTheirArea) {
  const std::string d = "TFormStartTarczy.";
  struct Obszar {
    const char* nazwa;
    std::string pola;
    double pole;
  };
  const Obszar obszary[] = {
      {"czworokąt",
       "set " + d + "RadioButtonCz 1\nset " + d + "EditX 4 m\nset " + d + "EditY 2 m\nset " + d + "EditKat 2 m\nset " + d +
           "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\n",
       6.0},
      {"trójkąt",
       "set " + d + "RadioButtonTk 1\nset " + d + "EditX 4 m\nset " + d + "EditY 3 m\nset " + d + "EditdX 0,5 m\nset " +
           d + "EditdY 0,5 m\n",
       6.0},
      {"łuk",
       "set " + d + "RadioButtonLuk 1\nset " + d + "EditX 1 m\nset " + d + "EditY 3 m\nset " + d + "EditKat 90\nset " + d +
           "EditdX 2\nset " + d + "EditdY 10\n",
       5 * std::sin(9 * std::numbers::pi / 180) * 7},
      {"koło A",
       "set " + d + "RadioButtonKolo 1\nexpect " + d + "ComboBoxTyp Typ A\nset " + d + "EditX 3 m\nset " + d +
           "EditdY 37\n",
       20 * std::sin(9 * std::numbers::pi / 180) * 9},
  };
  for (const Obszar& o : obszary) {
    SCOPED_TRACE(o.nazwa);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP"}) fs::remove(Plik(r));
    NoweZadanie(8);
    ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\n" + o.pola + "click " + d + "ButtonOK\n" + kZamknij), 0)
        << wynik_.Bledy;
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    ASSERT_FALSE(el.empty());
    double pole = 0;
    for (const TElementPlaski& e : el) {
      const double a = PoleElementu(w, e);
      EXPECT_GT(a, 1e-6);
      pole += a;
    }
    EXPECT_NEAR(pole, o.pole, 1e-6);
    EXPECT_EQ(Naglowek().LiczbaPlaskich, static_cast<std::int32_t>(el.size()));
  }
}

// A shell started in the XZ plane, 4 m along X and 2 m along Z in cells of
// 0.5 m: 8 x 4 quadrilaterals on 9 x 5 nodes, all at y = 0, the concrete
// list at its fourth class, C25/30, and 0.25 m. Fixed at its foot (z = 0)
// under its own weight along -Z: 25 x 0.25 x 4 x 2 = 50 kN.
TEST_F(StartObszaru, ShellInTheXZPlaneCalculatesToItsWeight) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.";
  ASSERT_EQ(Uruchom("Tobrin6", "expect " + d + "ComboBoxBeton C25/30\nset " + d + "RadioButtonXZ 1\nexpect " + d +
                                   "LabelY Po osi Z\nset " + d + "EditX 4 m\nset " + d + "EditY 2 m\nset " + d +
                                   "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(45, 32));
  for (const TWezel& w : Rekordy<TWezel>(E().Pliki().WEZ)) {
    EXPECT_EQ(w.y, 0);
    EXPECT_TRUE(w.x > -1e-9 && w.x < 4 + 1e-9 && w.z > -1e-9 && w.z < 2 + 1e-9);
  }
  // Ecm of C25/30: 31 GPa (EN 1992-1-1 table 3.1).
  ASSERT_NO_FATAL_FAILURE(MaterialyIGrubosc("Beton C25/30", 31000, true, 0.25));
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.TypModelu, 10);
  EXPECT_EQ(h.RzutPlaski, 2);
  EXPECT_EQ(h.TylkoTarcza, 0);

  ASSERT_NO_FATAL_FAILURE(
      PodporyICiezar([](const TWezel& w) { return std::fabs(w.z) < 1e-9; }, {0, 1, 2, 3, 4, 5}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -50}, 1e-3);
}

// Steel chosen in the shell start: the concrete of the list stays material
// 1, the default steel follows it as material 2 and every element takes the
// steel, 0,01 m thick. A plate 2 m x 1 m in the XY plane in cells of 0,5 m
// (4 x 2 quadrilaterals on 5 x 3 nodes), fixed along y = 0 under its own
// weight along -Z: 77 x 0,01 x 2 x 1 = 1,54 kN (the concrete's 25 kN/m³
// would give 0,5 kN).
TEST_F(StartObszaru, ShellOfSteelWeighsAsTheDefaultSteel) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonStal\nexpect " + d + "SpeedButtonStal 1\nexpect " + d +
                                   "EditGr 0,01 m\nset " + d + "EditX 2 m\nset " + d + "EditY 1 m\nset " + d +
                                   "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(15, 8, 2));
  ASSERT_NO_FATAL_FAILURE(MaterialyIGrubosc("Beton C25/30", 31000, true, 0.01));
  ASSERT_NO_FATAL_FAILURE(
      PodporyICiezar([](const TWezel& w) { return std::fabs(w.y) < 1e-9; }, {0, 1, 2, 3, 4, 5}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -1.54}, 1e-3);
}

// "Drogowy" of the shell start: the start dialog closes at once, writes its
// concrete (C25/30) and 0,25 m, and "Jezdnia" makes the first segment of
// an empty model at once along +X from the origin. A straight 20 m in
// steps of 0,6 m has 33 + 1 = 34 rows (33 x 0,6 = 19,8 < 20), the 10 m
// width 10 strips: 35 x 11 = 385 nodes at x = 20k/34, y = −5 + j, and 340
// quadrilaterals, all counter-clockwise in plan. The thickness list of 10
// lines 0,20 .. 0,29 m is appended after the start's group: groups 2 .. 11,
// strip j (from y = −5) on group j + 1. Refused first: 1 strip, an entry
// angle of 29°, 9 lines for 10 strips. Held in Z along both ends (x = 0 and
// x = 20) under its own weight, the slab weighs 25 · 20 · 1 · (10 · 0,2 +
// 0,01 · 45) = 1225 kN, balanced by the real Kalder6.
TEST_F(StartObszaru, ShellRoadSlabStraightFromTheOrigin) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", j = "TFormDrogowy.";
  std::string grubosci;
  for (int i = 0; i < 9; ++i)
    grubosci += "type " + j + "MemoGrubosci \"0,2" + std::to_string(i) + "\"\nkey " + j + "MemoGrubosci Enter\n";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonDr 1\nexpect " + j +
                                   "RadioButtonProsty 1\nexpect " + j + "EditDlugosc 20 m\nexpect " + j +
                                   "EditSzerokosc 10 m\nexpect " + j + "EditPodzial 20\nexpect " + j +
                                   "ComboBoxGrubosc 0,25 m\nset " + j + "EditPodzialOsi 0,6 m\nset " + j +
                                   "EditPodzial 1\nclick " + j + "ButtonOK\nanswer \"Podział za mały\" OK\nset " +
                                   j + "EditPodzial 10\nset " + j + "EditWejscie 29°\nclick " + j +
                                   "ButtonOK\nanswer \"Za ostre wejście\" OK\nset " + j + "EditWejscie 90°\n" +
                                   grubosci + "click " + j + "ButtonOK\nanswer \"Za mało grubości\" OK\ntype " + j +
                                   "MemoGrubosci \"0,29\"\nclick " + j + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(w.size(), 385u);
  ASSERT_EQ(el.size(), 340u);
  std::set<std::pair<long, long>> siatka;
  for (const TWezel& q : w) {
    EXPECT_EQ(q.z, 0);
    const double k = q.x * 34 / 20, jj = q.y + 5;
    EXPECT_NEAR(k, std::round(k), 1e-9);
    EXPECT_NEAR(jj, std::round(jj), 1e-9);
    siatka.insert({std::lround(k), std::lround(jj)});
  }
  EXPECT_EQ(siatka.size(), 385u);
  EXPECT_EQ(siatka.begin()->first, 0);
  EXPECT_EQ(siatka.rbegin()->first, 34);
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 11u);
  EXPECT_DOUBLE_EQ(g[0].h, 0.25);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(g[1 + i].h, 0.2 + 0.01 * i, 1e-12);
  for (const TElementPlaski& e : el) {
    EXPECT_GT(PoleWPlaszczyznie(w, e, &TWezel::x, &TWezel::y), 0);
    const double ys = (w[e.Wezly[0] - 1].y + w[e.Wezly[2] - 1].y) / 2;
    EXPECT_EQ(e.Grubosc, static_cast<int>(std::floor(ys + 5)) + 2);
    EXPECT_EQ(e.Material, 1);
  }
  EXPECT_EQ(Naglowek().TypModelu, 10);
  auto koniec = [](const TWezel& q) { return std::fabs(q.x) < 1e-9 || std::fabs(q.x - 20) < 1e-9; };
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar(koniec, {0, 1, 2, 3, 4, 5}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -25 * 20 * (10 * 0.2 + 0.01 * 45)}, 1e-3);
}

// "Anuluj" in "Jezdnia" brings the start dialog back; cancelled there too,
// the task keeps no material, thickness or mesh file.
TEST_F(StartObszaru, ShellRoadSlabCancelledLeavesTheTaskEmpty) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d +
                                   "RadioButtonDr 1\nclick TFormDrogowy.SpeedButtonAnuluj\nexpect " + d +
                                   "RadioButtonDr 0\nclick " + d + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  for (const char* r : {"WEZ", "PLY", "MAT", "GRU"}) EXPECT_FALSE(Istnieje(r)) << r;
}

// "Drogowy.." of the plane-element menu continues a slab on picked nodes.
// The start makes the straight 10 m in steps of 1 m, 4 m wide in 2 strips:
// 11 x 3 nodes at x = 0 .. 10, y = −2, 0, 2, and 20 elements. Then an arc
// of R = 20 m and L = 5 m in steps of 2,5 m (2 rows) on the picks (10, 0),
// (10, −2) and (9, 0): the first point above the second puts the centre at
// (10, −20); the third on the left turns it counter-clockwise (p = +1, so
// its elements are stored reversed and still face +Z). Row k on θ = k/8
// rad has its middle at (10 − 20 sin θ, −20 + 20 cos θ) and runs parallel
// to global Y (entry and exit 90°), 4 / cos θ long; row 0 is the slab's end
// (10, −2 .. 2), shared. 6 new nodes, 4 new elements.
TEST_F(StartObszaru, ShellRoadSlabArcContinuesOnPickedNodes) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", j = "TFormDrogowy.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonDr 1\nset " + j +
                                   "EditDlugosc 10 m\nset " + j + "EditPodzialOsi 1 m\nset " + j +
                                   "EditSzerokosc 4 m\nset " + j + "EditPodzial 2\nclick " + j + "ButtonOK\n" +
                                   kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 33u);
  ASSERT_EQ(Rekordy<TElementPlaski>(E().Pliki().PLY).size(), 20u);
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  const auto w0 = Rekordy<TWezel>(E().Pliki().WEZ);
  auto piksel = [&](double x, double y) {
    for (std::size_t i = 0; i < w0.size() && i < piksele.size(); ++i)
      if (std::hypot(w0[i].x - x, w0[i].y - y) < 1e-9)
        return std::to_string(piksele[i].X) + " " + std::to_string(piksele[i].Y);
    ADD_FAILURE() << "no node at " << x << ", " << y;
    return std::string("0 0");
  };
  const std::string klik = "mouse TFormDane.PaintBoxSzkic click ";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick "
                               "TFormDane.DodajDrogowy\nset " + j + "RadioButtonLuk 1\nexpect " + j +
                               "EditKatPromienia 90°\nset " + j + "EditDlugosc 5 m\nset " + j +
                               "EditPodzialOsi 2,5 m\nset " + j + "EditPromien 20 m\nset " + j +
                               "EditSzerokosc 4 m\nset " + j + "EditPodzial 2\nclick " + j + "ButtonOK\n" + klik +
                               piksel(10, 0) + "\n" + klik + piksel(10, -2) + "\n" + klik + piksel(9, 0) + "\n"),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(w.size(), 39u);
  ASSERT_EQ(el.size(), 24u);
  for (int k = 1; k <= 2; ++k) {
    const double th = k / 8.0, xm = 10 - 20 * std::sin(th), ym = -20 + 20 * std::cos(th), p = 2 / std::cos(th);
    for (const double y : {ym - p, ym, ym + p}) {
      const auto n = std::count_if(w.begin() + 33, w.end(), [&](const TWezel& q) {
        return std::fabs(q.x - xm) < 1e-6 && std::fabs(q.y - y) < 1e-6 && q.z == 0;
      });
      EXPECT_EQ(n, 1) << "row " << k << " y " << y;
    }
  }
  for (std::size_t i = 20; i < el.size(); ++i) EXPECT_GT(PoleWPlaszczyznie(w, el[i], &TWezel::x, &TWezel::y), 0) << i;
}

// "Tarcza" makes a walls-only shell in XZ (header byte 195); "Rama3D"
// hands over to the space-frame start without writing anything.
TEST_F(StartObszaru, ShellWallsOnlyAndTheSpaceFrameHandOver) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonTarcza\nexpect " + d + "RadioButtonXZ 1\nset " + d +
                                   "EditX 1 m\nset " + d + "EditY 1 m\nset " + d + "EditdX 0,5 m\nset " + d +
                                   "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 4));
  EXPECT_EQ(Naglowek().TylkoTarcza, 1);
  for (const TWezel& w : Rekordy<TWezel>(E().Pliki().WEZ)) EXPECT_EQ(w.y, 0);
  // Still a plane wall: its element menu offers no surface generator, the
  // road deck among them.
  EXPECT_NE(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\n"
                               "click TFormDane.DodajDrogowy\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("DodajDrogowy"), std::string::npos) << wynik_.Bledy;

  for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP"}) fs::remove(Plik(r));
  NoweZadanie(10);
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonRama\nclick TFormStartRamy.SpeedButtonAnuluj\n"), 0)
      << wynik_.Bledy;
  for (const char* r : {"WEZ", "PLY", "MAT", "GRU"}) EXPECT_FALSE(Istnieje(r)) << r;
}

// A plate 3 m x 3 m in cells of 0.5 m: 6 x 6 quadrilaterals on 7 x 7 nodes,
// C20/25 and 0.2 m. On four corner points, held along Z, under its own
// weight: 25 x 0.2 x 9 = 45 kN, by symmetry 11.25 kN on each corner.
TEST_F(StartObszaru, PlateOnItsCornersCarriesAQuarterOfItsWeightEach) {
  NoweZadanie(9);
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "expect " + d + "EditX 3 m\nexpect " + d + "EditGr 0,2 m\nset " + d +
                                   "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(49, 36));
  ASSERT_NO_FATAL_FAILURE(MaterialyIGrubosc("Beton C20/25", EcmC20, false, 0.2));
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.KodBetonu, 1);
  EXPECT_EQ(h.Temat.Tekst(), "Płyta");
  EXPECT_EQ(h.RodzajPlyty, 0);

  auto naroznik = [](const TWezel& w) {
    return (std::fabs(w.x) < 1e-9 || std::fabs(w.x - 3) < 1e-9) && (std::fabs(w.y) < 1e-9 || std::fabs(w.y - 3) < 1e-9);
  };
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar(naroznik, {2}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -45}, 1e-3);
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (naroznik(w[i])) {
      EXPECT_NEAR(r.R(static_cast<int>(i) + 1, 2), 11.25, 1e-3) << "node " << i + 1;
    }
  }
}

// The circle of type A (constant division), radius 3 m, 360°, 36 arc
// divisions: L = 36/4 = 9 intervals a quarter, raised to the even 10; ten
// rings of 40 distinct nodes (r = 3, 2,7 .. 0,3 m) and the centre, 401
// nodes; a quarter has 9 x 10 quadrilaterals between the rings and 5 fan
// quadrilaterals round the centre, 95, so 380 in all, 20 of them fans.
// Held in Z on its rim under its own weight: the mesh covers the 40-gon
// inscribed in the rim, 20 R² sin 9° = 28,1578 m², so the 0,2 m of C20/25
// weigh 25 x 0,2 x 28,1578 = 140,789 kN.
TEST_F(StartObszaru, PlateCircleOfTypeAIsTheSphereDiscAndCarriesItsWeight) {
  NoweZadanie(9);
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKolo 1\nexpect " + d +
                                   "ComboBoxTyp Typ A\nexpect " + d + "EditX 3 m\nexpect " + d + "EditdY 36\nclick " +
                                   d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(401, 380));
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  EXPECT_EQ(std::count_if(el.begin(), el.end(), [](const TElementPlaski& e) { return e.OpcjaOsi == 1; }), 20);
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  auto naBrzegu = [](const TWezel& p) { return std::fabs(std::hypot(p.x, p.y) - 3) < 1e-9; };
  EXPECT_EQ(std::count_if(w.begin(), w.end(), naBrzegu), 40);
  // Every element turns counter-clockwise seen from +Z.
  for (const TElementPlaski& e : el) {
    double pole = 0;
    for (int k = 0; k < 4; ++k) {
      const TWezel& a = w[e.Wezly[k] - 1];
      const TWezel& b = w[e.Wezly[(k + 1) % 4] - 1];
      pole += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(pole, 0);
  }
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar(naBrzegu, {2}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -25 * 0.2 * 20 * 9 * std::sin(std::numbers::pi / 20)}, 1e-3);
}

// The circle of type C (variable division), a quarter of radius 3 m; the
// sweep of 90° sets the circumference list to 2 .. 128 with 16 chosen,
// which leaves rings 2, 4 and 8 free to double. In 10 rings the quarter's
// point count doubles at rings 2, 4 and 8 (3, 5, 9, 17 points), so 1 + 3 +
// 2 x 5 + 4 x 9 + 3 x 17 = 101 nodes; elements 1 fan, 2 + 4 + 8 five-node
// ones on the doubling rings and 4 + 3 x 8 + 2 x 16 quadrilaterals, 75. In
// 8 rings ring 8 is the last and does not double: 1 + 3 + 2 x 5 + 5 x 9 =
// 59 nodes, 1 + 2 + 4 + 4 + 4 x 8 = 43 elements.
TEST_F(StartObszaru, PlateCircleOfTypeCDoublesItsRings) {
  const std::string d = "TFormStartPlyty.";
  struct Wariant {
    const char* pierscienie;
    std::size_t wezly, elementy, piecio, naBrzegu;
  };
  for (const Wariant& v : {Wariant{"10", 101, 75, 14, 17}, Wariant{"8", 59, 43, 6, 9}}) {
    SCOPED_TRACE(v.pierscienie);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP"}) fs::remove(Plik(r));
    NoweZadanie(9);
    ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKolo 1\nchoose " + d +
                                     "ComboBoxTyp Typ C\nchoose " + d + "ComboBoxKat 90°\nset " + d + "EditdX " +
                                     v.pierscienie + "\nclick " + d + "ButtonOK\n" + kZamknij),
              0)
        << wynik_.Bledy;
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    EXPECT_EQ(w.size(), v.wezly);
    ASSERT_EQ(el.size(), v.elementy);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(el.begin(), el.end(), [](const TElementPlaski& e) { return e.Wezly[4] > 0; })),
              v.piecio);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(w.begin(), w.end(), [](const TWezel& p) {
                return std::fabs(std::hypot(p.x, p.y) - 3) < 1e-9;
              })),
              v.naBrzegu);
    // A five-node element's fifth node halves its side from the fourth
    // corner back to the first, on the same ring.
    for (const TElementPlaski& e : el)
      if (e.Wezly[4] > 0) {
        const TWezel &a = w[e.Wezly[3] - 1], &b = w[e.Wezly[0] - 1], &c = w[e.Wezly[4] - 1];
        EXPECT_NEAR(std::hypot(c.x, c.y), std::hypot(a.x, a.y), 1e-9);
        EXPECT_NEAR(std::atan2(c.y, c.x), (std::atan2(a.y, a.x) + std::atan2(b.y, b.x)) / 2, 1e-9);
      }
  }
}

// The plate's circle of type C takes its divisions round the circle from
// the circumference list: radius 3 m, 10 rings, the full circle. The list
// opens as 8 .. 512 on 64; the half circle refills it 4 .. 256 on 32 and
// the full circle 8 .. 512 on 64 again. A quarter's ring of K has 2K + 1
// points (a full ring 8K); K becomes the ring's number at rings 2, 4, 8 ..
// while that is below both the ring count and the list's count.
// - 64: K = 1, 2, 2, 4 x 4, 8 x 3: 1 + 8 + 16 x 2 + 32 x 4 + 64 x 3 = 361
//   nodes; a quarter 1 fan, 2 + 4 + 8 five-node, 4 + 8 x 3 + 16 x 2
//   quadrilaterals = 75, 300 in all; the rim the 64-gon, 32 · 9 sin(π/32).
// - 8: the doubling stops at ring 8: K = 1, 2, 2, 4 x 7: 1 + 8 + 32 + 32 x 7
//   = 265 nodes; a quarter 1 fan, 2 + 4 five-node, 4 + 8 x 6
//   quadrilaterals = 59, 236 in all; the rim the
//   32-gon, 16 · 9 sin(π/16) = 28,0930 m².
// The hidden arc field (10) would double at ring 8 and give 361 nodes for
// both. Held in Z on its rim, the 8-division disc of 0,2 m concrete weighs
// 25 · 0,2 · 16 · 9 sin(π/16) kN, balanced by the real Kalder6.
TEST_F(StartObszaru, PlateCircleOfTypeCTakesItsDivisionsFromTheList) {
  const std::string d = "TFormStartPlyty.";
  struct Wariant {
    const char* obwod;
    std::size_t wezly, elementy, piecio, naBrzegu;
    double pole;
  };
  const double pi = std::numbers::pi;
  for (const Wariant& v : {Wariant{"64", 361, 300, 56, 64, 32 * 9 * std::sin(pi / 32)},
                           Wariant{"8", 265, 236, 24, 32, 16 * 9 * std::sin(pi / 16)}}) {
    SCOPED_TRACE(v.obwod);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP", "TYP", "POD", "WAR"}) fs::remove(Plik(r));
    NoweZadanie(9);
    ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKolo 1\nchoose " + d +
                                     "ComboBoxTyp Typ C\nexpect " + d + "ComboBoxPodz 64\nchoose " + d +
                                     "ComboBoxKat 180°\nexpect " + d + "ComboBoxPodz 32\nchoose " + d +
                                     "ComboBoxKat 360°\nexpect " + d + "ComboBoxPodz 64\nchoose " + d +
                                     "ComboBoxPodz " + v.obwod + "\nexpect " + d + "EditX 3 m\nexpect " + d +
                                     "EditdX 10\nclick " + d + "ButtonOK\n" + kZamknij),
              0)
        << wynik_.Bledy;
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    EXPECT_EQ(w.size(), v.wezly);
    ASSERT_EQ(el.size(), v.elementy);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(el.begin(), el.end(), [](const TElementPlaski& e) { return e.Wezly[4] > 0; })),
              v.piecio);
    auto naBrzegu = [](const TWezel& p) { return std::fabs(std::hypot(p.x, p.y) - 3) < 1e-9; };
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(w.begin(), w.end(), naBrzegu)), v.naBrzegu);
    double suma = 0;
    for (const TElementPlaski& e : el) suma += PoleWPlaszczyznie(w, e, &TWezel::x, &TWezel::y);
    EXPECT_NEAR(suma, v.pole, 1e-6);
    if (std::string(v.obwod) != "8") continue;
    ASSERT_NO_FATAL_FAILURE(PodporyICiezar(naBrzegu, {2}, {0, 0, -1}));
    ASSERT_NO_FATAL_FAILURE(Licz());
    const droga::Wyniki r(folder_, 1);
    r.Rownowaga(1, {0, 0, -25 * 0.2 * v.pole}, 1e-3);
  }
}

// "Do przebicia" with its defaults X = 0,4 m, Y = 0,2 m, D = 0,15 m. At
// the working scale (band 3 m wide) the rim element is d = 6 sin(π/64) =
// 0,294411 m, the column's quarter has Nx = Trunc(4/d) = 13 and Ny =
// Trunc(2/d) = 6 elements. The quarter: disc 101 nodes and 75 elements,
// band on -x 13 x 11 nodes and 130 elements, band on -y 6 x 11 and 60, the
// column's quarter 13 x 6 new nodes and 78 elements: 388 nodes, 343
// elements. Mirrored about the column's axes (17 and then 47 nodes on
// them): 1471 nodes, 1372 elements, 312 of them the column's. The outline:
// four rims of 16 intervals, 2 x 26 along x and 2 x 12 along y, 140 nodes
// held in Z. The scale s = 0,7/(2(13 d + 3)) = 0,051265 makes the x
// extent 0,7 m, the y extent 2(6 d + 3) s = 0,48868 m and the column area
// 26 d s = 0,39242 m by 12 d s = 0,18112 m. With X and Y exchanged the
// same fragment is turned: Ny = 13, Nx = 6, the y extent 0,7 m.
TEST_F(StartObszaru, PunchingFragmentAroundAColumn) {
  const std::string d = "TFormStartPlyty.";
  const double dd = 6 * std::sin(std::numbers::pi / 64), s = 0.7 / (2 * (13 * dd + 3));
  for (const bool obrocony : {false, true}) {
    SCOPED_TRACE(obrocony);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP", "TYP", "POD"}) fs::remove(Plik(r));
    NoweZadanie(9);
    const std::string wymiary = obrocony ? "set TFormDoPrzebicia.EditX 0,2 m\nset TFormDoPrzebicia.EditY 0,4 m\n"
                                         : "expect TFormDoPrzebicia.EditX 0,4 m\nexpect TFormDoPrzebicia.EditD 0,15 m\n";
    ASSERT_EQ(Uruchom("Tobrin6", "set " + d + "RadioButtonProf 1\n" + wymiary + "click TFormDoPrzebicia.ButtonOK\n" +
                                     kZamknij),
              0)
        << wynik_.Bledy;
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    EXPECT_EQ(w.size(), 1471u);
    ASSERT_EQ(el.size(), 1372u);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const TWezel& p : w) xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    const double ex = obrocony ? 2 * (6 * dd + 3) * s : 0.7, ey = obrocony ? 0.7 : 2 * (6 * dd + 3) * s;
    EXPECT_NEAR(xmax - xmin, ex, 1e-9);
    EXPECT_NEAR(ymax - ymin, ey, 1e-9);
    EXPECT_NEAR(xmax + xmin, 0, 1e-9);
    // The column area: thickness record 2, inside the column's rectangle.
    const double cx = (obrocony ? 6 : 13) * dd * s, cy = (obrocony ? 13 : 6) * dd * s;
    int slup = 0;
    for (const TElementPlaski& e : el) {
      if (e.Grubosc != 2) continue;
      ++slup;
      for (int k = 0; k < 4; ++k) {
        EXPECT_LE(std::fabs(w[e.Wezly[k] - 1].x), cx + 1e-9);
        EXPECT_LE(std::fabs(w[e.Wezly[k] - 1].y), cy + 1e-9);
      }
    }
    EXPECT_EQ(slup, 312);
    const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].h, 20.0);
    EXPECT_EQ(g[1].h, 20.1);
    const auto t = Rekordy<TTypPodpory>(E().Pliki().TYP);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Nazwa.Tekst(), "Sztywna");
    EXPECT_EQ(t[0].Rodzaj, TRodzajPodpory::Sztywna);
    const auto pod = Rekordy<TPodpora>(E().Pliki().POD);
    EXPECT_EQ(pod.size(), 140u);
    for (std::size_t i = 0; i < pod.size(); ++i) {
      EXPECT_EQ(pod[i].Typ, 1);
      EXPECT_EQ(pod[i].Stopnie[2], 1);
      if (i > 0) {
        EXPECT_LT(pod[i - 1].Wezel, pod[i].Wezel);
      }
      // On the outline: on a straight edge or on a corner's rim.
      const TWezel& p = w[pod[i].Wezel - 1];
      const double ux = std::fabs(p.x) - cx, uy = std::fabs(p.y) - cy, D = 3 * s;
      const bool prosty = (std::fabs(std::fabs(p.x) - xmax) < 1e-9 && std::fabs(p.y) <= cy + 1e-9) ||
                          (std::fabs(std::fabs(p.y) - ymax) < 1e-9 && std::fabs(p.x) <= cx + 1e-9);
      EXPECT_TRUE(prosty || (ux > -1e-9 && uy > -1e-9 && std::fabs(std::hypot(ux, uy) - D) < 1e-9))
          << "node " << pod[i].Wezel << " (" << p.x << ", " << p.y << ")";
    }
    const TNaglowekZadania h = Naglowek();
    EXPECT_EQ(h.LiczbaPodpor, 140);
    EXPECT_EQ(h.PokazGrubosci, 1);
    EXPECT_EQ(h.IkonyPodpor, 4);
    EXPECT_FLOAT_EQ(h.OczkoX, 0.1f);
    EXPECT_EQ(Rekordy<TMaterial>(E().Pliki().MAT).size(), 1u);
  }
}

// "Anuluj" of the punching dialog goes back to "Prosty"; sizes that cannot
// make the fragment are refused and the dialog comes back; cancelling it
// leaves no model.
TEST_F(StartObszaru, PunchingFragmentRefusesWhatItCannotBuild) {
  const std::string d = "TFormStartPlyty.";
  NoweZadanie(9);
  const auto ogl = Bajty("OGL");
  ASSERT_EQ(Uruchom("Tobrin6", "set " + d + "RadioButtonProf 1\nclick TFormDoPrzebicia.SpeedButtonAnuluj\nexpect " + d +
                                   "RadioButtonRB 1\n"
                                   "set " + d + "RadioButtonProf 1\nset TFormDoPrzebicia.EditD 0\nclick TFormDoPrzebicia.ButtonOK\n"
                                   "answer \"Wymiar obszaru musi być dodatni\" OK\n"
                                   "set " + d + "RadioButtonProf 1\nset TFormDoPrzebicia.EditX 0,01 m\nclick TFormDoPrzebicia.ButtonOK\n"
                                   "answer \"Za mały słup\" OK\nclick " + d + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  for (const char* r : {"WEZ", "PLY", "MAT", "GRU", "TYP", "POD"}) EXPECT_FALSE(Istnieje(r)) << r;
  EXPECT_EQ(Bajty("OGL"), ogl);
}

// "Ortotropowa": the orthotropic plate's dialog opens on the plate's
// thickness about X and Y and takes 0,3 m about X, 0,25 m about Y, a
// self-weight thickness of 0,22 m and ribs at 30°; the plate of kind 1 gets
// that thickness group and its rib record. 3 m x 3 m held in Z at its
// corners carries its weight from the self-weight thickness: 25 x 0,22 x 9
// = 49,5 kN, a quarter at each corner. Cancelling the dialog goes back to
// "Krzyżowo zbrojona".
TEST_F(StartObszaru, OrthotropicPlateTakesItsThicknessesAndRibs) {
  NoweZadanie(9);
  const std::string d = "TFormStartPlyty.", z = "TFormGrZebro.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonZebra 1\nclick " + z +
                                   "SpeedButtonAnuluj\nexpect " + d + "RadioButtonZwykla 1\nexpect " + d +
                                   "EditGr 0,2 m\nset " + d + "RadioButtonZebra 1\nset " + z + "EditGx 0,3 m\nset " + z +
                                   "EditGy 0,25 m\nset " + z + "EditGc 0,22 m\nset " + z + "EditKat 30\nclick " + z +
                                   "ButtonOK\nset " + d + "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\nclick " + d +
                                   "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().RodzajPlyty, 1);
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_DOUBLE_EQ(g[0].T, 0.3);
  EXPECT_DOUBLE_EQ(g[0].Y, 0.25);
  EXPECT_DOUBLE_EQ(g[0].C, 0.22);
  const auto r = Rekordy<TGruboscZebrowana>(E().Pliki().GRW);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Grupa, 1);
  EXPECT_DOUBLE_EQ(r[0].KatZeber, 30);
  EXPECT_DOUBLE_EQ(r[0].WloknaX[0], 0.1);
  ASSERT_NO_FATAL_FAILURE(Siatka(49, 36));

  auto naroznik = [](const TWezel& w) {
    return (std::fabs(w.x) < 1e-9 || std::fabs(w.x - 3) < 1e-9) && (std::fabs(w.y) < 1e-9 || std::fabs(w.y - 3) < 1e-9);
  };
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar(naroznik, {2}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki wyniki(folder_, 1);
  wyniki.Rownowaga(1, {0, 0, -49.5}, 1e-3);
}

// The plate kinds and cells: a foundation with a stiffness reduction typed
// as 1,5 is clamped to 0,9 and stored as 9; a filigree plate keeps its
// precast layer; a cell of 0 is taken as 0,3 m with its notice; 2 m x 1,5 m
// cells give the tolerance 0,15 m with the notice.
TEST_F(StartObszaru, PlateKindsCellsAndTolerance) {
  const std::string d = "TFormStartPlyty.";
  struct Wariant {
    std::string skrypt;
    int rodzaj, redukcja;
    double prefabrykat, oczkoX, odchylka;
  };
  const Wariant warianty[] = {
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonFund 1\nset " + d + "EditGc 1,5\nkey " + d +
           "EditGc Enter\nexpect " + d + "EditGc 0,9\nset " + d + "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\n",
       3, 9, 0, 0.5, 0.05},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonFili 1\nexpect " + d + "EditGc 0,05 m\nset " + d +
           "EditdX 0,5 m\nset " + d + "EditdY 0,5 m\n",
       2, 0, 0.05, 0.5, 0.05},
      {"set " + d + "EditdX 0\nset " + d + "EditdY 0,5 m\n", 0, 0, 0, 0.3, 0.01},
      {"set " + d + "EditdX 2 m\nset " + d + "EditdY 1,5 m\nset " + d + "EditX 4 m\nset " + d + "EditY 3 m\n", 0, 0, 0,
       2, 0.15},
  };
  for (const Wariant& w : warianty) {
    SCOPED_TRACE(w.skrypt);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP"}) fs::remove(Plik(r));
    NoweZadanie(9);
    std::string odpowiedzi;
    if (w.oczkoX == 0.3) odpowiedzi = "answer \"Przyjęto oczko dX=0,3m\" OK\n";
    if (w.odchylka > 0.1) odpowiedzi = "answer \"Odchyłka wyboru=0,15m\" OK\n";
    ASSERT_EQ(Uruchom("Tobrin6", w.skrypt + "click " + d + "ButtonOK\n" + odpowiedzi + kZamknij), 0) << wynik_.Bledy;
    const TNaglowekZadania h = Naglowek();
    EXPECT_EQ(h.RodzajPlyty, w.rodzaj);
    EXPECT_EQ(h.RedukcjaSztywnosci, w.redukcja);
    EXPECT_FLOAT_EQ(h.OczkoX, static_cast<float>(w.oczkoX));
    const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_DOUBLE_EQ(g[0].h, 0.2);
    EXPECT_DOUBLE_EQ(g[0].Wartosc32, w.prefabrykat);
    EXPECT_GT(h.LiczbaPlaskich, 0);
  }
  EXPECT_FLOAT_EQ(Naglowek().Odchylka, 0.15f);
}

// A new task whose empty general record says "no decimals" still starts in
// the variable format: Enter in a length field of the plate dialog writes
// the typed value back as it is, 2,5 m and 0,25 m, not "3 m" and "0 m". The
// plate is 2,5 m x 2 m in 0,5 m cells: 6 x 5 nodes, 5 x 4 elements, its
// thickness 0,25 m.
TEST_F(StartObszaru, PlateFieldsUnderNoDecimalsKeepTheirValueOnEnter) {
  TNaglowekZadania h{};
  h.TypModelu = 9;
  h.MiejscaSzkicu = 0;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "set " + d + "EditX 2,5 m\nkey " + d + "EditX Enter\nexpect " + d +
                                   "EditX 2,5 m\nset " + d + "EditY 2 m\nset " + d + "EditGr 0,25 m\nkey " + d +
                                   "EditGr Enter\nexpect " + d + "EditGr 0,25 m\nset " + d + "EditdX 0,5 m\nset " + d +
                                   "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(30, 20));
  double xmax = 0;
  for (const TWezel& w : Rekordy<TWezel>(E().Pliki().WEZ)) xmax = std::max(xmax, w.x);
  EXPECT_DOUBLE_EQ(xmax, 2.5);
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_DOUBLE_EQ(g[0].h, 0.25);
}

// Wrong numbers in the plate dialog: each gets its message, the dialog
// comes back, and cancelling it leaves no model, no material or thickness
// and the general record as it was. The mesh-size question of 100 m x 100 m
// in 0,3 m cells (111111 cells) answered "Nie" keeps the dialog open.
TEST_F(StartObszaru, WrongNumbersAreRefusedAndTheTaskStaysUnchanged) {
  const std::string d = "TFormStartPlyty.";
  struct Blad {
    std::string pola;
    std::string komunikat;
  };
  const Blad bledy[] = {
      {"set " + d + "EditX 0\n", "Wymiar obszaru musi być dodatni"},
      {"set " + d + "EditY -3 m\n", "Wymiar obszaru musi być dodatni"},
      {"set " + d + "EditdX 5 m\n", "Za duży krok siatki"},
      {"set " + d + "EditdY -0,5 m\n", "Krok siatki musi być dodatni"},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonLuk 1\nset " + d + "EditdX 0\n",
       "Podział nie może być zerowy"},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonElipsa 1\nset " + d + "EditX 0\n",
       "Półoś elipsy musi być dodatnia"},
      {"set " + d + "EditX 100 m\nset " + d + "EditY 100 m\n", "Czy siatka ma zawierać"},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKolo 1\nset " + d + "EditX 0\n",
       "Wymiar obszaru musi być dodatni"},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKolo 1\nchoose " + d + "ComboBoxTyp Typ C\nset " + d +
           "EditdX 0\n",
       "Podział nie może być zerowy"},
  };
  for (const Blad& b : bledy) {
    SCOPED_TRACE(b.pola);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP"}) fs::remove(Plik(r));
    NoweZadanie(9);
    const auto ogl = Bajty("OGL");
    const std::string odpowiedz = b.komunikat == "Czy siatka ma zawierać" ? "Nie" : "OK";
    ASSERT_EQ(Uruchom("Tobrin6", b.pola + "click " + d + "ButtonOK\nanswer \"" + b.komunikat + "\" " + odpowiedz +
                                     "\nclick " + d + "SpeedButtonAnuluj\n"),
              0)
        << wynik_.Bledy;
    for (const char* r : {"WEZ", "PLY", "MAT", "GRU"}) EXPECT_FALSE(Istnieje(r)) << r;
    EXPECT_EQ(Bajty("OGL"), ogl);
  }
}

// A round slab cut from the plate start in the real Tobrin6 and solved by
// the real Kalder6: the 4 × 4 m plate of 0,5 m squares, "Dodaj łuk.." about
// (2,2) through (3,5; 2), the outside removed; held against w at every node
// on the circle, loaded by its own weight. The calculation deletes the
// removed elements; the reactions carry 25 · 0,2 · A, A the polygon of the
// outline (Σ ½·R²·sin Δθ over its edges, below πR² by the chord error).
TEST_F(StartObszaru, RoundSlabCutByAnArcCarriesItsWeight) {
  NoweZadanie(9);
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "set " + d + "EditX 4 m\nset " + d + "EditY 4 m\nset " + d + "EditdX 0,5 m\nset " + d +
                                   "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(81, 64));
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  auto wezel = [&](double x, double y) {
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    for (std::size_t i = 0; i < w.size(); ++i)
      if (std::hypot(w[i].x - x, w[i].y - y) < 1e-9) return piksele.at(i);
    ADD_FAILURE() << x << " " << y;
    return ui::TPoint{};
  };
  std::string s = "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajNaLuku\n"
                  "click TFormUstNaLuku.RadioButtonSPK\nset TFormUstNaLuku.EditOd 0,2\nclick TFormUstNaLuku.ButtonOK\n";
  for (auto [x, y] : {std::pair{2.0, 2.0}, {3.5, 2.0}, {2.0, 3.5}}) {
    const ui::TPoint p = wezel(x, y);
    s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  ASSERT_EQ(Uruchom("Tobrin6", s), 0)
      << wynik_.Bledy;

  const double R = 1.5;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  std::vector<TElementPlaski> el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  std::erase_if(el, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  ASSERT_GT(el.size(), 20u);
  std::map<std::pair<std::int32_t, std::int32_t>, int> krawedzie;
  for (const TElementPlaski& e : el) {
    int k = 0;
    while (k < 5 && e.Wezly[k] > 0) ++k;
    for (int i = 0; i < k; ++i) ++krawedzie[std::minmax(e.Wezly[i], e.Wezly[(i + 1) % k])];
  }
  // The outline's edges all lie on the circle: the polygon is the fan of
  // their triangles from the centre.
  double A = 0;
  for (const auto& [kr, n] : krawedzie) {
    if (n != 1) continue;
    const TWezel &p = w[kr.first - 1], &q = w[kr.second - 1];
    EXPECT_NEAR(std::hypot(p.x - 2, p.y - 2), R, 1e-9);
    A += 0.5 * std::fabs((p.x - 2) * (q.y - 2) - (q.x - 2) * (p.y - 2));
  }
  EXPECT_LT(A, std::numbers::pi * R * R);
  EXPECT_GT(A, 0.97 * std::numbers::pi * R * R);
  std::set<std::int32_t> uzyte;
  for (const TElementPlaski& e : el)
    for (std::int32_t n : e.Wezly)
      if (n > 0) uzyte.insert(n);
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar([&](const TWezel& q) { return std::fabs(std::hypot(q.x - 2, q.y - 2) - R) < 1e-9; },
                                         {2}, {0, 0, -1}));
  // The calculate command shows its options here; they are taken as they stand.
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\nclick TFormOblicz.ButtonOK\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -25 * 0.2 * A}, 1e-3);
}

// The 3 m × 1,5 m wall of 0,5 m cells turned by "Zmień model.." into an
// axisymmetric solid at the smallest radius 2 m: a ring of radii 2 to 5 m,
// 1,5 m high. Held along the axis (Y) on its foot and loaded by its own
// weight, it carries 25 kN/m³ × 2π × 3,5 m × 4,5 m² (the centroid's
// radius times the section, Pappus) = 2474.0 kN.
TEST_F(StartObszaru, WallTurnedAxisymmetricCarriesTheWeightOfItsRing) {
  NoweZadanie(8);
  const std::string d = "TFormStartTarczy.", z = "TFormZmienTypP.";
  ASSERT_EQ(Uruchom("Tobrin6", "set " + d + "EditX 3 m\nset " + d + "EditY 1,5 m\nset " + d + "EditdX 0,5 m\nset " +
                                   d + "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMenu\nclick TFormDane.ZmienModel\nset " + z +
                                   "RadioButtonOS 1\nclick " + z + "ButtonOK\nanswer \"Osiową symetrię?\" Tak\n"
                                   "answer \"Model zawiera tylko siatkę\" OK\n"
                                   "set TFormOdchylka.EditOdchylka 2 m\nclick TFormOdchylka.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().TypModelu, 7);
  ASSERT_NO_FATAL_FAILURE(Siatka(28, 18));
  for (const TWezel& w : Rekordy<TWezel>(E().Pliki().WEZ)) {
    EXPECT_GE(w.x, 2 - 1e-9);
    EXPECT_LE(w.x, 5 + 1e-9);
  }
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar([](const TWezel& w) { return std::fabs(w.y) < 1e-9; }, {1}, {0, -1, 0}));
  // The change of type asks for the calculation options again.
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\nclick TFormOblicz.ButtonOK\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, -25 * 2 * std::numbers::pi * 3.5 * 4.5, 0}, 1e-3);
}

// The wall's circle "Typ B" is the sphere generator's disc of doubling
// rings: radius 3 m, 10 rings, the circumference list at 64, the full
// circle. A ring of K points a quarter-segment doubles K at rings 2, 4 and
// 8 (below 10 and 64): full rings of 8, 16 × 2, 32 × 4 and 64 × 3 points
// and the centre, 361 nodes; per quarter 1 + 2 + 4 + 4 + 8 × 3 + 8 + 16 × 2
// = 75 elements, 300 in all. The outline is the 64-gon of radius 3 m: 64
// triangles of R² sin(2π/64) / 2, 32 · 9 · sin(π/32) = 28.2289 m². Held
// along X and Y at its three lowest outline nodes (y < −2.9 m), it carries
// its own weight 25 kN/m³ × 0.25 m × that area.
TEST_F(StartObszaru, WallCircleOfTypeBIsTheDiscOfDoublingRings) {
  NoweZadanie(8);
  const std::string d = "TFormStartTarczy.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKolo 1\nset " + d +
                                   "ComboBoxTyp Typ B\nexpect " + d + "ComboBoxPodz 64\nexpect " + d +
                                   "EditdX 10\nset " + d + "EditX 3 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  EXPECT_EQ(w.size(), 361u);
  ASSERT_EQ(el.size(), 300u);
  const double pole = 32 * 9 * std::sin(std::numbers::pi / 32);
  double suma = 0;
  for (const TElementPlaski& e : el) suma += PoleWPlaszczyznie(w, e, &TWezel::x, &TWezel::y);
  EXPECT_NEAR(suma, pole, 1e-6);
  for (const TWezel& q : w) {
    EXPECT_EQ(q.z, 0);
    EXPECT_LE(std::hypot(q.x, q.y), 3 + 1e-9);
  }
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar([](const TWezel& q) { return q.y < -2.9; }, {0, 1}, {0, -1, 0}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, -25 * 0.25 * pole, 0}, 1e-3);
}

// "Powłoki i pręty" ticked, then "Z plików": the text dialog offers both
// the bar and the shell file. A 2 m x 1 m roof of two squares at z = 0 on
// two columns 3 m high and an edge beam. The second element's line holds
// four nodes and a trailing 0: with bars in the model the box is the
// sections' one, so no fifth node is read and the 0 is the thickness,
// taken as 0,2 m. By hand: 8 nodes as written, bars 7-1 and 8-3 vertical
// (axis code 1), 6-4 horizontal (3), two placeholder sections, the
// thickness groups 0,25 and 0,2 m in order of appearance.
TEST_F(StartObszaru, ShellWithBarsReadFromTextFiles) {
  NoweZadanie(10);
  const std::string wezly = Zapisz("wezly.txt",
                                   "Węzły dachu\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 2 1 0\n5 1 1 0\n6 0 1 0\n"
                                   "7 0 0 -3\n8 2,0 0 -3,0\n");
  const std::string prety = Zapisz("prety.txt", "Słupy i belka\n1 7 1 0 0 1 1\n2 8 3 0 0 1 2\n3 6 4 0 0 1 1\n");
  const std::string plaskie = Zapisz("plaskie.txt", "Dach\n1 1 2 5 6 0,25\n2 2 3 4 5 0\n");
  const std::string d = "TFormStartPowloki.", z = "TFormZtxt.";
  ASSERT_EQ(Uruchom("Tobrin6", "expect " + d + "CheckBoxZebra 0\nclick " + d + "CheckBoxZebra\nclick " + d +
                                   "RadioButtonPliki\nclick " + d + "ButtonOK\nfile " + z + "OpenDialog " + wezly +
                                   "\nexpect " + z + "LabelWezly Węzłów: 8\nclick " + z + "SpeedButtonBelki\nfile " +
                                   z + "OpenDialog " + prety + "\nexpect " + z + "LabelBelki Prętów: 3\nclick " + z +
                                   "SpeedButtonPlaskie\nfile " + z + "OpenDialog " + plaskie + "\nexpect " + z +
                                   "LabelPlaskie Płaskich: 2\nclick " + z + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.TypModelu, 10);
  EXPECT_EQ(h.PretyIPowloki, 1);
  EXPECT_EQ(h.LiczbaWezlow, 8);
  EXPECT_EQ(h.LiczbaPretow, 3);
  EXPECT_EQ(h.LiczbaPlaskich, 2);
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const double xyz[8][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -3}, {2, 0, -3}};
  ASSERT_EQ(w.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(w[i].x, xyz[i][0]) << "węzeł " << i + 1;
    EXPECT_DOUBLE_EQ(w[i].y, xyz[i][1]) << "węzeł " << i + 1;
    EXPECT_DOUBLE_EQ(w[i].z, xyz[i][2]) << "węzeł " << i + 1;
  }
  struct PretOczekiwany {
    int w1, w2, kod, przekroj;
  };
  const PretOczekiwany pr[3] = {{7, 1, 1, 1}, {8, 3, 1, 2}, {6, 4, 3, 1}};
  const auto b = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(b.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b[i].Wezel1, pr[i].w1) << "pręt " << i + 1;
    EXPECT_EQ(b[i].Wezel2, pr[i].w2) << "pręt " << i + 1;
    EXPECT_EQ(b[i].WektorKIE, 0) << "pręt " << i + 1;
    EXPECT_EQ(b[i].KodOsi, pr[i].kod) << "pręt " << i + 1;
    EXPECT_EQ(b[i].Material, 1) << "pręt " << i + 1;
    EXPECT_EQ(b[i].Przekroj, pr[i].przekroj) << "pręt " << i + 1;
  }
  const auto s = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Nazwa.Tekst(), "Nr: 1");
  EXPECT_EQ(s[1].Nazwa.Tekst(), "Nr: 2");
  EXPECT_DOUBLE_EQ(s[1].A, 2);
  const std::array<std::int32_t, 5> el[2] = {{1, 2, 5, 6, 0}, {2, 3, 4, 5, 0}};
  const auto p = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(p.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p[i].Wezly[k], el[i][k]) << "element " << i + 1 << ", węzeł " << k + 1;
    EXPECT_EQ(p[i].Material, 1);
    EXPECT_EQ(p[i].Grubosc, i + 1);
  }
  // The dialog's concrete, its fourth class, is the elements' material 1,
  // the default steel follows it.
  const auto m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Beton C25/30");
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal PN-EN");
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_DOUBLE_EQ(g[0].h, 0.25);
  EXPECT_DOUBLE_EQ(g[1].h, 0.2);
}

// "Z plików" given up in the text dialog: no node file, "Anuluj". The
// material written for the files goes again and the task holds no model.
TEST_F(StartObszaru, ShellFromTextFilesGivenUpLeavesTheTaskEmpty) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", z = "TFormZtxt.";
  EXPECT_EQ(Uruchom("Tobrin6", "click " + d + "CheckBoxZebra\nclick " + d + "RadioButtonPliki\nclick " + d +
                                   "ButtonOK\nfile " + z + "OpenDialog cancel\nclick " + z + "SpeedButtonAnuluj\n" + kZamknij),
            0)
      << wynik_.Bledy;
  for (const char* r : {"MAT", "WEZ", "PLY", "BEL", "GRU", "PRZ"}) EXPECT_FALSE(Istnieje(r)) << r;
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.LiczbaWezlow, 0);
  EXPECT_EQ(h.LiczbaPlaskich, 0);
}

// The shell's circle "Typ A" is the sphere generator's disc of constant
// division, made in the working plane XZ: radius 3 m, 36 arc divisions
// (9 a quarter, made even: 10), the 40-gon outline of area
// 20 R² sin 9° = 28.1572 m², every node at y = 0 and within 3 m of the
// centre in X and Z.
TEST_F(StartObszaru, ShellCircleOfTypeALiesInTheWorkingPlane) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonXZ 1\nset " + d +
                                   "RadioButtonKolo 1\nexpect " + d + "ComboBoxTyp Typ A\nset " + d +
                                   "EditX 3 m\nset " + d + "EditdY 36\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_FALSE(el.empty());
  double zmax = 0;
  for (const TWezel& q : w) {
    EXPECT_EQ(q.y, 0);
    EXPECT_LE(std::hypot(q.x, q.z), 3 + 1e-9);
    zmax = std::max<double>(zmax, q.z);
  }
  EXPECT_NEAR(zmax, 3, 1e-9);
  double suma = 0;
  for (const TElementPlaski& e : el) suma += PoleWPlaszczyznie(w, e, &TWezel::x, &TWezel::z);
  EXPECT_NEAR(suma, 20 * 9 * std::sin(9 * std::numbers::pi / 180), 1e-6);
  EXPECT_EQ(Naglowek().RzutPlaski, 2);
}


// "Dodaj otwór.." in the real Tobrin6: the 6 × 6 m plate of 0,5 m squares,
// the dialog as it opens (radius 1 m, band 0,3 m, 18 divisions), the centre
// node (3,3) clicked. The division step (0,15 + 1)·2π/18 gives 18 parts on
// the band's middle circle, raised to 20; the band is two rings of 20
// quadrilaterals on circles of 1, 1,15 and 1,3 m, the old mesh inside 1,3 m
// cut out and the rest stitched to the outer circle. By hand: the mesh
// covers the square less the inner 20-gon, 36 − 10·sin(π/10) m²; no edge
// is used by more than two elements and the outline is the square's 24 m
// and the 20-gon's 20 chords of 2·sin(π/20) m.
// Held along w on the square's edges under its own weight, the real Kalder6
// carries 25 kN/m³ · h · A.
TEST_F(StartObszaru, OpeningInAPlateIsCutAndStitchedAndCarriesItsWeight) {
  NoweZadanie(9);
  const std::string d = "TFormStartPlyty.";
  ASSERT_EQ(Uruchom("Tobrin6", "set " + d + "EditX 6 m\nset " + d + "EditY 6 m\nset " + d + "EditdX 0,5 m\nset " + d +
                                   "EditdY 0,5 m\nclick " + d + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(169, 144));
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  const auto w0 = Rekordy<TWezel>(E().Pliki().WEZ);
  std::size_t srodek = w0.size();
  for (std::size_t i = 0; i < w0.size(); ++i)
    if (std::hypot(w0[i].x - 3, w0[i].y - 3) < 1e-9) srodek = i;
  ASSERT_LT(srodek, piksele.size());
  const std::string o = "TFormOtworKolo.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\n"
                               "click TFormDane.DodajOtwor\nexpect " + o + "EditPromien 1 m\nexpect " + o +
                               "EditSzer 0,3 m\nexpect " + o + "EditPodz 18\nclick " + o + "ButtonOK\n"
                               "mouse TFormDane.PaintBoxSzkic click " + std::to_string(piksele[srodek].X) + " " +
                               std::to_string(piksele[srodek].Y) + "\n"),
            0)
      << wynik_.Bledy;

  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  std::vector<TElementPlaski> el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  std::erase_if(el, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  const double pi = std::numbers::pi;
  // The band: 40 quadrilaterals whose corners lie on the three circles.
  int naPierscieniu = 0;
  for (const TElementPlaski& e : el) {
    bool wszystkie = e.Wezly[3] > 0;
    for (int k = 0; k < 4 && wszystkie; ++k) {
      const double r = std::hypot(w[e.Wezly[k] - 1].x - 3, w[e.Wezly[k] - 1].y - 3);
      wszystkie = std::fabs(r - 1) < 1e-9 || std::fabs(r - 1.15) < 1e-9 || std::fabs(r - 1.3) < 1e-9;
    }
    naPierscieniu += wszystkie;
  }
  EXPECT_EQ(naPierscieniu, 40);
  double pole = 0;
  std::map<std::pair<std::int32_t, std::int32_t>, int> krawedzie;
  for (const TElementPlaski& e : el) {
    int k = 0;
    while (k < 5 && e.Wezly[k] > 0) ++k;
    double a = 0;
    for (int i = 0; i < k; ++i) {
      const TWezel &p = w[e.Wezly[i] - 1], &q = w[e.Wezly[(i + 1) % k] - 1];
      a += 0.5 * (p.x * q.y - q.x * p.y);
      ++krawedzie[std::minmax(e.Wezly[i], e.Wezly[(i + 1) % k])];
    }
    EXPECT_GT(a, 1e-4);  // counter-clockwise, of a real area
    pole += a;
  }
  const double A = 36 - 10 * std::sin(pi / 10);
  EXPECT_NEAR(pole, A, 1e-9);
  double brzeg = 0;
  int ponadDwie = 0;
  for (const auto& [kr, n] : krawedzie) {
    ponadDwie += n > 2;
    if (n != 1) continue;
    const TWezel &p = w[kr.first - 1], &q = w[kr.second - 1];
    brzeg += std::hypot(q.x - p.x, q.y - p.y);
  }
  EXPECT_EQ(ponadDwie, 0);
  EXPECT_NEAR(brzeg, 24 + 40 * std::sin(pi / 20), 1e-9);

  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_FALSE(g.empty());
  for (const TElementPlaski& e : el) EXPECT_EQ(e.Grubosc, 1);
  ASSERT_NO_FATAL_FAILURE(PodporyICiezar(
      [](const TWezel& q) { return q.x < 1e-9 || q.y < 1e-9 || q.x > 6 - 1e-9 || q.y > 6 - 1e-9; }, {2}, {0, 0, -1}));
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\nclick TFormOblicz.ButtonOK\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -25 * g[0].h * A}, 1e-3);
}

// " Obiekty 3D " of the shell start ("M" down). "Walec" opens the cylinder
// dialog; its OK completes the start at once. R = 3 m, H = 3 m in 2 rows,
// 8 divisions round 360°: 3 rings of 8 nodes (the closing column is the
// first), 16 flat rectangles of 2·3·sin(π/8) × 1,5 m, the start's C25/30
// and 0,25 m. Fixed at its foot under its own weight: 25 · 0,25 · 8 ·
// 6 sin(π/8) · 3 = 344,415 kN.
TEST_F(StartObszaru, ShellCylinderFromTheObjectsGroupCalculatesToItsWeight) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", w = "TFormDaneWalca.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonWal 1\nexpect " + w +
                                   "EditR 3 m\nset " + w + "EditPh 2\nset " + w + "EditPk 8\nclick " + w +
                                   "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(24, 16));
  for (const TWezel& q : Rekordy<TWezel>(E().Pliki().WEZ)) {
    EXPECT_NEAR(std::hypot(q.x, q.y), 3, 1e-9);
    const double k = q.z / 1.5;
    EXPECT_NEAR(k, std::round(k), 1e-9);
  }
  ASSERT_NO_FATAL_FAILURE(MaterialyIGrubosc("Beton C25/30", 31000, true, 0.25));
  const auto grupy = Rekordy<TNazwaGrupy>(E().Pliki().GRP);
  ASSERT_EQ(grupy.size(), 1u);
  EXPECT_EQ(grupy[0].Nazwa.Tekst(), "Walec");
  EXPECT_EQ(Naglowek().TypModelu, 10);
  ASSERT_NO_FATAL_FAILURE(
      PodporyICiezar([](const TWezel& q) { return std::fabs(q.z) < 1e-9; }, {0, 1, 2, 3, 4, 5}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -25 * 0.25 * 8 * 6 * std::sin(std::numbers::pi / 8) * 3}, 1e-2);
}

// "Stożek": a full cone R = 3 m, H = 3 m, 3 divisions of the height and 3
// round 360° (a division typed as 1 becomes 3 on Enter). Rings of radius
// 3, 2, 1 m at z = 0, 1, 2 and the apex: 10 nodes, 6 trapezia and 3
// triangles at the apex (an odd count round) — the faces of a regular
// three-sided pyramid of base circumradius 3 m and height 3 m, of lateral
// area 3 · ½ · 3√3 · √(1,5² + 3²) = 26,1426 m². Its weight at 0,25 m:
// 163,391 kN.
TEST_F(StartObszaru, ShellConeFromTheObjectsGroupCalculatesToItsWeight) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", s = "TFormDaneStozka.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonSto 1\nexpect " + s +
                                   "EditR 3 m\nexpect " + s + "EditKat 360°\nexpect " + s + "EditPo 36\nset " + s +
                                   "EditPh 1\nkey " + s + "EditPh Enter\nexpect " + s + "EditPh 3\nset " + s +
                                   "EditPo 3\nclick " + s + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(w.size(), 10u);
  ASSERT_EQ(el.size(), 9u);
  int trojkaty = 0;
  for (const TElementPlaski& e : el) trojkaty += e.Wezly[3] == 0;
  EXPECT_EQ(trojkaty, 3);
  for (const TWezel& q : w) EXPECT_NEAR(std::hypot(q.x, q.y), 3 - q.z, 1e-9);
  const auto grupy = Rekordy<TNazwaGrupy>(E().Pliki().GRP);
  ASSERT_EQ(grupy.size(), 1u);
  EXPECT_EQ(grupy[0].Nazwa.Tekst(), "Stożek");
  ASSERT_NO_FATAL_FAILURE(
      PodporyICiezar([](const TWezel& q) { return std::fabs(q.z) < 1e-9; }, {0, 1, 2, 3, 4, 5}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -25 * 0.25 * 3 * 0.5 * 3 * std::sqrt(3.0) * std::sqrt(1.5 * 1.5 + 9)}, 1e-2);
}

// The cone's axis "-Z" from the base centre (0, 0, 5) builds downwards;
// 4 divisions round, 2 of the height. Full: rings r = 3 at z = 5 and 1,5
// at z = 3,5 (4 nodes each), the apex at z = 2, 4 quadrilaterals and 2
// fan-marked ones closing at the apex (an even count round). Truncated to
// a second radius of 1 m: rings 3, 2, 1 m at z = 5, 3,5, 2, no apex, 8
// quadrilaterals.
TEST_F(StartObszaru, ShellConeDownwardFullAndTruncated) {
  const struct {
    bool sciety;
    std::size_t wezly, elementy, wachlarze;
    double rGora;  // the radius at z = 2
  } przypadki[] = {{false, 9, 6, 2, 0}, {true, 12, 8, 0, 1}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.sciety ? "truncated" : "full");
    NoweZadanie(10);
    for (const char* r : {"WEZ", "PLY", "GRP"}) std::filesystem::remove(Plik(r));
    const std::string d = "TFormStartPowloki.", s = "TFormDaneStozka.";
    const std::string sciety = c.sciety ? "set " + s + "CheckBoxSc 1\nset " + s + "EditRr 1 m\n" : "";
    ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonSto 1\nset " + s +
                                     "EditZ0 5 m\nset " + s + "RadioButtonMZ 1\nset " + s + "EditPh 2\nset " + s +
                                     "EditPo 4\n" + sciety + "click " + s + "ButtonOK\n" + kZamknij),
              0)
        << wynik_.Bledy;
    const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    ASSERT_EQ(w.size(), c.wezly);
    ASSERT_EQ(el.size(), c.elementy);
    std::size_t wachlarze = 0;
    for (const TElementPlaski& e : el) wachlarze += e.OpcjaOsi == 1;
    EXPECT_EQ(wachlarze, c.wachlarze);
    for (const TWezel& q : w) {
      EXPECT_TRUE(q.z > 2 - 1e-9 && q.z < 5 + 1e-9) << q.z;
      // The radius falls linearly from 3 m at z = 5 to rGora at z = 2.
      EXPECT_NEAR(std::hypot(q.x, q.y), c.rGora + (3 - c.rGora) * (q.z - 2) / 3, 1e-9);
    }
  }
}

// "Kula": the full sphere of R = 3 m with the constant division and 8
// divisions round 360°: a quarter circle of L = 8/4 = 2 intervals, rings at
// the equator and at 45°, 3 elements a quarter (2 between the rings, 1
// fan-marked at the pole), copied round and mirrored: 24 elements on 8 + 2
// · 8 + 2 = 26 nodes, all on the sphere, group "Kula" in a 3-D object.
TEST_F(StartObszaru, ShellSphereFromTheObjectsGroup) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", k = "TFormDaneKuli.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonKul 1\nexpect " + k +
                                   "RadioButtonKula 1\nset " + k + "ComboBoxPodz 8\nclick " + k + "ButtonOK\n" +
                                   kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(Siatka(26, 24));
  for (const TWezel& q : Rekordy<TWezel>(E().Pliki().WEZ)) EXPECT_NEAR(std::hypot(q.x, q.y, q.z), 3, 1e-6);
  const auto grupy = Rekordy<TNazwaGrupy>(E().Pliki().GRP);
  ASSERT_EQ(grupy.size(), 1u);
  EXPECT_EQ(grupy[0].Nazwa.Tekst(), "Kula");
}

// "Skrzynia": a box 4 × 3 × 2 m in cells of at most 1 m (4, 3 and 2
// divisions) with a cover. Nodes: the bottom's 5 · 4 = 20, the two wall
// levels' perimeters of 2 · (4 + 3) = 14 each, the cover's 3 · 2 inner
// ones: 54; elements 12 + 2 · 8 + 2 · 6 + 12 = 52, in the groups "Dno",
// "Ściana 1" .. "Ściana 4", "Pokrywa". The start's 0,25 m stays thickness
// 1; bottom 0,4 m, walls 0,2 m (one record for both pairs) and cover 0,3 m
// are appended: 2, 3, 4. Weight: 25 · (12 · 0,4 + 28 · 0,2 + 12 · 0,3) =
// 350 kN, carried by the bottom.
TEST_F(StartObszaru, ShellBoxWithCoverCalculatesToItsWeight) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", b = "TFormDaneBoxa.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonSkr 1\nexpect " + b +
                                   "EditL 4 m\nexpect " + b + "EditB 3 m\nexpect " + b + "EditH 2 m\nset " + b +
                                   "EditOczko 1 m\nset " + b + "EditDno 0,4 m\nset " + b + "CheckBoxPokrywa 1\nset " +
                                   b + "EditPokrywa 0,3 m\nclick " + b + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(w.size(), 54u);
  ASSERT_EQ(el.size(), 52u);
  std::set<std::tuple<long, long, long>> miejsca;
  for (const TWezel& q : w) {
    miejsca.insert({std::lround(q.x), std::lround(q.y), std::lround(q.z)});
    EXPECT_TRUE(q.x == 0 || q.x == 4 || q.y == 0 || q.y == 3 || q.z == 0 || q.z == 2);
  }
  EXPECT_EQ(miejsca.size(), 54u);
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 4u);
  const double grubosci[] = {0.25, 0.4, 0.2, 0.3};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(g[i].h, grubosci[i]);
  const auto grupy = Rekordy<TNazwaGrupy>(E().Pliki().GRP);
  const std::vector<std::string> nazwy = {"Dno", "Ściana 1", "Ściana 2", "Ściana 3", "Ściana 4", "Pokrywa"};
  ASSERT_EQ(grupy.size(), nazwy.size());
  for (std::size_t i = 0; i < nazwy.size(); ++i) EXPECT_EQ(grupy[i].Nazwa.Tekst(), nazwy[i]);
  // Each element lies in its face, with its face's thickness.
  for (const TElementPlaski& e : el) {
    const TWezel& a = w[e.Wezly[0] - 1];
    const TWezel& c = w[e.Wezly[2] - 1];
    const int grupa = e.Grupa;
    const bool naZ = a.z == c.z, naY = a.y == c.y, naX = a.x == c.x;
    switch (grupa) {
      case 1: EXPECT_TRUE(naZ && a.z == 0); EXPECT_EQ(e.Grubosc, 2); break;
      case 2: EXPECT_TRUE(naY && a.y == 0); EXPECT_EQ(e.Grubosc, 3); break;
      case 3: EXPECT_TRUE(naY && a.y == 3); EXPECT_EQ(e.Grubosc, 3); break;
      case 4: EXPECT_TRUE(naX && a.x == 0); EXPECT_EQ(e.Grubosc, 3); break;
      case 5: EXPECT_TRUE(naX && a.x == 4); EXPECT_EQ(e.Grubosc, 3); break;
      case 6: EXPECT_TRUE(naZ && a.z == 2); EXPECT_EQ(e.Grubosc, 4); break;
      default: ADD_FAILURE() << "group " << grupa;
    }
  }
  ASSERT_NO_FATAL_FAILURE(
      PodporyICiezar([](const TWezel& q) { return q.z == 0; }, {0, 1, 2, 3, 4, 5}, {0, 0, -1}));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -350}, 1e-2);
}

// The box dialog refuses zero fields in its order (the cell before the
// length), putting each default back; then the defaults 4 × 3 × 2 m in
// cells of 0,3 m: 4/0,3 gives 13 parts of 0,3077 m > 0,3, so 14; 3 m 10
// parts, 2 m 7 (6 would be 0,333 m). Open at the top: the bottom's 14 ·
// 10, the long walls' 2 · 14 · 7 and the short walls' 2 · 10 · 7 = 476
// elements, 15 · 11 + 7 · 2 · (14 + 10) = 501 nodes, no group "Pokrywa".
TEST_F(StartObszaru, ShellBoxRefusesZeroFieldsThenMeshesItsDefaults) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", b = "TFormDaneBoxa.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonSkr 1\nset " + b +
                                   "EditL 0\nset " + b + "EditOczko 0\nclick " + b +
                                   "ButtonOK\nanswer \"Oczko nie może być zerowe\" OK\nexpect " + b +
                                   "EditOczko 0,3 m\nexpect " + b + "EditL 0\nclick " + b +
                                   "ButtonOK\nanswer \"Długość nie może być zerowa\" OK\nexpect " + b +
                                   "EditL 4 m\nclick " + b + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 501u);
  std::map<int, int> wGrupie;
  for (const TElementPlaski& x : Rekordy<TElementPlaski>(E().Pliki().PLY)) ++wGrupie[x.Grupa];
  EXPECT_EQ(wGrupie, (std::map<int, int>{{1, 140}, {2, 98}, {3, 98}, {4, 70}, {5, 70}}));
  const auto grupy = Rekordy<TNazwaGrupy>(E().Pliki().GRP);
  ASSERT_EQ(grupy.size(), 5u);
  EXPECT_EQ(grupy[4].Nazwa.Tekst(), "Ściana 4");
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_DOUBLE_EQ(g[1].h, 0.2);
}

// A cell larger than every edge: one element a face, the box of 6
// quadrilaterals on its 8 corners with the cover.
TEST_F(StartObszaru, ShellBoxOfCellsLargerThanItsEdgesHasOneElementAFace) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", b = "TFormDaneBoxa.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonSkr 1\nset " + b +
                                   "EditOczko 10 m\nset " + b + "CheckBoxPokrywa 1\nclick " + b + "ButtonOK\n" +
                                   kZamknij),
            0)
      << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 8u);
  for (const TWezel& q : w) EXPECT_TRUE((q.x == 0 || q.x == 4) && (q.y == 0 || q.y == 3) && (q.z == 0 || q.z == 2));
  EXPECT_EQ(Rekordy<TElementPlaski>(E().Pliki().PLY).size(), 6u);
}

// Thickness records are shared only by equal thicknesses: bottom and long
// walls of 0,2 m share the record after the start's 0,25 m (number 2), the
// short walls of 0,2005 m, half a millimetre thicker, get one of their own
// (number 3). A cell of 10 m gives one element a face: bottom, walls 1 to 4.
TEST_F(StartObszaru, ShellBoxSharesAThicknessRecordOnlyForAnEqualThickness) {
  NoweZadanie(10);
  const std::string d = "TFormStartPowloki.", b = "TFormDaneBoxa.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonMax\nset " + d + "RadioButtonSkr 1\nset " + b +
                                   "EditOczko 10 m\nset " + b + "EditDno 0,2 m\nset " + b + "EditDlugie 0,2 m\nset " +
                                   b + "EditKrotkie 0,2005 m\nclick " + b + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_DOUBLE_EQ(g[1].h, 0.2);
  EXPECT_DOUBLE_EQ(g[2].h, 0.2005);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(el.size(), 5u);
  const int grubosc[5] = {2, 2, 2, 3, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(el[i].Grupa, i + 1);
    EXPECT_EQ(el[i].Grubosc, grubosc[i]) << "group " << i + 1;
  }
}

// What the user can reach of " Obiekty 3D ": nothing with "M" up or with
// "Tarcza" on; after "Walec" cancelled in its dialog the region fields
// stay hidden until "M" is raised, which brings them back with "Prosty".
// A cancelled start leaves the task empty.
TEST_F(StartObszaru, ShellObjectsGroupFollowsTheOptionRangeAndWallsOnly) {
  const std::string d = "TFormStartPowloki.";
  const struct {
    std::string skrypt, blad;  // blad: the script's refusal, empty when it runs through
  } przebiegi[] = {
      {"set " + d + "RadioButtonWal 1\n", "RadioButtonWal nie jest widoczna"},
      {"click " + d + "SpeedButtonMax\nclick " + d + "SpeedButtonTarcza\nset " + d + "RadioButtonSto 1\n",
       "RadioButtonSto nie jest widoczna"},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonWal 1\nclick TFormDaneWalca.SpeedButtonAnuluj\nset " +
           d + "EditX 4 m\n",
       "EditX nie jest widoczna"},
      {"click " + d + "SpeedButtonMax\nset " + d + "RadioButtonWal 1\nclick TFormDaneWalca.SpeedButtonAnuluj\nexpect " +
           d + "RadioButtonWal 0\nclick " + d + "SpeedButtonMax\nset " + d + "EditX 4 m\nexpect " + d +
           "RadioButtonRow 1\nexpect " + d + "EditGr 0,25 m\nclick " + d + "SpeedButtonAnuluj\n",
       ""},
  };
  for (const auto& p : przebiegi) {
    SCOPED_TRACE(p.skrypt);
    NoweZadanie(10);
    const int kod = Uruchom("Tobrin6", p.skrypt);
    if (p.blad.empty()) {
      EXPECT_EQ(kod, 0) << wynik_.Bledy;
    } else {
      EXPECT_NE(kod, 0);
      EXPECT_NE(wynik_.Bledy.find(p.blad), std::string::npos) << wynik_.Bledy;
    }
    for (const char* r : {"WEZ", "PLY", "MAT", "GRU"}) EXPECT_FALSE(Istnieje(r)) << r;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
