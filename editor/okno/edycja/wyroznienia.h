#pragma once
// The highlights that the checks before a calculation switch on: bars
// without a local coordinate system, bars shorter than the least length,
// and the nodes the checks flag, and the picked bars with their section
// axes while a section is given. While one is on, every drawing of the
// sketch shows it again.
#include <cstdint>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Each draws its highlight; the short bars' switch stays on only when
// something was drawn.
void RysujPretyBezUkladu(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujKrotkiePrety(Edytor& e, ui::Canvas& c);
// The plane elements the model reader could not put right (a five-node
// element whose middle node lies on no side): each outlined, with the
// label "Popraw" at its centre.
void RysujPlaskieDoPoprawy(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujZaznaczoneWezly(const Edytor& e, ui::Canvas& c);
// The shown bars of the selection set as thick lines between their end
// nodes' sketch points; in space frames and shells also the section axes
// y` and z` of the shown bars of PretyKierunkowPrzekrojow, as arrows of 20
// pixels from their midpoints.
void RysujKierunkiPrzekrojow(const Edytor& e, ui::Canvas& c);
// The first thickness group without any thickness: the outlines of the
// shown plane elements that have it as either group (drawn once, when the
// check names it).
void PokazGrubosciZerowe(Edytor& e, ui::Canvas& c);
// The preview of a fragment by construction axes (WezlyNaOsiach of the
// drawing state): the bars both of whose nodes lie on the checked axes and
// the plane elements all of whose corners do, 3 px in the scheme's second
// colour.
void RysujElementyNaOsiach(const Edytor& e, ui::Canvas& c);
// While the element-group dialog is open (PodgladGrup): group by group in
// list order the shown bars and plane elements of every checked group, 3 px
// in the scheme's second colour; " Nie ma elementów " in red at the middle
// when none is shown.
void RysujGrupyElementow(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The new-bar chain after a step: its bars pierwszy..ostatni 2 px wide in
// the pen colour the canvas has (nothing when ostatni < pierwszy), and the
// nodes from `od` (1 when 0) to the node count that lie strictly inside the
// frame as small squares in the scheme's second colour.
void RysujNowePrety(const Edytor& e, ui::Canvas& c, std::int32_t pierwszy, std::int32_t ostatni);
void RysujNoweWezly(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t od);
// The nodes being joined (WezlyLaczone of the editing state): a red
// square of 10 px, 2 px wide, round each.
void RysujWezlyLaczone(const Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
