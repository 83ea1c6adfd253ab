#pragma once
// The concrete of the task's RC design: the modulus of a class under the
// task's code, a concrete material of a class added to the task's
// materials, and the coefficient of the .HYD design data.
#include <cstdint>

#include "common/rekord.h"
#include "common/rekordy_modelu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

#pragma pack(push, 1)
// .HYD: the design data p, q, r, s (32 bytes; only the first record counts).
struct TDaneHybrydy {
  double P, Q, R, S;  // 0, 8, 16, 24
};
#pragma pack(pop)
QD6_ROZMIAR(TDaneHybrydy, 32);
QD6_POLE(TDaneHybrydy, Q, 8);
QD6_POLE(TDaneHybrydy, R, 16);
QD6_POLE(TDaneHybrydy, S, 24);

// The class of the task's own concrete ("Inny") in the EN list.
inline constexpr int KlasaBetonuInnyEN = 15;

// Ecm [MPa] of concrete class `klasa` (1-based, as stored in design data and
// materials): under EN (`en`) from the class's fck (`fckInnego` for the own
// concrete) by EN 1992-1-1 table 3.1 scaled by the aggregate `kruszywo`
// (0 basalt 1.2, 1 quartzite 1.0, 2 limestone 0.9, 3 sandstone 0.7, other
// 1.0) and truncated to whole MPa; under PN-B-03264:2002 its table 2, the
// aggregate not counted. 0 for a class outside the lists.
double WspolczynnikBetonu(bool en, int klasa, int kruszywo, double fckInnego = 0);

// Appends to the task's .MAT a concrete material of class `klasa` made from
// the template: named "Beton C" + the EN class when the template's code
// text holds "PN-EN" (keeping its aggregate), else "Beton B" + the PN-B
// class (aggregate 0 for the modulus), with the class and its Ecm. False
// after the message when the file cannot be written or the class is not
// in the list.
bool ZapiszNazweBetonu(const Wyniki& w, const TMaterial& wzor, int klasa);

// 0.028·p·q·r·s of the first .HYD record; 0 when there is none (after the
// message when the file is damaged).
double WspolczynnikHybrydy(const Wyniki& w);

}  // namespace qd6::wyniki
