// The real Tobrin6 driven by the example script: a two-bay portal frame
// drawn on an empty plane-frame task by commands only, the model read back
// through the record layer, then calculated by the editor's calculate
// command and the real Kalder6.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <iterator>
#include <sstream>

#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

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
  // After a copy of the frame's first column: the nodes file holds `liczba`
  // nodes, the last of them at `nowe` (x, z), and the bars file 9 bars,
  // the last from node w1 to node w2.
  void OczekujKopiiKolumny(std::size_t liczba, const std::vector<std::pair<double, double>>& nowe, int w1, int w2) {
    const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
    ASSERT_EQ(w.size(), liczba);
    for (std::size_t i = 0; i < nowe.size(); ++i) {
      const TWezel& q = w[liczba - nowe.size() + i];
      EXPECT_NEAR(q.x, nowe[i].first, 1e-9) << "node " << liczba - nowe.size() + i + 1;
      EXPECT_NEAR(q.z, nowe[i].second, 1e-9) << "node " << liczba - nowe.size() + i + 1;
    }
    const std::vector<TPret> b = Rekordy<TPret>(E().Pliki().BEL);
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(b[8].Wezel1, w1);
    EXPECT_EQ(b[8].Wezel2, w2);
    EXPECT_EQ(b[8].Material, b[0].Material);
  }
  // The example script that draws the two-bay frame.
  static std::string SkryptPortalu() {
    std::ifstream f(std::string(QD6_SOURCE_DIR) + "/examples/portal/portal.skrypt");
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // The empty task as SetUp left it, kept so that a test can run the editor
  // again from the same start: a run of the editor on a drawn model fits its
  // view afresh, where the clicks of the script would miss.
  void ZapamietajPoczatek() {
    kopia_ = folder_.string() + ".poczatek";
    std::filesystem::remove_all(kopia_);
    std::filesystem::copy(folder_, kopia_, std::filesystem::copy_options::recursive);
  }
  void WrocDoPoczatku() {
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(kopia_, folder_, std::filesystem::copy_options::recursive);
  }
  testy::WynikProgramu wynik_;
  std::filesystem::path kopia_;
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
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPrzegubu::Belkowy);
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

// The bytes of one of the task's files.
std::string Bajty(const std::filesystem::path& folder, const char* rozszerzenie) {
  std::ifstream p(folder / (std::string("Test.") + rozszerzenie), std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(p), {}};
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
// "Cofnij o krok" leaves the nodes and bars files as they were after the
// frame was drawn, byte for byte (each run draws the frame afresh).
TEST_F(Portal, MirrorRefusedOrUndoneLeavesTheFilesAsTheyWere) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ZapamietajPoczatek();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  auto bajty = [this](const char* rozszerzenie) { return Bajty(folder_, rozszerzenie); };
  const std::string wez = bajty("WEZ"), bel = bajty("BEL");
  ASSERT_FALSE(wez.empty());
  WrocDoPoczatku();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt +
                                   "click TFormDane.LustroWez\n"
                                   "answer \"Są obciążenia, które mogą ulec zmianie\" Nie\n" +
                                   kPickiLustra),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(bajty("WEZ"), wez);
  WrocDoPoczatku();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt +
                                   "click TFormDane.LustroWez\n"
                                   "answer \"Są obciążenia, które mogą ulec zmianie\" Tak\n" +
                                   kPickiLustra + "click TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(bajty("WEZ"), wez);
  EXPECT_EQ(bajty("BEL"), bel);
}

// "Obróć węzły": node 3 (6, 4) clicked as the axis point, node 4 (6, 0)
// picked and turned rigidly by steps of 1°. The arrow counts at most 100
// clicks one way, so 101 clicks turn it by 100°: clockwise on the sketch,
// the arm (0, -4) becomes (-4 sin 100°, -4 cos 100°).
TEST_F(Portal, RotationDialogTurnsNodesRigidlyAndItsArrowStopsAfterHundredClicks) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.ObrocWez\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n"
      "answer \"Wybieraj węzły\" OK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 883\n"
      "expect TFormObrocWez.EditdKat 10°\n"
      "set TFormObrocWez.EditdKat 1°\n";
  for (int i = 0; i < 101; ++i) skrypt += "click TFormObrocWez.UpDownKat up\n";
  skrypt +=
      "expect TFormObrocWez.EditKat 100°\n"
      "click TFormObrocWez.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const double a = 100 * std::numbers::pi / 180;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6 - 4 * std::sin(a), 0, 4 - 4 * std::cos(a)}, {12, 0, 4},
                 {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4}, {10.5, 0, 4}});
}

// Turns that keep a coordinate, about node 2 (0, 4), by 45°: node 3, arm
// (6, 0), keeps x and its angle becomes 45°, so it rises by 6 m to (6, 10);
// then node 4, arm (6, -4), keeps z and its angle becomes
// 45° - atan(2/3), whose tangent is 1/5, so its arm along x is -4·5: it goes
// to (-20, 0). The axis stays for the second pick. The step typed the first
// time is offered the second.
TEST_F(Portal, RotationDialogKeepsTheCheckedCoordinate) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.ObrocWez\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "answer \"Wybieraj węzły\" OK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n"
      "set TFormObrocWez.EditdKat 45\n"
      "set TFormObrocWez.RadioButtonX 1\n"
      "click TFormObrocWez.UpDownKat up\n"
      "expect TFormObrocWez.EditKat 45°\n"
      "click TFormObrocWez.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 883\n"
      "expect TFormObrocWez.EditKat 0°\n"
      "expect TFormObrocWez.EditdKat 45°\n"
      "set TFormObrocWez.RadioButtonZ 1\n"
      "click TFormObrocWez.UpDownKat up\n"
      "click TFormObrocWez.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 10}, {-20, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}});
}

// A turn there and back by the two arrows leaves the nodes where they were;
// a turn taken back by "Cofnij o krok" leaves the nodes file as it was after
// the frame was drawn, byte for byte (each run draws the frame afresh).
TEST_F(Portal, RotationUndoneLeavesTheNodesFileAsItWas) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ZapamietajPoczatek();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::string wez = Bajty(folder_, "WEZ");
  ASSERT_FALSE(wez.empty());
  // The first column picked by a window and turned about node 3 (6, 4).
  const std::string obrot = skrypt +
                            "click TFormDane.ObrocWez\n"
                            "mouse TFormDane.PaintBoxSzkic click 660 558\n"
                            "answer \"Wybieraj węzły\" OK\n"
                            "mouse TFormDane.PaintBoxSzkic down 150 500\n"
                            "mouse TFormDane.PaintBoxSzkic up 200 900\n"
                            "click TFormObrocWez.UpDownKat up\n"
                            "click TFormObrocWez.UpDownKat up\n";
  WrocDoPoczatku();
  ASSERT_EQ(Uruchom("Tobrin6", obrot +
                                   "expect TFormObrocWez.EditKat 20°\n"
                                   "click TFormObrocWez.UpDownKat down\n"
                                   "click TFormObrocWez.UpDownKat down\n"
                                   "click TFormObrocWez.ButtonOK\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}});
  WrocDoPoczatku();
  ASSERT_EQ(Uruchom("Tobrin6", obrot +
                                   "click TFormObrocWez.ButtonOK\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"
                                   "click TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_NE(Bajty(folder_, "WEZ").size(), 0u);
  EXPECT_EQ(Bajty(folder_, "WEZ"), wez);
}

struct PretDlugi {
  int w1, w2, koniec1, koniec2;
};

void OczekujPretow(const std::vector<TPret>& prety, std::size_t od, const std::vector<PretDlugi>& oczekiwane) {
  ASSERT_EQ(prety.size(), od + oczekiwane.size());
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
    const TPret& p = prety[od + i];
    SCOPED_TRACE("bar " + std::to_string(od + i + 1));
    EXPECT_EQ(p.Wezel1, oczekiwane[i].w1);
    EXPECT_EQ(p.Wezel2, oczekiwane[i].w2);
    EXPECT_EQ(p.Koniec1, oczekiwane[i].koniec1);
    EXPECT_EQ(p.Koniec2, oczekiwane[i].koniec2);
    EXPECT_EQ(p.Material, 1);
    EXPECT_EQ(p.Przekroj, 1);
  }
}

// "Przedłuż pręty..": the task's minimum length (0,1 m) is refused; 2 m
// extends the first column, picked from its foot to its top, to (0, 6).
// "Nowa długość" of the pick popup accepts a length below the minimum as the
// minimum with a notice, then 0,5 m extends the second column picked from
// node 4 (6, 0) to node 3 (6, 4) to (6, 4.5). The new bars start at the
// second picked node and are vertical like the columns.
TEST_F(Portal, ExtendItemAddsBarsOfTheTypedLengthStraightOn) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonElem\n"
      "click TFormDane.PrzedluzB\n"
      "expect TFormOdchylka.EditOdchylka 1 m\n"
      "set TFormOdchylka.EditOdchylka 0,1 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "answer \"Za mała długość pręta\" OK\n"
      "click TFormDane.PrzedluzB\n"
      "set TFormOdchylka.EditOdchylka 2 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "click TFormDane.NowaWartoscWybor\n"
      "expect TFormOdchylka.EditOdchylka 2 m\n"
      "set TFormOdchylka.EditOdchylka 0,001 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "answer \"Przyjęto długość: 0,1m\" OK\n"
      "click TFormDane.NowaWartoscWybor\n"
      "set TFormOdchylka.EditOdchylka 0,5 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 883\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {0, 0, 6}, {6, 0, 4.5}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  OczekujPretow(prety, 8, {{2, 10, 0, 0}, {3, 11, 0, 0}});
  for (std::size_t i : {8u, 9u}) EXPECT_EQ(prety[i].KodOsi, 1) << "bar " << i + 1;
}

// Division B along the beams from node 2 (0, 4) to node 5 (12, 4): measured
// along Z the chain has no length that way ("Źle wybrany kierunek (dz)");
// "Nowy podział" turns it to X and 3 m puts node 10 at (3, 4). The first
// beam (2 to 3, hinged at 3) is cut: its copy from node 2 to node 10 is
// appended and the beam runs from node 10 to node 3 with its hinge kept.
TEST_F(Portal, DivisionBPutsOneNodeIntoTheChainAtTheDistance) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.PodzielElem\n"
      "set TFormPodzBelek.RadioButtonB 1\n"
      "set TFormPodzBelek.EditWez 3 m\n"
      "set TFormPodzBelek.RadioButtonZ 1\n"
      "click TFormPodzBelek.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "mouse TFormDane.PaintBoxSzkic click 1147 558\n"
      "answer \"Źle wybrany kierunek (dz)\" OK\n"
      "click TFormDane.NowaWartoscWybor\n"
      "expect TFormPodzBelek.EditWez 3 m\n"
      "set TFormPodzBelek.RadioButtonX 1\n"
      "click TFormPodzBelek.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "mouse TFormDane.PaintBoxSzkic click 1147 558\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {3, 0, 4}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 9u);
  EXPECT_EQ(prety[1].Wezel1, 10);
  EXPECT_EQ(prety[1].Wezel2, 3);
  EXPECT_EQ(prety[1].Koniec1, 0);
  EXPECT_EQ(prety[1].Koniec2, 1);
  OczekujPretow(prety, 8, {{2, 10, 0, 0}});
}


// Division A in two equal parts starts with a window pick of bars. Opened
// again during the pick ("Nowy podział") with only "M" pressed, the pick
// turns to a segment: from node 2 (0, 4) to node 5 (12, 4) it takes the
// whole chain of beams (2-3, 3-7, 7-8, 8-9, 9-5), and each is halved: new
// nodes at x = 3, 6,75, 8,25, 9,75 and 11,25 m on z = 4. A window pick
// would take no chain from two clicks on nodes.
TEST_F(Portal, ReopenedDivisionWithTheFullRangePicksTheChainBySegment) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  const std::string d = "TFormPodzBelek.";
  skrypt += "click TFormDane.PodzielElem\n"
            "set " + d + "RadioButtonA 1\n"
            "set " + d + "EditPodz 2\n"
            "click " + d + "ButtonOK\n"
            "click TFormDane.NowaWartoscWybor\n"
            "expect " + d + "EditPodz 2\n"
            "click " + d + "SpeedButton\n"
            "click " + d + "ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 558\n"
            "mouse TFormDane.PaintBoxSzkic click 1147 558\n"
            "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 14u);
  std::vector<double> x;
  for (std::size_t i = 9; i < w.size(); ++i) {
    EXPECT_NEAR(w[i].z, 4, 1e-9) << "node " << i + 1;
    x.push_back(w[i].x);
  }
  std::sort(x.begin(), x.end());
  const std::vector<double> oczekiwane{3, 6.75, 8.25, 9.75, 11.25};
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], oczekiwane[i], 1e-9);
  EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 13u);
}

// Division A with the lengths measured along Z (chosen while "Podział B"
// showed the axes), opened again with "M" so that the beams are picked
// along from node 2 (0, 4) to node 5 (12, 4): the beams have no length along Z, so the
// first one gives "Podział niemożliwy" and the command ends with the nodes
// and bars as they were.
TEST_F(Portal, DivisionAlongAnAxisTheBarsDoNotRunAlongIsRefused) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  const std::string d = "TFormPodzBelek.";
  skrypt += "click TFormDane.PodzielElem\n"
            "set " + d + "EditPodz 2\n"
            "click " + d + "ButtonOK\n"
            "click TFormDane.NowaWartoscWybor\n"
            "set " + d + "RadioButtonB 1\n"
            "set " + d + "RadioButtonZ 1\n"
            "set " + d + "RadioButtonA 1\n"
            "click " + d + "SpeedButton\n"
            "click " + d + "ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 558\n"
            "mouse TFormDane.PaintBoxSzkic click 1147 558\n"
            "answer \"Podział niemożliwy\" OK\n"
            "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 9u);
  EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 8u);
}

// "Dodaj prostopadły": "Do góry" at node 3 of the first beam picked from
// node 2 (0, 4) to node 3 (6, 4) adds a 2 m bar up to (6, 6), vertical with
// its axis along X; a column picked for "Do góry" is refused. "W lewo" at
// the top of the first column, picked upwards, adds a bar to (-2, 4),
// horizontal with its axis along Z; the length typed the first time is
// offered again.
TEST_F(Portal, SquareBarsGoUpAndToTheLeftOfThePickedBars) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.DodajDoGory\n"
      "set TFormOdchylka.EditOdchylka 2 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "answer \"Wybrano pręt pionowy\" OK\n"
      "click TFormDane.SpeedButtonZakoncz\n"
      "click TFormDane.PoziomyWLewo\n"
      "expect TFormOdchylka.EditOdchylka 2 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {6, 0, 6}, {-2, 0, 4}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  OczekujPretow(prety, 8, {{3, 10, 0, 0}, {2, 11, 0, 0}});
  EXPECT_EQ(prety[8].KodOsi, 1);
  EXPECT_EQ(prety[9].KodOsi, 3);
}


// "Podział linią" through node 1 (0, 0) and node 8 (9, 4): the line meets
// the second column (6, 4)-(6, 0) at z = 6·4/9 = 8/3, which is cut there
// (its copy from node 3 appended, the column now from the new node down);
// the bars that touch the line at node 1 or node 8 and those wholly on one
// side of it are not cut.
TEST_F(Portal, LineCutsTheBarsItCrosses) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonElem\n"
      "click TFormDane.PodzialLinia\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "mouse TFormDane.PaintBoxSzkic click 904 558\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {6, 0, 8.0 / 3}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 9u);
  EXPECT_EQ(prety[2].Wezel1, 10);
  EXPECT_EQ(prety[2].Wezel2, 4);
  OczekujPretow(prety, 8, {{3, 10, 0, 0}});
}


// Duplication with " Powtórzyć też " "Podpory" and "Obciążenie": the drawn
// frame, given a support at node 1, a point force at node 2, a line load on
// bar 2 and a line hinge at node 3, is picked whole by a window and copied
// 20 m along X. The copies' nodes are numbered as the motif's bars first
// meet them (1, 2, 3, 4, 7, 5, 6, 8, 9 become 10 to 18) and the bars 1 to 8
// become 9 to 16: the support goes to node 10, the force to node 11, the
// line load to bar 10 and the hinge to node 12, each once.
TEST_F(Portal, DuplicationCopiesSupportsLoadsAndHingesOfTheMotif) {
  ASSERT_EQ(Uruchom("Tobrin6", SkryptPortalu()), 0) << wynik_.Bledy;
  PlikiZadania& pl = E().Pliki();
  TPodpora podpora{};
  podpora.Wezel = 1;
  podpora.Typ = 1;
  ASSERT_EQ(pl.POD.ZapiszWszystkie(std::vector<TPodpora>{podpora}), StanPliku::Ok);
  TSilaSkupiona sila{};
  sila.Wezel = 2;
  sila.Schemat = 1;
  sila.P[0] = 5;
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{sila}), StanPliku::Ok);
  TObcLiniowe obc{};
  obc.Element = 2;
  obc.Schemat = 1;
  ASSERT_EQ(pl.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{obc}), StanPliku::Ok);
  TPrzegubLiniowy przegub{};
  przegub.Wezel = 3;
  ASSERT_EQ(pl.PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{przegub}), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  h.LiczbaPodpor = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);

  // A window over the whole sketch picks every bar whatever the view.
  ASSERT_EQ(Uruchom("Tobrin6",
                    "program Tobrin6\n"
                    "click TFormDane.PowielBelki\n"
                    "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                    "mouse TFormDane.PaintBoxSzkic up 1270 1000\n"
                    "set TFormMotyw.EditdX 20 m\n"
                    "set TFormMotyw.CheckBoxPodp 1\n"
                    "set TFormMotyw.CheckBoxObc 1\n"
                    "click TFormMotyw.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(pl.WEZ);
  ASSERT_EQ(w.size(), 18u);
  EXPECT_NEAR(w[9].x, 20, 1e-9);
  EXPECT_NEAR(w[9].z, 0, 1e-9);
  EXPECT_EQ(Rekordy<TPret>(pl.BEL).size(), 16u);
  const auto pod = Rekordy<TPodpora>(pl.POD);
  ASSERT_EQ(pod.size(), 2u);
  EXPECT_EQ(pod[1].Wezel, 10);
  EXPECT_EQ(pod[1].Typ, 1);
  const auto sku = Rekordy<TSilaSkupiona>(pl.SKU);
  ASSERT_EQ(sku.size(), 2u);
  EXPECT_EQ(sku[1].Wezel, 11);
  EXPECT_EQ(sku[1].Schemat, 1);
  EXPECT_EQ(sku[1].P[0], 5);
  const auto lib = Rekordy<TObcLiniowe>(pl.LIB);
  ASSERT_EQ(lib.size(), 2u);
  EXPECT_EQ(lib[1].Element, 10);
  const auto pgp = Rekordy<TPrzegubLiniowy>(pl.PGP);
  ASSERT_EQ(pgp.size(), 2u);
  EXPECT_EQ(pgp[1].Wezel, 12);
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPodpor, 2);
}


// "Powiel pręty.." on the first column of the frame (bar 1, picked by a
// window), the given dialog settings and picks, then "Zakończ".
static std::string PowielenieKolumny(const std::string& dialogIPunkty) {
  return "click TFormDane.PowielBelki\n"
         "mouse TFormDane.PaintBoxSzkic down 150 500\n"
         "mouse TFormDane.PaintBoxSzkic up 200 900\n" +
         dialogIPunkty + "click TFormDane.SpeedButtonZakoncz\n";
}

// "Obrotowo co" 90° once about node 4 (6, 0): the first column, bar 1 from
// node 1 (0, 0) to node 2 (0, 4), is copied turned clockwise on the sketch
// about the Y axis through (6, 0, 0): (x, z) relative to the pivot goes to
// (z, −x), so (−6, 0) becomes (0, 6) and (−6, 4) becomes (4, 6). The copy
// is bar 9 between the new nodes 10 (6, 0, 6) and 11 (10, 0, 6).
TEST_F(Portal, RotatedDuplicationTurnsTheCopyAboutThePickedNode) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ASSERT_EQ(Uruchom("Tobrin6", skrypt + PowielenieKolumny(
            "set TFormMotyw.RadioButtonObrot 1\n"
            "set TFormMotyw.EditKat 90°\n"
            "set TFormMotyw.EditRazy 1x\n"
            "click TFormMotyw.ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 660 883\n")), 0)
      << wynik_.Bledy;
  OczekujKopiiKolumny(11, {{6, 6}, {10, 6}}, 10, 11);
}

// Two copies at 180° each about node 4 (6, 0). Copy 1 turns node 1 (0, 0)
// onto node 6 (12, 0), which is reused, and node 2 (0, 4) to the new node
// 10 (12, −4); copy 2 turns the column a full circle back onto bar 1, which
// is not made twice. So one node and one bar are added.
TEST_F(Portal, RotatedCopiesJoinExistingNodesAndSkipExistingBars) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ASSERT_EQ(Uruchom("Tobrin6", skrypt + PowielenieKolumny(
            "set TFormMotyw.RadioButtonObrot 1\n"
            "set TFormMotyw.EditKat 180°\n"
            "set TFormMotyw.EditRazy 2x\n"
            "click TFormMotyw.ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 660 883\n")), 0)
      << wynik_.Bledy;
  OczekujKopiiKolumny(10, {{12, -4}}, 6, 10);
}

// "Lustrzane odbicie" copies the first column (bar 1 from node 1 (0, 0) to
// node 2 (0, 4)) once in the beam's line z = 4 through nodes 2 and 3:
// node 1 goes to the new node 10 (0, 8), node 2 lies on the mirror and is
// kept, and the new bar 9 runs from node 10 to node 2.
TEST_F(Portal, MirroredDuplicationAddsTheReflectedCopy) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ASSERT_EQ(Uruchom("Tobrin6", skrypt + PowielenieKolumny(
            "set TFormMotyw.RadioButtonLustro 1\n"
            "click TFormMotyw.ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 558\n"
            "mouse TFormDane.PaintBoxSzkic click 660 558\n")), 0)
      << wynik_.Bledy;
  OczekujKopiiKolumny(10, {{0, 8}}, 10, 2);
}


// "Z wyborem odcinka" copies the first column (bar 1 from node 1 (0, 0) to
// node 2 (0, 4)) once by the segment from node 1 to node 3 (6, 4), that is
// by (6, 4): node 1 lands on node 3, which is reused, node 2 on the new node
// 10 (6, 8), and the new bar 9 runs from node 3 to node 10.
TEST_F(Portal, DuplicationBySegmentShiftsTheCopyByThePickedVector) {
  const std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ASSERT_EQ(Uruchom("Tobrin6", skrypt + PowielenieKolumny(
            "set TFormMotyw.RadioButtonOdcinek 1\n"
            "click TFormMotyw.ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 883\n"
            "mouse TFormDane.PaintBoxSzkic click 660 558\n")), 0)
      << wynik_.Bledy;
  OczekujKopiiKolumny(10, {{6, 8}}, 3, 10);
}

// "Razem automat": node 9 moved 1,4 m right to (11.9, 4), 0,1 m from node 5.
// The radius arrows step by 0,01 m and stop at 0,01 m; 0,2 m merges node 9
// into node 5 (the lower number keeps its place), bar 7 now ends at node 5
// and the unused node 9 is gone.
TEST_F(Portal, MergeDialogJoinsNodesWithinTheTypedRadius) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.PrzesunWez\n"
      "mouse TFormDane.PaintBoxSzkic click 1025 558\n"
      "set TFormPrzesunWez.EditdX 1,4 m\n"
      "click TFormPrzesunWez.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n"
      "click TFormDane.RazemWez\n"
      "set TFormRazemAuto.EditPromien 0,05 m\n"
      "click TFormRazemAuto.UpDownPromien down\n"
      "expect TFormRazemAuto.EditPromien 0,04 m\n"
      "set TFormRazemAuto.EditPromien 0,01 m\n"
      "click TFormRazemAuto.UpDownPromien down\n"
      "expect TFormRazemAuto.EditPromien 0,01 m\n"
      "set TFormRazemAuto.CheckBoxSrednie 0\n"
      "expect TFormRazemAuto.CheckBoxSrednie 1\n"
      "set TFormRazemAuto.EditPromien 0,2 m\n"
      "click TFormRazemAuto.ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_GE(prety.size(), 7u);
  EXPECT_EQ(prety[6].Wezel1, 8);
  EXPECT_EQ(prety[6].Wezel2, 5);
}


// "Dodaj łuk.." with four bars, picked through nodes 1 (0, 0), 2 (0, 4) and
// 3 (6, 4): the circle through them has its centre at (3, 2) and radius
// √13, and the arc from node 1 through node 2 to node 3 is its half turned
// clockwise. Its nodes lie 45° apart: the arm (-3, -2) of node 1 turned by
// -45° each time gives (-3.5355, 0.7071), (-2, 3), (0.7071, 3.5355), then
// node 3. Then the arc tool of "Podziel pręty.." picks through nodes 1,
// 11 (1, 5) and 3 the bars joining consecutive nodes on the arc: node 2,
// on the same circle, lies between nodes 10 and 11, so bars 9, 11 and 12
// are halved (new nodes at their chords' midpoints, in that order) and bar
// 10 is not.
TEST_F(Portal, ArcOfBarsThroughThreeNodesAndItsBarsPickedByTheArcTool) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  ZapamietajPoczatek();
  skrypt +=
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonElem\n"
      "click TFormDane.DodajLuk\n"
      "set TFormLuki.EditL 4\n"
      "click TFormLuki.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "mouse TFormDane.PaintBoxSzkic click 173 558\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const double s = std::sqrt(0.5);
  const std::vector<TWezel> portal = {{0, 0, 0},   {0, 0, 4}, {6, 0, 4},   {6, 0, 0},   {12, 0, 4},
                                      {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4}, {10.5, 0, 4}};
  std::vector<TWezel> luk = portal;
  for (TWezel w : {TWezel{3 - 5 * s, 0, 2 + s}, TWezel{1, 0, 5}, TWezel{3 + s, 0, 2 + 5 * s}}) luk.push_back(w);
  ASSERT_NO_FATAL_FAILURE(OczekujWezlow(luk));
  std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 12u);
  const std::pair<int, int> lancuch[] = {{1, 10}, {10, 11}, {11, 12}, {12, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(prety[8 + i].Wezel1, lancuch[i].first) << i;
    EXPECT_EQ(prety[8 + i].Wezel2, lancuch[i].second) << i;
    EXPECT_EQ(prety[8 + i].Material, 1);
    EXPECT_EQ(prety[8 + i].Przekroj, 1);
  }

  // The arc's middle node 11 (1, 5) is drawn at (254, 477).
  WrocDoPoczatku();
  skrypt +=
      "click TFormDane.PodzielElem\n"
      "set TFormPodzBelek.EditPodz 2\n"
      "click TFormPodzBelek.ButtonOK\n"
      "click TFormDane.LukWybor\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "mouse TFormDane.PaintBoxSzkic click 254 477\n"
      "mouse TFormDane.PaintBoxSzkic click 660 558\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  std::vector<TWezel> polowy = luk;
  for (int i : {0, 2, 3}) {
    const TWezel& p = luk[lancuch[i].first - 1];
    const TWezel& q = luk[lancuch[i].second - 1];
    polowy.push_back({(p.x + q.x) / 2, 0, (p.z + q.z) / 2});
  }
  ASSERT_NO_FATAL_FAILURE(OczekujWezlow(polowy));
  prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 15u);
  EXPECT_EQ(prety[9].Wezel1, 10);
  EXPECT_EQ(prety[9].Wezel2, 11);
}

// "Usuń wybrane" of the hinges menu: the first beam (its point (416, 558))
// loses the hinge at node 3; with no hinge left the command ends by itself.
// "Zadaj końce.." refuses a zone of length 0, then takes 0,4 m with the
// multiplier about z′ 0,5 (the y′ row is hidden in a plane frame and keeps
// its 0,1) and puts the zone at node 1's end of the first column. While
// its bars are picked the pick popup offers "Dalsze węzły", as for hinges.
TEST_F(Portal, HingeDeletedAtAPickedBarAndAnEndZoneGivenToAColumn) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.UsunWybranePrg\n"
      "mouse TFormDane.PaintBoxSzkic click 416 558\n"
      "click TFormDane.ZadajKonce\n"
      "set TFormKonce.EditOdl 0 m\n"
      "click TFormKonce.ButtonOK\n"
      "answer \"Odległość nie może być zerem\" OK\n"
      "expect TFormKonce.EditOdl 0,1 m\n"
      "set TFormKonce.EditOdl 0,4 m\n"
      "set TFormKonce.EditZmz 0,5x\n"
      "click TFormKonce.ButtonOK\n"
      "popup TFormDane.PaintBoxSzkic 700 300\n"
      "click TFormDane.NastepnyWybor\n"
      "mouse TFormDane.PaintBoxSzkic click 173 720\n"
      "mouse TFormDane.PaintBoxSzkic click 173 883\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 8u);
  EXPECT_EQ(prety[1].Koniec2, 0);
  EXPECT_EQ(prety[0].Koniec1, 101);
  EXPECT_EQ(prety[0].Koniec2, 0);
  const auto konce = Rekordy<TKoniecPreta>(E().Pliki().KON);
  ASSERT_EQ(konce.size(), 1u);
  EXPECT_DOUBLE_EQ(konce[0].Dlugosc, 0.4);
  EXPECT_DOUBLE_EQ(konce[0].MnoznikY, 0.1);
  EXPECT_DOUBLE_EQ(konce[0].MnoznikZ, 0.5);
}


// "Definiowany.." (full option range): in a plane frame the dialog shows
// the translations along x′ and y′ and the rotation about z′; all three
// ticked is a gap between the nodes, and "Nie" to that question stores
// nothing. Then the rotation alone, "M" with the hinge 0,5 m from the end
// and the multiplier's arrows (1 up to 2, down to 1, down to 0,9): type 2
// of the hinge types, put at node 4's end of the right column (bar 3).
TEST_F(Portal, DefinedHingeDescribedInItsDialogGoesToThePickedEnd) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.SpeedButtonMenu\n"
      "expect TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.DefiniowanyPrg\n"
      "expect TFormOpisPrg.CheckBoxZz 1\n"
      "set TFormOpisPrg.CheckBoxX 1\n"
      "set TFormOpisPrg.CheckBoxY 1\n"
      "click TFormOpisPrg.ButtonOK\n"
      "answer \"To jest przerwa między węzłami\" Nie\n"
      "click TFormDane.DefiniowanyPrg\n"
      "expect TFormOpisPrg.CheckBoxX 0\n"
      "click TFormOpisPrg.SpeedButtonMax\n"
      "set TFormOpisPrg.EditOdl 0,5 m\n"
      "click TFormOpisPrg.UpDownSzt up\n"
      "expect TFormOpisPrg.EditSzt 2x\n"
      "click TFormOpisPrg.UpDownSzt down\n"
      "click TFormOpisPrg.UpDownSzt down\n"
      "expect TFormOpisPrg.EditSzt 0,9x\n"
      "click TFormOpisPrg.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 720\n"
      "mouse TFormDane.PaintBoxSzkic click 660 883\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPrzegubu::Definiowany);
  EXPECT_EQ(std::vector<int>(typy[1].Zwolnione, typy[1].Zwolnione + 6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(typy[1].Odleglosc, 0.5f);
  EXPECT_FLOAT_EQ(typy[1].MnoznikSztywnosci, 0.9f);
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 8u);
  EXPECT_EQ(prety[2].Koniec1, 0);
  EXPECT_EQ(prety[2].Koniec2, 2);
}


// "Belkowy" in the full option range opens the hinge description: of its
// defaults (rotations about y′ and z′, the multiplier 1) a plane frame's
// dialog shows only the rotation about z′, and only shown boxes are read
// back. That is a type other than the script's own beam hinge stored
// without the dialog (multiplier 0), so the task then holds two types.
TEST_F(Portal, BeamHingeOfTheFullRangeIsDescribedInItsDialog) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.SpeedButtonMenu\n"
      "click TFormDane.BelkowyPrg\n"
      "click TFormOpisPrg.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_FLOAT_EQ(typy[0].MnoznikSztywnosci, 0.0f);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPrzegubu::Belkowy);
  EXPECT_FLOAT_EQ(typy[1].MnoznikSztywnosci, 1.0f);
  EXPECT_EQ(std::vector<int>(typy[1].Zwolnione, typy[1].Zwolnione + 6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

// The translation across the bar alone ("Definiowany.." with the rotation
// cleared and y′ ticked) put at node 4's end of the right column, the feet
// fixed, then "Obliczenia" and the real Kalder6: the column slides freely
// across its foot, so node 4 takes no horizontal force under self-weight,
// however the rest of the frame pushes; the feet still carry the 72 kN.
TEST_F(Portal, TranslationHingeAtAFixedFootLeavesItNoHorizontalReaction) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.SpeedButtonMenu\n"
      "click TFormDane.DefiniowanyPrg\n"
      "set TFormOpisPrg.CheckBoxZz 0\n"
      "set TFormOpisPrg.CheckBoxY 1\n"
      "click TFormOpisPrg.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 720\n"
      "mouse TFormDane.PaintBoxSzkic click 660 883\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(std::vector<int>(typy[1].Zwolnione, typy[1].Zwolnione + 6), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  std::vector<TPodpora> podpory;
  for (int w : {1, 4, 6}) {
    TPodpora s{};
    s.Wezel = w;
    s.Typ = 1;
    s.Stopnie[0] = s.Stopnie[2] = s.Stopnie[4] = 1;
    podpory.push_back(s);
  }
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  h.LiczbaPodpor = 3;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  // The full option range switched on for the hinge dialog stays on:
  // "Obliczenia" asks for the analysis, linear statics as it stands.
  ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\nclick TFormOblicz.ButtonOK\n"), 0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  // The hinge is still at the foot in the bars file.
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 8u);
  EXPECT_EQ(prety[2].Koniec2, 2);
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -72}, 1e-3);
  EXPECT_NEAR(r.R(4, 0), 0, 1e-3);
  EXPECT_NEAR(r.R(1, 0) + r.R(6, 0), 0, 1e-3);
}

// "Podziel pręty.." with "Równo" cleared and the "M" panel's first piece
// 1 m and last piece 0,5 m: the 4 m first column (its point (173, 720))
// becomes 1, 2,5 and 0,5 m from its foot.
TEST_F(Portal, DivisionPanelGivesTheFirstAndLastPieces) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.PodzielElem\n"
      "set TFormPodzBelek.CheckBoxRowno 0\n"
      "click TFormPodzBelek.SpeedButton\n"
      "set TFormPodzBelek.EditOdcP 1 m\n"
      "set TFormPodzBelek.EditOdcO 0,5 m\n"
      "set TFormPodzBelek.EditPodz 2\n"
      "click TFormPodzBelek.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 173 720\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {0, 0, 1}, {0, 0, 3.5}});
  EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 10u);
}


// "Skrzyżowane": a bar typed from (3, 2) to (9, 2) in one piece crosses
// the right column of the first bay (bar 3, from node 3 (6, 4) to node 4
// (6, 0)) at (6, 2). The two bars picked by a window round their sketch
// points (the column's (660, 720), the new bar's (660, 720) too) are cut
// there; a new node 12 at (6, 2).
TEST_F(Portal, CrossingBarsPickedTogetherAreCutAtTheirCrossing) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.DodajPret\n"
      "set TFormPrzRamy.EditPodz 1\n"
      "click TFormPrzRamy.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 300 650\n"
      "answer \"Nie wybrano węzła\" Tak\n"
      "set TFormWspWezla.EditX 3\n"
      "set TFormWspWezla.EditZ 2\n"
      "click TFormWspWezla.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 300 650\n"
      "answer \"Nie wybrano węzła\" Tak\n"
      "set TFormWspWezla.EditX 9\n"
      "set TFormWspWezla.EditZ 2\n"
      "click TFormWspWezla.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n"
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonElem\n"
      "click TFormDane.Skrzyzowane\n"
      "mouse TFormDane.PaintBoxSzkic down 650 710\n"
      "mouse TFormDane.PaintBoxSzkic up 670 730\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {3, 0, 2}, {9, 0, 2}, {6, 0, 2}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 11u);
  EXPECT_EQ(std::make_pair(prety[2].Wezel1, prety[2].Wezel2), std::make_pair(3, 12));
  EXPECT_EQ(std::make_pair(prety[8].Wezel1, prety[8].Wezel2), std::make_pair(10, 12));
  EXPECT_EQ(std::make_pair(prety[9].Wezel1, prety[9].Wezel2), std::make_pair(12, 4));
  EXPECT_EQ(std::make_pair(prety[10].Wezel1, prety[10].Wezel2), std::make_pair(12, 11));
}

// "Nowy pręt" of the pick menu in the chain of "Dodaj pręty..": after a
// bar typed from (3, 2) to (9, 2) (nodes 10, 11) the chain breaks, so the
// next bar, (3, 1) to (9, 1), joins nodes 12 and 13 and no bar 11-12 is
// drawn: the portal's 8 bars and these 2.
TEST_F(Portal, NewBarOfThePickMenuBreaksTheChainOfAddedBars) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  auto wezel = [](const char* x, const char* z) {
    return std::string("mouse TFormDane.PaintBoxSzkic click 300 650\nanswer \"Nie wybrano węzła\" Tak\n"
                       "set TFormWspWezla.EditX ") + x + "\nset TFormWspWezla.EditZ " + z +
           "\nclick TFormWspWezla.ButtonOK\n";
  };
  skrypt += "click TFormDane.DodajPret\nset TFormPrzRamy.EditPodz 1\nclick TFormPrzRamy.ButtonOK\n" + wezel("3", "2") +
            wezel("9", "2") + "click TFormDane.NowaWartoscWybor\n" + wezel("3", "1") + wezel("9", "1") +
            "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 10u);
  EXPECT_EQ(std::make_pair(prety[8].Wezel1, prety[8].Wezel2), std::make_pair(10, 11));
  EXPECT_EQ(std::make_pair(prety[9].Wezel1, prety[9].Wezel2), std::make_pair(12, 13));
}

// "Siatka punktów" ticked in the start dialog (the grid of 1 m, a tenth of
// the 10 m field): clicks at empty spots near (2.3, 0.8) and (4.6, 3.4) —
// pixels (173 + 81.175 x, 883 − 81.175 z) rounded — make nodes at the
// nearest grid crossings (2, 1) and (5, 3) and a bar between them; with
// "Siatka" unticked in the pick popup the next empty click asks for
// coordinates as before.
TEST_F(Portal, EmptyClicksSnapToTheGridWhileItIsTicked) {
  const std::string skrypt =
      "program Tobrin6\n"
      "set TFormStartRamy.CheckBoxSiatka 1\n"
      "expect TFormStartRamy.EditdX 1 m\n"
      "click TFormStartRamy.ButtonOK\n"
      "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"
      "mouse TFormDane.PaintBoxSzkic click 360 818\n"
      "mouse TFormDane.PaintBoxSzkic click 546 607\n"
      "popup TFormDane.PaintBoxSzkic 700 300\n"
      "expect TFormDane.SiatkaWybor 1\n"
      "click TFormDane.SiatkaWybor\n"
      "mouse TFormDane.PaintBoxSzkic click 700 300\n"
      "set TFormWspWezla.EditX 8\n"
      "set TFormWspWezla.EditZ 3\n"
      "click TFormWspWezla.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{2, 0, 1}, {5, 0, 3}, {8, 0, 3}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(std::make_pair(prety[0].Wezel1, prety[0].Wezel2), std::make_pair(1, 2));
  EXPECT_EQ(std::make_pair(prety[1].Wezel1, prety[1].Wezel2), std::make_pair(2, 3));
}

// "Usuń wybrane" hides the right column (bar 5, clicked at its middle
// (12, 2)); "Skasuj ukryte" after its question deletes it for good with
// its foot (node 6), and the numbering closes up: nodes 7, 8, 9 become 6,
// 7, 8 in the bars. Run again from the start, the hidden column picked
// back by "Przywróć ukryte" is not deleted.
TEST_F(Portal, RemovedBarIsDeletedForGoodOrPickedBack) {
  ZapamietajPoczatek();
  const std::string usun =
      "click TFormDane.UsunBelki\n"
      "mouse TFormDane.PaintBoxSzkic click 1147 721\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  const std::string skasuj =
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonElem\n"
      "click TFormDane.SkasujBelki\n"
      "answer \"Ta opcja usuwa elementy bezpowrotnie\" Tak\n";
  ASSERT_EQ(Uruchom("Tobrin6", SkryptPortalu() + usun + skasuj), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {7.5, 0, 4}, {9, 0, 4}, {10.5, 0, 4}});
  const std::vector<std::pair<int, int>> oczekiwane{{1, 2}, {2, 3}, {3, 4}, {3, 6}, {6, 7}, {7, 8}, {8, 5}};
  std::vector<std::pair<int, int>> prety;
  for (const TPret& p : Rekordy<TPret>(E().Pliki().BEL)) prety.push_back({p.Wezel1, p.Wezel2});
  EXPECT_EQ(prety, oczekiwane);

  WrocDoPoczatku();
  // With the bar back nothing is removed: "Skasuj ukryte" is not offered.
  const std::string przywroc =
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonElem\n"
      "click TFormDane.PrzywrocBelki\n"
      "mouse TFormDane.PaintBoxSzkic click 1147 721\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", SkryptPortalu() + usun + przywroc), 0) << wynik_.Bledy;
  const std::vector<TPret> wszystkie = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(wszystkie.size(), 8u);
  EXPECT_EQ(std::make_pair(wszystkie[4].Wezel1, wszystkie[4].Wezel2), std::make_pair(5, 6));
  EXPECT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 9u);
}

// In the new-bar chain "Usuń ost. odcinek" of the pick popup takes back the
// segment just drawn in two bars from node 5 (12, 4) to a typed node
// (18, 4): the bars are as before it; the typed node and the division
// node stay in the file, unused, until "Usuń zbędne" deletes them.
TEST_F(Portal, LastSegmentOfTheChainIsTakenBackFromThePickPopup) {
  const std::string skrypt = SkryptPortalu() +
                             "click TFormDane.DodajPret\n"
                             "set TFormPrzRamy.EditPodz 2\n"
                             "click TFormPrzRamy.ButtonOK\n"
                             "mouse TFormDane.PaintBoxSzkic click 1147 558\n"
                             "mouse TFormDane.PaintBoxSzkic click 300 650\n"
                             "answer \"Nie wybrano węzła\" Tak\n"
                             "set TFormWspWezla.EditX 18\n"
                             "set TFormWspWezla.EditZ 4\n"
                             "click TFormWspWezla.ButtonOK\n"
                             "popup TFormDane.PaintBoxSzkic 700 300\n"
                             "click TFormDane.UsunOstOdcinek\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 8u);
  EXPECT_EQ(std::make_pair(prety[7].Wezel1, prety[7].Wezel2), std::make_pair(9, 5));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPretow, 8);
  EXPECT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 11u);
  // "Usuń zbędne" of the nodes menu then deletes the two unused nodes.
  ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.UsunZbedneWez\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 9u);
  EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 8u);
}

// "Usuń ostatni pręt" takes back only what the running chain drew. Drawn
// on the finished frame (8 bars, the last from node 9 to node 5), the
// brace from node 1 (0, 0) to node 3 (6, 4) is bar 9; the popup's "Cofnij"
// is offered (the task has undo steps) but takes back node commands only,
// so the brace stays for "Usuń ostatni pręt" to take. The frame's own last
// bar is then not offered: the popup's item is hidden (the script cannot
// click it) and bar 8 stays.
TEST_F(Portal, LastBarOfTheChainNeverTakesABarFromBeforeTheChain) {
  const std::string lancuch = SkryptPortalu() +
                              "click TFormDane.DodajPret\n"
                              "set TFormPrzRamy.EditPodz 1\n"
                              "click TFormPrzRamy.ButtonOK\n"
                              "mouse TFormDane.PaintBoxSzkic click 173 883\n"
                              "mouse TFormDane.PaintBoxSzkic click 660 558\n"
                              "popup TFormDane.PaintBoxSzkic 700 300\n"
                              "click TFormDane.CofnijWybor\n"
                              "popup TFormDane.PaintBoxSzkic 700 300\n"
                              "click TFormDane.UsunOstPret\n";
  ZapamietajPoczatek();
  ASSERT_EQ(Uruchom("Tobrin6", lancuch + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  const std::vector<TPret> po = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(po.size(), 8u);
  EXPECT_EQ(std::make_pair(po[7].Wezel1, po[7].Wezel2), std::make_pair(9, 5));
  WrocDoPoczatku();
  EXPECT_NE(Uruchom("Tobrin6", lancuch + "popup TFormDane.PaintBoxSzkic 700 300\nclick TFormDane.UsunOstPret\n"), 0);
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 8u);
  EXPECT_EQ(std::make_pair(prety[7].Wezel1, prety[7].Wezel2), std::make_pair(9, 5));
}

// While nodes are being moved, "Cofnij" of the pick popup takes the last
// move back (node 3 from (6, 5) to (6, 4)) and the pick goes on: the next
// move of node 3 by 2 m up gives (6, 6).
TEST_F(Portal, PickPopupTakesTheLastNodeMoveBack) {
  const std::string skrypt = SkryptPortalu() +
                             "click TFormDane.PrzesunWez\n"
                             "mouse TFormDane.PaintBoxSzkic click 660 558\n"
                             "set TFormPrzesunWez.EditdZ 1 m\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "popup TFormDane.PaintBoxSzkic 700 300\n"
                             "click TFormDane.CofnijWybor\n"
                             "mouse TFormDane.PaintBoxSzkic click 660 558\n"
                             "set TFormPrzesunWez.EditdZ 2 m\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 6}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}});
}

// "Podziel pręty.." opened again after the example's division into four
// offers division A in four equal parts again. The arrow of the number of
// parts stops at 1, which "OK"
// refuses ("Minimalny podział to dwa", back to 2); a minimum bar length of
// 0 is refused too. Three parts with a minimum length of 0,5 m cut the 4 m
// first column at 4/3 and 8/3 m, and the task keeps the 0,5 m.
TEST_F(Portal, DivisionDialogRefusesOnePartAndNoMinimumLength) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  const std::string d = "TFormPodzBelek.";
  skrypt += "click TFormDane.PodzielElem\n"
            "expect " + d + "RadioButtonA 1\n"
            "expect " + d + "EditPodz 4\n"
            "expect " + d + "CheckBoxRowno 1\n"
            "click " + d + "UpDownPodz down\n"
            "click " + d + "UpDownPodz down\n"
            "click " + d + "UpDownPodz down\n"
            "expect " + d + "EditPodz 1\n"
            "click " + d + "UpDownPodz down\n"
            "expect " + d + "EditPodz 1\n"
            "click " + d + "ButtonOK\n"
            "answer \"Minimalny podział to dwa\" OK\n"
            "expect " + d + "EditPodz 2\n"
            "set " + d + "EditDlMin 0 m\n"
            "click " + d + "ButtonOK\n"
            "answer \"Nie może być zerowa długość\" OK\n"
            "set " + d + "EditDlMin 0,5 m\n"
            "set " + d + "EditPodz 3\n"
            "click " + d + "ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 720\n"
            "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {0, 0, 4.0 / 3}, {0, 0, 8.0 / 3}});
  EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 10u);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_FLOAT_EQ(h.DlugoscMinimalna, 0.5f);
}

// The "M" panel with "długość" and no first or last piece: the 4 m column
// in pieces of at most 1,2 m is 4/1,2 = 3,33, rounded to 3 pieces, and one
// more when the rest 4 − 3·1,2 = 0,4 m is longer than the minimum bar
// length: 4 pieces of 1 m with a minimum of 0,1 m, 3 of 4/3 m with 0,5 m.
// "długość" clears "Równo"; the arrow of the longest piece never goes
// below 1 m.
TEST_F(Portal, DivisionByTheLongestPieceAddsOneForALongRest) {
  ZapamietajPoczatek();
  struct Przypadek {
    const char* minimalna;
    std::vector<double> z;
  };
  const Przypadek przypadki[] = {{"0,1 m", {1, 2, 3}}, {"0,5 m", {4.0 / 3, 8.0 / 3}}};
  const std::string d = "TFormPodzBelek.";
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.minimalna);
    WrocDoPoczatku();
    std::string skrypt = SkryptPortalu();
    ASSERT_FALSE(skrypt.empty());
    skrypt += "click TFormDane.PodzielElem\n"
              "set " + d + "EditDlMin " + p.minimalna + "\n"
              "click " + d + "SpeedButton\n"
              "set " + d + "CheckBoxDl 1\n"
              "expect " + d + "CheckBoxRowno 0\n"
              "set " + d + "EditDlMax 0,5 m\n"
              "click " + d + "UpDownDlMax down\n"
              "expect " + d + "EditDlMax 1 m\n"
              "set " + d + "EditOdcP 0 m\n"
              "set " + d + "EditOdcO 0 m\n"
              "set " + d + "EditDlMax 1,2 m\n"
              "click " + d + "ButtonOK\n"
              "mouse TFormDane.PaintBoxSzkic click 173 720\n"
              "click TFormDane.SpeedButtonZakoncz\n";
    ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
    std::vector<TWezel> w{{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4},
                          {9, 0, 4}, {10.5, 0, 4}};
    for (double z : p.z) w.push_back({0, 0, z});
    OczekujWezlow(w);
    EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 8 + p.z.size());
  }
}

// Division B: 0,005 m is below the pick tolerance (0,01 m) and is refused,
// the box back at "1 m". After a division A that set the minimum bar
// length to 0,5 m (the column in two), a node 0,2 m along the beams from node 2 lowers it to
// 0,2 m and lands at (0,2, 4); the column divided first has its node at 2 m.
TEST_F(Portal, DivisionBRefusesADistanceBelowTheToleranceAndLowersTheMinimum) {
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  const std::string d = "TFormPodzBelek.";
  skrypt += "click TFormDane.PodzielElem\n"
            "set " + d + "EditDlMin 0,5 m\n"
            "set " + d + "EditPodz 2\n"
            "click " + d + "ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 720\n"
            "click TFormDane.SpeedButtonZakoncz\n"
            "click TFormDane.PodzielElem\n"
            "expect " + d + "EditDlMin 0,5 m\n"
            "set " + d + "RadioButtonB 1\n"
            "set " + d + "EditWez 0,005 m\n"
            "click " + d + "ButtonOK\n"
            "answer \"Długość mniejsza od odchyłki wyboru\" OK\n"
            "expect " + d + "EditWez 1 m\n"
            "set " + d + "EditWez 0,2 m\n"
            "click " + d + "ButtonOK\n"
            "mouse TFormDane.PaintBoxSzkic click 173 558\n"
            "mouse TFormDane.PaintBoxSzkic click 1147 558\n"
            "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}, {7.5, 0, 4}, {9, 0, 4},
                 {10.5, 0, 4}, {0, 0, 2}, {0.2, 0, 4}});
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_FLOAT_EQ(h.DlugoscMinimalna, 0.2f);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// A task whose material follows PN-EN names the bars' local axes the EN
// way: in a plane frame "Definiowany.." shows "Przesuw z`(Z)" and "Obrót
// y`(Y)", which stand for the record's translation along y and rotation
// about z (the frame's in-plane freedoms). The beam hinge of the script
// (rotations about y and z in the record) shows as "Obrót y`(Y)" ticked;
// the translation alone is stored as freedom y, put at node 4's end of the
// right column, and the type opened again shows the same box ticked.
TEST_F(Portal, DefinedHingeOfAnEnTaskExchangesTheAxesYAndZ) {
  std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 1u);
  m[0].Norma.Ustaw("PN-EN 1992-1-1");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  std::string skrypt = SkryptPortalu();
  ASSERT_FALSE(skrypt.empty());
  skrypt +=
      "click TFormDane.SpeedButtonMenu\n"
      "click TFormDane.DefiniowanyPrg\n"
      "expect TFormOpisPrg.CheckBoxYy 1\n"
      "set TFormOpisPrg.CheckBoxYy 0\n"
      "set TFormOpisPrg.CheckBoxZ 1\n"
      "click TFormOpisPrg.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic click 660 720\n"
      "mouse TFormDane.PaintBoxSzkic click 660 883\n"
      "click TFormDane.SpeedButtonZakoncz\n"
      "click TFormDane.DefiniowanyPrg\n"
      "expect TFormOpisPrg.CheckBoxZ 1\n"
      "expect TFormOpisPrg.CheckBoxYy 0\n"
      "click TFormOpisPrg.SpeedButtonAnuluj\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPrzegubu::Definiowany);
  EXPECT_EQ(std::vector<int>(typy[1].Zwolnione, typy[1].Zwolnione + 6), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 8u);
  EXPECT_EQ(prety[2].Koniec2, 2);
}

// "Dodaj pręty..": the bars' dialog on an empty task of two materials
// ("Beton", "Stal S235") and two sections ("30x40", "IPE 200"). The start of
// the script, a node typed at an empty spot of the sketch, the end.
class DialogNowychPretow : public Portal {
 protected:
  void SetUp() override {
    Portal::SetUp();
    std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
    ASSERT_EQ(m.size(), 1u);
    m.push_back(m[0]);
    m[1].Nazwa.Ustaw("Stal S235");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TPrzekroj> p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
    ASSERT_EQ(p.size(), 1u);
    p.push_back(p[0]);
    p[1].Nazwa.Ustaw("IPE 200");
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  }
  static std::string Start() {
    return "program Tobrin6\nclick TFormStartRamy.ButtonOK\n"
           "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\nclick TFormDane.DodajPret\n";
  }
  // The click far from the nodes opens the node's coordinates at once.
  static std::string Wezel(const char* x, const char* z) {
    return std::string("mouse TFormDane.PaintBoxSzkic click 300 550\nset TFormWspWezla.EditX ") + x +
           "\nset TFormWspWezla.EditZ " + z + "\nclick TFormWspWezla.ButtonOK\n";
  }
  static std::string Koniec() { return "click TFormDane.SpeedButtonZakoncz\n"; }
};

// The number fields of the dialog take only what a number of their kind
// holds: a letter and a comma typed into the parts leave "2", a letter into
// the length leaves it; Enter in the length writes "0,25" back with its
// unit. The bar from (0, 0) to (0, 4) is then cut into the 2 parts, and the
// task keeps 0,25 m as its least bar length.
TEST_F(DialogNowychPretow, NumberFieldsFilterTheirKeysAndEnterWritesTheUnit) {
  const std::string skrypt = Start() +
                             "set TFormPrzRamy.EditPodz 2\n"
                             "type TFormPrzRamy.EditPodz x,\n"
                             "expect TFormPrzRamy.EditPodz 2\n"
                             "set TFormPrzRamy.EditDlMin 0,25\n"
                             "type TFormPrzRamy.EditDlMin b\n"
                             "expect TFormPrzRamy.EditDlMin 0,25\n"
                             "key TFormPrzRamy.EditDlMin Enter\n"
                             "expect TFormPrzRamy.EditDlMin 0,25 m\n"
                             "click TFormPrzRamy.ButtonOK\n" +
                             Wezel("0", "0") + Wezel("0", "4") + Koniec();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}, {0, 0, 2}});
  EXPECT_EQ(Rekordy<TPret>(E().Pliki().BEL).size(), 2u);
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, E().Naglowek()), StanPliku::Ok);
  EXPECT_FLOAT_EQ(E().Naglowek().DlugoscMinimalna, 0.25f);
}

// The lists show the task's materials by name and its sections as
// "number.name", the first of each chosen; the second of each chosen goes
// to the new bar. "Cięgno" ticked after "Przeguby" unticks it and sets the
// division to 1: the bar from (0, 0) to (0, 4) is one cable (byte 37 = 3,
// byte 28 = 0) with plain ends, and no hinge type is stored. "Skurczone"
// of the dialog checks the sketch's "[S] Skurczone".
TEST_F(DialogNowychPretow, ChosenMaterialAndSectionGoToTheNewCable) {
  const std::string skrypt = Start() +
                             "expect TFormPrzRamy.ComboBoxMat Beton\n"
                             "expect TFormPrzRamy.ComboBoxPrz 1.30x40\n"
                             "set TFormPrzRamy.EditPodz 3\n"
                             "set TFormPrzRamy.ComboBoxMat Stal S235\n"
                             "set TFormPrzRamy.ComboBoxPrz 2.IPE 200\n"
                             "set TFormPrzRamy.CheckBoxPrg 1\n"
                             "set TFormPrzRamy.CheckBoxCiegno 1\n"
                             "expect TFormPrzRamy.CheckBoxPrg 0\n"
                             "expect TFormPrzRamy.EditPodz 1\n"
                             "set TFormPrzRamy.CheckBoxSkurcz 1\n"
                             "click TFormPrzRamy.ButtonOK\n"
                             "expect TFormDane.Skurczone 1\n" +
                             Wezel("0", "0") + Wezel("0", "4") + Koniec();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {0, 0, 4}});
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 1u);
  EXPECT_EQ(std::make_pair(prety[0].Wezel1, prety[0].Wezel2), std::make_pair(1, 2));
  EXPECT_EQ(prety[0].Material, 2);
  EXPECT_EQ(prety[0].Przekroj, 2);
  EXPECT_EQ(prety[0].RodzajPreta, 3);
  EXPECT_EQ(prety[0].DlugoscKonstrukcyjna, 0.0f);
  EXPECT_EQ(prety[0].Koniec1, 0);
  EXPECT_EQ(prety[0].Koniec2, 0);
  EXPECT_FALSE(E().Pliki().TYG.Istnieje() && !Rekordy<TTypPrzegubu>(E().Pliki().TYG).empty());
}

// "Nowy" at the end of the material list, then "Drewno.." and the timber
// dialog accepted as it opens: the task gets a third material, of the timber
// kind, in place of "Nowy", and the new bar is made of it.
TEST_F(DialogNowychPretow, NewMaterialOfTheListGoesToTheNewBar) {
  const std::string skrypt = Start() +
                             "choose TFormPrzRamy.ComboBoxMat Nowy\n"
                             "click TFormPrzRamy.Drewno1\n"
                             "click TFormDrewno.ButtonOK\n"
                             "set TFormPrzRamy.EditPodz 1\n"
                             "click TFormPrzRamy.ButtonOK\n" +
                             Wezel("0", "0") + Wezel("0", "4") + Koniec();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2].Rodzaj, MaterialDrewniany);
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 1u);
  EXPECT_EQ(prety[0].Material, 3);
}

// A division of 0 is refused with the system's message and the field shows
// 1; its arrow makes it 2. The task's minimum length of 0,1 m is shown and
// its arrow makes 0,2 m, stored in the header. With "Przeguby" and 2 parts the bar from (0, 0) to (4, 0) of the plane
// frame is two bars through a new node 3 at (2, 0), the hinge at the two
// outer ends only; the stored hinge type is a beam hinge of multiplier 1
// that releases the rotation about z′ alone (a plane frame bends about z′).
TEST_F(DialogNowychPretow, HingesOfNewBarsInAPlaneFrameReleaseOnlyTheRotationAboutZ) {
  const std::string skrypt = Start() +
                             "set TFormPrzRamy.EditPodz 0\n"
                             "click TFormPrzRamy.ButtonOK\n"
                             "answer \"Nie może być zerowy podział\" OK\n"
                             "expect TFormPrzRamy.EditPodz 1\n"
                             "click TFormPrzRamy.UpDownPodz\n"
                             "expect TFormPrzRamy.EditPodz 2\n"
                             "expect TFormPrzRamy.EditDlMin 0,1 m\n"
                             "click TFormPrzRamy.UpDownDlMin\n"
                             "expect TFormPrzRamy.EditDlMin 0,2 m\n"
                             "set TFormPrzRamy.CheckBoxPrg 1\n"
                             "click TFormPrzRamy.ButtonOK\n" +
                             Wezel("0", "0") + Wezel("4", "0") + Koniec();
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  OczekujWezlow({{0, 0, 0}, {4, 0, 0}, {2, 0, 0}});
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, E().Naglowek()), StanPliku::Ok);
  EXPECT_FLOAT_EQ(E().Naglowek().DlugoscMinimalna, 0.2f);
  const std::vector<TTypPrzegubu> typy = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPrzegubu::Belkowy);
  EXPECT_EQ(typy[0].MnoznikSztywnosci, 1.0f);
  const std::uint8_t zwolnione[6] = {0, 0, 0, 0, 0, 1};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(typy[0].Zwolnione[j], zwolnione[j]) << "degree " << j;
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  const PretOczekiwany op[] = {{1, 3, 0, 1, 0}, {3, 2, 0, 0, 1}};
  ASSERT_EQ(prety.size(), std::size(op));
  for (std::size_t i = 0; i < prety.size(); ++i) {
    SCOPED_TRACE("bar " + std::to_string(i + 1));
    EXPECT_EQ(std::make_pair(prety[i].Wezel1, prety[i].Wezel2), std::make_pair(op[i].w1, op[i].w2));
    EXPECT_EQ(prety[i].Koniec1, op[i].koniec1);
    EXPECT_EQ(prety[i].Koniec2, op[i].koniec2);
    EXPECT_EQ(prety[i].Material, 1);
    EXPECT_EQ(prety[i].RodzajPreta, 0);
  }
}


// A number the editor wrote to the model family's settings (-1 when absent).
double LiczbaRejestru(const char* nazwa) {
  std::string t;
  if (!CzytajTekstRejestru(KluczModulu(TypModeluZadania::RamaPlaska), nazwa, t) || t.empty()) return -1;
  std::replace(t.begin(), t.end(), ',', '.');
  return std::stod(t);
}

// The arrows of the move dialog in centimetres: node 3 (6, 4) clicked, "1
// cm" steps, right twice and right-up once take it to (6,03; 4,01); the step
// sums count 3 and 1 in the list's unit; the step is kept as 0,01 m with the
// scale 100. A second opening, one step up and "Anuluj" leave the node there
// and turn the view to the X-Y plane.
TEST_F(Portal, ArrowStepsInCentimetresMoveTheNodeAndKeepTheStep) {
  const std::string skrypt = SkryptPortalu() +
                             "click TFormDane.PrzesunWez\n"
                             "mouse TFormDane.PaintBoxSzkic click 660 558\n"
                             "set TFormPrzesunWez.CheckBoxCm 1\n"
                             "expect TFormPrzesunWez.ComboBoxKrok 0,1 cm\n"
                             "set TFormPrzesunWez.ComboBoxKrok 1 cm\n"
                             "click TFormPrzesunWez.SpeedButtonP\n"
                             "click TFormPrzesunWez.SpeedButtonP\n"
                             "click TFormPrzesunWez.SpeedButtonPG\n"
                             "expect TFormPrzesunWez.EditpX 3\n"
                             "expect TFormPrzesunWez.EditpY 1\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "mouse TFormDane.PaintBoxSzkic click 662 557\n"
                             "expect TFormPrzesunWez.ComboBoxKrok 1 cm\n"
                             "click TFormPrzesunWez.SpeedButtonG\n"
                             "click TFormPrzesunWez.SpeedButtonAnuluj\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_GE(w.size(), 3u);
  EXPECT_NEAR(w[2].x, 6.03, 1e-9);
  EXPECT_EQ(w[2].y, 0);
  EXPECT_NEAR(w[2].z, 4.01, 1e-9);
  EXPECT_NEAR(w[1].x, 0, 1e-12);
  EXPECT_NEAR(w[1].z, 4, 1e-12);
  EXPECT_NEAR(LiczbaRejestru("KrokWez"), 0.01, 1e-12);
  EXPECT_EQ(LiczbaRejestru("SkalaKroku"), 100);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RzutPlaski, 3);
}

// The example portal (nodes (0, 0), (0, 3), (6, 3), (6, 0); bars 1-2, 2-3,
// 3-4) with a reference point for each bar and a field force at (3; 1,5).
class PrzesuwRamy : public Portal {
 protected:
  void SetUp() override {
    Portal::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    std::vector<TPret> prety = Rekordy<TPret>(p.BEL);
    ASSERT_EQ(prety.size(), 3u);
    for (int i = 0; i < 3; ++i) prety[i].WektorKIE = i + 1;
    ASSERT_EQ(p.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    ASSERT_EQ(p.KIE.ZapiszWszystkie(kie_), StanPliku::Ok);
    TSilaPola s{};
    s.Schemat = 1;
    s.P[2] = -10;
    s.Punkt[0] = 3;
    s.Punkt[2] = 1.5;
    ASSERT_EQ(p.SPR.ZapiszWszystkie(std::vector<TSilaPola>{s}), StanPliku::Ok);
  }
  void OczekujPunktu(const double* p, double x, double y, double z) {
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
    EXPECT_NEAR(p[2], z, 1e-9);
  }
  const std::vector<TWektorOdniesienia> kie_{{0, 1, 1}, {3, 1, 3}, {6, 1, 1}};
  // A window over the whole sketch, and over its left half (the column of
  // nodes 1 and 2: the portal fills the sketch's width).
  static constexpr const char* kCalosc = "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                                         "mouse TFormDane.PaintBoxSzkic up 1270 1000\n";
  static constexpr const char* kLewa = "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                                       "mouse TFormDane.PaintBoxSzkic up 640 1000\n";
};

// The whole frame moved by a typed dX = 0,5 m, then by the right arrow with
// "0,1 m": the nodes move by 0,6 m; the reference points only by the arrow
// (0,1 m), the field force only by the typed increment (0,5 m).
TEST_F(PrzesuwRamy, ArrowsMoveTheReferencePointsTypedIncrementsTheFieldForces) {
  const std::string skrypt = std::string("program Tobrin6\nclick TFormDane.PrzesunWez\n") + kCalosc +
                             "set TFormPrzesunWez.EditdX 0,5 m\n"
                             "click TFormPrzesunWez.ButtonOK\n" +
                             kCalosc +
                             "set TFormPrzesunWez.ComboBoxKrok 0,1 m\n"
                             "click TFormPrzesunWez.SpeedButtonP\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
  const double oczekiwane[4][2] = {{0.6, 0}, {0.6, 3}, {6.6, 3}, {6.6, 0}};
  ASSERT_EQ(w.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].x, oczekiwane[i][0], 1e-9) << "node " << i + 1;
    EXPECT_NEAR(w[i].z, oczekiwane[i][1], 1e-9) << "node " << i + 1;
  }
  const std::vector<TWektorOdniesienia> kie = Rekordy<TWektorOdniesienia>(E().Pliki().KIE);
  ASSERT_EQ(kie.size(), 3u);
  for (int i = 0; i < 3; ++i) OczekujPunktu(&kie[i].x, kie_[i].x + 0.1, kie_[i].y, kie_[i].z);
  const std::vector<TSilaPola> sily = Rekordy<TSilaPola>(E().Pliki().SPR);
  ASSERT_EQ(sily.size(), 1u);
  OczekujPunktu(sily[0].Punkt, 3.5, 0, 1.5);
}

// The left column (nodes 1 and 2) moved by the right arrow: the reference
// point of bar 1 (both ends moved) follows, those of bars 2 (one end moved)
// and 3 stay; "Zakończ" asks for bar 2's section to be checked. A partial
// move leaves the field force.
TEST_F(PrzesuwRamy, OneMovedEndOfABarAsksForItsSection) {
  const std::string skrypt = std::string("program Tobrin6\nclick TFormDane.PrzesunWez\n") + kLewa +
                             "set TFormPrzesunWez.ComboBoxKrok 0,1 m\n"
                             "click TFormPrzesunWez.SpeedButtonP\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "click TFormDane.SpeedButtonZakoncz\n"
                             "answer \"Proszę sprawdzić przekroje\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_NEAR(w[0].x, 0.1, 1e-9);
  EXPECT_NEAR(w[1].x, 0.1, 1e-9);
  EXPECT_NEAR(w[2].x, 6, 1e-12);
  const std::vector<TWektorOdniesienia> kie = Rekordy<TWektorOdniesienia>(E().Pliki().KIE);
  ASSERT_EQ(kie.size(), 3u);
  OczekujPunktu(&kie[0].x, 0.1, 1, 1);
  OczekujPunktu(&kie[1].x, 3, 1, 3);
  OczekujPunktu(&kie[2].x, 6, 1, 1);
  const std::vector<TSilaPola> sily = Rekordy<TSilaPola>(E().Pliki().SPR);
  ASSERT_EQ(sily.size(), 1u);
  OczekujPunktu(sily[0].Punkt, 3, 0, 1.5);
}

// "Wybrany" steps one listed node: of the whole frame's nodes 1 to 4, the
// lower arrow of the stepper goes from the first to the second, and "1 m"
// to the right moves node 2 alone to (1, 3); the reference points stay, as
// they follow only a step of every listed node.
TEST_F(PrzesuwRamy, ChosenNodeAloneStepsAndTheReferencePointsStay) {
  const std::string skrypt = std::string("program Tobrin6\nclick TFormDane.PrzesunWez\n") + kCalosc +
                             "set TFormPrzesunWez.ComboBoxKrok 1 m\n"
                             "set TFormPrzesunWez.RadioButtonPierwszy 1\n"
                             "click TFormPrzesunWez.UpDown1 down\n"
                             "click TFormPrzesunWez.SpeedButtonP\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
  const double oczekiwane[4][2] = {{0, 0}, {1, 3}, {6, 3}, {6, 0}};
  ASSERT_EQ(w.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].x, oczekiwane[i][0], 1e-9) << "node " << i + 1;
    EXPECT_NEAR(w[i].z, oczekiwane[i][1], 1e-9) << "node " << i + 1;
  }
  const std::vector<TWektorOdniesienia> kie = Rekordy<TWektorOdniesienia>(E().Pliki().KIE);
  ASSERT_EQ(kie.size(), 3u);
  for (int i = 0; i < 3; ++i) OczekujPunktu(&kie[i].x, kie_[i].x, kie_[i].y, kie_[i].z);
}

// Increments of the whole frame with "Razem z CAD": the underlay, drawn in
// the XZ plane, moves with the nodes by (dX, dZ) = (0,5; 0,25) m, its
// line from (0, 0) to (6, 3) going to (0,5; 0,25)-(6,5; 3,25).
TEST_F(PrzesuwRamy, IncrementsOfTheWholeFrameMoveTheUnderlayWithIt) {
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  h.PlaszczyznaCAD = 2;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{0, 0, 6, 3}}), StanPliku::Ok);
  const std::string skrypt = std::string("program Tobrin6\nclick TFormDane.PrzesunWez\n") + kCalosc +
                             "set TFormPrzesunWez.EditdX 0,5 m\n"
                             "set TFormPrzesunWez.EditdZ 0,25 m\n"
                             "set TFormPrzesunWez.CheckBoxCAD 1\n"
                             "click TFormPrzesunWez.ButtonOK\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const std::vector<TWezel> w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_NEAR(w[2].x, 6.5, 1e-9);
  EXPECT_NEAR(w[2].z, 3.25, 1e-9);
  const std::vector<TLiniaCAD> cad = Rekordy<TLiniaCAD>(E().Pliki().CAD);
  ASSERT_EQ(cad.size(), 1u);
  EXPECT_NEAR(cad[0].x1, 0.5, 1e-9);
  EXPECT_NEAR(cad[0].y1, 0.25, 1e-9);
  EXPECT_NEAR(cad[0].x2, 6.5, 1e-9);
  EXPECT_NEAR(cad[0].y2, 3.25, 1e-9);
}

}  // namespace
}  // namespace qd6::edytor::test
