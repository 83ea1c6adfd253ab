#pragma once
// The input file (.JMP) of the outside punching-reinforcement program: the
// project data, the plate, the column and the load of one punching place,
// one "key=value" line each.
#include <array>
#include <string>
#include <vector>

#include "results/design/zelbet/przebicie.h"

namespace qd6::zelbet {

struct DaneJMP {
  std::string Tytul;         // the task title
  std::string Projektant, NumerProjektu, Opis;
  std::string Data;          // today's date in the short date format
  // Covers and bar diameters [mm] of the layers 1 bottom X, 2 bottom Y,
  // 3 top X, 4 top Y, and the layer in use (1 or 3).
  std::array<double, 4> Otuliny{}, Srednice{};
  int Warstwa = 3;
  double AsX = 0, AsY = 0;   // mean areas of the place [mm²/m]
  char Separator = ',';      // the decimal separator of the platform
};

// The concrete grade code of the file from the strength number of the
// design set (rounded); 0 for a number the program has no grade for.
[[nodiscard]] int KodBetonuJMP(double wytrzymalosc);

[[nodiscard]] std::vector<std::string> WierszeJMP(const Przebicie& p, const DaneJMP& j);

}  // namespace qd6::zelbet
