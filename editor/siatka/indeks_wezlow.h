#pragma once
// The node insertion of a generator that puts many nodes at once: the same
// answer as DodajWezel (the last active node within the pick tolerance in
// every coordinate, else a new node), found through a grid of cells as
// wide as the tolerance instead of a walk over every node, so a surface of
// a hundred thousand nodes is placed in linear time. The grid is built
// from the model when the generation starts; between its calls nothing but
// the index itself may add, move or deactivate nodes.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

class IndeksWezlow {
 public:
  // The grid over the model's active nodes at the task's pick tolerance.
  explicit IndeksWezlow(Edytor& e);
  // DodajWezel through the grid.
  std::int32_t Dodaj(const TPunkt3& p);

 private:
  struct Komorka {
    std::int64_t i, j, k;
    bool operator==(const Komorka&) const = default;
  };
  struct Skrot {
    std::size_t operator()(const Komorka& c) const;
  };
  // The cell of a point; false when the point lies too far out for the
  // grid's whole numbers (it is then looked for the slow way).
  bool KomorkaPunktu(const TPunkt3& p, Komorka& c) const;
  Edytor& e_;
  double tol_;
  std::unordered_map<Komorka, std::vector<std::int32_t>, Skrot> komorki_;
};

}  // namespace qd6::edytor
