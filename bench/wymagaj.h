#pragma once
// A set-up step of a benchmark that must succeed: when a task file cannot be
// written or read, the benchmark program ends saying where, instead of
// timing a run on missing or stale files. (The place of the call comes from
// the compilers' built-ins: clang 14 has no std::source_location.)
#include <cstdio>
#include <cstdlib>

#include "common/plik_zadania.h"

namespace qd6::bench {

inline void Wymagaj(bool ok, const char* plik = __builtin_FILE(), unsigned linia = __builtin_LINE()) {
  if (ok) return;
  std::fprintf(stderr, "bench: the set-up step at %s:%u failed\n", plik, linia);
  std::exit(1);
}

inline void Wymagaj(StanPliku s, const char* plik = __builtin_FILE(), unsigned linia = __builtin_LINE()) {
  Wymagaj(s == StanPliku::Ok, plik, linia);
}

}  // namespace qd6::bench
