#pragma once
// "Usuń zbrojenie": the current design place of a plate, wall or shell
// removed from the task's RC files after the user's yes; the places above
// it step down by one and place 1 becomes current.
namespace qd6::wyniki {

struct Wyniki;

// True when the place was removed (the user said "Tak" and every file was
// written).
bool UsunZbrojenieMiejsca(Wyniki& w);

}  // namespace qd6::wyniki
