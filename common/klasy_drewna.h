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

// The row of class code k (1..31); null for any other code. These are the
// values of the class's own standard (EN 338:2009, EN 14080), which the EN
// materials carry.
const TKlasaDrewna* KlasaDrewna(int k);

// The same class as the Polish timber code PN-B-03150:2000 gives it
// (tables Z-2.2.3-1 and Z-2.2.3-2, the values of PN-EN 338:1999): the
// strengths and moduli with which a PN-B:2000 material is designed. A class
// that code does not list (C20, C45, C50, D18, D24 and the EN 14080
// classes) has only the values of its own standard, the row of KlasaDrewna.
const TKlasaDrewna* KlasaDrewnaPNB(int k);

// The code of the class named exactly `nazwa`; 0 when no row has that name.
std::uint8_t KodKlasyDrewna(std::string_view nazwa);

// The names of all classes in code order.
std::vector<std::string> NazwyKlasDrewna();

}  // namespace qd6
