// Degrees of freedom taken away and dependent nodes in the real Tobrin6:
// the "Więzy" menu, its two dialogs and the node picks; the models are
// then calculated by the editor's calculate command and the real Kalder6.
#include <cmath>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/porady.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// Space frames of 0,4 m x 0,4 m bars of 30 000 MPa without self-weight:
// EI = 30·10⁶ kPa · 0,4⁴/12 m⁴ = 64 000 kNm² about both axes.
class Wiezy : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  }
  // Where the editor's sketch draws the nodes.
  std::vector<ui::TPoint> Piksele() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  static std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  static StopnieWezla Stopnie(const std::uint8_t (&s)[6]) { return std::to_array(s); }
};

const std::string menuWiezyOkno = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonWiezy\n";
const std::string sym = "TFormOpisSym.";
const std::string zal = "TFormOpisPrg.";

// "Definicja stopni..": Backspace on OK is the dialog's "?" (the advice of
// "Stopnie swobody" opens); "Anuluj" then stores nothing.
TEST_F(Wiezy, BackspaceOnOkOfTheFreedomDialogAsksForAdvice) {
  TPodpora s{};
  s.Wezel = 1, s.Typ = 1, s.Stopnie[1] = s.Stopnie[2] = s.Stopnie[3] = 1;
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(3, 1, 0.4, {s}, 4, -5));
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_EQ(Uruchom("Tobrin6", menuWiezyOkno + "click TFormDane.Definicja\nkey " + sym + "ButtonOK Backspace\n"
                                      "click TFormHelp.ButtonOk\nclick " + sym + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().WIE.Istnieje());
}

// Half of a simply supported beam of 6 m under 10 kN at midspan: 3 m of
// three bars (nodes 1..4, x = 0..3), node 1 held in Y, Z and twist, node 4
// at the plane of symmetry carrying 5 kN. "Symetria względem YZ" takes away
// X and the rotations about Y and Z there. The whole beam's closed forms
// hold on the half: w = PL³/(48EI) = 10·216/(48·64 000) = 0,703125 mm,
// M = PL/4 = 15 kNm at midspan and R = P/2 = 5 kN at the support. OK with
// no box checked and "Anuluj" store nothing first.
TEST_F(Wiezy, HalfBeamWithSymmetryGivesTheWholeBeam) {
  TPodpora s{};
  s.Wezel = 1, s.Typ = 1, s.Stopnie[1] = s.Stopnie[2] = s.Stopnie[3] = 1;
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(3, 1, 0.4, {s}, 4, -5));
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 4u);
  ASSERT_EQ(Uruchom("Tobrin6", menuWiezyOkno + "click TFormDane.Definicja\nclick " + sym + "ButtonOK\n"
                                      "answer \"Brak odebranych stopni swobody\" OK\n" + menuWiezyOkno +
                                      "click TFormDane.Definicja\nclick " + sym + "SpeedButtonX\nclick " + sym +
                                      "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().WIE.Istnieje());

  ASSERT_EQ(Uruchom("Tobrin6", menuWiezyOkno + "click TFormDane.Definicja\nclick " + sym + "SpeedButtonX\nexpect " + sym +
                                   "CheckBoxX 1\nexpect " + sym + "CheckBoxYy 1\nexpect " + sym +
                                   "CheckBoxZz 1\nexpect " + sym + "CheckBoxXx 0\nclick " + sym + "ButtonOK\n" +
                                   Klik(px[3]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto wie = Rekordy<TZwolnienieStopni>(E().Pliki().WIE);
  ASSERT_EQ(wie.size(), 1u);
  EXPECT_EQ(wie[0].Wezel, 4);
  EXPECT_EQ(Stopnie(wie[0].Stopnie), (StopnieWezla{1, 0, 0, 0, 1, 1}));

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double w = 10.0 * 216 / (48 * 64000);
  EXPECT_NEAR(r.U(4, 2), -w, 1e-6 * w);
  EXPECT_NEAR(r.U(4, 4), 0, 1e-12);  // no turn at the plane of symmetry
  EXPECT_NEAR(r.U(4, 0), 0, 1e-12);
  // A bar along X has y' up: the moment is about z', the shear along y'.
  const TWynikPreta& b3 = r.Pret(3);
  EXPECT_NEAR(std::fabs(b3.SilyKoniec[5]), 15, 1e-6);
  EXPECT_NEAR(std::fabs(b3.SilyPoczatek[5]), 10, 1e-6);  // at x = 2 m: R·2
  EXPECT_NEAR(std::fabs(r.Pret(1).SilyPoczatek[1]), 5, 1e-6);
}

// "Płaszczyzną" in a space frame: three picked nodes span the plane y = 0,
// which holds nodes 1 (0, 0, 0), 2 (2, 0, 0) and 3 (0, 0, 2) but not node 4
// at (1, 1, 1); X is taken away at the three of them alone.
TEST_F(Wiezy, PlaneToolTakesAwayAtTheNodesOfThePlane) {
  TPodpora s{};
  s.Wezel = 1, s.Typ = 1;
  for (auto& k : s.Stopnie) k = 1;
  ASSERT_NO_FATAL_FAILURE(ZapiszRame({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {1, 1, 1}}, {{1, 2}, {1, 3}, {1, 4}}, 0.4, {s}, {}));
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 4u);
  ASSERT_EQ(Uruchom("Tobrin6", menuWiezyOkno + "click TFormDane.Definicja\nset " + sym + "CheckBoxX 1\nclick " + sym +
                                   "ButtonOK\nexpect TFormDane.OknoWybor 1\nclick TFormDane.PlaszczWybor\n" + Klik(px[0]) +
                                   Klik(px[1]) + Klik(px[2]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto wie = Rekordy<TZwolnienieStopni>(E().Pliki().WIE);
  ASSERT_EQ(wie.size(), 3u);
  for (std::size_t i = 0; i < wie.size(); ++i) {
    EXPECT_EQ(wie[i].Wezel, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(Stopnie(wie[i].Stopnie), (StopnieWezla{1, 0, 0, 0, 0, 0})) << wie[i].Wezel;
  }
}

// Two cantilevers of 3 m one above the other (nodes 1-2 at z = 0, 3-4 at
// z = 1, apart on the front view the editor opens with),
// fixed at x = 0, 10 kN down at the tip of the first. The tips picked as a
// segment from node 2 to node 4 share Z: each then carries half, both tips
// go down by (P/2)·L³/(3EI) = 5·27/(3·64 000) = 0,703125 mm, and each root
// holds 15 kNm. The same pair again (4 to 2) would close a cycle and is
// refused; .ZAL stays as it was.
TEST_F(Wiezy, DependentTipsShareTheLoad) {
  std::vector<TPodpora> podpory;
  for (std::int32_t n : {1, 3}) {
    TPodpora p{};
    p.Wezel = n, p.Typ = 1;
    for (auto& k : p.Stopnie) k = 1;
    podpory.push_back(p);
  }
  TSilaSkupiona f{};
  f.Wezel = 2, f.Schemat = 1, f.P[2] = -10;
  ASSERT_NO_FATAL_FAILURE(ZapiszRame({{0, 0, 0}, {3, 0, 0}, {0, 0, 1}, {3, 0, 1}}, {{1, 2}, {3, 4}}, 0.4, podpory, {f}));
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 4u);
  const std::string dialog = menuWiezyOkno + "click TFormDane.WezlyZalezne\nset " + zal +
                             "CheckBoxX 0\nset " + zal + "CheckBoxY 0\nset " + zal + "CheckBoxZ 1\nset " + zal +
                             "CheckBoxXx 0\nset " + zal + "CheckBoxYy 0\nset " + zal + "CheckBoxZz 0\nclick " + zal +
                             "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", dialog + Klik(px[1]) + Klik(px[3]) + "click TFormDane.SpeedButtonZakoncz\n"), 0)
      << wynik_.Bledy;
  auto pary = Rekordy<TZaleznoscWezlow>(E().Pliki().ZAL);
  ASSERT_EQ(pary.size(), 1u) << wynik_.Bledy;
  EXPECT_EQ(pary[0].WezelA, 2);
  EXPECT_EQ(pary[0].WezelB, 4);
  EXPECT_EQ(Stopnie(pary[0].Stopnie), (StopnieWezla{0, 0, 1, 0, 0, 0}));
  const std::string przed = Bajty("ZAL");

  ASSERT_EQ(Uruchom("Tobrin6", dialog + Klik(px[3]) + Klik(px[1]) +
                                   "answer \"Te węzły są już zależne\" OK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("ZAL"), przed);

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double w = 5.0 * 27 / (3 * 64000);
  EXPECT_NEAR(r.U(2, 2), -w, 1e-4 * w);
  EXPECT_NEAR(r.U(4, 2), -w, 1e-4 * w);
  for (int b : {1, 2}) EXPECT_NEAR(std::fabs(r.Pret(b).SilyPoczatek[5]), 15, 1e-4) << "bar " << b;
}

// Four such cantilevers at z = 0..3 (roots 1, 3, 5, 7, tips 2, 4, 6, 8),
// 10 kN down at tip 2. The tips are tied in Z pair by pair, in three runs:
// 2-4, 6-8, then 4-6 joining the two pairs. All four tips then share the
// load: each goes down by (P/4)·L³/(3EI) = 2,5·27/(3·64 000) = 0,3515625 mm.
TEST_F(Wiezy, PairJoiningTwoPairsTiesAllFour) {
  std::vector<TPodpora> podpory;
  std::vector<TWezel> w;
  std::vector<std::pair<int, int>> b;
  for (int i = 0; i < 4; ++i) {
    w.push_back({0, 0, 1.0 * i});
    w.push_back({3, 0, 1.0 * i});
    b.push_back({2 * i + 1, 2 * i + 2});
    TPodpora p{};
    p.Wezel = 2 * i + 1, p.Typ = 1;
    for (auto& k : p.Stopnie) k = 1;
    podpory.push_back(p);
  }
  TSilaSkupiona f{};
  f.Wezel = 2, f.Schemat = 1, f.P[2] = -10;
  ASSERT_NO_FATAL_FAILURE(ZapiszRame(w, b, 0.4, podpory, {f}));
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 8u);
  const std::string dialog = menuWiezyOkno + "click TFormDane.WezlyZalezne\nset " + zal + "CheckBoxX 0\nset " + zal +
                             "CheckBoxY 0\nset " + zal + "CheckBoxZ 1\nset " + zal + "CheckBoxXx 0\nset " + zal +
                             "CheckBoxYy 0\nset " + zal + "CheckBoxZz 0\nclick " + zal + "ButtonOK\n";
  for (auto [a, c] : {std::pair{1, 3}, std::pair{5, 7}, std::pair{3, 5}})
    ASSERT_EQ(Uruchom("Tobrin6", dialog + Klik(px[a]) + Klik(px[c]) + "click TFormDane.SpeedButtonZakoncz\n"), 0)
        << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TZaleznoscWezlow>(E().Pliki().ZAL).size(), 3u);

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double u = 2.5 * 27 / (3 * 64000);
  for (int n : {2, 4, 6, 8}) EXPECT_NEAR(r.U(n, 2), -u, 1e-4 * u) << "tip " << n;
}

// The same half beam as a plane frame (XZ plane): nodes 1..4 at x = 0..3
// on z = 0 and an unloaded stub hanging from the midspan node 4 to node 5
// at (3, -1), which gives the symmetry line two nodes. "Symetria" picks the
// line from node 5 to node 4; on a vertical line of a plane frame it fixes
// X and the rotation about Y at both, as definition 1. The beam then
// follows the whole simply supported beam: w = PL³/(48EI) = 0,703125 mm
// under the 5 kN of the half, M = 15 kNm.
TEST_F(Wiezy, SymmetryLineOfAPlaneFrame) {
  TPodpora s{};
  s.Wezel = 1, s.Typ = 1, s.Stopnie[2] = 1;
  TSilaSkupiona f{};
  f.Wezel = 4, f.Schemat = 1, f.P[2] = -5;
  ASSERT_NO_FATAL_FAILURE(ZapiszRame({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, -1}},
                                     {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, 0.4, {s}, {f}));
  TNaglowekZadania& h = E().Naglowek();
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  h.TypModelu = RamaPlaska;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 5u);
  ASSERT_EQ(Uruchom("Tobrin6", menuWiezyOkno + "click TFormDane.Symetrie\n" + Klik(px[4]) + Klik(px[3]) +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto wie = Rekordy<TZwolnienieStopni>(E().Pliki().WIE);
  ASSERT_EQ(wie.size(), 2u);
  for (const TZwolnienieStopni& r : wie) {
    EXPECT_TRUE(r.Wezel == 4 || r.Wezel == 5) << r.Wezel;
    EXPECT_EQ(Stopnie(r.Stopnie), (StopnieWezla{1, 0, 0, 0, 1, 0})) << r.Wezel;
    EXPECT_EQ(r.Wypelnienie8, 1) << r.Wezel;
  }
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaOpisowZwolnien, 1);
  EXPECT_FALSE(E().Pliki().KIW.Istnieje());

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  const double w = 10.0 * 216 / (48 * 64000);
  EXPECT_NEAR(r.U(4, 2), -w, 1e-6 * w);
  EXPECT_NEAR(std::fabs(r.Pret(3).SilyKoniec[5]), 15, 1e-6);  // about z`
}

}  // namespace
}  // namespace qd6::edytor::test
