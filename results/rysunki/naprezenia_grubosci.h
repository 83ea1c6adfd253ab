#pragma once
// Stresses across the thickness at a read-out place of a plate or shell:
// the face stresses of an element from its membrane components and moments,
// and the small isometric sketch of a piece of the slab with the linear
// course of σx` and σy` from the top face to the bottom face on two of its
// side faces, drawn above the place instead of the stress label.
#include <array>
#include <cstdint>

#include "results/stan_rysunku.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The stresses (MPa) of one face: σx, σy, τxy of the variant (or of the
// envelope's maximum), then of the envelope's minimum (0 for a variant).
using NaprezeniaLica = std::array<double, 6>;

// The face stresses of plane element e (1-based) for the shown variant or
// the envelope: membrane part ± moment × the fibre factor (6/t² of a solid
// section, 12 z/h³ of a ribbed one), the thickness multipliers of .MNG
// applied, design factors with "Obliczeniowe". False when the element's
// thickness cannot give a factor (nothing is drawn then).
bool NaprezeniaLicowElementu(Wyniki& w, std::int32_t e, NaprezeniaLica& gora, NaprezeniaLica& dol);

// The sketch at read-out place `miejsce` of element e: the slab piece, the
// axes, the hatch of σx` (right face) and σy` (left face) between the face
// values and their labels, the leader to the place and "+z`" on the top.
void RysujNaprezeniaNaGrubosci(Wyniki& w, TMiejsceOdczytu& miejsce, ui::Canvas& c, std::int32_t e, int szerokosc,
                               int wysokosc);

}  // namespace qd6::wyniki
