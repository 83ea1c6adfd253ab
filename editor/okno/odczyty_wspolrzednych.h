#pragma once
// Coordinate read-outs of picked nodes on the sketch.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/canvas.h"

namespace qd6::edytor {

// The read-out kind of a node's coordinates.
inline constexpr std::uint8_t kOdczytWspolrzednych = 0;

// The label lines of a node's coordinates in a model of type `typModelu`,
// in the sketch's number format (`miejsca` decimals): "X=…m" ("R=…m" in
// axisymmetric models), "Y=…m" where the model has a Y, "Z=…m" where it
// has a Z.
std::vector<std::string> LinieWspolrzednych(const TWezel& w, std::uint8_t typModelu, int miejsca);

// Every coordinate read-out whose node is shown: with "Tylko markery" a red
// square at the node; otherwise the label in a yellow box at the node, a
// cross when the read-out asks for one and the node's number when it asks
// for it.
void RysujOdczytWspolrzednych(ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
