// Reading of the two hand-off files into the calculator's model: places,
// spans, merging of records at one place, the four-decimal forces, the
// signs the calculator turns, and the members it refuses.
#include <gtest/gtest.h>

#include <memory>

#include "results/design/kalkulator/przekazanie.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet::test {
namespace {

// A place with its x, supports (the byte and both extents) and Mz = m in
// every force slot.
TDaneMiejsca Miejsce(double x, bool podpora = false, double przed = -1, double za = -1, double m = 0) {
  TDaneMiejsca r{};
  r.Polozenie = x;
  r.UwzglednijSzerokosc = podpora ? 1 : 0;
  r.OdlegloscPrzed = przed;
  r.OdlegloscZa = za;
  for (double* s : {r.SilyMax, r.SilyMin, r.SilyDlugotrwale, r.SilyCalkowite}) s[5] = m;
  return r;
}

class Przekazanie : public ::testing::Test {
 protected:
  std::string folder = FolderTestu();
  std::unique_ptr<TKalkulator> k = std::make_unique<TKalkulator>(Biblioteka());
  TBladPrzekazania blad;

  void Zapisz(const std::vector<TDaneMiejsca>& m) {
    ASSERT_EQ(PlikZadania(SciezkaPrzekazania(folder, PlikDanychMiejsc), sizeof(TDaneMiejsca))
                  .ZapiszWszystkieSurowe(m.data(), m.size()),
              StanPliku::Ok);
  }
  bool Czytaj(const std::vector<TDaneMiejsca>& m) {
    Zapisz(m);
    return CzytajDaneMiejsc(*k, folder, blad);
  }
};

TEST_F(Przekazanie, BelkaZPolkamiIBezPolek) {
  TDaneBelki b{};
  b.KlasaBetonu = 25;
  b.Wysokosc = 60;
  b.Szerokosc = 30;
  b.SzerokoscPolkiGornej = 120;
  b.WysokoscPolkiGornej = 12;
  b.SzerokoscPolkiDolnej = 0;  // no bottom flange: the web's width
  b.OpisBelki.Ustaw("Żebro Ż-1");
  ASSERT_EQ(PlikZadania(SciezkaPrzekazania(folder, PlikDanychBelki), sizeof b).ZapiszWszystkieSurowe(&b, 1),
            StanPliku::Ok);
  ASSERT_TRUE(CzytajDaneBelki(*k, folder, blad));
  const TPrzekrojZelbetowy& p = k->PrzekrojZelbetowy;
  EXPECT_DOUBLE_EQ(p.H, 0.6);
  EXPECT_DOUBLE_EQ(p.Bw, 0.3);
  EXPECT_DOUBLE_EQ(p.BeffG, 1.2);
  EXPECT_DOUBLE_EQ(p.Hg, 0.12);
  EXPECT_DOUBLE_EQ(p.BeffD, 0.3);
  EXPECT_DOUBLE_EQ(p.Hd, 0);
  EXPECT_EQ(k->Beton.FcCube, 25);
  EXPECT_EQ(k->TytulElementu, "Żebro Ż-1");
}

TEST_F(Przekazanie, MiejscaIPrzesla) {
  // Span 1: 0..4 m, the inner support at 4 (two records with extents 0.15),
  // span 2: 4..9 m; a joint at 2 m written twice without a support merges;
  // the place at 7 has extents but a support byte of 0, which drops them.
  std::vector<TDaneMiejsca> m = {Miejsce(0, true, 0, 0.1, 0),    Miejsce(2, false, -1, -1, 12.34567),
                                 Miejsce(2, false, -1, -1, -20), Miejsce(4, true, 0.15, 0.15, 5),
                                 Miejsce(4, true, 0.15, 0.15, 6), Miejsce(7, false, 0.3, 0.3, 1),
                                 Miejsce(9, true, 0.2, 0.2, 0)};
  m[3].Zestawy[0][0] = 100;      // N of combination 1, tension positive in the file
  m[3].UgiecieYCalkowite = 0.01;
  ASSERT_TRUE(Czytaj(m)) << blad.Linia1;
  EXPECT_EQ(k->LiczbaPrzesel, 2);
  EXPECT_DOUBLE_EQ(k->KoniecPrzesla[1], 4);
  EXPECT_DOUBLE_EQ(k->KoniecPrzesla[2], 9);
  // Places: 0, 2 (merged), 4 (end of span 1), 4 (start of span 2), 7, 9.
  EXPECT_EQ(k->OstatnieMiejscePrzesla[1], 3);
  EXPECT_EQ(k->OstatnieMiejscePrzesla[2], 6);
  EXPECT_DOUBLE_EQ(k->PolozeniaMiejsc[3].X, 4);
  EXPECT_DOUBLE_EQ(k->PolozeniaMiejsc[3].PodporaLewa, 0.15);
  EXPECT_DOUBLE_EQ(k->PolozeniaMiejsc[4].X, 7);
  EXPECT_DOUBLE_EQ(k->PolozeniaMiejsc[4].PodporaLewa, -1);
  EXPECT_DOUBLE_EQ(k->PolozeniaMiejsc[4].PodporaPrawa, -1);
  // The merged place keeps the larger magnitude; forces to four decimals.
  EXPECT_DOUBLE_EQ(k->GrupaM.MaxObl[1], -20);
  EXPECT_DOUBLE_EQ(k->GrupaM.MaxObl[2], 5);
  m[2] = Miejsce(2, false, -1, -1, 3);
  ASSERT_TRUE(Czytaj(m));
  EXPECT_DOUBLE_EQ(k->GrupaM.MaxObl[1], 12.3457);
  EXPECT_DOUBLE_EQ(k->GrupaM.MaxDlug[1], 12.3457);
  // N of the combinations and the deflections turn their signs.
  EXPECT_DOUBLE_EQ(k->SilyKombinacji[2][0].N, -100);
  EXPECT_DOUBLE_EQ(k->GrupaU.MaxCalk[2], -0.01);
  // Max and min equal in every slot: one variant, no envelope.
  EXPECT_EQ(k->JestObwiednia, 0);
}

struct OdmowaPrzekazanie {
  const char* nazwa;
  std::vector<TDaneMiejsca> miejsca;
  const char* linia1;
};

TEST_F(Przekazanie, CzlonyKtorychKalkulatorNieWymiaruje) {
  std::vector<TDaneMiejsca> zaDuzo;
  for (int i = 0; i < 502; ++i) zaDuzo.push_back(Miejsce(0.01 * i));
  const OdmowaPrzekazanie przypadki[] = {
      {"jedno miejsce w x = 0", {Miejsce(0)}, "Przęsło 1 ma zerową długość"},
      {"dwie podpory w jednym miejscu",
       {Miejsce(0, true, 0, 0), Miejsce(3, true, 0, 0), Miejsce(3, true, 0, 0, 1), Miejsce(3, true, 0, 0, 2),
        Miejsce(6, true, 0, 0)},
       "Przęsło 2 ma zerową długość"},
      {"podpory szersze niż przęsło", {Miejsce(0, true, 0, 1.5), Miejsce(2, true, 1, 0)}, "Podpory zajmują całe przęsło 1"},
      {"za dużo miejsc", zaDuzo, "Za dużo miejsc w wymiarowanym pręcie"},
      {"pusty plik", std::vector<TDaneMiejsca>{}, "Brak miejsc pręta w pliku:"},
  };
  for (const OdmowaPrzekazanie& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    k = std::make_unique<TKalkulator>(Biblioteka());
    EXPECT_FALSE(Czytaj(p.miejsca));
    EXPECT_EQ(blad.Linia1, p.linia1);
  }
  // A missing file.
  EXPECT_FALSE(CzytajDaneBelki(*k, folder + "/brak", blad));
  EXPECT_EQ(blad.Linia1, "Brak pliku z danymi pręta:");
  EXPECT_EQ(blad.Linia2, "DaneBelki");
}

}  // namespace
}  // namespace qd6::zelbet::test
