// The shared printer page of the calculator: pictures of two quarters and
// reports of one quarter fill one page in order, counted in "ind.bin"; the
// print dialog opens with each new page; a full page comes out as a PDF.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "results/design/kalkulator/wspolna_strona.h"
#include "results/design/zelbet/tests/pomocnicze.h"
#include "results/wyniki.h"
#include "ui/printer.h"

namespace qd6::zelbet::test {
namespace {

namespace fs = std::filesystem;

// One print command: 'D' a picture of two quarters, 'R' a report of one;
// what it is expected to do: open the print dialog, draw at the top of
// quarter `cwiartka`, leave the counter (0: no slot file), and how many
// pages have come out by then.
struct Krok {
  char co;
  bool dialog;
  int cwiartka;
  int licznik;
  int strony;
};

struct Sekwencja {
  const char* nazwa;
  std::vector<Krok> kroki;
};
// Test output names the case.
void PrintTo(const Sekwencja& p, std::ostream* os) { *os << p.nazwa; }


class WspolnaStrona : public ::testing::TestWithParam<Sekwencja> {
 protected:
  void SetUp() override {
    ui::GetPrinter().FileName = folder + "/strona.pdf";
    ui::GetPrinter().SetResolution(100);  // pages of fewer pixels: the layout is what counts
    ui::PrintDialog::SetRunner([this](ui::PrintDialog&, ui::Printer&) {
      ++dialogi;
      return !anuluj;
    });
  }
  void TearDown() override {
    ui::PrintDialog::SetRunner(nullptr);
    if (ui::GetPrinter().Printing()) ui::GetPrinter().Abort();
    ui::GetPrinter().FileName.clear();
    ui::GetPrinter().SetResolution(300);
  }
  // The pages of the PDF written so far.
  int Strony() const {
    std::ifstream f(folder + "/strona.pdf", std::ios::binary);
    if (!f) return 0;
    std::stringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    int n = 0;
    for (std::size_t i = t.find("/Type /Page"); i != std::string::npos; i = t.find("/Type /Page", i + 1))
      if (t.compare(i, 12, "/Type /Pages") != 0) ++n;
    return n;
  }

  std::string folder = FolderTestu();
  int dialogi = 0;
  bool anuluj = false;
};

TEST_P(WspolnaStrona, CwiartkiStronyPoKolei) {
  const int wysokosc = ui::GetPrinter().PageHeight();
  int strony = 0, poprzednieStrony = 0;
  for (const Krok& k : GetParam().kroki) {
    SCOPED_TRACE(std::string(1, k.co) + " -> " + std::to_string(k.cwiartka));
    const int d0 = dialogi;
    int q = -1;
    auto rysuj = [&](ui::Canvas&, int W, int H, int przesuniecie) {
      q = przesuniecie;
      // W is 0.95 of the page width; H 0.7·W for a picture, 0.35·W for a report.
      EXPECT_EQ(W, static_cast<int>(std::lround(0.95 * ui::GetPrinter().PageWidth())));
      EXPECT_EQ(H, static_cast<int>(std::lround((k.co == 'D' ? 0.7 : 0.35) * W)));
    };
    EXPECT_TRUE(k.co == 'D' ? DrukujDwieCwiartki(wyniki::Stan(), folder, rysuj) : DrukujCwiartke(wyniki::Stan(), folder, rysuj));
    EXPECT_EQ(dialogi - d0, k.dialog ? 1 : 0);
    // nearest, a half to the even neighbour (the default rounding mode)
    EXPECT_EQ(q, static_cast<int>(std::nearbyint(wysokosc * (k.cwiartka - 1) / 4.0)));
    EXPECT_EQ(CzytajLicznikCwiartek(folder), k.licznik);
    EXPECT_EQ(fs::exists(folder + "/ind.bin"), k.licznik > 0);
    // A page that came out replaces the file with a one-page document.
    strony = Strony();
    if (k.strony > poprzednieStrony) { EXPECT_EQ(strony, 1); }
    poprzednieStrony = k.strony;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sekwencje, WspolnaStrona,
    ::testing::Values(
        // Two pictures fill a page: the first after the dialog at the top,
        // the second from the middle, and the page comes out.
        Sekwencja{"DwaRysunki", {{'D', true, 1, 2, 0}, {'D', false, 3, 0, 1}}},
        // A report, then two pictures: the first picture takes quarters 2-3;
        // the second finds no room, prints the page and opens a new one.
        Sekwencja{"RaportIDwaRysunki", {{'R', true, 1, 1, 0}, {'D', false, 2, 3, 0}, {'D', true, 1, 2, 1}}},
        // Four reports fill a page; the fifth opens a new one.
        Sekwencja{"PiecRaportow",
                  {{'R', true, 1, 1, 0},
                   {'R', false, 2, 2, 0},
                   {'R', false, 3, 3, 0},
                   {'R', false, 4, 0, 1},
                   {'R', true, 1, 1, 1}}},
        // A picture, then two reports in quarters 3 and 4.
        Sekwencja{"RysunekIDwaRaporty", {{'D', true, 1, 2, 0}, {'R', false, 3, 3, 0}, {'R', false, 4, 0, 1}}}),
    [](const ::testing::TestParamInfo<Sekwencja>& i) { return std::string(i.param.nazwa); });

TEST_F(WspolnaStrona, AnulowanyDialogNicNieDrukuje) {
  anuluj = true;
  bool rysowano = false;
  EXPECT_FALSE(DrukujDwieCwiartki(wyniki::Stan(), folder, [&](ui::Canvas&, int, int, int) { rysowano = true; }));
  EXPECT_FALSE(DrukujCwiartke(wyniki::Stan(), folder, [&](ui::Canvas&, int, int, int) { rysowano = true; }));
  EXPECT_FALSE(rysowano);
  EXPECT_FALSE(fs::exists(folder + "/ind.bin"));
  EXPECT_FALSE(ui::GetPrinter().Printing());
}

TEST_F(WspolnaStrona, PlikSlotowBezZadaniaZaczynaNowaStrone) {
  // A slot file left by a program that ended with a page open.
  ASSERT_TRUE(ZapiszLicznikCwiartek(folder, 2));
  int q = -1;
  EXPECT_TRUE(DrukujCwiartke(wyniki::Stan(), folder, [&](ui::Canvas&, int, int, int p) { q = p; }));
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(q, 0);
  EXPECT_EQ(CzytajLicznikCwiartek(folder), 1);
}

}  // namespace
}  // namespace qd6::zelbet::test
