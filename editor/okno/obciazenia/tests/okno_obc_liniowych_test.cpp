// Line loads, temperatures and forced displacements given through their
// dialogs in the real Tobrin6 driven by scripts: the type dialog, "Termika"
// and "Przemieszczenia", then picks on the sketch; the records are read
// back through the record layer and the editor's calculate command with the
// real Kalder6 gives the reactions and moments of the closed forms.
//
// The beam: nodes 1 (0, 0), 2 (3, 0), 3 (6, 0) in the XZ plane, bars 1-2
// and 2-3, section 30 x 30 cm (A = 900 cm², J = 30·30³/12 = 67500 cm⁴),
// E = 30000 MPa, so EI = 30e6 kPa · 6.75e-4 m⁴ = 20250 kNm²; α = 1e-5.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "common/rejestr.h"
#include "editor/obciazenia/opisy_liniowych.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/szkic.h"
#include "ui/canvas_recording.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_naciagu.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/obciazenia/okno_termiki.h"
#include "editor/okno/obciazenia/okno_typu_linii.h"
#include "editor/okno/obciazenia/okno_typu_lodu.h"
#include "editor/porady.h"
#include "komunikaty/komunikat_sufler.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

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
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // The hint file where the program keeps it, and every dialog that opens
  // recorded in `okna`: a hint window by its caption (" (pusta)" behind
  // when it has no text) and closed, any other by its name and cancelled.
  void ZapisujPorady(std::vector<std::string>& okna) {
    fs::create_directories(folder_ / "bin");
    fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad,
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(PrzygotujPorady(E(), (folder_ / "bin").string(), false));
    ui::App().ModalHandler = [&okna](ui::Form& f) {
      if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
        const auto linie = h->ListBoxHelp.Items().Items();
        okna.push_back(h->Caption() + (linie.empty() ? std::string(" (pusta)") : std::string()));
        h->ButtonOk.Click();
        return;
      }
      okna.push_back(f.Name());
      f.SetModalResult(ui::mrCancel);
    };
  }
  // The beam (or the frame of `wezly` and `odcinki`) with `podpory` and
  // `schematy` cases of no self weight.
  void Belka(const std::vector<TPodpora>& podpory, int schematy,
             const std::vector<TWezel>& wezly = {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}},
             const std::vector<std::pair<int, int>>& odcinki = {{1, 2}, {2, 3}}) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", wezly, odcinki, {}));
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
  // Where the editor's sketch draws the nodes of the task.
  std::vector<ui::TPoint> Piksele() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  // Five nodes 45° apart on a half circle of radius 2 m about the origin in
  // the XZ plane, four bars between them, fixed at node 1; `luk` the clicks
  // of an arc through its first, middle and last node.
  void PolOkregu(std::string& luk) {
    const double r = 2, s = std::sqrt(2.0);
    ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4})}, 1, {{r, 0, 0}, {s, 0, s}, {0, 0, r}, {-s, 0, s}, {-r, 0, 0}},
                                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}}));
    const std::vector<ui::TPoint> px = Piksele();
    ASSERT_EQ(px.size(), 5u);
    for (int k : {0, 2, 4}) luk += Klik(px[k]);
  }
  // A click at a point of the sketch.
  static std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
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
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok); }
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
  EXPECT_EQ(typy[0].Rodzaj, TRodzajLinii::rlCiezar);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Ciężar pZ=-10 kN/m");
  EXPECT_EQ(typy[1].Rodzaj, TRodzajLinii::rlLiniowe);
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

// "Nowa siła.." of the pick menu defines a new weight type: bar 1 keeps
// −10 kN/m of the first type, bar 2, picked after it, takes −5 kN/m.
TEST_F(OknoObcLiniowych, NewLineForceOfThePickMenuDefinesANewTypeAndGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 700 800\n";
  const std::string prawy = "mouse TFormDane.PaintBoxSzkic down 500 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t +
                                   "ButtonOK\n" + lewy + "click TFormDane.NowaWartoscWybor\nset " + t + "EditPZ -5\nclick " +
                                   t + "ButtonOK\n" + prawy + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajLinii::rlCiezar);
  EXPECT_EQ(typy[1].PoczatekSily[2], -5.0f);
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 2u);
  EXPECT_EQ(lib[0].Element, 1);
  EXPECT_EQ(lib[0].Typ, 1);
  EXPECT_EQ(lib[1].Element, 2);
  EXPECT_EQ(lib[1].Typ, 2);
}

// A stored wind type whose z' follows global Z (kind 6), −2 kN/m, laid from
// "Zadaj siły " by a window round a column (1-2, vertical) and a beam (2-3):
// the column is skipped with one warning, the beam alone is loaded.
TEST_F(OknoObcLiniowych, WindAlongGlobalZSkipsVerticalBarsWithOneWarning) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4})}, 1, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, {{1, 2}, {2, 3}}));
  TTypLinii w{};
  w.Rodzaj = TRodzajLinii::rlWiatrZ;
  w.Opis.Ustaw("Wiatr z");
  w.PoczatekSily[2] = w.KoniecSily[2] = -2;
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{w}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonSilyL\nclick TFormDane.ZadajL1\n" + calosc +
                                   "answer \"Obciążeń typu Wiatr nie zadano\" OK\n" + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 1u);
  EXPECT_EQ(lib[0].Element, 2);
  EXPECT_EQ(lib[0].Typ, 1);
  EXPECT_EQ(lib[0].Pozycja1, 1.0f);
  EXPECT_EQ(lib[0].Pozycja2, 1.0f);
}

// A space frame of nodes 1 (0, 0, 0), 2 (4, 0, 0), 3 (0, 0, 4) and 4 (2, 3, 2),
// 20 °C growing by 2 °C per metre from a reference through nodes 1, 2, 3
// ("Stała": both sides alike). From the line 1-2 within their plane y = 0
// (towards node 3): the nodes of that plane only, d = z: 20, 20, 20 + 2·4 =
// 28. From their plane, whose normal (P2 - P1) x (P3 - P1) is -Y: every
// shown node, d = -y: 20, 20, 20 and 20 + 2·(-3) = 14 at node 4.
TEST_F(OknoObcLiniowych, TemperatureFieldsGrowFromAReferenceLineOrPlane) {
  struct Przypadek {
    const char* sposob;
    std::map<int, float> t;
  } const przypadki[] = {{"RadioButtonLinia", {{1, 20}, {2, 20}, {3, 28}}},
                         {"RadioButtonPlaszcz", {{1, 20}, {2, 20}, {3, 20}, {4, 14}}}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.sposob);
    ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 1, 2, 3, 4, 5})}, 1, {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {2, 3, 2}},
                                  {{1, 2}, {1, 3}, {1, 4}}));
    if (E().Pliki().TEM.Istnieje()) {
      ASSERT_EQ(E().Pliki().TEM.Usun(), StanPliku::Ok);
    }
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.TypModelu = TypModeluZadania::Rama3D;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    const std::vector<ui::TPoint> px = Piksele();
    ASSERT_EQ(px.size(), 4u);
    std::string klik;
    for (int k = 0; k < 3; ++k) klik += Klik(px[k]);
    const std::string m = "TFormTermika.";
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\nexpect " + m +
                                     "CheckBoxStala 1\nset " + m + "EditPP 20\nclick " + m + "SpeedButtonMax\nclick " + m +
                                     c.sposob + "\nset " + m + "EditdP 2\nclick " + m + "ButtonOK\n" + klik + zakoncz),
              0)
        << wynik_.Bledy;
    std::map<int, float> t;
    for (const TTemperatura& r : Rekordy<TTemperatura>(E().Pliki().TEM)) {
      EXPECT_EQ(r.TMinus, r.TPlus) << "node " << r.Wezel;
      EXPECT_EQ(t.count(r.Wezel), 0u) << "node " << r.Wezel;
      t[r.Wezel] = r.TPlus;
    }
    ASSERT_EQ(t.size(), c.t.size());
    for (const auto& [w, T] : c.t) EXPECT_NEAR(t[w], T, 1e-5) << "node " << w;
  }
}

// Five nodes on a half circle of radius 2 m in the XZ plane, 45° apart,
// picked as an arc by its first, middle and last node: 10 °C at the first,
// growing by 1 °C per metre of chord, 2·2·sin 22,5° = 1,530734 m each.
TEST_F(OknoObcLiniowych, TemperatureAlongAnArcGrowsByTheChords) {
  const double r = 2;
  std::string klik;
  ASSERT_NO_FATAL_FAILURE(PolOkregu(klik));
  const std::string m = "TFormTermika.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\nset " + m +
                                   "EditPP 10\nclick " + m + "SpeedButtonMax\nclick " + m + "RadioButtonLuk\nset " + m +
                                   "EditdP 1\nclick " + m + "ButtonOK\n" + klik + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TTemperatura> tem = Rekordy<TTemperatura>(E().Pliki().TEM);
  ASSERT_EQ(tem.size(), 5u);
  const double cieciwa = 2 * r * std::sin(M_PI / 8);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(tem[k].Wezel, k + 1);
    EXPECT_NEAR(tem[k].TPlus, 10 + k * cieciwa, 1e-5) << "node " << k + 1;
  }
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

// The arrows beside the temperatures step them by 1 °C and show two
// decimals; the (+) side's arrow gives the (-) side the opposite value:
// 20,257 up to 21,257, shown 21,26, sets -21,26 below, which its own arrow
// takes down to -22,26; OK takes the values as shown.
TEST_F(OknoObcLiniowych, TemperatureArrowsStepByOneDegree) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4}), Podpora(3, {0, 2, 4})}, 1));
  const std::string m = "TFormTermika.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\nclick " + m +
                        "CheckBoxStala\nset " + m + "EditPP 20,257\nclick " + m + "UpDownPP up\nexpect " + m +
                        "EditPP 21,26°C\nexpect " + m + "EditMP -21,26°C\nclick " + m + "UpDownMP down\nexpect " + m +
                        "EditMP -22,26°C\nclick " + m + "ButtonOK\n" + calosc + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TTemperatura> tem = Rekordy<TTemperatura>(E().Pliki().TEM);
  ASSERT_EQ(tem.size(), 3u);
  for (const TTemperatura& r : tem) {
    EXPECT_FLOAT_EQ(r.TPlus, 21.26f) << "node " << r.Wezel;
    EXPECT_FLOAT_EQ(r.TMinus, -22.26f) << "node " << r.Wezel;
  }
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
  EXPECT_EQ(prw[0].Rodzaj, TRodzajPrzemieszczenia::Zadane);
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

// Settlements from a plane's reference line: a space frame of nodes
// 1 (0, 0, 0), 2 (4, 0, 0), 3 (0, 0, 4), 4 (4, 0, 4), all supported, picked
// by "Płaszczyzną" (offered in 3-D models in the full option range, "M"
// down) through nodes 1, 2, 3; uz = 0 at the line 1-2 growing by
// -2 mm/m towards node 3 (d = z): nodes 3 and 4 sink by 2·4 = 8 mm, nodes 1
// and 2 work out to 0 and get no record.
TEST_F(OknoObcLiniowych, SettlementsFromAPlanesReferenceLineGrowAcrossIt) {
  std::vector<TPodpora> podpory;
  for (int w = 1; w <= 4; ++w) podpory.push_back(Podpora(w, {0, 2, 4}));
  ASSERT_NO_FATAL_FAILURE(
      Belka(podpory, 1, {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, 0, 4}}, {{1, 2}, {1, 3}, {3, 4}, {2, 4}}));
  TNaglowekZadania n{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
  n.TypModelu = TypModeluZadania::Rama3D;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 4u);
  const std::string p = "TFormWstepne.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMenu\nclick TFormDane.StarySchematObc\nclick TFormDane.PrzemPodpor\n"
                               "click TFormDane.PlaszczWybor\n" +
                                   Klik(px[0]) + Klik(px[1]) + Klik(px[2]) + "set " + p + "EditdZ -2\nclick " + p +
                                   "ButtonOK\n" + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TPrzemieszczenieWymuszone> prw = Rekordy<TPrzemieszczenieWymuszone>(E().Pliki().PRW);
  ASSERT_EQ(prw.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(prw[k].Wezel, k + 3);
    EXPECT_NEAR(prw[k].U[2], -8.0f, 1e-5);
    EXPECT_EQ(prw[k].U[0], 0.0f);
  }
}

// "Edytuj wartości.." after a settlement of 10 mm at node 3: the pick of
// node 3 opens the point-force dialog turned to displacements, holding the
// stored -10 mm under "Liniowe"; typed -12,5 it is stored and the pinned
// beam follows without forces, node 2 going down by half, 6,25 mm. A text
// that is not a number is refused; six zeros drop the record and with it
// the whole .PRW.
TEST_F(OknoObcLiniowych, EditingASettlementRewritesItsRecordOrDropsIt) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string p = "TFormWstepne.", d = "TFormSilyS.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.PrzemPodpor\n" + wezel3 + "set " +
                                   p + "EditZ -10\nclick " + p + "ButtonOK\n" + zakoncz),
            0)
      << wynik_.Bledy;
  const std::string edycja = "click TFormDane.StarySchematObc\nclick TFormDane.EdytujPrzem\n" + wezel3;
  ASSERT_EQ(Uruchom("Tobrin6", edycja + "expect " + d + "Label1 Liniowe\nexpect " + d + "EditPZ -10 mm\nset " + d +
                                   "EditPZ x1\nclick " + d + "ButtonOK\nanswer \"Wartość uz nie jest liczbą\" OK\nset " +
                                   d + "EditPZ -12,5\nclick " + d + "ButtonOK\n" + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TPrzemieszczenieWymuszone> prw = Rekordy<TPrzemieszczenieWymuszone>(E().Pliki().PRW);
  ASSERT_EQ(prw.size(), 1u);
  EXPECT_EQ(prw[0].Wezel, 3);
  EXPECT_EQ(prw[0].Schemat, 1);
  EXPECT_EQ(prw[0].Rodzaj, TRodzajPrzemieszczenia::Zadane);
  EXPECT_EQ(prw[0].U[2], -12.5f);
  for (int k : {0, 1}) EXPECT_EQ(prw[0].U[k], 0.0f);
  for (float r : prw[0].Obrot) EXPECT_EQ(r, 0.0f);

  ASSERT_NO_FATAL_FAILURE(Licz());
  {
    const droga::Wyniki w(folder_, 1);
    EXPECT_TRUE(droga::Blisko(w.U(3, 2), -0.0125, 1e-6));
    EXPECT_TRUE(droga::Blisko(w.U(2, 2), -0.00625, 1e-6));
    EXPECT_NEAR(w.R(3, 2), 0, 1e-6);
  }

  ASSERT_EQ(Uruchom("Tobrin6", edycja + "expect " + d + "EditPZ -12,5 mm\nclick " + d + "SpeedButtonZs\nclick " + d +
                                   "ButtonOK\n" + zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("PRW"));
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
  EXPECT_EQ(typy[0].Rodzaj, TRodzajLinii::rlLod);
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

// The arrows of the ice dialog: the thickness steps by 1 mm and stops at
// 1 mm, the unit weight steps by 1 kN/m3 and stops at 1, the gravity steps
// by 0,1 and shows 0 at 0. The layer taken, 1 mm of 1 kN/m3 round the
// 120 cm perimeter, weighs 0,0012 kN/m along -Z: R = 0,0012 · 6 / 2 =
// 0,0036 kN at each end of the 6 m beam.
TEST_F(OknoObcLiniowych, IceArrowsStepAndStopAtTheirLeastValues) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string d = "TFormTypLod.";
  const auto klik = [&](const char* strzalka, const char* kierunek, const char* pole, const char* tekst) {
    return "click " + d + strzalka + " " + kierunek + "\nexpect " + d + pole + " " + tekst + "\n";
  };
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.TypuLod\nset " + d + "EditGr 0,003\n" +
                        klik("UpDownGr", "down", "EditGr", "0,002 m") + klik("UpDownGr", "down", "EditGr", "0,001 m") +
                        klik("UpDownGr", "down", "EditGr", "0,001 m") + "set " + d + "EditCW 2\n" +
                        klik("UpDownCW", "down", "EditCW", "1 kN/m3") + klik("UpDownCW", "down", "EditCW", "1 kN/m3") +
                        klik("UpDownCW", "up", "EditCW", "2 kN/m3") + klik("UpDownCW", "down", "EditCW", "1 kN/m3") +
                        "set " + d + "EditZ -0,1\n" + klik("UpDownZ", "up", "EditZ", "0") +
                        klik("UpDownZ", "down", "EditZ", "-0,1") + "set " + d + "EditZ -1,1\n" +
                        klik("UpDownZ", "up", "EditZ", "-1") + "click " + d + "ButtonOK\n" + calosc + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;

  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_FLOAT_EQ(typy[0].KoniecSily[0], 0.001f);
  EXPECT_FLOAT_EQ(typy[0].KoniecSily[1], 1.0f);
  EXPECT_FLOAT_EQ(typy[0].PoczatekSily[2], -1.0f);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 0.0036, 1e-6));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 0.0036, 1e-6));
}

// The "?" of the ice dialog opens the advice "Liniowe/Typu lód", which the
// hint file holds; with the prompter on the dialog shows it as it opens.
TEST_F(OknoObcLiniowych, IceDialogHasItsAdviceAndPrompter) {
  std::vector<std::string> okna;
  ASSERT_NO_FATAL_FAILURE(ZapisujPorady(okna));
  {
    TFormTypLod d(E(), TTypLinii{});
    d.SetVisible(true);
    d.Activate();
    EXPECT_TRUE(okna.empty()) << okna.front();
    d.SpeedButtonHelp.Click();
    EXPECT_EQ(okna, (std::vector<std::string>{"Porada: Liniowe/Typu lód"}));
    d.SetVisible(false);
  }
  okna.clear();
  UstawSuflera(E(), true);
  {
    TFormTypLod d(E(), TTypLinii{});
    d.SetVisible(true);
    d.Activate();
    EXPECT_EQ(okna, (std::vector<std::string>{"Sufler: Liniowe/Typu lód"}));
    d.SetVisible(false);
  }
  UstawSuflera(E(), false);
  ui::App().ModalHandler = nullptr;
}

// The arrows of the forces dialog add or take 1 kN/m; the start's arrow,
// as its typing, carries the end along, the end's arrow moves the end
// alone. The weight of 3 kN/m taken, laid on both bars of the 6 m beam by
// a window: R1 = R3 = 3 · 6 / 2 = 9 kN.
TEST_F(OknoObcLiniowych, ForceArrowsStepByOneAndTheStartCarriesTheEnd) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.TypuCiezar\nset " + t + "EditPZ -2\nclick " +
                        t + "UpDownPZ down\nexpect " + t + "EditPZ -3 kN/m\nexpect " + t + "EditKZ -3 kN/m\nclick " + t +
                        "UpDownKZ down\nexpect " + t + "EditKZ -4 kN/m\nexpect " + t + "EditPZ -3 kN/m\nclick " + t +
                        "UpDownKZ up\nexpect " + t + "EditKZ -3 kN/m\nclick " + t + "ButtonOK\n" + calosc + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].PoczatekSily[2], -3.0f);
  EXPECT_EQ(typy[0].KoniecSily[2], -3.0f);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 9, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 9, 1e-4));
}

// The "?" of the forces dialog opens the advice of "Liniowe/" and its
// caption's text after the "/"; the prompter shows it as a definition
// opens, not in the view of a stored type, which has no arrows.
TEST_F(OknoObcLiniowych, ForcesDialogAdviceFollowsItsCaption) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  std::vector<std::string> okna;
  ASSERT_NO_FATAL_FAILURE(ZapisujPorady(okna));
  UstawSuflera(E(), true);
  TTypLinii typ{};
  typ.Rodzaj = obciazenia::rlCiezar;
  typ.PoczatekSily[2] = typ.KoniecSily[2] = -5;
  {
    TFormTypLin d(E(), typ, "Typu ciężar");
    d.SetVisible(true);
    d.Activate();
    EXPECT_TRUE(d.UpDownPZ.Visible());
    d.SpeedButtonHelp.Click();
    EXPECT_EQ(okna, (std::vector<std::string>{"Sufler: Liniowe/Typu ciężar", "Porada: Liniowe/Typu ciężar"}));
    d.SetVisible(false);
  }
  okna.clear();
  UstawSuflera(E(), true);
  {
    TFormTypLin d(E(), typ, "Typu ciężar");
    d.Podglad(1);
    d.SetVisible(true);
    d.Activate();
    EXPECT_EQ(d.Caption(), "Obc.liniowe nr: 1 /Typu ciężar");
    EXPECT_FALSE(d.UpDownPZ.Visible());
    EXPECT_FALSE(d.UpDownKZ.Visible());
    d.SpeedButtonHelp.Click();
    EXPECT_EQ(okna, (std::vector<std::string>{"Porada: Liniowe/Typu ciężar"}));
    d.SpeedButtonZmien.Click();
    EXPECT_TRUE(d.UpDownPZ.Visible());
    d.SetVisible(false);
  }
  UstawSuflera(E(), false);
}

// "Z" beside the description is offered while there is one, and clears it:
// a definition opens without it, the view of a described type with it.
TEST_F(OknoObcLiniowych, DescriptionClearButtonIsOfferedWhileThereIsADescription) {
  TTypLinii typ{};
  typ.Rodzaj = obciazenia::rlCiezar;
  typ.PoczatekSily[2] = typ.KoniecSily[2] = -5;
  typ.Opis.Ustaw("Ciężar stropu");
  {
    TFormTypLin d(E(), typ, "Typu ciężar");
    EXPECT_FALSE(d.SpeedButton1.Visible());
    d.EditOpis.SetText("Strop");
    EXPECT_TRUE(d.SpeedButton1.Visible());
    d.SpeedButton1.Click();
    EXPECT_EQ(d.EditOpis.Text(), "");
    EXPECT_FALSE(d.SpeedButton1.Visible());
  }
  TFormTypLin d(E(), typ, "Typu ciężar");
  d.Podglad(1);
  EXPECT_EQ(d.EditOpis.Text(), "Ciężar stropu");
  EXPECT_TRUE(d.SpeedButton1.Visible());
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

// The weight of 10 kN/m laid on both bars in both cases shares type 1.
// "Zamień siły.." in case 2 with ".Nowe" makes type 2 from type 1 in its
// dialog, typed 4 kN/m: case 2 alone takes it, case 1 keeps type 1 with its
// 10 kN/m (R = qL/2: 30 and 12 kN). With "Wszystkie schematy" and "Usuń
// zbędne dane" type 2 then replaces type 1 in case 1 too, and type 1, used
// by nothing, leaves .TYL: type 2 becomes type 1 in .TYL and .LIB.
TEST_F(OknoObcLiniowych, ReplacingATypeInOneCaseLeavesTheCaseThatSharesIt) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 2));
  const std::string ciezar = "click TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t + "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(1) + ciezar + calosc + zakoncz + Otworz(2) + ciezar + calosc + zakoncz), 0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TTypLinii>(E().Pliki().TYL).size(), 1u);

  const std::string z = "TFormZamien.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\n" + Otworz(2) + "click TFormDane.ZamienL\nexpect " + z +
                                   "CheckBoxWszystkie 0\nchoose " + z + "ListBoxMat 0\nchoose " + z +
                                   "ListBoxZam 1\nclick " + z + "ButtonOK\nexpect " + t + "EditPZ -10 kN/m\nset " + t + "EditPZ -4\nclick " + t + "ButtonOK\nset TFormDane.SpeedButtonMenu 0\n"),
            0)
      << wynik_.Bledy;
  std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].PoczatekSily[2], -10.0f);
  EXPECT_EQ(typy[0].KoniecSily[2], -10.0f);
  EXPECT_EQ(typy[1].PoczatekSily[2], -4.0f);
  EXPECT_EQ(typy[1].KoniecSily[2], -4.0f);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajLinii::rlCiezar);
  EXPECT_EQ(typy[1].Opis.Tekst(), "Ciężar pZ=-4 kN/m");
  std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 4u);
  for (const TObcLiniowe& r : lib) EXPECT_EQ(r.Typ, r.Schemat) << "bar " << r.Element << " case " << r.Schemat;

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 2);
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE("case " + std::to_string(v));
    const double R = (v == 1 ? 10 : 4) * L / 2;
    EXPECT_TRUE(droga::Blisko(w.R(1, 2, v), R, 1e-4));
    EXPECT_TRUE(droga::Blisko(w.R(3, 2, v), R, 1e-4));
  }

  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\n" + Otworz(1) + "click TFormDane.ZamienL\nchoose " + z + "ListBoxMat 0\nchoose " + z +
                                   "ListBoxZam 1\nset " + z + "CheckBoxWszystkie 1\nset " + z +
                                   "CheckBoxUsun 1\nclick " + z + "ButtonOK\nset TFormDane.SpeedButtonMenu 0\n"),
            0)
      << wynik_.Bledy;
  typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].PoczatekSily[2], -4.0f);
  lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 4u);
  for (const TObcLiniowe& r : lib) EXPECT_EQ(r.Typ, 1) << "bar " << r.Element << " case " << r.Schemat;
}

// "Usuń wszystkie" in case 2 of 3, answered "Tak": .LIB keeps the loads of
// cases 1 and 3 and the flag of case 2 goes; "Nie" changes nothing.
TEST_F(OknoObcLiniowych, DeletingAllLineLoadsOfACaseKeepsTheOtherCases) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 3));
  const std::string ciezar = "click TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t + "ButtonOK\n";
  std::string s;
  for (int n = 1; n <= 3; ++n) s += Otworz(n) + ciezar + calosc + zakoncz;
  s += Otworz(2) + "click TFormDane.SpeedButtonSilyL\nclick TFormDane.UsunAllLin\nanswer \"Usunąć wszystkie siły liniowe?\" Nie\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TObcLiniowe>(E().Pliki().LIB).size(), 6u);
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.SpeedButtonSilyL\nclick TFormDane.UsunAllLin\nanswer \"Usunąć wszystkie siły liniowe?\" Tak\n"), 0)
      << wynik_.Bledy;
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  const int schematy[4] = {1, 1, 3, 3};
  ASSERT_EQ(lib.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(lib[k].Schemat, schematy[k]);
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 3u);
  EXPECT_EQ(war[0].LinioweNaPretach, 1);
  EXPECT_EQ(war[1].LinioweNaPretach, 0);
  EXPECT_EQ(war[2].LinioweNaPretach, 1);
}

// The pretension dialog's "?" opens the advice "Naciąg wstępny", which the
// hint file holds; in the real program Backspace on OK opens it too, and
// "Anuluj" afterwards arms nothing: the case gets no pretension.
TEST_F(OknoObcLiniowych, PretensionDialogHasItsAdvice) {
  std::vector<std::string> okna;
  ASSERT_NO_FATAL_FAILURE(ZapisujPorady(okna));
  {
    TFormNaciag d(E(), obciazenia::WzorNaciagu{});
    d.SetVisible(true);
    d.SpeedButtonHelp.Click();
    EXPECT_EQ(okna, (std::vector<std::string>{"Porada: Naciąg wstępny"}));
    d.SetVisible(false);
  }
  ui::App().ModalHandler = nullptr;
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {0, 2})}, 1));
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  const std::string n = "TFormNaciag.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.ZadajMont\nclick " + n +
                                   "SpeedButtonHelp\nclick TFormHelp.ButtonOk\nkey " + n +
                                   "ButtonOK Backspace\nclick TFormHelp.ButtonOk\nclick " + n + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_TRUE(Rekordy<TNaciag>(E().Pliki().MON).empty());
}

// "Nowy naciąg.." of the pick menu asks again without leaving the pick: the
// first bar keeps 5 kN, the second, picked after the change, −3 mm.
TEST_F(OknoObcLiniowych, NewPretensionOfThePickMenuChangesTheValueAndGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {0, 2})}, 1));
  const std::string n = "TFormNaciag.";
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 700 800\n";
  const std::string prawy = "mouse TFormDane.PaintBoxSzkic down 500 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.ZadajMont\nset " + n + "EditS 5\nclick " +
                                   n + "ButtonOK\n" + lewy + "click TFormDane.NowaWartoscWybor\nexpect " + n +
                                   "EditS 5 kN\nset " + n + "EditD -3\nclick " + n + "ButtonOK\n" + prawy + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TNaciag> mon = Rekordy<TNaciag>(E().Pliki().MON);
  ASSERT_EQ(mon.size(), 2u);
  EXPECT_EQ(mon[0].Pret, 1);
  EXPECT_EQ(mon[0].Sila, 1);
  EXPECT_EQ(mon[0].Wartosc, 5.0f);
  EXPECT_EQ(mon[1].Pret, 2);
  EXPECT_EQ(mon[1].Sila, 0);
  EXPECT_EQ(mon[1].Wartosc, -3.0f);
}

// "Zadaj naciąg..": 5 kN typed in "Siła napinająca" and a window round
// the first bar store kind 1, value 5 on bar 1 and name the case; -2 mm in
// "Różnica wymiarów" over both bars overwrites bar 1's record and gives bar
// 2 one (kind 0, value -2). "Usuń wybrane" round the first bar leaves the
// second bar's; "Usuń wszystko" answered "Tak" erases .MON, no other case
// holding pretension.
TEST_F(OknoObcLiniowych, PretensionOfPickedBarsOneRecordABar) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {0, 2})}, 1));
  const std::string n = "TFormNaciag.";
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 700 800\n";
  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.ZadajMont\nexpect " + n + "EditS 0 kN\nset " + n +
                                   "EditS 5\nexpect " + n + "EditD 0 mm\nclick " + n + "ButtonOK\n" + lewy + zakoncz),
            0)
      << wynik_.Bledy;
  std::vector<TNaciag> mon = Rekordy<TNaciag>(E().Pliki().MON);
  ASSERT_EQ(mon.size(), 1u);
  EXPECT_EQ(mon[0].Pret, 1);
  EXPECT_EQ(mon[0].Schemat, 1);
  EXPECT_EQ(mon[0].Sila, 1);
  EXPECT_EQ(mon[0].Wartosc, 5.0f);
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Naciagi, 1);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Naciągi (5 kN)");

  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.ZadajMont\nset " + n + "EditS 5\nset " + n +
                                   "EditD -2\nexpect " + n + "EditS 0 kN\nclick " + n + "ButtonOK\n" + calosc + zakoncz),
            0)
      << wynik_.Bledy;
  mon = Rekordy<TNaciag>(E().Pliki().MON);
  ASSERT_EQ(mon.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(mon[k].Pret, k + 1);
    EXPECT_EQ(mon[k].Sila, 0);
    EXPECT_EQ(mon[k].Wartosc, -2.0f);
  }

  // "Usuń wybrane" with a window round the first bar: the second keeps its own.
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.UsunWybraneMont\n" + lewy + zakoncz), 0)
      << wynik_.Bledy;
  mon = Rekordy<TNaciag>(E().Pliki().MON);
  ASSERT_EQ(mon.size(), 1u);
  EXPECT_EQ(mon[0].Pret, 2);
  EXPECT_EQ(mon[0].Wartosc, -2.0f);

  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.UsunAllMont\nanswer \"Usunąć wszystkie naciągi?\" Tak\n"), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("MON"));
  war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Naciagi, 0);
}

// "Pokaż typ" of a weight type of 10 kN/m laid on both bars: the view shows
// its value; a description typed there is stored with the values kept.
// "Zmień" then -6 kN/m rewrites the type in place, so the loads that name
// it carry 6 kN/m: R1 = R3 = 6 · 6 / 2 = 18 kN. A change undone by
// "Cofnij obciążenie" leaves .TYL as it was.
TEST_F(OknoObcLiniowych, ShowingATypeChangesItsDescriptionAndAfterChangeItsValues) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t +
                                   "ButtonOK\n" + calosc + zakoncz),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.PokazTypL1\nexpect " + t +
                                   "EditPZ -10 kN/m\nexpect " + t + "EditOpis Ciężar pZ=-10 kN/m\nset " + t +
                                   "EditOpis Strop\nclick " + t + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Strop");
  EXPECT_EQ(typy[0].PoczatekSily[2], -10.0f);
  EXPECT_EQ(typy[0].KoniecSily[2], -10.0f);

  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.PokazTypL1\nclick " + t + "SpeedButtonZmien\nset " + t +
                                   "EditPZ -6\nclick " + t + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajLinii::rlCiezar);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Strop");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(typy[0].PoczatekSily[k], k == 2 ? -6.0f : 0.0f);
    EXPECT_EQ(typy[0].KoniecSily[k], k == 2 ? -6.0f : 0.0f);
  }
  std::ifstream f0(Plik("TYL"), std::ios::binary);
  const std::string przed{std::istreambuf_iterator<char>(f0), {}};
  ASSERT_EQ(Uruchom("Tobrin6", std::string("click TFormDane.StarySchematObc\n") + "click TFormDane.PokazTypL1\nclick " + t + "SpeedButtonZmien\nset " + t +
                                   "EditPZ -8\nclick " + t + "ButtonOK\nclick TFormDane.CofnijObc\n"),
            0)
      << wynik_.Bledy;
  std::ifstream f1(Plik("TYL"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f1), {}), przed);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 18, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 18, 1e-4));
}

// Shrinkage ("Zadaj skurcz" of "Skurcz"): the continuous-load dialog in
// per cent ("Obciążenie skurczem", " Skurcz "). "Wartość zmienna w odcinku"
// with 0.02 % at the start and 0.01 %/m, laid by a segment from node 1 to
// node 3: the bars' centres lie 0 and 3 m from the first bar's, so bar 1
// shrinks 0.02 % and bar 2 0.05 %. On a cantilever fixed at node 1 nothing
// resists, and the free ends move by the shrinkage alone: node 2 by
// -0.02 % · 3 m = -0.6 mm, node 3 by -0.6 - 0.05 % · 3 m = -2.1 mm along X.
TEST_F(OknoObcLiniowych, ShrinkageGrowingAlongASegmentShortensTheCantilever) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4})}, 1));
  const std::string c = "TFormCiagle.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajSkurcz\nexpect " + c +
                        "LabelPocz Skurcz\nclick " + c + "RadioButtonOdc\nset " +
                        c + "EditPocz 0.02\nset " + c + "EditWar 0.01\nclick " + c + "ButtonOK\n" + wezel1 + wezel3 +
                        zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TSkurcz> skb = Rekordy<TSkurcz>(E().Pliki().SKB);
  ASSERT_EQ(skb.size(), 2u);
  const double oczekiwane[2] = {0.02, 0.05};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(skb[k].Element, k + 1) << "record " << k + 1;
    EXPECT_EQ(skb[k].Schemat, 1) << "record " << k + 1;
    EXPECT_NEAR(skb[k].Skurcz, oczekiwane[k], 1e-7) << "record " << k + 1;
  }
  EXPECT_FALSE(E().Pliki().SKP.Istnieje());
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Skurcz");
  EXPECT_EQ(war[0].SkurczPretow, 1);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.U(2, 0), -0.0006, 1e-6));
  EXPECT_TRUE(droga::Blisko(w.U(3, 0), -0.0021, 1e-6));
}

// "Wartość zmienna po łuku" of shrinkage on the half circle's four bars:
// 0,1 % at the first, growing by 0,01 %/m along the chords between the
// bars' centres, which lie 2·cos 22,5° from the centre 45° apart:
// 2·2·cos 22,5°·sin 22,5° = 2·sin 45° = 1,414214 m each.
TEST_F(OknoObcLiniowych, ShrinkageAlongAnArcGrowsByTheChordsBetweenCentres) {
  std::string klik;
  ASSERT_NO_FATAL_FAILURE(PolOkregu(klik));
  const std::string c = "TFormCiagle.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.ZadajSkurcz\nclick " + c +
                                   "RadioButtonLuk\nset " + c + "EditPocz 0.1\nset " + c + "EditWar 0.01\nclick " + c +
                                   "ButtonOK\n" + klik + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TSkurcz> skb = Rekordy<TSkurcz>(E().Pliki().SKB);
  ASSERT_EQ(skb.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(skb[k].Element, k + 1);
    EXPECT_NEAR(skb[k].Skurcz, 0.1 + 0.01 * k * 2 * std::sin(M_PI / 4), 1e-6) << "bar " << k + 1;
  }
}

// A constant 0.01 % on both bars (a window) held between supports at both
// ends in X: with EA = 30e6 kPa · 0.09 m² = 2.7e6 kN the bars carry
// EA · s = 270 kN. "Usuń wybrane" by a window round nodes 2 and 3 takes
// bar 2's shrinkage off; then bar 1 alone shrinks 0.3 mm over its 3 m against
// the 6 m chain: N = EA · s · 3/6 = 135 kN, which the support at node 3
// holds. "Usuń wszystko" after its question leaves no .SKB.
TEST_F(OknoObcLiniowych, ShrinkageBetweenSupportsAndItsDeletion) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4}), Podpora(3, {0, 2})}, 1));
  const std::string c = "TFormCiagle.";
  const std::string zadaj = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajSkurcz\nclick " + c +
                            "RadioButtonStale\nset " + c + "EditPocz 0.01\nclick " + c + "ButtonOK\n" + calosc +
                            zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", zadaj), 0) << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TSkurcz>(E().Pliki().SKB).size(), 2u);
  ASSERT_NO_FATAL_FAILURE(Licz());
  {
    const droga::Wyniki w(folder_, 1);
    for (int b : {1, 2}) EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(b).SilyPoczatek[0]), 270, 1e-4)) << "bar " << b;
    EXPECT_TRUE(droga::Blisko(std::fabs(w.R(3, 0)), 270, 1e-4));
  }

  const std::string usun = "click TFormDane.StarySchematObc\nclick TFormDane.UsunWybraneSkurcz\n"
                           "mouse TFormDane.PaintBoxSzkic down 400 300\nmouse TFormDane.PaintBoxSzkic up 1200 650\n" +
                           zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", usun), 0) << wynik_.Bledy;
  const std::vector<TSkurcz> skb = Rekordy<TSkurcz>(E().Pliki().SKB);
  ASSERT_EQ(skb.size(), 1u);
  EXPECT_EQ(skb[0].Element, 1);
  ASSERT_NO_FATAL_FAILURE(Licz());
  {
    const droga::Wyniki w(folder_, 1);
    EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2).SilyPoczatek[0]), 135, 1e-4));
    EXPECT_TRUE(droga::Blisko(std::fabs(w.R(3, 0)), 135, 1e-4));
  }

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.UsunAllSkurcz\n"
                               "answer \"Usunąć wszystkie skurcze?\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().SKB.Istnieje());
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).at(0).SkurczPretow, 0);
}

// Mining damage on the beam resting on all three nodes. "Nachylenie.." with
// 2 mm/m about node 1: every support moves by (x - 0) · 2 mm/m, so node 2
// by 6 mm and node 3 by 12 mm up, a rigid turn of the continuous beam: no
// moment, and the solved nodes sit where the supports went. The case takes
// the slope's name and kind 4; "Promień krzywizny.." with a convex 1000 m
// by a segment from node 1 to node 3 leaves the chord's ends and raises
// node 2 by the arc's rise (1000 - sqrt(1000² - 3²)) · 1000 = 4.500010 mm:
// the middle support then carries 48 EI δ / 6³ = 20.25 kN and the beam
// over it 20.25 · 6/4 = 30.375 kNm, as a simple 6 m beam under a middle
// force that bends it by δ.
TEST_F(OknoObcLiniowych, MiningSlopeAndCurvatureMoveTheSupports) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(2, {2}), Podpora(3, {2})}, 2));
  const std::string z = "TFormSzkody.";
  const std::string nachylenie = Otworz(1) + "click TFormDane.Nachylenie\nexpect " + z + "EditWart 1 mm/m\nset " +
                                 z + "EditWart 2\nclick " + z + "ButtonOK\n" + wezel1;
  ASSERT_EQ(Uruchom("Tobrin6", nachylenie), 0) << wynik_.Bledy;
  std::vector<TPrzemieszczenieWymuszone> prw = Rekordy<TPrzemieszczenieWymuszone>(E().Pliki().PRW);
  ASSERT_EQ(prw.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(prw[k].Wezel, k + 1);
    EXPECT_EQ(prw[k].Rodzaj, TRodzajPrzemieszczenia::Nachylenie);
    EXPECT_NEAR(prw[k].U[2], 6.0 * k, 1e-5);
    EXPECT_EQ(prw[k].U[0], 0.0f);
  }
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 2u);
  EXPECT_EQ(war[0].Przemieszczenia, 4);
  EXPECT_EQ(war[0].Nazwa.Tekst().rfind("Nachylenie T=", 0), 0u) << war[0].Nazwa.Tekst();
  EXPECT_EQ(war[0].PunktyOsi, 2);

  const std::string krzywizna = Otworz(2) + "click TFormDane.PromienKrzywizny\nexpect " + z +
                                "EditWart 10000 m\nexpect " + z + "RadioButtonZ 1\nset " + z + "EditWart 1000\nclick " +
                                z + "ButtonOK\n" + wezel1 + wezel3;
  ASSERT_EQ(Uruchom("Tobrin6", krzywizna), 0) << wynik_.Bledy;
  prw = Rekordy<TPrzemieszczenieWymuszone>(E().Pliki().PRW);
  ASSERT_EQ(prw.size(), 4u);
  const TPrzemieszczenieWymuszone& r = prw[3];
  EXPECT_EQ(r.Wezel, 2);
  EXPECT_EQ(r.Schemat, 2);
  EXPECT_EQ(r.Rodzaj, TRodzajPrzemieszczenia::PromienKrzywizny);
  const double delta = (1000 - std::sqrt(1000.0 * 1000.0 - 9)) * 1000;
  EXPECT_NEAR(r.U[2], delta, 1e-4);
  war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  EXPECT_EQ(war[1].Przemieszczenia, 3);
  EXPECT_EQ(war[1].Nazwa.Tekst().rfind("Wybrzuszenie R=", 0), 0u) << war[1].Nazwa.Tekst();

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 2);
  EXPECT_TRUE(droga::Blisko(w.U(2, 2, 1), 0.006, 1e-6));
  EXPECT_TRUE(droga::Blisko(w.U(3, 2, 1), 0.012, 1e-6));
  EXPECT_NEAR(w.Pret(1, 1).SilyKoniec[kMoment], 0, 1e-6);
  const double RB = 48 * EI * delta / 1000 / 216;
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(2, 2, 2)), RB, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1, 2).SilyKoniec[kMoment]), RB * 6 / 4, 1e-4));
}

// A radius no larger than half the chord has no arc: the message, nothing
// laid, the case unchanged; a value of 0 starts no pick.
TEST_F(OknoObcLiniowych, MiningRadiusShorterThanHalfTheChordIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(2, {2}), Podpora(3, {2})}, 1));
  const std::string z = "TFormSzkody.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.PromienKrzywizny\nset " + z +
                        "EditWart 3\nclick " + z + "ButtonOK\n" + wezel1 + wezel3 +
                        "answer \"Promień krzywizny za mały\" OK\n"
                        "click TFormDane.PromienKrzywizny\nset " + z + "EditWart 0\nclick " + z + "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().PRW.Istnieje());
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).at(0).Przemieszczenia, 0);
}

// A pressure on a plane of bars ("Ciśnienia.." of a 3-D frame): a wall of
// bars in the XZ plane, posts at x = 0, 2, 4 m from z = 0 to 3 m (bars 1-3)
// and beams along the top (bars 4, 5), every node held in all directions.
// I = node 1 (0,0,0), J = node 3 (4,0,0), K = node 4 (0,0,3): the posts
// stand across IJ in rows at 0, 2 and 4 m, which collect strips 1, 2 and
// 1 m wide. A weight along Y of 0 kPa on IJ growing to -2 kPa at the top
// gives the posts loads from 0 to -2, -4, -2 kN/m over their 3 m height:
// by hand the wall takes 1 kPa on average over 4 × 3 m², -12 kN along Y,
// and the middle post, fixed at both ends under a load growing to
// q = 4 kN/m at its top, gives 7qL/20 = 4.2 kN to its top and
// 3qL/20 = 1.8 kN to its foot.
TEST_F(OknoObcLiniowych, FramePressureOnRowsOfPostsByTheirStrips) {
  std::vector<TPodpora> podpory;
  for (int n = 1; n <= 6; ++n) podpory.push_back(Podpora(n, {0, 1, 2, 3, 4, 5}));
  ASSERT_NO_FATAL_FAILURE(Belka(podpory, 1, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 3}, {2, 0, 3}, {4, 0, 3}},
                                {{1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6}}));
  {
    PlikiZadania& pl = E().Pliki();
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, n), StanPliku::Ok);
    n.TypModelu = TypModeluZadania::Rama3D;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, n), StanPliku::Ok);
  }
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 6u);
  const auto klik = Klik;
  const std::string r = "TFormCisRama.";
  // First -5 kPa everywhere, then "Nowa wartość" (after a stray first
  // point, which it drops) gives 0 on IJ and -2 kPa at the far side.
  const std::string n = "TFormNowyCis.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.Cisnienie\nexpect " + r +
                        "EditTp -1 kPa\nclick " + r + "RadioButtonCY\nset " + r + "EditTp -5\nset " + r +
                        "EditTk -5\nclick " + r + "ButtonOK\n" + klik(px[5]) +
                        "click TFormDane.NowaWartoscWybor\nexpect " + n + "EditP -5 kPa\nset " + n + "EditP 0\nset " +
                        n + "EditK -2\nclick " + n + "ButtonOK\n" + klik(px[0]) + klik(px[2]) + klik(px[3]) + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;

  const std::vector<TTypLinii> tyl = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(tyl.size(), 2u);  // the two outer rows share their type
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 3u);
  const float q[3] = {-2, -4, -2};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(lib[k].Element, k + 1);
    const TTypLinii& t = tyl.at(lib[k].Typ - 1);
    EXPECT_EQ(t.Rodzaj, TRodzajLinii::rlCiezar);
    EXPECT_EQ(t.PoczatekSily[1], 0.0f);
    EXPECT_EQ(t.KoniecSily[1], q[k]);
    EXPECT_EQ(t.KoniecSily[0], 0.0f);
    EXPECT_EQ(t.KoniecSily[2], 0.0f);
    EXPECT_EQ(lib[k].Pozycja1, 0.0f);
    EXPECT_EQ(lib[k].Pozycja2, 1.0f);
  }
  // "Z parcia:" and the pressure of the dialog.
  const std::string opis = tyl[0].Opis.Tekst();
  EXPECT_EQ(opis.rfind("Z parcia:-5", 0), 0u) << opis;
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).at(0).Nazwa.Tekst(), "Liniowe z parcia");

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  w.Rownowaga(1, {0, -12, 0}, 1e-4);
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(5, 1)), 4.2, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(2, 1)), 1.8, 1e-4));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Point forces of the beam's cases written to .SKU, the cases' flags set.
void SilyWSchematach(PlikiZadania& p, const std::vector<TSilaSkupiona>& sily) {
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(p.WAR.CzytajWszystkie(war), StanPliku::Ok);
  for (const TSilaSkupiona& f : sily) war[f.Schemat - 1].SilySkupione = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(p.SKU.ZapiszWszystkie(sily), StanPliku::Ok);
}

TSilaSkupiona SilaOknoObcLiniowych(int wezel, int schemat, float pz) {
  TSilaSkupiona f{};
  f.Wezel = wezel, f.Schemat = schemat, f.P[2] = pz;
  return f;
}

const std::string wezel2 = "mouse TFormDane.PaintBoxSzkic click 580 477\n";

// "Usuń wszystkie" of the point forces in case 2 of three: "Nie" keeps the
// three records; "Tak" leaves those of cases 1 and 3 in their order and
// clears case 2's flag.
TEST_F(OknoObcLiniowych, DeletingAllPointForcesOfACaseKeepsTheOtherCases) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 3));
  ASSERT_NO_FATAL_FAILURE(SilyWSchematach(E().Pliki(), {SilaOknoObcLiniowych(2, 1, -10), SilaOknoObcLiniowych(2, 2, -20), SilaOknoObcLiniowych(2, 3, -30)}));
  const std::string pytanie = "answer \"Usunąć wszystkie siły skupione?\" ";
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.UsunAllSilyS\n" + pytanie + "Nie\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TSilaSkupiona>(E().Pliki().SKU).size(), 3u);
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.UsunAllSilyS\n" + pytanie + "Tak\n"), 0) << wynik_.Bledy;
  const std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 2u);
  EXPECT_EQ(sku[0].Schemat, 1);
  EXPECT_EQ(sku[0].P[2], -10.0f);
  EXPECT_EQ(sku[1].Schemat, 3);
  EXPECT_EQ(sku[1].P[2], -30.0f);
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 3u);
  EXPECT_EQ(war[0].SilySkupione, 1);
  EXPECT_EQ(war[1].SilySkupione, 0);
  EXPECT_EQ(war[2].SilySkupione, 1);
}

// "Usuń wybrane" with forces at nodes 2 and 3: a click on node 2 deletes
// its force only; a click on node 3 deletes the last, which ends the pick,
// erases .SKU (no other case has forces) and clears the case's flag.
TEST_F(OknoObcLiniowych, PickedPointForcesAreDeletedAndTheLastEndsThePick) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  ASSERT_NO_FATAL_FAILURE(SilyWSchematach(E().Pliki(), {SilaOknoObcLiniowych(2, 1, -10), SilaOknoObcLiniowych(3, 1, -5)}));
  const std::string usun = "click TFormDane.StarySchematObc\nclick TFormDane.UsunWybraneSilyS\n";
  ASSERT_EQ(Uruchom("Tobrin6", usun + wezel2 + zakoncz), 0) << wynik_.Bledy;
  const std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 3);
  EXPECT_EQ(sku[0].P[2], -5.0f);
  ASSERT_EQ(Uruchom("Tobrin6", usun + wezel3), 0) << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().SKU.Istnieje());
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].SilySkupione, 0);
}

// "Edycja siły..": a click on node 2 opens the force of -10 kN; typed -25
// it is stored in place, and the simple beam of 6 m carries it by
// R1 = R3 = P/2 = 12,5 kN and M = PL/4 = 37,5 kNm under it. Edited to 0
// the force is deleted.
TEST_F(OknoObcLiniowych, EditedPointForceIsSolvedWithItsNewValue) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  ASSERT_NO_FATAL_FAILURE(SilyWSchematach(E().Pliki(), {SilaOknoObcLiniowych(2, 1, -10)}));
  const std::string f = "TFormSilyS.";
  const std::string edycja = "click TFormDane.StarySchematObc\nclick TFormDane.EdycjaSily\n" + wezel2;
  ASSERT_EQ(Uruchom("Tobrin6", edycja + "expect " + f + "EditPZ -10 kN\nset " + f + "EditPZ -25\nclick " + f +
                                   "ButtonOK\n" + zakoncz),
            0)
      << wynik_.Bledy;
  const std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 2);
  EXPECT_EQ(sku[0].P[2], -25.0f);
  EXPECT_EQ(sku[0].P[0], 0.0f);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 12.5, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 12.5, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1).SilyKoniec[kMoment]), 37.5, 1e-4));

  ASSERT_EQ(Uruchom("Tobrin6", edycja + "set " + f + "EditPZ 0\nclick " + f + "ButtonOK\n" + zakoncz), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().SKU.Istnieje());
}

// "Prostopadle do" in the plane frame of one bar from the fixed node 1 at
// (0, 0, 0) to node 2 at (3, 0, 4): the dialog hides PX and names Z "z`";
// a force of 10 kN picked along the segment from node 2 to node 1 is laid
// at node 2 across the bar: PX = −10·(−4)/5 = 8, PZ = 10·(−3)/5 = −6. The
// real Kalder6 gives the fixed end RX = −8, RZ = 6 and the moment P·L = 50.
TEST_F(OknoObcLiniowych, ForcePerpendicularToAnInclinedBar) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2, 4})}, 1, {{0, 0, 0}, {3, 0, 4}}, {{1, 2}}));
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(EdycjaSchematu(f, E()));
    bool widoczne = false;
    ui::App().ModalHandler = [&widoczne](ui::Form& d) {
      auto* s = dynamic_cast<TFormSilyS*>(&d);
      if (!s) return;
      widoczne = s->CheckBoxKat.Visible();
      s->CheckBoxKat.Click();
      EXPECT_FALSE(s->EditPX.Visible());
      EXPECT_EQ(s->LabelPz.Caption(), "z`");
      s->EditPZ.SetText("10");
      s->ButtonOK.Click();
    };
    f.ZadajSilyS.Click();
    ui::App().ModalHandler = nullptr;
    EXPECT_TRUE(widoczne);
    const auto px = StanEdytora().Widok.PunktyWezlow;
    for (int n : {2, 1}) {
      f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
      f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
    }
    f.SpeedButtonZakoncz.Click();
    f.PrzyciskiObciazen->KoniecObc();
    f.SetVisible(false);
  }
  const std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 2);
  EXPECT_NEAR(sku[0].P[0], 8, 1e-5);
  EXPECT_NEAR(sku[0].P[2], -6, 1e-5);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 0), -8, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 6, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(1, 4)), 50, 1e-4));
}

// " W przęśle, w odległości  ": a force of 9 kN down at 2 m ("Moduł") from
// the start of the segment picked from node 1 to node 3 of the simple beam
// of 6 m goes on a new node 4 at x = 2 put into bar 1. The real Kalder6
// gives R1 = P·4/6 = 6 kN, R3 = P·2/6 = 3 kN and under the force
// M = P·2·4/6 = 12 kNm. Measured along Z the beam has no length that way:
// the insertion says so and nothing is laid.
TEST_F(OknoObcLiniowych, ForceInTheSpanAtADistanceGoesOnANewNode) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(EdycjaSchematu(f, E()));
    auto zadaj = [&](const char* odleglosc, bool wzdluzZ) {
      bool widoczne = false;
      ui::App().ModalHandler = [&](ui::Form& d) {
        auto* s = dynamic_cast<TFormSilyS*>(&d);
        if (!s) return;
        widoczne = s->GroupBox1.Visible() && s->RadioButtonM.Checked();
        s->EditOdl.SetText(odleglosc);
        if (wzdluzZ) s->RadioButtonZ.Click();
        s->EditPZ.SetText("-9");
        s->ButtonOK.Click();
      };
      f.ZadajSilyS.Click();
      EXPECT_TRUE(widoczne);
      const auto px = StanEdytora().Widok.PunktyWezlow;
      for (int n : {1, 3}) {
        f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
        f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
      }
      ui::App().ModalHandler = nullptr;
      f.SpeedButtonZakoncz.Click();
    };
    zadaj("2", false);
    zadaj("2", true);
    EXPECT_TRUE(BylKomunikat("Źle wybrany kierunek (dz)"));
    // "Edycja siły.." of the new node: one node's force, neither placed in a
    // span nor turned across a bar.
    bool edycja = false;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* s = dynamic_cast<TFormSilyS*>(&d);
      if (!s) return;
      edycja = true;
      EXPECT_FALSE(s->GroupBox1.Visible());
      EXPECT_FALSE(s->CheckBoxKat.Visible());
      EXPECT_EQ(s->EditPZ.Text(), "-9 kN");
      s->SpeedButtonAnuluj.Click();
    };
    f.ObciazeniaStatyczne->EdycjaSily.Click();
    const ui::TPoint p4 = StanEdytora().Widok.PunktyWezlow[3];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p4.X, p4.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p4.X, p4.Y);
    ui::App().ModalHandler = nullptr;
    EXPECT_TRUE(edycja);
    f.SpeedButtonZakoncz.Click();
    f.PrzyciskiObciazen->KoniecObc();
    f.SetVisible(false);
  }
  const std::vector<TWezel> wezly = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(wezly.size(), 4u);
  EXPECT_NEAR(wezly[3].x, 2, 1e-9);
  EXPECT_NEAR(wezly[3].z, 0, 1e-9);
  const std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 4);
  EXPECT_EQ(sku[0].P[2], -9.0f);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 6, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 3, 1e-4));
  // The moment under the force at the end of either bar that meets node 4.
  const std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(prety.size(), 3u);
  int przy4 = 0;
  for (int k = 1; k <= 3; ++k) {
    const TPret& b = prety[k - 1];
    if (b.Wezel1 != 4 && b.Wezel2 != 4) continue;
    ++przy4;
    const double m = b.Wezel1 == 4 ? w.Pret(k).SilyPoczatek[kMoment] : w.Pret(k).SilyKoniec[kMoment];
    EXPECT_TRUE(droga::Blisko(std::fabs(m), 12, 1e-4)) << "bar " << k;
  }
  EXPECT_EQ(przy4, 2);
}

// "Usuń wybrane" of pretension offers only the bars that carry one: with
// pretension on bar 2 alone bar 1 cannot be picked; a window round the whole
// beam deletes the record of bar 2, after which no bar is offered.
TEST_F(OknoObcLiniowych, PretensionDeletionPicksOnlyPretensionedBars) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  {
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
    ASSERT_EQ(war.size(), 1u);
    war[0].Naciagi = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaciag n{};
    n.Pret = 2, n.Schemat = 1, n.Sila = 1, n.Wartosc = 5;
    ASSERT_EQ(p.MON.ZapiszWszystkie(std::vector<TNaciag>{n}), StanPliku::Ok);
  }
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(EdycjaSchematu(f, E()));
    f.ObciazeniaStatyczne->UsunWybraneMont.Click();
    EXPECT_EQ(E().DoWyboruPrety, (std::vector<std::uint8_t>{0, 1}));
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 2);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
    // Nothing is left to pick.
    EXPECT_EQ(E().DoWyboruPrety, (std::vector<std::uint8_t>{0, 0}));
    f.SpeedButtonZakoncz.Click();
    f.PrzyciskiObciazen->KoniecObc();
    f.SetVisible(false);
  }
  EXPECT_TRUE(Rekordy<TNaciag>(E().Pliki().MON).empty());
}

// "Usuń wybrane" of the line loads: 10 kN/m laid on both bars by a window,
// then a window round the first bar deletes its load only; the simple beam
// of 6 m with q on its right half carries R1 = q·3·1,5/6 = 7,5 kN and
// R3 = 22,5 kN. A window round the second bar deletes the last load, which
// ends the pick and erases .LIB.
TEST_F(OknoObcLiniowych, PickedLineLoadsAreDeletedAndTheLastEndsThePick) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 700 800\n";
  const std::string prawy = "mouse TFormDane.PaintBoxSzkic down 500 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t +
                        "ButtonOK\n" + calosc + zakoncz + "click TFormDane.SpeedButtonSilyL\nclick TFormDane.UsunWybraneLin\n" + lewy + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 1u);
  EXPECT_EQ(lib[0].Element, 2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 7.5, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 22.5, 1e-4));

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.UsunWybraneLin\n" + prawy), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().LIB.Istnieje());
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].LinioweNaPretach, 0);
}

std::string BajtyOknoObcLiniowych(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
template <class T>
std::string BajtyOknoObcLiniowych(const T& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TTypLinii TypLinii(TRodzajLinii rodzaj, const std::string& opis, float px, float py, float pz) {
  TTypLinii t{};
  t.Opis.Ustaw(opis);
  t.Rodzaj = rodzaj;
  t.PoczatekSily[0] = px, t.PoczatekSily[1] = py, t.PoczatekSily[2] = pz;
  t.KoniecSily[0] = 2 * px, t.KoniecSily[1] = 2 * py, t.KoniecSily[2] = 2 * pz;
  t.PoczatekMomentu[1] = 7;
  return t;
}

// "Czytaj z bazy" of the line-load menu cancelled in a task with no .TYL
// leaves an empty .TYL. "Zapisz do bazy": every type of .TYL into its own
// 92-byte file in "Baza_Liniowe" (made by the command), named by its kind
// and non-zero start values: weight -> "Ciężar_pZ=-10_", ice "Lód_"
// whatever its values, wind with small axis letters, a general type keeps
// its name and is cut at 40 characters (36 'A' + "_pX=2_" keeps "_pX=");
// a second weight of the same values asks "Zastąpić?" ("Tak" replaces it);
// a name with "/" is no file name: "Błąd zapisu pliku". .TYL stays as it
// was. Saving again with "Nie" to every question changes no file. "Czytaj
// z bazy" with one file chosen appends the first record of every ".LIN"
// file of the folder (also ".lin"; not a short one, not another extension)
// in name order to .TYL.
TEST_F(OknoObcLiniowych, LineLoadTypesAreSavedToTheirBaseAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  const std::string otworz = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.StarySchematObc\n";
  ASSERT_EQ(Uruchom("Tobrin6", otworz + "click TFormDane.CzytajLin\nfile TFormDane.OpenDialog cancel\n"), 0)
      << wynik_.Bledy;
  ASSERT_TRUE(Istnieje("TYL"));
  EXPECT_EQ(fs::file_size(Plik("TYL")), 0u);
  const std::string dlugi(36, 'A');
  const std::vector<TTypLinii> typy = {
      TypLinii(TRodzajLinii::rlCiezar, "Strop", 0, 0, -10),     TypLinii(TRodzajLinii::rlLod, "Lód gruby 2cm", 0, 0, -1), TypLinii(TRodzajLinii::rlWiatr, "", 0.5f, 0, -1.25f),
      TypLinii(TRodzajLinii::rlLiniowe, dlugi, 2, 0, 0),         TypLinii(TRodzajLinii::rlLiniowe, "P/2", 0, 1, 0),           TypLinii(TRodzajLinii::rlCiezar, "Strop 2", 0, 0, -10)};
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(typy), StanPliku::Ok);
  const std::string tyl = BajtyOknoObcLiniowych(fs::path(Plik("TYL")));
  const fs::path baza = folder_ / "Baza_Liniowe";
  const std::string zapisz = otworz + "click TFormDane.ZapiszLin\nfile TFormDane.SaveDialog " +
                             (baza / "Siły liniowe.lin").string() + "\n";
  ASSERT_EQ(Uruchom("Tobrin6", zapisz + "answer \"Błąd zapisu pliku\" OK\nanswer \"Ciężar_pZ=-10_.LIN już jest\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(BajtyOknoObcLiniowych(fs::path(Plik("TYL"))), tyl);
  auto przemianowany = [](TTypLinii t, const std::string& nazwa) {
    t.Opis.Ustaw(nazwa);
    return t;
  };
  const std::vector<std::pair<std::string, TTypLinii>> pliki = {
      {dlugi + "_pX=.LIN", przemianowany(typy[3], dlugi + "_pX=")},
      {"Ciężar_pZ=-10_.LIN", przemianowany(typy[5], "Ciężar_pZ=-10_")},
      {"Lód_.LIN", przemianowany(typy[1], "Lód_")},
      {"Wiatr_px=0,5_pz=-1,25_.LIN", przemianowany(typy[2], "Wiatr_px=0,5_pz=-1,25_")}};
  std::vector<std::string> nazwy;
  for (const auto& w : fs::directory_iterator(baza)) nazwy.push_back(w.path().filename().string());
  std::sort(nazwy.begin(), nazwy.end());
  ASSERT_EQ(nazwy.size(), pliki.size());
  for (std::size_t k = 0; k < pliki.size(); ++k) {
    EXPECT_EQ(nazwy[k], pliki[k].first);
    EXPECT_EQ(BajtyOknoObcLiniowych(baza / pliki[k].first), BajtyOknoObcLiniowych(pliki[k].second)) << pliki[k].first;
  }

  // Everything asked again and kept.
  ASSERT_EQ(Uruchom("Tobrin6", zapisz + "answer \"Ciężar_pZ=-10_.LIN już jest\" Nie\nanswer \"Lód_.LIN już jest\" Nie\n"
                               "answer \"Wiatr_px=0,5_pz=-1,25_.LIN\" Nie\nanswer \"_pX=.LIN już jest\" Nie\n"
                               "answer \"Błąd zapisu pliku\" OK\nanswer \"Ciężar_pZ=-10_.LIN już jest\" Nie\n"),
            0)
      << wynik_.Bledy;
  for (const auto& [nazwa, rek] : pliki) EXPECT_EQ(BajtyOknoObcLiniowych(baza / nazwa), BajtyOknoObcLiniowych(rek)) << nazwa;

  std::ofstream(baza / "maly.lin", std::ios::binary) << std::string(91, 'x');
  std::ofstream(baza / "notatka.txt", std::ios::binary) << std::string(92, 'x');
  const TTypLinii maly = TypLinii(TRodzajLinii::rlSnieg, "Mały", 0, -3, 0);
  std::ofstream(baza / "zz.lin", std::ios::binary) << BajtyOknoObcLiniowych(maly) << "reszta";
  ASSERT_EQ(Uruchom("Tobrin6", otworz + "click TFormDane.CzytajLin\nfile TFormDane.OpenDialog " +
                                   (baza / "Lód_.LIN").string() + "\n"),
            0)
      << wynik_.Bledy;
  std::string oczekiwane = tyl;
  for (const auto& [nazwa, rek] : pliki) oczekiwane += BajtyOknoObcLiniowych(rek);
  oczekiwane += BajtyOknoObcLiniowych(maly);
  EXPECT_EQ(BajtyOknoObcLiniowych(fs::path(Plik("TYL"))), oczekiwane);
}

// A damaged .TYL (one record and a part) is neither read into a base nor
// rewritten by "Czytaj z bazy": "Zadanie zniszczone", the file as it was,
// and no dialog opens.
TEST_F(OknoObcLiniowych, DamagedTypeFileIsLeftAsItWasByTheBaseCommands) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  std::ofstream(Plik("TYL"), std::ios::binary) << BajtyOknoObcLiniowych(TypLinii(TRodzajLinii::rlCiezar, "Strop", 0, 0, -10)) << "xyz";
  const std::string tyl = BajtyOknoObcLiniowych(fs::path(Plik("TYL")));
  for (const char* polecenie : {"CzytajLin", "ZapiszLin"}) {
    ASSERT_EQ(Uruchom("Tobrin6", std::string("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.StarySchematObc\n") +
                                     "click TFormDane." + polecenie + "\nanswer \"Zadanie zniszczone\" OK\n"),
              0)
        << polecenie << wynik_.Bledy;
    EXPECT_EQ(BajtyOknoObcLiniowych(fs::path(Plik("TYL"))), tyl) << polecenie;
  }
  EXPECT_FALSE(fs::exists(folder_ / "Baza_Liniowe"));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

TTypLinii RownyTyp(TRodzajLinii rodzaj, const std::string& opis, float pz) {
  TTypLinii t{};
  t.Opis.Ustaw(opis);
  t.Rodzaj = rodzaj;
  t.PoczatekSily[2] = t.KoniecSily[2] = pz;
  return t;
}

// Types that exist, laid without their dialog: in case 1 the weight type
// (2) from the "Liniowe" choice list the line-load button fills (entries
// abbreviated by their kind word: "Ś.", "C."), in case 2 the snow type (1)
// from the "Zadaj siły " submenu; each by a window round the beam. The
// loads are read back; the solver gives the simple beam's qL/2 and qL²/8:
// 30 kN and 45 kNm for 10 kN/m, 12 kN and 18 kNm for 4 kN/m.
TEST_F(OknoObcLiniowych, ExistingTypesAreLaidFromTheListAndTheSubmenu) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 2));
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{RownyTyp(TRodzajLinii::rlSnieg, "Śnieg pZ=-4 kN/m", -4),
                                                                    RownyTyp(TRodzajLinii::rlCiezar, "Ciężar pZ=-10 kN/m", -10)}),
            StanPliku::Ok);
  const std::string s = Otworz(1) + "click TFormDane.SpeedButtonSilyL\nexpect TFormDane.Label1 Liniowe\n"
                        "choose TFormDane.ListBoxWybor C.pZ=-10 kN/m\ndblclick TFormDane.ListBoxWybor\n" +
                        calosc + zakoncz + Otworz(2) + "click TFormDane.ZadajL1\n" + calosc + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_EQ(Rekordy<TTypLinii>(E().Pliki().TYL).size(), 2u) << "no type added";
  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 4u);
  for (const TObcLiniowe& r : lib) EXPECT_EQ(r.Typ, r.Schemat == 1 ? 2 : 1) << "case " << r.Schemat;
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 2);
  const double R[2] = {30, 12}, M[2] = {45, 18};
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE("case " + std::to_string(v));
    EXPECT_TRUE(droga::Blisko(w.R(1, 2, v), R[v - 1], 1e-4));
    EXPECT_TRUE(droga::Blisko(w.R(3, 2, v), R[v - 1], 1e-4));
    EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1, v).SilyKoniec[kMoment]), M[v - 1], 1e-4));
  }
}

// The items of the line-load menu of a plane frame as it opens: the kinds
// always (ice with a section), "Zadaj siły " with types, the deletions with
// loads in the case, "Zamień siły.." with types and "M" only; the
// "Liniowe" list of one type stays hidden.
TEST_F(OknoObcLiniowych, LineLoadMenuOffersWhatTheCaseAndTheTypesAllow) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  auto widoczne = [&] {
    std::string t;
    for (ui::MenuItem* m : {&o.TypuCiezar, &o.TypuSnieg, &o.TypuLod, &o.TypuWiatr, &o.NoweLin, &o.ZadajL,
                            &o.UsunAllLin, &o.UsunWybraneLin, &o.ZamienL, &o.PokazTypL})
      if (m->Visible()) t += m->Name() + " ";
    return t;
  };
  o.PopupMenuSilyL.Popup(0, 0);
  EXPECT_EQ(widoczne(), "TypuCiezar TypuSnieg TypuLod TypuWiatr NoweLin ");
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{RownyTyp(TRodzajLinii::rlCiezar, "Ciężar pZ=-10 kN/m", -10)}),
            StanPliku::Ok);
  o.PopupMenuSilyL.Popup(0, 0);
  EXPECT_EQ(widoczne(), "TypuCiezar TypuSnieg TypuLod TypuWiatr NoweLin ZadajL PokazTypL ");
  EXPECT_FALSE(f.ListaWyboru->PanelWybor.Visible()) << "a list of one entry";
  EXPECT_EQ(f.ListaWyboru->ListBoxWybor.Items().Items(), (std::vector<std::string>{"C.pZ=-10 kN/m"}));
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  ASSERT_TRUE(o.ZadajTypLinii(E(), 1, true));
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 2);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
  f.SpeedButtonZakoncz.Click();
  o.PopupMenuSilyL.Popup(0, 0);
  EXPECT_EQ(widoczne(), "TypuCiezar TypuSnieg TypuLod TypuWiatr NoweLin ZadajL UsunAllLin UsunWybraneLin ZamienL PokazTypL ");
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// The beam of four 3 m bars (nodes 1..5 at x = 0, 3, 6, 9, 12 m), pinned at
// node 1 and on a roller at node 5, with case 1 holding, in this list
// order, bar 3 of type 1, bar 1 of type 1, bar 4 of type 2, bar 2 of type 1.
class LinioweCzterechPretow : public OknoObcLiniowych {
 protected:
  void SetUp() override {
    OknoObcLiniowych::SetUp();
    ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(5, {2})}, 1,
                                  {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}},
                                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}}));
    PlikiZadania& p = E().Pliki();
    ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{RownyTyp(TRodzajLinii::rlCiezar, "Ciężar stropu", -10),
                                                           RownyTyp(TRodzajLinii::rlSnieg, "Śnieg dachu", -4)}),
              StanPliku::Ok);
    std::vector<TObcLiniowe> lib;
    for (auto [pret, typ] : {std::pair{3, 1}, {1, 1}, {4, 2}, {2, 1}}) {
      TObcLiniowe r{};
      r.Element = pret, r.Schemat = 1, r.Typ = typ, r.Pozycja1 = r.Pozycja2 = 1;
      lib.push_back(r);
    }
    ASSERT_EQ(p.LIB.ZapiszWszystkie(lib), StanPliku::Ok);
    std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
    war.at(0).LinioweNaPretach = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  }
  static std::vector<std::string> Teksty(Edytor& e) {
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(e, nullptr, c, 1200, 900);
    return c.Texts();
  }
  static bool JestTekst(const std::vector<std::string>& t, const std::string& poczatek) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.rfind(poczatek, 0) == 0; });
  }
};

// "Opis sił ": the three type-1 loads join into one chain whatever their
// list order and orientation — bar 3 first, bar 2 ahead of it at node 3,
// then bar 1 ahead at node 2 — from node 1 to node 4, 9 m long, labelled
// at the first node of its middle bar (bar 2: node 2); bar 4 of type 2 is a
// chain of its own, 3 m, labelled at node 4. The labels are drawn while the
// item is ticked and go with its tick.
TEST_F(LinioweCzterechPretow, ChainsOfOneTypeAreLabelledWithTheirLengthAndType) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  o.PopupMenuSilyL.Popup(0, 0);
  ASSERT_TRUE(o.OpisSilLiniowych.Visible());
  EXPECT_FALSE(o.OpisSilLiniowych.Checked());
  EXPECT_FALSE(JestTekst(Teksty(E()), "L="));
  o.OpisSilLiniowych.Click();
  struct Lancuch {
    std::int32_t srodek, pierwszy, ostatni, typ;
    double dlugosc;
  };
  std::vector<Lancuch> lancuchy;
  for (const TOdczytRysunku& l : E().Opisy.OdczytyRysunku)
    if (l.Rodzaj == kOpisSilLiniowych && l.Klucz == 1)
      lancuchy.push_back({l.Numer, l.DrugiNumer, l.TrzeciNumer, l.Znacznik, l.Wartosc1});
  ASSERT_EQ(lancuchy.size(), 2u);
  const Lancuch oczekiwane[2] = {{2, 1, 4, 1, 9}, {4, 4, 5, 2, 3}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("chain " + std::to_string(k + 1));
    EXPECT_EQ(lancuchy[k].srodek, oczekiwane[k].srodek);
    EXPECT_EQ(lancuchy[k].pierwszy, oczekiwane[k].pierwszy);
    EXPECT_EQ(lancuchy[k].ostatni, oczekiwane[k].ostatni);
    EXPECT_EQ(lancuchy[k].typ, oczekiwane[k].typ);
    EXPECT_NEAR(lancuchy[k].dlugosc, oczekiwane[k].dlugosc, 1e-9);
  }
  const std::vector<std::string> teksty = Teksty(E());
  EXPECT_TRUE(JestTekst(teksty, "L=9")) << ::testing::PrintToString(teksty);
  EXPECT_TRUE(JestTekst(teksty, "L=3"));
  o.PopupMenuSilyL.Popup(0, 0);
  EXPECT_TRUE(o.OpisSilLiniowych.Checked());
  o.OpisSilLiniowych.Click();
  EXPECT_FALSE(JestTekst(Teksty(E()), "L="));
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Lista typów" lists every type of the task; "Lista miejsc" lists the
// type of each picked loaded bar: a window round nodes 3 to 5 picks bars 3
// (type 1) and 4 (type 2), numbered so with "Numer" ticked, and the list
// ends the pick.
TEST_F(LinioweCzterechPretow, ListsShowTheTypesAndTheTypeOfEachPickedBar) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  std::vector<std::string> tytuly, linie;
  ui::App().ModalHandler = [&](ui::Form& d) {
    tytuly.push_back(d.Caption());
    if (auto* l = dynamic_cast<TFormListaKolumn*>(&d)) {
      // "Numer" ticked where it is offered: the rows carry the bar numbers.
      if (l->CheckBoxNumery.Visible() && !l->CheckBoxNumery.Checked()) l->CheckBoxNumery.Click();
      for (const std::string& t : l->ListBox1.Items()) linie.push_back(t);
    }
    d.SetModalResult(ui::mrOk);
  };
  o.PopupMenuSilyL.Popup(0, 0);
  ASSERT_TRUE(o.ListaTypowL.Visible());
  o.ListaTypowL.Click();
  ASSERT_EQ(tytuly, std::vector<std::string>{"Typy obciążeń liniowych"});
  auto wiersz = [&](const std::string& nr, const std::string& opis) {
    return std::any_of(linie.begin(), linie.end(), [&](const std::string& t) {
      return t.find(opis) != std::string::npos && t.find_first_not_of(' ') == t.find(nr);
    });
  };
  EXPECT_TRUE(wiersz("1", "Ciężar stropu")) << ::testing::PrintToString(linie);
  EXPECT_TRUE(wiersz("2", "Śnieg dachu"));
  tytuly.clear(), linie.clear();
  ASSERT_TRUE(o.ListaMiejscL.Visible());
  o.ListaMiejscL.Click();
  ASSERT_TRUE(f.SpeedButtonZakoncz.Visible());
  // Bars are picked by their middles: bar 2's lies left of the window.
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 520, 2);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(tytuly, std::vector<std::string>{"Lista sił liniowych"});
  EXPECT_TRUE(wiersz("3", "Ciężar stropu")) << ::testing::PrintToString(linie);
  EXPECT_TRUE(wiersz("4", "Śnieg dachu"));
  EXPECT_FALSE(std::any_of(linie.begin(), linie.end(), [](const std::string& t) {
    return t.find_first_not_of(' ') != std::string::npos && (t[t.find_first_not_of(' ')] == '1' ||
                                                               t[t.find_first_not_of(' ')] == '2');
  })) << "bars 1 and 2 lie outside the window: " << ::testing::PrintToString(linie);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// The items of lists, labels and scaling as the line-load menu opens: the
// lists and labels while the case is only shown, "Skaluj.." only while it
// is edited with "M"; "Obróć układ..." in 3-D frames only; "Sprawdź
// ciągłość" not in a model of five nodes.
TEST_F(LinioweCzterechPretow, ListsAndLabelsAreOfferedWhileLoadsAreOnlyShown) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  auto widoczne = [&] {
    o.PopupMenuSilyL.Popup(0, 0);
    std::string t;
    for (ui::MenuItem* m : {&o.SkalujSilyL, &o.ObrocUklad, &o.ListaTypowL, &o.ListaMiejscL, &o.OpisSilLiniowych,
                            &o.SprawdzCiaglosc, &o.NoweLin})
      if (m->Visible()) t += m->Name() + " ";
    return t;
  };
  ASSERT_TRUE(OtworzSchematWOknie(f, E(), 1, TrybSchematu::Pokaz));
  EXPECT_EQ(widoczne(), "ListaTypowL ListaMiejscL OpisSilLiniowych ");
  f.PrzyciskiObciazen->SpeedButtonTakieS.Click();  // "Zmień obc."
  EXPECT_EQ(widoczne(), "SkalujSilyL ListaTypowL ListaMiejscL OpisSilLiniowych NoweLin ");
  f.SpeedButtonMenu.Click();
  EXPECT_EQ(widoczne(), "ListaTypowL ListaMiejscL OpisSilLiniowych NoweLin ");
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Skaluj.." of the line loads by 2 in the real Tobrin6: the 10 kN/m on the
// simple beam of 6 m becomes 20 kN/m, so the real Kalder6 gives R1 = R3 =
// qL/2 = 60 kN and M(L/2) = qL²/8 = 90 kNm; a factor that is not a number
// is refused (the dialog offers 1 again) and, cancelled, stores nothing.
TEST_F(OknoObcLiniowych, ScaledLineLoadsGiveTheBeamTwiceItsReactions) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  PlikiZadania& p = E().Pliki();
  ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{RownyTyp(TRodzajLinii::rlCiezar, "Ciężar pZ=-10 kN/m", -10)}), StanPliku::Ok);
  std::vector<TObcLiniowe> lib;
  for (int b = 1; b <= 2; ++b) {
    TObcLiniowe r{};
    r.Element = b, r.Schemat = 1, r.Typ = 1, r.Pozycja1 = r.Pozycja2 = 1;
    lib.push_back(r);
  }
  ASSERT_EQ(p.LIB.ZapiszWszystkie(lib), StanPliku::Ok);
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
  war.at(0).LinioweNaPretach = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  auto bajty = [&](const char* ext) {
    std::ifstream plik(folder_ / (std::string("Test.") + ext), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(plik), {}};
  };
  const std::string tyl = bajty("TYL"), libb = bajty("LIB");
  const std::string skaluj = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonMenu\nclick TFormDane.SkalujSilyL\n";
  ASSERT_EQ(Uruchom("Tobrin6", skaluj + "set TFormSkalaObc.EditSkala dwa\nclick TFormSkalaObc.ButtonOK\n"
                              "answer \"Mnożnik nie może być zerem\" OK\nexpect TFormSkalaObc.EditSkala 1,0\n"
                              "click TFormSkalaObc.SpeedButtonAnuluj\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_EQ(bajty("TYL"), tyl);
  EXPECT_EQ(bajty("LIB"), libb);
  // "M" stays down from the first run (and is let up for the calculation).
  ASSERT_EQ(Uruchom("Tobrin6", "expect TFormDane.SpeedButtonMenu 1\nclick TFormDane.StarySchematObc\nclick TFormDane.SkalujSilyL\n"
                              "set TFormSkalaObc.EditSkala 2\nclick TFormSkalaObc.ButtonOK\n"
                              "click TFormDane.ButtonKoniecObc\nclick TFormDane.SpeedButtonMenu\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(p.TYL);
  const std::vector<TObcLiniowe> po = Rekordy<TObcLiniowe>(p.LIB);
  ASSERT_EQ(po.size(), 2u);
  for (const TObcLiniowe& r : po) {
    ASSERT_GE(r.Typ, 1);
    ASSERT_LE(r.Typ, static_cast<std::int32_t>(typy.size()));
    const TTypLinii& t = typy[r.Typ - 1];
    EXPECT_FLOAT_EQ(t.PoczatekSily[2] * r.Pozycja1, -20);
    EXPECT_FLOAT_EQ(t.KoniecSily[2] * r.Pozycja2, -20);
  }
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 60, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 60, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1, 1).SilyKoniec[kMoment]), 90, 1e-4));
  w.Rownowaga(1, {0, 0, -120}, 1e-3);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// A wind type is given in the bars' own axes: the dialog turns the sketch's
// "[V] Układy wsp.prętów" on, and they stay drawn while the type is laid
// after OK; cancelled, they are drawn no longer. (The main window cannot be
// looked at while the dialog waits for its answer.)
TEST_F(OknoObcLiniowych, WindDialogShowsTheBarsAxesUntilCancelled) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  // With one load case the case is taken without the list.
  const std::string otworz = "click TFormDane.StarySchematObc\nexpect TFormDane.UkladyBelek 0\nclick TFormDane.TypuWiatr\n";
  EXPECT_EQ(Uruchom("Tobrin6", otworz + "set " + t + "EditPY -2\nclick " + t + "ButtonOK\nexpect TFormDane.UkladyBelek 1\n" + zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Uruchom("Tobrin6", otworz + "click " + t + "SpeedButtonAnuluj\nexpect TFormDane.UkladyBelek 0\n"), 0) << wynik_.Bledy;
}

// The temperature dialog of a shell follows what the window shows: its
// bars alone ("tylko Pręty") name the sides across the bars' axis, z` under
// the EN naming of the axes and y` otherwise, offer y`/z` when "Stała" is
// cleared and say "w przekroju"; its plane elements alone say "na
// grubości"; both shown, both. A shell worked as a wall only has "Stała"
// fixed and no thickness. A space frame names the axis as the bars do.
TEST_F(OknoObcLiniowych, TemperatureDialogOfAShellFollowsTheShownElements) {
  using W = TFormTermika::Widok;
  struct Przypadek {
    const char* nazwa;
    TypModeluZadania typ;
    W widok;
    bool en, tarcza;
    const char* strona;
    bool przekroj, grubosc, osie, stala;
  };
  const Przypadek przypadki[] = {
      {"pręty EN", TypModeluZadania::Powloka, W::Prety, true, false, "Na stronie (+z`)", true, false, true, true},
      {"pręty PN-B", TypModeluZadania::Powloka, W::Prety, false, false, "Na stronie (+y`)", true, false, true, true},
      {"powłoki", TypModeluZadania::Powloka, W::Powloki, true, false, "Na stronie (+) żółtej", false, true, false, true},
      {"wszystko", TypModeluZadania::Powloka, W::Wszystko, true, false, "Na stronie (+) żółtej", true, true, false, true},
      {"tarcza", TypModeluZadania::Powloka, W::Powloki, true, true, "Na stronie (+) żółtej", false, false, false, false},
      {"rama EN", TypModeluZadania::Rama3D, W::Wszystko, true, false, "Na stronie (+z`)", true, false, true, true},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    E().Naglowek().TypModelu = c.typ;
    E().Naglowek().TylkoTarcza = c.tarcza ? 1 : 0;
    E().Materialy.UkladWspEN = c.en;
    TFormTermika d(E(), obciazenia::ParametryTermiki{}, c.widok);
    EXPECT_EQ(d.Label1.Caption(), c.strona);
    EXPECT_EQ(d.LabelPrzekroj.Visible(), c.przekroj);
    EXPECT_EQ(d.LabelGrubosc.Visible(), c.grubosc);
    EXPECT_EQ(d.GroupBoxStala.Enabled(), c.stala);
    ASSERT_TRUE(d.CheckBoxStala.Checked());
    EXPECT_FALSE(d.GroupBoxOs.Visible());
    EXPECT_FALSE(d.CheckBoxUklad.Visible());
    d.CheckBoxStala.Click();
    ASSERT_FALSE(d.CheckBoxStala.Checked());
    EXPECT_EQ(d.GroupBoxOs.Visible(), c.osie);
    // The bars' systems come with the axes of the difference.
    EXPECT_EQ(d.CheckBoxUklad.Visible(), c.osie);
  }
}

// "Typu Ciężar.." on the two-span beam: a weight growing from −10 to −20
// kN/m is picked along an ordered line only, so the window, polygon and
// plane tools go and the segment is ticked; a uniform one keeps the window
// ticked. The dialog opens where the user left it the last time.
TEST_F(OknoObcLiniowych, VaryingLineLoadIsPickedAlongALineAndTheDialogKeepsItsPlace) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  EdycjaOkna& g = *f.EdycjaGeometrii;
  struct Przypadek {
    const char* koniec;
    bool okno;
  } const przypadki[] = {{"-20", false}, {"-10", true}};
  ui::TPoint miejsce{-1, -1};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.koniec);
    bool otwarty = false;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* t = dynamic_cast<TFormTypLin*>(&d);
      if (!t) return;
      otwarty = true;
      if (miejsce.X >= 0) {
        EXPECT_EQ(t->Left(), miejsce.X);
        EXPECT_EQ(t->Top(), miejsce.Y);
      } else {
        EXPECT_NE(t->Left(), 150);
      }
      t->SetLeft(150);
      t->SetTop(120);
      miejsce = {150, 120};
      t->EditPZ.SetText("-10");
      t->EditKZ.SetText(c.koniec);
      t->ButtonOK.Click();
    };
    f.ObciazeniaStatyczne->TypuCiezar.Click();
    ui::App().ModalHandler = nullptr;
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(g.OknoWybor.Visible(), c.okno);
    EXPECT_EQ(g.WielokatWybor.Visible() && !c.okno, false);
    EXPECT_EQ(g.PlaszczWybor.Visible() && !c.okno, false);
    EXPECT_TRUE(g.OdcinekWybor.Visible());
    EXPECT_EQ(g.OdcinekWybor.Checked(), !c.okno);
    EXPECT_EQ(g.OknoWybor.Checked(), c.okno);
    f.SpeedButtonZakoncz.Click();
  }
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Usuń wybrane" of line loads offers only what carries a load of the
// case: on the two-span beam with a weight on bar 1 alone, bar 1 can be
// picked and bar 2 cannot.
TEST_F(OknoObcLiniowych, DeletingPickedLineLoadsOffersOnlyTheLoadedBars) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  PlikiZadania& p = E().Pliki();
  ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{RownyTyp(TRodzajLinii::rlCiezar, "Ciężar pZ=-10 kN/m", -10)}), StanPliku::Ok);
  TObcLiniowe r{};
  r.Element = 1, r.Schemat = 1, r.Typ = 1, r.Pozycja1 = r.Pozycja2 = 1;
  ASSERT_EQ(p.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{r}), StanPliku::Ok);
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
  war.at(0).LinioweNaPretach = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  f.ObciazeniaStatyczne->UsunWybraneLin.Click();
  EXPECT_EQ(E().DoWyboruPrety, (std::vector<std::uint8_t>{1, 0}));
  f.SpeedButtonZakoncz.Click();
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "M" of the temperature dialog grows the dialog by
// the group of the ways of input with the buttons under it, and pressed
// again gives the room back; the group never covers the buttons.
TEST_F(OknoObcLiniowych, TemperatureWaysOfInputGrowTheDialogAndGiveTheRoomBack) {
  E().Naglowek().TypModelu = TypModeluZadania::Rama3D;
  TFormTermika d(E(), obciazenia::ParametryTermiki{}, TFormTermika::Widok::Wszystko);
  const int wysokosc = d.ClientHeight();
  ASSERT_FALSE(d.GroupBoxSposob.Visible());
  d.SpeedButtonMax.Click();
  ASSERT_TRUE(d.GroupBoxSposob.Visible());
  const ui::Control& g = d.GroupBoxSposob;
  EXPECT_GE(d.ClientHeight(), wysokosc + g.Height());
  for (const ui::Control* b : std::initializer_list<const ui::Control*>{&d.ButtonOK, &d.SpeedButtonMax}) {
    EXPECT_GE(b->Top(), g.Top() + g.Height()) << b->Name();
    EXPECT_LE(b->Top() + b->Height(), d.ClientHeight()) << b->Name();
  }
  d.SpeedButtonMax.Click();
  EXPECT_FALSE(d.GroupBoxSposob.Visible());
  EXPECT_EQ(d.ClientHeight(), wysokosc);
  EXPECT_TRUE(d.RadioButtonStale.Checked());
}

// The "?" beside each way of input of the temperature dialog (shown with
// "M") opens the advice of its keyword; the segment and the arc share one.
// A beam has neither the arc nor the plane, nor their "?".
TEST_F(OknoObcLiniowych, TemperatureWaysOfInputHaveTheirAdvice) {
  std::vector<std::string> okna;
  ASSERT_NO_FATAL_FAILURE(ZapisujPorady(okna));
  struct Przypadek {
    TypModeluZadania typ;
    std::vector<std::string> porady;
  } const przypadki[] = {
      {TypModeluZadania::Powloka,
       {"Porada: Wartość stała", "Porada: Wartość zmienna", "Porada: Wartość zmienna", "Porada: Linia odniesienia",
        "Porada: Płaszczyzna odniesienia"}},
      {TypModeluZadania::BelkaProsta,
       {"Porada: Wartość stała", "Porada: Wartość zmienna", "Porada: Linia odniesienia"}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(static_cast<int>(c.typ));
    E().Naglowek().TypModelu = c.typ;
    TFormTermika d(E(), obciazenia::ParametryTermiki{}, TFormTermika::Widok::Wszystko);
    d.SpeedButtonMax.Click();
    ASSERT_TRUE(d.GroupBoxSposob.Visible());
    okna.clear();
    for (ui::SpeedButton* b :
         {&d.SpeedButtonStale, &d.SpeedButtonOdc, &d.SpeedButtonLuk, &d.SpeedButtonLinia, &d.SpeedButtonPlaszcz})
      if (b->Visible()) b->Click();
    EXPECT_EQ(okna, c.porady);
    EXPECT_EQ(d.SpeedButtonLuk.Visible(), d.RadioButtonLuk.Visible());
    EXPECT_EQ(d.SpeedButtonPlaszcz.Visible(), d.RadioButtonPlaszcz.Visible());
  }
  ui::App().ModalHandler = nullptr;
}

// A case without a name is named for line loads as their definition
// starts, laid or not: the type dialog cancelled, then the case given its
// self weight, keeps "Siły liniowe" (the self weight names only a case with
// no name).
TEST_F(OknoObcLiniowych, CaseIsNamedAsTheLineLoadDefinitionStarts) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.TypuCiezar\n"
                              "click TFormTypLin.SpeedButtonAnuluj\nclick TFormDane.SpeedButtonCW\n"
                              "set TFormCW.EditZ -1\nclick TFormCW.ButtonOK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Siły liniowe");
  EXPECT_FALSE(E().Pliki().LIB.Istnieje());
}

// Wind in a task that names the bars' axes by the EN codes: y` and z` of
// kind 4 are exchanged between the rows and the record (row Z feeds the
// second slot, row Y the third); "osią Z" makes the type kind 6, whose
// slots are not exchanged. In the plane models the axis in the plane is
// then z`: its row is the one offered and it feeds the second slot, the
// one of the PN-B y`. Beams, walls and plates keep each slot on its axis.
// The EN options only for wind of an EN task; the bars' systems box only
// for wind outside walls. Expected slots from the rule: typed 1 in row Y
// and 2 in row Z.
TEST_F(OknoObcLiniowych, EnWindTakesItsRowsAndSlotsByModelTypeAndOption) {
  using T = TypModeluZadania;
  struct Przypadek {
    const char* nazwa;
    int typ;
    bool en;
    TRodzajLinii rodzaj;  // of the command
    bool osZ;             // "osią Z" clicked
    const char* wiersze;  // force rows shown
    TRodzajLinii zapisany;
    float py, pz;
    bool opcje, uklad;
  };
  const Przypadek przypadki[] = {
      {"rama 3D EN", T::Rama3D, true, TRodzajLinii::rlWiatr, false, "XYZ", TRodzajLinii::rlWiatr, 2, 1, true, true},
      {"rama 3D EN osią Z", T::Rama3D, true, TRodzajLinii::rlWiatr, true, "XYZ", TRodzajLinii::rlWiatrZ, 1, 2, true, true},
      {"rama 3D PN-B", T::Rama3D, false, TRodzajLinii::rlWiatr, false, "XYZ", TRodzajLinii::rlWiatr, 1, 2, false, true},
      {"rama 3D EN ciężar", T::Rama3D, true, TRodzajLinii::rlCiezar, false, "XYZ", TRodzajLinii::rlCiezar, 1, 2, false, false},
      {"rama płaska EN", T::RamaPlaska, true, TRodzajLinii::rlWiatr, false, "XZ", TRodzajLinii::rlWiatr, 2, 0, true, true},
      {"rama płaska EN osią Z", T::RamaPlaska, true, TRodzajLinii::rlWiatr, true, "XZ", TRodzajLinii::rlWiatrZ, 0, 2, true, true},
      {"rama płaska PN-B", T::RamaPlaska, false, TRodzajLinii::rlWiatr, false, "XY", TRodzajLinii::rlWiatr, 1, 0, false, true},
      {"kratownica płaska EN", T::KrataPlaska, true, TRodzajLinii::rlWiatr, false, "XZ", TRodzajLinii::rlWiatr, 2, 0, true, true},
      {"kratownica płaska PN-B", T::KrataPlaska, false, TRodzajLinii::rlWiatr, false, "XY", TRodzajLinii::rlWiatr, 1, 0, false, true},
      {"tarcza EN", T::Tarcza, true, TRodzajLinii::rlWiatr, false, "XY", TRodzajLinii::rlWiatr, 1, 0, true, false},
      {"belka EN", T::BelkaProsta, true, TRodzajLinii::rlWiatr, false, "XY", TRodzajLinii::rlWiatr, 1, 0, true, true},
      {"płyta EN", T::Plyta, true, TRodzajLinii::rlWiatr, false, "Z", TRodzajLinii::rlWiatr, 0, 2, true, true},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(c.typ);
    E().Materialy.UkladWspEN = c.en;
    TTypLinii typ{};
    typ.Rodzaj = c.rodzaj;
    TFormTypLin d(E(), typ, c.rodzaj == obciazenia::rlWiatr ? "Typu wiatr" : "Typu ciężar");
    EXPECT_EQ(d.GroupBox3.Visible(), c.opcje);
    EXPECT_EQ(d.CheckBoxUklad.Visible(), c.uklad);
    if (c.opcje) {
      EXPECT_TRUE(d.RadioButtonUp.Checked());
    }
    if (c.osZ) d.RadioButtonZ.Click();
    std::string wiersze;
    for (auto [pole, litera] : {std::pair{&d.EditPX, 'X'}, std::pair{&d.EditPY, 'Y'}, std::pair{&d.EditPZ, 'Z'}})
      if (pole->Visible()) wiersze += litera;
    EXPECT_EQ(wiersze, c.wiersze);
    d.EditPX.SetText("0");
    if (d.EditPY.Visible()) d.EditPY.SetText("1");
    if (d.EditPZ.Visible()) d.EditPZ.SetText("2");
    d.ButtonOK.Click();
    ASSERT_EQ(d.GetModalResult(), ui::mrOk);
    EXPECT_EQ(d.Typ.Rodzaj, c.zapisany);
    EXPECT_EQ(d.Typ.PoczatekSily[0], 0.0f);
    EXPECT_EQ(d.Typ.PoczatekSily[1], c.py);
    EXPECT_EQ(d.Typ.KoniecSily[1], c.py);
    EXPECT_EQ(d.Typ.PoczatekSily[2], c.pz);
    EXPECT_EQ(d.Typ.KoniecSily[2], c.pz);
  }
}

// A stored EN wind type of a space frame with 2 in the second slot and 1 in
// the third is shown with 1 in row Y and 2 in row Z, its option read-only
// ("układem pręta" for kind 4, "osią Z" for kind 6, not exchanged); "Zmień"
// and OK without typing give the record back byte for byte. A PN-B task
// reads the same record unexchanged and has no options.
TEST_F(OknoObcLiniowych, EnWindTypeIsShownInTheRowsItWasTypedIn) {
  E().Naglowek().TypModelu = TypModeluZadania::Rama3D;
  struct Przypadek {
    const char* nazwa;
    bool en;
    TRodzajLinii rodzaj;
    const char *y, *z;
  };
  const Przypadek przypadki[] = {
      {"EN układem pręta", true, TRodzajLinii::rlWiatr, "1 kN/m", "2 kN/m"},
      {"EN osią Z", true, TRodzajLinii::rlWiatrZ, "2 kN/m", "1 kN/m"},
      {"PN-B", false, TRodzajLinii::rlWiatr, "2 kN/m", "1 kN/m"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    E().Materialy.UkladWspEN = c.en;
    TTypLinii typ{};
    typ.Rodzaj = c.rodzaj;
    typ.Opis.Ustaw("Wiatr");
    typ.PoczatekSily[1] = typ.KoniecSily[1] = 2;
    typ.PoczatekSily[2] = typ.KoniecSily[2] = 1;
    TFormTypLin d(E(), typ, "Typu wiatr");
    d.Podglad(3);
    EXPECT_EQ(d.Caption(), "Obc.liniowe nr: 3 /Typu wiatr");
    EXPECT_FALSE(d.EditPX.Visible());
    EXPECT_EQ(d.EditPY.Text(), c.y);
    EXPECT_EQ(d.EditPZ.Text(), c.z);
    EXPECT_EQ(d.LabelY.Caption(), "oś y`");
    EXPECT_EQ(d.GroupBox3.Visible(), c.en);
    EXPECT_FALSE(d.GroupBox3.Enabled());
    EXPECT_EQ(d.RadioButtonZ.Checked(), c.en && c.rodzaj == obciazenia::rlWiatrZ);
    EXPECT_FALSE(d.CheckBoxUklad.Visible());
    d.SpeedButtonZmien.Click();
    EXPECT_TRUE(d.GroupBox3.Enabled());
    EXPECT_EQ(d.EditPY.Text(), c.y);
    d.ButtonOK.Click();
    ASSERT_EQ(d.GetModalResult(), ui::mrOk);
    EXPECT_EQ(BajtyOknoObcLiniowych(d.Typ), BajtyOknoObcLiniowych(typ));
  }
}

// An EN task (its concrete "PN-EN"): "Typu Wiatr.." on the two-span beam
// names row Z "oś z`" and offers "układem pręta"; -2 kN/m typed there is
// the load along the plane's local axis, stored in the second slot with
// the description "Wiatr pz=-2 kN/m". The dialog's boxes work the main
// window: "Układy wsp.w prętach" unticked hides the bars' systems the wind
// showed, "Z opisem" ticks "Opis sił ". The type shown again reads -2 in
// row Z, and "Zmień" with OK leaves .TYL as it was. Solved: the downward
// 2 kN/m on 6 m gives R1 = R3 = qL/2 = 6 kN and M(L/2) = qL²/8 = 9 kNm.
TEST_F(OknoObcLiniowych, EnWindOnTheBeamActsAlongZPrimeAndIsSolved) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  std::vector<TMaterial> mat = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(mat.size(), 1u);
  mat[0].Norma.Ustaw("PN-EN 1992-1-1:2008");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.TypuWiatr\nexpect " + t + "LabelZ oś z`\nexpect " +
                        t + "RadioButtonUp 1\nexpect " + t + "CheckBoxUklad 1\nexpect " + t + "CheckBoxOpis 0\nset " + t +
                        "EditPZ -2\nset " + t + "CheckBoxUklad 0\nset " + t + "CheckBoxOpis 1\nclick " + t +
                        "ButtonOK\nexpect TFormDane.UkladyBelek 0\nexpect TFormDane.OpisSilLiniowych 1\n" + calosc + zakoncz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajLinii::rlWiatr);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Wiatr pz=-2 kN/m");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(typy[0].PoczatekSily[k], k == 1 ? -2.0f : 0.0f) << k;
    EXPECT_EQ(typy[0].KoniecSily[k], k == 1 ? -2.0f : 0.0f) << k;
  }
  const std::string przed = BajtyOknoObcLiniowych(fs::path(Plik("TYL")));
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.PokazTypL1\nexpect " + t +
                                   "EditPZ -2 kN/m\nexpect " + t + "RadioButtonUp 1\nclick " + t + "SpeedButtonZmien\nclick " +
                                   t + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(BajtyOknoObcLiniowych(fs::path(Plik("TYL"))), przed);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 1);
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), 6, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2), 6, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1).SilyKoniec[kMoment]), 9, 1e-4));
}

// "M" of a grillage's type dialog shows the bars' systems (its line moments
// act about the bars' axes) and ticks the dialog's box; in a space frame it
// leaves them as they are.
TEST_F(OknoObcLiniowych, GrillageMomentsShowTheBarsSystems) {
  struct Przypadek {
    const char* nazwa;
    int typ;
    bool pokazane;
  };
  const Przypadek przypadki[] = {
      {"ruszt", TypModeluZadania::Ruszt, true},
      {"rama 3D", TypModeluZadania::Rama3D, false},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(c.typ);
    TTypLinii typ{};
    typ.Rodzaj = obciazenia::rlCiezar;
    TFormTypLin d(E(), typ, "Typu ciężar");
    std::vector<bool> wezwania;
    d.PodlaczOkno(false, nullptr, false, [&wezwania](bool pokaz) { wezwania.push_back(pokaz); });
    ASSERT_TRUE(d.SpeedButtonMax.Visible());
    d.SpeedButtonMax.Click();
    ASSERT_TRUE(d.SpeedButtonMax.Down());
    EXPECT_TRUE(d.GroupBoxMomenty.Visible());
    EXPECT_EQ(wezwania, c.pokazane ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(d.CheckBoxUklad.Checked(), c.pokazane);
  }
}

// The type dialogs open with the focus in the description, on OK when the
// settings ask for it ("HotKey" of CLOSE). Enter typed in the description
// moves to OK and leaves the dialog open; OK then takes the description.
TEST_F(OknoObcLiniowych, EnterInTheTypeDescriptionGoesToOk) {
  TTypLinii typ{};
  typ.Rodzaj = obciazenia::rlCiezar;
  typ.PoczatekSily[2] = typ.KoniecSily[2] = -5;
  auto fokusPrzyOtwarciu = [](ui::Form& f) {
    std::string fokus;
    ui::App().ModalHandler = [&fokus](ui::Form& o) {
      fokus = o.ActiveControl() ? o.ActiveControl()->Name() : "";
      o.SetModalResult(ui::mrCancel);
    };
    f.ShowModal();
    ui::App().ModalHandler = nullptr;
    return fokus;
  };
  for (bool naOK : {false, true}) {
    SCOPED_TRACE(naOK ? "na OK" : "w opisie");
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK));
    const std::string oczekiwany = naOK ? "ButtonOK" : "EditOpis";
    TFormTypLin sily(E(), typ, "Typu ciężar");
    EXPECT_EQ(fokusPrzyOtwarciu(sily), oczekiwany);
    TFormTypLod lod(E(), TTypLinii{});
    EXPECT_EQ(fokusPrzyOtwarciu(lod), oczekiwany);
  }
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", false));
  TFormTypLin d(E(), typ, "Typu ciężar");
  std::string fokus;
  int wynik = -1;
  ui::App().ModalHandler = [&](ui::Form& f) {
    d.EditOpis.SetFocus();
    d.EditOpis.SetText("Strop");
    f.PressKey(&d.EditOpis, ui::VK_RETURN, 0, '\r');
    fokus = f.ActiveControl() ? f.ActiveControl()->Name() : "";
    wynik = f.GetModalResult();
    d.ButtonOK.Click();
  };
  ASSERT_EQ(d.ShowModal(), ui::mrOk);
  EXPECT_EQ(fokus, "ButtonOK");
  EXPECT_EQ(wynik, 0);
  EXPECT_EQ(d.Typ.Opis.Tekst(), "Strop");
}

// "Pokaż typ" of an ice type: the ice dialog shows the stored layer for
// reading ("Obc.liniowe nr: 1 /Oblodzenie", 0,01 m, 9 kN/m^3, gravity
// -1 along Z, no arrows, no "Anuluj", "OK"); a new description typed is
// stored and every value stays.
TEST_F(OknoObcLiniowych, StoredIceTypeIsShownForReadingAndTakesANewDescription) {
  ASSERT_NO_FATAL_FAILURE(Belka({Podpora(1, {0, 2}), Podpora(3, {2})}, 1));
  TTypLinii lod{};
  lod.Rodzaj = obciazenia::rlLod;
  lod.Opis.Ustaw("Lód Z t=0,01m/g=9kN/m^3");
  lod.PoczatekSily[2] = -1;
  lod.KoniecSily[0] = 0.01f;
  lod.KoniecSily[1] = 9;
  ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{lod}), StanPliku::Ok);
  {
    TFormTypLod d(E(), lod);
    d.Podglad(1);
    EXPECT_EQ(d.Caption(), "Obc.liniowe nr: 1 /Oblodzenie");
    EXPECT_FALSE(d.UpDownGr.Visible());
    EXPECT_FALSE(d.UpDownCW.Visible());
    EXPECT_FALSE(d.SpeedButtonAnuluj.Visible());
    EXPECT_FALSE(d.GroupBoxGrawitacja.Enabled());
    EXPECT_EQ(d.ButtonOK.Hint(), "Zamykanie okna");
  }
  const std::string o = "TFormTypLod.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.PokazTypL1\nexpect " + o +
                                   "EditGr 0,01 m\nexpect " + o + "EditCW 9 kN/m^3\nexpect " + o + "EditZ -1\nexpect " + o +
                                   "ButtonOK OK\nset " + o + "EditOpis Szron\nclick " + o + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TTypLinii> typy = Rekordy<TTypLinii>(E().Pliki().TYL);
  ASSERT_EQ(typy.size(), 1u);
  TTypLinii oczekiwany = lod;
  oczekiwany.Opis.Ustaw("Szron");
  EXPECT_EQ(BajtyOknoObcLiniowych(typy[0]), BajtyOknoObcLiniowych(oczekiwany));
}

}  // namespace
}  // namespace qd6::edytor::test
