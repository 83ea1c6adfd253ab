#pragma once
// The reduction of a read-out pick to items of distinct values.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace qd6::edytor {

struct Edytor;

// The key of a read-out value: the numbers joined exactly, so that two items
// share a key only when every number is the same.
std::string KluczWartosci(std::initializer_list<double> liczby);
// A read-out pick reduced to items of distinct values: while the
// distributed-loads dialog places its labels by itself ("Automatycznie"),
// an item is kept only when the key of its value differs from that of every
// item kept before it, in pick order; otherwise the pick stays as it is.
std::vector<std::int32_t> OdczytyRoznychWartosci(const Edytor& e, const std::vector<std::int32_t>& wybrane,
                                                 const std::function<std::string(std::int32_t)>& klucz);
// The same applied to the selection set in place.
void OdczytyRoznychWartosciWyboru(Edytor& e, const std::function<std::string(std::int32_t)>& klucz);

}  // namespace qd6::edytor
