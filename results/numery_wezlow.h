#pragma once
// The two numberings of the nodes in the results program, as two types that
// do not mix:
// - PozycjaWezla, a node's position (1-based) in the model and drawing
//   arrays: WspolrzedneWezlow, WidoczneWezly, the screen points of the
//   picture; it is the solver's order of .WES, which the bars and plane
//   elements of the solver's files name and every pick returns;
// - NumerWezla, the model's own number of the node, which the editor shows
//   and the task's records of supports, loads, node systems and reactions
//   (.POD, .SKU, .KIW, .SWR) carry.
// The editor numbers the solver's nodes for a narrow band, so the two
// differ in most tasks; a value crosses from one to the other only through
// the node map (PozycjaWezlaModelu, NumerWezlaPozycji).
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/geometria.h"

namespace qd6::wyniki {

struct Wyniki;

struct PozycjaWezla {
  std::int32_t Numer = 0;  // 0: none
  constexpr PozycjaWezla() = default;
  constexpr explicit PozycjaWezla(std::int32_t n) : Numer(n) {}
  constexpr bool Jest() const { return Numer > 0; }
  // The index into the arrays (valid while Jest()).
  constexpr std::size_t Indeks() const { return static_cast<std::size_t>(Numer - 1); }
  friend constexpr auto operator<=>(PozycjaWezla, PozycjaWezla) = default;
};

struct NumerWezla {
  std::int32_t Numer = 0;  // 0: none
  constexpr NumerWezla() = default;
  constexpr explicit NumerWezla(std::int32_t n) : Numer(n) {}
  constexpr bool Jest() const { return Numer > 0; }
  friend constexpr auto operator<=>(NumerWezla, NumerWezla) = default;
};

// The position of the model's node n; none when the run has no such node.
[[nodiscard]] PozycjaWezla PozycjaWezlaModelu(const Wyniki& w, NumerWezla n);
// The model's number of the node at position p: the number the node map
// gives it; a position the map does not name (an inner point of a bar)
// keeps its own number.
[[nodiscard]] NumerWezla NumerWezlaPozycji(const Wyniki& w, PozycjaWezla p);

// The arrays by position: the node's coordinates, whether it is shown, its
// screen point in the picture as last drawn; nothing for a position the
// arrays do not hold.
[[nodiscard]] const std::array<double, 3>* WspolrzedneWezla(const Wyniki& w, PozycjaWezla p);
[[nodiscard]] bool WezelPokazany(const Wyniki& w, PozycjaWezla p);
[[nodiscard]] std::optional<ui::TPoint> PunktEkranuWezla(const Wyniki& w, PozycjaWezla p);

// Positions as the untyped lists of the picture's selection hold them.
[[nodiscard]] std::vector<std::int32_t> NumeryPozycji(const std::vector<PozycjaWezla>& p);

}  // namespace qd6::wyniki
