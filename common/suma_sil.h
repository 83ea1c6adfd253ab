#pragma once
// .SUM, written by the solver: the sums of the loads of one load case, one
// record per case in case order: along the global X, Y, Z [kN], a fourth
// sum of the line and hydrostatic loads, and two that stay 0. The results
// program compares the first three with the sums of the reactions.
#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)
struct TSumaSil {
  float Sumy[6];
};
#pragma pack(pop)
QD6_ROZMIAR(TSumaSil, 24);

}  // namespace qd6
