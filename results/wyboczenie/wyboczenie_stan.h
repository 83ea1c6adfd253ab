#pragma once
// The state of the buckling analysis of bars, kept for the program's run:
// the result shared with the steel and timber member design and with the
// drawing, the choices of the footing and node dialogs, the mode of the
// critical-force read-out and the mode shape it draws. One group of the
// results program's state (Wyniki::Wyboczenie).
//
// Units: forces kN, lengths m. Plane 1 ("Y") is the deflection along the
// member's local y' (bending about z'), plane 2 ("Z") the deflection along
// z' (bending about y').
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qd6::wyniki {

struct TWynikWyboczenia {
  double MuY = 1, NcrY = 0, MuZ = 1, NcrZ = 0;
};

// The sway choice of the node dialog for one direction.
enum TPrzesuwnosc : std::uint8_t {
  Nieprzesuwny = 0,
  Przesuwny = 1,
  MiJeden = 2,  // the member taken as pin-ended in that plane (μ = 1,0)
};

// What the analysis asks of the results window; missing ones are skipped.
struct TOknoWyboczenia {
  // Marks a member node on the picture while its node dialog is open
  // (`zaznacz` false: the node's plain mark again).
  std::function<void(int x, int y, bool zaznacz)> ZaznaczWezel;
  // The size of the picture (the node dialog is kept inside it).
  std::function<std::array<int, 2>()> RozmiarRysunku;
};

struct TStanWyboczenia {
  TWynikWyboczenia WynikWyboczenia;
  bool NieWyznaczonoY = false, NieWyznaczonoZ = false;
  bool StopaNormowa = false;   // fixed bases by the PN-90/B-03200 rule
  bool PytajOStope = true;     // the footing question is asked
  std::uint8_t PrzesuwnoscY = Nieprzesuwny, PrzesuwnoscZ = Nieprzesuwny;
  bool WyboczenieScisle = false;  // "Ścisłe": the exact flexibility of the structure
  bool PierwszePytanie = true;    // the next node dialog is the first of the computation
  bool TrybWyboczenia = false;    // the critical-force read-out is on
  // The mode shape, per analysis node: the deflection in plane 1, in plane 2.
  std::vector<std::array<double, 2>> PostacWyboczenia;
  std::uint8_t PlaszczyznaPostaci = 1;
  // The member: its first and last node (store positions) and its bars
  // (1-based, in order from the first node).
  std::int32_t PierwszyWezelPreta = 0, OstatniWezelPreta = 0;
  std::vector<std::int32_t> ZbiorWyboru;
  // The ordinate scale of the drawn mode (at least 1).
  int SkalaPostaciWyboczenia = 1;
  // The variant shown before the read-out began (it shows variant 1
  // instead of the envelope).
  std::int32_t WariantPrzedTrybem = 0;
  TOknoWyboczenia Okno;
};

}  // namespace qd6::wyniki
