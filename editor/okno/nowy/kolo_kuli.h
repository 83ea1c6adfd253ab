#pragma once
// The flat disc of the sphere generator: the circle of types A (constant
// division) and C (variable division) of the new plate's "Kołowy" region,
// a quarter, half or full disc by the sweep.
#include <cstdint>

namespace qd6::edytor {

struct Edytor;

struct ParametryKolaKuli {
  double Promien = 0;              // m
  double Kat = 90;                 // 90, 180 or 360 degrees; another sweep gives the quarter
  std::int32_t PodzialPromienia = 0;  // rings of the variable division
  std::int32_t PodzialLuku = 0;       // divisions round the sweep
  bool StalyPodzial = false;          // type A: rings of equal point counts
};

// Replaces the model's nodes and elements by the disc in the working plane
// of the region (XY unless a shell start chose another),
// centred on the origin, in the element group "Kołowy" (material and
// thickness group 1), and saves the mesh. False with a message (model
// unchanged) for a radius that is not positive or a division below 1.
bool GenerujKoloKuli(Edytor& e, const ParametryKolaKuli& p);
// The same without saving, for a model that goes on from the disc.
bool BudujKoloKuli(Edytor& e, const ParametryKolaKuli& p);

}  // namespace qd6::edytor
