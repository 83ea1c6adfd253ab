#pragma once
// The strength hypothesis asked before reduced stresses are shown: the
// hypothesis dialog, unless "Nie pytaj więcej" was confirmed earlier in
// the run.
namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

// True when a hypothesis is in force: at once after "Nie pytaj więcej",
// else when the dialog closes with OK.
bool WybierzHipoteze(Wyniki& w, TFormWyniki& okno);

}  // namespace qd6::wyniki
