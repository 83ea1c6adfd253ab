#pragma once
// A set-up step of a benchmark that must succeed: when a task file cannot be
// written or read, the benchmark program ends saying where, instead of
// timing a run on missing or stale files.
#include <cstdio>
#include <cstdlib>
#include <source_location>

#include "common/plik_zadania.h"

namespace qd6::bench {

inline void Wymagaj(bool ok, const std::source_location gdzie = std::source_location::current()) {
  if (ok) return;
  std::fprintf(stderr, "bench: the set-up step at %s:%u failed\n", gdzie.file_name(),
               static_cast<unsigned>(gdzie.line()));
  std::exit(1);
}

inline void Wymagaj(StanPliku s, const std::source_location gdzie = std::source_location::current()) {
  Wymagaj(s == StanPliku::Ok, gdzie);
}

}  // namespace qd6::bench
