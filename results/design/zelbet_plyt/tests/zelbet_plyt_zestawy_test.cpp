// The design data sets of a task and the preference files: defaults of a
// new set, the repair of the set file, preference files of plates and
// walls, the description of a stored set.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/plik_tekstowy.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class ZestawyZelbetu : public ZadanieZelbetowe {};

TEST_F(ZestawyZelbetu, NowyZestawBezPlikuMaDomyslneINormeZadania) {
  Punkt(9, 0.2, Sily{});
  for (std::uint8_t norma : {0, 1}) {
    Stan().NaglowekZadania.KodBetonu = norma;
    CzytajOstatnieDaneZelb(Stan());
    const TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(z.Stal[k], norma ? 9 : 18);
    EXPECT_EQ(z.Poisson, 0.2);
    EXPECT_EQ(z.KlasaEkspozycji, 3);
    EXPECT_EQ(z.Sytuacja, 1);
    EXPECT_EQ(z.WymuszenieZewnetrzne, 1);
    EXPECT_EQ(z.Beton, 3) << "the class of the material";
  }
}

TEST_F(ZestawyZelbetu, NaprawaPlikuZestawow) {
  Punkt(9, 0.2, Sily{});
  // An empty file is as good as none, and goes.
  Zapisz("ZBO", std::vector<TZbrojenieObszaru>{});
  EXPECT_FALSE(NaprawPlikZestawow(Stan()));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("ZBO")));
  // PN-B: an envelope set without a kind gets summation; a kind 4 stays; a
  // set of one variant is never changed.
  std::vector<TZbrojenieObszaru> z(3, ZestawB25(0));
  z[0].RodzajObwiedni = 0;
  z[1].RodzajObwiedni = 4;
  z[2].Wariant = 2;
  z[2].RodzajObwiedni = 0;
  Zapisz("ZBO", z);
  EXPECT_TRUE(NaprawPlikZestawow(Stan()));
  auto r = Czytaj<TZbrojenieObszaru>("ZBO");
  EXPECT_EQ(r[0].RodzajObwiedni, 3);
  EXPECT_EQ(r[1].RodzajObwiedni, 4);
  EXPECT_EQ(r[2].RodzajObwiedni, 0);
  UstawPrzeliczZbrojenie(Stan(), false);
  // EN: "Automat wg EN" and the results marked out of date.
  Stan().NaglowekZadania.KodBetonu = 1;
  z[0].RodzajObwiedni = 0;
  Zapisz("ZBO", z);
  EXPECT_TRUE(NaprawPlikZestawow(Stan()));
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO")[0].RodzajObwiedni, 1);
  EXPECT_TRUE(PrzeliczZbrojenie(Stan()));
  // A file without such sets is left as it was.
  UstawPrzeliczZbrojenie(Stan(), false);
  const auto czas = std::filesystem::last_write_time(Sciezka("ZBO"));
  EXPECT_TRUE(NaprawPlikZestawow(Stan()));
  EXPECT_EQ(std::filesystem::last_write_time(Sciezka("ZBO")), czas);
  EXPECT_FALSE(PrzeliczZbrojenie(Stan()));
}

TEST_F(ZestawyZelbetu, PreferencjeTarczyZostawiajaOtuliny) {
  Punkt(8, 0.2, Sily{});
  TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
  z.Otulina[0] = 33;
  z.Kruszywo = 2;
  ASSERT_TRUE(ZapiszPlikTekstowy(SciezkaPreferencji(Stan(), "PN2002T.dat"), {"16", "17", "10 mm", "12 mm", "4"}));
  CzytajPreferencjeZelb(Stan(), SciezkaPreferencji(Stan(), "PN2002T.dat"));
  EXPECT_EQ(z.Stal[0], 16);
  EXPECT_EQ(z.Stal[1], 17);
  EXPECT_EQ(z.Srednica[0], 10);
  EXPECT_EQ(z.Srednica[1], 12);
  EXPECT_EQ(z.KlasaEkspozycji, 4);
  EXPECT_EQ(z.Otulina[0], 33);
  EXPECT_EQ(z.Kruszywo, 2);
}

TEST_F(ZestawyZelbetu, PreferencjePlytyPelne) {
  Punkt(9, 0.2, Sily{});
  TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
  ASSERT_TRUE(ZapiszPlikTekstowy(SciezkaPreferencji(Stan(), "PN2002P.dat"),
                                 {"18", "18", "16", "16", "12 mm", "10 mm", "8 mm", "8 mm", "5", "40 mm", "41 mm",
                                  "30 mm", "31 mm", "3", "2"}));
  CzytajPreferencjeZelb(Stan(), SciezkaPreferencji(Stan(), "PN2002P.dat"));
  EXPECT_EQ(z.Stal[2], 16);
  EXPECT_EQ(z.Srednica[1], 10);
  EXPECT_EQ(z.KlasaEkspozycji, 5);
  EXPECT_EQ(z.Otulina[1], 41);
  EXPECT_EQ(z.Otulina[3], 31);
  EXPECT_EQ(z.Kruszywo, 3);
  EXPECT_EQ(z.RodzajKruszywa, 2);
  // A missing file changes nothing.
  CzytajPreferencjeZelb(Stan(), SciezkaPreferencji(Stan(), "BRAK.dat"));
  EXPECT_EQ(z.Stal[2], 16);
}

TEST_F(ZestawyZelbetu, OpisZestawuZNumeremMiejsca) {
  EXPECT_EQ(OpisZestawu("", 3), "Dane: 3");
  EXPECT_EQ(OpisZestawu("Dane: 7", 3), "Dane: 3");
  EXPECT_EQ(OpisZestawu("Strop nad parterem", 3), "Strop nad parterem");
  TZbrojenieObszaru z{};
  z.Opis.Ustaw(std::string(70, 'x'));
  EXPECT_EQ(z.Opis.Tekst().size(), 60u) << "the record holds 60 characters";
}

}  // namespace
}  // namespace qd6::wyniki::testy
