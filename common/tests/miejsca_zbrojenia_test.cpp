// The place files of RC beams and columns kept linked: places removed one
// at a time or by kind, records nothing refers to dropped, new numbers, and
// the size test of an older layout; small place files written here, the
// files read back.
#include "common/miejsca_zbrojenia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace qd6 {
namespace {

class MiejscaZbrojenia : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(QD6_TEST_WORK_DIR) /
           ("miejsca_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  PlikiMiejsc Pliki() const { return PlikiMiejsc((dir_ / "Test").string()); }
  static constexpr TRodzajMiejscaZbrojenia Belka = TRodzajMiejscaZbrojenia::Belka, Slup = TRodzajMiejscaZbrojenia::Slup;
  // Records of the given kinds, told apart by their
  // descriptions "M1", "M2", ...
  void Rekordy(std::vector<TRodzajMiejscaZbrojenia> rodzaje) {
    std::vector<TZbrojenieBelki> v;
    for (std::size_t i = 0; i < rodzaje.size(); ++i) {
      TZbrojenieBelki r{};
      r.Opis.Ustaw("M" + std::to_string(i + 1));
      r.Rodzaj = rodzaje[i];
      v.push_back(r);
    }
    ASSERT_EQ(Pliki().ZBB.ZapiszWszystkie(v), StanPliku::Ok);
  }
  // One segment per place number listed; its start node tells it apart.
  void Odcinki(std::vector<std::int32_t> miejsca) {
    std::vector<TOdcinekBelki> v;
    for (std::size_t i = 0; i < miejsca.size(); ++i) {
      TOdcinekBelki l{};
      l.Miejsce = miejsca[i];
      l.WezelPoczatkowy = static_cast<std::int32_t>(i + 1);
      l.Element1 = static_cast<std::int32_t>(10 + i);
      v.push_back(l);
    }
    ASSERT_EQ(Pliki().ZBD.ZapiszWszystkie(v), StanPliku::Ok);
  }
  std::vector<std::string> Opisy() const {
    std::vector<TZbrojenieBelki> v;
    EXPECT_NE(Pliki().ZBB.CzytajWszystkie(v), StanPliku::Zniszczony);
    std::vector<std::string> t;
    for (const auto& r : v) t.push_back(r.Opis.Tekst());
    return t;
  }
  // Place number and start node of every segment.
  std::vector<std::pair<std::int32_t, std::int32_t>> Linie() const {
    std::vector<TOdcinekBelki> v;
    EXPECT_NE(Pliki().ZBD.CzytajWszystkie(v), StanPliku::Zniszczony);
    std::vector<std::pair<std::int32_t, std::int32_t>> t;
    for (const auto& l : v) t.emplace_back(l.Miejsce, l.WezelPoczatkowy);
    return t;
  }
  using Pary = std::vector<std::pair<std::int32_t, std::int32_t>>;
  fs::path dir_;
};

// Place 2 of 3 removed: the segments of place 3 become place 2 and record 3
// moves up to record 2; the last beam place of a plate removed leaves no
// segment file and the column record alone.
TEST_F(MiejscaZbrojenia, UsuniecieJednegoMiejsca) {
  Rekordy({Belka, Belka, Belka});
  Odcinki({1, 1, 2, 3, 3});
  ASSERT_EQ(UsunMiejsce(Pliki(), 2, false), StanPliku::Ok);
  EXPECT_EQ(Opisy(), (std::vector<std::string>{"M1", "M3"}));
  EXPECT_EQ(Linie(), (Pary{{1, 1}, {1, 2}, {2, 4}, {2, 5}}));

  Rekordy({Belka, Slup});
  Odcinki({1, 1});
  ASSERT_EQ(UsunMiejsce(Pliki(), 1, false), StanPliku::Ok);
  EXPECT_FALSE(Pliki().ZBD.Istnieje());
  EXPECT_EQ(Opisy(), (std::vector<std::string>{"M2"}));
}

// Places 1 (beam), 2 (column), 3 (beam) of a plate: removing the columns
// keeps places 1 and 2, the old place 3 renumbered to 2; removing the beams
// keeps the column alone as place 1 and drops every segment; bar records go
// in both cases.
TEST_F(MiejscaZbrojenia, UsuniecieMiejscWedlugRodzaju) {
  struct Przypadek {
    RodzajMiejscDoUsuniecia rodzaj;
    std::vector<std::string> opisy;
    Pary linie;
    bool zbd;
  };
  const Przypadek przypadki[] = {
      {RodzajMiejscDoUsuniecia::Slupy, {"M1", "M3"}, {{1, 1}, {2, 2}, {2, 3}}, true},
      {RodzajMiejscDoUsuniecia::Belki, {"M2"}, {}, false},
      {RodzajMiejscDoUsuniecia::Wszystkie, {}, {}, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.rodzaj));
    Rekordy({Belka, Slup, Belka});
    // A segment of place 5 names no record and goes as well.
    Odcinki({1, 3, 3, 5});
    ASSERT_EQ(Pliki().ZBE.ZapiszWszystkie(std::vector<TPretMiejsca>(2)), StanPliku::Ok);
    ASSERT_EQ(UsunMiejscaRodzaju(Pliki(), p.rodzaj), StanPliku::Ok);
    EXPECT_EQ(Opisy(), p.opisy);
    EXPECT_EQ(Pliki().ZBB.Istnieje(), !p.opisy.empty());
    EXPECT_EQ(Pliki().ZBD.Istnieje(), p.zbd);
    if (p.zbd) {
      EXPECT_EQ(Linie(), p.linie);
    }
    EXPECT_FALSE(Pliki().ZBE.Istnieje());
  }
}

// Five records, segments of places 2 and 5 and one of place 7: two records
// stay, place 2 becomes 1 and place 5 becomes 2, the segment of place 7
// ends with place 0 and names no record; the design set of each segment is
// taken again from its first element. Bars of a frame task: the same
// through .ZBE, a bar of no place cleared.
TEST_F(MiejscaZbrojenia, UsuniecieZbednychRekordow) {
  Rekordy({Belka, Belka, Belka, Belka, Belka});
  Odcinki({2, 2, 5, 7});
  ASSERT_EQ(UsunZbedneMiejsca(Pliki(), true, [](std::int32_t e) { return e + 100; }), StanPliku::Ok);
  EXPECT_EQ(Opisy(), (std::vector<std::string>{"M2", "M5"}));
  EXPECT_EQ(Linie(), (Pary{{1, 1}, {1, 2}, {2, 3}, {0, 4}}));
  std::vector<TOdcinekBelki> zbd;
  ASSERT_EQ(Pliki().ZBD.CzytajWszystkie(zbd), StanPliku::Ok);
  EXPECT_EQ(zbd[2].ZestawDanych, 112);

  ASSERT_EQ(Pliki().ZBD.Usun(), StanPliku::Ok);
  Rekordy({Belka, Belka, Belka});
  std::vector<TPretMiejsca> prety(3);
  prety[0].Miejsce = 3, prety[0].Pret = 7;
  prety[1].Miejsce = 9, prety[1].Pret = 8;
  prety[2].Miejsce = 3, prety[2].Pret = 9;
  ASSERT_EQ(Pliki().ZBE.ZapiszWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(UsunZbedneMiejsca(Pliki(), false), StanPliku::Ok);
  EXPECT_EQ(Opisy(), (std::vector<std::string>{"M3"}));
  ASSERT_EQ(Pliki().ZBE.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 3u);
  EXPECT_EQ(prety[0].Miejsce, 1);
  EXPECT_EQ(prety[1].Miejsce, 0);
  EXPECT_EQ(prety[1].Pret, 0);
  EXPECT_EQ(prety[2].Pret, 9);
}

// New numbers: a beam after the larger of the record count and the highest
// segment place, a bar place after the highest bar place; 1 with no files.
// A .ZBB of 457 bytes is of an older layout; a missing or empty one is not.
TEST_F(MiejscaZbrojenia, NumeracjaIFormatPlikow) {
  EXPECT_EQ(NowyNumerMiejscaBelki(Pliki()), 1);
  EXPECT_EQ(NowyNumerMiejscaPreta(Pliki()), 1);
  EXPECT_TRUE(MiejscaWObecnymFormacie(Pliki()));
  Rekordy({Belka, Slup});
  Odcinki({1, 4});
  EXPECT_EQ(NowyNumerMiejscaBelki(Pliki()), 5);
  Odcinki({1});
  EXPECT_EQ(NowyNumerMiejscaBelki(Pliki()), 3);
  std::vector<TPretMiejsca> prety(2);
  prety[0].Miejsce = 2;
  prety[1].Miejsce = 6;
  ASSERT_EQ(Pliki().ZBE.ZapiszWszystkie(prety), StanPliku::Ok);
  EXPECT_EQ(NowyNumerMiejscaPreta(Pliki()), 7);
  // A damaged file whose highest place is the largest int: the number
  // stays an int (it wrapped round to the smallest).
  prety[1].Miejsce = 2147483647;
  ASSERT_EQ(Pliki().ZBE.ZapiszWszystkie(prety), StanPliku::Ok);
  EXPECT_EQ(NowyNumerMiejscaPreta(Pliki()), 2147483647);
  Odcinki({2147483647});
  EXPECT_EQ(NowyNumerMiejscaBelki(Pliki()), 2147483647);

  EXPECT_TRUE(MiejscaWObecnymFormacie(Pliki()));
  { std::ofstream((dir_ / "Test.ZBB").string(), std::ios::binary | std::ios::trunc); }
  EXPECT_TRUE(MiejscaWObecnymFormacie(Pliki()));
  { std::ofstream((dir_ / "Test.ZBB").string(), std::ios::binary) << std::string(457, '\0'); }
  EXPECT_FALSE(MiejscaWObecnymFormacie(Pliki()));
}

}  // namespace
}  // namespace qd6
