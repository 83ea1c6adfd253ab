#pragma once
// Painters of marks on bars that the sketch draws while their items of the
// bars and Show menus are ticked: shear bars and cables (each shown bar 3
// pixels wide in green between its ends), and the labels of the cable
// read-outs at the middles of their bars.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujWsporniki(Edytor& e, ui::Canvas& c);
void RysujCiegna(Edytor& e, ui::Canvas& c);
void RysujOdczytyCiegien(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
