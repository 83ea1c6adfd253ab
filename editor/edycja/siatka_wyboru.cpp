// Snapping of picked points to the grid of the sketch's working plane.
#include "editor/edycja/siatka_wyboru.h"

#include <cmath>

namespace qd6::edytor {

bool PunktSiatki(const TNaglowekZadania& h, TPunkt3& p) {
  const double dx = h.OczkoX, dy = h.OczkoY;
  if (!(dx > 0) || !(dy > 0)) return false;
  auto krok = [](double v, double k) { return std::nearbyint(v / k) * k; };
  switch (h.RzutPlaski) {
    case 1: p = {h.GlebokoscPlaszczyzny, krok(p.y, dx), krok(p.z, dy)}; return true;
    case 2: p = {krok(p.x, dx), h.GlebokoscPlaszczyzny, krok(p.z, dy)}; return true;
    case 3: p = {krok(p.x, dx), krok(p.y, dy), h.GlebokoscPlaszczyzny}; return true;
    default: return false;
  }
}

}  // namespace qd6::edytor
