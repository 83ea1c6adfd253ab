#pragma once
// The contours of a section as the design dialogs sketch it: the outline
// and hole points of every contour record of the section's description
// file, moved to the centroid and turned to the principal axes, to which a
// quarter-turn code of the bar adds its right angles.
#include <array>
#include <cstdint>
#include <vector>

#include "common/rekordy_przekroju.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

using KonturPrzekroju = std::vector<std::array<double, 2>>;

// Record 0 gives the centroid and the principal-axis angle; each further
// record one outline (its stored count less the closing point) and, when
// it has one, one hole. Contours of fewer than two points are left out.
std::vector<KonturPrzekroju> KonturyPrzekroju(const std::vector<TRekordPrzekrojuPlik>& rek, std::uint8_t obrot);

// The contours drawn closed in navy on a box W x H with the centroid in its
// middle, the larger extent filling the width less 25 pixels; the number
// of contours drawn (0 when there is nothing to scale). `skala`, when
// given, takes the pixels per unit of the contours.
int RysujKonturyPrzekroju(ui::Canvas& c, int W, int H, const std::vector<KonturPrzekroju>& kontury,
                          double* skala = nullptr);

}  // namespace qd6::wyniki
