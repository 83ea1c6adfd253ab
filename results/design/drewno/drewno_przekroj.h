#pragma once
// The section of a timber bar as the timber checks read it: the section
// description that the section program stored, turned into TPrzekrojDrewna
// (Drewno.Przekroj of the state), built-up sections computed by the method
// of mechanically jointed beams with the construction length of the bar.
#include <cstdint>

#include "common/plik_zadania.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The section description file of section n of the task.
PlikZadania PlikOpisuPrzekroju(const Wyniki& w, std::int32_t numer);

// Reads section `numer` for bar `pret` (1-based; its construction length
// scales the joints of built-up sections) into Drewno.Przekroj. False when
// the section is not a timber section or is not fully described; a missing
// file also gives "Brak pliku z opisem przekroju: " and the number.
bool CzytajPrzekrojDrewna(Wyniki& w, std::int32_t numer, std::int32_t pret);

// The factor eta of the torsion modulus of a rectangle with the longer side
// c and the shorter side d.
double WspolczynnikSkrecania(double c, double d);
// The torsion modulus (m³) of the rectangle B2 x H2 of the section.
double WskaznikSkrecaniaProstokata(const TPrzekrojDrewna& p);

// The constants of the rectangle after its height H2 changed (a tapered
// member): area, shear areas, second moments, moduli and torsion modulus.
void CharakterystykiProstokata(TPrzekrojDrewna& p);

}  // namespace qd6::wyniki
