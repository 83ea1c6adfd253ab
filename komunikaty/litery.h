#pragma once
// Letter case of the texts the programs compare without regard to it
// (Latin and Polish letters).
#include <string>

namespace qd6 {

// The text in UTF-32 with its small letters made capitals.
std::u32string WielkieLitery(const std::string& tekst);

}  // namespace qd6
