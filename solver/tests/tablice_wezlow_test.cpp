#include "solver/tablice_wezlow.h"

#include <gtest/gtest.h>

#include "common/rekordy_solvera.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;

template <class T>
void Zapisz(const Solver& s, const char* rozszerzenie, const std::vector<T>& rekordy) {
  ASSERT_EQ(PlikZadania(s.Plik(rozszerzenie), sizeof(T)).ZapiszWszystkie(rekordy), StanPliku::Ok);
}

TDaneSolveraWES Wezel(std::int32_t numer, double x, double y, double z) {
  TDaneSolveraWES w{};
  w.Wezel = numer;
  w.x = x;
  w.y = y;
  w.z = z;
  return w;
}

TDaneSolveraNUR Rownania(std::array<std::int32_t, 6> e) {
  TDaneSolveraNUR r{};
  std::copy(e.begin(), e.end(), r.Rownania);
  return r;
}

TDaneSolveraBES Pret(std::int32_t w1, std::int32_t w2) {
  TDaneSolveraBES b{};
  b.Dane.Wezel1 = w1;
  b.Dane.Wezel2 = w2;
  b.Mnoznik = 1;
  return b;
}

TPodpora Podpora(std::int32_t wezel, std::array<std::uint8_t, 6> stopnie, std::uint8_t scienna = 0) {
  TPodpora p{};
  p.Wezel = wezel;
  p.Scienna = scienna;
  std::copy(stopnie.begin(), stopnie.end(), p.Stopnie);
  return p;
}

// A plane frame of the user's nodes 1..4 and one node added by the editor
// (5, at the place of node 2, the end of a hinged bar). Solver order:
// 3, 1, 2, 5. Bars (solver positions): 2-3 (user nodes 1-2), 4-1 (5-3).
struct ModelRamy : ::testing::Test {
  FolderTestu folder;
  test::OknoZapisujace okno;
  Solver& s = NowyStanSolvera();

  ModelRamy() {
    UstawZadanie(s, "RAMA");
    s.okno = &okno;
    auto& h = s.Naglowek();
    h.TypModelu = 4;
    h.LiczbaWezlow = 4;
    h.LiczbaWezlowDodanych = 1;
    h.LiczbaWezlowSolvera = 4;
    h.LiczbaPretowSolvera = 2;
    h.LiczbaRownan = 9;
    Zapisz(s, "WES", std::vector{Wezel(3, 4, 0, 0), Wezel(1, 0, 0, 0), Wezel(2, 0, 0, 3), Wezel(5, 0, 0, 3)});
    // Degrees of freedom ux, uz, ry of a plane frame; node 5 shares the
    // translations of node 2 and has a rotation of its own.
    Zapisz(s, "NUR", std::vector{Rownania({1, 0, 2, 0, 3, 0}), Rownania({0, 0, 0, 0, 4, 0}),
                                 Rownania({5, 0, 6, 0, 7, 0}), Rownania({5, 0, 6, 0, 8, 0})});
    Zapisz(s, "BES", std::vector{Pret(2, 3), Pret(4, 1)});
  }
};

TEST_F(ModelRamy, TabliceWezlowIRownan) {
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  const auto& t = s.wezly;
  ASSERT_EQ(t.IndeksWezla.size(), 6u);
  EXPECT_EQ(t.IndeksWezla[1], 2);
  EXPECT_EQ(t.IndeksWezla[2], 3);
  EXPECT_EQ(t.IndeksWezla[3], 1);
  EXPECT_EQ(t.IndeksWezla[4], 0);  // used by no element
  EXPECT_EQ(t.IndeksWezla[5], 4);
  EXPECT_EQ(t.Wspolrzedne[0][0], 4.0);
  EXPECT_EQ(t.Rownania[3][4], 8);
  EXPECT_TRUE(t.UkladWezla.empty());
}

// Equation 8 belongs to the added node 5 only. Nodes 5 and 2 share a place;
// the first bar with an end there is bar 1 (user nodes 1-2): the message
// names its far end, user node 1, and bar 1.
TEST_F(ModelRamy, RownanieWezlaDodanegoWskazujeWezelModeluIPret) {
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  std::int32_t wezel = -1, element = -1;
  WezelRownania(s, 8, wezel, element);
  EXPECT_EQ(wezel, 1);
  EXPECT_EQ(element, 1);
  // An equation of a user's node: that node, no element in a bar model.
  WezelRownania(s, 4, wezel, element);
  EXPECT_EQ(wezel, 1);
  EXPECT_EQ(element, 0);
  WezelRownania(s, 99, wezel, element);
  EXPECT_EQ(wezel, 0);
  EXPECT_EQ(element, 0);
}

// The search over the bars stops at a far end numbered below the model's
// node count. The frame's files rewritten: node 5 is added at the place of
// node 2 (solver order 1 to 5); bar 1 runs from node 5 to node 4, the last
// user node, so the search goes on, and bar 2 (node 2 to node 1) ends it
// with node 1.
TEST_F(ModelRamy, RownanieWezlaDodanegoSzukaDalejZaOstatnimWezlemModelu) {
  s.Naglowek().LiczbaWezlowSolvera = 5;
  s.Naglowek().LiczbaRownan = 12;
  Zapisz(s, "WES", std::vector{Wezel(1, 0, 0, 0), Wezel(2, 0, 0, 3), Wezel(3, 4, 0, 3), Wezel(4, 4, 0, 0),
                               Wezel(5, 0, 0, 3)});
  Zapisz(s, "NUR", std::vector{Rownania({1, 0, 2, 0, 3, 0}), Rownania({4, 0, 5, 0, 6, 0}),
                               Rownania({7, 0, 8, 0, 9, 0}), Rownania({10, 0, 11, 0, 0, 0}),
                               Rownania({4, 0, 5, 0, 12, 0})});
  Zapisz(s, "BES", std::vector{Pret(5, 4), Pret(2, 1)});
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  std::int32_t wezel = -1, element = -1;
  WezelRownania(s, 12, wezel, element);
  EXPECT_EQ(wezel, 1);
  EXPECT_EQ(element, 2);
}

TEST_F(ModelRamy, KrotszyPlikWezlowDajeKomunikatZadanieZniszczone) {
  s.Naglowek().LiczbaWezlowSolvera = 5;
  EXPECT_FALSE(PrzygotujTabliceWezlow(s));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tekst, "Zadanie zniszczone");
  EXPECT_EQ(okno.komunikaty[0].linia2, "Plik: RAMA.WES");
}

TEST_F(ModelRamy, NumerRownaniaPozaLiczbaRownanNaglowka) {
  s.Naglowek().LiczbaRownan = 7;  // .NUR numbers up to 8
  EXPECT_FALSE(PrzygotujTabliceWezlow(s));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].linia2, "Plik: RAMA.NUR");
}

TEST_F(ModelRamy, UkladyWezlowWKolejnosciKIWKIGPodpory) {
  auto& h = s.Naglowek();
  h.TypModelu = 8;
  h.LiczbaUkladowKIG = 1;
  h.LiczbaPodpor = 2;
  TUkladWezla kiw{};
  kiw.Wezel = 1;
  TUkladWezla kig{};
  kig.Wezel = 2;
  Zapisz(s, "KIW", std::vector{kiw, kiw});
  Zapisz(s, "KIG", std::vector{kig});
  // The second support has its own system and replaces the .KIW one at node 1.
  Zapisz(s, "POD", std::vector{Podpora(3, {1, 1, 1, 0, 0, 0}), Podpora(1, {1, 0, 0, 0, 0, 0}, 1)});
  TWektorOdniesienia kie{1e-12, 0.5, -3e-11};
  Zapisz(s, "KIE", std::vector{kie});
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  const auto& t = s.wezly;
  EXPECT_EQ(t.LiczbaKIW, 2);
  EXPECT_EQ(t.LiczbaKIG, 1);
  EXPECT_EQ(t.UkladWezla, (std::vector<std::int32_t>{0, 2 + 1 + 2, 2 + 1, 0}));
  ASSERT_EQ(t.WektoryKIE.size(), 1u);
  EXPECT_EQ(t.WektoryKIE[0], (std::array<double, 3>{0, 0.5, 0}));
}

TEST_F(ModelRamy, PodporyLiczoneTylkoWWezlachSolvera) {
  auto& h = s.Naglowek();
  h.LiczbaPodpor = 2;
  h.RodzajPodloza = 1;  // layered subsoil flagged, but there are no subsoil elements
  Zapisz(s, "POD", std::vector{Podpora(1, {1, 1, 1, 0, 0, 0}), Podpora(4, {1, 1, 1, 0, 0, 0})});
  ASSERT_EQ(ZapiszNaglowekZadania(s.zadanie.Pliki.OGL, h), StanPliku::Ok);
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  ZliczPodpory(s);
  EXPECT_EQ(h.Solver324, 1);
  EXPECT_EQ(s.elementy.LiczbaElementowPostepu, 2 + 1);
  EXPECT_EQ(s.elementy.KrokPostepu, 1);
  TNaglowekZadania zPliku{};
  ASSERT_EQ(CzytajNaglowekZadania(s.zadanie.Pliki.OGL, zPliku), StanPliku::Ok);
  EXPECT_EQ(zPliku.RodzajPodloza, 0);
}

TEST(KrokPostepu, TysiacElementowToKrokJeden) {
  for (auto [elementy, krok] : {std::pair{1000, 1}, std::pair{1001, 10}, std::pair{25000, 250}}) {
    FolderTestu folder;
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "K");
    s.Naglowek().LiczbaPretowSolvera = elementy;
    s.Naglowek().RodzajPodloza = 5;  // 4 and above stay
    ZliczPodpory(s);
    EXPECT_EQ(s.elementy.KrokPostepu, krok) << elementy;
    EXPECT_EQ(s.Naglowek().RodzajPodloza, 5);
  }
}

TEST_F(ModelRamy, StanSchematuPodporySprezynyIZmiany) {
  auto& h = s.Naglowek();
  h.LiczbaPodpor = 1;
  Zapisz(s, "POD", std::vector{Podpora(1, {1, 1, 1, 0, 0, 0})});
  TOpisPodpory ptx{};
  ptx.Wezel = 1;  // the spring record decides all six flags of node 1
  ptx.Sztywnosci[4] = 500;
  TOpisPodpory ptx3{};
  ptx3.Wezel = 3;
  ptx3.Sztywnosci[0] = -1;
  Zapisz(s, "PTX", std::vector{ptx, ptx3});
  TZmianaWSchemacie zmc{1, 2};  // bar 1 off in load case 2
  Zapisz(s, "ZMC", std::vector{zmc});
  TZmianaPodporWSchemacie zmp{};
  zmp.Schemat = 2;
  zmp.Wezel = 3;
  zmp.Skladowe[0] = -1;  // top bit set: released
  Zapisz(s, "ZMP", std::vector{zmp});
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));

  // Kind 0: the change files do not apply.
  s.BiezacySchemat = 2;
  UstawStanSchematu(s);
  const auto& st = s.schemat;
  EXPECT_EQ(st.PodparcieWezla[1], (std::array<std::uint8_t, 6>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(st.PodparcieWezla[0], (std::array<std::uint8_t, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(st.PretyWylaczone, (std::vector<std::uint8_t>{0, 0}));
  EXPECT_EQ(st.WezelUzyty, (std::vector<std::uint8_t>{1, 1, 1, 1}));

  h.RodzajObliczen = 1;
  UstawStanSchematu(s);
  EXPECT_EQ(st.PretyWylaczone, (std::vector<std::uint8_t>{1, 0}));
  EXPECT_EQ(st.PodparcieWezla[0][0], 0);
  EXPECT_EQ(st.WezelUzyty, (std::vector<std::uint8_t>{1, 0, 0, 1}));

  s.BiezacySchemat = 1;  // another case: nothing changes
  UstawStanSchematu(s);
  EXPECT_EQ(st.PretyWylaczone, (std::vector<std::uint8_t>{0, 0}));
  EXPECT_EQ(st.PodparcieWezla[0][0], 1);
}

// Kind 3: the gaps of non-linear supports open the springs of the support
// records that follow the bars and plane elements.
TEST_F(ModelRamy, KorektaZeSzczelinamiPodporNieliniowych) {
  auto& h = s.Naglowek();
  h.RodzajObliczen = 3;
  h.LiczbaPodpor = 2;
  h.Solver324 = 2;
  Zapisz(s, "POD", std::vector{Podpora(3, {1, 1, 1, 0, 0, 0}), Podpora(1, {1, 1, 1, 0, 0, 0})});
  TPodporaNieliniowa npd{};
  npd.Wezel = 1;
  npd.Skladowe[2].Szczelina = 1;
  Zapisz(s, "NPD", std::vector{npd});
  s.elementy.LicznikElementow = 4;
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  UstawStanSchematu(s);
  PlikRoboczy k;
  ASSERT_TRUE(k.Otworz(StanSolvera().PlikTymczasowy("Korekta.$$$"), 136));
  ASSERT_EQ(k.LiczbaRekordow(), 4);
  TKorektaSztywnosci r{};
  ASSERT_TRUE(k.Czytaj(3, &r));  // bars 2 + support position 2
  EXPECT_EQ(r.Flagi[2], 1);
  EXPECT_EQ(r.Flagi[0], 0);
}

TEST(FunkcjePomocnicze, PoleTrojkataIZnak) {
  EXPECT_EQ(PoleTrojkataElementu(0, 0, 1, 0, 0, 1), 0.5);
  EXPECT_EQ(PoleTrojkataElementu(0, 0, 0, 1, 1, 0), -0.5);
  EXPECT_EQ(ZnakLiczby(0), 1.0);
  EXPECT_EQ(ZnakLiczby(-1e-300), -1.0);
}

}  // namespace
}  // namespace qd6::kalder
