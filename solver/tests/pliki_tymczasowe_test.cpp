#include "solver/pliki_tymczasowe.h"

#include <gtest/gtest.h>

#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

TEST(PlikiTymczasowe, FolderZNumeruDysku) {
  EXPECT_EQ(FolderTymczasowy(0), "");
  EXPECT_EQ(FolderTymczasowy(4), "D:\\");
  EXPECT_EQ(FolderTymczasowy(27), "");
  EXPECT_EQ(SciezkaTymczasowa(0, "Disp.$$$"), "Disp.$$$");
}

// Every temp file of the run goes, with the task's temperature inputs; the
// decomposition's own "B.$$$" and "D.$$$" and the task's other files stay.
TEST(PlikiTymczasowe, UsuwaPlikiPrzebieguITemperatury) {
  test::FolderTestu folder;
  const std::vector<std::string> usuwane = {"A.$$$",      "Apo.$$$",    "Disp.$$$",   "MacBel.$$$", "MacBSW.$$$",
                                            "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$", "MacPSE.$$$", "MacPod.$$$",
                                            "MacWin.$$$", "SilWez.$$$", "SilWe0.$$$", "Sis.$$$",    "Przem0.$$$",
                                            "Hmax.$$$",   "Korekta.$$$", "Z.TEB",     "Z.TEP"};
  const std::vector<std::string> zostaja = {"B.$$$", "D.$$$", "Z.OGL", "Z.TEM"};
  for (const auto& n : usuwane) std::ofstream(n) << "x";
  for (const auto& n : zostaja) std::ofstream(n) << "x";
  UsunPlikiTymczasowe(0, "Z");
  for (const auto& n : usuwane) EXPECT_FALSE(folder.Istnieje(n)) << n;
  for (const auto& n : zostaja) EXPECT_TRUE(folder.Istnieje(n)) << n;
  UsunPlikiTymczasowe(0, "Z");  // nothing left to delete: no failure
}

TEST(PlikiTymczasowe, TekstPotrzebyWMBiGB) {
  EXPECT_EQ(TekstPotrzeby(1500ll << 20), "Potrzeba: 1GB");
  EXPECT_EQ(TekstPotrzeby(1024ll << 20), "Potrzeba: 1024MB");
  EXPECT_EQ(TekstPotrzeby(350ll << 20), "Potrzeba: 350MB");
}

TEST(PlikiTymczasowe, ZaMalyDyskPokazujePotrzebeIUsuwaPliki) {
  test::FolderTestu folder;
  test::OknoZapisujace okno;
  std::ofstream("MacBel.$$$") << "x";
  LicznikiElementow l{1000, 100, 10, 5};
  EXPECT_TRUE(SprawdzMiejsceNaDysku(100, false, l, 0, "Z", okno, 100));
  EXPECT_TRUE(folder.Istnieje("MacBel.$$$"));
  // The assembly adds the element work files to its need.
  EXPECT_FALSE(SprawdzMiejsceNaDysku(300ll << 20, false, l, 0, "Z", okno, 0));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tekst, "Za mały dysk");
  EXPECT_EQ(okno.komunikaty[0].linia2, TekstPotrzeby((300ll << 20) + 3032 * 1000 + 4744 * 100 + 144 * 10 + 5));
  EXPECT_FALSE(folder.Istnieje("MacBel.$$$"));
}

}  // namespace
}  // namespace qd6::kalder
