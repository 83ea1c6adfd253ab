#pragma once
// The RC design command of plates, walls and shells and the opening of the
// design data of a place: the set file repaired or the first set made, the
// element results read or computed, the elements of the shown places
// selected, the layer flags and the load basis set; the window shows its
// popup afterwards. New places and the change of the designed variant of an
// accidental-load design belong here too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/belki_plaskie.h"

namespace qd6::wyniki {

struct Wyniki;

// The RC button of the results window ("Żelbet SGN").
void WymiarujZelbet(Wyniki& w);

// The data dialog of the current place of a plate, wall or shell in the
// code of the task; true when it ended with OK (for walls and shells false
// only when it did not). On OK the place is designed.
bool DaneZbrojeniaPlyty(Wyniki& w);
bool DaneZbrojeniaTarczy(Wyniki& w);
bool DaneZbrojeniaPowloki(Wyniki& w);

// A dialog of another part of the program, its modal result; without it
// "W opracowaniu" and the result Abort.
int DialogZewnetrzny(const Wyniki& w, const std::function<int()>& dialog);

// A new place for the shown elements (a plate or a wall).
void NoweMiejsceZbrojenia(Wyniki& w);
// The completion of the window pick of a new place of a plate or a wall:
// the picked elements alone are shown and form place n + 1 (n the places
// of .ZBO) with the last place's data as the template, in its data dialog,
// whose OK designs it; a cancelled dialog leaves the places and the shown
// elements as they were. False when nothing was picked or the dialog was
// cancelled.
// `opis` is the name the new place is offered (empty for a window pick).
bool WybierzObszarZbrojenia(Wyniki& w, const std::vector<std::int32_t>& elementy, const std::string& opis = "");
// "Nowe miejsce" > "Belka" > beam `numer` of .BLP (from 1): its strip
// (the elements that carry its number) becomes a new place named after
// the beam, in the plate's data dialog; a beam that a place already bears
// (`maMiejsce`) is refused with "To miejsce ma już zbrojenie", one with no
// elements with "Brak elementów do pokazania". True when the place was
// made.
bool WybierzBelkeZbrojenia(Wyniki& w, std::int32_t numer, bool maMiejsce);
// The thickness of a beam strip (cm) from its elements' thickness group.
void UstawWysokoscBelki(Wyniki& w, std::uint8_t grubosc);
// The accidental-load design of another variant: every set gets it.
void ZmienWariantZbrojenia(Wyniki& w, std::int32_t wariant);
// Shows the elements of the current places only (unless the user chose
// the fragment) and, for a shell place shown with "P" down, turns the view
// square to the place.
void ZaznaczElementyMiejsc(Wyniki& w);
// Turns the view of the task header square to the current shell place:
// x` from the first axis node to the second, z` normal to the plane of the
// three, y` = z` x x`. False (the view unchanged) when a node is missing
// or the three lie on a line.
bool WidokMiejscaPowloki(Wyniki& w);
// The view of the task header square to the axes given (their columns x`,
// y`, z`): x` to the right, y` up, the picture seen along z`.
void UstawWidokOsi(Wyniki& w, const Osie9& osie);
// Fcm and Ecm per thickness of the current material and the load history
// before the crack-driven design of an EN plate or shell.
void PrzygotujHistorieRys(Wyniki& w);

}  // namespace qd6::wyniki
