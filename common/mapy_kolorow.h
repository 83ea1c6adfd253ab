#pragma once
// The twenty-colour scale of result and model maps and the colour-scale
// files of the program folder ("Kolory.map", "Kolo20.map", "KoloZbr.map"):
// twenty 3-byte records, each red, green, blue; record k (1-based) holds the
// colour of slot 21 − k, slot 1 being the lowest value class. The launcher
// writes the files, the editor and the results program read them.
#include <array>
#include <cstdint>
#include <string>

namespace qd6 {

struct KolorRGB {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const KolorRGB&, const KolorRGB&) = default;
};

// Slots 1..20 (index 0 unused).
using SkalaKolorow = std::array<KolorRGB, 21>;

// The built-in scale: light cyan at slot 1 through blues and reds to yellow
// at slot 20.
const SkalaKolorow& SkalaWbudowana();

// The 25 fixed colours of the palette dialogs of the map legends
// ("Kolory"), box 1 first, five boxes to a column or row.
const std::array<KolorRGB, 25>& KoloryDialoguPalety();

// The names of the three files, each with its leading separator.
inline constexpr const char* PlikKolory = "/Kolory.map";
inline constexpr const char* PlikKolo20 = "/Kolo20.map";
inline constexpr const char* PlikKoloZbr = "/KoloZbr.map";

// Reads a colour-scale file into the slots it covers; false (the scale as
// it was) when the file is missing or shorter than twenty records.
[[nodiscard]] bool CzytajPlikSkali(const std::string& sciezka, SkalaKolorow& skala);
// Writes the scale as a colour-scale file (the whole file replaced).
[[nodiscard]] bool ZapiszPlikSkali(const std::string& sciezka, const SkalaKolorow& skala);

}  // namespace qd6
