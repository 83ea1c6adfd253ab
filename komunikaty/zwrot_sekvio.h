#pragma once
// The wait of the editor and the results program for the section program's
// hand-back file SKV.
#include <string>

#include "common/plik_zadania.h"

namespace qd6 {

// Waits for the hand-back file `skv` while the caller's windows stay alive
// (at most two hours, or until the application ends), then up to 2.592 s
// for it to fill; reads whether the user accepted the section and erases
// the file. False when the file never came; `stan` is the state of the read
// (a file still empty after the wait reads as not accepted).
bool CzekajNaZwrotSekvio(const std::string& skv, bool& zaakceptowano, StanPliku& stan);

}  // namespace qd6
