#pragma once
// The settings of one test kept in a registry file of its own while it
// lives, so that the tests that run beside it read and write theirs.
#include <cstdlib>
#include <string>

namespace qd6::wyniki::testy {

class RejestrTestu {
 public:
  explicit RejestrTestu(const std::string& plik) {
    if (const char* r = std::getenv("QD6_REGISTRY")) dawny_ = r;
    ::setenv("QD6_REGISTRY", plik.c_str(), 1);
  }
  ~RejestrTestu() { dawny_.empty() ? ::unsetenv("QD6_REGISTRY") : ::setenv("QD6_REGISTRY", dawny_.c_str(), 1); }
  RejestrTestu(const RejestrTestu&) = delete;
  RejestrTestu& operator=(const RejestrTestu&) = delete;

 private:
  std::string dawny_;
};

}  // namespace qd6::wyniki::testy
