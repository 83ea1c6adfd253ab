// Forces from text files in the real Tobrin6: "Z pliku.." of the field
// forces and "Siły z pliku.." of the point forces read a file, the dialog
// "Plik z siłami skupionymi" places its forces in the open case, the task
// files are read back, and the field forces are solved by the real Kalder6
// through the editor's calculate command. "Zapisz do pliku" writes the
// case's forces back as text.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A simply supported beam of L = 10 m along X in a plane frame: nodes at
// x = 0, 5 and 10, node 1 pinned (ux, uz), the last on a roller (uz). Case 1
// carries no self weight and no name, so that the import names it.
class SilyZPliku : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_NO_FATAL_FAILURE(Belka({0, 5, 10}));
  }
  // The beam with nodes at the x given (the first pinned, the last on a
  // roller), one bar between each two.
  void Belka(const std::vector<double>& xs) {
    std::vector<TWezel> w;
    std::vector<std::pair<int, int>> b;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      w.push_back({xs[i], 0, 0});
      if (i > 0) b.push_back({static_cast<int>(i), static_cast<int>(i + 1)});
    }
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", w, b, {}));
    std::vector<TPodpora> pod(2);
    pod[0].Wezel = 1, pod[0].Typ = 1, pod[0].Stopnie[0] = pod[0].Stopnie[2] = 1;
    pod[1].Wezel = static_cast<std::int32_t>(xs.size()), pod[1].Typ = 1, pod[1].Stopnie[2] = 1;
    ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.at(0).Grawitacja[2] = 0;
    war[0].Nazwa.Ustaw("");
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaPodpor = 2;
    h.Odchylka = 0.01f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  std::string Plik(const std::string& nazwa, const std::string& tresc) {
    const std::string p = (folder_ / nazwa).string();
    std::ofstream(p, std::ios::binary) << tresc;
    return p;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> r;
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(r), StanPliku::Ok) << p.Nazwa(); }
    return r;
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  // The task calculated through the editor and solved by the real Kalder6.
  void Licz() {
    ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"
                           "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"), 0)
        << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  }
  static constexpr const char* kOtworz = "click TFormDane.StarySchematObc\n";
  testy::WynikProgramu wynik_;
};

// TAB lines of a file described "Zmienne", read as field forces with the
// scale 2: the second force lies 0,005 m from the first (tolerance 0,01 m)
// and is summed into it, the fourth at x = 12 lies beyond the beam and is
// left outside. Both forces 1 and 2 name column 7, 0,4 x 0,5 m: one column
// record. Stored: Pz = 2·(-10 - 5) = -30 kN at x = 2 and Px = 2, Pz = -40
// at x = 7; the case is named "Siły polowe zmienne" and made variable.
// The solver takes field forces of a frame at its nodes, so the beam has
// nodes at x = 0, 2, 5, 7, 10. Solved, its reactions are those of statics:
//   R1z = 30·8/10 + 40·3/10 = 36 kN, R5z = 30·2/10 + 40·7/10 = 34 kN,
//   R1x = -2 kN (the only horizontal support balances Px).
TEST_F(SilyZPliku, FieldForcesFromTabLinesSummedScaledAndSolved) {
  ASSERT_NO_FATAL_FAILURE(Belka({0, 2, 5, 7, 10}));
  const std::string plik = Plik("sily.txt",
                                "Reakcje Zmienne\r\n"
                                "1\t1\t2.0\t0\t0\t0\t0\t-10\t0\t0\t0\t7\t0.4\t0.5\r\n"
                                "2\t1\t2.005\t0\t0\t0\t0\t-5\t0\t0\t0\t7\t0.4\t0.5\r\n"
                                "3\t1\t7.0\t0\t0\t1\t0\t-20\r\n"
                                "4\t1\t12.0\t0\t0\t0\t0\t-8\r\n");
  const std::string d = "TFormSilyTxt.";
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.SpeedButtonSilyS\n"
                          "click TFormDane.SkupZpliku\nfile TFormDane.OpenDialog " + plik + "\n"
                          "expect " + d + "LabelLiczba Sił w pliku: 4\n"
                          "set " + d + "EditSkala 2\nclick " + d + "ButtonOK\n"
                          "answer \"Niektóre siły zostały zsumowane\" OK\n"
                          "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto spr = Rekordy<TSilaPola>(E().Pliki().SPR);
  ASSERT_EQ(spr.size(), 2u);
  EXPECT_EQ(spr[0].Schemat, 1);
  EXPECT_DOUBLE_EQ(spr[0].Punkt[0], 2.0);
  EXPECT_DOUBLE_EQ(spr[0].P[2], -30);
  EXPECT_EQ(spr[0].P[0], 0);
  EXPECT_DOUBLE_EQ(spr[1].Punkt[0], 7.0);
  EXPECT_DOUBLE_EQ(spr[1].P[0], 2);
  EXPECT_DOUBLE_EQ(spr[1].P[2], -40);
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].SilyPolowe, 1);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Siły polowe zmienne");
  EXPECT_EQ(war[0].Atrybut, Zmienny);
  const auto slu = Rekordy<TSilaZTekstu>(E().Pliki().SLU);
  ASSERT_EQ(slu.size(), 1u);
  EXPECT_EQ(slu[0].Slup, 7);
  EXPECT_DOUBLE_EQ(slu[0].x, 2.0);
  EXPECT_DOUBLE_EQ(slu[0].a, 0.4);
  EXPECT_DOUBLE_EQ(slu[0].b, 0.5);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_NEAR(w.R(1, 2, 1), 36, 1e-6);
  EXPECT_NEAR(w.R(5, 2, 1), 34, 1e-6);
  EXPECT_NEAR(w.R(1, 0, 1), -2, 1e-6);
}

// Blank-separated lines read as point forces ("Siły węzłowe"): force 1 lies
// 0,003 m from node 2 and goes to it; force 2 at node 3 has PX 20, PZ -40
// and a moment MY, which a plane frame does not take; a line of zeros is
// skipped; an empty line ends the reading, so the 500 kN after it never
// comes in. Stored: node 2 Pz = -100, node 3 Px = 20, Pz = -40, no moment;
// the case is named "Siły węzłowe". A second import of the same file with
// "Węzłów do sił" and "Dodaj do istniejących sił" moves node 2 to x =
// 5,003 and adds the forces: node 2 Pz = -200, node 3 Px = 40, Pz = -80.
TEST_F(SilyZPliku, PointForcesFromBlankLinesToTheNearestNodes) {
  const std::string plik = Plik("wezly.txt",
                                "Siły w węzłach\r\n"
                                "1 1 5.003 0.0 0.0 0 0 -100\r\n"
                                "2 1 10.0 0.0 0.0 20 0 -40 0 7 0\r\n"
                                "3 1 2.0 0.0 0.0 0 0 0\r\n"
                                "\r\n"
                                "4 1 7.0 0.0 0.0 0 0 -500\r\n");
  const std::string d = "TFormSilyTxt.";
  const std::string import = std::string(kOtworz) + "click TFormDane.SpeedButtonSilyS\nclick TFormDane.SkupZpliku\n"
                             "file TFormDane.OpenDialog " + plik + "\nexpect " + d + "LabelLiczba Sił w pliku: 2\n";
  ASSERT_EQ(UruchomEdytor(import + "click " + d + "ButtonOK\nclick TFormDane.ButtonKoniecObc\n"), 0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  auto sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 2u);
  EXPECT_EQ(sku[0].Wezel, 2);
  EXPECT_FLOAT_EQ(sku[0].P[2], -100);
  EXPECT_EQ(sku[1].Wezel, 3);
  EXPECT_FLOAT_EQ(sku[1].P[0], 20);
  EXPECT_FLOAT_EQ(sku[1].P[2], -40);
  EXPECT_EQ(sku[1].M[1], 0);
  auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Siły węzłowe");
  EXPECT_EQ(war[0].SilySkupione, 1);
  EXPECT_FALSE(E().Pliki().SPR.Istnieje());

  ASSERT_EQ(UruchomEdytor(import + "click " + d + "RadioButtonWezly\nclick " + d + "CheckBoxDodaj\nclick " + d +
                          "ButtonOK\nanswer \"Liczba przesuniętych węzłów: 1\" OK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 2u);
  EXPECT_FLOAT_EQ(sku[0].P[2], -200);
  EXPECT_FLOAT_EQ(sku[1].P[0], 40);
  EXPECT_FLOAT_EQ(sku[1].P[2], -80);
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(wez.size(), 3u);
  EXPECT_DOUBLE_EQ(wez[1].x, 5.003);
}

// The dialog's set edits before OK, in the real dialog: "Sprowadź" with
// α = 90° turns the set round P = (1, 0), the force nearest the origin,
// onto the target (0, 0): (2, 0) goes to (0 + cos90·1 - sin90·0, 0 +
// sin90·1 + cos90·0) = (0, 1), outside the beam (y = 1 > tolerance), and P
// itself to (0, 0); "Wróć" puts them back. The second row removed by
// "Usuń siłę" does not reach the case, and the sums then read the one
// force left. A file without forces shows "Brak sił w pliku" and no OK.
TEST_F(SilyZPliku, DialogEditsTheSetBeforeItIsPlaced) {
  const std::string plik = Plik("obrot.txt", "Obrót\r\n1 1 1.0 0.0 0.0 0 0 -10\r\n2 1 2.0 0.0 0.0 0 0 -20\r\n");
  const std::string d = "TFormSilyTxt.";
  const std::string import = std::string(kOtworz) + "click TFormDane.SpeedButtonSilyS\n"
                             "click TFormDane.SkupZpliku\nfile TFormDane.OpenDialog ";
  ASSERT_EQ(UruchomEdytor(import + plik + "\nexpect " + d + "LabelBiegun Punkt X=1; Y=0,0; Z=0,0\n"
                          "set " + d + "EditX 0 m\nset " + d + "EditY 0 m\nset " + d + "EditAl 90°\n"
                          "click " + d + "SpeedButtonSpr\n"
                          "click " + d + "SpeedButtonWroc\n"
                          "choose " + d + "ListBox 2\nclick " + d + "SpeedButtonUsun\n"
                          "expect " + d + "LabelSumy Sumy: X=0,0; Y=0,0; Z=-10 kN\n"
                          "click " + d + "ButtonOK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  auto spr = Rekordy<TSilaPola>(E().Pliki().SPR);
  ASSERT_EQ(spr.size(), 1u);
  EXPECT_DOUBLE_EQ(spr[0].Punkt[0], 1.0);
  EXPECT_DOUBLE_EQ(spr[0].P[2], -10);

  // Turned and not put back: the force at (1, 0) goes to node 1 at (0, 0)
  // and the one at (2, 0) to (0, 1), which the plane frame, drawn in XZ,
  // also places at node 1 (y is no coordinate of its plane); 1 m apart,
  // they are not summed.
  ASSERT_EQ(UruchomEdytor(import + plik + "\nset " + d + "EditX 0 m\nset " + d + "EditY 0 m\nset " + d +
                          "EditAl 90°\nclick " + d + "SpeedButtonSpr\nclick " + d + "ButtonOK\n"
                          "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  spr = Rekordy<TSilaPola>(E().Pliki().SPR);
  std::vector<TSilaPola> zywe;
  for (const TSilaPola& s : spr)
    if (s.Schemat == 1) zywe.push_back(s);
  ASSERT_EQ(zywe.size(), 2u);
  const double oczekiwane[2][3] = {{0, 0, -10}, {0, 1, -20}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(zywe[k].Punkt[0], oczekiwane[k][0], 1e-12) << k;
    EXPECT_NEAR(zywe[k].Punkt[1], oczekiwane[k][1], 1e-12) << k;
    EXPECT_DOUBLE_EQ(zywe[k].P[2], oczekiwane[k][2]) << k;
  }

  const std::string pusty = Plik("pusty.txt", "Nic\r\n0 0 0 0 0 0\r\n");
  ASSERT_EQ(UruchomEdytor(import + pusty + "\nanswer \"Brak sił w pliku\" OK\nclick " + d +
                          "SpeedButtonAnuluj\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(Rekordy<TSilaPola>(E().Pliki().SPR).size(), spr.size());
}

// "Z pliku.." of the "Szkody górni." menu reads the file's force columns as
// initial displacements (mm) of supported nodes: the line 0,004 m from node
// 1 settles it by 12 mm, the one at node 3 by 8 mm; the line at node 2,
// which has no support, is left out and counted. The pinned beam then
// follows without forces: node 2 goes down by (12 + 8) / 2 = 10 mm.
TEST_F(SilyZPliku, InitialDisplacementsOfSupportsFromAFile) {
  const std::string plik = Plik("osiadania.txt",
                                "Osiadania\r\n"
                                "1 1 0.004 0.0 0.0 0 0 -12\r\n"
                                "2 1 10.0 0.0 0.0 0 0 -8\r\n"
                                "3 1 5.0 0.0 0.0 0 0 -3\r\n");
  const std::string d = "TFormSilyTxt.";
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.ZPlikuPrzem\nfile TFormDane.OpenDialog " + plik +
                          "\nexpect " + d + "LabelLiczba Sił w pliku: 3\nclick " + d + "ButtonOK\n"
                          "answer \"Liczba przemieszczeń poza podporami: 1\" OK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto prw = Rekordy<TPrzemieszczenieWymuszone>(E().Pliki().PRW);
  ASSERT_EQ(prw.size(), 2u);
  const std::int32_t wezly[2] = {1, 3};
  const float uz[2] = {-12, -8};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(prw[k].Wezel, wezly[k]) << k;
    EXPECT_EQ(prw[k].Schemat, 1) << k;
    EXPECT_EQ(prw[k].Rodzaj, TRodzajPrzemieszczenia::Zadane) << k;
    EXPECT_EQ(prw[k].U[2], uz[k]) << k;
    EXPECT_EQ(prw[k].U[0], 0.0f) << k;
  }
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  EXPECT_EQ(war.at(0).Przemieszczenia, 1);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Przemieszczenia wstępne");
  EXPECT_FALSE(E().Pliki().SKU.Istnieje());

  ASSERT_NO_FATAL_FAILURE(Licz());
  {
    const droga::Wyniki w(folder_, 1);
    EXPECT_NEAR(w.U(1, 2), -0.012, 1e-6);
    EXPECT_NEAR(w.U(2, 2), -0.010, 1e-6);
    EXPECT_NEAR(w.U(3, 2), -0.008, 1e-6);
    EXPECT_NEAR(w.R(1, 2), 0, 1e-6);
    EXPECT_NEAR(w.R(3, 2), 0, 1e-6);
  }
}

// A file none of whose lines meets a supported node: the dialog says so
// and stays open; "Anuluj" leaves the task's files as they were.
TEST_F(SilyZPliku, DisplacementsAwayFromEverySupportChangeNothing) {
  const std::string plik = Plik("obok.txt", "Obok\r\n1 1 5.0 0.0 0.0 0 0 -3\r\n2 1 10.5 0.0 0.0 0 0 -3\r\n");
  const std::string d = "TFormSilyTxt.";
  const auto warPrzed = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.ZPlikuPrzem\nfile TFormDane.OpenDialog " + plik +
                          "\nclick " + d + "ButtonOK\nanswer \"Żaden węzeł podparty nie leży w miejscach z pliku\" OK\n"
                          "click " + d + "SpeedButtonAnuluj\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_FALSE(E().Pliki().PRW.Istnieje());
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Przemieszczenia, 0);
  EXPECT_EQ(war[0].Nazwa.Tekst(), warPrzed.at(0).Nazwa.Tekst());
}

// Moving forces "Z pliku.." with no case open: the file's cases 1 and 2
// follow the task's one case as cases 2 and 3 ("Zmieniono numery
// schematów"), each holding its field forces; the force of file case 2 at
// x = 12 lies beyond the beam and stays out. Solved, each new case gives
// the reactions of statics: case 2, 10 kN at x = 2: R1 = 10·8/10 = 8,
// R5 = 2; case 3, 20 kN at x = 7: R1 = 20·3/10 = 6, R5 = 14.
TEST_F(SilyZPliku, MovingForcesWithNoCaseOpenBecomeNewCases) {
  ASSERT_NO_FATAL_FAILURE(Belka({0, 2, 5, 7, 10}));
  const std::string plik = Plik("ruchome.txt",
                                "Przejazd\r\n"
                                "1 1 2.0 0.0 0.0 0 0 -10\r\n"
                                "2 2 7.0 0.0 0.0 0 0 -20\r\n"
                                "3 2 12.0 0.0 0.0 0 0 -5\r\n");
  const std::string d = "TFormSilyTxt.";
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.RuchomeZPliku\nfile TFormDane.OpenDialog " + plik +
                          "\nanswer \"Zmieniono numery schematów\" OK\nclick " + d + "ButtonOK\n"
                          "answer \"Liczba dodanych schematów: 2\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 3u);
  for (int k : {1, 2}) {
    EXPECT_EQ(war[k].SilyPolowe, 1) << k;
    EXPECT_EQ(war[k].Nazwa.Tekst(), "Siły polowe") << k;
    EXPECT_EQ(war[k].Mnoznik[0], 1.0f) << k;
  }
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 3);
  const auto spr = Rekordy<TSilaPola>(E().Pliki().SPR);
  ASSERT_EQ(spr.size(), 2u);
  EXPECT_EQ(spr[0].Schemat, 2);
  EXPECT_DOUBLE_EQ(spr[0].Punkt[0], 2.0);
  EXPECT_DOUBLE_EQ(spr[0].P[2], -10);
  EXPECT_EQ(spr[1].Schemat, 3);
  EXPECT_DOUBLE_EQ(spr[1].Punkt[0], 7.0);
  EXPECT_DOUBLE_EQ(spr[1].P[2], -20);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 3);
  EXPECT_NEAR(w.R(1, 2, 2), 8, 1e-6);
  EXPECT_NEAR(w.R(5, 2, 2), 2, 1e-6);
  EXPECT_NEAR(w.R(1, 2, 3), 6, 1e-6);
  EXPECT_NEAR(w.R(5, 2, 3), 14, 1e-6);
}

// "Zapisz do pliku" of the case description writes the case's loads as
// forces at the nodes: node 3's 10 kN down at the scale 2 gives -20; node
// 2, which carries a moment alone, has no force and gets no line. The first line is
// the description with the scale; each line: number and case 5 wide, three
// blanks, x, y, z 10 wide at 3 decimals (the editor's variable list
// format drops trailing zeros: 10, and 0,0 for zero), Fx, Fy, Fz 15 wide.
TEST_F(SilyZPliku, CaseLoadsWrittenAsNodalForcesAtTheScale) {
  std::vector<TSilaSkupiona> sku(2);
  sku[0].Wezel = 3, sku[0].Schemat = 1, sku[0].P[2] = -10;
  sku[1].Wezel = 2, sku[1].Schemat = 1, sku[1].M[1] = 5;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war[0].SilySkupione = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string cel = (folder_ / "Schemat_1.TXT").string();
  const std::string o = "TFormOpis.";
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.SpeedButtonOpisObc\n"
                          "expect " + o + "EditSchemat Schemat_1\nset " + o + "EditOpis Siła\nset " + o +
                          "EditSkala 2\nclick " + o + "SpeedButtonZapisz\nfile " + o + "SaveDialog " + cel + "\n"
                          "answer \"Obciążenia zapisane do pliku:\" OK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(cel, linie));
  const std::vector<std::string> oczekiwane = {
      "Siła (Skala=2)",
      "    1    1           10       0,0       0,0            0,0            0,0            -20"};
  EXPECT_EQ(linie, oczekiwane);
  // The case keeps the description as its name; the forces are as they were.
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).at(0).Nazwa.Tekst(), "Siła");
  EXPECT_EQ(Rekordy<TSilaSkupiona>(E().Pliki().SKU).size(), 2u);

  // Scale 0 is refused and put back to 1; written again, the existing file
  // is replaced only after "Plik istnieje": "Nie" keeps the dialog open.
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.SpeedButtonOpisObc\nset " + o + "EditSkala 0\n"
                          "click " + o + "SpeedButtonZapisz\nanswer \"Bez jaj!!\" OK\nexpect " + o + "EditSkala 1,0\n"
                          "click " + o + "SpeedButtonZapisz\nfile " + o + "SaveDialog " + cel + "\n"
                          "answer \"Plik istnieje\" Nie\nclick " + o + "SpeedButtonAnuluj\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  ASSERT_TRUE(CzytajPlikTekstowy(cel, linie));
  EXPECT_EQ(linie, oczekiwane);
}

// "Zapisz do pliku" of the point forces: the description "1." plus the
// case name by default, then one line per force: number and case 6 wide,
// x, y, z 10 wide with 3 decimals and a point, the six components 10 wide
// ("0,0" for a zero). The name without "TXT" gets ".TXT".
TEST_F(SilyZPliku, PointForcesWrittenAsText) {
  std::vector<TSilaSkupiona> sku(1);
  sku[0].Wezel = 2, sku[0].Schemat = 1, sku[0].P[2] = -12.5f;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war[0].SilySkupione = 1;
  war[0].Nazwa.Ustaw("Wiatr");
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string cel = (folder_ / "eksport").string();
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSilyS\n"
                          "click TFormDane.SilySDoPliku\nexpect TFormOpis.EditOpis 1.Wiatr\nclick TFormOpis.ButtonOk\n"
                          "file TFormDane.OpenDialog " + cel + "\n"
                          "answer \"Liczba zapisanych sił do pliku: 1\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(cel + ".TXT", linie));
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[0], "1.Wiatr");
  EXPECT_EQ(linie[1], "     1     1     5.000     0.000     0.000       0,0       0,0     -12,5       0,0       0,0       0,0");
}

// "Zapisz do pliku" of the field forces: only those inside the box of the
// shown nodes (0..10 m along X) widened by the tolerance 0,01 m: the force
// at x = 10,005 goes, the one at 10,5 does not. Each line ends with the
// three zero moments. A name holding "txt" is used as it stands; writing
// it again asks "Taki plik istnieje" and "Nie" leaves it as it was.
TEST_F(SilyZPliku, FieldForcesInsideTheModelWrittenAsText) {
  std::vector<TSilaPola> spr(3);
  const double x[3] = {4, 10.005, 10.5}, pz[3] = {-10, -5, -7};
  for (int k = 0; k < 3; ++k) spr[k].Schemat = 1, spr[k].Punkt[0] = x[k], spr[k].P[2] = pz[k];
  ASSERT_EQ(E().Pliki().SPR.ZapiszWszystkie(spr), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war[0].SilyPolowe = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string cel = (folder_ / "polowe_txt_1").string();
  const std::string eksport = std::string(kOtworz) + "click TFormDane.SpeedButtonObroty\nclick TFormDane.SilyPDoPliku\n"
                              "set TFormOpis.EditOpis Polowe\nclick TFormOpis.ButtonOk\nfile TFormDane.OpenDialog " + cel + "\n";
  ASSERT_EQ(UruchomEdytor(eksport + "answer \"Liczba zapisanych sił do pliku: 2\" OK\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const std::vector<std::string> oczekiwane = {
      "Polowe",
      "     1     1     4.000     0.000     0.000       0,0       0,0       -10      0,0    0,0    0,0",
      "     2     1    10.005     0.000     0.000       0,0       0,0        -5      0,0    0,0    0,0"};
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(cel, linie));
  EXPECT_EQ(linie, oczekiwane);
  ASSERT_EQ(UruchomEdytor(eksport + "answer \"Taki plik istnieje\" Nie\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  ASSERT_TRUE(CzytajPlikTekstowy(cel, linie));
  EXPECT_EQ(linie, oczekiwane);
}

// In a plate a case of point forces without field or unit forces shows the
// load panel's "Obroty" button as "Zapisz": its click is the case
// description's "Słowny opis schematu", whose "Zapisz do pliku" writes the
// description (at the scale 1 without it) and the force of 10 kN down at
// node 3 (0,5; 1) as line 1 of case 1.
TEST_F(SilyZPliku, PlatesSaveButtonWritesTheCasesLoads) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, -1, 0}},
                                         {}, {1, 2}));
  TElementPlaski a{}, b{};
  a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 3, a.Material = 1;
  b.Wezly[0] = 2, b.Wezly[1] = 1, b.Wezly[2] = 4, b.Material = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(std::vector<TElementPlaski>{a, b}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.TypModelu = TypModeluZadania::Plyta;
  h.LiczbaPlaskich = 2;
  h.LiczbaPretow = 0;
  h.OczkoX = h.OczkoY = 0.5f;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TSilaSkupiona f{};
  f.Wezel = 3, f.Schemat = 1, f.P[2] = -10;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.resize(1);
  war[0].SilySkupione = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string cel = (folder_ / "Schemat_1.TXT").string();
  const std::string o = "TFormOpis.";
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "set TFormDane.SpeedButtonObc 1\n"
                          "click TFormDane.SpeedButtonObroty\nexpect " + o + "EditSchemat Schemat_1\nset " + o +
                          "EditOpis Siła\nclick " + o + "SpeedButtonZapisz\nfile " + o + "SaveDialog " + cel + "\n"
                          "answer \"Obciążenia zapisane do pliku:\" OK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(cel, linie));
  EXPECT_EQ(linie, (std::vector<std::string>{
                       "Siła",
                       "    1    1          0,5         1       0,0            0,0            0,0            -10"}));
}

}  // namespace
}  // namespace qd6::edytor::test
