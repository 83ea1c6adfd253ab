#pragma once
// Monochrome PCX pictures: one plane of 1 bit per pixel, run-length
// encoded, in the layout the suite's picture output writes. White, yellow and
// aqua pixels give bit 1 (white in the file), every other colour bit 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace ui {

#pragma pack(push, 1)
struct PcxNaglowek {
  std::uint8_t Producent = 10;   // manufacturer
  std::uint8_t Wersja = 5;
  std::uint8_t Kodowanie = 1;    // run-length
  std::uint8_t BityNaPiksel = 1;
  std::uint16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::uint16_t RozdzielczoscX = 0, RozdzielczoscY = 0;
  std::uint8_t Paleta[48] = {};
  std::uint8_t Zarezerwowany = 0;
  std::uint8_t Plaszczyzny = 1;
  std::uint16_t BajtyNaLinie = 0;
  std::uint8_t Wypelnienie[60] = {};
};
#pragma pack(pop)
static_assert(sizeof(PcxNaglowek) == 128, "PCX header must be 128 bytes");
static_assert(offsetof(PcxNaglowek, XMax) == 8 && offsetof(PcxNaglowek, RozdzielczoscX) == 12 &&
              offsetof(PcxNaglowek, Paleta) == 16 && offsetof(PcxNaglowek, Plaszczyzny) == 65 &&
              offsetof(PcxNaglowek, BajtyNaLinie) == 66 && offsetof(PcxNaglowek, Wypelnienie) == 68);

// Bytes per scan line: width / 8 rounded up, then up to an even number.
int PcxBytesPerLine(int width);
// Whether a colour becomes a white (1) bit.
bool PcxWhite(Color c);
// Run-length encodes one scan line: runs of equal bytes of at most 63, each
// written as 192 + length and the byte (a single byte too).
void PcxEncodeLine(const std::uint8_t* line, std::size_t n, std::vector<std::uint8_t>& out);
// The whole file for the width x height pixels of canvas from (0, 0).
std::vector<std::uint8_t> PcxEncode(Canvas& canvas, int width, int height);
// Writes the file (created or replaced as a whole); false when the size is
// not a picture size (1..65535) or the file cannot be written.
bool WritePcx(const std::string& path, Canvas& canvas, int width, int height);

}  // namespace ui
