// Reactions and displacements of a variant and of the envelope, read from
// result files written through the shared records.
#include <gtest/gtest.h>

#include <cmath>

#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/odswiezanie.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"
#include "results/warianty.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

TWynikReakcji Reakcja(std::int32_t wezel, std::array<double, 6> r) {
  TWynikReakcji z{};
  z.Wezel = wezel;
  for (int k = 0; k < 6; ++k) {
    z.Stan[k] = 1;
    z.Reakcje[k] = r[k];
  }
  return z;
}

// A plane frame of three nodes; supports at nodes 1 and 3; variants G and Q.
class Podpory : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    TNaglowekZadania& h = Stan().NaglowekZadania;
    h.TypModelu = 4;
    h.LiczbaSchematow = 2;
    h.Solver324 = 2;
    h.LiczbaPodpor = 2;
    Wezly({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    Prety({{1, 2}, {2, 3}});
    TPodpora p{};
    p.Wezel = 1;
    for (auto& s : p.Stopnie) s = 1;
    TPodpora q = p;
    q.Wezel = 3;
    q.Kat = 90.0f;  // turned about the vertical axis
    Zapisz("POD", std::vector<TPodpora>{p, q});
    Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2, 1.4f, 1.4f)});
    Zapisz("SWR", std::vector<TWynikReakcji>{Reakcja(1, {1, 20, 0, 0, 0, 3}), Reakcja(3, {-1, 20, 0, 0, 0, -3}),
                                             Reakcja(1, {-2, 10, 0, 0, 0, 1}), Reakcja(3, {2, -5, 0, 0, 0, 0})});
    // Displacements [m, rad] of three nodes in two variants.
    std::vector<TWynikSchematu> prs(6, TWynikSchematu{});
    prs[1] = {{0.002, -0.004, 0, 0, 0, 0.001}};
    prs[3] = {{0, 0, 0, 0, 0, 0.0005}};
    prs[4] = {{-0.002, 0.003, 0, 0, 0, 0}};
    prs[5] = {{0.001, 0, 0, 0, 0, 0}};
    Zapisz("PRS", prs);
    ZapiszNaglowek();
    ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
    CzytajAtrybutyWariantow(Stan());
  }
};

TEST_F(Podpory, ReakcjeWariantuRownajaSieRekordom) {
  Stan().BiezacyWariant = 2;
  Stan().Menu.CharakterWar = true;
  ASSERT_TRUE(ReakcjePodporWariantu(Stan()));
  ASSERT_EQ(Stan().ReakcjeWariantu.size(), 2u);
  EXPECT_EQ(Stan().ReakcjeWariantu[0].Wezel, 1);
  EXPECT_EQ(Stan().ReakcjeWariantu[0].Skladowe, (std::array<double, 6>{-2, 10, 0, 0, 0, 1}));
  EXPECT_EQ(Stan().ReakcjeWariantu[1].Skladowe, (std::array<double, 6>{2, -5, 0, 0, 0, 0}));
  // Design values by the sign of each component under PN-B.
  Stan().Menu.ObliczenWar = true;
  Stan().BiezacyWariant = 1;
  ASSERT_TRUE(ReakcjePodporWariantu(Stan()));
  EXPECT_NEAR(Stan().ReakcjeWariantu[0].Skladowe[1], 22, 1e-5);
  EXPECT_NEAR(Stan().ReakcjeWariantu[1].Skladowe[0], -0.9, 1e-6);
}

TEST_F(Podpory, ObwiedniaReakcjiSumowanieCharakterystyczne) {
  Stan().BiezacyWariant = 0;
  Stan().Menu.CharakterObw = true;
  Stan().Menu.ObliczenObw = false;
  ASSERT_TRUE(ReakcjePodporWariantu(Stan()));
  ASSERT_EQ(Stan().ReakcjeWariantu.size(), 4u);
  // Support 1, RY: G 20 plus Q 10 at most, G alone at least.
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[0].Skladowe[1], 30);
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[2].Skladowe[1], 20);
  // Support 3, RY: G 20, Q -5.
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[1].Skladowe[1], 20);
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[3].Skladowe[1], 15);
  std::array<double, 6> A{}, B{};
  std::array<std::array<double, 3>, 3> osie{};
  ASSERT_TRUE(ReakcjaPodporyObwiednia(Stan(), false, false, A, B, 2, osie));
  EXPECT_DOUBLE_EQ(A[5], -3);
  EXPECT_DOUBLE_EQ(B[5], -3);
}

TEST_F(Podpory, ObwiedniaLaczyRekordyPoNumerzeWezla) {
  // The second block lists the supports in the other order.
  Zapisz("SWR", std::vector<TWynikReakcji>{Reakcja(1, {1, 20, 0, 0, 0, 3}), Reakcja(3, {-1, 20, 0, 0, 0, -3}),
                                           Reakcja(3, {2, -5, 0, 0, 0, 0}), Reakcja(1, {-2, 10, 0, 0, 0, 1})});
  Stan().BiezacyWariant = 0;
  Stan().Menu.CharakterObw = true;
  Stan().Menu.ObliczenObw = false;
  ASSERT_TRUE(ReakcjePodporWariantu(Stan()));
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[0].Skladowe[1], 30);
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[3].Skladowe[1], 15);
}

// Three column supports at nodes 1, 2 and 3 with weights 10, 20 and 30 kN;
// the solver wrote no reaction for the support at node 2 (outside its run),
// so the reaction records are those of nodes 1 and 3. Each weight goes to
// the reaction of its own node.
TEST_F(Podpory, CiezarSlupaDoReakcjiTegoSamegoWezla) {
  std::vector<TPodpora> pod(3);
  std::vector<TTypPodpory> typy(3);
  for (int i = 0; i < 3; ++i) {
    pod[i].Wezel = i + 1;
    pod[i].Typ = static_cast<std::uint8_t>(i + 1);
    for (auto& s : pod[i].Stopnie) s = 1;
    typy[i].Rodzaj = TRodzajPodpory::Slup;  // a column
  }
  Zapisz("POD", pod);
  Zapisz("TYP", typy);
  Stan().CiezarySlupow = {10, 20, 30};
  Stan().Menu.CiezarSlupow = true;
  Stan().Menu.CharakterWar = true;
  Stan().BiezacyWariant = 1;
  ASSERT_TRUE(ReakcjePodporWariantu(Stan()));
  ASSERT_EQ(Stan().ReakcjeWariantu.size(), 2u);
  EXPECT_EQ(Stan().ReakcjeWariantu[1].Wezel, 3);
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[0].Skladowe[2], 0 + 10);
  EXPECT_DOUBLE_EQ(Stan().ReakcjeWariantu[1].Skladowe[2], 0 + 30);
  // The single read-out of the second record adds the weight at node 3.
  std::array<double, 6> A{}, B{};
  std::array<std::array<double, 3>, 3> osie{};
  ASSERT_TRUE(ReakcjaPodporyObwiednia(Stan(), false, false, A, B, 2, osie));
  EXPECT_DOUBLE_EQ(A[2], 30);
  EXPECT_DOUBLE_EQ(Stan().CiezarSlupaDodany, 30);
}

TEST_F(Podpory, PrzemieszczeniaWariantuRownajaSiePRS) {
  Stan().BiezacyWariant = 1;
  Stan().Menu.CharakterWar = true;
  ASSERT_TRUE(PrzemieszczeniaWezlow(Stan()));
  ASSERT_EQ(Stan().PrzemieszczeniaPunktow.size(), 3u);
  EXPECT_FLOAT_EQ(Stan().PrzemieszczeniaPunktow[1][0], 2.0f);   // mm
  EXPECT_FLOAT_EQ(Stan().PrzemieszczeniaPunktow[1][1], -4.0f);
  EXPECT_FLOAT_EQ(Stan().PrzemieszczeniaPunktow[1][5], static_cast<float>(0.001 * 180 / M_PI));
  Przemieszczenia6 A{}, B{};
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), false, 2, A, B));
  EXPECT_EQ(A, (Przemieszczenia6{0.002, -0.004, 0, 0, 0, 0.001}));
  // Design values under PN-B: uy = -4 mm takes (-) 0.9, ux = 2 mm takes (+) 1.1.
  Stan().Menu.CharakterWar = false;
  Stan().Menu.ObliczenWar = true;
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), false, 2, A, B));
  EXPECT_NEAR(A[0], 0.0022, 1e-9);
  EXPECT_NEAR(A[1], -0.0036, 1e-9);
}

TEST_F(Podpory, PrzemieszczeniaWOsiachPodpory) {
  Stan().BiezacyWariant = 2;
  Stan().Menu.CharakterWar = true;
  Przemieszczenia6 A{}, B{};
  // Node 3's support is turned by 90 degrees: its x axis is the global Y.
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), true, 3, A, B));
  EXPECT_NEAR(A[0], 0, 1e-12);
  EXPECT_NEAR(A[1], -0.001, 1e-12);
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), false, 3, A, B));
  EXPECT_NEAR(A[0], 0.001, 1e-12);
}

// Node 2 has no support but its own system (.KIW) turned by 90 degrees
// about Z, node 3 an auxiliary system (.KIG) turned about X: read in local
// axes, the displacements come in those systems, as the solver applies
// them. Variant 1: node 2 moves (2, -4, 0) mm, node 3 (0, 0, 0).
TEST_F(Podpory, PrzemieszczeniaWUkladachWezlow) {
  TUkladWezla kiw{};
  kiw.Wezel = 2;
  kiw.Rodzaj = RodzajUkladuWezla::Katy;
  kiw.KatZ = 90.0f;
  Zapisz("KIW", std::vector<TUkladWezla>{kiw});
  TUkladWezla kig{};
  kig.Wezel = 3;
  kig.Rodzaj = RodzajUkladuWezla::Katy;
  kig.KatX = 90.0f;
  Zapisz("KIG", std::vector<TUkladWezla>{kig});
  Stan().NaglowekZadania.LiczbaUkladowKIG = 1;
  ZapiszNaglowek();
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  Stan().BiezacyWariant = 1;
  Stan().Menu.CharakterWar = true;
  Przemieszczenia6 A{}, B{};
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), true, 2, A, B));
  // x' = global Y, y' = -global X: ux' = -4 mm, uy' = -2 mm.
  EXPECT_NEAR(A[0], -0.004, 1e-12);
  EXPECT_NEAR(A[1], -0.002, 1e-12);
  // The node's own system is taken before its support's angle.
  Stan().BiezacyWariant = 2;
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), true, 3, A, B));
  // About X by 90: y' = global Z, z' = -global Y; the support's turn about
  // Z (90 degrees) would give ux' = 0.
  EXPECT_NEAR(A[0], 0.001, 1e-12);
  EXPECT_NEAR(A[2], 0.0, 1e-12);
}

// A dynamics task: two natural modes of the three nodes in .PRD. With
// "Dynamika" the refresh loads the shown mode as read (the nodes' three
// translations); a mode above those computed shows mode 1. The truss bars'
// intermediate points lie on the line between their ends.
TEST_F(Podpory, PostacDrganZPlikuPRD) {
  Stan().NaglowekZadania.TypModelu = 1;
  Stan().NaglowekZadania.LiczbaCzestosci = 2;
  std::vector<TWynikSchematu> prd(6, TWynikSchematu{});
  prd[1] = {{0.5, 1.0, 0, 0.3, 0, 0}};   // mode 1, node 2
  prd[4] = {{0, -0.8, 0, 0, 0, 0}};      // mode 2, node 2
  prd[5] = {{0.4, 0, 0, 0, 0, 0}};       // mode 2, node 3
  Zapisz("PRD", prd);
  Stan().OdlegloscRobocza = 2.5;  // 4 m bars: one point at mid-length
  UtworzPunktyPosrednie(Stan());
  ASSERT_EQ(Stan().LiczbaPunktowPosrednich, 2);
  Stan().Menu.Statyka = false;
  Stan().BiezacyWariant = 2;
  Stan().PrzemieszczeniaPunktow.clear();
  ASSERT_TRUE(SprawdzPlikiWynikow(Stan()));
  const auto& u = Stan().PrzemieszczeniaPunktow;
  ASSERT_EQ(u.size(), 5u);
  EXPECT_FLOAT_EQ(u[1][1], -0.8f);
  EXPECT_FLOAT_EQ(u[2][0], 0.4f);
  EXPECT_FLOAT_EQ(u[3][1], -0.4f);  // bar 1-2 at mid-length
  EXPECT_FLOAT_EQ(u[4][0], 0.2f);   // bar 2-3
  EXPECT_FLOAT_EQ(u[4][1], -0.4f);
  Stan().BiezacyWariant = 3;  // not computed
  Stan().PrzemieszczeniaPunktow.clear();
  ASSERT_TRUE(SprawdzPlikiWynikow(Stan()));
  EXPECT_EQ(Stan().BiezacyWariant, 1);
  EXPECT_FLOAT_EQ(Stan().PrzemieszczeniaPunktow[1][0], 0.5f);
  EXPECT_FLOAT_EQ(Stan().PrzemieszczeniaPunktow[1][1], 1.0f);
}

TEST_F(Podpory, ObwiedniaPrzemieszczenWezla) {
  Stan().BiezacyWariant = 0;
  Stan().Menu.CharakterObw = true;
  Stan().Menu.ObliczenObw = false;
  Stan().Warstwa.Ugiecia = true;
  Przemieszczenia6 A{}, B{};
  ASSERT_TRUE(PrzemieszczenieWezlaWariantu(Stan(), false, 2, A, B));
  // G permanent, Q variable: ux 2 + (-2 only in the minimum).
  EXPECT_NEAR(A[0], 0.002, 1e-12);
  EXPECT_NEAR(B[0], 0.0, 1e-12);
  EXPECT_NEAR(A[1], -0.004 + 0.003, 1e-12);
  EXPECT_NEAR(B[1], -0.004, 1e-12);
}

TEST_F(Podpory, PustyWariantWylaczonyZKomunikatem) {
  // Variant 2 without any result: no node moves or turns, no support reacts.
  Zapisz("PRS", std::vector<TWynikSchematu>{TWynikSchematu{{0.001, 0, 0, 0, 0, 0}}, {}, {}, {}, {}, {}});
  Zapisz("SWR", std::vector<TWynikReakcji>{Reakcja(1, {1, 20, 0, 0, 0, 3}), Reakcja(3, {-1, 20, 0, 0, 0, -3}),
                                           Reakcja(1, {}), Reakcja(3, {})});
  Stan().BiezacyWariant = 1;
  Stan().Menu.CharakterWar = true;
  wiadomosci.clear();
  ASSERT_TRUE(PrzemieszczeniaWezlow(Stan()));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Brak obciążeń w wariancie: 2");
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[1].Atrybut, 0);
  EXPECT_EQ(Stan().AtrybutyWariantow[1], 0);
  ASSERT_TRUE(PrzemieszczeniaWezlow(Stan()));
  EXPECT_EQ(wiadomosci.size(), 1u);  // once per reading
}

// A variant whose nodes only turn (a torque about collinear bars), or only
// whose supports react (a force at a supported node), is loaded: it stays
// on and nothing is said.
TEST_F(Podpory, WariantZObrotamiLubReakcjamiNieJestPusty) {
  Stan().BiezacyWariant = 1;
  Stan().Menu.CharakterWar = true;
  struct Przypadek {
    const char* opis;
    double obrot;
    double reakcja;
  } przypadki[] = {{"obrót", 0.0024, 0}, {"reakcja", 0, 10}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz("PRS", std::vector<TWynikSchematu>{TWynikSchematu{{0.001, 0, 0, 0, 0, 0}}, {}, {}, {},
                                              TWynikSchematu{{0, 0, 0, p.obrot, 0, 0}}, {}});
    Zapisz("SWR", std::vector<TWynikReakcji>{Reakcja(1, {1, 20, 0, 0, 0, 3}), Reakcja(3, {-1, 20, 0, 0, 0, -3}),
                                             Reakcja(1, {0, 0, p.reakcja, 0, 0, 0}), Reakcja(3, {})});
    Stan().PusteWariantySprawdzone = false;
    wiadomosci.clear();
    ASSERT_TRUE(PrzemieszczeniaWezlow(Stan()));
    EXPECT_TRUE(wiadomosci.empty());
    EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[1].Atrybut, 2);
    EXPECT_EQ(Stan().AtrybutyWariantow[1], 2);
  }
}

TEST_F(Podpory, PunktPretaKratyToSredniaKoncow) {
  Stan().NaglowekZadania.TypModelu = 1;
  Stan().BiezacyWariant = 1;
  Stan().Menu.ObliczenWar = true;
  Stan().Menu.WspDynamiczny = true;
  Stan().MnoznikiDynamiczne[0] = 1.2;
  Stan().MnoznikiDodatnie[0] = 1.0;
  Stan().MnoznikiUjemne[0] = 1.0;
  std::array<double, 3> A{}, B{};
  ASSERT_TRUE(PrzemieszczeniePunktuPreta(Stan(), 1, 0.5, A, B));
  EXPECT_NEAR(A[0], 1.2 * 0.001, 1e-12);
  EXPECT_NEAR(A[1], 1.2 * -0.002, 1e-12);
}

TEST_F(Podpory, PunktBelkiInterpolowanySzescienne) {
  // Bar 1 from (0,0,0) to (4,0,0): node 2 has uy = -4 mm and rz = 0.001, node 1 is fixed.
  Stan().BiezacyWariant = 1;
  Stan().Menu.CharakterWar = true;
  std::array<double, 3> A{}, B{};
  ASSERT_TRUE(PrzemieszczeniePunktuPreta(Stan(), 1, 1.0, A, B));
  EXPECT_NEAR(A[1], -0.004, 1e-12);
  ASSERT_TRUE(PrzemieszczeniePunktuPreta(Stan(), 1, 0.5, A, B));
  // Hermite shape at mid-span: uy2 / 2 - L rz2 / 8.
  EXPECT_NEAR(A[1], -0.002 - 4 * 0.001 / 8, 1e-12);
  EXPECT_NEAR(A[0], 0.001, 1e-12);
}

TEST_F(Podpory, BrakPlikuWarstwyZglaszaIZamyka) {
  std::filesystem::remove(Sciezka("SWR"));
  int zamkniecia = 0;
  Stan().ZamknijProgram = [&] { ++zamkniecia; };
  Stan().Warstwa.Reakcje = true;
  Stan().Menu.CharakterWar = true;
  wiadomosci.clear();
  SprawdzPlikiWynikow(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Brak pliku: T.SWR");
  EXPECT_EQ(zamkniecia, 1);
}

TEST_F(Podpory, ObcietyPlikReakcjiToZniszczoneZadanie) {
  std::filesystem::resize_file(Sciezka("SWR"), 3 * 64 + 10);
  Stan().BiezacyWariant = 2;
  wiadomosci.clear();
  EXPECT_FALSE(ReakcjePodporWariantu(Stan()));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zadanie zniszczone");
  EXPECT_EQ(std::filesystem::file_size(Sciezka("SWR")), 3u * 64 + 10);
}

TEST_F(Podpory, MaksimaWarstwyReakcji) {
  Stan().BiezacyWariant = 1;
  Stan().Menu.CharakterWar = true;
  Stan().Warstwa.Reakcje = true;
  ASSERT_TRUE(SprawdzPlikiWynikow(Stan()));
  EXPECT_DOUBLE_EQ(Stan().MaksimumWyniku, 20);
  EXPECT_DOUBLE_EQ(Stan().MinimumWyniku, -1);
  EXPECT_DOUBLE_EQ(Stan().NajwiekszeSkladowePrzemieszczen[1], 4.0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
