#pragma once
// Wind on a circular cylinder or a dome of plane elements of a shell: the
// wind data of the dialog, the continuous-load type (kind 10) that keeps
// them, and the pressures laid from an arc of three nodes of a horizontal
// section.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/geometria.h"

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

using enum TRodzajObcCiaglego;

// The wind data, kept while the editor runs (zero at its start).
struct DaneWiatru {
  std::string Opis;
  bool ZielonaZewnetrzna = false;  // the negative (green) side is the outer side
  bool WgEN = false;               // true: the European code, false: the Polish one
  std::uint8_t Kierunek = 0;       // 0 from the first node to the centre; 1..3 +X..+Z; 255..253 -X..-Z
  std::int32_t Strefa = -1;        // "Strefa I" .. "Strefa III"
  std::int32_t Teren = -1;         // "Teren A" .. "Własny"
  double H = 0;                    // m: site altitude (PN), cylinder height (EN)
  double q = 0;                    // Pa: qk (PN), qp (EN)
  double Ce = 0;
  double Beta = 0;
  double t = 0;  // m: wall thickness
};

inline constexpr std::int32_t kStrefaIII = 4;
inline constexpr std::int32_t kTerenWlasny = 3;

// The type of the data: name the first 28 characters of the description;
// P4 kept from `biezacy`.
TTypObcCiaglego TypWiatru(const DaneWiatru& d, const TTypObcCiaglego& biezacy);
// The data again from a stored wind type: description, q, Beta, side,
// direction, zone (or zone III's altitude) and terrain (or the own exposure
// factor); the code is the European one for a gust factor of 1 (which that
// code writes), else the Polish one; the height and the thickness, which
// the type does not keep, stay as `d` holds them.
void DaneZTypuWiatru(const TTypObcCiaglego& t, DaneWiatru& d);

// The pressure, kPa, of each element laid: element numbers and values.
struct CisnieniaWiatru {
  std::vector<std::int32_t> Elementy;
  std::vector<double> Wartosci;
};

// The pressures on the cylinder through the circle of p1, p2, p3 (its plane
// elements whose every node lies on it within the arc tolerance), or on
// every shown plane element for the dome. False, with the message, when
// the points give no frame.
bool LiczWiatrNaWalcu(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, const DaneWiatru& d,
                      CisnieniaWiatru& wynik);
bool LiczWiatrNaKopule(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, const DaneWiatru& d,
                       CisnieniaWiatru& wynik);

// The pressures laid in the open case under type `numer`; a case without a
// name is named "Wiatr" and the case is marked changed, also with no
// pressure. False when a pressure could not be laid.
bool PrzylozWiatr(Edytor& e, const CisnieniaWiatru& w, std::int32_t numer);

}  // namespace qd6::edytor::obciazenia
