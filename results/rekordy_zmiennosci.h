#pragma once
// Records of the variable structure of a task: supports changed in one
// variant (.ZMP) and bars, plane elements or subgrade switched off in one
// variant (.ZMC, .ZME, .ZMG).
#include <cstdint>

#include "common/rekord.h"

namespace qd6::wyniki {

#pragma pack(push, 1)
// .ZMP: supports changed in one variant (16 bytes).
struct TZmianaPodporyWariantu {
  std::int32_t Wariant;
  std::int32_t Wezel;
  std::int8_t Kierunki[6];
  std::uint8_t Nieuzywane[2];
};
// .ZMC / .ZME / .ZMG: a bar, plane element or subgrade element switched
// off in one variant (8 bytes).
struct TWylaczenieWWariancie {
  std::int32_t Element;
  std::int32_t Wariant;
};
#pragma pack(pop)
QD6_ROZMIAR(TZmianaPodporyWariantu, 16);
QD6_POLE(TZmianaPodporyWariantu, Kierunki, 8);
QD6_ROZMIAR(TWylaczenieWWariancie, 8);

}  // namespace qd6::wyniki
