#pragma once
// The non-linear behaviour of a subsoil of plane elements as the first
// record of its description (.TGR) keeps it: one-sided (byte 43) with its
// upward limit, or limited (byte 44) with its upward and bearing limits
// (kPa, at 72 and 76), and the friction coefficient at 80.
#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct CechyNieliniowePodloza {
  bool Jednostronne = false, Ograniczone = false;
  double GranicaOdrywania = 0, GranicaNosnosci = 0;
  // The friction coefficient, 0 without friction.
  double Tarcie = 0;
};

// The flags and limits into the record; the friction only when above 0
// (the field holds the excavation depth of a layered subsoil otherwise).
inline void ZapiszCechy(const CechyNieliniowePodloza& c, TPodloze& t) {
  t.Jednostronne = c.Jednostronne ? 1 : 0;
  t.Ograniczone = c.Ograniczone ? 1 : 0;
  t.GranicaOdrywania = static_cast<float>(c.GranicaOdrywania);
  t.GranicaNosnosci = static_cast<float>(c.GranicaNosnosci);
  if (c.Tarcie > 0) t.Wartosc80 = static_cast<float>(c.Tarcie);
}

inline CechyNieliniowePodloza CechyZRekordu(const TPodloze& t) {
  return {t.Jednostronne != 0, t.Ograniczone != 0, t.GranicaOdrywania, t.GranicaNosnosci, t.Wartosc80};
}

}  // namespace qd6::edytor
