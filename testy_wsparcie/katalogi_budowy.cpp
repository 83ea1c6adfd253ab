// The folders of this build, given by the build system to this one source.
#include "cmake/katalog_roboczy.h"

namespace qd6::test {
const char* KatalogProgramow() { return QD6_KATALOG_PROGRAMOW; }
const char* KatalogZrodel() { return QD6_KATALOG_ZRODEL; }
const char* KatalogRoboczyDomyslny() { return QD6_KATALOG_ROBOCZY; }
}  // namespace qd6::test
