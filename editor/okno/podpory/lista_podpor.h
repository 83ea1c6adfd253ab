#pragma once
// The two lists of the supports menu: "Lista podpór" ("Warunki podporowe",
// what holds the picked supported nodes in each direction, by type number)
// and "Lista typów" ("Lista typów podpór", the types of .TYP by number and
// name). The rows are built apart from the window so that what they hold
// reads as the list shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

struct TListaKolumn {
  std::vector<std::string> Naglowki;
  std::vector<std::vector<std::string>> Wiersze;
};

// A row per picked node that carries a support, in picking order: the node
// number (or the row's position when the task's list numbering is off),
// then a column for each direction that some listed support holds, whose
// cell is the support's type number, with "/" and the second type where it
// has one, or empty where it does not hold that direction.
TListaKolumn ListaPodporWezlow(const Edytor& e, const std::vector<std::int32_t>& wezly);

// A row per type: its number and its name after two blanks.
TListaKolumn ListaTypowPodpor(const std::vector<TTypPodpory>& typy);

}  // namespace qd6::edytor
