// Pressures laid on plane elements through the editor's load commands: the
// load sum of the case is the area integral of the pressure, and the real
// Kalder6 applies the same load (its .SUM) and balances it by the support
// reactions.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "common/rejestr.h"
#include "editor/obciazenia/krawedzie.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/rozklad.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "editor/schematy.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class Cisnienia : public TestDrogi {
 protected:
  // nx x ny four-node elements over punkt(i, j); node (i, j) is number
  // j (nx + 1) + i + 1; 0.2 m thick, E = 30000 MPa.
  template <class F>
  void Siatka(int typ, int nx, int ny, F punkt, const std::vector<TPodpora>& podpory) {
    Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) wezly.push_back(punkt(i, j));
    auto W = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
    H().OczkoX = H().OczkoY = 0.3f;  // the mesh cell every plate start gives
    Zapisz(typ, wezly, {}, el, podpory);
  }
  // A shell wall 2 m wide and 3 m high in the XZ plane, 2 x 3 elements,
  // fixed along its foot, with one empty load case; numbers in the
  // variable format.
  void ScianaPowloki() {
    std::vector<TPodpora> podstawa;
    for (int n = 1; n <= 3; ++n) podstawa.push_back(Podpora(n, 1, {0, 1, 2, 3, 4, 5}));
    ASSERT_NO_FATAL_FAILURE(Siatka(10, 2, 3, [](int i, int j) { return TWezel{1.0 * i, 0, 1.0 * j}; }, podstawa));
    Schematy({edytor::NowyRekordSchematu()});
    H().MiejscaSzkicu = -1;
    edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  }
  // A shell of two plates 2 x 2 m at z = 3 (nodes 1..6) on a column from
  // node 7 (2, 1, 0) to node 2, fixed at its foot; one empty load case.
  void PowlokaZeSlupem() {
    Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().OczkoX = H().OczkoY = 0.3f;
    Zapisz(10, {{0, 0, 3}, {2, 0, 3}, {4, 0, 3}, {0, 2, 3}, {2, 2, 3}, {4, 2, 3}, {2, 1, 0}}, {Pret(7, 2)},
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(7, 1, {0, 1, 2, 3, 4, 5})});
    Schematy({edytor::NowyRekordSchematu()});
    H().MiejscaSzkicu = -1;
    edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  }
  std::vector<std::int32_t> Wszystkie() {
    std::vector<std::int32_t> v;
    for (std::size_t k = 1; k <= E().ElementyPlaskie.size(); ++k) v.push_back(static_cast<std::int32_t>(k));
    return v;
  }
  // Where the editor's sketch draws the nodes after `przed` has set the
  // window's view as the script will.
  std::vector<ui::TPoint> Piksele(const std::function<void(edytor::TFormDane&)>& przed = {}) {
    edytor::TFormDane f(edytor::StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    if (przed) przed(f);
    return E().Widok.PunktyWezlow;
  }
  static std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
};

// A plate 4 x 3 m of 2 x 2 elements on its four corners under p = 5 kPa
// downwards: 60 kN.
TEST_F(Cisnienia, PlytaPodCisnieniemSumaRownaCalce) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t.P[0] = -5;
  t.Opis.Ustaw("Ciągłe (-5 kPa)");
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  const std::int32_t typ = ob::DodajTypObcCiaglego(E(), t);
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), typ));
  // Laid with no definition before it, the unnamed case takes the name of
  // laid continuous loads.
  EXPECT_EQ(E().BiezacySchemat.Nazwa.Tekst(), "Ciągłe zmienne");
  ob::ZapiszSchemat(E());
  ASSERT_EQ(E().Obciazenia.Cisnienia.size(), 4u);
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -60, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {0, 0, -60}, 1e-4);
}

// A wall (shell, in the XZ plane) 2 m long and 3 m high of 2 x 3 elements,
// fixed at its foot, with water (10 kN/m3) up to its top on one side: the
// resultant is gamma H^2 / 2 per metre, 10 x 9 / 2 x 2 = 90 kN, normal to
// the wall. Taken at the element centres the linear pressure integrates
// exactly. A liquid level at 1.2 m leaves the two upper rows unloaded.
TEST_F(Cisnienia, ScianaParcieHydrostatyczneSumaRownaCalce) {
  std::vector<TPodpora> podstawa;
  for (int n = 1; n <= 3; ++n) podstawa.push_back(Podpora(n, 1, {0, 1, 2, 3, 4, 5}));
  ASSERT_NO_FATAL_FAILURE(Siatka(10, 2, 3, [](int i, int j) { return TWezel{1.0 * i, 0, 1.0 * j}; }, podstawa));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcHydro;
  t.P[0] = 3;    // level, m
  t.P[1] = 10;   // unit weight, kN/m3
  t.P[3] = 1;    // side
  t.P[6] = -1;   // gravity along -Z
  t.Opis.Ustaw("Hydro (3)");
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  const std::int32_t typ = ob::DodajTypObcCiaglego(E(), t);
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), typ));
  ob::ZapiszSchemat(E());
  const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(std::fabs(s.P[1]), 90, 1e-6);
  EXPECT_NEAR(s.P[0], 0, 1e-9);
  EXPECT_NEAR(s.P[2], 0, 1e-9);

  // Case 2: the level at 1.2 m: only the lowest row (centres at 0.5 m).
  t.P[0] = 1.2f;
  ASSERT_TRUE(ob::NowySchemat(E(), 2));
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), ob::DodajTypObcCiaglego(E(), t)));
  EXPECT_EQ(E().Obciazenia.Cisnienia.size(), 2u);
  ob::ZapiszSchemat(E());
  const double dolny = 10 * (1.2 - 0.5) * 2;
  EXPECT_NEAR(std::fabs(ob::LiczSumyObciazen(E()).P[1]), dolny, 1e-5);
  edytor::ZakonczObciazenia(edytor::StanEdytora());

  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);
  // The solver applies the load the sums give, and the foot holds it.
  w.Rownowaga(1, {0, s.P[1], 0}, 1e-4);
  w.Rownowaga(2, {0, std::copysign(dolny, s.P[1]), 0}, 1e-4);
}

// The same plate through the real Tobrin6 driven by a script: "Ciśnienia.."
// of a plate opens " Płyta" offering -1 kPa, 5 kPa down is typed, and a
// window over the whole sketch picks the four elements. Read back: one
// type "Ciągłe (-5 kPa)", four records of case 1; the load sum of the case
// is the area integral, -5 · 4 · 3 = -60 kN, and the real Kalder6's
// reactions balance it. "Cofnij obciążenie" then gives .CIS, .TYC and
// .WAR back byte for byte.
TEST_F(Cisnienia, CisnienieZOknaNaWybranychElementachSumaRownaCalce) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
  Schematy({edytor::NowyRekordSchematu()});
  // Numbers in the variable format: the editor asks nothing at its start.
  H().MiejscaSzkicu = -1;
  edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  auto bajty = [&](const char* ext) {
    std::ifstream f(folder_ / (std::string("Test.") + ext), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(f), {}};
  };
  const std::string war = bajty("WAR");
  const std::string d = "TFormStaleCis.";
  const std::string s = "program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.Cisnienie\nexpect " + d +
                        "Label1 Ciągłe\nexpect " + d + "EditCis -1 kPa\nset " + d + "EditCis -5\nclick " + d +
                        "ButtonOK\nmouse TFormDane.PaintBoxSzkic down 5 5\n"
                        "mouse TFormDane.PaintBoxSzkic up 1900 1400\nclick TFormDane.SpeedButtonZakoncz\n";
  ::setenv("QD6_UI", "headless", 1);
  auto uruchom = [&](const std::string& skrypt) {
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(), skrypt);
    EXPECT_EQ(w.Kod, 0) << w.Bledy;
  };
  uruchom(s + "click TFormDane.CofnijObc\n");
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.TYC"));
  EXPECT_EQ(bajty("WAR"), war);
  uruchom(s);

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcCiezar);
  EXPECT_EQ(typy[0].P[0], -5.0f);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Ciągłe (-5 kPa)");
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  for (std::size_t k = 0; k < cis.size(); ++k) {
    EXPECT_EQ(cis[k].Element, static_cast<std::int32_t>(k + 1));
    EXPECT_EQ(cis[k].Schemat, 1);
    EXPECT_EQ(cis[k].Typ, 1);
  }
  // The case opened here from the files the program left.
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -60, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, -60}, 1e-4);
}

// The pressure dialogs offer the window's way of showing pressures: the
// constant-pressure dialog opens with "Wektory" (the window's way at its
// start); "Kolory" clicked there ticks the window's item, which the next
// run of the program keeps and the full dialog ("M" down) shows too;
// "Słupki" clicked in it ticks that item. Cancelled, nothing is written.
TEST_F(Cisnienia, PressureDialogsFollowAndSetTheWindowsDisplay) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
  Schematy({edytor::NowyRekordSchematu()});
  H().MiejscaSzkicu = -1;
  edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  ::setenv("QD6_UI", "headless", 1);
  auto uruchom = [&](const std::string& skrypt) {
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(), "program Tobrin6\nclick TFormDane.StarySchematObc\n" + skrypt);
    EXPECT_EQ(w.Kod, 0) << w.Bledy << w.Niewykonane;
  };
  const std::string d = "TFormStaleCis.", c = "TFormCiagle.";
  uruchom("click TFormDane.Cisnienie\nexpect " + d + "RadioButtonWek 1\nexpect " + d + "RadioButtonKol 0\nclick " + d +
          "RadioButtonKol\nclick " + d + "SpeedButtonAnuluj\nexpect TFormDane.KoloryCis 1\nexpect TFormDane.WektoryCis 0\n");
  uruchom("expect TFormDane.KoloryCis 1\nclick TFormDane.Cisnienie\nexpect " + d + "RadioButtonKol 1\nclick " + d +
          "SpeedButtonAnuluj\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\nexpect " + c +
          "RadioButtonKol 1\nclick " + c + "RadioButtonSlu\nclick " + c +
          "SpeedButtonAnuluj\nexpect TFormDane.SlupkiCis 1\nexpect TFormDane.KoloryCis 0\n");
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.TYC"));
}

// A shell of two elements with a column under it: "Siły liniowe" asks
// "Wybierz powłoki lub pręty" first; "Pręty" shows the bars alone, so the
// menu offers "Typu Lód.." (ice loads bars only), "Powłoki" the shells
// alone; the question closed without a choice abandons the command and
// leaves both kinds shown.
TEST_F(Cisnienia, LineLoadsOfAShellAskForBarsOrShells) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZeSlupem());
  ::setenv("QD6_UI", "headless", 1);
  struct Przypadek {
    const char* odpowiedz;
    const char* widoki;
  } const przypadki[] = {{"Pręty", "expect TFormDane.TylkoBelki 1\n"},
                         {"Powłoki", "expect TFormDane.TylkoPlyty 1\n"},
                         {"close", "expect TFormDane.TylkoBelki 0\nexpect TFormDane.TylkoPlyty 0\n"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    std::string skrypt = std::string("program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonSilyL\n") +
                         "answer \"Wybierz powłoki lub pręty\" " + p.odpowiedz + "\n" + p.widoki;
    if (std::string(p.odpowiedz) == "Pręty") skrypt += "click TFormDane.TypuLod\nclick TFormTypLod.SpeedButtonAnuluj\n";
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(), skrypt + "click TFormDane.ButtonKoniecObc\n");
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
  }
}

// The same shell of two plates and a column: with "Powłoki" chosen a weight
// of −10 kN/m goes on the plates' edges between consecutive picked nodes,
// not on the column, which is not shown. The edges of plane elements are
// picked along ordered lines only (the window is not offered): in the plan
// view a segment from node 1 to node 3 and one from node 4 to node 6 give
// the sides 1-2, 2-3, 4-5, 5-6.
TEST_F(Cisnienia, LineLoadOfAShellShownWithoutBarsGoesOnTheEdges) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZeSlupem());
  const std::vector<ui::TPoint> px = Piksele([](edytor::TFormDane& f) {
    f.SpeedButtonXY.Click();
    f.TylkoPlyty.Click();
  });
  ASSERT_EQ(px.size(), 7u);
  ::setenv("QD6_UI", "headless", 1);
  const std::string t = "TFormTypLin.";
  const auto w = testy::UruchomProgram(
      std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(),
      "program Tobrin6\nclick TFormDane.SpeedButtonXY\nclick TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonSilyL\n"
      "answer \"Wybierz powłoki lub pręty\" Powłoki\nclick TFormDane.TypuCiezar\nset " + t + "EditPZ -10\nclick " + t +
          "ButtonOK\nexpect TFormDane.OdcinekWybor 1\n" + Klik(px[0]) + Klik(px[2]) + Klik(px[3]) + Klik(px[5]) +
          "click TFormDane.SpeedButtonZakoncz\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
  EXPECT_FALSE(P().LIB.Istnieje());
  std::vector<TObcLiniowe> lip;
  ASSERT_EQ(P().LIP.CzytajWszystkie(lip), StanPliku::Ok);
  std::set<std::pair<int, int>> boki;
  for (const TObcLiniowe& r : lip) boki.insert({std::min(r.Wezel1, r.Wezel2), std::max(r.Wezel1, r.Wezel2)});
  EXPECT_EQ(boki, (std::set<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}, {5, 6}}));
  EXPECT_EQ(lip.size(), 4u);
}

// The wall of the hydrostatic case through the real Tobrin6: "Hydrostatyczne.."
// offers the wall's top (3 m) as the level, 10 kN/m³ and gravity along -Z;
// accepted as they are and a window over the sketch picks the six elements.
// Read back: one type of kind 4 "Hydro (3 m)", six records; the sum of the
// case is γH²/2 · 2 m = 90 kN normal to the wall, and the real Kalder6's
// foot holds it.
TEST_F(Cisnienia, ParcieHydrostatyczneZOknaSumaRownaCalce) {
  ASSERT_NO_FATAL_FAILURE(ScianaPowloki());
  const std::string d = "TFormHydro.";
  ::setenv("QD6_UI", "headless", 1);
  const auto w = testy::UruchomProgram(
      std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(),
      "program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Hydro\nexpect " + d + "EditH 3 m\nexpect " +
          d + "EditGam 10 kN/m^3\nexpect " + d + "EditZ -1\nclick " + d +
          "ButtonOK\nmouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
          "click TFormDane.SpeedButtonZakoncz\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcHydro);
  EXPECT_EQ(typy[0].P[0], 3.0f);
  EXPECT_EQ(typy[0].P[1], 10.0f);
  EXPECT_EQ(typy[0].P[3], 1.0f);
  EXPECT_EQ(typy[0].P[6], -1.0f);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Hydro (3 m)");
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  EXPECT_EQ(cis.size(), 6u);
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(std::fabs(s.P[1]), 90, 1e-6);
  EXPECT_NEAR(s.P[0], 0, 1e-9);
  EXPECT_NEAR(s.P[2], 0, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, s.P[1], 0}, 1e-4);
}

// The wet side stays the one given before: "Zielona (-)" chosen for the
// first hydrostatic load, the dialog opened again for the next one offers
// "Zielona (-)", and OK there keeps the side; every type stored holds -1.
// The dialog also offers the window's way of showing pressures and its
// arrows step within their bounds.
TEST_F(Cisnienia, HydrostaticDialogKeepsTheWetSideOfTheLastType) {
  ASSERT_NO_FATAL_FAILURE(ScianaPowloki());
  const std::string d = "TFormHydro.";
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  ::setenv("QD6_UI", "headless", 1);
  const auto w = testy::UruchomProgram(
      std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(),
      "program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Hydro\n"
      "expect " + d + "RadioButtonPlus 1\nexpect " + d + "RadioButtonWek 1\nset " + d + "RadioButtonMinus 1\nclick " + d +
          "ButtonOK\n" + okno + "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.Hydro\nexpect " + d +
          "RadioButtonMinus 1\nclick " + d + "ButtonOK\n" + okno + "click TFormDane.SpeedButtonZakoncz\n" +
          // The arrows: gravity by 0,1 within -1 ... 1, the unit weight
          // never below 1e-6 (then 1), and nothing is stored on "Anuluj".
          "click TFormDane.Hydro\nset " + d + "EditX 0,95\nclick " + d + "UpDownX up\nexpect " + d + "EditX 1\nclick " +
          d + "UpDownX up\nexpect " + d + "EditX 1\nset " + d + "EditGam 1 kN/m^3\nclick " + d + "UpDownGam down\nexpect " +
          d + "EditGam 1 kN/m^3\nclick " + d + "UpDownGam up\nexpect " + d + "EditGam 2 kN/m^3\nset " + d +
          "EditOpis Woda\nclick " + d + "SpeedButton1\nexpect " + d + "EditOpis \nclick " + d + "SpeedButtonAnuluj\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy << w.Niewykonane;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_FALSE(typy.empty());
  for (const TTypObcCiaglego& t : typy) {
    EXPECT_EQ(t.Rodzaj, TRodzajObcCiaglego::rcHydro);
    EXPECT_EQ(t.P[3], -1.0f);
  }
}

// A line load on plate edges through the real Tobrin6: the weight type of
// 10 kN/m down (row Z of a plate; "Siły liniowe" of a plate without types
// starts it at once) is picked along ordered lines, the segment tool
// ticked and the window not offered; a segment along each of the three
// rows of nodes takes the edges between consecutive nodes, 2 x 2 m each. Read back: six
// edge records of case 1, each a side of an element, both positions 1 (a
// uniform load); the real Kalder6's corner supports hold 10 · 12 = 120 kN.
TEST_F(Cisnienia, ObciazenieKrawedziPlytyZOknaRownowazaReakcje) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
  Schematy({edytor::NowyRekordSchematu()});
  H().MiejscaSzkicu = -1;
  edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  const std::string t = "TFormTypLin.";
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 9u);
  std::string rzedy;
  for (int j = 0; j < 3; ++j) rzedy += Klik(px[3 * j]) + Klik(px[3 * j + 2]);
  ::setenv("QD6_UI", "headless", 1);
  const auto w = testy::UruchomProgram(
      std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(),
      "program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonSilyL\nexpect " + t +
          "LabelZ Oś Z\nset " + t + "EditPZ -10\nclick " + t + "ButtonOK\nexpect TFormDane.OdcinekWybor 1\n" + rzedy +
          "click TFormDane.SpeedButtonZakoncz\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
  std::vector<TObcLiniowe> lip;
  ASSERT_EQ(P().LIP.CzytajWszystkie(lip), StanPliku::Ok);
  ASSERT_EQ(lip.size(), 6u);
  // The sides of the 2 x 2 elements along X: node (i, j) is 3j + i + 1.
  const std::set<std::pair<int, int>> boki = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
  for (const TObcLiniowe& r : lip) {
    EXPECT_EQ(boki.count({std::min(r.Wezel1, r.Wezel2), std::max(r.Wezel1, r.Wezel2)}), 1u)
        << r.Wezel1 << "-" << r.Wezel2;
    EXPECT_EQ(r.Element, 0);
    EXPECT_EQ(r.Schemat, 1);
    EXPECT_EQ(r.Typ, 1);
    EXPECT_EQ(r.Pozycja1, 1.0f);
    EXPECT_EQ(r.Pozycja2, 1.0f);
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, -120}, 1e-4);
}

// Edges along picked nodes, through the library: a type from 0 to 10 kN/m
// runs over the picked line (nodes 3, 2, 1 along 4 m: positions 0-0.5 and
// 0.5-1, the edges turned to the picking direction); a segment from node 1
// to node 3, which share no element, is refused with its message and lays
// nothing; a pair that is no side (nodes 1 and 5 cross element 1) is left
// out.
TEST_F(Cisnienia, KrawedzieWzdluzWybranychWezlow) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; }, {}));
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlLiniowe;
  t.KoniecSily[2] = 10;
  const std::int32_t typ = ob::DodajTypLinii(E(), t);
  ASSERT_TRUE(ob::PrzylozSilyNaKrawedziach(E(), {3, 2, 1}, typ, true));
  const auto& lip = E().Obciazenia.LinioweNaKrawedziach;
  ASSERT_EQ(lip.size(), 2u);
  const float oczekiwane[2][4] = {{3, 2, 0, 0.5f}, {2, 1, 0.5f, 1}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(lip[k].Wezel1, oczekiwane[k][0]);
    EXPECT_EQ(lip[k].Wezel2, oczekiwane[k][1]);
    EXPECT_FLOAT_EQ(lip[k].Pozycja1, oczekiwane[k][2]);
    EXPECT_FLOAT_EQ(lip[k].Pozycja2, oczekiwane[k][3]);
  }
  komunikaty_.clear();
  EXPECT_FALSE(ob::PrzylozSilyNaKrawedziach(E(), {1, 3}, typ, true));
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Linia obciążenia z przerwami");
  ASSERT_TRUE(ob::PrzylozSilyNaKrawedziach(E(), {1, 5}, typ, false));
  EXPECT_EQ(E().Obciazenia.LinioweNaKrawedziach.size(), 2u);
}


// "Zamień obc.." of the pressure menu, reached through the panel's button
// "Ciągłe" of a plate whose task has continuous types: in case 1 the type
// of -5 kPa is replaced by a new one of -8 kPa (".Nowe", " Płyta"), with
// "Wszystkie schematy" unticked, so case 2 keeps -5 kPa. By hand the sums
// are -8 · 4 · 3 = -96 kN and -5 · 4 · 3 = -60 kN, and the real Kalder6's
// reactions balance them. Cancelling the new type's dialog makes no type
// and leaves every load on its type.
TEST_F(Cisnienia, ZamianaTypuCiaglegoNaNowyTylkoWTymSchemacie) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
  H().MiejscaSzkicu = -1;
  edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t.P[0] = -5;
  t.Opis.Ustaw("Ciągłe (-5 kPa)");
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(ob::NowySchemat(E(), n));
    ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), ob::DodajTypObcCiaglego(E(), t)));
    ob::ZapiszSchemat(E());
    edytor::ZakonczObciazenia(edytor::StanEdytora());
  }
  ASSERT_EQ(H().LiczbaSchematow, 2);
  ::setenv("QD6_UI", "headless", 1);
  auto uruchom = [&](const std::string& skrypt) {
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(), "program Tobrin6\n" + skrypt);
    EXPECT_EQ(w.Kod, 0) << w.Bledy;
  };
  const std::string z = "TFormZamien.";
  const std::string poczatek = "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 0\n"
                               "click TFormListy.ButtonOK\nclick TFormDane.SpeedButtonCis\n"
                               "click TFormDane.ZamienObcCis\nchoose " + z + "ListBoxMat 0\nchoose " + z +
                               "ListBoxZam 1\nclick " + z + "ButtonOK\n";
  auto typyCisnien = [&] {
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    std::vector<TCisnienie> cis;
    EXPECT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
    for (const TCisnienie& c : cis) v.push_back({c.Schemat, c.Typ});
    return v;
  };
  const auto przed = typyCisnien();
  uruchom(poczatek + "click TFormStaleCis.SpeedButtonAnuluj\n");
  EXPECT_EQ(P().TYC.LiczbaRekordow(), 1);
  EXPECT_EQ(typyCisnien(), przed);

  uruchom(poczatek + "set TFormStaleCis.EditCis -8\nclick TFormStaleCis.ButtonOK\n");
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajObcCiaglego::rcCiezar);
  // (P2, stored equal to P1, is turned into the plate's constant form when
  // the case is opened again; the sums below read the value.)
  EXPECT_EQ(typy[1].P[0], -8.0f);
  EXPECT_EQ(typy[1].Opis.Tekst(), "Ciągłe (-8 kPa)");
  for (const auto& [schemat, typ] : typyCisnien()) EXPECT_EQ(typ, schemat == 1 ? 2 : 1) << schemat;

  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(ob::OtworzSchemat(E(), n));
    EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], n == 1 ? -96 : -60, 1e-9);
    edytor::ZakonczObciazenia(edytor::StanEdytora());
  }
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);
  w.Rownowaga(1, {0, 0, -96}, 1e-4);
  w.Rownowaga(2, {0, 0, -60}, 1e-4);
}

// A plate 6 x 2 m of 1 m elements on its corners, p = 5 kPa down on all of
// it in case 1, 1 kPa on element 1 in case 2. Dividing lines x = 2; 4 and
// y = 1 cut case 1 into six cells of 2 m² (x outer, y inner: cases 1..6),
// each carrying 10 kN; case 2 becomes case 7. A line through element
// centres (x = 1.5) leaves those elements in case 1; a line within 0.001 of
// the plate's edge adds no cell.
TEST_F(Cisnienia, DividingLinesMakeCellsThatCarryTheirShare) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 6, 2, [](int i, int j) { return TWezel{1.0 * i, 1.0 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(7, 1, {2}), Podpora(15, 1, {2}), Podpora(21, 1, {2})}));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t.P[0] = -5;
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), ob::DodajTypObcCiaglego(E(), t)));
  ob::ZapiszSchemat(E());
  t.P[0] = -1;
  ASSERT_TRUE(ob::NowySchemat(E(), 2));
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1}, ob::DodajTypObcCiaglego(E(), t)));
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  // A plate is checked by its model type: pressures alone go on.
  ASSERT_TRUE(ob::MoznaRozlozyc(E(), 1, false, false));

  // Element k (1..12) lies at i = (k - 1) % 6, j = (k - 1) / 6.
  {
    const auto naLinii = ob::PodzialLiniami(E(), 1, "1,5", "");
    for (const auto& [el, komorka] : naLinii) EXPECT_NE((el - 1) % 6, 1) << el;
    EXPECT_EQ(naLinii.size(), 10u);
    std::int32_t K = 0;
    for (const auto& [el, komorka] : ob::PodzialLiniami(E(), 1, "6,0005;", "0,0004")) K = std::max(K, komorka);
    EXPECT_EQ(K, 0);
  }
  const auto podzial = ob::PodzialLiniami(E(), 1, "2;4;", "1");
  ASSERT_EQ(podzial.size(), 12u);
  ASSERT_EQ(ob::UtworzSchematyZmienne(E(), 1, podzial), 6);
  ASSERT_EQ(H().LiczbaSchematow, 7);
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  for (const TCisnienie& r : cis) {
    if (r.Schemat == 7) {
      EXPECT_EQ(r.Element, 1);
      continue;
    }
    const int i = (r.Element - 1) % 6, j = (r.Element - 1) / 6;
    EXPECT_EQ(r.Schemat, 1 + 2 * (i / 2) + j) << r.Element;
  }
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(7);
  for (int v = 1; v <= 6; ++v) w.Rownowaga(v, {0, 0, -10}, 1e-4);
  w.Rownowaga(7, {0, 0, -1}, 1e-4);
}

// Self weight of the 4 x 3 m plate, 0,2 m thick, of 25 kN/m3 with gravity
// along -Z: 4 · 3 · 0,2 · 25 = 60 kN down in the editor's sums and in the
// real Kalder6's. A lumped mass of 1000 kg at node 5 in a case that adds
// the weight of masses adds 1000 · 9,81 / 1000 = 9,81 kN; without the
// mass file the case's flag is cleared and the mass adds nothing.
TEST_F(Cisnienia, CiezarWlasnyPlytyIMasSkupionych) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
  std::vector<TMaterial> mat;
  ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  mat[0].CiezarObjetosciowy = 25;
  ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  TSchematObciazen c = edytor::NowyRekordSchematu();
  c.Grawitacja[2] = -1;
  Schematy({c});
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -60, 1e-9);
  TMasa m{};
  m.Wezel = 5, m.Masa = 1000;
  ASSERT_EQ(P().MAS.ZapiszWszystkie(std::vector<TMasa>{m}), StanPliku::Ok);
  E().BiezacySchemat.CiezarMasSkupionych = 1;
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -69.81, 1e-5);
  ASSERT_EQ(P().MAS.Usun(), StanPliku::Ok);
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -60, 1e-9);
  EXPECT_EQ(E().BiezacySchemat.CiezarMasSkupionych, 0);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, -60}, 1e-4);
}

// An axisymmetric ring section, r from 1 to 2 m and y from 0 to 1 m (one
// element), held along Y at its foot (the hoops hold it radially). On its top edge (node 3 at r = 2 to
// node 4 at r = 1) a pressure of 10 kPa pushing into the element acts on
// the annulus π (2² - 1²) = 3π m²: 30π kN down; water with its surface at
// y = 3 m (10 kN/m³) is 2 m deep there: 10 · 2 · 3π = 60π kN down.
TEST_F(Cisnienia, SumyCiaglychOsiowychPierscienia) {
  ASSERT_NO_FATAL_FAILURE(Siatka(7, 1, 1, [](int i, int j) { return TWezel{1.0 + i, 1.0 * j, 0}; },
                                 {Podpora(1, 1, {1}), Podpora(2, 1, {1})}));
  TTypObcCiaglego cisnienie{}, woda{};
  cisnienie.Rodzaj = TRodzajObcCiaglego::rcCisnienie, cisnienie.P[0] = 10;
  woda.Rodzaj = TRodzajObcCiaglego::rcHydro, woda.P[0] = 3, woda.P[1] = 10;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{cisnienie, woda}), StanPliku::Ok);
  std::vector<TObcLiniowe> lic;
  for (std::int32_t v : {1, 2}) {
    TObcLiniowe r{};
    r.Element = 1, r.Wezel1 = 3, r.Wezel2 = 4, r.Schemat = v, r.Typ = v;
    lic.push_back(r);
  }
  ASSERT_EQ(P().LIC.ZapiszWszystkie(lic), StanPliku::Ok);
  TSchematObciazen c = edytor::NowyRekordSchematu();
  c.Ciagle = 1;
  Schematy({c, c});
  const double pi = std::acos(-1.0), oczekiwane[2] = {-30 * pi, -60 * pi};
  for (int v = 1; v <= 2; ++v) {
    ASSERT_TRUE(ob::OtworzSchemat(E(), v));
    const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
    EXPECT_NEAR(s.P[0], 0, 1e-9) << v;
    EXPECT_NEAR(s.P[1], oczekiwane[v - 1], 1e-6) << v;
    edytor::ZakonczObciazenia(edytor::StanEdytora());
  }
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);
  for (int v = 1; v <= 2; ++v) w.Rownowaga(v, {0, oczekiwane[v - 1], 0}, 1e-3);
}

// A liquid flowing round a cylinder of axis Z through the origin (its
// section through (1, 0), (0, 1), (-1, 0)) loads a wall panel in the plane
// x = 1, 1 m wide (y from -0,5 to 0,5) and 1 m high, by 3 kPa along the way
// round. At an element centre (1, yc, zc) that way is (-yc, 1, 0)/√(1 + yc²);
// its part across the panel (along X) does not act, the part along Y does.
// Each of the four elements of 0,25 m² has yc = ±0,25:
// PY = 3 · 1/√1,0625 = 2,91043 kN, PX = PZ = 0.
TEST_F(Cisnienia, FlowRoundTheAxisActsInThePlaneOfTheElement) {
  ASSERT_NO_FATAL_FAILURE(Siatka(10, 2, 2, [](int i, int j) { return TWezel{1, 0.5 * i - 0.5, 0.5 * j}; }, {}));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcLepkosc;
  t.Opis.Ustaw("Oś Z");
  const float punkty[7] = {3, 1, 0, 0, 1, -1, 0};
  for (int k = 0; k < 7; ++k) t.P[k] = punkty[k];
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  const std::int32_t typ = ob::DodajTypObcCiaglego(E(), t);
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), typ));
  const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(s.P[0], 0, 1e-9);
  EXPECT_NEAR(s.P[1], 3 / std::sqrt(1.0625), 1e-6);
  EXPECT_NEAR(s.P[2], 0, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
}

// A shell roof of 2 x 2 elements over 4 x 3 m in plan rising 0,5 m per
// metre of y (z = y / 2), fixed at its corners: its area is
// A = 12 √1,25 and its normal n = (0; -0,5; 1) / √1,25. One case per kind,
// on every element, the sums worked by hand:
//  - a layer of 2 kPa acting along -Z: 2 A down;
//  - snow of 1 kPa along -Z on the plan area: 12 kN down;
//  - a pressure of 3 kPa given by the record (kind 10) along n:
//    3 A n = (0; -18; 36);
//  - a silo bottom of 10 kPa with the bottom coefficient 2: 20 A down;
//  - a silo wall of 10 kPa, Ch = 1,5, Cw = 2, wall friction 0,4: the
//    horizontal 15 A along n in plan (0; -90; 0) and the vertical
//    10 · 0,4 · 2 = 8 kPa: 8 A down.
// The real Kalder6 applies the same sums, and the corners balance them.
TEST_F(Cisnienia, SumyRodzajowCiaglychNaPowloce) {
  std::vector<TPodpora> naroza;
  for (int n : {1, 3, 7, 9}) naroza.push_back(Podpora(n, 1, {0, 1, 2, 3, 4, 5}));
  ASSERT_NO_FATAL_FAILURE(Siatka(10, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0.75 * j}; }, naroza));
  const double A = 12 * std::sqrt(1.25);
  struct Przypadek {
    const char* nazwa;
    TTypObcCiaglego typ;
    double v;
    std::array<double, 3> suma;
  };
  auto typ = [](TRodzajObcCiaglego rodzaj, std::initializer_list<float> p, const char* opis = "", const char* ch = "",
                const char* cw = "") {
    TTypObcCiaglego t{};
    t.Rodzaj = rodzaj;
    int k = 0;
    for (float x : p) t.P[k++] = x;
    t.Opis.Ustaw(opis);
    t.TekstCh.Ustaw(ch);
    t.TekstCw.Ustaw(cw);
    return t;
  };
  const std::vector<Przypadek> przypadki{
      {"warstwa", typ(TRodzajObcCiaglego::rcCiezar, {2, 0, 0, 0, 0, 0, -1}), 0, {0, 0, -2 * A}},
      {"snieg", typ(TRodzajObcCiaglego::rcSnieg, {1, 0, 0, 0, 0, 0, -1}), 0, {0, 0, -12}},
      {"z rekordu", typ(TRodzajObcCiaglego::rcWiatr, {}), 3, {0, -18, 36}},
      {"dno silosu", typ(TRodzajObcCiaglego::rcSilos, {5, 15, 30, 0.4f, 10}, "Na dno", "9", "2"), 1, {0, 0, -20 * A}},
      {"walec silosu", typ(TRodzajObcCiaglego::rcSilos, {5, 15, 30, 0.4f, 10}, "Na walec", "1,5", "2"), 1, {0, -90, -8 * A}},
  };
  std::vector<TTypObcCiaglego> typy;
  std::vector<TCisnienie> cis;
  std::vector<TSchematObciazen> war;
  for (std::size_t k = 0; k < przypadki.size(); ++k) {
    typy.push_back(przypadki[k].typ);
    TSchematObciazen c = edytor::NowyRekordSchematu();
    c.Ciagle = 1;
    war.push_back(c);
    for (std::int32_t el = 1; el <= 4; ++el) {
      TCisnienie r{};
      r.Element = el, r.Schemat = static_cast<std::int32_t>(k + 1), r.Typ = static_cast<std::int32_t>(k + 1);
      r.Polozenie = przypadki[k].v;
      cis.push_back(r);
    }
  }
  ASSERT_EQ(P().TYC.ZapiszWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(P().CIS.ZapiszWszystkie(cis), StanPliku::Ok);
  Schematy(war);
  for (std::size_t k = 0; k < przypadki.size(); ++k) {
    SCOPED_TRACE(przypadki[k].nazwa);
    ASSERT_TRUE(ob::OtworzSchemat(E(), static_cast<std::int32_t>(k + 1)));
    const ob::SumyObciazen s = ob::LiczSumyObciazen(E());
    // The type holds its values as singles (0,4 is not exact).
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(s.P[c], przypadki[k].suma[c], 1e-5) << c;
    edytor::ZakonczObciazenia(edytor::StanEdytora());
  }
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(static_cast<int>(przypadki.size()));
  for (std::size_t k = 0; k < przypadki.size(); ++k) {
    SCOPED_TRACE(przypadki[k].nazwa);
    w.Rownowaga(static_cast<int>(k + 1), przypadki[k].suma, 1e-3);
  }
}

// "[V] Układy" of the temperature dialog goes with the bars' difference
// across their axes: offered once "Stała" is cleared and "Pręty"
// is chosen for the shell's column, unticked like the main menu's
// "Układy wsp.prętów". The key V on OK ticks it and the main menu's item
// with it, and Backspace opens the advice of "Temperatura"; opened again (the column still shown alone, so nothing is
// asked) it comes ticked, and a click takes the main menu's item off.
TEST_F(Cisnienia, ShellTemperatureOffersTheBarsSystemsWithItsKeyV) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZeSlupem());
  ::setenv("QD6_UI", "headless", 1);
  // The hint file in the program folder: Backspace on OK is the "?".
  fs::create_directories(folder_ / "bin");
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / edytor::PlikPorad, folder_ / "bin" / edytor::PlikPorad);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  const std::string t = "TFormTermika.";
  const auto w = testy::UruchomProgram(
      std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()}, folder_.string(),
      "program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\nclick " + t + "CheckBoxStala\nanswer \"Wybierz powłoki lub pręty\" Pręty\nexpect " +
          t + "CheckBoxUklad 0\nexpect " + t + "LabelUklad współrzędnych\ntype " + t + "ButtonOK v\nexpect " + t +
          "CheckBoxUklad 1\nkey " + t + "ButtonOK Backspace\nclick TFormHelp.ButtonOk\nclick " + t +
          "SpeedButtonAnuluj\nexpect TFormDane.UkladyBelek 1\n"
          "click TFormDane.ZadajTermike\nclick " + t + "CheckBoxStala\nexpect " + t + "CheckBoxUklad 1\nclick " + t +
          "CheckBoxUklad\nclick " + t + "SpeedButtonAnuluj\nexpect TFormDane.UkladyBelek 0\n");
  EXPECT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
}

// "Temperatura.." of a shell of two plates on a column, both shown: the
// dialog asks with "Stała" cleared which of them the temperatures are for.
// "Pręty" shows the column alone, names the check box "Stała w przekroju"
// and selects y`: +10 and -10 °C laid by a window round the whole sketch
// go across y`, so every record names its node negated, the column's nodes
// 2 and 7 among them. "Powłoki" shows the
// plates alone and leaves z` selected; cancelled, nothing is laid.
TEST_F(Cisnienia, ShellTemperatureAsksForBarsOrShellsWhenStalaIsCleared) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZeSlupem());
  ::setenv("QD6_UI", "headless", 1);
  auto uruchom = [&](const std::string& skrypt) {
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(),
                                         "program Tobrin6\nclick TFormDane.StarySchematObc\nclick TFormDane.ZadajTermike\n"
                                         "click TFormTermika.CheckBoxStala\n" + skrypt);
    EXPECT_EQ(w.Kod, 0) << w.Bledy;
    EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
  };
  const std::string t = "TFormTermika.";
  uruchom("answer \"Wybierz powłoki lub pręty\" Powłoki\nexpect " + t + "RadioButtonZ 1\nexpect " + t +
          "CheckBoxStala 0\nclick " + t + "SpeedButtonAnuluj\nexpect TFormDane.TylkoPlyty 1\nexpect TFormDane.TylkoBelki 0\n");
  EXPECT_FALSE(fs::exists(folder_ / "Test.TEM"));
  uruchom("answer \"Wybierz powłoki lub pręty\" Pręty\nexpect " + t + "RadioButtonY 1\nset " + t + "EditPP 10\nset " +
          t + "EditMP -10\nclick " + t + "ButtonOK\nexpect TFormDane.TylkoBelki 1\n"
          "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
          "click TFormDane.SpeedButtonZakoncz\n");
  std::vector<TTemperatura> tem;
  ASSERT_EQ(P().TEM.CzytajWszystkie(tem), StanPliku::Ok);
  std::set<int> wezly;
  for (const TTemperatura& r : tem) {
    wezly.insert(r.Wezel);
    EXPECT_LT(r.Wezel, 0);
    EXPECT_EQ(r.TPlus, 10.0f) << r.Wezel;
    EXPECT_EQ(r.TMinus, -10.0f) << r.Wezel;
  }
  EXPECT_TRUE(wezly.count(-2) && wezly.count(-7));
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// The 4 x 3 m plate on its corners with two continuous-load types, 1
// varying from -2 to -8 kPa and 2 a constant -2 kPa, and one empty case;
// `skrypt` lays type 2 again on all four elements in the real Tobrin6. No
// type is added, the four records name type 2, and the real Kalder6's
// corners carry 2 · 12 = 24 kN. With `kopia` a type 3 of type 2's values
// and another description follows, and the script lays type 3: the
// records name the type chosen, 3, not the first of equal values.
class TypCiaglyPonownie : public Cisnienia {
 protected:
  void TypNaCalejPlycie(const std::string& skrypt, bool kopia = false) {
    ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 2, [](int i, int j) { return TWezel{2.0 * i, 1.5 * j, 0}; },
                                   {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})}));
    Schematy({edytor::NowyRekordSchematu()});
    H().MiejscaSzkicu = -1;
    edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
    std::vector<TTypObcCiaglego> typy(2);
    typy[0].Rodzaj = typy[1].Rodzaj = TRodzajObcCiaglego::rcCiezar;
    typy[0].P[0] = -2, typy[0].P[1] = -8, typy[0].P[2] = 4, typy[0].P[3] = 1;
    typy[0].Opis.Ustaw("Zmienne (-2/-8 kPa)");
    typy[1].P[0] = -2;
    typy[1].Opis.Ustaw("Ciągłe (-2 kPa)");
    if (kopia) {
      typy.push_back(typy[1]);
      typy[2].Opis.Ustaw("Strop (-2 kPa)");
    }
    const std::int32_t laid = kopia ? 3 : 2;
    ASSERT_EQ(P().TYC.ZapiszWszystkie(typy), StanPliku::Ok);
    ::setenv("QD6_UI", "headless", 1);
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(), "program Tobrin6\nclick TFormDane.StarySchematObc\n" + skrypt +
                                             "mouse TFormDane.PaintBoxSzkic down 5 5\n"
                                             "mouse TFormDane.PaintBoxSzkic up 1900 1400\nclick TFormDane.SpeedButtonZakoncz\n");
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
    std::vector<TTypObcCiaglego> poTym;
    ASSERT_EQ(P().TYC.CzytajWszystkie(poTym), StanPliku::Ok);
    EXPECT_EQ(poTym.size(), typy.size());
    std::vector<TCisnienie> cis;
    ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
    ASSERT_EQ(cis.size(), 4u);
    for (const TCisnienie& r : cis) {
      EXPECT_EQ(r.Typ, laid) << "element " << r.Element;
      EXPECT_EQ(r.Schemat, 1) << "element " << r.Element;
    }
    ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
    ASSERT_NO_FATAL_FAILURE(Licz());
    Wczytaj(1).Rownowaga(1, {0, 0, -24}, 1e-4);
  }
};

// From the "Ciągłe" choice list the plate's load button fills (the plate
// has types, so the button opens the menu): a double click on type 2.
TEST_F(TypCiaglyPonownie, FromTheChoiceList) {
  TypNaCalejPlycie("click TFormDane.SpeedButtonCis\nexpect TFormDane.Label1 Ciągłe\n"
                   "choose TFormDane.ListBoxWybor 2.Ciągłe (-2 kPa)\ndblclick TFormDane.ListBoxWybor\n"
                   "click TFormDane.OknoWybor\n");
}

// From "Zadaj obc." of the pressure menu: the varying type 1 is refused
// with its message, then type 2 is laid.
TEST_F(TypCiaglyPonownie, FromTheMenuTheVaryingOneRefused) {
  TypNaCalejPlycie("click TFormDane.ZadajObcCis1\nanswer \"Powtórnie można zadawać\" OK\nclick TFormDane.ZadajObcCis2\n");
}

// Type 3, of type 2's values, chosen from the menu or from the list.
TEST_F(TypCiaglyPonownie, AnEqualTypeChosenKeepsItsNumber) {
  TypNaCalejPlycie("click TFormDane.ZadajObcCis3\n", true);
}
TEST_F(TypCiaglyPonownie, AnEqualTypeChosenFromTheListKeepsItsNumber) {
  TypNaCalejPlycie("click TFormDane.SpeedButtonCis\nchoose TFormDane.ListBoxWybor 3.Strop (-2 kPa)\n"
                   "dblclick TFormDane.ListBoxWybor\nclick TFormDane.OknoWybor\n",
                   true);
}

// An axisymmetric ring section r = 1..2 m, y = 0..1 m (nodes 1 (1, 0),
// 2 (2, 0), 3 (2, 1), 4 (1, 1)), held along Y at its foot, with the type
// "Woda" of water at the level y = 0,5 m (10 kN/m³). "Zadaj obc." of the
// pressure menu lays it again on the nodes picked by a window round the
// whole ring, which hands them row by row from the top (4, 3, 1, 2): the
// top edge 4-3 lies above the level and 3-1 is no edge, so only the foot
// 1-2 is loaded, naming element 1 and the type with factors 1 and 1, and
// the unnamed case takes the type's name. The foot lies 0,5 m deep:
// 10 · 0,5 = 5 kPa up over the annulus π (2² − 1²) = 3π m², 15π kN.
TEST_F(Cisnienia, AxisymmetricTypeLaidAgainOnTheEdgesOfPickedNodes) {
  ASSERT_NO_FATAL_FAILURE(Siatka(7, 1, 1, [](int i, int j) { return TWezel{1.0 + i, 1.0 * j, 0}; },
                                 {Podpora(1, 1, {1}), Podpora(2, 1, {1})}));
  Schematy({edytor::NowyRekordSchematu()});
  H().MiejscaSzkicu = -1;
  edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  TTypObcCiaglego woda{};
  woda.Rodzaj = TRodzajObcCiaglego::rcHydro, woda.P[0] = 0.5f, woda.P[1] = 10;
  woda.Opis.Ustaw("Woda");
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{woda}), StanPliku::Ok);
  ::setenv("QD6_UI", "headless", 1);
  const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                       folder_.string(),
                                       "program Tobrin6\nclick TFormDane.StarySchematObc\n"
                                       "click TFormDane.ZadajObcCis1\nclick TFormDane.OknoWybor\n"
                                       "mouse TFormDane.PaintBoxSzkic down 5 5\n"
                                       "mouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                       "click TFormDane.SpeedButtonZakoncz\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_TRUE(w.Niewykonane.empty()) << w.Niewykonane;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  EXPECT_EQ(typy.size(), 1u);
  std::vector<TObcLiniowe> lic;
  ASSERT_EQ(P().LIC.CzytajWszystkie(lic), StanPliku::Ok);
  ASSERT_EQ(lic.size(), 1u);
  std::set<std::pair<int, int>> krawedzie;
  for (const TObcLiniowe& r : lic) {
    krawedzie.insert({std::min(r.Wezel1, r.Wezel2), std::max(r.Wezel1, r.Wezel2)});
    EXPECT_EQ(r.Element, 1);
    EXPECT_EQ(r.Schemat, 1);
    EXPECT_EQ(r.Typ, 1);
    EXPECT_EQ(r.Pozycja1, 1.0f);
    EXPECT_EQ(r.Pozycja2, 1.0f);
  }
  EXPECT_EQ(krawedzie, (std::set<std::pair<int, int>>{{1, 2}}));
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Woda");
  EXPECT_NE(war[0].Ciagle, 0);
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen suma = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(suma.P[1], 15 * std::acos(-1.0), 1e-4);
}

// The same edge, asked with a type the type file does not hold (the file
// holds one type; number 2 is beyond it): nothing is laid, the pick is
// emptied and the message says why.
TEST_F(Cisnienia, AxisymmetricEdgeWithATypeBeyondTheFileLaysNothing) {
  ASSERT_NO_FATAL_FAILURE(Siatka(7, 1, 1, [](int i, int j) { return TWezel{1.0 + i, 1.0 * j, 0}; }, {}));
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego woda{};
  woda.Rodzaj = TRodzajObcCiaglego::rcHydro, woda.P[0] = 0.5f, woda.P[1] = 10;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{woda}), StanPliku::Ok);
  E().ZbiorWyboru = {1, 2};
  komunikaty_.clear();
  EXPECT_FALSE(ob::ZadajObcCiagleKrawedzi(E(), {1, 2}, 2));
  EXPECT_TRUE(E().Obciazenia.CiagleOsiowe.empty());
  EXPECT_TRUE(E().ZbiorWyboru.empty());
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Błędy w opisie obciążenia");
  // The type the file holds lays the edge 1-2 (at the water's level).
  komunikaty_.clear();
  EXPECT_TRUE(ob::ZadajObcCiagleKrawedzi(E(), {1, 2}, 1));
  EXPECT_EQ(E().Obciazenia.CiagleOsiowe.size(), 1u);
  EXPECT_TRUE(komunikaty_.empty());
}

// Which self weight a case may hold to be distributed, by model type: a
// plate refuses gravity along Z (not along X) with "ciągłe"; a shell of
// plane elements alone refuses any with the shell's own text "ciagle", and
// distributed over its bars ("tylko Pręty") with "liniowe". A 2 x 1 m mesh
// of 1 m elements with 5 kPa on it in case 1.
TEST_F(Cisnienia, SelfWeightRefusedForDistributionByModelType) {
  struct Przypadek {
    int typ;
    std::array<float, 3> g;
    bool prety;
    const char* komunikat;  // nullptr: goes on
  };
  const Przypadek przypadki[] = {
      {9, {0, 0, -1}, false, "Można rozłożyć tylko obciążenia ciągłe"},
      {9, {1, 0, 0}, false, nullptr},
      {10, {0, 0, -1}, false, "Można rozłożyć tylko obciążenia ciagle"},
      {10, {0, 0, -1}, true, "Można rozłożyć tylko obciążenia liniowe"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE("model type " + std::to_string(c.typ) + (c.prety ? " bars" : ""));
    ASSERT_NO_FATAL_FAILURE(Siatka(c.typ, 2, 1, [](int i, int j) { return TWezel{1.0 * i, 1.0 * j, 0}; },
                                   {Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(3, 1, {0, 1, 2, 3, 4, 5})}));
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
    t.P[0] = -5;
    ASSERT_TRUE(ob::NowySchemat(E(), 1));
    ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), ob::DodajTypObcCiaglego(E(), t)));
    ob::ZadajCiezarWlasny(E(), c.g);
    edytor::ZakonczObciazenia(edytor::StanEdytora());
    komunikaty_.clear();
    EXPECT_EQ(ob::MoznaRozlozyc(E(), 1, c.prety, false), c.komunikat == nullptr);
    if (c.komunikat) {
      ASSERT_EQ(komunikaty_.size(), 1u);
      EXPECT_EQ(komunikaty_[0].Linia1, c.komunikat);
    } else {
      EXPECT_TRUE(komunikaty_.empty());
    }
    for (const PlikZadania* f : {&P().WAR, &P().CIS, &P().TYC}) static_cast<void>(f->Usun());  // clean-up between cases
  }
}

// A pressure laid again on an element of the case replaces the first: a
// plate of two 1 m elements, -5 kPa on both, then -2 kPa on element 1. One
// record per element is kept, element 1's naming the second type, and the
// real Kalder6's reactions balance -2 - 5 = -7 kN.
TEST_F(Cisnienia, PressureLaidTwiceKeepsTheSecondType) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 2, 1, [](int i, int j) { return TWezel{1.0 * i, 1.0 * j, 0}; },
                                 {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(4, 1, {2}), Podpora(6, 1, {2})}));
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t.P[0] = -5;
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  const std::int32_t pierwszy = ob::DodajTypObcCiaglego(E(), t);
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), Wszystkie(), pierwszy));
  t.P[0] = -2;
  const std::int32_t drugi = ob::DodajTypObcCiaglego(E(), t);
  ASSERT_NE(drugi, pierwszy);
  ASSERT_TRUE(ob::PrzylozCisnienia(E(), {1}, drugi));
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 2u);
  for (const TCisnienie& r : cis) EXPECT_EQ(r.Typ, r.Element == 1 ? drugi : pierwszy) << r.Element;
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  w.Rownowaga(1, {0, 0, -7}, 1e-4);
}

// Types are equal only when every parameter is: a constant -5 kPa and a
// variable one with the same start, end 0 and its way of computing set
// are two types; the constant given again with another description is the
// first, which keeps its description.
TEST_F(Cisnienia, ContinuousTypesDifferingInTheWayOfComputingAreTwo) {
  ASSERT_NO_FATAL_FAILURE(Siatka(9, 1, 1, [](int i, int j) { return TWezel{1.0 * i, 1.0 * j, 0}; }, {}));
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  TTypObcCiaglego stala{};
  stala.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  stala.P[0] = -5;
  stala.Opis.Ustaw("pierwszy");
  TTypObcCiaglego zmienna = stala;
  zmienna.P[3] = 1;
  TTypObcCiaglego opis = stala;
  opis.Opis.Ustaw("drugi");
  EXPECT_EQ(ob::DodajTypObcCiaglego(E(), stala), 1);
  EXPECT_EQ(ob::DodajTypObcCiaglego(E(), zmienna), 2);
  EXPECT_EQ(ob::DodajTypObcCiaglego(E(), opis), 1);
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Opis.Tekst(), "pierwszy");
}

}  // namespace
}  // namespace qd6::droga
