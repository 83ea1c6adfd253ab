#pragma once
// .SGR: the soil number of one cell of the soil grid, in cell order, kept
// as a real and read rounded to the nearest whole number.
#include "common/rekord.h"

namespace qd6::wyniki {

#pragma pack(push, 1)
struct TGruntKomorki {
  double Numer;  // 0
};
#pragma pack(pop)

QD6_ROZMIAR(TGruntKomorki, 8);
QD6_POLE(TGruntKomorki, Numer, 0);

}  // namespace qd6::wyniki
