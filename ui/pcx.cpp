#include "ui/pcx.h"

#include <cstring>

#include "platform/pliki.h"

namespace ui {

int PcxBytesPerLine(int width) {
  int b = (width + 7) / 8;
  return b + (b & 1);
}

bool PcxWhite(Color c) {
  Color k = ColorToRGB(c);
  return k == clWhite || k == clYellow || k == clAqua;
}

void PcxEncodeLine(const std::uint8_t* line, std::size_t n, std::vector<std::uint8_t>& out) {
  std::size_t i = 0;
  while (i < n) {
    std::uint8_t bajt = line[i];
    std::size_t dl = 1;
    while (i + dl < n && line[i + dl] == bajt && dl < 63) ++dl;
    out.push_back(static_cast<std::uint8_t>(192 + dl));
    out.push_back(bajt);
    i += dl;
  }
}

std::vector<std::uint8_t> PcxEncode(Canvas& canvas, int width, int height) {
  std::vector<std::uint8_t> out;
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535) return out;
  PcxNaglowek n;
  n.XMax = static_cast<std::uint16_t>(width - 1);
  n.YMax = static_cast<std::uint16_t>(height - 1);
  n.RozdzielczoscX = static_cast<std::uint16_t>(width);
  n.RozdzielczoscY = static_cast<std::uint16_t>(height);
  int b = PcxBytesPerLine(width);
  n.BajtyNaLinie = static_cast<std::uint16_t>(b);
  out.resize(sizeof n);
  std::memcpy(out.data(), &n, sizeof n);
  // The line buffer grows with the width, so pictures of any width are
  // encoded whole.
  std::vector<std::uint8_t> linia(static_cast<std::size_t>(b));
  for (int y = 0; y < height; ++y) {
    std::fill(linia.begin(), linia.end(), 0);
    for (int x = 0; x < width; ++x)
      if (PcxWhite(canvas.GetPixel(x, y))) linia[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    PcxEncodeLine(linia.data(), linia.size(), out);
  }
  return out;
}

bool WritePcx(const std::string& path, Canvas& canvas, int width, int height) {
  std::vector<std::uint8_t> bajty = PcxEncode(canvas, width, height);
  if (bajty.empty()) return false;
  return qd6::platform::WriteFileAtomically(
      path,
      std::string_view(reinterpret_cast<const char*>(bajty.data()), bajty.size()));
}

}  // namespace ui
