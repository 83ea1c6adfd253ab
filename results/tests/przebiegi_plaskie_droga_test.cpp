// Values at the points of result courses, on tasks written through the
// editor's store, solved by the real Kalder6 through the editor's calculate
// path and opened by the results program: the simply supported square plate
// of the road tests (moments, face stresses, deflections, rotations,
// transverse forces and support reactions against Navier's series and the
// published deflection coefficient), the envelope of two load cases
// against the enumeration of their combinations, a wall column under its
// own weight (membrane forces and stresses against statics) and a free
// plate on Winkler springs (the subgrade pressure equals the load).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/reakcje.h"
#include "results/warstwy_plaskie.h"
#include "results/wartosci_przebiegu.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "results/tests/plyta_navier.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

constexpr double kPiPrzebiegiPlaskieDroga = std::numbers::pi;
// E of the fixture's concrete [kN/m²] and the plate stiffness D [kNm].
constexpr double kE = 3.0e7;
const double kD = kE * kH * kH * kH / (12 * (1 - kNi * kNi));

// Navier's deflection of the plate and its slope ∂w/∂x (odd m, n):
//   w     = Σ 16 q a⁴ / (π⁶ D m n (m² + n²)²) sin(mπx/a) sin(nπy/a)
//   ∂w/∂x = Σ 16 q a³ / (π⁵ D n (m² + n²)²) cos(mπx/a) sin(nπy/a)
double UgiecieNaviera(double x, double y) {
  double s = 0;
  for (int m = 1; m < 200; m += 2)
    for (int n = 1; n < 200; n += 2)
      s += std::sin(m * kPiPrzebiegiPlaskieDroga * x / kA) * std::sin(n * kPiPrzebiegiPlaskieDroga * y / kA) / (m * n * std::pow(m * m + n * n, 2.0));
  return 16 * kQ * std::pow(kA, 4) / (std::pow(kPiPrzebiegiPlaskieDroga, 6) * kD) * s;
}
double NachylenieNaviera(double x, double y) {
  double s = 0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2)
      s += std::cos(m * kPiPrzebiegiPlaskieDroga * x / kA) * std::sin(n * kPiPrzebiegiPlaskieDroga * y / kA) / (n * std::pow(m * m + n * n, 2.0));
  return 16 * kQ * std::pow(kA, 3) / (std::pow(kPiPrzebiegiPlaskieDroga, 5) * kD) * s;
}

class PrzebiegiPlaskie : public TestPlytyNaviera {
 protected:
  void TearDown() override {
    ::ui::App().ModalHandler = nullptr;
    TestPlytyNaviera::TearDown();
  }
  // The task solved by the real programs and opened by the results program
  // with its first variant shown; every message is recorded and answered.
  void Otworz() {
    ASSERT_NO_FATAL_FAILURE(Licz());
    ::ui::App().ModalHandler = [this](::ui::Form& f) {
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
        komunikaty.push_back(m->PanelOpis.Caption());
        m->SpeedButtonNie.Click();
      }
    };
    wyniki::NowyStan();
    ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
    ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
    // The variants' attributes, as the program's start reads them.
    wyniki::CzytajAtrybutyWariantow(wyniki::Stan());
    wyniki::Stan().BiezacyWariant = 1;
  }
  // The node position nearest (x, y).
  static int WezelW(const wyniki::Wyniki& w, double x, double y) {
    int c = 0;
    double najblizej = 1e9;
    for (int i = 1; i <= w.LiczbaWezlow(); ++i) {
      const double r = std::hypot(w.WspolrzedneWezlow[i - 1][0] - x, w.WspolrzedneWezlow[i - 1][1] - y);
      if (r < najblizej) najblizej = r, c = i;
    }
    return c;
  }
  // One course line of the given points.
  static void Linia(wyniki::Wyniki& w, const std::vector<std::int32_t>& punkty) {
    w.Plaskie.PunktyPrzebiegu = punkty;
    w.Plaskie.PunktyLiniiPrzebiegu = {static_cast<std::int32_t>(punkty.size())};
  }
  // The elements of the row through the plate's centre (centroids at
  // y = 2.75, x = 0.25 .. 5.75), and the nodes of the line y = 3.
  static std::vector<std::int32_t> ElementyWiersza(const wyniki::Wyniki& w) {
    std::vector<std::int32_t> p;
    for (int i = 0; i < kN; ++i) p.push_back(ElementW(w, 0.25 + 0.5 * i, 2.75));
    return p;
  }
  static std::vector<std::int32_t> WezlyLinii(const wyniki::Wyniki& w) {
    std::vector<std::int32_t> p;
    for (int i = 0; i <= kN; ++i) p.push_back(WezelW(w, 0.5 * i, 3));
    return p;
  }
  std::vector<std::string> komunikaty;
};

// The moments along the row through the centre follow Navier's series; the
// twisting moment of a corner element and the principal moments agree with
// the series and the tensor's closed form; "Obliczeniowe" of a variant
// multiplies each value by the factor of its own sign; the bottom-face
// stress of the row is 6 mx / h² of the series.
TEST_F(PrzebiegiPlaskie, MomentsAndFaceStressesAlongTheCentreRowFollowNavier) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  w.Warstwa.MomentyPlyt = true;
  const std::vector<std::int32_t> wiersz = ElementyWiersza(w);
  Linia(w, wiersz);
  const double Mc = Navier(2.75, 2.75).Mx;  // ≈ 0.0429 q a² = 15.4 kNm/m

  struct Przypadek {
    std::uint8_t skladowa;
    double (*oczekiwane)(double x);
  };
  const Przypadek przypadki[] = {
      {1, [](double x) { return Navier(x, 2.75).Mx; }},
      {2, [](double x) { return Navier(x, 2.75).My; }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.skladowa));
    w.Plaskie.Menu.SkladowaMomentu = p.skladowa;
    std::vector<double> m(wiersz.size(), 0.0);
    ASSERT_TRUE(WartosciPrzebiegu(w, m));
    EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kNm/m");
    // 3 % of the centre value on a 12 x 12 mesh of four-node elements.
    for (int i = 0; i < kN; ++i) EXPECT_NEAR(m[i], p.oczekiwane(0.25 + 0.5 * i), 0.03 * Mc) << "x = " << 0.25 + 0.5 * i;
  }

  // The corner elements' twisting moment within 6 %, where it changes fastest.
  Linia(w, {ElementW(w, 0.25, 0.25), ElementW(w, 5.75, 0.25)});
  w.Plaskie.Menu.SkladowaMomentu = 3;
  std::vector<double> ms(2, 0.0);
  WartosciMomentowDoMapy(w, ms);
  const double Mxy = std::fabs(Navier(0.25, 0.25).Mxy);
  EXPECT_NEAR(std::fabs(ms[0]), Mxy, 0.06 * Mxy);
  EXPECT_NEAR(ms[1], -ms[0], 0.01 * Mxy) << "neighbouring corners twist the other way";

  // Principal moments of an element off the axes: the closed form of the
  // plane tensor, m1,2 = (mx + my)/2 ± √(((mx − my)/2)² + mS²).
  Linia(w, {ElementW(w, 1.25, 4.25)});
  std::array<double, 5> s{};
  for (std::uint8_t c : {1, 2, 3, 5, 6}) {
    w.Plaskie.Menu.SkladowaMomentu = c;
    std::vector<double> v(1, 0.0);
    WartosciMomentowDoMapy(w, v);
    s[c <= 3 ? c - 1 : c - 2] = v[0];
  }
  ASSERT_GT(std::fabs(s[2]), 0.1);
  const double sr = (s[0] + s[1]) / 2, pr = std::hypot((s[0] - s[1]) / 2, s[2]);
  EXPECT_NEAR(s[3], sr + pr, 1e-9 * (1 + pr));
  EXPECT_NEAR(s[4], sr - pr, 1e-9 * (1 + pr));

  // Design values by PN-B: 1.5 for positive values, 0.9 for the others.
  w.Menu.ObliczenWar = true;
  w.Menu.WgPNB = true, w.Menu.WgPNEN = false;
  w.MnoznikiDodatnie = {1.5};
  w.MnoznikiUjemne = {0.9};
  Linia(w, {ElementW(w, 2.75, 2.75), ElementW(w, 0.25, 0.25), ElementW(w, 5.75, 0.25)});
  std::vector<double> d(3, 0.0);
  w.Plaskie.Menu.SkladowaMomentu = 1;
  WartosciMomentowDoMapy(w, d);
  w.Plaskie.Menu.SkladowaMomentu = 3;
  std::vector<double> dS(3, 0.0);
  WartosciMomentowDoMapy(w, dS);
  w.Menu.ObliczenWar = false;
  std::vector<double> c(3, 0.0), cS(3, 0.0);
  w.Plaskie.Menu.SkladowaMomentu = 1;
  WartosciMomentowDoMapy(w, c);
  w.Plaskie.Menu.SkladowaMomentu = 3;
  WartosciMomentowDoMapy(w, cS);
  EXPECT_NEAR(d[0], 1.5 * c[0], 1e-9 * Mc);
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(dS[i], (cS[i] > 0 ? 1.5 : 0.9) * cS[i], 1e-9 * Mc) << i;

  // The face stress σx of the bottom face along the row: 6 mx / h² [MPa].
  w.Warstwa.MomentyPlyt = false;
  w.Warstwa.NaprezeniaPowierzchni = true;
  w.Plaskie.Menu.SkladowaNaprezen = 1;
  w.Plaskie.Menu.GoraPlyty = false;
  Linia(w, wiersz);
  std::vector<double> sx(wiersz.size(), 0.0);
  ASSERT_TRUE(WartosciPrzebiegu(w, sx));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "MPa");
  for (int i = 0; i < kN; ++i)
    EXPECT_NEAR(sx[i], 6 * Navier(0.25 + 0.5 * i, 2.75).Mx / (kH * kH) / 1000, 0.03 * 6 * Mc / (kH * kH) / 1000) << i;
  // The top face carries the opposite stress.
  w.Plaskie.Menu.GoraPlyty = true;
  std::vector<double> gora(wiersz.size(), 0.0);
  WartosciNaprezenDoMapy(w, gora);
  for (int i = 0; i < kN; ++i) EXPECT_NEAR(gora[i], -sx[i], 1e-12) << i;

  // A point beyond the elements keeps what the caller put there.
  Linia(w, {static_cast<std::int32_t>(kN * kN + 7)});
  std::vector<double> poza(1, 123.0);
  WartosciNaprezenDoMapy(w, poza);
  EXPECT_EQ(poza[0], 123.0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The deflection along the line y = 3 follows Navier's series in mm, the
// centre equals the published coefficient 0.00406 q a⁴ / D, and the turn
// of the middle of a supported edge is the series' slope in degrees.
TEST_F(PrzebiegiPlaskie, DeflectionsInMillimetresAndTurnsInDegrees) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  w.Warstwa.Ugiecia = true;
  Linia(w, WezlyLinii(w));
  w.WarstwyPretow.Pokaz.SkladowaUgiec = 6;  // "Z"
  std::vector<double> u(kN + 1, 0.0);
  ASSERT_TRUE(WartosciPrzebiegu(w, u));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "mm");
  // 0.00406 q a⁴ / D = 0.00406 · 10 · 1296 / 20833.3 = 2.526 mm, downwards.
  const double wc = 0.00406 * kQ * std::pow(kA, 4) / kD * 1000;
  EXPECT_NEAR(wc, UgiecieNaviera(3, 3) * 1000, 0.001 * wc);
  EXPECT_NEAR(u[kN / 2], -wc, 0.03 * wc);
  for (int i = 0; i <= kN; ++i) EXPECT_NEAR(u[i], -UgiecieNaviera(0.5 * i, 3) * 1000, 0.03 * wc) << i;
  EXPECT_NEAR(u[0], 0, 1e-3 * wc) << "a supported node";

  // The turn about Y of the node in the middle of the edge x = 0.
  w.WarstwyPretow.Pokaz.SkladowaUgiec = 8;  // "Yy"
  Linia(w, {WezelW(w, 0, 3)});
  std::vector<double> obrot(1, 0.0);
  WartosciUgiecDoMapy(w, obrot);
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "°");
  const double kat = NachylenieNaviera(0, 3) * 180 / kPiPrzebiegiPlaskieDroga;  // ≈ 0.15°
  EXPECT_NEAR(std::fabs(obrot[0]), kat, 0.03 * kat);
}

// Two load cases, the weight (permanent) and the same weight upwards
// (variable): the envelope by summation of characteristic values admits
// the combinations {1} and {1, 2}, so its maximum is v1 + max(0, v2) and its
// minimum v1 + min(0, v2) at every point (a v2 within the zero threshold
// counting as 0); "Pokaż razem" gives 2n values,
// the maxima first; "Tylko maximum" and "Tylko minimum" one bound each.
TEST_F(PrzebiegiPlaskie, EnvelopeOfTwoCasesIsTheEnumerationOfTheirCombinations) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Grawitacja[2] = -1;
  s2.Grawitacja[2] = 1;
  for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
  s1.Atrybut = Staly;
  s2.Atrybut = Zmienny;
  Schematy({s1, s2});
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  w.Menu.CharakterObw = true, w.Menu.ObliczenObw = false;
  w.Menu.SumujObw = true, w.Menu.AutomatEN = w.Menu.WyborKombEN = w.Menu.WyborObw = false;

  struct Warstwa {
    const char* nazwa;
    bool TWarstwaWynikow::*przelacznik;
    bool elementy;
  };
  const Warstwa warstwy[] = {{"mX", &TWarstwaWynikow::MomentyPlyt, true},
                             {"sigma X", &TWarstwaWynikow::NaprezeniaPowierzchni, true},
                             {"Z", &TWarstwaWynikow::Ugiecia, false}};
  w.Plaskie.Menu.SkladowaMomentu = 1;
  w.Plaskie.Menu.SkladowaNaprezen = 1;
  w.WarstwyPretow.Pokaz.SkladowaUgiec = 6;
  for (const Warstwa& l : warstwy) {
    SCOPED_TRACE(l.nazwa);
    w.Warstwa = TWarstwaWynikow{};
    w.Warstwa.*l.przelacznik = true;
    std::vector<std::int32_t> punkty = l.elementy ? ElementyWiersza(w) : WezlyLinii(w);
    // A corner element twists, so its moments change sign within the line.
    if (l.elementy) punkty.push_back(ElementW(w, 0.25, 0.25));
    Linia(w, punkty);
    const std::size_t n = punkty.size();
    std::vector<double> a(n, 0.0), b(n, 0.0);
    w.BiezacyWariant = 1;
    ASSERT_TRUE(WartosciPrzebiegu(w, a));
    w.BiezacyWariant = 2;
    ASSERT_TRUE(WartosciPrzebiegu(w, b));
    double najwieksze = 0;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(b[i], -a[i], 1e-6 * (1 + std::fabs(a[i]))) << "the upward weight mirrors the weight, " << i;
      najwieksze = std::max(najwieksze, std::fabs(a[i]));
    }
    ASSERT_GT(najwieksze, 0);

    w.BiezacyWariant = 0;
    w.Menu.RazemObw = true, w.Menu.MaxObw = w.Menu.MinObw = false;
    std::vector<double> razem(2 * n, 0.0);
    ASSERT_TRUE(WartosciPrzebiegu(w, razem));
    // A variable contribution counts when it exceeds the zero threshold in
    // the file's units (metres for the deflections shown in mm).
    const double skala = l.elementy ? 1.0 : 0.001;
    auto liczy = [&](double x) { return std::fabs(x * skala) > w.ProgZera() ? x : 0.0; };
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(razem[i], a[i] + std::max(0.0, liczy(b[i])), 1e-9 * najwieksze) << "max " << i;
      EXPECT_NEAR(razem[n + i], a[i] + std::min(0.0, liczy(b[i])), 1e-9 * najwieksze) << "min " << i;
    }
    w.Menu.RazemObw = false, w.Menu.MaxObw = true;
    std::vector<double> maks(n, 0.0);
    WartosciPrzebiegu(w, maks);
    w.Menu.MaxObw = false, w.Menu.MinObw = true;
    std::vector<double> min(n, 0.0);
    WartosciPrzebiegu(w, min);
    w.Menu.MinObw = false, w.Menu.RazemObw = true;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(maks[i], razem[i]) << i;
      EXPECT_EQ(min[i], razem[n + i]) << i;
    }
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The support reactions along the edge y = 0: they hold the whole load
// q a² = 360 kN with the other three edges (a quarter each by symmetry, the
// corners shared); "Jednostkowe" divides each by its share of the course,
// 0.25 m at the ends and 0.5 m inside, and a one-point line by 1 m; values
// below the zero threshold become 0 up to the caller's last index.
TEST_F(PrzebiegiPlaskie, ReactionsPerMetreOfTheCourseAndTheZeroThreshold) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  w.Warstwa.Reakcje = true;
  w.Menu.PokazReakcje = true;
  w.SkladoweReakcji = {0, 0, 1, 0, 0, 0};
  std::vector<std::int32_t> obwod;
  for (int i = 0; i < kN; ++i) obwod.push_back(WezelW(w, 0.5 * i, 0));
  for (int i = 0; i < kN; ++i) obwod.push_back(WezelW(w, kA, 0.5 * i));
  for (int i = 0; i < kN; ++i) obwod.push_back(WezelW(w, kA - 0.5 * i, kA));
  for (int i = 0; i < kN; ++i) obwod.push_back(WezelW(w, 0, kA - 0.5 * i));
  Linia(w, obwod);
  std::vector<double> R(obwod.size(), 0.0);
  ASSERT_TRUE(WartosciPrzebiegu(w, R));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kN");
  double suma = 0;
  for (double r : R) suma += r;
  EXPECT_NEAR(std::fabs(suma), kQ * kA * kA, 1e-3 * kQ * kA * kA);

  // The edge y = 0 as a line of its own: per metre of the course.
  std::vector<std::int32_t> krawedz;
  for (int i = 0; i <= kN; ++i) krawedz.push_back(WezelW(w, 0.5 * i, 0));
  Linia(w, krawedz);
  std::vector<double> sily(krawedz.size(), 0.0), naMetr(krawedz.size(), 0.0);
  WartosciReakcjiDoMapy(w, sily, kN);
  w.WarstwyPretow.Pokaz.JednostkoweRea = true;
  WartosciReakcjiDoMapy(w, naMetr, kN);
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kN/m");
  for (int i = 0; i <= kN; ++i) {
    const double L = i == 0 || i == kN ? 0.25 : 0.5;
    EXPECT_NEAR(naMetr[i], sily[i] / L, 1e-9 * (1 + std::fabs(sily[i]))) << i;
  }
  EXPECT_GT(std::fabs(sily[kN / 2]), 1.0);
  // A line of one point takes the length 1.
  Linia(w, {krawedz[kN / 2]});
  std::vector<double> jeden(1, 0.0);
  WartosciReakcjiDoMapy(w, jeden, 0);
  EXPECT_NEAR(jeden[0], sily[kN / 2], 1e-9 * std::fabs(sily[kN / 2]));

  // A zero threshold above every reaction clears the values up to the
  // caller's last index only.
  w.WarstwyPretow.Pokaz.JednostkoweRea = false;
  w.NaglowekZadania.LiczbaMinimalna = 1e6f;
  Linia(w, krawedz);
  std::vector<double> prog(krawedz.size(), 0.0);
  WartosciReakcjiDoMapy(w, prog, kN / 2);
  for (int i = 0; i <= kN; ++i) EXPECT_EQ(prog[i], i <= kN / 2 ? 0.0 : sily[i]) << i;
}

// The transverse force qX of the elements next to the middle of an edge
// and at a quarter point follows Navier's Qx, its shear stress is
// max(|qx|, |qy|) / h in MPa.
TEST_F(PrzebiegiPlaskie, TransverseForcesFollowNavier) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  w.Warstwa.SilyPoprzeczne = true;
  w.Menu.CharakterWar = true;
  const std::pair<double, double> miejsca[] = {{0.25, 2.75}, {1.25, 1.25}, {1.75, 2.75}};
  std::vector<std::int32_t> p;
  for (auto [x, y] : miejsca) p.push_back(ElementW(w, x, y));
  Linia(w, p);
  std::vector<double> qx(p.size(), 0.0), qy(p.size(), 0.0), tau(p.size(), 0.0);
  w.Plaskie.Menu.SkladowaPoprzeczna = 1;
  ASSERT_TRUE(WartosciPrzebiegu(w, qx));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kN/m");
  w.Plaskie.Menu.SkladowaPoprzeczna = 2;
  WartosciSilDoMapy(w, qy);
  w.Plaskie.Menu.SkladowaPoprzeczna = 3;
  WartosciSilDoMapy(w, tau);
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "MPa");
  const double podloga = 0.005 * QxNaviera(0.25, 2.75);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto [x, y] = miejsca[i];
    EXPECT_NEAR(qx[i], QxNaviera(x, y), 0.03 * std::fabs(QxNaviera(x, y)) + podloga) << i;
    EXPECT_NEAR(qy[i], QxNaviera(y, x), 0.03 * std::fabs(QxNaviera(y, x)) + podloga) << i;
    EXPECT_NEAR(tau[i], std::max(std::fabs(qx[i]), std::fabs(qy[i])) / kH / 1000, 1e-12) << i;
  }
}

// A wall column 1 m wide, 4 m high, 0.25 m thick (2 x 4 elements), its foot
// held, under its own weight γ = 24 kN/m³: ny = −γ (H − y) t at the centroids
// of the left column (−21, −15, −9, −3 kN/m), σy = ny / t in MPa, nx = 0.
TEST_F(PrzebiegiPlaskie, WallColumnMembraneForcesAreTheWeightAboveAndStressesOverTheThickness) {
  const double B = 1, H = 4, t = 0.25, gamma = 24;
  TarczaPodCiezarem(B, H, t, gamma, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  std::vector<std::int32_t> kolumna;
  for (double y : {0.5, 1.5, 2.5, 3.5}) kolumna.push_back(ElementW(w, 0.25, y));
  Linia(w, kolumna);
  const double ny[4] = {-21, -15, -9, -3};

  w.Warstwa.SilyTarczowe = true;
  w.Plaskie.Menu.SkladowaTarczowa = 2;
  std::vector<double> n(4, 0.0);
  ASSERT_TRUE(WartosciPrzebiegu(w, n));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kN/m");
  w.Plaskie.Menu.SkladowaTarczowa = 1;
  std::vector<double> nx(4, 0.0);
  WartosciNaprezenDoMapy(w, nx);

  w.Warstwa.SilyTarczowe = false;
  w.Warstwa.NaprezeniaPowierzchni = true;
  w.Plaskie.Menu.SkladowaNaprezen = 2;
  std::vector<double> s(4, 0.0);
  ASSERT_TRUE(WartosciPrzebiegu(w, s));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "MPa");
  w.Plaskie.Menu.SkladowaNaprezen = 6;  // "Sigma 2": the compression itself
  std::vector<double> s2(4, 0.0);
  WartosciNaprezenDoMapy(w, s2);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(n[i], ny[i], 0.05);
    EXPECT_NEAR(nx[i], 0, 0.05);
    EXPECT_NEAR(s[i], ny[i] / t / 1000, 0.0002);
    EXPECT_NEAR(s[i] * t * 1000, n[i], 1e-9) << "membrane force = stress × thickness";
    EXPECT_NEAR(s2[i], s[i], 0.0002);
  }
}

// A free plate 4 m square on Winkler springs k = 10 MPa/m under its own
// weight q = 10 kN/m²: the subgrade pushes back q under every element of the
// diagonal; the envelope of the one case has both bounds q; a course with
// no points is left alone.
TEST_F(PrzebiegiPlaskie, SubgradeUnderAPlateOnSpringsIsTheLoad) {
  constexpr int n = 4;
  ASSERT_NO_FATAL_FAILURE(PlytaNaPodlozu(4, n, 10));
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  w.Warstwa.Podloze = true;
  std::vector<std::int32_t> przekatna;
  for (int i = 0; i < n; ++i) przekatna.push_back(ElementW(w, 0.5 + i, 0.5 + i));
  Linia(w, przekatna);
  std::vector<double> p(n, 0.0);
  ASSERT_TRUE(WartosciPrzebiegu(w, p));
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kPa");
  // 3 %: the corner elements carry some 2.5 % less (the element load's
  // rotation terms against springs at the nodes).
  for (int i = 0; i < n; ++i) EXPECT_NEAR(p[i], kQ, 0.03 * kQ) << i;

  w.BiezacyWariant = 0;
  w.Menu.CharakterObw = true, w.Menu.ObliczenObw = false;
  w.Menu.RazemObw = true;
  std::vector<double> obw(2 * n, 0.0);
  WartosciGruntuDoMapy(w, obw);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(obw[i], p[i], 1e-9) << i;
    EXPECT_NEAR(obw[n + i], p[i], 1e-9) << i;
  }

  Linia(w, {});
  std::vector<double> pusty;
  WartosciGruntuDoMapy(w, pusty);
  EXPECT_TRUE(pusty.empty());
}

}  // namespace
}  // namespace qd6::droga
