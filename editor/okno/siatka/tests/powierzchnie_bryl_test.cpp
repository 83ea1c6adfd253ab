// The cylinder, cone and sphere families made by the real Tobrin6 from the
// plane-element menu's dialogs, read back from the task files and checked
// against the surfaces themselves: every new node on its surface (its
// distance from the axis or centre worked from the solid's dimensions), the
// element and node counts of the rings worked by hand, the outline of the
// mesh (the rims alone: no seam left open, no edge used three times), and
// the summed area of the elements against the closed-form area of the
// surface, short of it by no more than the faceting of its chords.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

constexpr double kPi = std::numbers::pi;

// One surface: what the user types into the dialog, the distance of a
// model point from the surface (0 on it, worked from the dimensions alone),
// the counts by hand, the outline length, the closed-form area and the
// relative faceting deficit the area may show.
struct PowierzchniaBryly {
  const char* nazwa;
  std::string skrypt;
  std::function<double(const TWezel&)> odleglosc;
  std::size_t wezly, elementy;
  double brzeg, pole, niedobor;
};

// The chord of an arc of radius r over the angle a.
double CieciwaBryly(double r, double a) { return 2 * r * std::sin(a / 2); }

// Distance of p from the range lo..hi (0 inside).
double PozaZakresem(double p, double lo, double hi) { return std::max({lo - p, p - hi, 0.0}); }

// A flat facet spanning the angle d of a circle keeps sin(d/2)/(d/2) of the
// arc's length, so it falls short by no more than (d/2)²/6; a cone's facet
// is also lower than the cone's generatrix, by (d/2)²·ΔR²/(2s²) at most
// (ΔR the fall of the radius over the slant height s).
double NiedoborObwodu(double d) { return (d / 2) * (d / 2) / 6; }

// A flat facet of a sphere spanning the angle a round and b along the
// meridian: its chords round fall short by (a/2)²/6, its chords along the
// meridian by (b/2)²/6, and the distance between the chords of two rings,
// which lie inside their rings by the factor cos(a/2), by up to (a/2)²/2
// where the meridian runs across the axis (near the pole). A quarter more
// covers the higher terms and the warped fans round the pole.
double NiedoborKuli(double a, double b) {
  return 1.25 * ((a / 2) * (a / 2) * (1.0 / 6 + 0.5) + (b / 2) * (b / 2) / 6);
}

std::vector<PowierzchniaBryly> PrzypadkiPowierzchniBryl() {
  const std::string menu = "click TFormDane.DodajWalec\n", w = "set TFormDaneWalca.", s = "set TFormDaneStozka.",
                    k = "set TFormDaneKuli.";
  std::vector<PowierzchniaBryly> v;
  // Cylinder R = 2 m, H = 3 m about (10, 0, 0) on +Z, 6 rows up and 24
  // round 360°: 7 rings of 24 nodes, 144 quadrilaterals; the two rims of
  // 24 chords of 15°; 2πRH = 12π m².
  v.push_back({"Walec360",
               menu + w + "EditR 2 m\n" + w + "EditH 3 m\n" + w + "EditPh 6\n" + w + "EditPk 24\n" + w +
                   "EditX0 10 m\nclick TFormDaneWalca.ButtonOK\n",
               [](const TWezel& p) { return std::fabs(std::hypot(p.x - 10, p.y) - 2) + PozaZakresem(p.z, 0, 3); },
               7 * 24, 144, 2 * 24 * CieciwaBryly(2, kPi / 12), 12 * kPi, NiedoborObwodu(kPi / 12)});
  // A quarter cylinder R = 3 m, H = 2 m along +X from (10, 0, 0), 4 rows
  // and 6 columns over 90°: 5 × 7 nodes, 24 quadrilaterals in the first
  // quadrant of YZ; the outline is two 2 m generators and two arcs of 6
  // chords of 15°; πRH/2 = 3π m².
  v.push_back({"CwiartkaWalcaWzdluzX",
               menu + w + "EditR 3 m\n" + w + "EditH 2 m\n" + w + "EditPh 4\n" + w + "EditPk 6\n" + w +
                   "EditK 90°\n" + w + "EditX0 10 m\nclick TFormDaneWalca.RadioButtonX\nclick TFormDaneWalca.ButtonOK\n",
               [](const TWezel& p) {
                 return std::fabs(std::hypot(p.y, p.z) - 3) + PozaZakresem(p.x, 10, 12) + PozaZakresem(p.y, 0, 3) +
                        PozaZakresem(p.z, 0, 3);
               },
               35, 24, 2 * 2 + 2 * 6 * CieciwaBryly(3, kPi / 12), 3 * kPi, NiedoborObwodu(kPi / 12)});
  // Full cone R = 3 m, H = 4 m about (10, 0, 0), 8 divisions up and 24
  // round: rings of radius 3(1 − z/4) at z = 0, 0,5 .. 3,5 (8 × 24 nodes)
  // and the apex; 7 × 24 quadrilaterals and, the count round being even,
  // 12 fan quadrilaterals at the apex. Slant height 5 m: πRs = 15π m². The
  // apex fans, warped, may lose a further fourth of the top band's share
  // (1/8²) of the area.
  const double stozek = NiedoborObwodu(kPi / 12) * (1 + 3.0 * 9 / 25) + 0.25 / 64;
  v.push_back({"StozekPelny",
               "click TFormDane.DodajStozek\n" + s + "EditR 3 m\n" + s + "EditH 4 m\n" + s + "EditX0 10 m\n" + s +
                   "EditPh 8\n" + s + "EditPo 24\nclick TFormDaneStozka.ButtonOK\n",
               [](const TWezel& p) {
                 return std::fabs(std::hypot(p.x - 10, p.y) - 3 * (1 - p.z / 4)) + PozaZakresem(p.z, 0, 4);
               },
               8 * 24 + 1, 7 * 24 + 12, 24 * CieciwaBryly(3, kPi / 12), 15 * kPi, stozek});
  // Truncated cone R = 3 m to 1 m over H = 2 m, 4 divisions up and 15
  // round: 5 rings of 15 nodes, 60 plane trapezia; rims of 15 chords of 24°
  // at both radii; π(R + R2)s with s = √(2² + 2²) = 2√2.
  v.push_back({"StozekSciety",
               "click TFormDane.DodajStozek\n" + s + "EditR 3 m\n" + s + "EditH 2 m\n" + s + "EditX0 10 m\n" + s +
                   "EditPh 4\n" + s + "EditPo 15\nset TFormDaneStozka.CheckBoxSc 1\n" + s +
                   "EditRr 1 m\nclick TFormDaneStozka.ButtonOK\n",
               [](const TWezel& p) {
                 return std::fabs(std::hypot(p.x - 10, p.y) - (3 - p.z)) + PozaZakresem(p.z, 0, 2);
               },
               75, 60, 15 * CieciwaBryly(3, 2 * kPi / 15) + 15 * CieciwaBryly(1, 2 * kPi / 15),
               4 * kPi * 2 * std::numbers::sqrt2, NiedoborObwodu(2 * kPi / 15) * (1 + 3.0 * 4 / 8)});
  // Sphere R = 2 m about (10, 0, 0), constant division, 32 round 360°: a
  // quarter has L = 8 intervals, 8 rings (7 × 8 quadrilaterals) and 4 pole
  // fans, 60 elements, 480 over the whole; 15 rings of 32 nodes and the two
  // poles; closed, so no outline; 4πR² = 16π m². Steps of 11,25° both ways.
  const double kula = NiedoborKuli(kPi / 16, kPi / 16);
  v.push_back({"KulaStalyPodzial",
               "click TFormDane.DodajKule\n" + k + "EditR 2 m\n" + k + "ComboBoxPodz 32\n" + k +
                   "EditX0 10 m\nclick TFormDaneKuli.ButtonOK\n",
               [](const TWezel& p) { return std::fabs(std::hypot(p.x - 10, p.y, p.z) - 2); }, 15 * 32 + 2, 480, 0,
               16 * kPi, kula});
  // A quarter hemisphere R = 2 m, constant division, 16 round 90°: L = 16,
  // 15 × 16 quadrilaterals and 8 pole fans; 16 rings of 17 nodes and the
  // pole; the outline the equator's quarter and two meridian quarters, 16
  // chords of 5,625° each; 2πR²/4 = 2π m².
  const double cwiartka = NiedoborKuli(kPi / 32, kPi / 32);
  v.push_back({"CwiartkaPolkuli",
               "click TFormDane.DodajKule\nclick TFormDaneKuli.RadioButtonPKula\n" + k + "EditR 2 m\n" + k +
                   "ComboBoxKat 90°\n" + k + "ComboBoxPodz 16\n" + k + "EditX0 10 m\nclick TFormDaneKuli.ButtonOK\n",
               [](const TWezel& p) {
                 return std::fabs(std::hypot(p.x - 10, p.y, p.z) - 2) + PozaZakresem(p.x, 10, 12) +
                        PozaZakresem(p.y, 0, 2) + PozaZakresem(p.z, 0, 2);
               },
               16 * 17 + 1, 15 * 16 + 8, 3 * 16 * CieciwaBryly(2, kPi / 32), 2 * kPi, cwiartka});
  // Dome of base radius 3 m and height 1 m, constant division, 5 rings, 32
  // round 360°: the sphere ρ = (9 + 1)/2 = 5 m about (10, 0, −4), the half
  // angle β = arccos(4/5); a quarter of L = 8 has 4 × 8 quadrilaterals and
  // 4 pole fans, 144 in all; 5 rings of 32 nodes and the pole; the outline
  // its base ring; 2πρH = 10π m². Meridian steps β/5, 11,25° round.
  const double beta = std::acos(0.8);
  const double kopula = NiedoborKuli(kPi / 16, beta / 5);
  v.push_back({"KopulaStalyPodzial",
               "click TFormDane.DodajKule\nclick TFormDaneKuli.RadioButtonOdc\n" + k + "EditR 3 m\n" + k +
                   "EditH 1 m\n" + k + "EditPp 5\n" + k + "ComboBoxPodz 32\n" + k +
                   "EditX0 10 m\nclick TFormDaneKuli.ButtonOK\n",
               [](const TWezel& p) {
                 return std::fabs(std::hypot(p.x - 10, p.y, p.z + 4) - 5) + PozaZakresem(p.z, 0, 1);
               },
               5 * 32 + 1, 144, 32 * CieciwaBryly(3, kPi / 16), 10 * kPi, kopula});
  // The same dome of variable division, 6 rings and 16 round: a quarter has
  // the pole fan, 2 five-node elements to ring 2, 4 quadrilaterals to ring
  // 3, 4 five-node elements to ring 4 (4 < 16 and 4 < 6), 8 quadrilaterals
  // to each of rings 5 and 6 (ring 8 is never reached): 27, 108 in all.
  // Rings of 8, 16, 16, 32, 32, 32 nodes and the pole; the outline its base
  // ring of 32 chords. Its area is checked no closer than the coarse pole
  // facets allow (45° round at ring 1): no more than the closed form, and
  // short of it by less than a tenth.
  v.push_back({"KopulaZmiennyPodzial",
               "click TFormDane.DodajKule\nclick TFormDaneKuli.RadioButtonOdc\n" + k +
                   "CheckBoxStaly 0\n" + k + "EditR 3 m\n" + k + "EditH 1 m\n" + k + "EditPp 6\n" + k +
                   "ComboBoxPodz 16\n" + k + "EditX0 10 m\nclick TFormDaneKuli.ButtonOK\n",
               [](const TWezel& p) {
                 return std::fabs(std::hypot(p.x - 10, p.y, p.z + 4) - 5) + PozaZakresem(p.z, 0, 1);
               },
               137, 108, 32 * CieciwaBryly(3, kPi / 16), 10 * kPi, 0.1});
  return v;
}

class PowierzchnieBryl : public TestObszaru, public ::testing::WithParamInterface<PowierzchniaBryly> {
 protected:
  // The solids go into a 3-D shell of one unit square at x = 2..3,
  // z = -1..0, far from them.
  void SetUp() override {
    TestObszaru::SetUp();
    ASSERT_NO_FATAL_FAILURE(PowlokaZKwadratem());
  }
};

TEST_P(PowierzchnieBryl, NodesOnTheSurfaceCountsOutlineAndArea) {
  const PowierzchniaBryly& c = GetParam();
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n" + c.skrypt),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(w.size(), 4 + c.wezly);
  ASSERT_EQ(el.size(), 1 + c.elementy);
  for (std::size_t i = 4; i < w.size(); ++i) EXPECT_LT(c.odleglosc(w[i]), 1e-9) << "node " << i + 1;
  double pole = 0;
  for (std::size_t i = 1; i < el.size(); ++i) pole += Pole3D(w, el[i]);
  EXPECT_LE(pole, c.pole * (1 + 1e-12));
  EXPECT_GE(pole, c.pole * (1 - c.niedobor)) << "deficit " << 1 - pole / c.pole;
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 4 + c.brzeg, 1e-9);  // the square's 4 m and the rims
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.LiczbaWezlow, static_cast<std::int32_t>(w.size()));
  EXPECT_EQ(h.LiczbaPlaskich, static_cast<std::int32_t>(el.size()));
}

INSTANTIATE_TEST_SUITE_P(Bryly, PowierzchnieBryl, ::testing::ValuesIn(PrzypadkiPowierzchniBryl()),
                         [](const ::testing::TestParamInfo<PowierzchniaBryly>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::edytor::test
