#pragma once
// Two more read-outs of supports on the sketch, each a yellow box at the
// node:
// - "Odczyt podpór": what the support's type is — its kind with the
//   directions it holds, or a column's, wall's or footing's sizes; a
//   support turned by a node system shows that system's axes and, without
//   an angle of its own, the system's angle.
// - "Odczyt parametrów" of the non-linear supports: the limits of a
//   support given by its stiffnesses (.PTX), the friction, one-sided
//   actions, capacities and gaps of .NPD, and the force-deflection curve of
//   .ZPD.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The pick worker of "Odczyt typu": a type of its own, so that the sketch
// can tell that this pick runs (it marks the supports given by stiffnesses,
// which have no type to show).
struct OdczytTypuPodpor {
  std::function<void()> wykonaj;
  void operator()() const { wykonaj(); }
};
bool TrwaOdczytTypuPodpor(const Edytor& e);

// The lines of the type read-out at node w; empty when the node has no
// support of a type the type file holds.
std::vector<std::string> LinieOdczytuTypuPodpory(const Edytor& e, std::int32_t w);
// Every type read-out of a shown node that has a support.
void RysujOdczytyTypowPodpor(Edytor& e, ui::Canvas& c);

// The lines of the non-linear read-out at node w, file by file.
std::vector<std::string> LinieOdczytuPodporyNieliniowej(const Edytor& e, std::int32_t w);
// Every non-linear read-out of a shown node that has lines.
void RysujOdczytyPodporNieliniowych(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
