#pragma once
// The layers of plane-element results for the shown variant or the
// envelope: the moment layer, the transverse forces, the strains, the face
// stresses and membrane forces (with ribbed slabs and the user's thickness
// multipliers), the stress state of one element for read-outs, and the
// values the map, isoline, view and number painters draw (one per node,
// averaged over the shown elements, or one per element).
#include <array>
#include <cstdint>

#include "common/rekord.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

#pragma pack(push, 1)
// .MNG: the user's stress multipliers of the elements of one material and
// one thickness group (written by the thickness-multiplier dialog).
struct TMnoznikGrubosci {
  std::int32_t Material;   // 0
  std::int32_t Grupa;      // 4
  double Gorny;            // 8: upper face (face sign <= 0)
  double Dolny;            // 16: lower face (face sign > 0)
  double Tarczowy;         // 24: the membrane part
};
#pragma pack(pop)
QD6_ROZMIAR(TMnoznikGrubosci, 32);
QD6_POLE(TMnoznikGrubosci, Grupa, 4);
QD6_POLE(TMnoznikGrubosci, Gorny, 8);
QD6_POLE(TMnoznikGrubosci, Dolny, 16);
QD6_POLE(TMnoznikGrubosci, Tarczowy, 24);

// The moment layer into WynikiElementowPlaskich: mx, my, −mxy (my, mx with
// "Wektor"), -, m1, m2, the principal angle. False when .SWP cannot serve
// it (its message given).
bool PoliczMomentyElementow(Wyniki& w);
// SilyTnaceElementow: qx, qy [kN/m] and the largest transverse shear
// stress [MPa]; with "Pokaż razem" in the envelope 2n records.
bool PoliczSilyTnaceElementow(Wyniki& w);
// The transverse forces qx, qy [kN/m] and their largest shear stress
// [MPa] of element e in variant v, characteristic, as the layer takes them
// for a variant (the twisting part and the derived task's records added).
std::array<double, 3> SilyTnaceWariantu(Wyniki& w, int e, int v);
// The factor of the design transverse forces of variant v ("Obliczeniowe"
// of the variant menu): by PN-B the (+) factor, by PN-EN γG of a permanent
// variant else γQ; 1 for characteristic values.
double MnoznikTnacych(const Wyniki& w, int v);
// The third strain of element e: a wall in plane stress and a shell carry
// none of their own and take the smaller in magnitude of ex and ey (ey
// when equal); other elements keep ez.
double TrzecieOdksztalcenie(const Wyniki& w, int e, double ex, double ey, double ez);
// OdksztalceniaElementow of the shown variant from .EPS (the envelope has no
// strain layer: the array keeps what it held).
bool PoliczOdksztalceniaElementow(Wyniki& w);
// The face stresses [MPa] (stress layer) or the membrane forces [kN/m]
// (membrane layer) into WynikiElementowPlaskich: x, y, z, xy, the principal
// values and their angle. False, with "Zły opis grubości gęstożebrowej",
// when a ribbed slab's group has no usable description.
bool WczytajNaprezeniaPowierzchni(Wyniki& w);

// The stresses σx, σy, σz, τxy [MPa] of element e from its record r
// (characteristic, untouched by any turning): the membrane stresses of
// walls and axisymmetric models, the face stresses of the shown face of a
// plate or shell (`wsp`, `fx`, `fy`, `fxy` as for NaprezeniaPlaskieWPunkcie),
// the layer share of a double element applied.
struct DaneGrubosci;
std::array<double, 4> NaprezeniaRekorduPlaskiego(const Wyniki& w, const DaneGrubosci& d, int e, TWynikPlaskiego r,
                                                 double wsp, double fx, double fy, double fxy);
// The stress state of element e for a read-out: σx, σy, σz, τxy, σ1, σ2,
// the principal angle, τmax, the reduced stress and the two values of a
// masonry wall [MPa]. `wsp` is the bending factor (face multiplier × 6/h²)
// of a plain plate or shell, `fx`, `fy`, `fxy` the face factors of a
// ribbed slab.
void NaprezeniaPlaskieWPunkcie(Wyniki& w, int e, bool bezTransformacji, double kat, double wsp, double fx, double fy,
                               double fxy, std::array<double, 11>& wynik);

// The layer's file check and loader for the active surface layer, then
// the values of the painters (PrzygotujWartosciMapy). False, with its
// message, when the layer's result file is missing or damaged.
bool OdswiezWarstwePlaska(Wyniki& w);

// The values the painters of the active surface layer draw: WartosciMapy
// (one per node averaged over the shown elements, or one per element for
// "Liczby"), WartosciElementowMapy, ElementyNaMapie, JednostkaMapy and
// whether a colour legend is due.
void PrzygotujWartosciMapy(Wyniki& w);

// The face factors of element e for a stress read-out
// (NaprezeniaPlaskieWPunkcie): `wsp` the bending factor m·6/t² of a plain
// plate or shell (m the user's multiplier of the face shown, t the
// thickness of the group shown), or for a ribbed slab the fibre distances
// over the second moments of the face shown in `fx`, `fy`, `fxy`. False
// when a ribbed group cannot be described.
bool CzynnikiLicaElementu(const Wyniki& w, int e, double& wsp, double& fx, double& fy, double& fxy);

// The thickness of element e's group (the second group for the second
// layer of a double element while "Drugie elem." is checked).
double GruboscElementu(const Wyniki& w, int e);

}  // namespace qd6::wyniki
