#pragma once
// The loads of the open load case on the sketch: self weight, pressures,
// line loads on bars, point forces, field forces, temperatures and forced
// displacements, each kind scaled to its own largest value, arrows drawn
// the way the load acts.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Full lengths in pixels of the largest point-force arrow and of the
// largest line-load symbol.
inline constexpr int kWymiarSilySkupionej = 30;
inline constexpr int kWymiarObcLiniowego = 30;

void RysujObciazenia(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// Full length of a load symbol of `wymiar` pixels on the printer (dots) or
// the screen (pixels), times the load magnification of the status bar.
double PelnaDlugosc(const Edytor& e, int wymiar);

// The pressures of plane elements and the line loads of bars of the records
// given, by the display of pressures (the distributed-load display draws
// the records of every field case at once).
void RysujCisnienia(ui::Canvas& c, Edytor& e, const std::vector<TCisnienie>& lista, int szerokosc, int wysokosc);
void RysujObciazeniaPretow(ui::Canvas& c, Edytor& e, const std::vector<TObcLiniowe>& lista);

// Whether the face can be chosen: some temperature of the open case
// differs between its faces, in a beam, frame, grillage, plate or shell.
bool StronyTemperaturDostepne(Edytor& e);

}  // namespace qd6::edytor
