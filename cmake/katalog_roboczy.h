#pragma once
// Forced into every test: the folders of the build the tests run in. The
// values live in one object of the test-support library, so that the
// command lines of the tests' sources name no folder of this checkout and a
// compiler cache serves them in every checkout alike.
#include <cstdlib>

namespace qd6::test {
// The build's program folder (where Tobrin6, Kalder6 … are built).
const char* KatalogProgramow();
// The checkout's top folder.
const char* KatalogZrodel();
// The build's test-work folder.
const char* KatalogRoboczyDomyslny();

// The tests' working folder: QD6_TEST_WORK_DIR of the environment when set
// -- a test executable registered a second time (the solver's tests with the
// band path forced) works in a folder of its own, so that both registrations
// may run side by side -- else the build's test-work folder.
inline const char* KatalogRoboczy() {
  const char* e = std::getenv("QD6_TEST_WORK_DIR");
  return e && *e ? e : KatalogRoboczyDomyslny();
}
}  // namespace qd6::test
