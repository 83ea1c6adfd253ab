#pragma once
// The lists of the model's geometry that the show menu opens after one
// pick: "Współrzędne węzłów", "Lista prętów" and "Lista płaskich". The rows
// are built apart from the window so that what they hold reads as the list
// shows it.
#include <cstdint>
#include <vector>

#include "editor/okno/podpory/lista_podpor.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

enum class ListaModelu : std::uint8_t { Wezly = 1, Prety = 2, Plaskie = 3 };

// A row per node, in the order given: the row number (the node's own with
// `wlasne`, else its place 1, 2, …), then the coordinates the model type
// shows, in metres with the listing's decimals, each column ending flush
// right.
TListaKolumn ListaWezlowModelu(Edytor& e, const std::vector<std::int32_t>& wezly, bool wlasne);
// A row per bar: its end nodes, material, section and length; with
// "material/second material" and "section/second section" in every row
// once a listed bar has a second one.
TListaKolumn ListaPretowModelu(Edytor& e, const std::vector<std::int32_t>& prety, bool wlasne);
// A row per plane element: its five nodes (0 for a missing corner), the
// material and the thickness of its group in .GRU, with the second
// material and the second group's thickness where the element has one.
TListaKolumn ListaPlaskichModelu(Edytor& e, const std::vector<std::int32_t>& elementy, bool wlasne);

// The listing window of `rodzaj` for the picked items `wybrane` (none: no
// window): the items numbered on the sketch while it is open, "Numer" kept
// in the task, "Format" for the decimals and, for bars and plane elements,
// "Węzły" showing their nodes' numbers on the sketch. The pick mode is the
// caller's to end.
void PokazListeModelu(TFormDane& okno, Edytor& e, ListaModelu rodzaj, const std::vector<std::int32_t>& wybrane);

}  // namespace qd6::edytor
