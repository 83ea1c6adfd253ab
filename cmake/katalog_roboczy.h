#pragma once
// Forced into every test: the tests' working folder. QD6_TEST_WORK_DIR of
// the environment when set -- a test executable registered a second time
// (the solver's tests with the band path forced) works in a folder of its
// own, so that both registrations may run side by side -- else the build's
// test-work folder.
#include <cstdlib>

namespace qd6::test {
inline const char* KatalogRoboczy() {
  const char* e = std::getenv("QD6_TEST_WORK_DIR");
  return e && *e ? e : QD6_TEST_WORK_DIR_DOMYSLNY;
}
}  // namespace qd6::test
