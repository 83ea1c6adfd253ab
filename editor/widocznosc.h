#pragma once
// Which bars and plane elements the sketch shows: the ones the drawing,
// the picks and the load sums count.
#include <cstdint>

namespace qd6::edytor {

struct Edytor;

// A bar whose flag and both end nodes are shown (none while only plates
// are drawn or before the sketch has placed its nodes).
bool PretWidoczny(const Edytor& e, std::int32_t n);
// A live plane element whose flag and every node are shown (none while
// only beams are drawn).
bool ElementPlaskiWidoczny(const Edytor& e, std::int32_t n);
// The same rules by the flags alone, for what counts the shown part of the
// model: a list never filled (nothing hidden yet) shows everything.
bool PretPokazany(const Edytor& e, std::int32_t n);
bool ElementPlaskiPokazany(const Edytor& e, std::int32_t n);
// Whether the sketch shows some bar, some plane element.
bool JestWidocznyPret(const Edytor& e);
bool JestWidocznyPlaski(const Edytor& e);

}  // namespace qd6::edytor
