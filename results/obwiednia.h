#pragma once
// The envelope engine: the maximum and minimum of a result quantity at one
// place over the combinations of variants that their attributes admit, in
// the four envelope modes of the envelope menu ("Automat wg EN",
// "Wybór z komb.EN", "Sumowanie", "Wybór ze stałych").
//
// The caller fills Stan().WartosciWariantow with the characteristic
// components of the quantity for every variant (base, then added), names
// the number of components n (1..8) and the leading component L (0 = each
// component by itself). After the call WariantyMaksimum, WariantyMinimum,
// WzorMaksimum and WzorMinimum tell which variants make each extreme.
#include <cstdint>

#include "results/wyniki.h"

namespace qd6::wyniki {

void PoliczObwiednie(int n, int L, Wektor8& maksimum, Wektor8& minimum);

// The extreme member of exclusion group `grupa` (1..10) for component c
// (0-based): the largest and the smallest factored value with the member
// giving it; the member is 0 when the group is empty.
struct SkrajneGrupy {
  double Maks = -1e20;
  std::int32_t WariantMaks = 0;
  double Min = 1e20;
  std::int32_t WariantMin = 0;
};
SkrajneGrupy SkrajneWGrupie(int grupa, int c);

}  // namespace qd6::wyniki
