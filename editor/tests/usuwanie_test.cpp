#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/schematy.h"
#include "editor/usuwanie.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Usuwanie : public TestEdytora {
 protected:
  // A plane frame: nodes 1..6 on a line, node 7 free; bars i = (i, i+1) for
  // i = 1..5; supports at 1, 6 and 7; one load case with line loads on bars
  // 3 and 5, point forces at nodes 6 and 7, a temperature across y′ at node
  // 5, a mass at node 4, a node system at node 5 and a line hinge at node 6.
  void ZbudujRame() {
    Edytor& e = E();
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = 4;
    for (int i = 0; i < 6; ++i) e.WspolrzedneWezlow.push_back({double(i), 0, 0});
    e.WspolrzedneWezlow.push_back({2.5, 0, 3});
    h.LiczbaWezlow = 7;
    for (int i = 1; i <= 5; ++i) {
      TPret p{};
      p.Wezel1 = i;
      p.Wezel2 = i + 1;
      e.ElementyPretowe.push_back(p);
    }
    h.LiczbaPretow = 5;
    for (int w : {1, 6, 7}) {
      TPodpora p{};
      p.Wezel = w;
      p.Typ = 1;
      e.PodporyWezlow.push_back(p);
    }
    TUkladWezla u{};
    u.Wezel = 5;
    u.Rodzaj = RodzajUkladuWezla::Katy;
    e.UkladyWezlowZadania = {u};
    ZapiszPrety(e);
    ZapiszWezly(e);
    PrzepiszPodpory(e);
    PlikiZadania& pl = e.Pliki();
    EXPECT_EQ(pl.KIW.ZapiszWszystkie(e.UkladyWezlowZadania), StanPliku::Ok);
    TSchematObciazen s = NowyRekordSchematu();
    s.LinioweNaPretach = 1;
    s.SilySkupione = 1;
    s.Temperatury = 1;
    EXPECT_EQ(pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
    h.LiczbaSchematow = 1;
    TObcLiniowe l3{}, l5{};
    l3.Element = 3;
    l3.Schemat = 1;
    l3.Typ = 1;
    l5 = l3;
    l5.Element = 5;
    EXPECT_EQ(pl.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{l3, l5}), StanPliku::Ok);
    TSilaSkupiona f6{}, f7{};
    f6.Wezel = 6;
    f6.Schemat = 1;
    f6.P[0] = 1;
    f7 = f6;
    f7.Wezel = 7;
    EXPECT_EQ(pl.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f6, f7}), StanPliku::Ok);
    TTemperatura t{};
    t.Wezel = -5;
    t.Schemat = 1;
    t.TPlus = 10;
    EXPECT_EQ(pl.TEM.ZapiszWszystkie(std::vector<TTemperatura>{t}), StanPliku::Ok);
    EXPECT_EQ(pl.MAS.ZapiszWszystkie(std::vector<TMasa>{{4, 100.0f}}), StanPliku::Ok);
    TPrzegubLiniowy pgp{};
    pgp.Wezel = 6;
    EXPECT_EQ(pl.PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{pgp}), StanPliku::Ok);
    TOpisPodpory o6{}, o7{};
    o6.Wezel = 6;
    o7.Wezel = 7;
    EXPECT_EQ(pl.PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o6, o7}), StanPliku::Ok);
    h.LiczbaOpisowPodpor = 2;
    ZapiszNaglowekZadania(StanEdytora());
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }

  void Usun(bool prety, std::vector<std::int32_t> numery) {
    UsunElementyWybor(E(), prety);
    E().ZbiorWyboru = std::move(numery);
    UsunElementyWybrane(E());
  }
};

TEST_F(Usuwanie, DeleteRenumbersEveryDependentFile) {
  ZbudujRame();
  Usun(true, {1, 3});
  // Removal marks only: files and counts stay; the line load of bar 3 is
  // disabled at once.
  EXPECT_EQ(E().ElementyPretowe[2].Wezel1, -3);
  EXPECT_EQ(E().LiczbaPretow(), 5);
  std::vector<TObcLiniowe> lib;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().LIB, lib));
  EXPECT_EQ(lib[0].Element, -3);

  odpowiedzi_ = {true};
  ASSERT_TRUE(SkasujElementy(E(), true));
  Edytor& e = E();
  // Nodes 2..6 become 1..5; node 1 (only on bar 1) and the free node 7 go.
  ASSERT_EQ(e.LiczbaWezlow(), 5);
  EXPECT_EQ(e.WspolrzedneWezlow[0].x, 1.0);
  ASSERT_EQ(e.LiczbaPretow(), 3);
  const std::int32_t oczekiwane[3][2] = {{1, 2}, {3, 4}, {4, 5}};
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(e.ElementyPretowe[b].Wezel1, oczekiwane[b][0]);
    EXPECT_EQ(e.ElementyPretowe[b].Wezel2, oczekiwane[b][1]);
  }
  PlikiZadania& pl = e.Pliki();
  EXPECT_TRUE(CzytajRekordy(pl.LIB, lib));
  ASSERT_EQ(lib.size(), 1u);
  EXPECT_EQ(lib[0].Element, 3);  // old bar 5
  std::vector<TPodpora> pod;
  EXPECT_TRUE(CzytajRekordy(pl.POD, pod));
  ASSERT_EQ(pod.size(), 1u);
  EXPECT_EQ(pod[0].Wezel, 5);
  EXPECT_EQ(e.Naglowek().LiczbaPodpor, 1);
  std::vector<TSilaSkupiona> sku;
  EXPECT_TRUE(CzytajRekordy(pl.SKU, sku));
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 5);
  std::vector<TTemperatura> tem;
  EXPECT_TRUE(CzytajRekordy(pl.TEM, tem));
  ASSERT_EQ(tem.size(), 1u);
  EXPECT_EQ(tem[0].Wezel, -4);
  std::vector<TMasa> mas;
  EXPECT_TRUE(CzytajRekordy(pl.MAS, mas));
  EXPECT_EQ(mas.at(0).Wezel, 3);
  std::vector<TUkladWezla> kiw;
  EXPECT_TRUE(CzytajRekordy(pl.KIW, kiw));
  EXPECT_EQ(kiw.at(0).Wezel, 4);
  std::vector<TPrzegubLiniowy> pgp;
  EXPECT_TRUE(CzytajRekordy(pl.PGP, pgp));
  EXPECT_EQ(pgp.at(0).Wezel, 5);
  std::vector<TOpisPodpory> ptx;
  EXPECT_TRUE(CzytajRekordy(pl.PTX, ptx));
  ASSERT_EQ(ptx.size(), 1u);
  EXPECT_EQ(ptx[0].Wezel, 5);
  EXPECT_EQ(e.Naglowek().LiczbaOpisowPodpor, 1);
  // The undo history starts again.
  EXPECT_EQ(e.NumerKroku, 1);
  const auto przed = Migawka();
  CofnijKrok(E());
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
  // A new start reads the same model without a message.
  NowyStart();
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  komunikaty_.clear();
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  EXPECT_TRUE(komunikaty_.empty());
}

TEST_F(Usuwanie, MultiplePointForcesStopTheDeleteBeforeAnyChange) {
  ZbudujRame();
  TSilaSkupiona f{};
  f.Wezel = 6;
  f.Schemat = 1;
  EXPECT_EQ(E().Pliki().SKU.Dopisz(f), StanPliku::Ok);
  Usun(true, {2});
  const auto przed = Migawka();
  EXPECT_FALSE(SkasujElementy(E(), false));
  EXPECT_TRUE(BylKomunikat("Wielokrotne siły węzłowe w schemacie 1"));
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
}

TEST_F(Usuwanie, RestoreBringsBackOnlyTheLastOfOverlappingBars) {
  ZbudujRame();
  // Bar 6 lies on bar 2.
  TPret p{};
  p.Wezel1 = 3;
  p.Wezel2 = 2;
  E().ElementyPretowe.push_back(p);
  E().WidocznePrety.push_back(1);
  E().Naglowek().LiczbaPretow = 6;
  Usun(true, {2, 6});
  EXPECT_EQ(E().LiczbaUsunietychPretow, 2);
  PrzywrocElementyWybor(E(), true);
  EXPECT_EQ(E().DoWyboruPrety[1], 1);
  EXPECT_EQ(E().DoWyboruPrety[0], 0);
  E().ZbiorWyboru = {2, 6};
  PrzywrocElementyWybrane(E());
  EXPECT_LT(E().ElementyPretowe[1].Wezel1, 0);
  EXPECT_EQ(E().ElementyPretowe[5].Wezel1, 3);
  EXPECT_EQ(E().LiczbaUsunietychPretow, 1);
}

// A line-load file ending in a part record when bar 3 is removed: "Zadanie
// zniszczone" with its name, and the loads of its whole records follow the
// removal (the load of bar 3 marked removed, the one of bar 5 kept).
TEST_F(Usuwanie, RemovalOverADamagedLoadFileSaysSo) {
  ZbudujRame();
  std::ofstream(Plik("LIB"), std::ios::binary | std::ios::app).write("\1\2\3", 3);
  komunikaty_.clear();
  Usun(true, {3});
  ASSERT_TRUE(BylKomunikat("Zadanie zniszczone"));
  EXPECT_EQ(komunikaty_[0].Linia2, "Test.LIB");
  std::vector<TObcLiniowe> lib;
  ASSERT_EQ(E().Pliki().LIB.CzytajWszystkie(lib), StanPliku::Ok);
  ASSERT_EQ(lib.size(), 2u);
  EXPECT_EQ(lib[0].Element, -3);
  EXPECT_EQ(lib[1].Element, 5);
}

TEST_F(Usuwanie, LineLoadDisabledByRemovalDoesNotComeBack) {
  ZbudujRame();
  Usun(true, {3});
  PrzywrocElementyWybor(E(), true);
  E().ZbiorWyboru = {3};
  PrzywrocElementyWybrane(E());
  EXPECT_EQ(E().ElementyPretowe[2].Wezel1, 3);
  ASSERT_TRUE(SkasujElementy(E(), false));
  EXPECT_EQ(E().LiczbaPretow(), 5);  // nothing was removed
  std::vector<TObcLiniowe> lib;
  EXPECT_TRUE(CzytajRekordy(E().Pliki().LIB, lib));
  ASSERT_EQ(lib.size(), 1u);
  EXPECT_EQ(lib[0].Element, 5);
}

TEST_F(Usuwanie, ReinforcementAndAnsweringNo) {
  Edytor& e = E();
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 9;
  h.LiczbaMinimalna = 1e-6f;
  // A strip of ten unit squares: nodes 2k-1 at (k-1, 0), 2k at (k-1, 1).
  for (int k = 0; k <= 10; ++k) {
    e.WspolrzedneWezlow.push_back({double(k), 0, 0});
    e.WspolrzedneWezlow.push_back({double(k), 1, 0});
  }
  h.LiczbaWezlow = 22;
  for (int k = 0; k < 10; ++k) {
    TElementPlaski el{};
    const std::int32_t a = 2 * k + 1;
    el.Wezly[0] = a;
    el.Wezly[1] = a + 2;
    el.Wezly[2] = a + 3;
    el.Wezly[3] = a + 1;
    e.ElementyPlaskie.push_back(el);
  }
  h.LiczbaPlaskich = 10;
  ZapiszWezly(e);
  ZapiszPlaskie(e);
  std::vector<TZbrojeniePlyty> zbp(10);
  for (int i = 0; i < 10; ++i) zbp[i].Miejsce = static_cast<std::uint8_t>(i + 1);
  EXPECT_EQ(e.Pliki().ZBP.ZapiszWszystkie(zbp), StanPliku::Ok);
  ZapiszNaglowekZadania(StanEdytora());
  ASSERT_TRUE(CzytajModel(StanEdytora()));

  // An element without a third node is marked removed even when the
  // question is answered "Nie".
  e.ElementyPlaskie[8].Wezly[2] = 0;
  odpowiedzi_ = {false};
  ASSERT_TRUE(SkasujElementy(e, true));
  EXPECT_LT(e.ElementyPlaskie[8].Wezly[0], 0);
  EXPECT_EQ(e.LiczbaPlaskich(), 10);
  e.ElementyPlaskie[8].Wezly[0] = -e.ElementyPlaskie[8].Wezly[0];
  e.ElementyPlaskie[8].Wezly[2] = 20;

  Usun(false, {4, 7});
  ASSERT_TRUE(SkasujElementy(e, false));
  EXPECT_EQ(e.LiczbaPlaskich(), 8);
  EXPECT_TRUE(CzytajRekordy(e.Pliki().ZBP, zbp));
  std::vector<int> zestawy;
  for (const auto& z : zbp) zestawy.push_back(z.Miejsce);
  EXPECT_EQ(zestawy, (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10}));
  // Nodes of the deleted elements that no other element uses are gone:
  // elements 4 and 7 share their side nodes with their neighbours.
  EXPECT_EQ(e.LiczbaWezlow(), 22);
}

TEST_F(Usuwanie, SubgradeOfARemovedBarInAThreeDimensionalObject) {
  Edytor& e = E();
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 10;
  h.RodzajPodloza = 3;
  e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  h.LiczbaWezlow = 4;
  for (int i = 0; i < 5; ++i) {
    TPret p{};
    p.Wezel1 = 1;
    p.Wezel2 = 2;
    e.ElementyPretowe.push_back(p);
    TElementPlaski el{};
    el.Wezly[0] = 1;
    el.Wezly[1] = 2;
    el.Wezly[2] = 3;
    e.ElementyPlaskie.push_back(el);
  }
  h.LiczbaPretow = h.LiczbaPlaskich = 5;
  ZapiszWezly(e);
  ZapiszPrety(e);
  ZapiszPlaskie(e);
  TPodlozeElementu podPretem{5, 1, 2, 1, {}}, podPlyta{5, 0, 0, 1, {}};
  EXPECT_EQ(e.Pliki().EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{podPretem, podPlyta}), StanPliku::Ok);
  ZapiszNaglowekZadania(StanEdytora());
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  Usun(true, {5});
  std::vector<TPodlozeElementu> egr;
  EXPECT_TRUE(CzytajRekordy(e.Pliki().EGR, egr));
  ASSERT_EQ(egr.size(), 1u);
  EXPECT_EQ(egr[0].Wezel1, 0);
  EXPECT_EQ(egr[0].Element, 5);
}

// A shell model worked as a wall (byte 195) on Winkler springs names a
// side of a plane element in every subgrade record (nodes at 4 and 8), as a
// wall does. Two elements side by side in the XZ plane, nodes 1-2-3 below,
// 4-5-6 above; element 1 removed and deleted: nodes 1 and 4 go (2, 3, 5, 6
// become 1, 2, 3, 4), element 2 becomes 1, the record of its lower side
// (2, 3) becomes (1, 2) and the record of element 1 goes with it.
TEST_F(Usuwanie, SubgradeSidesOfAShellWorkedAsAWall) {
  Edytor& e = E();
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 10;
  h.TylkoTarcza = 1;
  h.RodzajPodloza = 3;
  e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
  h.LiczbaWezlow = 6;
  for (const auto& w : {std::array<std::int32_t, 4>{1, 2, 5, 4}, {2, 3, 6, 5}}) {
    TElementPlaski el{};
    std::copy(w.begin(), w.end(), el.Wezly);
    e.ElementyPlaskie.push_back(el);
  }
  h.LiczbaPlaskich = 2;
  ZapiszWezly(e);
  ZapiszPlaskie(e);
  const TPodlozeElementu bok1{1, 1, 2, 1, {}}, bok2{2, 2, 3, 1, {}};
  EXPECT_EQ(e.Pliki().EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{bok1, bok2}), StanPliku::Ok);
  ZapiszNaglowekZadania(StanEdytora());
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  Usun(false, {1});
  ASSERT_TRUE(SkasujElementy(e, false));
  std::vector<TPodlozeElementu> egr;
  EXPECT_TRUE(CzytajRekordy(e.Pliki().EGR, egr));
  ASSERT_EQ(egr.size(), 1u);
  EXPECT_EQ(egr[0].Element, 1);
  EXPECT_EQ(egr[0].Wezel1, 1);
  EXPECT_EQ(egr[0].Wezel2, 2);
  EXPECT_EQ(egr[0].Opis, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
