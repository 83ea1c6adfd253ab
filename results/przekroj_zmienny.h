#pragma once
// Sections whose depth grows along the bar ("Zmienna wysokość"): the
// section record recomputed from the section's parametric description at a
// place of the bar, for the bar stresses of the layer, the lists, the
// courses and the section window of a read-out.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/opis_przekroju_zmiennego.h"
#include "common/przekroj_zmienny_w_miejscu.h"
#include "common/rekordy_modelu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

using qd6::CharakterystykiPrzekroju;

// The half growth (mm) of a section of taper rate `zbieznosc` (mm per m)
// at x metres from the start of bar p: the depth grows with the distance
// from the bar's second reference point (.KIZ; the origin when the bar has
// none), rising from the end nearer to it.
double PolowaPrzyrostu(const Wyniki& w, const TPret& p, double zbieznosc, double x);

// The descriptions of the tapered sections of a task, each file read once.
class PrzekrojeZmienne {
 public:
  explicit PrzekrojeZmienne(Wyniki& w) : w_(w) {}
  // Whether section `numer` (record t) varies along its bars: its variable
  // flag set, its rate at least 0.1 mm/m and its description readable
  // (an unreadable one is taken as a constant section).
  bool Zmienny(std::int32_t numer, const TPrzekroj& t);
  // The record of the tapered section `numer` at x metres along bar p into
  // `wynik`, its stress points into the store's PunktyNaprezen. False when
  // the section has no area there.
  bool WMiejscu(const TPret& p, std::int32_t numer, const TPrzekroj& t, double x, TPrzekroj& wynik);

 private:
  Wyniki& w_;
  std::map<std::int32_t, std::optional<TOpisPrzekrojuParam>> opisy_;
};

}  // namespace qd6::wyniki
