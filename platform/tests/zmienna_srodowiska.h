#pragma once
// An environment variable set (or unset, for null) for one scope of a test.
#include <cstdlib>
#include <string>

namespace qd6::testy {

class ZmiennaSrodowiska {
 public:
  ZmiennaSrodowiska(const char* nazwa, const char* wartosc) : nazwa_(nazwa) {
    if (const char* s = std::getenv(nazwa)) stara_ = s, byla_ = true;
    if (wartosc)
      ::setenv(nazwa, wartosc, 1);
    else
      ::unsetenv(nazwa);
  }
  ~ZmiennaSrodowiska() {
    if (byla_)
      ::setenv(nazwa_, stara_.c_str(), 1);
    else
      ::unsetenv(nazwa_);
  }
  ZmiennaSrodowiska(const ZmiennaSrodowiska&) = delete;
  ZmiennaSrodowiska& operator=(const ZmiennaSrodowiska&) = delete;

 private:
  const char* nazwa_;
  std::string stara_;
  bool byla_ = false;
};

}  // namespace qd6::testy
