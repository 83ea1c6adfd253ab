// "Siła węzłowa.." of the real Tobrin6 driven by scripts: the force dialog
// "Obciążenia węzłowe", then nodes picked by windows on the sketch; the
// forces of the task's file are read back through the record layer.
#include <map>

#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

struct SilaOknoSily {
  int schemat;
  float P[3], M[3];
};

class OknoSil : public TestOkna {
 protected:
  // The portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0) in the
  // XZ plane) with its one case.
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                   folder_.string(), "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  // The forces of the task's file by node; a node met twice fails.
  std::map<int, SilaOknoSily> Sily() {
    std::vector<TSilaSkupiona> sku;
    if (Istnieje("SKU")) { EXPECT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok); }
    std::map<int, SilaOknoSily> m;
    for (const auto& s : sku) {
      EXPECT_EQ(m.count(s.Wezel), 0u) << "two forces at node " << s.Wezel;
      m[s.Wezel] = {s.Schemat, {s.P[0], s.P[1], s.P[2]}, {s.M[0], s.M[1], s.M[2]}};
    }
    return m;
  }
  testy::WynikProgramu wynik_;
};

const std::string dOknoSily = "TFormSilyS.";
// The case opened for editing and the dialog of the point forces.
const std::string otworz = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajSilyS\n";
// Window picks: the upper part of the sketch holds the beam's nodes 2 and 3
// (the frame fills the sketch: its feet are drawn near row 720, the beam
// near row 230), the whole sketch all four.
const std::string gora = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 480\n";
const std::string caloscOknoSily = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";

// A field that holds no number is refused with its message and the dialog
// stays open; fixed, "Zadaj" arms the node pick with the force's prompt, and
// each window lays the force on the nodes in it. A second force at a node
// replaces the first: the file holds one record a node.
TEST_F(OknoSil, ForcesGoOnThePickedNodesOneRecordANode) {
  const std::string s = otworz + "expect " + dOknoSily + "EditPZ 0,0 kN\nexpect " + dOknoSily + "EditMY 0,0 kNm\n" +
                        "set " + dOknoSily + "EditPZ abc\nclick " + dOknoSily + "ButtonOK\n" +
                        "answer \"Wartość PZ nie jest liczbą\" OK\n" +
                        "set " + dOknoSily + "EditPZ -10 kN\nclick " + dOknoSily + "ButtonOK\n" + gora +
                        "click TFormDane.SpeedButtonZakoncz\n" +
                        // The dialog starts from the last force.
                        "click TFormDane.ZadajSilyS\nexpect " + dOknoSily + "EditPZ -10 kN\n" +
                        "set " + dOknoSily + "EditPZ 0\nset " + dOknoSily + "EditPX 2,5\nset " + dOknoSily + "EditMY 4\nclick " + dOknoSily +
                        "ButtonOK\n" + caloscOknoSily + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << wynik_.Bledy;
  const std::map<int, SilaOknoSily> m = Sily();
  ASSERT_EQ(m.size(), 4u);
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE("node " + std::to_string(w));
    const SilaOknoSily& f = m.at(w);
    EXPECT_EQ(f.schemat, 1);
    EXPECT_FLOAT_EQ(f.P[0], 2.5f);
    EXPECT_EQ(f.P[1], 0.0f);
    EXPECT_EQ(f.P[2], 0.0f);
    EXPECT_EQ(f.M[0], 0.0f);
    EXPECT_FLOAT_EQ(f.M[1], 4.0f);
    EXPECT_EQ(f.M[2], 0.0f);
  }
}

// The first window alone: the beam's nodes get PZ = -10 and nothing else.
// "Nowa siła.." of the pick menu reopens the dialog without leaving the
// pick: the beam's nodes 2 and 3 keep −10 kN, the feet picked after the
// change get −20 kN.
TEST_F(OknoSil, NewForceOfThePickMenuChangesTheForceAndGoesOn) {
  const std::string stopy = "mouse TFormDane.PaintBoxSzkic down 5 490\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
  ASSERT_EQ(Uruchom(otworz + "set " + dOknoSily + "EditPZ -10\nclick " + dOknoSily + "ButtonOK\n" + gora +
                    "click TFormDane.NowaWartoscWybor\nexpect " + dOknoSily + "EditPZ -10 kN\nset " + dOknoSily + "EditPZ -20\nclick " +
                    dOknoSily + "ButtonOK\n" + stopy + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const std::map<int, SilaOknoSily> m = Sily();
  ASSERT_EQ(m.size(), 4u);
  for (int w = 1; w <= 4; ++w) EXPECT_FLOAT_EQ(m.at(w).P[2], w == 2 || w == 3 ? -10.0f : -20.0f) << "node " << w;
}

TEST_F(OknoSil, AWindowLoadsOnlyTheNodesInIt) {
  ASSERT_EQ(Uruchom(otworz + "set " + dOknoSily + "EditPZ -10\nclick " + dOknoSily + "ButtonOK\n" + gora +
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const std::map<int, SilaOknoSily> m = Sily();
  ASSERT_EQ(m.size(), 2u);
  for (int w : {2, 3}) {
    ASSERT_EQ(m.count(w), 1u) << "node " << w;
    EXPECT_EQ(m.at(w).P[2], -10.0f);
    EXPECT_EQ(m.at(w).P[0], 0.0f);
  }
}

// A field that is not a number, then "Anuluj"; and a force of six zeros:
// neither arms a pick, and a window afterwards stores nothing.
TEST_F(OknoSil, RefusedOrEmptyForceStoresNothing) {
  ASSERT_EQ(Uruchom(otworz + "set " + dOknoSily + "EditPX x5\nclick " + dOknoSily + "ButtonOK\n" +
                    "answer \"Wartość PX nie jest liczbą\" OK\nclick " + dOknoSily + "SpeedButtonAnuluj\n" + caloscOknoSily +
                    "click TFormDane.ZadajSilyS\nset " + dOknoSily + "EditPX 0\nclick " + dOknoSily + "ButtonOK\n" + caloscOknoSily),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("SKU"));
  EXPECT_TRUE(Sily().empty());
}

// "Zamień siły..": PZ of 10, 0, 10 and -5 kN at nodes 1 to 4 (written in
// that order) lists -5 and 10 kN, the leading 0 dropped as a later value;
// the portal frame (model type 4) presses X first, so Z is pressed. The
// listed 10 replaced by 12 changes PZ at nodes 1 and 3 alone, and the
// replacement stays when the dialog is left with "Anuluj".
TEST_F(OknoSil, ReplacingAComponentValueChangesThatValueOnly) {
  PlikiZadania& p = E().Pliki();
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(p.WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  war[0].SilySkupione = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const float pz[4] = {10, 0, 10, -5};
  std::vector<TSilaSkupiona> sku(4, TSilaSkupiona{});
  for (int w = 0; w < 4; ++w) sku[w].Wezel = w + 1, sku[w].Schemat = 1, sku[w].P[0] = 1, sku[w].P[2] = pz[w];
  ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);

  const std::string z = "TFormZamienSS.";
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.ZamienSilyS\nclick " + z +
                    "SpeedButtonPZ\nchoose " + z + "ListBoxWar 1\nexpect " + z + "EditNowa 10 kN\nset " + z +
                    "EditNowa 12\nclick " + z + "SpeedButtonZamien\nclick " + z + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  const std::map<int, SilaOknoSily> m = Sily();
  ASSERT_EQ(m.size(), 4u);
  const float oczekiwane[4] = {12, 0, 12, -5};
  for (int w = 1; w <= 4; ++w) {
    EXPECT_EQ(m.at(w).P[2], oczekiwane[w - 1]) << "node " << w;
    EXPECT_EQ(m.at(w).P[0], 1.0f) << "node " << w;
  }
}

// The fields of the dialog: a value typed and ended by Enter gets its unit
// once however often Enter is pressed; an arrow adds or takes 1 in the unit
// of its field; "Z" over the forces zeroes all three. The values the arrows
// left are the ones laid on the picked nodes.
TEST_F(OknoSil, ArrowsEnterAndZeroButtonsSetTheValuesLaid) {
  const std::string s = otworz + "set " + dOknoSily + "EditPZ 5\nkey " + dOknoSily + "EditPZ Enter\nexpect " + dOknoSily +
                        "EditPZ 5 kN\nkey " + dOknoSily + "EditPZ Enter\nexpect " + dOknoSily + "EditPZ 5 kN\n" +
                        "set " + dOknoSily + "EditPX 3\nclick " + dOknoSily + "SpeedButtonZs\nexpect " + dOknoSily + "EditPX 0 kN\nexpect " +
                        dOknoSily + "EditPZ 0 kN\n" + "set " + dOknoSily + "EditPZ -4 kN\nclick " + dOknoSily + "UpDownPZ down\nexpect " +
                        dOknoSily + "EditPZ -5 kN\n" + "click " + dOknoSily + "UpDownMY up\nclick " + dOknoSily + "UpDownMY up\nclick " +
                        dOknoSily + "UpDownMY down\nexpect " + dOknoSily + "EditMY 1 kNm\nclick " + dOknoSily + "ButtonOK\n" + gora +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << wynik_.Bledy;
  const std::map<int, SilaOknoSily> m = Sily();
  ASSERT_EQ(m.size(), 2u);
  for (int w : {2, 3}) {
    ASSERT_EQ(m.count(w), 1u) << "node " << w;
    EXPECT_EQ(m.at(w).P[0], 0.0f);
    EXPECT_EQ(m.at(w).P[2], -5.0f);
    EXPECT_EQ(m.at(w).M[1], 1.0f);
  }
}

// The fields each model type offers, as the dialog's own examples give
// them: labels by the degrees of freedom ("R" for X in an axisymmetric
// model), the span group in plane frames and grillages only, and a model
// worked as a wall only without PY and moments.
TEST_F(OknoSil, FieldsOfferedByModelType) {
  struct Przypadek {
    int typ;
    bool tylkoTarcza;
    const char* widoczne;  // PX PY PZ MX MY MZ, '1' shown
    const char* etykietaX;
    bool przeslo;
  };
  const Przypadek przypadki[] = {
      {9, false, "001110", "X", false},  // plate: PZ, MX, MY
      {4, false, "101010", "X", true},   // plane frame: PX, PZ, MY and the span
      {6, false, "111111", "X", false},  // space frame: all, no span
      {7, false, "110000", "R", false},  // axisymmetric: R and Y
      {3, true, "100000", "X", false},   // beam worked as a wall only
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE("model type " + std::to_string(p.typ));
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(p.typ);
    E().Naglowek().TylkoTarcza = p.tylkoTarcza;
    TFormSilyS f(E(), {});
    const ui::Edit* pola[6] = {&f.EditPX, &f.EditPY, &f.EditPZ, &f.EditMX, &f.EditMY, &f.EditMZ};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(pola[k]->Visible(), p.widoczne[k] == '1') << "component " << k;
    EXPECT_EQ(f.LabelPx.Caption(), p.etykietaX);
    EXPECT_EQ(f.LabelMy.Caption(), "Yy");
    EXPECT_EQ(f.GroupBox1.Visible(), p.przeslo);
    EXPECT_EQ(f.Label2.Visible(), p.widoczne[3] == '1' || p.widoczne[4] == '1' || p.widoczne[5] == '1');
  }
}

// A case without a name is named for the point forces as their dialog
// opens, laid or not: cancelled, then given its self weight, the case
// keeps "Siły węzłowe" (the self weight names only a case with no name).
TEST_F(OknoSil, CaseIsNamedAsTheDialogOpens) {
  std::vector<TSchematObciazen> przed;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(przed), StanPliku::Ok);
  ASSERT_EQ(przed.size(), 1u);
  przed[0].Nazwa.Ustaw("");
  for (float& g : przed[0].Grawitacja) g = 0;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(przed), StanPliku::Ok);
  ASSERT_EQ(Uruchom(otworz + "click " + dOknoSily + "SpeedButtonAnuluj\nclick TFormDane.SpeedButtonCW\nset TFormCW.EditZ -1\n"
                             "click TFormCW.ButtonOK\n"
                             "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Siły węzłowe");
  EXPECT_EQ(war[0].Grawitacja[2], -1.0f);
  EXPECT_TRUE(Sily().empty());
}

}  // namespace
}  // namespace qd6::edytor::test
