// The arena of the run hands out memory a run has freed again: the same
// range for the next block that fits it, the smallest range that fits,
// free ranges joined, zeros where they are asked for, blocks grown in place
// while the range after them is free; small blocks and what the arena has
// no room for come from the heap; the free memory goes back to the system.
#include "solver/arena_pamieci.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace qd6::kalder {
namespace {

constexpr std::size_t MB = 1u << 20;

// Whether every page of [p, p + n) is resident (mincore).
bool Rezydentne(const void* p, std::size_t n) {
  const std::size_t strona = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> v((n + strona - 1) / strona);
  if (mincore(const_cast<void*>(p), n, v.data()) != 0) return false;
  for (unsigned char c : v)
    if (!(c & 1)) return false;
  return true;
}

TEST(ArenaPamieci, ZwolnionyBlokSluzyNastepnemu) {
  ArenaPamieci a(64 * MB);
  ASSERT_TRUE(a.Dostepna());
  char* p = static_cast<char*>(a.Przydziel(3 * MB, false));
  ASSERT_TRUE(a.Zawiera(p));
  std::memset(p, 0x5a, 3 * MB);
  a.Zwolnij(p);
  // The next block of that size or less takes the same memory, resident
  // already; one that asks for zeros gets zeros there.
  char* q = static_cast<char*>(a.Przydziel(2 * MB, true));
  EXPECT_EQ(q, p);
  EXPECT_TRUE(Rezydentne(q, 2 * MB));
  for (std::size_t i = 0; i < 2 * MB; i += 4093) ASSERT_EQ(q[i], 0) << i;
  EXPECT_EQ(a.Zajete(), 2 * MB);
  EXPECT_EQ(a.WolneRezydentne(), 1 * MB);
  a.Zwolnij(q);
  EXPECT_EQ(a.Zajete(), 0u);
}

// Of the free ranges of 1 MB and 4 MB, a block of 1 MB takes the first; the
// ranges freed beside each other hold a block of their sum.
TEST(ArenaPamieci, NajmniejszyPasujacyIZlaczoneZakresy) {
  ArenaPamieci a(64 * MB);
  void* b1 = a.Przydziel(1 * MB, false);
  void* s1 = a.Przydziel(1 * MB, false);
  void* b4 = a.Przydziel(4 * MB, false);
  void* s2 = a.Przydziel(1 * MB, false);
  a.Zwolnij(b4);
  a.Zwolnij(b1);
  EXPECT_EQ(a.Przydziel(1 * MB, false), b1);
  EXPECT_EQ(a.Przydziel(4 * MB, false), b4);
  a.Zwolnij(b1);
  a.Zwolnij(s1);
  a.Zwolnij(b4);
  // b1, s1 and b4 joined: 6 MB from where b1 was.
  EXPECT_EQ(a.Przydziel(6 * MB, false), b1);
  a.Zwolnij(s2);
}

TEST(ArenaPamieci, ZmianaRozmiaruWMiejscuLubZPrzeniesieniem) {
  ArenaPamieci a(64 * MB);
  char* p = static_cast<char*>(a.Przydziel(1 * MB, false));
  for (std::size_t i = 0; i < 1 * MB; ++i) p[i] = static_cast<char>(i % 251);
  // The range after it is free: grown where it is.
  char* q = static_cast<char*>(a.Zmien(p, 3 * MB));
  EXPECT_EQ(q, p);
  // A block behind it: moved, its contents with it.
  void* zawada = a.Przydziel(1 * MB, false);
  char* r = static_cast<char*>(a.Zmien(q, 8 * MB));
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r, q);
  for (std::size_t i = 0; i < 1 * MB; i += 997) ASSERT_EQ(r[i], static_cast<char>(i % 251)) << i;
  // Shrunk in place, the rest free.
  EXPECT_EQ(a.Zmien(r, 2 * MB), r);
  EXPECT_EQ(a.Zajete(), 3 * MB);
  a.Zwolnij(r);
  a.Zwolnij(zawada);
}

TEST(ArenaPamieci, MaleIPonadZakresZeSterty) {
  ArenaPamieci a(16 * MB);
  void* maly = a.Przydziel(1000, true);
  ASSERT_NE(maly, nullptr);
  EXPECT_FALSE(a.Zawiera(maly));
  void* duzy = a.Przydziel(12 * MB, false);
  EXPECT_TRUE(a.Zawiera(duzy));
  // No room left in the range: from the heap, usable all the same.
  char* poza = static_cast<char*>(a.Przydziel(8 * MB, true));
  ASSERT_NE(poza, nullptr);
  EXPECT_FALSE(a.Zawiera(poza));
  EXPECT_EQ(poza[8 * MB - 1], 0);
  a.Zwolnij(poza);
  a.Zwolnij(duzy);
  a.Zwolnij(maly);
}

TEST(ArenaPamieci, WolnaPamiecWracaDoSystemu) {
  ArenaPamieci a(64 * MB);
  char* p = static_cast<char*>(a.Przydziel(4 * MB, false));
  std::memset(p, 1, 4 * MB);
  a.Zwolnij(p);
  EXPECT_EQ(a.WolneRezydentne(), 4 * MB);
  a.OddajWolne();
  EXPECT_EQ(a.WolneRezydentne(), 0u);
  EXPECT_FALSE(Rezydentne(p, 4 * MB));
  char* q = static_cast<char*>(a.Przydziel(4 * MB, false));
  EXPECT_EQ(q, p);
  EXPECT_EQ(q[12345], 0);
  a.Zwolnij(q);
}

// Memory freed among blocks still held serves the next large block that
// reaches past the memory touched so far: the freed range's pages move into
// it (resident before the block is written, its asked-for zeros there), the
// freed range is resident no more, and a block placed there later gets
// zeros.
TEST(ArenaPamieci, DuzyBlokZbieraZwolnionePomiedzy) {
  ArenaPamieci a(64 * MB);
  char* p1 = static_cast<char*>(a.Przydziel(2 * MB, false));
  char* p2 = static_cast<char*>(a.Przydziel(4 * MB, false));
  char* p3 = static_cast<char*>(a.Przydziel(2 * MB, false));
  for (char* p : {p1, p3}) std::memset(p, 1, 2 * MB);
  std::memset(p2, 7, 4 * MB);
  a.Zwolnij(p2);
  EXPECT_EQ(a.WolneRezydentne(), 4 * MB);
  // 16 MB does not fit where p2 was: it lies beyond p3, on fresh memory
  // but for the 4 MB it gathers.
  char* q = static_cast<char*>(a.Przydziel(16 * MB, true));
  ASSERT_TRUE(a.Zawiera(q));
  EXPECT_GT(q, p3);
  EXPECT_TRUE(Rezydentne(q, 4 * MB));
  for (std::size_t i = 0; i < 16 * MB; i += 4093) ASSERT_EQ(q[i], 0) << i;
  EXPECT_FALSE(Rezydentne(p2, 4 * MB));
  EXPECT_EQ(a.WolneRezydentne(), 0u);
  EXPECT_TRUE(Rezydentne(p1, 2 * MB));
  // The range where p2 was serves the next block that fits; written, it
  // counts as resident once freed, the rest of it not.
  char* r = static_cast<char*>(a.Przydziel(1 * MB, true));
  ASSERT_EQ(r, p2);
  EXPECT_EQ(r[MB - 1], 0);
  std::memset(r, 3, 1 * MB);
  a.Zwolnij(r);
  EXPECT_EQ(a.WolneRezydentne(), 1 * MB);
  a.Zwolnij(q);
  a.Zwolnij(p1);
  a.Zwolnij(p3);
}

// The vectors of a run on the arena: a long one in it, a short one on the
// heap, both as any vector.
TEST(ArenaPamieci, WektorAreny) {
  WektorAreny<double> dlugi(1 << 20, 2.5), krotki(10, 1.0);
  EXPECT_TRUE(ArenaPrzebiegu().Zawiera(dlugi.data()) || !ArenaPrzebiegu().Dostepna());
  EXPECT_FALSE(ArenaPrzebiegu().Zawiera(krotki.data()));
  dlugi.resize(3 << 20, 1.0);
  EXPECT_EQ(dlugi[(1 << 20) - 1], 2.5);
  EXPECT_EQ(dlugi[(3 << 20) - 1], 1.0);
}

}  // namespace
}  // namespace qd6::kalder
