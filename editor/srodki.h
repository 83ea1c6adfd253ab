#pragma once
// Centres the editor finds from three points: of the circle through them, of
// the axis of a load type's cylinder at an element, and the level of a plane
// element for a load type that depends on it.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "editor/geometria.h"
#include "editor/edytor.h"

namespace qd6::edytor {

struct Edytor;

// The centre of the circle through P1, P2, P3, in their plane (the axes of
// NormalnaTrojkata(P1, P2, P3)). False (centre untouched) when the points
// are collinear or coincident.
bool SrodekOkreguZTrzechPunktow(const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, TPunkt3& srodek);

// The axis of the cylinder of a continuous-load type: its name holds the
// axis ("Oś X", "Oś Y" or "Oś Z"), P2 ... P7 the two other coordinates of
// three points of its circular section. The axis point is the circle's centre
// at the element centre c's coordinate along the axis, the second point one
// unit further along it. False (nothing written) for another name or three
// collinear points.
bool PrzeksztalcWektor(const TTypObcCiaglego& typ, const TPunkt3& c, TPunkt3& drugi, TPunkt3& punkt);

// The level of plane element n (1-based) for a load type that depends on it:
// the mean over its corners of |gz|·z − gx·x − gy·y with (gx, gy, gz) the
// type's P5, P6, P7; kierunek is −1 when P4 is positive, else 1. False
// (nothing written) when the element does not exist.
bool SrodekElementuPlaskiego(const Edytor& e, std::int32_t n, const TTypObcCiaglego& typ, int& kierunek,
                             double& poziom);

// The area (m²) of a bar of variable section between nodes w1 and w2, from
// the outline read last (ZarysPrzekroju, mm): at each end the outline
// grows by δ = k·v/2 on each side of its first axis, v (m) the end's
// distance from taper start point r (.KIZ, 1-based; none: no growth) and k
// the taper in mm per metre; the areas of its contours (openings counted
// negative) at the two ends are averaged.
double OdlegloscOdOsiPreta(const Edytor& e, std::int32_t w1, std::int32_t w2, double k, std::int32_t r);

// CzytajOpisPrzekroju without "Brak pliku: ": false for a description that
// cannot be read.
bool CzytajOpisPrzekrojuBezKomunikatu(Edytor& e, TRekordPrzekrojuPlik& naglowek);

// The areas of bars of tapered sections: the mean of the bar's two end
// areas from its section's outline (OdlegloscOdOsiPreta), each section's
// description read once for a run of its bars. The outline store, the
// section number of the section commands and the rotation switch are
// given back as they were when the object goes.
class PolaPretowZmiennych {
 public:
  // komunikat: "Brak pliku: " for a description that cannot be read.
  explicit PolaPretowZmiennych(Edytor& e, bool komunikat = true);
  ~PolaPretowZmiennych();
  PolaPretowZmiennych(const PolaPretowZmiennych&) = delete;
  PolaPretowZmiennych& operator=(const PolaPretowZmiennych&) = delete;
  // The area (m²) of bar p of a section tapered at `zbieznosc` mm/m; false
  // when its description cannot be read.
  bool Pole(const TPret& p, double zbieznosc, double& A);

 private:
  Edytor& e_;
  bool komunikat_;
  std::vector<TPunktZarysu> zarys_;
  std::int32_t numer_;
  bool obrot_;
  std::int32_t wczytany_ = 0;
};

}  // namespace qd6::edytor
