// Bitmaps: size changes, BMP files written in the Windows layout and read
// back, PNG output, and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QImage>

#include "ui/bitmap.h"
#include "ui/tests/pomoc.h"

using namespace ui;
using namespace ui::testy;

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<std::uint32_t>(b[o + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t o) {
  return static_cast<std::uint16_t>(b[o] | (b[o + 1] << 8));
}

}  // namespace

TEST(Bitmap, NewBitmapIsWhiteAndResizingKeepsThePixels) {
  Bitmap b(4, 3);
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(b.Canvas().GetPixel(3, 2), clWhite);
  b.Canvas().Pixels(1, 1) = clRed;
  b.SetWidth(6);
  b.SetHeight(2);
  EXPECT_EQ(b.Width(), 6);
  EXPECT_EQ(b.Height(), 2);
  EXPECT_EQ(b.Canvas().GetPixel(1, 1), clRed);  // the canvas follows the new size
  EXPECT_EQ(b.Canvas().GetPixel(5, 1), clWhite);
  EXPECT_EQ(b.Canvas().ClipRect(), Rect(0, 0, 6, 2));
  Bitmap kopia = b;
  kopia.Canvas().Pixels(1, 1) = clBlue;
  EXPECT_EQ(b.Canvas().GetPixel(1, 1), clRed);  // a copy is its own picture
  Bitmap pusta;
  EXPECT_TRUE(pusta.Empty());
  EXPECT_FALSE(pusta.SaveToFile(FolderTestu("pusta") + "/a.bmp"));
}

TEST(Bitmap, BmpFileHasTheWindowsLayoutAndReadsBack) {
  std::string plik = FolderTestu("bmp") + "/OBRAZ.BMP";
  Bitmap b(3, 2);
  b.Canvas().Pixels(0, 0) = RGB(1, 2, 3);
  b.Canvas().Pixels(2, 0) = clTeal;
  b.Canvas().Pixels(0, 1) = RGB(10, 20, 30);
  b.Canvas().Pixels(1, 1) = clFuchsia;
  ASSERT_TRUE(b.SaveToFile(plik));

  std::vector<std::uint8_t> f = Bajty(plik);
  // 14-byte file header, 40-byte info header, rows of 3 x 3 bytes padded to 12.
  ASSERT_EQ(f.size(), 54u + 2 * 12);
  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(U32(f, 2), 78u);
  EXPECT_EQ(U32(f, 10), 54u);
  EXPECT_EQ(U32(f, 14), 40u);
  EXPECT_EQ(U32(f, 18), 3u);
  EXPECT_EQ(U32(f, 22), 2u);  // positive: bottom row first
  EXPECT_EQ(U16(f, 26), 1);
  EXPECT_EQ(U16(f, 28), 24);
  // Bottom row (y = 1) first, each pixel blue, green, red.
  EXPECT_EQ((std::vector<std::uint8_t>(f.begin() + 54, f.begin() + 60)),
            (std::vector<std::uint8_t>{30, 20, 10, 255, 0, 255}));
  EXPECT_EQ((std::vector<std::uint8_t>(f.begin() + 66, f.begin() + 69)), (std::vector<std::uint8_t>{3, 2, 1}));

  Bitmap c;
  ASSERT_TRUE(c.LoadFromFile(plik));
  ASSERT_EQ(c.Width(), 3);
  ASSERT_EQ(c.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(c.Canvas().GetPixel(x, y), b.Canvas().GetPixel(x, y)) << x << "," << y;
  // A backslash in a name is part of it: the picture is written and read
  // where Linux names it, and nothing is found under the name turned.
  const std::string zBackslashem = plik.substr(0, plik.rfind('/')) + "/a\\b.BMP";
  ASSERT_TRUE(b.SaveToFile(zBackslashem));
  EXPECT_TRUE(std::filesystem::exists(zBackslashem));
  Bitmap d;
  EXPECT_TRUE(d.LoadFromFile(zBackslashem));
  EXPECT_FALSE(std::filesystem::exists(plik.substr(0, plik.rfind('/')) + "/a"));
}

TEST(Bitmap, OneBitBmpIsBlackAndWhite) {
  std::string plik = FolderTestu("bmp1") + "/CB.BMP";
  Bitmap b(10, 2);
  b.Canvas().Pixels(0, 0) = clBlack;
  b.Canvas().Pixels(1, 0) = clYellow;  // not white: black
  b.SetPixelFormat(pf1bit);
  EXPECT_EQ(b.Canvas().GetPixel(1, 0), clBlack);
  ASSERT_TRUE(b.SaveToFile(plik));
  std::vector<std::uint8_t> f = Bajty(plik);
  EXPECT_EQ(U16(f, 28), 1);
  // Two palette entries after the headers; rows of 10 bits padded to 4 bytes.
  EXPECT_EQ(U32(f, 10), 62u);
  EXPECT_EQ(f.size(), 62u + 2 * 4);
  Bitmap c;
  ASSERT_TRUE(c.LoadFromFile(plik));
  EXPECT_EQ(c.Canvas().GetPixel(0, 0), clBlack);
  EXPECT_EQ(c.Canvas().GetPixel(1, 0), clBlack);
  EXPECT_EQ(c.Canvas().GetPixel(2, 0), clWhite);
  EXPECT_EQ(c.Canvas().GetPixel(9, 1), clWhite);
}

TEST(Bitmap, PngSave) {
  std::string plik = FolderTestu("png") + "/a.png";
  Bitmap b(5, 4);
  b.Canvas().Pixels(4, 3) = clNavy;
  ASSERT_TRUE(b.SaveToPngFile(plik));
  QImage img(QString::fromStdString(plik), "PNG");
  ASSERT_EQ(img.size(), QSize(5, 4));
  EXPECT_EQ(ArgbToColor(img.pixel(4, 3)), clNavy);
  EXPECT_EQ(ArgbToColor(img.pixel(0, 0)), clWhite);
  Bitmap c;
  EXPECT_TRUE(c.LoadPicture(plik));
  EXPECT_EQ(c.Canvas().GetPixel(4, 3), clNavy);
}

TEST(Bitmap, MissingOrDamagedFilesLeaveTheBitmapAsItWas) {
  std::string folder = FolderTestu("zle");
  Bitmap b(2, 2);
  b.Canvas().Pixels(0, 0) = clRed;
  EXPECT_FALSE(b.LoadFromFile(folder + "/BRAK.BMP"));
  {
    std::ofstream f(folder + "/ZLY.BMP", std::ios::binary);
    f << "BM\x10\x00\x00\x00garbage";
  }
  EXPECT_FALSE(b.LoadFromFile(folder + "/ZLY.BMP"));
  // A true BMP cut short in its pixels.
  Bitmap duza(40, 40);
  ASSERT_TRUE(duza.SaveToFile(folder + "/CALA.BMP"));
  std::filesystem::resize_file(folder + "/CALA.BMP", 60);
  EXPECT_FALSE(b.LoadFromFile(folder + "/CALA.BMP"));
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(b.Canvas().GetPixel(0, 0), clRed);
  // A folder that does not exist cannot take a file.
  EXPECT_FALSE(b.SaveToFile(folder + "/nie/ma/A.BMP"));
}
