#pragma once
// The reinforcement records of plates, walls and shells are shared with the
// solver's cracked-plate run.
#include "common/rekordy_zbrojenia_plyt.h"
