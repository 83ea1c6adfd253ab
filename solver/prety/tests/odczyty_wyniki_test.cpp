// What the result stage leaves in .SWP and .SWG for the results program:
// plates and shells share one layout of the moments (d4..d6, d6 = -mxy),
// shells keep stresses (not forces) in d0..d3, plates leave d0..d3 at 0;
// every .SWG record says in byte 87 what kind of record it is; .SWR holds
// the support's turn only where the solver turned the support's axes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "solver/macierz_pasmowa.h"
#include "solver/prety/dane_pretow.h"
#include "solver/prety/tests/model.h"
#include "solver/prety/tests/wyniki_wspolne.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {
namespace {

using test::Folder;

using OdczytWynikow = test::StanWynikow;

// One plane element of one node, equations 1..6, u = (1..6), element axes
// equal to the result axes. Row w of the stress record picks u[c].
struct ElementPlaski : OdczytWynikow {
  std::vector<std::uint8_t> rekord = std::vector<std::uint8_t>(tymczasowe::MacPSW, 0);
  void Wiersz(int w, int c) {
    Extended10 x = Extended10::Z(1.0L);
    std::memcpy(rekord.data() + 300 * (w - 1) + 10 * c, x.bajty, 10);
  }
  TWynikPlaskiego Licz(int typ) {
    for (int a = 0; a < 3; ++a) {
      Extended10 x = Extended10::Z(1.0L);
      std::memcpy(rekord.data() + 3600 + 10 * (3 * a + a), x.bajty, 10);
    }
    const std::int32_t rownania[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(rekord.data() + 3692, rownania, sizeof(rownania));
    rekord[3812] = 1;
    {
      PlikRoboczy p;
      EXPECT_TRUE(p.Utworz(StanSolvera().PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW));
      EXPECT_TRUE(p.Dopisz(rekord.data()));
    }
    s.Naglowek().TypModelu = static_cast<std::uint8_t>(typ);
    s.Naglowek().LiczbaPlaskichSolvera = 1;
    Przemieszczenia({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).ZapiszWszystkie(std::vector{TWynikPlaskiego{}}),
              StanPliku::Ok);
    EXPECT_TRUE(WynikiSchematu(s, 0, 1));
    std::vector<TWynikPlaskiego> w;
    EXPECT_NE(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(w), StanPliku::Zniszczony);
    return w.at(0);
  }
};

// The moment rows give mx, my, mxy = -(u1, u2, u3) = (-1, -2, -3) in both
// models (rows 4..6 of a plate, 5..7 of a shell): both store d4 = -1,
// d5 = -2 and d6 = -mxy = 3, so one reader serves both. The shell's stress
// rows 1..4 pick u4, u5, u6, u1: d0..d3 = 4, 5, 6, 1 kPa, not multiplied by
// any thickness. The plate's record has the same first rows, yet d0..d3
// stay 0: plates have no stresses and d3 is not a moment slot.
TEST_F(ElementPlaski, PlytaIPowlokaWJednymUkladzieSWP) {
  struct Przypadek {
    int typ;
    int wierszMomentow;
    std::array<double, 4> naprezenia;
  } tabela[] = {{9, 4, {0, 0, 0, 0}}, {10, 5, {4, 5, 6, 1}}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.typ);
    rekord.assign(tymczasowe::MacPSW, 0);
    if (p.typ == 10) {
      Wiersz(1, 3);
      Wiersz(2, 4);
      Wiersz(3, 5);
      Wiersz(4, 0);
    } else {
      // Rows a plate never fills: the result stage must not read them.
      Wiersz(1, 3);
      Wiersz(2, 4);
      Wiersz(3, 5);
    }
    for (int k = 0; k < 3; ++k) Wiersz(p.wierszMomentow + k, k);
    const TWynikPlaskiego r = Licz(p.typ);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(r.Naprezenia[c], p.naprezenia[c]) << c;
    EXPECT_EQ(r.Momenty[0], -1.0);
    EXPECT_EQ(r.Momenty[1], -2.0);
    EXPECT_EQ(r.Momenty[2], 3.0);
  }
}

// Two-node subsoil records: of a bar in a bar model or a shell model, and
// of a side of a wall; byte 87 tells them apart (and a three-node record
// is a plane element's), so readers never guess from the areas.
TEST_F(OdczytWynikow, RodzajRekorduPodlozaWBajcie87) {
  struct Przypadek {
    int typ;
    int wezly;
    std::uint8_t rodzaj;
  } tabela[] = {{6, 2, PodlozePreta}, {10, 2, PodlozePreta}, {8, 2, PodlozeKrawedzi}, {9, 3, PodlozeElementu}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.typ);
    TElementPodloza e{};
    e.LiczbaWezlow = static_cast<std::uint8_t>(p.wezly);
    for (int n = 0; n < p.wezly; ++n) {
      e.Sprezyny[n][2].Ustaw(1000);
      e.Rownania[n][2] = 1;
      e.Pola[n].Ustaw(2);  // the first area slots (a bar's are by component)
      for (int a = 0; a < 3; ++a) e.Transformacje[n][a][a].Ustaw(1);
    }
    e.Element = 4;
    std::vector<std::uint8_t> b(sizeof(e));
    std::memcpy(b.data(), &e, sizeof(e));
    std::vector<TWynikPodloza> swg;
    WynikiPodloza(b, p.typ, {-0.001L}, swg);
    ASSERT_EQ(swg.size(), 1u);
    EXPECT_EQ(swg[0].Rodzaj, p.rodzaj);
    EXPECT_EQ(swg[0].Element, 4);
    // -k u = 1 kN of compression at each node, positive.
    EXPECT_FLOAT_EQ(swg[0].Sily[2], 1.0f);
  }
}

// .SWR offset 4 is a single: the support's turn about Z where that turn
// gave the support node its own axes (a wall support, byte 22, of models
// 8 to 10), else 0, so that a reader turns the reactions to global axes
// once and only where the solver turned them.
TEST(OdczytReakcji, KatPodporyTylkoGdyObrocilOsie) {
  struct Przypadek {
    int typ;
    std::uint8_t scienna;
    float kat;
  } tabela[] = {{9, 1, 30}, {9, 0, 0}, {8, 1, 30}, {6, 1, 0}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(testing::Message() << p.typ << " " << static_cast<int>(p.scienna));
    Folder folder;
    test::Model m;
    m.typ = p.typ;
    m.DodajWezel(0, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajWezel(1, 0, 0, {1, 1, 1, 1, 1, 1});
    const int typ = m.DodajTyp(TRodzajPodpory::Sztywna);
    m.DodajPodpore(2, typ, {1, 1, 1, 0, 0, 0});
    m.podpory.back().Kat = 30;
    m.podpory.back().Scienna = p.scienna;
    test::OknoTestu okno;
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    ASSERT_TRUE(PrzygotujPodpory(s));
    std::vector<std::uint8_t> b;
    ASSERT_EQ(PlikZadania("T.SWR", 1).CzytajSurowe(b), StanPliku::Ok);
    ASSERT_EQ(b.size(), sizeof(TWynikReakcji));
    std::int32_t wezel;
    float kat;
    std::memcpy(&wezel, b.data(), 4);
    std::memcpy(&kat, b.data() + 4, 4);
    EXPECT_EQ(wezel, 2);
    EXPECT_EQ(kat, p.kat);
  }
}

// The block of one case out of a result file of three cases of two records
// each: its own two records; a case past the end, a damaged file (a part
// record at its end) and a missing file give false and zeros.
TEST(CzytajBlokTest, ReadsTheCaseAloneAndZerosWhatItCannotRead) {
  Folder folder;
  std::vector<TWynikPlaskiego> wszystkie(6, TWynikPlaskiego{});
  for (int k = 0; k < 6; ++k) wszystkie[k].SilyPoprzeczne[0] = 10.0 * (k + 1);
  const PlikZadania swp("T.SWP", sizeof(TWynikPlaskiego));
  ASSERT_EQ(swp.ZapiszWszystkie(wszystkie), StanPliku::Ok);
  std::vector<TWynikPlaskiego> blok;
  ASSERT_TRUE(CzytajBlok(swp, 2, 2, blok));
  ASSERT_EQ(blok.size(), 2u);
  EXPECT_EQ(blok[0].SilyPoprzeczne[0], 30.0);
  EXPECT_EQ(blok[1].SilyPoprzeczne[0], 40.0);
  ASSERT_TRUE(CzytajBlok(swp, 3, 2, blok));
  EXPECT_EQ(blok[1].SilyPoprzeczne[0], 60.0);
  EXPECT_TRUE(CzytajBlok(swp, 1, 0, blok));
  EXPECT_TRUE(blok.empty());

  const auto Zera = [](const std::vector<TWynikPlaskiego>& b) {
    for (const TWynikPlaskiego& r : b)
      if (r.SilyPoprzeczne[0] != 0) return false;
    return b.size() == 2;
  };
  EXPECT_FALSE(CzytajBlok(swp, 4, 2, blok));
  EXPECT_TRUE(Zera(blok));
  EXPECT_FALSE(CzytajBlok(PlikZadania("T.BRAK", sizeof(TWynikPlaskiego)), 1, 2, blok));
  EXPECT_TRUE(Zera(blok));
  {
    std::ofstream f("T.SWP", std::ios::binary | std::ios::app);
    f << "xyz";
  }
  EXPECT_FALSE(CzytajBlok(swp, 1, 2, blok));
  EXPECT_TRUE(Zera(blok));
}

// A case's block written back: that case changes, the others stay; a case
// past the end leaves the file as it was.
TEST(CzytajBlokTest, WritesTheCaseBackAndLeavesTheOthers) {
  Folder folder;
  std::vector<TWynikPlaskiego> wszystkie(6, TWynikPlaskiego{});
  for (int k = 0; k < 6; ++k) wszystkie[k].SilyPoprzeczne[0] = 10.0 * (k + 1);
  const PlikZadania swp("T.SWP", sizeof(TWynikPlaskiego));
  ASSERT_EQ(swp.ZapiszWszystkie(wszystkie), StanPliku::Ok);
  std::vector<TWynikPlaskiego> blok(2, TWynikPlaskiego{});
  blok[0].SilyPoprzeczne[0] = -1, blok[1].SilyPoprzeczne[0] = -2;
  ASSERT_TRUE(ZapiszBlok(swp, 2, blok));
  EXPECT_FALSE(ZapiszBlok(swp, 4, blok));
  std::vector<TWynikPlaskiego> po;
  ASSERT_EQ(swp.CzytajWszystkie(po), StanPliku::Ok);
  ASSERT_EQ(po.size(), 6u);
  const double oczekiwane[6] = {10, 20, -1, -2, 50, 60};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(po[k].SilyPoprzeczne[0], oczekiwane[k]) << k;
}

}  // namespace
}  // namespace qd6::kalder
