#pragma once
// Read-out labels moved by the mouse: a press of the left button inside a
// label's box on the sketch grabs it, the mouse drags its outline and the
// release puts the label there (its offset from the item it describes is
// kept in the entry). A press beside every label goes on to the pick.
#include "ui/geometria.h"

namespace qd6::edytor {

class TFormDane;
struct ListyOpisow;

// The label whose box, as last drawn on the screen, holds (x, y) strictly
// inside; -1 when none does.
int OpisPodMysza(const ListyOpisow& o, int x, int y);

// Wraps the sketch's mouse handlers of `okno` so that labels are grabbed
// before the press reaches them.
void PodlaczChwytanieOpisow(TFormDane& okno);

}  // namespace qd6::edytor
