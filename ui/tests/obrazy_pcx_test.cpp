// Monochrome PCX pictures against hand-encoded files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/bitmap.h"
#include "ui/pcx.h"
#include "ui/tests/pomoc.h"

using namespace ui;
using namespace ui::testy;

namespace {

// The 128-byte header for a width x height picture, byte by byte.
std::vector<std::uint8_t> Naglowek(int w, int h, int bajtyNaLinie) {
  std::vector<std::uint8_t> n(128, 0);
  n[0] = 10;
  n[1] = 5;
  n[2] = 1;
  n[3] = 1;
  n[8] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  n[9] = static_cast<std::uint8_t>((w - 1) >> 8);
  n[10] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  n[11] = static_cast<std::uint8_t>((h - 1) >> 8);
  n[12] = static_cast<std::uint8_t>(w & 0xFF);
  n[13] = static_cast<std::uint8_t>(w >> 8);
  n[14] = static_cast<std::uint8_t>(h & 0xFF);
  n[15] = static_cast<std::uint8_t>(h >> 8);
  n[65] = 1;
  n[66] = static_cast<std::uint8_t>(bajtyNaLinie & 0xFF);
  n[67] = static_cast<std::uint8_t>(bajtyNaLinie >> 8);
  return n;
}

}  // namespace

TEST(ObrazyPcx, SmallPictureMatchesTheHandEncodedFile) {
  // Row 0: eight white pixels, a black one, a yellow one.
  // Row 1: red. Row 2: an aqua pixel, then green.
  Bitmap b(10, 3);
  Canvas& c = b.Canvas();
  c.Pixels(8, 0) = clBlack;
  c.Pixels(9, 0) = clYellow;
  c.Brush.Color = clRed;
  c.FillRect(Rect(0, 1, 10, 2));
  c.Brush.Color = clGreen;
  c.FillRect(Rect(0, 2, 10, 3));
  c.Pixels(0, 2) = clAqua;

  std::vector<std::uint8_t> oczekiwane = Naglowek(10, 3, 2);
  for (std::uint8_t z : {0xC1, 0xFF, 0xC1, 0x40,   // FF, 01000000
                         0xC2, 0x00,               // two zero bytes: one run
                         0xC1, 0x80, 0xC1, 0x00})  // 10000000, 00000000
    oczekiwane.push_back(z);

  std::string plik = FolderTestu("pcx") + "/RYS.PCX";
  {
    std::ofstream stary(plik, std::ios::binary);  // an older, longer file is replaced
    stary << std::string(500, 'x');
  }
  ASSERT_TRUE(WritePcx(plik, c, 10, 3));
  EXPECT_EQ(Bajty(plik), oczekiwane);
}

TEST(ObrazyPcx, LineLengthsAndRuns) {
  struct {
    int szerokosc, bajty;
  } przypadki[] = {{1, 2}, {8, 2}, {16, 2}, {17, 4}, {800, 100}, {801, 102}};
  for (auto p : przypadki) EXPECT_EQ(PcxBytesPerLine(p.szerokosc), p.bajty) << p.szerokosc;

  // 800 x 600 white: each line 63 + 37 bytes of 255.
  Bitmap b(800, 600);
  std::vector<std::uint8_t> f = PcxEncode(b.Canvas(), 800, 600);
  ASSERT_EQ(f.size(), 128u + 600 * 4);
  EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 128), Naglowek(800, 600, 100));
  for (std::size_t i = 128; i < f.size(); i += 4) {
    ASSERT_EQ((std::vector<std::uint8_t>(f.begin() + static_cast<long>(i), f.begin() + static_cast<long>(i) + 4)),
              (std::vector<std::uint8_t>{192 + 63, 255, 192 + 37, 255}))
        << i;
  }

  // Runs never exceed 63, also for a line longer than 1600 pixels:
  // 2000 pixels = 250 bytes = 63 + 63 + 63 + 61.
  Bitmap s(2000, 1);
  std::vector<std::uint8_t> g = PcxEncode(s.Canvas(), 2000, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(g.begin() + 128, g.end()),
            (std::vector<std::uint8_t>{255, 255, 255, 255, 255, 255, 192 + 61, 255}));

  // Alternating bytes: every byte its own run of one.
  std::vector<std::uint8_t> linia{1, 2, 2, 3}, wynik;
  PcxEncodeLine(linia.data(), linia.size(), wynik);
  EXPECT_EQ(wynik, (std::vector<std::uint8_t>{193, 1, 194, 2, 193, 3}));
}

TEST(ObrazyPcx, WhiteBitsAndBadSizes) {
  for (Color k : {clWhite, clYellow, clAqua}) EXPECT_TRUE(PcxWhite(k)) << ColorToString(k);
  for (Color k : {clBlack, clRed, clLime, clBlue, clGray, clSilver, RGB(255, 255, 254)})
    EXPECT_FALSE(PcxWhite(k)) << ColorToString(k);
  Bitmap b(4, 4);
  std::string folder = FolderTestu("pcx-zle");
  EXPECT_FALSE(WritePcx(folder + "/A.PCX", b.Canvas(), 0, 4));
  EXPECT_FALSE(std::filesystem::exists(folder + "/A.PCX"));
  EXPECT_FALSE(WritePcx(folder + "/brak/A.PCX", b.Canvas(), 4, 4));
}
