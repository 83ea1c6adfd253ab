#pragma once
// The strength classes of timber, one table for every program: the section
// program (moduli and densities of jointed sections, the class codes it
// stores with a timber section), the solver (moduli of built-up sections),
// the timber design (strengths and moduli) and the editor's timber
// materials (moduli and densities by standard).
//
// The class code is the row number, 1 to 31. It is stored in the section
// description (the classes of a section's parts) and in the member data of
// the timber design (.DDR), so the rows keep their numbers: solid timber
// C14..C50 (1..12) and D18..D70 (13..20), glued laminated timber of the
// Polish code GL24..GL40 (21..24) and homogeneous glued laminated timber
// GL20h..GL32h (25..31).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qd6 {

// Strengths in MPa, moduli in GPa (kN/mm²), densities in kg/m³.
struct TKlasaDrewna {
  const char* Nazwa;
  double fmk, ft0k, fc0k, fvk, E0mean, E005, Gmean;
  std::int32_t rhok;
  std::int32_t rhomean;  // mean density
};

inline constexpr int LiczbaKlasDrewna = 31;

// The row of class code k (1..31); null for any other code.
const TKlasaDrewna* KlasaDrewna(int k);

// The code of the class named exactly `nazwa`; 0 when no row has that name.
std::uint8_t KodKlasyDrewna(std::string_view nazwa);

// The names of all classes in code order.
std::vector<std::string> NazwyKlasDrewna();

}  // namespace qd6
