#pragma once
#include "testy_wsparcie/zadanie_dialogow.h"  // IWYU pragma: export
