// A new straight-beam task started in the real Tobrin6: the start dialog
// "Belka prosta" driven by a script, the model it writes read back through
// the record layer; the beam then given a material, a section and a load
// and calculated through the editor's calculate command and the real Kalder6.
#include <cmath>
#include <fstream>
#include <iterator>

#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/nowy/start_ramy.h"
#include "editor/okno/siatka/z_tekstu.h"
#include "editor/okno/tests/nowy_model_testowy.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

struct PodporaOczekiwana {
  int wezel, typ;
  std::array<int, 6> stopnie;  // ux uy uz rx ry rz
};

// The schemes from the dialog's own defaults: every one divides 10 m into
// ten bars of 1 m (nodes 1..11 at x = 0..10). The supports, their types and
// the hinge follow the scheme's drawing: B2's roller sits at the end of a,
// 7 m (node 8); B3's supports at the ends of a and b, 3 m and 7 m (nodes 4
// and 8); W2's hinge at the end of a (bar 7, node 8).
struct Schemat {
  const char* przycisk;
  const char* tytul;
  std::vector<std::string> typy;
  std::vector<PodporaOczekiwana> podpory;
  int pretZPrzegubem;  // 0 none
};

TEST_F(NowyModel, EachSchemeBuildsItsNodesBarsSupportsAndHinge) {
  const std::array<int, 6> Y{0, 1, 0, 0, 0, 0}, XY{1, 1, 0, 0, 0, 0}, XYZz{1, 1, 0, 0, 0, 1};
  const Schemat schematy[] = {
      {"SpeedButtonB1", "Belka prosta L = 10 m", {"Sztywna Y", "Sztywna X/Y"}, {{1, 2, XY}, {11, 1, Y}}, 0},
      {"SpeedButtonB2", "Belka z wysięgnikiem L/a = 10 m/7 m", {"Sztywna Y", "Sztywna X/Y"},
       {{1, 2, XY}, {8, 1, Y}}, 0},
      {"SpeedButtonB3", "Belka z wysięgnikami L/a/c = 10 m/3 m/3 m", {"Sztywna Y", "Sztywna X/Y"},
       {{4, 2, XY}, {8, 1, Y}}, 0},
      {"SpeedButtonW2", "Wspornik z przegubem L/a = 10 m/7 m", {"Sztywna Y", "Sztywna X/Y/Xx"},
       {{1, 2, XYZz}, {11, 1, Y}}, 7},
      {"SpeedButtonW3", "Wspornik z przegubem i wysięgiem L/a/c = 10 m/3 m/3 m", {"Sztywna Y", "Sztywna X/Y/Xx"},
       {{1, 2, XYZz}, {8, 1, Y}}, 3},
      {"SpeedButtonW4", "Belka obustronnie utwierdzona L = 10 m", {"Sztywna X/Y/Xx"},
       {{1, 1, XYZz}, {11, 1, XYZz}}, 0},
      {"SpeedButtonD", "Belka prosta L = 10 m", {}, {}, 0},
  };
  for (const Schemat& s : schematy) {
    SCOPED_TRACE(s.przycisk);
    for (const char* r : {"OGL", "WEZ", "BEL", "TYP", "POD", "TYG"}) fs::remove(Plik(r));
    NoweZadanie(3);
    ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormStartBelki.") + s.przycisk +
                                     "\nclick TFormStartBelki.ButtonOK\n"),
              0)
        << wynik_.Bledy;
    const TNaglowekZadania h = Naglowek();
    EXPECT_EQ(h.Temat.Tekst(), s.tytul);
    EXPECT_EQ(h.LiczbaWezlow, 11);
    EXPECT_EQ(h.LiczbaPretow, 10);
    EXPECT_EQ(h.LiczbaPodpor, static_cast<std::int32_t>(s.podpory.size()));
    const auto wezly = Rekordy<TWezel>(E().Pliki().WEZ);
    ASSERT_EQ(wezly.size(), 11u);
    for (int i = 0; i < 11; ++i) {
      EXPECT_NEAR(wezly[i].x, i, 1e-12) << "node " << i + 1;
      EXPECT_EQ(wezly[i].y, 0);
      EXPECT_EQ(wezly[i].z, 0);
    }
    const auto prety = Rekordy<TPret>(E().Pliki().BEL);
    ASSERT_EQ(prety.size(), 10u);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(prety[i].Wezel1, i + 1);
      EXPECT_EQ(prety[i].Wezel2, i + 2);
      EXPECT_EQ(prety[i].KodOsi, 2);
      EXPECT_EQ(prety[i].Koniec1, 0);
      EXPECT_EQ(prety[i].Koniec2, i + 1 == s.pretZPrzegubem ? 1 : 0) << "bar " << i + 1;
    }
    const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
    ASSERT_EQ(typy.size(), s.typy.size());
    for (std::size_t i = 0; i < typy.size(); ++i) {
      EXPECT_EQ(typy[i].Nazwa.Tekst(), s.typy[i]);
      EXPECT_EQ(typy[i].Rodzaj, TRodzajPodpory::Sztywna);
    }
    const auto podpory = Rekordy<TPodpora>(E().Pliki().POD);
    ASSERT_EQ(podpory.size(), s.podpory.size());
    for (std::size_t i = 0; i < podpory.size(); ++i) {
      EXPECT_EQ(podpory[i].Wezel, s.podpory[i].wezel);
      EXPECT_EQ(podpory[i].Typ, s.podpory[i].typ);
      for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(podpory[i].Stopnie[c], s.podpory[i].stopnie[c]) << "support " << i + 1 << " dof " << c;
        // The type holds the same directions.
        const TTypPodpory& t = typy.at(podpory[i].Typ - 1);
        EXPECT_EQ(t.Stopnie[c], s.podpory[i].stopnie[c]);
        EXPECT_EQ(t.Sztywnosci[c], s.podpory[i].stopnie[c] ? 1e10f : 0.0f);
      }
    }
    const auto przeguby = Rekordy<TTypPrzegubu>(E().Pliki().TYG);
    if (s.pretZPrzegubem == 0) {
      EXPECT_TRUE(przeguby.empty());
    } else {
      ASSERT_EQ(przeguby.size(), 1u);
      EXPECT_EQ(przeguby[0].Rodzaj, TRodzajPrzegubu::Belkowy);
      for (int c = 0; c < 6; ++c) EXPECT_EQ(przeguby[0].Zwolnione[c], c == 5 ? 1 : 0);
    }
  }
}

// The length fields keep L equal to the sum of the segments: Enter in L
// takes L up to the segments or gives the rest to the last segment; the
// arrows never take L below the segments nor a segment or a division below
// 1; a scheme button resets the fields. Cancelling writes nothing and ends
// the editor.
TEST_F(NowyModel, LengthFieldsFollowTheSegmentsAndCancelWritesNothing) {
  NoweZadanie(3);
  const auto ogl = Bajty("OGL");
  const std::string d = "TFormStartBelki.";
  const std::string skrypt =
      "click " + d + "SpeedButtonB4\n" +
      "expect " + d + "EditA 5 m\n" + "expect " + d + "EditB 5 m\n" +
      // 6 m is less than 5 + 5: L becomes 10 m.
      "set " + d + "EditL 6 m\nkey " + d + "EditL Enter\nexpect " + d + "EditL 10 m\n" +
      // 12 m: b takes the rest, 7 m.
      "set " + d + "EditL 12 m\nkey " + d + "EditL Enter\nexpect " + d + "EditB 7 m\n" +
      // Down on L at L = a + b leaves it; up adds 1 m to L and b.
      "click " + d + "UpDownL down\nexpect " + d + "EditL 12 m\n" +
      "click " + d + "UpDownL up\nexpect " + d + "EditL 13 m\nexpect " + d + "EditB 8 m\n" +
      // Enter in a segment: L is the sum.
      "set " + d + "EditA 2 m\nkey " + d + "EditA Enter\nexpect " + d + "EditL 10 m\n" +
      // A segment of 1 m and a division of 1 do not step lower.
      "set " + d + "EditA 1 m\nclick " + d + "UpDownA down\nexpect " + d + "EditA 1 m\n" +
      "set " + d + "EditPa 1\nclick " + d + "UpDownPa down\nexpect " + d + "EditPa 1\n" +
      // Enter on a division of "0" shows 1.
      "set " + d + "EditPb 0\nkey " + d + "EditPb Enter\nexpect " + d + "EditPb 1\n" +
      // Another scheme: its own defaults, the third segment shown.
      "click " + d + "SpeedButtonB5\nexpect " + d + "EditL 10 m\nexpect " + d + "EditA 3 m\n" +
      "expect " + d + "EditB 4 m\nexpect " + d + "EditC 3 m\nexpect " + d + "EditPc 3\n" +
      "click " + d + "SpeedButtonAnuluj\n";
  EXPECT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("WEZ"));
  EXPECT_FALSE(Istnieje("BEL"));
  EXPECT_FALSE(Istnieje("POD"));
  EXPECT_EQ(Bajty("OGL"), ogl);
}

// A division of 0 or of no whole number, a length of zero or below and
// segments longer than the beam are refused with a message; the dialog
// stays open and nothing is written.
TEST_F(NowyModel, WrongNumbersAreRefusedAndTheTaskStaysUnchanged) {
  NoweZadanie(3);
  const auto ogl = Bajty("OGL");
  const std::string d = "TFormStartBelki.";
  const std::string skrypt = "set " + d + "EditPa 0\nclick " + d + "ButtonOK\n" +
                             "answer \"Błędny podział odcinka: 0\" OK\n" +
                             "set " + d + "EditPa 2,5\nclick " + d + "ButtonOK\n" +
                             "answer \"Błędny podział odcinka: 2,5\" OK\n" +
                             "set " + d + "EditPa 10\nset " + d + "EditL 0 m\nclick " + d + "ButtonOK\n" +
                             "answer \"Błędna długość\" OK\n" +
                             "set " + d + "EditL -4 m\nclick " + d + "ButtonOK\n" +
                             "answer \"Błędna długość\" OK\n" +
                             "click " + d + "SpeedButtonB5\nset " + d + "EditL 6 m\nclick " + d + "ButtonOK\n" +
                             "answer \"Suma odcinków większa od długości belki\" OK\n" +
                             "click " + d + "SpeedButtonAnuluj\n";
  EXPECT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("WEZ"));
  EXPECT_FALSE(Istnieje("BEL"));
  EXPECT_EQ(Bajty("OGL"), ogl);
}

// A three-span continuous beam of equal spans l = 4 m started from the
// dialog, each span in four bars, loaded by q = 10 kN/m downwards and
// calculated. The closed form of three equal spans: support moments
// -q l^2/10 = -16 kNm over the inner supports, reactions 0.4 q l = 16 kN at
// the ends and 1.1 q l = 44 kN inside; in the first span at x = 2 m the
// moment is 16·2 - 10·2²/2 = 12 kNm, at the middle of the second span
// -16 + q l²/8 = 4 kNm.
TEST_F(NowyModel, ThreeSpanBeamFromTheDialogCalculatesToTheClosedForm) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6"));
  NoweZadanie(3);
  const std::string d = "TFormStartBelki.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonB5\n" + "set " + d + "EditA 4 m\n" + "set " + d +
                                   "EditB 4 m\n" + "set " + d + "EditC 4 m\n" + "key " + d + "EditC Enter\n" +
                                   "expect " + d + "EditL 12 m\n" + "set " + d + "EditPa 4\n" + "set " + d +
                                   "EditPb 4\n" + "set " + d + "EditPc 4\n" + "click " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const TNaglowekZadania h = Naglowek();
  ASSERT_EQ(h.LiczbaWezlow, 13);
  ASSERT_EQ(h.LiczbaPretow, 12);
  const auto podpory = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(podpory.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(podpory[i].Wezel, 1 + 4 * i);

  // E = 200000 MPa, A = 100 cm2, J = 3000 cm4; q = 10 kN/m along -Y.
  const TMaterial m = Stal();
  const TPrzekroj s = Przekroj();
  ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(m, s, {0, -10, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const droga::Wyniki r(folder_, 1);
  using droga::Blisko;
  EXPECT_TRUE(Blisko(r.Pret(4).SilyKoniec[5], -16, 1e-5));
  EXPECT_TRUE(Blisko(r.Pret(5).SilyPoczatek[5], 16, 1e-5));
  EXPECT_TRUE(Blisko(r.Pret(8).SilyKoniec[5], -16, 1e-5));
  EXPECT_TRUE(Blisko(r.Pret(2).SilyKoniec[5], 12, 1e-5));
  EXPECT_TRUE(Blisko(r.Pret(6).SilyKoniec[5], 4, 1e-5));
  EXPECT_TRUE(Blisko(r.R(1, 1), 16, 1e-5));
  EXPECT_TRUE(Blisko(r.R(5, 1), 44, 1e-5));
  EXPECT_TRUE(Blisko(r.R(9, 1), 44, 1e-5));
  EXPECT_TRUE(Blisko(r.R(13, 1), 16, 1e-5));
  r.Rownowaga(1, {0, -120, 0}, 1e-4);
}

// A two-bay, two-storey plane frame in the XZ plane: column lines at x =
// 0, 6 and 12 m, levels z = 0, 3.5 and 7 m. Node (i, k) of line i and level
// k is number 3i + k + 1; the columns come first, then the beams.
struct RamaZPlikow {
  static std::string Wezly() {
    std::string t = "Rama dwuprzęsłowa\n";
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k)
        t += std::to_string(3 * i + k + 1) + " " + std::to_string(6 * i) + " 0 " + (k == 0 ? "0" : k == 1 ? "3,5" : "7") + "\n";
    return t;
  }
  static std::string Prety() {
    std::string t = "Pręty\n";
    int nr = 0;
    for (int i = 0; i < 3; ++i)
      for (int k = 1; k < 3; ++k)
        t += std::to_string(++nr) + " " + std::to_string(3 * i + k) + " " + std::to_string(3 * i + k + 1) + " 0 0 1 1\n";
    for (int i = 1; i < 3; ++i)
      for (int k = 1; k < 3; ++k)
        t += std::to_string(++nr) + " " + std::to_string(3 * (i - 1) + k + 1) + " " + std::to_string(3 * i + k + 1) + " 0 0 1 1\n";
    return t;
  }
};

class NowaRama : public NowyModel {
 protected:
  // The start dialog's "Czytaj z plików", the node file asked for at once,
  // then the bar file.
  std::string Skrypt(const std::string& wezly, const std::string& prety) {
    return "click TFormStartRamy.SpeedButtonPliki\n"
           "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"
           "file TFormZtxt.OpenDialog " + wezly + "\n"
           "click TFormZtxt.SpeedButtonBelki\n"
           "file TFormZtxt.OpenDialog " + prety + "\n"
           "click TFormZtxt.ButtonOK\n";
  }
};

TEST_F(NowaRama, FrameReadFromTextFilesCalculatesInEquilibrium) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6"));
  NoweZadanie(4);
  const std::string wezly = Zapisz("wezly.txt", RamaZPlikow::Wezly()), prety = Zapisz("prety.txt", RamaZPlikow::Prety());
  ASSERT_EQ(Uruchom("Tobrin6", Skrypt(wezly, prety) + "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"), 0)
      << wynik_.Bledy;
  const TNaglowekZadania h = Naglowek();
  ASSERT_EQ(h.LiczbaWezlow, 9);
  ASSERT_EQ(h.LiczbaPretow, 10);
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 9u);
  EXPECT_DOUBLE_EQ(w[4].x, 6);  // node 5: line 1, level 1
  EXPECT_DOUBLE_EQ(w[4].z, 3.5);
  auto b = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(b.size(), 10u);
  // Bars without an axis code: vertical ones +X, the others +Z.
  EXPECT_EQ(b[0].Wezel1, 1);
  EXPECT_EQ(b[0].Wezel2, 2);
  EXPECT_EQ(b[0].KodOsi, 1);
  EXPECT_EQ(b[6].Wezel1, 2);
  EXPECT_EQ(b[6].Wezel2, 5);
  EXPECT_EQ(b[6].KodOsi, 3);
  // The section the file names is a placeholder until it is described.
  const auto s0 = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(s0.size(), 1u);
  EXPECT_EQ(s0[0].Nazwa.Tekst(), "Nr: 1");

  // Fixed feet, a concrete section, q = 10 kN/m down on the four beams and
  // H = 20 kN along +X at the top left node 3.
  PlikiZadania& p = E().Pliki();
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna;
  for (int c : {0, 2, 4}) t.Stopnie[c] = 1, t.Sztywnosci[c] = 1e10f;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  std::vector<TPodpora> stopy;
  for (int n : {1, 4, 7}) {
    TPodpora q{};
    q.Wezel = n;
    q.Typ = 1;
    q.Stopnie[0] = q.Stopnie[2] = q.Stopnie[4] = 1;
    stopy.push_back(q);
  }
  ASSERT_EQ(p.POD.ZapiszWszystkie(stopy), StanPliku::Ok);
  TMaterial m{};
  m.Rodzaj = TRodzajMaterialu::Inny;
  m.E = 30000;
  m.Ni = 0.2f;
  TPrzekroj s{};
  s.Nazwa.Ustaw("30x40");
  s.A = 1200, s.Jx = 100000, s.Jy = 160000, s.Jz = 90000;
  TSilaSkupiona sila{};
  sila.Wezel = 3;
  sila.Schemat = 1;
  sila.P[0] = 20;
  ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(m, s, {0, 0, -10}, {7, 8, 9, 10}, {sila}));
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const droga::Wyniki r(folder_, 1);
  // Forces: 4 x 6 m x 10 kN/m = 240 kN down, 20 kN along X.
  r.Rownowaga(1, {20, 0, -240}, 1e-4);
  // Moments about the origin, about +Y (z·Fx - x·Fz): the beam loads act at
  // x = 3 and 9 m on two levels, 2·(3 + 9)·60 = 1440 kNm; H at z = 7 m,
  // 140 kNm; the feet add -x·Rz and their fixing moments.
  double suma = 2 * (3 + 9) * 60.0 + 7 * 20.0;
  for (int n : {1, 4, 7}) suma += -(n - 1) / 3 * 6.0 * r.R(n, 2) + r.R(n, 4);
  EXPECT_NEAR(suma, 0, 1e-3);
  // The frame is symmetric under the vertical load and H adds no vertical
  // force in total, yet it shifts the column loads: the outer columns carry
  // different forces while their sum with the middle one is 240 kN.
  EXPECT_GT(std::fabs(r.R(1, 2) - r.R(7, 2)), 1.0);
}

// Damaged text files: a bar naming a node the node file lacks, and a line
// with a column that is no number. Each gets its message, nothing is
// created, and leaving the dialog ends the editor with no model written.
TEST_F(NowaRama, DamagedTextFilesCreateNothing) {
  NoweZadanie(4);
  const std::string wezly = Zapisz("wezly.txt", RamaZPlikow::Wezly());
  const std::string brakWezla = Zapisz("brak.txt", "Pręty\n1 1 2 0 0 1 1\n2 2 12 0 0 1 1\n");
  const std::string zlaLinia = Zapisz("zla.txt", "Pręty\n1 1 2 0 0 1 1\n2 2 3 0 0 x 1\n");
  const std::string skrypt = Skrypt(wezly, brakWezla) + "answer \"Za mało węzłów\" OK\n" +
                             "click TFormZtxt.SpeedButtonBelki\nfile TFormZtxt.OpenDialog " + zlaLinia + "\n" +
                             "answer \"Błąd w linii 3, kolumna 6: \\\"x\\\"\" OK\n" +
                             "click TFormZtxt.SpeedButtonAnuluj\n";
  // The dialog stayed open after each message; cancelling leaves the model
  // empty.
  EXPECT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  for (const char* r : {"WEZ", "BEL", "PRZ", "POD"}) EXPECT_FALSE(Istnieje(r)) << r;
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.LiczbaWezlow, 0);
  EXPECT_EQ(h.LiczbaPretow, 0);
}

// A portal drawn in millimetres away from the origin, brought to metres and
// placed in the dialog's " Model " group before it is created: the list
// factors 0,1 and 0,01 one after the other (0,001 in all), the minimum
// corner moved to the origin, Z raised by 0,5 m typed and X by 2 m from two
// arrow clicks, a typed factor 0 that changes nothing and a typed 0,5. By
// hand, node 1 (2000, 0, 1000) mm: (2, 0, 1) m, (0, 0, 0), (0, 0, 0,5),
// (2, 0, 0,5), then halved (1, 0, 0,25); the reference point (5000, 0,
// 9000) mm goes the same way to (5, 0, 9), (3, 0, 8), (3, 0, 8,5), (5, 0,
// 8,5) and (2,5, 0, 4,25).
TEST_F(NowaRama, NodesReadInMillimetresAreScaledAndMovedBeforeTheModelIsMade) {
  NoweZadanie(4);
  const std::string wezly = Zapisz("wezly.txt",
                                   "Portal w mm\n1 2000 0 1000\n2 2000 0 5000\n3 8000 0 5000\n4 8000 0 1000\n"
                                   "1 5000 0 9000\n");
  const std::string prety = Zapisz("prety.txt", "Pręty\n1 1 2 1 0 1 1\n2 2 3 1 0 1 1\n3 3 4 1 0 1 1\n");
  const std::string d = "TFormZtxt.";
  const std::string skrypt =
      "click TFormStartRamy.SpeedButtonPliki\n"
      "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n"
      "file TFormZtxt.OpenDialog " + wezly + "\n" +
      "choose " + d + "ComboBoxJedn 0,1\n" + "choose " + d + "ComboBoxJedn 0,01\n" +
      "click " + d + "SpeedButton0_0\n" +
      "set " + d + "EditZ 0,5\nkey " + d + "EditZ Enter\nclick " + d + "SpeedButtonZ\n" +
      "expect " + d + "EditZ 0,0 m\n" +
      "click " + d + "UpDownX up\nclick " + d + "UpDownX up\nexpect " + d + "EditX 2 m\n" +
      "click " + d + "SpeedButtonX\n" +
      "set " + d + "ComboBoxJedn 0\ntype " + d + "ComboBoxJedn 0\nclick " + d + "SpeedButtonZmiana\n" +
      "set " + d + "ComboBoxJedn 0,\ntype " + d + "ComboBoxJedn 5\nexpect " + d + "ComboBoxJedn 0,5\n" +
      "click " + d + "SpeedButtonZmiana\n" +
      // The list shows node 3, (4, 0, 2,25), with two fixed decimals at the
      // first tick of "Stały", then with three (a zero is "0,0").
      "set " + d + "CheckBoxFormat 1\nchoose " + d + "ListBoxWezly 3\n" +
      "expect " + d + "ListBoxWezly \"  3      4,00       0,0      2,25\"\n" +
      "set " + d + "ComboBoxFormat 3\nchoose " + d + "ListBoxWezly 3\n" +
      "expect " + d + "ListBoxWezly \"  3     4,000       0,0     2,250\"\n" +
      "click " + d + "SpeedButtonBelki\nfile TFormZtxt.OpenDialog " + prety + "\n" +
      "click " + d + "ButtonOK\n"
      "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(w.size(), 4u);
  const double oczekiwane[4][3] = {{1, 0, 0.25}, {1, 0, 2.25}, {4, 0, 2.25}, {4, 0, 0.25}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].x, oczekiwane[i][0], 1e-9) << "węzeł " << i + 1;
    EXPECT_NEAR(w[i].y, oczekiwane[i][1], 1e-9) << "węzeł " << i + 1;
    EXPECT_NEAR(w[i].z, oczekiwane[i][2], 1e-9) << "węzeł " << i + 1;
  }
  const auto k = Rekordy<TWektorOdniesienia>(E().Pliki().KIE);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_NEAR(k[0].x, 2.5, 1e-9);
  EXPECT_NEAR(k[0].y, 0, 1e-9);
  EXPECT_NEAR(k[0].z, 4.25, 1e-9);
  const auto b = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].Wezel1, 2);
  EXPECT_EQ(b[1].Wezel2, 3);
  EXPECT_EQ(b[1].WektorKIE, 1);
}

// The work area and the snap grid of a new plane frame: an area of 0
// becomes 10 m, the grid ticked takes a tenth of the area (12 m x 8 m gives
// 1,2 m and 0,8 m), a spacing stepped below 0,001 m returns to a tenth. OK
// keeps the spacings in the task and the grid choice in the settings, and
// the editor waits for the first bar with no model written. A space frame
// opens on the XZ plane; cancelling it ends the editor.
TEST_F(NowaRama, WorkAreaAndGridOfANewFrame) {
  NoweZadanie(4);
  const std::string d = "TFormStartRamy.";
  const std::string skrypt = "set " + d + "EditX 0\nkey " + d + "EditX Enter\nexpect " + d + "EditX 10 m\n" +
                             "set " + d + "EditX 12 m\nset " + d + "EditY 8 m\nset " + d + "CheckBoxSiatka 1\n" +
                             "expect " + d + "EditdX 1,2 m\nexpect " + d + "EditdY 0,8 m\n" +
                             "set " + d + "EditdX 0,1 m\nclick " + d + "UpDowndX down\nexpect " + d + "EditdX 1,2 m\n" +
                             "click " + d + "ButtonOK\nanswer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const TNaglowekZadania h = Naglowek();
  EXPECT_FLOAT_EQ(h.OczkoX, 1.2f);
  EXPECT_FLOAT_EQ(h.OczkoY, 0.8f);
  EXPECT_EQ(h.RzutPlaski, 2);  // a plane frame is drawn in XZ
  EXPECT_EQ(h.LiczbaWezlow, 0);
  EXPECT_FALSE(Istnieje("WEZ"));
  bool siatka = false;
  EXPECT_TRUE(CzytajFlageRejestru(std::string(KluczBazowy) + "\\BEAM", "Siatka", siatka));
  EXPECT_TRUE(siatka);

  for (const char* r : {"OGL"}) fs::remove(Plik(r));
  NoweZadanie(6);
  ASSERT_EQ(Uruchom("Tobrin6", "expect " + d + "RadioButtonXZ 1\nclick " + d + "SpeedButtonAnuluj\n"), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("WEZ"));
  EXPECT_EQ(Naglowek().LiczbaWezlow, 0);
}

// The first bars of a new plane frame drawn as a chain: "Nowy pręt" of the
// pick menu breaks it, so that from nodes typed at (0, 0), (0, 4), then
// after "Nowy pręt" (6, 4), (6, 0) two columns stand, bars 1-2 and 3-4,
// and no beam 2-3 joins them.
TEST_F(NowaRama, NewBarOfThePickMenuStartsTheNextBarAfresh) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {}, {}, {}));
  std::string skrypt = "click TFormStartRamy.ButtonOK\nanswer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
  auto wezel = [](const char* x, const char* z) {
    return std::string("mouse TFormDane.PaintBoxSzkic click 300 550\nset TFormWspWezla.EditX ") + x +
           "\nset TFormWspWezla.EditZ " + z + "\nclick TFormWspWezla.ButtonOK\n";
  };
  skrypt += wezel("0", "0") + wezel("0", "4") + "click TFormDane.NowaWartoscWybor\n" + wezel("6", "4") +
            wezel("6", "0") + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(std::make_pair(prety[0].Wezel1, prety[0].Wezel2), std::make_pair(1, 2));
  EXPECT_EQ(std::make_pair(prety[1].Wezel1, prety[1].Wezel2), std::make_pair(3, 4));
}

// The start of a plane frame has no working plane to choose: " Pole " is
// hidden and the buttons beside it close up to " Obszar " instead of
// standing after an empty gap; a space frame keeps the group with the
// buttons after it. Every shown control lies inside the dialog.
TEST_F(NowaRama, PlaneFrameStartClosesUpTheGapOfThePlaneGroup) {
  for (int typ : {4, 6}) {
    SCOPED_TRACE(typ);
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(typ);
    TFormStartRamy d(E(), false);
    bool pole = false;
    int pliki = 0, cad = 0, obszar = 0, za = 0, szerokosc = 0;
    ui::App().ModalHandler = [&](ui::Form&) {
      pole = d.GroupBoxPole.Visible();
      pliki = d.SpeedButtonPliki.Left();
      cad = d.SpeedButtonCAD.Left();
      obszar = d.GroupBoxObszar.Left() + d.GroupBoxObszar.Width();
      za = d.GroupBoxPole.Left() + d.GroupBoxPole.Width();
      szerokosc = d.ClientWidth();
      for (ui::Control* c : d.Controls())
        if (c->Visible()) { EXPECT_LE(c->Left() + c->Width(), szerokosc) << c->Name(); }
      d.SetModalResult(ui::mrCancel);
    };
    d.ShowModal();
    ui::App().ModalHandler = nullptr;
    EXPECT_EQ(pole, typ == 6);
    EXPECT_EQ(pliki, cad);
    if (typ == 4) EXPECT_LE(pliki - obszar, 12) << "a gap where the plane group was";
    else EXPECT_GE(pliki, za);
  }
}

// The element lists of "Czytaj z plików" beside the node list: in a bar
// model the bar list alone, level with the node list (same top, same
// height); in a plate the plane-element list alone, likewise; in a shell
// of bars and shells both, one above the other from the node list's top.
// Each list stands right of the node list.
TEST_F(NowaRama, ElementListsOfTheTextReaderStandBesideTheNodeList) {
  const struct {
    int typ;
    bool pretyIPowloki, prety, plaskie;
  } przypadki[] = {{4, false, true, false}, {9, false, false, true}, {10, true, true, true}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.typ);
    NoweZadanie(c.typ);
    TNaglowekZadania h = Naglowek();
    h.PretyIPowloki = c.pretyIPowloki ? 1 : 0;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, E().Naglowek()), StanPliku::Ok);
    TFormDane f(E(), std::vector<std::string>{(folder_ / "Test").string()});
    TFormZtxt d(E(), f);
    struct Miejsce {
      bool widoczna;
      int lewa, gora, dol;
    };
    Miejsce wezly{}, prety{}, plaskie{};
    auto miejsce = [](const ui::Control& l) { return Miejsce{l.Visible(), l.Left(), l.Top(), l.Top() + l.Height()}; };
    ui::App().ModalHandler = [&](ui::Form& m) {
      if (&m != &d) return;
      wezly = miejsce(d.ListBoxWezly), prety = miejsce(d.ListBoxPrety), plaskie = miejsce(d.ListBoxPlaskie);
      d.SetModalResult(ui::mrCancel);
    };
    d.ShowModal();
    ui::App().ModalHandler = nullptr;
    ASSERT_TRUE(wezly.widoczna);
    EXPECT_EQ(prety.widoczna, c.prety);
    EXPECT_EQ(plaskie.widoczna, c.plaskie);
    for (const Miejsce* l : {&prety, &plaskie}) {
      if (!l->widoczna) continue;
      EXPECT_GT(l->lewa, d.ListBoxWezly.Left() + d.ListBoxWezly.Width() - 1);
      EXPECT_GE(l->gora, wezly.gora);
    }
    if (c.prety != c.plaskie) {
      const Miejsce& jedna = c.prety ? prety : plaskie;
      EXPECT_EQ(jedna.gora, wezly.gora);
      EXPECT_EQ(jedna.dol, wezly.dol);
    } else {
      EXPECT_LE(prety.dol, plaskie.gora) << "the two lists overlap";
    }
  }
}

// The full option range ("M") opens "Obliczenia" from the calculate
// command. A cantilever of L = 4 m along X (eight bars from the start
// dialog), EI = 6000 kNm2, under a tip force P = 300 kN along its axis and
// H = 10 kN across it. "Teoria II-go rzędu": the dialog refuses one
// iteration, the header takes the kind and its iteration data at their
// offsets, and the solver computes that kind: the second-order tip
// deflection. "Statyka liniowa" then: kind 0 and the first-order tip
// deflection HL³/3EI = 0.035556 m.
TEST_F(NowyModel, AnalysisChosenInTheOptionsDialogReachesTheSolver) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6"));
  NoweZadanie(3);
  const std::string d = "TFormStartBelki.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + d + "SpeedButtonW1\nset " + d + "EditL 4 m\nset " + d + "EditPa 8\nclick " +
                                   d + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const TMaterial m = Stal();
  const TPrzekroj s = Przekroj();
  const double L = 4, EI = 6000, P = 300, H = 10;
  TSilaSkupiona sila{};
  sila.Wezel = 9;
  sila.Schemat = 1;
  sila.P[0] = -static_cast<float>(P);
  sila.P[1] = -static_cast<float>(H);
  ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(m, s, {}, {}, {sila}));
  const std::string o = "TFormOblicz.";
  const std::string oblicz = "click TFormDane.SpeedButtonOblicz\nanswer \"Nie ma obciążenia ciężarem własnym\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMenu\n" + oblicz + "expect " + o + "RadioButtonLin 1\n" +
                                   "click " + o + "RadioButtonIIrzad\nexpect " + o + "EditLIter 5\nexpect " + o +
                                   "EditDIter 2%\nset " + o + "EditLIter 1\nclick " + o + "ButtonOK\n" +
                                   "answer \"Liczba iteracji nie może być\" OK\nexpect " + o + "EditLIter 5\n" +
                                   "set " + o + "EditLIter 7\nset " + o + "EditDIter 1%\nclick " + o + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.RodzajObliczen, 2);
  EXPECT_EQ(h.LiczbaIteracji, 7);
  EXPECT_FLOAT_EQ(h.DokladnoscIteracji, 1.0f);
  EXPECT_EQ(h.Dynamika, 0);
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  {
    // The second-order tip deflection of the cantilever: H(tan kL − kL)/(Pk),
    // k = √(P/EI); P is about a third of the critical load π²EI/4L².
    const double k = std::sqrt(P / EI);
    const droga::Wyniki r2(folder_, 1);
    EXPECT_TRUE(droga::Blisko(r2.U(9, 1), -H * (std::tan(k * L) - k * L) / (P * k), 1e-2)) << r2.U(9, 1);
  }

  // The option range stays full at the next start.
  ASSERT_EQ(Uruchom("Tobrin6", "expect TFormDane.SpeedButtonMenu 1\n" + oblicz + "click " + o +
                                   "RadioButtonLin\nclick " + o + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  h = Naglowek();
  EXPECT_EQ(h.RodzajObliczen, 0);
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  EXPECT_TRUE(droga::Blisko(r.U(9, 1), -H * L * L * L / (3 * EI), 1e-5));
}

// The longest unbroken run of dark pixels along a row of a binary PPM (P6)
// picture, as netpbm or poppler converted it, leaving out the runs that reach
// the leftmost or the rightmost dark column (the frame of the picture); 0
// when it cannot be read.
int NajdluzszaLiniaPozioma(const fs::path& ppm, int& szerokosc, int& wysokosc) {
  std::ifstream f(ppm, std::ios::binary);
  std::string magia;
  int maks = 0;
  f >> magia >> szerokosc >> wysokosc >> maks;
  f.get();
  if (magia != "P6" || szerokosc <= 0 || wysokosc <= 0 || maks != 255) return 0;
  std::vector<unsigned char> p(static_cast<std::size_t>(szerokosc) * wysokosc * 3);
  f.read(reinterpret_cast<char*>(p.data()), static_cast<std::streamsize>(p.size()));
  auto ciemny = [&](int x, int y) {
    const unsigned char* q = &p[(static_cast<std::size_t>(y) * szerokosc + x) * 3];
    return std::min({q[0], q[1], q[2]}) < 200;
  };
  int lewy = szerokosc, prawy = -1;
  for (int y = 0; y < wysokosc; ++y)
    for (int x = 0; x < szerokosc; ++x)
      if (ciemny(x, y)) lewy = std::min(lewy, x), prawy = std::max(prawy, x);
  int najdluzsza = 0;
  for (int y = 0; y < wysokosc; ++y)
    for (int x = 0; x < szerokosc;) {
      if (!ciemny(x, y)) {
        ++x;
        continue;
      }
      int k = x;
      while (k < szerokosc && ciemny(k, y)) ++k;
      if (x > lewy + 3 && k - 1 < prawy - 3) najdluzsza = std::max(najdluzsza, k - x);
      x = k;
    }
  return najdluzsza;
}

// A beam whose first load case switches bar 3 off and holds node 5 in Y
// (.ZMB and .ZMP): "Obliczenia" shows "Zmienna struktura" ticked, lists the
// two changes in the order support, bars, and the arrows keep the
// iteration limit at 2 and step the accuracy in whole percent. "Usuń
// zmienności" answered "Nie" leaves both files; answered "Tak" deletes them.
TEST_F(NowyModel, VariableStructureOfTheLoadCasesListedAndDeletedFromTheOptionsDialog) {
  NoweZadanie(3);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartBelki.ButtonOK\n"), 0) << wynik_.Bledy;
  TSilaSkupiona sila{};
  sila.Wezel = 6;
  sila.Schemat = 1;
  sila.P[1] = -10;
  ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(Stal(), Przekroj(), {}, {}, {sila}));
  PlikiZadania& p = E().Pliki();
  ASSERT_EQ(p.ZMB.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{3, 1}}), StanPliku::Ok);
  TZmianaPodporWSchemacie zp{};
  zp.Schemat = 1;
  zp.Wezel = 5;
  zp.Skladowe[1] = 1;
  ASSERT_EQ(p.ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>{zp}), StanPliku::Ok);
  const std::string o = "TFormOblicz.";
  const std::string oblicz = "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonOblicz\n"
                             "answer \"Nie ma obciążenia ciężarem własnym\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", oblicz + "expect " + o + "CheckBoxZmienny 1\n" + "click " + o +
                                   "SpeedButtonLista\nanswer \"Zmienny układ podporowy\" OK\n"
                                   "answer \"Zmienna liczba prętów\" OK\n" +
                                   "click " + o + "RadioButtonIIrzad\nexpect " + o + "EditLIter 5\n" +
                                   "click " + o + "UpDownLIter down\nclick " + o + "UpDownLIter down\nclick " + o +
                                   "UpDownLIter down\nclick " + o + "UpDownLIter down\nexpect " + o + "EditLIter 2\n" +
                                   "click " + o + "UpDownDIter up\nexpect " + o + "EditDIter 3%\n" +
                                   "click " + o + "SpeedButtonUsun\n"
                                   "answer \"Usunąć wszystkie zmienności struktury?\" Nie\n"
                                   "click " + o + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(Istnieje("ZMB"));
  EXPECT_TRUE(Istnieje("ZMP"));
  ASSERT_EQ(Uruchom("Tobrin6", "expect TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonOblicz\n"
                               "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                               "click " + o + "SpeedButtonUsun\n"
                               "answer \"Usunąć wszystkie zmienności struktury?\" Tak\n"
                               "expect " + o + "CheckBoxZmienny 0\n"
                               "click " + o + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("ZMB"));
  EXPECT_FALSE(Istnieje("ZMP"));
}

bool Program(const char* nazwa) {
  return std::system((std::string("command -v ") + nazwa + " > /dev/null 2>&1").c_str()) == 0;
}

// "[R]ysuj" on a new simple beam of 10 m: the sketch saved as BMP and as PCX
// and printed to a PDF page, each read back by an outside program. The
// pictures are 800 x 600 (the caption dialog's default) with the beam
// fitted to 0.85 of the width less one pixel, 799·0.85/10 = 67.9 px/m: a
// line of 679 px.
TEST_F(NowyModel, SketchSavedAsBmpAndPcxAndPrintedToPdf) {
  if (!Program("bmptoppm") || !Program("pcxtoppm") || !Program("pdftotext"))
    GTEST_SKIP() << "netpbm or poppler-utils is not installed: the pictures cannot be read back";
  NoweZadanie(3);
  std::string rys;
  for (const char* format : {"BMP", "PCX"})
    rys += std::string("click TFormDane.SpeedButtonRys\nclick TFormPodpis.RadioButtonPlik\nclick TFormPodpis.RadioButton") +
           format + "\nset TFormPodpis.EditPlik Szkic\nclick TFormPodpis.ButtonOk\n";
  rys += "click TFormDane.SpeedButtonRys\nclick TFormPodpis.RadioButtonDruk\nclick TFormPodpis.ButtonOk\n"
         "click TFormDrukuj.SpeedButtonDrukuj\n";
  // This printer prints the whole width of the A4 sheet: 210 mm.
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PRINTER", "PrintSkala", "210"));
  // "P" hides the support icons, so that the beam's line stands alone.
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartBelki.ButtonOK\nkey TFormDane.ButtonZamknij P\n" + rys), 0)
      << wynik_.Bledy;
  const double dlugosc = 799 * 0.85 / 10 * 10;
  for (const char* format : {"BMP", "PCX"}) {
    SCOPED_TRACE(format);
    const fs::path obraz = folder_ / (std::string("Szkic.") + format), ppm = folder_ / "szkic.ppm";
    ASSERT_TRUE(fs::exists(obraz));
    const std::string czytnik = std::string(format) == "BMP" ? "bmptoppm" : "pcxtoppm";
    ASSERT_EQ(std::system((czytnik + " '" + obraz.string() + "' > '" + ppm.string() + "' 2>/dev/null").c_str()), 0);
    int w = 0, h = 0;
    EXPECT_NEAR(NajdluzszaLiniaPozioma(ppm, w, h), dlugosc, 3);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
  }
  // The page at 300 dpi: the picture of the width w (mm) the page set-up
  // left in the task at the scale 1:N, N = trunc(10000 / (w - 20)) + 1 (a
  // 10 mm border each side; the beam has no height), so the beam is
  // 10000 / N mm long.
  const fs::path pdf = folder_ / "wydruk.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  ASSERT_EQ(std::system(("pdftoppm -r 300 -singlefile '" + pdf.string() + "' '" + (folder_ / "strona").string() + "'")
                            .c_str()),
            0);
  const TNaglowekZadania h = Naglowek();
  ASSERT_GT(h.SzerokoscRysunku, 20);
  const int N = static_cast<int>(10000.0 / (h.SzerokoscRysunku - 20)) + 1;
  const double mm = 300 / 25.4;
  int w = 0, wys = 0;
  EXPECT_NEAR(NajdluzszaLiniaPozioma(folder_ / "strona.ppm", w, wys), 10000.0 / N * mm, 0.02 * 10000.0 / N * mm);
  EXPECT_NEAR(w, 210 * mm, 2);
}

}  // namespace
}  // namespace qd6::edytor::test
