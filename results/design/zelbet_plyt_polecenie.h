#pragma once
// The RC design command of plates, walls and shells and the opening of the
// design data of a place: the set file repaired or the first set made, the
// element results read or computed, the elements of the shown places
// selected, the layer flags and the load basis set; the window shows its
// popup afterwards. New places and the change of the designed variant of an
// accidental-load design belong here too.
#include <cstdint>

namespace qd6::wyniki {

// The RC button of the results window ("Żelbet SGN").
void WymiarujZelbet();

// The data dialog of the current place of a plate, wall or shell in the
// code of the task; true when it ended with OK (for walls and shells false
// only when it did not). On OK the place is designed.
bool DaneZbrojeniaPlyty();
bool DaneZbrojeniaTarczy();
bool DaneZbrojeniaPowloki();

// A new place for the shown elements (a plate or a wall).
void NoweMiejsceZbrojenia();
// The accidental-load design of another variant: every set gets it.
void ZmienWariantZbrojenia(std::int32_t wariant);
// Shows the elements of the current places only (unless the user chose
// the fragment) and, for a shell place, fixes its reinforcement axes.
void ZaznaczElementyMiejsc();
// Fcm and Ecm per thickness of the current material and the load history
// before the crack-driven design of an EN plate or shell.
void PrzygotujHistorieRys();

}  // namespace qd6::wyniki
