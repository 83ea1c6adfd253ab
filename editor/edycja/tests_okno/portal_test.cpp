// The real Tobrin6 driven by the example script: a two-bay portal frame
// drawn on an empty plane-frame task by commands only, the model read back
// through the record layer, then calculated by the editor's calculate
// command and the real Kalder6.
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/rejestr.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class Portal : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // The calculate command starts a stand-in solver; the test runs the real one.
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    // The empty task: material, section, support type and self-weight case.
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {}, {}, {}));
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  // The nodes file holds exactly these nodes of the X-Z plane.
  void OczekujWezlow(const std::vector<TWezel>& oczekiwane) {
    const std::vector<TWezel> wezly = Rekordy<TWezel>(E().Pliki().WEZ);
    ASSERT_EQ(wezly.size(), oczekiwane.size());
    for (std::size_t i = 0; i < wezly.size(); ++i) {
      EXPECT_NEAR(wezly[i].x, oczekiwane[i].x, 1e-9) << "node " << i + 1;
      EXPECT_EQ(wezly[i].y, 0) << "node " << i + 1;
      EXPECT_NEAR(wezly[i].z, oczekiwane[i].z, 1e-9) << "node " << i + 1;
    }
  }
  // The example script that draws the two-bay frame.
  static std::string SkryptPortalu() {
    std::ifstream f(std::string(QD6_SOURCE_DIR) + "/examples/portal/portal.skrypt");
    return {std::istreambuf_iterator<char>(f), {}};
  }
  testy::WynikProgramu wynik_;
};

struct PretOczekiwany {
  int w1, w2, kodOsi, koniec1, koniec2;
};

TEST_F(Portal, ScriptDrawsTheFrameAndTheSolverCalculatesIt) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;

  // Nodes: the typed bay, the copies at x = 12, the division points of the
  // second beam at 7.5, 9 and 10.5 m.
  ASSERT_NO_FATAL_FAILURE(OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0},
                                         {7.5, 0, 4}, {9, 0, 4}, {10.5, 0, 4}}));
  // Bars: columns with their axis code along X (vertical), beams along Z;
  // the copy of the first column falls on the second and is not doubled;
  // the divided beam keeps its number for its first piece; the hinge type 1
  // sits at the end of the first beam at node 3.
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  const PretOczekiwany op[] = {{1, 2, 1, 0, 0}, {2, 3, 3, 0, 1}, {3, 4, 1, 0, 0}, {3, 7, 3, 0, 0},
                               {5, 6, 1, 0, 0}, {7, 8, 3, 0, 0}, {8, 9, 3, 0, 0}, {9, 5, 3, 0, 0}};
  ASSERT_EQ(prety.size(), std::size(op));
  for (std::size_t i = 0; i < prety.size(); ++i) {
    SCOPED_TRACE("bar " + std::to_string(i + 1));
    EXPECT_EQ(prety[i].Wezel1, op[i].w1);
    EXPECT_EQ(prety[i].Wezel2, op[i].w2);
    EXPECT_EQ(prety[i].KodOsi, op[i].kodOsi);
    EXPECT_EQ(prety[i].Koniec1, op[i].koniec1);
    EXPECT_EQ(prety[i].Koniec2, op[i].koniec2);
    EXPECT_EQ(prety[i].Material, 1);
    EXPECT_EQ(prety[i].Przekroj, 1);
  }
  const auto typy = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, 1);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaWezlow, 9);
  EXPECT_EQ(h.LiczbaPretow, 8);

  // The feet fixed (what the support commands leave), then "Obliczenia".
  std::vector<TPodpora> podpory;
  for (int w : {1, 4, 6}) {
    TPodpora s{};
    s.Wezel = w;
    s.Typ = 1;
    s.Stopnie[0] = s.Stopnie[2] = s.Stopnie[4] = 1;
    podpory.push_back(s);
  }
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
  h.LiczbaPodpor = 3;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  // Self-weight of 24 m of bars of 0.12 m² at 25 kN/m³: 72 kN downwards,
  // carried by the three feet.
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -72}, 1e-3);
}

// After the frame is drawn, "Przesuń węzły" with node 3 (6, 4) clicked and
// 1 m typed in the dialog's "dZ": node 3 is at (6, 5), every other node where
// it was; then the common X of nodes 1 and 2 (picked by a window round the
// first column) typed as -1 m moves both and keeps their Z.
TEST_F(Portal, PickedNodesMoveByTheDialogsIncrementsAndCommonCoordinate) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.PrzesunWez\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n"
      "set TFormPrzesunWez.EditdZ 1 m\n"
      "click TFormPrzesunWez.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic down 150 500\n"
      "mouse TFormDane.PaintBoxSzkic up 200 900\n"
      "set TFormPrzesunWez.EditX -1 m\n"
      "click TFormPrzesunWez.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{-1, 0, 0}, {-1, 0, 4}, {6, 0, 5}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}});
}

// The mirror's picks: the first column (nodes 1 and 2) by a window, then
// nodes 3 (6, 4) and 4 (6, 0) as the points of the mirror line.
const char* const kPickiLustra =
    "mouse TFormDane.PaintBoxSzkic down 150 500\n"
    "mouse TFormDane.PaintBoxSzkic up 200 900\n"
    "mouse TFormDane.PaintBoxSzkic click 660 558\n"
    "mouse TFormDane.PaintBoxSzkic click 660 883\n";

// The first column (nodes 1 and 2, picked by a window) reflected by
// "Lustrzane odbicie" in the line through nodes 3 (6, 4) and 4 (6, 0): x = 0
// becomes 12, z is kept; the other nodes stay. The task has a load case, so
// the command first asks whether to go on.
TEST_F(Portal, MirrorReflectsThePickedNodesInTheLineOfTwoPickedNodes) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt += std::string("click TFormDane.LustroWez\n"
                        "answer \"Są obciążenia, które mogą ulec zmianie\" Tak\n") +
            kPickiLustra;
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{12, 0, 0}, {12, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}});
}

// "Nie" to the question leaves the command unstarted; a mirror taken back by
// "Cofnij o krok" leaves the nodes and bars files as they were, byte for byte.
TEST_F(Portal, MirrorRefusedOrUndoneLeavesTheFilesAsTheyWere) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  auto bajty = [this](const char* rozszerzenie) {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(p), {}};
  };
  const std::string wez = bajty("WEZ"), bel = bajty("BEL");
  ASSERT_FALSE(wez.empty());
  ASSERT_EQ(Uruchom("Tobrin6",
                    std::string("program Tobrin6\n"
                                "click TFormDane.LustroWez\n"
                                "answer \"Są obciążenia, które mogą ulec zmianie\" Nie\n") +
                        kPickiLustra),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(bajty("WEZ"), wez);
  ASSERT_EQ(Uruchom("Tobrin6",
                    std::string("program Tobrin6\n"
                                "click TFormDane.LustroWez\n"
                                "answer \"Są obciążenia, które mogą ulec zmianie\" Tak\n") +
                        kPickiLustra + "click TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(bajty("WEZ"), wez);
  EXPECT_EQ(bajty("BEL"), bel);
}

}  // namespace
}  // namespace qd6::edytor::test
