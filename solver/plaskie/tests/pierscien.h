#pragma once
// The thick ring of the axisymmetric tests: nr elements in one row between
// the radii a and b, nodes 1 .. nr + 1 below and nr + 2 .. 2 nr + 2 above,
// under an internal pressure p given as a ring load (continuous-load type of
// kind 3) on the inner edge of element 1, from node 1 to node nr + 2.
#include "common/rekordy_obciazen.h"

namespace qd6::kalder::test {

inline TTypObcCiaglego TypCisnieniaPierscienia(double p) {
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  t.P[0] = static_cast<float>(p);
  return t;
}

inline TObcLiniowe CisnienieWewnatrzPierscienia(int nr) {
  TObcLiniowe lic{};
  lic.Element = 1;
  lic.Wezel1 = 1;
  lic.Wezel2 = nr + 2;
  lic.Schemat = 1;
  lic.Typ = 1;
  return lic;
}

}  // namespace qd6::kalder::test
