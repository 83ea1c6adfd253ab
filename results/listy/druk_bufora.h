#pragma once
// The report buffer (BuforListy) printed as a whole: the print description
// first, the print job begun when none is open, the page header and the
// description, then every line of the buffer in "Courier New" (lines that
// do not start with a blank are headings, in bold) and the picture when the
// description asked for it; the page ends as the task's print settings
// say. Shared by the summary window and the dialogs that print their data.
#include <functional>
#include <string>

namespace qd6::wyniki {

struct Wyniki;

// `tytul` names the job; `przedDrukiem` (may be empty) runs once the job
// is begun, before the lines are printed (the translation of the lines).
// False when the print was not asked for or could not begin (then said).
bool DrukujBuforListy(Wyniki& w, const std::string& tytul, const std::function<void()>& przedDrukiem = {});

}  // namespace qd6::wyniki
