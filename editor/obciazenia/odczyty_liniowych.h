#pragma once
// The read-outs of the open case's line loads: the labels a pick of bars,
// of plate-edge nodes or of a run between two nodes adds to the sketch,
// and the lines each label shows.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/stan_szkicu.h"

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// The text of a line load of type t on bar `pret` at the relative place x
// of the type's run: "p" + axis label + value for each force component
// whose size is above the zero threshold (a blank after the first and the
// second component of a text that is not empty) and "kN/m", then likewise
// "m" … "kNm/m" for the moments after a blank; "0" when nothing is left.
// An ice type takes its value from the bar's section (perimeter × layer ×
// unit weight / 100 along the direction factors). Numbers in the sketch's
// decimals.
std::string OpisWartosciLinii(Edytor& e, std::int32_t pret, const TTypLinii& t, double x);

// The labels of the picked bars: the first line load of the case on each
// bar gives, when its start and end values differ, two entries at the
// bar's nodes (places 0 and 1 of the type's run), else one entry at the
// bar. The labels of the picked nodes of plate edges: the first edge load
// of the case ending at the node, its place 0 or 1. `pelny` (the read-outs'
// "Nazwa") makes the labels name the type. True when a label was added.
bool DodajOdczytyLiniowychPretow(Edytor& e, const std::vector<std::int32_t>& prety, bool pelny);
bool DodajOdczytyLiniowychWezlow(Edytor& e, const std::vector<std::int32_t>& wezly, bool pelny);

// The read-out of a load along the nodes of a picked run, in order: the
// load on the bar (or edge) of the first two nodes and that of the last
// two. Same type and values: one label at the middle node with the run's
// length, `Dodany`. Same type, other values: `RozneWartosci`. Otherwise
// nothing (`Brak`).
enum class WynikOdczytuZDlugoscia { Brak, Dodany, RozneWartosci };
WynikOdczytuZDlugoscia DodajOdczytZDlugoscia(Edytor& e, const std::vector<std::int32_t>& wezly, bool pelny);

// The lines of a line-load label of the open case and its anchor node or
// bar; empty when it names nothing that is shown.
std::vector<std::string> OpisOdczytuLiniowego(Edytor& e, const TOdczytRysunku& o);

// Whether the open case has a line-load read-out label of kind 29 or 30.
bool SaOdczytyLiniowych(const Edytor& e);

}  // namespace qd6::edytor::obciazenia
