// The whole calculate command on small models worked out by hand: every
// derived file, the counts of the general record and the start of the solver.
#include <cmath>

#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

using VPlikiPochodne = std::vector<std::int32_t>;

class PlikiPochodne : public TestObliczen {
 protected:
  void ExpectStartSolvera() {
    ASSERT_EQ(starty_.size(), 1u);
    EXPECT_EQ(starty_[0].program, "/opt/qd6/Kalder6.exe");
    EXPECT_EQ(starty_[0].arguments, std::vector<std::string>{"Test"});
    EXPECT_EQ(fs::path(starty_[0].workingFolder), folder_);
    EXPECT_EQ(zamkniecia_, 1);
  }
};

// Plane frame: column 1-2 (x = 0, z 0..3), beam 2-3 (to x = 4) with a beam
// hinge at node 2 (release of the bar's rz, which in the XZ frame is ry).
// One hinged end and no support at node 2: a coincident node pair (2, 4).
TEST_F(PlikiPochodne, TwoBarFrameWithHinge) {
  Wlasciwosci();
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, {Pret(1, 2), Pret(2, 3, 1, 0)}, {},
         {Podpora(1, 1, {0, 2, 4}), Podpora(3, 1, {0, 2})});
  SchematCiezaru(1, 1);
  EXPECT_EQ(P().TYL.ZapiszWszystkie(std::vector<TTypLinii>{TTypLinii{}}), StanPliku::Ok);
  TObcLiniowe lib{};
  lib.Element = 2;
  lib.Schemat = 1;
  lib.Typ = 1;
  EXPECT_EQ(P().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{lib}), StanPliku::Ok);
  EXPECT_EQ(P().TEM.ZapiszWszystkie(std::vector<TTemperatura>{{2, 1, 10, -10}, {-2, 1, 5, -5}}), StanPliku::Ok);
  EXPECT_EQ(P().ZMB.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{2, 1}, {1, 5}}), StanPliku::Ok);

  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();

  // Numbering: rows (1,2), (4,3), (2,4) of band 2; levels from node 1 give
  // model 1, 2, 4, 3 the solver numbers 1, 2, 3, 4 and band 1.
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 4u);
  const VPlikiPochodne model{1, 2, 4, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(wes[i].Wezel, model[i]);
    EXPECT_EQ(wes[i].WezelPierwotny, 0);
  }
  EXPECT_DOUBLE_EQ(wes[2].x, 0);
  EXPECT_DOUBLE_EQ(wes[2].z, 3);
  EXPECT_DOUBLE_EQ(wes[3].x, 4);

  const auto bes = Czytaj<TDaneSolveraBES>(P().BES);
  ASSERT_EQ(bes.size(), 2u);
  EXPECT_EQ(bes[0].Pret, 1);
  EXPECT_EQ(VPlikiPochodne({bes[0].Dane.Wezel1, bes[0].Dane.Wezel2}), VPlikiPochodne({1, 2}));
  EXPECT_EQ(bes[1].Pret, 2);
  EXPECT_EQ(VPlikiPochodne({bes[1].Dane.Wezel1, bes[1].Dane.Wezel2}), VPlikiPochodne({3, 4}));
  EXPECT_FLOAT_EQ(bes[1].Mnoznik, 1.0f);

  // Frame codes: uy, rx, rz eliminated. The pair (solver 2, 3) shares ux
  // and uz; ry is released and numbered at both nodes.
  const auto row = Czytaj<TDaneSolveraROW>(P().ROW);
  ASSERT_EQ(row.size(), 4u);
  for (const auto& r : row) EXPECT_EQ(Wektor(r.Kody), VPlikiPochodne({0, -1, 0, -1, 0, -1}));
  const auto nur = Czytaj<TDaneSolveraNUR>(P().NUR);
  ASSERT_EQ(nur.size(), 4u);
  EXPECT_EQ(Wektor(nur[0].Rownania), VPlikiPochodne({1, 0, 2, 0, 3, 0}));
  EXPECT_EQ(Wektor(nur[1].Rownania), VPlikiPochodne({4, 0, 5, 0, 6, 0}));
  EXPECT_EQ(Wektor(nur[2].Rownania), VPlikiPochodne({4, 0, 5, 0, 7, 0}));
  EXPECT_EQ(Wektor(nur[3].Rownania), VPlikiPochodne({8, 0, 9, 0, 10, 0}));

  // Stiffness factors: none given, one record per bar.
  const auto zms = Czytaj<TDaneSolveraZMS>(P().ZMS);
  ASSERT_EQ(zms.size(), 2u);
  for (const auto& z : zms) {
    EXPECT_EQ(z.WspolczynnikIy, 0);
    EXPECT_EQ(z.WspolczynnikIz, 0);
  }
  // Node systems for the user's node 2 and the added node 4, both towards
  // node 3; with no axis code the plane frame's second point is +Y.
  const auto kig = Czytaj<TUkladWezla>(P().KIG);
  ASSERT_EQ(kig.size(), 2u);
  EXPECT_EQ(kig[0].Wezel, 2);
  EXPECT_EQ(kig[1].Wezel, 4);
  for (const auto& k : kig) {
    EXPECT_EQ(k.Rodzaj, RodzajUkladuWezla::DwaPunkty);
    EXPECT_EQ(std::vector<double>(k.Punkt1, k.Punkt1 + 3), std::vector<double>({4, 0, 3}));
    EXPECT_EQ(std::vector<double>(k.Punkt2, k.Punkt2 + 3), std::vector<double>({4, 1, 3}));
  }
  // Temperatures at node 2 are copied to node 4, the sign of a difference
  // across y′ kept.
  const auto ten = Czytaj<TTemperatura>(P().TEN);
  ASSERT_EQ(ten.size(), 4u);
  EXPECT_EQ(VPlikiPochodne({ten[0].Wezel, ten[1].Wezel, ten[2].Wezel, ten[3].Wezel}), VPlikiPochodne({2, 4, -2, -4}));
  EXPECT_FLOAT_EQ(ten[1].TPlus, 10);
  EXPECT_FLOAT_EQ(ten[3].TMinus, -5);
  // No stub bars: .LIS repeats .LIB; the change of case 5 (beyond the one
  // case) does not reach .ZMC.
  const auto lis = Czytaj<TObcLiniowe>(P().LIS);
  ASSERT_EQ(lis.size(), 1u);
  EXPECT_EQ(lis[0].Element, 2);
  const auto zmc = Czytaj<TZmianaWSchemacie>(P().ZMC);
  ASSERT_EQ(zmc.size(), 1u);
  EXPECT_EQ(zmc[0].Element, 2);

  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.LiczbaWezlowSolvera, 4);
  EXPECT_EQ(h.LiczbaWezlowDodanych, 1);
  EXPECT_EQ(h.LiczbaPretowSolvera, 2);
  EXPECT_EQ(h.LiczbaPretowDodanych, 0);
  EXPECT_EQ(h.LiczbaPlaskichSolvera, 0);
  EXPECT_EQ(h.LiczbaUkladowKIG, 2);
  EXPECT_EQ(h.LiczbaRownan, 10);
  EXPECT_EQ(h.LiczbaWezlow, 3);  // the user's model is not extended on disk
  EXPECT_EQ(P().WEZ.LiczbaRekordow(), 3);
  EXPECT_EQ(P().BEL.LiczbaRekordow(), 2);
}

// Plane truss triangle 1 (0,0), 2 (4,0), 3 (2,2) in XZ with a contact at
// the upper end of bar 3 (1-3): a stub of 0.1 m, node 4 at 0.1 m from node 3.
TEST_F(PlikiPochodne, PlaneTrussWithContact) {
  Wlasciwosci();
  TKoniecPreta kon{};
  kon.MnoznikY = 0.5;
  kon.MnoznikZ = 0.25;
  EXPECT_EQ(P().KON.ZapiszWszystkie(std::vector<TKoniecPreta>{kon}), StanPliku::Ok);
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {2, 0, 2}}, {Pret(1, 2), Pret(2, 3), Pret(1, 3, 0, 101)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  SchematCiezaru();

  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();

  // Bars 1-2, 2-3, 1-4 and the stub 4-3; levels from node 1 number the
  // model nodes 1, 2, 4, 3 as 1, 2, 3, 4 (band 3 before, 2 after).
  const auto bes = Czytaj<TDaneSolveraBES>(P().BES);
  ASSERT_EQ(bes.size(), 4u);
  const std::vector<VPlikiPochodne> konce{{1, 2}, {2, 4}, {1, 3}, {3, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bes[i].Pret, i + 1);
    EXPECT_EQ(VPlikiPochodne({bes[i].Dane.Wezel1, bes[i].Dane.Wezel2}), konce[i]) << i;
  }
  EXPECT_EQ(bes[3].Dane.PretMacierzysty, 3);
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 4u);
  EXPECT_EQ(VPlikiPochodne({wes[0].Wezel, wes[1].Wezel, wes[2].Wezel, wes[3].Wezel}), VPlikiPochodne({1, 2, 4, 3}));
  EXPECT_EQ(wes[2].WezelPierwotny, 3);
  const double d = 0.1 / std::sqrt(2.0);
  EXPECT_NEAR(wes[2].x, 2 - d, 1e-12);
  EXPECT_NEAR(wes[2].y, 0, 1e-12);
  EXPECT_NEAR(wes[2].z, 2 - d, 1e-12);

  const auto zms = Czytaj<TDaneSolveraZMS>(P().ZMS);
  ASSERT_EQ(zms.size(), 4u);
  EXPECT_EQ(zms[2].WspolczynnikIy, 0);
  EXPECT_EQ(zms[3].WspolczynnikIy, 0.5);
  EXPECT_EQ(zms[3].WspolczynnikIz, 0.25);
  // Plane truss: only ux and uz are free.
  const auto nur = Czytaj<TDaneSolveraNUR>(P().NUR);
  ASSERT_EQ(nur.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Wektor(nur[i].Rownania), VPlikiPochodne({2 * i + 1, 0, 2 * i + 2, 0, 0, 0}));
  EXPECT_FALSE(Istnieje("KIG"));
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.LiczbaWezlowSolvera, 4);
  EXPECT_EQ(h.LiczbaWezlowDodanych, 1);
  EXPECT_EQ(h.LiczbaPretowSolvera, 4);
  EXPECT_EQ(h.LiczbaPretowDodanych, 1);
  EXPECT_EQ(h.LiczbaUkladowKIG, 0);
  EXPECT_EQ(h.LiczbaRownan, 8);
}

// Grillage 1 (0,0) - 2 (4,0) - 3 (4,4) with a hinge at node 2 on bar 1,
// where a support also stands: an offset hinge 0.01 m from node 2 (no
// length given anywhere), stub 3 from node 4 to node 2, bar 1 to node 5.
TEST_F(PlikiPochodne, GrillageWithOffsetHinge) {
  Wlasciwosci();
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 4, 0, 0.5f)}), StanPliku::Ok);
  Zapisz(5, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, {Pret(1, 2, 0, 1), Pret(2, 3)}, {},
         {Podpora(1, 1, {2}), Podpora(2, 1, {2}), Podpora(3, 1, {2})});
  SchematCiezaru();
  EXPECT_EQ(P().ZMB.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{1, 1}}), StanPliku::Ok);

  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();

  // Rows (1,5), (2,3), (4,2) and the pair (4,5); levels from node 1 give
  // model 1, 5, 4, 2, 3 the numbers 1..5.
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 5u);
  EXPECT_EQ(VPlikiPochodne({wes[0].Wezel, wes[1].Wezel, wes[2].Wezel, wes[3].Wezel, wes[4].Wezel}), VPlikiPochodne({1, 5, 4, 2, 3}));
  EXPECT_EQ(VPlikiPochodne({wes[0].WezelPierwotny, wes[1].WezelPierwotny, wes[2].WezelPierwotny, wes[3].WezelPierwotny}),
            VPlikiPochodne({0, 2, 2, 0}));
  EXPECT_NEAR(wes[1].x, 3.99, 1e-12);
  EXPECT_NEAR(wes[2].x, 3.99, 1e-12);
  const auto bes = Czytaj<TDaneSolveraBES>(P().BES);
  ASSERT_EQ(bes.size(), 3u);
  EXPECT_EQ(VPlikiPochodne({bes[0].Dane.Wezel1, bes[0].Dane.Wezel2}), VPlikiPochodne({1, 2}));
  EXPECT_EQ(VPlikiPochodne({bes[1].Dane.Wezel1, bes[1].Dane.Wezel2}), VPlikiPochodne({4, 5}));
  EXPECT_EQ(VPlikiPochodne({bes[2].Dane.Wezel1, bes[2].Dane.Wezel2}), VPlikiPochodne({3, 4}));
  EXPECT_EQ(bes[2].Dane.PretMacierzysty, 1);

  // Grillage codes: ux, uy, rz eliminated except at the nodes of the pair.
  const auto row = Czytaj<TDaneSolveraROW>(P().ROW);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(Wektor(row[0].Kody), VPlikiPochodne({-1, -1, 0, 0, 0, -1}));
  EXPECT_EQ(Wektor(row[3].Kody), VPlikiPochodne({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Wektor(row[4].Kody), VPlikiPochodne({0, 0, 0, 0, 0, 0}));
  const auto nur = Czytaj<TDaneSolveraNUR>(P().NUR);
  ASSERT_EQ(nur.size(), 5u);
  EXPECT_EQ(Wektor(nur[0].Rownania), VPlikiPochodne({0, 0, 1, 2, 3, 0}));
  EXPECT_EQ(Wektor(nur[1].Rownania), VPlikiPochodne({4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Wektor(nur[2].Rownania), VPlikiPochodne({4, 5, 6, 7, 10, 9}));
  EXPECT_EQ(Wektor(nur[3].Rownania), VPlikiPochodne({0, 0, 11, 12, 13, 0}));
  EXPECT_EQ(Wektor(nur[4].Rownania), VPlikiPochodne({0, 0, 14, 15, 16, 0}));

  const auto zms = Czytaj<TDaneSolveraZMS>(P().ZMS);
  ASSERT_EQ(zms.size(), 3u);
  EXPECT_EQ(zms[2].WspolczynnikIy, 0.5);
  EXPECT_EQ(zms[2].WspolczynnikIz, 0.5);
  // Both added nodes look towards node 1; not a plane frame and not
  // vertical, so the second point is +Z.
  const auto kig = Czytaj<TUkladWezla>(P().KIG);
  ASSERT_EQ(kig.size(), 2u);
  EXPECT_EQ(VPlikiPochodne({kig[0].Wezel, kig[1].Wezel}), VPlikiPochodne({4, 5}));
  for (const auto& k : kig) {
    EXPECT_EQ(k.Rodzaj, RodzajUkladuWezla::DwaPunkty);
    EXPECT_EQ(std::vector<double>(k.Punkt2, k.Punkt2 + 3), std::vector<double>({0, 0, 1}));
  }
  // The change of bar 1 goes to its stub 3 as well.
  const auto zmc = Czytaj<TZmianaWSchemacie>(P().ZMC);
  ASSERT_EQ(zmc.size(), 2u);
  EXPECT_EQ(VPlikiPochodne({zmc[0].Element, zmc[1].Element}), VPlikiPochodne({1, 3}));
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.LiczbaWezlowSolvera, 5);
  EXPECT_EQ(h.LiczbaWezlowDodanych, 2);
  EXPECT_EQ(h.LiczbaPretowSolvera, 3);
  EXPECT_EQ(h.LiczbaPretowDodanych, 1);
  EXPECT_EQ(h.LiczbaUkladowKIG, 2);
  EXPECT_EQ(h.LiczbaRownan, 16);
}

// A 2 x 2 plate of unit squares, nodes row by row, a column at the centre
// and supports at the corners. Every level numbering is wider than the
// input band 4, so the numbering stays.
class Plyta : public PlikiPochodne {
 protected:
  void Zbuduj(bool usunDrugi) {
    Wlasciwosci(TRodzajPodpory::Slup);
    std::vector<TWezel> w;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) w.push_back({double(i), double(j), 0});
    std::vector<TElementPlaski> el{Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5), Plaski(4, 5, 8, 7), Plaski(5, 6, 9, 8)};
    if (usunDrugi) el[1].Wezly[0] = -el[1].Wezly[0];
    Zapisz(9, w, {}, el, {Podpora(5, 1, {2}), Podpora(1, 1, {2}), Podpora(7, 1, {2}), Podpora(9, 1, {2})});
    SchematCiezaru();
  }
};

TEST_F(Plyta, PlateWithColumnSupport) {
  Zbuduj(false);
  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();
  const auto pls = Czytaj<TDaneSolveraPLS>(P().PLS);
  ASSERT_EQ(pls.size(), 4u);
  const std::vector<VPlikiPochodne> wezly{{1, 2, 5, 4, 0}, {2, 3, 6, 5, 0}, {4, 5, 8, 7, 0}, {5, 6, 9, 8, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pls[i].Element, i + 1);
    EXPECT_EQ(VPlikiPochodne(pls[i].Dane.Wezly, pls[i].Dane.Wezly + 5), wezly[i]);
    EXPECT_EQ(pls[i].Dane.Grubosc, 1);
  }
  const auto nur = Czytaj<TDaneSolveraNUR>(P().NUR);
  ASSERT_EQ(nur.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Wektor(nur[i].Rownania), VPlikiPochodne({0, 0, 3 * i + 1, 3 * i + 2, 3 * i + 3, 0}));
  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 9u);
  EXPECT_EQ(wes[5].Wezel, 6);
  EXPECT_DOUBLE_EQ(wes[5].x, 2);
  EXPECT_DOUBLE_EQ(wes[5].y, 1);
  EXPECT_FALSE(Istnieje("BES"));
  EXPECT_FALSE(Istnieje("ZMS"));
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(h.LiczbaWezlowSolvera, 9);
  EXPECT_EQ(h.LiczbaPlaskichSolvera, 4);
  EXPECT_EQ(h.LiczbaPretowSolvera, 0);
  EXPECT_EQ(h.LiczbaWezlowDodanych, 0);
  EXPECT_EQ(h.LiczbaRownan, 27);
}

// A removed element is compacted before the derived files are written, so
// the element numbers of .PLS count 1, 2, 3 like the solver's positions and
// the general record holds the number of records written.
TEST_F(Plyta, RemovedElementIsCompactedFirst) {
  Zbuduj(true);
  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();
  const auto pls = Czytaj<TDaneSolveraPLS>(P().PLS);
  ASSERT_EQ(pls.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pls[i].Element, i + 1);
  EXPECT_EQ(NaglowekZPliku().LiczbaPlaskichSolvera, 3);
  EXPECT_EQ(P().PLY.LiczbaRekordow(), 3);
}

// A point hinge at the centre node 5 cuts it into four: nodes 10, 11 and 12
// at its place, each sharing only uz with 5. Element 1 keeps node 5; the
// next elements holding it get the last added node first (2 -> 12, 3 -> 11,
// 4 -> 10). A second line-hinge record at node 5 is ignored.
TEST_F(Plyta, PointHingeCutsTheNodeIntoFour) {
  Zbuduj(false);
  TPrzegubLiniowy punkt{}, druga{};
  punkt.Wezel = 5;
  punkt.Skrzyzowanie = 1;
  druga.Wezel = 5;
  druga.Kierunek = M_PI / 2;
  EXPECT_EQ(P().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{punkt, druga}), StanPliku::Ok);
  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();

  const auto wes = Czytaj<TDaneSolveraWES>(P().WES);
  ASSERT_EQ(wes.size(), 12u);
  std::vector<std::int32_t> solverDlaModelu(13, 0);
  for (std::size_t i = 0; i < wes.size(); ++i) {
    ASSERT_GE(wes[i].Wezel, 1);
    ASSERT_LE(wes[i].Wezel, 12);
    solverDlaModelu[wes[i].Wezel] = static_cast<std::int32_t>(i + 1);
    const bool dodany = wes[i].Wezel >= 10;
    EXPECT_EQ(wes[i].WezelPierwotny, dodany ? 5 : 0) << wes[i].Wezel;
    if (dodany) {
      EXPECT_DOUBLE_EQ(wes[i].x, 1);
      EXPECT_DOUBLE_EQ(wes[i].y, 1);
      EXPECT_DOUBLE_EQ(wes[i].z, 0);
    }
  }
  const auto pls = Czytaj<TDaneSolveraPLS>(P().PLS);
  ASSERT_EQ(pls.size(), 4u);
  const std::vector<VPlikiPochodne> modelowe{{1, 2, 5, 4}, {2, 3, 6, 12}, {4, 11, 8, 7}, {10, 6, 9, 8}};
  for (int i = 0; i < 4; ++i) {
    VPlikiPochodne oczekiwane;
    for (std::int32_t w : modelowe[i]) oczekiwane.push_back(solverDlaModelu[w]);
    oczekiwane.push_back(0);
    EXPECT_EQ(VPlikiPochodne(pls[i].Dane.Wezly, pls[i].Dane.Wezly + 5), oczekiwane) << i;
  }

  // Every piece of node 5 moves with it in uz and turns on its own.
  const auto nur = Czytaj<TDaneSolveraNUR>(P().NUR);
  ASSERT_EQ(nur.size(), 12u);
  const VPlikiPochodne srodek = Wektor(nur[solverDlaModelu[5] - 1].Rownania);
  for (std::int32_t n : {10, 11, 12}) {
    const VPlikiPochodne r = Wektor(nur[solverDlaModelu[n] - 1].Rownania);
    EXPECT_EQ(r[2], srodek[2]) << n;
    EXPECT_NE(r[3], srodek[3]) << n;
    EXPECT_NE(r[4], srodek[4]) << n;
  }
  EXPECT_FALSE(Istnieje("KIG"));  // a plate gets no node systems for it
  const auto row = Czytaj<TDaneSolveraROW>(P().ROW);
  ASSERT_EQ(row.size(), 12u);
  for (const auto& r : row) EXPECT_EQ(Wektor(r.Kody), VPlikiPochodne({-1, -1, 0, 0, 0, -1}));
  // The user's plate keeps its nodes.
  const auto ply = Czytaj<TElementPlaski>(P().PLY);
  ASSERT_EQ(ply.size(), 4u);
  EXPECT_EQ(VPlikiPochodne(ply[3].Wezly, ply[3].Wezly + 4), VPlikiPochodne({5, 6, 9, 8}));
}

// Per-case support changes skip the checks but still compact removed
// elements.
TEST_F(Plyta, SupportChangeRunCompactsToo) {
  Zbuduj(true);
  H().RodzajObliczen = 7;
  EXPECT_EQ(P().ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>{TZmianaPodporWSchemacie{}}), StanPliku::Ok);
  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();
  const auto pls = Czytaj<TDaneSolveraPLS>(P().PLS);
  ASSERT_EQ(pls.size(), 3u);
  EXPECT_EQ(pls[2].Element, 3);
  EXPECT_EQ(NaglowekZPliku().LiczbaPlaskichSolvera, 3);
  EXPECT_EQ(NaglowekZPliku().RodzajObliczen, 7);
}

// Derived files whose source is gone are erased, so per-case changes or
// temperatures deleted since the last calculation do not stay in force.
TEST_F(PlikiPochodne, StaleDerivedFilesAreErased) {
  Wlasciwosci();
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2, 4}), Podpora(3, 1, {0, 2})});
  SchematCiezaru();
  EXPECT_EQ(P().ZMC.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{1, 1}}), StanPliku::Ok);
  EXPECT_EQ(P().TEN.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 5, 5}}), StanPliku::Ok);
  EXPECT_EQ(P().LIS.ZapiszWszystkie(std::vector<TObcLiniowe>{TObcLiniowe{}}), StanPliku::Ok);
  EXPECT_EQ(P().KIG.ZapiszWszystkie(std::vector<TUkladWezla>{TUkladWezla{}}), StanPliku::Ok);
  SprawdzIUruchomSolver(E());
  ExpectStartSolvera();
  for (const char* ext : {"ZMC", "TEN", "LIS", "KIG", "ZMS"}) EXPECT_FALSE(Istnieje(ext)) << ext;
  EXPECT_EQ(NaglowekZPliku().LiczbaUkladowKIG, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
