#pragma once
// The command-line lists of the benchmark programs: "--plyty=100,200,400".
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace qd6::bench {

// The comma-separated whole numbers of `tekst` (empty items left out).
inline std::vector<int> ListaLiczb(const char* tekst) {
  std::vector<int> v;
  std::stringstream ss(tekst);
  for (std::string t; std::getline(ss, t, ',');)
    if (!t.empty()) v.push_back(std::atoi(t.c_str()));
  return v;
}

}  // namespace qd6::bench
