// Support spring records and the support list of the reaction file.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/prety/skurcz_naciag.h"
#include "solver/prety/tests/model.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {
namespace {

using test::Folder;
using test::Model;

struct Podpory : ::testing::Test {
  Folder folder;
  Model m;
  test::OknoTestu okno;
  std::vector<TElementPodpory> rekordy;
  Podpory() {
    m.typ = 6;
    const int mat = m.DodajMaterial(200000, 0.25);
    const int prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
    for (int i = 0; i < 3; ++i) m.DodajWezel(i, 0, 0, {1, 1, 1, 1, 1, 1});
    m.DodajPret(1, 2, mat, prz, 3);
    m.DodajPret(2, 3, mat, prz, 3);
  }
  Solver& Licz() {
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    s.okno = &okno;
    m.ZapiszPliki(s.Naglowek());
    EXPECT_TRUE(PrzygotujTabliceWezlow(s));
    ZliczPodpory(s);
    EXPECT_TRUE(MacierzePodpor(s));
    PlikRoboczy p;
    EXPECT_TRUE(p.Otworz(StanSolvera().PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod));
    rekordy.resize(static_cast<std::size_t>(p.LiczbaRekordow()));
    if (!rekordy.empty()) {
      EXPECT_TRUE(p.Czytaj(0, rekordy.data(), rekordy.size()));
    }
    return s;
  }
  static double K(const TElementPodpory& r, int c) { return static_cast<double>(r.Sprezyny[c].Wartosc()); }
};

// A rigid support holds only its flagged directions; an elastic one keeps
// all six springs (x 1000, rotations per degree x 180/pi) but equations
// only where it holds; .PTX: -1 rigid, 0 free, a value x 1000.
TEST_F(Podpory, SztywnaSprezystaIOpisana) {
  const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
  const int sprezysta = m.DodajTyp(TRodzajPodpory::Podatna, {1, 2, 3, 0.5f, 0.25f, 0.125f});
  m.DodajPodpore(1, sztywna, {1, 0, 1, 0, 1, 0});
  m.DodajPodpore(2, sprezysta, {0, 0, 1, 0, 0, 0});
  m.DodajPodpore(9, sztywna, {1, 1, 1, 1, 1, 1});  // a node outside the run
  TOpisPodpory t{};
  t.Wezel = 3;
  t.Sztywnosci[0] = -1;
  t.Sztywnosci[1] = 0;
  t.Sztywnosci[2] = 4;
  t.Sztywnosci[5] = 2;
  m.ptx.push_back(t);
  Solver& s = Licz();
  ASSERT_EQ(rekordy.size(), 3u);
  EXPECT_EQ(s.LiczbaPTX, 1);
  const double stopien = 180 / std::numbers::pi;
  const TElementPodpory& a = rekordy[0];
  EXPECT_EQ(K(a, 0), 1e10);
  EXPECT_EQ(K(a, 1), 0.0);
  EXPECT_EQ(K(a, 4), 1e10);
  EXPECT_EQ(a.Rownania[0], 1);
  EXPECT_EQ(a.Rownania[1], 0);
  EXPECT_EQ(a.Rownania[4], 5);
  EXPECT_EQ(a.Wezel, 1);
  const TElementPodpory& b = rekordy[1];
  EXPECT_NEAR(K(b, 0), 1000, 1e-9);
  EXPECT_NEAR(K(b, 2), 3000, 1e-9);
  EXPECT_NEAR(K(b, 3), 0.5 * stopien, 1e-9);
  EXPECT_NEAR(K(b, 5), 0.125 * stopien, 1e-9);
  EXPECT_EQ(b.Rownania[0], 0);
  EXPECT_EQ(b.Rownania[2], 9);
  const TElementPodpory& c = rekordy[2];
  EXPECT_EQ(K(c, 0), 1e10);
  EXPECT_EQ(K(c, 1), 0.0);
  EXPECT_NEAR(K(c, 2), 4000, 1e-9);
  EXPECT_NEAR(K(c, 5), 2 * stopien, 1e-9);
  EXPECT_EQ(c.Rownania[0], 13);
  EXPECT_EQ(c.Rownania[1], 0);
  EXPECT_EQ(c.Rownania[5], 18);
  EXPECT_EQ(c.Wezel, 3);
}

// A foundation block of a x b x c on a subgrade k: kz = a b k, the
// rotations (b3 + c3) a / 12 k and so on; a one-sided support keeps its
// six values and starts from the negative side.
TEST_F(Podpory, BlokFundamentowyIJednostronna) {
  TTypPodpory blok{};
  blok.Rodzaj = TRodzajPodpory::Fundament;
  blok.ModulC = 50;  // MPa/m
  blok.FundamentX = 2, blok.FundamentY = 3, blok.CiezarDolnego = 1;
  m.typy.push_back(blok);
  const int jednostronna = m.DodajTyp(TRodzajPodpory::PodatnaLamana, {1, 2, 3, 4, 5, 6});
  m.DodajPodpore(1, 1, {1, 1, 1, 1, 1, 1});
  m.DodajPodpore(2, jednostronna, {0, 0, 1, 0, 0, 0});
  Licz();
  ASSERT_EQ(rekordy.size(), 2u);
  const double k = 50000, a = 2, b = 3, c = 1;
  const double oczekiwane[6] = {b * c * k, c * a * k, a * b * k, (b * b * b + c * c * c) * a / 12 * k,
                                (a * a * a + c * c * c) * b / 12 * k, (a * a * a + b * b * b) * c / 12 * k};
  for (int d = 0; d < 6; ++d) EXPECT_NEAR(K(rekordy[0], d), oczekiwane[d], 1e-6) << d;
  const TElementPodpory& j = rekordy[1];
  EXPECT_EQ(K(j, 0), 0.0);
  EXPECT_NEAR(K(j, 2), 3000, 1e-9);
  EXPECT_EQ(j.Rodzaj7, 1);
  EXPECT_EQ(j.SztywnosciUjemne[2], 3.0);
  EXPECT_EQ(j.SztywnosciDodatnie[2], 6.0);
}

// The reaction file lists the .POD supports of the run, then the .PTX ones,
// in every case block; offset 4 holds a turn only where the support turned
// its node's axes (models 8 to 10).
TEST_F(Podpory, ListaPodporWPlikuReakcji) {
  const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
  m.DodajPodpore(9, sztywna, {1, 1, 1, 1, 1, 1});
  m.DodajPodpore(3, sztywna, {1, 1, 1, 1, 1, 1});
  m.podpory.back().Kat = 30;
  TOpisPodpory t{};
  t.Wezel = 1;
  t.Sztywnosci[2] = -1;
  m.ptx.push_back(t);
  m.liczbaSchematow = 2;
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  s.okno = &okno;
  m.ZapiszPliki(s.Naglowek());
  ASSERT_TRUE(PrzygotujPodpory(s));
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(PlikZadania("T.SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  ASSERT_EQ(swr.size(), 4u);
  EXPECT_EQ(s.Naglowek().Solver324, 1);
  EXPECT_EQ(s.LiczbaPTX, 1);
  for (int v = 0; v < 2; ++v) {
    EXPECT_EQ(swr[2 * v].Wezel, 3);
    EXPECT_EQ(swr[2 * v].KatPodpory, 0.0f);
    EXPECT_EQ(swr[2 * v + 1].Wezel, 1);
  }
  std::vector<TWynikPreta> swb;
  EXPECT_NE(PlikZadania("T.SWB", sizeof(TWynikPreta)).CzytajWszystkie(swb), StanPliku::Zniszczony);
  EXPECT_EQ(swb.size(), 4u);
}


// A forced rotation of 180 degrees on a rotational spring k pushes with
// k pi; a record at a node without a support only marks the run.
TEST_F(Podpory, WymuszonyObrotNaSprezynie) {
  const int sprezysta = m.DodajTyp(TRodzajPodpory::Podatna, {0, 0, 0, 0, 0, 2});  // 2 kNm per degree
  m.DodajPodpore(1, sprezysta, {0, 0, 0, 0, 0, 1});
  TPrzemieszczenieWymuszone r{}, bez{};
  r.Wezel = 1, r.Schemat = 1, r.Obrot[2] = 180;
  bez.Wezel = 3, bez.Schemat = 1, bez.U[1] = 4;
  Model::Zapisz("PRW", std::vector{bez, r});
  Solver& s = Licz();
  ASSERT_TRUE(PrzygotujPodpory(s));
  UstawStanSchematu(s);
  ObciazeniaSchematu o;
  o.Przygotuj(3, 1);
  UstawWspolczynnikiSchematu(o, 1, 1);
  WektorPrzemieszczenWymuszonych(s, o, 1);
  const double k = 2 * 180 / std::numbers::pi;
  EXPECT_NEAR(static_cast<double>(o.Wezly[0][5]), k * std::numbers::pi, 1e-9);
  EXPECT_EQ(o.Wezly[2][1], 0.0L);
  EXPECT_EQ(s.ZnacznikPrzemieszczen, 2);  // the first record's first component
  std::vector<TWynikReakcji> swr;
  EXPECT_NE(PlikZadania("T.SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Zniszczony);
  ASSERT_EQ(swr.size(), 1u);
  EXPECT_NEAR(swr[0].Reakcje[5], k * std::numbers::pi, 1e-9);
}

// Mode shapes: a node that shares an equation takes its value too, and a
// node with its own system (turned 90 degrees about Z) is written in global
// axes.
TEST_F(Podpory, PostacieDrganWOsiachGlobalnych) {
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = RodzajUkladuWezla::Katy;
  u.KatZ = 90;
  m.kiw.push_back(u);
  m.wezly[2].rownania[2] = m.wezly[1].rownania[2];  // node 3 shares uz of node 2
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  m.ZapiszPliki(s.Naglowek());
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  std::vector<long double> postac(18, 0.0L);
  postac[6] = 1.0L;   // node 2, along its own x = global Y
  postac[8] = 0.5L;   // node 2 (and 3), uz
  ASSERT_TRUE(ZapiszPostacieDrgan(s, {postac, std::vector<long double>(18, 0.0L)}));
  std::vector<TWynikSchematu> prd;
  EXPECT_NE(PlikZadania("T.PRD", sizeof(TWynikSchematu)).CzytajWszystkie(prd), StanPliku::Zniszczony);
  ASSERT_EQ(prd.size(), 6u);
  EXPECT_NEAR(prd[1].Przemieszczenia[0], 0.0, 1e-15);
  EXPECT_NEAR(prd[1].Przemieszczenia[1], 1.0, 1e-15);
  EXPECT_EQ(prd[1].Przemieszczenia[2], 0.5);
  EXPECT_EQ(prd[2].Przemieszczenia[2], 0.5);
  EXPECT_EQ(prd[4].Przemieszczenia[1], 0.0);
}

}  // namespace
}  // namespace qd6::kalder
