// The small helpers the variant and envelope menus share.
#pragma once

#include <cstdlib>
#include <string>

#include "results/wyniki.h"

namespace qd6::wyniki::warianty {

// The number before the first "." of a menu caption ("&" dropped).
inline int NumerZPodpisu(const std::string& podpis) {
  std::string t;
  for (char c : podpis)
    if (c != '&') t += c;
  return std::atoi(t.substr(0, t.find('.')).c_str());
}

// The shown results go: the next refresh reads them anew.
inline void PorzucWyniki(Wyniki& w) {
  w.PrzemieszczeniaPunktow.clear();
  w.SilyKoncowPretow.clear();
  w.SilyPunktowPosrednich.clear();
  w.ReakcjeWariantu.clear();
}

}  // namespace qd6::wyniki::warianty
