// The Winkler subgrade of bars in the real Tobrin6: "Podłoże" → "Winklera..",
// the dialog's checks, the pick of the bars and the division of those longer
// than the dialog's greatest length; a long beam on the subgrade is then
// calculated by the editor's calculate command and the real Kalder6.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "ui/canvas_recording.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A 24 m beam of 24 bars of 1 m along X (nodes 1..25, x = 0..24), a
// 0,4 m x 0,4 m section of 30 000 MPa, no self-weight, 100 kN downward at
// node 13 (x = 12 m); only the twist is held, at node 1. The solver the
// editor's calculate command starts is a stand-in: the test runs the real
// one itself, and two on one task would race.
class BelkaNaPodlozu : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    TPodpora s{};
    s.Wezel = 1, s.Typ = 1, s.Stopnie[3] = 1;
    ASSERT_NO_FATAL_FAILURE(ZapiszBelke(24, 1, 0.4, {s}, 13, -100));
  }
};

const std::string menuPodlozeOkno = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\nclick TFormDane.Winklera\n";
const std::string d = "TFormWinkler3R.";

// A negative stiffness and then all three at zero are refused with their
// messages and the defaults come back; cancelling leaves no subgrade file.
TEST_F(BelkaNaPodlozu, RefusedStiffnessesStoreNothing) {
  ASSERT_EQ(Uruchom("Tobrin6", menuPodlozeOkno + "set " + d + "EditCy -50\nclick " + d + "ButtonOK\n"
                    "answer \"Sztywność podłoża nie może być ujemna\" OK\nexpect " + d + "EditCy 10 MPa/m\n"
                    "click " + d + "SpeedButtonX\nclick " + d + "SpeedButtonY\nclick " + d + "SpeedButtonZ\n"
                    "click " + d + "ButtonOK\nanswer \"Nie mogą być wszystkie sztywności zerowe\" OK\n"
                    "expect " + d + "EditCx 10 MPa/m\nclick " + d + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().TGR.Istnieje());
  EXPECT_FALSE(E().Pliki().EGR.Istnieje());
}

// The bar axes box follows the window: with "Układy wsp.prętów" ticked
// the dialog opens with the box ticked, and a click on it switches the
// window's axes off.
TEST_F(BelkaNaPodlozu, BarAxesBoxFollowsAndSwitchesTheWindowsAxes) {
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.UkladyBelek\nexpect TFormDane.UkladyBelek 1\n" + menuPodlozeOkno + "expect " + d +
                                   "CheckBoxUkl 1\nclick " + d + "CheckBoxUkl\nclick " + d +
                                   "SpeedButtonAnuluj\nexpect TFormDane.UkladyBelek 0\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(E().Pliki().TGR.Istnieje());
}

// Cx 50, Cy and Cz 50 MPa/m and 0,25 m the greatest length: every 1 m bar
// picked is cut into four, each piece on the subgrade. Under the load the
// deflection and the moment of a beam on an elastic foundation: with the
// bed k = C·b = 50 000 kN/m³ · 0,4 m = 20 000 kN/m² and EI = 30·10⁶ kPa ·
// 0,4⁴/12 m⁴ = 64 000 kNm², β = (k/4EI)^¼ = 0,078125^¼ = 0,528686 1/m;
// w = Pβ/(2k) = 1,32172 mm and M = P/(4β) = 47,2870 kNm.
TEST_F(BelkaNaPodlozu, LongBeamMatchesTheClosedForm) {
  ASSERT_EQ(Uruchom("Tobrin6", menuPodlozeOkno + "set " + d + "EditCx 50 MPa/m\nset " + d + "EditCy 50 MPa/m\nset " + d +
                                   "EditCz 50 MPa/m\nset " + d + "EditMin 0,25 m\nclick " + d + "ButtonOK\n" +
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].C, 50.0f);
  EXPECT_EQ(tgr[0].Wartosc52, 50.0f);
  EXPECT_EQ(tgr[0].Wartosc56, 50.0f);
  EXPECT_EQ(tgr[0].Wartosc68, 0.25f);
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  EXPECT_EQ(egr.size(), 96u);

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double w = 100 * 0.528686 / (2 * 20000), M = 100 / (4 * 0.528686);
  EXPECT_NEAR(r.U(13, 2), -w, 0.01 * w);
  double mmax = 0;
  for (const TWynikPreta& b : r.swb)
    for (int c : {4, 5}) mmax = std::max({mmax, std::fabs(b.SilyPoczatek[c]), std::fabs(b.SilyKoniec[c])});
  EXPECT_NEAR(mmax, M, 0.01 * M);
}

// The bed of the beam above given at half its stiffness, 25 MPa/m each
// way, with a second description (80 MPa/m, put under nothing) so that
// "Skaluj.." is offered. Twice the stiffness makes all three stiffnesses of
// both 50 and 160 MPa/m, and the beam then meets the closed form of 50
// MPa/m. "Edytuj" of the second opens the three-stiffness dialog and
// changes that one alone.
TEST_F(BelkaNaPodlozu, ScaledBedMatchesTheClosedForm) {
  auto opis = [](const char* c) {
    return menuPodlozeOkno + "set " + d + "EditCx " + c + " MPa/m\nset " + d + "EditCy " + c + " MPa/m\nset " + d + "EditCz " +
           c + " MPa/m\nset " + d + "EditMin 0,25 m\nclick " + d + "ButtonOK\n";
  };
  ASSERT_EQ(Uruchom("Tobrin6", opis("25") +
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n" +
                                   opis("80") + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TPodloze>(E().Pliki().TGR).size(), 2u);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodloze\nclick TFormDane.SkalujWin\nset "
                               "TFormSkalaObc.EditSkala 2\nclick TFormSkalaObc.ButtonOK\n"
                               "click TFormDane.SpeedButtonPodloze\nclick TFormDane.EdycjaPodloza2\nset " + d +
                               "EditCx 70 MPa/m\nclick " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 2u);
  // C, the stiffness along the bar, the other one across it, the length.
  const std::vector<std::vector<float>> oczekiwane = {{50, 50, 50, 0.25f}, {160, 70, 160, 0.25f}};
  for (std::size_t i = 0; i < 2; ++i) {
    const TPodloze& t = tgr[i];
    EXPECT_EQ((std::vector<float>{t.C, t.Wartosc52, t.Wartosc56, t.Wartosc68}), oczekiwane[i]) << "description " << i + 1;
    EXPECT_EQ(t.Numer, i + 1);
  }
  EXPECT_EQ(tgr[0].Opis.Tekst(), "Winkler 50 MPa/m");

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double w = 100 * 0.528686 / (2 * 20000);
  EXPECT_NEAR(r.U(13, 2), -w, 0.01 * w);
}

// The beam above on a bed typed as Cy 20 and Cz 50 MPa/m, loaded by 100 kN
// downward (along Z) or sideways (along Y). The beam along X has its stored
// y' up (+Z) and z' along -Y; the EN convention names them the other way
// round, so in an EN task (first material of a "PN-EN" code) Cz is the
// vertical bed and Cy the horizontal one, and in a PN-B task the opposite.
// The square section has EI = 64 000 kNm² and a 0,4 m face both ways:
// C = 50 gives k = 20 000 kN/m², β = 0,528686 1/m, w = Pβ/(2k) = 1,32172 mm,
// M = P/(4β) = 47,2870 kNm; C = 20 gives k = 8 000 kN/m²,
// β = (8000/256 000)^¼ = 0,420448 1/m, w = 2,62780 mm, M = 59,4604 kNm.
struct KierunekPodloza {
  const char* nazwa;
  bool en;        // the task's first material is of an EN code
  int skladowa;   // 1 the load along Y, 2 along Z
  double C;       // MPa/m: the bed that must carry it
};
// A failing case prints as its name.
void PrintTo(const KierunekPodloza& p, std::ostream* os) { *os << p.nazwa; }

class BelkaNaPodlozuOsie : public BelkaNaPodlozu, public ::testing::WithParamInterface<KierunekPodloza> {};

TEST_P(BelkaNaPodlozuOsie, CrossStiffnessesFollowTheAxisConvention) {
  const KierunekPodloza& k = GetParam();
  PlikiZadania& pl = E().Pliki();
  std::vector<TMaterial> m;
  ASSERT_EQ(pl.MAT.CzytajWszystkie(m), StanPliku::Ok);
  m[0].Norma.Ustaw(k.en ? "PN-EN 1992-1-1:2008" : "PN-B-03264:2002");
  ASSERT_EQ(pl.MAT.ZapiszWszystkie(m), StanPliku::Ok);
  TSilaSkupiona f{};
  f.Wezel = 13, f.Schemat = 1, f.P[k.skladowa] = -100;
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);

  ASSERT_EQ(Uruchom("Tobrin6", menuPodlozeOkno + "set " + d + "EditCx 50 MPa/m\nset " + d + "EditCy 20 MPa/m\nset " + d +
                                   "EditCz 50 MPa/m\nset " + d + "EditMin 0,25 m\nclick " + d + "ButtonOK\n" +
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TPodloze>(pl.TGR).size(), 1u);
  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double kb = k.C * 1000 * 0.4, beta = std::pow(kb / (4 * 64000.0), 0.25);
  const double w = 100 * beta / (2 * kb), M = 100 / (4 * beta);
  EXPECT_NEAR(std::fabs(r.U(13, k.skladowa)), w, 0.01 * w);
  EXPECT_NEAR(r.U(13, 3 - k.skladowa), 0, 1e-9);  // the other cross direction stays
  double mmax = 0;
  for (const TWynikPreta& b : r.swb)
    for (int c : {4, 5}) mmax = std::max({mmax, std::fabs(b.SilyPoczatek[c]), std::fabs(b.SilyKoniec[c])});
  EXPECT_NEAR(mmax, M, 0.01 * M);
}

// The task starts in the PN-B convention (its concrete has no EN code); a
// PN-EN steel confirmed in the same run turns the bars to the EN one, so
// Cz = 50 becomes the stored main stiffness C and Cy = 20 the second.
TEST_F(BelkaNaPodlozu, MaterialConfirmedSetsTheConventionOfTheBed) {
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMater\nclick TFormDane.Stal\n"
                               "set TFormStal.RadioButtonNowy 1\nset TFormStal.RadioButtonEN 1\n"
                               "click TFormStal.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n" +
                                   menuPodlozeOkno + "set " + d + "EditCy 20 MPa/m\nset " + d + "EditCz 50 MPa/m\nclick " + d +
                                   "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].C, 50.0f);
  EXPECT_EQ(tgr[0].Wartosc56, 20.0f);
}

// The subgrade pressures of one end of a .SWG bar record turned to global
// axes, kPa: each bar-axis component over the contact area of that
// component (the record's rotation holds the bar axes as its rows).
std::array<double, 3> CisnieniaGlobalne(const TWynikPodloza& r, int koniec) {
  std::array<double, 3> p{0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    const double q = r.Pola[c] != 0 ? r.Sily[3 * koniec + c] / r.Pola[c] : 0.0;
    for (int j = 0; j < 3; ++j) p[j] += r.Obroty[koniec][3 * c + j] * q;
  }
  return p;
}

// The task's first material of an EN code: the bed's Cz is then the
// vertical one, Cy the horizontal one.
void NormaEN(PlikiZadania& pl) {
  std::vector<TMaterial> m;
  ASSERT_EQ(pl.MAT.CzytajWszystkie(m), StanPliku::Ok);
  m[0].Norma.Ustaw("PN-EN 1992-1-1:2008");
  ASSERT_EQ(pl.MAT.ZapiszWszystkie(m), StanPliku::Ok);
}

// The 24 m beam of 1 m bars free on an EN bed of Cx 50, Cy 20 (horizontal)
// and Cz 50 MPa/m (vertical), the bars left whole, under 10 kN/m as node
// forces (10 kN inside, 5 kN at both ends) downward, sideways (along -Y) or
// both. The springs share the load as the forces do, so the beam settles
// without bending by q/k each way: k = C·b, b = 0,4 m: downward q/(50 000 ·
// 0,4) = 0,5 mm, sideways q/(20 000 · 0,4) = 1,25 mm, each direction
// unaffected by the other. The subgrade pushes back with q/b = 25 kPa in
// the loaded directions at both ends of every bar and nothing across them;
// in all 240 kN each loaded way.
struct ObciazenieRowne {
  const char* nazwa;
  bool wDol;
  bool wBok;
};
// A failing case prints as its name.
void PrintTo(const ObciazenieRowne& p, std::ostream* os) { *os << p.nazwa; }

class BelkaSwobodnaNaPodlozu : public BelkaNaPodlozu, public ::testing::WithParamInterface<ObciazenieRowne> {};

TEST_P(BelkaSwobodnaNaPodlozu, SettlesRigidlyEachWayWithBothCrossPressures) {
  const ObciazenieRowne& o = GetParam();
  PlikiZadania& pl = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(NormaEN(pl));
  std::vector<TSilaSkupiona> sily;
  for (std::int32_t n = 1; n <= 25; ++n) {
    TSilaSkupiona f{};
    f.Wezel = n, f.Schemat = 1;
    const float P = n == 1 || n == 25 ? 5.0f : 10.0f;
    if (o.wBok) f.P[1] = -P;
    if (o.wDol) f.P[2] = -P;
    sily.push_back(f);
  }
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(sily), StanPliku::Ok);

  ASSERT_EQ(Uruchom("Tobrin6", menuPodlozeOkno + "set " + d + "EditCx 50 MPa/m\nset " + d + "EditCy 20 MPa/m\nset " + d +
                                   "EditCz 50 MPa/m\nset " + d + "EditMin 1 m\nclick " + d + "ButtonOK\n" +
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TPodlozeElementu>(pl.EGR).size(), 24u);
  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double wy = o.wBok ? 10 / (20000 * 0.4) : 0, wz = o.wDol ? 10 / (50000 * 0.4) : 0;
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(r.U(n, 0), 0, 1e-9);
    EXPECT_NEAR(r.U(n, 1), -wy, 1e-4 * 1.25e-3);
    EXPECT_NEAR(r.U(n, 2), -wz, 1e-4 * 1.25e-3);
  }

  const auto swg = Rekordy<TWynikPodloza>(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)));
  ASSERT_EQ(swg.size(), 24u);
  const double py = o.wBok ? 25 : 0, pz = o.wDol ? 25 : 0;
  std::array<double, 3> suma{0, 0, 0};
  for (const TWynikPodloza& g : swg) {
    SCOPED_TRACE(g.Element);
    EXPECT_EQ(g.Rodzaj, PodlozePreta);
    for (int k = 0; k < 2; ++k) {
      const std::array<double, 3> p = CisnieniaGlobalne(g, k);
      EXPECT_NEAR(p[0], 0, 1e-3);
      EXPECT_NEAR(p[1], py, 1e-3 * 25);
      EXPECT_NEAR(p[2], pz, 1e-3 * 25);
      for (int j = 0; j < 3; ++j)
        for (int c = 0; c < 3; ++c) suma[j] += g.Obroty[k][3 * c + j] * g.Sily[3 * k + c];
    }
  }
  EXPECT_NEAR(suma[0], 0, 1e-3);
  EXPECT_NEAR(suma[1], o.wBok ? 240 : 0, 0.01);
  EXPECT_NEAR(suma[2], o.wDol ? 240 : 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(, BelkaSwobodnaNaPodlozu,
                         ::testing::Values(ObciazenieRowne{"WDol", true, false}, ObciazenieRowne{"WBok", false, true},
                                           ObciazenieRowne{"Ukosnie", true, true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// The long beam on the EN bed of Cy 20 (horizontal) and Cz 50 MPa/m
// (vertical), 100 kN down and 100 kN along -Y at once at node 13: each
// direction meets its own closed form as if loaded alone (the bed couples
// nothing): down w = 1,32172 mm (k = 20 000 kN/m², β = 0,528686 1/m),
// sideways w = 2,62780 mm (k = 8 000 kN/m², β = 0,420448 1/m). Under the
// load the subgrade pushes back with C·w: 50 000 · 1,32172 mm = 66,086 kPa
// up and 20 000 · 2,62780 mm = 52,556 kPa sideways.
TEST_F(BelkaNaPodlozu, SlantForceMeetsBothClosedFormsAtOnce) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(NormaEN(pl));
  TSilaSkupiona f{};
  f.Wezel = 13, f.Schemat = 1, f.P[1] = -100, f.P[2] = -100;
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", menuPodlozeOkno + "set " + d + "EditCx 50 MPa/m\nset " + d + "EditCy 20 MPa/m\nset " + d +
                                   "EditCz 50 MPa/m\nset " + d + "EditMin 0,25 m\nclick " + d + "ButtonOK\n" +
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double wz = 1.32172e-3, wy = 2.62780e-3;
  EXPECT_NEAR(r.U(13, 2), -wz, 0.01 * wz);
  EXPECT_NEAR(r.U(13, 1), -wy, 0.01 * wy);
  EXPECT_NEAR(r.U(13, 0), 0, 1e-9);

  const auto swg = Rekordy<TWynikPodloza>(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)));
  ASSERT_EQ(swg.size(), 96u);
  std::array<double, 3> najwieksze{0, 0, 0};
  for (const TWynikPodloza& g : swg)
    for (int k = 0; k < 2; ++k) {
      const std::array<double, 3> p = CisnieniaGlobalne(g, k);
      for (int j = 0; j < 3; ++j) najwieksze[j] = std::max(najwieksze[j], p[j]);
    }
  EXPECT_NEAR(najwieksze[1], 52.556, 0.01 * 52.556);
  EXPECT_NEAR(najwieksze[2], 66.086, 0.01 * 66.086);
}

INSTANTIATE_TEST_SUITE_P(, BelkaNaPodlozuOsie,
                         ::testing::Values(KierunekPodloza{"EN_Z", true, 2, 50}, KierunekPodloza{"EN_Y", true, 1, 20},
                                           KierunekPodloza{"PNB_Z", false, 2, 20},
                                           KierunekPodloza{"PNB_Y", false, 1, 50}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// "Usuń wybrane" of the subgrade (the window in this process): bars 1-12 of
// the beam rest on a Winkler bed. Only they can be picked; a window over
// bars 7-18 takes the subgrade of 7-12 and leaves 1-6, and 7-12 can then be
// picked no more. A bed that names no bar of the model (bar 30 of 24)
// leaves nothing to pick: the sketch says " Nie ma elementów na podłożu ".
TEST_F(BelkaNaPodlozu, OnlyBarsOnTheSubgradeArePickedForRemoval) {
  PlikiZadania& pl = E().Pliki();
  TPodloze t{};
  t.Opis.Ustaw("Winkler 10 MPa/m");
  t.Numer = 1;
  t.C = 10;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr;
  for (std::int32_t b = 1; b <= 12; ++b) egr.push_back({b, b, b + 1, 1, {}});
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.RodzajPodloza = 3;
  ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);

  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  OknoPodloza& okno = f.Podpory->Podloze;
  auto usunWybrane = [&] {
    okno.PopupMenuGrunt.OnPopup(&okno.PopupMenuGrunt);
    ASSERT_TRUE(okno.UsunWybPodloze.Visible());
    okno.UsunWybPodloze.Click();
  };
  ASSERT_NO_FATAL_FAILURE(usunWybrane());
  auto doWyboru = [&] {
    std::vector<int> v;
    for (std::size_t b = 0; b < E().DoWyboruPrety.size(); ++b)
      if (E().DoWyboruPrety[b]) v.push_back(static_cast<int>(b + 1));
    return v;
  };
  std::vector<int> oczekiwane{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(doWyboru(), oczekiwane);
  const ui::TPoint a = E().Widok.PunktyWezlow[6], b = E().Widok.PunktyWezlow[18];
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 20);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 20);
  const auto zostalo = Rekordy<TPodlozeElementu>(pl.EGR);
  std::vector<int> prety;
  for (const auto& g : zostalo) prety.push_back(g.Element);
  EXPECT_EQ(prety, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  oczekiwane.resize(6);
  EXPECT_EQ(doWyboru(), oczekiwane);
  f.SpeedButtonZakoncz.Click();

  auto& plotno = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  EXPECT_EQ(plotno.FindText(" Nie ma elementów na podłożu "), nullptr);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{30, 0, 0, 1, {}}}), StanPliku::Ok);
  plotno.Clear();
  ASSERT_NO_FATAL_FAILURE(usunWybrane());
  EXPECT_EQ(doWyboru(), std::vector<int>{});
  const ui::DrawOp* napis = plotno.FindText(" Nie ma elementów na podłożu ");
  ASSERT_NE(napis, nullptr);
  EXPECT_EQ(napis->Font.Color, ui::clRed);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Two Winkler descriptions, bar 1 on the first: the choice list "Podłoża"
// offers both; a double click on the second and a window round the whole
// beam put every bar on description 2.
TEST_F(BelkaNaPodlozu, ChoiceListGivesTheDoubleClickedDescription) {
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodloze> tgr(2);
  const char* opisy[2] = {"Winkler 10 MPa/m", "Winkler 80 MPa/m"};
  for (int i = 0; i < 2; ++i) {
    tgr[i].Opis.Ustaw(opisy[i]);
    tgr[i].Numer = static_cast<std::uint8_t>(i + 1);
    tgr[i].C = i == 0 ? 10.0f : 80.0f;
  }
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 1, 2, 1, {}}}), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  h.RodzajPodloza = 3;
  ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\n"
                               "click TFormDane.SpeedButtonPodloze\n"
                               "expect TFormDane.Label1 Podłoża\n"
                               "choose TFormDane.ListBoxWybor 2.Winkler 80 MPa/m\n"
                               "dblclick TFormDane.ListBoxWybor\n"
                               "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<int> na2;
  for (const TPodlozeElementu& g : Rekordy<TPodlozeElementu>(pl.EGR))
    if (g.Opis == 2) na2.push_back(g.Element);
  std::sort(na2.begin(), na2.end());
  std::vector<int> wszystkie(24);
  for (int b = 0; b < 24; ++b) wszystkie[b] = b + 1;
  EXPECT_EQ(na2, wszystkie);
}

}  // namespace
}  // namespace qd6::edytor::test
