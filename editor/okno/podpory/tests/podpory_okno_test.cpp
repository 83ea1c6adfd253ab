// The support commands of the real Tobrin6 driven by scripts: the "Podpory"
// menu, its kind dialogs and the node picks on the sketch. What the program
// leaves is read back from the task's files; a plate on columns placed this
// way is calculated by the editor's calculate command and the real Kalder6.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/siatka/siatka.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// The portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0) in the XZ
// plane) without supports; its one type holds nothing.
class RamaBezPodpor : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}}, {}));
  }
};

// The whole sketch, whatever the model.
const std::string wszystko = "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
// A window round the feet (the frame fills the sketch; its feet are drawn
// near row 720) and one round the whole frame.
const std::string stopy = "mouse TFormDane.PaintBoxSzkic down 5 480\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
const std::string kCaloscPodpor = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
const std::string sztywna = "click TFormDane.SpeedButtonPodp\nclick TFormDane.Sztywne\nset TFormSztywna.CheckBoxX 1\nset TFormSztywna.CheckBoxZ 1\n"
                            "set TFormSztywna.CheckBoxYY 1\nclick TFormSztywna.ButtonOK\n";

// "Sztywne.." with X, Z and Yy fixes the feet picked by a window; the type
// is stored after the example's one under its automatic name. "Usuń
// wybrane" at the feet asks for the directions: X alone unticked of the
// three keeps X and drops Z and Yy at both.
TEST_F(RamaBezPodpor, RigidSupportsGoOnThePickedNodesAndLoseTheChosenDirections) {
  ASSERT_EQ(Uruchom("Tobrin6", sztywna + stopy + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  std::vector<TPodpora> p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 2u);
  for (const TPodpora& s : p) {
    SCOPED_TRACE("node " + std::to_string(s.Wezel));
    EXPECT_TRUE(s.Wezel == 1 || s.Wezel == 4);
    EXPECT_EQ(s.Typ, 2);
    EXPECT_EQ(Flagi(s), "101010");
  }
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Sztywna X/Z/Yy");
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPodpory::Sztywna);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPodpor, 2);

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodp\nclick TFormDane.UsunPodp\n" + stopy +
                                   "expect TFormUsunPod.CheckBoxYy 1\nset TFormUsunPod.CheckBoxX 0\n"
                                   "click TFormUsunPod.ButtonUsun\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 2u);
  for (const TPodpora& s : p) EXPECT_EQ(Flagi(s), "100000") << "node " << s.Wezel;
}

// The direction dialog of "Usuń wybrane": Backspace on OK is its "?" (the
// advice of "Podpory/Usuń" opens); "Anuluj" then deletes nothing.
TEST_F(RamaBezPodpor, BackspaceInTheDirectionDialogAsksForAdviceAndCancelKeepsTheSupports) {
  ASSERT_EQ(Uruchom("Tobrin6", sztywna + stopy + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  const std::string pod = Bajty("POD");
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodp\nclick TFormDane.UsunPodp\n" + stopy +
                                   "key TFormUsunPod.ButtonUsun Backspace\nclick TFormHelp.ButtonOk\n"
                                   "click TFormUsunPod.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("POD"), pod);
}

// "Nowa podpora" of the pick menu while rigid supports are placed: the
// rigid dialog again, and the pick goes on with the new type. The left
// foot keeps X, Z, Yy; the right one, picked after the change, Z alone.
TEST_F(RamaBezPodpor, NewSupportOfThePickMenuChangesTheTypeAndGoesOn) {
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 4u);
  const std::string lewa = KlikSzkicu(px[0]), prawa = KlikSzkicu(px[3]);
  ASSERT_EQ(Uruchom("Tobrin6", sztywna + lewa + "click TFormDane.NowaWartoscWybor\n"
                                           "set TFormSztywna.CheckBoxX 0\nset TFormSztywna.CheckBoxYY 0\n"
                                           "click TFormSztywna.ButtonOK\n" + prawa +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 2u);
  for (const TPodpora& s : p) {
    SCOPED_TRACE("node " + std::to_string(s.Wezel));
    ASSERT_TRUE(s.Wezel == 1 || s.Wezel == 4);
    EXPECT_EQ(Flagi(s), s.Wezel == 1 ? "101010" : "001000");
  }
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 3u);
  EXPECT_EQ(typy[2].Nazwa.Tekst(), "Sztywna Z");
}

// "Odczyt typu" at a fixed foot shows its type read-only, numbered 2 of 2;
// a new description typed there renames the type in .TYP.
TEST_F(RamaBezPodpor, TypeReadOutShowsTheTypeAndRenamesIt) {
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\n" + sztywna + stopy +
                                   "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.OdczytPodp\n"
                                          "mouse TFormDane.PaintBoxSzkic down 5 480\n"
                                          "mouse TFormDane.PaintBoxSzkic up 300 800\n"
                                          "expect TFormSztywna.EditOpis Sztywna X/Z/Yy\n"
                                          "expect TFormSztywna.CheckBoxYY 1\nexpect TFormSztywna.CheckBoxX 1\n"
                                          "set TFormSztywna.EditOpis Utwierdzenie stopy\n"
                                          "click TFormSztywna.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Utwierdzenie stopy");
  EXPECT_EQ(typy[1].Stopnie[4], 1);
  EXPECT_EQ(Rekordy<TPodpora>(E().Pliki().POD).size(), 2u);
}

// Undo after placing gives .POD and .TYP back byte for byte (no .POD at
// all); "Usuń wszystkie" answered "Tak" leaves no support files.
TEST_F(RamaBezPodpor, UndoAndDeleteAllLeaveTheFilesAsTheyWere) {
  const std::string typ = Bajty("TYP");
  ASSERT_EQ(Uruchom("Tobrin6", sztywna + kCaloscPodpor + "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("POD"));
  EXPECT_EQ(Bajty("TYP"), typ);

  ASSERT_EQ(Uruchom("Tobrin6", sztywna + kCaloscPodpor + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TPodpora>(E().Pliki().POD).size(), 4u);
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.UsunAllPodp\n"
                               "answer \"Usunąć wszystkie podpory\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("POD"));
  EXPECT_FALSE(Istnieje("TYP"));
}

// An elastic spring typed negative is refused with its message and the
// dialog stays open; "Anuluj" then stores nothing.
TEST_F(RamaBezPodpor, NegativeStiffnessIsRefusedAndNothingStored) {
  const std::string typ = Bajty("TYP"), pod = Bajty("POD");
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Podatne\n"
                               "expect TFormPodatna.CheckBoxZ 1\nset TFormPodatna.ComboBoxZ -5\n"
                               "click TFormPodatna.ButtonOK\nanswer \"Sztywność nie może być ujemna\" OK\n"
                               "expect TFormPodatna.ComboBoxZ 10 kN/mm\nclick TFormPodatna.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("TYP"), typ);
  EXPECT_EQ(Bajty("POD"), pod);
}

// A new column starts from the task's concrete: class 5 of PN-EN 1992-1-1
// (C30/37) of 32 000 MPa, or class 4 of PN-B-03264:2002 (B30) of 31 000 MPa,
// whatever code the editor followed before; the stored type says the code.
TEST_F(PlytaNaSlupach, NewColumnStartsFromTheTasksConcrete) {
  struct Przypadek {
    std::uint8_t kod, klasa;
    float E;
    const char* nazwa;
    std::uint8_t norma;
  } const przypadki[] = {{16, 5, 32000, "C30/37", 2}, {13, 4, 31000, "B30", 1}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    TMaterial m{};
    m.Nazwa.Ustaw("Beton");
    m.Rodzaj = static_cast<TRodzajMaterialu>(c.kod);
    m.Klasa = c.klasa;
    m.E = c.E;
    m.Ni = 0.2f;
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    if (E().Pliki().TYP.Istnieje()) { ASSERT_EQ(E().Pliki().TYP.Usun(), StanPliku::Ok); }
    const std::string d = "TFormSlup.";
    ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Slupy\n"
                                 "expect " + d + "ComboBoxEd " + c.nazwa + "\nexpect " + d + "EditEd " +
                                     FormatujLiczbe(E().Liczby, 0, c.E) + " MPa\nclick " + d +
                                     "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
              0)
        << wynik_.Bledy;
    const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
    ASSERT_EQ(typy.size(), 1u);
    EXPECT_EQ(typy[0].DolnyModul, c.E);
    EXPECT_EQ(typy[0].NormaBetonu, c.norma);
  }
}

// "Dwie warstwy na wysokości" ticked on a wall of 5000 MPa in a C30/37 task:
// the upper layer takes the lower one's 5000 MPa, the lower goes back to
// the task's concrete, C30/37, Ecm = 22·(fcm/10)^0,3 GPa with fcm = 38 MPa
// (PN-EN 1992-1-1, table 3.1): 32,84 GPa, and 25 kN/m³.
TEST_F(PlytaNaSlupach, SecondLayerTakesTheWallAndTheLowerOneTheTasksConcrete) {
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonZadania(16, 5, 32841)}), StanPliku::Ok);
  const std::string d = "TFormSciana.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Sciany\n"
                               "set " + d + "ComboBoxEd Inny\nset " + d + "EditEd 5000 MPa\nset " + d +
                                   "CheckBoxDwie 1\nexpect " + d + "EditEg 5000 MPa\nexpect " + d +
                                   "ComboBoxEd C30/37\nexpect " + d + "EditCW 25 kN/m^3\nclick " + d +
                                   "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, kPodporaScianaDwuwarstwowa);
  EXPECT_EQ(typy[0].GornyModul, 5000);
  EXPECT_NEAR(typy[0].DolnyModul, 33000, 10);  // C30/37, EN 1992-1-1 table 3.1
  EXPECT_EQ(typy[0].CiezarDolnego, 25);
}

// The turn of a column typed as 30° is set back by "Zero"; a round column
// has one size: "Okrągły" names X "Średnica", a size Y of 0 takes the size
// X (0,5 m), and the turn goes to 0. The type stores 0,5 m both ways.
TEST_F(PlytaNaSlupach, RoundColumnHasADiameterAndNoTurn) {
  const std::string d = "TFormSlup.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Slupy\n"
                               "set " + d + "EditKat 30\nclick " + d + "SpeedButtonZero\nexpect " + d + "EditKat 0,0°\nset " +
                                   d + "EditKat 15\nset " + d + "EditXd 0,5 m\nset " + d + "EditYd 0\nclick " + d +
                                   "CheckBoxOkrD\nexpect " + d + "LabelXd Średnica\nexpect " + d + "EditYd 0,5 m\nexpect " +
                                   d + "EditKat 0,0°\nclick " + d + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].DolnyOkragly, 1);
  EXPECT_EQ(typy[0].DolnyWymiarX, 0.5);
  EXPECT_EQ(typy[0].DolnyWymiarY, 0.5);
}

// The column dialog refuses a height of 0 with its message and puts 3,5 m
// back; a 0.4 m x 0.4 m column of 3.5 m and 30 000 MPa, fixed at its foot,
// then goes under every node. The stored type holds exactly those values
// and Z, Xx, Yy. Calculated, the plate's load (10 kPa on 4 m²) is carried by
// the columns, and at each node the spring force over the displacement is
// the column's E·A/h and the moment over the rotation 4·E·I/h.
TEST_F(PlytaNaSlupach, ColumnsCarryThePlateWithTheirClosedFormStiffness) {
  const std::string d = "TFormSlup.";
  const std::string skrypt = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Slupy\n" + std::string("set ") + d +
                             "ComboBoxEd Inny\nset " + d + "EditEd 30000 MPa\nset " + d + "EditHd 0\nclick " + d +
                             "ButtonOK\nanswer \"Wysokość nie może być zerem\" OK\nexpect " + d +
                             "EditHd 3,5 m\nset " + d + "EditXd 0,4 m\nset " + d + "EditYd 0,4 m\nclick " + d +
                             "ButtonOK\n" + wszystko + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  const TTypPodpory& t = typy[0];
  EXPECT_EQ(t.Rodzaj, TRodzajPodpory::Slup);
  EXPECT_EQ(t.DolnyModul, 30000);
  EXPECT_EQ(t.DolnaWysokosc, 3.5);
  EXPECT_EQ(t.DolnyWymiarX, 0.4);
  EXPECT_EQ(t.DolnyWymiarY, 0.4);
  EXPECT_EQ(t.DolnyPodatnyZ, 1);
  EXPECT_EQ(t.DolnyPrzegubGora + t.DolnyPrzegubDol + t.DolnyOkragly, 0);
  EXPECT_EQ(t.GornaWysokosc, 0);
  EXPECT_EQ(t.FundamentX, 1.0);  // the stiffness reduction, 1,0
  EXPECT_EQ(t.Nazwa.Tekst(), "SL_40x40_Inny_350_11");  // the description code
  const auto p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 9u);
  for (const TPodpora& s : p) EXPECT_EQ(Flagi(s), "001110") << "node " << s.Wezel;

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -40}, 1e-3);
  // E in kPa, lengths in m: kz in kN/m, the rotations in kNm/rad.
  const double E = 30000e3, A = 0.4 * 0.4, I = 0.4 * 0.4 * 0.4 * 0.4 / 12, H = 3.5;
  const double kz = E * A / H, kr = 4 * E * I / H;
  int obroty = 0;  // the edge nodes turn; the centre does not
  for (int w = 1; w <= 9; ++w) {
    SCOPED_TRACE("node " + std::to_string(w));
    EXPECT_NEAR(r.R(w, 2) / -r.U(w, 2), kz, 1e-3 * kz);
    for (int c : {3, 4})
      if (std::fabs(r.U(w, c)) > 1e-9) {
        EXPECT_NEAR(r.R(w, c) / -r.U(w, c), kr, 1e-3 * kr);
        ++obroty;
      }
  }
  EXPECT_GE(obroty, 8);
}

// A column with "Pytać" and its cross-section turned by 30°: at the centre
// node (in all four elements, group 1 of 0,2 m) the question offers the
// task's thicknesses with 0,2 m chosen; 0,3 m taken gives the four elements
// group 2, and the node's system becomes the turn by 30° about Z. "Anuluj"
// of the question places nothing at that node; the column deleted takes
// its turn along.
TEST_F(PlytaNaSlupach, AskedThicknessAndTurnedSectionOfAColumn) {
  std::vector<TGrubosc> g(2);
  g[0].h = 0.2, g[1].h = 0.3;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  const std::int32_t srodek = Wezel(1, 1);
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 9u);
  const std::string slup = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Slupy\n"
                           "set TFormSlup.RadioButtonPy 1\nset TFormSlup.EditKat 30\nclick TFormSlup.ButtonOK\n" +
                           KlikSzkicu(px[srodek - 1]) + "expect TFormOdchylka.ComboBoxGr 0,2 m\n";
  const std::string ply = Bajty("PLY");
  ASSERT_EQ(Uruchom("Tobrin6", slup + "click TFormOdchylka.SpeedButtonAnuluj\n"), 0) << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_TRUE(Rekordy<TPodpora>(E().Pliki().POD).empty());
  EXPECT_EQ(Bajty("PLY"), ply);

  ASSERT_EQ(Uruchom("Tobrin6", slup + "set TFormOdchylka.ComboBoxGr 0,3 m\nclick TFormOdchylka.ButtonOK\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Wezel, srodek);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(el.size(), 4u);
  for (const TElementPlaski& x : el) EXPECT_EQ(x.Grubosc, 2);
  EXPECT_EQ(Rekordy<TGrubosc>(E().Pliki().GRU).size(), 2u) << "0,3 m is the task's second group";
  const auto u = Rekordy<TUkladWezla>(E().Pliki().KIW);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].Wezel, srodek);
  EXPECT_EQ(u[0].Rodzaj, RodzajUkladuWezla::Katy);
  EXPECT_FLOAT_EQ(u[0].KatZ, 30);

  // The column deleted ("Usuń wybrane", every direction): its node's turn
  // goes with it; the system of a node without a support stays.
  TUkladWezla inny{};
  inny.Wezel = 1, inny.Rodzaj = RodzajUkladuWezla::Katy, inny.KatZ = 15;
  ASSERT_EQ(E().Pliki().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u[0], inny}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodp\nclick TFormDane.UsunPodp\n" + KlikSzkicu(px[srodek - 1]) +
                                   "click TFormUsunPod.ButtonUsun\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(E().Pliki().POD.Istnieje());
  const auto zostaly = Rekordy<TUkladWezla>(E().Pliki().KIW);
  ASSERT_EQ(zostaly.size(), 1u);
  EXPECT_EQ(zostaly[0].Wezel, 1);
  EXPECT_FLOAT_EQ(zostaly[0].KatZ, 15);
}

// A wall given "Łukiem": the three clicks (0, 1), (1, 2), (2, 1) lie on the
// circle round (1, 1) of radius 1, which holds the nodes (0, 1), (1, 2),
// (2, 1) and (1, 0); the arc between the end clicks through the middle one
// takes the first three, in that order. Each node records its neighbours on
// the line; the directions are those of the chords, 45° and −45°; the
// middle node, where the line bends by 90°, holds no Xx. The arc ends in
// the pick menu's "Zakończ" (the button shows for segments only). The
// dialog opened again has "Łukiem" chosen.
TEST_F(PlytaNaSlupach, WallAlongAnArcTakesTheNodesOfTheArcInOrder) {
  const std::int32_t a = Wezel(0, 1), b = Wezel(1, 2), c = Wezel(2, 1);
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 9u);
  const std::string d = "TFormSciana.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.Sciany\nset " + d + "RadioButtonLukiem 1\nclick " + d + "ButtonOK\n"
                               "expect TFormDane.LukWybor 1\n" + KlikSzkicu(px[a - 1]) + KlikSzkicu(px[b - 1]) +
                                   KlikSzkicu(px[c - 1]) + "click TFormDane.ZakonczWybor\n"
                               "click TFormDane.Sciany\nexpect " + d + "RadioButtonLukiem 1\nclick " + d +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 3u);
  struct Oczekiwany {
    std::int32_t wezel, poprz, nast;
    double kat;
    char xx;
  };
  const Oczekiwany o[] = {{a, 0, b, 45, '1'}, {b, a, c, -45, '0'}, {c, b, 0, -45, '1'}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("pick " + std::to_string(i + 1));
    EXPECT_EQ(p[i].Wezel, o[i].wezel);
    EXPECT_EQ(p[i].Wezly[0], o[i].poprz);
    EXPECT_EQ(p[i].Wezly[1], o[i].nast);
    EXPECT_NEAR(p[i].Kat, o[i].kat, 1e-4);
    EXPECT_EQ(p[i].Scienna, 1);
    EXPECT_EQ(Flagi(p[i])[3], o[i].xx);
  }
}

// "Ściany.." with the default 3,5 m wall of 0,25 m under the plate, of
// 30 000 MPa typed with "Inny", hinged at its top; a thickness of 0 is first
// refused with its message: the type is stored at OK under its description code, holding
// Z only (a hinge at the top and no wall above leave no rotation).
// A line elastic support (kind 6): segments are picked, and "Nowa podpora"
// of the pick menu opens the elastic dialog again (the script's lines for it
// run), the pick going on by segments with its new type.
TEST_F(PlytaNaSlupach, NewValueOfALineElasticSupportOpensItsDialogAgain) {
  const std::string d = "TFormPodatna.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.Podatne\nset " + d + "CheckBoxLiniowa 1\nclick " + d +
                                   "ButtonOK\nexpect TFormDane.OdcinekWybor 1\nclick TFormDane.NowaWartoscWybor\n"
                                   "set " + d + "CheckBoxLiniowa 1\nset " + d + "EditOpis Druga\nclick " + d +
                                   "ButtonOK\nexpect TFormDane.OdcinekWybor 1\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_FALSE(typy.empty());
  EXPECT_EQ(typy.back().Rodzaj, TRodzajPodpory::PodatnaLiniowa);
}

// A line type of kind 61 (written by another program) placed from "Zadaj
// podporę": it is picked by segments like a wall line, and "Nowa ściana" of
// the pick menu opens the elastic dialog, whose new line type (kind 6) the
// pick goes on with.
TEST_F(PlytaNaSlupach, NewValueOfAWallLineTypeOpensTheElasticDialog) {
  TTypPodpory t{};
  t.Nazwa.Ustaw("Linia obca");
  t.Rodzaj = kPodporaLiniowaScienna;
  t.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const std::string d = "TFormPodatna.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.MiejscePodp1\nexpect TFormDane.OdcinekWybor 1\n"
                               "click TFormDane.NowaWartoscWybor\nset " + d + "CheckBoxLiniowa 1\nset " + d +
                                   "CheckBoxZ 1\nset " + d + "EditOpis Nowa linia\nclick " + d +
                                   "ButtonOK\nexpect TFormDane.OdcinekWybor 1\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Rodzaj, kPodporaLiniowa);
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Nowa linia");
}

// A stored wall of two layers (2,8 m of 0,3 m under 1,2 m of 18 kN/m³,
// 5000 MPa above) shown from "Pokaż typ" opens with its two layers and its
// own numbers, not those of a new wall (3,5 m, 0,25 m); "Edytuj typ" and OK
// keep it of two layers with the same numbers.
TEST_F(PlytaNaSlupach, WallOfTwoLayersIsShownAndRewrittenWithItsValues) {
  TTypPodpory t{};
  t.Nazwa.Ustaw("Dwie warstwy");
  t.Rodzaj = kPodporaScianaDwuwarstwowa;
  t.NormaBetonu = 2;
  t.GornyModul = 5000, t.GornaWysokosc = 1.2, t.GornyWymiarX = 0.3, t.GornyWymiarY = 18;
  t.DolnyModul = 30000, t.DolnaWysokosc = 2.8, t.DolnyWymiarX = 0.3, t.CiezarDolnego = 25;
  t.FundamentX = 1;
  t.Stopnie[2] = t.Stopnie[3] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const std::string d = "TFormSciana.";
  const std::string wartosci = "expect " + d + "CheckBoxDwie 1\nexpect " + d + "EditHd 2,8 m\nexpect " + d +
                               "EditGd 0,3 m\nexpect " + d + "EditHg 1,2 m\nexpect " + d + "EditCwg 18 kN/m^3\n";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.PokazOpisPodp1\n" + wartosci + "click " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.EdytujTypPodp1\n" + wartosci + "click " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, kPodporaScianaDwuwarstwowa);
  EXPECT_DOUBLE_EQ(typy[0].DolnaWysokosc, 2.8);
  EXPECT_DOUBLE_EQ(typy[0].DolnyWymiarX, 0.3);
  EXPECT_DOUBLE_EQ(typy[0].GornaWysokosc, 1.2);
  EXPECT_DOUBLE_EQ(typy[0].GornyWymiarY, 18);
  EXPECT_DOUBLE_EQ(typy[0].GornyModul, 5000);
}

TEST_F(PlytaNaSlupach, WallDialogStoresItsType) {
  const std::string d = "TFormSciana.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.Sciany\nexpect " + d + "EditHd 3,5 m\nexpect " + d +
                                   "EditGd 0,25 m\nset " + d + "ComboBoxEd Inny\nset " + d + "EditEd 30000 MPa\nset " + d +
                                   "CheckBoxPdG 1\nset " + d + "EditGd 0\nclick " + d +
                                   "ButtonOK\nanswer \"Grubość nie może być zerem\" OK\nclick " + d +
                                   "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  const TTypPodpory& t = typy[0];
  EXPECT_EQ(t.Rodzaj, TRodzajPodpory::Sciana);
  EXPECT_EQ(t.DolnaWysokosc, 3.5);
  EXPECT_EQ(t.DolnyWymiarX, 0.25);
  EXPECT_EQ(t.DolnyPrzegubGora, 1);
  EXPECT_EQ(t.Nazwa.Tekst(), "SC_25_Inny_350_10");
  EXPECT_EQ(t.DolnyModul, 30000);
  TPodpora s{};
  std::copy(std::begin(t.Stopnie), std::end(t.Stopnie), s.Stopnie);
  EXPECT_EQ(Flagi(s), "001000");
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// A type that exists placed again without its dialog: the supports menu
// fills the "Podpory" list ("Sztywna" and its blank cut from the entry),
// a double click on the rigid type and a window round the feet fix them;
// "Zadaj podporę" → its item of the same type and a window round the whole
// frame give every node that type. No type is added to .TYP.
TEST_F(RamaBezPodpor, ExistingTypeIsPlacedFromTheListAndTheSubmenu) {
  std::vector<TTypPodpory> typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  TTypPodpory t{};
  t.Nazwa.Ustaw("Sztywna X/Z/Yy");
  t.Rodzaj = TRodzajPodpory::Sztywna;
  t.Stopnie[0] = t.Stopnie[2] = t.Stopnie[4] = 1;
  typy.push_back(t);
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  const std::string typ = Bajty("TYP");
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodp\nexpect TFormDane.Label1 Podpory\n"
                               "choose TFormDane.ListBoxWybor X/Z/Yy\ndblclick TFormDane.ListBoxWybor\n" +
                                   stopy + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  std::vector<TPodpora> p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 2u);
  for (const TPodpora& s : p) {
    SCOPED_TRACE("node " + std::to_string(s.Wezel));
    EXPECT_TRUE(s.Wezel == 1 || s.Wezel == 4);
    EXPECT_EQ(s.Typ, 2);
    EXPECT_EQ(Flagi(s), "101010");
  }
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodp\nclick TFormDane.MiejscePodp2\n" + kCaloscPodpor +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 4u);
  for (const TPodpora& s : p) EXPECT_EQ(s.Typ, 2) << "node " << s.Wezel;
  EXPECT_EQ(Bajty("TYP"), typ);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The column dialog's class lists and arrows. "Cegła" gives masonry's
// 6000 MPa and 18 kN/m³ (the values masonry starts from) and hinges the
// column at both ends; the modulus arrow steps 100 MPa and keeps "Cegła";
// the reduction stays within 0,1 and 1 (written as the editor writes
// numbers, without trailing zeros). A class, C30/37, gives
// Ecm = 22·(fcm/10)^0,3 GPa with fcm = 38 MPa (PN-EN 1992-1-1, table 3.1)
// and frees the hinges; "  Słup NAD" starts the column above as the one
// under the plate, and its height steps by 0,1 m. Opened again, the stored
// column's modulus selects its class.
TEST_F(PlytaNaSlupach, ColumnClassListsAndArrows) {
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonZadania(16, 4, 31000)}), StanPliku::Ok);
  const std::string d = "TFormSlup.";
  const std::string slupy = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Slupy\n";
  const std::vector<std::string> kroki = {
      "set " + d + "ComboBoxEd Cegła", "expect " + d + "EditEd 6000 MPa", "expect " + d + "EditCW 18 kN/m^3",
      "expect " + d + "CheckBoxPdG 1", "expect " + d + "CheckBoxPdD 1", "click " + d + "UpDownEd up",
      "expect " + d + "EditEd 6100 MPa", "expect " + d + "ComboBoxEd Cegła", "click " + d + "UpDownRed up",
      "expect " + d + "EditRed 1", "set " + d + "EditRed 0,1", "click " + d + "UpDownRed down",
      "expect " + d + "EditRed 0,1", "set " + d + "ComboBoxEd C30/37", "expect " + d + "EditCW 25 kN/m^3",
      "expect " + d + "CheckBoxPdG 0", "expect " + d + "CheckBoxPdD 0", "click " + d + "CheckBoxSlupG",
      "expect " + d + "ComboBoxEg C30/37", "click " + d + "UpDownHg up", "expect " + d + "EditHg 3,6 m",
      "click " + d + "ButtonOK", "click TFormDane.SpeedButtonZakoncz"};
  std::string skrypt = slupy;
  for (const std::string& k : kroki) skrypt += k + "\n";
  skrypt += slupy + "expect " + d + "ComboBoxEd C30/37\nexpect " + d + "ComboBoxEg C30/37\nclick " + d +
            "SpeedButtonAnuluj\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  const TTypPodpory& t = typy[0];
  const double ecm = 33000;  // C30/37, EN 1992-1-1 table 3.1
  EXPECT_NEAR(t.DolnyModul, ecm, 10);
  EXPECT_NEAR(t.GornyModul, ecm, 10);
  EXPECT_DOUBLE_EQ(t.GornaWysokosc, 3.6);
  EXPECT_EQ(t.DolnyPrzegubGora, 0);
  EXPECT_EQ(t.DolnyPrzegubDol, 0);
  EXPECT_DOUBLE_EQ(t.CiezarDolnego, 25);
  EXPECT_DOUBLE_EQ(t.FundamentX, 0.1);  // the reduction, without a footing
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The wall dialog's arrows: the thickness steps 0,01 m, a height of 0,1 m
// stays at its lower limit, and a stepped modulus is no class of the list:
// "Inny". The task's C30/37 gives the class's own modulus, Ecm = 33 GPa
// (PN-EN 1992-1-1, table 3.1), and the arrow adds 100.
TEST_F(PlytaNaSlupach, WallArrowsStepTheirFields) {
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonZadania(16, 5, 32841)}), StanPliku::Ok);
  const std::string d = "TFormSciana.";
  const std::vector<std::string> kroki = {
      "expect " + d + "ComboBoxEd C30/37", "click " + d + "UpDownGd up",   "expect " + d + "EditGd 0,26 m",
      "set " + d + "EditHd 0,1 m",        "click " + d + "UpDownHd down", "expect " + d + "EditHd 0,1 m",
      "click " + d + "UpDownEd up",       "expect " + d + "ComboBoxEd Inny", "click " + d + "ButtonOK",
      "click TFormDane.SpeedButtonZakoncz"};
  std::string skrypt = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.Sciany\n";
  for (const std::string& k : kroki) skrypt += k + "\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_DOUBLE_EQ(typy[0].DolnyWymiarX, 0.26);
  EXPECT_DOUBLE_EQ(typy[0].DolnaWysokosc, 0.1);
  EXPECT_NEAR(typy[0].DolnyModul, 33000 + 100, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
