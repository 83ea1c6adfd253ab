// "Dodaj łuk.." with an elliptic or a parabolic arc in the headless main
// window of a space frame seen from above: the dialog filled, the start,
// the middle and the end picked by clicks at their nodes, and the chain of
// new nodes and bars read back from the task's files.
//
// The frame: nodes 1 A (0, 0, 0), 2 B, 3 E (8, 0, 0) (10, 0, 0 for the
// parabola), bars 1-2 and 2-3. The arc's frame: e1 = +X from A to E,
// e2 = +Y towards B.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/okno/edycja/dialogi_lukow.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "testy_wsparcie/calka_simpsona.h"

namespace qd6::edytor::test {
namespace {

constexpr double piLukuKrzywego = std::numbers::pi;

struct UstawieniaLukuKrzywego {
  const char* rodzaj;    // "E" ellipse, "P" parabola
  const char* sposob;    // "3" three points, "H" height
  const char* kat;       // "90", "180", "360" or "" (parabola)
  bool poLuku = true;    // along the arc, else along the chord
  std::string liczba;    // EditL
  std::string h;         // EditH (height), "" for three points
  std::string k;         // EditK (ratio), "" to keep 1
};

class LukKrzywy : public OknoPortalu {
 protected:
  // The dialog filled as `u` says, "OK"; then the three nodes clicked.
  void Luk(TFormDane& f, const UstawieniaLukuKrzywego& u) {
    ui::App().ModalHandler = [u](ui::Form& okno) {
      auto* d = dynamic_cast<TFormLuki*>(&okno);
      if (!d) return;
      (std::string(u.rodzaj) == "E" ? d->RadioButtonEliptyczny : d->RadioButtonParaboliczny).Click();
      if (std::string(u.sposob) == "H") d->RadioButtonWysokosc.Click();
      const std::string kat = u.kat;
      if (kat == "90") d->RadioButton90.Click();
      if (kat == "180") d->RadioButton180.Click();
      if (kat == "360") d->RadioButton360.Click();
      (u.poLuku ? d->RadioButtonLuku : d->RadioButtonCieciwy).Click();
      d->EditL.SetText(u.liczba);
      if (!u.h.empty()) d->EditH.SetText(u.h);
      if (!u.k.empty()) d->EditK.SetText(u.k);
      d->ButtonOK.Click();
    };
    f.SpeedButtonMenu.SetDown(true);
    f.SpeedButtonElem.Click();
    ASSERT_TRUE(f.EdycjaGeometrii->DodajLuk.Visible());
    f.EdycjaGeometrii->DodajLuk.Click();
    for (int w : {1, 2, 3}) KliknijWezel(f, w);
    EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
  // The chain of the new bars (after the frame's two) as its nodes, each
  // bar starting where the one before ended; `wezly` the node numbers.
  std::vector<TWezel> Lancuch(std::vector<int>* wezly = nullptr) {
    const std::vector<TWezel> w = Wez();
    const std::vector<TPret> b = Bel();
    std::vector<TWezel> l;
    for (std::size_t i = 2; i < b.size(); ++i) {
      if (i == 2) {
        l.push_back(w[b[i].Wezel1 - 1]);
        if (wezly) wezly->push_back(b[i].Wezel1);
      } else {
        EXPECT_EQ(b[i].Wezel1, b[i - 1].Wezel2) << "bar " << i + 1;
      }
      l.push_back(w[b[i].Wezel2 - 1]);
      if (wezly) wezly->push_back(b[i].Wezel2);
    }
    return l;
  }
  static double Cieciwa(const TWezel& p, const TWezel& q) { return std::hypot(q.x - p.x, q.y - p.y, q.z - p.z); }
};

// A half ellipse through three points on A (0, 0), B (6, 3·sin 60°),
// E (8, 0): centre S (4, 0), a = 4, and b = a·w/√(a² − o²) with o = 2,
// w = 3·√3/2 gives b = 3. Twenty bars along the arc: two quarters of ten,
// the chain from E over the top (4, 3) to A. Every node satisfies
// ((x − 4)/4)² + (y/3)² = 1; the first nine bars of each quarter have the
// chord Q/10, Q = (1,5·(a + b) − √(ab))·π/4 the quarter's approximate
// length, to the angle step 0,001° (at most a·1,75e-5 = 7e-5 m longer).
// The chords sum to the half perimeter ∫₀^π √(a² sin² t + b² cos² t) dt
// (Simpson's rule)
// less the chord error, at most Σ L³·κ²/24 with κ = a/b² the ellipse's
// greatest curvature.
TEST_F(LukKrzywy, HalfEllipseThroughThreePointsAlongTheArc) {
  auto f = OtworzRameZGory({{0, 0, 0}, {6, 3 * std::sqrt(3.0) / 2, 0}, {8, 0, 0}});
  ASSERT_NO_FATAL_FAILURE(Luk(*f, {"E", "3", "180", true, "20", "", ""}));
  std::vector<int> numery;
  const std::vector<TWezel> l = Lancuch(&numery);
  ASSERT_EQ(l.size(), 21u);
  EXPECT_EQ(numery.front(), 3);
  EXPECT_EQ(numery.back(), 1);
  Punkt(l[10], 4, 3, 0);
  for (std::size_t j = 0; j < l.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(std::pow((l[j].x - 4) / 4, 2) + std::pow(l[j].y / 3, 2), 1, 1e-9);
    EXPECT_NEAR(l[j].z, 0, 1e-12);
  }
  const double a = 4, b = 3, Q = (1.5 * (a + b) - std::sqrt(a * b)) * piLukuKrzywego / 4;
  double suma = 0, blad = 0;
  for (std::size_t j = 0; j + 1 < l.size(); ++j) {
    const double c = Cieciwa(l[j], l[j + 1]);
    suma += c;
    blad += c * c * c * std::pow(a / (b * b), 2) / 24;
    // The second quarter mirrors the first backwards: its odd bar (what
    // the quarter's length leaves) is its first, at the top.
    if (j != 9 && j != 10) {
      SCOPED_TRACE(j);
      EXPECT_GE(c, Q / 10 - 1e-12);
      EXPECT_LE(c, Q / 10 + 7e-5);
    }
  }
  EXPECT_NEAR(Cieciwa(l[9], l[10]), Cieciwa(l[10], l[11]), 1e-12);
  const double polowa = testy::CalkaSimpsona(
      [&](double t) { return std::hypot(a * std::sin(t), b * std::cos(t)); }, 0, piLukuKrzywego);
  EXPECT_LE(suma, polowa);
  EXPECT_GE(suma, polowa - 1.1 * blad);
}

// A whole ellipse of the height 2 on the 8 m chord, twenty bars with their
// projections on the chord equally spaced: four quarters of five, x of the
// nodes at S ± a·(1 − k/5) to the angle step (a·sin φ·1,75e-5 ≤ 7e-5 m),
// every node on ((x − 4)/4)² + (y/2)² = 1, and the chain closing at its
// first node E.
TEST_F(LukKrzywy, WholeEllipseOfAHeightAlongTheChordClosesAtItsStart) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 1, 0}, {8, 0, 0}});
  ASSERT_NO_FATAL_FAILURE(Luk(*f, {"E", "H", "360", false, "20", "2 m", ""}));
  std::vector<int> numery;
  const std::vector<TWezel> l = Lancuch(&numery);
  ASSERT_EQ(l.size(), 21u);
  EXPECT_EQ(numery.front(), 3);
  EXPECT_EQ(numery.back(), 3);
  EXPECT_EQ(numery[10], 1);
  // Quarter by quarter: (a, 0) → (0, b) → (−a, 0) → (0, −b) → (a, 0).
  const double znak[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (std::size_t j = 0; j < l.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(std::pow((l[j].x - 4) / 4, 2) + std::pow(l[j].y / 2, 2), 1, 1e-9);
    const std::size_t c = std::min<std::size_t>(j / 5, 3), k = j - 5 * c;
    // Quarters 1 and 3 run from the major axis, 2 and 4 towards it.
    const double udzial = c % 2 == 0 ? 1 - k / 5.0 : k / 5.0;
    EXPECT_NEAR(l[j].x, 4 + znak[c][0] * 4 * udzial, 7e-5);
    if (k != 0 && k != 5) {
      EXPECT_GT(l[j].y * znak[c][1], 0);
    }
  }
}

// A negative height puts the half ellipse on the far side of the chord
// from B: every node on ((x − 4)/4)² + (y/2)² = 1 with y ≤ 0, the chain
// of twenty bars from E over (4, −2) to A.
TEST_F(LukKrzywy, NegativeHeightMirrorsTheEllipseAcrossTheChord) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 1, 0}, {8, 0, 0}});
  ASSERT_NO_FATAL_FAILURE(Luk(*f, {"E", "H", "180", true, "20", "-2 m", ""}));
  const std::vector<TWezel> l = Lancuch();
  ASSERT_EQ(l.size(), 21u);
  Punkt(l.front(), 8, 0, 0);
  Punkt(l[10], 4, -2, 0);
  Punkt(l.back(), 0, 0, 0);
  for (std::size_t j = 0; j < l.size(); ++j) {
    EXPECT_NEAR(std::pow((l[j].x - 4) / 4, 2) + std::pow(l[j].y / 2, 2), 1, 1e-9) << j;
    EXPECT_LE(l[j].y, 1e-12) << j;
  }
}

// A quarter ellipse of the height 3 on A: centre A, a = 8, b = 3, from E
// (8, 0) to (0, 3), five bars along the arc with the longest twice the
// shortest: the chords grow by q = 2^(1/4) from bar to bar (the last one
// taking what is left); the ratio 1/2 makes the same chain.
TEST_F(LukKrzywy, QuarterEllipseWithGrowingBarsAndTheReciprocalRatio) {
  for (const char* stosunek : {"2", "0,5"}) {
    SCOPED_TRACE(stosunek);
    auto f = OtworzRameZGory({{0, 0, 0}, {5, 2, 0}, {8, 0, 0}});
    ASSERT_NO_FATAL_FAILURE(Luk(*f, {"E", "H", "90", true, "5", "3 m", stosunek}));
    const std::vector<TWezel> l = Lancuch();
    ASSERT_EQ(l.size(), 6u);
    Punkt(l.front(), 8, 0, 0);
    Punkt(l.back(), 0, 3, 0);
    const double q = std::pow(2.0, 0.25);
    for (std::size_t j = 0; j < l.size(); ++j)
      EXPECT_NEAR(std::pow(l[j].x / 8, 2) + std::pow(l[j].y / 3, 2), 1, 1e-9) << j;
    for (std::size_t j = 1; j + 2 < l.size(); ++j)
      EXPECT_NEAR(Cieciwa(l[j], l[j + 1]) / Cieciwa(l[j - 1], l[j]), q, 1e-3) << j;
    f.reset();
  }
}

// A parabola through A (0, 0), B (2, 2,56), E (10, 0): about M (5, 0)
// y = β + α·x² with β = 4, α = −0,16 (B at x = −3: 4 − 0,16·9 = 2,56).
// Nine bars become ten, five a side, the chain from E over the vertex
// (5, 4), the sixth node, to A. Every node on y = 4 − 0,16·(x − 5)²;
// along the arc the first four chords of the half are the half length
// over 5, the half length being ∫₀⁵ √(1 + (2αx)²) dx =
// [k·x·√(1 + k²x²) + asinh(k·x)]/(2k) with k = 0,32, to the x step 1e-5
// (each chord at most 1e-5·√(1 + k²·25) longer). The chords sum to twice
// the half length less the chord error, at most Σ L³·κ²/24, κ = 2|α|.
TEST_F(LukKrzywy, ParabolaThroughThreePointsHasAnEvenNumberOfBars) {
  auto f = OtworzRameZGory({{0, 0, 0}, {2, 2.56, 0}, {10, 0, 0}});
  ASSERT_NO_FATAL_FAILURE(Luk(*f, {"P", "3", "", true, "9", "", ""}));
  EXPECT_EQ(E().Edycja.ParametryLuku.LiczbaCzesciLuku, 10);
  std::vector<int> numery;
  const std::vector<TWezel> l = Lancuch(&numery);
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(numery.front(), 3);
  EXPECT_EQ(numery.back(), 1);
  Punkt(l[5], 5, 4, 0);
  for (std::size_t j = 0; j < l.size(); ++j)
    EXPECT_NEAR(l[j].y, 4 - 0.16 * (l[j].x - 5) * (l[j].x - 5), 1e-9) << j;
  const double k = 0.32, x = 5;
  const double polowa = (k * x * std::sqrt(1 + k * k * x * x) + std::asinh(k * x)) / (2 * k);
  double suma = 0, blad = 0;
  for (std::size_t j = 0; j + 1 < l.size(); ++j) {
    const double c = Cieciwa(l[j], l[j + 1]);
    suma += c;
    blad += c * c * c * k * k / 24;
    if (j < 4) {
      EXPECT_GE(c, polowa / 5 - 1e-9) << j;
      EXPECT_LE(c, polowa / 5 + 1e-5 * std::sqrt(1 + k * k * 25) + 1e-9) << j;
    }
  }
  EXPECT_LE(suma, 2 * polowa);
  EXPECT_GE(suma, 2 * polowa - 1.1 * blad);
}

// A parabola of the height 2 along the chord of 10 m: x of the nodes at
// the tenths of the chord, y = 2·(1 − ((x − 5)/5)²).
TEST_F(LukKrzywy, ParabolaOfAHeightAlongTheChord) {
  auto f = OtworzRameZGory({{0, 0, 0}, {3, 1, 0}, {10, 0, 0}});
  ASSERT_NO_FATAL_FAILURE(Luk(*f, {"P", "H", "", false, "10", "2 m", ""}));
  const std::vector<TWezel> l = Lancuch();
  ASSERT_EQ(l.size(), 11u);
  for (std::size_t j = 0; j < l.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(l[j].x, 10 - static_cast<double>(j), 1e-9);
    EXPECT_NEAR(l[j].y, 2 * (1 - std::pow((l[j].x - 5) / 5, 2)), 1e-9);
  }
}

// Picks that make no such arc give their message and leave the files as
// they were: the middle point beyond the end of the major axis, the
// parabola's middle point square above its end, three points on a line.
TEST_F(LukKrzywy, BadPicksGiveTheirMessageAndChangeNothing) {
  struct Przypadek {
    const char* nazwa;
    std::vector<TWezel> wezly;
    UstawieniaLukuKrzywego u;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"ellipse, B past E", {{0, 0, 0}, {9, 1, 0}, {8, 0, 0}}, {"E", "3", "180", true, "10", "", ""},
       "Zły punkt środkowy"},
      {"parabola, B above E", {{0, 0, 0}, {10, 3, 0}, {10, 0, 0}}, {"P", "3", "", true, "10", "", ""},
       "Zły węzeł pośredni"},
      {"ellipse, collinear", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {"E", "3", "180", true, "10", "", ""},
       "Trzy węzły na prostej"},
      {"parabola, collinear", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {"P", "3", "", true, "10", "", ""},
       "Trzy węzły na prostej"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    auto f = OtworzRameZGory(c.wezly);
    const int przed = IleKomunikatow(c.komunikat);
    ASSERT_NO_FATAL_FAILURE(Luk(*f, c.u));
    EXPECT_EQ(IleKomunikatow(c.komunikat), przed + 1);
    EXPECT_EQ(Wez().size(), 3u);
    EXPECT_EQ(Bel().size(), 2u);
    f.reset();
  }
}

}  // namespace
}  // namespace qd6::edytor::test
