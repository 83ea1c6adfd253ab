#pragma once
// The soil grid: a rectangle of cells centred on the plate, on which the
// soil stresses and settlements are computed and drawn. While the soil
// layer is shown the grid takes the place of the model: its nodes and
// cells are the results program's nodes and plane elements.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The grid's geometry alone: nx × ny cells spanning exactly width × height
// (nx = Trunc(width / mesh), ny likewise, so a cell is width/nx by
// height/ny), centred on the middle of the extent (xmin, xmax, ymin, ymax).
// Nodes row by row from the lowest y, along x within a row; the cell in
// column c and row r (1-based) has the corners c + (nx+1)(r−1), the next
// one, the one above that, and c + (nx+1)r.
struct TGeometriaSiatki {
  int Nx = 0, Ny = 0;
  std::vector<std::array<double, 2>> Wezly;
  std::vector<std::array<std::int32_t, 4>> Komorki;
  std::vector<std::array<double, 2>> Srodki;
};
// False when the data cannot give a grid (no mesh, an area smaller than
// one mesh).
bool GeometriaSiatki(double szerokosc, double wysokosc, double oczko, const std::array<double, 4>& zakres,
                     TGeometriaSiatki& g);

// The first plate element (lowest number, 1-based) whose bounding
// rectangle, bounds included, holds the point; 0 none. `wezly`: the
// plate's node positions, `elementy`: its elements' five node numbers
// (1-based positions, 0 none).
int ElementPodPunktem(const std::vector<std::array<double, 2>>& wezly,
                      const std::vector<std::array<std::int32_t, 5>>& elementy, double x, double y);

// For every cell a value looked up by the plate element under it: first
// through each grid node (every cell of that corner takes the element's
// value), then through each cell centre, which overrides. Cells under no
// element keep `brak`. The grid's nodes and centres are read, not its
// cells' corner lists.
std::vector<double> WartosciPodElementami(const TGeometriaSiatki& g, const std::vector<std::array<double, 2>>& wezly,
                                          const std::vector<std::array<std::int32_t, 5>>& elementy,
                                          const std::vector<double>& wartoscElementu, double brak);

// Builds the grid from the soil data of the task record and the extent of
// the shown plate, reads the cells' soil numbers (.SGR; the half-space
// takes 1 everywhere) and puts the grid in the model's place. False, after
// the message, when the soil data give no grid.
bool UtworzSiatkeGruntu(Wyniki& w);

// The soil numbers of .SGR, one per cell (rounded, a 0 read as `zero`);
// false when the file is missing or holds fewer records than cells.
bool CzytajGruntyKomorek(const Wyniki& w, std::size_t komorek, int zero, std::vector<int>& grunty);
// Rewrites .SGR with the given soil numbers.
bool ZapiszGruntyKomorek(const Wyniki& w, const std::vector<int>& grunty);

}  // namespace qd6::wyniki
