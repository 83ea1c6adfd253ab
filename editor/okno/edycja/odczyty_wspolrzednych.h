#pragma once
// Coordinate read-outs of picked nodes on the sketch.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The label lines of a node's coordinates in a model of type `typModelu`,
// in the sketch's number format (`miejsca` decimals): "X=…m" ("R=…m" in
// axisymmetric models), "Y=…m" where the model has a Y, "Z=…m" where it
// has a Z.
std::vector<std::string> LinieWspolrzednych(const Edytor& e, const TWezel& w, std::uint8_t typModelu, int miejsca);

// Every coordinate read-out whose node is shown: with "Tylko markery" a red
// square at the node; otherwise the label in a yellow box at the node, a
// cross when the read-out asks for one and the node's number when it asks
// for it.
void RysujOdczytWspolrzednych(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The prompt band of the running command. On the screen the middle half of
// the band is filled with the background and `prompt` (may be empty: the
// band is then erased) written in bold red at the frame's middle, the
// selection tool's name at the right while a pick runs, and "Podział: n"
// at the left while a bar command divides; on pictures and prints the
// prompt alone, and nothing while a pick runs. The prompt becomes the
// current one, which every repaint of the screen writes again.
void RysujOpisWyboru(Edytor& e, ui::Canvas& c, int szerokosc, const std::string& prompt);

// The prompt band across the whole width (on the screen only): filled with
// the background, and the current prompt `prompt`, when there is one, in
// bold red centred at the frame top + 2; no tool name.
void OdswiezOpisWyboru(Edytor& e, ui::Canvas& c, int szerokosc, const std::string& prompt);

// The corners A, B, C, D of the quadrilateral region being picked (the
// picked points of the running region command), from the third on: its
// sides in red (only A-B for a parallelogram; closed when D is there), the
// arrow "T" of the region's first axis at the middle of A-B ("N" of its
// normal too in a shell) and the corner letters.
void RysujPunktyObszaru(Edytor& e, ui::Canvas& c);

// The mouse feedback of a pick with points: with "Współrzędne" of
// "Różne" ticked and the arc or plane tool (or a node turn or mirror) the
// coordinates of every picked point; purple squares at every picked point
// but the last, with the legs between them for the segment, polyline, arc
// and polygon tools; then the rubber line from the last picked point to
// the mouse (RysujGumke). Nothing without picked points or with the mouse
// at (0, 0).
void PokazWspolrzedneMyszy(Edytor& e, ui::Canvas& c, const ui::TPoint& mysz);
// The rubber line from the last picked point to the mouse, 1 pixel in the
// colour "KolorNici" of the settings (black without one), not-XOR: drawn
// twice at the same place it is gone.
void RysujGumke(const Edytor& e, ui::Canvas& c, const ui::TPoint& mysz);

// A point's coordinate lines in an aqua box beside it (right of and below
// it).
void OpiszWspolrzednePunktu(const Edytor& e, ui::Canvas& c, const ui::TPoint& p, const std::vector<std::string>& linie);

// The one or two points picked for a node coordinate system: blue squares
// labelled "x`" and "y`".
void RysujPunktyUkladu(const Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
