#pragma once
// The stiffness read-outs of supports on the sketch ("Odczyt sztywności"):
// at each node picked, the stiffness of every direction its support holds,
// in a yellow box. Rigid directions read "Sztywna"; elastic types show
// their springs, columns, walls, footings and line springs the springs
// their data stand for; a support given by its stiffnesses in .PTX shows
// those. At a node with its own system the names are the local ones and
// the system's axes are drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Node n exists, is shown and has its point on the sketch.
bool WezelOdczytuPokazany(const Edytor& e, std::int32_t n);

// The node's own system: the last of .KIW at the node, else a support's own
// angle about the vertical (p, which may be null).
std::optional<TUkladWezla> UkladPodpory(const Edytor& e, std::int32_t w, const TPodpora* p);

// The axes of the node's own system (UkladPodpory) at its sketch point in
// red, arrows of `dlugosc` pixels named x`, y`, z`; nothing without one.
void RysujOsieUkladuPodpory(Edytor& e, ui::Canvas& c, std::int32_t w, const TPodpora* p, int dlugosc);

// The label lines of the support read-out at node w; empty when the node
// has no support.
std::vector<std::string> LinieOdczytuPodpory(const Edytor& e, std::int32_t w);

// Every support read-out of a shown node, while "Pokaż odczyty" of the
// supports is ticked.
void RysujOdczytyPodpor(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
