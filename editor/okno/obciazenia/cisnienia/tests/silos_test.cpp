// "Silos kołowy.." in the real Tobrin6 on a cylinder made by the editor's
// own "Walec.." generator: the silo dialog, the pick of three nodes of the
// top ring, and the continuous-load types and pressure records read back
// against Janssen's depth function worked by hand; and on the same
// cylinder "Lepkość cieczy..", the tangential load of a liquid turning
// about the cylinder's axis.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/silos.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/schematy.h"

namespace qd6::edytor::test {
namespace {

namespace ob = obciazenia;

class Silosy : public TestObszaru {
 protected:
  // A shell task with one load case and two unit-thick squares at z = 0:
  // element 1 (nodes 1..4) inside the silo's circle, -1..1 in x and y, and
  // element 2 (nodes 5..8) outside it, x = 5..7. Then "Walec..": R = 2 m,
  // H = 8 m, 4 rows of 2 m, 8 round, thickness 0,3 m: rings of nodes 9..16,
  // 17..24, .., 41..48 at z = 0, 2, .., 8, the wall elements 3..34 row by
  // row from the foot.
  void SetUp() override {
    TestObszaru::SetUp();
    std::vector<TWezel> w(8);
    const double xy[8][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {5, -1}, {7, -1}, {7, 1}, {5, 1}};
    for (int i = 0; i < 8; ++i) w[i].x = xy[i][0], w[i].y = xy[i][1];
    std::vector<TElementPlaski> el(2);
    for (int k = 0; k < 2; ++k) {
      for (int i = 0; i < 4; ++i) el[k].Wezly[i] = 4 * k + i + 1;
      el[k].Material = el[k].Grubosc = el[k].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    ASSERT_NO_FATAL_FAILURE(PowlokaZJednymSchematem(0.01f));
    ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajWalec\n"
                            "set TFormDaneWalca.EditR 2 m\nset TFormDaneWalca.EditH 8 m\nset TFormDaneWalca.EditPh 4\n"
                            "set TFormDaneWalca.EditPk 8\nset TFormDaneWalca.ComboBoxGr 0,3 m\n"
                            "click TFormDaneWalca.ButtonOK\n"),
              0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    ASSERT_EQ(Elementy().size(), 34u);
    px_ = PikseleWezlow();
    ASSERT_EQ(px_.size(), 48u);
  }
  // The silo dialog opened in the case with the full range of loads; the
  // script lines `pola` fill it, then OK, clicks on three nodes of the
  // top ring (z = 8) and the lines `po`.
  int Silos(const std::string& pola, const std::string& po = "") {
    return UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Silos\n" +
                         pola + "click TFormSilos.ButtonOK\n" + KlikSzkicu(px_[40]) + KlikSzkicu(px_[42]) +
                         KlikSzkicu(px_[45]) + po);
  }
  std::vector<TTypObcCiaglego> Typy() {
    std::vector<TTypObcCiaglego> t;
    if (E().Pliki().TYC.Istnieje()) { EXPECT_EQ(E().Pliki().TYC.CzytajWszystkie(t), StanPliku::Ok); }
    return t;
  }
  std::vector<TCisnienie> Cisnienia() {
    std::vector<TCisnienie> c;
    if (E().Pliki().CIS.Istnieje()) { EXPECT_EQ(E().Pliki().CIS.CzytajWszystkie(c), StanPliku::Ok); }
    return c;
  }
  // By hand, for the slender silo of γ = 15, μ = 0,4, φi = 30°, Z = 8 m
  // with its flat bottom: the case's vertical load, Cw × the wall friction
  // μ·pho·Y on each wall element's area (a chord 4 sin 22,5° wide, 2 m
  // high, centres at 1, 3, 5, 7 m) plus Cd × the bottom pressure on 4 m².
  double PionowaSumaSmuklego(double cw, double cd) {
    const double d = 3.7, K = 0.55, mi = 0.4, g = 15, Z = 8;
    const double pho = g * d / (4 * mi), z0 = d / (4 * K * mi), pdna = g * z0 * (1 - std::exp(-Z / z0));
    const double A = 4 * std::sin(std::numbers::pi / 8) * 2;
    double tarcie = 0;
    for (double zc : {1, 3, 5, 7}) tarcie += 8 * A * mi * pho * (1 - std::exp(-(Z - zc) / z0));
    return -(cw * tarcie + cd * 4 * pdna);
  }
  // The sums of case 1 as the editor reads the task back.
  ob::SumyObciazen SumySchematu() {
    EXPECT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    EXPECT_TRUE(CzytajModel(StanEdytora()));
    EXPECT_TRUE(ob::OtworzSchemat(E(), 1));
    const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
    ZakonczObciazenia(StanEdytora());
    return s;
  }
  std::vector<ui::TPoint> px_;
};

// γ = 15 kN/m³, μ = 0,4, φi = 30° (K = 1,1·(1 − sin 30°) = 0,55), Z the
// top 8 m, a slender silo with a flat bottom, filling. By hand: the inner
// diameter d = 2R − t = 3,7 m, (Z − zmin)/d = 2,16 ≥ 2; pho = γ·d/(4μ) =
// 34,6875 kPa, z0 = d/(4Kμ) = 4,2045 m. Every wall element (centres at z =
// 1, 3, 5, 7) gets Y = 1 − e^(−(8 − zc)/z0); the bottom type "Na dno"
// holds γ·z0·(1 − e^(−8/z0)) and goes on the square inside the circle
// alone. The case's vertical load is the wall friction and the bottom's
// pressure; round the ring the horizontal pressures cancel.
TEST_F(Silosy, SlenderWallByJanssenAndItsFlatBottom) {
  ASSERT_EQ(Silos("expect TFormSilos.EditOpis Na walec\nexpect TFormSilos.EditZ 8 m\n"
                  "set TFormSilos.EditGam 15\nset TFormSilos.EditMi 0,4\nset TFormSilos.EditFi 30\n"
                  "key TFormSilos.EditFi Enter\nexpect TFormSilos.EditK 0,55\n"
                  "click TFormSilos.RadioButtonPlaskie\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const double d = 3.7, K = 0.55, mi = 0.4, g = 15, Z = 8;
  const double pho = g * d / (4 * mi), z0 = d / (4 * K * mi), pdna = g * z0 * (1 - std::exp(-Z / z0));
  const std::vector<TTypObcCiaglego> t = Typy();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Opis.Tekst(), "Na walec");
  EXPECT_EQ(t[1].Opis.Tekst(), "Na dno");
  for (const TTypObcCiaglego& typ : t) {
    SCOPED_TRACE(typ.Opis.Tekst());
    EXPECT_EQ(typ.Rodzaj, TRodzajObcCiaglego::rcSilos);
    EXPECT_EQ(typ.TekstCh.Tekst(), "1");
    EXPECT_EQ(typ.TekstCw.Tekst(), "1");
    EXPECT_EQ(typ.P[0], 8.0f);
    EXPECT_EQ(typ.P[1], 15.0f);
    EXPECT_EQ(typ.P[2], 30.0f);
    EXPECT_EQ(typ.P[3], 0.4f);
    EXPECT_EQ(typ.P[5], 0.0f);
    EXPECT_NEAR(typ.P[6], z0, 1e-5);
  }
  EXPECT_NEAR(t[0].P[4], pho, 1e-4);
  EXPECT_NEAR(t[1].P[4], pdna, 1e-4);
  const std::vector<TCisnienie> c = Cisnienia();
  ASSERT_EQ(c.size(), 33u);
  for (int k = 0; k < 32; ++k) {
    SCOPED_TRACE("wall element " + std::to_string(k + 3));
    const double zc = 2 * (k / 8) + 1;
    EXPECT_EQ(c[k].Element, k + 3);
    EXPECT_EQ(c[k].Schemat, 1);
    EXPECT_EQ(c[k].Typ, 1);
    EXPECT_NEAR(c[k].Polozenie, 1 - std::exp(-(Z - zc) / z0), 1e-6);
  }
  EXPECT_EQ(c[32].Element, 1);
  EXPECT_EQ(c[32].Typ, 2);
  EXPECT_EQ(c[32].Polozenie, 1.0);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Silos - napełnianie");

  const ob::SumyObciazen s = SumySchematu();
  EXPECT_NEAR(s.P[2], PionowaSumaSmuklego(1, 1), 1e-3);
  EXPECT_NEAR(s.P[0], 0, 1e-3);
  EXPECT_NEAR(s.P[1], 0, 1e-3);

  // "Pokaż typ" shows the wall's type in the silo dialog, read-only.
  const std::string f = "TFormSilos.";
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.PokazTypCis1\n"
                          "expect " + f + "EditOpis Na walec\nexpect " + f + "EditGam 15 kN/m^3\nexpect " + f +
                          "EditMi 0,4\nexpect " + f + "EditFi 30°\nexpect " + f + "EditK 0,55\nexpect " + f +
                          "EditZ 8 m\nexpect " + f + "CheckBoxSmukly 1\nclick " + f + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Typy().size(), 2u);
  EXPECT_EQ(Cisnienia().size(), 33u);
}

// A squat silo (angle of repose φr = 30°) in discharge, Ch = 1,2, Cw = 1,1,
// the equivalent surface at 7,2 m: h0 = R·tan φr/3 = 0,3849 m, (Z − h0 −
// zmin)/(2R) = 1,70 ≤ 2, and the top row (centres at 7 m, above Z − h0 =
// 6,815 m) gets no pressure. The others get Y = 1 − ((Z − zc − h0)/(z0 −
// h0) + 1)^n with n = −(1 + tan φr)·(1 − h0/z0); no bottom type (the
// hopper shape is kept).
TEST_F(Silosy, SquatWallInDischargeLeavesTheRowAboveTheSurface) {
  ASSERT_EQ(Silos("set TFormSilos.EditGam 15\nset TFormSilos.EditMi 0,4\nset TFormSilos.EditK 0,5\n"
                  "key TFormSilos.EditK Enter\nexpect TFormSilos.EditFi 33,06°\nset TFormSilos.EditFi 30\n"
                  "key TFormSilos.EditFi Enter\nclick TFormSilos.CheckBoxSmukly\nexpect TFormSilos.CheckBoxSmukly 0\nset TFormSilos.EditStok 30\n"
                  "set TFormSilos.EditZ 7,2\nclick TFormSilos.RadioButtonOpr\nset TFormSilos.EditCh 1,2\n"
                  "set TFormSilos.EditCw 1,1\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const double d = 3.7, K = 0.55, mi = 0.4, Z = 7.2, R = 2;
  const double z0 = d / (4 * K * mi), h0 = R * std::tan(std::numbers::pi / 6) / 3;
  const double n = -(1 + std::tan(std::numbers::pi / 6)) * (1 - h0 / z0);
  const std::vector<TTypObcCiaglego> t = Typy();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Opis.Tekst(), "Na walec");
  EXPECT_EQ(t[0].TekstCh.Tekst(), "1,2");
  EXPECT_EQ(t[0].TekstCw.Tekst(), "1,1");
  EXPECT_EQ(t[0].P[5], 30.0f);
  EXPECT_NEAR(t[0].P[0], Z, 1e-6);
  const std::vector<TCisnienie> c = Cisnienia();
  ASSERT_EQ(c.size(), 24u);
  for (int k = 0; k < 24; ++k) {
    SCOPED_TRACE("wall element " + std::to_string(k + 3));
    const double zc = 2 * (k / 8) + 1;
    EXPECT_EQ(c[k].Element, k + 3);
    EXPECT_NEAR(c[k].Polozenie, 1 - std::pow((Z - zc - h0) / (z0 - h0) + 1, n), 1e-5);
  }
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Silos - opróżnianie");
}

// The hopper below the wall of the first case: a frustum of 8 quadrilaterals
// (elements 35..42) from the wall's foot ring (nodes 9..16, radius 2 m at
// z = 0) down to a ring of radius 0,5 m at z = -1,5 (nodes 49..56), the
// wall itself laid first by the real editor (slender, filling, γ = 15, μ =
// 0,4, φi = 30°). Drawing that case leaves the vertical pressure at the
// wall's foot, pvft = γ·z0·(1 − e^(−8/z0)), and z0. The hopper run from
// nodes 9, 11, 14 of the upper ring and node 49 on the generatrix: zmin =
// −1,5, zmax = 0, rmin = 0,5, rmax = 2, so β = 45° and hh = rmax/tan β = 2 m;
// filling gives F = 1 − 0,2/(1 + tan β/μ) and n = 1,6·μ/tan β. At the
// elements' centres (z = −0,75) x = hh + zc − zmax = 1,25 m and pv =
// γ·hh/(n − 1)·(x/hh − (x/hh)^n) + pvft·(x/hh)^n; the factor is F·pv/pvft.
// The outlet (rmin > 0) adds "Na dno" of γ·z0·(1 − e^(−(8 + 1,5)/z0)).
TEST_F(Silosy, HopperBelowTheDrawnWallByItsTransitionPressure) {
  std::vector<TWezel> w = Wezly();
  std::vector<TElementPlaski> el = Elementy();
  for (int k = 0; k < 8; ++k) {
    TWezel p{};
    p.x = 0.5 * std::cos(k * std::numbers::pi / 4), p.y = 0.5 * std::sin(k * std::numbers::pi / 4), p.z = -1.5;
    w.push_back(p);
  }
  for (int k = 0; k < 8; ++k) {
    TElementPlaski q{};
    const std::int32_t n[4] = {9 + k, 9 + (k + 1) % 8, 49 + (k + 1) % 8, 49 + k};
    std::copy(n, n + 4, q.Wezly);
    q.Material = q.Grubosc = q.Grupa = 1;
    el.push_back(q);
  }
  ASSERT_EQ(E().Pliki().WEZ.ZapiszWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaWezlow = 56, h.LiczbaPlaskich = 42;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  px_ = PikseleWezlow();
  ASSERT_EQ(Silos("set TFormSilos.EditGam 15\nset TFormSilos.EditMi 0,4\nset TFormSilos.EditFi 30\n"
                  "key TFormSilos.EditFi Enter\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  ASSERT_EQ(Cisnienia().size(), 32u);

  const double d = 3.7, K = 0.55, mi = 0.4, g = 15, Z = 8;
  const double z0 = d / (4 * K * mi), pvft = g * z0 * (1 - std::exp(-Z / z0));
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  E().WidoczneWezly.assign(56, 1);
  E().WidocznePlaskie.assign(42, 1);
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  std::vector<TTypObcCiaglego> typy = Typy();
  ASSERT_EQ(typy.size(), 1u);
  ob::PrzejscieSilosu(E(), E().Obciazenia.Cisnienia, typy);
  EXPECT_NEAR(E().Silos.PionowePrzejscie, pvft, 1e-3);
  EXPECT_NEAR(E().Silos.GlebokoscZ0, z0, 1e-5);

  auto punkt = [&](int n) { return TPunkt3{w[n - 1].x, w[n - 1].y, w[n - 1].z}; };
  std::int32_t numer = 0;
  ASSERT_EQ(ob::LiczParcieSilosu(E(), {punkt(9), punkt(11), punkt(14), punkt(49)}, typy[0], numer),
            ob::WynikSilosu::Zadano);
  EXPECT_EQ(numer, 3);
  const double tanB = 1, hh = 2, F = 1 - 0.2 / (1 + tanB / mi), n = 1.6 * mi / tanB, u = 1.25 / hh;
  const double pv = g * hh / (n - 1) * (u - std::pow(u, n)) + pvft * std::pow(u, n);
  typy = Typy();
  ASSERT_EQ(typy.size(), 3u);
  EXPECT_EQ(typy[1].Opis.Tekst(), "Na stożek");
  EXPECT_NEAR(typy[1].P[4], pvft, 1e-3);
  EXPECT_NEAR(typy[1].P[6], z0, 1e-5);
  EXPECT_EQ(typy[2].Opis.Tekst(), "Na dno");
  EXPECT_NEAR(typy[2].P[4], g * z0 * (1 - std::exp(-(Z + 1.5) / z0)), 1e-3);
  int lej = 0;
  for (const TCisnienie& r : E().Obciazenia.Cisnienia) {
    if (r.Element < 35) continue;
    ++lej;
    EXPECT_EQ(r.Typ, 2) << "element " << r.Element;
    EXPECT_NEAR(r.Polozenie, F * pv / pvft, 1e-5) << "element " << r.Element;
  }
  EXPECT_EQ(lej, 8);
  ZakonczObciazenia(StanEdytora());
}

// "Skaluj.." of a case of silo pressures calibrates them: the wall and
// bottom of the slender silo above, then Ch = 1,2 and Cw = 1,5, which is
// copied into the bottom's multiplier, that one then typed as 2. The texts
// land in the types' multiplier fields; the case's vertical load becomes
// 1,5 × the wall friction plus 2 × the bottom pressure on 4 m².
TEST_F(Silosy, CalibrationWritesTheMultipliersIntoTheTypes) {
  ASSERT_EQ(Silos("set TFormSilos.EditGam 15\nset TFormSilos.EditMi 0,4\nset TFormSilos.EditFi 30\n"
                  "key TFormSilos.EditFi Enter\nclick TFormSilos.RadioButtonPlaskie\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::string k = "TFormSkalaSilosu.";
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.SkalujCis\n"
                          "expect " + k + "EditCh 1\nexpect " + k + "EditCw 1\nexpect " + k + "EditCd 1\nexpect " + k +
                          "Label3 Mnożnik obciążenia dna\nset " + k + "EditCh 1,2\nset " + k + "EditCw 1,5\nexpect " + k +
                          "EditCd 1,5\nset " + k + "EditCd 2\nclick " + k + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TTypObcCiaglego> t = Typy();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].TekstCh.Tekst(), "1,2");
  EXPECT_EQ(t[0].TekstCw.Tekst(), "1,5");
  EXPECT_EQ(t[1].TekstCw.Tekst(), "2");
  EXPECT_NEAR(SumySchematu().P[2], PionowaSumaSmuklego(1.5, 2), 1e-3);
}

// The dialog's refusals and the slenderness check, each writing nothing: a
// friction coefficient of 0 ("0,1" put back), a surface above the model
// ("Tak" puts the top 8 m back), and a slender silo whose surface at 7 m
// gives (Z − zmin)/d = 7/3,7 < 2: "To nie jest silos smukły".
TEST_F(Silosy, RefusalsAndANotSlenderSiloWriteNothing) {
  ASSERT_EQ(Silos("set TFormSilos.EditMi 0\nclick TFormSilos.ButtonOK\n"
                  "answer \"Współczynnik tarcia\" OK\nexpect TFormSilos.EditMi 0,1\n"
                  "set TFormSilos.EditZ 9\nclick TFormSilos.ButtonOK\n"
                  "answer \"Wsp.powierzchni zastępczej\" Tak\nexpect TFormSilos.EditZ 8 m\n"
                  "set TFormSilos.EditZ 7\n",
                  "answer \"To nie jest silos smukły\" OK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_TRUE(Typy().empty());
  EXPECT_TRUE(Cisnienia().empty());
}

// "Lepkość cieczy.." with 2,5 kPa: three nodes not in one plane across a
// global axis are refused ("Oś wirowania nie może być ukośna", nothing
// written, the pick goes on); three of the top ring (z = 8 for all) give
// the Z axis: one type of kind 7 named "Oś Z p=2,5kPa" holding the load
// and x, y of the three nodes, laid with the value 0 on all 34 drawn plane
// elements, the case named "Lepkość cieczy". "Zadaj obc." of that type
// then picks three other nodes of the foot ring and lays a second type of
// the same load and their x, y over the same elements, with no dialog.
TEST_F(Silosy, ViscosityTakesTheAxisAlongWhichTheArcDoesNotSpread) {
  const std::string o = "TFormOdchylka.";
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.LepkoscCieczy\n"
                          "expect " + o + "EditOdchylka 1 kPa\nset " + o + "EditOdchylka 2,5\nclick " + o + "ButtonOK\n" +
                          KlikSzkicu(px_[8]) + KlikSzkicu(px_[17]) + KlikSzkicu(px_[26]) +
                          "answer \"Oś wirowania nie może\" OK\n" + KlikSzkicu(px_[40]) + KlikSzkicu(px_[42]) +
                          KlikSzkicu(px_[45]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  auto sprawdzTyp = [&](const TTypObcCiaglego& t, std::initializer_list<int> wezly) {
    EXPECT_EQ(t.Rodzaj, TRodzajObcCiaglego::rcLepkosc);
    EXPECT_EQ(t.Opis.Tekst(), "Oś Z p=2,5kPa");
    EXPECT_EQ(t.P[0], 2.5f);
    int k = 1;
    for (int n : wezly) {
      EXPECT_NEAR(t.P[k++], w[n - 1].x, 1e-6) << "node " << n;
      EXPECT_NEAR(t.P[k++], w[n - 1].y, 1e-6) << "node " << n;
    }
  };
  auto sprawdzCisnienia = [&](std::int32_t typ) {
    const std::vector<TCisnienie> c = Cisnienia();
    ASSERT_EQ(c.size(), 34u);
    for (std::size_t k = 0; k < c.size(); ++k) {
      EXPECT_EQ(c[k].Element, static_cast<std::int32_t>(k + 1));
      EXPECT_EQ(c[k].Typ, typ);
      EXPECT_EQ(c[k].Polozenie, 0.0);
    }
  };
  std::vector<TTypObcCiaglego> t = Typy();
  ASSERT_EQ(t.size(), 1u);
  sprawdzTyp(t[0], {41, 43, 46});
  sprawdzCisnienia(1);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Lepkość cieczy");

  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.ZadajObcCis1\n" +
                          KlikSzkicu(px_[9]) + KlikSzkicu(px_[11]) + KlikSzkicu(px_[14]) +
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  t = Typy();
  ASSERT_EQ(t.size(), 2u);
  sprawdzTyp(t[1], {10, 12, 15});
  sprawdzCisnienia(2);
}

}  // namespace
}  // namespace qd6::edytor::test
