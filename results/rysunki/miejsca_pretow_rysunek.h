#pragma once
// The stored RC design places on the picture: each bar place's shown bars
// in red, 3 pixels wide, its number on aqua at the middle of the box round
// them (kept in EtykietyMiejsc); the place designed last also carries the
// bars and stirrups required at its largest moment and at its largest
// shear force. In a plate, the beam places instead.
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

void RysujMiejscaPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// The beam places of a plate stored in the task's .ZBD: each place's lines
// on shown elements in red, 3 pixels wide, its number on aqua at the middle
// of the box round them (the label to the left and upwards); each labelled
// place goes into EtykietyMiejsc of the place design. False (nothing
// drawn) when the task is no plate or has no .ZBD.
bool RysujMiejscaBelekPlyty(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// While a column, a footing, a strip footing or a wall is picked for
// design (WyborPodpor): a square of ±5 pixels at each shown support node of
// the choice (WezlyPodpor). For a column "Zbr" on aqua at the supports that
// already have a column place in .ZBB, for a footing "Stopa" at those
// picked already; the largest vertical reaction of the others
// (characteristic with "Charakterystyczne" ticked, design otherwise) in kN
// on lime at its node.
void RysujDaneBelekFundamentu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki

namespace qd6::wyniki {

// The screen point of abscissa x (m) along the run of the place's bars.
ui::TPoint PunktMiejsca(const Wyniki& w, const std::vector<TPretMiejsca>& prety, double x);

}  // namespace qd6::wyniki
