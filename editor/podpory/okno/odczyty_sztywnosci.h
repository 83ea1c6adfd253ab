#pragma once
// The stiffness read-outs of supports on the sketch ("Odczyt sztywności"):
// at each node picked, the stiffness of every direction its support holds,
// in a yellow box. Rigid directions read "Sztywna"; elastic types show
// their springs, columns, walls, footings and line springs the springs
// their data stand for; a support given by its stiffnesses in .PTX shows
// those. At a node with its own system the names are the local ones and
// the system's axes are drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The read-out kind of supports.
inline constexpr std::uint8_t kOdczytPodpory = 26;

// The label lines of the support read-out at node w; empty when the node
// has no support.
std::vector<std::string> LinieOdczytuPodpory(const Edytor& e, std::int32_t w);

// Every support read-out of a shown node, while "Pokaż odczyty" of the
// supports is ticked.
void RysujOdczytyPodpor(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
