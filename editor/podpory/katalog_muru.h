#pragma once
// The masonry units a wall under a slab may be built of: six groups, each
// unit with the modulus of the wall, the unit weight of the wall material
// and, for some, the wall thickness the unit implies. A unit's code is the
// group digit "1".."6" and the item letter "a", "b", ...
#include <string>
#include <vector>

namespace qd6::edytor {

struct JednostkaMuru {
  const char* Pozycja;  // the text of the group's list
  const char* Nazwa;    // the name a stored code is shown by
  double E;             // MPa
  double Ciezar;        // kN/m³
  double Grubosc;       // m; 0 when the unit implies none
};

struct GrupaMuru {
  const char* Nazwa;  // the group's radio button
  std::vector<JednostkaMuru> Jednostki;
};

// The six groups in code order.
const std::vector<GrupaMuru>& KatalogMuru();

// The unit of code (grupa, pozycja), or nullptr for any other code.
const JednostkaMuru* JednostkaMuruKodu(char grupa, char pozycja);

// The name of a stored code; empty for an unknown code.
std::string NazwaMuru(char grupa, char pozycja);

}  // namespace qd6::edytor
