#pragma once
// Pressures of a stored bulk solid on the shell elements of a circular
// silo: the cylindrical wall by Janssen's depth function (a slender silo)
// or its squat form, its flat bottom, and the conical hopper below the
// wall. Each run appends its own continuous-load types of kind 6 ("Na
// walec", "Na stożek", "Na dno") holding the load's magnitude and gives
// every element of that part a pressure record holding its dimensionless
// factor of that magnitude.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

namespace obciazenia {

// The lateral pressure ratio of an angle of internal friction (degrees):
// K = 1,1·(1 − sin φi); and back: φi = arcsin(1 − K/1,1).
double IlorazParciaBocznego(double fiStopnie);
double KatTarciaWewnetrznego(double K);

// The lowest and the highest z of the nodes the sketch shows (every node
// before the sketch has placed them); false when the model has no node.
bool ZakresWysokosci(const Edytor& e, double& najnizszy, double& najwyzszy);

enum class WynikSilosu {
  Zadano,         // the types appended and the factors laid
  Nic,            // fewer than three points: nothing done
  BrakUkladu,     // the picked nodes give no frame: message, nothing written
  NieSmukly,      // "To nie jest silos smukły": load editing ends
  Smukly,         // "To jest silos smukły": load editing ends
};

// The run of the picked points (in picking order): three give the
// cylindrical wall, four or more the hopper (three on its upper ring, the
// fourth on its generatrix). `typ` is the type the silo dialog filled (Z,
// γ, φi, μ, the angle of repose or the hopper's factor, the multiplier
// texts); the run names and completes each type it appends, and leaves
// the last one's number in `numer`. The messages are shown here.
WynikSilosu LiczParcieSilosu(Edytor& e, const std::vector<TPunkt3>& punkty, TTypObcCiaglego typ, std::int32_t& numer);

// What the pressure painter leaves after drawing the case's pressures
// `lista`: when the last drawn record's type is a silo type, its
// characteristic depth z0 and the vertical pressure at the foot of the
// drawn silo elements, pvft = γ·z0·(1 − e^(−(Z − zlow)/z0)), for the
// hopper run that follows.
void PrzejscieSilosu(Edytor& e, const std::vector<TCisnienie>& lista, const std::vector<TTypObcCiaglego>& typy);

// The multipliers of the silo pressures of the open case: of its records
// on drawn elements, the first of a type "Na walec" gives the wall's Ch and
// Cw, the first "Na stożek" the hopper's multiplier, else the first "Na
// dno" the bottom's (`EtykietaTrzeciego` says which; empty for none). The
// type numbers are kept for the write-back; false when the case holds no
// silo pressure.
struct MnoznikiSilosu {
  std::string Ch, Cw, Trzeci, EtykietaTrzeciego;
  std::int32_t Walec = 0, Stozek = 0, Dno = 0;
};
bool CzytajMnoznikiSilosu(Edytor& e, MnoznikiSilosu& m);
// The texts written back (5 characters at most): Ch and Cw into the wall's
// type, the third into the second multiplier of the hopper's and the
// bottom's types; .TYC rewritten whole and the model marked changed.
bool ZapiszMnoznikiSilosu(Edytor& e, const MnoznikiSilosu& m);

}  // namespace obciazenia
}  // namespace qd6::edytor
