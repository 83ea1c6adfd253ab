// Element records kept in memory behave as the temp files they stand for:
// what is written is read back, the file of the name stays on disk (empty),
// deleting the run's temp files deletes them, past a quarter of the budget
// they are compressed, and past the budget a file goes to disk whole.
#include "solver/pliki_w_pamieci.h"

#include <gtest/gtest.h>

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
  // Well within a quarter of the budget: kept as they are, the record
  // written again beside its old form.
  EXPECT_EQ(s.magazyn->Zajete(), 41 * sizeof(TMacierzPlaska));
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

// Past a quarter of the budget the records are kept compressed: the first
// ones as they are, the others in a fraction of their size (mostly zeros),
// and all read back as written.
TEST(RekordyWPamieci, PonadCwiercLimituRekordySaSciskane) {
  FolderTestu folder;
  Solver& s = NowyStanSolvera();
  constexpr std::size_t kRozmiar = sizeof(TMacierzPlaska);
  s.magazyn->Wlacz(40 * kRozmiar + 2000);  // a quarter of it holds ten records as they are
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 40; ++k) rekordy.push_back(Rekord(k + 7));
  PlikRoboczy p;
  ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  ASSERT_TRUE(p.Dopisz(rekordy.data(), 40));
  p.Zamknij();
  EXPECT_EQ(fs::file_size("MacPly.$$$"), 0u);
  EXPECT_GT(s.magazyn->Zajete(), 10 * kRozmiar);
  EXPECT_LT(s.magazyn->Zajete(), 10 * kRozmiar + 30 * kRozmiar / 3);
  PlikRoboczy q;
  ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  std::vector<TMacierzPlaska> odczyt(40);
  ASSERT_TRUE(q.Czytaj(0, odczyt.data(), 40));
  for (int k = 0; k < 40; ++k) EXPECT_TRUE(Rowne(odczyt[k], rekordy[k])) << k;
}

// A run whose records as they are would take more than a quarter of the
// budget keeps them all compressed, the first ones too: the forty records
// above in under a third of their size. Records that fit the quarter keep
// the first ones as they are.
TEST(RekordyWPamieci, PrzewidzianePonadCwiercLimituSciskaneOdPierwszego) {
  FolderTestu folder;
  constexpr std::size_t kRozmiar = sizeof(TMacierzPlaska);
  std::vector<TMacierzPlaska> rekordy;
  for (unsigned k = 0; k < 40; ++k) rekordy.push_back(Rekord(k + 7));
  struct P {
    std::uint64_t przewidziane;
    bool sciskaneOdPierwszego;
  };
  for (const P& c : {P{40 * kRozmiar, true}, P{10 * kRozmiar, false}}) {
    SCOPED_TRACE(c.przewidziane);
    Solver& s = NowyStanSolvera();
    s.magazyn->Wlacz(40 * kRozmiar + 2000, c.przewidziane);  // a quarter of it holds ten records as they are
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    ASSERT_TRUE(p.Dopisz(rekordy.data(), 40));
    p.Zamknij();
    EXPECT_EQ(fs::file_size("MacPly.$$$"), 0u);
    EXPECT_EQ(s.magazyn->Zajete() < 40 * kRozmiar / 3, c.sciskaneOdPierwszego) << s.magazyn->Zajete();
    PlikRoboczy q;
    ASSERT_TRUE(q.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
    std::vector<TMacierzPlaska> odczyt(40);
    ASSERT_TRUE(q.Czytaj(0, odczyt.data(), 40));
    for (int k = 0; k < 40; ++k) EXPECT_TRUE(Rowne(odczyt[k], rekordy[k])) << k;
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
