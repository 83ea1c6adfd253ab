#pragma once
// The state of the soil layer of the results window: the grid that stands
// for the plate while the layer is shown, the plate's soil loads of the
// shown variant, the soil profiles, the values of the last computation and
// the menu's choices of what is shown.
#include <array>
#include <cstdint>
#include <vector>

namespace qd6::wyniki {

// A vertical soil load: a plate node's share of the subsoil force (kN,
// 0 at a node without subsoil) at its plan position.
struct TObciazenieGruntu {
  double x = 0, y = 0, P = 0;
};

// How the soil values are drawn: maps, isolines, views, numbers, or the
// courses along the picked segments over the grid.
enum class PokazGruntu : std::uint8_t { Mapy, Izolinie, Widoki, Liczby, Przebiegi };

struct TStanGruntu {
  // ---- the grid ----
  int Nx = 0, Ny = 0;
  // The plate's own node and plane-element counts, by which its result
  // files are still read while the grid is shown.
  std::int32_t WezlyPlyty = 0, ElementyPlyty = 0;
  // The plate's extent (xmin, xmax, ymin, ymax) when the grid was built.
  std::array<double, 4> ZakresPlyty{};
  std::vector<std::array<double, 2>> Srodki;  // cell centres
  std::vector<int> Grunty;                    // soil number of each cell (0 none yet)

  // ---- the shown variant's loads and the layered subsoil's depths ----
  std::vector<TObciazenieGruntu> Obciazenia;
  std::vector<double> GlebokosciCalkowania;   // per cell [m]

  // ---- the last computation ----
  std::vector<double> WartosciKomorek;        // per cell, kPa or mm
  // The settlement calibration of node and cell values, set at depth 0
  // and kept for every other depth until the program ends.
  double CzynnikWezlow = 0, CzynnikKomorek = 0;

  // ---- the outline of the plate drawn over the soil maps ----
  std::vector<std::array<std::array<double, 3>, 2>> Kontur;

  // ---- the soil menu ----
  bool Naprezenia = true;     // "Naprężenia"; false: "Osiadanie"
  bool Pierwotne = false;     // "+ pierwotne"
  PokazGruntu Pokaz = PokazGruntu::Mapy;
  bool PokazOdczyty = false;  // "Pokaż odczyty"
  bool Odleglosc = false;     // "Odległość"

  // ---- the assignment of soils to the cells ----
  bool Przypisywanie = false;
  int NumerGruntu = 1;        // 1 to 20
};

}  // namespace qd6::wyniki
