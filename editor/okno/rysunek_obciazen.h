#pragma once
// The loads of the open load case on the sketch: self weight, pressures,
// line loads on bars, point forces, field forces, temperatures and forced
// displacements, each kind scaled to its own largest value, arrows drawn
// the way the load acts.
#include "ui/canvas.h"

namespace qd6::edytor {

void RysujObciazenia(ui::Canvas& c, int szerokosc, int wysokosc);

// How the pressures of the open case are drawn: 1 colours ("Kolory"),
// 2 prisms ("Słupki"), 3 edges ("Brzegi"), 4 vectors ("Wektory").
int& PokazCisnien();
// How the shrinkage of plane elements is drawn, by the same codes
// (1 colours at start).
int& PokazSkurczu();
// How the temperatures of plane elements are drawn, by the same codes (1
// colours at start); the vector and prism codes write the node values.
int& PokazTemperatur();
// "Pokaż odczyty" of the shrinkage menu: the "Odczyt skurczu" labels drawn.
bool& OdczytySkurczuWidoczne();

}  // namespace qd6::edytor
