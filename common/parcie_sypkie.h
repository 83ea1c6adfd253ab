#pragma once
// The pressure of a bulk material (continuous-load kind 5) on a surface,
// one routine for the solver's loads and the editor's read-outs.
#include "common/rekordy_obciazen.h"

namespace qd6 {

// `typ`: P1 the level of the material's surface, P2 its unit weight
// (kN/m³), P3 the angle of internal friction in degrees (a value of 0 or
// less: minus the lateral ratio itself), P4 the loaded side, P5 .. P7 the
// marks of the vertical axis. `poziom`: the surface's level, `n`: its
// normal. The vertical pressure γ·depth and the lateral K·γ·depth,
// K = tan²(45° − φ/2), combine by the angle between the normal and the
// downward vertical into the normal pressure `pn` and the pressure along
// the slope `pt` (kPa, signed for the side); a surface no steeper than φ
// takes nothing, one between φ and 90° a linearly reduced share. With
// `stok` the unit direction along which `pt` acts: the downward vertical's
// part across the normal (zero for a level surface).
void NaciskMaterialuSypkiego(const TTypObcCiaglego& typ, long double poziom, const long double n[3], long double& pn,
                             long double& pt, long double* stok = nullptr);

}  // namespace qd6
