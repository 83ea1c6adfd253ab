#pragma once
// The sliding criterion of soil, the same in every program that reads the
// stresses of a soil material.

#include <cstdint>

#include "common/rekordy_modelu.h"

namespace qd6 {

// The material kind of a soil (.MAT byte 123).
constexpr TRodzajMaterialu kMaterialGruntu = TRodzajMaterialu::Grunt;

// The sliding of soil under the plane stress (Sx, Sy, Txy), compressions
// negative: the shear strength c + (-sm) tan(fi) of a soil of cohesion c
// and friction angle fi (degrees) under the mean principal stress sm < 0
// (0 under sm >= 0), and the ratio |s1 - s2| / (2 strength) of the greatest
// shear stress to it where the direction of s1 lies between fi and
// 90° - fi from the x axis (0 elsewhere and without strength).
void WskaznikPoslizgu(double Sx, double Sy, double Txy, double c, double fi, double& Wytrzymalosc,
                      double& Wskaznik);

}  // namespace qd6
