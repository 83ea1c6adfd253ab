#pragma once
// A record of the task's map palettes (".KMA", ".KGR", ".KPR", ".KCI",
// ".KTW"): twenty of them, each a colour value stored whole: red, green,
// blue and a flag byte (2 for a colour of the value scale or of the palette
// dialog, 0 for the sections' standard colours). Readers take the four
// bytes as one little-endian colour value as they stand.
#include <cstddef>
#include <cstdint>

namespace qd6 {

struct TKolorMapy {
  std::uint8_t R = 0;      // 0
  std::uint8_t G = 0;      // 1
  std::uint8_t B = 0;      // 2
  std::uint8_t Flaga = 0;  // 3

  std::uint32_t Wartosc() const {
    return R | static_cast<std::uint32_t>(G) << 8 | static_cast<std::uint32_t>(B) << 16 |
           static_cast<std::uint32_t>(Flaga) << 24;
  }
  static TKolorMapy Z(std::uint32_t kolor) {
    return {static_cast<std::uint8_t>(kolor), static_cast<std::uint8_t>(kolor >> 8),
            static_cast<std::uint8_t>(kolor >> 16), static_cast<std::uint8_t>(kolor >> 24)};
  }
};
static_assert(sizeof(TKolorMapy) == 4);
static_assert(offsetof(TKolorMapy, G) == 1);
static_assert(offsetof(TKolorMapy, B) == 2);
static_assert(offsetof(TKolorMapy, Flaga) == 3);

// Records in a palette file.
inline constexpr int LiczbaKolorowMapy = 20;

}  // namespace qd6
