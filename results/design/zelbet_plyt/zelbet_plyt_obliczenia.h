#pragma once
// The design runs of reinforced-concrete plates, walls and shells: each
// designs every shown plane element with the set of its design place and
// writes the element results (.ZBP, .ZBT, .ZB3); the membrane design rule
// of walls and shells; the shear check of plate points; the layer flags
// that the menus and the list read after a run.
#include <array>
#include <cstdint>

#include "results/design/zelbet_plyt/zelbet_plyt_przekroj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"

namespace qd6::wyniki {

struct Wyniki;

// A run that stopped at a result which is no number (BledneDaneWynikow)
// says "Niepoprawne dane" with it; nothing was written.
void ZglosBledneDaneWynikow(Wyniki& w);

// ---- plates ----

// The plate run (model type 9).
void ZbrojPlyte(Wyniki& w);
// The thickness groups from .GRU into GrubosciElementow (hX, hY; the other
// four reals of an entry kept) and the load-history table sized with the
// mean thickness of each group: of its two design thicknesses, or with
// `sredniaRekordu` (walls and shells) of the first two reals of its record.
void PrzebudujGrubosciElementow(Wyniki& w, bool sredniaRekordu = false);
// The thickness entry of element j: its group's entry, with the centroid
// eccentricity of a beam strip in reals 3 and 4.
TWpisGrubosci WpisGrubosciElementu(Wyniki& w, std::int32_t j);
// The bending stresses of variant `wariant` at the bottom faces
// (GrawitacyjneNaprezenia: -6 M / h² of Mx, My in the bar axes, MPa), each
// by the thickness of its direction, or with `pierwszaGrubosc` all three
// (Mxy too) by the first thickness of the element's entry.
void NaprezeniaGrawitacyjne(Wyniki& w, std::int32_t wariant, bool pierwszaGrubosc = false);

// ---- walls ----

// The membrane design rule: the tension to be carried by the X and Y bars
// (MPa, -1 overloaded) and the strut compression (MPa, or a negative code:
// PN-B any negative value marks the concrete; PN-EN -1 the X bars, -2 the
// Y bars, -3 the concrete). Stresses MPa, tension positive; ν the strength
// reduction of cracked concrete.
struct TSilyTarczy {
  double Fx = 0, Fy = 0, Fc = 0;
};
TSilyTarczy SilyZbrojeniaTarczyPNB(double sx, double sy, double txy, double ni, double fcd);
TSilyTarczy SilyZbrojeniaTarczyEN(double sx, double sy, double txy, double ni, double fcd);
// The area (mm²/m) of direction 1 (X) or 2 (Y) for the tension F (MPa) in
// a wall of thickness h (m).
double PoleZbrojeniaTarczy(Wyniki& w, int kierunek, const TZbrojeniePlyty& R, double maksRozstaw, double minPole,
                           double procentBetonu, double procentMin, double h, double F);
// Designs one stress triple into the wall record, keeping maxima.
void ZbrojenieTarczyDlaSil(Wyniki& w, TZbrojeniePlyty& R, double sx, double sy, double txy, double h, double ni);
// ν = 0.6 (1 - fck/250) of the current set.
double WspolczynnikNi(Wyniki& w);
// The wall run (model type 8).
void ZbrojTarcze(Wyniki& w);

// ---- shells ----

// The shell run (model type 10).
void ZbrojPowloke(Wyniki& w);
// The 104-byte records of the drawn state from the shell records: the
// bending layers, or the membrane directions (first two area slots, the
// concrete mark and the thickness in the third and fourth).
TZbrojeniePlyty RekordStanuPowloki(const TZbrojeniePowloki& r, bool zginanie);

// ---- after a run ----

// The layer flags of the elements shown (of the current place, of every
// place when NrMiejsca is 0): required, provided and overloaded
// reinforcement, and the painter flags.
void UstawFlagiWarstwZbrojenia(Wyniki& w);
// The code of the shown layer: plate and bending state 1 dX .. 4 gY, wall
// and membrane state 5 X, 6 Y, 1 when none is ticked.
int WybranaWarstwaZbrojenia(Wyniki& w);

// ---- shear ----

// Whether plate element i (thickness h, m) needs shear reinforcement in
// the direction chosen (TarczaX ticked: X, else Y); VEd receives the
// governing transverse force (kN/m).
bool WymagaZbrojeniaNaScinanie(Wyniki& w, std::int32_t i, double h, double& VEd);

}  // namespace qd6::wyniki
