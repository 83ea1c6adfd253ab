// A solver window for benchmarks: messages go to stderr, questions are
// answered "Nie".
#pragma once

#include <cstdio>
#include <string>

#include "solver/okno_obliczen.h"

namespace qd6::kalder {

class Cisza : public OknoObliczen {
 public:
  bool Komunikat(const TrescKomunikatu& k) override {
    std::fprintf(stderr, "%s: %s %s\n", k.Naglowek.c_str(), k.Linia1.c_str(), k.Linia2.c_str());
    return false;
  }
};

}  // namespace qd6::kalder
