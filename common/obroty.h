#pragma once
// Turning the view matrix of the task header, the standard views and the
// rounding of projected points to pixels, which the editor and the results
// program share. The view matrix holds, row by row,
// the screen x, screen y and depth directions in model axes; its column k is
// the image of global axis k.
#include <array>
#include <cstdint>

#include "common/naglowek_zadania.h"

namespace qd6 {

// The nearest integer, halves to even, for pixel coordinates: clamped to
// ±2e9, and 0 for a value that is not finite.
std::int32_t Zaokraglij(double x);

// Turns the matrix m (row by row) in place about the direction held in its
// column k (1..3: the image of global axis k) by alfa degrees; k outside
// 1..3 leaves it unchanged.
void MacierzObrotu(int k, double m[9], double alfa);

// The view matrix of a standard view. Axonometric (kod = vertical axis 1 X,
// 2 Y, 3 Z): the identity turned, for X by 90° about axis 3, 30° about 2 and
// 40° about 1; for Y by 30° about 1 and 40° about 2; for Z by -60° about 1
// and -40° about 3. Projection (kod 1 on YZ, 2 on XZ, 3 on XY): the screen
// takes the two in-plane axes. Another code gives the zero matrix.
void MacierzWidokuStandardowego(bool aksonometria, int kod, double m[9]);

// Which model axis (1 X, 2 Y, 3 Z) is the screen's horizontal, vertical and
// depth direction in a projection: (2, 3, 1) on YZ, (1, 3, 2) on XZ, (1, 2, 3)
// on XY (also for any other code).
std::array<std::uint8_t, 3> KolejnoscOsiRzutu(int kod);

// Whether m (row by row) can be the view matrix the model is seen through:
// a rotation, its rows of unit length and at right angles within 1e-6 and
// its determinant positive (a reflection or a degenerate matrix turns the
// model inside out or flattens it), or all zeros (a record never shown,
// which takes the standard view of its model type).
bool MacierzWidokuPoprawna(const double m[9]);

// A standard view into the header: the view matrix and the projection and
// vertical-axis bytes.
void UstawWidokStandardowy(TNaglowekZadania& h, bool aksonometria, int kod);

}  // namespace qd6
