#pragma once
// Helpers shared by the generators of the section program.
#include <algorithm>
#include <cmath>
#include <string>

#include "sections/sekvio.h"

namespace qd6::sekvio::wspolne {

inline float& Wym(int i) { return Sekvio().OstatniProfil.Wymiary[i]; }

// Looks the profile up; false (after the base's own message) when it is missing.
inline bool Szukaj(const std::string& rodzina, const std::string& nazwa, Parametry& P) {
  bool brak = true;
  CzytajProfilBazy(rodzina, nazwa, Sekvio().OstatniProfil, brak, P);
  return !brak;
}

// The common store steps of a catalogue profile: outer perimeter, wall
// thicknesses (cm) and the copy of the properties into element 0.
inline void ZakonczKatalog(Parametry& P, double tmaks, double tmin) {
  P.ObwodZewn = ObwodZarysu(true);
  Rekord& e0 = Element(0);
  e0.GruboscMaks = tmaks / 10;
  e0.GruboscMin = tmin / 10;
  e0.Parametry = P;
}

inline double Pi() { return M_PI; }

}  // namespace qd6::sekvio::wspolne
