#include "common/zadanie.h"
#include "common/rekordy_plikow.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <set>

using namespace qd6;

namespace {

TEST(Zadanie, BindsEightyTwoFilesWithTheirRecordSizes) {
  Zadanie z;
  PrzypiszPlikiZadania(z, "/tmp/zad", "Most");
  const auto& t = PlikiZadania::Tabela();
  ASSERT_EQ(t.size(), 82u);
  std::set<std::string> rozne;
  for (const auto& w : t) rozne.insert(w.rozszerzenie);
  EXPECT_EQ(rozne.size(), 82u);
  // First, last and a sample of the table in between.
  EXPECT_STREQ(t.front().rozszerzenie, "WSP");
  EXPECT_STREQ(t[6].rozszerzenie, "OGL");
  EXPECT_STREQ(t.back().rozszerzenie, "PWM");
  const struct { PlikZadania PlikiZadania::*p; const char* nazwa; std::size_t rozmiar; } probki[] = {
      {&PlikiZadania::OGL, "/tmp/zad/Most.OGL", 528}, {&PlikiZadania::WEZ, "/tmp/zad/Most.WEZ", 24},
      {&PlikiZadania::BEL, "/tmp/zad/Most.BEL", 40},  {&PlikiZadania::PLY, "/tmp/zad/Most.PLY", 44},
      {&PlikiZadania::GRP, "/tmp/zad/Most.GRP", 81},  {&PlikiZadania::TYP, "/tmp/zad/Most.TYP", 192},
      {&PlikiZadania::PRZ, "/tmp/zad/Most.PRZ", 320}, {&PlikiZadania::WAR, "/tmp/zad/Most.WAR", 232},
      {&PlikiZadania::DRU, "/tmp/zad/Most.DRU", 4840}, {&PlikiZadania::TEW, "/tmp/zad/Most.TEW", 12},
      {&PlikiZadania::ZB3, "/tmp/zad/Most.ZB3", 128}, {&PlikiZadania::PLS, "/tmp/zad/Most.PLS", 48}};
  for (const auto& p : probki) {
    EXPECT_EQ((z.Pliki.*p.p).Nazwa(), p.nazwa);
    EXPECT_EQ((z.Pliki.*p.p).RozmiarRekordu(), p.rozmiar) << p.nazwa;
  }
}

TEST(Zadanie, UntitledTaskIsBezNazwy) {
  std::string folder, nazwa;
  RozbierzSciezkeZadania("$$$", folder, nazwa);
  EXPECT_EQ(folder, "");
  EXPECT_EQ(nazwa, "Bez_nazwy");
  RozbierzSciezkeZadania("/dane/Zadania/$$$", folder, nazwa);
  EXPECT_EQ(folder, "/dane/Zadania");
  EXPECT_EQ(nazwa, "Bez_nazwy");
  // A backslash is a character of a folder's or a task's name.
  RozbierzSciezkeZadania("/dane/q\\w/a\\b.OGL", folder, nazwa);
  EXPECT_EQ(folder, "/dane/q\\w");
  EXPECT_EQ(nazwa, "a\\b");
  Zadanie z;
  PrzypiszPlikiZadania(z, "", "$$$");
  EXPECT_EQ(z.Pliki.OGL.Nazwa(), "Bez_nazwy.OGL");
  EXPECT_EQ(z.Pliki.WEZ.Nazwa(), "Bez_nazwy.WEZ");
  RozbierzSciezkeZadania("/dane/Hala.OGL", folder, nazwa);
  EXPECT_EQ(folder, "/dane");
  EXPECT_EQ(nazwa, "Hala");
  // A new binding replaces the previous one.
  PrzypiszPlikiZadania(z, "/x", "Inne");
  EXPECT_EQ(z.Pliki.PWM.Nazwa(), "/x/Inne.PWM");
}

TEST(Zadanie, NumberedSectionFileNames) {
  const struct { int n; const char* nazwa; } p[] = {
      {1, "Rama.001"}, {9, "Rama.009"}, {10, "Rama.010"}, {99, "Rama.099"}, {100, "Rama.100"}, {999, "Rama.999"}};
  for (const auto& x : p) EXPECT_EQ(NazwaPlikuNumerowana("Rama", x.n), x.nazwa);
}

TEST(Zadanie, TypedFileAccessWritesReadsAndErases) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(QD6_TEST_WORK_DIR) / "zadanie_typowane";
  fs::remove_all(dir);
  fs::create_directories(dir);
  Zadanie z;
  PrzypiszPlikiZadania(z, dir.string(), "T");
  std::vector<TSkurcz> s{{3, 1, 0.5f}, {4, 2, 0.25f}}, r;
  ASSERT_EQ(ZapiszPlik<&PlikiZadania::SKB>(z.Pliki, s), StanPliku::Ok);
  EXPECT_EQ(fs::file_size(dir / "T.SKB"), 24u);
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::SKB>(z.Pliki, r));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].Skurcz, 0.25f);
  ASSERT_EQ(ZapiszPlik<&PlikiZadania::SKB>(z.Pliki, {}), StanPliku::Ok);
  EXPECT_FALSE(fs::exists(dir / "T.SKB"));
  EXPECT_TRUE(CzytajPlik<&PlikiZadania::SKB>(z.Pliki, r));  // missing: no records
  EXPECT_TRUE(r.empty());
}

}  // namespace
