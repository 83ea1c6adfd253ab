#pragma once
// Unit forces: a force of -1000 kN along X, Y or Z at each picked node,
// each node's force then written as a load case of its own named
// "Jednostkowe", the direction kept in the case record (byte 213), so that
// the results give the influence of a unit load at each node.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// The direction code of a unit-force case (byte 213 of its record).
enum KierunekJednostkowej : std::uint8_t { JednostkowaX = 1, JednostkowaY = 2, JednostkowaZ = 3 };

// The unit forces picked so far, one record a node in pick order, with the
// direction code of the direction the node was first picked in.
struct SilyJednostkowe {
  std::vector<TSilaSkupiona> Sily;
  std::vector<std::uint8_t> Kierunki;
};

// The picked nodes (`e.ZbiorWyboru`) get the unit force along `kierunek`;
// a node picked again in another direction keeps both components.
void PrzypiszSilyJednostkowe(const Edytor& e, KierunekJednostkowej kierunek, SilyJednostkowe& s);

// One load case a record appended to .WAR and its force to .SKU (the cases
// numbered after the task's last), the task header written. The case record
// is the open case's with its own loads left out. Returns the number of
// cases made, or -1 when a file could not be written (its message shown;
// the header then keeps the old count).
[[nodiscard]] int ZapiszSilyJednostkowe(Edytor& e, const SilyJednostkowe& s);

}  // namespace qd6::edytor::obciazenia
