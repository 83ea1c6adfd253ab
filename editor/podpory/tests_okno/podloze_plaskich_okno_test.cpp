// The Winkler subsoil of plane elements in the real Tobrin6: "Podłoże" →
// "Winklera.." in a plate model, the one-stiffness dialog's checks, the
// pick of the elements, undo; the plate on the subsoil is then calculated
// by the editor's calculate command and the real Kalder6.
#include <cmath>

#include "editor/podpory/tests_okno/okno_podpor_test.h"
#include "solver/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// The 2 m x 2 m plate of four elements under 10 kPa, with no support.
using PlytaNaPodlozu = PlytaNaSlupach;

const std::string menu =
    "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\nclick TFormDane.Winklera\n";
const std::string d = "TFormWinkler.";
const std::string calosc = "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";

// A negative and a zero stiffness are refused with their messages and the
// dialog stays open; "Anuluj" then stores nothing.
TEST_F(PlytaNaPodlozu, RefusedStiffnessStoresNothing) {
  ASSERT_EQ(Uruchom("Tobrin6", ""), 0) << wynik_.Bledy;  // the header as the editor writes it
  const std::string ogl = Bajty("OGL");
  ASSERT_EQ(Uruchom("Tobrin6", menu + "expect " + d + "EditC 10 MPa/m\nexpect " + d + "EditSt x0,5\nset " + d +
                                   "EditC -5\nclick " + d + "ButtonOK\n"
                                   "answer \"Sztywność podłoża nie może być ujemna\" OK\nset " + d +
                                   "EditC 0\nclick " + d + "ButtonOK\n"
                                   "answer \"Sztywność podłoża nie może być zerowa\" OK\nclick " + d +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("TGR"));
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_EQ(Bajty("OGL"), ogl);
}

// 20 MPa/m under every element: one description "Winkler 20 MPa/m" of a
// plane element (no bar length), one whole-element record for each of the
// four. Undo right after the pick gives the task's files back byte for byte.
TEST_F(PlytaNaPodlozu, ElementsPickedAreStoredAndUndone) {
  const std::string zadaj =
      menu + "set " + d + "EditC 20 MPa/m\nclick " + d + "ButtonOK\n" + calosc + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", ""), 0) << wynik_.Bledy;  // the header as the editor writes it
  const std::string ogl = Bajty("OGL");
  ASSERT_EQ(Uruchom("Tobrin6", zadaj + "click TFormDane.CofnijBelki\n"), 0) << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("TGR"));
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_EQ(Bajty("OGL"), ogl);

  ASSERT_EQ(Uruchom("Tobrin6", zadaj), 0) << wynik_.Bledy;
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajPodloza, 3);
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].C, 20.0f);
  EXPECT_EQ(tgr[0].Numer, 1);
  EXPECT_EQ(tgr[0].Styczne, 0);
  EXPECT_EQ(tgr[0].Wartosc68, 0.0f);
  EXPECT_EQ(tgr[0].Opis.Tekst(), "Winkler 20 MPa/m");
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 4u);
  for (std::size_t i = 0; i < egr.size(); ++i) {
    EXPECT_EQ(egr[i].Element, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(egr[i].Wezel1 + egr[i].Wezel2, 0);
    EXPECT_EQ(egr[i].Opis, 1);
  }
}

// The plate on a bed of k = 20 MPa/m = 20 000 kN/m³ under q = 10 kPa and
// nothing else. The nodal springs share k·A by the nodes' parts of the plan
// area (corners 1/4 m², edges 1/2 m², the centre 1 m²), so whatever the
// plate's bending does near its edges, the settlement averaged over those
// parts is q/k = 0,5 mm; the symmetric plate settles alike at its four
// corners and its four edge nodes, and its centre does not turn.
TEST_F(PlytaNaPodlozu, UniformPressureSettlesByQOverK) {
  ASSERT_EQ(Uruchom("Tobrin6", menu + "set " + d + "EditC 20 MPa/m\nclick " + d + "ButtonOK\n" + calosc +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                               "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                               "click TFormOblicz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  // No support, so no reactions: the nodes and displacements alone.
  const auto wes = Rekordy<TDaneSolveraWES>(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)));
  const auto prs = Rekordy<TWynikSchematu>(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)));
  ASSERT_EQ(wes.size(), 9u);
  ASSERT_EQ(prs.size(), 9u);
  double srednia = 0, naroze = 0, brzeg = 0;
  int naroza = 0, brzegi = 0;
  for (std::size_t i = 0; i < wes.size(); ++i) {
    const int nx = static_cast<int>(std::lround(wes[i].x)), ny = static_cast<int>(std::lround(wes[i].y));
    const int krawedzie = (nx != 1) + (ny != 1);  // 2 a corner, 1 an edge, 0 the centre
    const double pole = krawedzie == 2 ? 0.25 : krawedzie == 1 ? 0.5 : 1.0;
    const double w = prs[i].Przemieszczenia[2];
    srednia += pole * w / 4;
    if (krawedzie == 2) naroze += w, ++naroza;
    if (krawedzie == 1) brzeg += w, ++brzegi;
    if (krawedzie == 0) {
      EXPECT_NEAR(prs[i].Przemieszczenia[3], 0, 1e-12);
      EXPECT_NEAR(prs[i].Przemieszczenia[4], 0, 1e-12);
    }
    EXPECT_LT(w, 0) << "node at " << nx << ", " << ny;
  }
  ASSERT_EQ(naroza, 4);
  ASSERT_EQ(brzegi, 4);
  const double q = 10, k = 20000;
  EXPECT_NEAR(srednia, -q / k, 1e-4 * q / k);
  for (std::size_t i = 0; i < wes.size(); ++i) {
    const int nx = static_cast<int>(std::lround(wes[i].x)), ny = static_cast<int>(std::lround(wes[i].y));
    const int krawedzie = (nx != 1) + (ny != 1);
    const double w = prs[i].Przemieszczenia[2];
    if (krawedzie == 2) { EXPECT_NEAR(w, naroze / 4, 1e-6 * q / k); }
    if (krawedzie == 1) { EXPECT_NEAR(w, brzeg / 4, 1e-6 * q / k); }
  }
}

}  // namespace
}  // namespace qd6::edytor::test
