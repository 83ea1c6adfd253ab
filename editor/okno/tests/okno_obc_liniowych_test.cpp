// Line loads, temperatures and forced displacements given through their
// dialogs in the real Tobrin6 driven by scripts: the type dialog, "Termika"
// and "Przemieszczenia", then picks on the sketch; the records are read
// back through the record layer and the editor's calculate command with the
// real Kalder6 gives the reactions and moments of the closed forms.
//
// The beam: nodes 1 (0, 0), 2 (3, 0), 3 (6, 0) in the XZ plane, bars 1-2
// and 2-3, section 30 x 30 cm (A = 900 cm², J = 30·30³/12 = 67500 cm⁴),
// E = 30000 MPa, so EI = 30e6 kPa · 6.75e-4 m⁴ = 20250 kNm²; α = 1e-5.
#include <cmath>
#include <map>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

constexpr double L = 6, EI = 20250, alfa = 1e-5, h = 0.3;
// The bending moment of a bar of a frame in the XZ plane among its end forces.
constexpr int kMoment = 5;

class OknoObcLiniowych : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  }
  // The beam with `podpory` and `schematy` cases of no self weight.
  void Belka(const std::vector<TPodpora>& podpory, int schematy) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}},
                                           {{1, 2}, {2, 3}}, {}));
    PlikiZadania& p = E().Pliki();
    std::vector<TMaterial> mat;
    ASSERT_EQ(p.MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].AlfaX = static_cast<float>(alfa);
    mat[0].CiezarObjetosciowy = 0;
    ASSERT_EQ(p.MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(p.PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz[0].A = 900;
    prz[0].Jy = prz[0].Jz = 67500;
    const double punkty[4][2] = {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}};
    prz[0].Obwod = 120;  // 4 · 30 cm, what ice weighs on
    prz[0].LiczbaPunktow = 4;
    for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = punkty[k][0], prz[0].Punkty[k][1] = punkty[k][1];
    ASSERT_EQ(p.PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    ASSERT_EQ(p.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    for (int k = 0; k < schematy; ++k) {
      TSchematObciazen w{};
      w.Nazwa.Ustaw("");
      w.Atrybut = 1;  // permanent: the calculation asks nothing
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      war.push_back(w);
    }
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    n.LiczbaSchematow = schematy;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
  }
  static TPodpora Podpora(int w, std::initializer_list<int> stopnie) {
    TPodpora s{};
    s.Wezel = w;
    s.Typ = 1;
    for (int k : stopnie) s.Stopnie[k] = 1;
    return s;
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  // "Obliczenia" of the editor, then the real solver.
  void Licz() {
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\nanswer \"Nie ma obciążenia ciężarem własnym\" OK\n"),
              0)
        << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  testy::WynikProgramu wynik_;
};

// Case n of the list opened for editing.
std::string Otworz(int n) {
  return "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 " + std::to_string(n - 1) +
         "\nclick TFormListy.ButtonOK\n";
}
const std::string t = "TFormTypLin.";
// A window round the whole beam; clicks on its end nodes (where the sketch
// fitted to the beam draws them).
const std::string calosc = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
const std::string wezel1 = "mouse TFormDane.PaintBoxSzkic click 87 477\n";
const std::string wezel3 = "mouse TFormDane.PaintBoxSzkic click 1072 477\n";

const std::string zakoncz = "click TFormDane.SpeedButtonZakoncz\n";

// A uniform weight of 10 kN/m laid on both bars by a window (case 1), and a
// general load, along the bars' own y' (up in this frame), growing from 0 at
// node 1 to -12 kN/m at node 3 laid by a segment from node 1 to node 3
// (case 2), on the beam pinned at node 1 and
// on a roller at node 3. The types and loads are read back; the solver
// gives by hand: case 1 R1 = R3 = qL/2 = 30, M(L/2) = qL²/8 = 45; case 2
// (resultant 36 at 2L/3) R1 = 12, R3 = 24, M(L/2) = 12·3 - 9·1 = 27 (the
// load on the first half is 0..6 kN/m, 9 kN at 1 m left of mid-span).
TEST_F(OknoObcLiniowych, UniformAndTrapezoidalLoadsGiveTheSimpleBeamsReactionsAndMoment) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 2));
  const std::string s = Otworz(1) + "click TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t +
                        "ButtonOK\n" + calosc + zakoncz + Otworz(2) + "click TFormDane.NoweLin\nexpect " + t +
                        "LabelY oś y`\nset " + t + "EditPY 0\nset " + t + "EditKY -12 kN/m\nclick " + t +
                        "ButtonOK\n" + wezel1 + wezel3 +
                        zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;

  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Rodzaj, 1);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Ciężar pZ=-10 kN/m");
  EXPECT_EQ(typy[1].Rodzaj, 5);
  const float oczekiwane[2][6] = {{0, 0, -10, 0, 0, -10}, {0, 0, 0, 0, -12, 0}};
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(typy[k].PoczatekSily[c], oczekiwane[k][c]) << "type " << k + 1 << " component " << c;
      EXPECT_EQ(typy[k].KoniecSily[c], oczekiwane[k][3 + c]) << "type " << k + 1 << " component " << c;
      EXPECT_EQ(typy[k].PoczatekMomentu[c], 0);
      EXPECT_EQ(typy[k].KoniecMomentu[c], 0);
    }
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 4u);
  // Case by case, bar by bar: the uniform load at positions 1, the
  // trapezoid over the whole chain from node 1.
  const float poz[4][4] = {{1, 1, 1, 1}, {2, 1, 1, 1}, {1, 2, 0, 0.5f}, {2, 2, 0.5f, 1}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(lib[k].Element, poz[k][0]);
    EXPECT_EQ(lib[k].Schemat, poz[k][1]);
    EXPECT_EQ(lib[k].Typ, poz[k][1]);
    EXPECT_FLOAT_EQ(lib[k].Pozycja1, poz[k][2]);
    EXPECT_FLOAT_EQ(lib[k].Pozycja2, poz[k][3]);
  }

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 2);
  const double R[2][2] = {{30, 30}, {12, 24}}, M[2] = {45, 27};
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE("case " + std::to_string(v));
    EXPECT_TRUE(droga::Blisko(w.R(1, 2, v), R[v - 1][0], 1e-4));
    EXPECT_TRUE(droga::Blisko(w.R(3, 2, v), R[v - 1][1], 1e-4));
    // Mid-span: the end of bar 1 and the start of bar 2 meet at node 2.
    EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1, v).SilyKoniec[kMoment]), M[v - 1], 1e-4));
    EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2, v).SilyPoczatek[kMoment]), M[v - 1], 1e-4));
  }
  w.Rownowaga(1, {0, 0, -60}, 1e-3);
  w.Rownowaga(2, {0, 0, -36}, 1e-3);
}

// "Stała" cleared and the sides typed +10 and -10 °C on the beam fixed at
// both ends: the free curvature α·ΔT/h is held back by the end moment
// EI·α·ΔT/h = 20250 · 1e-5 · 20 / 0.3 = 13.5 kNm, the same along the
// whole beam, with no vertical reactions.
TEST_F(OknoObcLiniowych, GradientOnAFixedBeamGivesTheEndMomentOfTheClosedForm) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4}), Podpora(3, {0, 2, 4})}, 1));
  const std::string m = "TFormTermika.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\nexpect " + m +
                        "CheckBoxStala 1\nclick " + m + "CheckBoxStala\nset " + m + "EditPP 10\nset " + m +
                        "EditMP -10\nexpect " + m + "LabeldTp dT = 20°C\nclick " + m + "ButtonOK\n" + calosc +
                        zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TTemperatura> tem = Rekordy<TTemperatura>(E().Pliki().TEM);
  ASSERT_EQ(tem.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(tem[k].Wezel, k + 1);
    EXPECT_EQ(tem[k].Schemat, 1);
    EXPECT_EQ(tem[k].TPlus, 10.0f);
    EXPECT_EQ(tem[k].TMinus, -10.0f);
  }

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  const double MT = EI * alfa * 20 / h;
  for (int b = 1; b <= 2; ++b) {
    SCOPED_TRACE("bar " + std::to_string(b));
    EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(b).SilyPoczatek[kMoment]), MT, 1e-4));
    EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(b).SilyKoniec[kMoment]), MT, 1e-4));
  }
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(1, 4)), MT, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 4), -w.R(1, 4), 1e-4));
  EXPECT_NEAR(w.R(1, 2), 0, 1e-6);
  EXPECT_NEAR(w.R(3, 2), 0, 1e-6);
}

// A field varying along a segment: "M" shows the ways, the segment way
// with 2 °C/mb from node 1 to node 3 gives both sides 0, 6 and 12 °C at
// nodes 1, 2 and 3 (3 m apart).
TEST_F(OknoObcLiniowych, FieldAlongASegmentGrowsByTheIncrementPerMetre) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4}), Podpora(3, {0, 2, 4})}, 1));
  const std::string m = "TFormTermika.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\nset " + m +
                        "EditPP 0\nclick " + m + "SpeedButtonMax\nclick " + m + "RadioButtonOdc\nset " + m +
                        "EditdP 2\nclick " + m + "ButtonOK\n" + wezel1 + wezel3 + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  std::map<int, TTemperatura> tem;
  for (const TTemperatura& r : Rekordy<TTemperatura>(E().Pliki().TEM)) tem[r.Wezel] = r;
  ASSERT_EQ(tem.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FLOAT_EQ(tem[n].TPlus, 6.0f * (n - 1)) << "node " << n;
    EXPECT_FLOAT_EQ(tem[n].TMinus, 6.0f * (n - 1)) << "node " << n;
  }
}

// Node 3 (a roller holding uz) settles 10 mm through "Przemieszczenia":
// the dialog shows only the component the support holds; the beam pinned
// at node 1 follows without forces, node 2 going down by half, 5 mm.
TEST_F(OknoObcLiniowych, SettlementOfAPickedSupportMovesTheDeterminateBeam) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string p = "TFormWstepne.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.PrzemPodpor\n" + wezel3 + "set " + p +
                        "EditZ -10\nclick " + p + "ButtonOK\n" + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TPrzemieszczenieWymuszone> prw = Rekordy<TPrzemieszczenieWymuszone>(E().Pliki().PRW);
  ASSERT_EQ(prw.size(), 1u);
  EXPECT_EQ(prw[0].Wezel, 3);
  EXPECT_EQ(prw[0].Rodzaj, 1);
  EXPECT_EQ(prw[0].U[2], -10.0f);
  for (int k : {0, 1}) EXPECT_EQ(prw[0].U[k], 0.0f);
  for (float r : prw[0].Obrot) EXPECT_EQ(r, 0.0f);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.U(3, 2), -0.010, 1e-6));
  EXPECT_TRUE(droga::Blisko(w.U(2, 2), -0.005, 1e-6));
  EXPECT_NEAR(w.R(1, 2), 0, 1e-6);
  EXPECT_NEAR(w.R(3, 2), 0, 1e-6);
}

// "Typu Lód.." on the beam pinned at node 1 and on a roller at node 3: the
// dialog offers gravity -1 along Z; a layer of 2 cm of 10 kN/m³ round the
// 120 cm perimeter weighs 0,02 · 1,2 · 10 = 0,24 kN/m downwards, laid on
// both bars by a window: R1 = R3 = 0,24 · 6 / 2 = 0,72 kN and the moment
// at mid-span 0,24 · 6² / 8 = 1,08 kNm.
TEST_F(OknoObcLiniowych, IceLayerWeighsItsThicknessTimesPerimeterTimesUnitWeight) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string d = "TFormTypLod.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.TypuLod\nexpect " + d + "EditZ -1\nexpect " + d +
                        "EditGr 0,01 m\nexpect " + d + "EditCW 9 kN/m3\nset " + d + "EditGr 0,02\nset " + d +
                        "EditCW 10\nclick " + d + "ButtonOK\n" + calosc + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;

  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, 3);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Lód Z t=0,02m/g=10kN/m^3");
  EXPECT_EQ(typy[0].PoczatekSily[0], 0.0f);
  EXPECT_EQ(typy[0].PoczatekSily[1], 0.0f);
  EXPECT_EQ(typy[0].PoczatekSily[2], -1.0f);
  EXPECT_FLOAT_EQ(typy[0].KoniecSily[0], 0.02f);
  EXPECT_EQ(typy[0].KoniecSily[1], 10.0f);
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(lib[k].Element, k + 1);
    EXPECT_EQ(lib[k].Schemat, 1);
    EXPECT_EQ(lib[k].Typ, 1);
  }

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 0.72, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 0.72, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1).SilyKoniec[kMoment]), 1.08, 1e-4));
  w.Rownowaga(1, {0, 0, -1.44}, 1e-3);
}

// An ice thickness that is not a number is refused; a zero gravity
// direction, a zero thickness and a cancelled dialog start no pick.
TEST_F(OknoObcLiniowych, IceWithoutDirectionThicknessOrNumberStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string d = "TFormTypLod.", lod = "click TFormDane.TypuLod\n";
  const std::string s = "click TFormDane.StarySchematObc\n" + lod + "set " + d + "EditGr x1\nclick " + d +
                        "ButtonOK\nanswer \"Wartość grubości nie jest liczbą\" OK\nset " + d + "EditGr 0,02\nset " +
                        d + "EditZ 0\nclick " + d + "ButtonOK\n" + calosc + lod + "set " + d + "EditGr 0\nclick " +
                        d + "ButtonOK\n" + calosc + lod + "click " + d + "SpeedButtonAnuluj\n" + calosc;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  for (const char* ext : {"TYL", "LIB"}) EXPECT_FALSE(Istnieje(ext)) << ext;
}

// Texts that are not numbers are refused with their messages; a type of
// zeros, a temperature of four zeros and a cancelled dialog start no pick:
// the windows afterwards store nothing.
TEST_F(OknoObcLiniowych, RefusedOrEmptyValuesStoreNothing) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string m = "TFormTermika.", p = "TFormWstepne.";
  const std::string s =
      "click TFormDane.StarySchematObc\nclick TFormDane.TypuCiezar\nset " + t + "EditPZ abc\nclick " + t +
      "ButtonOK\nanswer \"Wartość PZ nie jest liczbą\" OK\nset " + t + "EditPZ 0\nclick " + t + "ButtonOK\n" +
      calosc + "click TFormDane.NoweLin\nclick " + t + "SpeedButtonAnuluj\n" + calosc +
      "click TFormDane.ZadajTermike\nset " + m + "EditPP x1\nclick " + m +
      "ButtonOK\nanswer \"Wartość T+ nie jest liczbą\" OK\nset " + m + "EditPP 0\nclick " + m + "ButtonOK\n" +
      calosc + "click TFormDane.PrzemPodpor\n" + wezel3 + "set " + p + "EditZ x1\nclick " + p + "ButtonOK\n" +
      "answer \"Wartość uz nie jest liczbą\" OK\nclick " + p + "SpeedButtonAnuluj\n" + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  for (const char* ext : {"TYL", "LIB", "TEM", "PRW"}) EXPECT_FALSE(Istnieje(ext)) << ext;
}

}  // namespace
}  // namespace qd6::edytor::test
