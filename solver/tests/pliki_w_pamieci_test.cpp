// Element records kept in memory behave as the temp files they stand for:
// what is written is read back, the file of the name stays on disk (empty),
// deleting the run's temp files deletes them, they are kept without their
// zeros, past three quarters of the budget compressed, and past the budget a
// file goes to disk whole.
#include "solver/pliki_w_pamieci.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <random>

#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/rekordy_robocze.h"
#include "solver/solver.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;
namespace fs = std::filesystem;

// A plane element's record as the element stage leaves it: a 12 x 12 block
// of the 30 x 30 matrix filled, the rest zeros.
TMacierzPlaska Rekord(unsigned ziarno) {
  std::mt19937 gen(ziarno);
  std::uniform_real_distribution<double> los(-1e5, 1e5);
  TMacierzPlaska r{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) r.K[(i / 3) * 6 + i % 3 + 2][(j / 3) * 6 + j % 3 + 2].Ustaw(los(gen));
  for (int k = 0; k < 30; ++k) r.Rownania[k] = (k % 6 >= 2 && k % 6 < 5) ? static_cast<std::int32_t>(ziarno * 3 + k) : 0;
  r.LiczbaWezlow = 4;
  r.Material = 1;
  return r;
}

bool Rowne(const TMacierzPlaska& a, const TMacierzPlaska& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(RekordyWPamieci, ZapisaneCzytaSieZPamieciAPlikNazwyJestPusty) {
  FolderTestu folder;
  Solver& s = NowyStanSolvera();
  s.magazyn->Wlacz(2 << 20);
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 40; ++k) rekordy.push_back(Rekord(k));
  {
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.Dopisz(rekordy.data(), 30));
    for (unsigned k = 30; k < 40; ++k) ASSERT_TRUE(p.Dopisz(&rekordy[k]));
    // A record written again.
    rekordy[7] = Rekord(100);
    ASSERT_TRUE(p.Zapisz(7, &rekordy[7]));
  }
  EXPECT_TRUE(folder.Istnieje("MacPly.$$$"));
  EXPECT_EQ(fs::file_size("MacPly.$$$"), 0u);
  // Kept without their zero words: the 144 stiffness values of a record
  // (1,440 bytes) lie in 48 runs of three (30 bytes, at most five 8-byte
  // words each); with the twelve equation numbers (at most twelve words),
  // the count and material (two) and the map of its 1,160 words (19) a
  // record takes at most 273 words. 41 records: the one written again
  // beside its old form.
  EXPECT_GT(s.magazyn->Zajete(), 41u * 1440);
  EXPECT_LE(s.magazyn->Zajete(), 41u * 273 * 8);
  PlikRoboczy q;
  ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  EXPECT_EQ(q.LiczbaRekordow(), 40);
  std::vector<TMacierzPlaska> odczyt(40);
  ASSERT_TRUE(q.Czytaj(0, odczyt.data(), 40));
  for (int k = 0; k < 40; ++k) EXPECT_TRUE(Rowne(odczyt[k], rekordy[k])) << k;
  TMacierzPlaska jeden;
  EXPECT_FALSE(q.Czytaj(40, &jeden));
  q.Zamknij();

  // Files of other names stay on disk.
  PlikRoboczy sily;
  ASSERT_TRUE(sily.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez));
  TSilaWezlowa f{};
  ASSERT_TRUE(sily.Dopisz(&f));
  sily.Zamknij();
  EXPECT_EQ(fs::file_size("SilWez.$$$"), sizeof(TSilaWezlowa));

  // The run's temp files deleted: the records go too.
  s.UsunPlikiTymczasowe();
  EXPECT_FALSE(folder.Istnieje("MacPly.$$$"));
  EXPECT_FALSE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  EXPECT_EQ(s.magazyn->Zajete(), 0u);
}

// Past three quarters of the budget the records are compressed: the forty
// records in a budget of their size without zeros keep three quarters of it
// so, compress the rest into less than that, and read back as written.
TEST(RekordyWPamieci, PonadTrzyCwierciLimituRekordySaSciskane) {
  FolderTestu folder;
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 40; ++k) rekordy.push_back(Rekord(k + 7));
  std::uint64_t bezZer = 0;
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    const std::uint64_t limit = przebieg == 0 ? std::uint64_t{1} << 24 : bezZer;
    SCOPED_TRACE(limit);
    Solver& s = NowyStanSolvera();
    s.magazyn->Wlacz(limit);
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.Dopisz(rekordy.data(), 40));
    p.Zamknij();
    EXPECT_EQ(fs::file_size("MacPly.$$$"), 0u);
    if (bezZer == 0) {
      bezZer = s.magazyn->Zajete();
    } else {
      EXPECT_LT(s.magazyn->Zajete(), bezZer);
      EXPECT_LE(s.magazyn->Zajete(), limit);
    }
    PlikRoboczy q;
    ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    std::vector<TMacierzPlaska> odczyt(40);
    ASSERT_TRUE(q.Czytaj(0, odczyt.data(), 40));
    for (int k = 0; k < 40; ++k) EXPECT_TRUE(Rowne(odczyt[k], rekordy[k])) << k;
  }
}

// With the stage's records foreseen, they stay without zeros while those
// foreseen fit the budget: forty records in a budget of their size without
// zeros keep that size when forty are foreseen; with forty-eight foreseen
// (a fifth beyond the budget) the part beyond it is compressed, so that the
// forty take less and still read back as written.
TEST(RekordyWPamieci, SciskaneTylkoPonadBudzetPrzewidzianych) {
  FolderTestu folder;
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 40; ++k) rekordy.push_back(Rekord(k + 7));
  std::uint64_t bezZer = 0;
  {
    Solver& s = NowyStanSolvera();
    s.magazyn->Wlacz(std::uint64_t{1} << 24);
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.Dopisz(rekordy.data(), 40));
    bezZer = s.magazyn->Zajete();
  }
  for (const std::uint64_t przewidziane : {40u, 48u}) {
    SCOPED_TRACE(przewidziane);
    Solver& s = NowyStanSolvera();
    s.magazyn->Wlacz(bezZer, przewidziane * tymczasowe::MacPly);
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.Dopisz(rekordy.data(), 40));
    p.Zamknij();
    EXPECT_EQ(fs::file_size("MacPly.$$$"), 0u);
    if (przewidziane == 40)
      EXPECT_EQ(s.magazyn->Zajete(), bezZer);
    else
      EXPECT_LT(s.magazyn->Zajete(), bezZer);
    PlikRoboczy q;
    ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    std::vector<TMacierzPlaska> odczyt(40);
    ASSERT_TRUE(q.Czytaj(0, odczyt.data(), 40));
    for (int k = 0; k < 40; ++k) EXPECT_TRUE(Rowne(odczyt[k], rekordy[k])) << k;
  }
}

// A record of no zero words is kept as it is (its map would only add to
// it), one of a few non-zero bytes in a fraction of its size; a record whose
// size is no multiple of 8 keeps its last bytes, and nothing past them is
// written back.
TEST(RekordyWPamieci, RekordBezZerTakJakJest) {
  FolderTestu folder;
  constexpr std::size_t kDlugosc = 1001;
  struct P {
    const char* nazwa;
    bool gesty;
  };
  for (const P& c : {P{"gesty", true}, P{"rzadki", false}}) {
    SCOPED_TRACE(c.nazwa);
    Solver& s = NowyStanSolvera();
    s.magazyn->Wlacz(1 << 20);
    std::vector<char> r(kDlugosc, 0);
    for (std::size_t i = 0; i < kDlugosc; ++i)
      if (c.gesty || i % 97 == 0) r[i] = static_cast<char>(1 + i % 251);
    r[kDlugosc - 1] = 7;
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPSE.$$$"), kDlugosc));
    ASSERT_TRUE(p.Dopisz(r.data()));
    ASSERT_TRUE(p.Dopisz(r.data()));
    // Sparse: bytes 0, 97, ..., 970 and 1000 in twelve words of their own,
    // and the map of 126 words (two).
    EXPECT_EQ(s.magazyn->Zajete(), c.gesty ? 2 * kDlugosc : 2u * (12 + 2) * 8);
    std::vector<char> odczyt(2 * kDlugosc + 8, 'x');
    ASSERT_TRUE(p.Czytaj(0, odczyt.data(), 2));
    EXPECT_EQ(std::memcmp(odczyt.data(), r.data(), kDlugosc), 0);
    EXPECT_EQ(std::memcmp(odczyt.data() + kDlugosc, r.data(), kDlugosc), 0);
    EXPECT_EQ(odczyt[2 * kDlugosc], 'x');
  }
}

// Records appended many at once (their forms made on several threads) are
// the records appended one by one: kept without zeros, compressed past three
// quarters of the budget, on disk past it; and a part of a record reads as
// those bytes of the whole record, in every form and on disk.
TEST(RekordyWPamieci, DopisaneNarazICzesciRekordow) {
  FolderTestu folder;
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 300; ++k) rekordy.push_back(Rekord(k + 11));
  std::vector<const void*> wskazniki;
  for (const auto& r : rekordy) wskazniki.push_back(&r);
  std::uint64_t bezZer = 0;
  for (int przebieg = 0; przebieg < 3; ++przebieg) {
    // All without zeros; three quarters so and the rest compressed; so
    // little that the file goes to disk on the way.
    const std::uint64_t limit = przebieg == 0 ? std::uint64_t{1} << 26 : przebieg == 1 ? bezZer : 40000;
    SCOPED_TRACE(limit);
    Solver& s = NowyStanSolvera();
    s.magazyn->Wlacz(limit);
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.DopiszRekordy(wskazniki.data(), 100, 3));
    ASSERT_TRUE(p.Dopisz(&rekordy[100]));
    ASSERT_TRUE(p.DopiszRekordy(wskazniki.data() + 101, 199, 3));
    if (przebieg == 0) bezZer = s.magazyn->Zajete();
    EXPECT_EQ(fs::file_size("MacPly.$$$") > 0, przebieg == 2);
    PlikRoboczy q;
    ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_EQ(q.LiczbaRekordow(), 300);
    std::vector<TMacierzPlaska> odczyt(300);
    ASSERT_TRUE(q.Czytaj(0, odczyt.data(), 300));
    for (int k = 0; k < 300; ++k) ASSERT_TRUE(Rowne(odczyt[k], rekordy[k])) << k;
    // Parts: the equations, a run of stiffness values across words, one
    // byte, the last bytes.
    struct Czesc {
      std::size_t od, ile;
    };
    for (const Czesc c : {Czesc{offsetof(TMacierzPlaska, Rownania), 121}, Czesc{2 * 300 + 17, 333}, Czesc{9000, 1},
                          Czesc{sizeof(TMacierzPlaska) - 7, 7}})
      for (int k : {0, 150, 299}) {
        std::vector<char> czesc(c.ile, 'x');
        ASSERT_TRUE(q.CzytajCzesc(k, c.od, c.ile, czesc.data()));
        EXPECT_EQ(std::memcmp(czesc.data(), reinterpret_cast<const char*>(&rekordy[k]) + c.od, c.ile), 0)
            << k << " " << c.od;
      }
  }
}

// Deleting the files by name alone (as the decomposition does on a zero
// pivot) takes the records with them.
TEST(RekordyWPamieci, UsunieciePlikuPoNazwieUsuwaRekordy) {
  FolderTestu folder;
  Solver& s = NowyStanSolvera();
  s.magazyn->Wlacz(1 << 20);
  {
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
    TMacierzPreta r{};
    ASSERT_TRUE(p.Dopisz(&r));
  }
  UsunPlikiTymczasowe(s.DyskTymczasowy, s.SciezkaZadania());
  PlikRoboczy q;
  EXPECT_FALSE(q.Otworz(s.PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
  EXPECT_EQ(s.magazyn->Zajete(), 0u);
}

// Records dropped once nothing reads them: the store holds the other
// file's records alone, their memory serves the next large block, and the
// other file reads as before.
TEST(RekordyWPamieci, PorzuconeRekordyOddajaPamiec) {
  FolderTestu folder;
  Solver& s = NowyStanSolvera();
  s.magazyn->Wlacz(64 << 20);
  PlikRoboczy ply, bel;
  ASSERT_TRUE(ply.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  ASSERT_TRUE(bel.Utworz(s.PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel));
  TMacierzPreta pret{};
  pret.K[0][0].Ustaw(2.5);
  // Some 8 MB of plane records, kept without zeros in blocks of their own.
  for (unsigned i = 0; i < 3000; ++i) {
    const TMacierzPlaska r = Rekord(i);
    ASSERT_TRUE(ply.Dopisz(&r));
    ASSERT_TRUE(bel.Dopisz(&pret));
  }
  const std::uint64_t zBelkami = s.magazyn->Zajete();
  const std::uint64_t wolnePrzed = ArenaPrzebiegu().WolneRezydentne();
  s.magazyn->Porzuc(s.PlikTymczasowy("MacPly.$$$"));
  EXPECT_GE(ArenaPrzebiegu().WolneRezydentne(), wolnePrzed + 4 * (1u << 20));
  EXPECT_EQ(s.magazyn->Otworz(s.PlikTymczasowy("MacPly.$$$")), nullptr);
  EXPECT_LT(s.magazyn->Zajete(), zBelkami / 4);
  EXPECT_GT(s.magazyn->Zajete(), 0u);
  // Their memory serves the next large block (the factor, in a run)
  // rather than staying resident beside it.
  {
    BlokAreny<char> duzy(64u << 20);
    ASSERT_NE(duzy.data(), nullptr);
    EXPECT_LE(ArenaPrzebiegu().WolneRezydentne(), wolnePrzed);
  }
  TMacierzPreta z{};
  ASSERT_TRUE(bel.Czytaj(2999, &z));
  EXPECT_EQ(z.K[0][0].Wartosc(), 2.5L);
  TMacierzPlaska r{};
  EXPECT_FALSE(ply.Czytaj(0, &r));
}

// Past the budget the file goes to disk whole: the file of the name then
// holds every record, those written before included, and a reader that
// opened it in memory goes on reading the same records.
TEST(RekordyWPamieci, PonadLimitPlikPrzechodziNaDysk) {
  FolderTestu folder;
  Solver& s = NowyStanSolvera();
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 60; ++k) rekordy.push_back(Rekord(k + 1));
  PlikRoboczy p, czytelnik;
  s.magazyn->Wlacz(20 * 2000);  // some twenty of these records
  ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  ASSERT_TRUE(p.Dopisz(rekordy.data(), 5));
  EXPECT_EQ(fs::file_size("MacPly.$$$"), 0u);
  ASSERT_TRUE(czytelnik.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  ASSERT_TRUE(p.Dopisz(rekordy.data() + 5, 55));
  p.Zamknij();
  EXPECT_EQ(fs::file_size("MacPly.$$$"), 60 * sizeof(TMacierzPlaska));
  EXPECT_EQ(s.magazyn->Zajete(), 0u);
  EXPECT_EQ(czytelnik.LiczbaRekordow(), 60);
  TMacierzPlaska r;
  for (int k : {0, 4, 5, 59}) {
    ASSERT_TRUE(czytelnik.Czytaj(k, &r));
    EXPECT_TRUE(Rowne(r, rekordy[k])) << k;
  }
  // Opened anew, from disk.
  PlikRoboczy q;
  ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  ASSERT_TRUE(q.Czytaj(33, &r));
  EXPECT_TRUE(Rowne(r, rekordy[33]));
}

// Read in other units than written (whole bytes), a file goes to disk first
// and gives the bytes written.
TEST(RekordyWPamieci, InnyRozmiarRekorduCzytaZDysku) {
  FolderTestu folder;
  Solver& s = NowyStanSolvera();
  s.magazyn->Wlacz(1 << 20);
  const TMacierzPlaska r = Rekord(5);
  {
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.Dopisz(&r));
  }
  PlikRoboczy bajty;
  ASSERT_TRUE(bajty.Otworz(s.PlikTymczasowy("MacPly.$$$"), 1));
  EXPECT_EQ(bajty.LiczbaRekordow(), static_cast<std::int64_t>(sizeof r));
  std::int32_t rownanie = 0;
  ASSERT_TRUE(bajty.Czytaj(offsetof(TMacierzPlaska, Rownania) + 4 * 2, &rownanie, 4));
  EXPECT_EQ(rownanie, r.Rownania[2]);
}

}  // namespace
}  // namespace qd6::kalder
