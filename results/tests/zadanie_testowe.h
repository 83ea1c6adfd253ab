#pragma once
#include "testy_wsparcie/zadanie_wynikow.h"  // IWYU pragma: export
