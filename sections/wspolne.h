#pragma once
// Helpers shared by the generators of the section program.
#include <algorithm>
#include <cmath>
#include <string>

#include "sections/sekvio.h"

namespace qd6::sekvio::wspolne {

inline float& Wym(TStanSekvio& st, int i) { return st.OstatniProfil.Wymiary[i]; }

// Looks the profile up; false (after the base's own message) when it is missing.
inline bool Szukaj(TStanSekvio& st, const std::string& rodzina, const std::string& nazwa, Parametry& P) {
  bool brak = true;
  CzytajProfilBazy(st, rodzina, nazwa, st.OstatniProfil, brak, P);
  return !brak;
}

// The common store steps of a catalogue profile: outer perimeter, wall
// thicknesses (cm) and the copy of the properties into element 0.
inline void ZakonczKatalog(TStanSekvio& st, Parametry& P, double tmaks, double tmin) {
  P.ObwodZewn = ObwodZarysu(st, true);
  Rekord& e0 = Element(st, 0);
  e0.GruboscMaks = tmaks / 10;
  e0.GruboscMin = tmin / 10;
  e0.Parametry = P;
}

inline double Pi() { return M_PI; }

// The bend radius as a multiple of the wall: "r/t x g".
inline std::string RdoT(const TStanSekvio& st, double r, double t) {
  return FormatujWartoscZJednostka(st, 1, "", t != 0 ? r / t : 0) + " x g";
}

// Texts [1] t, [2] b, [3] h, [4] r and [5] r/t of element 0 of a bent
// profile or a formed tube.
inline void TekstyGiete(TStanSekvio& st, double t, double b, double h, double r) {
  Rekord& e0 = Element(st, 0);
  e0.TekstyWymiarow[4].Ustaw(FormatujWartoscZJednostka(st, 1, "", r));
  e0.TekstyWymiarow[1].Ustaw(FormatujWartoscZJednostka(st, 1, "", t));
  e0.TekstyWymiarow[3].Ustaw(FormatujWartoscZJednostka(st, -1, "", h));
  e0.TekstyWymiarow[2].Ustaw(FormatujWartoscZJednostka(st, -1, "", b));
  e0.TekstyWymiarow[5].Ustaw(RdoT(st, r, t));
}

// How a point is mirrored.
enum class Odbicie {
  OsX,        // about the x axis: (x, -y)
  OsY,        // about the y axis: (-x, y)
  Przekatna,  // about the line y = x: (y, x)
};

// Outline points od..doN of e become the mirror images of points suma - od
// down to suma - doN: the reversed copy that closes a symmetric outline.
inline void OdbijPunkty(Rekord& e, int od, int doN, int suma, Odbicie o) {
  for (int i = od; i <= doN; ++i) {
    TPunktP p = PunktZarysu(e, suma - i);
    switch (o) {
      case Odbicie::OsX: UstawZarys(e, i, p.x, -p.y); break;
      case Odbicie::OsY: UstawZarys(e, i, -p.x, p.y); break;
      case Odbicie::Przekatna: UstawZarys(e, i, p.y, p.x); break;
    }
  }
}

}  // namespace qd6::sekvio::wspolne
