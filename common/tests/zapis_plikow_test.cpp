#include "common/zapis_plikow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "testy_wsparcie/folder_testu.h"

namespace fs = std::filesystem;

namespace qd6 {
namespace {

#pragma pack(push, 1)
struct TRekordKroku {
  std::int32_t a;
  double b;
};
#pragma pack(pop)
QD6_ROZMIAR(TRekordKroku, 12);

std::vector<std::uint8_t> B(const std::string& t) { return {t.begin(), t.end()}; }

class ZapisPlikowTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::NowyFolderTestu(); }
  std::string P(const std::string& n) const { return (dir_ / n).string(); }
  void Napisz(const std::string& n, const std::string& t) const { std::ofstream(dir_ / n, std::ios::binary) << t; }
  // Every entry of a folder (files as their text, folders as "<folder>"),
  // recursively: a failed step must leave exactly this, with no temporary
  // and no old name behind.
  static std::map<std::string, std::string> Stan(const fs::path& f) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(f)) {
      const std::string n = fs::relative(e.path(), f).string();
      if (e.is_directory()) {
        m[n] = "<folder>";
      } else {
        std::ifstream in(e.path(), std::ios::binary);
        m[n] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    }
    return m;
  }
  fs::path dir_;
};

// Files replaced, made and removed in one step; the replaced one keeps its
// permissions, and nothing else is left in the folder.
TEST_F(ZapisPlikowTest, EveryFileOfTheStepGetsItsContents) {
  Napisz("T.WEZ", "stare wezly");
  Napisz("T.PLY", "plaskie");
  fs::permissions(P("T.WEZ"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ZapisPlikow z;
  z.Zapisz(P("T.WEZ"), B("nowe"));
  const std::vector<TRekordKroku> r{{1, 2.5}, {3, -1}};
  z.Zapisz(PlikZadania(P("T.BEL"), sizeof(TRekordKroku)), r);
  z.Usun(P("T.PLY"));
  z.Usun(P("T.KIE"));  // missing: no error
  std::string zly = "x";
  ASSERT_EQ(z.Zatwierdz(&zly), StanPliku::Ok);
  EXPECT_EQ(zly, "x");
  const auto s = Stan(dir_);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s.at("T.WEZ"), "nowe");
  ASSERT_EQ(s.at("T.BEL").size(), 24u);
  TRekordKroku odczyt[2];
  std::memcpy(odczyt, s.at("T.BEL").data(), 24);
  EXPECT_EQ(odczyt[1].a, 3);
  EXPECT_EQ(odczyt[0].b, 2.5);
  EXPECT_EQ(fs::status(P("T.WEZ")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A step that cannot be carried out leaves every file and the folder exactly
// as they were, and names the file that failed: a target that is a folder,
// one in a folder that does not exist, and records of the wrong size.
TEST_F(ZapisPlikowTest, AFailedStepChangesNoFile) {
  Napisz("T.WEZ", "stare wezly");
  Napisz("T.PLY", "plaskie");
  fs::create_directories(dir_ / "T.BEL" / "w_srodku");
  const auto przed = Stan(dir_);
  struct Przypadek {
    const char* nazwa;
    std::string blednyPlik;
    StanPliku stan;
  };
  const Przypadek przypadki[] = {
      {"folder pod nazwa pliku", P("T.BEL"), StanPliku::BladZapisu},
      {"brak folderu", P("brak/T.BEL"), StanPliku::BladZapisu},
      {"zly rozmiar rekordu", "", StanPliku::ZlyRozmiarTypu},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ZapisPlikow z;
    z.Zapisz(P("T.WEZ"), B("nowe"));
    if (c.stan == StanPliku::ZlyRozmiarTypu)
      z.Zapisz(PlikZadania(P("T.BEL"), 40), std::vector<TRekordKroku>{{1, 1}});
    else
      z.Zapisz(c.blednyPlik, B("prety"));
    z.Usun(P("T.PLY"));
    std::string zly;
    EXPECT_EQ(z.Zatwierdz(&zly), c.stan);
    EXPECT_EQ(zly, c.blednyPlik);
    EXPECT_EQ(Stan(dir_), przed);
  }
}

// A rename that fails after others have been made (the folder of the second
// file moved away between the temporaries and the renames): the first file
// gets its old contents back, and the third was never touched.
TEST_F(ZapisPlikowTest, AFailedRenamePutsBackTheFilesAlreadyRenamed) {
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "b");
  Napisz("a/T.WEZ", "stare wezly");
  Napisz("b/T.BEL", "stare prety");
  Napisz("a/T.PLY", "stare plaskie");
  ZapisPlikow z;
  z.Zapisz(P("a/T.WEZ"), B("nowe wezly"));
  z.Zapisz(P("b/T.BEL"), B("nowe prety"));
  z.Usun(P("a/T.PLY"));
  ASSERT_EQ(z.Przygotuj(), StanPliku::Ok);
  // Prepared, nothing has changed yet.
  std::ifstream wez(dir_ / "a/T.WEZ");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(wez), {}), "stare wezly");
  fs::rename(dir_ / "b", dir_ / "b2");
  std::string zly;
  EXPECT_EQ(z.Zamien(&zly), StanPliku::BladZapisu);
  EXPECT_EQ(zly, P("b/T.BEL"));
  const auto a = Stan(dir_ / "a");
  EXPECT_EQ(a, (std::map<std::string, std::string>{{"T.WEZ", "stare wezly"}, {"T.PLY", "stare plaskie"}}));
  std::ifstream bel(dir_ / "b2/T.BEL");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bel), {}), "stare prety");
}

// A prepared step dropped without its renames changes nothing and leaves no
// temporary behind.
TEST_F(ZapisPlikowTest, APreparedStepNotCarriedOutLeavesNothing) {
  Napisz("T.WEZ", "stare wezly");
  const auto przed = Stan(dir_);
  {
    ZapisPlikow z;
    z.Zapisz(P("T.WEZ"), B("nowe"));
    z.Zapisz(P("T.BEL"), B("prety"));
    ASSERT_EQ(z.Przygotuj(), StanPliku::Ok);
    EXPECT_EQ(Stan(dir_).size(), 4u);  // the two temporaries and the old name of T.WEZ
  }
  EXPECT_EQ(Stan(dir_), przed);
}

}  // namespace
}  // namespace qd6
