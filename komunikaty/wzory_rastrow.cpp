#include "komunikaty/wzory_rastrow.h"

#include <filesystem>

namespace qd6 {

namespace {

// The 8 x 8 ordered-dither thresholds: the first k of them in this order
// are spread evenly over the cell for every k.
constexpr int kDither[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26},
                               {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
                               {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
                               {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};

std::shared_ptr<ui::Bitmap> WzorWbudowany(int n) {
  auto b = std::make_shared<ui::Bitmap>(8, 8);
  const int czarne = 64 * n / 21;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) b->Canvas().Pixels(x, y) = kDither[y][x] < czarne ? ui::clBlack : ui::clWhite;
  return b;
}

}  // namespace

const ui::Bitmap& WzorRastra(WzoryRastrow& wzory, const std::string& folderProgramu, int n) {
  std::shared_ptr<ui::Bitmap>& wzor = wzory[n];
  if (!wzor) {
    const std::filesystem::path folder = folderProgramu.empty() ? "." : folderProgramu;
    auto b = std::make_shared<ui::Bitmap>();
    const std::string plik = (folder / "BMP" / ("Wz" + std::to_string(n) + ".BMP")).string();
    wzor = b->LoadFromFile(plik) && !b->Empty() ? b : WzorWbudowany(n);
  }
  return *wzor;
}

}  // namespace qd6
