#pragma once
// The text of a thickness record as lists and captions show it: the
// thickness, the filigree's prefab part, the ribbed plate's P/T/C or the
// orthotropic X/Y/C, each value written by the caller's program (`W`).
#include <functional>
#include <string>

#include "common/rekordy_modelu.h"

namespace qd6 {

std::string OpisGrubosci(int rodzajPlyty, const TGrubosc& g, const std::function<std::string(double)>& W);

}  // namespace qd6
