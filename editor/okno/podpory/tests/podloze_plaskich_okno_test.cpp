// The Winkler subsoil of plane elements in the real Tobrin6: "Podłoże" →
// "Winklera.." in a plate model, the one-stiffness dialog's checks, the
// pick of the elements, undo; the plate on the subsoil is then calculated
// by the editor's calculate command and the real Kalder6.
#include <cmath>

#include "common/plik_tekstowy.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// The 2 m x 2 m plate of four elements under 10 kPa, with no support.
class PlytaNaPodlozu : public PlytaNaSlupach {
 protected:
  // The editor's script (giving the subsoil), then its calculate command
  // and the real Kalder6: the results of the nine nodes in prs.
  void PodlozeIObliczenia(const std::string& skrypt, std::vector<TWynikSchematu>& prs) {
    ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
    ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
    prs = Rekordy<TWynikSchematu>(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)));
    ASSERT_EQ(prs.size(), 9u);
  }
};

const std::string kMenuWinklera =
    "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\nclick TFormDane.Winklera\n";
const std::string kWinkler = "TFormWinkler.";
const std::string kCaloscPlaskich = "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";

// A negative and a zero stiffness are refused with their messages and the
// dialog stays open; "Anuluj" then stores nothing.
TEST_F(PlytaNaPodlozu, RefusedStiffnessStoresNothing) {
  ASSERT_EQ(Uruchom("Tobrin6", ""), 0) << wynik_.Bledy;  // the header as the editor writes it
  const std::string ogl = Bajty("OGL");
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "expect " + kWinkler + "EditC 10 MPa/m\nexpect " + kWinkler + "EditSt x0,5\nset " + kWinkler +
                                   "EditC -5\nclick " + kWinkler + "ButtonOK\n"
                                   "answer \"Sztywność podłoża nie może być ujemna\" OK\nset " + kWinkler +
                                   "EditC 0\nclick " + kWinkler + "ButtonOK\n"
                                   "answer \"Sztywność podłoża nie może być zerowa\" OK\nclick " + kWinkler +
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
      kMenuWinklera + "set " + kWinkler + "EditC 20 MPa/m\nclick " + kWinkler + "ButtonOK\n" + kCaloscPlaskich + "click TFormDane.SpeedButtonZakoncz\n";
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
  std::vector<TWynikSchematu> prs;
  ASSERT_NO_FATAL_FAILURE(PodlozeIObliczenia(
      kMenuWinklera + "set " + kWinkler + "EditC 20 MPa/m\nclick " + kWinkler + "ButtonOK\n" + kCaloscPlaskich + "click TFormDane.SpeedButtonZakoncz\n",
      prs));
  // No support, so no reactions: the nodes and displacements alone.
  const auto wes = Rekordy<TDaneSolveraWES>(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)));
  ASSERT_EQ(wes.size(), 9u);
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

// In place of the pressure, point forces Fx and Fz shared to the nine nodes
// of the 2 m x 2 m mesh as their parts of its plan area (corners 1/16,
// edges 1/8, the centre 1/4 of the totals).
void SilyPoPolu(Edytor& e, double Fx, double Fz) {
  PlikiZadania& pl = e.Pliki();
  ASSERT_EQ(pl.CIS.Usun(), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(pl.WAR.CzytajWszystkie(war), StanPliku::Ok);
  war[0].Ciagle = 0;
  war[0].SilySkupione = 1;
  ASSERT_EQ(pl.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  std::vector<TSilaSkupiona> sily;
  for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    const int krawedzie = (std::lround(p.x) != 1) + (std::lround(p.y) != 1);
    const double udzial = krawedzie == 2 ? 1.0 / 16 : krawedzie == 1 ? 1.0 / 8 : 1.0 / 4;
    TSilaSkupiona f{};
    f.Wezel = w, f.Schemat = 1;
    f.P[0] = static_cast<float>(Fx * udzial);
    f.P[2] = static_cast<float>(Fz * udzial);
    sily.push_back(f);
  }
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(sily), StanPliku::Ok);
}

// The 2 m x 2 m plate on 20 MPa/m under pressure of 10 kPa: nodal springs of
// the parts of the plan area against the pressure's nodal loads, whose
// moments at the free edges bend the plate, so the corners settle a little
// less and the centre a little more than q/k. The same 40 kN given as
// nodal forces in proportion to the same parts meets springs in the same
// proportion: the plate then settles by q/k = 0,5 mm at every node and does
// not bend.
TEST_F(PlytaNaPodlozu, ForcesSharedLikeSpringsSettleByQOverK) {
  ASSERT_NO_FATAL_FAILURE(SilyPoPolu(E(), 0, -40));
  std::vector<TWynikSchematu> prs;
  ASSERT_NO_FATAL_FAILURE(PodlozeIObliczenia(
      kMenuWinklera + "set " + kWinkler + "EditC 20 MPa/m\nclick " + kWinkler + "ButtonOK\n" + kCaloscPlaskich + "click TFormDane.SpeedButtonZakoncz\n",
      prs));
  const double w = -10.0 / 20000;
  for (std::size_t i = 0; i < prs.size(); ++i) {
    EXPECT_NEAR(prs[i].Przemieszczenia[2], w, 1e-6 * -w) << "node " << i + 1;
    EXPECT_NEAR(prs[i].Przemieszczenia[3], 0, 1e-9) << "node " << i + 1;
    EXPECT_NEAR(prs[i].Przemieszczenia[4], 0, 1e-9) << "node " << i + 1;
  }
}

// Stiffnesses read by "Czytaj z pliku": the first line is taken as the
// description, elements closer than 0.01 MPa/m share one description
// "Winkler: C MPa/m" of their own C, an element of 0 gets none, and no pick
// follows. In a plate no tangential stiffness is given.
TEST_F(PlytaNaPodlozu, StiffnessesFromFileMakeDescriptions) {
  const std::string plik = (folder_ / "GRUNT.TXT").string();
  ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt z badań", "E1 1 20", "  E2   2 20,004", "", "E3 3 40", "E4 4 0"}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "expect " + kWinkler + "CheckBoxStyczna 0\nclick " + kWinkler + "SpeedButtonCzytaj\nfile " +
                                   kWinkler + "OpenDialog " + plik + "\n"),
            0)
      << wynik_.Bledy;
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajPodloza, 3);
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 2u);
  EXPECT_EQ(tgr[0].C, 20.0f);
  EXPECT_EQ(tgr[0].Numer, 1);
  EXPECT_EQ(tgr[0].Opis.Tekst(), "Winkler: 20 MPa/m");
  EXPECT_EQ(tgr[1].C, 40.0f);
  EXPECT_EQ(tgr[1].Numer, 2);
  EXPECT_EQ(tgr[1].Opis.Tekst(), "Winkler: 40 MPa/m");
  for (const TPodloze& t : tgr) {
    EXPECT_EQ(t.Styczne, 0);
    EXPECT_EQ(t.Wartosc52, 0.0f);
  }
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 3u);
  const int opisy[3] = {1, 1, 2};
  for (std::size_t i = 0; i < egr.size(); ++i) {
    EXPECT_EQ(egr[i].Element, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(egr[i].Wezel1 + egr[i].Wezel2, 0);
    EXPECT_EQ(egr[i].Opis, opisy[i]);
  }
}

// A line naming element 0 or one above the four keeps the dialog open with
// the message; "Anuluj" then stores nothing.
TEST_F(PlytaNaPodlozu, FileLineOfNoElementKeepsDialogOpen) {
  ASSERT_EQ(Uruchom("Tobrin6", ""), 0) << wynik_.Bledy;  // the header as the editor writes it
  const std::string ogl = Bajty("OGL");
  for (const char* zla : {"E5 5 20", "E0 0 20"}) {
    const std::string plik = (folder_ / "GRUNT.TXT").string();
    ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E1 1 20", zla}));
    ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "click " + kWinkler + "SpeedButtonCzytaj\nfile " + kWinkler + "OpenDialog " + plik +
                                     "\nanswer \"Niezgodny opis podłoża z liczbą elementów\" OK\nexpect " + kWinkler +
                                     "EditOpis Grunt\nclick " + kWinkler + "SpeedButtonAnuluj\n"),
              0)
        << zla << ": " << wynik_.Bledy;
    EXPECT_FALSE(Istnieje("TGR")) << zla;
    EXPECT_FALSE(Istnieje("EGR")) << zla;
    EXPECT_EQ(Bajty("OGL"), ogl) << zla;
  }
}

// A stiffness the file cannot give (negative, not a number, missing, beyond
// what a float holds) refuses the whole file like a line of no element: the
// dialog stays open, the task's subsoil read before stays as it was, and the
// file itself is left as it was written. OK after the refusal takes the
// typed stiffness for a pick, never the refused file's lines.
TEST_F(PlytaNaPodlozu, FileLineOfBadStiffnessKeepsDialogOpen) {
  const std::string plik = (folder_ / "GRUNT.TXT").string();
  ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E1 1 20", "E2 2 20", "E3 3 20", "E4 4 20"}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "click " + kWinkler + "SpeedButtonCzytaj\nfile " + kWinkler + "OpenDialog " + plik + "\n"), 0)
      << wynik_.Bledy;
  const std::string ogl = Bajty("OGL"), tgr = Bajty("TGR"), egr = Bajty("EGR");
  ASSERT_EQ(Rekordy<TPodlozeElementu>(E().Pliki().EGR).size(), 4u);

  // The last: a value of 401 digits, beyond what a double holds.
  const std::vector<std::string> zle = {"E2 2 -5",  "E2 2 -0,001", "E2 2 abc",  "E2 2 nan",
                                        "E2 2 inf", "E2 2 12kN",   "E2 2",      "E2 2 1e39",
                                        "E2 2 1" + std::string(400, '0')};
  for (const std::string& zla : zle) {
    ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E1 1 30", zla, "E3 3 30", "E4 4 30"}));
    std::ifstream p0(plik, std::ios::binary);
    const std::string tekst{std::istreambuf_iterator<char>(p0), {}};
    ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "click " + kWinkler + "SpeedButtonCzytaj\nfile " + kWinkler + "OpenDialog " + plik +
                                     "\nanswer \"Niezgodny opis podłoża z liczbą elementów\" OK\nexpect " + kWinkler +
                                     "EditOpis Grunt\nclick " + kWinkler + "SpeedButtonAnuluj\n"),
              0)
        << zla.substr(0, 20) << ": " << wynik_.Bledy;
    EXPECT_EQ(Bajty("TGR"), tgr) << zla.substr(0, 20);
    EXPECT_EQ(Bajty("EGR"), egr) << zla.substr(0, 20);
    EXPECT_EQ(Bajty("OGL"), ogl) << zla.substr(0, 20);
    std::ifstream p1(plik, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(p1), {}), tekst) << zla.substr(0, 20);
  }

  // Refused, then OK with 50 MPa/m typed: the pick of all four puts them on
  // 50, none on the refused file's 30.
  ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E1 1 30", "E2 2 -5", "E3 3 30", "E4 4 30"}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "click " + kWinkler + "SpeedButtonCzytaj\nfile " + kWinkler + "OpenDialog " + plik +
                                   "\nanswer \"Niezgodny opis podłoża z liczbą elementów\" OK\nset " + kWinkler +
                                   "EditC 50 MPa/m\nclick " + kWinkler + "ButtonOK\n" + kCaloscPlaskich +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto opisy = Rekordy<TPodloze>(E().Pliki().TGR);
  const auto elementy = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(elementy.size(), 4u);
  for (const TPodlozeElementu& g : elementy) {
    ASSERT_TRUE(g.Opis >= 1 && g.Opis <= opisy.size());
    EXPECT_EQ(opisy[g.Opis - 1].C, 50.0f) << "element " << g.Element;
  }
}

// The same 2 m x 2 m mesh as a shell model: "Sztywność styczna" is then
// offered and checked, the tangential stiffness typed as a multiple of C.
// The shell is loaded by point forces shared to the nodes as their parts of
// the plan area: 40 kN along X and 40 kN down.
struct DrogaPodloza {
  const char* nazwa;
  const char* skrypt;  // after the menu; @PLIK names the stiffness file
  const char* opis;    // the description stored
};
// A failing case prints as its name.
void PrintTo(const DrogaPodloza& p, std::ostream* os) { *os << p.nazwa; }

class PowlokaNaPodlozu : public PlytaNaPodlozu, public ::testing::WithParamInterface<DrogaPodloza> {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
};

// Each way of giving the bed C = 20 MPa/m with the tangential "x0,5":
// typed in the dialog, or C = 10 in the dialog and 20 for every element in
// a file. The record holds the tangential stiffness itself, 10 MPa/m =
// 10 000 kN/m³. The springs are shared like the forces, so the shell moves
// as a rigid body, unstrained: every node 40/(10 000·4) = 1 mm along X and
// 40/(20 000·4) = 0,5 mm down.
TEST_P(PowlokaNaPodlozu, TangentialStiffnessIsMultipleOfC) {
  const double Fx = 40, Fz = -40;
  ASSERT_NO_FATAL_FAILURE(SilyPoPolu(E(), Fx, Fz));
  const std::string plik = (folder_ / "GRUNT.TXT").string();
  ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E 1 20", "E 2 20", "E 3 20", "E 4 20"}));

  std::string skrypt = GetParam().skrypt;
  if (const std::size_t k = skrypt.find("@PLIK"); k != std::string::npos) skrypt.replace(k, 5, plik);
  std::vector<TWynikSchematu> prs;
  ASSERT_NO_FATAL_FAILURE(
      PodlozeIObliczenia(kMenuWinklera + "expect " + kWinkler + "CheckBoxStyczna 1\nexpect " + kWinkler + "EditSt x0,5\n" + skrypt, prs));
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Styczne, 1);
  EXPECT_EQ(tgr[0].C, 20.0f);
  EXPECT_EQ(tgr[0].Wartosc52, 10.0f);
  EXPECT_EQ(tgr[0].Opis.Tekst(), GetParam().opis);
  ASSERT_EQ(Rekordy<TPodlozeElementu>(E().Pliki().EGR).size(), 4u);
  const double ux = Fx / (10000 * 4), uz = Fz / (20000 * 4);
  for (std::size_t i = 0; i < prs.size(); ++i) {
    EXPECT_NEAR(prs[i].Przemieszczenia[0], ux, 1e-4 * ux) << "node " << i + 1;
    EXPECT_NEAR(prs[i].Przemieszczenia[1], 0, 1e-6 * ux) << "node " << i + 1;
    EXPECT_NEAR(prs[i].Przemieszczenia[2], uz, 1e-4 * -uz) << "node " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drogi, PowlokaNaPodlozu,
    ::testing::Values(DrogaPodloza{"Dialog",
                                   "set TFormWinkler.EditC 20 MPa/m\nclick TFormWinkler.ButtonOK\n"
                                   "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                   "click TFormDane.SpeedButtonZakoncz\n",
                                   "Winkler 20/10 MPa/m"},
                      DrogaPodloza{"Plik", "click TFormWinkler.SpeedButtonCzytaj\nfile TFormWinkler.OpenDialog @PLIK\n",
                                   "Winkler: 20 MPa/m"}),
    [](const ::testing::TestParamInfo<DrogaPodloza>& i) { return std::string(i.param.nazwa); });

// Changing stored descriptions of the shell's bed. Every case starts from
// two descriptions: 1 = "Winkler: 10 MPa/m" read from a file for all four
// elements with the tangential "x0,3" (3 MPa/m), and 2 = 40 MPa/m typed
// with "x0,5" (20 MPa/m) and put under nothing. The record holds the
// tangential stiffness in MPa/m; what the user changes keeps or sets its
// ratio to C. The shell then carries the forces of SilyPoPolu as a rigid
// body: ux = 40/(kt·4), uz = 40/(C·4) with the bed of description 1.
struct ZmianaPodloza {
  const char* nazwa;
  const char* skrypt;          // after the two descriptions are made
  float C1, kt1, C2, kt2;      // MPa/m, by hand
  const char* opis1;
};
// A failing case prints as its name.
void PrintTo(const ZmianaPodloza& p, std::ostream* os) { *os << p.nazwa; }

class ZmianaPodlozaPowloki : public PlytaNaPodlozu, public ::testing::WithParamInterface<ZmianaPodloza> {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
};

TEST_P(ZmianaPodlozaPowloki, StiffnessesFollowAndTheShellMovesByThem) {
  const double Fx = 40, Fz = -40;
  ASSERT_NO_FATAL_FAILURE(SilyPoPolu(E(), Fx, Fz));
  const std::string plik = (folder_ / "GRUNT.TXT").string();
  ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E 1 10", "E 2 10", "E 3 10", "E 4 10"}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "set " + kWinkler + "EditSt x0,3\nclick " + kWinkler + "SpeedButtonCzytaj\nfile " + kWinkler +
                                   "OpenDialog " + plik + "\n" + kMenuWinklera + "set " + kWinkler + "EditC 40 MPa/m\nclick " + kWinkler +
                                   "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TPodloze>(E().Pliki().TGR).size(), 2u);
  std::vector<TWynikSchematu> prs;
  ASSERT_NO_FATAL_FAILURE(PodlozeIObliczenia(GetParam().skrypt, prs));
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 2u);
  const ZmianaPodloza& z = GetParam();
  EXPECT_FLOAT_EQ(tgr[0].C, z.C1);
  EXPECT_FLOAT_EQ(tgr[0].Wartosc52, z.kt1);
  EXPECT_FLOAT_EQ(tgr[1].C, z.C2);
  EXPECT_FLOAT_EQ(tgr[1].Wartosc52, z.kt2);
  EXPECT_EQ(tgr[0].Opis.Tekst(), z.opis1);
  EXPECT_EQ(tgr[0].Numer, 1);
  EXPECT_EQ(tgr[1].Numer, 2);
  for (const TPodloze& t : tgr) EXPECT_EQ(t.Styczne, 1);
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 4u);
  for (const TPodlozeElementu& g : egr) EXPECT_EQ(g.Opis, 1);
  const double ux = Fx / (z.kt1 * 1000.0 * 4), uz = Fz / (z.C1 * 1000.0 * 4);
  for (std::size_t i = 0; i < prs.size(); ++i) {
    EXPECT_NEAR(prs[i].Przemieszczenia[0], ux, 1e-4 * ux) << "node " << i + 1;
    EXPECT_NEAR(prs[i].Przemieszczenia[2], uz, 1e-4 * -uz) << "node " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zmiany, ZmianaPodlozaPowloki,
    ::testing::Values(
        // Every stiffness twice: the tangential ones with C.
        ZmianaPodloza{"Skaluj",
                      "click TFormDane.SpeedButtonPodloze\nclick TFormDane.SkalujWin\nset TFormSkalaObc.EditSkala "
                      "2\nclick TFormSkalaObc.ButtonOK\n",
                      20, 6, 80, 40, "Winkler 20 MPa/m"},
        // A new C of description 1: the dialog opens at its own ratio and
        // text, which stays.
        ZmianaPodloza{"NoweC",
                      "click TFormDane.SpeedButtonPodloze\nclick TFormDane.EdycjaPodloza1\nexpect TFormWinkler.EditSt "
                      "x0,3\nexpect TFormWinkler.EditC 10MPa/m\nset TFormWinkler.EditC 40 "
                      "MPa/m\nclick TFormWinkler.ButtonOK\n",
                      40, 12, 40, 20, "Winkler: 10 MPa/m"},
        // "Dla wszystkich opisów" from description 2 with "x0,25": each
        // keeps its C and text, and gets a quarter of it; the C typed there
        // is not taken.
        ZmianaPodloza{"DlaWszystkich",
                      "click TFormDane.SpeedButtonPodloze\nclick TFormDane.EdycjaPodloza2\nset TFormWinkler.EditC 50 "
                      "MPa/m\nset TFormWinkler.EditSt x0,25\nset TFormWinkler.CheckBoxAll 1\nclick "
                      "TFormWinkler.ButtonOK\n",
                      10, 2.5f, 40, 10, "Winkler: 10 MPa/m"}),
    [](const ::testing::TestParamInfo<ZmianaPodloza>& i) { return std::string(i.param.nazwa); });

// A factor not above 0 changes no description; "Anuluj" neither; a scaling
// undone gives the descriptions back byte for byte.
TEST_F(PlytaNaPodlozu, RefusedOrUndoneScaleChangesNothing) {
  const std::string plik = (folder_ / "GRUNT.TXT").string();
  ASSERT_TRUE(ZapiszPlikTekstowy(plik, {"Grunt", "E 1 10", "E 2 10", "E 3 20", "E 4 20"}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWinklera + "click " + kWinkler + "SpeedButtonCzytaj\nfile " + kWinkler + "OpenDialog " + plik + "\n"), 0)
      << wynik_.Bledy;
  const std::string tgr = Bajty("TGR");
  ASSERT_EQ(Rekordy<TPodloze>(E().Pliki().TGR).size(), 2u);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodloze\nclick TFormDane.SkalujWin\nset "
                               "TFormSkalaObc.EditSkala -2\nclick TFormSkalaObc.ButtonOK\n"
                               "answer \"Sztywność podłoża nie może być ujemna\" OK\n"
                               "click TFormDane.SpeedButtonPodloze\nclick TFormDane.SkalujWin\nset "
                               "TFormSkalaObc.EditSkala 3\nclick TFormSkalaObc.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("TGR"), tgr);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodloze\nclick TFormDane.SkalujWin\nset "
                               "TFormSkalaObc.EditSkala 3\nclick TFormSkalaObc.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto trzy = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(trzy.size(), 2u);
  EXPECT_EQ(trzy[0].C, 30.0f);
  EXPECT_EQ(trzy[1].C, 60.0f);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodloze\nclick TFormDane.SkalujWin\nset "
                               "TFormSkalaObc.EditSkala 3\nclick TFormSkalaObc.ButtonOK\nclick TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TPodloze>(E().Pliki().TGR)[0].C, 30.0f);
}

// "Skaluj.." of the Winkler subsoil opens the scale dialog as "Podłoże
// Winklera" with its factor labelled "Zmiana" over "sztywności", the two
// lines beside the factor's field and above the Enter hint, and no note.
TEST_F(PlytaNaSlupach, WinklerScaleDialogLabelsItsFactorOnTwoLines) {
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  std::string tytul, etykieta;
  ui::TRect l{}, pole{}, enter{};
  bool notka = true;
  ui::App().ModalHandler = [&](ui::Form& kWinkler) {
    tytul = kWinkler.Caption();
    if (auto* s = dynamic_cast<TFormSkalaObc*>(&kWinkler)) {
      etykieta = s->Label1.Caption();
      l = s->Label1.BoundsRect();
      pole = s->EditSkala.BoundsRect();
      enter = s->LabelEnter.BoundsRect();
      notka = s->CheckBoxZapisz.Visible();
    }
    kWinkler.SetModalResult(ui::mrAbort);
  };
  f.Podpory->Podloze.SkalujWin.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(tytul, "Podłoże Winklera");
  EXPECT_EQ(etykieta, "Zmiana\nsztywności");
  EXPECT_LE(l.Right, pole.Left);
  EXPECT_LE(l.Top, pole.Top);
  EXPECT_GE(l.Bottom, pole.Bottom);
  EXPECT_LE(l.Bottom, enter.Top);
  EXPECT_FALSE(notka);
}

}  // namespace
}  // namespace qd6::edytor::test
