#include "solver/pliki_tymczasowe.h"

#include <gtest/gtest.h>

#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

TEST(PlikiTymczasowe, FolderZNumeruDysku) {
  EXPECT_EQ(FolderTymczasowy(0), "");
  EXPECT_EQ(FolderTymczasowy(4), "D:\\");
  EXPECT_EQ(FolderTymczasowy(27), "");
  // Each task's run has a work folder of its own in the temp folder; the
  // files keep their names.
  EXPECT_EQ(SciezkaTymczasowa(0, "", "Disp.$$$"), "Disp.$$$");
  EXPECT_EQ(SciezkaTymczasowa(0, "Z", "Disp.$$$"), "Z.$$$/Disp.$$$");
  EXPECT_EQ(SciezkaTymczasowa(0, "/dane/zad/Z", "Disp.$$$"), "Z.$$$/Disp.$$$");
  EXPECT_EQ(SciezkaTymczasowa(4, "/dane/zad/Rama", "MacBel.$$$"), "D:/Rama.$$$/MacBel.$$$");
  // A backslash is part of the task's name.
  EXPECT_EQ(SciezkaTymczasowa(0, "/dane/q\\w/a\\b", "Disp.$$$"), "a\\b.$$$/Disp.$$$");
}

// Every temp file of the run goes, with its emptied work folder and the
// task's temperature inputs; the decomposition's own "B.$$$" and "D.$$$",
// the task's other files and another task's work folder stay.
TEST(PlikiTymczasowe, UsuwaPlikiPrzebieguITemperatury) {
  test::FolderTestu folder;
  const std::vector<std::string> usuwane = {"A.$$$",      "Apo.$$$",    "Disp.$$$",   "MacBel.$$$", "MacBSW.$$$",
                                            "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$", "MacPSE.$$$", "MacPod.$$$",
                                            "MacWin.$$$", "SilWez.$$$", "SilWe0.$$$", "Sis.$$$",    "Przem0.$$$",
                                            "Hmax.$$$",   "Korekta.$$$"};
  std::filesystem::create_directories("Z.$$$");
  std::filesystem::create_directories("Y.$$$");
  for (const auto& n : usuwane) std::ofstream("Z.$$$/" + n) << "x";
  for (const char* n : {"Z.TEB", "Z.TEP", "Z.OGL", "Z.TEM", "Y.$$$/MacBel.$$$"}) std::ofstream(n) << "x";
  UsunPlikiTymczasowe(0, "Z");
  EXPECT_FALSE(folder.Istnieje("Z.$$$"));
  EXPECT_FALSE(folder.Istnieje("Z.TEB"));
  EXPECT_FALSE(folder.Istnieje("Z.TEP"));
  for (const char* n : {"Z.OGL", "Z.TEM", "Y.$$$/MacBel.$$$"}) EXPECT_TRUE(folder.Istnieje(n)) << n;
  UsunPlikiTymczasowe(0, "Z");  // nothing left to delete: no failure

  // The decomposition's files keep the folder.
  std::filesystem::create_directories("Z.$$$");
  for (const char* n : {"Z.$$$/B.$$$", "Z.$$$/D.$$$", "Z.$$$/Disp.$$$"}) std::ofstream(n) << "x";
  UsunPlikiTymczasowe(0, "Z");
  EXPECT_FALSE(folder.Istnieje("Z.$$$/Disp.$$$"));
  EXPECT_TRUE(folder.Istnieje("Z.$$$/B.$$$"));
  EXPECT_TRUE(folder.Istnieje("Z.$$$/D.$$$"));
}

TEST(PlikiTymczasowe, TekstPotrzebyWMBiGB) {
  EXPECT_EQ(TekstPotrzeby(1500ll << 20), "Potrzeba: 1GB");
  EXPECT_EQ(TekstPotrzeby(1024ll << 20), "Potrzeba: 1024MB");
  EXPECT_EQ(TekstPotrzeby(350ll << 20), "Potrzeba: 350MB");
}

TEST(PlikiTymczasowe, ZaMalyDyskPokazujePotrzebeIUsuwaPliki) {
  test::FolderTestu folder;
  test::OknoZapisujace okno;
  std::filesystem::create_directories("Z.$$$");
  std::ofstream("Z.$$$/MacBel.$$$") << "x";
  LicznikiElementow l{1000, 100, 10, 5};
  EXPECT_TRUE(SprawdzMiejsceNaDysku(100, false, l, 0, "Z", okno, 100));
  EXPECT_TRUE(folder.Istnieje("Z.$$$/MacBel.$$$"));
  // The assembly adds the element work files to its need.
  EXPECT_FALSE(SprawdzMiejsceNaDysku(300ll << 20, false, l, 0, "Z", okno, 0));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tekst, "Za mały dysk");
  EXPECT_EQ(okno.komunikaty[0].linia2, TekstPotrzeby((300ll << 20) + 3032 * 1000 + 4744 * 100 + 144 * 10 + 5));
  EXPECT_FALSE(folder.Istnieje("Z.$$$/MacBel.$$$"));
}

}  // namespace
}  // namespace qd6::kalder
