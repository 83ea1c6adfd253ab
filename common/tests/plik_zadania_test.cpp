#include "common/plik_zadania.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using qd6::PlikZadania;
using qd6::StanPliku;

namespace {

#pragma pack(push, 1)
struct TRek {
  std::int32_t a;
  double b;
  std::uint8_t c;
  std::uint8_t wypelnienie[3];
};
#pragma pack(pop)
QD6_ROZMIAR(TRek, 16);
QD6_POLE(TRek, b, 4);
QD6_POLE(TRek, c, 12);

class PlikZadaniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(QD6_TEST_WORK_DIR) / ("plik_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  std::string Sciezka(const char* n) const { return (dir_ / n).string(); }
  fs::path dir_;
};

std::vector<std::uint8_t> BajtyPlikZadania(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST_F(PlikZadaniaTest, WritesReadsAppendsAndRewritesInPlace) {
  PlikZadania p(Sciezka("Z.REK"), sizeof(TRek));
  std::vector<TRek> r;
  EXPECT_EQ(p.CzytajWszystkie(r), StanPliku::Brak);
  std::vector<TRek> w = {{1, 1.5, 7, {9, 9, 9}}, {2, -2.5, 8, {0, 0, 0}}};
  ASSERT_EQ(p.ZapiszWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(p.Dopisz(TRek{3, 3.0, 1, {}}), StanPliku::Ok);
  ASSERT_EQ(p.Zapisz(1, TRek{20, 0.25, 2, {}}), StanPliku::Ok);
  EXPECT_EQ(p.Zapisz(4, TRek{}), StanPliku::ZlyIndeks);
  ASSERT_EQ(p.CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].wypelnienie[1], 9);  // padding comes back as written
  EXPECT_EQ(r[1].a, 20);
  EXPECT_EQ(r[2].b, 3.0);
  auto b = BajtyPlikZadania(p.Nazwa());
  ASSERT_EQ(b.size(), 48u);
  EXPECT_EQ(b[16], 20);  // second record starts at byte 16, little-endian
  TRek jeden{};
  EXPECT_EQ(p.Czytaj(3, jeden), StanPliku::ZlyIndeks);
}

TEST_F(PlikZadaniaTest, TruncatedFileIsReportedAndLeftAlone) {
  std::string n = Sciezka("Z.REK");
  {
    std::ofstream f(n, std::ios::binary);
    std::string s(16 * 2 + 5, 'x');
    f << s;
  }
  PlikZadania p(n, 16);
  std::vector<TRek> r;
  EXPECT_EQ(p.CzytajWszystkie(r), StanPliku::Zniszczony);
  EXPECT_EQ(r.size(), 2u);
  EXPECT_EQ(fs::file_size(n), 37u);
  std::int64_t cnt = -1;
  EXPECT_EQ(p.LiczbaRekordow(cnt), StanPliku::Zniszczony);
  EXPECT_EQ(cnt, 2);
}

// A file of zero records replaces a longer one whole: 5,000 records of 16
// bytes are 80,000 bytes, more than one block of the zeros it is written
// from and not a multiple of one; none gives an empty file.
TEST_F(PlikZadaniaTest, ZeroRecordsReplaceTheFileWhole) {
  PlikZadania p(Sciezka("Z.SWP"), sizeof(TRek));
  ASSERT_EQ(p.ZapiszWszystkie(std::vector<TRek>(6000, TRek{1, 1.5, 7, {9, 9, 9}})), StanPliku::Ok);
  ASSERT_EQ(p.ZapiszZera(5000), StanPliku::Ok);
  const auto b = BajtyPlikZadania(p.Nazwa());
  ASSERT_EQ(b.size(), 80000u);
  EXPECT_EQ(std::count(b.begin(), b.end(), 0), 80000);
  ASSERT_EQ(p.ZapiszZera(0), StanPliku::Ok);
  EXPECT_EQ(fs::file_size(p.Nazwa()), 0u);
  for (auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename(), "Z.SWP");  // no temporary left
}

TEST_F(PlikZadaniaTest, FailedRewriteKeepsTheOldFile) {
  std::string n = Sciezka("Z.TXT");
  ASSERT_TRUE(qd6::ZapiszAtomowo(n, [](std::FILE* f) { return std::fputs("stare", f) >= 0; }));
  EXPECT_FALSE(qd6::ZapiszAtomowo(n, [](std::FILE* f) {
    std::fputs("nowe, przerwane w poł", f);
    return false;  // the writer fails half way
  }));
  auto b = BajtyPlikZadania(n);
  EXPECT_EQ(std::string(b.begin(), b.end()), "stare");
  for (auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename(), "Z.TXT");  // no temporary left
}

TEST(RekordTest, ShortStringAndExtendedRoundTrip) {
  qd6::ShortString<10> s;
  s.Ustaw("Żółć gęślą jaźń");
  EXPECT_EQ(s.dlugosc, 10);
  EXPECT_EQ(s.Tekst(), "Żółć gęślą");
  EXPECT_EQ(static_cast<unsigned char>(s.znaki[0]), 0xAF);  // Ż in code page 1250
  long double v = 1.0L / 3.0L;
  qd6::Extended10 e = qd6::Extended10::Z(v);
  EXPECT_EQ(e.Wartosc(), v);
  // 1.0 as an 80-bit real: mantissa 0x8000000000000000, exponent 0x3FFF.
  e.Ustaw(1.0L);
  const std::uint8_t jeden[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(std::memcmp(e.bajty, jeden, 10), 0);
}

}  // namespace
