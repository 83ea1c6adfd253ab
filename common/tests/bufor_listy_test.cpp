// The report list and the documentation files of the design reports: lines
// of at most 80 characters that keep every character of the text, and the
// analyses of a documentation file counted, titled, read and deleted as the
// file on disk holds them.
#include "common/bufor_listy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/plik_tekstowy.h"

namespace fs = std::filesystem;

namespace qd6 {
namespace {

struct PrzypadekWiersza {
  const char* nazwa;
  std::string tekst;
  std::vector<std::string> linie;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekWiersza& p, std::ostream* os) { *os << p.nazwa; }

class WierszListy : public ::testing::TestWithParam<PrzypadekWiersza> {};

// The pieces are 77 characters long: one blank before and two after make
// exactly 80, so nothing of the text is cut. Characters, not bytes, count.
TEST_P(WierszListy, Kawalki) {
  TBuforListy b;
  b.Linie.push_back(" wcześniej  ");
  DodajWierszListy(b, GetParam().tekst);
  std::vector<std::string> oczekiwane{" wcześniej  "};
  oczekiwane.insert(oczekiwane.end(), GetParam().linie.begin(), GetParam().linie.end());
  EXPECT_EQ(b.Linie, oczekiwane);
  for (const std::string& l : b.Linie) EXPECT_LE(LiczbaZnakow(l), DlugoscWierszaListy);
}

std::string Powtorz(const std::string& z, int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += z;
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Bufor, WierszListy,
    ::testing::Values(
        PrzypadekWiersza{"Pusty", "", {}}, PrzypadekWiersza{"Krotki", "KLASA", {" KLASA  "}},
        PrzypadekWiersza{"Siedemdziesiat7", Powtorz("a", 77), {" " + Powtorz("a", 77) + "  "}},
        PrzypadekWiersza{"Osiemdziesiat", Powtorz("a", 77) + "xyz", {" " + Powtorz("a", 77) + "  ", " xyz  "}},
        PrzypadekWiersza{"Osiemdziesiat1",
                         Powtorz("b", 77) + Powtorz("c", 77) + "d",
                         {" " + Powtorz("b", 77) + "  ", " " + Powtorz("c", 77) + "  ", " d  "}},
        PrzypadekWiersza{"PolskieZnaki", Powtorz("ł", 78), {" " + Powtorz("ł", 77) + "  ", " ł  "}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A description line stays as written: an empty text is an empty line, and
// 85 characters (two-byte "ą" among them) keep their first 80.
TEST(Bufor, WierszOpisu) {
  TBuforListy b;
  DodajWierszOpisu(b, "");
  DodajWierszOpisu(b, "Dach");
  DodajWierszOpisu(b, std::string(79, 'x') + "ąyyyyy");
  ASSERT_EQ(b.Linie.size(), 3u);
  EXPECT_EQ(b.Linie[0], "");
  EXPECT_EQ(b.Linie[1], "Dach");
  EXPECT_EQ(b.Linie[2], std::string(79, 'x') + "ą");
}

TEST(Bufor, Dopelnij) {
  EXPECT_EQ(Dopelnij("  Ściskanie", 14), "  Ściskanie   ");
  EXPECT_EQ(Dopelnij("dłuższy tekst", 5), "dłuższy tekst");
  EXPECT_EQ(PierwszeZnaki("żółć", 3), "żół");
}

class Dokumentacja : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(QD6_TEST_WORK_DIR) /
           ("bufor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    plik_ = (dir_ / "T.WST").string();
  }
  std::string Bajty() const {
    std::ifstream f(plik_, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Two analyses saved as the list window saves them.
  void DwieAnalizy() {
    ASSERT_TRUE(DopiszAnalize(plik_, {" OBIEKT: Słup (HEB 200)  ", " KLASA PRZEKROJU: 1  "}));
    ASSERT_TRUE(DopiszAnalize(plik_, {" OBIEKT: Rygiel (IPE 300)  ", " Nc/NRc= 0,27 < 1  "}));
  }
  fs::path dir_;
  std::string plik_;
};

// On disk: code page 1250, every line ended by CR LF, the file opened by a
// separator of 40 "=" and every analysis closed by one.
TEST_F(Dokumentacja, ZapisNaDysku) {
  ASSERT_NO_FATAL_FAILURE(DwieAnalizy());
  const std::string sep(40, '=');
  EXPECT_EQ(Bajty(), sep + "\r\n OBIEKT: S\xB3up (HEB 200)  \r\n KLASA PRZEKROJU: 1  \r\n" + sep +
                         "\r\n OBIEKT: Rygiel (IPE 300)  \r\n Nc/NRc= 0,27 < 1  \r\n" + sep + "\r\n");
  bool uszkodzony = true;
  EXPECT_EQ(LiczbaAnaliz(plik_, uszkodzony), 2);
  EXPECT_FALSE(uszkodzony);
  EXPECT_EQ(TytulyAnaliz(plik_), (std::vector<std::string>{"Słup (HEB 200)  ", "Rygiel (IPE 300)  "}));
  std::vector<std::string> l;
  ASSERT_TRUE(CzytajAnalize(plik_, 2, l));
  EXPECT_EQ(l, (std::vector<std::string>{" OBIEKT: Rygiel (IPE 300)  ", " Nc/NRc= 0,27 < 1  "}));
  EXPECT_FALSE(CzytajAnalize(plik_, 3, l));
}

// Deleting the first analysis keeps the second with its closing separator;
// the file still opens with a separator and counts one analysis.
TEST_F(Dokumentacja, UsuniecieAnalizy) {
  ASSERT_NO_FATAL_FAILURE(DwieAnalizy());
  ASSERT_TRUE(UsunAnalize(plik_, 1));
  bool uszkodzony = true;
  EXPECT_EQ(LiczbaAnaliz(plik_, uszkodzony), 1);
  EXPECT_EQ(TytulyAnaliz(plik_), (std::vector<std::string>{"Rygiel (IPE 300)  "}));
  const std::string sep(40, '=');
  EXPECT_EQ(Bajty(), sep + "\r\n OBIEKT: Rygiel (IPE 300)  \r\n Nc/NRc= 0,27 < 1  \r\n" + sep + "\r\n");
  EXPECT_FALSE(UsunAnalize(plik_, 2));
}

// A file written elsewhere: LF line ends, a line of more than 80 characters
// (read back cut to 80) and an empty line, which marks the file damaged;
// a missing file has no analyses.
TEST_F(Dokumentacja, ObcyIUszkodzonyPlik) {
  const std::string sep(40, '=');
  {
    std::ofstream f(plik_, std::ios::binary);
    f << sep << "\n OBIEKT: Belka\n " << std::string(90, 'x') << "\n" << sep << "\n\n" << sep << "\n";
  }
  std::vector<std::string> l;
  ASSERT_TRUE(CzytajAnalize(plik_, 1, l));
  EXPECT_EQ(l, (std::vector<std::string>{" OBIEKT: Belka", " " + std::string(79, 'x')}));
  bool uszkodzony = false;
  EXPECT_EQ(LiczbaAnaliz(plik_, uszkodzony), 1);
  EXPECT_TRUE(uszkodzony);
  EXPECT_EQ(LiczbaAnaliz((dir_ / "brak.WST").string(), uszkodzony), 0);
  EXPECT_TRUE(TytulyAnaliz((dir_ / "brak.WST").string()).empty());
}

}  // namespace
}  // namespace qd6
