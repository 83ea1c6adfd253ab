#pragma once
// The full lists of the plane-element read-outs ("Pełna lista"): at every
// read plane element (or node, for nodal forces) the values each load
// variant gives alone, one block per place and one line per variant, with
// the variant's attribute.
#include "results/wyniki.h"

namespace qd6::wyniki {

// The design factor of plate moments of variant v in the full list: with
// "Obliczeniowe" of the shown envelope or variant, the (+) factor under
// "Sumowanie" or "Wybór ze stałych" of the envelope (under "Wg PN-B" of a
// variant), otherwise |γG| of a permanent variant (codes 1 and 10), 1 of a
// switched-off one and γQ of the others, times the dynamic factor while
// "Wsp.dynamiczny" is ticked; 1 without "Obliczeniowe".
double CzynnikMomentowPelnejListy(const Wyniki& w, int v);

// "Pełna lista" of a plane-element read-out at every read place of its
// kind, shown in the list window: moments (kOdczytMomentow) or membrane
// forces (kOdczytSilTarczowych) with their principal values, membrane
// forces being the membrane stresses times the element's thickness;
// transverse forces (kOdczytSilPoprzecznych: qx, qy or their shear stress,
// or the nodal forces at picked nodes); surface stresses
// (kOdczytNaprezenPlaskich: the four stresses, the principal pair and its
// angle, the greatest shear, the reduced stress); strains
// (kOdczytOdksztalcen). Each kind turns by its read-out's angle and takes
// its own design factors. OK removes the listed places. False when nothing
// was listed (no place, or results that cannot be read).
bool PokazPelnaListePlaskich(Wyniki& w, RodzajMiejsca rodzaj);

// "Pełny odczyt" of the envelope's plate moments (kOdczytMomentow) or
// membrane forces (kOdczytSilTarczowych) at every read element of the kind:
// per element and leading component (three, six in shells: the other
// triple follows) the three values of the kind in the combination of
// variants that makes that component largest (the maximum box) and least
// (the minimum box). A plate's moments turn by the read-out's angle, a
// shell's moments and membrane forces are projected into the common
// coordinate system while one is set. OK removes the read places of the
// kind. False when nothing was listed (not the envelope, no place, results
// that cannot be read, a ribbed shell with a common coordinate system:
// "W opracowaniu").
bool PokazPelnyOdczytPlaskichMaxMin(Wyniki& w, RodzajMiejsca rodzaj);

}  // namespace qd6::wyniki
