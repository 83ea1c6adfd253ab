#pragma once
// The analysis kind of the general record (byte 385) read as its enum. The
// record keeps the stored byte; code compares the kind by name. A stored
// value outside the kinds below is not a kind: the solver refuses such a
// task with its message instead of treating it as any of them.
#include <cstdint>

#include "common/naglowek_zadania.h"

namespace qd6 {

enum class RodzajObliczenZadania : std::uint8_t {
  StatykaLiniowa = 0,           // "Statyka liniowa"
  StatykaWielokrotna = 1,       // "Statyka liniowa wielokrotna": a variable structure over the cases
  DrugiRzad = 2,                // "Rozwiązanie wg teorii II-go rzędu"
  StatykaNieliniowa = 3,        // "Statyka nieliniowa"
  NaciagiCiegien = 4,           // "Dobór pierwotnych naciągów"
  PlytaZarysowana = 5,          // "Zarysowana płyta żelbetowa"
  SkurczPlyty = 6,              // "Ugięcia płyty żelbetowej wywołane skurczem"
  ObciazeniaWyjatkowe = 7,      // "Obciążenia wyjątkowe": the supports changed per case (.ZMP)
  OdksztalceniaPlastyczne = 8,  // "Odkształcenia plastyczne"
  // Never written by the suite; the calculation options show the stored
  // natural-frequency settings only for a task that holds it.
  CzestosciZapisane = 10,
};

inline RodzajObliczenZadania RodzajObliczen(const TNaglowekZadania& h) {
  return static_cast<RodzajObliczenZadania>(h.RodzajObliczen);
}

inline void UstawRodzajObliczen(TNaglowekZadania& h, RodzajObliczenZadania r) {
  h.RodzajObliczen = static_cast<std::uint8_t>(r);
}

// One of the kinds the solver runs (0 to 8).
inline bool RodzajObliczenZnany(const TNaglowekZadania& h) {
  return RodzajObliczen(h) <= RodzajObliczenZadania::OdksztalceniaPlastyczne;
}

// The kinds the solver computes by iterations: second order, non-linear
// statics, cable tensions, the cracked plate and plastic strains.
inline bool RodzajIteracyjny(RodzajObliczenZadania r) {
  using enum RodzajObliczenZadania;
  return r == DrugiRzad || r == StatykaNieliniowa || r == NaciagiCiegien || r == PlytaZarysowana ||
         r == OdksztalceniaPlastyczne;
}

}  // namespace qd6
