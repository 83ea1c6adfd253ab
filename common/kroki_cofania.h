#pragma once
// The editor's undo steps are files beside the task ("$W$.000", "$B$.000"
// and the like: a prefix, a point and the step number). They belong to one
// session of the editor: its start, its close (however the window is
// closed), "Obliczenia" and the start of the results program end the
// history, and a solver run that ends while no editor is open removes any
// left behind (by an editor that was killed, or one that ended before its
// own cleaning).
#include <string>

namespace qd6 {

// Removes every undo step file of the folder (the current one when empty).
void UsunPlikiKrokowCofania(const std::string& folder);

}  // namespace qd6
