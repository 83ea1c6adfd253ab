#pragma once
// Section resistances of the steel section in hand: tension with the
// weakening by holes, compression reduced by local buckling of class-4
// walls, shear along both directions reduced by shear buckling of slender
// walls, and bending about both axes with the plastic reserve or the
// reduction of class-4 walls; the local-buckling factor of a compressed wall
// and the shear-bending reductions. Every step can write its lines of the
// member report.
#include <cstdint>
#include <string>
#include <utility>

#include "common/bufor_listy.h"
#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The local-buckling factor φp of an outstand or an internal wall (b, t in
// mm, ν the mean-stress factor of its edges: 1 uniform compression, 0 pure
// bending) and the wall's strength. False after "Zbyt smukła ścianka w
// przekroju: " when λp exceeds 3.
[[nodiscard]] bool WspolczynnikPWspornikowej(const Wyniki& w, TStanStali& s, TBuforListy* raport, const std::string& nazwa, double b,
                                             double t, double ni, double& fiP, double& fd);
[[nodiscard]] bool WspolczynnikPPrzeslowej(const Wyniki& w, TStanStali& s, TBuforListy* raport, const std::string& nazwa, double b,
                                           double t, double ni, double& fiP, double& fd);

[[nodiscard]] bool NosnoscRozciagania(const Wyniki& w, TStanStali& s, TBuforListy* raport);
[[nodiscard]] bool NosnoscSciskania(const Wyniki& w, TStanStali& s, TBuforListy* raport);
// `maZbior`: a member is being designed (then a wall too slender in shear is
// reported).
[[nodiscard]] bool NosnoscScinania(Wyniki& w, TBuforListy* raport, bool maZbior);
[[nodiscard]] bool NosnosciZginania(Wyniki& w, bool plastyczna);

// All four in order, each while the ones before succeeded.
[[nodiscard]] bool NosnosciPrzekroju(Wyniki& w, bool plastyczna, bool maZbior = false);

// The compression and tension moduli of the axis (1 strong, 2 weak) for the
// sign of the moment (swapped for a negative one).
std::pair<double, double> WskaznikiZginania(const TStanStali& s, int os, double moment);

// The bending resistance of the axis for the sign of the moment (kNm), the
// smallest wall factor of a class-4 axis in `psi`. False when a wall is too
// slender.
[[nodiscard]] bool NosnoscNaZginanie(Wyniki& w, int os, bool plastyczna, TBuforListy* raport, double moment,
                                     double& MR, double& psi);

// The reductions of the bending resistances by the shear parallel to the
// web (axis 1) and to the flanges (axis 2).
double WspRedukcjiMR1(const TStanStali& s, double V2);
double WspRedukcjiMR2(const TStanStali& s, double V1);

// The axis letters of the code in force (axis 1, axis 2).
const char* LiteraOsi(const TStanStali& s, int os);

}  // namespace qd6::wyniki
