// A solver window for benchmarks: messages go to stderr, questions are
// answered "Nie".
#pragma once

#include <cstdio>
#include <string>

#include "solver/okno_obliczen.h"

namespace qd6::kalder {

class Cisza : public OknoObliczen {
 public:
  bool Komunikat(const std::string& t, const std::string& a, const std::string& b, const std::string&,
                 const std::string&) override {
    std::fprintf(stderr, "%s: %s %s\n", t.c_str(), a.c_str(), b.c_str());
    return false;
  }
};

}  // namespace qd6::kalder
