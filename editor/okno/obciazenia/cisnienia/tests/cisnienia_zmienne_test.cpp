// Pressures that vary over a plate, laid through the full dialog of the
// real Tobrin6 and a segment pick: the records' positions, the case's load
// sum against the integral worked by hand, and the real Kalder6's
// reactions against the same number.
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/okno_ciagle.h"
#include "editor/okno/okno_dane.h"
#include "editor/schematy.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class CisnieniaZmienne : public TestDrogi {
 protected:
  // A model of plane elements 0.2 m thick with one empty load case.
  void Model(int typ, const std::vector<TWezel>& wezly, const std::vector<TElementPlaski>& el,
             const std::vector<TPodpora>& podpory) {
    Wlasciwosci(30000, 0.2, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().OczkoX = H().OczkoY = 0.3f;  // the mesh cell every plate start gives
    Zapisz(typ, wezly, {}, el, podpory);
    Schematy({edytor::NowyRekordSchematu()});
    H().MiejscaSzkicu = -1;
    edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  }
  // A plate strip 4 m x 1 m of four 1 m squares on its four corners:
  // bottom nodes 1..5 at x = 0..4, top nodes 6..10.
  void Pasmo() {
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 4; ++i) wezly.push_back(TWezel{1.0 * i, 1.0 * j, 0});
    std::vector<TElementPlaski> el;
    for (int i = 0; i < 4; ++i) el.push_back(Plaski(i + 1, i + 2, i + 7, i + 6));
    Model(9, wezly, el, {Podpora(1, 1, {2}), Podpora(5, 1, {2}), Podpora(6, 1, {2}), Podpora(10, 1, {2})});
  }
  // A 3-D object: a wall in the XZ plane, 2 m long and 3 m high in 1 m
  // squares (elements 1..6, nodes 1..12 row by row from the foot), fixed at
  // its foot, with a flange of two squares along its top in the plane
  // z = 3 out to y = 1 (elements 7, 8; nodes 13..15 at y = 1).
  void Zagiete() {
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 3; ++j)
      for (int i = 0; i <= 2; ++i) wezly.push_back(TWezel{1.0 * i, 0, 1.0 * j});
    for (int i = 0; i <= 2; ++i) wezly.push_back(TWezel{1.0 * i, 1, 3});
    std::vector<TElementPlaski> el;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 2; ++i) el.push_back(Plaski(3 * j + i + 1, 3 * j + i + 2, 3 * j + i + 5, 3 * j + i + 4));
    for (int i = 0; i < 2; ++i) el.push_back(Plaski(i + 10, i + 11, i + 14, i + 13));
    std::vector<TPodpora> podpory;
    for (int n : {1, 2, 3}) podpory.push_back(Podpora(n, 1, {0, 1, 2, 3, 4, 5}));
    Model(10, wezly, el, podpory);
  }
  // An axisymmetric ring section r = 1..2 m, y = 0..1 m of one soft element
  // (E = 3 MPa; nodes 1 (1, 0), 2 (2, 0), 3 (2, 1), 4 (1, 1)), held in Y at
  // node 1, in X and Y at node 2 and in X at node 3; px the nodes' pixels.
  void Pierscien(std::vector<ui::TPoint>& px) {
    ASSERT_NO_FATAL_FAILURE(Model(7, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {Plaski(1, 2, 3, 4)},
                                  {Podpora(1, 1, {1}), Podpora(2, 1, {0, 1}), Podpora(3, 1, {0})}));
    Wlasciwosci(3, 0.2, 0, 100, 1000, 1000, 1000);
    px = Piksele();
    ASSERT_EQ(px.size(), 4u);
  }
  // Where the editor's sketch draws the nodes.
  std::vector<ui::TPoint> Piksele() {
    edytor::TFormDane f(edytor::StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  int Uruchom(const std::string& skrypt) {
    ::setenv("QD6_UI", "headless", 1);
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                         folder_.string(), "program Tobrin6\n" + skrypt);
    bledy_ = w.Bledy;
    return w.Kod;
  }
  std::string bledy_;
};

const std::string fc = "TFormCiagle.";

// With "M" down, "Ciśnienia.." opens the full dialog; -2 kPa at the start,
// -10 kPa at 4 m, "Wartość zmienna w odcinku"; a first OK with the distance
// 0 is refused and the dialog stays. A segment from node 1 to node 5 picks
// the four elements in its order: centres at x = 0.5 .. 3.5, so r = |x -
// 0.5| / 4 = 0, 1/4, 1/2, 3/4 and p = -2 - 8 r = -2, -4, -6, -8 kPa. By hand
// the load is the integral of p(x) = -2 - 2 (x - 0.5) over the 4 m x 1 m
// strip: -(x + x²) from 0 to 4 = -20 kN; the real Kalder6's corners hold it.
TEST_F(CisnieniaZmienne, SegmentPickLaysLinearPressureWhoseSumIsTheIntegral) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 10u);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "expect " + fc + "EditPocz -1 kPa\nclick " + fc + "RadioButtonOdc\nset " + fc +
                        "EditPocz -2\nset " + fc + "EditWar -10\nset " + fc + "EditOdl 0\n"
                        "click " + fc + "ButtonOK\nanswer \"Odległość nie może być zerem\" OK\nexpect " + fc +
                        "EditOdl 0\nset " + fc + "EditOdl 4\nclick " + fc + "ButtonOK\n" + Klik(px[0]) + Klik(px[4]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcCiezar);
  EXPECT_EQ(typy[0].P[0], -2.0f);
  EXPECT_EQ(typy[0].P[1], -10.0f);
  EXPECT_EQ(typy[0].P[2], 4.0f);
  EXPECT_EQ(typy[0].P[3], 1.0f);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Zmienne (-2/-10 kPa)");
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(cis[k].Element, k + 1);
    EXPECT_EQ(cis[k].Typ, 1);
    EXPECT_NEAR(cis[k].Polozenie, 0.25 * k, 1e-12);
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -20, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, -20}, 1e-4);
}

// "Wartość zmienna po łuku" measures the run along the polyline through
// the centres: over the same straight row and d = 2 m, r = 0, 0.5, 1, 1.5;
// -1 kPa rising to +1 kPa at 2 m gives p = -1, 0, 1, 2 kPa, 2 kN up in all.
// Cancelling the dialog lays nothing.
TEST_F(CisnieniaZmienne, ArcRuleMeasuresAlongCentresAndCancelLaysNothing) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 10u);
  const std::string start = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n";
  ASSERT_EQ(Uruchom(start + "click " + fc + "SpeedButtonAnuluj\n"), 0) << bledy_;
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.TYC"));

  // The straight row is picked by a segment, chosen in the pick menu.
  const std::string s = start + "click " + fc + "RadioButtonLuk\nset " + fc + "EditPocz -1\nset " + fc +
                        "EditWar 1\nset " + fc + "EditOdl 2\nclick " + fc + "ButtonOK\nexpect TFormDane.LukWybor 1\n"
                        "click TFormDane.OdcinekWybor\n" + Klik(px[0]) + Klik(px[4]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(cis[k].Polozenie, 0.5 * k, 1e-12) << "record " << k + 1;
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], 2, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
}


// The same rule picked by the arc tool over a ring sector of a plate: three
// elements 30° apart between radii 1 and 2 m (inner nodes 1..4, outer nodes
// 5..8 at 0°, 30°, 60°, 90°), the arc through outer nodes 5, 6 and 8. The
// centres (averages of the corners) lie 1,5·cos 15° from the centre, so
// consecutive ones are 2·1,5·cos 15°·sin 15° = 0,75 m apart: with d = 1,5 m,
// r = 0, 0.5, 1.
TEST_F(CisnieniaZmienne, ArcRulePickedByTheArcFollowsTheCentresAlongIt) {
  std::vector<TWezel> wezly;
  for (double promien : {1.0, 2.0})
    for (int i = 0; i <= 3; ++i)
      wezly.push_back(TWezel{promien * std::cos(i * M_PI / 6), promien * std::sin(i * M_PI / 6), 0});
  std::vector<TElementPlaski> el;
  for (int i = 0; i < 3; ++i) el.push_back(Plaski(i + 1, i + 2, i + 6, i + 5));
  ASSERT_NO_FATAL_FAILURE(Model(9, wezly, el, {Podpora(1, 1, {2}), Podpora(4, 1, {2}), Podpora(5, 1, {2})}));
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 8u);
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\nclick " +
                    fc + "RadioButtonLuk\nset " + fc + "EditPocz -1\nset " + fc + "EditWar 1\nset " + fc +
                    "EditOdl 1,5\nclick " + fc + "ButtonOK\n" + Klik(px[4]) + Klik(px[5]) + Klik(px[7]) +
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << bledy_;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(cis[k].Element, k + 1);
    EXPECT_NEAR(cis[k].Polozenie, 0.5 * k, 1e-9) << "record " << k + 1;
  }
}

// "Linia odniesienia": three picked nodes I, J, K give the line IJ and the
// side of K; the value changes across the line, r = b / d with b the
// distance of the element's centre from IJ towards K. First nodes 1, 2, 3
// of the bottom edge: they lie on one line, the message comes and the pick
// goes on. Then I = node 1 (0,0), J = node 6 (0,1), K = node 4 (3,0): the
// strip between x = 0 and x = 3 is reached, centres x = 0.5, 1.5, 2.5 give
// r = x / 4 = 1/8, 3/8, 5/8 and the element at x = 3.5 lies beyond K and
// gets nothing. With -2 kPa on the line and -10 kPa at 4 m, p(x) = -2 - 2x
// and by hand the load is its integral over 0..3 m of the 1 m wide strip,
// -(2x + x²) = -15 kN; the real Kalder6's corners hold it.
TEST_F(CisnieniaZmienne, ReferenceLineLaysAcrossItUpToK) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 10u);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "click " + fc + "RadioButtonLinia\nexpect " + fc + "Label8 Linia odniesienia\nset " + fc +
                        "EditPocz -2\nset " + fc + "EditWar -10\nset " + fc + "EditOdl 4\nclick " + fc + "ButtonOK\n" +
                        Klik(px[0]) + Klik(px[1]) + Klik(px[2]) + "answer \"Trzy węzły na prostej\" OK\n" +
                        Klik(px[0]) + Klik(px[5]) + Klik(px[3]) + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].P[0], -2.0f);
  EXPECT_EQ(typy[0].P[1], -10.0f);
  EXPECT_EQ(typy[0].P[2], 4.0f);
  EXPECT_EQ(typy[0].P[3], 1.0f);
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(cis[k].Element, k + 1);
    EXPECT_EQ(cis[k].Typ, 1);
    EXPECT_NEAR(cis[k].Polozenie, (0.5 + k) / 4, 1e-12);
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -15, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, -15}, 1e-4);
}

// Each three picked nodes lay the load again as an undo step of its own.
// A second line I = node 5 (4,0), J = node 10 (4,1), K = node 3 (2,0)
// measures from x = 4 towards smaller x: centres 3.5 and 2.5 get r = 1/8
// and 3/8, the element at 2.5 losing its first load. "Cofnij obciążenie"
// after it gives back the three records of the first line alone; the
// second line laid again in a new run leaves r = 1/8, 3/8, 3/8, 1/8, i.e.
// -3, -5, -5, -3 kPa on the four square metres, -16 kN.
TEST_F(CisnieniaZmienne, EachReferenceLinePickIsAnUndoStep) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 10u);
  const std::string start = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                            "click " + fc + "RadioButtonLinia\nset " + fc + "EditPocz -2\nset " + fc + "EditWar -10\nset " +
                            fc + "EditOdl 4\nclick " + fc + "ButtonOK\n";
  const std::string druga = Klik(px[4]) + Klik(px[9]) + Klik(px[2]);
  ASSERT_EQ(Uruchom(start + Klik(px[0]) + Klik(px[5]) + Klik(px[3]) + druga +
                    "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.CofnijObc\n"),
            0)
      << bledy_;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(cis[k].Polozenie, (0.5 + k) / 4, 1e-12) << "record " << k + 1;

  ASSERT_EQ(Uruchom(start + druga + "click TFormDane.SpeedButtonZakoncz\n"), 0) << bledy_;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  const double r[4] = {0.125, 0.375, 0.375, 0.125};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cis[k].Element, k + 1) << "record " << k + 1;
    EXPECT_NEAR(cis[k].Polozenie, r[k], 1e-12) << "record " << k + 1;
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -16, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
}

// "Płaszczyzna odniesienia" in the 3-D object of the wall and its flange:
// picking
// I = (0,0,3), J = (2,0,3) and K = (0,1,3) spans that plane with n = +Z;
// every shown element gets r = (z - 3) / d, with no element picked at all,
// the flange r = 0. 0 kPa on the plane and -30 kPa at 3 m give
// p = 10 (3 - z): the wall's rows at z = 0.5, 1.5, 2.5 carry 25, 15, 5 kPa
// and the flange nothing; by hand the resultant is the integral of
// 10 (3 - z) over the 3 m height times 2 m, 90 kN normal to the wall, and
// the real Kalder6's foot holds it.
TEST_F(CisnieniaZmienne, ReferencePlaneLoadsEveryShownElementByItsDistance) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 15u);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "click " + fc + "RadioButtonPlaszcz\nexpect " + fc + "Label8 (Płaszczyzna odniesienia)\nset " +
                        fc + "EditPocz 0\nset " + fc + "EditWar -30\nset " + fc + "EditOdl 3\nclick " + fc +
                        "ButtonOK\n" + Klik(px[9]) + Klik(px[11]) + Klik(px[12]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcCisnienie);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Zmienne (0/-30 kPa)");
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(cis[k].Element, k + 1);
    EXPECT_NEAR(cis[k].Polozenie, k < 6 ? (k / 2 + 0.5 - 3) / 3 : 0.0, 1e-12);
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen suma = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(std::fabs(suma.P[1]), 90, 1e-6);
  EXPECT_NEAR(suma.P[0], 0, 1e-9);
  EXPECT_NEAR(suma.P[2], 0, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, suma.P[1], 0}, 1e-4);
}

// "Linia odniesienia" in the same object: IJ the top edge of the wall from
// (0,0,3) to (2,0,3) and K = (0,1,3) give the rectangle of the flange; the
// wall's elements lie inside it seen along n (b = 0) but 0.5 m and more
// below its plane, beyond the pick tolerance, and get nothing. The flange's
// centres at b = 0.5 and d = 1 m give r = 0.5; -2 kPa on the line and
// -10 kPa at 1 m give p = -2 - 8y across the flange, by hand -6 kN per
// metre of its 2 m length: 12 kN normal to the flange, held at the foot.
TEST_F(CisnieniaZmienne, ReferenceLineSkipsElementsOffItsPlane) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 15u);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "click " + fc + "RadioButtonLinia\nset " + fc + "EditPocz -2\nset " + fc + "EditWar -10\nset " +
                        fc + "EditOdl 1\nclick " + fc + "ButtonOK\n" + Klik(px[9]) + Klik(px[11]) + Klik(px[12]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(cis[k].Element, 7 + k) << "record " << k + 1;
    EXPECT_NEAR(cis[k].Polozenie, 0.5, 1e-12) << "record " << k + 1;
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen suma = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(std::fabs(suma.P[2]), 12, 1e-6);
  EXPECT_NEAR(suma.P[0], 0, 1e-9);
  EXPECT_NEAR(suma.P[1], 0, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, suma.P[2]}, 1e-4);
}

// Components in the element axes ("w układzie elementowym", 3-D objects
// only). With all six zeroed OK is refused ("Brak składowych ciśnienia")
// and the dialog stays; then p z' = 5 kPa under a constant value, and the
// plane tool through nodes 10, 12 and 13 picks the flange in the plane
// z = 3 (the wall's top row has nodes below it). The flange's nodes run
// counter-clockwise seen from +Z, so z' = +Z: by hand 5 kPa x 2 m² = 10 kN
// along +Z, which the real Kalder6's foot holds. The unnamed case takes the
// type's name "Elementowe" from the definition.
TEST_F(CisnieniaZmienne, ElementAxesPressureOnThePlaneOfThreeNodes) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 15u);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "expect " + fc + "CheckBoxElem 0\nclick " + fc + "CheckBoxElem\nexpect " + fc +
                        "EditpZ 1 kPa\nclick " + fc + "SpeedButtonZero\nexpect " + fc + "EditdX 0 kPa/m\nclick " + fc +
                        "ButtonOK\nanswer \"Brak składowych ciśnienia\" OK\nset " + fc + "EditpZ 5\nclick " + fc +
                        "ButtonOK\nclick TFormDane.PlaszczWybor\n" + Klik(px[9]) + Klik(px[11]) + Klik(px[12]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcElementowe);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Elementowe");
  const float p[7] = {0, 0, 0, 0, 0, 0, 5};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(typy[0].P[k], p[k]) << "P" << k + 1;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(cis[k].Element, 7 + k) << "record " << k + 1;
    EXPECT_EQ(cis[k].Polozenie, 0) << "record " << k + 1;
  }
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Elementowe");
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen suma = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(suma.P[0], 0, 1e-9);
  EXPECT_NEAR(suma.P[1], 0, 1e-9);
  EXPECT_NEAR(suma.P[2], 10, 1e-6);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, 0, 10}, 1e-4);
}

// The increments are per metre of the run. "Wartość zmienna w odcinku" with
// p x' = 1 kPa, p z' = 2 kPa + 1 kPa/m and a segment from node 1 up to node
// 10 along the wall's edge x = 0: elements 1, 3, 5 (centres at z = 0.5,
// 1.5, 2.5) get r = 0, 1, 2 m, so p z' = 2, 3, 4 kPa on 1 m² each. The
// wall's elements have x' = +X (through their side mid-points) and z' = -Y
// (nodes 1-2-5-4 run X then Z): by hand 3 kN along +X and 9 kN along -Y,
// held by the real Kalder6's foot. The typed description names the type and
// the case.
TEST_F(CisnieniaZmienne, ElementAxesIncrementsGrowPerMetreAlongASegment) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 15u);
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "click " + fc + "RadioButtonOdc\nclick " + fc + "CheckBoxElem\nset " + fc + "EditOpis Parcie\n"
                        "set " + fc + "EditpX 1\nset " + fc + "EditpY 0\nset " + fc + "EditpZ 2\nset " + fc +
                        "EditdX 0\nset " + fc + "EditdY 0\nset " + fc + "EditdZ 1\nclick " + fc + "ButtonOK\n" +
                        Klik(px[0]) + Klik(px[9]) + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcElementowe);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Parcie");
  const float p[7] = {0, 0, 0, 1, 1, 0, 2};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(typy[0].P[k], p[k]) << "P" << k + 1;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(cis[k].Element, 2 * k + 1) << "record " << k + 1;
    EXPECT_NEAR(cis[k].Polozenie, k, 1e-12) << "record " << k + 1;
  }
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Parcie");
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen suma = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(suma.P[0], 3, 1e-6);
  EXPECT_NEAR(suma.P[1], -9, 1e-6);
  EXPECT_NEAR(suma.P[2], 0, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {3, -9, 0}, 1e-4);
}

// Outside 3-D objects the dialog has no element axes and the pick popup no
// plane tool: a script that reaches for either is stopped (a hidden
// control), nothing laid.
TEST_F(CisnieniaZmienne, PlatesOfferNeitherElementAxesNorThePlaneTool) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::string start =
      "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n";
  EXPECT_EQ(Uruchom(start + "click " + fc + "CheckBoxElem\n"), 3);
  EXPECT_NE(bledy_.find("CheckBoxElem"), std::string::npos) << bledy_;
  EXPECT_EQ(Uruchom(start + "click " + fc + "ButtonOK\nclick TFormDane.PlaszczWybor\n"), 3);
  EXPECT_NE(bledy_.find("PlaszczWybor"), std::string::npos) << bledy_;
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
}

// "Warstwa.." of a wall opens the layer dialog ("Warstwa - Ciężar"): the
// wall's gravity lies in its plane, along -Y. 5 kPa laid by a window over
// the whole wall of 2 × 3 m, held at its foot: one type of kind 1 with the
// value in P1 and P2 and the direction in P5..P7, described by the letter
// of its direction; by hand the wall carries 5 · 6 = 30 kN down along Y,
// which the real Kalder6's foot holds.
TEST_F(CisnieniaZmienne, LayerOnAWallActsAlongItsGravity) {
  std::vector<TWezel> wezly;
  for (int j = 0; j <= 3; ++j)
    for (int i = 0; i <= 2; ++i) wezly.push_back(TWezel{1.0 * i, 1.0 * j, 0});
  std::vector<TElementPlaski> el;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) el.push_back(Plaski(3 * j + i + 1, 3 * j + i + 2, 3 * j + i + 5, 3 * j + i + 4));
  ASSERT_NO_FATAL_FAILURE(Model(8, wezly, el, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {0, 1}), Podpora(3, 1, {0, 1})}));
  const std::string w = "TFormWarstwa.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.CisCiezar\nexpect " + w + "EditY -1\nset " +
                        w + "EditWar 5\nclick " + w + "ButtonOK\nmouse TFormDane.PaintBoxSzkic down 5 5\n"
                        "mouse TFormDane.PaintBoxSzkic up 1900 1400\nclick TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcCiezar);
  const float p[7] = {5, 5, 0, 0, 0, -1, 0};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(typy[0].P[k], p[k]) << "P" << k + 1;
  EXPECT_EQ(typy[0].Opis.Tekst(), "Ciężar(Y) 5 kPa");
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  EXPECT_EQ(cis.size(), 6u);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Wczytaj(1).Rownowaga(1, {0, -30, 0}, 1e-4);
}

// "Materiał sypki.." of a 3-D object: the wall of the object with its
// flange, a fill of 15 kN/m³ up to z = 3 m with an angle of internal
// friction of 30°. The wall stands across gravity, so it takes the
// horizontal pressure K γ d with K = tan²(45° - 15°) = 1/3: by hand
// K γ H² / 2 · 2 m = 45 kN normal to the wall; the flange at the surface
// takes nothing. The real Kalder6 applies the same and its foot holds it.
TEST_F(CisnieniaZmienne, BulkMaterialPressesTheWallByItsActiveRatio) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::string w = "TFormSypkie.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Sypkie\nexpect " + w + "EditFi 25°\nset " +
                        w + "EditH 3\nset " + w + "EditGam 15\nset " + w + "EditFi 30\nclick " + w + "ButtonOK\n"
                        "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcSypkie);
  const float p[7] = {3, 15, 30, 1, 0, 0, -1};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(typy[0].P[k], p[k]) << "P" << k + 1;
  // The description takes the surface as typed.
  EXPECT_EQ(typy[0].Opis.Tekst(), "Sypkie (3)");
  // The editor's load sums of the case: the same 45 kN across the wall.
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen sumy = ob::LiczSumyObciazen(E());
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  EXPECT_NEAR(std::fabs(sumy.P[1]), 45, 1e-6);
  EXPECT_NEAR(sumy.P[0], 0, 1e-6);
  EXPECT_NEAR(sumy.P[2], 0, 1e-6);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki wyn = Wczytaj(1);
  ASSERT_EQ(wyn.sumy.size(), 1u);
  EXPECT_NEAR(std::fabs(wyn.sumy[0][1]), 45, 1e-3);
  EXPECT_NEAR(wyn.sumy[0][1], sumy.P[1], 1e-3);
  wyn.Rownowaga(1, {0, wyn.sumy[0][1], 0}, 1e-3);
}

// The fill on a wall leaning over it: nodes (x, z / 2, z), the wall 2 m
// long, rising 3 m while it leans out 1,5 m, its normal (0, -1, 0,5)/√1,25
// from the corner order. With e the angle to the downward vertical
// (cos e = -0,5/√1,25, over 90°: no reduction), pv = -15 (3 - z) and
// ph = pv / 3 the element takes pn = pv (0,2 + 0,8/3) along the normal and
// pt = pv · 2/3 · sin e cos e down the slope (0, -0,4, -0,8)/√0,8: per
// square metre pv (0, -0,29814, 0,44721). Over the six elements of
// 1,118 m² at z = 0,5, 1,5, 2,5 that is Σ A pv = -150,93, so 45 kN across
// (the vertical wall's K γ H² / 2 · 2 m) and 67,5 kN down: the weight of
// the fill over the wall, ½ · 1,5 · 3 · 2 · 15. The editor's sums and the
// real Kalder6 give both.
TEST_F(CisnieniaZmienne, BulkMaterialOnALeaningWallWeighsTheFillAboveIt) {
  std::vector<TWezel> wezly;
  for (int j = 0; j <= 3; ++j)
    for (int i = 0; i <= 2; ++i) wezly.push_back(TWezel{1.0 * i, 0.5 * j, 1.0 * j});
  std::vector<TElementPlaski> el;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) el.push_back(Plaski(3 * j + i + 1, 3 * j + i + 2, 3 * j + i + 5, 3 * j + i + 4));
  std::vector<TPodpora> podpory;
  for (int n : {1, 2, 3}) podpory.push_back(Podpora(n, 1, {0, 1, 2, 3, 4, 5}));
  ASSERT_NO_FATAL_FAILURE(Model(10, wezly, el, podpory));
  const std::string w = "TFormSypkie.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Sypkie\nset " + w +
                        "EditH 3\nset " + w + "EditGam 15\nset " + w + "EditFi 30\nclick " + w + "ButtonOK\n"
                        "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 6u);
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen sumy = ob::LiczSumyObciazen(E());
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  EXPECT_NEAR(sumy.P[0], 0, 1e-6);
  EXPECT_NEAR(sumy.P[1], 45, 1e-4);
  EXPECT_NEAR(sumy.P[2], -67.5, 1e-4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki wyn = Wczytaj(1);
  ASSERT_EQ(wyn.sumy.size(), 1u);
  EXPECT_NEAR(wyn.sumy[0][1], 45, 1e-3);
  EXPECT_NEAR(wyn.sumy[0][2], -67.5, 1e-3);
  wyn.Rownowaga(1, {0, 45, -67.5}, 1e-3);
}

// The same fill read back by "Lista wartości" of the pressure menu (a
// window over the whole object): each wall element takes K γ (3 - z) at
// the level z of its centre, K = 1/3, pressed from the side the type
// loads (negative): -12,5 kPa at z = 0,5, -7,5 at 1,5 and -2,5 at 2,5; the
// flange at the surface has no depth and is left out of the list.
TEST_F(CisnieniaZmienne, BulkMaterialListGivesEachWallElementItsLateralPressure) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::string w = "TFormSypkie.", l = "TFormListaCisnien.ListBox1";
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Sypkie\nset " + w +
                  "EditH 3\nset " + w + "EditGam 15\nset " + w + "EditFi 30\nclick " + w + "ButtonOK\n" + okno +
                  "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonCis\nclick TFormDane.ListaWartosciCis\n" +
                  okno;
  const char* const wiersze[6] = {" 1 -12,5", " 2 -12,5", " 3 -7,5 ", " 4 -7,5 ", " 5 -2,5 ", " 6 -2,5 "};
  for (int k = 0; k < 6; ++k)
    s += "choose " + l + " " + std::to_string(k) + "\nexpect " + l + " \"" + wiersze[k] + "\"\n";
  s += "click TFormListaCisnien.ButtonOK\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
}

// "Lista wartości" of a silo wall: a type "Na walec" of 10 kPa with the
// coefficient Ch = 1,5 and the wall friction 0,4 gives at an element whose
// record holds 0,6 the pressure 10 · 0,6 · 1,5 = 9 kPa and the friction
// 0,4 · 9 = 3,6 kPa, at one holding 1: 15 and 6 kPa, in a second "kPa"
// column; with "Numer" ticked the rows carry the element numbers 1 and 3.
TEST_F(CisnieniaZmienne, SiloListGivesThePressureAndTheWallFriction) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  TTypObcCiaglego typ{};
  typ.Rodzaj = TRodzajObcCiaglego::rcSilos;
  typ.Opis.Ustaw("Na walec");
  typ.TekstCh.Ustaw("1,5");
  typ.P[0] = 3, typ.P[3] = 0.4f, typ.P[4] = 10;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{typ}), StanPliku::Ok);
  TCisnienie a{}, b{};
  a.Element = 1, a.Schemat = 1, a.Typ = 1, a.Polozenie = 0.6;
  b.Element = 3, b.Schemat = 1, b.Typ = 1, b.Polozenie = 1;
  ASSERT_EQ(P().CIS.ZapiszWszystkie(std::vector<TCisnienie>{a, b}), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.at(0).Ciagle = 1;
  ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string l = "TFormListaCisnien.ListBox1";
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.ListaWartosciCis\n" +
                    okno + "expect TFormListaCisnien.HeaderControlLista \"Nr| kPa | kPa \"\n"
                    "click TFormListaCisnien.CheckBoxNumery\nchoose " + l + " 0\nexpect " + l +
                    " \" 1 9    3,6 \"\nchoose " + l + " 1\nexpect " + l + " \" 3 15   6   \"\n" +
                    "click TFormListaCisnien.ButtonOK\n"),
            0)
      << bledy_;
}

// "Usuń wybrane" of an axisymmetric model: a ring of two elements (radii
// 1, 2 and 3 m, 1 m high; nodes 1..3 at y = 0, 4..6 at y = 1) pressed by
// -5 kPa on its inner edge (nodes 1-4) and its outer edge (3-6). The loaded
// edges are offered as bars: a window round nodes 1 and 4 takes off the
// inner load alone; a click on the middle of the outer edge then takes off
// the last one, which clears the case's flag of continuous loads and
// leaves .LIC empty. The bars were the pick's own: the task keeps no bar.
TEST_F(CisnieniaZmienne, AxisymmetricEdgeLoadsGoWithTheirPickedEdges) {
  std::vector<TWezel> wezly;
  for (int j = 0; j <= 1; ++j)
    for (int i = 1; i <= 3; ++i) wezly.push_back(TWezel{1.0 * i, 1.0 * j, 0});
  ASSERT_NO_FATAL_FAILURE(Model(7, wezly, {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)},
                                {Podpora(1, 1, {1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})}));
  TTypObcCiaglego typ{};
  typ.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  typ.P[0] = -5;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{typ}), StanPliku::Ok);
  ASSERT_EQ(P().LIC.ZapiszWszystkie(std::vector<TObcLiniowe>{{1, 1, 4, 1, 1, 1, 1}, {2, 3, 6, 1, 1, 1, 1}}),
            StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.at(0).Ciagle = 1;
  ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 6u);
  auto okno = [](const ui::TPoint& a, const ui::TPoint& b) {
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(std::min(a.X, b.X) - 8) + " " +
           std::to_string(std::min(a.Y, b.Y) - 8) + "\nmouse TFormDane.PaintBoxSzkic up " +
           std::to_string(std::max(a.X, b.X) + 8) + " " + std::to_string(std::max(a.Y, b.Y) + 8) + "\n";
  };
  const std::string usun = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.UsunWybraneCis\n";
  ASSERT_EQ(Uruchom(usun + okno(px[0], px[3]) + "click TFormDane.SpeedButtonZakoncz\n"), 0) << bledy_;
  std::vector<TObcLiniowe> lic;
  ASSERT_EQ(P().LIC.CzytajWszystkie(lic), StanPliku::Ok);
  ASSERT_EQ(lic.size(), 1u);
  EXPECT_EQ(lic[0].Wezel1, 3);
  EXPECT_EQ(lic[0].Wezel2, 6);
  auto bezPretow = [&] {
    ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
    EXPECT_EQ(H().LiczbaPretow, 0);
    EXPECT_FALSE(fs::exists(folder_ / "Test.BEL"));
  };
  ASSERT_NO_FATAL_FAILURE(bezPretow());
  // The last load gone, the pick ends by itself: "Zakończ" is not offered.
  const ui::TPoint srodek{(px[2].X + px[5].X) / 2, (px[2].Y + px[5].Y) / 2};
  ASSERT_EQ(Uruchom(usun + Klik(srodek)), 0) << bledy_;
  lic.clear();
  if (P().LIC.Istnieje()) { ASSERT_EQ(P().LIC.CzytajWszystkie(lic), StanPliku::Ok); }
  EXPECT_TRUE(lic.empty());
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).Ciagle, 0);
  ASSERT_NO_FATAL_FAILURE(bezPretow());
}

// "Jak pokazać" of the pressure menu holds the four display kinds and is
// offered while the case holds loads: in a plate strip with -5 kPa on its
// first element the submenu's "Słupki" takes the tick from "Wektory" (the
// display at start); with the load gone the submenu is not offered.
TEST_F(CisnieniaZmienne, DisplayKindsSitInTheirSubmenuWhileTheCaseHasLoads) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  TTypObcCiaglego typ{};
  typ.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  typ.P[0] = -5;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{typ}), StanPliku::Ok);
  TCisnienie c{};
  c.Element = 1, c.Schemat = 1, c.Typ = 1;
  ASSERT_EQ(P().CIS.ZapiszWszystkie(std::vector<TCisnienie>{c}), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.at(0).Ciagle = 1;
  ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string menu = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.JakPokazacCis\n";
  ASSERT_EQ(Uruchom(menu + "expect TFormDane.WektoryCis 1\nclick TFormDane.SlupkiCis\nclick TFormDane.SpeedButtonCis\n"
                           "click TFormDane.JakPokazacCis\nexpect TFormDane.SlupkiCis 1\nexpect TFormDane.WektoryCis 0\n"),
            0)
      << bledy_;
  ASSERT_EQ(P().CIS.ZapiszWszystkie(std::vector<TCisnienie>{}), StanPliku::Ok);
  war.at(0).Ciagle = 0;
  ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  EXPECT_NE(Uruchom(menu), 0);
  EXPECT_NE(bledy_.find("JakPokazacCis jest niedostępna"), std::string::npos) << bledy_;
}

// Shrinkage in a plate goes to its elements (.SKP). "Wartość zmienna po
// łuku" by a segment from node 1 to node 5: the elements in order along
// it, their centres 1 m apart, so the run is 0, 1, 2, 3 m and 0.01 % +
// 0.005 %/m gives 0.01, 0.015, 0.02, 0.025 %; the bars' file stays absent.
TEST_F(CisnieniaZmienne, ShrinkageOfPlateElementsGrowsAlongTheRun) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 10u);
  // The arc rule offers the arc tool; the straight row is picked by a
  // segment chosen in the pick menu.
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.ZadajSkurcz\nclick " + fc +
                        "RadioButtonLuk\nset " + fc + "EditPocz 0.01\nset " + fc + "EditWar 0.005\nclick " + fc +
                        "ButtonOK\nexpect TFormDane.LukWybor 1\nclick TFormDane.OdcinekWybor\n" + Klik(px[0]) +
                        Klik(px[4]) + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TSkurcz> skp;
  ASSERT_EQ(P().SKP.CzytajWszystkie(skp), StanPliku::Ok);
  ASSERT_EQ(skp.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(skp[k].Element, k + 1) << "record " << k + 1;
    EXPECT_NEAR(skp[k].Skurcz, 0.01 + 0.005 * k, 1e-7) << "record " << k + 1;
  }
  EXPECT_FALSE(P().SKB.Istnieje());
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).SkurczPlaskich, 1);
  EXPECT_EQ(war.at(0).SkurczPretow, 0);
}

// Deleting continuous loads of a plate. -5 kPa on all four elements, then
// -3 kPa on the left two (replacing theirs); "Usuń wybrane" by a window
// round the right two takes their loads off; "Usuń zbędne" then drops the
// -5 kPa type that nothing uses, and the -3 kPa records point to type 1.
// The case carries -3 kPa on 2 m², -6 kN. "Usuń wszystko" in a second run
// erases .CIS and clears the case's flag.
TEST_F(CisnieniaZmienne, DeletingPickedAllAndUnusedTypes) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 10u);
  auto okno = [&](int od, int doo) {  // a window round nodes od..doo of both rows (0-based)
    const int g = std::min(px[0].Y, px[5].Y) - 8, dl = std::max(px[0].Y, px[5].Y) + 8;
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(px[od].X - 8) + " " + std::to_string(g) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(px[doo].X + 8) + " " + std::to_string(dl) + "\n";
  };
  const std::string c = "TFormStaleCis.";
  const std::string zakoncz = "click TFormDane.SpeedButtonZakoncz\n";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.Cisnienie\nset " + c + "EditCis -5\nclick " +
                        c + "ButtonOK\n" + okno(0, 4) + zakoncz + "click TFormDane.Cisnienie\nset " + c +
                        "EditCis -3\nclick " + c + "ButtonOK\n" + okno(0, 2) + zakoncz +
                        "click TFormDane.UsunWybraneCis\n" + okno(2, 4) + zakoncz +
                        "click TFormDane.SpeedButtonCis\nclick TFormDane.UsunZbedneCis\nanswer \"Usunąć zbędne wartości ciągłe?\" Tak\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].P[0], -3.0f);
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(cis[k].Element, k + 1) << "record " << k + 1;
    EXPECT_EQ(cis[k].Typ, 1) << "record " << k + 1;
  }
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -6, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());

  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.UsunAllCis\n"
                    "answer \"Usunąć wszystkie ciągłe?\" Tak\n"),
            0)
      << bledy_;
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(0).Ciagle, 0);
}


// "Zamień obc.ciągłe " of a plate whose type 1 varies from -2 to -8 kPa
// (p2 = -8) and whose type 2 is a constant -3 kPa: type 1 becomes p2 = 0,
// p4 = 2 (its pressure p1 everywhere), and its pressures on elements 1
// and 2 get the parameter 1; type 2 and its pressure on element 3 (0,5)
// stay as they were. The user is told to check the cases' load sums.
TEST_F(CisnieniaZmienne, VaryingTypesMadeConstantWithTheirPressures) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  TTypObcCiaglego zmienny{}, staly{};
  zmienny.Rodzaj = staly.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  zmienny.P[0] = -2, zmienny.P[1] = -8, zmienny.P[3] = 1;
  staly.P[0] = -3, staly.P[3] = 1;
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{zmienny, staly}), StanPliku::Ok);
  auto cisnienie = [](std::int32_t el, std::int32_t typ, double t) {
    TCisnienie c{};
    c.Element = el, c.Schemat = 1, c.Typ = typ, c.Polozenie = t;
    return c;
  };
  ASSERT_EQ(P().CIS.ZapiszWszystkie(std::vector<TCisnienie>{cisnienie(1, 1, 0.25), cisnienie(2, 1, 0.75),
                                                             cisnienie(3, 2, 0.5)}),
            StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonSchemat\nclick TFormDane.ZamienCiagle\n"
                    "answer \"Sprawdź sumy obciążeń w schematach\" OK\n"),
            0)
      << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].P[0], -2.0f);
  EXPECT_EQ(typy[0].P[1], 0.0f);
  EXPECT_EQ(typy[0].P[3], 2.0f);
  EXPECT_EQ(typy[1].P[0], -3.0f);
  EXPECT_EQ(typy[1].P[3], 1.0f);
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 3u);
  EXPECT_EQ(cis[0].Polozenie, 1.0);
  EXPECT_EQ(cis[1].Polozenie, 1.0);
  EXPECT_EQ(cis[2].Polozenie, 0.5);
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  EXPECT_EQ(H().ModelZmieniony, 1);
}

// "Ciśnienia.." of an axisymmetric ring r = 1..2 m, y = 0..1 m (one
// element; nodes 1 (1, 0), 2 (2, 0), 3 (2, 1), 4 (1, 1)) opens the constant
// dialog " Osiowa Symetria" with " Ciśnienie"; 10 kPa, then two segments
// of the node pick, 1 to 2 (the foot) and 2 to 3 (the outer face), lay the
// new type on those two edges. Every loaded component is held (node 1 in
// Y, node 2 in X and Y, node 3 in X) and the ring is soft (E = 3 MPa)
// beside the solver's stiff supports, so each reaction is minus the nodal
// force: on an edge the ring's load 2π·r̄·L·p goes half to each node. Foot:
// 2π·1,5·1·10 = 30π kN up, 15π at nodes 1 and 2; outer face: 2π·2·1·10 =
// 40π kN towards the axis, 20π at nodes 2 and 3, whose resultant round the
// ring is nil (the case's sum has no radial part).
TEST_F(CisnieniaZmienne, AxisymmetricPressureDefinedAndLaidOnPickedEdges) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(Pierscien(px));
  const std::string c = "TFormStaleCis.";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.Cisnienie\nexpect " + c +
                        "Label1 \" Ciśnienie\"\nexpect " + c + "EditCis -1 kPa\nset " + c + "EditCis 10\nclick " + c +
                        "ButtonOK\n" + Klik(px[0]) + Klik(px[1]) + Klik(px[1]) + Klik(px[2]) +
                        "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;

  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcCisnienie);
  EXPECT_EQ(typy[0].P[0], 10.0f);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Ciśnienie (10 kPa)");
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
  std::vector<TObcLiniowe> lic;
  ASSERT_EQ(P().LIC.CzytajWszystkie(lic), StanPliku::Ok);
  ASSERT_EQ(lic.size(), 2u);
  const int krawedzie[2][2] = {{1, 2}, {2, 3}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(lic[k].Element, 1);
    EXPECT_EQ(lic[k].Wezel1, krawedzie[k][0]);
    EXPECT_EQ(lic[k].Wezel2, krawedzie[k][1]);
    EXPECT_EQ(lic[k].Schemat, 1);
    EXPECT_EQ(lic[k].Typ, 1);
    EXPECT_EQ(lic[k].Pozycja1, 1.0f);
    EXPECT_EQ(lic[k].Pozycja2, 1.0f);
  }
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciśnienie (10 kPa)");
  EXPECT_NE(war[0].Ciagle, 0);

  const double pi = std::acos(-1.0);
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  const ob::SumyObciazen suma = ob::LiczSumyObciazen(E());
  EXPECT_NEAR(suma.P[0], 0, 1e-9);
  EXPECT_NEAR(suma.P[1], 30 * pi, 1e-4);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  EXPECT_NEAR(w.R(1, 1), -15 * pi, 1e-3);
  EXPECT_NEAR(w.R(2, 1), -15 * pi, 1e-3);
  EXPECT_NEAR(w.R(2, 0), 20 * pi, 1e-3);
  EXPECT_NEAR(w.R(3, 0), 20 * pi, 1e-3);
}

// "Warstwa Ciężar.." and "Warstwa Śnieg.." of the same ring say they are
// not ready and make neither a type nor an edge load.
TEST_F(CisnieniaZmienne, AxisymmetricWeightAndSnowRingsAreNotMade) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(Pierscien(px));
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.CisCiezar\n"
                    "answer \"W opracowaniu\" OK\nclick TFormDane.CisSnieg\nanswer \"W opracowaniu\" OK\n" +
                    Klik(px[0]) + Klik(px[1])),
            0)
      << bledy_;
  EXPECT_FALSE(fs::exists(folder_ / "Test.TYC"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.LIC"));
}

// With "M" down, "Hydrostatyczne.." of the same ring offers the model's top
// (y = 1 m) as the water's level and 10 kN/m³; a segment from node 1 to
// node 2 lays it on the foot, 1 m deep: 10 kPa up. Each node takes the ring
// integral 2π·∫r·p dr over its half of the edge: node 1 2π·10·(1,5² −
// 1²)/2 = 12,5π kN, node 2 2π·10·(2² − 1,5²)/2 = 17,5π kN, together
// 10·π·(2² − 1²) = 30π kN.
TEST_F(CisnieniaZmienne, AxisymmetricWaterDefinedAtTheModelsTopAndLaidOnTheFoot) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(Pierscien(px));
  const std::string h = "TFormHydro.";
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Hydro\nexpect " +
                    h + "EditH 1 m\nexpect " + h + "EditGam 10 kN/m^3\nclick " + h + "ButtonOK\n" + Klik(px[0]) +
                    Klik(px[1]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajObcCiaglego::rcHydro);
  EXPECT_EQ(typy[0].P[0], 1.0f);
  EXPECT_EQ(typy[0].P[1], 10.0f);
  std::vector<TObcLiniowe> lic;
  ASSERT_EQ(P().LIC.CzytajWszystkie(lic), StanPliku::Ok);
  ASSERT_EQ(lic.size(), 1u);
  EXPECT_EQ(lic[0].Wezel1, 1);
  EXPECT_EQ(lic[0].Wezel2, 2);
  EXPECT_EQ(lic[0].Typ, 1);
  const double pi = std::acos(-1.0);
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], 30 * pi, 1e-4);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  EXPECT_NEAR(w.R(1, 1), -12.5 * pi, 1e-3);
  EXPECT_NEAR(w.R(2, 1), -17.5 * pi, 1e-3);
}

// The view of an element-axes type (pz' = -3 kPa, growing 0.5 kPa/m):
// only the z' pair is shown, on yellow and read only, without the rule,
// "Anuluj" or the up-downs; OK leaves the type as it was. The replace
// layout offers the three components and keeps the element axes ticked.
TEST(OknoCiagle, ViewAndReplaceLayoutsOfAnElementAxesType) {
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcElementowe;
  t.P[6] = -3;
  t.P[3] = 0.5f;
  t.Opis.Ustaw("pz`=-3kPa");
  const TTypObcCiaglego przed = t;
  ob::StanObcCiaglego stan{};
  {
    edytor::TFormCiagle d(edytor::StanEdytora(), "Ciśnienie nr: 1", stan, true, &t);
    d.TrybPodgladu();
    EXPECT_TRUE(d.GroupBox3.Visible());
    EXPECT_FALSE(d.GroupBox2.Visible());
    EXPECT_FALSE(d.SpeedButtonAnuluj.Visible());
    EXPECT_FALSE(d.UpDownpZ.Visible());
    EXPECT_FALSE(d.EditpX.Visible());
    EXPECT_FALSE(d.EditpY.Visible());
    EXPECT_TRUE(d.EditpZ.Visible());
    EXPECT_TRUE(d.EditdZ.Visible());
    EXPECT_FALSE(d.EditdX.Visible());
    EXPECT_EQ(d.EditpZ.Text(), "-3 kPa");
    EXPECT_EQ(d.EditdZ.Text(), "0,5 kPa");
    EXPECT_EQ(d.EditpZ.GetColor(), ui::clYellow);
    EXPECT_TRUE(d.EditpZ.ReadOnly());
    EXPECT_EQ(d.EditOpis.Text(), "pz`=-3kPa");
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  }
  EXPECT_EQ(std::memcmp(&t, &przed, sizeof t), 0);
  {
    edytor::TFormCiagle d(edytor::StanEdytora(), "Obciążenia ciśnieniem", stan, true, &t);
    d.TrybZamiany();
    EXPECT_TRUE(d.CheckBoxElem.Checked());
    EXPECT_FALSE(d.CheckBoxElem.Enabled());
    EXPECT_FALSE(d.GroupBox2.Visible());
    EXPECT_EQ(d.EditpZ.Text(), "-3 kPa");
    EXPECT_EQ(d.EditpX.Text(), "0 kPa");
  }
}

// The same constant pressure given twice with two descriptions is one type:
// the second definition finds the first (its kind and values are equal),
// which keeps its own description, and every load points to it. A pressure
// of another value is a type of its own.
TEST_F(CisnieniaZmienne, EqualPressureWithAnotherDescriptionIsTheSameType) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::string calosc = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  const auto raz = [&](const char* opis, const char* wartosc) {
    return "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\nclick " + fc +
           "RadioButtonStale\nset " + fc + "EditPocz " + wartosc + "\nset " + fc + "EditOpis " + opis + "\nclick " + fc +
           "ButtonOK\n" + calosc + "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.ButtonKoniecObc\n";
  };
  ASSERT_EQ(Uruchom(raz("Stropodach", "-3")), 0) << bledy_;
  ASSERT_EQ(Uruchom(raz("Inny opis", "-3")), 0) << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Opis.Tekst(), "Stropodach");
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  for (const TCisnienie& r : cis) EXPECT_EQ(r.Typ, 1) << "element " << r.Element;

  ASSERT_EQ(Uruchom(raz("Stropodach", "-4")), 0) << bledy_;
  typy.clear();
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[1].P[0], -4.0f);
}

// "Wartość stała w obszarze" hides the distance, but OK still reads it: a
// 0 typed under the segment rule stays in the hidden box and is refused
// with its message; shown again by the segment rule and typed as 2, then
// back to the constant rule, the -4 kPa goes on all four elements at the
// position 0, and the case carries -4 kPa · 4 m² = -16 kN.
TEST_F(CisnieniaZmienne, HiddenDistanceOfAConstantValueIsStillChecked) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  const std::string calosc = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                        "click " + fc + "RadioButtonOdc\nset " + fc + "EditOdl 0\nclick " + fc + "RadioButtonStale\n"
                        "set " + fc + "EditPocz -4\nclick " + fc + "ButtonOK\n"
                        "answer \"Odległość nie może być zerem\" OK\nexpect " + fc + "EditOdl 0\nclick " + fc +
                        "RadioButtonOdc\nset " + fc + "EditOdl 2\nclick " + fc + "RadioButtonStale\nclick " + fc +
                        "ButtonOK\n" + calosc + "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom(s), 0) << bledy_;
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].P[0], -4.0f);
  EXPECT_EQ(typy[0].P[1], 0.0f);
  std::vector<TCisnienie> cis;
  ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  for (const TCisnienie& r : cis) EXPECT_EQ(r.Polozenie, 0.0) << "element " << r.Element;
  ASSERT_TRUE(edytor::CzytajNaglowekZadania(edytor::StanEdytora()));
  ASSERT_TRUE(ob::OtworzSchemat(E(), 1));
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[2], -16, 1e-9);
  edytor::ZakonczObciazenia(edytor::StanEdytora());
}

// A definition whose constant, layer, hydrostatic or bulk dialog is
// cancelled still names a case without a name after the current type: a
// type defined in case 1 and the same dialog cancelled in case 2, which
// then bears the type's description ("Ciągłe" and its bracket in plates).
// A cancelled full dialog names nothing, and so does a hydrostatic dialog
// cancelled after a pressure, since a type of another kind is dropped.
TEST_F(CisnieniaZmienne, CancelledDialogStillNamesTheCaseAfterTheType) {
  enum Siatka { Plyta, Sciana, Obiekt };
  struct Przypadek {
    const char* co;
    Siatka model;
    std::string definicja, anulowanie;
    const char* nazwa;
  };
  const std::string c = "TFormStaleCis.", w = "TFormWarstwa.", h = "TFormHydro.", s = "TFormSypkie.";
  const std::string m = "click TFormDane.SpeedButtonObc\n";
  const Przypadek przypadki[] = {
      {"constant in a plate", Plyta, "click TFormDane.Cisnienie\nset " + c + "EditCis -3\nclick " + c + "ButtonOK\n",
       "click TFormDane.Cisnienie\nclick " + c + "SpeedButtonAnuluj\n", "Ciągłe (-3 kPa)"},
      {"layer on a wall", Sciana, "click TFormDane.CisCiezar\nset " + w + "EditWar 5\nclick " + w + "ButtonOK\n",
       "click TFormDane.CisCiezar\nclick " + w + "SpeedButtonAnuluj\n", "Ciężar(Y) 5 kPa"},
      {"hydrostatic", Obiekt, m + "click TFormDane.Hydro\nclick " + h + "ButtonOK\n",
       m + "click TFormDane.Hydro\nclick " + h + "SpeedButtonAnuluj\n", "Hydro (3 m)"},
      {"bulk", Obiekt, m + "click TFormDane.Sypkie\nset " + s + "EditH 3\nclick " + s + "ButtonOK\n",
       m + "click TFormDane.Sypkie\nclick " + s + "SpeedButtonAnuluj\n", "Sypkie (3)"},
      {"hydrostatic after a pressure", Obiekt,
       "click TFormDane.Cisnienie\nset " + c + "EditCis -5\nclick " + c + "ButtonOK\n",
       m + "click TFormDane.SpeedButtonCis\nclick TFormDane.Hydro\nclick " + h + "SpeedButtonAnuluj\n", ""},
      {"full dialog", Plyta, m + "click TFormDane.Cisnienie\nset " + fc + "EditPocz -3\nclick " + fc + "ButtonOK\n",
       m + "click TFormDane.Cisnienie\nclick " + fc + "SpeedButtonAnuluj\n", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    for (const char* ext : {"TYC", "CIS"}) fs::remove(folder_ / (std::string("Test.") + ext));
    if (p.model == Plyta) {
      ASSERT_NO_FATAL_FAILURE(Pasmo());
    } else if (p.model == Obiekt) {
      ASSERT_NO_FATAL_FAILURE(Zagiete());
    } else {
      std::vector<TWezel> wezly;
      for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) wezly.push_back(TWezel{1.0 * i, 1.0 * j, 0});
      const std::vector<TElementPlaski> el{Plaski(1, 2, 4, 3)};
      const std::vector<TPodpora> podpory{Podpora(1, 1, {0, 1}), Podpora(2, 1, {0, 1})};
      ASSERT_NO_FATAL_FAILURE(Model(8, wezly, el, podpory));
    }
    Schematy({edytor::NowyRekordSchematu(), edytor::NowyRekordSchematu()});
    const auto otworz = [](int n) {
      return "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 " + std::to_string(n) +
             "\nclick TFormListy.ButtonOK\n";
    };
    ASSERT_EQ(Uruchom(otworz(0) + p.definicja + "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.ButtonKoniecObc\n" +
                      otworz(1) + p.anulowanie + "click TFormDane.ButtonKoniecObc\n"),
              0)
        << bledy_;
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 2u);
    EXPECT_EQ(war[1].Nazwa.Tekst(), p.nazwa);
  }
}

// The constant dialog starts from the last value given, not from the
// current type: -5 kPa laid on the 3-D object, then a hydrostatic load
// (whose type's first parameter is its level, 3 m); "Ciśnienia.." again
// offers -5 kPa.
TEST_F(CisnieniaZmienne, ConstantDialogOffersTheLastValueAfterAnotherKind) {
  ASSERT_NO_FATAL_FAILURE(Zagiete());
  const std::string calosc = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  const std::string c = "TFormStaleCis.";
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.Cisnienie\nset " + c + "EditCis -5\nclick " + c +
                    "ButtonOK\n" + calosc + "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonObc\n"
                    "click TFormDane.SpeedButtonCis\nclick TFormDane.Hydro\nexpect TFormHydro.EditH 3 m\nclick TFormHydro.ButtonOK\n" + calosc +
                    "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonObc\nclick TFormDane.Cisnienie\n"
                    "expect " + c + "EditCis -5 kPa\nclick " + c + "SpeedButtonAnuluj\n"),
            0)
      << bledy_;
}

// A case whose flag says it has continuous loads while no record of the
// task uses either of the two stored types: "Usuń zbędne" removes both,
// and the types' file, left without a record, is erased.
TEST_F(CisnieniaZmienne, RemovingUnusedTypesWithNoneLeftErasesTheTypesFile) {
  ASSERT_NO_FATAL_FAILURE(Pasmo());
  TTypObcCiaglego a{}, b{};
  a.Rodzaj = b.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  a.P[0] = -2, b.P[0] = -3;
  a.Opis.Ustaw("Ciągłe (-2 kPa)");
  b.Opis.Ustaw("Ciągłe (-3 kPa)");
  ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{a, b}), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.at(0).Ciagle = 1;
  ASSERT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane.UsunZbedneCis\n"
                    "answer \"Usunąć zbędne wartości ciągłe?\" Tak\n"),
            0)
      << bledy_;
  EXPECT_FALSE(fs::exists(folder_ / "Test.TYC"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.CIS"));
}

// The distance's arrows step by 1 m and never give a magnitude below 1:
// 1,5 m down is 1 m (not 0,5), 1 m down stays 1 m, -1,5 m up is 1 m, and
// 1 m up is 2 m.
TEST(OknoCiagle, DistanceArrowsNeverGoBelowOneMetre) {
  TTypObcCiaglego t{};
  ob::StanObcCiaglego stan{};
  edytor::TFormCiagle d(edytor::StanEdytora(), "Obciążenia ciśnieniem", stan, false, &t);
  struct Krok {
    const char* przed;
    ui::UDBtnType strzalka;
    const char* po;
  };
  const Krok kroki[] = {{"1,5 m", ui::btPrev, "1 m"}, {"1 m", ui::btPrev, "1 m"}, {"-1,5 m", ui::btNext, "1 m"},
                        {"1 m", ui::btNext, "2 m"}};
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.przed);
    d.EditOdl.SetText(k.przed);
    d.UpDownOdl.UserClick(k.strzalka);
    EXPECT_EQ(d.EditOdl.Text(), k.po);
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Z pliku Plus" / "Z pliku Minus" of the plate strip (element centres at
// x = 0,5 .. 3,5, y = 0,5; pick tolerance 0,2 m) whose case holds a load of
// -7 kPa on element 4. The influence file's points (0,5; 0,5) and (2,45;
// 0,6) lie 0 and √(0,05² + 0,1²) = 0,112 m from the centres of elements 1
// and 3, (9; 9) from none: the case's loads give way to one weight type of
// the first point's value on elements 1 and 3, named after that value; the
// second point's own value is not used. A line without three numbers is
// refused and leaves the task as it was.
TEST_F(CisnieniaZmienne, InfluenceSurfaceFileGivesWayToOneTypeOnTheElementsOfItsPoints) {
  struct Przypadek {
    const char* pozycja;
    bool plus;
    std::string wiersze;
    const char* typ;
    float p;
    const char* schemat;
  };
  const Przypadek przypadki[] = {
      {"ZplikuPlus", true, "     0.500     0.500    12.500\n     2.450     0.600     3.000\n     9.000     9.000     1.000\n",
       "Ciagłe plus(12,5 kPa)", 12.5f, "Do powierzchni wpływu (plus)"},
      {"ZPlikuMinus", false, "     0.500     0.500    -3.000\n     2.450     0.600    -8.000\n",
       "Ciagłe plus(-3 kPa)", -3.0f, "Do powierzchni wpływu (minus)"},
      {"ZplikuPlus", true, "     0.500     0.500    12.500\n     2.450     abc     3.000\n", nullptr, 0, nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wiersze);
    ASSERT_NO_FATAL_FAILURE(Pasmo());
    H().Odchylka = 0.2f;
    TSchematObciazen s = edytor::NowyRekordSchematu();
    s.Ciagle = 1;
    s.Nazwa.Ustaw("Stałe");
    Schematy({s});
    TTypObcCiaglego stary{};
    stary.Rodzaj = TRodzajObcCiaglego::rcCiezar;
    stary.P[0] = -7;
    stary.Opis.Ustaw("Ciągłe (-7 kPa)");
    ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{stary}), StanPliku::Ok);
    TCisnienie r{};
    r.Element = 4, r.Schemat = 1, r.Typ = 1;
    ASSERT_EQ(P().CIS.ZapiszWszystkie(std::vector<TCisnienie>{r}), StanPliku::Ok);
    const std::string plik = (p.plus ? P().PWP : P().PWM).Nazwa();
    std::ofstream(plik) << "Powierzchnia wplywu M(x) pretu 3\n" << p.wiersze;
    std::string skrypt = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCis\nclick TFormDane." +
                         std::string(p.pozycja) + "\n";
    if (!p.typ) skrypt += "answer \"Błędny wiersz 3 pliku\" OK\n";
    ASSERT_EQ(Uruchom(skrypt), 0) << bledy_;

    std::vector<TTypObcCiaglego> typy;
    ASSERT_EQ(P().TYC.CzytajWszystkie(typy), StanPliku::Ok);
    std::vector<TCisnienie> cis;
    ASSERT_EQ(P().CIS.CzytajWszystkie(cis), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
    if (!p.typ) {
      EXPECT_EQ(typy.size(), 1u);
      ASSERT_EQ(cis.size(), 1u);
      EXPECT_EQ(cis[0].Element, 4);
      EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Stałe");
      continue;
    }
    ASSERT_EQ(typy.size(), 2u);
    EXPECT_EQ(typy[1].Rodzaj, TRodzajObcCiaglego::rcCiezar);
    EXPECT_EQ(typy[1].Opis.Tekst(), p.typ);
    EXPECT_EQ(typy[1].P[0], p.p);
    for (int k = 1; k < 7; ++k) EXPECT_EQ(typy[1].P[k], 0.0f) << k;
    ASSERT_EQ(cis.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(cis[k].Element, 2 * k + 1);
      EXPECT_EQ(cis[k].Schemat, 1);
      EXPECT_EQ(cis[k].Typ, 2);
      EXPECT_EQ(cis[k].Polozenie, 0.0);
    }
    EXPECT_EQ(war.at(0).Nazwa.Tekst(), p.schemat);
    EXPECT_EQ(war.at(0).Ciagle, 1);
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Ciśnienie w otworze.." of -5 kPa on the 2 m × 2 m opening of a 4 m × 4 m
// plate (nodes at x, y = 0, 1, 3, 4; no element over 1..3 × 1..3), its
// corners (1; 1), (3; 1), (3; 3), (1; 3) picked as a polyline. Led back to
// the first corner: S = 4 m², P = 8 m, q = −5·4/8 = −2,5 kN/m, each side's
// q·L = −5 kN half to each end, so every corner gets Fz = −5 kN. Completed
// by the right button at the fourth corner: P counts the three sides
// picked (6 m) and S is the triangle of the first three corners (2 m²),
// q = −5/3 kN/m: the first and last corners −5/3, the middle two −10/3.
// In a shell of the same plate Fz comes out +5 at each corner (the sign of
// a plate's negative load does not apply), and "Odwrotnie?" answered "Tak"
// turns them to −5. Three picked nodes on one line: "Nie wybrano otworu".
// A plate's pressure button offers its menu once the task has a type.
class Otwory : public CisnieniaZmienne {
 protected:
  void TypCiaglego() {
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
    t.P[0] = -1;
    t.Opis.Ustaw("Ciągłe (-1 kPa)");
    ASSERT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{t}), StanPliku::Ok);
  }
};

TEST_F(Otwory, OpeningLoadGoesToTheCornersByItsAreaAndPerimeter) {
  struct Przypadek {
    int typ;
    bool zamknieta;
    std::string odpowiedz;
    std::array<double, 4> Fz;
  };
  const double t = 5.0 / 3;
  const Przypadek przypadki[] = {
      {9, true, "", {-5, -5, -5, -5}},
      {9, false, "", {-t, -2 * t, -2 * t, -t}},
      {10, true, "answer \"Odwrotnie?\" Nie\n", {5, 5, 5, 5}},
      {10, true, "answer \"Odwrotnie?\" Tak\n", {-5, -5, -5, -5}},
  };
  const double xy[4] = {0, 1, 3, 4};
  std::vector<TWezel> wezly;
  for (double y : xy)
    for (double x : xy) wezly.push_back(TWezel{x, y, 0});
  std::vector<TElementPlaski> el;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (i != 1 || j != 1) el.push_back(Plaski(4 * j + i + 1, 4 * j + i + 2, 4 * j + i + 6, 4 * j + i + 5));
  const int rogi[4] = {6, 7, 11, 10};  // (1; 1), (3; 1), (3; 3), (1; 3)
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.typ) + (p.zamknieta ? " closed " : " open ") + p.odpowiedz);
    ASSERT_NO_FATAL_FAILURE(Model(p.typ, wezly, el, {Podpora(1, 1, {2}), Podpora(4, 1, {2}), Podpora(13, 1, {2})}));
    ASSERT_NO_FATAL_FAILURE(TypCiaglego());
    const std::vector<ui::TPoint> px = Piksele();
    ASSERT_EQ(px.size(), 16u);
    std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.SpeedButtonCis\n"
                    "click TFormDane.NaOtwory\nexpect TFormOdchylka.EditOdchylka -1 kPa\nset TFormOdchylka.EditOdchylka -5\n"
                    "click TFormOdchylka.ButtonOK\n";
    for (int r : rogi) s += Klik(px[r - 1]);
    const ui::TPoint& ostatni = px[rogi[p.zamknieta ? 0 : 3] - 1];
    s += p.zamknieta ? Klik(ostatni)
                     : "mouse TFormDane.PaintBoxSzkic click " + std::to_string(ostatni.X) + " " +
                           std::to_string(ostatni.Y) + " right\n";
    // The right button ends the pick with the perimeter it completes.
    s += p.odpowiedz + (p.zamknieta ? "click TFormDane.SpeedButtonZakoncz\n" : "");
    ASSERT_EQ(Uruchom(s), 0) << bledy_;
    std::vector<TSilaSkupiona> sily;
    ASSERT_EQ(P().SKU.CzytajWszystkie(sily), StanPliku::Ok);
    ASSERT_EQ(sily.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(sily[k].Wezel, rogi[k]);
      EXPECT_EQ(sily[k].Schemat, 1);
      EXPECT_NEAR(sily[k].P[2], p.Fz[k], 1e-5) << "corner " << k + 1;
      EXPECT_EQ(sily[k].P[0], 0.0f);
      EXPECT_EQ(sily[k].P[1], 0.0f);
    }
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P().WAR.CzytajWszystkie(war), StanPliku::Ok);
    EXPECT_EQ(war.at(0).Nazwa.Tekst(), "Obciążenie otworu");
    EXPECT_EQ(war.at(0).SilySkupione, 1);
  }
  // Nodes 1, 2, 3 along y = 0 and back: no plane, no force.
  ASSERT_NO_FATAL_FAILURE(Model(9, wezly, el, {Podpora(1, 1, {2}), Podpora(4, 1, {2}), Podpora(13, 1, {2})}));
  ASSERT_NO_FATAL_FAILURE(TypCiaglego());
  ASSERT_EQ(P().SKU.Usun(), StanPliku::Ok);
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\nclick TFormDane.SpeedButtonCis\n"
                    "click TFormDane.NaOtwory\nclick TFormOdchylka.ButtonOK\n" + Klik(px[0]) + Klik(px[1]) + Klik(px[2]) +
                    Klik(px[0]) + "answer \"Nie wybrano otworu\" OK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << bledy_;
  EXPECT_FALSE(P().SKU.Istnieje());
}

}  // namespace
}  // namespace qd6::droga
