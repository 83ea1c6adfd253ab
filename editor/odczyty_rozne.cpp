// The reduction of a read-out pick to items of distinct values.
#include "editor/odczyty_rozne.h"

#include <cstdio>
#include <unordered_set>

#include "editor/edytor.h"

namespace qd6::edytor {

std::string KluczWartosci(std::initializer_list<double> liczby) {
  std::string k;
  char b[32];
  for (double v : liczby) {
    std::snprintf(b, sizeof b, "%.17g;", v + 0.0);  // -0 and 0 are one value
    k += b;
  }
  return k;
}

std::vector<std::int32_t> OdczytyRoznychWartosci(const Edytor& e, const std::vector<std::int32_t>& wybrane,
                                                 const std::function<std::string(std::int32_t)>& klucz) {
  if (!e.Rysunek.Rozklad.OpisAutomatyczny) return wybrane;
  std::vector<std::int32_t> wynik;
  std::unordered_set<std::string> byly;
  for (std::int32_t n : wybrane)
    if (byly.insert(klucz(n)).second) wynik.push_back(n);
  return wynik;
}

void OdczytyRoznychWartosciWyboru(Edytor& e, const std::function<std::string(std::int32_t)>& klucz) {
  if (e.Rysunek.Rozklad.OpisAutomatyczny) e.ZbiorWyboru = OdczytyRoznychWartosci(e, e.ZbiorWyboru, klucz);
}

}  // namespace qd6::edytor
