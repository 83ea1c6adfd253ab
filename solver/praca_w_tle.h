#pragma once
// Long library calls of a stage (the ordering, factorisation and refinement
// of the sparse path) run on a worker thread, while the calling thread --
// the window's -- keeps turning the message loop: the window repaints and
// answers "Koniec" while the factorisation runs. The work reports its
// progress to a stand-in window; the calling thread hands each report to
// the real window in the order it came, so the stage shows exactly what it
// would show on one thread. A message the work shows waits for the
// calling thread to show it and for the user's answer.
//
// The arithmetic is the same on either thread (same code, same rounding
// mode and x87 precision: a new thread starts with the process defaults,
// which nothing in the solver changes).
#include <functional>

#include "solver/okno_obliczen.h"

namespace qd6::kalder {

// Runs praca(stand-in window) on a worker thread; meanwhile hands its
// reports to `okno` and calls okno.PrzetworzKomunikaty() about every
// 20 ms. `watki`: the library threads the worker sets for itself first (the
// OpenMP thread count belongs to the thread that sets it). An exception of
// the work is thrown here again. Returns what praca returned.
bool WykonajWTle(OknoObliczen& okno, int watki, const std::function<bool(OknoObliczen&)>& praca);

}  // namespace qd6::kalder
