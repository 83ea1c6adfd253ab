#pragma once
// A dialog of the results program registered for the form checks, made
// from a fresh state as a new place or a new task opens it (before its
// set is read).
#include <memory>

#include "results/wyniki.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

template <class F>
ui::FormRegistration RejestracjaFormy(const char* nazwa) {
  return {"Varnel6", nazwa, [] { return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<F>(w); }); }};
}

}  // namespace qd6::wyniki
