#pragma once
// The parametric description of a section whose depth grows along the bar
// ("Zmienna wysokość"), as the section program keeps it in the section's
// description file (1792-byte records, the task name and three digits): the
// shape kind, its dimensions and its outline. The solver grows it for the
// stiffness of a bar, the results program for the stresses at each place.
#include <cstdint>
#include <string>

namespace qd6 {

struct PunktOpisu {
  double x = 0, y = 0;  // mm, y vertical
};

struct TOpisPrzekrojuParam {
  // 0 outline (rectangle), 1 circle, 2 round tube, 3 regular polygon (solid
  // or ring), 4 and 5 rectangular tubes, 6 I-section, 7 box.
  std::uint8_t rodzaj = 0;
  std::int32_t n = 0, m = 0;  // outline and hole vertices (at most 36 each)
  PunktOpisu zarys[37], otwor[37];
  // mm. Kind 0: H the height (it grows), D the width; kinds 1 to 3: D the
  // diameter, t the wall; kinds 4, 5: H the height, D the width, t the wall,
  // r the corner radius; kinds 6, 7: H, t the web, b1, b2, tf1, tf2 the
  // flanges (the second as the first when not given), c1, c2 the clear
  // widths of a box.
  double D = 0, H = 0, t = 0, b1 = 0, b2 = 0, tf1 = 0, tf2 = 0, c2 = 0, c1 = 0, r = 0;
  // cm: the greatest and the least wall thickness of the section program.
  double tA = 0, tB = 0;
};

// Fills `o` from the description file at `sciezka`; false (and `o` all
// zero) when the file cannot be read or holds a number that is not finite.
[[nodiscard]] bool CzytajOpisPrzekrojuZmiennego(const std::string& sciezka, TOpisPrzekrojuParam& o);

}  // namespace qd6
